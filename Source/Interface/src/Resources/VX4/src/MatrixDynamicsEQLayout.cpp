// The matrix dynamics (parent 340) and EQ (parent 341) areas.
//
// Dynamics: the compressor's knobs, detector mode, more, knee, side-chain filter keys, the side-
// chain source box with its two keys 15302, the gain-reduction meter, and (appended last) the
// touch keys over the knobs.
//
// EQ: four band slots of seven records (SHAPE key, then frequency, gain and width knobs, each
// followed by its touch key). The knobs start on the make-up gain (rotary 21) and the touch keys'
// partners on bands 1-4 from the top slot down; the area rebinds both to the bands it shows.

#include "MatrixLayoutRows.h"

namespace MatrixLayouts
{
namespace
{

constexpr SCompressor kCompressor = {
    kMatrixOutputs,
    37, 31, 35, 30, 33, 36,  // enCompDetectorMode, enCompLimMoreIn, enCompLimKnee, enCompLimFiltersIn, enCompLimListen, enCompLimFilterBandwidth
    24, 25, 22, 23, 21, 26,  // attack, release, threshold, ratio, make-up gain, filter frequency
    1,                       // enCompGRMeter
};

}  // namespace

void AppendDynamicsRows(CLayoutTableBuilder& table)
{
    table.Parent(kMatrixDynamicsLayout);
    AppendAreaHead(table, kMatrixOutputs);
    AppendCompressorRows(table, kCompressor);
}

void AppendDynamicsTouchKeys(CLayoutTableBuilder& table)
{
    table.Parent(kMatrixDynamicsLayout);
    AppendCompressorTouchKeys(table, kCompressor);
}

void AppendEQRows(CLayoutTableBuilder& table)
{
    table.Parent(kMatrixEQLayout);
    AppendAreaHead(table, kMatrixOutputs);
    table.Add(kGEQKey);
    for (int32_t slot = 1; slot <= 4; ++slot)
        table.Add(ShapeKey(slot))
            .Add(FrequencyKnob(slot, kMatrixOutputs, 21))
            .Add(FrequencyTouchKey(slot).Partner(kMatrixOutputs, 8 + slot))  // enPEQFrequencyBand<slot>
            .Add(GainKnob(slot, kMatrixOutputs, 21))
            .Add(GainTouchKey(slot).Partner(kMatrixOutputs, 2 + slot))  // enPEQGainBand<slot>
            .Add(WidthKnob(slot, kMatrixOutputs, 21))
            .Add(WidthTouchKey(slot).Partner(kMatrixOutputs, 14 + slot));  // enPEQWidthBand<slot>
    AppendEQKeysAfterSlots(table, kMatrixOutputs, 19);  // enOutputPEQIn
}

}  // namespace MatrixLayouts
