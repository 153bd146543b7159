// The configuration area (parent 304): link, gain swap, source and its patch button, safes,
// filters, gain trim and stepped gains, delay, processing order, captions and the direct output;
// and the direct-output area (parent 305), which holds only the area head and its up button.

#include "InputChannelLayoutRows.h"

namespace InputChannelLayouts
{
namespace
{

constexpr int32_t kStepGain20[] = {6090};
constexpr int32_t kProcessOrderImages[] = {836, 837};
constexpr int32_t kTapOffPointImages[] = {235, 236, 237};

constexpr SLayoutRow kConfigRows[] = {
    ChannelSwitch(20, 83, 0x2300004a, 1, 6412, 6413, 2003, -4, -1),  // enConfigPairingState "LNK"
    Row(2, kUpDownBitmapButtonControlPathForced).At(167, 74).Flags(0x6300004a).Bind(29, -1, 0).Images(6438, 6439)
        .Label(1000).Colours(0xff000000u, 0xffffffffu).Offset(0, -1).Glow(6045, 6046),  // enGainSwap
    ReadOnlyText(37, 7, 46, 144, 63),
    PatchButton(15300, 167, 46, 2046),  // "source"
    ChannelSwitch(145, 46, 0x23000002, 572, 1591, 1590, 2022, 0, -1).Colours(0xff000000u, 0xffffffffu),  // enVirtualSoundCheckEnableMask
    Row(6112, kUpDownBitmapButtonControl).At(105, 74).Flags(0x2).Images(6440, 6441),
    ChannelSwitch(20, 312, 0x2300001a, 356, 6416, 6417, 2007, -3, -1),   // enEQSafe "EQ"
    ChannelSwitch(85, 312, 0x2300004a, 357, 6414, 6415, 2017, -3, -1),   // enDynamicsSafe "DYN"
    ChannelSwitch(150, 312, 0x2300004a, 358, 6412, 6413, 2018, -4, -1),  // enMicSafe "MIC"
    ChannelSwitch(20, 334, 0x2300008a, 359, 6422, 6423, 2019, -4, 0).Colours(0xff000000u, 0xff00aaaau),  // enAutoSafe "AUT"
    ChannelSwitch(85, 334, 0x2300001a, 360, 6416, 6417, 2021, -4, -1),   // enMuteSafe "MTE"
    ChannelSwitch(150, 334, 0x2300002a, 361, 6418, 6419, 2020, -3, -1),  // enFaderSafe "FDR"
    ChannelSwitch(13, 390, 0x2300004a, 113, 6412, 6413, 2022, -4, -1),   // enInputHighPassFltSlope
    Knob(-1, 5, 439, 0x0, 12),                                           // enInputHighPassFltFrequency
    ChannelSwitch(13, 527, 0x2300004a, 114, 6412, 6413, 2023, -2, -1),   // enInputHighPassFltIn "IN"
    ChannelSwitch(78, 390, 0x2300004a, 115, 6412, 6413, 2022, -4, -1),   // enInputLowPassFltSlope
    Knob(-1, 71, 439, 0x0, 13),                                          // enInputLowPassFltFrequency
    ChannelSwitch(78, 527, 0x2300004a, 116, 6412, 6413, 2023, -2, -1),   // enInputLowPassFltIn "IN"
    ChannelSwitch(165, 527, 0x2300004a, 103, 6414, 6415, 2022, -4, -1).Id(7933),  // enMicSplitHPFIn
    ChannelSwitch(165, 449, 0x2300004a, 104, 6412, 6413, 2022, -4, -1).Id(7934),  // enMicSplitRemoteLEDInterogate
    Knob(-1, 142, 377, 0x1, 2),    // enInputGain
    Knob(5546, 144, 471, 0x1, 2),  // enInputGain
    Row(5548, kFloatDisplayControl).At(144, 471).Flags(0x1000).Bind(1, -1, 0).ImageRange(6069, 6088),  // enMicSplitStepGain
    Row(7926, kFloatDisplayControl).At(144, 471).Flags(0x1000).Bind(1, -1, 0).ImageRange(6089, 6098),
    Knob(5547, 144, 471, 0x100, 0).ImageList(kStepGain20),
    Knob(-1, 150, 552, 0x0, 3),  // enInputDelay
    ChannelSwitch(165, 654, 0x2300004a, 109, 6414, 6415, 2022, -4, -1),  // enInputProcessOrder
    Control(kSwitchDisplayControl).At(1, 675).Flags(0x3).Bind(1, -1, 109).ImageList(kProcessOrderImages),
    Caption(-1, 6, 307, 3013, 10),    // "input channel safes"
    Caption(-1, 6, 370, 3014, 10),    // "filters"
    Caption(-1, 128, 370, 3018, 10),  // "gain trim"
    Caption(-1, 128, 562, 3016, 10),  // "delay"
    Caption(-1, 53, 665, 3017, 10),   // "processing order"
    Caption(7904, 128, 445, 3015, 10),  // "stage box"
    Caption(7905, 128, 445, 3018, 10),  // "gain trim"
    Caption(7888, 128, 445, 3042, 10),  // "lineio"
    Caption(7889, 128, 445, 3026, 10),  // "SB92"
    Caption(7929, 137, 455, 3043, 8),   // "meter"
    Caption(7930, 137, 464, 3044, 8),   // "check"
    Caption(7931, 141, 533, 3045, 8),   // "30Hz"
    Caption(7932, 143, 541, 3046, 8),   // "filter"
    Knob(-1, 78, 142, 0x1, 4),          // enDirectOutLevel
    ChannelSwitch(167, 125, 0x6300001a, 117, 6430, 6431, 2004, 0, -1).Glow(6045, 6046),  // enDirectOutMuteStatus "MUTE"
    ChannelSwitch(167, 165, 0x6300004a, 119, 6446, 6447, 2012, 0, -1).Colours(0xff000000u, 0xffffffffu)
        .Glow(6043, 6044),  // enDirectOutSoloB "B"
    ChannelSwitch(167, 189, 0x6300008a, 118, 6432, 6433, 2013, 0, -1).Colours(0xff000000u, 0xff007f7fu)
        .Glow(6045, 6046),  // enDirectOutSolo "SOLO"
    Row(-1, kIntegerButtonControl).At(85, 205).Flags(0x2).Bind(1, -1, 1).Images(6109, 6110).Range(0, 2),  // enDirectOutTapOffPoint
    Control(kIntegerDisplayControl).At(0, 226).Flags(0x1b).Bind(1, -1, 1).ImageList(kTapOffPointImages),
    Row(-1, kByteDisplayControl).At(27, 125).Flags(0x0).Bind(1, -1, 8).ImageRange(7351, 7371).Range(0, 244),  // enDirectOutMeter
    DestinationList(2702, 7, 270, 147, 287),
    ReadOnlyText(2705, 7, 270, 147, 287),
    PatchButton(15301, 167, 270, 2047),  // "dest"
};

constexpr SLayoutRow kConfigTouchIndicators[] = {
    Touch(4129, 6, 440, 42, 12),     // enHiPassTouch, enInputHighPassFltFrequency
    Touch(4130, 72, 440, 43, 13),    // enLoPassTouch, enInputLowPassFltFrequency
    Touch(4387, 143, 378, 44, 2),    // enStageBoxTouch, enInputGain
    Touch(4363, 145, 472, 44, 0),    // enStageBoxTouch, enMicSplitStepGain
    Touch(4128, 79, 143, 52, 4),     // enDirectOutTouch, enDirectOutLevel
};

}  // namespace

void AppendConfigRows(CLayoutTableBuilder& table) { table.Parent(kInputChannelConfigLayout).Add(kAreaHead).Add(kConfigRows); }
void AppendConfigUpButton(CLayoutTableBuilder& table) { table.Parent(kInputChannelConfigLayout).Add(UpButton(1)); }  // enPreampSelect
void AppendConfigTouchIndicators(CLayoutTableBuilder& table) { table.Parent(kInputChannelConfigLayout).Add(kConfigTouchIndicators); }

void AppendDirectOutRows(CLayoutTableBuilder& table) { table.Parent(kInputChannelDirectOutLayout).Add(kAreaHead); }
void AppendDirectOutUpButton(CLayoutTableBuilder& table) { table.Parent(kInputChannelDirectOutLayout).Add(UpButton(10)); }  // enDirectOutSelect

}  // namespace InputChannelLayouts
