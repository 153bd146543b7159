#include "InputOverviewLayout.h"

#include <string>

using namespace Layout;

namespace InputOverviewLayout
{
SOrigin StripOrigin(EStripKind kind, int i)
{
    switch (kind)
    {
    case kInputStrip: return {11 + 22 * (i % 24), 24 + 118 * (i / 24)};
    case kAuxReturnStrip: return {363 + 22 * i, 378};
    case kSubMixStrip: return {11 + 22 * i, 619};
    case kMatrixStrip: return {11 + 22 * i, 498};
    case kMasterStrip: return {407 + 22 * i, 498};
    }
    return {0, 0};
}
}  // namespace InputOverviewLayout

namespace
{
using namespace InputOverviewLayout;

// Per kind: path type, strips, background image and id base, and the parameters of its rows (-1:
// the kind has no such row).
struct SStripKind
{
    EStripKind kind;
    int pathType, strips, background, idBase;
    int expanderGR, compressorGR, mute, solo, soloB, colour;
    bool soloBFirst;            // inputs append solo B before solo
    uint32_t faderOpenFlags;    // 0x18000 on inputs, 0 elsewhere
};
constexpr SStripKind kMasters = {kMasterStrip, 4, 3, 1066, 106140, -1, 2, 10, 11, 12, 11, false, 0};
constexpr SStripKind kAuxReturns = {kAuxReturnStrip, 2, 8, 1066, 106100, -1, -1, 6, 7, 8, 12, false, 0};
constexpr SStripKind kSubMixes = {kSubMixStrip, 3, 16, 1066, 106108, -1, 1, 19, 21, 22, 11, false, 0};
constexpr SStripKind kMatrix = {kMatrixStrip, 5, 16, 1066, 106124, -1, 1, 15, 16, 17, 11, false, 0};
constexpr SStripKind kInputs = {kInputStrip, 1, 80, 1065, 106000, 2, 1, 0, 4, 5, 15, true, 0x18000};

constexpr int32_t kMiniColours[16] = {6721, 6722, 6723, 6724, 6725, 6726, 6727, 6728,
                                      6729, 6730, 6731, 6732, 6733, 6734, 6735, 6736};
const char* const kMasterLabels[3] = {"L", "R", "M"};

constexpr SLayoutRow kBackgroundPieces[8] = {
    Control(kBitmapDisplayControl).At(548, 375).Flags(0).Up(7108),  // scene list frame
    Control(kBitmapDisplayControl).At(410, 363).Flags(0).Up(7111),  // aux returns
    Control(kBitmapDisplayControl).At(9, 483).Flags(0).Up(7114),    // matrix
    Control(kBitmapDisplayControl).At(0, 603).Flags(0).Up(7112),    // aux sends
    Control(kBitmapDisplayControl).At(405, 482).Flags(0).Up(7113),  // masters
    Control(kBitmapDisplayControl).At(404, 603).Flags(0).Up(7109),  // monitors A
    Control(kBitmapDisplayControl).At(492, 603).Flags(0).Up(7110),  // monitors B
    Control(kBitmapDisplayControl).At(7, 8).Flags(0).Up(7115),      // input channels
};

constexpr SLayoutRow kResetButton = Row(kResetPeaksButton, kUpDownBitmapButtonControlPathForced)
                                        .At(486, 540)
                                        .Flags(0)
                                        .Bind(-1, -1, -1)
                                        .Images(1592, 1593)
                                        .Colours(0xFFFFFFFFu, 0xFF000000u)
                                        .Label(2122)
                                        .ToolTip(7164);

constexpr SLayoutRow kLevelMeter = Control(kTavikMeterControl).Flags(0).Parameter(0).Meter(false, false, true, true).Range(0, 244);
constexpr SLayoutRow kGainReductionMeter = Control(kTavikMeterControl).Flags(0).Meter(true, true, false, true).Range(0, 140);
constexpr SLayoutRow kIndicator = Row(-1, kUpDownBitmapButtonControlPathForced).Flags(0x18000);

void AddStrip(CLayoutTableBuilder& table, const SStripKind& k, int i)
{
    const SOrigin o = StripOrigin(k.kind, i);
    auto at = [&o](int dx, int dy) { return SLayoutPoint{o.x + dx, o.y + dy}; };
    auto bound = [&](SLayoutRow row, int dx, int dy) {
        const SLayoutPoint p = at(dx, dy);
        return row.At(p.x, p.y).PathType(k.pathType).Path(i);
    };
    table.Add(Row(k.idBase + i, kBitmapDisplayControl).At(o.x, o.y).Flags(0).Up(k.background));
    table.Add(bound(kLevelMeter, 2, -17));
    if (k.expanderGR >= 0)
        table.Add(bound(kGainReductionMeter, 14, -17).Parameter(k.expanderGR));
    if (k.compressorGR >= 0)
        table.Add(bound(kGainReductionMeter, 14, -53).Parameter(k.compressorGR));
    table.Add(bound(kIndicator, 2, 80).Parameter(k.mute).Images(1072, 1072));
    table.Add(bound(Row(-1, kFloatComparisonControl), 14, 80).Flags(k.faderOpenFlags).Parameter(0).Images(1076, 1076));
    const SLayoutRow solo = bound(kIndicator, 2, 88).Parameter(k.solo).Images(1075, 1075);
    const SLayoutRow soloB = bound(kIndicator, 14, 88).Parameter(k.soloB).Images(1068, 1068);
    table.Add(k.soloBFirst ? soloB : solo);
    table.Add(k.soloBFirst ? solo : soloB);
    table.Add(bound(Row(-1, kMiniColourDisplayControl), 2, 2).Flags(0).Parameter(k.colour).ImageList(kMiniColours));
    const std::string label = k.kind == kMasterStrip ? kMasterLabels[i] : std::to_string(i + 1);
    table.Add(bound(Row(-1, kStaticColourTextBoxControl), 3, 3)
                  .To(o.x + 20, o.y + 14)
                  .Flags(0x100)
                  .Parameter(-1)
                  .SecondaryParameter(k.colour)
                  .Text(label.c_str()));
}

void AddMonitorCell(CLayoutTableBuilder& table, int c)
{
    static const int kParameters[6] = {0, 1, 4, 5, 2, 3};
    static const char* const kLabels[6] = {"L", "R", "C", "LFE", "SL", "SR"};
    const int x = 407 + 22 * c, y = 619;
    table.Add(Control(kBitmapDisplayControl).At(x, y).Flags(0).Up(1066));
    table.Add(kLevelMeter.At(x + 2, y - 17).Bind(6, 0, kParameters[c]));
    table.Add(Row(-1, kStaticTextBoxControl).Rect(x + 3, y + 3, x + 20, y + 14).Flags(0).Bind(6, 0, -1).Text(kLabels[c]));
}
}  // namespace

void BuildInputOverviewLayout(CLayoutTableBuilder& table)
{
    table.Parent(kParentID).Add(kBackgroundPieces);
    for (int i = 0; i < kMasters.strips; ++i)
        AddStrip(table, kMasters, i);
    table.Add(kResetButton);
    for (const SStripKind* k : {&kAuxReturns, &kSubMixes, &kMatrix, &kInputs})
        for (int i = 0; i < k->strips; ++i)
            AddStrip(table, *k, i);
    for (int c = 0; c < 6; ++c)
        AddMonitorCell(table, c);
    table.Add(Row(kSceneGrid, kGridControl).Rect(554, 398, 802, 723));
}
