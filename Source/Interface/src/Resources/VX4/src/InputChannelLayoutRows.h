#pragma once
// What the rows of the input-channel detail layout share: the area head, the up button, the touch
// indicators, the captions and the small labelled buttons; and the append functions of each area's
// rows, which the table calls in its order (InputChannelDetailLayout.cpp).
//
// Bindings are path type / path / parameter: path type 1 the input channels (path -1: the channel
// the area gives its controls), 29 the detail-area state of a GUI bay.

#include "InputChannelDetailLayout.h"
#include "LayoutRow.h"
#include "LayoutTableBuilder.h"

namespace InputChannelLayouts
{
using namespace Layout;

// The channel colour tabs: red, orange, yellow, light green, dark blue, light blue, pink, purple,
// dark green, teal, flesh, light yellow, black, mint, light purple, white.
inline constexpr int32_t kChannelColourTabs[16] = {179, 189, 192, 185, 181, 184, 193, 190,
                                                   182, 191, 183, 187, 180, 188, 186, 194};

// The area head: colour tab, channel name and (read-only) name prefix.
inline constexpr SLayoutRow kAreaHead[] = {
    Row(-1, kColourDisplayControl).At(3, 2).Flags(0x0).Bind(1, -1, 15).ImageList(kChannelColourTabs),  // enChannelColour
    Row(109, kEditBoxControl).Rect(62, 5, 221, 35).Flags(0x100).Bind(1, -1, 1),                       // enPathname
    Row(110, kEditBoxControl).Rect(27, 5, 62, 35).Flags(0x102).Bind(1, -1, 0),                        // enPathnamePrefix
};

// The up button of an area, bound to its section's select switch of the bay.
constexpr SLayoutRow UpButton(int32_t selectSwitch)
{
    return Row(100012, kUpDownBitmapButtonControlPathForced).At(176, 10).Flags(0x2).Images(6948, 6948).Bind(29, 0, selectSwitch);
}

// A touch indicator: the circle on a knob, bound to a touch switch of the bay, showing the knob's
// value through its rotary partner.
constexpr SLayoutRow Touch(int32_t id, int32_t x, int32_t y, int32_t touchSwitch, int32_t partnerRotary)
{
    return Row(id, kUpDownBitmapButtonControl).At(x, y).Flags(0x43804a).Images(14, 14).Bind(29, -1, touchSwitch).Partner(1, partnerRotary);
}

// A caption from the string table, drawn from its top-left point, bold, in pale blue.
constexpr SLayoutRow Caption(int32_t id, int32_t left, int32_t top, int32_t stringID, int32_t size)
{
    return Row(id, kStaticInternationalTextBoxControl)
        .Rect(left, top, left + 10, top + 10)
        .Flags(0x22)
        .Label(stringID)
        .InternationalFont(true)
        .Colour1(0xaad1f5feu)
        .FontSize(size);
}

// A small switch button of the channel with an image pair, a string-table caption and its offset.
constexpr SLayoutRow ChannelSwitch(int32_t x, int32_t y, uint32_t flags, int32_t parameter, int32_t up, int32_t down,
                                   int32_t stringID, int32_t dx, int32_t dy)
{
    return Row(-1, kUpDownBitmapButtonControlPathForced)
        .At(x, y)
        .Flags(flags)
        .Bind(1, -1, parameter)
        .Images(up, down)
        .Label(stringID)
        .Offset(dx, dy);
}

// A knob of the channel.
constexpr SLayoutRow Knob(int32_t id, int32_t x, int32_t y, uint32_t flags, int32_t parameter)
{
    return Row(id, kRotaryPot).At(x, y).Flags(flags).Bind(1, -1, parameter);
}

// The small white "source" / "dest" button that opens the patching page, black caption, white shadow.
constexpr SLayoutRow PatchButton(int32_t id, int32_t x, int32_t y, int32_t stringID)
{
    return Row(id, kUpDownBitmapButtonControlPathForced)
        .At(x, y)
        .Flags(0x3000002)
        .Images(6446, 6447)
        .Label(stringID)
        .Colours(0xff000000u, 0xffffffffu);
}

// A read-only text box that code fills ("yu" until then).
constexpr SLayoutRow ReadOnlyText(int32_t id, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return Row(id, kEditBoxControl).Rect(left, top, right, bottom).Flags(0x2).Text("yu");
}

// A drop-down list of routing destinations.
constexpr SLayoutRow DestinationList(int32_t id, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return Row(id, kDropDownListControlInsert)
        .Rect(left, top, right, bottom)
        .Flags(0x0)
        .ScrollBarAt(140, 17)
        .RollUpAt(140, 0)
        .DropDownHeight(200);
}

// A gain-reduction meter.
constexpr SLayoutRow GainReductionMeter(int32_t x, int32_t y, int32_t meter)
{
    return Control(kGenericMeterControl).At(x, y).Flags(0x1).Bind(1, -1, meter).Up(1059).Range(0, 140).Meter(false, false, true, true);
}

// Each area's rows without its up button and touch indicators, its up button, its touch
// indicators (for the areas that have them).
void AppendOverviewRowsToBanks(CLayoutTableBuilder& table);  // 303 rows 1-62
void AppendOverviewRowsAfterBanks(CLayoutTableBuilder& table);  // 303 rows 63-68
void AppendOverviewTouchIndicators(CLayoutTableBuilder& table);  // 303 row 69
void AppendConfigRows(CLayoutTableBuilder& table);
void AppendConfigUpButton(CLayoutTableBuilder& table);
void AppendConfigTouchIndicators(CLayoutTableBuilder& table);
void AppendDirectOutRows(CLayoutTableBuilder& table);
void AppendDirectOutUpButton(CLayoutTableBuilder& table);
void AppendCompressorRows(CLayoutTableBuilder& table);
void AppendCompressorUpButton(CLayoutTableBuilder& table);
void AppendCompressorTouchIndicators(CLayoutTableBuilder& table);
void AppendGateRows(CLayoutTableBuilder& table);
void AppendGateUpButton(CLayoutTableBuilder& table);
void AppendGateTouchIndicators(CLayoutTableBuilder& table);
void AppendInsertRows(CLayoutTableBuilder& table);
void AppendInsertUpButton(CLayoutTableBuilder& table);
void AppendEQRows(CLayoutTableBuilder& table);
void AppendEQUpButton(CLayoutTableBuilder& table);
void AppendEQTouchIndicators(CLayoutTableBuilder& table);
void AppendSendsRows(CLayoutTableBuilder& table);
void AppendSendsUpButton(CLayoutTableBuilder& table);
void AppendFaderRows(CLayoutTableBuilder& table);  // 315 rows 1-30
void AppendFaderTouchIndicators(CLayoutTableBuilder& table);  // 315 rows 31-32
void AppendSurroundFaderRows(CLayoutTableBuilder& table);  // 317, 318, 319 without their up buttons
void AppendFaderModeUpButtons(CLayoutTableBuilder& table, int32_t parent);  // one of 316-319

}  // namespace InputChannelLayouts
