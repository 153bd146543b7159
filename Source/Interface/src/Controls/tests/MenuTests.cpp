// The pop-up menu and the advanced menu: sizes and places on the screen measured with the real
// font (without a GL context), keys, presses and pointer moves with the notifications they send,
// bad indexes, loops of sub-menu links, and the overlay rows with their cells and ownership.
//
// This program creates no resource pool: the string table then has no fonts, and a menu measures
// with the font the drawing context holds.

#include "AdvancedMenu.h"
#include "BitmapButton.h"
#include "ControlsTestSupport.h"
#include "DC.h"
#include "Menu.h"
#include "Meters.h"
#include "UTF8StringTable.h"

#include <gtest/gtest.h>

using ctltest::RecordingWnd;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

class Menus : public ::testing::Test
{
protected:
    std::vector<std::string> log;
    RecordingWnd page{&log, "page", false};
    CMenu menu;
    CMenu sub;
    CDC dc{nullptr};

    void SetUp() override
    {
        menu.CreateWindow(&page, CRect(0, 0, 10, 10), CStdStr<char>("menu"), 0);
        page.AddToMap(&menu);
        sub.CreateWindow(&page, CRect(0, 0, 10, 10), CStdStr<char>("sub"), 0);
        page.AddToMap(&sub);
    }
    void TearDown() override
    {
        g_apFocusedObjectMap.clear();
        g_apLastWndMouseDown.clear();
    }
    // "Cut", "Copy", "Paste" (ids 10, 11, 12) and "More" (id 13) with the sub-menu "Deep" (id 20).
    void FourItemsWithSubMenu()
    {
        menu.AddItem("Cut", 10);
        menu.AddItem("Copy", 11);
        menu.AddItem("Paste", 12);
        menu.AddItem("More", 13, &sub);
        sub.AddItem("Deep", 20);
        sub.SetParentMenu(&menu);
    }
    void Open(CPoint at, CPoint pointer)
    {
        menu.InitMenu(at, pointer);
        menu.SetVisible(true);
    }
    IDirectFBFont* Font()
    {
        IDirectFBFont* font = ctltest::MeasuringFont(16);
        if (font)
            dc.SetFont(font);
        return font;
    }
    std::vector<std::pair<unsigned, long>> Notes() const
    {
        std::vector<std::pair<unsigned, long>> out;
        for (const auto& n : page.notes)
            out.emplace_back(n.code, n.a);
        return out;
    }
};

using Note = std::pair<unsigned, long>;

TEST_F(Menus, SizeFollowsTheFirstLongestTextThePrefixColumnAndTheCompactFlag)
{
    if (!Font())
        GTEST_SKIP() << "no font file";
    const int paste = dc.GetTextWidth("Paste");
    struct Case
    {
        std::vector<std::pair<const char*, const char*>> items;  // text, prefix
        bool compact;
        int width;
        bool prefixColumn;
    } cases[] = {
        {{{"Cut", ""}, {"Copy", ""}, {"Paste", ""}}, false, paste + 32 + 52, false},
        {{{"Cut", ""}, {"Copy", ""}, {"Paste", ""}}, true, paste + 20, false},
        // Three wide capitals against four narrow letters: the one with more bytes decides.
        {{{"WWW", ""}, {"iiii", ""}}, false, dc.GetTextWidth("iiii") + 84, false},
        // A one-letter item with a prefix, then a longer one: the prefix set the column on.
        {{{"A", "1"}, {"abcdef", ""}}, false, dc.GetTextWidth("abcdef") + 84 + 45, true},
        {{{"abcdef", ""}, {"A", "1"}}, false, dc.GetTextWidth("abcdef") + 84, false},
    };
    ASSERT_GT(dc.GetTextWidth("WWW"), dc.GetTextWidth("iiii"));
    for (const Case& c : cases)
    {
        CMenu m;
        for (auto& item : c.items)
            m.AddItem(item.first, 0, nullptr, -1, false, item.second);
        m.m_bCompact = c.compact;
        m.InitMenu(CPoint(100, 100), CPoint(100, 100));
        bool prefixColumn = false;
        EXPECT_EQ(m.LayoutForPaint(&dc, prefixColumn), c.width) << c.items[0].first;
        EXPECT_EQ(prefixColumn, c.prefixColumn) << c.items[0].first;
        EXPECT_EQ(m.GetWindowRect(), CRect(100, 100, 100 + c.width, 100 + 32 * int(c.items.size())));
    }
}

TEST_F(Menus, MenusStayOnTheScreenAndSubMenusOpenBesideTheirParent)
{
    if (!Font())
        GTEST_SKIP() << "no font file";
    bool prefix;
    // Five rows opened at 700 end at the screen's bottom edge.
    for (int i = 0; i < 5; ++i)
        menu.AddItem("Item", i);
    Open(CPoint(100, 700), CPoint(100, 700));
    menu.LayoutForPaint(&dc, prefix);
    EXPECT_EQ(menu.GetWindowRect().top, 608);
    EXPECT_EQ(menu.GetWindowRect().bottom, 768);

    // A parent that spans 824 to 1024: its sub-menu is placed at 1024, and its first paint moves
    // it so that it ends where the parent begins.
    menu.RemoveAllItems();
    menu.AddItem("More", 13, &sub);
    sub.AddItem("Deep", 20);
    sub.SetParentMenu(&menu);
    menu.InitMenu(CPoint(824, 100), CPoint(824, 100));
    menu.m_bCompact = true;
    const int w = menu.LayoutForPaint(&dc, prefix);
    menu.SetWindowPos(CRect(824, 100, 1024, 132));
    ASSERT_EQ(menu.GetWindowRect().Width(), 200) << "the parent as the case gives it (its own width " << w << ")";
    menu.ShowSubMenu(0);
    EXPECT_EQ(sub.GetWindowRect().left, 1024);
    EXPECT_TRUE(sub.IsVisible());
    EXPECT_EQ(sub.GetCurrentSel(), 0);
    const int subWidth = sub.LayoutForPaint(&dc, prefix);
    EXPECT_EQ(sub.GetWindowRect(), CRect(824 - subWidth, 100, 824, 132));
}

TEST_F(Menus, EmptyMenuPaintsNothingAndKeepsItsTenPixelSquare)
{
    Open(CPoint(100, 100), CPoint(100, 100));
    EXPECT_TRUE(menu.OnPaint(nullptr));
    EXPECT_EQ(menu.GetWindowRect(), CRect(100, 100, 110, 110));
    EXPECT_TRUE(menu.IsAnyPtInAnyMenuRect(CPoint(110, 110)));
    EXPECT_FALSE(menu.IsAnyPtInAnyMenuRect(CPoint(111, 105)));
}

TEST_F(Menus, CursorKeysWrapAndOnlyAFocusedMenuTakesThem)
{
    FourItemsWithSubMenu();
    Open(CPoint(100, 100), CPoint(100, 100));
    ASSERT_TRUE(menu.GotFocus());
    struct Step
    {
        DFBInputDeviceKeySymbol key;
        int from, to;
    } steps[] = {{DIKS_CURSOR_DOWN, 3, 0}, {DIKS_CURSOR_DOWN, -1, 0}, {DIKS_CURSOR_DOWN, 1, 2},
                 {DIKS_CURSOR_UP, 0, 3},   {DIKS_CURSOR_UP, -1, 3},   {DIKS_CURSOR_UP, 2, 1}};
    for (const Step& s : steps)
    {
        menu.SetCurrentSel(s.from);
        EXPECT_FALSE(menu.OnKeyDown(s.key, 0));
        EXPECT_EQ(menu.GetCurrentSel(), s.to) << s.key << " from " << s.from;
    }
    menu.SetFocus(false);
    menu.SetCurrentSel(1);
    EXPECT_TRUE(menu.OnKeyDown(DIKS_CURSOR_UP, 0));  // passed to the window base
    EXPECT_FALSE(menu.OnKeyDown(DIKS_CURSOR_DOWN, 0));
    EXPECT_FALSE(menu.OnKeyDown(DIKS_RETURN, 0));
    EXPECT_EQ(menu.GetCurrentSel(), 1);
    EXPECT_TRUE(page.notes.empty());
}

TEST_F(Menus, ReturnHomeAndBackspaceCloseTheMenu)
{
    FourItemsWithSubMenu();
    Open(CPoint(100, 100), CPoint(100, 100));
    menu.SetCurrentSel(2);
    EXPECT_FALSE(menu.OnKeyDown(DIKS_RETURN, 0));
    EXPECT_EQ(Notes(), std::vector<Note>({{2, 12}}));
    EXPECT_FALSE(menu.IsVisible());
    EXPECT_FALSE(menu.GotFocus());

    // Home chooses the first item even without the focus.
    page.notes.clear();
    menu.CWnd::SetVisible(true);
    EXPECT_FALSE(menu.OnKeyDown(DIKS_HOME, 0));
    EXPECT_EQ(Notes(), std::vector<Note>({{2, 10}}));
    EXPECT_FALSE(menu.IsVisible());

    page.notes.clear();
    Open(CPoint(100, 100), CPoint(100, 100));
    EXPECT_FALSE(menu.OnKeyDown(DIKS_BACKSPACE, 0));
    EXPECT_FALSE(menu.IsVisible());
    EXPECT_TRUE(page.notes.empty());
}

TEST_F(Menus, ACurrentItemLeftOutsideTheListChoosesNothing)
{
    FourItemsWithSubMenu();
    Open(CPoint(100, 100), CPoint(100, 100));
    menu.SetCurrentSel(3);
    menu.RemoveItem(3);
    menu.RemoveItem(2);
    EXPECT_EQ(menu.GetCurrentSel(), 3);
    testing::internal::CaptureStdout();
    EXPECT_EQ(menu.GetItemID(3), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "size = 3, max =  1 \n");
    EXPECT_FALSE(menu.OnKeyDown(DIKS_RETURN, 0));
    EXPECT_TRUE(page.notes.empty());
    EXPECT_FALSE(menu.IsVisible());
}

TEST_F(Menus, CursorRightOpensTheSubMenuAndCursorLeftComesBack)
{
    FourItemsWithSubMenu();
    Open(CPoint(100, 100), CPoint(100, 100));
    menu.SetCurrentSel(0);
    EXPECT_FALSE(menu.OnKeyDown(DIKS_CURSOR_RIGHT, 0));  // no sub-menu: nothing
    EXPECT_FALSE(sub.IsVisible());
    menu.SetCurrentSel(3);
    EXPECT_FALSE(menu.OnKeyDown(DIKS_CURSOR_RIGHT, 0));
    EXPECT_EQ(Notes(), std::vector<Note>({{3, 13}}));
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_TRUE(sub.IsVisible());
    EXPECT_TRUE(sub.GotFocus());
    EXPECT_FALSE(menu.GotFocus());
    const CRect row = menu.GetMenuSelRect(3);
    EXPECT_EQ(sub.GetWindowRect().TopLeft(), CPoint(row.right, row.top));

    EXPECT_FALSE(sub.OnKeyDown(DIKS_CURSOR_LEFT, 0));
    EXPECT_FALSE(sub.IsVisible());
    EXPECT_TRUE(menu.GotFocus());
    EXPECT_FALSE(menu.OnKeyDown(DIKS_CURSOR_LEFT, 0));  // a top-level menu stays
    EXPECT_TRUE(menu.IsVisible());

    // Return in the sub-menu closes the whole chain.
    menu.OnKeyDown(DIKS_CURSOR_RIGHT, 0);
    page.notes.clear();
    EXPECT_FALSE(sub.OnKeyDown(DIKS_RETURN, 0));
    EXPECT_EQ(Notes(), std::vector<Note>({{2, 20}}));
    EXPECT_FALSE(menu.IsVisible());
    EXPECT_FALSE(sub.IsVisible());
}

TEST_F(Menus, PressesChooseFromTheRecordedPointer)
{
    FourItemsWithSubMenu();
    menu.SetMenuItemDisabled(1, true);
    Open(CPoint(100, 100), CPoint(110, 105));
    menu.SetWindowPos(CRect(100, 100, 300, 228));  // as the first paint would size it
    // Without a move the press selects from the recorded pointer (row 0), not from the press point.
    EXPECT_FALSE(menu.OnLButtonDown(CPoint(110, 170)));
    EXPECT_EQ(Notes(), std::vector<Note>({{2, 10}}));
    EXPECT_FALSE(menu.IsVisible());

    struct Case
    {
        CPoint pointer;
        std::vector<Note> notes;
        bool menuVisible, subVisible;
    } cases[] = {
        {{110, 140}, {{2, 11}}, false, false},     // a disabled item without a sub-menu is chosen
        {{110, 200}, {{2, 13}}, false, false},     // the row of an item with a sub-menu chooses it
        {{290, 200}, {{3, 13}}, true, true},       // its arrow box opens the sub-menu
        {{110, 260}, {}, false, false},            // below the last row but inside: nothing
    };
    for (const Case& c : cases)
    {
        page.notes.clear();
        Open(CPoint(100, 100), CPoint(110, 105));
        menu.SetWindowPos(CRect(100, 100, 300, 228));
        if (c.pointer.y == 260)
            menu.SetWindowPos(CRect(100, 100, 300, 270));
        menu.m_ptLastPointer = c.pointer;
        EXPECT_FALSE(menu.OnLButtonDown(c.pointer));
        EXPECT_EQ(Notes(), c.notes) << c.pointer.x << "," << c.pointer.y;
        EXPECT_EQ(menu.IsVisible(), c.menuVisible) << c.pointer.y;
        EXPECT_EQ(sub.IsVisible(), c.subVisible) << c.pointer.y;
        sub.SetVisible(false);
    }

    // A disabled item with a sub-menu does nothing; a press outside every menu closes it.
    menu.SetMenuItemDisabled(3, true);
    page.notes.clear();
    Open(CPoint(100, 100), CPoint(110, 205));
    menu.SetWindowPos(CRect(100, 100, 300, 228));
    EXPECT_FALSE(menu.OnLButtonDown(CPoint(110, 205)));
    EXPECT_TRUE(page.notes.empty());
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_TRUE(menu.OnLButtonDown(CPoint(600, 600)));
    EXPECT_FALSE(menu.IsVisible());
}

TEST_F(Menus, EveryMoveOverTheArrowReopensTheSubMenu)
{
    FourItemsWithSubMenu();
    Open(CPoint(100, 100), CPoint(110, 105));
    menu.SetWindowPos(CRect(100, 100, 300, 228));
    EXPECT_FALSE(menu.OnMouseMove(CPoint(280, 200)));
    EXPECT_FALSE(menu.OnMouseMove(CPoint(285, 210)));
    EXPECT_EQ(Notes(), std::vector<Note>({{3, 13}, {3, 13}}));
    EXPECT_TRUE(sub.IsVisible());
    EXPECT_TRUE(sub.GotFocus());
    EXPECT_EQ(menu.GetCurrentSel(), 3);
    // Off the arrow the sub-menu closes; over an item without one nothing opens.
    EXPECT_FALSE(menu.OnMouseMove(CPoint(150, 200)));
    EXPECT_FALSE(sub.IsVisible());
    EXPECT_FALSE(menu.OnMouseMove(CPoint(150, 110)));
    EXPECT_EQ(menu.GetCurrentSel(), 0);
    EXPECT_TRUE(menu.OnMouseMove(CPoint(600, 600)));  // outside: passed on
    EXPECT_EQ(menu.GetLastPointer(), CPoint(600, 600));
}

TEST_F(Menus, BadIndexesGiveNeutralResultsAndLocalisationKeepsPlainItems)
{
    FourItemsWithSubMenu();
    menu.SetWindowPos(CRect(100, 100, 300, 228));
    const int count = menu.GetNumberOfMenuItems();
    EXPECT_EQ(menu.GetMenuItemBackGroundColour(-1), (ColourStruct{255, 0, 0, 128}));
    EXPECT_EQ(menu.GetMenuItemBackGroundColour(0), (ColourStruct{249, 249, 249, 150}));
    EXPECT_EQ(menu.GetMenuSelString(count), "");
    EXPECT_EQ(menu.GetMenuSelRect(count), CRect(0, 0, 0, 0));
    EXPECT_EQ(menu.GetMenuSelRect(1), CRect(100, 132, 300, 164));
    EXPECT_FALSE(menu.IsSelectionVisible(-1));
    for (int bad : {-1, count})
    {
        menu.ChangeMenuName(bad, "x");
        menu.ChangePrefixMenuName(bad, "x");
        menu.SetMenuItemDisabled(bad, true);
        menu.SetMenuItemBackGroundColour(bad, ColourStruct{1, 2, 3, 4});
        menu.ModifyMenuSubItem(bad, &menu);
        menu.ShowSubMenu(bad);
        menu.SetSubMenuFocus(bad);
        menu.RemoveItem(bad);
        menu.AutoChangeMenuNameLocalised(bad);
    }
    EXPECT_EQ(menu.GetNumberOfMenuItems(), count);

    CUTF8StringTable* table = GetUTFTable();
    menu.AddItem("stale", 30, nullptr, -1, false, "", 1);
    const CStdStr<char> localised = table->LookupMapping(table->m_nLanguage, 1);
    menu.AutoLocalise();
    EXPECT_EQ(menu.GetMenuSelString(count), localised);
    EXPECT_EQ(menu.GetMenuSelString(0), "Cut");

    menu.SetCurrentSel(3);
    menu.RemoveAllItems();
    EXPECT_EQ(menu.GetNumberOfMenuItems(), 0);
    EXPECT_EQ(menu.GetCurrentSel(), 3);
    EXPECT_EQ(sub.GetNumberOfMenuItems(), 1);  // sub-menus are never the menu's to delete
}

TEST_F(Menus, ALoopOfSubMenuLinksEnds)
{
    menu.AddItem("To sub", 1, &sub);
    sub.AddItem("Back", 2, &menu);
    sub.SetParentMenu(&menu);
    menu.SetParentMenu(&sub);
    Open(CPoint(100, 100), CPoint(100, 100));
    sub.InitMenu(CPoint(300, 100), CPoint(300, 100));
    sub.CWnd::SetVisible(true);
    EXPECT_FALSE(menu.IsAnyPtInAnyMenuRect(CPoint(900, 900)));
    menu.HideMenuStructure();
    menu.SetVisible(false);
    EXPECT_FALSE(menu.IsVisible());
    EXPECT_FALSE(sub.IsVisible());
}

// ---- the advanced menu ----

class CountingOverlay : public CHorizontalOverlay
{
public:
    explicit CountingOverlay(int* deleted) : m_pDeleted(deleted) {}
    ~CountingOverlay() override { ++*m_pDeleted; }
    int* m_pDeleted;
};

class CountingInfo : public CExtraItemInfo
{
public:
    explicit CountingInfo(int* deleted) : m_pDeleted(deleted) {}
    ~CountingInfo() override { ++*m_pDeleted; }
    int* m_pDeleted;
};

TEST(AdvancedMenu, MenusOwnTheirOverlaysAndOverlaysTheirCells)
{
    int overlays = 0, cells = 0;
    {
        CAdvancedMenu menu;
        for (int row = 0; row < 3; ++row)
        {
            auto* overlay = new CountingOverlay(&overlays);
            for (int cell = 0; cell < 4; ++cell)
            {
                auto* info = new CountingInfo(&cells);
                info->SetPathType(enVirtualMicInputs);
                info->SetPath(row);
                info->SetMuteParameter(10 + cell);
                info->SetMeterParameter(20 + cell);
                info->m_pButton1 = new CBitmapButton();
                overlay->AddHItem(" 1", 100 * row + cell, -1, CRect(0, 0, 40, 40), info);
            }
            menu.AddItem("", 0, nullptr, -1, false, "", overlay);
        }
        menu.AddItem("Plain", 7, nullptr, -1, false, "", nullptr);
        menu.m_apOverlays[0]->RemoveItem(1);  // one cell of the first row
        EXPECT_EQ(cells, 1);
        menu.RemoveItem(1);  // the second row and its cells
        EXPECT_EQ(overlays, 1);
        EXPECT_EQ(cells, 5);
        menu.CMenu::AddItem("Another", 8);
        EXPECT_EQ(menu.m_apOverlays[menu.GetNumberOfMenuItems() - 1], nullptr);
    }
    // The menu's destructor took the rest.
    EXPECT_EQ(overlays, 3);
    EXPECT_EQ(cells, 12);

    CAdvancedMenu emptied;
    emptied.AddItem("", 0, nullptr, -1, false, "", new CountingOverlay(&overlays));
    emptied.RemoveAllItems();
    EXPECT_EQ(overlays, 4);
}

TEST(AdvancedMenu, ExtraInformationCreatesItsBindingsOnce)
{
    CExtraItemInfo info;
    info.SetMuteParameter(-1);
    info.SetMeterParameter(-1);
    EXPECT_EQ(info.m_pMuteButton, nullptr);
    EXPECT_EQ(info.m_pMeter, nullptr);
    info.SetPathType(enVirtualMicInputs);
    info.SetPath(4);
    info.SetMuteParameter(12);
    ASSERT_NE(info.m_pMuteButton, nullptr);
    CButton* mute = info.m_pMuteButton;
    EXPECT_EQ(mute->m_nMessageType, enPPCSwitchMessage);
    EXPECT_EQ(mute->m_nPathType, enVirtualMicInputs);
    EXPECT_EQ(mute->m_nPath, 4);
    EXPECT_EQ(mute->m_nParameter, 12);
    info.SetMuteParameter(13);
    EXPECT_EQ(info.m_pMuteButton, mute);
    EXPECT_EQ(mute->m_nParameter, 13);
    info.SetPath(6);
    EXPECT_EQ(mute->m_nPath, 6);
    EXPECT_EQ(info.m_nMuteParameter, 13);

    // The cell's level meter: small, no stride, no peak line or decay, full scale at 244.
    info.SetMeterParameter(30);
    CTavikMeter* meter = info.m_pMeter;
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->m_nMessageType, enPPCMeterMessage);
    EXPECT_EQ(meter->m_nPathType, enVirtualMicInputs);
    EXPECT_EQ(meter->m_nPath, 6);
    EXPECT_EQ(meter->m_nParameter, 30);
    EXPECT_TRUE(meter->m_bMeterSize);
    EXPECT_FALSE(meter->m_bMeterStride);
    EXPECT_FALSE(meter->m_bPeakDisplay);
    EXPECT_EQ(meter->m_byPeakDecay, 0);
    EXPECT_EQ(meter->m_nUpperRange, 244);
    info.SetMeterParameter(31);
    EXPECT_EQ(info.m_pMeter, meter);
    EXPECT_EQ(meter->m_nParameter, 31);
    info.SetPath(7);
    EXPECT_EQ(meter->m_nPath, 7);
    info.SetMeterPosition(CPoint(50, 60));
    EXPECT_EQ(meter->GetWindowRect().top, 60 + meter->GetMeterHeight());
    EXPECT_EQ(meter->GetWindowRect().left, 50);
}

TEST(AdvancedMenu, CellsShareTheirRowByTheWidthMode)
{
    CHorizontalOverlay equal;
    for (int i = 0; i < 3; ++i)
        equal.AddHItem("x", i, -1, CRect(0, 0, 10, 10), nullptr);
    const CRect row(50, 100, 150, 142);
    EXPECT_EQ(equal.CellRect(row, 0), CRect(51, 100, 83, 141));
    EXPECT_EQ(equal.CellRect(row, 1), CRect(84, 100, 116, 141));
    EXPECT_EQ(equal.CellRect(row, 2), CRect(117, 100, 149, 141));
    EXPECT_EQ(equal.GetMaxHWidth(), 0);

    CHorizontalOverlay own;
    own.m_nWidthMode = CHorizontalOverlay::kOwnWidths;
    for (int i = 0; i < 8; ++i)
        own.AddHItem("x", i, -1, CRect(0, 0, 40, 20), nullptr);
    EXPECT_EQ(own.GetMaxHWidth(), 320);
    EXPECT_EQ(own.CellRect(row, 2), CRect(131, 100, 170, 141));

    CHorizontalOverlay fixed;
    fixed.m_nWidthMode = CHorizontalOverlay::kEqualWidthsInFixedRow;
    fixed.SetOverlayWidth(400);
    fixed.AddHItem("x", 0, -1, CRect(0, 0, 40, 20), nullptr);
    EXPECT_EQ(fixed.GetMaxHWidth(), 400);

    fixed.ChangeItemName(0, "Matrix Send 3");
    fixed.ChangeItemName(5, "ignored");
    EXPECT_EQ(fixed.GetItemName(0), "Matrix Send 3");
}

TEST(AdvancedMenu, APressNotifiesTheFirstHighlightedCellInsteadOfChoosingARow)
{
    std::vector<std::string> log;
    RecordingWnd page{&log, "page", false};
    CAdvancedMenu menu;
    menu.CreateWindow(&page, CRect(0, 0, 10, 10), CStdStr<char>(""), 0);
    page.AddToMap(&menu);
    CHorizontalOverlay* upper = new CHorizontalOverlay();
    CHorizontalOverlay* lower = new CHorizontalOverlay();
    for (int i = 0; i < 3; ++i)
    {
        upper->AddHItem("u", 100 + i, -1, CRect(), nullptr);
        lower->AddHItem("l", 200 + i, -1, CRect(), nullptr);
    }
    menu.AddItem("Title", 5, nullptr, -1, false, "", nullptr);
    menu.AddItem("", 0, nullptr, -1, false, "", upper);
    menu.AddItem("", 0, nullptr, -1, false, "", lower);
    menu.InitMenu(CPoint(100, 100), CPoint(110, 110));
    menu.SetVisible(true);
    menu.SetWindowPos(CRect(100, 100, 300, 226));

    upper->m_aHover[2] = 1;  // as the last paint found them
    lower->m_aHover[0] = 1;
    EXPECT_FALSE(menu.OnLButtonDown(CPoint(120, 200)));
    ASSERT_EQ(page.notes.size(), 1u);
    EXPECT_EQ(page.notes[0].code, 2u);
    EXPECT_EQ(page.notes[0].a, 102);
    EXPECT_TRUE(menu.IsVisible());

    // Without a highlighted cell the plain menu chooses the row under the pointer.
    page.notes.clear();
    upper->m_aHover[2] = 0;
    lower->m_aHover[0] = 0;
    EXPECT_FALSE(menu.OnLButtonDown(CPoint(120, 110)));
    ASSERT_EQ(page.notes.size(), 1u);
    EXPECT_EQ(page.notes[0].a, 5);
    EXPECT_FALSE(menu.IsVisible());
    g_apFocusedObjectMap.clear();
}

TEST(AdvancedMenu, RowsAre42HighAndStayOnScreenAndSubMenusOpenOverTheRightHalf)
{
    CDC dc(nullptr);
    CAdvancedMenu menu;
    CHorizontalOverlay* overlay = new CHorizontalOverlay();
    overlay->m_nWidthMode = CHorizontalOverlay::kEqualWidthsInFixedRow;
    overlay->SetOverlayWidth(300);
    menu.AddItem("", 0, nullptr, -1, false, "", overlay);
    CMenu sub;
    sub.AddItem("x", 1);
    menu.AddItem("", 0, &sub, -1, false, "", nullptr);
    menu.AddItem("", 0, nullptr, -1, false, "", nullptr);
    EXPECT_EQ(sub.GetParentMenu(), &menu);
    bool second;
    menu.InitMenu(CPoint(800, 700), CPoint(800, 700));
    EXPECT_EQ(menu.LayoutForPaint(&dc, second), 300);
    EXPECT_EQ(menu.GetWindowRect(), CRect(724, 642, 1024, 768));

    menu.m_nItemHeight = CAdvancedMenu::kRowHeight;
    menu.ShowSubMenu(1);
    EXPECT_TRUE(sub.IsVisible());
    EXPECT_EQ(sub.GetWindowRect().TopLeft(), CPoint(724 + 150, 684));
    EXPECT_EQ(sub.GetLastPointer(), CPoint(1024, 684));
    menu.ShowSubMenu(7);  // nothing for an index outside the rows
    g_apFocusedObjectMap.clear();
}
}  // namespace
