// Three small layouts that no window asks for: the screen switch button (parent 198), the ignore
// list dialog (210) and a lone close button (361).

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kIgnoreButton = kSuperButton.Flags(0x23000002).Images(951, 951).SizeToText(true);

constexpr SLayoutRow kIgnoreListRows[] = {
    kRoundCloseButton.Id(105).At(751, 0),
    kIgnoreButton.Id(106).At(437, 292).Labels(2115),
    kIgnoreButton.Id(2).At(591, 292).Labels(2116),
    kIgnoreButton.Id(3).At(666, 292).Labels(2117),
    Row(44, kRegularListControl).Rect(7, 26, 766, 286),
};

}  // namespace

void AppendScreenSwitchLayout(CLayoutTableBuilder& table)
{
    table.Parent(kScreenSwitchLayout).Add(kPlainButton.Id(2).At(0, 0).Flags(0x3).Images(1086, 1085));
}

void AppendIgnoreListLayout(CLayoutTableBuilder& table)
{
    table.Parent(kIgnoreListLayout).Add(kIgnoreListRows);
}

void AppendClosePanelLayout(CLayoutTableBuilder& table)
{
    table.Parent(kClosePanelLayout).Add(kRoundCloseButton.Id(105).At(90, 0));
}

}  // namespace DialogLayouts
