// The output channel controls (parent 96: a select button for each of the 16 output bay strips)
// and the output paging controls (parent 95: page left and right, the area status shown and set).

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

constexpr int32_t kStatusImages[] = {6279, 6280};

constexpr SLayoutRow kPagingRows[] = {
    Row(-1, kUpDownBitmapButtonControlPathForced).At(10, 170).Flags(0x3).Bind(19, 0, 10).Images(6277, 6278),
    Row(-1, kUpDownBitmapButtonControlPathForced).At(50, 170).Flags(0x3).Bind(19, 0, 11).Images(6279, 6280),
    Row(-1, kIntegerButtonControl).At(10, 130).Flags(0x28002).Bind(19, 0, 6).Images(6279, 6280).Range(1, 1),
    Row(-1, kIntegerDisplayControl).At(10, 130).Flags(0x2).Bind(19, 0, 6).ImageList(kStatusImages),
    kCloseButton.Id(105).At(90, 3),
};

}  // namespace

void AppendOutputChannelControlLayout(CLayoutTableBuilder& table)
{
    table.Parent(kOutputChannelControlLayout);
    // Strip k wears the numbered button k + 1 (W01 to W16).
    for (int k = 0; k < 16; ++k)
        table.Add(Row(-1, kUpDownBitmapButtonControlPathForced)
                      .At(10 + 40 * k, 9)
                      .Flags(0x10a)
                      .Bind(18, k, 0)
                      .Images(6145 + k, 6161 + k));
    table.Add(kCloseButton.Id(105).At(685, 3));
}

void AppendOutputPagingControlLayout(CLayoutTableBuilder& table)
{
    table.Parent(kOutputPagingControlLayout).Add(kPagingRows);
}

}  // namespace DialogLayouts
