// The input repatch layout (parent 26): a grid of 96 source cells, each with the 48 V lamp of one
// mic input, the channel fields with their step buttons, a list and the dialog buttons. No window
// asks for it.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

// Cell k lies in block k / 24 (right-hand blocks 1 and 3 are 271 pixels further right, lower
// blocks 2 and 3 321 pixels lower), row (k % 24) / 4 and column k % 4, column 0 rightmost.
constexpr int32_t kCellX[] = {454, 396, 339, 282};
constexpr int32_t kLampX[] = {485, 427, 370, 312};
constexpr int32_t kCellY[] = {51, 98, 145, 192, 239, 286};
constexpr int32_t kLampY[] = {68, 114, 162, 209, 256, 303};

int32_t BlockX(int k)
{
    return (k / 24) % 2 == 1 ? 271 : 0;
}

int32_t BlockY(int k)
{
    return k / 24 >= 2 ? 321 : 0;
}

constexpr SLayoutRow kLamp =
    Row(-1, kUpDownBitmapButtonControlPathForced).Flags(0x1c001).Images(881, 881);
constexpr SLayoutRow kSourceCell =
    Control(kUpDownHighlightBitmapButtonControl).Flags(0xc001).Unbound().Images(883, 882).HighLight(883);
constexpr SLayoutRow kStepButton = Control(kUpDownBitmapButtonControlPathForced)
                                       .Flags(0x300020a)
                                       .Images(6420, 6421)
                                       .Colours(0xffffffffu, 0xff000000u)
                                       .Label(-1);

constexpr SLayoutRow kChannelRows[] = {
    Row(109, kEditBoxControl).Rect(67, 54, 226, 84).Flags(0x0).Bind(1, 1),
    Row(110, kEditBoxControl).Rect(32, 54, 67, 84).Flags(0x2).Bind(1, 0),
    kStepButton.Id(113).At(26, 94).Bind(17, -1, 64).Text("LEFT"),
    kStepButton.Id(114).At(197, 94).Bind(17, -1, 65).Text("RGHT"),
    kStepButton.Id(111).At(60, 638).Bind(-1, -1, -1).Text("APPLY"),
    kOkButton.Id(105).At(111, 638),
    kCancelButton.Id(106).At(162, 638),
    kCloseButton.Id(106).At(780, 3),
    Row(107, kRegularListControl).Rect(29, 143, 230, 311),
};

}  // namespace

void AppendInputRepatchLayout(CLayoutTableBuilder& table)
{
    table.Parent(kInputRepatchLayout);
    for (int k = 0; k < 96; ++k)
    {
        const int r = (k % 24) / 4, c = k % 4;
        table.Add(kLamp.At(kLampX[c] + BlockX(k), kLampY[r] + BlockY(k)).Bind(1, k, 102));
    }
    for (int k = 0; k < 96; ++k)
    {
        const int r = (k % 24) / 4, c = k % 4;
        table.Add(kSourceCell.Id(k).At(kCellX[c] + BlockX(k), kCellY[r] + BlockY(k)));
    }
    table.Add(kChannelRows);
}

}  // namespace DialogLayouts
