// The automation options dialog (parent 125): the filter check boxes of the show automation page,
// the simple and complex view presets, OK, close and Cancel.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

// The captions are part of the background: string 1000 is empty.
constexpr SLayoutRow kFilterButton = kSuperButton.Label(1000).SizeToText(false);
constexpr SLayoutRow kFilterCheckBox = kFilterButton.Flags(0x23000001).Images(1516, 1515);

constexpr SLayoutRow kRows[] = {
    kFilterCheckBox.Id(5556).At(10, 25).ToolTip(1161),
    kFilterCheckBox.Id(15806).At(10, 47).ToolTip(1160),
    kFilterCheckBox.Id(15801).At(10, 69).ToolTip(1165),
    kFilterCheckBox.Id(15803).At(10, 91).ToolTip(1163),
    kFilterCheckBox.Id(15805).At(10, 113).ToolTip(1164),
    kFilterButton.Id(5569).At(10, 152).Flags(0x23000000).Images(1663, 1664).ToolTip(7023),
    kFilterButton.Id(5570).At(10, 180).Flags(0x23000000).Images(1665, 1666).ToolTip(7024),
    kOkButton.Id(105).At(38, 245),
    kRoundCloseButton.Id(105).At(156, 0),
    kCancelButton.Id(106).At(90, 245),
};

}  // namespace

void AppendAutomationOptionsLayout(CLayoutTableBuilder& table)
{
    table.Parent(kAutomationOptionsLayout).Add(kRows);
}

}  // namespace DialogLayouts
