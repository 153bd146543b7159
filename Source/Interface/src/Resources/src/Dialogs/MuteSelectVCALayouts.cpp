// The mute select (parent 94: ten mute groups and a counter's step buttons) and VCA control
// (parent 91: output bay strips 16 to 31) panels, one four-column grid of numbered buttons each.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

// Button k stands in grid column k % 4 and grid row k / 4 and wears the numbered button k + 1.
constexpr int32_t kGridX[4] = {9, 46, 88, 125};
constexpr int32_t kGridY[4] = {9, 41, 73, 108};

SLayoutRow GridButton(int k)
{
    return Row(-1, kUpDownBitmapButtonControlPathForced)
        .At(kGridX[k % 4], kGridY[k / 4])
        .Flags(0x10a)
        .Images(6145 + k, 6161 + k);
}

constexpr SLayoutRow kCounterRows[] = {
    kPlainButton.Id(2).At(9, 100).Flags(0x10a).Images(6145, 6161),
    kPlainButton.Id(3).At(46, 100).Flags(0x10a).Images(6146, 6162),
    kOkButton.Id(105).At(66, 143),
};

}  // namespace

void AppendMuteSelectLayout(CLayoutTableBuilder& table)
{
    table.Parent(kMuteSelectLayout);
    for (int k = 0; k < 10; ++k)
        table.Add(GridButton(k).Bind(12, k, 268));
    table.Add(kCounterRows);
}

void AppendVCAControlLayout(CLayoutTableBuilder& table)
{
    table.Parent(kVCAControlLayout);
    for (int k = 0; k < 16; ++k)
        table.Add(GridButton(k).Bind(18, 16 + k, 0));
    table.Add(kOkButton.Id(105).At(66, 143));
}

}  // namespace DialogLayouts
