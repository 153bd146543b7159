// The list box and the grid: their row models, scrolling numbers, multiple selection, drop-down
// forms (opening upward near the screen's bottom), presses with the notifications they send, the
// grid's double-press filter, column resizing and saved state, and the list box creators with the
// console's name lists.

#include "ControlsTestSupport.h"
#include "GlobalData.h"
#include "GlobalResourceDescriptor.h"
#include "GridControl.h"
#include "ListBox.h"

#include <gtest/gtest.h>

using ctltest::RecordingWnd;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

// Moves the windows' clock on by the given microseconds.
void Advance(long microseconds) { ctltest::ManualClock::Advance(double(microseconds) / 1e6); }

const unsigned long kBlack150 = 0x96000000ul;

class ListsFixture : public ::testing::Test
{
protected:
    std::vector<std::string> log;
    RecordingWnd page{&log, "page", false};

    void SetUp() override
    {
        SetWndClock(&ctltest::ManualClock::Read);
        m_cbaConsoleData->SetWriteLocally(true);
    }
    void TearDown() override
    {
        SetWndClock(nullptr);
        CGlobalDataSingleton::Instance().m_bShiftDown = false;
        g_apFocusedObjectMap.clear();
        g_apLastWndMouseDown.clear();
    }
    template <typename T>
    void Attach(T& control, CRect rect)
    {
        CStdStr<char> name("yu");
        page.AddObjectMapRelative(&control, rect, name, 0);
    }
    std::vector<int> Marked(const CArray<int, int>& marks)
    {
        std::vector<int> rows;
        for (int i = 0; i < marks.GetSize(); ++i)
            if (marks[i])
                rows.push_back(i);
        return rows;
    }
};

// ---- list box --------------------------------------------------------------------------------

class ListBoxes : public ListsFixture
{
protected:
    CListBox list;
    void Fill(int rows)
    {
        for (int i = 0; i < rows; ++i)
            list.AddItem(CStdStr<char>("row ") + CStdStr<char>(std::to_string(i).c_str()), 100 + i, kBlack150);
    }
};

TEST_F(ListBoxes, VisibleRowsScrollRangeAndScrollingToTheSelection)
{
    Attach(list, CRect(10, 10, 200, 110));  // 100 pixels high, 19-pixel rows
    Fill(3);
    EXPECT_EQ(list.GetVisibleRows(), 5);
    EXPECT_FALSE(list.GetScrollBar().IsVisible());
    Fill(9);
    EXPECT_TRUE(list.GetScrollBar().IsVisible());
    EXPECT_EQ(list.GetScrollBar().m_nMin, 0);
    EXPECT_EQ(list.GetScrollBar().m_nMax, 7);
    EXPECT_EQ(list.GetScrollBar().m_nPageIncrement, 5);

    struct Case
    {
        int current, top;
    } cases[] = {{5, 0}, {6, 2}, {-1, 2}, {1, 1}};
    for (const Case& c : cases)
    {
        list.SetSel(c.current);
        list.ScrollSelToView();
        EXPECT_EQ(list.GetTopIndex(), c.top) << c.current;
    }
    list.OnVScrollabar(10);
    list.IncrementListView();
    list.IncrementListView();
    EXPECT_EQ(list.GetTopIndex(), 11);
    list.OnVScrollabar(0);
    list.DecrementListView();
    EXPECT_EQ(list.GetTopIndex(), 0);
    list.SetSel(12);  // not below the row count: ignored
    EXPECT_EQ(list.GetCurrentSel(), 1);
}

TEST_F(ListBoxes, BadRowsGiveNeutralValues)
{
    Attach(list, CRect(10, 10, 200, 110));
    Fill(4);
    unsigned long colour = 77;
    EXPECT_EQ(list.GetItemData(4), 0);
    EXPECT_EQ(list.GetItemData(2), 102);
    EXPECT_FALSE(list.GetItemColour(-1, colour));
    EXPECT_EQ(colour, 77u);
    EXPECT_EQ(list.GetListSelString(-1), "");
    EXPECT_FALSE(list.GetDisabledAt(9));
    list.SetItemString(9, "x");
    list.SetDisabledAt(-1, true);
    list.RemoveItem(4);
    EXPECT_EQ(list.GetCount(), 4);
    list.SetSel(-1);
    EXPECT_EQ(list.GetCurrentSel(), -1);
    EXPECT_EQ(list.GetListSelRect(6), CRect(10, 10 + 6 * 19, 200, 10 + 7 * 19));
}

TEST_F(ListBoxes, PressesSelectEnabledRowsAndMarkWithShift)
{
    Attach(list, CRect(10, 10, 200, 200));
    Fill(8);
    list.SetDisabledAt(3, true);
    EXPECT_FALSE(list.OnLButtonDown(CPoint(50, 10 + 2 * 19 + 3)));
    EXPECT_EQ(list.GetCurrentSel(), 2);
    EXPECT_EQ(list.GetWindowText(), "row 2");
    ASSERT_EQ(page.notes.size(), 1u);
    EXPECT_EQ(page.notes[0].code, 8u);
    EXPECT_EQ(page.notes[0].a, 2);
    // A disabled row and the empty space below the rows select nothing and send nothing.
    page.notes.clear();
    EXPECT_FALSE(list.OnLButtonDown(CPoint(50, 10 + 3 * 19 + 3)));
    EXPECT_FALSE(list.OnLButtonDown(CPoint(50, 10 + 8 * 19 + 3)));
    EXPECT_EQ(list.GetCurrentSel(), 2);
    EXPECT_TRUE(page.notes.empty());

    list.SetMultiSel(true);
    struct Case
    {
        std::vector<int> marked;
        int press;
        bool shift;
        std::vector<int> after;
    } cases[] = {
        {{2}, 5, true, {2, 3, 4, 5}},  // the disabled row 3 lies between: it is marked too
        {{4}, 1, true, {1, 2, 3, 4}},
        {{}, 6, true, {6}},
        {{2, 6}, 5, false, {2, 5, 6}},
        {{2, 5, 6}, 5, false, {2, 6}},
    };
    for (const Case& c : cases)
    {
        for (int i = 0; i < list.GetCount(); ++i)
            list.SetMultiSelAt(i, false);
        for (int r : c.marked)
            list.SetMultiSelAt(r, true);
        CGlobalDataSingleton::Instance().m_bShiftDown = c.shift;
        list.OnLButtonDown(CPoint(50, 10 + c.press * 19 + 3));
        EXPECT_EQ(Marked(list.m_aMultiSel), c.after) << c.press;
    }
    EXPECT_EQ(list.GetMultiSelSize(), 8);
}

TEST_F(ListBoxes, DropDownListOpensUpwardNearTheBottomAndClosesOnRelease)
{
    list.EnableDropDownList(true);
    Attach(list, CRect(10, 570, 110, 600));  // the box ends at 600; 600 + 200 reaches the edge
    Fill(5);
    EXPECT_EQ(list.ListArea(), CRect(10, 370, 110, 570));
    EXPECT_TRUE(list.IsRolledUp());
    EXPECT_TRUE(list.GetRollUpButton().IsVisible());

    // A press while closed only reaches the children; the roll-up button opens the list.
    list.OnNotifyParent(&list.GetRollUpButton(), 1, 0, 0, 0, 0);
    EXPECT_FALSE(list.IsRolledUp());
    EXPECT_TRUE(list.GotFocus());
    EXPECT_FALSE(list.OnLButtonDown(CPoint(20, 370 + 19 + 5)));
    EXPECT_EQ(list.GetCurrentSel(), 1);
    EXPECT_FALSE(list.IsRolledUp());
    list.OnLButtonUp(CPoint(20, 370 + 19 + 5));
    EXPECT_TRUE(list.IsRolledUp());
    EXPECT_FALSE(list.GotFocus());

    // Reopened, a press below the rows selects nothing; its release still closes the list.
    list.SetFocus(true);
    list.OnLButtonDown(CPoint(20, 370 + 7 * 19));
    list.OnLButtonUp(CPoint(20, 370 + 7 * 19));
    EXPECT_TRUE(list.IsRolledUp());
    // A current row left beyond the list does not close it.
    list.SetFocus(true);
    list.SetSel(4);
    list.RemoveItem(4);
    list.OnLButtonDown(CPoint(20, 370 + 7 * 19));
    list.OnLButtonUp(CPoint(20, 370 + 7 * 19));
    EXPECT_FALSE(list.IsRolledUp());
    // A press anywhere else closes it.
    list.OnLButtonDown(CPoint(600, 100));
    EXPECT_TRUE(list.IsRolledUp());

    // Opened downward when there is room.
    list.SetWindowPos(CRect(10, 100, 110, 130));
    EXPECT_EQ(list.ListArea(), CRect(10, 130, 110, 330));
}

TEST_F(ListBoxes, KeysMoveTheCurrentRowOnlyWhenHighlightedAndFocused)
{
    Attach(list, CRect(10, 10, 200, 110));
    Fill(3);
    EXPECT_TRUE(list.OnKeyDown(DIKS_CURSOR_DOWN, 0));  // not highlighted: passed on
    list.SetHighLight(true);
    list.SetFocus(true);
    EXPECT_FALSE(list.OnKeyDown(DIKS_CURSOR_DOWN, 0));
    EXPECT_EQ(list.GetCurrentSel(), 0);
    EXPECT_EQ(list.GetWindowText(), "row 0");
    EXPECT_FALSE(list.OnKeyDown(DIKS_CURSOR_UP, 0));
    EXPECT_EQ(list.GetCurrentSel(), 0);
    list.SetSel(2);
    EXPECT_FALSE(list.OnKeyDown(DIKS_CURSOR_DOWN, 0));
    EXPECT_EQ(list.GetCurrentSel(), 2);
    EXPECT_TRUE(page.notes.empty());
    EXPECT_FALSE(list.OnKeyDown(DIKS_BACKSPACE, 0));
    EXPECT_FALSE(list.GotFocus());
    EXPECT_FALSE(list.OnKeyDown(DIKS_RETURN, 0));  // highlighted: opens
    EXPECT_TRUE(list.GotFocus());
}

TEST_F(ListBoxes, CreatorsSetTheFormsAndNameListsFillOnOpening)
{
    CBMAContainer& store = *m_cbaConsoleData;
    for (int i = 0; i < 48; ++i)
    {
        ZevGConsoleString empty{};
        store.SetPPC(enPPCStringMessage, enGlobals, 0, 10 + i, empty, false, false);
    }
    const char* names[] = {"Kick In", "", "Snare", "", "", "Lead Vox"};
    for (int i = 0; i < 6; ++i)
    {
        ZevGConsoleString value{};
        std::memcpy(value.m_szString, names[i], std::strlen(names[i]));
        store.SetPPC(enPPCStringMessage, enGlobals, 0, 10 + 3 * i, value, false, false);
    }
    ZevGConsoleString full;
    std::memset(full.m_szString, 'X', sizeof full.m_szString);  // 13 bytes, no terminator
    store.SetPPC(enPPCStringMessage, enGlobals, 0, 34, full, false, false);

    struct Case
    {
        int type;
        bool dropDown, suppress, reduce, dropArrow;
        int rowsBefore;
        std::vector<std::string> rowsAfterOpening;
    } cases[] = {
        {3, true, true, false, false, 15, {"Kick In", "Snare", "Lead Vox"}},
        {6, true, false, true, false, 5, {}},
        {13, false, false, false, false, 0, {}},
        {21, true, true, false, true, 0, {}},
        {44, true, true, false, false, 15, {"XXXXXXXXXXXXX"}},
    };
    for (const Case& c : cases)
    {
        CGlobalResourceDescriptor r;
        r.SetResourceType(c.type);
        r.SetResourceID(500 + c.type);
        r.SetTopLeft(CPoint(5, 5));
        r.SetRightBottom(CPoint(105, 25));
        r.SetPathType(enGlobals);
        r.SetParameter(9);
        r.SetDropDownHeight(120);
        r.SetSBTopLeft(CPoint(100, 20));
        r.SetRUTopLeft(CPoint(40, 2));
        CWnd* made = nullptr;
        switch (c.type)
        {
        case 3: made = DropDownListControlCreator::_create(&page, 77, r); break;
        case 6: made = DropDownListControlEx1Creator::_create(&page, 77, r); break;
        case 13: made = RegularListControlCreator::_create(&page, 77, r); break;
        case 21: made = DropDownListControlInsertCreator::_create(&page, 77, r); break;
        default: made = DropDownListControlOutCreator::_create(&page, 77, r); break;
        }
        auto* list = dynamic_cast<CListBox*>(made);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetObjectName(), "CListBox");
        EXPECT_EQ(list->GetWindowText(), "yu");
        EXPECT_EQ(list->GetParentID(), 77);
        EXPECT_EQ(page.GetDynamicResource(500 + c.type), list);
        EXPECT_EQ(list->IsDropDownList(), c.dropDown) << c.type;
        EXPECT_EQ(list->m_bSuppressCurrentSelection, c.suppress) << c.type;
        EXPECT_EQ(list->m_bReduceHeight, c.reduce) << c.type;
        EXPECT_EQ(list->m_bDropArrow, c.dropArrow) << c.type;
        EXPECT_EQ(list->GetCount(), c.rowsBefore) << c.type;
        EXPECT_EQ(list->m_nDropDownHeight, c.type == 6 ? 200 : c.type == 13 ? 200 : 120) << c.type;
        if (c.dropDown)
        {
            EXPECT_EQ(list->m_nPathType, enGlobals);
        }
        list->SetFocus(true);
        if (c.type == 3 || c.type == 44)
        {
            std::vector<std::string> rows;
            for (int i = 0; i < list->GetCount(); ++i)
                rows.push_back(list->GetListSelString(i));
            EXPECT_EQ(rows, c.rowsAfterOpening) << c.type;
        }
        else
        {
            EXPECT_EQ(list->GetCount(), c.rowsBefore) << c.type;
        }
        list->SetFocus(false);
    }
    EXPECT_EQ(page.GetOwnedCount(), 5);
}

// ---- grid ------------------------------------------------------------------------------------

class Grids : public ListsFixture
{
protected:
    CGridControl grid;
    void Fill(int rows, int from = 0)
    {
        for (int i = from; i < from + rows; ++i)
            grid.AddItem(CStdStr<char>(("scene " + std::to_string(i)).c_str()), i, 0xFFF9F9F9ul, 0, 0, -1, -1, 0.0f,
                         i, false, false, 0, -1);
    }
    void Columns(std::vector<std::pair<const char*, int>> columns)
    {
        for (size_t k = 0; k < columns.size(); ++k)
            grid.SetColumnNameAndWidth(columns[k].first, columns[k].second, int(k));
        grid.m_nColumns = int(columns.size());
    }
    // Moves the pointer there, then presses: the grid takes the row from the last move.
    bool Press(CPoint p, bool right = false)
    {
        grid.OnMouseMove(p);
        Advance(600000);
        return right ? grid.OnRButtonDown(p) : grid.OnLButtonDown(p);
    }
    int RowY(int row) const { return grid.GetWindowRect().top + 17 * (row + 1) + 5; }
};

TEST_F(Grids, VisibleRowsAndTheScrollBar)
{
    Attach(grid, CRect(0, 0, 300, 100));
    EXPECT_EQ(grid.m_nRowHeight, 17);
    Fill(4);
    EXPECT_EQ(grid.GetVisibleRows(), 4);
    EXPECT_FALSE(grid.GetScrollBar().IsVisible());
    Fill(1, 4);
    EXPECT_TRUE(grid.GetScrollBar().IsVisible());
    EXPECT_EQ(grid.GetScrollBar().m_nMax, 1);
    EXPECT_EQ(grid.GetScrollBar().m_nPageIncrement, 4);

    // A hidden-bar grid never shows it; one already shown stays until the rows fit again.
    grid.m_bHideScrollBar = true;
    grid.Clear();
    grid.GetScrollBar().SetVisible(false);
    Fill(9);
    EXPECT_FALSE(grid.GetScrollBar().IsVisible());
    grid.GetScrollBar().SetVisible(true);
    Fill(1, 9);
    EXPECT_TRUE(grid.GetScrollBar().IsVisible());
    grid.Clear();
    Fill(2);
    EXPECT_FALSE(grid.GetScrollBar().IsVisible());
}

TEST_F(Grids, ScrollingNumbers)
{
    Attach(grid, CRect(0, 0, 300, 17 * 11));  // 10 visible rows under the header
    Fill(30);
    ASSERT_EQ(grid.GetVisibleRows(), 10);
    struct Case
    {
        int row, top;
    } centre[] = {{29, 21}, {0, 0}, {15, 10}, {26, 21}, {3, 0}, {22, 17}};
    for (const Case& c : centre)
    {
        grid.ScrollRowToView(c.row);
        EXPECT_EQ(grid.GetTopIndex(), c.top) << c.row;
    }
    grid.OnVScrollabar(3);
    grid.SetSel(-1);
    grid.ScrollSelToView();
    EXPECT_EQ(grid.GetTopIndex(), 3);
    grid.SetSel(14);
    grid.ScrollSelToView();
    EXPECT_EQ(grid.GetTopIndex(), 5);
    grid.SetSel(13);  // the partly visible row under the last whole one does not scroll
    grid.OnVScrollabar(3);
    grid.ScrollSelToView();
    EXPECT_EQ(grid.GetTopIndex(), 3);

    grid.OnVScrollabar(0);
    EXPECT_TRUE(grid.OnMouseWheel(1));
    EXPECT_EQ(grid.GetTopIndex(), 0);
    grid.OnMouseWheel(-1);
    EXPECT_EQ(grid.GetTopIndex(), 1);
    grid.OnVScrollabar(21);
    grid.OnMouseWheel(-1);  // 22 is not below 30 + 1 - 10
    EXPECT_EQ(grid.GetTopIndex(), 21);
    grid.OnVScrollabar(29);
    grid.IncrementListView();
    EXPECT_EQ(grid.GetTopIndex(), 29);
    grid.OnVScrollabar(0);
    grid.DecrementListView();
    EXPECT_EQ(grid.GetTopIndex(), 0);

    // With exactly v rows the wheel cannot move; with v + 1 it moves one.
    CGridControl small;
    Attach(small, CRect(0, 0, 300, 17 * 11));
    for (int i = 0; i < 10; ++i)
        small.AddItem("r", 0, 0, 0, 0, -1, -1, 0.0f, 0, false, false, 0, -1);
    small.OnMouseWheel(-1);
    EXPECT_EQ(small.GetTopIndex(), 0);
    small.AddItem("r", 0, 0, 0, 0, -1, -1, 0.0f, 0, false, false, 0, -1);
    small.OnMouseWheel(-1);
    EXPECT_EQ(small.GetTopIndex(), 1);
}

TEST_F(Grids, RowModelColumnsAndBadRows)
{
    Attach(grid, CRect(0, 0, 300, 200));
    Fill(3);
    grid.Clear();
    grid.SetColumnNameAndWidth("Scene", 80, 0);
    grid.SetColumnNameAndWidth("Other", 99, 0);
    EXPECT_EQ(grid.m_aColumnNames[0], "Scene");
    EXPECT_EQ(grid.GetColumnWidth(0), 80);
    Fill(6);
    grid.SetColumnString("a", 3, 0);
    grid.SetColumnString("b", 3, 1);
    grid.SetColumnString("c", 3, 5);  // the column's third text: row 2
    EXPECT_EQ(grid.GetColumnString(3, 2), "c");
    EXPECT_EQ(grid.GetColumnString(3, 5), "");
    grid.SetColumnString("B", 3, 1);
    EXPECT_EQ(grid.GetColumnString(3, 1), "B");

    grid.RemoveItem(1);
    EXPECT_EQ(grid.GetCount(), 5);
    EXPECT_EQ(grid.GetListSelString(1), "scene 2");
    EXPECT_EQ(grid.GetColumnString(3, 1), "c");
    EXPECT_EQ(grid.GetMultiSelSize(), 5);
    EXPECT_EQ(grid.GetListSelString(-1), "");
    EXPECT_EQ(grid.GetListSelString(5), "");

    grid.SetEditDisplayed(2, 0);
    grid.SetEditDisplayed(2, 1);
    EXPECT_EQ(grid.GetEditDisplayed(2), 0);
    EXPECT_EQ(grid.GetEditDisplayed(3), 1);

    testing::internal::CaptureStdout();
    grid.SetItemData(5, 9);
    grid.SetItemIcon(-1, 9);
    EXPECT_EQ(grid.GetItemIcon(7), -1);
    EXPECT_EQ(grid.GetItemData(5), 0);
    EXPECT_FALSE(grid.GetSkipEnabled(5));
    EXPECT_EQ(grid.GetItemPercentDone(-3), 0.0f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "size = 5, max =  4 \nsize = 7, max =  4 \nsize = 5, max =  4 \nsize = 5, max =  4 \n");
    EXPECT_EQ(grid.GetItemData(4), 5);
    grid.RemoveItem(9);
    EXPECT_EQ(grid.GetCount(), 5);
}

TEST_F(Grids, SavedStateComesBackAfterARefill)
{
    Attach(grid, CRect(0, 0, 300, 200));
    grid.Clear();
    Columns({{"Name", 100}, {"Type", 60}, {".", 40}, {"", 30}});
    Fill(6);
    grid.SetMultiSelAt(1, true);
    grid.SetMultiSelAt(5, true);
    grid.SetEditEnabled(2, 7);
    grid.m_aColumnWidths[1] = 75;

    grid.SaveGridControlState();
    grid.Clear();
    EXPECT_EQ(grid.m_nColumns, 0);
    EXPECT_EQ(grid.GetColumnCount(), 0);
    grid.RestoreControlState(false);
    Fill(4);  // the refill no longer has row 5
    grid.InitViewableItems();
    grid.CopySelFromArrayToList();
    EXPECT_EQ(grid.m_nColumns, 4);
    EXPECT_EQ(grid.m_aColumnNames[2], ".");
    EXPECT_EQ(grid.GetColumnWidth(1), 75);
    EXPECT_EQ(Marked(grid.m_aMultiSel), std::vector<int>({1}));
    EXPECT_EQ(grid.GetEditEnabled(2), 7);
    CArray<int, int> widths;
    grid.CopyColumnWidthArray(&widths);
    EXPECT_EQ(std::vector<int>(widths.begin(), widths.end()), std::vector<int>({100, 75, 40, 30}));
}

TEST_F(Grids, PressesTakeTheRowOfTheLastMoveAndTheColumnUnderThePress)
{
    Attach(grid, CRect(100, 100, 500, 300));
    Columns({{"Scene", 100}, {"Name", 100}, {"Time", 100}});
    grid.m_bFixedColumns = true;
    Fill(6);
    grid.SetItemData2UL(4, 0x5A5A5A);

    struct Case
    {
        CPoint moveTo, pressAt;
        bool right;
        std::vector<long> note;  // code, a, b
        int current;
    } cases[] = {
        {{150, RowY(2)}, {150, RowY(2)}, false, {8, 2, 0}, 2},
        {{250, RowY(3)}, {450, RowY(0)}, false, {8, 3, 3}, 3},  // right of the last column
        {{250, 108}, {250, 108}, false, {8, -1, 1}, 3},          // the header column
        {{250, RowY(4)}, {250, RowY(4)}, false, {}, 3},          // a row that refuses the left button
        {{250, RowY(4)}, {250, RowY(4)}, true, {14, 4, 1}, 4},   // ... but not the right one
        {{250, RowY(9)}, {250, RowY(9)}, false, {}, 4},          // below the last row
        {{250, 100}, {250, 100}, false, {8, -1, 1}, 4},          // top pixel row: the header
    };
    for (const Case& c : cases)
    {
        page.notes.clear();
        grid.OnMouseMove(c.moveTo);
        Advance(600000);
        EXPECT_FALSE(c.right ? grid.OnRButtonDown(c.pressAt) : grid.OnLButtonDown(c.pressAt));
        grid.OnLButtonUp(c.pressAt);
        std::vector<long> note;
        if (!page.notes.empty())
            note = {long(page.notes[0].code), page.notes[0].a, page.notes[0].b};
        EXPECT_EQ(note, c.note) << c.pressAt.x << "," << c.pressAt.y;
        EXPECT_EQ(grid.GetCurrentSel(), c.current) << c.pressAt.y;
    }
    EXPECT_EQ(grid.GetWindowText(), "scene 4");
    grid.m_bIgnorePresses = true;
    EXPECT_TRUE(Press(CPoint(150, RowY(1))));
}

TEST_F(Grids, TheDoublePressFilterSwallowsASecondPressNearby)
{
    Attach(grid, CRect(100, 100, 500, 300));
    Fill(6);
    struct Case
    {
        long after;
        CPoint second;
        bool rightSecond;
        bool handled;
    } cases[] = {
        {400000, {155, RowY(1) + 5}, false, false},
        {400000, {156, RowY(1)}, false, true},
        {500001, {150, RowY(1)}, false, true},
        {100000, {150, RowY(1)}, true, false},  // the right button shares the filter
    };
    for (const Case& c : cases)
    {
        Advance(2000000);
        page.notes.clear();
        grid.OnMouseMove(CPoint(150, RowY(1)));
        grid.OnLButtonDown(CPoint(150, RowY(1)));
        grid.OnLButtonUp(CPoint(150, RowY(1)));
        Advance(c.after);
        grid.OnMouseMove(c.second);
        c.rightSecond ? grid.OnRButtonDown(c.second) : grid.OnLButtonDown(c.second);
        grid.OnLButtonUp(c.second);
        EXPECT_EQ(page.notes.size(), c.handled ? 2u : 1u) << c.second.x << " after " << c.after;
    }
}

TEST_F(Grids, ShiftPressesMarkARangeAndKeysMoveOneRow)
{
    Attach(grid, CRect(0, 0, 300, 300));
    Fill(12);
    grid.SetMultiSel(true);
    struct Case
    {
        std::vector<int> marked;
        bool shift;
        std::vector<int> after;
    } cases[] = {{{3}, true, {3, 4, 5, 6, 7}}, {{9}, true, {7, 8, 9}}, {{}, true, {7}}, {{3, 7}, false, {3}}};
    for (const Case& c : cases)
    {
        for (int i = 0; i < grid.GetCount(); ++i)
            grid.SetMultiSelAt(i, false);
        for (int r : c.marked)
            grid.SetMultiSelAt(r, true);
        CGlobalDataSingleton::Instance().m_bShiftDown = c.shift;
        Press(CPoint(50, RowY(7)));
        EXPECT_EQ(Marked(grid.m_aMultiSel), c.after);
    }

    grid.SetSel(-1);
    EXPECT_TRUE(grid.OnKeyDown(DIKS_CURSOR_DOWN, 0));  // not active
    grid.SetHighLight(true);
    grid.SetFocus(true);
    EXPECT_FALSE(grid.OnKeyDown(DIKS_CURSOR_DOWN, 0));
    EXPECT_EQ(grid.GetCurrentSel(), 0);
    EXPECT_EQ(grid.GetWindowText(), "scene 0");
    grid.SetSel(11);
    EXPECT_FALSE(grid.OnKeyDown(DIKS_CURSOR_DOWN, 0));
    EXPECT_EQ(grid.GetCurrentSel(), 11);
    EXPECT_FALSE(grid.OnKeyDown(DIKS_CURSOR_UP, 0));
    EXPECT_EQ(grid.GetCurrentSel(), 10);
    EXPECT_EQ(Marked(grid.m_aMultiSel), std::vector<int>({3}));  // keys leave the marks
}

TEST_F(Grids, DividersResizeEqualiseAndNeverChangeTheSelection)
{
    Attach(grid, CRect(100, 100, 500, 300));
    Columns({{"Scene", 100}, {"Name", 100}, {".", 60}, {"", 50}});
    Fill(6);
    grid.SetMultiSel(true);
    grid.SetSel(2);
    page.notes.clear();

    // Hovering near a divider marks it; a press on it starts the drag and nothing else.
    grid.OnMouseMove(CPoint(201, 105));
    EXPECT_TRUE(grid.m_bDividerHover);
    EXPECT_EQ(grid.m_nDividerColumn, 0);
    Advance(600000);
    EXPECT_FALSE(grid.OnLButtonDown(CPoint(203, 105)));
    EXPECT_TRUE(grid.m_bResizingColumn);
    EXPECT_TRUE(page.notes.empty());
    EXPECT_EQ(grid.GetCurrentSel(), 2);
    EXPECT_TRUE(Marked(grid.m_aMultiSel).empty());

    grid.OnMouseMove(CPoint(240, 105));
    EXPECT_EQ(grid.GetColumnWidth(0), 240 - 3 - 196 + 100);
    EXPECT_EQ(grid.m_nResizeGuideX, 241);
    grid.OnMouseMove(CPoint(105, 105));  // would leave 6 pixels: the width stays
    EXPECT_EQ(grid.GetColumnWidth(0), 141);
    grid.OnMouseMove(CPoint(106, 105));
    EXPECT_EQ(grid.GetColumnWidth(0), 7);
    grid.OnMouseMove(CPoint(600, 105));  // past the right edge: the start width
    EXPECT_EQ(grid.GetColumnWidth(0), 100);
    grid.OnLButtonUp(CPoint(600, 105));
    EXPECT_FALSE(grid.m_bResizingColumn);
    EXPECT_FALSE(grid.m_bDividerHover);

    // A right press on a divider shares the width among the named columns and one more.
    grid.OnMouseMove(CPoint(200, 105));
    Advance(600000);
    grid.OnRButtonDown(CPoint(200, 105));
    EXPECT_EQ(std::vector<int>(grid.m_aColumnWidths.begin(), grid.m_aColumnWidths.end()),
              std::vector<int>({133, 133, 133, 133}));
    EXPECT_TRUE(page.notes.empty() || page.notes.back().code == 14u);
    grid.OnMouseMove(CPoint(233, 105));
    Advance(600000);
    grid.OnRButtonDown(CPoint(233, 105));
    EXPECT_EQ(std::vector<int>(grid.m_aColumnWidths.begin(), grid.m_aColumnWidths.end()),
              std::vector<int>({100, 100, 60, 50}));
}

TEST_F(Grids, DropDownGridOpensAboveABoxNearTheBottom)
{
    grid.EnableDropDownList(true);
    Attach(grid, CRect(100, 580, 300, 600));
    EXPECT_EQ(grid.DropDownArea(), CRect(100, 380, 300, 580));
    EXPECT_TRUE(grid.IsRolledUp());
    grid.OnNotifyParent(&grid.GetScrollBar(), 6, 4, 0, 0, 0);
    EXPECT_EQ(grid.GetTopIndex(), 4);
    grid.SetFocus(true);
    EXPECT_FALSE(grid.IsRolledUp());
    grid.SetWindowPos(CRect(100, 100, 300, 120));
    EXPECT_EQ(grid.DropDownArea(), CRect(100, 120, 300, 320));

    // The cell editor's focus loss reaches the parent as code 9.
    grid.OnNotifyParent(&grid.GetEditBox(), 9, 3, 0, 0, 0);
    ASSERT_FALSE(page.notes.empty());
    EXPECT_EQ(page.notes.back().code, 9u);
    EXPECT_EQ(page.notes.back().a, 3);
    EXPECT_FALSE(grid.GetEditBox().IsVisible());
}
}  // namespace
