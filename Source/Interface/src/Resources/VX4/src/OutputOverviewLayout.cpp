#include "OutputOverviewLayout.h"

#include "GlobalResourcePool.h"

using namespace Layout;

namespace
{
// Colour chips by the colour translator's remap index (red, orange, yellow, light green, dark blue,
// light blue, pink, purple, dark green, teal, flesh, light yellow, black, mint, light purple, white).
constexpr int32_t kInputColours[16] = {7018, 7015, 7021, 7011, 7007, 7010, 7016, 7017,
                                       7008, 7019, 7009, 7013, 7006, 7014, 7012, 7020};
constexpr int32_t kOutputColours[16] = {7050, 7047, 7053, 7043, 7039, 7042, 7048, 7049,
                                        7040, 7051, 7041, 7045, 7038, 7046, 7044, 7052};

// A read-only name box without background, centred.
constexpr SLayoutRow kNameBox = Control(kEditBoxControl).Flags(0x10A).Bind(1, -1, 1);
constexpr SLayoutRow kBackground = Control(kBitmapDisplayControl).At(0, 0).Flags(0x2);
// The touch indicators: a read-only circle bound to a touch switch.
constexpr SLayoutRow kTouch = Control(kUpDownBitmapButtonControl).Flags(0x43804A).Images(14, 14);
// The mini buttons of the mix section: captioned with the empty string.
constexpr SLayoutRow kMiniButton = Control(kUpDownBitmapButtonControlPathForced)
                                       .Flags(0x23000000)
                                       .Colours(0xFF000000u, 0xFFFFFFFFu)
                                       .Label(1000)
                                       .Offset(0, -1)
                                       .Glow(6043, 6044);
// The bank strip's read-only indicators (no text drawn).
constexpr SLayoutRow kIndicator = Control(kUpDownBitmapButtonControlPathForced).Flags(0x18000).Offset(0, -1);
constexpr SLayoutRow kMute =
    kIndicator.Bind(3, -1, 19).Images(6992, 6992).Colours(0xFFFFFFFFu, 0xFF000000u).Label(2004).Glow(6045, 6046);
constexpr SLayoutRow kSoloB =
    kIndicator.Bind(3, -1, 22).Images(6993, 6993).Colours(0xFF000000u, 0xFFFFFFFFu).Label(2012).Glow(6043, 6044);
constexpr SLayoutRow kSolo =
    kIndicator.Bind(3, -1, 21).Images(6994, 6994).Colours(0xFF000000u, 0xFF007F7Fu).Label(2013).Glow(6045, 6046);
constexpr SLayoutRow kMeter = Control(kTavikMeterControl).Flags(0).Bind(3, -1, 0).Range(0, 244).Meter(false, false, true, true);

constexpr SLayoutRow kConfigRows[] = {
    kBackground.Id(7924).Up(6982),  // gain trim
    kBackground.Id(7927).Up(6981),  // delay
    kBackground.Id(7984).Up(6985),  // bus trim, mono
    kBackground.Id(7985).Up(6986),  // bus trim, stereo
    Row(100007, kColourDisplayControl).At(4, 5).Flags(0).ImageList(kInputColours).Bind(1, -1, 15),
    Row(99999, kColourDisplayControl).At(4, 22).Flags(0).ImageList(kInputColours).Bind(1, -1, 15),
    kNameBox.Id(109).Rect(4, 5, 62, 21),
    kNameBox.Id(110).Rect(4, 22, 62, 38),
    Row(5546, kRotaryPot).At(7, 31).Flags(0).Bind(1, -1, 2),  // input gain
    Row(5558, kRotaryPot).At(7, 31).Flags(0).Bind(1, -1, 3),  // input delay
    Row(5399, kRotaryPot).At(7, 31).Flags(0).Bind(3, -1, 0),  // bus trim
    Row(5548, kFloatDisplayControl).At(10, 31).Flags(0x1000).ImageRange(6069, 6088).Bind(1, -1, 0),
    Row(7926, kFloatDisplayControl).At(10, 31).Flags(0x1000).ImageRange(6089, 6098).Bind(1, -1, 0),
    Row(5547, kRotaryPot).At(10, 31).Flags(0x100).ImageRange(6090, 6090).Bind(1, -1, 0),
    kTouch.Id(4120).At(8, 32).Bind(28, -1, 1).Partner(1, 0),  // gain touch
};

constexpr SLayoutRow kPanRows[] = {
    Row(100004, kRotaryPot).At(7, 12).Flags(0).Bind(1, -1, 2),
    kTouch.Id(4126).At(8, 13).Bind(28, -1, 3).Partner(1, 5),  // pan touch
};

constexpr SLayoutRow kFaderRows[] = {
    Row(100006, kBitmapFaderControl).At(22, 3).Flags(0).Up(5969).Bind(1, -1, 0).Range(0, 141),
};

constexpr SLayoutRow kMixRows[] = {
    kNameBox.Id(109).Rect(5, 3, 61, 16),
    kMiniButton.Id(100009).At(20, 20).Images(6995, 6996).Bind(1, 0, 244),  // send on
    kMiniButton.Id(100010).At(20, 35).Images(6997, 6998).Bind(1, 0, 148),  // pre-fade
    kMiniButton.Id(100011).At(20, 50).Images(6999, 7000).Bind(1, 0, 6),    // AFL
};

constexpr SLayoutRow kBankStripRows[] = {
    Row(100036, kColourDisplayControl).At(4, 4).Flags(0).ImageList(kOutputColours).Bind(3, -1, 11),
    Row(100111, kColourDisplayControl).At(4, 21).Flags(0).ImageList(kOutputColours).Bind(3, -1, 11),
    kNameBox.Id(109).Rect(4, 4, 62, 20),
    kNameBox.Id(110).Rect(4, 21, 62, 37),
    kMute.Id(100032).At(22, 118),
    kMute.Id(100114).At(14, 118),
    kMute.Id(100115).At(33, 118),
    kSoloB.Id(100033).At(22, 131),
    kSoloB.Id(100116).At(14, 131),
    kSoloB.Id(100117).At(33, 131),
    kSolo.Id(100034).At(22, 139),
    kSolo.Id(100118).At(14, 139),
    kSolo.Id(100119).At(33, 139),
    Row(100035, kBitmapFaderControl).At(54, 38).Flags(0).Up(5969).Bind(3, -1, 0).Range(0, 124),
    kTouch.Id(100108).At(31, 26).Bind(30, 0, 2),  // fader touch
    kMeter.Id(100029).At(22, 20),
    kMeter.Id(100112).At(14, 20),
    kMeter.Id(100113).At(33, 20),
};
}  // namespace

void BuildOutputOverviewLayoutTable(CLayoutTableBuilder& table)
{
    table.Parent(kOverviewConfigSectionLayout).Add(kConfigRows);
    table.Parent(kOverviewPanSectionLayout).Add(kPanRows);
    table.Parent(kOverviewFaderSectionLayout).Add(kFaderRows);
    table.Parent(kOverviewMixSectionLayout).Add(kMixRows);
    table.Parent(kOverviewBankStripLayout).Add(kBankStripRows);
}

void AppendOutputOverviewLayoutTable(CGlobalResourceList& list)
{
    CLayoutTableBuilder table(list);
    BuildOutputOverviewLayoutTable(table);
}

void CGlobalResourcePool::InitialiseDynamicResourcesLNZOutputOverview()
{
    AppendOutputOverviewLayoutTable(*GetGlobalResourceList());
}
