// The aux return's overview and sends matrix rows.

#include "AuxReturnLayoutRows.h"

namespace AuxReturnLayouts
{
namespace
{
constexpr int32_t kInsertSelect = 11;
constexpr int32_t kMixSelectAux1_8 = 76;
inline constexpr int32_t kStepGainPictures[] = {6090};

// The step-gain display of a stage box (20 steps) or of a line I/O (10 steps).
constexpr SLayoutRow StepGainDisplay(int32_t id, int32_t x, int32_t y, int32_t first, int32_t last)
{
    return Row(id, kFloatDisplayControl).At(x, y).Flags(0x1000).Bind(kAuxReturns, -1, 151).ImageRange(first, last);
}
}  // namespace

void AppendOverviewRows(CLayoutTableBuilder& table)
{
    table.Parent(kAuxReturnOverviewLayout)
        .Add(NavSpot(100017, 0, 186, kInsertSelect, 6951))
        .Add(NavSpot(100018, 0, 216, kEQSelect, 6951))
        .Add(NavSpot(100019, 0, 248, kEQSelect, 6952))
        .Add(NavSpot(100024, 0, 655, kFaderSectionSelect, 6952));
    AppendAuxReturnHead(table);
    table.Add(Row(7924, kBitmapDisplayControl).At(103, 147).Flags(0x2).Up(420))
        .Add(Row(7935, kBitmapDisplayControl).At(103, 147).Flags(0x2).Up(6817))
        .Add(NavSpot(100013, 104, 147, kPreampSelect, 6949))
        .Add(NavSpot(100025, 104, 54, kPreampSelect, 6949))
        .Add(Knob(5546, 111, 172, 0x1, kAuxReturns, 153).Path(-1))                                   // enInputGain
        .Add(StepGainDisplay(5548, 114, 175, 6069, 6088))                                             // enMicSplitStepGain
        .Add(StepGainDisplay(7926, 114, 175, 6089, 6098))
        .Add(Knob(5547, 114, 175, 0x100, kAuxReturns, 151).Path(-1).ImageList(kStepGainPictures))
        .Add(TouchKey(4120, 112, 173, 44, kAuxReturns, 151).Path(-1))                                // enStageBoxTouch
        .Add(WhiteKey(107, 153, 0x2300001a, kAuxReturns, 534, 6416, 6417, 2001).Id(7925).Offset(-4, 0).Glow(6041, 6042))  // 48V
        .Add(WhiteKey(167, 153, 0x2300002a, kAuxReturns, 546, 6418, 6419, 2002).Offset(-3, 0).Glow(6041, 6042))  // TLK
        .Add(WhiteKey(167, 226, 0x2300004a, kAuxReturns, 0, 6412, 6413, 2003).Offset(-4, -1).Glow(6041, 6042))   // LNK
        .Add(SafeLamp(130, 119, kAuxReturns, 321, 6956, 6957, 2007, -3, -1))                           // EQ
        .Add(SafeLamp(130, 106, kAuxReturns, 323, 6954, 6955, 2018, -4, -1))                           // MIC
        .Add(SafeLamp(172, 119, kAuxReturns, 324, 6958, 6959, 2019, -4, 0).Colours(kBlack, kAutoShadow))  // AUT
        .Add(SafeLamp(172, 106, kAuxReturns, 325, 6956, 6957, 2021, -4, -1))                           // MTE
        .Add(SafeLamp(172, 132, kAuxReturns, 326, 6954, 6955, 2020, -3, -1))                           // FDR
        .Add(WhiteKey(4, 193, 0x2300004a, kAuxReturns, 539, 6414, 6415, 2006).Offset(-3, 0).Glow(6041, 6042))    // INS
        .Add(WhiteKey(4, 224, 0x2300001a, kAuxReturns, 10, 6416, 6417, 2007).Offset(-3, 0).Glow(6041, 6042))     // EQ
        .Add(NavSpot(100020, 131, 582, kMixSelectAux1_8, 7288));
    // Every "On" and "Pre" key starts on send 1's enable switch; the area binds the bank's sends.
    AppendOverviewSendStrip(table, kAuxReturns, 7, 113);
}

void AppendOverviewInputModeRows(CLayoutTableBuilder& table)
{
    table.Parent(kAuxReturnOverviewLayout)
        .Add(WhiteKey(0, 679, 0x30000, kAuxReturns, 5, 7118, 7118, 2009).Offset(-4, 0).Glow(6041, 6042))  // ZOZ picture
        .Add(Knob(-1, 5, 676, 0x0, kAuxReturns, 1).Path(-1))                                               // enFaderImage
        .Add(Knob(4119, 132, 673, 0x1, kAuxReturns, 0).Path(-1))                                           // enFaderPan
        .Add(TouchKey(4125, 19, 663, 6).PathType(kInputBayStrip).Path(-1))                                 // enImageTouch
        .Add(TouchKey(4126, 131, 661, 7).PathType(kInputBayStrip).Path(-1))                                // enPanTouch
        .Add(WhiteKey(13, 661, 0x2300020a, kAuxReturns, 5, 6420, 6421, 2009).Offset(-4, 0).Glow(6041, 6042))   // ZOZ
        .Add(WhiteKey(58, 661, 0x2300001a, kAuxReturns, 4, 6416, 6417, 2010).Offset(-4, 0).Glow(6041, 6042))   // ST
        .Add(WhiteKey(58, 690, 0x2300008a, kAuxReturns, 3, 6422, 6423, 2011).Colours(kBlack, kTealShadow).Offset(-4, 0).Glow(6041, 6042));  // MON
}

void AppendSendsRows(CLayoutTableBuilder& table)
{
    table.Parent(kAuxReturnSendsLayout);
    AppendAuxReturnHead(table);
    // Sends 1-48 in the left column, 49-72 in the right one from the same height.
    for (int32_t i = 0; i < 72; ++i)
    {
        const int32_t y = 64 + 12 * i;
        const int32_t x = i < 48 ? 22 : 124;
        const int32_t buttonY = i < 48 ? y : y - 576;
        table.Add(Row(4020400 + i, kRotaryPot).At(x, buttonY - 1).Flags(0x80).Bind(kAuxReturns, -1, 7 + i))  // enSubSendLevel
            .Add(TextKey(4020600 + i, x, buttonY, 0x3000002, 7264, 7263, "On", kWhite, kBlack).Bind(kAuxReturns, i, 113))
            .Add(TextKey(4020800 + i, x, buttonY, 0x3000002, 7264, 7263, " - ", kWhite, kBlack).Bind(kAuxReturns, i, 113));
    }
    for (int32_t m = 0; m < 24; ++m)  // enMainSendLevel1-24
        table.Add(Row(4021000 + m, kRotaryPot).At(124, 423 + 12 * m).Flags(0x80).Bind(kAuxReturns, -1, 79 + m));
    for (int32_t k = 0; k < 8; ++k)
        table.Add(BusSendTouchKey(k));
}
}  // namespace AuxReturnLayouts
