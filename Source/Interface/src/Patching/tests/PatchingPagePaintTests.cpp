// The patching page painted headless over the data folder's pictures: port boxes and the green text
// of a redundant connection, the route tool-tip box, the drag rectangle and its selection, and the
// states of the routing elements. Skipped without a GL context.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GlobalData.h"
#include "HeadlessPool.h"
#include "ListBox.h"
#include "PatchingPageSupport.h"
#include "RoutingAndAnimationControls.h"

namespace {

using RenderTest::ReadPixel;
using RenderTest::Rgba;

void Write(int pathType, int path, int parameter, int value)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value,
                             false, false);
}

class PatchingPagePaint : public RenderTest::HeadlessRenderTest {
protected:
    patchingtest::PagePtr page;
    CDC dc{nullptr};

    void SetUp() override
    {
        RenderTest::HeadlessRenderTest::SetUp();
        std::string why;
        if (!ctltest::StartHeadlessPool(PELTOSET_DATA_DIR, &why))
            GTEST_SKIP() << why;
        RenderTest::SetupConsoleProjection();
        m_cbaConsoleData->SetWriteLocally(true);
        for (int e = 0; e < 28; ++e) {
            Write(25, e, 0, 0);
            Write(25, e, 1, 27);
        }
        // A mic split on stage port 11 and the unit D of an SB81 (no wrapper, a redundant text) on 14.
        Write(25, 0, 0, static_cast<int>(uAES50Device::Make(1, 1, 1, 0, 1).m_ulValue));
        Write(25, 0, 1, 11);
        Write(25, 1, 0, static_cast<int>(uAES50Device::Make(11, 0, 0, 0, 0).m_ulValue));
        Write(25, 1, 1, 14);
        GetInternalRoutingTable()->InitialiseRoutingList();
        page = patchingtest::BuildPage();
        ASSERT_TRUE(page);
    }
    void TearDown() override
    {
        page.reset();
        RenderTest::HeadlessRenderTest::TearDown();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(ctltest::HeadlessPoolFolder()); }

    void Frame()
    {
        page->OnUpdateControlWithGlobalData();
        GetInternalRoutingTable()->UpdateTableWithGlobalData();
        RenderTest::ClearFrame(0, 0, 0);
        page->OnPaint(&dc);
    }
    static int CountIn(const CRect& r, const Rgba& colour)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += ReadPixel(x, y) == colour ? 1 : 0;
        return n;
    }
};

TEST_F(PatchingPagePaint, PortBoxesAndTheRedundantConnectionText)
{
    Frame();
    const Rgba grey{64, 64, 64, 255}, green{0, 255, 0, 255};
    // Stage page 1: box 4 is port 14 (the SB81 D) in green, box 5 (port 15) framed in grey.
    EXPECT_GT(CountIn(CPatchingPageView::PortBox(false, 4), green), 20);
    EXPECT_GT(CountIn(CPatchingPageView::PortBox(true, 4), green), 20);
    EXPECT_EQ(CountIn(CPatchingPageView::PortBox(false, 5), green), 0);
    EXPECT_EQ(ReadPixel(300, CPatchingPageView::PortBox(false, 5).top), grey);
    EXPECT_EQ(ReadPixel(600, CPatchingPageView::PortBox(true, 6).top), grey);
    // Tab 2 and above: no boxes.
    page->OnSelChangeFrom(2);
    Frame();
    EXPECT_EQ(CountIn(CPatchingPageView::PortBox(false, 4), green), 0);
    // FOH: five boxes, none in the place of a sixth.
    page->OnSelChangeTo(1);
    Frame();
    EXPECT_EQ(ReadPixel(600, CPatchingPageView::PortBox(true, 4).top), grey);
    EXPECT_NE(ReadPixel(850, CPatchingPageView::PortBox(true, 5).top), grey);
}

TEST_F(PatchingPagePaint, ToolTipBoxStaysOnTheScreen)
{
    RenderTest::ClearFrame(0, 0, 0);
    CRoutingWordArray list;
    for (int c = 0; c < 3; ++c)
        list.Add(uGeneralRoutingStruct::Source(3, c, 0, false));
    page->DrawMultiToolTipInfo(&dc, CPoint(700, 300), CStdStr<char>("Title"), CStdStr<char>("Name"), 0xFF000000ul,
                               true, list);
    const Rgba paper{255, 255, 225, 255};
    EXPECT_EQ(ReadPixel(1015, 455), paper);
    EXPECT_EQ(ReadPixel(695, 455), paper);
    EXPECT_NE(ReadPixel(685, 455), paper);
    EXPECT_NE(ReadPixel(1000, 465), paper);
}

TEST_F(PatchingPagePaint, DragSelectionTakesWholeSourcesInIterationMode)
{
    page->OnIterationToggle(CPoint(0, 0), 0);
    Frame();
    page->m_bDragging = true;
    page->m_ptDragStart = CPoint(2, 130);
    page->m_ptMouse = CPoint(505, 380);
    Frame();
    ASSERT_GT(page->m_arrDragSourceList.GetSize(), 0);
    for (const uGeneralRoutingStruct& w : page->m_arrDragSourceList)
        EXPECT_EQ(w.PathType(), enVirtualMicSplitCPU);
    // A drag 3 by 3 draws and leaves the list; 10 by 1 is not drawn but empties it.
    const int taken = page->m_arrDragSourceList.GetSize();
    page->m_ptDragStart = CPoint(600, 500);
    page->m_ptMouse = CPoint(603, 503);
    Frame();
    EXPECT_EQ(page->m_arrDragSourceList.GetSize(), taken);
    page->m_ptMouse = CPoint(610, 501);
    Frame();
    EXPECT_TRUE(page->m_arrDragSourceList.IsEmpty());
    // In buffer mode the paint never touches the list.
    page->OnBufferToggle(CPoint(0, 0), 0);
    page->m_arrDragSourceList.Add(uGeneralRoutingStruct::Source(1, 1, 0, false));
    page->m_bDragging = true;
    page->m_ptDragStart = CPoint(2, 130);
    page->m_ptMouse = CPoint(505, 380);
    Frame();
    EXPECT_EQ(page->m_arrDragSourceList.GetSize(), 1);
}

TEST_F(PatchingPagePaint, ElementStatesFollowSelectionAndRoutes)
{
    const uGeneralRoutingStruct selected = uGeneralRoutingStruct::Source(enVirtualMicSplitCPU, 1, 3, false);
    const uGeneralRoutingStruct routed = uGeneralRoutingStruct::Source(enVirtualMicSplitCPU, 1, 4, false);
    Write(25, 0, 2, CInternalRoutingTable::canUnrouted);
    Write(1, 50, 16, routed.m_nValue);
    page->m_arrSourceList.Add(selected);
    Frame();
    Frame();
    auto state = [&](uGeneralRoutingStruct word) {
        CRoutingElementBase* e = patchingtest::FindElement(*page, [&](CRoutingElementBase& el) {
            return !el.GetIsDestination() && el.GetSourceCount() > 0 && el.GetSource(0) == word &&
                   el.GetElementPointer()->IsVisible();
        });
        return e == nullptr ? -1 : dynamic_cast<CRoutingDisplayControl*>(e->GetElementPointer())->m_nState;
    };
    EXPECT_EQ(state(selected), 1);
    EXPECT_EQ(state(routed), 2);
    EXPECT_EQ(state(uGeneralRoutingStruct::Source(enVirtualMicSplitCPU, 1, 5, false)), 0);
    Write(1, 50, 16, CInternalRoutingTable::canUnrouted);
}

TEST_F(PatchingPagePaint, RoutingDialogsFadeWhenLeftAlone)
{
    timeval now{2000, 0};
    CPatchingToolDialog::s_fnNow = [&now] { return now; };
    CRoutingHistoryToolsDlg& dialog = page->m_oHistoryToolsDlg;
    dialog.SetVisible(true);  // activity at 2000 s
    dialog.OnMouseMove(CPoint(5, 700));  // the mouse outside the dialog
    CListBox* list = dialog.List();
    ASSERT_TRUE(list != nullptr);
    const struct {
        timeval at;
        int alpha;
    } steps[] = {{{2005, 0}, 180}, {{2005, 500000}, 115}, {{2006, 0}, 50}, {{2030, 0}, 50}};
    for (const auto& step : steps) {
        now = step.at;
        dialog.OnPaint(&dc);
        EXPECT_EQ(list->m_nAlpha, step.alpha) << step.at.tv_sec << "." << step.at.tv_usec;
    }
    dialog.OnMouseMove(CPoint(600, 200));  // back over the dialog: 180 at once
    dialog.OnPaint(&dc);
    EXPECT_EQ(list->m_nAlpha, 180);
    CPatchingToolDialog::s_fnNow = [] {
        timeval t;
        gettimeofday(&t, nullptr);
        return t;
    };
}

TEST_F(PatchingPagePaint, ToolDialogListsShowTheSelectionAndTheStopwatch)
{
    CRoutingWordArray selection, buffer;
    selection.Add(uGeneralRoutingStruct::FromValue(CInternalRoutingTable::canUnrouted));
    buffer.Add(uGeneralRoutingStruct::Source(1, 0, 0, false));
    page->m_oBufferToolsDlg.UpdateFromSourceBuffers(selection, buffer);
    CListBox* rows = page->m_oBufferToolsDlg.List();
    ASSERT_TRUE(rows != nullptr);
    ASSERT_EQ(rows->GetCount(), 2);
    EXPECT_EQ(rows->GetListSelString(0), "Unassigned");

    timeval now{3000, 0};
    CPatchingToolDialog::s_fnNow = [&now] { return now; };
    CProfileToolsDlg& watch = page->m_oProfileToolsDlg;
    watch.StartTimer();
    now = {3000, 250};
    watch.FinishTimer(CStdStr<char>("%s%n frame"));  // the text is never a format
    CListBox* lines = watch.List();
    ASSERT_TRUE(lines != nullptr);
    ASSERT_EQ(lines->GetCount(), 1);
    EXPECT_EQ(lines->GetListSelString(0), "250.000000 us -  (inf%) %s%n frame");
    watch.OnUpdateControlWithGlobalData();  // the frame rolls over
    now = {3000, 375};
    watch.FinishTimer(CStdStr<char>("b"));
    EXPECT_EQ(lines->GetListSelString(1), "125.000000 us -  (50.000000%) b");
    watch.OnPaint(&dc);
    EXPECT_EQ(lines->GetCount(), 0);
    CPatchingToolDialog::s_fnNow = [] {
        timeval t;
        gettimeofday(&t, nullptr);
        return t;
    };
}

}  // namespace
