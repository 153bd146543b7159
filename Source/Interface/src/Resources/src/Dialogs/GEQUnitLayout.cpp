// The graphic EQ unit window (parent 72): COPY, PASTE, FLAT and the preset buttons, 31 band faders
// with their touch areas, the filter rotaries, rings and switches, the mode, the assignable rotaries
// with their buttons and arrows, the meter and its legend, the title area and two close buttons.

#include "DialogLayoutRows.h"

namespace DialogLayouts
{
namespace
{

// The faders stand unevenly, 21 to 24 pixels apart.
constexpr int32_t kFaderX[31] = {37,  58,  82,  105, 127, 149, 173, 196, 218, 241, 264, 288, 309, 332, 355, 378,
                                 400, 422, 445, 469, 490, 513, 536, 560, 582, 604, 627, 651, 674, 695, 719};
// The touch areas stand on their faders, the last two both at 697, and start on the switches of
// the assignable touch controls 1-4.
constexpr int32_t kTouchX[31] = {37,  58,  82,  105, 127, 149, 173, 196, 218, 241, 264, 288, 309, 332, 355, 378,
                                 400, 422, 445, 469, 490, 513, 536, 560, 582, 604, 627, 651, 674, 697, 697};
constexpr int32_t kTouchSwitch[31] = {72, 72, 72, 72, 73, 73, 73, 74, 74, 74, 74, 75, 75, 75, 75, 74,
                                      75, 75, 75, 75, 74, 75, 75, 75, 75, 74, 75, 75, 75, 75, 75};
constexpr int32_t kModeImages[] = {6237, 6238, 6238};

constexpr SLayoutRow kHeadButton = kSuperButton.SizeToText(true);
constexpr SLayoutRow kHeadRows[] = {
    kHeadButton.Id(7800).At(200, 4).Flags(0x3000002).Images(6341, 6341).Labels(1138),
    kHeadButton.Id(7801).At(260, 4).Flags(0x3000002).Images(1454, 1454).Labels(1157),
    kHeadButton.Id(15711).At(500, 4).Flags(0x3000002).Images(6518, 6518).Labels(2112),
    kHeadButton.Id(15841).At(800, 4).Flags(0x23000002).Images(1427, 1427).Labels(2093),
    kHeadButton.Id(15842).At(900, 4).Flags(0x23000002).Images(1428, 1428).Labels(2094),
};

constexpr SLayoutRow kBandFader =
    Control(kBitmapFaderRotaryControl).Flags(0x0).Up(983).Range(0, 131);
// Touch areas draw nothing, ignore the mouse, glow while their switch is on and pop up the value
// of their partner.
constexpr SLayoutRow kTouchArea =
    Control(kUpDownBitmapButtonControl).Flags(0x8043804a).Images(14, 14);
constexpr SLayoutRow kRing = Control(kUpDownBitmapButtonControl).Flags(0x3).Images(6241, 6242);
constexpr SLayoutRow kSmallIn = Control(kUpDownBitmapButtonControl).Flags(0x3).Images(965, 964);
constexpr SLayoutRow kFrequency = Control(kRotaryPot).Flags(0x0);
constexpr SLayoutRow kArrow = Control(kUpDownBitmapButtonControl).Flags(0x80000002);

constexpr SLayoutRow kFilterRows[] = {
    kTouchArea.Id(102182).At(841, 54).Bind(6, 73).Partner(6, 40),
    kTouchArea.Id(102183).At(751, 54).Bind(6, 72).Partner(6, 41),
    kTouchArea.Id(102184).At(841, 148).Bind(6, 75).Partner(6, 43),
    kTouchArea.Id(102185).At(751, 148).Bind(6, 74).Partner(6, 42),
    kRing.Id(3038).At(747, 48).Bind(8, 3),
    kRing.Id(3037).At(836, 48).Bind(8, 2),
    kRing.Id(3040).At(747, 142).Bind(8, 5),
    kRing.Id(3039).At(836, 142).Bind(8, 4),
    kSmallIn.Id(3046).At(812, 71).Bind(8, 3),
    kSmallIn.Id(3045).At(901, 71).Bind(8, 2),
    kSmallIn.Id(3048).At(812, 164).Bind(8, 5),
    kSmallIn.Id(3047).At(901, 164).Bind(8, 4),
    kFrequency.Id(3031).At(751, 54).Bind(8, -1, 32),
    kFrequency.Id(3032).At(841, 54).Bind(8, -1, 31),
    kFrequency.Id(3033).At(752, 148).Bind(8, -1, 33),
    kFrequency.Id(3034).At(841, 148).Bind(8, -1, 34),
    Row(3035, kUpDownBitmapButtonControl).At(843, 119).Flags(0x3).Bind(8, 0).Images(6237, 6238),
    Row(3036, kUpDownBitmapButtonControl).At(753, 119).Flags(0x3).Bind(8, 1).Images(6237, 6238),
    Row(3041, kUpDownBitmapButtonControl).At(925, 62).Flags(0x3).Bind(8, 6).Images(6239, 6240),
    Row(3042, kIntegerDisplayControl).At(925, 169).Flags(0x3).Bind(8, -1, 0).ImageList(kModeImages),
    Row(3044, kIntegerButtonControl).At(925, 169).Flags(0x28000).Bind(8, -1, 0).Images(6237, 6237).Range(0, 1),
    kPlainButton.Id(21).At(172, 240).Flags(0x0).Images(1697, 1697),
    kArrow.Id(17).At(842, 318).Bind(33, 17).Images(6454, 6455),
    kArrow.Id(18).At(825, 343).Bind(33, 15).Images(6452, 6453),
    kArrow.Id(19).At(864, 343).Bind(33, 16).Images(6450, 6451),
    kArrow.Id(20).At(842, 368).Bind(33, 18).Images(6456, 6457),
};

constexpr SLayoutRow kTailRows[] = {
    Row(3049, kUpDownBitmapButtonControl).At(926, 114).Flags(0x10000).Bind(0, 2).Images(1026, 1025),
    Row(3043, kZevMeterControl).At(944, 87).Flags(0x0).Bind(8, -1, 0).Range(0, 244).Meter(false, false, true, true),
    kGreenCloseButton.Id(105).At(485, 423),
    Row(109, kEditBoxControl).Rect(42, 7, 111, 24).Flags(0x2).Bind(8, 1),
    Row(110, kEditBoxControl).Rect(7, 7, 42, 24).Flags(0x2).Bind(8, 0),
    DropDownList(103).Id(2706).Rect(7, 7, 110, 24),
    kCloseButton.Id(105).At(1001, 3),
    Row(4054, kStaticTextBoxControl).Rect(7, 6, 99, 23).Flags(0x0).Bind(8, -1, -1).Text("Mon EQ A"),
    Row(4055, kStaticTextBoxControl).Rect(7, 6, 99, 23).Flags(0x0).Bind(8, -1, -1).Text("Mon EQ B"),
};

}  // namespace

void AppendGEQUnitLayout(CLayoutTableBuilder& table)
{
    table.Parent(kGEQUnitLayout).Add(kHeadRows);
    for (int i = 0; i < 31; ++i)
        table.Add(kBandFader.Id(3000 + i).At(kFaderX[i], 64).Bind(8, 0, i));
    for (int i = 0; i < 31; ++i)
        table.Add(kTouchArea.Id(102150 + i).At(kTouchX[i], 64).Bind(6, kTouchSwitch[i]).Partner(8, i));
    table.Add(kFilterRows);
    for (int j = 0; j < 8; ++j)
        table.Add(Row(1 + j, kRotaryPot).At(213 + 77 * j, 270).Flags(0x801).Bind(6, 0, 81 + j));
    for (int j = 0; j < 8; ++j)
        table.Add(Row(9 + j, kUpDownBitmapButtonControlPathForced)
                      .At(221 + 77 * j, 353)
                      .Flags(0x80000002)
                      .Bind(6, 0, 64 + j)
                      .Images(733, 732));
    table.Add(kTailRows);
}

}  // namespace DialogLayouts
