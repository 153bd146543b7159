// The input routing page painted headless over the data folder's pictures: the background by the
// selection, the selected source's frame, the visible sources by the scroll position, the rope
// only with the special effects switch, and the destination menus' hover text and discarded
// choices. Skipped without a GL context.
#include <gtest/gtest.h>

#include <string>

#include "GlobalData.h"
#include "HeadlessPool.h"
#include "InputRoutingPageSupport.h"

namespace {

using RenderTest::ReadPixel;
using RenderTest::Rgba;

class InputRoutingPagePaint : public RenderTest::HeadlessRenderTest {
protected:
    CInputRoutingPageView* page = nullptr;
    CDC dc{nullptr};

    void SetUp() override
    {
        RenderTest::HeadlessRenderTest::SetUp();
        std::string why;
        if (!ctltest::StartHeadlessPool(PELTOSET_DATA_DIR, &why))
            GTEST_SKIP() << why;
        RenderTest::SetupConsoleProjection();
        RenderTest::ClearFrame(0, 0, 0);
        m_cbaConsoleData->SetWriteLocally(true);
        page = irtest::BuildPage();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        irtest::DestroyPage(page);
        CGlobalDataSingleton::Instance().m_bSpecialEffects = false;
        RenderTest::HeadlessRenderTest::TearDown();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(ctltest::HeadlessPoolFolder()); }

    void Frame()
    {
        RenderTest::ClearFrame(0, 0, 0);
        irtest::PaintFrame(*page, dc);
    }
    static std::vector<uint8_t> Strip(const CRect& r)
    {
        const std::vector<uint8_t> frame = RenderTest::ReadFrame();
        std::vector<uint8_t> pixels;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const uint8_t* p = &frame[(static_cast<size_t>(y) * RenderTest::kScreenWidth + x) * 4];
                pixels.insert(pixels.end(), {p[0], p[1], p[2]});
            }
        return pixels;
    }
    std::vector<uint8_t> PageStrip(const CRect& r)
    {
        Frame();
        return Strip(r);
    }
    // The strip of an image drawn at the page's corner.
    std::vector<uint8_t> ImageStrip(int imageID, const CRect& r)
    {
        RenderTest::ClearFrame(0, 0, 0);
        dc.Blit(WndImage(imageID), 0, 38);
        return Strip(r);
    }
    // Yellow pixels of the row y within two pixels of x.
    static int YellowAround(int x, int y)
    {
        const Rgba yellow{255, 255, 0, 255};
        int n = 0;
        for (int at = x - 2; at <= x + 2; ++at)
            n += ReadPixel(at, y) == yellow ? 1 : 0;
        return n;
    }
    void Hover(const CPoint& point) { irtest::FrameAt(*page, dc, point); }
};

TEST_F(InputRoutingPagePaint, BackgroundAndFrameShowTheSelectedSource)
{
    // A strip of the page background's title band, clear of every control.
    const CRect strip(200, 40, 700, 62);
    const std::vector<uint8_t> general = ImageStrip(6750, strip), plain = ImageStrip(6747, strip);
    ASSERT_NE(general, plain) << "the two backgrounds cannot be told apart here";
    page->OnUpdateControlWithGlobalData();
    EXPECT_EQ(PageStrip(strip), general);

    // A frame two pixels wide along the selected item's left and right edges (where a line on a
    // pixel edge lands is the drawing layer's), none along the others'.
    const CRect first = page->m_Sources[0].GetWindowRect(), second = page->m_Sources[1].GetWindowRect();
    EXPECT_EQ(YellowAround(first.left, first.top + 40), 2);
    EXPECT_EQ(YellowAround(first.right, first.top + 40), 2);
    EXPECT_EQ(YellowAround(second.left, second.top + 40), 0);
    page->OnHighLight(nullptr, 10);
    page->OnUpdateControlWithGlobalData();
    EXPECT_EQ(PageStrip(strip), plain);
    EXPECT_EQ(YellowAround(first.left, first.top + 40), 0);
}

TEST_F(InputRoutingPagePaint, SourcesShowTheThumbnailOfTheirKind)
{
    // Kind 0 the mic splitter, any other kind the line I/O block; drawn 5 right and 22 below the
    // item's corner (its first row under the name box's edge).
    page->m_Sources[1].m_nSourceKind = 7;
    Frame();
    const CRect thumbnail = WndImageBounds(6746);
    auto area = [&](int source) {
        const CRect r = page->m_Sources[source].GetWindowRect();
        return CRect(r.left + 5, r.top + 23, r.left + 5 + thumbnail.Width(), r.top + 22 + thumbnail.Height());
    };
    const std::vector<uint8_t> mic = Strip(area(0)), seven = Strip(area(1)), line = Strip(area(4));
    ASSERT_FALSE(mic.empty());
    EXPECT_NE(mic, line);
    EXPECT_EQ(seven, line);
    RenderTest::ClearFrame(0, 0, 0);
    const CRect r = area(4);
    dc.Blit(WndImage(6739), r.left, r.top - 1);
    EXPECT_EQ(Strip(r), line);
}

TEST_F(InputRoutingPagePaint, ScrollPositionChoosesTheSixVisibleSources)
{
    const CRect row = WndImageBounds(6522);
    for (int position : {4, 0, 2}) {
        page->OnNotifyParent(&page->m_ScrollBar, enNotifyValueChanged, position, 0, 0, 0);
        EXPECT_EQ(page->m_nFirstVisible, position);
        Frame();
        for (int i = 0; i < CInputRoutingPageView::kSources; ++i) {
            const bool shown = i >= position && i < position + 6;
            EXPECT_EQ(page->m_Sources[i].IsVisible(), shown) << position << " " << i;
            if (!shown)
                continue;
            const int top = 38 + 5 + (i - position) * (row.Height() + 27);
            EXPECT_EQ(page->m_Sources[i].GetWindowRect(), CRect(5, top, 5 + row.Width(), top + row.Height() + 27));
            EXPECT_EQ(page->m_Sources[i].m_NameBox.GetWindowRect().TopLeft(), CPoint(10, top + 5));
        }
    }
}

TEST_F(InputRoutingPagePaint, RopeIsDrawnOnlyWithTheSpecialEffectsSwitch)
{
    page->OnMouseMove(CPoint(520, 260));
    page->OnLButtonDown(CPoint(700, 470));
    for (int frame = 0; frame < 10; ++frame)
        page->OnUpdateControlWithGlobalData();
    RenderTest::ClearFrame(0, 0, 0);
    irtest::PaintFrame(*page, dc);
    const std::vector<uint8_t> without = RenderTest::ReadFrame();

    CGlobalDataSingleton::Instance().m_bSpecialEffects = true;
    RenderTest::ClearFrame(0, 0, 0);
    irtest::PaintFrame(*page, dc);
    const CRopeSimulation& rope = *page->m_pRope;
    int reddened = 0;
    for (int i = 1; i < rope.m_nMassCount; ++i) {
        const CPoint at = CInputRoutingPageView::RopeToPage(rope.m_ppMasses[i]->m_vPosition);
        if (at.x < 0 || at.y < 0 || at.x >= 1024 || at.y >= 768)
            continue;
        const Rgba p = ReadPixel(at.x, at.y);
        const uint8_t* q = &without[(static_cast<size_t>(at.y) * 1024 + static_cast<size_t>(at.x)) * 4];
        if (p.r > q[0] || (p.g < q[1] && p.b < q[2]))
            ++reddened;
    }
    EXPECT_GT(reddened, 40) << "the masses lie on a translucent red line";

    // Switched off again: the rope moves on but nothing of it is drawn.
    CGlobalDataSingleton::Instance().m_bSpecialEffects = false;
    page->OnUpdateControlWithGlobalData();
    RenderTest::ClearFrame(0, 0, 0);
    irtest::PaintFrame(*page, dc);
    EXPECT_EQ(RenderTest::ReadFrame(), without);
}

TEST_F(InputRoutingPagePaint, InputChannelsMenuNamesTheHoveredCellAndChoicesChangeNothing)
{
    const std::vector<unsigned char> store = irtest::StoreSnapshot();
    CMasterRoutingObject& m = page->m_DestinationMenus;
    page->OnUpdateControlWithGlobalData();
    CWnd* route = page->GetDynamicResource(kInputRoutingRouteButtonID + 1);
    ASSERT_NE(route, nullptr);
    page->OnLButtonDown(route->GetWindowRect().TopLeft());
    page->OnLButtonUp(route->GetWindowRect().TopLeft());
    ASSERT_TRUE(m.m_MainMenu.IsVisible());
    Frame();
    m.m_MainMenu.ShowSubMenu(2);  // Internal
    Frame();
    m.m_InternalMenu.ShowSubMenu(1);  // Input Channels
    Frame();
    CAdvancedMenu& grid = m.m_InputChannelsMenu;
    ASSERT_TRUE(grid.IsVisible());
    CHorizontalOverlay* information = grid.m_apOverlays[1];

    // Cell " 37" sits in grid row 4 (menu row 6), column 4.
    const CPoint cellCentre = irtest::CellCentre(grid, 6, 4);
    Hover(cellCentre);
    EXPECT_EQ(information->GetItemName(0), "Input Channel 37");
    Hover(irtest::RowCentre(grid, 0));  // the title row is one cell of id 0
    EXPECT_EQ(information->GetItemName(0), "Input Channel 1");
    Hover(CPoint(3, 760));  // off the menus: the text stays
    EXPECT_EQ(information->GetItemName(0), "Input Channel 1");
    EXPECT_EQ(m.m_AuxSendsMenu.m_apOverlays[1]->GetItemName(0), "Information About xxxx");

    // A press on a cell is reported and discarded; the menu stays open.
    Hover(cellCentre);
    page->OnLButtonDown(cellCentre);
    page->OnLButtonUp(cellCentre);
    EXPECT_TRUE(grid.IsVisible());
    // A press on a plain item closes the chain, and is discarded too.
    const CPoint talkBack = irtest::RowCentre(m.m_InternalMenu, 0);
    Hover(talkBack);
    page->OnLButtonDown(talkBack);
    page->OnLButtonUp(talkBack);
    EXPECT_FALSE(m.m_MainMenu.IsVisible());
    EXPECT_FALSE(grid.IsVisible());

    EXPECT_EQ(irtest::StoreSnapshot(), store);
    EXPECT_EQ(page->GetSelectedItem(), 0);
    EXPECT_EQ(page->m_nFirstVisible, 0);
}

}  // namespace
