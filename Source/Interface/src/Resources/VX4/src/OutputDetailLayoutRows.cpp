// The runs of rows that the output-bus detail layouts share, appended through their table's
// builder at its place and under its current parent id.

#include "OutputDetailLayoutRows.h"

namespace OutputDetailLayouts
{

void AppendAreaHead(CLayoutTableBuilder& table, int32_t pathType)
{
    table.Add(ColourTab(pathType)).Add(NameBox(pathType)).Add(PrefixBox(pathType));
}

void AppendGroupIndicators(CLayoutTableBuilder& table)
{
    // One column at x 114: groups 0-9 from y 478 (10 pixels from the 2nd to the 3rd, 11 else),
    // groups 10-17 from y 602, 11 apart.
    constexpr int32_t kY[18] = {478, 489, 499, 510, 521, 532, 543, 554, 565, 576, 602, 613, 624, 635, 646, 657, 668, 679};
    for (int32_t group = 0; group < 18; ++group)
        table.Add(Row(group < 10 ? 26 + group : 8 + group, kUpDownBitmapButtonControl)
                      .At(114, kY[group])
                      .Flags(0x2)
                      .Bind(-1, -1)
                      .Images(6954, 6955));
}

void AppendMatrixSendsRows(CLayoutTableBuilder& table, int32_t pathType, int32_t firstLevel)
{
    AppendAreaHead(table, pathType);
    for (int32_t i = 0; i < 24; ++i)
        table.Add(Row(4021000 + i, kRotaryPot).At(124, 423 + 12 * i).Flags(0x80).Bind(pathType, -1, firstLevel + i));
    for (int32_t k = 0; k < 8; ++k)
        table.Add(BusSendTouchKey(k));
}

void AppendOverviewNavigation(CLayoutTableBuilder& table, bool matrixSends)
{
    table.Add(NavSpot(100013, 104, 147, kPreampSelect, 6949))
        .Add(NavSpot(100025, 104, 54, kPreampSelect, 6949))
        .Add(NavSpot(100015, 0, 53, kDynamicsSelect, 6950))
        .Add(NavSpot(100018, 0, 216, kEQSelect, 6951))
        .Add(NavSpot(100019, 0, 248, kEQSelect, 6952));
    if (matrixSends)
        table.Add(NavSpot(100022, 4, 582, kMixSelectMtx1_8, 7289));
    table.Add(NavSpot(100024, 0, 655, kFaderSectionSelect, 6952)).Add(NavSpot(100017, 0, 186, kPreampSelect, 6951));
}

void AppendOverviewSafes(CLayoutTableBuilder& table, int32_t pathType, int32_t firstSafe)
{
    table.Add(SafeLamp(130, 119, pathType, firstSafe, 6956, 6957, 2007, -3, -1))      // EQ
        .Add(SafeLamp(130, 132, pathType, firstSafe + 1, 6960, 6961, 2017, -3, -1))   // DYN
        .Add(SafeLamp(130, 106, pathType, firstSafe + 2, 6954, 6955, 2018, -4, -1))   // MIC
        .Add(SafeLamp(172, 119, pathType, firstSafe + 3, 6958, 6959, 2019, -4, 0).Colours(kBlack, kAutoShadow))  // AUT
        .Add(SafeLamp(172, 106, pathType, firstSafe + 4, 6956, 6957, 2021, -4, -1))   // MTE
        .Add(SafeLamp(172, 132, pathType, firstSafe + 5, 6954, 6955, 2020, -3, -1));  // FDR
}

void AppendOverviewSendStrip(CLayoutTableBuilder& table, int32_t pathType, int32_t firstLevel, int32_t firstEnable)
{
    for (int32_t k = 0; k < 8; ++k)
        table.Add(Knob(100037 + k, 71, 372 + 27 * k, 0x80, pathType, firstLevel + k).Path(-1));
    for (int32_t k = 0; k < 8; ++k)
        table.Add(TextKey(100069 + k, 29, 373 + 27 * k, 0x3000002, 7268, 7267, "On", kWhite, kBlack).Bind(pathType, -1, firstEnable));
    for (int32_t k = 0; k < 8; ++k)
        table.Add(TextKey(100085 + k, 50, 373 + 27 * k, 0x3000002, 7270, 7269, "Pre", kWhite, kBlack).Bind(pathType, -1, firstEnable));
}

void AppendBusOutRouting(CLayoutTableBuilder& table)
{
    table.Add(RoutingList(2708, 7, 51, 147, 68)).Add(ReadOnlyBox(2709, 7, 51, 147, 68)).Add(PatchKey(15307, 167, 51, 2047));
}

void AppendDirectInKeys(CLayoutTableBuilder& table, int32_t pathType, int32_t mute, int32_t soloB, int32_t solo)
{
    table.Add(WhiteKey(167, 250, 0x6300001a, pathType, mute, 6430, 6431, 2004).Offset(0, -1).Glow(6045, 6046))
        .Add(WhiteKey(167, 290, 0x6300004a, pathType, soloB, 6446, 6447, 2012).Colours(kBlack, kWhite).Offset(0, -1).Glow(6043, 6044))
        .Add(WhiteKey(167, 314, 0x6300008a, pathType, solo, 6432, 6433, 2013).Colours(kBlack, kTealShadow).Offset(0, -1).Glow(6045, 6046));
}

void AppendDirectInSource(CLayoutTableBuilder& table)
{
    table.Add(ReadOnlyBox(2707, 7, 377, 147, 394)).Add(PatchKey(15303, 167, 377, 2046));
}

void AppendConfigSafes(CLayoutTableBuilder& table, int32_t pathType, int32_t eq, int32_t dyn, int32_t aut, int32_t mte,
                              int32_t fdr, int32_t mic)
{
    table.Add(WhiteKey(39, 410, 0x2300001a, pathType, eq, 6416, 6417, 2007).Offset(-3, -1).Glow(6043, 6044))
        .Add(WhiteKey(104, 410, 0x2300004a, pathType, dyn, 6414, 6415, 2017).Offset(-3, -1).Glow(6043, 6044))
        .Add(WhiteKey(39, 433, 0x2300008a, pathType, aut, 6422, 6423, 2019).Colours(kBlack, kAutoShadow).Offset(-4, -1).Glow(6043, 6044))
        .Add(WhiteKey(104, 433, 0x2300001a, pathType, mte, 6416, 6417, 2021).Offset(-4, -1).Glow(6043, 6044))
        .Add(WhiteKey(167, 433, 0x2300002a, pathType, fdr, 6418, 6419, 2020).Offset(-3, -1).Glow(6043, 6044))
        .Add(WhiteKey(167, 410, 0x2300004a, pathType, mic, 6412, 6413, 2018).Offset(-3, -1).Glow(6043, 6044));
}

void AppendInsertRouting(CLayoutTableBuilder& table, int32_t pathType, int32_t insertIn)
{
    table.Add(RoutingList(2700, 7, 462, 147, 479))
        .Add(ReadOnlyBox(2703, 7, 462, 147, 479))
        .Add(PatchKey(15304, 167, 462, 2047))
        .Add(ReadOnlyBox(2704, 7, 485, 147, 502))
        .Add(PatchKey(15305, 167, 485, 2046))
        .Add(BlueConfigKey(166, 509, pathType, insertIn, 2006, -3));
}

void AppendProcessingOrder(CLayoutTableBuilder& table, int32_t pathType, int32_t order)
{
    table.Add(ProcessingOrderDisplay(pathType, order)).Add(BlueConfigKey(165, 606, pathType, order, 2022, -4));
}

void AppendContributionKeys(CLayoutTableBuilder& table, int32_t pathType, int32_t pansFollow, int32_t allPre, int32_t allPost)
{
    table.Add(ContributionKey(121, 675, pathType, pansFollow))
        .Add(ContributionKey(121, 708, pathType, allPre))
        .Add(ContributionKey(165, 708, pathType, allPost));
}

void AppendCompressorRows(CLayoutTableBuilder& table, const SCompressor& c)
{
    const int32_t pt = c.pathType;
    table.Add(WhiteKey(14, 94, 0x23000002, pt, c.detectorMode, 731, 730, 2014).Offset(0, -1).Glow(6043, 6044))   // "MODE"
        .Add(WhiteKey(14, 74, 0x2300010a, pt, c.moreIn, 6412, 6413, 2033).Offset(-4, -1).Glow(6043, 6044))      // "MOR"
        .Add(Knob(5403, 8, 114, 0x0, pt, c.attack).Path(-1))
        .Add(Knob(5405, 77, 75, 0x0, pt, c.release).Path(-1))
        .Add(Knob(5414, 77, 152, 0x0, pt, c.threshold).Path(-1))
        .Add(Knob(5408, 8, 190, 0x0, pt, c.ratio).Path(-1))
        .Add(Knob(5406, 77, 229, 0x0, pt, c.makeUp).Path(-1))
        .Add(WhiteKey(15, 260, 0x23000002, pt, c.knee, 733, 732, 2024).Offset(0, -1).Glow(6043, 6044))          // "KNEE"
        .Add(WhiteKey(102, 304, 0x2300004a, pt, c.filtersIn, 6414, 6415, 2023).Offset(-3, -1).Glow(6043, 6044))  // "IN"
        .Add(WhiteKey(7, 333, 0x2300008a, pt, c.listen, 6422, 6423, 2025).Colours(kBlack, kTealShadow).Offset(-3, -1).Glow(6043, 6044))  // "LSN"
        .Add(WhiteKey(54, 333, 0x3000002, -1, -1, 733, 732, 2048).Id(15302))                                   // "MENU": patching page
        .Add(TextKey(-1, 102, 333, 0x3000042, 733, 732, "WDTH", kWhite, kBlack).Bind(pt, -1, c.filterBandwidth))
        .Add(Knob(5401, 147, 301, 0x0, pt, c.filterFrequency).Path(-1))
        .Add(ReadOnlyBox(40, 7, 419, 144, 436))                                                                // side-chain source
        .Add(PatchKey(15302, 167, 419, 2046))                                                                  // "source": patching page
        .Add(GainReductionMeter(pt, c.gainReduction));
}

void AppendCompressorTouchKeys(CLayoutTableBuilder& table, const SCompressor& c)
{
    table.Add(TouchKey(4361, 78, 153, 48, c.pathType, c.threshold))       // enThresholdTouch
        .Add(TouchKey(4140, 78, 76, 46, c.pathType, c.release))           // enReleaseTouch
        .Add(TouchKey(4138, 9, 115, 45, c.pathType, c.attack))            // enAttackTouch
        .Add(TouchKey(4142, 9, 191, 49, c.pathType, c.ratio))             // enRatioRangeTouch
        .Add(TouchKey(4136, 78, 230, 50, c.pathType, c.makeUp))           // enMakeupTouch
        .Add(TouchKey(4143, 148, 302, 51, c.pathType, c.filterFrequency));  // enSidechainFreqTouch
}

void AppendEQKeysAfterSlots(CLayoutTableBuilder& table, int32_t pathType, int32_t peqIn)
{
    table.Add(TextKey(5597, 169, 390, 0x3000002, 6436, 6437, "UP", kBlack, kWhite).Bind(kBayDetail, -1, 7))   // enPEQBandUp
        .Add(TextKey(5598, 169, 433, 0x3000002, 6436, 6437, "DWN", kBlack, kWhite).Bind(kBayDetail, -1, 8))  // enPEQBandDown
        .Add(Row(5596, kUpDownBitmapButtonControl).At(2, 51).Flags(0x28002).Unbound().Images(6236, 6236))
        .Add(WhiteKey(8, 709, 0x2300001a, pathType, peqIn, 6416, 6417, 2007).Offset(-3, 0).Glow(6041, 6042))            // "EQ"
        .Add(WhiteKey(58, 709, 0x3000002, pathType, peqIn, 731, 730, 2112).Id(6113).Offset(-3, 0).Glow(6041, 6042));  // "FLAT"
}

void AppendFaderKeysAndFader(CLayoutTableBuilder& table, int32_t pathType, int32_t mute, int32_t soloB, int32_t solo)
{
    table.Add(WhiteKey(137, 324, 0x6300001a, pathType, mute, 6430, 6431, 2004).Offset(0, -1).Glow(6045, 6046))
        .Add(WhiteKey(137, 362, 0x6300004a, pathType, soloB, 6446, 6447, 2012).Colours(kBlack, kWhite).Offset(0, -1).Glow(6043, 6044))
        .Add(WhiteKey(137, 384, 0x6300008a, pathType, solo, 6432, 6433, 2013).Colours(kBlack, kTealShadow).Offset(0, -1).Glow(6045, 6046))
        .Add(Fader(pathType));
}

}  // namespace OutputDetailLayouts
