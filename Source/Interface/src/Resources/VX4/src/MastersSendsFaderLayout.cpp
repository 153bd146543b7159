// The masters matrix-sends area (parent 349) and the fader areas: the layer of every surround mode
// (parent 353) and the rows of the quad, LCRS and 5.1 forms (355, 356, 357; the stereo form 354
// has only its corner key).
//
// Matrix sends: the 24 send bars, which the area rebinds and restyles at every paint, and the eight
// bus-send touch bubbles that it moves onto the framed bank.
//
// Fader layer: eighteen group indicators, the area head, MUTE, B and SOLO, the fader 3000.
// Surround forms: ZOZ, the image and pan knobs with their touch keys (which name no partner), the
// divergence knobs, the centre (LCRS, 5.1) and sub (5.1) levels and the surround panner, which 5.1
// pushes sixth.

#include "MastersLayoutRows.h"

namespace MastersLayouts
{
namespace
{

// ZOZ, the image knob and its touch key, the pan knob and its touch key.
constexpr SLayoutRow kSurroundImageAndPan[] = {
    FaderZOZKey(kMasters, 203),   // enFaderZOZIn
    FaderImageKnob(kMasters),
    TouchKey(4384, 4, 333, 59),   // enZOZTouch
    FaderPanKnob(kMasters),
    TouchKey(4385, 4, 386, 58),   // enPanTouch
};

}  // namespace

void AppendMatrixSendsRows(CLayoutTableBuilder& table)
{
    table.Parent(kMastersMatrixSendsLayout);
    OutputDetailLayouts::AppendMatrixSendsRows(table, kMasters, 41);  // enMainSendLevel1-24
}

void AppendFaderRows(CLayoutTableBuilder& table)
{
    table.Parent(kMastersFaderLayout);
    AppendGroupIndicators(table);
    AppendAreaHead(table, kMasters);
    AppendFaderKeysAndFader(table, kMasters, 10, 12, 11);  // enFaderMute, enFaderSoloB, enFaderSolo
}

void AppendSurroundFaderRows(CLayoutTableBuilder& table)
{
    table.Parent(kMastersQuadFaderLayout).Add(kSurroundImageAndPan);
    table.Add(FrontDivergenceKnob(kMasters)).Add(RearDivergenceKnob(kMasters)).Add(FrontRearDivergenceKnob(kMasters));
    table.Add(SurroundPanner(kMasters, 0));
    table.Parent(kMastersLCRSFaderLayout).Add(kSurroundImageAndPan);
    table.Add(FrontDivergenceKnob(kMasters)).Add(RearDivergenceKnob(kMasters)).Add(FrontRearDivergenceKnob(kMasters));
    table.Add(CentreLevelKnob(kMasters)).Add(SurroundPanner(kMasters, 0));
    table.Parent(kMasters51FaderLayout).Add(kSurroundImageAndPan).Add(SurroundPanner(kMasters, 0));
    table.Add(FrontDivergenceKnob(kMasters)).Add(RearDivergenceKnob(kMasters)).Add(FrontRearDivergenceKnob(kMasters));
    table.Add(CentreLevelKnob(kMasters)).Add(SubLevelKnob(kMasters));
}

}  // namespace MastersLayouts
