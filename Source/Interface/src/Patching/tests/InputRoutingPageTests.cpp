// The input routing page built as the main screen builds it: the selected source and what it does
// to the grid's buttons and the lists, presses on the sources and on the grid's buttons, the
// destination menu tree, the rope's input, and one source item on its own.
#include <gtest/gtest.h>

#include <string>

#include "BitmapButton.h"
#include "HorizontalOverlay.h"
#include "InputRoutingPageSupport.h"
#include "ListBox.h"

namespace {

class InputRoutingPage : public testing::Test {
protected:
    CInputRoutingPageView* page = nullptr;

    void SetUp() override
    {
        m_cbaConsoleData->SetWriteLocally(true);
        page = irtest::BuildPage();
        ASSERT_NE(page, nullptr) << "view 113 is not an input routing page";
    }
    void TearDown() override { irtest::DestroyPage(page); }

    CBitmapButton* Button(int id) { return dynamic_cast<CBitmapButton*>(page->GetDynamicResource(id)); }
    CListBox* List(int id) { return dynamic_cast<CListBox*>(page->GetDynamicResource(id)); }

    // A press at the lower left corner of a source item, below its name box.
    void ClickSource(int index)
    {
        const CRect r = page->m_Sources[index].GetWindowRect();
        page->OnLButtonDown(CPoint(r.left, r.bottom - 1));
        page->OnLButtonUp(CPoint(r.left, r.bottom - 1));
    }

    // The grid's images, the lists' sizes and the selection after one frame.
    void ExpectFrame(int selected, int xlrUp, int xlrDown, int routeUp, int routeDown, int sources, int destinations)
    {
        page->OnUpdateControlWithGlobalData();
        EXPECT_EQ(page->GetSelectedItem(), selected);
        for (int k = 0; k < kInputRoutingCells; ++k) {
            CBitmapButton* xlr = Button(kInputRoutingXLRButtonID + k);
            CBitmapButton* route = Button(kInputRoutingRouteButtonID + k);
            ASSERT_TRUE(xlr && route) << k;
            const int xlrImages[4] = {xlrUp, xlrDown, xlrDown, xlrDown};
            const int routeImages[4] = {routeUp, routeDown, routeDown, routeDown};
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(xlr->m_images.GetImageID(i), xlrImages[i]) << "cell " << k << " image " << i;
                EXPECT_EQ(route->m_images.GetImageID(i), routeImages[i]) << "cell " << k << " image " << i;
            }
        }
        CListBox* sourceList = List(kInputRoutingSourcesListID);
        CListBox* destinationList = List(kInputRoutingDestinationsListID);
        ASSERT_TRUE(sourceList && destinationList);
        ASSERT_EQ(sourceList->GetCount(), sources);
        ASSERT_EQ(destinationList->GetCount(), destinations);
        unsigned long colour = 0;
        for (int i = 0; i < sources; ++i) {
            EXPECT_EQ(sourceList->GetListSelString(i), "Sources");
            EXPECT_EQ(sourceList->GetItemData(i), 0);
            EXPECT_TRUE(sourceList->GetItemColour(i, colour));
            EXPECT_EQ(colour, 0x96000000ul);
        }
        for (int i = 0; i < destinations; ++i)
            EXPECT_EQ(destinationList->GetListSelString(i), "Destinations");
    }
};

TEST_F(InputRoutingPage, StartsWithMicSplitOneSelected)
{
    const char* const names[] = {"Mic Split 1", "Mic Split 2", "Mic Split 3", "Mic Split 4", "Line IO 1",
                                 "Line IO 2",   "Line IO 3",   "Line IO 4",   "Line IO 5",   "Line IO 6"};
    for (int i = 0; i < CInputRoutingPageView::kSources; ++i) {
        EXPECT_EQ(page->m_Sources[i].m_NameBox.GetWindowText(), names[i]);
        EXPECT_EQ(page->m_Sources[i].m_nSourceKind, i < 4 ? 0 : 1);
    }
    EXPECT_EQ(page->m_nVisibleRows, 6);
    EXPECT_EQ(page->m_nFirstVisible, 0);
    EXPECT_EQ(page->m_ScrollBar.m_nMin, 0);
    EXPECT_EQ(page->m_ScrollBar.m_nMax, 4);
    EXPECT_EQ(page->GetChildCount(), 98 + 1 + 10 + 1);  // layout controls, scroll bar, sources, menus
    // A mic split selected: input connectors and outgoing routes.
    ExpectFrame(0, 6744, 6738, 6749, 6745, 14, 18);
}

TEST_F(InputRoutingPage, SelectedSourceChoosesTheGridImagesAndFillsTheLists)
{
    ClickSource(4);  // "Line IO 1"
    ExpectFrame(4, 6742, 6740, 6748, 6741, 14, 18);
    ClickSource(2);
    ExpectFrame(2, 6744, 6738, 6749, 6745, 14, 18);

    // Notification 10 from a window that is not a source changes nothing.
    CWnd stranger;
    page->OnNotifyParent(&stranger, CExternalRoutingItem::kNotifyClicked, 0, 0, 0, 0);
    ExpectFrame(2, 6744, 6738, 6749, 6745, 14, 18);

    // No source selected: output connectors, incoming routes, empty lists.
    page->OnHighLight(nullptr, 10);
    ExpectFrame(-1, 6742, 6740, 6748, 6741, 0, 0);
    page->OnHighLight(nullptr, -1);
    ExpectFrame(-1, 6742, 6740, 6748, 6741, 0, 0);
    page->OnHighLight(nullptr, 9);
    ExpectFrame(9, 6742, 6740, 6748, 6741, 14, 18);

    // A source kind other than 0 or 1 leaves the line images.
    page->m_Sources[9].m_nSourceKind = 7;
    ExpectFrame(9, 6742, 6740, 6748, 6741, 14, 18);
}

TEST_F(InputRoutingPage, RouteButtonsOpenTheDestinationMenusThereAndXLRButtonsOnlyToggle)
{
    const std::vector<unsigned char> before = irtest::StoreSnapshot();
    CMasterRoutingObject& menus = page->m_DestinationMenus;
    page->OnUpdateControlWithGlobalData();

    CBitmapButton* xlr = Button(kInputRoutingXLRButtonID + 9);
    ASSERT_NE(xlr, nullptr);
    const CButton::enButtonState state = xlr->GetButtonState();
    const CPoint xlrCorner = xlr->GetWindowRect().TopLeft();
    page->OnLButtonDown(xlrCorner);
    page->OnLButtonUp(xlrCorner);
    EXPECT_NE(xlr->GetButtonState(), state);
    EXPECT_FALSE(menus.m_MainMenu.IsVisible());

    for (int k : {0, 13, 23}) {
        CBitmapButton* route = Button(kInputRoutingRouteButtonID + k);
        ASSERT_NE(route, nullptr);
        const CPoint corner = route->GetWindowRect().TopLeft();
        page->OnLButtonDown(corner);
        page->OnLButtonUp(corner);
        ASSERT_TRUE(menus.m_MainMenu.IsVisible()) << k;
        EXPECT_EQ(menus.m_MainMenu.GetWindowRect().TopLeft(), corner) << k;
        EXPECT_TRUE(menus.GotFocus()) << k;
        menus.m_MainMenu.SetVisible(false);
    }
    // The cell buttons are bound to nothing: no value was written.
    EXPECT_EQ(irtest::StoreSnapshot(), before);
    EXPECT_EQ(page->GetSelectedItem(), 0);
}

TEST_F(InputRoutingPage, DestinationMenuTree)
{
    CMasterRoutingObject& m = page->m_DestinationMenus;
    struct Plain {
        CAdvancedMenu* menu;
        std::vector<std::string> texts;
        std::vector<CMenu*> subMenus;
    };
    const Plain plain[] = {
        {&m.m_MainMenu, {"Select Destination", "For Line IO 1 In0", "Internal", "External"},
         {nullptr, nullptr, &m.m_InternalMenu, &m.m_ExternalMenu}},
        {&m.m_InternalMenu,
         {"TalkBack Mic Input", "Input Channels", "Aux Returns", "Aux Sends", "Matrix", "Master Destinations",
          "Monitor AFL DI Source", "Monitor PFL DI Source", "FX Destinations"},
         {nullptr, &m.m_InputChannelsMenu, &m.m_AuxReturnsMenu, &m.m_AuxSendsMenu, &m.m_MatrixMenu,
          &m.m_MasterDestinationsMenu, nullptr, nullptr, &m.m_FXMenu}},
        {&m.m_MasterDestinationsMenu, {"Master L", "Master R", "Master M"},
         {&m.m_MasterBusMenus[0], &m.m_MasterBusMenus[1], &m.m_MasterBusMenus[2]}},
        {&m.m_MasterBusMenus[2], {"Direct In", "Insert Return", "Side Chain"}, {nullptr, nullptr, nullptr}},
    };
    for (const Plain& p : plain) {
        ASSERT_EQ(p.menu->GetNumberOfMenuItems(), static_cast<int>(p.texts.size())) << p.texts[0];
        for (int i = 0; i < p.menu->GetNumberOfMenuItems(); ++i) {
            EXPECT_EQ(p.menu->m_aItems[i], p.texts[i]);
            EXPECT_EQ(p.menu->m_apSubMenus[i], p.subMenus[i]) << p.texts[i];
            EXPECT_EQ(p.menu->m_aItemIDs[i], 0) << p.texts[i];
            EXPECT_EQ(p.menu->m_aIconIDs[i], -1) << p.texts[i];
            EXPECT_EQ(p.menu->m_apOverlays[i], nullptr) << p.texts[i];
            if (p.subMenus[i]) {
                EXPECT_EQ(p.subMenus[i]->GetParentMenu(), p.menu) << p.texts[i];
            }
        }
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(m.m_ExternalMenu.m_aItems[i], i < 4 ? "MicSplit " + std::to_string(i + 1) : "SB92 " + std::to_string(i - 3));
        EXPECT_EQ(m.m_ExternalMenu.m_aItemIDs[i], 50);
        EXPECT_EQ(m.m_ExternalMenu.m_aIconIDs[i], 6511);
        EXPECT_EQ(m.m_ExternalMenu.m_apSubMenus[i], &m.m_ExternalBoxMenus[i]);
    }

    // Grid menus: title, information row, then rows of 8 cells " 1", " 2", ... with ids from 0.
    struct Grid {
        CAdvancedMenu* menu;
        const char* title;
        int rows;
    };
    const Grid grids[] = {{&m.m_InputChannelsMenu, "Inputs 1 - 96", 12},
                          {&m.m_AuxReturnsMenu, "Aux Returns 1-16", 2},
                          {&m.m_AuxSendsMenu, "Aux Sends 1-32", 4},
                          {&m.m_MatrixMenu, "Matrix 1-16", 2},
                          {&m.m_FXMenu, "FX 1-16", 4}};  // 32 cells under a title that says 16
    for (const Grid& g : grids) {
        ASSERT_EQ(g.menu->GetNumberOfMenuItems(), 2 + g.rows) << g.title;
        EXPECT_EQ(g.menu->m_apOverlays[0]->GetItemName(0), g.title);
        EXPECT_EQ(g.menu->m_apOverlays[1]->GetItemName(0), "Information About xxxx");
        for (int row : {0, 1})
            EXPECT_EQ(g.menu->m_apOverlays[row]->m_nWidthMode, CHorizontalOverlay::kEqualWidths) << g.title;
        for (int r = 0; r < g.rows; ++r) {
            CHorizontalOverlay* overlay = g.menu->m_apOverlays[2 + r];
            ASSERT_NE(overlay, nullptr);
            EXPECT_EQ(g.menu->m_aItems[2 + r], "");
            EXPECT_EQ(overlay->m_nWidthMode, CHorizontalOverlay::kEqualWidthsInFixedRow);
            EXPECT_EQ(overlay->GetOverlayWidth(), 340);
            ASSERT_EQ(overlay->GetNumberOfHMenuItems(), 8);
            for (int c = 0; c < 8; ++c) {
                EXPECT_EQ(overlay->GetItemName(c), " " + std::to_string(8 * r + c + 1)) << g.title;
                EXPECT_EQ(overlay->m_aIDs[c], 8 * r + c) << g.title;
            }
        }
    }
    EXPECT_EQ(m.m_InputChannelsMenu.m_apOverlays[4]->GetItemName(4), " 21");  // row 3, column 5
    EXPECT_EQ(m.m_InputChannelsMenu.m_apOverlays[4]->m_aIDs[4], 20);

    // A grid of no rows appends nothing.
    CAdvancedMenu empty;
    m.CreateRoutingGrid(empty, 0, 8, 340);
    EXPECT_EQ(empty.GetNumberOfMenuItems(), 0);
}

TEST_F(InputRoutingPage, ExternalBoxMenusNumberTheMicInputs)
{
    struct Box {
        int menu;
        const char* title;
        int rows, cells, firstInput;
        bool meters;
    };
    const Box boxes[] = {
        {0, "Mic Inputs 1-24", 6, 4, 0, true},    {1, "Mic Inputs 25-48", 6, 4, 24, true},
        {3, "Mic Inputs 73-96", 6, 4, 72, true},  {4, "SB92  1-24", 3, 8, 0, false},
        {6, "SB92  49-72", 3, 8, 48, false},      {9, "SB92  121-144", 3, 8, 120, false},
    };
    for (const Box& b : boxes) {
        CAdvancedMenu& menu = page->m_DestinationMenus.m_ExternalBoxMenus[b.menu];
        ASSERT_EQ(menu.GetNumberOfMenuItems(), 2 + b.rows) << b.title;
        EXPECT_EQ(menu.m_apOverlays[0]->GetItemName(0), b.title);
        EXPECT_EQ(menu.m_apOverlays[1]->GetItemName(0), "Information About xxxx");
        for (int r = 0; r < b.rows; ++r) {
            EXPECT_EQ(menu.m_aItems[2 + r], "    Inputs " + std::to_string(b.cells * r + 1) + " - " +
                                                std::to_string(b.cells * r + b.cells) + " and a bit more");
            CHorizontalOverlay* overlay = menu.m_apOverlays[2 + r];
            ASSERT_NE(overlay, nullptr);
            EXPECT_EQ(overlay->m_nWidthMode, CHorizontalOverlay::kEqualWidthsInFixedRow);
            EXPECT_EQ(overlay->GetOverlayWidth(), 400);
            ASSERT_EQ(overlay->GetNumberOfHMenuItems(), b.cells);
            for (int c = 0; c < b.cells; ++c) {
                const int input = b.firstInput + b.cells * r + c;
                EXPECT_EQ(overlay->GetItemName(c), " " + std::to_string(input + 1));
                EXPECT_EQ(overlay->m_aIDs[c], input);
                const CExtraItemInfo* info = overlay->m_apInfo[c];
                ASSERT_NE(info, nullptr);
                EXPECT_EQ(info->m_nImageID, 6526);
                EXPECT_EQ(info->m_nImageIDOn, 6526);
                EXPECT_EQ(info->m_nMuteParameter, -1);
                EXPECT_EQ(info->m_nPathType, enVirtualMicInputs);
                EXPECT_EQ(info->m_nPath, input);
                EXPECT_EQ(info->m_nMeterParameter, b.meters ? 0 : -1) << b.title << " " << input;
                EXPECT_EQ(info->m_pMeter != nullptr, b.meters) << b.title << " " << input;
            }
        }
    }

    // A cell's meter is made once and re-pointed after; -1 makes none.
    CExtraItemInfo info;
    info.SetPathType(enVirtualMicInputs);
    info.SetPath(5);
    info.SetMeterParameter(-1);
    EXPECT_EQ(info.m_nMeterParameter, -1);
    EXPECT_EQ(info.m_pMeter, nullptr);
    info.SetMeterParameter(0);
    const CTavikMeter* meter = info.m_pMeter;
    ASSERT_NE(meter, nullptr);
    info.SetMeterParameter(3);
    EXPECT_EQ(info.m_pMeter, meter);
    EXPECT_EQ(info.m_nMeterParameter, 3);
}

TEST_F(InputRoutingPage, RopeFollowsTheMouseAndHoldsItsTailWhileTheButtonIsDown)
{
    // Page pixel (200, 200) is the rope's origin, 100 pixels a unit, y up; back to pixels the
    // position is truncated.
    const CVector3D target = CInputRoutingPageView::PageToRope(CPoint(300, 150));
    EXPECT_FLOAT_EQ(target.x, 1.0f);
    EXPECT_FLOAT_EQ(target.y, 0.5f);
    EXPECT_FLOAT_EQ(target.z, 0.0f);
    EXPECT_EQ(CInputRoutingPageView::RopeToPage(CVector3D(-0.5f, 2.0f, 0)), CPoint(150, 0));
    EXPECT_EQ(CInputRoutingPageView::RopeToPage(CVector3D(0.019f, 0.999f, 0)), CPoint(201, 100));

    CRopeSimulation& rope = *page->m_pRope;
    EXPECT_FLOAT_EQ(rope.m_fGroundLevel, -0.1f);
    ASSERT_EQ(rope.m_nMassCount, 80);
    EXPECT_EQ(CInputRoutingPageView::RopeToPage(rope.m_ppMasses[79]->m_vPosition), CPoint(358, 100));

    page->OnMouseMove(CPoint(300, 150));
    page->OnUpdateControlWithGlobalData();
    EXPECT_TRUE(rope.m_bTailFree);
    EXPECT_FLOAT_EQ(rope.m_ppMasses[0]->m_vPosition.x, 1.0f);
    EXPECT_FLOAT_EQ(rope.m_ppMasses[0]->m_vPosition.y, 0.5f);

    // Held down at (100, 500): the tail sits there after every frame until the release.
    const CPoint press(100, 500);
    page->OnLButtonDown(press);
    for (int frame = 0; frame < 3; ++frame) {
        page->OnUpdateControlWithGlobalData();
        EXPECT_FALSE(rope.m_bTailFree);
        EXPECT_EQ(CInputRoutingPageView::RopeToPage(rope.m_ppMasses[79]->m_vPosition), press);
    }
    page->OnLButtonUp(press);
    page->OnUpdateControlWithGlobalData();
    EXPECT_TRUE(rope.m_bTailFree);
}

// One source item on its own, as the page creates its ten.
class ExternalRoutingItem : public testing::Test {
protected:
    struct Parent : CWnd {
        std::vector<CWnd*> clicked;
        bool OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long) override
        {
            if (code == CExternalRoutingItem::kNotifyClicked)
                clicked.push_back(sender);
            return true;
        }
    } parent;
    CExternalRoutingItem item;

    void SetUp() override
    {
        parent.CreateWindow(nullptr, CRect(0, 38, 1024, 768), "", 0);
        item.CreateWindow(&parent, CRect(5, 43, 165, 143), "notherview", 0);
        parent.AddToMap(&item);
        item.InitialiseFonts();
        item.OnInitDynamicResources();
        item.OnPostCreate();
        item.OnInit();
    }
};

TEST_F(ExternalRoutingItem, NameBoxTakesItsPressesAndTheRestSelects)
{
    EXPECT_EQ(item.m_NameBox.GetWindowText(), "Mic Split 1");
    EXPECT_EQ(item.m_NameBox.GetWindowRect(), CRect(10, 48, 165, 65));
    EXPECT_FALSE(item.m_bSelected);
    EXPECT_EQ(item.m_nSourceKind, 0);

    // In the name box: the box takes the press for editing; nothing is reported.
    EXPECT_FALSE(item.OnLButtonDown(CPoint(20, 55)));
    EXPECT_TRUE(item.m_NameBox.GotFocus());
    EXPECT_TRUE(parent.clicked.empty());
    // In the thumbnail area: reported once and taken; one pixel outside: not handled.
    EXPECT_FALSE(item.OnLButtonDown(CPoint(100, 120)));
    ASSERT_EQ(parent.clicked.size(), 1u);
    EXPECT_EQ(parent.clicked[0], &item);
    EXPECT_FALSE(item.OnLButtonDown(CPoint(165, 143)));  // the edges count as inside
    EXPECT_TRUE(item.OnLButtonDown(CPoint(166, 143)));
    EXPECT_TRUE(item.OnLButtonDown(CPoint(100, 144)));
    EXPECT_EQ(parent.clicked.size(), 2u);
    EXPECT_FALSE(item.m_bSelected);  // the page selects, not the item

    // Moving the item carries its name box along.
    item.SetWindowPos(CRect(5, 143, 165, 243));
    EXPECT_EQ(item.GetWindowRect(), CRect(5, 143, 165, 243));
    EXPECT_EQ(item.m_NameBox.GetWindowRect(), CRect(10, 148, 165, 165));
}

}  // namespace
