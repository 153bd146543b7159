// The EQ area (parent 309), the sends area (parent 311) and the fader areas: the controls common
// to every surround mode (parent 315) and those of stereo (316), quad (317), LCRS (318) and 5.1
// (319).

#include "InputChannelLayoutRows.h"

namespace InputChannelLayouts
{
namespace
{

// EQ: the two shelf-shape buttons, then the four bands treble first (frequency, gain, width).
constexpr SLayoutRow kEQRows[] = {
    Row(-1, kUpDownBitmapButtonControlPathForced).At(109, 587).Flags(0x3200002).Bind(1, -1, 127).Images(733, 732).Text("SHAPE"),  // enBassShelfMode
    Row(-1, kUpDownBitmapButtonControlPathForced).At(109, 167).Flags(0x3200002).Bind(1, -1, 128).Images(733, 732).Text("SHAPE"),  // enTrebleShelfMode
    Knob(5432, 27, 158, 0x1, 21),  // enPEQFrequencyTreble
    Knob(5433, 75, 207, 0x3, 17),  // enPEQGainTreble
    Knob(5434, 10, 222, 0x0, 25),  // enPEQWidthTreble
    Knob(5435, 27, 298, 0x1, 20),  // enPEQFrequencyHighMid
    Knob(5436, 75, 347, 0x3, 16),  // enPEQGainHighMid
    Knob(5437, 10, 362, 0x0, 24),  // enPEQWidthHighMid
    Knob(5438, 27, 438, 0x1, 19),  // enPEQFrequencyLowMid
    Knob(5439, 75, 487, 0x3, 15),  // enPEQGainLowMid
    Knob(5440, 10, 502, 0x0, 23),  // enPEQWidthLowMid
    Knob(5441, 27, 578, 0x1, 18),  // enPEQFrequencyBass
    Knob(5442, 75, 627, 0x3, 14),  // enPEQGainBass
    Knob(5443, 10, 642, 0x0, 22),  // enPEQWidthBass
    ChannelSwitch(8, 709, 0x2300001a, 126, 6416, 6417, 2007, -3, 0),  // enPEQIn "EQ"
    Row(6113, kUpDownBitmapButtonControlPathForced).At(58, 709).Flags(0x3000002).Bind(1, -1, 126).Images(731, 730).Label(2112),  // "FLAT"
};

// Each band's frequency, width and gain touch indicators (enFrequencyTouch, enWidthTouch,
// enGainTouch), treble first.
constexpr SLayoutRow kEQTouchIndicators[] = {
    Touch(4170, 28, 159, 55, 21), Touch(4171, 11, 223, 56, 25), Touch(4172, 76, 208, 57, 17),
    Touch(4173, 28, 299, 55, 20), Touch(4174, 11, 363, 56, 24), Touch(4175, 76, 348, 57, 16),
    Touch(4176, 28, 439, 55, 19), Touch(4177, 11, 503, 56, 23), Touch(4178, 76, 488, 57, 15),
    Touch(4179, 28, 579, 55, 18), Touch(4180, 11, 643, 56, 22), Touch(4181, 76, 628, 57, 14),
};

// Sends: one send row per aux send (level bar, then its "On" and " - " buttons at one place).
constexpr SLayoutRow kSendLevel = Control(kRotaryPot).Flags(0x80);
constexpr SLayoutRow kSendButton =
    Control(kUpDownBitmapButtonControlPathForced).Flags(0x3000002).Images(7264, 7263);

// The touch indicators of the eight send rows of the strip's send page (enBusSendTouch1-8).
constexpr SLayoutRow SendTouch(int32_t row)
{
    return Row(4145 + row, kUpDownBitmapButtonControl).At(17, 60 + 12 * row).Flags(0x443804a).Bind(29, -1, 60 + row).Images(7257, 7257);
}

// Fader areas: the VCA lamps (unbound), the fader block's controls.
constexpr SLayoutRow VCALamp(int32_t id, int32_t y)
{
    return Row(id, kUpDownBitmapButtonControl).At(114, y).Flags(0x2).Images(6954, 6955);
}

constexpr SLayoutRow kFaderRows[] = {
    Knob(-1, 3, 332, 0x0, 6),  // enFaderImage
    Knob(-1, 3, 385, 0x1, 5),  // enFaderPan
    ChannelSwitch(11, 315, 0x2300020a, 112, 6420, 6421, 2009, -4, -1),  // enFaderZOZIn "ZOZ"
    ChannelSwitch(56, 315, 0x2300001a, 111, 6416, 6417, 2010, -4, 0),   // enFaderStereoIn "ST"
    ChannelSwitch(56, 344, 0x2300008a, 110, 6422, 6423, 2011, -4, 0).Colours(0xff000000u, 0xff007f7fu),  // enFaderMonoIn "MON"
    ChannelSwitch(137, 324, 0x6300001a, 0, 6430, 6431, 2004, 0, -1).Glow(6045, 6046),  // enMuteStatus "MUTE"
    ChannelSwitch(137, 362, 0x6300004a, 5, 6446, 6447, 2012, 0, -1).Colours(0xff000000u, 0xffffffffu)
        .Glow(6043, 6044),  // enFaderSoloB "B"
    ChannelSwitch(137, 384, 0x6300008a, 4, 6432, 6433, 2013, 0, -1).Colours(0xff000000u, 0xff007f7fu)
        .Glow(6045, 6046),  // enFaderSolo "SOLO"
    Row(3000, kBitmapFaderControl).At(136, 410).Flags(0x0).Bind(1, -1, 0).Up(6140).Range(0, 322),  // enFaderLevel
};

constexpr SLayoutRow kFaderTouchIndicators[] = {
    Touch(4126, 4, 386, 58, 5),  // enPanTouch, enFaderPan
    Touch(4125, 4, 333, 59, 6),  // enZOZTouch, enFaderImage
};

// The surround modes' divergence and level knobs and the panner.
constexpr SLayoutRow kDivergenceRows[] = {
    Knob(-1, 49, 449, 0x0, 7),  // enFrontDivergence
    Knob(-1, 49, 506, 0x0, 8),  // enRearDivergence
    Knob(-1, 3, 479, 0x0, 9),   // enFrontRearDivergence
};
constexpr SLayoutRow kCentreLevel = Knob(-1, 26, 571, 0x0, 10);  // enCentreLevel
constexpr SLayoutRow kSubLevel = Knob(-1, 26, 634, 0x0, 11);     // enSubLevel
constexpr SLayoutRow kPanner = Row(15810, kSurroundPannerControl).At(18, 89).Flags(0x0).Bind(1, -1, 0).Up(6564);

}  // namespace

void AppendEQRows(CLayoutTableBuilder& table) { table.Parent(kInputChannelEQLayout).Add(kAreaHead).Add(kEQRows); }
void AppendEQUpButton(CLayoutTableBuilder& table) { table.Parent(kInputChannelEQLayout).Add(UpButton(3)); }  // enEQSelect
void AppendEQTouchIndicators(CLayoutTableBuilder& table) { table.Parent(kInputChannelEQLayout).Add(kEQTouchIndicators); }

void AppendSendsRows(CLayoutTableBuilder& table)
{
    table.Parent(kInputChannelSendsLayout).Add(kAreaHead);
    // Sends 1-48 in the left column, 49-72 in the right one, 12 pixels apart; the buttons are bound
    // to the first send's enable switch at the send's own path, and rebound by the sends area.
    int y = -513;
    for (int i = 0; i < 72; ++i, y += 12)
    {
        const int x = i <= 47 ? 22 : 124;
        const int rotaryY = i <= 47 ? y + 576 : y;
        table.Add(kSendLevel.Id(4020400 + i).At(x, rotaryY).Bind(1, -1, 40 + i));  // enSubSendLevel1 + i
        table.Add(kSendButton.Id(4020600 + i).At(x, rotaryY + 1).Bind(1, i, 244).Text("On"));  // enSubMixSendEnableIn1
        table.Add(kSendButton.Id(4020800 + i).At(x, rotaryY + 1).Bind(1, i, 244).Text(" - "));
    }
    for (int row = 0; row < 8; ++row)
        table.Add(SendTouch(row));
    for (int i = 0, y = 423; i < 24; ++i, y += 12)
        table.Add(kSendLevel.Id(4021000 + i).At(124, y).Bind(1, -1, 112 + i));  // enMainSendLevel1 + i
}
void AppendSendsUpButton(CLayoutTableBuilder& table) { table.Parent(kInputChannelSendsLayout).Add(UpButton(9)); }  // enBusSendsSelect

void AppendFaderRows(CLayoutTableBuilder& table)
{
    table.Parent(kInputChannelFaderLayout);
    const int upperLampsY[10] = {478, 489, 499, 510, 521, 532, 543, 554, 565, 576};  // VCA groups 1-10
    const int lowerLampsY[8] = {602, 613, 624, 635, 646, 657, 668, 679};             // VCA groups 11-18
    for (int i = 0; i < 10; ++i)
        table.Add(VCALamp(26 + i, upperLampsY[i]));
    for (int i = 0; i < 8; ++i)
        table.Add(VCALamp(18 + i, lowerLampsY[i]));
    table.Add(kAreaHead).Add(kFaderRows);
}
void AppendFaderTouchIndicators(CLayoutTableBuilder& table) { table.Parent(kInputChannelFaderLayout).Add(kFaderTouchIndicators); }

void AppendSurroundFaderRows(CLayoutTableBuilder& table)
{
    table.Parent(kInputChannelQuadFaderLayout).Add(kDivergenceRows).Add(kPanner);
    table.Parent(kInputChannelLCRSFaderLayout).Add(kDivergenceRows).Add(kCentreLevel).Add(kPanner);
    table.Parent(kInputChannel5_1FaderLayout).Add(kDivergenceRows).Add(kCentreLevel).Add(kSubLevel).Add(kPanner);
}

void AppendFaderModeUpButtons(CLayoutTableBuilder& table, int32_t parent)
{
    table.Parent(parent).Add(UpButton(4));  // enFaderSectionSelect
}

}  // namespace InputChannelLayouts
