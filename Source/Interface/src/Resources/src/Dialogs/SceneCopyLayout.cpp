// The scene copy dialog (parent 204): OK, close and Cancel, the new scene's name, and the
// destination scene list over its hidden copy.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kRows[] = {
    kOkButton.Id(105).At(150, 110),
    kRoundCloseButton.Id(106).At(369, 0),
    kCancelButton.Id(112).At(210, 110),
    Row(46, kEditBoxControl).Rect(56, 69, 148, 86).Flags(0x0).Text(""),
    Row(48, kEditBoxControl).Rect(182, 69, 274, 86).Flags(0x0).Text(""),
    DropDownList(97).Id(47).Rect(180, 69, 277, 86),
};

}  // namespace

void AppendSceneCopyLayout(CLayoutTableBuilder& table)
{
    table.Parent(kSceneCopyLayout).Add(kRows);
}

}  // namespace DialogLayouts
