// The three-list channel layout (parent 34): the read-only channel fields of the input repatch
// layout, a free text box, three lists and the dialog buttons. No window asks for it.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kRows[] = {
    Row(109, kEditBoxControl).Rect(67, 54, 226, 84).Flags(0x2).Bind(1, 1),
    Row(110, kEditBoxControl).Rect(32, 54, 67, 84).Flags(0x2).Bind(1, 0),
    Row(42, kEditBoxControl).Rect(246, 69, 338, 86).Flags(0x0).Text(""),
    kOkButton.Id(105).At(354, 359),
    kCancelButton.Id(106).At(405, 359),
    Row(100, kRegularListControl).Rect(28, 142, 230, 311),
    Row(101, kRegularListControl).Rect(299, 143, 501, 312),
    Row(102, kRegularListControl).Rect(570, 143, 772, 312),
    kCloseButton.Id(106).At(781, 3),
};

}  // namespace

void AppendThreeListChannelLayout(CLayoutTableBuilder& table)
{
    table.Parent(kThreeListChannelLayout).Add(kRows);
}

}  // namespace DialogLayouts
