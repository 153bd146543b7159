// The sub-mix matrix-sends area (parent 325) and fader areas: the layer of every surround mode
// (329), whose image and pan touch keys come last in the table, the stereo form's two touch keys
// on the output bay (330, pushed among the layer's knobs) and the quad, LCRS and 5.1 forms'
// divergence and level knobs and surround panner (331, 332, 333).

#include "SubMixLayoutRows.h"

namespace SubMixLayouts
{

void AppendMatrixSendsRows(CLayoutTableBuilder& table)
{
    table.Parent(kSubMixMatrixSendsLayout);
    OutputDetailLayouts::AppendMatrixSendsRows(table, kSubMixes, 36);  // enMainSendLevel1-24
}

void AppendFaderRows(CLayoutTableBuilder& table)
{
    table.Parent(kSubMixFaderLayout);
    AppendGroupIndicators(table);
    AppendAreaHead(table, kSubMixes);
    table.Add(FaderImageKnob(kSubMixes));
    table.Parent(kSubMixStereoFaderLayout).Add(OutputBayTouchKey(4384, 4, 333, 20));  // enMasterImageTouch
    table.Parent(kSubMixFaderLayout).Add(FaderPanKnob(kSubMixes));
    table.Parent(kSubMixStereoFaderLayout).Add(OutputBayTouchKey(4385, 4, 386, 19));  // enMasterPanTouch
    table.Parent(kSubMixFaderLayout)
        .Add(FaderZOZKey(kSubMixes, 18))  // enFaderZOZIn
        .Add(WhiteKey(56, 315, 0x2300001a, kSubMixes, 17, 6416, 6417, 2010).Offset(-4, 0).Glow(6041, 6042))  // enFaderStereoIn "ST"
        .Add(WhiteKey(56, 344, 0x2300008a, kSubMixes, 16, 6422, 6423, 2011).Colours(kBlack, kTealShadow).Offset(-4, 0).Glow(6041, 6042));  // enFaderMonoIn "MON"
    AppendFaderKeysAndFader(table, kSubMixes, 19, 22, 21);  // enFaderMute, enFaderSoloB, enFaderSolo
}

void AppendSurroundFaderRows(CLayoutTableBuilder& table)
{
    table.Parent(kSubMixQuadFaderLayout);
    table.Add(FrontDivergenceKnob(kSubMixes)).Add(RearDivergenceKnob(kSubMixes)).Add(FrontRearDivergenceKnob(kSubMixes));
    table.Add(SurroundPanner(kSubMixes, 0));
    table.Parent(kSubMixLCRSFaderLayout);
    table.Add(FrontDivergenceKnob(kSubMixes)).Add(RearDivergenceKnob(kSubMixes)).Add(FrontRearDivergenceKnob(kSubMixes));
    table.Add(CentreLevelKnob(kSubMixes)).Add(SurroundPanner(kSubMixes, 0));
    table.Parent(kSubMix51FaderLayout);
    table.Add(FrontDivergenceKnob(kSubMixes)).Add(RearDivergenceKnob(kSubMixes)).Add(FrontRearDivergenceKnob(kSubMixes));
    table.Add(CentreLevelKnob(kSubMixes)).Add(SubLevelKnob(kSubMixes)).Add(SurroundPanner(kSubMixes, 0));
}

void AppendFaderTouchKeys(CLayoutTableBuilder& table)
{
    table.Parent(kSubMixFaderLayout)
        .Add(TouchKey(4126, 4, 386, 58, kSubMixes, 3))   // enPanTouch, showing enFaderPan
        .Add(TouchKey(4125, 4, 333, 59, kSubMixes, 4));  // enZOZTouch, showing enFaderImage
}

}  // namespace SubMixLayouts
