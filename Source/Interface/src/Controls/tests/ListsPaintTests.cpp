// Paint probes of the lists, grids, menus and text boxes with the pool's own pictures and fonts:
// row colours, stripes, the drop-down area above a box near the bottom, the grid's header and
// countdown bars, menu highlights, overlay hover found by painting, contrast text and selections,
// and multi-line text that is not valid UTF-8.

#include "AdvancedMenu.h"
#include "ControlsTestSupport.h"
#include "DC.h"
#include "GridControl.h"
#include "HeadlessPool.h"
#include "ListBox.h"
#include "Menu.h"
#include "MultiLineTextBox.h"
#include "TextBox.h"

#include <gtest/gtest.h>

using RenderTest::Rgba;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

class ListsPaint : public ctltest::HeadlessPaintTest
{
protected:
    void TearDown() override
    {
        g_apFocusedObjectMap.clear();
        g_apLastWndMouseDown.clear();
        ctltest::HeadlessPaintTest::TearDown();
    }
    void Place(CWnd& w, CRect rect)
    {
        CStdStr<char> none;
        page.AddObjectMapRelative(&w, rect, none, 0);
    }
    static bool Is(int x, int y, Rgba colour, int tolerance = 2)
    {
        return RenderTest::Near(RenderTest::ReadPixel(x, y), colour, tolerance);
    }
    int Count(const CRect& r, Rgba colour, int tolerance = 2)
    {
        return RenderTest::CountPixels(r.left, r.top, r.right, r.bottom,
                                       [&](const Rgba& p) { return RenderTest::Near(p, colour, tolerance); });
    }
};

const Rgba kEvenRow{198, 215, 234, 255}, kOddRow{225, 234, 244, 255}, kMarked{0, 20, 117, 255};

TEST_F(ListsPaint, ListRowsAlternateTheCurrentRowIsMarkedAndStripesFillTheRest)
{
    CListBox list;
    Place(list, CRect(100, 100, 300, 300));
    for (const char* text : {"Kick", "Snare", "Hihat"})
        list.AddItem(text, 0, 0x96000000ul);
    list.SetSel(1);
    list.OnPaint(&dc);
    const int h = list.GetRowHeight();
    ASSERT_GT(h, 8);
    EXPECT_TRUE(Is(102, 100 + h / 2, kEvenRow));
    EXPECT_TRUE(Is(102, 100 + h + h / 2, kMarked));
    EXPECT_TRUE(Is(102, 100 + 2 * h + h / 2, kEvenRow));
    EXPECT_TRUE(Is(102, 100 + 3 * h + h / 2, kOddRow));  // the first empty stripe counts on from 3
    EXPECT_TRUE(Is(102, 100 + 4 * h + h / 2, kEvenRow));
    // The marked row's text is white.
    EXPECT_GT(Count(CRect(105, 100 + h, 200, 100 + 2 * h), Rgba{255, 255, 255, 255}, 60), 5);

    // Scrolled to the end, the partly visible last row shows the last item.
    for (int i = 0; i < 30; ++i)
        list.AddItem("more", 0, 0x96000000ul);
    list.OnVScrollabar(list.GetCount());
    list.OnPaint(&dc);
    const int visible = list.GetVisibleRows();
    const int toDraw = visible + (200 % h != 0 ? 1 : 0);
    EXPECT_EQ(list.GetTopIndex(), list.GetCount() - toDraw);
}

TEST_F(ListsPaint, DropDownListNearTheBottomOpensAboveItsBox)
{
    CListBox list;
    list.EnableDropDownList(true);
    list.SetSuppressCurrentSelection(true);
    Place(list, CRect(300, 570, 420, 600));
    for (int i = 0; i < 4; ++i)
        list.AddItem("Insert", 0, 0x96000000ul);
    list.SetFocus(true);
    list.OnPaint(&dc);
    const int h = list.GetRowHeight();
    EXPECT_TRUE(Is(302, 370 + h / 2, kEvenRow));  // row 0 at the top of the area above the box
    EXPECT_TRUE(Is(302, 569, kEvenRow) || Is(302, 569, kOddRow));
    EXPECT_EQ(Count(CRect(300, 601, 420, 768), Rgba{0, 0, 0, 255}), 120 * 167);  // nothing below it
}

TEST_F(ListsPaint, GridHeaderRowsCountdownBarsAndStripes)
{
    CGridControl grid;
    Place(grid, CRect(100, 100, 600, 400));
    grid.Clear();
    const std::pair<const char*, int> columns[] = {{"Scene", 100}, {"Skip", 40}, {"Lock", 40}, {"Icon", 60},
                                                   {"Countdown", 160}, {"Name", 60}};
    for (int k = 0; k < 6; ++k)
        grid.SetColumnNameAndWidth(columns[k].first, columns[k].second, k);
    grid.m_nColumns = 6;
    const int h = grid.m_nRowHeight;
    RenderTest::ClearFrame(0, 0, 0);
    grid.OnPaint(&dc);
    EXPECT_TRUE(Is(102, 102, Rgba{145, 177, 214, 255}));          // header
    EXPECT_TRUE(Is(102, 100 + h + 3, kEvenRow));                  // no rows: stripes from number 0
    EXPECT_TRUE(Is(102, 100 + 2 * h + 3, kOddRow));
    EXPECT_TRUE(Is(200, 100 + h / 2, Rgba{85, 97, 142, 255}) ||
                Is(199, 100 + h / 2, Rgba{85, 97, 142, 255}));  // the first divider

    grid.AddItem("1 Intro", 0, 0xFF30A0F0ul, 0, 0, -1, -1, 0.0f, 0, false, false, 0, -1);
    grid.AddItem("2 Verse", 0, 0xFFF9F9F9ul, 0, 1, -1, -1, 0.0f, 0, false, false, 0, -1);  // data row, bar full
    grid.AddItem("3 Chorus", 0, 0xFFF9F9F9ul, 0, 1, -1, -1, 1.0f, 0, false, false, 0, -1);  // bar empty
    grid.AddItem("4 Bridge", 0, 0xFFF9F9F9ul, 0, 0, -1, -1, 0.0f, 0, false, false, 0, -1);
    grid.m_bHighlightSelection = true;
    grid.SetSel(3);
    RenderTest::ClearFrame(0, 0, 0);
    grid.OnPaint(&dc);
    const int rowTop = 100 + h;
    EXPECT_TRUE(Is(102, rowTop + 3, Rgba{0xF0, 0xA0, 0x30, 255}));  // the row's own colour word
    EXPECT_TRUE(Is(102, rowTop + 3 * h + 3, kMarked));               // highlighted selection
    const int cellLeft = 100 + 100 + 40 + 40 + 60;                  // column 4
    EXPECT_TRUE(Is(cellLeft + 25, rowTop + 2 * h - 3, Rgba{0, 124, 255, 255}));  // full bar
    EXPECT_TRUE(Is(cellLeft + 160 - 12, rowTop + 2 * h - 3, Rgba{0, 124, 255, 255}));
    EXPECT_FALSE(Is(cellLeft + 25, rowTop + 3 * h - 3, Rgba{0, 124, 255, 255}, 20));  // empty bar
    EXPECT_TRUE(Is(102, rowTop + 4 * h + 3, kEvenRow));  // stripes count on from the row count (4)

    // Scrolled to its last row, the next paint pulls the top row back to fill the last page.
    for (int i = 0; i < 26; ++i)
        grid.AddItem("more", 0, 0xFFF9F9F9ul, 0, 0, -1, -1, 0.0f, 0, false, false, 0, -1);
    grid.SetWindowPos(CRect(100, 100, 600, 100 + 11 * h));
    grid.InitViewableItems();
    ASSERT_EQ(grid.GetVisibleRows(), 10);
    grid.ScrollRowToView(29);
    EXPECT_EQ(grid.GetTopIndex(), 21);
    grid.OnPaint(&dc);
    EXPECT_EQ(grid.GetTopIndex(), 20);
}

TEST_F(ListsPaint, MenusHighlightTheCurrentEnabledItemAndDrawTheArrow)
{
    CMenu menu, sub;
    Place(menu, CRect(0, 0, 10, 10));
    Place(sub, CRect(0, 0, 10, 10));
    menu.InitialiseFonts();
    menu.AddItem("Open", 1);
    menu.AddItem("Recent", 2, &sub);
    menu.AddItem("Close", 3);
    sub.AddItem("Show A", 10);
    sub.SetParentMenu(&menu);
    menu.SetMenuItemDisabled(2, true);
    menu.InitMenu(CPoint(200, 200), CPoint(210, 240));
    menu.SetVisible(true);
    menu.SetCurrentSel(1);
    menu.OnPaint(&dc);
    const CRect& r = menu.GetWindowRect();
    EXPECT_EQ(r.Height(), 96);
    EXPECT_TRUE(Is(r.left + 2, 200 + 2, Rgba{249, 249, 249, 255}));
    EXPECT_TRUE(Is(r.left + 2, 232 + 2, Rgba{43, 83, 147, 255}));
    // The white arrow of the highlighted row sits in its arrow box.
    EXPECT_GT(Count(CRect(r.right - 32, 233, r.right - 1, 263), Rgba{43, 83, 147, 255}, 2), 0);
    EXPECT_LT(Count(CRect(r.right - 32, 233, r.right - 1, 263), Rgba{43, 83, 147, 255}, 2), 31 * 30);
    // A disabled current item is not highlighted.
    menu.SetCurrentSel(2);
    RenderTest::ClearFrame(0, 0, 0);
    menu.OnPaint(&dc);
    EXPECT_TRUE(Is(r.left + 2, 264 + 2, Rgba{249, 249, 249, 255}));
    EXPECT_EQ(Count(CRect(r.left, 200, r.right, 296), Rgba{43, 83, 147, 255}), 0);
}

TEST_F(ListsPaint, OverlayCellsAreHoveredByTheLastPointerAndOverlayRowsAreNeverHighlighted)
{
    CAdvancedMenu menu;
    Place(menu, CRect(0, 0, 10, 10));
    menu.InitialiseFonts();
    auto* title = new CHorizontalOverlay();
    title->AddHItem("Inputs", 500, -1, CRect(), nullptr);
    auto* numbers = new CHorizontalOverlay();
    numbers->m_nWidthMode = CHorizontalOverlay::kEqualWidthsInFixedRow;
    numbers->SetOverlayWidth(320);
    for (int i = 0; i < 8; ++i)
        numbers->AddHItem(CStdStr<char>(std::to_string(i + 1).c_str()), 600 + i, -1, CRect(), nullptr);
    menu.AddItem("", 0, nullptr, -1, false, "", title);
    menu.AddItem("", 0, nullptr, -1, false, "", numbers);
    menu.InitMenu(CPoint(100, 100), CPoint(0, 0));
    menu.SetVisible(true);
    menu.SetCurrentSel(1);
    menu.OnMouseMove(CPoint(100 + 3 * 40 + 20, 142 + 20));  // over the fourth number
    menu.OnPaint(&dc);
    EXPECT_EQ(menu.GetWindowRect(), CRect(100, 100, 420, 184));
    EXPECT_EQ(numbers->GetItemHighlightedID(), 603);
    EXPECT_EQ(title->GetItemHighlightedID(), -1);
    EXPECT_EQ(Count(menu.GetWindowRect(), Rgba{43, 83, 147, 255}), 0);
}

TEST_F(ListsPaint, TextOnADarkBoxIsWhiteAndTheSelectionInverts)
{
    CTextBox box;
    Place(box, CRect(100, 100, 400, 130));
    box.SetFont(GetGlobalResourcePool()->GetDorvTextBoxFont());
    box.SetTransparent(false);
    box.SetBackGroundColour(ColourWord(40, 40, 40, 255));
    box.m_nMaxChars = 64;
    box.SetWindowText("Overhead left");
    box.SetFocus(true);
    box.m_nAnchorPos = 0;
    box.m_nCaretPos = 8;
    box.OnPaint(&dc);
    const int selectionEnd = 102 + dc.GetLogicalTextWidth("Overhead");
    EXPECT_TRUE(Is(selectionEnd + 30, 102, Rgba{40, 40, 40, 255}));
    EXPECT_GT(Count(CRect(102, 100, selectionEnd - 1, 130), Rgba{255, 255, 255, 255}), 30 * 8);  // white fill
    EXPECT_GT(Count(CRect(selectionEnd + 2, 100, 400, 130), Rgba{255, 255, 255, 255}, 80), 10);  // white text
}

TEST_F(ListsPaint, MultiLineLinesFitTheBoxAndBadBytesPaintAsQuestionMarks)
{
    CMultiLineTextBox box;
    Place(box, CRect(100, 100, 500, 300));
    box.SetFont(GetGlobalResourcePool()->GetDorvTextBoxFont());
    box.SetTransparent(false);
    box.SetBackGroundColour(ColourWord(255, 255, 255, 255));
    dc.SetFont(box.m_pFont);
    const int h = dc.GetCurrentFontHeight();
    ASSERT_GT(h, 0);
    box.SetWindowPos(CRect(100, 100, 500, 100 + h * 7 / 2));  // three and a half lines
    box.SetWindowText("one\rtwo\rthree\rfour");
    box.OnPaint(&dc);
    const int textPixels = Count(CRect(100, 100 + 3 * h, 500, 100 + h * 7 / 2), Rgba{255, 255, 255, 255});
    EXPECT_EQ(textPixels, 400 * (h * 7 / 2 - 3 * h));  // no fourth line
    EXPECT_LT(Count(CRect(100, 100 + 2 * h, 500, 100 + 3 * h), Rgba{255, 255, 255, 255}), 400 * h);

    // An empty focused box shows its caret five pixels in, on a line of height h.
    box.SetWindowText("");
    box.SetFocus(true);
    CMultiLineTextBox::m_bFlashCaret = true;
    RenderTest::ClearFrame(0, 0, 0);
    box.OnPaint(&dc);
    EXPECT_TRUE(Is(105, 100 + h / 2, Rgba{0, 0, 0, 255}));
    EXPECT_TRUE(Is(107, 100 + h / 2, Rgba{255, 255, 255, 255}));

    // Bytes that are not UTF-8 are drawn as "?" and every walk stays inside the text.
    const std::string bad[] = {"\xff\xfe", "caf\xc3", "\xe3\x82\r\xe3", std::string(300, '\x80'),
                               "ok \xf0\x9f\x98 tail \xed\xa0\x80"};
    box.SetFocus(true);
    for (const std::string& text : bad)
    {
        box.SetWindowText(CStdStr<char>(text.data(), text.size()));
        box.m_nAnchorPos = 0;
        box.m_nCaretPos = static_cast<int>(text.size());
        RenderTest::ClearFrame(0, 0, 0);
        EXPECT_TRUE(box.OnPaint(&dc));
        EXPECT_GE(box.m_nCaretLine, 0);
        EXPECT_LE(box.m_nCaretX, 400);
    }
    box.SetWindowText("\xff");
    box.SetFocus(false);
    RenderTest::ClearFrame(0, 0, 0);
    box.OnPaint(&dc);
    CMultiLineTextBox ref;
    Place(ref, CRect(100, 400, 500, 400 + h));
    ref.SetFont(box.m_pFont);
    ref.SetTransparent(false);
    ref.SetBackGroundColour(ColourWord(255, 255, 255, 255));
    ref.SetWindowText("?");
    ref.OnPaint(&dc);
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < 30; ++dx)
            ASSERT_EQ(RenderTest::ReadPixel(100 + dx, 100 + dy), RenderTest::ReadPixel(100 + dx, 400 + dy))
                << dx << "," << dy;
}
}  // namespace
