// Each control's clicks, drags and value mapping against the parameter store: in start-up mode
// (writes land in the store's cells) and in live mode (writes are only queued, so the control
// keeps showing the stored value until the console answers).

#include "BitmapButton.h"
#include "ControlsTestSupport.h"
#include "Fader.h"
#include "RotaryPot.h"
#include "ScrollBar.h"
#include "SuperBitmapButton.h"

#include <gtest/gtest.h>

#include <cmath>

using ctltest::FakeImage;
using ctltest::RecordingWnd;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

timeval g_now{5000, 0};
void TestClock(timeval* tv) { *tv = g_now; }
void Advance(long microseconds)
{
    long long us = (long long)g_now.tv_sec * 1000000 + g_now.tv_usec + microseconds;
    g_now.tv_sec = time_t(us / 1000000);
    g_now.tv_usec = suseconds_t(us % 1000000);
}

class Controls : public ::testing::Test
{
protected:
    std::vector<std::string> log;
    RecordingWnd page{&log, "page", false};
    CBMAContainer& store = *m_cbaConsoleData;

    void SetUp() override
    {
        ctltest::Images();
        SetWndClock(&TestClock);
        store.SetWriteLocally(true);
    }
    void TearDown() override
    {
        SetWndClock(nullptr);
        store.SetWriteLocally(true);
        g_apFocusedObjectMap.clear();
        g_apLastWndMouseDown.clear();
    }
    int Switch(int param)
    {
        int v = -9;
        store.GetPPC(enPPCSwitchMessage, enVirtualMicInputs, 0, param, v);
        return v;
    }
    int Integer(int param)
    {
        int v = -9;
        store.GetPPC(enPPCIntegerMessage, enVirtualMicInputs, 0, param, v);
        return v;
    }
    float Rotary(int path, int param)
    {
        float v = -9;
        store.GetPPC(enPPCRotaryMessage, enVirtualMicInputs, path, param, v);
        return v;
    }
    float Fader(int param)
    {
        float v = -9;
        store.GetPPC(enPPCFaderMessage, enVirtualMicInputs, 0, param, v);
        return v;
    }
    void Place(CWnd& w, CRect rect)
    {
        CStdStr<char> text("b");
        page.AddObjectMapRelative(&w, rect, text, 0);
    }
};

// ---- buttons ----

TEST_F(Controls, MomentarySwitchButtonWritesOneThenZeroWhereverReleased)
{
    store.SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 0, 3, 0, false, false);
    CButton button;
    button.SetBinding(enPPCSwitchMessage, enVirtualMicInputs, 0, 3);
    Place(button, CRect(10, 10, 40, 30));
    EXPECT_FALSE(page.OnLButtonDown(CPoint(20, 20)));
    EXPECT_EQ(Switch(3), 1);
    EXPECT_EQ(button.GetButtonState(), CButton::enButtonDown);
    button.OnMouseMove(CPoint(300, 300));
    EXPECT_EQ(button.GetButtonState(), CButton::enButtonUp);
    button.OnMouseMove(CPoint(12, 12));
    EXPECT_EQ(button.GetButtonState(), CButton::enButtonDown);
    EXPECT_FALSE(page.OnLButtonUp(CPoint(300, 300)));
    EXPECT_EQ(Switch(3), 0);
    EXPECT_EQ(button.GetButtonState(), CButton::enButtonUp);
    ASSERT_EQ(page.notes.size(), 2u);
    EXPECT_EQ(page.notes[1].code, 4u);

    // The update pass shows the stored value.
    store.SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 0, 3, 1, false, false);
    button.OnUpdateControlWithGlobalData();
    EXPECT_EQ(button.GetButtonState(), CButton::enButtonDown);
}

TEST_F(Controls, IntegerButtonStepsAndWrapsWithinItsRange)
{
    struct Case
    {
        int from, low, high;
        bool down;
        int expected;
    } cases[] = {{3, 0, 7, false, 4}, {3, 0, 7, true, 2}, {7, 0, 7, false, 0}, {9, 0, 3, false, 0},
                 {0, 0, 3, true, 3},  {-2, 0, 3, true, 3}};
    for (const Case& c : cases)
    {
        CButton button;
        button.SetBinding(enPPCIntegerMessage, enVirtualMicInputs, 0, 5);
        button.SetDataProperties(CButton::enDataInteger);
        button.SetDataAdjusmentProperties(c.down ? CButton::enDataDecrement : CButton::enDataIncrement);
        button.SetIntegerControlRange(c.low, c.high);
        Place(button, CRect(0, 0, 10, 10));
        store.SetPPC(enPPCIntegerMessage, enVirtualMicInputs, 0, 5, c.from, false, false);
        button.OnLButtonDown(CPoint(5, 5));
        EXPECT_EQ(Integer(5), c.expected) << c.from << (c.down ? " down" : " up");
    }
}

TEST_F(Controls, ReadOnlyToggleAndUnboundButtons)
{
    // Read-only: neither consumed nor notified nor written.
    store.SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 0, 4, 0, false, false);
    CButton ro;
    ro.SetBinding(enPPCSwitchMessage, enVirtualMicInputs, 0, 4);
    ro.SetReadOnly(true);
    Place(ro, CRect(0, 0, 10, 10));
    EXPECT_TRUE(ro.OnLButtonDown(CPoint(5, 5)));
    EXPECT_EQ(Switch(4), 0);
    EXPECT_TRUE(page.notes.empty());

    // Toggle released outside: writes 0, no release notification, not consumed.
    CButton toggle;
    toggle.SetBinding(enPPCSwitchMessage, enVirtualMicInputs, 0, 4);
    toggle.SetButtonProperties(CButton::enButtonToggle);
    Place(toggle, CRect(20, 0, 30, 10));
    EXPECT_FALSE(toggle.OnLButtonDown(CPoint(25, 5)));
    EXPECT_EQ(toggle.GetButtonState(), CButton::enButtonDown);
    EXPECT_TRUE(toggle.OnLButtonUp(CPoint(100, 100)));
    EXPECT_EQ(Switch(4), 0);
    ASSERT_EQ(page.notes.size(), 1u);
    EXPECT_EQ(page.notes[0].code, 1u);

    // Unbound: -1 path; press writes nothing, update reads nothing.
    CButton unbound;
    unbound.m_nMessageType = enPPCSwitchMessage;
    unbound.m_nPathType = enVirtualMicInputs;
    unbound.m_nParameter = 4;
    Place(unbound, CRect(40, 0, 50, 10));
    store.SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 0, 4, 1, false, false);
    unbound.OnLButtonUp(CPoint(45, 5));
    unbound.OnUpdateControlWithGlobalData();
    EXPECT_EQ(unbound.GetButtonState(), CButton::enButtonUp);
    // SetChannelNumber binds it; with force-path-zero the path is 0 whatever the channel.
    unbound.SetForcePathZero(true);
    unbound.SetChannelNumber(5);
    EXPECT_EQ(unbound.m_nPath, 0);
    unbound.OnUpdateControlWithGlobalData();
    EXPECT_EQ(unbound.GetButtonState(), CButton::enButtonDown);
}

TEST_F(Controls, HoverReturnKeyAndSwitchOnTime)
{
    CButton button;
    Place(button, CRect(0, 0, 10, 10));
    button.OnMouseMove(CPoint(5, 5));
    EXPECT_EQ(button.GetButtonState(), CButton::enButtonUp);  // hover off by default
    button.SetNoHoverState(false);
    button.OnMouseMove(CPoint(5, 5));
    EXPECT_EQ(button.GetButtonState(), CButton::enButtonHover);

    // Return on a highlighted button presses and releases it at its top-left corner.
    EXPECT_TRUE(button.OnKeyDown(DIKS_RETURN, 0));
    button.SetHighLight(true);
    EXPECT_FALSE(button.OnKeyDown(DIKS_RETURN, 0));
    ASSERT_EQ(page.notes.size(), 2u);
    EXPECT_EQ(page.notes[0].a, 0);
    EXPECT_EQ(page.notes[1].code, 4u);

    // Two off-to-on changes less than a second apart: only the first moves the on-time.
    CButton sw;
    sw.SetBinding(enPPCSwitchMessage, enVirtualMicInputs, 0, 6);
    Advance(2000000);
    store.SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 0, 6, 1, false, false);
    sw.OnUpdateControlWithGlobalData();
    EXPECT_EQ(sw.m_tvLastSwitchOn.tv_sec, g_now.tv_sec);
    const timeval first = sw.m_tvLastSwitchOn;
    Advance(500000);
    store.SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 0, 6, 0, false, false);
    sw.OnUpdateControlWithGlobalData();
    store.SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 0, 6, 1, false, false);
    sw.OnUpdateControlWithGlobalData();
    EXPECT_EQ(sw.m_tvLastSwitchOn.tv_sec, first.tv_sec);
    EXPECT_EQ(sw.m_tvLastSwitchOn.tv_usec, first.tv_usec);
}

TEST_F(Controls, BitmapButtonFlagsAndImageSizing)
{
    FakeImage(20001, 34, 96);
    FakeImage(20002, 34, 96);
    CBitmapButton button;
    button.AddButtonWithImages(&page, 10, 20, 20001, 20002, 20001, 20001,
                               0x1 | 0x8 | 0x20 | 0x400 | 0x2000 | 0x40000 | 0x80000000);
    EXPECT_EQ(button.GetWindowRect(), CRect(10, 20, 44, 116));
    EXPECT_EQ(button.GetButtonProperties(), CButton::enButtonToggle);
    EXPECT_TRUE(button.m_bHasHighLightColour);
    EXPECT_EQ(button.m_HighLightColour.g, 100);
    EXPECT_EQ(button.GetDataProperties(), CButton::enDataInteger);
    EXPECT_EQ(button.GetDataAdjusmentProperties(), CButton::enDataDecrement);
    EXPECT_TRUE(button.m_bIntegerDiscernsNegatives);
    EXPECT_TRUE(button.m_bForcePathZero);
    EXPECT_TRUE(button.m_bNoHoverState);
}

TEST_F(Controls, NavigationButtonsTakePressesOnlyInTheirRegions)
{
    FakeImage(20010, 30, 30);
    BackwardNavigationButton back;
    back.AddButtonWithImages(&page, 100, 100, 20010, 20010, 20010, 20010, 0);
    const struct
    {
        CPoint p;
        bool taken;
    } backCases[] = {{{115, 115}, true}, {{125, 115}, true}, {{101, 101}, false}, {{115, 130}, false}};
    for (const auto& c : backCases)
    {
        back.m_bPressed = false;
        EXPECT_EQ(!back.OnLButtonDown(c.p), c.taken) << c.p.x << "," << c.p.y;
    }
    ForwardNavigationButton fwd;
    fwd.AddButtonWithImages(&page, 200, 100, 20010, 20010, 20010, 20010, 0);
    const struct
    {
        CPoint p;
        bool taken;
    } fwdCases[] = {{{207, 115}, false}, {{208, 115}, true}, {{229, 115}, true}, {{230, 115}, false},
                    {{215, 100}, false}, {{215, 130}, false}};
    for (const auto& c : fwdCases)
        EXPECT_EQ(!fwd.OnLButtonDown(c.p), c.taken) << c.p.x << "," << c.p.y;

    // Return on a highlighted navigation button presses at the top-left, outside the region.
    fwd.OnLButtonUp(CPoint(215, 115));
    page.notes.clear();
    fwd.SetHighLight(true);
    EXPECT_FALSE(fwd.OnKeyDown(DIKS_RETURN, 0));
    EXPECT_TRUE(page.notes.empty());
}

// ---- rotary control ----

TEST_F(Controls, RotaryDragIsOneDegreePerPixelClampedWithoutDeadZone)
{
    FakeImage(7378, 40, 40);
    CRotaryPot knob;
    knob.SetBinding(enPPCRotaryMessage, enVirtualMicInputs, 17, 2);
    knob.AddObjectMapRotary(&page, 100, 100, 0);
    EXPECT_EQ(knob.GetWindowRect(), CRect(100, 100, 140, 140));
    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 17, 2, 0.0f, false, false);
    knob.OnUpdateControlWithGlobalData();

    EXPECT_TRUE(knob.OnLButtonDown(CPoint(100, 100)));  // corner: outside the hit circle
    EXPECT_FALSE(knob.OnLButtonDown(CPoint(120, 120)));
    EXPECT_TRUE(knob.GotFocus());
    EXPECT_TRUE(GetGlobalResourcePool()->IsCursorHidden());
    knob.OnMouseMove(CPoint(420, 10));
    EXPECT_EQ(knob.GetAngle(), 269);
    EXPECT_FLOAT_EQ(Rotary(17, 2), 1.0f);
    knob.OnMouseMove(CPoint(419, 10));
    EXPECT_EQ(knob.GetAngle(), 268);
    EXPECT_FLOAT_EQ(Rotary(17, 2), 268.0f / 269.0f);
    ASSERT_FALSE(page.notes.empty());
    EXPECT_EQ(page.notes.back().code, 6u);
    EXPECT_EQ(page.notes.back().b, 268);
    knob.OnLButtonUp(CPoint(419, 10));
    EXPECT_FALSE(knob.GotFocus());
    GetGlobalResourcePool()->SetCursorHidden(false);

    // Wheel only while focused; keys only while highlighted, and they are consumed at the end.
    knob.OnMouseWheel(1);
    EXPECT_EQ(knob.GetAngle(), 268);
    knob.SetFocus(true);
    knob.OnMouseWheel(1);
    EXPECT_EQ(knob.GetAngle(), 269);
    knob.OnMouseWheel(5);
    EXPECT_EQ(knob.GetAngle(), 269);
    knob.SetAngle(1);
    EXPECT_TRUE(knob.OnKeyDown(DIKS_CURSOR_LEFT, 0));
    knob.SetHighLight(true);
    EXPECT_FALSE(knob.OnKeyDown(DIKS_CURSOR_LEFT, 0));
    EXPECT_EQ(knob.GetAngle(), 0);
    EXPECT_FALSE(knob.OnKeyDown(DIKS_CURSOR_LEFT, 0));
    EXPECT_EQ(knob.GetAngle(), 0);

    // Read-back: 1.0 shows 269.
    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 17, 2, 1.0f, false, false);
    knob.OnUpdateControlWithGlobalData();
    EXPECT_EQ(knob.GetAngle(), 269);
}

TEST_F(Controls, RotaryFlagsMiniHitCircleAndForcedPath)
{
    FakeImage(7920, 18, 18);
    FakeImage(7649, 40, 40);
    CRotaryPot mini;
    mini.AddObjectMapRotary(&page, 0, 0, 0x4);
    EXPECT_EQ(mini.m_nPointerImageBase, 7920);
    EXPECT_TRUE(mini.m_bMini);
    EXPECT_FALSE(mini.OnLButtonDown(CPoint(9, 8)));
    mini.OnLButtonUp(CPoint(9, 8));
    EXPECT_TRUE(mini.OnLButtonDown(CPoint(9, 14)));  // distance 6 is not inside radius 6

    CRotaryPot forced;
    forced.SetBinding(enPPCRotaryMessage, enVirtualMicInputs, 17, 2);
    forced.AddObjectMapRotary(&page, 50, 0, 0x801);
    EXPECT_EQ(forced.m_nPointerImageBase, 7649);
    EXPECT_EQ(forced.m_nPath, 17);  // the record's own path stays
    forced.SetChannelNumber(5);
    EXPECT_EQ(forced.m_nPath, 0);
}

TEST_F(Controls, RotaryBusNameIsBoundedByTheConsoleStringSize)
{
    ZevGConsoleString name;
    std::memset(name.m_szString, 'A', sizeof name.m_szString);  // 13 bytes, no terminator
    store.SetPPC(enPPCStringMessage, enVirtualSubMixes, 2, 1, name, false, false);
    CRotaryPot knob;
    bool isPan = false;
    const CStdStr<char> text = knob.BusSendParameterToBusName(enVirtualMicInputs, 137, isPan);
    EXPECT_TRUE(isPan);
    EXPECT_EQ(text, std::string(13, 'A'));
    EXPECT_EQ(knob.BusSendParameterToBusName(enGlobals, 1, isPan), "Unknown");
}

// ---- fader ----

TEST_F(Controls, VerticalFaderMapsCapPlaceToValueBothWays)
{
    FakeImage(20020, 16, 20);
    CFader fader;
    fader.SetBinding(enPPCFaderMessage, enVirtualMicInputs, 0, 1);
    fader.SetRange(0, 70);
    fader.SetFaderBitmapIDs(20020, 20020, 20020, 20020);
    fader.AddFaderMap(&page, 100, 100, 70);
    EXPECT_EQ(fader.GetWindowRect(), CRect(100, 100, 100, 170));
    CBitmapButton& cap = fader.GetCap();

    store.SetPPC(enPPCFaderMessage, enVirtualMicInputs, 0, 1, 0.5f, false, false);
    fader.OnUpdateControlWithGlobalData();
    EXPECT_EQ(cap.GetWindowRect().top, 125);

    // Press the cap (it reports to the fader), drag to the top, then past the bottom.
    EXPECT_FALSE(cap.OnLButtonDown(CPoint(105, 130)));
    EXPECT_TRUE(fader.GotFocus());
    fader.OnMouseMove(CPoint(105, 0));
    EXPECT_EQ(cap.GetWindowRect().top, 100);
    EXPECT_FLOAT_EQ(Fader(1), 1.0f);
    fader.OnMouseMove(CPoint(105, 700));
    EXPECT_EQ(cap.GetWindowRect().bottom, 170);
    EXPECT_FLOAT_EQ(Fader(1), 0.0f);
    EXPECT_EQ(page.notes.back().code, 6u);
    cap.OnLButtonUp(CPoint(105, 700));
    EXPECT_FALSE(fader.GotFocus());
    GetGlobalResourcePool()->SetCursorHidden(false);
}

TEST_F(Controls, HorizontalFaderEndsAndUnboundFaderStays)
{
    FakeImage(20021, 10, 8);
    CFader fader;
    fader.SetHorizontalMode(true);
    fader.SetBinding(enPPCFaderMessage, enVirtualMicInputs, 0, 0);
    fader.SetFaderBitmapIDs(20021, 20021, 20021, 20021);
    fader.AddFaderMap(&page, 0, 50, 60);
    store.SetPPC(enPPCFaderMessage, enVirtualMicInputs, 0, 0, 0.0f, false, false);
    fader.OnUpdateControlWithGlobalData();
    EXPECT_EQ(fader.GetCap().GetWindowRect().left, 0);
    store.SetPPC(enPPCFaderMessage, enVirtualMicInputs, 0, 0, 1.0f, false, false);
    fader.OnUpdateControlWithGlobalData();
    EXPECT_EQ(fader.GetCap().GetWindowRect().right, 60);
    // Dragging to either end writes the value that the read-back shows there.
    store.SetPPC(enPPCFaderMessage, enVirtualMicInputs, 0, 0, 0.5f, false, false);
    fader.OnUpdateControlWithGlobalData();
    EXPECT_EQ(fader.GetCap().GetWindowRect().left, 25);
    fader.GetCap().OnLButtonDown(CPoint(30, 52));
    fader.OnMouseMove(CPoint(0, 52));
    EXPECT_FLOAT_EQ(Fader(0), 0.0f);
    fader.OnMouseMove(CPoint(500, 52));
    EXPECT_FLOAT_EQ(Fader(0), 1.0f);
    fader.GetCap().OnLButtonUp(CPoint(500, 52));

    CFader unbound;
    unbound.AddFaderMap(&page, 300, 0, 100);
    const CRect before = unbound.GetCap().GetWindowRect();
    for (int i = 0; i < 3; ++i)
        unbound.OnUpdateControlWithGlobalData();
    EXPECT_EQ(unbound.GetCap().GetWindowRect(), before);
    GetGlobalResourcePool()->SetCursorHidden(false);
}

TEST_F(Controls, FaderWithoutTravelOrRangeChangesNothing)
{
    FakeImage(20022, 10, 30);
    CFader fader;
    fader.SetBinding(enPPCFaderMessage, enVirtualMicInputs, 0, 1);
    fader.SetFaderBitmapIDs(20022, 20022, 20022, 20022);
    fader.AddFaderMap(&page, 0, 0, 20);  // track shorter than the cap
    store.SetPPC(enPPCFaderMessage, enVirtualMicInputs, 0, 1, 0.25f, false, false);
    fader.GetCap().OnLButtonDown(CPoint(5, 5));
    fader.OnMouseMove(CPoint(5, 15));
    EXPECT_FLOAT_EQ(Fader(1), 0.25f);
    fader.GetCap().OnLButtonUp(CPoint(5, 15));

    CFader flat;
    flat.SetRange(0, 0);
    flat.SetBinding(enPPCFaderMessage, enVirtualMicInputs, 0, 1);
    flat.AddFaderMap(&page, 50, 0, 100);
    const CRect cap = flat.GetCap().GetWindowRect();
    flat.OnUpdateControlWithGlobalData();
    EXPECT_EQ(flat.GetCap().GetWindowRect(), cap);
    EXPECT_EQ(flat.GetPosition(), 0);
    GetGlobalResourcePool()->SetCursorHidden(false);
}

// ---- scroll bars ----

TEST_F(Controls, ScrollBarPlacesItsThumbAndSteps)
{
    CScrollBar bar;
    bar.SetRange(0, 10);
    Place(bar, CRect(0, 0, 16, 100));
    bar.SetPosition(5);
    EXPECT_EQ(bar.m_WheelButton.GetWindowRect(), CRect(1, 40, 16, 60));

    bar.SetPosition(10);
    page.notes.clear();
    bar.OnNotifyParent(&bar.m_DownButton, 1, 5, 95, 0, 0);
    EXPECT_EQ(bar.GetPosition(), 10);
    ASSERT_EQ(page.notes.size(), 1u);
    EXPECT_EQ(page.notes[0].code, 6u);
    EXPECT_EQ(page.notes[0].a, 10);
    bar.OnNotifyParent(&bar.m_DownButton, 4, 5, 95, 0, 0);

    // Holding up: one step at once, none for half a second, then one per frame.
    bar.OnNotifyParent(&bar.m_UpButton, 1, 5, 5, 0, 0);
    EXPECT_EQ(bar.GetPosition(), 9);
    Advance(400000);
    bar.AutoRepeat();
    EXPECT_EQ(bar.GetPosition(), 9);
    Advance(200000);
    bar.AutoRepeat();
    bar.AutoRepeat();
    EXPECT_EQ(bar.GetPosition(), 7);
    bar.OnNotifyParent(&bar.m_UpButton, 4, 5, 5, 0, 0);

    // Track press above the thumb: a page up, consumed; a press outside is passed on.
    bar.SetScrollPageIncrement(3);
    bar.SetPosition(7);
    const int thumbTop = bar.m_WheelButton.GetWindowRect().top;
    EXPECT_FALSE(bar.OnLButtonDown(CPoint(8, thumbTop - 2)));
    EXPECT_EQ(bar.GetPosition(), 4);
    EXPECT_TRUE(bar.OnLButtonDown(CPoint(500, 500)));
}

TEST_F(Controls, ScrollBarThumbDragStopsAtTheDownButton)
{
    CScrollBar bar;
    bar.SetRange(0, 10);
    Place(bar, CRect(0, 0, 16, 100));
    EXPECT_FALSE(bar.m_WheelButton.OnLButtonDown(CPoint(5, 25)));
    bar.OnMouseMove(CPoint(5, 400));
    EXPECT_EQ(bar.m_WheelButton.GetWindowRect().bottom, 80);
    EXPECT_EQ(bar.GetPosition(), 10);
    // The pointer off to the side of the bar: the thumb stays held and keeps following it.
    bar.OnMouseMove(CPoint(200, 50));
    EXPECT_EQ(bar.m_WheelButton.GetButtonState(), CButton::enButtonDown);
    EXPECT_EQ(bar.GetPosition(), 6);
    bar.OnMouseMove(CPoint(200, 30));
    EXPECT_EQ(bar.GetPosition(), 1);
    bar.m_WheelButton.OnLButtonUp(CPoint(5, 400));
}

TEST_F(Controls, ScrollBarWithNoRangeOrTravelKeepsItsPosition)
{
    CScrollBar bar;
    bar.SetRange(0, 0);
    Place(bar, CRect(0, 0, 16, 60));  // 60 - 3 x 20: no free track
    const CRect thumb = bar.m_WheelButton.GetWindowRect();
    bar.AdjustPosition(1);
    EXPECT_EQ(bar.m_WheelButton.GetWindowRect(), thumb);
    bar.SetRange(0, 10);
    bar.UpdatePositionFromScreen();
    EXPECT_EQ(bar.GetPosition(), 0);
}

TEST_F(Controls, BitmapScrollBarButtonsFromTheirImages)
{
    for (int id : {131, 132, 133, 134, 135, 136})
        FakeImage(id, 15, 18);
    for (int id : {137, 138, 139, 140, 141, 142})
        FakeImage(id, 18, 15);
    CBitmapScrollBar vertical;
    Place(vertical, CRect(100, 50, 116, 250));
    EXPECT_EQ(vertical.m_UpButton.GetWindowRect(), CRect(101, 50, 116, 68));
    EXPECT_EQ(vertical.m_DownButton.GetWindowRect().bottom, 250);
    EXPECT_EQ(vertical.m_WheelButton.GetWindowRect().top, 68);
    EXPECT_EQ(vertical.m_DownButton.m_images.GetImageID(0), 135);

    CBitmapScrollBar horizontal;
    horizontal.m_bHorizontal = true;
    Place(horizontal, CRect(200, 300, 400, 315));
    EXPECT_EQ(horizontal.m_DownButton.GetWindowRect().right, 400);
    EXPECT_EQ(horizontal.m_WheelButton.GetWindowRect().left, 218);

    // The thumb's release ends a drag; a code-2 notification does nothing.
    horizontal.SetRange(0, 10);
    horizontal.OnNotifyParent(&horizontal.m_WheelButton, 2, 0, 0, 0, 0);
    EXPECT_EQ(horizontal.GetPosition(), 0);
    horizontal.m_WheelButton.SetWindowPos(CRect(300, 300, 318, 315));
    horizontal.OnNotifyParent(&horizontal.m_WheelButton, 4, 0, 0, 0, 0);
    EXPECT_EQ(horizontal.GetPosition(), int(10.0 * (300 - 218) / (200 - 18 - 18 - 18)));
}

// ---- live mode: writes are queued, the stored value comes back only from the console ----

TEST_F(Controls, LiveStoreKeepsTheStoredValueUntilTheConsoleAnswers)
{
    FakeImage(7378, 40, 40);
    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 18, 2, 0.0f, false, false);
    store.SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 0, 9, 0, false, false);
    store.SetWriteLocally(false);

    CRotaryPot knob;
    knob.SetBinding(enPPCRotaryMessage, enVirtualMicInputs, 18, 2);
    knob.AddObjectMapRotary(&page, 0, 0, 0);
    knob.OnLButtonDown(CPoint(20, 20));
    knob.OnMouseMove(CPoint(120, 20));
    knob.OnLButtonUp(CPoint(120, 20));
    EXPECT_FLOAT_EQ(Rotary(18, 2), 0.0f);  // queued, not stored
    knob.OnUpdateControlWithGlobalData();
    EXPECT_EQ(knob.GetAngle(), 0);  // the knob follows the store

    CButton button;
    button.SetBinding(enPPCSwitchMessage, enVirtualMicInputs, 0, 9);
    Place(button, CRect(100, 0, 120, 20));
    button.OnLButtonDown(CPoint(110, 10));
    EXPECT_EQ(Switch(9), 0);
    button.OnLButtonUp(CPoint(110, 10));
    GetGlobalResourcePool()->SetCursorHidden(false);
}
}  // namespace
