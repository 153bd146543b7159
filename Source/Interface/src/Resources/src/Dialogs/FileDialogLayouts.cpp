// The file load (parent 131) and save-as (parent 132) dialogs shared by the show automation and
// preset manager pages. Each parent's rows lie in two places of the table: the buttons early, the
// name box and file list late.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kSaveAsButtons[] = {
    kPlainButton.Id(5557).At(132, 347).Flags(0x3).Images(1516, 1515),
    kOkButton.Id(105).At(189, 371),
    kRoundCloseButton.Id(106).At(457, 0),
    kCancelButton.Id(106).At(241, 371),
};

constexpr SLayoutRow kLoadButtons[] = {
    kOkButton.Id(105).At(189, 371),
    kRoundCloseButton.Id(106).At(458, 0),
    kCancelButton.Id(106).At(241, 371),
};

constexpr SLayoutRow kLoadNameAndList[] = {
    Row(5526, kEditBoxControl).Rect(195, 25, 459, 42).Flags(0x0).Text(""),
    Row(5527, kRegularListControl).Rect(20, 54, 460, 347),
};

constexpr SLayoutRow kSaveAsNameAndList[] = {
    Row(5528, kEditBoxControl).Rect(197, 26, 459, 41).Flags(0x0).Text(""),
    Row(5529, kRegularListControl).Rect(20, 54, 461, 335),
};

}  // namespace

void AppendFileSaveAsButtons(CLayoutTableBuilder& table)
{
    table.Parent(kFileSaveAsLayout).Add(kSaveAsButtons);
}

void AppendFileLoadButtons(CLayoutTableBuilder& table)
{
    table.Parent(kFileLoadLayout).Add(kLoadButtons);
}

void AppendFileLoadNameAndList(CLayoutTableBuilder& table)
{
    table.Parent(kFileLoadLayout).Add(kLoadNameAndList);
}

void AppendFileSaveAsNameAndList(CLayoutTableBuilder& table)
{
    table.Parent(kFileSaveAsLayout).Add(kSaveAsNameAndList);
}

}  // namespace DialogLayouts
