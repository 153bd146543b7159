// The system setup dialog (parent 260): close buttons, the port list, autoconfiguration and
// remove-all, and the device kind, card, port and id lists of the selected system device entry.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kEntryList = DropDownList(200);

constexpr SLayoutRow kRows[] = {
    kGreenCloseButton.Id(105).At(235, 473),
    Row(15034, kRegularListControl).Rect(21, 35, 291, 454),
    kSuperButton.Id(105130).At(400, 473).Flags(0x23000002).Images(6552, 6551).Labels(8615).SizeToText(true),
    kSuperButton.Id(105131).At(400, 445).Flags(0x23000002).Images(6538, 6571).Label(8616).ToolTip(8617).SizeToText(true),
    kEntryList.Id(15035).Rect(315, 88, 515, 105),
    kEntryList.Id(15036).Rect(315, 231, 515, 248),
    kEntryList.Id(15037).Rect(315, 261, 515, 278),
    kEntryList.Id(15038).Rect(315, 291, 515, 308),
    kEntryList.Id(15039).Rect(315, 146, 515, 163),
    kEntryList.Id(15040).Rect(315, 146, 515, 163),
    kRoundCloseButton.Id(105).At(543, 0),
};

}  // namespace

void AppendSystemSetupLayout(CLayoutTableBuilder& table)
{
    table.Parent(kSystemSetupLayout).Add(kRows);
}

}  // namespace DialogLayouts
