// The matrix fader (parent 342) and sends (parent 343) areas.
//
// Fader: eighteen group indicators, the area head, MUTE, B and SOLO, the fader 3000 and the corner
// key, in one run. Sends: the area head only (its corner key comes later); the rest of the area
// is its background picture.

#include "MatrixLayoutRows.h"

namespace MatrixLayouts
{

void AppendFaderRows(CLayoutTableBuilder& table)
{
    table.Parent(kMatrixFaderLayout);
    AppendGroupIndicators(table);
    AppendAreaHead(table, kMatrixOutputs);
    AppendFaderKeysAndFader(table, kMatrixOutputs, 15, 17, 16);  // enFaderMute, enFaderSoloB, enFaderSolo
    table.Add(CornerKey(kFaderSectionSelect));
}

void AppendSendsRows(CLayoutTableBuilder& table)
{
    table.Parent(kMatrixSendsLayout);
    AppendAreaHead(table, kMatrixOutputs);
}

}  // namespace MatrixLayouts
