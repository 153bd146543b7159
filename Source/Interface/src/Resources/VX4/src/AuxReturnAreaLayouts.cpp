// The aux return's configuration, insert, EQ and fader rows, and the late rows of every area.

#include "AuxReturnLayoutRows.h"

namespace AuxReturnLayouts
{
namespace
{
inline constexpr int32_t kFineStepPictures[] = {6090};

constexpr SLayoutRow StepGainDisplay(int32_t id, int32_t first, int32_t last)
{
    return Row(id, kFloatDisplayControl).At(144, 471).Flags(0x1000).Bind(kAuxReturns, -1, 151).ImageRange(first, last);
}
constexpr SLayoutRow PaleCaption(int32_t id, int32_t left, int32_t top, int32_t label, int32_t size = 10)
{
    return Caption(left, top, label, kPaleBlueCaption).Id(id).FontSize(size);
}
constexpr SLayoutRow SurroundPanner()
{
    return Row(15810, kSurroundPannerControl).At(18, 89).Flags(0x0).Bind(kAuxReturns, -1, 0).Up(6564);
}
void AddDivergenceKnobs(CLayoutTableBuilder& table)
{
    table.Add(Knob(-1, 49, 449, 0x0, kAuxReturns, 2).Path(-1))   // enFrontDivergence
        .Add(Knob(-1, 49, 506, 0x0, kAuxReturns, 3).Path(-1))    // enRearDivergence
        .Add(Knob(-1, 3, 479, 0x0, kAuxReturns, 4).Path(-1));    // enFrontRearDivergence
}
constexpr SLayoutRow CentreLevelKnob() { return Knob(-1, 26, 571, 0x0, kAuxReturns, 5).Path(-1); }
}  // namespace

void AppendConfigRows(CLayoutTableBuilder& table)
{
    table.Parent(kAuxReturnConfigLayout);
    AppendAuxReturnHead(table);
    table.Add(WhiteKey(20, 83, 0x2300004a, kAuxReturns, 0, 6412, 6413, 2003).Id(4204).Offset(-4, -1).Glow(6041, 6042))  // LNK
        .Add(WhiteKey(167, 74, 0x6300004a, kBayDetail, 0, 6438, 6439, 1000).Id(2).Colours(kBlack, kWhite).Offset(0, -1).Glow(6045, 6046))  // enGainSwap
        .Add(ReadOnlyBox(2707, 7, 46, 144, 63))
        .Add(PatchKey(15300, 167, 46, 2046))
        .Add(WhiteKey(145, 46, 0x23000002, kAuxReturns, 545, 1591, 1590, 2022).Colours(kBlack, kWhite).Offset(0, -1).Glow(6045, 6046))  // sound check
        .Add(Row(6112, kUpDownBitmapButtonControl).At(105, 74).Flags(0x2).Bind(-1, -1, -1).Images(6440, 6441))  // link options
        .Add(WhiteKey(167, 116, 0x2300004a, kAuxReturns, 9, 6414, 6415, 1000).Offset(-3, -1).Glow(6043, 6044))  // enInputMode
        .Add(WhiteKey(20, 312, 0x2300001a, kAuxReturns, 321, 6416, 6417, 2007).Offset(-3, -1).Glow(6043, 6044))    // EQ
        .Add(WhiteKey(150, 312, 0x2300004a, kAuxReturns, 323, 6412, 6413, 2018).Offset(-4, -1).Glow(6043, 6044))   // MIC
        .Add(WhiteKey(20, 334, 0x2300008a, kAuxReturns, 324, 6422, 6423, 2019).Colours(kBlack, kAutoShadow).Offset(-4, 0).Glow(6043, 6044))  // AUT
        .Add(WhiteKey(85, 334, 0x2300001a, kAuxReturns, 325, 6416, 6417, 2021).Offset(-4, -1).Glow(6043, 6044))    // MTE
        .Add(WhiteKey(150, 334, 0x2300002a, kAuxReturns, 326, 6418, 6419, 2020).Offset(-3, -1).Glow(6043, 6044))   // FDR
        .Add(WhiteKey(165, 527, 0x2300004a, kAuxReturns, 535, 6414, 6415, 2022).Id(7933).Offset(-4, -1).Glow(6043, 6044))  // enMicSplitHPFIn
        .Add(WhiteKey(165, 449, 0x2300004a, kAuxReturns, 536, 6412, 6413, 2022).Id(7934).Offset(-4, -1).Glow(6043, 6044))  // remote LED
        .Add(Knob(-1, 142, 377, 0x1, kAuxReturns, 153).Path(-1))   // enInputGain
        .Add(Knob(5546, 144, 471, 0x1, kAuxReturns, 153).Path(-1))
        .Add(StepGainDisplay(5548, 6069, 6088))
        .Add(StepGainDisplay(7926, 6089, 6098))
        .Add(Knob(5547, 144, 471, 0x100, kAuxReturns, 151).Path(-1).ImageList(kFineStepPictures))
        .Add(Knob(-1, 150, 552, 0x0, kAuxReturns, 154).Path(-1))   // enInputDelay
        .Add(PaleCaption(-1, 6, 307, 3013))     // "input channel safes"
        .Add(PaleCaption(-1, 128, 370, 3018))   // "gain trim"
        .Add(PaleCaption(-1, 128, 562, 3016))   // "delay"
        .Add(PaleCaption(7904, 128, 445, 3015)) // "stage box"
        .Add(PaleCaption(7905, 128, 445, 3018)) // "gain trim"
        .Add(PaleCaption(7888, 128, 445, 3042)) // "lineio"
        .Add(PaleCaption(7889, 128, 445, 3026)) // "SB92"
        .Add(PaleCaption(7929, 137, 455, 3043, 8))  // "meter"
        .Add(PaleCaption(7930, 137, 464, 3044, 8))  // "check"
        .Add(PaleCaption(7931, 141, 533, 3045, 8))  // "30Hz"
        .Add(PaleCaption(7932, 143, 541, 3046, 8)); // "filter"
}

void AppendInsertRows(CLayoutTableBuilder& table)
{
    table.Parent(kAuxReturnInsertLayout);
    AppendAuxReturnHead(table);
    table.Add(WhiteKey(168, 96, 0x2300004a, kAuxReturns, 539, 6414, 6415, 2006).Offset(-3, -1).Glow(6043, 6044))  // INS
        .Add(RoutingList(2700, 7, 50, 147, 67))
        .Add(ReadOnlyBox(2703, 7, 50, 147, 67))
        .Add(PatchKey(15304, 167, 50, 2047))
        .Add(ReadOnlyBox(2704, 7, 73, 147, 90))
        .Add(PatchKey(15305, 167, 73, 2046));
}

void AppendEQRows(CLayoutTableBuilder& table)
{
    table.Parent(kAuxReturnEQLayout);
    AppendAuxReturnHead(table);
    table.Add(TextKey(-1, 109, 587, 0x3200002, 733, 732, "SHAPE", kWhite, kBlack).Bind(kAuxReturns, -1, 11))   // enBassShelfMode
        .Add(TextKey(-1, 109, 167, 0x3200002, 733, 732, "SHAPE", kWhite, kBlack).Bind(kAuxReturns, -1, 12));   // enTrebleShelfMode
    for (int32_t b = 0; b < 4; ++b)  // treble, high mid, low mid, bass
        table.Add(Knob(5432 + 3 * b, 27, 158 + 140 * b, 0x1, kAuxReturns, 162 - b).Path(-1))   // frequency
            .Add(Knob(5433 + 3 * b, 75, 207 + 140 * b, 0x3, kAuxReturns, 158 - b).Path(-1))    // gain
            .Add(Knob(5434 + 3 * b, 10, 222 + 140 * b, 0x0, kAuxReturns, 166 - b).Path(-1));   // width
    table.Add(WhiteKey(8, 709, 0x2300001a, kAuxReturns, 10, 6416, 6417, 2007).Offset(-3, 0).Glow(6041, 6042))   // EQ
        // FLAT: the offset and glow are stored but not enabled by the flags.
        .Add(WhiteKey(58, 709, 0x3000002, kAuxReturns, 10, 731, 730, 2112).Id(6113).Offset(-3, 0).Glow(6041, 6042));
}

void AppendFaderRows(CLayoutTableBuilder& table)
{
    table.Parent(kAuxReturnFaderLayout);
    AppendGroupIndicators(table);
    AppendAuxReturnHead(table);
    table.Add(Knob(-1, 3, 332, 0x0, kAuxReturns, 1).Path(-1))   // enFaderImage
        .Add(Knob(-1, 3, 385, 0x1, kAuxReturns, 0).Path(-1))    // enFaderPan
        .Add(WhiteKey(11, 315, 0x2300020a, kAuxReturns, 5, 6420, 6421, 2009).Offset(-4, -1).Glow(6041, 6042))  // ZOZ
        .Add(WhiteKey(56, 315, 0x2300001a, kAuxReturns, 4, 6416, 6417, 2010).Offset(-4, 0).Glow(6041, 6042))   // ST
        .Add(WhiteKey(56, 344, 0x2300008a, kAuxReturns, 3, 6422, 6423, 2011).Colours(kBlack, kTealShadow).Offset(-4, 0).Glow(6041, 6042))  // MON
        .Add(WhiteKey(137, 324, 0x6300001a, kAuxReturns, 6, 6430, 6431, 2004).Offset(0, -1).Glow(6045, 6046))  // MUTE
        .Add(WhiteKey(137, 362, 0x6300004a, kAuxReturns, 8, 6446, 6447, 2012).Colours(kBlack, kWhite).Offset(0, -1).Glow(6043, 6044))  // B
        .Add(WhiteKey(137, 384, 0x6300008a, kAuxReturns, 7, 6432, 6433, 2013).Colours(kBlack, kTealShadow).Offset(0, -1).Glow(6045, 6046))  // SOLO
        .Add(Fader(kAuxReturns).Path(-1));
}

void AppendSurroundFaderRows(CLayoutTableBuilder& table)
{
    table.Parent(kAuxReturnQuadFaderLayout);
    AddDivergenceKnobs(table);
    table.Add(SurroundPanner());
    table.Parent(kAuxReturnLCRSFaderLayout);
    AddDivergenceKnobs(table);
    table.Add(CentreLevelKnob()).Add(SurroundPanner());
    table.Parent(kAuxReturn5_1FaderLayout);
    AddDivergenceKnobs(table);
    table.Add(CentreLevelKnob()).Add(Knob(-1, 26, 634, 0x0, kAuxReturns, 6).Path(-1)).Add(SurroundPanner());  // enSubLevel
}

void AppendLateRows(CLayoutTableBuilder& table)
{
    table.Parent(kAuxReturnFaderLayout).Add(CornerKey(kFaderSectionSelect));
    table.Parent(kAuxReturnSendsLayout).Add(CornerKey(kBusSendsSelect));
    table.Parent(kAuxReturnConfigLayout).Add(CornerKey(kPreampSelect));
    table.Parent(kAuxReturnEQLayout).Add(CornerKey(kEQSelect));
    table.Parent(kAuxReturnInsertLayout).Add(CornerKey(11));  // enInsertSelect
    // The overview's second touch key over the trim: the strip state's enGainTouch.
    table.Parent(kAuxReturnOverviewLayout).Add(TouchKey(4120, 112, 173, 1, kAuxReturns, 151).PathType(kBayStrip).Path(-1));
    table.Parent(kAuxReturnConfigLayout)
        .Add(TouchKey(4120, 143, 378, 44, kAuxReturns, 153).Path(-1))   // enStageBoxTouch over the gain
        .Add(TouchKey(4363, 145, 472, 44, kAuxReturns, 151).Path(-1));  // over the step gain
    table.Parent(kAuxReturnEQLayout);
    for (int32_t b = 0; b < 4; ++b)
        table.Add(TouchKey(4170 + 3 * b, 28, 159 + 140 * b, 55, kAuxReturns, 162 - b).Path(-1))   // enFrequencyTouch
            .Add(TouchKey(4171 + 3 * b, 11, 223 + 140 * b, 56, kAuxReturns, 166 - b).Path(-1))    // enWidthTouch
            .Add(TouchKey(4172 + 3 * b, 76, 208 + 140 * b, 57, kAuxReturns, 158 - b).Path(-1));   // enGainTouch
    table.Parent(kAuxReturnFaderLayout)
        .Add(TouchKey(4126, 4, 386, 58, kAuxReturns, 0).Path(-1))   // enPanTouch
        .Add(TouchKey(4125, 4, 333, 59, kAuxReturns, 1).Path(-1));  // enZOZTouch
}
}  // namespace AuxReturnLayouts
