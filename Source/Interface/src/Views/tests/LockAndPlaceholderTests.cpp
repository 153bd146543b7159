// The lock screen's cycle as the main screen drives it (shown modal and focused while the lock
// parameter reads non-zero, hidden while it reads 0; the unlock button writes 0 and hides at once)
// and the three empty placeholder pages.
#include <gtest/gtest.h>

#include <vector>

#include "BMAContainer.h"
#include "LockView.h"
#include "PlaceholderViews.h"
#include "ShmPrefixCleanup.h"
#include "StoreQueueProbe.h"
#include "ViewsTestSupport.h"

namespace {

const testing::Environment* const g_cleanup = testsupport::RegisterShmPrefixCleanup();

using testsupport::DrainQueuedChanges;
using testsupport::QueuedChange;

void SetLock(int value)
{
    m_cbaConsoleData->SetWriteLocally(true);
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, CLockView::kLockPathType, 0, CLockView::kLockParameter, value, false,
                             false);
    m_cbaConsoleData->SetWriteLocally(false);
}

class LockScreen : public testing::Test {
protected:
    CLockView* view = nullptr;
    void SetUp() override
    {
        view = viewstest::BuildPage<CLockView>(CLockView::kViewID);
        ASSERT_NE(view, nullptr);
        m_cbaConsoleData->SetWriteLocally(false);
        DrainQueuedChanges(*m_cbaConsoleData);
    }
    void TearDown() override
    {
        delete view;
        SetLock(0);
        DrainQueuedChanges(*m_cbaConsoleData);
        m_cbaConsoleData->SetWriteLocally(true);
        CWnd::FlushFocusBuffer();
    }
    // One frame of the main screen's duty.
    void Frame() { view->FollowLockState(CLockView::ReadLockParameter()); }
};

TEST_F(LockScreen, ShownWhileLockedAndUnlockedByItsButtonOnly)
{
    EXPECT_EQ(view->GetObjectName(), "CLockView");
    EXPECT_FALSE(view->IsVisible());
    CWnd* unlock = view->GetDynamicResource(CLockView::kUnlockButtonID);
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->GetWindowRect().TopLeft(), CPoint(5, 608));
    EXPECT_EQ(view->GetChildCount(), 1);

    for (int locked : {1, 2, -7}) {
        SetLock(locked);
        Frame();
        EXPECT_TRUE(view->IsVisible()) << locked;
        EXPECT_TRUE(view->IsModal());
        EXPECT_TRUE(view->GotFocus());
        SetLock(0);
        Frame();
        EXPECT_FALSE(view->IsVisible());
        EXPECT_FALSE(view->GotFocus());
    }

    SetLock(1);
    Frame();
    // Presses outside the unlock button are taken by the view and do nothing, the top strip too.
    for (const CPoint& p : {CPoint(500, 10), CPoint(600, 400)}) {
        EXPECT_FALSE(view->OnLButtonDown(p));
        EXPECT_FALSE(view->OnLButtonUp(p));
    }
    EXPECT_EQ(view->GetWindowRect(), CRect(0, 38, 1024, 768));  // a drag does not move it
    EXPECT_TRUE(DrainQueuedChanges(*m_cbaConsoleData).empty());
    // Other codes and other senders change nothing.
    view->OnNotifyParent(unlock, enNotifyPress, 0, 0, 0, 0);
    CWnd stranger;
    stranger.SetResourceID(5511);
    view->OnNotifyParent(&stranger, enNotifyRelease, 0, 0, 0, 0);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_TRUE(DrainQueuedChanges(*m_cbaConsoleData).empty());

    // Pressing and releasing the unlock button: 0 written, hidden and unfocused at once.
    // (The button's own size is its picture's; without pictures its top-left corner is inside it.)
    const CPoint onButton = unlock->GetWindowRect().TopLeft();
    EXPECT_FALSE(view->OnLButtonDown(onButton));
    view->OnLButtonUp(onButton);
    EXPECT_FALSE(view->IsVisible());
    EXPECT_FALSE(view->GotFocus());
    EXPECT_EQ(DrainQueuedChanges(*m_cbaConsoleData), (std::vector<QueuedChange>{{3, 29, 0, 20, 0}}));
    // The console still reports the lock in the next frame: shown again until a frame reads 0.
    Frame();
    EXPECT_TRUE(view->IsVisible());
    SetLock(0);
    Frame();
    EXPECT_FALSE(view->IsVisible());
}

TEST(PlaceholderPages, EmptyPagesThatTakeNoInput)
{
    struct Case {
        int viewID;
        const char* objectName;
        bool isView;
    };
    const Case cases[] = {{103, "CMixPositionIOView", true}, {111, "Wnd", false}, {112, "CView", true}};
    for (const Case& c : cases) {
        CWnd* page = viewstest::BuildPage<CWnd>(c.viewID, c.viewID == 111 ? "Home" : "");
        ASSERT_NE(page, nullptr) << c.viewID;
        EXPECT_EQ(page->GetObjectName(), c.objectName);
        EXPECT_EQ(dynamic_cast<CView*>(page) != nullptr, c.isView);
        EXPECT_EQ(page->GetChildCount(), 0);
        EXPECT_TRUE(page->OnLButtonDown(CPoint(500, 400)));
        EXPECT_TRUE(page->OnLButtonUp(CPoint(500, 400)));
        EXPECT_TRUE(page->OnMouseMove(CPoint(500, 400)));
        EXPECT_TRUE(page->OnKeyDown(static_cast<DFBInputDeviceKeySymbol>(13), 0));
        EXPECT_TRUE(page->OnNotifyParent(page, 4, 1, 2, 3, 4));
        EXPECT_TRUE(page->OnUpdateControlWithGlobalData());
        delete page;
    }
}

}  // namespace
