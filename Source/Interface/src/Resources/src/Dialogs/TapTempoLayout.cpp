// The tap tempo window (parent 297): close, the "BPM" check box, the tempo in beats per minute and
// as a beat period, and their labels.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kTempoBox = Control(kEditBoxControl).Flags(0x60).Text("yu");

constexpr SLayoutRow kRows[] = {
    kGreenCloseButton.Id(105).At(106, 183),
    kPlainButton.Id(6075).At(49, 95).Flags(0x42).Images(1516, 1515),
    kDialogLabel.Id(6095).Rect(72, 109, 82, 119).Label(8562),
    kTempoBox.Id(7955).Rect(52, 42, 210, 59),
    kDialogLabel.Id(6095).Rect(210, 56, 220, 66).Label(8562),
    kTempoBox.Id(7956).Rect(52, 72, 210, 89),
    kDialogLabel.Id(6095).Rect(210, 86, 220, 96).Label(8561),
};

}  // namespace

void AppendTapTempoLayout(CLayoutTableBuilder& table)
{
    table.Parent(kTapTempoLayout).Add(kRows);
}

}  // namespace DialogLayouts
