#pragma once
// A layout row: the compact, constant form in which a generated layout table writes one control
// layout record. A row carries only the fields it sets; every other field keeps the start value of
// a fresh record, which is not always -1 (an unset DownBitmapID stays 0, an unset HighLightBitmapID
// stays -1). Setting a field to its start value is still setting it, and the row remembers it.
//
// Rows are built with chained constexpr setters, so a table's rows are constant data. A group of
// fields that many rows share is itself a row (a "macro") that the rows start from:
//
//     constexpr SLayoutRow kOkButton =
//         Control(kUpDownBitmapButtonControl).Flags(0x2).Images(6101, 6102).Unbound();
//     constexpr SLayoutRow kQueryBoxRows[] = {kOkButton.Id(105).At(150, 110), ...};
//
// Counted runs are plain loops that vary the fields of a macro with the pass counter:
//
//     for (int i = 0; i < 29; ++i)
//         table.Add(kGridNameBox.Id(5600 + i).At(0, 20 * i).To(55, 20 * i + 20));
//
// CLayoutTableBuilder (LayoutTableBuilder.h) turns rows into records.

#include <cstddef>
#include <cstdint>

namespace Layout
{

// The control factory's keys, named after their creators.
enum ELayoutControlType : int32_t
{
    kRotaryPot = 1,
    kUpDownBitmapButtonControl = 2,
    kDropDownListControl = 3,
    kSmallFaderControl = 4,
    kEditBoxControl = 5,
    kDropDownListControlEx1 = 6,
    kIntegerDisplayControl = 7,
    kIntegerButtonControl = 8,
    kBitmapFaderControl = 9,
    kSwitchDisplayControl = 10,
    kFloatDisplayControl = 11,
    kUpDownBitmapButtonControlPathForced = 12,
    kRegularListControl = 13,
    kUpDownHighlightBitmapButtonControl = 14,
    kEditBoxPathForcedControl = 15,
    kColourPick = 16,
    kTavikMeterControl = 17,
    kTavikVUMeterControl = 18,
    kBitmapDisplayControl = 19,
    kStaticColourTextBoxControl = 20,
    kDropDownListControlInsert = 21,
    kBitmapFaderRotaryControl = 22,
    kZevMeterControl = 23,
    kStaticTextBoxControl = 24,
    kGenericMeterControl = 25,
    kAnimationControl = 26,
    kGridControl = 27,
    kGenericMiniEffectsContainerControl = 28,
    kFloatButtonControl = 29,
    kByteDisplayControl = 30,
    kMultiLineEditBoxControl = 31,
    kSpinnerControl = 32,
    kFloatComparisonControl = 33,
    kChartControl = 34,
    kStaticInternationalTextBoxControl = 35,
    kGenericTabControl = 36,
    kProgressBarControl = 37,
    kColourDisplayControl = 38,
    kRoutingDisplayControl = 39,
    kMiniColourDisplayControl = 40,
    kNRTStatusBarControl = 41,
    kSurroundPannerControl = 42,
    kGenericSuperBitmapButton = 43,
    kDropDownListControlOut = 44,
    kCrossFadeGraphControl = 45,
    kDynamicEQGraphControl = 46,
    kMenu = 47,
    kBackwardNavigationButton = 48,
    kForwardNavigationButton = 49,
    kSpinnerControlWithIMG = 50,
    kByteDisplayNonUniformScaleControl = 51,
    kCustomMeterControl = 52,
    kCustomMeterNonUniformScaleControl = 53,
    kByteDisplayNonUniformXYScaleControl = 54,
    kSmartDynamics2DControl = 55,
    kCircularSliderControl = 56,
    kNumberSprite = 57,
    kGraphControlPoint = 58,
    kSpectrumAmplitudeScroller = 59,
};

// The name of a control type ("UpDownBitmapButtonControl"), or null for a number without one.
const char* LayoutControlTypeName(int32_t type);

// The fields a row can set, one bit each.
enum ELayoutField : uint64_t
{
    kSetResourceID = 1ull << 0,
    kSetResourceType = 1ull << 1,
    kSetTopLeft = 1ull << 2,
    kSetRightBottom = 1ull << 3,
    kSetFlags = 1ull << 4,
    kSetUpBitmapID = 1ull << 5,
    kSetDownBitmapID = 1ull << 6,
    kSetHighLightBitmapID = 1ull << 7,
    kSetSpinnerImages = 1ull << 8,
    kSetPathType = 1ull << 9,
    kSetPath = 1ull << 10,
    kSetParameter = 1ull << 11,
    kSetParameterText = 1ull << 12,
    kSetRotaryPartnerPathType = 1ull << 13,
    kSetRotaryPartnerParameter = 1ull << 14,
    kSetImageList = 1ull << 15,
    kSetText = 1ull << 16,
    kSetControlRange = 1ull << 17,
    kSetSBTopLeft = 1ull << 18,
    kSetRUTopLeft = 1ull << 19,
    kSetDropDownHeight = 1ull << 20,
    kSetMeterSize = 1ull << 21,
    kSetMeterStride = 1ull << 22,
    kSetMeterPeakDisplay = 1ull << 23,
    kSetPeakDecay = 1ull << 24,
    kSetForceUseBitmapID = 1ull << 25,
    kSetMeterBaseImageID = 1ull << 26,
    kSetSecondaryParameter = 1ull << 27,
    kSetAnimationTime = 1ull << 28,
    kSetColourParameter1 = 1ull << 29,
    kSetColourParameter2 = 1ull << 30,
    kSetOffsetFlag = 1ull << 31,
    kSetOffsetPoint = 1ull << 32,
    kSetSpecifyHighlight = 1ull << 33,
    kSetHighlightID = 1ull << 34,
    kSetHighlightIDTemp = 1ull << 35,
    kSetFilmStrip = 1ull << 36,
    kSetScale = 1ull << 37,
    // The six fields that tables assign in the record directly.
    kSetUTF8StringID = 1ull << 38,
    kSetInternationalFont = 1ull << 39,
    kSetSecondaryColourParameter = 1ull << 40,
    kSetFontSize = 1ull << 41,
    kSetUTF8StringIDToolTip = 1ull << 42,
    kSetSizeToText = 1ull << 43,
};

struct SLayoutPoint
{
    int32_t x = 0;
    int32_t y = 0;
};

// The image list of a row: either the ids of an array, in order, or `count` consecutive ids from
// `first` (the notation "images 6089-6098").
struct SLayoutImages
{
    const int32_t* ids = nullptr;
    int32_t count = 0;
    int32_t first = 0;
};

struct SLayoutRow
{
    uint64_t set = 0;

    int32_t resourceID = 0;
    int32_t resourceType = 0;
    SLayoutPoint topLeft;
    SLayoutPoint rightBottom;
    uint32_t flags = 0;
    int32_t upBitmapID = 0;
    int32_t downBitmapID = 0;
    int32_t highLightBitmapID = -1;
    // The spinner's further images: up-button fourth, down-button down, up, fourth and highlight.
    int32_t spinnerImages[5] = {0, 0, 0, 0, 0};
    int32_t pathType = -1;
    int32_t path = -1;
    int32_t parameter = -1;
    const char* parameterText = "";
    int32_t rotaryPartnerPathType = -1;
    int32_t rotaryPartnerParameter = -1;
    SLayoutImages images;
    const char* text = "";
    int32_t lowerControlRange = 0;
    int32_t upperControlRange = 0;
    SLayoutPoint sbTopLeft;
    SLayoutPoint ruTopLeft;
    int32_t dropDownHeight = 0;
    bool meterSize = false;
    bool meterStride = false;
    bool meterPeakDisplay = true;
    bool peakDecay = true;
    bool forceUseBitmapID = false;
    int32_t meterBaseImageID = 0;
    int32_t secondaryParameter = -1;
    float animationTime = 0.0f;
    uint32_t colourParameter1 = 0xFFFFFFFFu;
    uint32_t colourParameter2 = 0xFF000000u;
    bool offsetFlag = false;
    SLayoutPoint offsetPoint;
    bool specifyHighlight = false;
    int32_t highlightID = -1;
    int32_t highlightIDTemp = -1;
    int32_t numberOfStrips = 0;
    bool hasFilmStrip = false;
    const double* scaleX = nullptr;
    const double* scaleY = nullptr;
    int32_t scaleCount = 0;
    int32_t utf8StringID = -1;
    bool internationalFont = false;
    int32_t secondaryColourParameter = -1;
    int32_t fontSize = -1;
    int32_t utf8StringIDToolTip = -1;
    bool sizeToText = false;

    constexpr bool Sets(uint64_t field) const { return (set & field) != 0; }

    // Identity.
    constexpr SLayoutRow Id(int32_t id) const { SLayoutRow r = *this; r.resourceID = id; r.set |= kSetResourceID; return r; }
    constexpr SLayoutRow Type(int32_t type) const { SLayoutRow r = *this; r.resourceType = type; r.set |= kSetResourceType; return r; }

    // Place: TopLeft, RightBottom, or both; Size sets RightBottom from the TopLeft set before it.
    constexpr SLayoutRow At(int32_t x, int32_t y) const { SLayoutRow r = *this; r.topLeft = {x, y}; r.set |= kSetTopLeft; return r; }
    constexpr SLayoutRow To(int32_t x, int32_t y) const { SLayoutRow r = *this; r.rightBottom = {x, y}; r.set |= kSetRightBottom; return r; }
    constexpr SLayoutRow Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) const { return At(left, top).To(right, bottom); }
    constexpr SLayoutRow Size(int32_t width, int32_t height) const { return To(topLeft.x + width, topLeft.y + height); }

    constexpr SLayoutRow Flags(uint32_t value) const { SLayoutRow r = *this; r.flags = value; r.set |= kSetFlags; return r; }

    // Images: up and down, up only, the hover image, the image list.
    constexpr SLayoutRow Images(int32_t up, int32_t down) const { return Up(up).Down(down); }
    constexpr SLayoutRow Up(int32_t id) const { SLayoutRow r = *this; r.upBitmapID = id; r.set |= kSetUpBitmapID; return r; }
    constexpr SLayoutRow Down(int32_t id) const { SLayoutRow r = *this; r.downBitmapID = id; r.set |= kSetDownBitmapID; return r; }
    constexpr SLayoutRow HighLight(int32_t id) const { SLayoutRow r = *this; r.highLightBitmapID = id; r.set |= kSetHighLightBitmapID; return r; }
    constexpr SLayoutRow SpinnerImages(int32_t upFourth, int32_t downDown, int32_t downUp, int32_t downFourth, int32_t downHighLight) const
    {
        SLayoutRow r = *this;
        r.spinnerImages[0] = upFourth;
        r.spinnerImages[1] = downDown;
        r.spinnerImages[2] = downUp;
        r.spinnerImages[3] = downFourth;
        r.spinnerImages[4] = downHighLight;
        r.set |= kSetSpinnerImages;
        return r;
    }
    template <size_t N>
    constexpr SLayoutRow ImageList(const int32_t (&ids)[N]) const
    {
        SLayoutRow r = *this;
        r.images = {ids, static_cast<int32_t>(N), 0};
        r.set |= kSetImageList;
        return r;
    }
    // The consecutive ids first to last, both included.
    constexpr SLayoutRow ImageRange(int32_t first, int32_t last) const
    {
        SLayoutRow r = *this;
        r.images = {nullptr, last - first + 1, first};
        r.set |= kSetImageList;
        return r;
    }

    // Binding. Bind sets all three fields, or (without a path) PathType and Parameter; Unbound sets
    // PathType and Parameter to -1 and leaves Path alone, as most plain buttons do.
    constexpr SLayoutRow PathType(int32_t value) const { SLayoutRow r = *this; r.pathType = value; r.set |= kSetPathType; return r; }
    constexpr SLayoutRow Path(int32_t value) const { SLayoutRow r = *this; r.path = value; r.set |= kSetPath; return r; }
    constexpr SLayoutRow Parameter(int32_t value) const { SLayoutRow r = *this; r.parameter = value; r.set |= kSetParameter; return r; }
    constexpr SLayoutRow Bind(int32_t pathTypeValue, int32_t pathValue, int32_t parameterValue) const { return PathType(pathTypeValue).Path(pathValue).Parameter(parameterValue); }
    constexpr SLayoutRow Bind(int32_t pathTypeValue, int32_t parameterValue) const { return PathType(pathTypeValue).Parameter(parameterValue); }
    constexpr SLayoutRow Unbound() const { return Bind(-1, -1); }
    constexpr SLayoutRow ParameterText(const char* value) const { SLayoutRow r = *this; r.parameterText = value; r.set |= kSetParameterText; return r; }
    constexpr SLayoutRow Partner(int32_t pathTypeValue, int32_t parameterValue) const
    {
        SLayoutRow r = *this;
        r.rotaryPartnerPathType = pathTypeValue;
        r.rotaryPartnerParameter = parameterValue;
        r.set |= kSetRotaryPartnerPathType | kSetRotaryPartnerParameter;
        return r;
    }

    // The record's literal text (never a string id: see Label).
    constexpr SLayoutRow Text(const char* value) const { SLayoutRow r = *this; r.text = value; r.set |= kSetText; return r; }
    constexpr SLayoutRow Range(int32_t lower, int32_t upper) const
    {
        SLayoutRow r = *this;
        r.lowerControlRange = lower;
        r.upperControlRange = upper;
        r.set |= kSetControlRange;
        return r;
    }

    // Drop-down lists: the open height, the roll-up button and the scroll bar (relative to the list).
    constexpr SLayoutRow DropDownHeight(int32_t value) const { SLayoutRow r = *this; r.dropDownHeight = value; r.set |= kSetDropDownHeight; return r; }
    constexpr SLayoutRow RollUpAt(int32_t x, int32_t y) const { SLayoutRow r = *this; r.ruTopLeft = {x, y}; r.set |= kSetRUTopLeft; return r; }
    constexpr SLayoutRow ScrollBarAt(int32_t x, int32_t y) const { SLayoutRow r = *this; r.sbTopLeft = {x, y}; r.set |= kSetSBTopLeft; return r; }

    // Meters: the four options that meter rows set together, and the rarer ones.
    constexpr SLayoutRow Meter(bool size, bool stride, bool peakDisplay, bool decay) const
    {
        SLayoutRow r = *this;
        r.meterSize = size;
        r.meterStride = stride;
        r.meterPeakDisplay = peakDisplay;
        r.peakDecay = decay;
        r.set |= kSetMeterSize | kSetMeterStride | kSetMeterPeakDisplay | kSetPeakDecay;
        return r;
    }
    constexpr SLayoutRow ForceUseBitmapID(bool value) const { SLayoutRow r = *this; r.forceUseBitmapID = value; r.set |= kSetForceUseBitmapID; return r; }
    constexpr SLayoutRow MeterBaseImageID(int32_t value) const { SLayoutRow r = *this; r.meterBaseImageID = value; r.set |= kSetMeterBaseImageID; return r; }
    constexpr SLayoutRow SecondaryParameter(int32_t value) const { SLayoutRow r = *this; r.secondaryParameter = value; r.set |= kSetSecondaryParameter; return r; }
    constexpr SLayoutRow AnimationTime(float seconds) const { SLayoutRow r = *this; r.animationTime = seconds; r.set |= kSetAnimationTime; return r; }
    constexpr SLayoutRow FilmStrip(int32_t strips) const
    {
        SLayoutRow r = *this;
        r.numberOfStrips = strips;
        r.hasFilmStrip = true;
        r.set |= kSetFilmStrip;
        return r;
    }
    template <size_t N>
    constexpr SLayoutRow Scale(const double (&x)[N], const double (&y)[N]) const
    {
        SLayoutRow r = *this;
        r.scaleX = x;
        r.scaleY = y;
        r.scaleCount = static_cast<int32_t>(N);
        r.set |= kSetScale;
        return r;
    }

    // Caption colours (packed 0xAABBGGRR): text and text shadow.
    constexpr SLayoutRow Colour1(uint32_t value) const { SLayoutRow r = *this; r.colourParameter1 = value; r.set |= kSetColourParameter1; return r; }
    constexpr SLayoutRow Colour2(uint32_t value) const { SLayoutRow r = *this; r.colourParameter2 = value; r.set |= kSetColourParameter2; return r; }
    constexpr SLayoutRow Colours(uint32_t text, uint32_t shadow) const { return Colour1(text).Colour2(shadow); }

    // The caption shift: the offset flag 1 with its point.
    constexpr SLayoutRow Offset(int32_t x, int32_t y) const
    {
        SLayoutRow r = *this;
        r.offsetFlag = true;
        r.offsetPoint = {x, y};
        r.set |= kSetOffsetFlag | kSetOffsetPoint;
        return r;
    }
    // The glow images: SpecifyHighlight 1 with HighlightID and HighlightIDTemp.
    constexpr SLayoutRow Glow(int32_t id, int32_t idTemp) const
    {
        SLayoutRow r = *this;
        r.specifyHighlight = true;
        r.highlightID = id;
        r.highlightIDTemp = idTemp;
        r.set |= kSetSpecifyHighlight | kSetHighlightID | kSetHighlightIDTemp;
        return r;
    }

    // String ids: the label (UTF8StringID; it sets the label only, never the record's Text) and
    // the tool-tip; Labels sets both to one id.
    constexpr SLayoutRow Label(int32_t id) const { SLayoutRow r = *this; r.utf8StringID = id; r.set |= kSetUTF8StringID; return r; }
    constexpr SLayoutRow ToolTip(int32_t id) const { SLayoutRow r = *this; r.utf8StringIDToolTip = id; r.set |= kSetUTF8StringIDToolTip; return r; }
    constexpr SLayoutRow Labels(int32_t id) const { return Label(id).ToolTip(id); }
    constexpr SLayoutRow InternationalFont(bool value) const { SLayoutRow r = *this; r.internationalFont = value; r.set |= kSetInternationalFont; return r; }
    constexpr SLayoutRow SecondaryColour(int32_t value) const { SLayoutRow r = *this; r.secondaryColourParameter = value; r.set |= kSetSecondaryColourParameter; return r; }
    constexpr SLayoutRow FontSize(int32_t points) const { SLayoutRow r = *this; r.fontSize = points; r.set |= kSetFontSize; return r; }
    constexpr SLayoutRow SizeToText(bool value) const { SLayoutRow r = *this; r.sizeToText = value; r.set |= kSetSizeToText; return r; }
};

// A row of one control type, the start of every row or macro.
constexpr SLayoutRow Control(int32_t type) { return SLayoutRow{}.Type(type); }
// A row with its resource id and control type.
constexpr SLayoutRow Row(int32_t id, int32_t type) { return Control(type).Id(id); }

}  // namespace Layout
