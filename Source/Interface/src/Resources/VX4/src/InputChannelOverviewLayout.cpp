// The channel overview area (parent 303): a miniature of every section of the channel, with hot
// spots bound to the bay's section-select switches, the head-amplifier roundel, the safes, the
// direct output, dynamics, insert and EQ switches, the first eight aux sends and the fader block.
// The output bank buttons stand between the last "Pre" button and the fader block.

#include "InputChannelLayoutRows.h"

namespace InputChannelLayouts
{
namespace
{

// Hot spots over the miniature, bound to the bay's section-select switches.
constexpr SLayoutRow HotSpot(int32_t id, int32_t x, int32_t y, int32_t selectSwitch, int32_t image)
{
    return Row(id, kUpDownBitmapButtonControlPathForced).At(x, y).Flags(0x28002).Bind(29, 0, selectSwitch).Images(image, image);
}

// The three roundel pictures at one place; the area shows one of them.
constexpr SLayoutRow Roundel(int32_t id, int32_t image)
{
    return Row(id, kBitmapDisplayControl).At(103, 147).Flags(0x2).Up(image);
}

// Safe lamps: off / on images.
constexpr SLayoutRow SafeLamp(int32_t x, int32_t y, int32_t parameter, int32_t off, int32_t on)
{
    return Row(-1, kUpDownBitmapButtonControlPathForced).At(x, y).Flags(0x2).Bind(1, -1, parameter).Images(off, on);
}

constexpr int32_t kStepGain20[] = {6090};

constexpr SLayoutRow kRowsBeforeHead[] = {
    HotSpot(100015, 0, 53, 5, 6950),     // enDynUp
    HotSpot(100016, 0, 119, 6, 6950),    // enDynDown
    HotSpot(100017, 0, 186, 11, 6951),   // enInsertSelect
    HotSpot(100018, 0, 216, 3, 6951),    // enEQSelect
    HotSpot(100019, 0, 248, 3, 6952),    // enEQSelect
    HotSpot(100020, 131, 582, 76, 7288), // enMixSelectAux1_8
    HotSpot(100024, 0, 655, 4, 6952),    // enFaderSectionSelect
};

constexpr SLayoutRow kRowsAfterHead[] = {
    Roundel(7924, 420),
    Roundel(7927, 6816),
    Roundel(7935, 6817),
    HotSpot(100013, 104, 147, 1, 6949),  // enPreampSelect
    HotSpot(100025, 104, 54, 1, 6949),   // enPreampSelect
    Knob(5546, 111, 172, 0x1, 2),        // enInputGain
    Knob(5558, 111, 172, 0x1, 3),        // enInputDelay
    Row(5548, kFloatDisplayControl).At(114, 175).Flags(0x1000).Bind(1, -1, 0).ImageRange(6069, 6088),  // enMicSplitStepGain
    Row(7926, kFloatDisplayControl).At(114, 175).Flags(0x1000).Bind(1, -1, 0).ImageRange(6089, 6098),
    Knob(5547, 114, 175, 0x100, 0).ImageList(kStepGain20),
    ChannelSwitch(107, 153, 0x2300001a, 102, 6416, 6417, 2001, -4, 0).Id(7925),  // enMicSplitPhantomPowerIn "48V"
    ChannelSwitch(167, 153, 0x2300002a, 133, 6418, 6419, 2002, -3, 0),           // enInputTalk "TLK"
    ChannelSwitch(107, 226, 0x2300004a, 108, 6449, 6448, 2022, -3, 0),           // enInputPhaseIn
    ChannelSwitch(167, 226, 0x2300004a, 1, 6412, 6413, 2003, -4, -1),            // enConfigPairingState "LNK"
    SafeLamp(130, 119, 356, 6956, 6957),  // enEQSafe
    SafeLamp(130, 132, 357, 6960, 6961),  // enDynamicsSafe
    SafeLamp(130, 106, 358, 6954, 6955),  // enMicSafe
    SafeLamp(172, 119, 359, 6958, 6959),  // enAutoSafe
    SafeLamp(172, 106, 360, 6956, 6957),  // enMuteSafe
    SafeLamp(172, 132, 361, 6954, 6955),  // enFaderSafe
    Knob(-1, 100, 51, 0x0, 4),            // enDirectOutLevel
    ChannelSwitch(168, 74, 0x6300001a, 117, 6442, 6443, 2004, 0, -1).Glow(6043, 6044),  // enDirectOutMuteStatus "MUTE"
    Knob(-1, -4, 71, 0x0, 27),                                                            // enCompLimThreshold
    ChannelSwitch(3, 58, 0x2300002a, 135, 6424, 6425, 2076, -4, 0),                       // enCompLimIn "CMP"
    Knob(-1, -4, 137, 0x0, 33),                                                           // enExpanderGateThreshold
    ChannelSwitch(3, 124, 0x2300002a, 139, 6424, 6425, 2075, -4, 0),                      // enExpGateIn "GTE"
    ChannelSwitch(4, 193, 0x2300004a, 124, 6414, 6415, 2006, -3, 0),                      // enInsertIn "INS"
    ChannelSwitch(4, 224, 0x2300001a, 126, 6416, 6417, 2007, -3, 0),                      // enPEQIn "EQ"
};

constexpr SLayoutRow kRowsAfterBanks[] = {
    Row(-1, kUpDownBitmapButtonControlPathForced).At(0, 679).Flags(0x30000).Bind(1, -1, 112).Images(7118, 7118),  // enFaderZOZIn
    Knob(-1, 5, 676, 0x0, 6),     // enFaderImage
    Knob(4119, 132, 673, 0x1, 5), // enFaderPan
    ChannelSwitch(13, 661, 0x2300020a, 112, 6420, 6421, 2009, -4, 0),  // enFaderZOZIn "ZOZ"
    ChannelSwitch(58, 661, 0x2300001a, 111, 6416, 6417, 2010, -4, 0),  // enFaderStereoIn "ST"
    ChannelSwitch(58, 690, 0x2300008a, 110, 6422, 6423, 2011, -4, 0).Colours(0xff000000u, 0xff007f7fu),  // enFaderMonoIn "MON"
};

}  // namespace

void AppendOverviewRowsToBanks(CLayoutTableBuilder& table)
{
    table.Parent(kInputChannelOverviewLayout).Add(kRowsBeforeHead).Add(kAreaHead).Add(kRowsAfterHead);
    // The first eight aux sends: level bars, then their "On" buttons, then their "Pre" buttons, one
    // row every 27 pixels; both buttons are bound to the first send's enable switch.
    for (int k = 0; k < 8; ++k)
        table.Add(Knob(100037 + k, 71, 372 + 27 * k, 0x80, 40 + k));  // enSubSendLevel1 + k
    for (int k = 0; k < 8; ++k)
        table.Add(Row(100069 + k, kUpDownBitmapButtonControlPathForced).At(29, 373 + 27 * k).Flags(0x3000002)
                      .Bind(1, -1, 244).Images(7268, 7267).Text("On"));  // enSubMixSendEnableIn1
    for (int k = 0; k < 8; ++k)
        table.Add(Row(100085 + k, kUpDownBitmapButtonControlPathForced).At(50, 373 + 27 * k).Flags(0x3000002)
                      .Bind(1, -1, 244).Images(7270, 7269).Text("Pre"));
}

void AppendOverviewRowsAfterBanks(CLayoutTableBuilder& table)
{
    table.Parent(kInputChannelOverviewLayout).Add(kRowsAfterBanks);
}

void AppendOverviewTouchIndicators(CLayoutTableBuilder& table)
{
    table.Parent(kInputChannelOverviewLayout).Add(Touch(4120, 112, 173, 44, 0));  // enStageBoxTouch, enMicSplitStepGain
}

}  // namespace InputChannelLayouts
