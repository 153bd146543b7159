// The input and output overview pages built as the main screen builds them, over the process's
// store: their children, titles, cover points, framed columns and peak reset.

#include "ChannelStripsTestSupport.h"
#include "GridControl.h"
#include "Meters.h"
#include "OutputOverviewLayout.h"
#include "VX4OverviewPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace
{

class OverviewPagesTest : public striptest::StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        m_nListBefore = GetGlobalResourceList()->GetSize();
        AppendOutputOverviewLayoutTable(*GetGlobalResourceList());
    }
    void TearDown() override
    {
        GetGlobalResourceList()->SetSize(m_nListBefore);
        StripTest::TearDown();
    }
    void SetName(int pathType, int path, const char* text)
    {
        ZevGConsoleString name{};
        std::memcpy(name.m_szString, text, std::min(std::strlen(text), sizeof name.m_szString));
        store.SetPPC(enPPCStringMessage, static_cast<tagenVirtualPathType>(pathType), path, 1, name, false, false);
    }
    int m_nListBefore = 0;
};

TEST_F(OverviewPagesTest, InputOverviewHasItsSectionsThenItsLayoutControls)
{
    auto page = std::make_unique<CVX4InputOverview>();
    striptest::Start(*page, CRect(0, 38, 816, 768));
    ASSERT_EQ(page->GetChildCount(), 16 + 1207);
    for (int k = 0; k < 4; ++k)
    {
        CWnd* column[4] = {page->GetChild(4 * k), page->GetChild(4 * k + 1), page->GetChild(4 * k + 2),
                           page->GetChild(4 * k + 3)};
        EXPECT_EQ(column[0], &page->m_ConfigSections[k]);
        EXPECT_EQ(column[3], &page->m_FaderSections[k]);
        const int tops[4] = {44, 126, 195, 264};
        for (int s = 0; s < 4; ++s)
        {
            EXPECT_EQ(column[s]->GetWindowRect().TopLeft(), CPoint(548 + 65 * k, tops[s]));
            EXPECT_EQ(column[s]->GetSlotNumber(), 12 + k);
        }
    }
    EXPECT_EQ(page->GetChild(16 + 1206)->GetResourceID(), 5317);
    auto* grid = dynamic_cast<CGridControl*>(page->GetDynamicResource(5317));
    ASSERT_NE(grid, nullptr);
    const int widths[8] = {50, 210, 10, 215, 285, 100, 100, 100};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(grid->GetColumnWidth(c), widths[c]);
    EXPECT_TRUE(grid->m_bIgnorePresses);
    // No client: the scene list is rebuilt empty, the columns stay.
    page->OnUpdateControlWithGlobalData();
    EXPECT_EQ(grid->GetCount(), 0);
    EXPECT_EQ(grid->GetColumnCount(), 8);
}

TEST_F(OverviewPagesTest, ContextTitlesNameVCAGroups)
{
    SetName(enVirtualVCAGroups, 4, "Drums");
    SetName(enVirtualVCAGroups, 10, "Vocals");
    SetName(enVirtualVCAGroups, 17, "ThirteenBytes");
    const struct
    {
        int context;
        const char *input, *output;
    } cases[] = {
        {5, "Drums", "Drums"},      {13, "Vocals", "Vocals"}, {20, "ThirteenBytes", "ThirteenBytes"},
        {11, "Meters", "Overview"}, {12, "Meters", "Overview"}, {0, "Meters", "Overview"},
        {21, "Meters", "Overview"}, {-1, "Meters", "Overview"}, {1, "", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CVX4InputOverview::GetContextText(c.context), c.input) << c.context;
        EXPECT_EQ(CLNZOutputOverview::GetContextText(c.context), c.output) << c.context;
    }
}

TEST(OverviewPages, CoverPointsFollowTheConsolesChannelCounts)
{
    const struct
    {
        int inputs, matrix;
        std::vector<CPoint> points;
    } cases[] = {
        {48, 8, {CPoint(188, 498), CPoint(11, 378), CPoint(187, 260), CPoint(363, 260), CPoint(11, 260)}},
        {80, 16, {}},
        {72, 9, {CPoint(11, 378)}},
        {71, 24, {CPoint(11, 378), CPoint(187, 260), CPoint(363, 260)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVX4InputOverview::CoverPoints(c.inputs, c.matrix), c.points) << c.inputs << " " << c.matrix;
}

TEST_F(OverviewPagesTest, FramedColumnsFollowTheDetailSelection)
{
    // Input overview: both bays, input bay strips 13-16, inputs only, the last match wins.
    SetInt(enVX4InputBayStripArea, 13, 0, 7);
    SetInt(enVX4InputBayStripArea, 13, 1, 1);
    SetInt(enVX4InputBayStripArea, 15, 0, 7);
    SetInt(enVX4InputBayStripArea, 15, 1, 1);
    SetInt(enVX4InputBayStripArea, 14, 0, 7);  // aux return 8 on strip 15: not input 8
    SetInt(enVX4InputBayStripArea, 14, 1, 2);
    SetInt(enVX4InputBayDetailArea, 0, 1, 1);
    SetInt(enVX4InputBayDetailArea, 0, 0, 7);
    SetInt(enVX4InputBayDetailArea, 1, 1, 2);
    SetInt(enVX4InputBayDetailArea, 1, 0, 7);
    EXPECT_EQ(CVX4InputOverview::FramedColumn(0), 3);
    EXPECT_EQ(CVX4InputOverview::FramedColumn(1), -1);  // an aux return
    SetInt(enVX4InputBayDetailArea, 1, 1, 1);
    EXPECT_EQ(CVX4InputOverview::FramedColumn(1), 3);
    SetInt(enVX4InputBayStripArea, 15, 1, 2);  // strip 16 now carries aux return 8
    EXPECT_EQ(CVX4InputOverview::FramedColumn(0), 1);

    // Output overview: bay 0 only, path and path type, inputs and aux returns.
    ClearStore();
    SetInt(enVX4InputBayStripArea, 4, 0, 3);
    SetInt(enVX4InputBayStripArea, 4, 1, 2);
    SetInt(enVX4InputBayDetailArea, 0, 0, 3);
    SetInt(enVX4InputBayDetailArea, 0, 1, 2);
    EXPECT_EQ(CLNZOutputOverview::FramedColumn(), 4);
    SetInt(enVX4InputBayDetailArea, 0, 1, 1);  // input 4 is on no strip: the path type must match too
    EXPECT_EQ(CLNZOutputOverview::FramedColumn(), -1);
    SetInt(enVX4InputBayStripArea, 8, 0, 3);
    SetInt(enVX4InputBayStripArea, 8, 1, 1);
    EXPECT_EQ(CLNZOutputOverview::FramedColumn(), 8);
    SetInt(enVX4InputBayDetailArea, 0, 1, 3);  // a sub-mix frames no column
    SetInt(enVX4InputBayStripArea, 8, 1, 3);
    EXPECT_EQ(CLNZOutputOverview::FramedColumn(), -1);
    EXPECT_EQ(CLNZOutputOverview::ColumnX(4) + 8 - 8, 277);
    EXPECT_EQ(CLNZOutputOverview::ColumnX(8), 544);
    EXPECT_EQ(CLNZOutputOverview::ColumnX(11), 739);
}

TEST_F(OverviewPagesTest, InputOverviewPeakResetClearsTheVisibleMetersOnly)
{
    auto page = std::make_unique<CVX4InputOverview>();
    striptest::Start(*page, CRect(0, 38, 816, 768));
    std::vector<CTavikMeter*> meters;
    for (int i = 0; i < page->GetChildCount(); ++i)
        if (auto* m = dynamic_cast<CTavikMeter*>(page->GetChild(i)))
            meters.push_back(m);
    ASSERT_EQ(meters.size(), 324u);
    meters[0]->m_nPeakHold = 100;
    meters[1]->m_nPeakHold = 120;
    meters[1]->SetVisible(false);
    page->OnNotifyParent(page->GetDynamicResource(105099), 4, 0, 0, 0, 0);  // a release does nothing
    EXPECT_EQ(meters[0]->m_nPeakHold, 100);
    page->OnNotifyParent(page->GetDynamicResource(105099), 1, 3, 4, 0, 0);
    EXPECT_EQ(meters[0]->m_nPeakHold, 0);
    EXPECT_EQ(meters[1]->m_nPeakHold, 120);
}

TEST_F(OverviewPagesTest, OutputOverviewHasTwelveColumnsThenItsBankStrips)
{
    auto page = std::make_unique<CLNZOutputOverview>();
    striptest::Start(*page, CRect(0, 38, 816, 768));
    ASSERT_EQ(page->GetChildCount(), 36 + 24);
    for (int k = 0; k < 12; ++k)
    {
        EXPECT_EQ(page->GetChild(3 * k), &page->m_ConfigSections[k]);
        EXPECT_EQ(page->m_PanSections[k].GetWindowRect().TopLeft(), CPoint(CLNZOutputOverview::ColumnX(k), 195));
        EXPECT_EQ(page->m_MixSections[k].GetSlotNumber(), k);
    }
    for (int i = 0; i < 24; ++i)
    {
        EXPECT_EQ(page->GetChild(36 + i), &page->m_BankStrips[i]);
        EXPECT_EQ(page->m_BankStrips[i].GetSlotNumber(), i);
        EXPECT_EQ(page->m_BankStrips[i].GetWindowRect().TopLeft(),
                  CPoint(43 + 91 * (i % 8), i < 8 ? 266 : i < 16 ? 432 : 598));
        EXPECT_EQ(page->m_BankStrips[i].GetOwnedCount(), 18);
    }
    EXPECT_EQ(page->m_ConfigSections[0].GetOwnedCount(), 15);
    EXPECT_EQ(page->m_MixSections[0].GetOwnedCount(), 4);
}

}  // namespace
