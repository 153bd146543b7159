// The store scene dialog's buttons (parent 266): OK, close and Cancel. The dialog adds its name,
// notes, option list and check box itself.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kRows[] = {
    kOkButton.Id(105).At(145, 319),
    kRoundCloseButton.Id(106).At(368, 0),
    kCancelButton.Id(106).At(197, 319),
};

}  // namespace

void AppendStoreSceneLayout(CLayoutTableBuilder& table)
{
    table.Parent(kStoreSceneLayout).Add(kRows);
}

}  // namespace DialogLayouts
