// The QRT EQ preset dialog (parent 289): the preset type chooser, Remove and ADD, the list of the
// chosen types, OK and Cancel.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kRows[] = {
    DropDownList(141).Id(15849).Rect(88, 44, 229, 61),
    Row(15847, kEditBoxControl).Rect(11, 40, 169, 57).Flags(0x60).Text("yu"),
    kSuperButton.Id(15850).At(10, 374).Flags(0x23000002).Images(6383, 6383).Label(7134).ToolTip(7133).SizeToText(true),
    kSuperButton.Id(15846).At(10, 474).Flags(0x23000002).Images(6383, 6383).Label(2059).ToolTip(7133).SizeToText(true),
    Row(15848, kRegularListControl).Rect(20, 154, 461, 347),
    kOkButton.Id(105).At(440, 448),
    kCancelButton.Id(106).At(480, 448),
};

}  // namespace

void AppendQrtEQPresetLayout(CLayoutTableBuilder& table)
{
    table.Parent(kQrtEQPresetLayout).Add(kRows);
}

}  // namespace DialogLayouts
