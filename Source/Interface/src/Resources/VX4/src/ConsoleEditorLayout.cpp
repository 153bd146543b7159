#include "ConsoleEditorLayout.h"

using namespace Layout;

namespace ConsoleEditorLayout
{
const SKind kKinds[5] = {
    {kMasters, 4, 3, 11, 10, 11},
    {kMatrixOutputs, 5, 24, 11, 15, 16},
    {kAuxReturns, 2, 24, 12, 6, 7},
    {kSubMixes, 3, 72, 11, 19, 21},
    {kInputs, 1, 144, 15, 0, 4},
};

SOrigin BlockOrigin(EKind kind, int path)
{
    switch (kind)
    {
    case kInputs:
    {
        const int i = path % 72;
        return {4 + 11 * i + 3 * (i / 12), path < 72 ? 355 : 531};
    }
    case kAuxReturns:
        return {4 + 11 * path + 3 * (path / 12), 4};
    case kMatrixOutputs:
        return {274 + 11 * path + 2 * (path / 8), 4};
    case kSubMixes:
        return {3 + 11 * path + 2 * (path / 8), 179};
    case kMasters:
        return {778 + 11 * path, 4};
    }
    return {0, 0};
}

int FaderCapImage(EKind kind, int path)
{
    static const int kCaps[4] = {7151, 7155, 7148, 7156};  // red, green, yellow, blue
    switch (kind)
    {
    case kInputs:
        return 7154;  // grey
    case kMasters:
        return path < 2 ? 7151 : 7148;
    default:
        return kCaps[(path / 2) % 4];
    }
}
}  // namespace ConsoleEditorLayout

namespace
{
using namespace ConsoleEditorLayout;

// By the colour translator's remap index: red, orange, yellow, light green, dark blue, light blue,
// pink, purple, dark green, teal, flesh, light yellow, black, mint, light purple, white.
constexpr int32_t kColourChips[16] = {7191, 7188, 7194, 7184, 7180, 7183, 7189, 7190,
                                      7181, 7192, 7182, 7186, 7179, 7187, 7185, 7193};

constexpr SLayoutRow kColourChip = Row(-1, kMiniColourDisplayControl).Flags(0).ImageList(kColourChips);
constexpr SLayoutRow kSelectButton =
    Control(kUpDownBitmapButtonControl).Flags(2).Unbound().Images(kSelectUp, kSelectDown);
constexpr SLayoutRow kMuteButton = Row(-1, kUpDownBitmapButtonControlPathForced).Flags(2).Images(7152, 7153);
constexpr SLayoutRow kSoloButton = Row(-1, kUpDownBitmapButtonControlPathForced).Flags(2).Images(7149, 7150);
constexpr SLayoutRow kMeter =
    Row(-1, kGenericMeterControl).Flags(0).Parameter(0).Up(7178).Meter(false, false, true, true).Range(0, 244);
constexpr SLayoutRow kFader = Control(kBitmapFaderControl).Flags(0).Parameter(0).Range(0, 70);

// The flip and meter pre/post buttons: momentary, alpha, caption colours and glow, empty caption.
constexpr SLayoutRow kSwitchButton = Row(-1, kUpDownBitmapButtonControlPathForced)
                                         .Flags(0x6300004Au)
                                         .Colours(0xFF000000u, 0xFFFFFFFFu)
                                         .Label(1000)
                                         .Offset(0, -1)
                                         .Glow(6043, 6044);
// Latching, alpha, bound to nothing.
constexpr SLayoutRow kSectionButton = Control(kUpDownBitmapButtonControl).Flags(3);

constexpr SLayoutRow kOwnRows[kOwnRecords] = {
    kSwitchButton.At(550, 145).Bind(31, 0, 14).Images(6760, 6759),  // flip mixes to inputs
    kSwitchButton.At(630, 145).Bind(0, 0, 2).Images(6764, 6763),    // meter pre/post
    Row(kResetPeaksButton, kUpDownBitmapButtonControlPathForced).At(710, 155).Flags(0).Images(1592, 1593).ToolTip(7164),
    kSectionButton.Id(100012).At(7, 705).Images(7208, 7207),    // overview
    kSectionButton.Id(100013).At(107, 705).Images(7198, 7197),  // config
    kSectionButton.Id(100017).At(207, 705).Images(7206, 7205),  // insert
    kSectionButton.Id(100015).At(307, 705).Images(7196, 7195),  // compressor
    kSectionButton.Id(100016).At(407, 705).Images(7204, 7203),  // gate
    kSectionButton.Id(100018).At(507, 705).Images(7200, 7199),  // EQ
    kSectionButton.Id(100023).At(607, 705).Images(7210, 7209),  // sends
    kSectionButton.Id(100024).At(707, 705).Images(7202, 7201),  // fader
    Row(kSceneGrid, kGridControl).Rect(545, 5, 775, 142).Flags(0),
};
}  // namespace

void BuildConsoleEditorBlocks(CLayoutTableBuilder& table)
{
    table.Parent(kParentID);
    for (const SKind& k : kKinds)
        for (int n = 0; n < k.paths; ++n)
        {
            const SOrigin o = BlockOrigin(k.kind, n);
            table.Add(kColourChip.At(o.x + 3, o.y + 4).Bind(k.pathType, n, k.colourParameter));
            table.Add(kSelectButton.Id(SelectID(k.kind, n)).At(o.x, o.y));
            table.Add(kMuteButton.At(o.x + 2, o.y + 61).Bind(k.pathType, n, k.muteParameter));
            table.Add(kSoloButton.At(o.x + 2, o.y + 73).Bind(k.pathType, n, k.soloParameter));
            table.Add(kMeter.At(o.x + 2, o.y + 15).PathType(k.pathType).Path(n));
            table.Add(kFader.Id(FaderID(k.kind, n)).At(o.x + 2, o.y + 85).PathType(k.pathType).Path(n)
                          .Up(FaderCapImage(k.kind, n)));
        }
}

void BuildConsoleEditorLayout(CLayoutTableBuilder& table)
{
    BuildConsoleEditorBlocks(table);
    table.Parent(kParentID).Add(kOwnRows);
}
