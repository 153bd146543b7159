// The assignable controls dialog (parent 257): eight columns of colour strip, name, captions,
// rotary and lamp, the eight assign buttons of the setup area, close and extend. The dialog adds
// its three lists itself.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

// The channel colours in the order of the colour translator's image indexes.
constexpr int32_t kColourImages[16] = {7034, 7031, 7037, 7027, 7023, 7026, 7032, 7033,
                                       7024, 7035, 7025, 7029, 7022, 7030, 7028, 7036};

// Captions that the dialog fills: no text of their own, 10 points, bold, centred on TopLeft.
constexpr SLayoutRow kCaption = Control(kStaticInternationalTextBoxControl)
                                    .Flags(0x24)
                                    .Colour1(0xaad1f5feu)
                                    .Label(-1)
                                    .InternationalFont(true)
                                    .SecondaryColour(-1)
                                    .FontSize(10);

// Sub-section, scale labels 0-4, unit and control name: ids 99004-99011, TopLeft of column 0;
// each is 10 x 10.
constexpr int32_t kCaptionPlace[8][2] = {{38, 46}, {15, 109}, {15, 62}, {43, 57},
                                         {63, 62}, {63, 109}, {38, 115}, {38, 126}};

constexpr SLayoutRow kTailRows[] = {
    kRoundCloseButton.Id(105).At(581, 1),
    kPlainButton.Id(106).At(583, 133).Flags(0x2).Images(1031, 1032),
};

}  // namespace

void AppendAssignableControlLayout(CLayoutTableBuilder& table)
{
    table.Parent(kAssignableControlLayout);
    for (int i = 0; i < 8; ++i)
    {
        const int x = 75 * i, id = 12 * i;
        table.Add(Row(99001 + id, kColourDisplayControl).At(2 + x, 18).Flags(0x0).Bind(1, -1, 15).ImageList(kColourImages));
        table.Add(Row(99002 + id, kEditBoxControl).Rect(4 + x, 18, 62 + x, 33).Flags(0x10a).Bind(1, 1));
        for (int c = 0; c < 8; ++c)
        {
            const int cx = kCaptionPlace[c][0] + x, cy = kCaptionPlace[c][1];
            table.Add(kCaption.Id(99004 + c + id).Rect(cx, cy, cx + 10, cy + 10));
        }
        table.Add(Row(99012 + id, kRotaryPot).At(13 + x, 57).Flags(0x1).Bind(5, -1, 23));
        table.Add(Row(7811 + i, kUpDownBitmapButtonControl)
                      .At(13 + x, 57)
                      .Flags(0x8043804a)
                      .Bind(6, 72 + i)
                      .Images(14, 14)
                      .Partner(5, 23));
    }
    for (int j = 0; j < 8; ++j)
        table.Add(kSuperButton.Id(2 + j)
                      .At(20 + 75 * j, 153)
                      .Flags(0x23000002)
                      .Images(6446, 6447)
                      .Labels(1000)
                      .SizeToText(false));
    table.Add(kTailRows);
}

}  // namespace DialogLayouts
