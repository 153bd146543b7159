// The window tree: dispatch order, painting order, the update pass, focus list, pressed list,
// placement, lookups by id, selection helpers and what a destroyed window leaves behind.

#include "Button.h"
#include "ControlsTestSupport.h"
#include "DeferredLogger.h"
#include "GlobalData.h"
#include "RotaryPot.h"
#include "SuperBitmapButton.h"
#include "View.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using ctltest::RecordingWnd;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

class WindowTree : public ::testing::Test
{
protected:
    std::vector<std::string> log;
    RecordingWnd root{&log, "root", false};
    void TearDown() override
    {
        g_apFocusedObjectMap.clear();
        g_apLastWndMouseDown.clear();
    }
};

TEST_F(WindowTree, InputGoesTopmostFirstAndStopsAtTheFirstConsumer)
{
    RecordingWnd bottom(&log, "bottom", true), middle(&log, "middle", false), top(&log, "top", true);
    root.AddToMap(&bottom);
    root.AddToMap(&middle);
    root.AddToMap(&top);

    EXPECT_FALSE(root.OnLButtonDown(CPoint(5, 5)));
    EXPECT_EQ(log, std::vector<std::string>({"top:down"}));

    log.clear();
    top.SetVisible(false);
    EXPECT_FALSE(root.OnMouseMove(CPoint(5, 5)));
    EXPECT_EQ(log, std::vector<std::string>({"middle:move", "bottom:move"}));

    log.clear();
    bottom.SetVisible(false);
    EXPECT_TRUE(root.OnKeyDown(DIKS_RETURN, 0));  // nobody consumed it
    EXPECT_EQ(log, std::vector<std::string>({"middle:key", "root:key"}));
}

TEST_F(WindowTree, PaintGoesFirstAddedFirstAndSkipsHiddenAndFocusedChildren)
{
    RecordingWnd a(&log, "a", false), b(&log, "b", false), c(&log, "c", false), d(&log, "d", false);
    for (RecordingWnd* w : {&a, &b, &c, &d})
        root.AddToMap(w);
    b.SetVisible(false);
    c.SetFocus(true);
    EXPECT_TRUE(root.CWnd::OnPaint(nullptr));
    EXPECT_EQ(log, std::vector<std::string>({"a:paint", "d:paint"}));

    // A child whose paint answers false hides the later siblings for that frame.
    log.clear();
    c.SetFocus(false);
    b.SetVisible(true);
    b.m_paintResult = false;
    root.CWnd::OnPaint(nullptr);
    EXPECT_EQ(log, std::vector<std::string>({"a:paint", "b:paint"}));
}

TEST_F(WindowTree, HiddenChildGetsNoUpdatePass)
{
    RecordingWnd a(&log, "a", false), b(&log, "b", false);
    root.AddToMap(&a);
    root.AddToMap(&b);
    a.SetVisible(false);
    EXPECT_TRUE(root.CWnd::OnUpdateControlWithGlobalData());
    EXPECT_EQ(log, std::vector<std::string>({"b:update"}));
}

TEST_F(WindowTree, FocusListHoldsTheLastWindowThatTookTheFocus)
{
    RecordingWnd a(&log, "a", false), b(&log, "b", false);
    a.SetFocus(true);
    b.SetFocus(true);
    EXPECT_FALSE(a.GotFocus());
    EXPECT_TRUE(b.GotFocus());
    ASSERT_EQ(g_apFocusedObjectMap.GetSize(), 1);
    EXPECT_EQ(g_apFocusedObjectMap[0], &b);

    b.SetFocus(true);
    EXPECT_TRUE(b.GotFocus());
    EXPECT_EQ(g_apFocusedObjectMap.GetSize(), 1);

    CWnd::FlushFocusBuffer();
    EXPECT_FALSE(b.GotFocus());
    EXPECT_EQ(g_apFocusedObjectMap.GetSize(), 0);
}

TEST_F(WindowTree, DestroyedWindowLeavesTheFocusAndPressedLists)
{
    auto* knob = new RecordingWnd(&log, "knob", false);
    knob->SetFocus(true);
    g_apLastWndMouseDown.Add(knob);
    g_apLastWndMouseDown.Add(&root);
    delete knob;
    EXPECT_EQ(g_apFocusedObjectMap.GetSize(), 0);
    ASSERT_EQ(g_apLastWndMouseDown.GetSize(), 1);
    EXPECT_EQ(g_apLastWndMouseDown[0], &root);
}

// A focused window whose handler hands the focus to another window and destroys itself.
class FocusThief : public CWnd
{
public:
    CWnd* next = nullptr;
    bool OnMouseMove(CPoint const&) override
    {
        next->SetFocus(true);
        delete this;
        return true;
    }
};

TEST_F(WindowTree, FocusWalkSurvivesHandlersThatChangeTheList)
{
    auto* thief = new FocusThief;
    RecordingWnd other(&log, "other", false);
    thief->next = &other;
    thief->SetFocus(true);
    g_apFocusedObjectMap.Add(&root);  // a second entry the walk must still reach safely
    std::vector<CWnd*> visited;
    CWnd::ForEachFocusedWindow([&](CWnd* w) {
        visited.push_back(w);
        return w->OnMouseMove(CPoint(1, 1));
    });
    // The thief ran; root had left the list (SetFocus(true) empties it) and was skipped; the new
    // focus holder was not on the list when the walk began.
    ASSERT_EQ(visited.size(), 1u);
    ASSERT_EQ(g_apFocusedObjectMap.GetSize(), 1);
    EXPECT_EQ(g_apFocusedObjectMap[0], &other);
}

TEST_F(WindowTree, AddObjectMapRelativeOffsetsCreatesMapsAndRunsTheHooksInOrder)
{
    RecordingWnd parent(&log, "parent", false, CRect(100, 200, 400, 500));
    RecordingWnd child(&log, "child", false, CRect());
    child.SetResourceID(7);
    CRect rect(10, 20, 60, 40);
    CStdStr<char> text("caption");
    log.clear();
    parent.AddObjectMapRelative(&child, rect, text, 3);
    EXPECT_EQ(rect, CRect(110, 220, 160, 240));  // the caller's rectangle is offset in place
    EXPECT_EQ(child.GetWindowRect(), CRect(110, 220, 160, 240));
    EXPECT_EQ(child.GetUnsafeParentWnd(), &parent);
    EXPECT_EQ(child.GetWindowText(), "caption");
    EXPECT_EQ(child.GetStyle(), 3);
    EXPECT_EQ(parent.GetDynamicResource(7), &child);
    EXPECT_EQ(log, std::vector<std::string>({"child:fonts", "child:dynamic", "child:postcreate", "child:init"}));
}

TEST_F(WindowTree, NullChildIsNotAddedAndTheFirstChildKeepsItsResourceID)
{
    CRect rect(0, 0, 1, 1);
    CStdStr<char> text, name("m_pMissing");
    root.AddObjectMapRelativeP(nullptr, rect, text, 0, name);
    EXPECT_EQ(root.GetChildCount(), 0);

    RecordingWnd first(&log, "first", false), second(&log, "second", false);
    first.SetResourceID(5);
    second.SetResourceID(5);
    root.AddToMap(&first);
    root.AddToMap(&second);
    EXPECT_EQ(root.GetDynamicResource(5), &first);
    EXPECT_EQ(root.GetDynamicResource(6), nullptr);
    first.SetParentID(9);
    second.SetParentID(10);
    EXPECT_EQ(root.GetDynamicResourceEx(5, 10), &second);
    EXPECT_EQ(root.GetDynamicResourceEx(5, -1), nullptr);  // -1 is no wildcard here
}

class PathRecorder : public CWnd
{
public:
    int path = -1;
    void forwardshimSetPath(int p) override { path = p; }
};

TEST_F(WindowTree, ShowResourceAndSetResourcePathSelectChildren)
{
    struct Case
    {
        long id, parent;
        bool expect[3];
    } cases[] = {
        {-1, -1, {true, true, true}},
        {7, -1, {true, false, true}},
        {-1, 2, {false, true, true}},
        {7, 2, {false, false, true}},
    };
    for (const Case& c : cases)
    {
        RecordingWnd host(&log, "host", false);
        PathRecorder w[3];
        const long ids[3] = {7, 8, 7}, parents[3] = {1, 2, 2};
        for (int i = 0; i < 3; ++i)
        {
            w[i].SetResourceID(ids[i]);
            w[i].SetParentID(parents[i]);
            host.AddToMap(&w[i]);
        }
        host.ShowResource(false, c.id, c.parent);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(!w[i].IsVisible(), c.expect[i]) << c.id << "," << c.parent << " child " << i;
    }
    // With parent -1 every child is re-pointed, whatever the resource id.
    RecordingWnd host(&log, "host", false);
    PathRecorder a, b;
    a.SetResourceID(7);
    b.SetResourceID(8);
    host.AddToMap(&a);
    host.AddToMap(&b);
    host.SetResourcePath(4, 7, -1);
    EXPECT_EQ(a.path, 4);
    EXPECT_EQ(b.path, 4);
}

TEST_F(WindowTree, ButtonNotifiesItsParentOfPressAndRelease)
{
    CButton button;
    CRect rect(10, 10, 50, 30);
    CStdStr<char> text("OK");
    root.AddObjectMapRelative(&button, rect, text, 0);
    EXPECT_FALSE(root.OnLButtonDown(CPoint(20, 20)));
    EXPECT_EQ(g_apLastWndMouseDown.GetSize(), 1);
    EXPECT_FALSE(root.OnLButtonUp(CPoint(200, 200)));  // released elsewhere: still the release
    ASSERT_EQ(root.notes.size(), 2u);
    EXPECT_EQ(root.notes[0].code, 1u);
    EXPECT_EQ(root.notes[0].a, 20);
    EXPECT_EQ(root.notes[1].code, 4u);
    EXPECT_EQ(root.notes[1].b, 200);
    EXPECT_EQ(root.notes[1].sender, &button);
}

TEST_F(WindowTree, OwnedControlsAreDeletedWithTheirParent)
{
    static int destroyed = 0;
    struct Counted : CWnd
    {
        ~Counted() override { ++destroyed; }
    };
    {
        RecordingWnd parent(&log, "parent", false);
        auto* c = new Counted;
        parent.AddDynamicResource(c);
        parent.AddToMap(c);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST_F(WindowTree, ViewOnBayOneSetsTheAssignableModeOnlyWhenShown)
{
    struct Case
    {
        int bay;
        bool wasVisible, show, effects;
        int expected;  // -1: nothing written
    } cases[] = {{1, false, true, true, 5}, {1, false, true, false, 1}, {1, true, true, true, -1},
                 {1, true, false, true, -1}, {0, false, true, true, -1}};
    RecordingWnd main(&log, "main", false);
    AfxSetMainWindow(&main);
    m_cbaConsoleData->SetWriteLocally(true);
    for (const Case& c : cases)
    {
        m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualMonitors, 0, 46, -1, false, false);
        g_nGlobalGUIBayNumber = c.bay;
        main.m_effectsMode = c.effects;
        CView view;
        view.CWnd::SetVisible(c.wasVisible);
        view.SetVisible(c.show);
        EXPECT_EQ(view.IsVisible(), c.show);
        int mode = 0;
        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enVirtualMonitors, 0, 46, mode);
        EXPECT_EQ(mode, c.expected) << "bay " << c.bay;
    }
    g_nGlobalGUIBayNumber = 0;
    AfxSetMainWindow(nullptr);
}

TEST_F(WindowTree, DebugPaintAddsOneTextAndAreaPerWindow)
{
    RecordingWnd a(&log, "a", false), b(&log, "b", false);
    a.SetObjectName("A");
    root.AddToMap(&a);
    root.AddToMap(&b);
    g_strDebugStrings.clear();
    g_rcDebugAreas.clear();
    g_RenderDebug = 1;
    root.CWnd::OnPaint(nullptr);
    g_RenderDebug = 0;
    ASSERT_EQ(g_strDebugStrings.GetSize(), 2);
    EXPECT_EQ(g_rcDebugAreas.GetSize(), 2);
    EXPECT_EQ(g_strDebugStrings[0].rfind("A ", 0), 0u);
    EXPECT_NE(g_strDebugStrings[0].find(" -t "), std::string::npos);
}
}  // namespace

namespace
{
TEST(PageTitle, InformationLineIsCutToItsWidthWithAnEllipsis)
{
    auto tenPerChar = [](const CStdStr<char>& t) { return int(t.size()) * 10; };
    const CStdStr<char> shortTexts[3] = {"FOH", "Main", "Show"};
    EXPECT_EQ(CWnd::BuildPageInfoLine(shortTexts, tenPerChar), "FOHMainShow");
    const CStdStr<char> longTexts[3] = {"ABCDEFGHIJ", "KLMNOPQRSTU", "xyz"};
    const CStdStr<char> line = CWnd::BuildPageInfoLine(longTexts, tenPerChar);
    // 21 characters reach 208 pixels: cut to 20, two more off, "..." on; the third text is
    // appended to that and cut the same way.
    EXPECT_EQ(line, "ABCDEFGHIJKLMNOPQR...");
    const CStdStr<char> empty[3] = {"", "", ""};
    EXPECT_EQ(CWnd::BuildPageInfoLine(empty, [](const CStdStr<char>&) { return 500; }), "...");
}

TEST(DebugText, ButtonDescribesItsBindingWithTheParameterName)
{
    std::vector<std::string> log;
    RecordingWnd parent(&log, "parent", false);
    parent.SetObjectName("Strip");
    CButton button;
    EXPECT_EQ(button.GetObjectData(), "");
    CRect rect(0, 0, 10, 10);
    CStdStr<char> text;
    parent.AddObjectMapRelative(&button, rect, text, 0);
    EXPECT_EQ(button.GetObjectData(), "Strip");
    button.SetBinding(enPPCSwitchMessage, enVirtualMicInputs, 4, 0);
    const std::string described = button.GetObjectData();
    EXPECT_EQ(described.rfind(" ( 4  MicIn ", 0), 0u) << described;
    EXPECT_NE(described.find(" )Strip"), std::string::npos);
    button.SetBinding(enPPCSwitchMessage, 40, 4, 100000);  // no word, no name, no overrun
    EXPECT_EQ(button.GetObjectData(), " ( 4  )Strip");
}
}  // namespace

#if defined(__GNUC__) && !defined(_WIN32)
namespace
{
// The virtual-table slot of a virtual member function under the Itanium C++ ABI, or -1.
template <class F>
long Slot(F f)
{
    struct Rep
    {
        std::uintptr_t ptr;
        std::ptrdiff_t adj;
    } rep;
    static_assert(sizeof(F) == sizeof(Rep), "unexpected member pointer layout");
    std::memcpy(&rep, &f, sizeof rep);
#if defined(__arm__) || defined(__aarch64__)
    return (rep.adj & 1) ? long(rep.ptr / sizeof(void*)) : -1;
#else
    return (rep.ptr & 1) ? long((rep.ptr - 1) / sizeof(void*)) : -1;
#endif
}

// The window's 54 operations keep their order (the two destructors in slots 8 and 9), and the
// controls add theirs after them.
TEST(VirtualTable, WindowOperationsKeepTheirOrder)
{
    typedef void (CWnd::*PosRect)(CRect const&);
    typedef void (CWnd::*PosPoint)(CPoint const&);
    typedef void (CWnd::*PosXY)(int, int);
    const long slots[] = {Slot(&CWnd::OnNotify),
                          Slot(&CWnd::IsDirty),
                          Slot(&CWnd::SetDirty),
                          Slot(&CWnd::forwardshimSetPath),
                          Slot(&CWnd::AddControlTabMap),
                          Slot(&CWnd::GetObjectData),
                          Slot(&CWnd::IsVisible),
                          Slot(&CWnd::SetVisible),
                          Slot(&CWnd::SetBackGroundBitmapID),
                          Slot(&CWnd::GetActualBackGroundBitmapID),
                          Slot(&CWnd::DrawBackGround),
                          Slot(&CWnd::DrawAlphaBackGround),
                          Slot(&CWnd::OffsetWindowAndChildren),
                          Slot(&CWnd::SetCrossHairHighLight),
                          Slot(&CWnd::SetHighLight),
                          Slot(&CWnd::GetHighLight),
                          Slot(&CWnd::SetFocus),
                          Slot(&CWnd::OnPostCreate),
                          Slot(&CWnd::OnInitDynamicResources),
                          Slot(&CWnd::OnInit),
                          Slot(static_cast<PosRect>(&CWnd::SetWindowPos)),
                          Slot(static_cast<PosPoint>(&CWnd::SetWindowPos)),
                          Slot(static_cast<PosXY>(&CWnd::SetWindowPos)),
                          Slot(&CWnd::SetWindowText),
                          Slot(&CWnd::GetWindowText),
                          Slot(&CWnd::OnPaint),
                          Slot(&CWnd::OnPaintAlpha),
                          Slot(&CWnd::OnDebugPaint),
                          Slot(&CWnd::OnDebugPaintAlpha),
                          Slot(&CWnd::OnLButtonDown),
                          Slot(&CWnd::OnMouseMove),
                          Slot(&CWnd::OnLButtonUp),
                          Slot(&CWnd::OnRButtonDown),
                          Slot(&CWnd::OnRButtonUp),
                          Slot(&CWnd::OnMouseWheel),
                          Slot(&CWnd::OnKeyDown),
                          Slot(&CWnd::OnNotifyParent),
                          Slot(&CWnd::OnNotifyChild),
                          Slot(&CWnd::InvalidateRect),
                          Slot(&CWnd::OnDraw),
                          Slot(&CWnd::OnEraseBackGround),
                          Slot(&CWnd::OnUpdateControlWithGlobalData),
                          Slot(&CWnd::InitialiseFonts),
                          Slot(&CWnd::ReInitialiseFonts),
                          Slot(&CWnd::DestroyFonts),
                          Slot(&CWnd::SetSlotNumber),
                          Slot(&CWnd::GetSlotNumber),
                          Slot(&CWnd::SetChannelNumber),
                          Slot(&CWnd::SetParterChannelNumber),
                          Slot(&CWnd::GetChannelNumber),
                          Slot(&CWnd::GetResourceID),
                          Slot(&CWnd::SetResourceID)};
    long expected = 0;
    for (size_t i = 0; i < sizeof slots / sizeof slots[0]; ++i, ++expected)
    {
        if (expected == 8)
            expected = 10;  // the complete-object and deleting destructors
        EXPECT_EQ(slots[i], expected) << "operation " << i;
    }
    EXPECT_EQ(expected, 54);

    EXPECT_EQ(Slot(&CRotaryPot::AddObjectMapRotary), 54);
    EXPECT_EQ(Slot(&CRotaryPot::_Render), 55);
    EXPECT_EQ(Slot(&CRotaryPot::_RenderWithRotation), 56);
    EXPECT_EQ(Slot(&CRotaryPot::_RenderWithStrip), 57);
    typedef CGenericSuperBitmapButton& (CGenericSuperBitmapButton::*Assign)(const CImageHelper&);
    EXPECT_EQ(Slot(static_cast<Assign>(&CGenericSuperBitmapButton::operator=)), 54);
    EXPECT_EQ(Slot(&CGenericSuperBitmapButton::AddTooltip), 55);
}
}  // namespace
#endif
