// The controls of one graphic EQ of the pool (parent 199, path type 8), which the masters, matrix
// and sub-mix EQ areas create after their own rows and point at the graphic EQ inserted on their
// bus (resource ids 3000-3048, each once): 31 band faders, the filter block (frequency knobs, a
// ring key and a small key per filter on its in-switch, two slope keys), the in key, the mode
// display and key, and the meter. The ids do not follow the screen: the left pass-filter knob 3031
// is the high-pass frequency, the left slope key 3035 the high-pass slope.
//
// Every row is on path -1: the faders, knobs, mode display and key and the meter set it; the
// eleven buttons leave it.

#include "SubMixLayoutRows.h"

namespace SubMixLayouts
{
namespace
{

// A latching button of the pool graphic EQ on one of its switches.
constexpr SLayoutRow GEQSwitch(int32_t id, int32_t x, int32_t y, int32_t up, int32_t down, int32_t parameter)
{
    return Row(id, kUpDownBitmapButtonControl).At(x, y).Flags(0x3).Images(up, down).Bind(kGEQPool, parameter);
}
// A mini knob of a filter frequency.
constexpr SLayoutRow GEQFrequencyKnob(int32_t id, int32_t x, int32_t y, int32_t parameter)
{
    return Row(id, kRotaryPot).At(x, y).Flags(0x4).Bind(kGEQPool, -1, parameter);
}

inline constexpr int32_t kModePictures[3] = {6245, 6246, 6246};

constexpr SLayoutRow kFiltersAndMode[] = {
    GEQSwitch(3038, 105, 91, 6243, 6244, 3),   // enGEQHighPassIn, ring
    GEQSwitch(3037, 139, 91, 6243, 6244, 2),   // enGEQLowPassIn, ring
    GEQSwitch(3040, 105, 127, 6243, 6244, 4),  // enGEQLowNotchIn, ring
    GEQSwitch(3039, 139, 127, 6243, 6244, 5),  // enGEQHighNotchIn, ring
    GEQSwitch(3046, 129, 99, 953, 952, 3),     // enGEQHighPassIn
    GEQSwitch(3045, 162, 99, 953, 952, 2),     // enGEQLowPassIn
    GEQSwitch(3048, 129, 134, 953, 952, 4),    // enGEQLowNotchIn
    GEQSwitch(3047, 162, 134, 953, 952, 5),    // enGEQHighNotchIn
    GEQFrequencyKnob(3031, 109, 94, 32),       // enGEQHPFrequency
    GEQFrequencyKnob(3032, 143, 94, 31),       // enGEQLPFrequency
    GEQFrequencyKnob(3033, 109, 130, 33),      // enGEQLowNotchFrequency
    GEQFrequencyKnob(3034, 143, 130, 34),      // enGEQHighNotchFrequency
    GEQSwitch(3035, 107, 119, 6245, 6246, 1),  // enGEQHighPassSlope
    GEQSwitch(3036, 141, 119, 6245, 6246, 0),  // enGEQLowPassSlope
    GEQSwitch(3041, 172, 97, 6247, 6248, 6),   // enGEQIn
    Row(3042, kIntegerDisplayControl).At(172, 137).Flags(0x0).Bind(kGEQPool, -1, 0).ImageList(kModePictures),  // enGEQMode
    Row(3044, kIntegerButtonControl).At(172, 137).Flags(0x28000).Images(6237, 6237).Bind(kGEQPool, -1, 0).Range(0, 1),  // enGEQMode
    Row(3043, kZevMeterControl).At(181, 106).Flags(0x0).Bind(kGEQPool, -1, 0).Meter(true, false, true, true).Range(0, 244),  // enGEQMeter
};

}  // namespace

void AppendPoolGEQRows(CLayoutTableBuilder& table)
{
    table.Parent(kPoolGEQLayout);
    // Band i + 1 (enGEQBand1 + i): a vertical mini fader with 29 pixels of travel, 5 pixels apart.
    for (int32_t i = 0; i < 31; ++i)
        table.Add(Row(3000 + i, kBitmapFaderRotaryControl).At(17 + 5 * i, 49).Flags(0x0).Bind(kGEQPool, -1, i).Up(6223).Range(0, 29));
    table.Add(kFiltersAndMode);
}

}  // namespace SubMixLayouts
