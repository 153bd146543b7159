// The automation grid (parent 133): 29 grid rows of seven cells, appended column by column by
// seven counted runs. No window asks for it.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr int kGridRows = 29;

// Opaque white edit boxes, and buttons on a white fill.
constexpr SLayoutRow kCellBox = Control(kEditBoxControl).Text("").Flags(0x60);
constexpr SLayoutRow kCellButton = Control(kUpDownBitmapButtonControl).Flags(0x800002).Unbound();

}  // namespace

void AppendAutomationGridLayout(CLayoutTableBuilder& table)
{
    table.Parent(kAutomationGridLayout);
    for (int i = 0; i < kGridRows; ++i)
        table.Add(kCellBox.Id(5600 + i).At(0, 20 * i).To(55, 20 * i + 20));
    for (int i = 0; i < kGridRows; ++i)
        table.Add(kCellButton.Id(5950 + i).At(55, 20 * i).Images(1508, 1507));
    for (int i = 0; i < kGridRows; ++i)
        table.Add(kCellButton.Id(5650 + i).At(85, 20 * i).Flags(0x808002).Images(1511, 1511));
    for (int i = 0; i < kGridRows; ++i)
        table.Add(kCellBox.Id(5700 + i).At(121, 20 * i).To(260, 20 * i + 20));
    for (int i = 0; i < kGridRows; ++i)
        table.Add(kCellBox.Id(5750 + i).At(260, 20 * i).To(309, 20 * i + 20));
    for (int i = 0; i < kGridRows; ++i)
        table.Add(kCellButton.Id(5900 + i).At(309, 20 * i).Images(1514, 1513));
    for (int i = 0; i < kGridRows; ++i)
        table.Add(kCellButton.Id(5800 + i).At(376, 20 * i).Images(1532, 1531));
}

}  // namespace DialogLayouts
