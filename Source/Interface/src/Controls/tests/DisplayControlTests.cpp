// Meters, value displays, texts, tabs, pictures, value and colour controls and the chart against
// the parameter store, with a hand-moved clock.

#include "ControlFactory.h"
#include "ControlLaws.h"
#include "ControlsTestSupport.h"
#include "ImageListDisplays.h"
#include "Meters.h"
#include "ParameterAddressing.h"
#include "TextAndPictureControls.h"
#include "ValueControls.h"
#include "GlobalData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using ctltest::FakeImage;
using ctltest::LayoutRecord;
using ctltest::ManualClock;
using ctltest::RecordingWnd;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

constexpr long kPage = 4400;
constexpr int kMeterPath = 0;

class Displays : public ::testing::Test
{
protected:
    std::vector<std::string> log;
    RecordingWnd page{&log, "page", false};
    CBMAContainer& store = *m_cbaConsoleData;

    void SetUp() override
    {
        ctltest::Images();
        SetWndClock(&ManualClock::Read);
        store.SetWriteLocally(true);
        ControlFactoryCreator::Register();
        // One image list of 40 frames, 10 x 10 pixels, ids 9000...
        for (int i = 0; i < 40; ++i)
            FakeImage(9000 + i, 10, 10);
    }
    void TearDown() override
    {
        SetWndClock(nullptr);
        g_apFocusedObjectMap.clear();
        g_apLastWndMouseDown.clear();
        store.SetPPC(enPPCRotaryMessage, enGlobals, 0, 3, 0.5f, false, false);
        store.SetPPC(enPPCSwitchMessage, enGlobals, 0, 1, 0, false, false);
    }
    CGlobalResourceDescriptor Record(int type, int images, int pathType = enVirtualMicInputs, int parameter = 0)
    {
        CGlobalResourceDescriptor r = LayoutRecord(type, kPage, 10, 20, pathType, kMeterPath, parameter);
        for (int i = 0; i < images; ++i)
            r.AddImageToList(9000 + i);
        return r;
    }
    template <class T>
    T* Create(CGlobalResourceDescriptor r)
    {
        return dynamic_cast<T*>(ControlFactoryCreator::CreateControl(int(r.GetResourceType()), &page, kPage, r));
    }
    void Meter(unsigned char v) { store.SetPPC(enPPCMeterMessage, enVirtualMicInputs, kMeterPath, 0, v, false, false); }
    float Rotary(int pathType, int path, int parameter)
    {
        float v = -9.f;
        store.GetPPC(enPPCRotaryMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, v);
        return v;
    }
};

TEST_F(Displays, AddressesUsedByTheTestsExist)
{
    ASSERT_TRUE(ParameterAddressing::IsValidAddress(enPPCMeterMessage, enVirtualMicInputs, kMeterPath, 0));
    ASSERT_TRUE(ParameterAddressing::IsValidAddress(enPPCRotaryMessage, enGlobals, 0, 3));
    ASSERT_TRUE(ParameterAddressing::IsValidAddress(enPPCSwitchMessage, enGlobals, 0, 1));
    ASSERT_TRUE(ParameterAddressing::IsValidAddress(enPPCRotaryMessage, enVirtualMicInputs, 0, 2));
}

// ---- rescalers and byte displays ----

TEST_F(Displays, ByteDisplaysMapBytesOntoImagesThroughTheirRescalers)
{
    const std::vector<double> bp33 = {-30, -26, -22, -18, -15, -12, -10, -8, -6, -5, -4, -3, -2, -1, 0, 1, 2,
                                      3,   4,   5,   6,   7,   8,   9,   10, 11, 12, 13, 14, 15, 16, 17, 18};
    const std::vector<double> bp11 = {-30, -18, -10, -4, 0, 3, 6, 9, 12, 15, 18};
    const std::vector<double> xs = {0, 80, 100, 120, 136, 148, 152, 156, 160, 164, 168, 172, 173};
    const std::vector<double> ys = {0, 11, 19, 29, 42, 49, 53, 58, 66, 74, 80, 89, 90};
    struct Case
    {
        int type, images, range;
        const std::vector<double>* x;
        const std::vector<double>* y;
        unsigned char value;
        int index;
    } cases[] = {
        {30, 16, 255, nullptr, nullptr, 0, 0},   {30, 16, 255, nullptr, nullptr, 8, 1},
        {30, 16, 255, nullptr, nullptr, 255, 15}, {30, 16, 0, nullptr, nullptr, 200, 0},  // empty range
        {51, 33, 244, &bp33, nullptr, 0, 0},     {51, 33, 244, &bp33, nullptr, 61, 3},
        {51, 33, 244, &bp33, nullptr, 97, 6},    {51, 33, 244, &bp33, nullptr, 96, 5},
        {51, 33, 244, &bp33, nullptr, 244, 32},  {51, 21, 244, &bp11, nullptr, 61, 2},
        {51, 21, 244, &bp11, nullptr, 243, 19},  {51, 21, 244, &bp11, nullptr, 244, 20},
        {54, 90, 173, &xs, &ys, 40, 6},          {54, 90, 173, &xs, &ys, 150, 51},
        {54, 90, 173, &xs, &ys, 173, 89},        {54, 90, 173, &xs, &ys, 255, 89},
    };
    for (const Case& c : cases)
    {
        FakeImage(9100, 10, 10);
        CGlobalResourceDescriptor r = Record(c.type, std::min(c.images, 40));
        for (int i = 40; i < c.images; ++i)
            r.AddImageToList(9000);  // lists longer than the stand-in set repeat a picture
        r.SetControlRange(0, c.range);
        if (c.x)
            for (double v : *c.x)
                r.m_adScaleX.Add(v);
        if (c.y)
            for (double v : *c.y)
                r.m_adScaleY.Add(v);
        CWnd* display = ControlFactoryCreator::CreateControl(c.type, &page, kPage, r);
        ASSERT_NE(display, nullptr);
        display->forwardshimSetPath(kMeterPath);
        Meter(c.value);
        display->OnUpdateControlWithGlobalData();
        int index = -1;
        if (auto* u = dynamic_cast<CByteDisplayControl<UniformRescaler>*>(display))
            index = u->m_nImageIndex;
        else if (auto* n = dynamic_cast<CByteDisplayControl<NonUniformRescaler>*>(display))
            index = n->m_nImageIndex;
        else if (auto* xy = dynamic_cast<CByteDisplayControl<NonUniformXYRescaler>*>(display))
            index = xy->m_nImageIndex;
        EXPECT_EQ(index, c.index) << "type " << c.type << " byte " << int(c.value);
    }
}

TEST_F(Displays, IndicesRoundHalvesUpAndClampIntoTheList)
{
    struct Case
    {
        double scaled;
        int index;
    } cases[] = {{2.5, 3}, {2.4999, 2}, {-0.7, 0}, {99.0, 15}, {std::nan(""), 0},
                 {std::numeric_limits<double>::infinity(), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ctlsupport::ClampIndex(ctlsupport::RoundIndex(c.scaled), 16), c.index) << c.scaled;

    NonUniformRescaler one;
    one.m_vecBreakpoints = {5.0};
    one.m_dOutputHigh = 7;
    EXPECT_EQ(one.Scale(0), 7.0);
    NonUniformRescaler none;  // an empty table and an empty range answer the top end
    none.m_dOutputHigh = 3;
    EXPECT_EQ(none.Scale(100), 3.0);
    NonUniformXYRescaler shortOutputs;  // points without an output are not used
    shortOutputs.m_vecInputPoints = {0, 10, 20};
    shortOutputs.m_vecOutputPoints = {0, 4};
    EXPECT_DOUBLE_EQ(shortOutputs.Scale(5), 2.0);
    EXPECT_DOUBLE_EQ(shortOutputs.Scale(15), 4.0);
}

TEST_F(Displays, FilmStripMeterShowsOneUntilItsInstanceHasSettledThenScales)
{
    auto* meter = Create<CCustomMeter<UniformRescaler>>([&] {
        CGlobalResourceDescriptor r = Record(52, 20);
        r.SetControlRange(0, 244);
        return r;
    }());
    ASSERT_NE(meter, nullptr);
    meter->forwardshimSetPath(kMeterPath);
    Meter(244);
    for (int i = 0; i < 300; ++i)
    {
        meter->OnUpdateControlWithGlobalData();
        ASSERT_EQ(meter->m_nLevelFrame, 0) << "update " << i;
    }
    struct Case
    {
        unsigned char v;
        int frame;
    } cases[] = {{0, 0}, {12, 0}, {13, 1}, {207, 8}, {208, 9}, {244, 9}, {255, 9}};
    for (const Case& c : cases)
    {
        Meter(c.v);
        meter->OnUpdateControlWithGlobalData();
        EXPECT_EQ(meter->m_nLevelFrame, c.frame) << int(c.v);
    }

    // The non-uniform instance counts apart; once settled its scale reaches both ends.
    auto* scaled = Create<CCustomMeter<NonUniformRescaler>>([&] {
        CGlobalResourceDescriptor r = Record(53, 20);
        r.SetControlRange(0, 244);
        for (double v : {-30, -18, -10, -4, 0, 3, 6, 9, 12, 15, 18})
            r.m_adScaleX.Add(v);
        return r;
    }());
    ASSERT_NE(scaled, nullptr);
    scaled->forwardshimSetPath(kMeterPath);
    for (int i = 0; i < 300; ++i)
        scaled->OnUpdateControlWithGlobalData();
    Meter(0);
    scaled->OnUpdateControlWithGlobalData();
    EXPECT_EQ(scaled->m_nLevelFrame, 0);
    Meter(244);
    scaled->OnUpdateControlWithGlobalData();
    EXPECT_EQ(scaled->m_nLevelFrame, 9);

    // A channel change moves only a meter whose parameter and path type are set.
    CCustomMeter<UniformRescaler> unbound;
    unbound.m_nPathType = enVirtualMicInputs;
    unbound.SetChannelNumber(4);
    EXPECT_EQ(unbound.m_nPath, -1);
}

TEST_F(Displays, ImageListControlsWithoutImagesAreNotCreated)
{
    const int owned = page.GetOwnedCount();
    for (int type : {7, 10, 11, 26, 29, 30, 36, 38, 39, 40, 51, 52, 53, 54})
    {
        CGlobalResourceDescriptor r = Record(type, 0);
        EXPECT_EQ(ControlFactoryCreator::CreateControl(type, &page, kPage, r), nullptr) << type;
    }
    EXPECT_EQ(page.GetOwnedCount(), owned);
    EXPECT_EQ(page.GetChildCount(), 0);
}

TEST_F(Displays, EveryControlTypeIsBuiltByTheFactoryAsItsClass)
{
    struct Case
    {
        int type;
        const char* name;
    } cases[] = {{7, "CIntegerDisplayControl"},   {10, "CIntegerDisplayControl"},   {11, "CFloatDisplayControl"},
                 {16, "CColourPicker"},           {17, "CTavikMeter"},              {18, "CTavikVUMeter"},
                 {19, "CBitmapDisplayControl"},   {20, "CStaticText"},              {23, "CZevMeter"},
                 {24, "CStaticText"},             {25, "CGenericMeter"},            {29, "CFloatButtonControl"},
                 {30, "CByteDisplayControl"},     {32, "CSpinner"},                 {33, "CFloatComparisonControl"},
                 {34, "CChartControl"},           {35, "CStaticText"},              {36, "CTabControl"},
                 {37, "CProgressBarControl"},     {38, "CColourDisplayControl"},    {40, "CMiniColourDisplayControl"},
                 {41, "CNRTStatusBarControl"},    {50, "CSpinner"},                 {51, "CByteDisplayControl"},
                 {52, "CCustomMeter"},            {53, "CCustomMeter"},             {54, "CByteDisplayControl"},
                 {57, "NumberSprite"}};
    for (const Case& c : cases)
    {
        CGlobalResourceDescriptor r = Record(c.type, 4);
        r.SetUpBitmapID(9000);
        r.SetDownBitmapID(9001);
        CWnd* control = ControlFactoryCreator::CreateControl(c.type, &page, kPage, r);
        ASSERT_NE(control, nullptr) << c.type;
        EXPECT_EQ(control->GetObjectName(), c.name) << c.type;
        EXPECT_EQ(control->GetResourceID(), r.GetResourceID());
        EXPECT_EQ(control->GetWindowRect().left, 10) << c.type;
    }
}

// ---- integer, switch, float displays ----

TEST_F(Displays, IntegerDisplayShowsInRangeValuesAndTurnsAsASmallKnob)
{
    struct Case
    {
        int value, image;
    } values[] = {{5, 0}, {-1, 0}, {3, 3}, {4, 0}};
    CGlobalResourceDescriptor r = Record(7, 4, enVirtualMicInputs, 2);
    r.SetFlags(0x01);
    auto* knob = Create<CIntegerDisplayControl>(r);
    ASSERT_NE(knob, nullptr);
    for (const Case& c : values)
    {
        store.SetPPC(enPPCIntegerMessage, enVirtualMicInputs, kMeterPath, 2, c.value, false, false);
        knob->OnUpdateControlWithGlobalData();
        EXPECT_EQ(knob->m_nValue, c.image) << c.value;
    }
    store.SetPPC(enPPCIntegerMessage, enVirtualMicInputs, kMeterPath, 2, 3, false, false);
    knob->OnUpdateControlWithGlobalData();
    EXPECT_EQ(knob->m_nAngle, 201);

    // A press 18 pixels from the knob centre is not taken; 17 is.
    const CPoint centre(knob->GetWindowRect().left + 26, knob->GetWindowRect().top + 25);
    EXPECT_TRUE(knob->OnLButtonDown(CPoint(centre.x + 18, centre.y)));
    EXPECT_FALSE(knob->OnLButtonDown(CPoint(centre.x + 17, centre.y)));
    knob->OnMouseMove(CPoint(centre.x + 400, centre.y));  // to the right-hand stop
    EXPECT_EQ(knob->m_nAngle, 269);
    int written = -1;
    store.GetPPC(enPPCIntegerMessage, enVirtualMicInputs, kMeterPath, 2, written);
    EXPECT_EQ(written, 3);
    knob->OnMouseMove(CPoint(centre.x + 399, centre.y));  // back from the stop turns at once
    EXPECT_EQ(knob->m_nAngle, 268);
    EXPECT_FALSE(knob->OnLButtonUp(centre));
    ASSERT_FALSE(page.notes.empty());
    EXPECT_EQ(page.notes.back().code, unsigned(enNotifyRelease));

    // From angle 0 a drag to the left keeps 0 and writes nothing.
    store.SetPPC(enPPCIntegerMessage, enVirtualMicInputs, kMeterPath, 2, 0, false, false);
    knob->OnUpdateControlWithGlobalData();
    knob->OnLButtonDown(centre);
    store.SetPPC(enPPCIntegerMessage, enVirtualMicInputs, kMeterPath, 2, 2, false, false);
    knob->OnMouseMove(CPoint(centre.x - 30, centre.y));
    store.GetPPC(enPPCIntegerMessage, enVirtualMicInputs, kMeterPath, 2, written);
    EXPECT_EQ(written, 2);
    knob->OnLButtonUp(centre);

    // Switch displays only report; flag 0x02 leaves presses to the windows below.
    auto* sw = Create<CIntegerDisplayControl>(Record(10, 2, enVirtualMicInputs, 4));
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->m_nPath, -1);
    sw->SetChannelNumber(kMeterPath);
    page.notes.clear();
    const CPoint inside(sw->GetWindowRect().left + 1, sw->GetWindowRect().top + 1);
    EXPECT_FALSE(sw->OnLButtonDown(inside));
    EXPECT_FALSE(sw->OnLButtonUp(inside));
    ASSERT_EQ(page.notes.size(), 2u);
    EXPECT_EQ(page.notes[0].code, unsigned(enNotifyPress));
    EXPECT_EQ(page.notes[1].code, unsigned(enNotifyRelease));
    CGlobalResourceDescriptor ignoring = Record(7, 4);
    ignoring.SetFlags(0x03);
    auto* deaf = Create<CIntegerDisplayControl>(ignoring);
    EXPECT_TRUE(deaf->OnLButtonDown(CPoint(deaf->GetWindowRect().left + 26, deaf->GetWindowRect().top + 25)));
}

TEST_F(Displays, FloatDisplayCutsTheRangeIntoImages)
{
    struct Case
    {
        bool toLast;
        int images;
        float value;
        int image;
    } cases[] = {{false, 5, 0.f, 0},  {false, 5, 0.19f, 0}, {false, 5, 0.2f, 1},  {false, 5, 0.99f, 4},
                 {false, 5, 1.f, 4},  {true, 5, 0.24f, 0},  {true, 5, 0.25f, 1},  {true, 5, 0.99f, 3},
                 {true, 5, 1.f, 4},   {false, 5, -0.5f, 0}, {false, 5, 3.f, 4},   {false, 1, 0.7f, 0},
                 {false, 5, std::nanf(""), 0}};
    for (const Case& c : cases)
    {
        CGlobalResourceDescriptor r = Record(11, c.images, enVirtualMicInputs, 2);
        if (c.toLast)
            r.SetFlags(0x1000);
        auto* display = Create<CFloatDisplayControl>(r);
        ASSERT_NE(display, nullptr);
        display->forwardshimSetPath(0);
        store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 2, c.value, false, false);
        display->OnUpdateControlWithGlobalData();
        EXPECT_EQ(display->m_nImageIndex, c.image) << c.value << (c.toLast ? " to last" : "");
    }
}

// ---- number sprite ----

TEST_F(Displays, NumberSpriteShowsFourDigitsOfTheLogarithmicRange)
{
    FakeImage(9200, 20, 300);  // digit strip: 30-pixel glyphs
    NumberSprite sprite;
    sprite.SetSpriteImage(9200);
    sprite.SetValueRange(30.f, 9000.f);
    sprite.SetNumberOfDigits(4);
    auto digits = [&] {
        std::string s;
        for (int i = sprite.m_nNumberOfDigits - 1; i >= 0; --i)
            s += char('0' + sprite.m_anDigits[i]);
        return s;
    };
    struct Case
    {
        float position;
        const char* shown;
    } cases[] = {{0.f, "0030"}, {1.f, "9000"}, {0.5f, "0520"}};
    for (const Case& c : cases)
    {
        sprite.SetSpriteValue(c.position, 1);
        EXPECT_EQ(digits(), c.shown) << c.position;
    }
    // Changes under 0.001 keep the digits.
    sprite.SetSpriteValue(0.5f, 1);
    for (float p : {0.5005f, 0.501f})
    {
        sprite.m_anDigits[0] = 9;
        sprite.SetSpriteValue(p, 1);
        EXPECT_EQ(sprite.m_anDigits[0], 9) << p;
        sprite.m_anDigits[0] = 0;
    }
    for (float p : {0.502f, 0.498f})
    {
        sprite.SetSpriteValue(0.5f, 1);
        sprite.m_anDigits[0] = 9;
        sprite.SetSpriteValue(p, 1);
        EXPECT_NE(sprite.m_anDigits[0], 9) << p;
    }
    sprite.SetNumberOfDigits(2);
    sprite.SetSpriteValue(0.2f, 1);
    sprite.SetSpriteValue(0.5f, 1);
    EXPECT_EQ(digits(), "20");
    sprite.SetNumberOfDigits(4);
    // Digit 7 is cut from rows 210 to 240.
    sprite.SetSpriteValue(0.f, 1);
    sprite.m_fSpriteValue = -1.f;
    sprite.SetValueRange(7.f, 9000.f);
    sprite.SetSpriteValue(0.f, 1);
    EXPECT_EQ(sprite.m_arcDigitSource[0].top, 210);
    EXPECT_EQ(sprite.m_arcDigitSource[0].bottom, 240);

    // Large, non-finite and out-of-range inputs keep to four cells of real digits.
    struct Bad
    {
        float min, max, position;
        const char* shown;
    } bad[] = {{30.f, 1e9f, 1.f, nullptr},     {30.f, 9000.f, std::nanf(""), "0030"},
               {30.f, 9000.f, 7.f, "9000"},    {30.f, 9000.f, -3.f, "0030"},
               {-5.f, 9000.f, 0.5f, "0000"},   {30.f, std::numeric_limits<float>::infinity(), 0.5f, "0030"}};
    for (const Bad& b : bad)
    {
        sprite.SetValueRange(b.min, b.max);
        sprite.m_fSpriteValue = -100.f;
        sprite.SetSpriteValue(b.position, 1);
        if (b.shown)
        {
            EXPECT_EQ(digits(), b.shown) << b.min << ".." << b.max << " @ " << b.position;
        }
        for (int d : sprite.m_anDigits)
            EXPECT_TRUE(d >= 0 && d <= 9);
        for (const CRect& source : sprite.m_arcDigitSource)
        {
            EXPECT_GE(source.top, 0);
            EXPECT_LE(source.bottom, 300);
        }
    }
    sprite.SetNumberOfDigits(9);
    EXPECT_EQ(sprite.m_nNumberOfDigits, 4);
    sprite.SetNumberOfDigits(0);
    EXPECT_EQ(sprite.m_nNumberOfDigits, 1);
}

// ---- bar and generic meters ----

TEST_F(Displays, BarMeterScalesToItsImageAndHoldsThenDecaysItsPeak)
{
    FakeImage(1062, 20, 80);
    FakeImage(1063, 20, 40);
    CTavikMeter meter;
    meter.SetBinding(enPPCMeterMessage, enVirtualMicInputs, kMeterPath, 0);
    meter.m_nUpperRange = 244;
    struct Level
    {
        unsigned char v;
        int level;
    } levels[] = {{244, 80}, {122, 40}, {0, 0}, {255, 80}};
    for (const Level& l : levels)
    {
        Meter(l.v);
        meter.OnUpdateControlWithGlobalData();
        EXPECT_EQ(meter.m_nLevel, l.level) << int(l.v);
    }
    meter.m_nUpperRange = 0;
    meter.SetAudioLevel(static_cast<unsigned char>(200));
    EXPECT_EQ(meter.m_nLevel, 0);
    meter.m_nUpperRange = 244;

    // Hold knob at 0.5: T = 1.55 s.
    struct Decay
    {
        float knob;
        double after;
        int peak;
    } decays[] = {{0.5f, 1.5, 60}, {0.5f, 2.549, 30}, {0.5f, 3.549, 20}, {1.0f, 10.0, 60}};
    for (const Decay& d : decays)
    {
        store.SetPPC(enPPCRotaryMessage, enGlobals, 0, 3, d.knob, false, false);
        meter.OnNotifyChild(nullptr, kNotifyResetPeaks, 0, 0, 0, 0);
        meter.SetAudioLevel(static_cast<unsigned char>(183));  // 183 / 244 x 80 = 60
        ManualClock::Advance(d.after);
        meter.SetAudioLevel(static_cast<unsigned char>(0));
        EXPECT_EQ(meter.m_nShownPeak, d.peak) << d.knob << " after " << d.after;
    }

    // Peak decay 0 drops the peak after 1.5 s; any other value leaves the peak alone.
    meter.SetPeakDecay(false);
    meter.OnNotifyChild(nullptr, kNotifyResetPeaks, 0, 0, 0, 0);
    meter.SetAudioLevel(static_cast<unsigned char>(183));
    ManualClock::Advance(1.4);
    meter.SetAudioLevel(static_cast<unsigned char>(0));
    EXPECT_EQ(meter.m_nShownPeak, 60);
    ManualClock::Advance(0.2);
    meter.SetAudioLevel(static_cast<unsigned char>(0));
    EXPECT_EQ(meter.m_nShownPeak, 0);
    meter.m_byPeakDecay = 7;  // shows the held peak and never raises it
    meter.SetAudioLevel(static_cast<unsigned char>(244));
    EXPECT_EQ(meter.m_nShownPeak, 60);
    EXPECT_EQ(meter.m_nLevel, 80);

    // The reset empties the peak; the next update raises it to the level again.
    meter.SetPeakDecay(true);
    Meter(122);
    meter.OnUpdateControlWithGlobalData();
    EXPECT_TRUE(meter.OnNotifyChild(nullptr, kNotifyResetPeaks, 0, 0, 0, 0));
    EXPECT_EQ(meter.m_nShownPeak, 0);
    EXPECT_EQ(meter.m_nLevel, 40);
    meter.OnUpdateControlWithGlobalData();
    EXPECT_EQ(meter.m_nShownPeak, 40);

    // Unbound meters keep their level; a channel change moves only a bound one.
    CTavikMeter unbound;
    unbound.SetChannelNumber(3);
    EXPECT_EQ(unbound.m_nPath, -1);
    unbound.forwardshimSetPath(3);
    EXPECT_EQ(unbound.m_nPath, 3);
}

TEST_F(Displays, StepAndStripMetersFollowTheirPeakAndLevel)
{
    CZevMeter zev;
    struct Case
    {
        int peak, frame;
    } frames[] = {{255, 10}, {128, 5}, {25, 0}, {-40, 0}};
    for (const Case& c : frames)
    {
        zev.m_nShownPeak = c.peak;
        EXPECT_EQ(zev.DrawnFrame(), c.frame) << c.peak;
    }
    zev.SetAudioLevel(static_cast<unsigned char>(255));
    ManualClock::Advance(0.47);
    zev.SetAudioLevel(static_cast<unsigned char>(0));
    EXPECT_EQ(zev.DrawnFrame(), 0);  // 255 - 500 x 0.47 = 20
    zev.m_nUpperRange = 0;
    EXPECT_EQ(zev.DrawnFrame(), 0);

    CTavikVUMeter vu;
    vu.SetAudioLevel(static_cast<unsigned char>(200));
    EXPECT_EQ(vu.m_nLevel, 200);  // drawn as frame 89
}

TEST_F(Displays, GenericMeterScalesToTheLayoutImageAndHoldsByTheKnob)
{
    FakeImage(6586, 100, 12);
    CGenericMeter meter;
    meter.m_nImageID = 6586;
    meter.m_bHorizontal = true;
    meter.m_nUpperRange = 244;
    meter.SetAudioLevel(static_cast<unsigned char>(122));
    EXPECT_EQ(meter.m_nLevel, 50);

    struct Case
    {
        float knob;
        double after;
        int peak;
    } cases[] = {{0.96f, 30.0, 50}, {0.95f, 2.9, 50}, {0.95f, 3.944, 25}};
    for (const Case& c : cases)
    {
        store.SetPPC(enPPCRotaryMessage, enGlobals, 0, 3, c.knob, false, false);
        meter.OnNotifyChild(nullptr, kNotifyResetPeaks, 0, 0, 0, 0);
        meter.SetAudioLevel(static_cast<unsigned char>(122));
        ManualClock::Advance(c.after);
        meter.SetAudioLevel(static_cast<unsigned char>(0));
        EXPECT_EQ(meter.m_nShownPeak, c.peak) << c.knob << " after " << c.after;
    }
    EXPECT_TRUE(meter.OnNotifyChild(nullptr, kNotifyResetPeaks, 0, 0, 0, 0));
    EXPECT_EQ(meter.m_nLevel, 0);
    EXPECT_EQ(meter.m_nShownPeak, 0);
}

// ---- texts, tabs, pictures ----

TEST_F(Displays, StaticTextPicksTheContrastingTextColour)
{
    struct Case
    {
        uint32_t background;
        bool white;
    } cases[] = {{0xFFFF0000u, true}, {0xFFFFFFFFu, false}, {0xFF7F7F7Fu, false}, {0xFF7F7F7Eu, true},
                 {0xFF000000u, true}};
    for (const Case& c : cases)
        EXPECT_EQ(CStaticText::UsesWhiteText(c.background), c.white) << std::hex << c.background;
}

TEST_F(Displays, BoundStaticTextFollowsTheStoreUnlessFocusedAndColourTextTheColour)
{
    ZevGConsoleString name{};
    std::memcpy(name.m_szString, "KICK DRUM 12X", 13);  // 13 bytes, no terminator
    store.SetPPC(enPPCStringMessage, enVirtualMicInputs, 0, 0, name, false, false);
    store.SetPPC(enPPCIntegerMessage, enVirtualMicInputs, 0, 3, int(0xFF00FF00u), false, false);
    CGlobalResourceDescriptor r = Record(20, 0, enVirtualMicInputs, 0);
    r.SetSecondaryParameter(3);
    r.SetText("layout");
    r.SetRightBottom(CPoint(90, 40));
    auto* text = Create<CStaticText>(r);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetWindowText(), "layout");
    text->OnUpdateControlWithGlobalData();
    EXPECT_EQ(text->GetWindowText(), "KICK DRUM 12X");
    EXPECT_EQ(text->m_ulBackGroundColour, 0xFF00FF00u);
    text->SetWindowText("typing");
    text->SetFocus(true);
    text->OnUpdateControlWithGlobalData();
    EXPECT_EQ(text->GetWindowText(), "typing");
    text->SetFocus(false);
    text->OnUpdateControlWithGlobalData();
    EXPECT_EQ(text->GetWindowText(), "KICK DRUM 12X");

    CGlobalResourceDescriptor i = Record(35, 0);
    i.SetText("caption");
    i.m_nUTF8StringID = -1;
    i.m_bInternationalText = true;
    i.SetFlags(0x02);
    auto* caption = Create<CStaticText>(i);
    caption->OnUpdateControlWithGlobalData();
    EXPECT_EQ(caption->GetWindowText(), "caption");
    EXPECT_TRUE(caption->m_bDrawAtPoint);
    EXPECT_TRUE(caption->m_bLeftAligned);
}

TEST_F(Displays, TabsSplitTheStripAndReportTheTabHit)
{
    FakeImage(9300, 100, 30);
    CGlobalResourceDescriptor r = Record(36, 0);
    for (int i = 0; i < 3; ++i)
        r.AddImageToList(9300);
    auto* tabs = Create<CTabControl>(r);
    ASSERT_NE(tabs, nullptr);
    const int L = tabs->GetWindowRect().left, T = tabs->GetWindowRect().top;
    EXPECT_EQ(tabs->GetSelectedTab(), 0);
    struct Case
    {
        int offset;
        int tab;  // -1: not consumed
    } cases[] = {{0, 0}, {33, 0}, {34, 1}, {66, 1}, {67, 2}, {99, 2}, {100, -1}};
    for (const Case& c : cases)
    {
        page.notes.clear();
        const bool passed = tabs->OnLButtonDown(CPoint(L + c.offset, T + 5));
        EXPECT_EQ(passed, c.tab == -1) << c.offset;
        if (c.tab >= 0)
        {
            ASSERT_EQ(page.notes.size(), 1u);
            EXPECT_EQ(page.notes[0].code, 7u);
            EXPECT_EQ(page.notes[0].a, c.tab);
        }
    }
    tabs->SetElementTabWidth(3, 0, 10);
    EXPECT_EQ(tabs->GetTabRects()[2].left, L + 66);
    tabs->SetElementTabWidth(1, 70, 67);
    EXPECT_EQ(tabs->GetTabRects()[1].left, L + 70);
    EXPECT_EQ(tabs->GetTabRects()[1].right, L + 137);
    tabs->SetNumberOfTabs(0);
    EXPECT_TRUE(tabs->OnLButtonDown(CPoint(L + 5, T + 5)));
    tabs->ResizeTabControl();  // no tabs: nothing to divide
}

TEST_F(Displays, PictureReportsPressAndReleaseUnlessClicksAreOff)
{
    FakeImage(9301, 40, 40);
    CGlobalResourceDescriptor r = Record(19, 0);
    r.SetUpBitmapID(9301);
    auto* picture = Create<CBitmapDisplayControl>(r);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetWindowRect().Width(), 40);
    const CPoint in(picture->GetWindowRect().left + 5, picture->GetWindowRect().top + 5);
    EXPECT_FALSE(picture->OnLButtonDown(in));
    EXPECT_FALSE(picture->OnLButtonDown(in));
    EXPECT_FALSE(picture->OnLButtonUp(CPoint(600, 600)));
    EXPECT_TRUE(picture->OnLButtonUp(CPoint(600, 600)));
    ASSERT_EQ(page.notes.size(), 3u);
    EXPECT_EQ(page.notes[2].code, unsigned(enNotifyRelease));
    EXPECT_EQ(page.notes[2].a, 600);
    r.SetFlags(0x10000);
    auto* deaf = Create<CBitmapDisplayControl>(r);
    EXPECT_TRUE(deaf->OnLButtonDown(in));
}

// ---- spinner, float button, level indicator ----

TEST_F(Displays, SpinnerStepsOnPressAndRepeatsEveryFrameAfterHalfASecond)
{
    FakeImage(5965, 16, 10);
    FakeImage(5966, 16, 10);
    auto* spinner = Create<CSpinner>(Record(32, 0));
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->m_DownButton.GetWindowRect().top, spinner->m_UpButton.GetWindowRect().bottom);
    CGlobalDataSingleton::Instance().m_bMouseButtonDown = true;
    const CRect up = spinner->m_UpButton.GetWindowRect();
    spinner->OnLButtonDown(CPoint(up.left + 2, up.top + 2));
    // The frames below count steps only: the buttons themselves are not drawn.
    spinner->m_UpButton.SetVisible(false);
    spinner->m_DownButton.SetVisible(false);
    int steps = 0, frames = 0;
    for (double t = 0.0; t < 2.0; t += 1.0 / 33.0, ++frames)
    {
        spinner->OnPaint(nullptr);
        ManualClock::Advance(1.0 / 33.0);
    }
    for (const auto& n : page.notes)
        if (n.sender == spinner && n.code == unsigned(enNotifyValueChanged) && n.a == 1)
            ++steps;
    // One at the press, then one per frame once more than 0.5 s have passed.
    EXPECT_GE(steps, 1 + frames - 18);
    EXPECT_LE(steps, 1 + frames - 16);
    spinner->OnLButtonUp(CPoint(up.left + 2, up.top + 2));
    const size_t before = page.notes.size();
    spinner->OnPaint(nullptr);
    EXPECT_EQ(page.notes.size(), before);
    CGlobalDataSingleton::Instance().m_bMouseButtonDown = false;
}

TEST_F(Displays, FloatButtonStepsTapsAndNeverWritesANonNumber)
{
    auto make = [&](int images, uint32_t flags) {
        CGlobalResourceDescriptor r = Record(29, images, enVirtualMicInputs, 2);
        r.SetPath(0);
        r.SetFlags(long(flags));
        auto* b = Create<CFloatButtonControl>(r);
        b->forwardshimSetPath(0);
        return b;
    };
    auto* button = make(4, 0);
    const CPoint in(button->GetWindowRect().left + 1, button->GetWindowRect().top + 1);
    struct Case
    {
        int from;
        float written;
    } cases[] = {{3, 0.f}, {1, 2.f / 3.f}, {0, 1.f / 3.f}};
    for (const Case& c : cases)
    {
        button->m_nCurrentFrame = c.from;
        button->OnLButtonDown(in);
        EXPECT_FLOAT_EQ(Rotary(enVirtualMicInputs, 0, 2), c.written) << c.from;
        button->OnLButtonUp(in);
    }

    auto* momentary = make(4, 1u << 27);
    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 2, 0.5f, false, false);
    momentary->OnLButtonDown(in);
    page.notes.clear();
    EXPECT_TRUE(momentary->OnLButtonUp(CPoint(700, 700)));
    EXPECT_FLOAT_EQ(Rotary(enVirtualMicInputs, 0, 2), 0.f);
    EXPECT_TRUE(page.notes.empty());

    auto* tap = make(2, 1u << 2);
    tap->OnLButtonDown(in);
    tap->OnLButtonUp(in);
    ManualClock::Advance(0.5);
    tap->OnLButtonDown(in);
    EXPECT_NEAR(Rotary(enVirtualMicInputs, 0, 2), 0.5f, 1e-6);
    tap->OnLButtonUp(in);
    EXPECT_FLOAT_EQ(Rotary(enVirtualMicInputs, 0, 2), 0.f);
    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 2, 0.25f, false, false);
    ManualClock::Advance(1.2);
    tap->OnLButtonDown(in);
    EXPECT_FLOAT_EQ(Rotary(enVirtualMicInputs, 0, 2), 0.25f);

    auto* single = make(1, 0);
    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 2, 0.75f, false, false);
    single->OnLButtonDown(in);
    const float after = Rotary(enVirtualMicInputs, 0, 2);
    EXPECT_FALSE(std::isnan(after));
    EXPECT_FLOAT_EQ(after, 0.f);
}

TEST_F(Displays, LevelIndicatorLightsAboveMinus70AndDarkensBelowMinus80)
{
    ASSERT_TRUE(ParameterAddressing::IsValidAddress(enPPCFaderMessage, enVirtualMicInputs, 0, 1));
    CFloatComparisonControl light;
    light.SetBinding(enPPCFaderMessage, enVirtualMicInputs, 0, 1);
    struct Case
    {
        float dB;
        bool lit;
    } cases[] = {{-75.f, false}, {-65.f, true}, {-75.f, true}, {-79.f, true}, {-85.f, false}, {-75.f, false}};
    for (const Case& c : cases)
    {
        store.SetPPC(enPPCFaderMessage, enVirtualMicInputs, 0, 1, CControlLaws::FaderPosToLevel(c.dB, true), false,
                     false);
        light.OnUpdateControlWithGlobalData();
        EXPECT_EQ(light.m_bActive, c.lit) << c.dB;
    }
}

// ---- colour controls ----

TEST_F(Displays, ColourPickerOpensOnScreenAndWritesTheChosenColour)
{
    CColourPicker picker;
    picker.SetBinding(enPPCIntegerMessage, enVirtualMicInputs, 0, 3);
    CRect rect(1000, 680, 1020, 700);
    CStdStr<char> text("yu");
    page.AddObjectMapRelative(&picker, rect, text, 0);
    EXPECT_EQ(picker.PaletteRect(), CRect(937, 681, 1024, 768));
    EXPECT_EQ(picker.GetCurrentColour(), 0xff0000ffu);

    picker.OnClickedRollUpButton(CPoint());
    EXPECT_FALSE(picker.m_bClosed);
    const CRect p = picker.PaletteRect();
    page.notes.clear();
    EXPECT_FALSE(picker.OnLButtonDown(CPoint(p.left + 3 + 20 * 1 + 5, p.top + 3 + 20 * 2 + 5)));
    EXPECT_TRUE(picker.m_bClosed);
    int written = 0;
    store.GetPPC(enPPCIntegerMessage, enVirtualMicInputs, 0, 3, written);
    EXPECT_EQ(uint32_t(written), 0xff787800u);
    ASSERT_EQ(page.notes.size(), 1u);
    EXPECT_EQ(page.notes[0].code, 8u);
    EXPECT_EQ(page.notes[0].a, 2);
    EXPECT_EQ(page.notes[0].b, 1);
    picker.m_nSelectedRow = 5;
    EXPECT_EQ(picker.GetCurrentColour(), 0xff0000ffu);

    // Chips show the translator's picture of a known colour and picture 0 for any other.
    CGlobalResourceDescriptor r = Record(38, 16, enVirtualMicInputs, 3);
    r.SetPath(0);
    auto* chip = Create<CColourDisplayControl>(r);
    ASSERT_NE(chip, nullptr);
    store.SetPPC(enPPCIntegerMessage, enVirtualMicInputs, 0, 3, int(CColourPicker::st_aclr[1][0]), false, false);
    chip->OnUpdateControlWithGlobalData();
    EXPECT_EQ(chip->m_nValue, 4);
    store.SetPPC(enPPCIntegerMessage, enVirtualMicInputs, 0, 3, 0x12345678, false, false);
    chip->OnUpdateControlWithGlobalData();
    EXPECT_EQ(chip->m_nValue, 0);
}

// ---- chart, progress and status bars ----

TEST_F(Displays, ChartScrollsItsSamplesEveryTwoSeconds)
{
    CChartControl chart;
    CRect rect(0, 0, 104, 60);
    CStdStr<char> none;
    page.AddObjectMapRelative(&chart, rect, none, 0);
    chart.AddPoint(5);  // before the first paint there are no samples
    EXPECT_EQ(chart.GetSamples(), nullptr);
    chart.OnPaint(nullptr);
    ASSERT_EQ(chart.GetCount(), 50u);
    EXPECT_EQ(chart.GetMaxValue(), 56);
    chart.AddPoint(7);
    ManualClock::Advance(1.5);
    chart.OnUpdateControlWithGlobalData();
    EXPECT_EQ(chart.GetSamples()[49], 7);
    ManualClock::Advance(0.6);
    chart.OnUpdateControlWithGlobalData();
    EXPECT_EQ(chart.GetSamples()[48], 7);
    EXPECT_EQ(chart.GetSamples()[49], 0);
}

TEST_F(Displays, FillWidthHoldsThePercentageToItsRange)
{
    struct Case
    {
        float percent;
        int width, visible;
        float kept;
    } cases[] = {{37.5f, 200, 75, 37.5f}, {100.f, 200, 200, 100.f}, {150.f, 200, 200, 100.f},
                 {-5.f, 200, 0, 0.f},     {std::nanf(""), 200, 0, 0.f}};
    for (const Case& c : cases)
    {
        float p = c.percent;
        EXPECT_EQ(FilledWidth(p, c.width), c.visible) << c.percent;
        EXPECT_EQ(p, c.kept);
    }
}
}  // namespace
