// The scope pages' rows that the pages' own code works with: the sends button of every channel
// present (under its colour swatch), the two page buttons and the key button. The safe buttons
// and the second page's controls come with the pages' full layout tables.

#include "GlobalData.h"
#include "GlobalResourcePool.h"
#include "LNZScopeSettingsViews.h"
#include "LayoutTableBuilder.h"

using namespace Layout;

namespace
{
constexpr SLayoutRow kSendsButton = Control(kUpDownBitmapButtonControl)
                                        .Flags(0x2)
                                        .Images(ScopeViews::kSendsUpImage, ScopeViews::kSendsAllDownImage)
                                        .Unbound();
// The sends button of a path sits 12 pixels below the path's swatch (swatch grids of three blocks:
// perBlock swatches 13 pixels apart, 21 more between blocks, rowStep between rows).
CPoint UnderSwatch(int x0, int y0, int perBlock, int rowStep, int path)
{
    const int row = path / (3 * perBlock);
    const int block = (path % (3 * perBlock)) / perBlock;
    const int column = path % perBlock;
    return CPoint(x0 + block * (perBlock * 13 + 21) + column * 13, y0 + row * rowStep + 12);
}
}  // namespace

namespace LNZScope
{
void AppendScopePageLayout(int parentID, int firstPageButtonID, int secondPageButtonID)
{
    CLayoutTableBuilder table(*GetGlobalResourceList());
    table.Parent(parentID);
    CGlobalData& config = CGlobalDataSingleton::Instance();
    auto add = [&table](int id, CPoint const& at) { table.Add(kSendsButton.Id(id).At(at.x, at.y)); };
    for (int c = 0; c < 144 && c < config.GetSystemRuntimeInputs(); ++c)
        add(ScopeViews::kInputSendsButtonID + c, UnderSwatch(24, 53, 12, 144, c));
    for (int r = 0; r < 24; ++r)
        add(ScopeViews::kAuxReturnSendsButtonID + r, UnderSwatch(586, 599, 12, 120, r));
    for (int s = 0; s < 72 && s < config.GetSystemRuntimeAuxSends(); ++s)
        add(ScopeViews::kSubMixSendsButtonID + s, UnderSwatch(586, 198, 8, 130, s));
    for (int m = 0; m < 3; ++m)
        add(ScopeViews::kMasterSendsButtonID + m, UnderSwatch(961, 53, 3, 120, m));
    table.Add(Row(firstPageButtonID, kUpDownBitmapButtonControl).At(780, 660).Flags(0x2).Images(7303, 7304).Unbound());
    table.Add(Row(secondPageButtonID, kUpDownBitmapButtonControl).At(880, 660).Flags(0x2).Images(7305, 7306).Unbound());
    table.Add(Row(ScopeViews::kKeyButtonID, kUpDownBitmapButtonControl).At(465, 692).Flags(0x2).Images(7060, 7059).Unbound());
}
}  // namespace LNZScope
