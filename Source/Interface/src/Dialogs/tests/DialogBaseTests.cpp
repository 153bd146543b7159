// The dialog base: placing below the status bar, centring, modal and modeless input, dragging, the
// built-in OK button, the channel name boxes; and the plain message box.

#include "BitmapButton.h"
#include "ControlFactory.h"
#include "ControlsTestSupport.h"
#include "Dialog.h"
#include "DialogTestSupport.h"
#include "MessageBox.h"
#include "TextBox.h"

#include <gtest/gtest.h>

#include <cstring>

using ctltest::FakeImage;
using ctltest::RecordingWnd;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

constexpr int kStatusBar = 19;

// A dialog with one plain child button and, when asked, the built-in OK button.
class TestDialog : public CDialog
{
public:
    explicit TestDialog(bool withOk = false) : m_bWithOk(withOk) {}
    void OnPostCreate() override
    {
        m_btnChild.AddButtonWithImages(this, 10, 10, 9600, 9600, 9600, 9600, 2);
        if (m_bWithOk)
        {
            CRect ok(50, 50, 90, 70);
            CStdStr<char> text("O.k");
            AddObjectMapRelative(&m_btnOK, ok, text, 0);
        }
    }
    CBitmapButton m_btnChild;
    CGenericBitmapButton& Ok() { return m_btnOK; }
    void SetToggleOk() { m_btnOK.SetButtonProperties(CButton::enButtonToggle); }

private:
    bool m_bWithOk;
};

class DialogBase : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ctltest::Images();
        ControlFactoryCreator::Register();
        FakeImage(28, 1024, kStatusBar);
        FakeImage(9600, 20, 20);
        FakeImage(6101, 40, 20);
        FakeImage(6105, 40, 20);
    }
    void TearDown() override
    {
        CWnd::FlushFocusBuffer();
        g_apLastWndMouseDown.clear();
    }
    RecordingWnd screen{nullptr, "screen", false};

    void Create(CWnd& dialog, CRect rect) { dlgtest::CreateDialog(screen, dialog, rect); }
};

TEST_F(DialogBase, StartsHiddenNamedAndReadsTheStatusBarHeight)
{
    TestDialog d;
    EXPECT_FALSE(d.IsVisible());
    EXPECT_FALSE(d.IsModal());
    EXPECT_EQ(d.GetObjectName(), "CDialog");
    EXPECT_EQ(d.GetMinTop(), kStatusBar);
    CMessageBox box;
    EXPECT_FALSE(box.IsVisible());
    EXPECT_EQ(box.GetObjectName(), "CMessageBox");
}

TEST_F(DialogBase, CentringTable)
{
    struct Case
    {
        CRect start;
        bool withOffset;
        int offset;
        CRect expected;
    } cases[] = {
        {{0, 0, 400, 141}, false, 0, {312, 314, 712, 455}},
        {{5, 0, 1029, 300}, false, 0, {5, 234, 1029, 534}},             // too wide: only top and bottom
        {{-40, 0, 1060, 800}, false, 0, {-40, kStatusBar, 1060, 800 + kStatusBar}},  // neither, top limit still
        {{0, 0, 400, 141}, true, 19, {312, 333, 712, 474}},
        {{5, 0, 1029, 300}, true, 19, {5, 0, 1029, 300}},              // nothing at all
        {{-40, 0, 1060, 800}, true, 19, {-40, 0, 1060, 800}},
        {{0, 0, 400, 760}, true, -10, {312, kStatusBar, 712, 760 + kStatusBar}},  // offset above the limit
    };
    for (const Case& c : cases)
    {
        TestDialog d;
        d.CreateWindow(&screen, c.start, CStdStr<char>(), 0);
        if (c.withOffset)
            d.CentreDialogWithOffset(c.offset);
        else
            d.CentreDialog();
        EXPECT_EQ(d.GetWindowRect(), c.expected) << c.start.left << "," << c.start.right << " offset " << c.offset;
    }
}

TEST_F(DialogBase, PlacingKeepsTheTopLimitAndMovesTheChildren)
{
    TestDialog d;
    Create(d, CRect(100, 100, 300, 200));
    ASSERT_EQ(d.m_btnChild.GetWindowRect(), CRect(110, 110, 130, 130));
    d.SetWindowPos(CRect(200, 0, 400, 100));
    EXPECT_EQ(d.GetWindowRect(), CRect(200, kStatusBar, 400, 100 + kStatusBar));
    EXPECT_EQ(d.m_btnChild.GetWindowRect(), CRect(210, 10 + kStatusBar, 230, 30 + kStatusBar));
}

TEST_F(DialogBase, ModalTakesEveryPressOutsideModelessLetsItPass)
{
    for (bool modal : {true, false})
    {
        TestDialog d;
        Create(d, CRect(100, 100, 300, 200));
        if (modal)
            d.DoModal();
        else
            d.SetVisible(true);
        d.SetFocus(true);
        EXPECT_TRUE(d.IsVisible());
        EXPECT_EQ(d.OnLButtonDown(CPoint(600, 600)), !modal);
        EXPECT_FALSE(d.IsDragging());
        EXPECT_EQ(d.OnMouseMove(CPoint(600, 600)), !modal);
        EXPECT_EQ(d.OnLButtonUp(CPoint(600, 600)), !modal);
        // A press on a child is the child's; a move the child sees still answers by the modal flag.
        EXPECT_FALSE(d.OnLButtonDown(CPoint(115, 115)));
        EXPECT_TRUE(d.m_btnChild.IsPressed());
        EXPECT_FALSE(d.IsDragging());
        EXPECT_EQ(d.OnMouseMove(CPoint(116, 116)), !modal);
        d.OnLButtonUp(CPoint(116, 116));
        // Keys and right presses are not blocked by the base.
        EXPECT_TRUE(d.OnKeyDown(DFBInputDeviceKeySymbol(65), 0));
        EXPECT_TRUE(d.OnRButtonDown(CPoint(600, 600)));
    }
}

TEST_F(DialogBase, BackgroundPressIsTakenAndDragsOnlyWhenMovementIsAllowed)
{
    TestDialog d;
    Create(d, CRect(100, 100, 300, 200));
    d.DoModal();
    // The edges count as inside.
    EXPECT_FALSE(d.OnLButtonDown(CPoint(300, 200)));
    EXPECT_TRUE(d.IsDragging());
    d.OnLButtonUp(CPoint(300, 200));

    EXPECT_FALSE(d.OnLButtonDown(CPoint(150, 150)));
    EXPECT_TRUE(d.IsDragging());
    EXPECT_FALSE(d.OnMouseMove(CPoint(170, 20)));  // modal: taken, but nothing moves
    EXPECT_EQ(d.GetWindowRect(), CRect(100, 100, 300, 200));
    d.OnLButtonUp(CPoint(170, 20));
    EXPECT_FALSE(d.IsDragging());

    d.SetAllowDialogMovement(true);
    d.OnLButtonDown(CPoint(150, 150));
    EXPECT_FALSE(d.OnMouseMove(CPoint(170, 20)));
    // Dragged up past the status bar: the top stops at its height, the children follow.
    EXPECT_EQ(d.GetWindowRect(), CRect(120, kStatusBar, 320, 100 + kStatusBar));
    EXPECT_EQ(d.m_btnChild.GetWindowRect().TopLeft(), CPoint(130, 10 + kStatusBar));
    d.OnLButtonUp(CPoint(170, 20));
    EXPECT_FALSE(d.OnMouseMove(CPoint(400, 400)));  // no drag any more, still modal
    EXPECT_EQ(d.GetWindowRect(), CRect(120, kStatusBar, 320, 100 + kStatusBar));
}

TEST_F(DialogBase, BuiltInOkClosesOnlyWhenItsStateFallsFromPressedToUp)
{
    TestDialog d(true);
    Create(d, CRect(100, 100, 300, 200));
    d.DoModal();
    d.SetFocus(true);
    // A release that was not preceded by a press on OK does not close.
    EXPECT_FALSE(d.OnLButtonUp(CPoint(160, 160)));
    EXPECT_TRUE(d.IsVisible());
    EXPECT_FALSE(d.OnLButtonDown(CPoint(160, 160)));
    EXPECT_EQ(d.Ok().GetButtonState(), CButton::enButtonDown);
    EXPECT_TRUE(d.OnLButtonUp(CPoint(160, 160)));  // no longer modal: passes on
    EXPECT_FALSE(d.IsVisible());
    EXPECT_FALSE(d.IsModal());

    // A toggle OK left on by the release does not close.
    TestDialog t(true);
    Create(t, CRect(100, 100, 300, 200));
    t.SetToggleOk();
    t.DoModal();
    t.OnLButtonDown(CPoint(160, 160));
    t.OnLButtonUp(CPoint(160, 160));
    EXPECT_TRUE(t.IsVisible());
    EXPECT_TRUE(t.IsModal());
}

TEST_F(DialogBase, NameColourParametersByPathType)
{
    struct Case
    {
        int pathType;
        bool ok;
        int colour;
    } cases[] = {{0, false, -1}, {1, true, 15}, {2, true, 12}, {3, true, 11}, {4, true, 11},
                 {5, true, 11},  {6, false, -1}, {7, true, 29}, {8, false, -1}, {33, false, -1}};
    for (const Case& c : cases)
    {
        int p1 = 99, p2 = 99, pc = 99;
        EXPECT_EQ(CDialog::GetNameColourPrefixParameters(c.pathType, p1, p2, pc), c.ok) << c.pathType;
        EXPECT_EQ(p1, c.ok ? 1 : -1);
        EXPECT_EQ(p2, c.ok ? 0 : -1);
        EXPECT_EQ(pc, c.colour);
    }
}

// Two name boxes built from layout records, as the graphic EQ dialog and the effect pages have them.
class NameBoxDialog : public CDialog
{
public:
    void OnPostCreate() override
    {
        CGlobalResourceList& list = *GetGlobalResourceList();
        for (long id : {109L, 110L})
        {
            CGlobalResourceDescriptor r = ctltest::LayoutRecord(5, 9601, id == 109 ? 40 : 5, 5);
            r.SetResourceID(id);
            r.SetRightBottom(CPoint(id == 109 ? 110 : 40, 22));
            list.Add(r);
        }
        AddWndDynamicResources(9601);
    }
};

TEST_F(DialogBase, NameBoxesShowAndBindTheChannelNameWithItsColour)
{
    CBMAContainer& store = *m_cbaConsoleData;
    store.SetWriteLocally(true);
    ZevGConsoleString prefix{}, name{};
    std::strcpy(prefix.m_szString, "Aux");
    std::strcpy(name.m_szString, "Drums L");
    store.SetPPC(enPPCStringMessage, enVirtualSubMixes, 4, 0, prefix, false, false);
    store.SetPPC(enPPCStringMessage, enVirtualSubMixes, 4, 1, name, false, false);
    store.SetPPC(enPPCIntegerMessage, enVirtualSubMixes, 4, 11, int(0xFF2040C0u), false, false);

    NameBoxDialog d;
    Create(d, CRect(0, 0, 200, 100));
    auto* box109 = dynamic_cast<CTextBox*>(d.GetDynamicResource(109));
    auto* box110 = dynamic_cast<CTextBox*>(d.GetDynamicResource(110));
    ASSERT_NE(box109, nullptr);
    ASSERT_NE(box110, nullptr);

    d.AdjustNameFontAndColour(enVirtualSubMixes, -1, 1, 0, 11, false);
    EXPECT_EQ(box109->GetWindowText(), "");
    EXPECT_EQ(box109->m_nParameter, -1);

    d.AdjustNameFontAndColour(enVirtualSubMixes, 4, 1, 0, 11, false);
    EXPECT_EQ(box109->GetWindowText(), "Drums L");
    EXPECT_EQ(box110->GetWindowText(), "Aux");
    EXPECT_EQ(box109->m_nPathType, enVirtualSubMixes);
    EXPECT_EQ(box109->m_nPath, 4);
    EXPECT_EQ(box109->m_nParameter, 1);
    EXPECT_EQ(box110->m_nParameter, 0);
    EXPECT_EQ(box109->m_nMessageType, enPPCStringMessage);
    EXPECT_EQ(box109->m_ulBackGroundColour, 0xFF2040C0ul);
    EXPECT_EQ(box110->m_ulBackGroundColour, 0xFF2040C0ul);

    CStdStr<char> text("untouched");
    d.GetControlText<CTextBox>(4242, text);
    EXPECT_EQ(text, "untouched");
    d.GetControlText<CTextBox>(109, text);
    EXPECT_EQ(text, "Drums L");
    d.SetControlTextAttributes<CTextBox>(110, 3, true, false, 0xFF00FF00ul, false, -1, false);
    EXPECT_TRUE(box110->m_bUseTextColour);
    EXPECT_EQ(box110->m_ulTextColour, 0xFF00FF00ul);
    EXPECT_FALSE(box110->m_bDrawBackGround);
    const int before = box110->m_nMaxChars;
    d.SetControlTextAttributes<CTextBox>(110, 3, true, false, 0xFF00FF00ul, true, -1, false);
    EXPECT_EQ(box110->m_nMaxChars, before);
    d.SetControlTextAttributes<CTextBox>(110, 3, true, false, 0xFF00FF00ul, true, 12, false);
    EXPECT_EQ(box110->m_nMaxChars, 12);
}

TEST_F(DialogBase, MessageBoxButtonsAnswersAndDrag)
{
    CMessageBox box;
    CStdStr<char> name("m_pMessageBox");
    screen.AddStdMessageBoxP(&box, name);
    EXPECT_EQ(box.GetWindowRect(), CRect(347, 304, 842, 544));
    EXPECT_EQ(box.GetWindowText(), "Message");
    // OK at (w/2 - 100, h - 50), Cancel at (w/2 + 100, h - 50), relative to the box.
    EXPECT_EQ(box.OkButton().GetWindowRect().TopLeft(), CPoint(347 + 247 - 100, 304 + 190));
    EXPECT_EQ(box.CancelButton().GetWindowRect().TopLeft(), CPoint(347 + 247 + 100, 304 + 190));

    box.DoModal();
    box.SetFocus(true);
    EXPECT_FALSE(box.OnLButtonDown(CPoint(10, 10)));  // modal: outside is taken
    const CPoint cancel = box.CancelButton().GetWindowRect().TopLeft() + CPoint(2, 2);
    box.OnLButtonDown(cancel);
    EXPECT_FALSE(box.OnLButtonUp(cancel));
    EXPECT_EQ(box.GetResult(), 1);
    EXPECT_FALSE(box.IsVisible());
    EXPECT_TRUE(box.IsModal());  // Cancel leaves the modal flag
    EXPECT_FALSE(box.GotFocus());

    box.DoModal();
    box.SetFocus(true);
    const CPoint ok = box.OkButton().GetWindowRect().TopLeft() + CPoint(2, 2);
    EXPECT_FALSE(box.OnLButtonDown(ok));
    EXPECT_TRUE(box.OnLButtonUp(ok));
    EXPECT_EQ(box.GetResult(), 0);
    EXPECT_FALSE(box.IsVisible());
    EXPECT_FALSE(box.IsModal());
    EXPECT_TRUE(screen.notes.empty());  // the box tells its parent nothing

    // The box can always be dragged by its background, without a top limit.
    box.SetVisible(true);
    box.OnLButtonDown(CPoint(400, 310));
    EXPECT_FALSE(box.OnMouseMove(CPoint(100, 6)));
    EXPECT_EQ(box.GetWindowRect(), CRect(47, 0, 542, 240));
    EXPECT_EQ(box.OkButton().GetWindowRect().TopLeft(), CPoint(47 + 147, 190));
    box.OnLButtonUp(CPoint(100, 6));
}
}  // namespace
