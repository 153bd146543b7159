// The sub-mix dynamics (parent 322) and EQ (parent 323) areas: the matrix ones on the sub-mix's
// parameters.
//
// EQ: the twelve knobs start on the make-up gain (rotary 10). Within the slots only the width touch
// keys follow their knobs, without partner; the eight frequency and gain touch keys come late in
// the table, after the area's corner key, all naming band 1's frequency (24) and gain (18).

#include "SubMixLayoutRows.h"

namespace SubMixLayouts
{
namespace
{

constexpr SCompressor kCompressor = {
    kSubMixes,
    121, 115, 119, 114, 117, 120,  // enCompDetectorMode, enCompLimMoreIn, enCompLimKnee, enCompLimFiltersIn, enCompLimListen, enCompLimFilterBandwidth
    13, 14, 11, 12, 10, 15,        // attack, release, threshold, ratio, make-up gain, filter frequency
    1,                             // enCompGRMeter
};

}  // namespace

void AppendDynamicsRows(CLayoutTableBuilder& table)
{
    table.Parent(kSubMixDynamicsLayout);
    AppendAreaHead(table, kSubMixes);
    AppendCompressorRows(table, kCompressor);
}

void AppendDynamicsTouchKeys(CLayoutTableBuilder& table)
{
    table.Parent(kSubMixDynamicsLayout);
    AppendCompressorTouchKeys(table, kCompressor);
}

void AppendEQRows(CLayoutTableBuilder& table)
{
    table.Parent(kSubMixEQLayout);
    AppendAreaHead(table, kSubMixes);
    table.Add(kGEQKey);
    for (int32_t slot = 1; slot <= 4; ++slot)
        table.Add(ShapeKey(slot))
            .Add(FrequencyKnob(slot, kSubMixes, 10))
            .Add(GainKnob(slot, kSubMixes, 10))
            .Add(WidthKnob(slot, kSubMixes, 10))
            .Add(WidthTouchKey(slot));
    AppendEQKeysAfterSlots(table, kSubMixes, 55);  // enOutputPEQIn
}

void AppendEQTouchKeys(CLayoutTableBuilder& table)
{
    table.Parent(kSubMixEQLayout);
    for (int32_t slot = 1; slot <= 4; ++slot)
        table.Add(FrequencyTouchKey(slot).Partner(kSubMixes, 24))  // enPEQFrequencyBand1
            .Add(GainTouchKey(slot).Partner(kSubMixes, 18));       // enPEQGainBand1
}

}  // namespace SubMixLayouts
