// The paging test panel (parent 490): OK and 63 switch buttons of the console family's input bay
// strips (path type 28), input bay detail area (29) and output bay strips (30).

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr SLayoutRow kSwitch = Row(-1, kUpDownBitmapButtonControlPathForced).Flags(0x2);

// The eleven strip switches and their lines.
constexpr int32_t kStripSwitch[11] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
constexpr int32_t kStripY[11] = {10, 40, 90, 120, 170, 220, 250, 280, 310, 360, 390};

constexpr SLayoutRow kDetailSelects[] = {
    kSwitch.Bind(29, 0, 1).At(110, 10).Images(6253, 6254),
    kSwitch.Bind(29, 0, 2).At(110, 90).Images(6253, 6254),
    kSwitch.Bind(29, 0, 3).At(110, 220).Images(6253, 6254),
    kSwitch.Bind(29, 0, 4).At(110, 360).Images(6253, 6254),
    kSwitch.Bind(29, 0, 60).At(150, 360).Images(6253, 6254),
};

constexpr SLayoutRow kDetailKeys[] = {
    kSwitch.Bind(29, 0, 102).At(120, 460).Images(6053, 6054),
    kSwitch.Bind(29, 0, 91).At(140, 460).Images(6065, 6066),
    kSwitch.Bind(29, 0, 101).At(160, 460).Images(6053, 6054),
    kSwitch.Bind(29, 0, 82).At(120, 490).Images(6047, 6048),
    kSwitch.Bind(29, 0, 83).At(160, 490).Images(6047, 6048),
    kSwitch.Bind(29, 0, 84).At(120, 510).Images(6057, 6058),
    kSwitch.Bind(29, 0, 85).At(140, 510).Images(6057, 6058),
    kSwitch.Bind(29, 0, 86).At(160, 510).Images(6057, 6058),
    kSwitch.Bind(29, 0, 28).At(200, 480).Images(6277, 6278),
    kSwitch.Bind(29, 0, 29).At(240, 480).Images(6279, 6280),
};

}  // namespace

void AppendPagingTestLayout(CLayoutTableBuilder& table)
{
    table.Parent(kPagingTestLayout).Add(kOkButton.Id(105).At(10, 520));
    for (int p = 0; p < 2; ++p)
        for (int s = 0; s < 11; ++s)
            table.Add(kSwitch.Bind(28, p, kStripSwitch[s])
                          .At(10 + 40 * p, kStripY[s])
                          .Images(p == 0 ? 6249 : 6251, p == 0 ? 6250 : 6252));
    table.Add(kDetailSelects);
    for (int m = 0; m < 9; ++m)
        table.Add(kSwitch.Bind(29, 0, 92 + m).At(120 + 20 * (m % 3), 400 + 20 * (m / 3)).Images(6047 + 2 * m, 6048 + 2 * m));
    table.Add(kDetailKeys);
    for (int i = 0; i < 16; ++i)
        table.Add(kSwitch.Bind(30, i, 0)
                      .At(140 + 20 * (i % 8), 10 + 20 * (i / 8))
                      .Images(6047 + 2 * (i % 8), 6048 + 2 * (i % 8)));
    table.Add(kSwitch.Bind(29, 0, 0).At(140, 50).Images(6436, 6437));
}

}  // namespace DialogLayouts
