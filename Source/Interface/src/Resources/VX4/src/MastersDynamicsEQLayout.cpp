// The masters dynamics (parent 346) and EQ (parent 347) areas.
//
// Dynamics: the compressor's knobs (the area gives five of them the pointer set of the compressor
// style), detector mode, more, knee, side-chain filter keys, the side-chain source box with its two
// keys 15302 (both open the patching page; a lookup finds the first) and the gain-reduction meter.
//
// EQ: four band slots of seven records (SHAPE key, then frequency, gain and width knobs, each
// followed by its touch key), which the area rebinds to the four bands it shows: the knobs start
// on the make-up gain (rotary 28), the touch keys' partners on bands 4 and 1 (the width keys have
// none); then the GEQ, UP and DWN keys, the mini-rack hot spot, EQ and FLAT.

#include "MastersLayoutRows.h"

namespace MastersLayouts
{
namespace
{

constexpr SCompressor kCompressor = {
    kMasters,
    45, 39, 43, 38, 41, 44,  // enCompDetectorMode, enCompLimMoreIn, enCompLimKnee, enCompLimFiltersIn, enCompLimListen, enCompLimFilterBandwidth
    31, 32, 29, 30, 28, 33,  // attack, release, threshold, ratio, make-up gain, filter frequency
    2,                       // enCompGRMeter
};

}  // namespace

void AppendDynamicsRows(CLayoutTableBuilder& table)
{
    table.Parent(kMastersDynamicsLayout);
    AppendAreaHead(table, kMasters);
    AppendCompressorRows(table, kCompressor);
}

void AppendDynamicsTouchKeys(CLayoutTableBuilder& table)
{
    table.Parent(kMastersDynamicsLayout);
    AppendCompressorTouchKeys(table, kCompressor);
}

void AppendEQRows(CLayoutTableBuilder& table)
{
    table.Parent(kMastersEQLayout);
    AppendAreaHead(table, kMasters);
    table.Add(kGEQKey);
    for (int32_t slot = 1; slot <= 4; ++slot)
        table.Add(ShapeKey(slot))
            .Add(FrequencyKnob(slot, kMasters, 28))
            .Add(FrequencyTouchKey(slot).Partner(kMasters, 19))  // enPEQFrequencyBand4
            .Add(GainKnob(slot, kMasters, 28))
            .Add(GainTouchKey(slot).Partner(kMasters, 10))  // enPEQGainBand1
            .Add(WidthKnob(slot, kMasters, 28))
            .Add(WidthTouchKey(slot));
    AppendEQKeysAfterSlots(table, kMasters, 27);  // enOutputPEQIn
}

}  // namespace MastersLayouts
