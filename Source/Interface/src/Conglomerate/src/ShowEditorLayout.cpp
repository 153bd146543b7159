// The layout of the show editor page: 151 records of parent 272, appended in this order: the ten
// lists, the 96 send check boxes, the legend, the option check boxes with the two scope buttons
// between them, the five command buttons and the thirty select buttons.
#include "LayoutTableBuilder.h"
#include "ShowEditorView.h"

using namespace Layout;

namespace
{
constexpr SLayoutRow kList = Control(kRegularListControl);
// A check box bound to a switch of the global path; a press toggles it on the console.
constexpr SLayoutRow kCheckBox = Control(kUpDownBitmapButtonControlPathForced).Id(-1).Flags(0x2).Images(1516, 1515);
constexpr SLayoutRow Option(int32_t x, int32_t y, int32_t parameter) { return kCheckBox.At(x, y).Bind(0, 0, parameter); }
constexpr SLayoutRow kCommand = Control(kUpDownBitmapButtonControl).Flags(0x2).Unbound();
constexpr SLayoutRow kScope = Control(kUpDownBitmapButtonControl).Flags(0x3).Unbound().Images(1516, 1515);
constexpr SLayoutRow kSelect = Control(kGenericSuperBitmapButton).Flags(0).Unbound().Path(-1).Colours(0xFFFFFFFFu, 0xFF000000u).Labels(1000).SizeToText(false);

constexpr SLayoutRow kLists[] = {
    kList.Id(15560).Rect(738, 47, 1004, 645), kList.Id(15561).Rect(18, 29, 154, 338),   kList.Id(15562).Rect(18, 369, 154, 678),
    kList.Id(15563).Rect(170, 29, 306, 338),  kList.Id(15564).Rect(169, 369, 305, 678), kList.Id(15565).Rect(321, 551, 457, 605),
    kList.Id(15566).Rect(321, 29, 457, 185),  kList.Id(15567).Rect(321, 216, 457, 338), kList.Id(15568).Rect(321, 369, 457, 533),
    kList.Id(15571).Rect(321, 624, 457, 678),
};

constexpr SLayoutRow kOptions[] = {
    Control(kBitmapDisplayControl).Id(-1).At(466, 5).Flags(0).Up(1539),
    Option(475, 27, 112),
    Option(475, 47, 110),
    Option(475, 67, 111),
    Option(475, 87, 109),
    Option(475, 550, 113),
    kScope.Id(102190).At(475, 570),
    kScope.Id(102191).At(475, 590),
    Option(645, 550, 246),
    Option(475, 610, 115),
    kCommand.Id(107).At(528, 661).Images(1648, 1647),
    kCommand.Id(109).At(812, 661).Images(1644, 1643),
    kCommand.Id(110).At(872, 661).Images(1646, 1645),
    kCommand.Id(111).At(534, 633).Images(1644, 1643),
    kCommand.Id(112).At(594, 633).Images(1646, 1645),
};

// The select buttons: all, invert, none at three x positions on one y.
struct SSelectGroup
{
    int32_t firstID, x0, x1, x2, y;
};
constexpr SSelectGroup kSelectGroups[] = {
    {18001, 109, 124, 139, 14},  {18004, 261, 276, 291, 14},  {18007, 412, 427, 442, 14},  {18010, 109, 124, 139, 354},
    {18013, 412, 427, 442, 201}, {18016, 261, 276, 291, 354}, {18019, 412, 427, 442, 354}, {18022, 412, 427, 442, 536},
    {18025, 656, 674, 686, 111}, {18028, 656, 674, 686, 430},
};
}  // namespace

void AppendLNZCheckBoxes(CLayoutTableBuilder& table)
{
    // Positions are computed as 32-bit floats and cut towards zero (row 1 lies at 155, not 156).
    auto grid = [&table](int rows, int firstParameter, float top) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 6; ++c)
            {
                int32_t const x = static_cast<int32_t>(475.0f + 38.5f * static_cast<float>(c));
                int32_t const y = static_cast<int32_t>(top + 24.5f * static_cast<float>(r));
                table.Add(Option(x, y, firstParameter + 6 * r + c));
            }
    };
    grid(12, CShowEditorView::enSubMixSendCopyMask1, 131.0f);
    grid(4, CShowEditorView::enMatrixSendCopyMask1, 450.0f);
}

void AppendShowEditorLayoutRows(CLayoutTableBuilder& table)
{
    table.Parent(CShowEditorView::cnLayout).Add(kLists);
    AppendLNZCheckBoxes(table);
    table.Add(kOptions);
    for (SSelectGroup const& g : kSelectGroups)
    {
        table.Add(kSelect.Id(g.firstID).At(g.x0, g.y).Images(1456, 1457));
        table.Add(kSelect.Id(g.firstID + 1).At(g.x1, g.y).Images(1458, 1459));
        table.Add(kSelect.Id(g.firstID + 2).At(g.x2, g.y).Images(1460, 1461));
    }
}

void AppendShowEditorLayout(CGlobalResourceList& list)
{
    CLayoutTableBuilder table(list);
    AppendShowEditorLayoutRows(table);
}
