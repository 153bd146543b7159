// The compressor area (parent 306), the gate area (parent 307) and the insert area (parent 308).
// Two controls of the compressor area share the id 15302 (the side-chain "MENU" and "source"
// buttons), two of the gate area the id 15306 (its key source buttons); both of each are made.

#include "InputChannelLayoutRows.h"

namespace InputChannelLayouts
{
namespace
{

// The grey "MODE", "KNEE" and "MENU" buttons without lamp, and the "WDTH" cycle buttons.
constexpr SLayoutRow GreyButton(int32_t id, int32_t x, int32_t y, uint32_t flags)
{
    return Row(id, kUpDownBitmapButtonControlPathForced).At(x, y).Flags(flags).Images(733, 732);
}

constexpr SLayoutRow kCompressorRows[] = {
    Row(5412, kUpDownBitmapButtonControlPathForced).At(15, 96).Flags(0x23000002).Bind(1, -1, 144).Images(731, 730)
        .Label(2014).Offset(0, -1),                                                             // enCompDetectorMode "MODE"
    ChannelSwitch(15, 74, 0x2300010a, 136, 6412, 6413, 2033, -4, -1).Id(5418),                 // enCompLimMoreIn "MOR"
    Knob(5417, 146, 114, 0x0, 32),                                                              // enCompLimPresence
    Touch(4389, 146, 116, 47, 32),                                                              // enHoldTouch
    Knob(5414, 77, 152, 0x0, 27),                                                               // enCompLimThreshold
    Knob(5405, 77, 75, 0x0, 30),                                                                // enCompLimReleaseTime
    Knob(5403, 8, 114, 0x0, 29),                                                                // enCompLimAttackTime
    Knob(5408, 8, 190, 0x0, 28),                                                                // enComLimRatio
    Knob(5406, 77, 229, 0x0, 26),                                                               // enDynamicsOverallMakeUpGain
    ChannelSwitch(102, 304, 0x2300004a, 134, 6414, 6415, 2023, -3, -1),                         // enCompLimFiltersIn "IN"
    ChannelSwitch(7, 333, 0x2300008a, 137, 6422, 6423, 2025, -3, -1).Colours(0xff000000u, 0xff007f7fu),  // enCompLimListen "LSN"
    GreyButton(-1, 102, 333, 0x300004a).Bind(1, -1, 146).Text("WDTH"),                        // enCompLimFilterBandwidth
    Knob(5401, 147, 301, 0x0, 31),                                                              // enCompLimFilterFrequency
    GreyButton(15302, 54, 333, 0x3000002).Label(2048),                                          // "MENU"
    ReadOnlyText(40, 7, 419, 144, 436),
    PatchButton(15302, 167, 419, 2046),                                                         // "source"
    GreyButton(-1, 15, 260, 0x23000002).Bind(1, -1, 141).Label(2024).Offset(0, -1),            // enCompLimKnee "KNEE"
    GainReductionMeter(5, 479, 1),                                                              // enCompGRMeter
};

constexpr SLayoutRow kCompressorTouchIndicators[] = {
    Touch(4361, 78, 153, 48, 27),   // enThresholdTouch
    Touch(4140, 78, 76, 46, 30),    // enReleaseTouch
    Touch(4138, 9, 115, 45, 29),    // enAttackTouch
    Touch(4142, 9, 191, 49, 28),    // enRatioRangeTouch
    Touch(4136, 78, 230, 50, 26),   // enMakeupTouch
    Touch(4143, 148, 302, 51, 31),  // enSidechainFreqTouch
};

constexpr SLayoutRow kGateRows[] = {
    Knob(-1, 76, 422, 0x1, 33),    // enExpanderGateThreshold
    Knob(5427, 145, 385, 0x0, 35), // enExpanderGateHoldTime
    Knob(5425, 77, 346, 0x0, 36),  // enExpanderGateReleaseTime
    Knob(5422, 8, 385, 0x0, 34),   // enExpanderGateAttackTime
    Knob(5428, 8, 461, 0x0, 37),   // enExpanderGateRange
    Knob(5426, 77, 499, 0x0, 39),  // enExpanderGateTransient
    Touch(4388, 78, 500, 50, 39),  // enMakeupTouch
    Row(5421, kUpDownBitmapButtonControlPathForced).At(14, 366).Flags(0x23000002).Bind(1, -1, 145).Images(731, 730)
        .Label(2014).Offset(0, -1),                                                                    // enGateMode "MODE"
    ChannelSwitch(100, 575, 0x2300004a, 138, 6414, 6415, 2023, -3, -1),                                // enExpGateFiltersIn "IN"
    ChannelSwitch(5, 604, 0x2300008a, 140, 6422, 6423, 2025, -3, -1).Colours(0xff000000u, 0xff007f7fu),  // enExpGateListen "LSN"
    GreyButton(-1, 100, 604, 0x300004a).Bind(1, -1, 147).Text("WDTH"),                               // enExpanderGateFilterBandwidth
    Knob(5431, 147, 572, 0x0, 38),                                                                     // enExpanderGateFilterFrequency
    GainReductionMeter(6, 54, 2),                                                                      // enExpGRMeter
    ReadOnlyText(41, 7, 690, 144, 707),
    PatchButton(15306, 167, 690, 2046),   // "source"
    GreyButton(15306, 52, 604, 0x3000002).Label(2048),  // "MENU"
};

constexpr SLayoutRow kGateTouchIndicators[] = {
    Touch(4362, 77, 423, 48, 33),   // enThresholdTouch
    Touch(4136, 146, 386, 47, 35),  // enHoldTouch
    Touch(4140, 78, 347, 46, 36),   // enReleaseTouch
    Touch(4138, 9, 393, 45, 34),    // enAttackTouch
    Touch(4142, 9, 462, 49, 37),    // enRatioRangeTouch
    Touch(4143, 148, 573, 51, 38),  // enSidechainFreqTouch
};

constexpr SLayoutRow kInsertRows[] = {
    ChannelSwitch(168, 96, 0x2300004a, 124, 6414, 6415, 2006, -3, -1),  // enInsertIn "INS"
    DestinationList(2700, 7, 50, 147, 67),
    ReadOnlyText(2703, 7, 50, 147, 67),
    PatchButton(15304, 167, 50, 2047),  // "dest"
    ReadOnlyText(2704, 7, 73, 147, 90),
    PatchButton(15305, 167, 73, 2046),  // "source"
};

}  // namespace

void AppendCompressorRows(CLayoutTableBuilder& table)
{
    table.Parent(kInputChannelCompressorLayout).Add(kAreaHead).Add(kCompressorRows);
}
void AppendCompressorUpButton(CLayoutTableBuilder& table)
{
    table.Parent(kInputChannelCompressorLayout).Add(UpButton(2));  // enDynamicsSelect
}
void AppendCompressorTouchIndicators(CLayoutTableBuilder& table)
{
    table.Parent(kInputChannelCompressorLayout).Add(kCompressorTouchIndicators);
}

void AppendGateRows(CLayoutTableBuilder& table) { table.Parent(kInputChannelGateLayout).Add(kAreaHead).Add(kGateRows); }
void AppendGateUpButton(CLayoutTableBuilder& table) { table.Parent(kInputChannelGateLayout).Add(UpButton(2)); }  // enDynamicsSelect
void AppendGateTouchIndicators(CLayoutTableBuilder& table) { table.Parent(kInputChannelGateLayout).Add(kGateTouchIndicators); }

void AppendInsertRows(CLayoutTableBuilder& table) { table.Parent(kInputChannelInsertLayout).Add(kAreaHead).Add(kInsertRows); }
void AppendInsertUpButton(CLayoutTableBuilder& table) { table.Parent(kInputChannelInsertLayout).Add(UpButton(11)); }  // enInsertSelect

}  // namespace InputChannelLayouts
