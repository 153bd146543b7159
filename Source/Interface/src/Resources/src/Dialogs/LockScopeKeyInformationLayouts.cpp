// The lock screen's unlock button (parent 128), the scope key panel's close button (293) and the
// information panel of the base recall-scope page (359).

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kInformationRows[] = {
    Row(5513, kMultiLineEditBoxControl).Rect(50, 50, 350, 350).Flags(0x0),
    kOkButton.Id(105).At(433, 437),
    kRoundCloseButton.Id(106).At(899, 1),
    kCancelButton.Id(106).At(271, 625),
};

}  // namespace

void AppendLockScreenLayout(CLayoutTableBuilder& table)
{
    table.Parent(kLockScreenLayout).Add(kPlainButton.Id(5510).At(5, 570).Flags(0x2).Images(7119, 7119));
}

void AppendScopeKeyLayout(CLayoutTableBuilder& table)
{
    table.Parent(kScopeKeyLayout).Add(kGreenCloseButton.Id(105).At(106, 371));
}

void AppendInformationPanelLayout(CLayoutTableBuilder& table)
{
    table.Parent(kInformationPanelLayout).Add(kInformationRows);
}

}  // namespace DialogLayouts
