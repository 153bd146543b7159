// The patching page's generated layout: 198 records (frame, captions, NB5 slots, tab strips, top
// bar, paging buttons) with the device wrappers' records between the tab strips and the top bar.
#include "LayoutTableBuilder.h"
#include "PatchingPageLayout.h"

using namespace Layout;

namespace {

constexpr int32_t kBitmapDisplay = 19, kStaticText = 35, kTabControl = 36, kSuperButton = 43, kPathButton = 12,
                  kEditBox = 5, kDropDown = 21;

// A 10x10 caption at (x, y).
constexpr SLayoutRow Caption(int32_t id, int32_t x, int32_t y)
{
    return Row(id, kStaticText).Rect(x, y, x + 10, y + 10).Flags(0x2A).Colour1(0xFF8C8C8C);
}

constexpr SLayoutRow kFrame[] = {
    Control(kBitmapDisplay).At(0, 0).Flags(0).Up(6528),
    Control(kBitmapDisplay).At(0, 704).Flags(0).Up(6531),
    Control(kBitmapDisplay).At(0, 36).Flags(0).Up(6530),
    Control(kBitmapDisplay).At(1013, 36).Flags(0).Up(6529),
    Control(kBitmapDisplay).At(506, 36).Flags(0).Up(6532),
    Caption(-1, 240, 51),
    Caption(-1, 756, 51),
};

constexpr SLayoutRow kGroup251[] = {
    Caption(105410, 213, 439), Caption(105411, 213, 492), Caption(105412, 213, 545), Caption(105413, 223, 598),
    Caption(-1, 216, 651),
};

constexpr SLayoutRow kGroup252[] = {
    Caption(-1, 213, 106),
    Caption(105061, 84, 121), Caption(105062, 244, 121), Caption(105063, 404, 121),
    Caption(105064, 77, 176), Caption(105065, 241, 176), Caption(105066, 403, 176),
    Caption(-1, 77, 227), Caption(-1, 241, 227), Caption(-1, 404, 227),
    Caption(-1, 78, 280), Caption(-1, 241, 280), Caption(-1, 404, 280),
    Caption(-1, 77, 333), Caption(-1, 236, 333), Caption(-1, 399, 333),
    Caption(-1, 73, 386), Caption(-1, 236, 386), Caption(-1, 399, 386),
};

constexpr SLayoutRow kGroup253[] = {
    Caption(105414, 213, 439), Caption(105415, 213, 492), Caption(105416, 213, 545), Caption(105417, 223, 598),
    Caption(105095, 216, 651), Caption(105099, 213, 106),
    Caption(105067, 84, 121), Caption(105068, 244, 121), Caption(105069, 404, 121),
    Caption(105070, 77, 176), Caption(105072, 241, 176), Caption(105073, 403, 176),
    Caption(105016, 77, 227), Caption(105017, 241, 227), Caption(105018, 404, 227),
    Caption(105019, 78, 280), Caption(105020, 241, 280), Caption(105021, 404, 280),
    Caption(105436, 77, 333), Caption(105437, 236, 333), Caption(105438, 399, 333),
    Caption(105439, 73, 386), Caption(105440, 236, 386), Caption(105441, 399, 386),
    Caption(105092, 213, 106),
};

constexpr SLayoutRow kGroup255[] = {
    Caption(-1, 240, 219), Caption(-1, 240, 243), Caption(-1, 240, 281), Caption(-1, 240, 305),
    Caption(-1, 225, 343), Caption(-1, 240, 367), Caption(-1, 185, 412),
};

constexpr SLayoutRow kGroup243[] = {
    Caption(105100, 719, 106),
    Caption(105074, 590, 121), Caption(105075, 750, 121), Caption(105076, 910, 121),
    Caption(105077, 583, 203), Caption(105078, 747, 203), Caption(105079, 909, 203),
    Caption(105022, 583, 281), Caption(105023, 747, 281), Caption(105024, 910, 281),
    Caption(105025, 584, 361), Caption(105026, 747, 361), Caption(105027, 910, 361),
    Caption(105442, 583, 441), Caption(105443, 742, 441), Caption(105444, 905, 441),
    Caption(105445, 579, 521), Caption(105446, 742, 521), Caption(105447, 905, 521),
    Caption(105093, 719, 106),
};

constexpr SLayoutRow kGroup244[] = {
    Caption(105418, 719, 439), Caption(105419, 719, 492), Caption(105420, 719, 545), Caption(105421, 729, 598),
    Caption(-1, 722, 651),
};

constexpr SLayoutRow kGroup245[] = {
    Caption(105422, 719, 439), Caption(105423, 719, 492), Caption(105424, 719, 545), Caption(105425, 729, 598),
    Caption(105097, 722, 651), Caption(105101, 719, 106),
    Caption(105080, 590, 121), Caption(105081, 750, 121), Caption(105082, 910, 121),
    Caption(105083, 583, 176), Caption(105084, 747, 176), Caption(105085, 909, 176),
    Caption(105028, 583, 227), Caption(105029, 747, 227), Caption(105030, 910, 227),
    Caption(105031, 584, 280), Caption(105032, 747, 280), Caption(105033, 910, 280),
    Caption(105448, 583, 333), Caption(105449, 742, 333), Caption(105450, 905, 333),
    Caption(105451, 579, 386), Caption(105452, 742, 386), Caption(105453, 905, 386),
    Caption(105094, 719, 106),
};

constexpr SLayoutRow kGroup246[] = {
    Caption(105426, 719, 439), Caption(105427, 719, 492), Caption(105428, 719, 545), Caption(105429, 729, 598),
    Caption(105098, 722, 651), Caption(105102, 719, 106),
    Caption(105086, 590, 121), Caption(105087, 750, 121), Caption(105088, 910, 121),
    Caption(105089, 583, 176), Caption(105090, 747, 176), Caption(105091, 909, 176),
    Caption(105034, 583, 227), Caption(105035, 747, 227), Caption(105036, 910, 227),
    Caption(105037, 584, 280), Caption(105038, 747, 280), Caption(105039, 910, 280),
    Caption(105454, 583, 333), Caption(105455, 742, 333), Caption(105456, 905, 333),
    Caption(105457, 579, 386), Caption(105458, 742, 386), Caption(105459, 905, 386),
};

constexpr SLayoutRow kGroup248[] = {
    Caption(-1, 735, 219), Caption(-1, 708, 257), Caption(-1, 732, 298), Caption(-1, 732, 322),
    Caption(-1, 705, 360), Caption(-1, 695, 399), Caption(-1, 695, 423),
};

constexpr int32_t kToTabImages[] = {6666, 6667, 6668, 6669, 6670, 6671, 6672, 6673, 6674};
constexpr int32_t kFromTabImages[] = {6607, 6608, 6609, 6610, 6611, 6612, 6613, 6614};

constexpr SLayoutRow kTabStrips[] = {
    Row(7514, kTabControl).At(512, 55).Flags(0).Bind(-1, -1).ImageList(kToTabImages),
    Row(7513, kTabControl).At(9, 55).Flags(0).Bind(-1, -1).ImageList(kFromTabImages),
};

constexpr SLayoutRow TopButton(int32_t id, int32_t x, uint32_t flags, int32_t up, int32_t down)
{
    return Row(id, kSuperButton).At(x, 7).Flags(flags).Images(up, down).Bind(-1, -1, -1)
        .Colours(0xFFFFFFFF, 0xFF000000).Text("");
}

constexpr uint32_t kToggle = 0x23000003, kMomentary = 0x23000002;
constexpr SLayoutRow kTopBar[] = {
    TopButton(15003, 5, kToggle, 6543, 6570),
    TopButton(15004, 68, kToggle, 6547, 6550),
    TopButton(15005, 123, kToggle, 6552, 6551),
    TopButton(15012, 185, kMomentary, 6545, 6539),
    TopButton(15031, 249, kToggle, 6546, 6533),
    TopButton(15022, 306, kMomentary, 6540, 6541),
    TopButton(15024, 396, kMomentary, 6534, 6548),
    TopButton(15020, 476, kMomentary, 6549, 6537),
    TopButton(15021, 537, kMomentary, 6535, 6536),
    TopButton(15001, 693, kMomentary, 6538, 6571),
    TopButton(15002, 756, kMomentary, 6542, 6544),
    TopButton(15029, 600, kMomentary, 6572, 6573),
    TopButton(15841, 825, kMomentary, 1427, 1427),
    TopButton(15842, 923, kMomentary, 1428, 1428),
};

constexpr SLayoutRow Paging(int32_t id, int32_t x, int32_t y, int32_t up, int32_t down)
{
    return Row(id, kPathButton).At(x, y).Flags(0x03000002).Bind(-1, -1, -1).Colours(0xFF000000, 0xFF000000)
        .Images(up, down).Text("");
}

constexpr SLayoutRow kPaging[] = {
    Paging(18225, 50, 98, 7273, 7272),  Paging(18226, 10, 98, 7275, 7274),  Paging(18227, 556, 98, 7273, 7272),
    Paging(18228, 516, 98, 7275, 7274), Paging(18229, 556, 98, 7273, 7272), Paging(18230, 516, 98, 7275, 7274),
    Paging(18231, 10, 98, 7277, 7276),  Paging(18232, 27, 98, 7279, 7278),  Paging(18233, 516, 98, 7277, 7276),
    Paging(18234, 533, 98, 7279, 7278), Paging(18223, 556, 98, 7283, 7282), Paging(18224, 516, 98, 7281, 7280),
    Paging(18240, 20, 38, 7277, 7276),  Paging(18241, 37, 38, 7279, 7278),  Paging(18242, 526, 38, 7277, 7276),
    Paging(18243, 543, 38, 7279, 7278),
};

void AppendNB5Slots(CLayoutTableBuilder& table)
{
    table.Parent(295);
    for (int s = 0; s < 2; ++s) {
        const int32_t y = 283 + 225 * s;
        const int32_t b = 105113 + 12 * s;
        table.Add(Control(kBitmapDisplay).At(50, y - 48).Flags(0).Up(6717));
        table.Add(Row(b - 8, kDropDown).Rect(60, y - 43, 180, y - 24).RollUpAt(120, 0).ScrollBarAt(120, 17)
                      .DropDownHeight(200));
        table.Add(Row(b - 2, kEditBox).Rect(60, y - 43, 118, y - 24).Text("NONE").Flags(0x102));
        table.Add(Row(b - 7, kDropDown).Rect(240, y - 43, 300, y - 24).RollUpAt(60, 0).ScrollBarAt(60, 17)
                      .DropDownHeight(200));
        table.Add(Row(b - 1, kEditBox).Rect(240, y - 43, 298, y - 24).Text("NONE").Flags(0x102));
        table.Add(Row(b - 6, kDropDown).Rect(347, y - 43, 432, y - 24).RollUpAt(85, 0).ScrollBarAt(85, 17)
                      .DropDownHeight(200));
        table.Add(Row(b, kEditBox).Rect(347, y - 43, 405, y - 24).Text("NONE").Flags(0x102));
        table.Add(Row(105300 + s, kPathButton).At(300, y - 19).Flags(0x2).Bind(50, s, 6).Images(1516, 1515));
        table.Add(Row(105302 + s, kPathButton).At(432, y - 19).Flags(0x2).Bind(50, s, 7).Images(1516, 1515));
        table.Add(Row(105304 + s, kEditBox).Rect(240, y - 19, 298, y).Text("Optical").Flags(0x102));
        table.Add(Row(105306 + s, kEditBox).Rect(347, y - 19, 405, y).Text("Coaxial").Flags(0x102));
    }
}

}  // namespace

void AppendPatchingPageLayout(CLayoutTableBuilder& table, const std::function<void()>& wrappers)
{
    table.Parent(240).Add(kFrame);
    table.Parent(251).Add(kGroup251);
    table.Parent(252).Add(kGroup252);
    AppendNB5Slots(table);
    table.Parent(253).Add(kGroup253);
    table.Parent(255).Add(kGroup255);
    table.Parent(243).Add(kGroup243);
    table.Parent(244).Add(kGroup244);
    table.Parent(245).Add(kGroup245);
    table.Parent(246).Add(kGroup246);
    table.Parent(248).Add(kGroup248);
    table.Parent(240).Add(kTabStrips);
    if (wrappers)
        wrappers();
    table.Parent(240).Add(kTopBar);
    table.Add(kPaging);
}

void BuildPatchingPageLayout(CLayoutTableBuilder& table) { AppendPatchingPageLayout(table, std::function<void()>()); }
