// The scope pages built as the main screen builds them: the per-send grids (rows, cells, their
// switch bindings, the send named under the pointer), a grid choice turned into the pulse of the
// send's safe on the channel of the open grid, "All", the checks of channel and send numbers, the
// sends buttons' images from the send safes, the two pages, the key and the preset requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BMAContainer.h"
#include "BitmapButton.h"
#include "DeferredLogCapture.h"
#include "LNZScopeSettingsViews.h"
#include "NotifyProbeWindow.h"
#include "ShmPrefixCleanup.h"
#include "StoreQueueProbe.h"
#include "ViewsTestSupport.h"

namespace {

const testing::Environment* const g_cleanup = testsupport::RegisterShmPrefixCleanup();

using testsupport::DrainQueuedChanges;
using testsupport::QueuedChange;

// Sets a switch in the store's own cells (as if the console had reported it).
void SetSwitch(int pathType, int path, int parameter, int value)
{
    const bool local = m_cbaConsoleData->IsWritingLocally();
    m_cbaConsoleData->SetWriteLocally(true);
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(pathType), path, parameter, value,
                             false, false);
    m_cbaConsoleData->SetWriteLocally(local);
}

std::vector<QueuedChange> Pulse(int pathType, int path, int parameter)
{
    return {{2, pathType, path, parameter, 1}, {2, pathType, path, parameter, 0}};
}

class ScopeGrid : public testing::Test {
protected:
    CStoreInputsScopeGrid storeInputs;
    CRecallInputsScopeGrid recallInputs;
    CStoreSubMixesScopeGrid storeSubMixes;
    CRecallMastersScopeGrid recallMasters;
    CWnd owner;

    void SetUp() override
    {
        for (CWnd* grid : {static_cast<CWnd*>(&storeInputs), static_cast<CWnd*>(&recallInputs),
                           static_cast<CWnd*>(&storeSubMixes), static_cast<CWnd*>(&recallMasters)}) {
            grid->CreateWindow(&owner, CRect(0, 0, 1024, 768), "notherview", 0);
            grid->InitialiseFonts();
            grid->OnInit();
        }
    }
    static CExtraItemInfo* Cell(CAdvancedMenu& grid, int row, int j) { return grid.m_apOverlays[row]->m_apInfo[j]; }
};

TEST_F(ScopeGrid, RowsCellsAndTheirSwitches)
{
    // Title, information, 12 or 3 send rows, "All"; hidden after OnInit.
    EXPECT_EQ(storeInputs.GetNumberOfMenuItems(), 15);
    EXPECT_EQ(storeSubMixes.GetNumberOfMenuItems(), 6);
    EXPECT_FALSE(storeInputs.IsVisible());
    EXPECT_EQ(storeInputs.GetItemID(0), -2);
    EXPECT_EQ(storeInputs.GetItemID(1), -2);
    EXPECT_TRUE(storeInputs.GetMenuItemDisabled(1));
    EXPECT_EQ(storeInputs.GetItemID(14), -3);
    EXPECT_EQ(storeInputs.GetMenuSelString(14), "All");
    EXPECT_EQ(storeInputs.GetMenuSelString(2), "   asdas ");
    EXPECT_EQ(storeInputs.m_apOverlays[0]->GetItemName(0), "Individual Scope Settings");
    // Only the first row of the matrix sends carries the separator flag.
    for (int i = 2; i < 14; ++i)
        EXPECT_EQ(storeInputs.m_aSeparators[i] != 0, i == 11) << i;

    struct Case {
        CAdvancedMenu* grid;
        int row, j, id, parameter;
        const char* text;
    };
    const Case cases[] = {
        {&storeInputs, 2, 0, 1, 377, " 1"},     {&storeInputs, 10, 7, 72, 448, " 72"},
        {&storeInputs, 11, 0, 73, 521, " 1"},   {&recallInputs, 11, 0, 73, 545, " 1"},
        {&recallInputs, 13, 7, 96, 568, " 24"}, {&storeSubMixes, 4, 7, 24, 182, " 24"},
        {&recallMasters, 2, 0, 1, 179, " 1"},
    };
    for (const Case& c : cases) {
        CHorizontalOverlay* row = c.grid->m_apOverlays[c.row];
        EXPECT_EQ(row->m_aIDs[c.j], c.id);
        EXPECT_EQ(row->GetItemName(c.j), c.text);
        CExtraItemInfo* info = Cell(*c.grid, c.row, c.j);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->m_nImageID, 7063);
        EXPECT_EQ(info->m_nImageIDOn, 7064);
        ASSERT_NE(info->m_pMuteButton, nullptr);
        EXPECT_EQ(info->m_pMuteButton->m_nMessageType, enPPCSwitchMessage);
        EXPECT_EQ(info->m_pMuteButton->m_nParameter, c.parameter) << c.id;
        EXPECT_EQ(info->m_pMeter, nullptr);
    }
}

TEST_F(ScopeGrid, OpenedForAChannelTheCellsFollowThatChannelsSwitchesAndNameTheSend)
{
    SetSwitch(1, 5, 379, 1);
    storeInputs.ShowMenu(CPoint(300, 200));
    storeInputs.SuperSetPath(5);
    storeInputs.SetPathType(1);
    EXPECT_TRUE(storeInputs.IsVisible());
    EXPECT_EQ(storeInputs.GetCurrentSel(), 0);
    storeInputs.OnUpdateControlWithGlobalData();
    EXPECT_TRUE(Cell(storeInputs, 2, 2)->IsSwitchedOn());
    EXPECT_FALSE(Cell(storeInputs, 2, 1)->IsSwitchedOn());
    EXPECT_EQ(Cell(storeInputs, 11, 0)->m_pMuteButton->m_nPath, 5);
    // Re-pointed to channel 6, whose send 3 is off.
    storeInputs.SuperSetPath(6);
    storeInputs.OnUpdateControlWithGlobalData();
    EXPECT_FALSE(Cell(storeInputs, 2, 2)->IsSwitchedOn());
    SetSwitch(1, 5, 379, 0);

    // The cell that the last paint found under the pointer names the send.
    struct Case {
        CHorizontalOverlay* row;
        int j;
        CAdvancedMenu* grid;
        const char* text;
    };
    const Case cases[] = {{storeInputs.m_apOverlays[11], 0, &storeInputs, "Matrix Send 1"},
                          {storeInputs.m_apOverlays[10], 7, &storeInputs, "Aux Send 72"},
                          {storeSubMixes.m_apOverlays[4], 7, &storeSubMixes, "Matrix Send 24"}};
    for (const Case& c : cases) {
        c.row->m_aHover[c.j] = 1;
        c.grid->OnMouseMove(CPoint(0, 0));
        c.row->m_aHover[c.j] = 0;
        EXPECT_EQ(c.grid->m_apOverlays[1]->GetItemName(0), c.text);
    }
    // The title row under the pointer (id 0) leaves the text as it was.
    storeSubMixes.m_apOverlays[0]->m_aHover[0] = 1;
    storeSubMixes.OnMouseMove(CPoint(0, 0));
    EXPECT_EQ(storeSubMixes.m_apOverlays[1]->GetItemName(0), "Matrix Send 24");
}

// An owner that keeps the choices its grid reports.
class CChoiceRecorder : public CWnd {
public:
    std::vector<long> choices;
    bool OnNotifyParent(CWnd*, unsigned code, long a, long, long, long) override
    {
        if (code == enNotifyChosen)
            choices.push_back(a);
        return true;
    }
};

TEST(ScopeGridPresses, SendCellsKeepTheGridOpenEnterAndPressesOutsideCloseIt)
{
    CChoiceRecorder owner;
    CRecallAuxReturnsScopeGrid grid;
    grid.CreateWindow(&owner, CRect(0, 0, 1024, 768), "notherview", 0);
    grid.InitialiseFonts();
    grid.OnInit();
    grid.ShowMenu(CPoint(200, 100));
    grid.SuperSetPath(4);
    grid.SetPathType(2);
    // The cell the last paint found under the pointer (send 80, the eighth matrix send) takes the press.
    grid.m_apOverlays[11]->m_aHover[7] = 1;
    EXPECT_FALSE(grid.OnLButtonDown(CPoint(210, 110)));
    grid.m_apOverlays[11]->m_aHover[7] = 0;
    EXPECT_EQ(owner.choices, (std::vector<long>{80}));
    EXPECT_TRUE(grid.IsVisible());
    EXPECT_EQ(grid.m_apOverlays[11]->m_apInfo[7]->m_pMuteButton->m_nParameter, 510 + 7);
    EXPECT_EQ(grid.m_apOverlays[11]->m_apInfo[7]->m_pMuteButton->m_nPath, 4);
    // Enter right after opening chooses the title row (-2) and closes the grid.
    grid.ShowMenu(CPoint(200, 100));
    EXPECT_FALSE(grid.OnKeyDown(static_cast<DFBInputDeviceKeySymbol>(13), 0));
    EXPECT_EQ(owner.choices, (std::vector<long>{80, -2}));
    EXPECT_FALSE(grid.IsVisible());
    // A press outside closes it without a choice.
    grid.ShowMenu(CPoint(200, 100));
    EXPECT_TRUE(grid.OnLButtonDown(CPoint(900, 700)));
    EXPECT_FALSE(grid.IsVisible());
    EXPECT_EQ(owner.choices.size(), 2u);
}

// ---- the pages ----------------------------------------------------------------------------------

template <class TPage>
class ScopePage : public testing::Test {
protected:
    TPage* page = nullptr;
    testsupport::CNotifyProbeWindow main;

    void SetUp() override
    {
        m_cbaConsoleData->SetWriteLocally(false);
        DrainQueuedChanges(*m_cbaConsoleData);
        page = viewstest::BuildPage<TPage>(TPage::kViewID);
        ASSERT_NE(page, nullptr);
        AfxSetMainWindow(&main);
    }
    void TearDown() override
    {
        AfxSetMainWindow(nullptr);
        delete page;
        viewstest::RemoveLayoutRecords({362, 363});
        DrainQueuedChanges(*m_cbaConsoleData);
        m_cbaConsoleData->SetWriteLocally(true);
    }
    // A release of the control with that id at a point.
    void Release(long id, int x = 300, int y = 300)
    {
        CWnd* control = page->GetDynamicResource(id);
        ASSERT_NE(control, nullptr) << id;
        page->OnNotifyParent(control, enNotifyRelease, x, y, 0, 0);
    }
    void Choose(CWnd& grid, int option) { page->OnNotifyParent(&grid, enNotifyChosen, option, 0, 0, 0); }
    CBitmapButton* Button(long id) { return dynamic_cast<CBitmapButton*>(page->GetDynamicResource(id)); }
};

typedef testing::Types<CLNZScopeSettingsStoreView, CLNZScopeSettingsRecallView> ScopePageTypes;
TYPED_TEST_SUITE(ScopePage, ScopePageTypes);

TYPED_TEST(ScopePage, GridChoicesPulseTheSendSafeOfTheOpenChannel)
{
    const bool store = TypeParam::kViewID == 98;
    auto* page = this->page;
    EXPECT_EQ(page->GetObjectName(), store ? "CLNZScopeSettingsStoreView" : "CLNZScopeSettingsRecallView");
    EXPECT_FALSE(page->m_oScopeKeyDlg.m_bShowSafeKey);
    // The sends button of input 5 released at (300, 200) opens the inputs grid there for channel 5.
    this->Release(100205, 300, 200);
    EXPECT_TRUE(page->m_oInputsScopeGrid.IsVisible());
    EXPECT_EQ(page->m_oInputsScopeGrid.GetWindowRect().left, 300);
    EXPECT_EQ(page->m_nPathType, 1);
    EXPECT_EQ(page->m_nPathSource, 5);

    struct Case {
        CWnd* grid;
        int option;
        std::vector<QueuedChange> expected;
    };
    const Case cases[] = {
        {&page->m_oInputsScopeGrid, 3, Pulse(1, 5, store ? 379 : 451)},
        {&page->m_oInputsScopeGrid, 80, Pulse(1, 5, store ? 528 : 552)},
        {&page->m_oInputsScopeGrid, 96, Pulse(1, 5, store ? 544 : 568)},
        {&page->m_oInputsScopeGrid, 97, {}},  // no such send
        {&page->m_oInputsScopeGrid, 0, {}},
        {&page->m_oInputsScopeGrid, -2, {}},
    };
    for (const Case& c : cases) {
        this->Choose(*c.grid, c.option);
        EXPECT_EQ(DrainQueuedChanges(*m_cbaConsoleData), c.expected) << c.option;
    }
    // Sub-mix 2: with 24 matrices option 24 is the last send, 25 none.
    this->Release(101002);
    EXPECT_EQ(page->m_nPathType, 3);
    this->Choose(page->m_oSubMixesScopeGrid, 24);
    EXPECT_EQ(DrainQueuedChanges(*m_cbaConsoleData), Pulse(3, 2, store ? 182 : 206));
    this->Choose(page->m_oSubMixesScopeGrid, 25);
    EXPECT_TRUE(DrainQueuedChanges(*m_cbaConsoleData).empty());
    // Master 2: sends 1 to 24 only.
    this->Release(101402);
    this->Choose(page->m_oMastersScopeGrid, 24);
    EXPECT_EQ(DrainQueuedChanges(*m_cbaConsoleData), Pulse(4, 2, store ? 178 : 202));
    this->Choose(page->m_oMastersScopeGrid, 25);
    EXPECT_TRUE(DrainQueuedChanges(*m_cbaConsoleData).empty());
    // A code 2 from a window that is no grid of the page does nothing.
    CWnd stranger;
    page->OnNotifyParent(&stranger, enNotifyChosen, 3, 0, 0, 0);
    EXPECT_TRUE(DrainQueuedChanges(*m_cbaConsoleData).empty());
}

TYPED_TEST(ScopePage, ChoicesBeforeAnyGridWasOpenedOrForAChannelOutsideTheSectionWriteNothing)
{
    auto* page = this->page;
    testsupport::CDeferredLogCapture log;
    this->Choose(page->m_oInputsScopeGrid, 3);
    this->Choose(page->m_oInputsScopeGrid, -3);
    this->Choose(page->m_oMastersScopeGrid, -3);
    EXPECT_TRUE(DrainQueuedChanges(*m_cbaConsoleData).empty());
    EXPECT_EQ(log.Count("grid option selected 3"), 1u);
    EXPECT_EQ(log.Count("grid option selected -3 m_nPathSource = -1"), 1u);
    // A channel beyond the masters' three paths.
    page->OnMenuClickedPerSendsUpMS(CPoint(10, 10), 7);
    this->Choose(page->m_oMastersScopeGrid, 1);
    this->Choose(page->m_oMastersScopeGrid, -3);
    EXPECT_TRUE(DrainQueuedChanges(*m_cbaConsoleData).empty());
}

TYPED_TEST(ScopePage, AllSetsEverySendOfTheChannelOppositeToItsFirst)
{
    const bool store = TypeParam::kViewID == 98;
    auto* page = this->page;
    const int first = store ? 377 : 449, second = store ? 521 : 545;
    // Input 9: the first send safe and sends 10 and 80 on.
    SetSwitch(1, 9, first, 1);
    SetSwitch(1, 9, first + 9, 1);
    SetSwitch(1, 9, second + 7, 1);
    this->Release(100209);
    this->Choose(page->m_oInputsScopeGrid, -3);
    std::vector<QueuedChange> expected;
    for (int p : {first, first + 9, second + 7})
        for (const QueuedChange& c : Pulse(1, 9, p))
            expected.push_back(c);
    EXPECT_EQ(DrainQueuedChanges(*m_cbaConsoleData), expected);
    // The first off: every send that reads 0 is pulsed (96 less the two on).
    SetSwitch(1, 9, first, 0);
    this->Choose(page->m_oInputsScopeGrid, -3);
    EXPECT_EQ(DrainQueuedChanges(*m_cbaConsoleData).size(), 2u * 94u);
    SetSwitch(1, 9, first + 9, 0);
    SetSwitch(1, 9, second + 7, 0);
    // "All" closes the grid through the menu; the page's choice only pulses.
    EXPECT_TRUE(page->m_oInputsScopeGrid.IsVisible());
}

TYPED_TEST(ScopePage, SendsButtonsShowNoneSomeOrAllOfTheSendSafes)
{
    const bool store = TypeParam::kViewID == 98;
    auto* page = this->page;
    const int first = store ? 159 : 183;
    // Sub-mix 0: none; sub-mix 1: some (matrix send 13); sub-mix 2: all 24.
    SetSwitch(3, 1, first + 12, 1);
    for (int m = 0; m < 24; ++m)
        SetSwitch(3, 2, first + m, 1);
    page->OnUpdateControlWithGlobalData();
    struct Case {
        long id;
        int up, down, state;
    };
    const Case cases[] = {{101000, 7311, 7309, 0}, {101001, 7311, 7309, 1}, {101002, 7311, 7308, 1}};
    for (const Case& c : cases) {
        CBitmapButton* button = this->Button(c.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->m_images.GetImageID(0), c.up) << c.id;
        EXPECT_EQ(button->m_images.GetImageID(1), c.down) << c.id;
        EXPECT_EQ(button->GetButtonState(), c.state) << c.id;
    }
    // With 8 matrices the sends button reads only 8 matrix sends: sub-mix 1 is none.
    viewstest::RuntimeCounts counts;
    counts.Set(144, 24, 8, 72);
    page->OnUpdateControlWithGlobalData();
    EXPECT_EQ(this->Button(101001)->GetButtonState(), 0);
    EXPECT_EQ(this->Button(101002)->m_images.GetImageID(1), 7308);
    SetSwitch(3, 1, first + 12, 0);
    for (int m = 0; m < 24; ++m)
        SetSwitch(3, 2, first + m, 0);
}

TYPED_TEST(ScopePage, PageButtonsKeyAndPresetRequests)
{
    const bool store = TypeParam::kViewID == 98;
    auto* page = this->page;
    const long firstPage = store ? 60400 : 60420, secondPage = store ? 60410 : 60430;
    page->OnUpdateControlWithGlobalData();
    EXPECT_EQ(this->Button(firstPage)->GetButtonState(), 1);
    EXPECT_EQ(this->Button(secondPage)->GetButtonState(), 0);
    EXPECT_TRUE(page->GetDynamicResource(100200)->IsVisible());
    this->Release(secondPage);
    EXPECT_EQ(page->m_bSecondPage, 1);
    EXPECT_FALSE(page->GetDynamicResource(100200)->IsVisible());
    page->OnUpdateControlWithGlobalData();
    EXPECT_EQ(this->Button(firstPage)->GetButtonState(), 0);
    EXPECT_EQ(this->Button(secondPage)->GetButtonState(), 1);
    EXPECT_FALSE(page->GetDynamicResource(101402)->IsVisible());
    this->Release(firstPage);
    EXPECT_EQ(page->m_bSecondPage, 0);
    EXPECT_TRUE(page->GetDynamicResource(101402)->IsVisible());

    // The key: shown centred, modal and focused; the next release hides it.
    CScopeKeyDialog& key = page->m_oScopeKeyDlg;
    EXPECT_FALSE(key.IsVisible());
    this->Release(5572);
    EXPECT_TRUE(key.IsVisible());
    EXPECT_TRUE(key.IsModal());
    EXPECT_TRUE(key.GotFocus());
    EXPECT_EQ(key.GetWindowRect().left, 512 - key.GetWindowRect().Width() / 2);
    // A press and drag on the key's picture neither moves nor closes it.
    const CRect placed = key.GetWindowRect();
    const CPoint grab = placed.TopLeft();
    key.OnLButtonDown(grab);
    key.OnMouseMove(CPoint(grab.x + 60, grab.y + 40));
    key.OnLButtonUp(CPoint(grab.x + 60, grab.y + 40));
    EXPECT_EQ(key.GetWindowRect(), placed);
    EXPECT_TRUE(key.IsVisible());
    this->Release(5572);
    EXPECT_FALSE(key.IsVisible());
    EXPECT_FALSE(key.GotFocus());
    // The key's close button hides it.
    this->Release(5572);
    CWnd* close = key.GetDynamicResource(105);
    ASSERT_NE(close, nullptr);
    key.OnNotifyParent(close, enNotifyPress, 0, 0, 0, 0);
    EXPECT_TRUE(key.IsVisible());
    key.OnNotifyParent(close, enNotifyRelease, 0, 0, 0, 0);
    EXPECT_FALSE(key.IsVisible());

    // Preset save and load: request 4 with words (-, 0 or 1, 26 or 27, 0, 0).
    this->main.m_fDecode = [](unsigned type, long const* data) {
        return type == 4 ? std::to_string(data[1]) + "," + std::to_string(data[2]) + "," + std::to_string(data[3]) +
                               "," + std::to_string(data[4])
                         : std::string();
    };
    CBitmapButton save, load;
    save.SetResourceID(15841);
    load.SetResourceID(15842);
    page->OnNotifyParent(&save, enNotifyRelease, 0, 0, 0, 0);
    page->OnNotifyParent(&load, enNotifyRelease, 0, 0, 0, 0);
    page->OnNotifyParent(&load, enNotifyPress, 0, 0, 0, 0);
    const std::string kind = store ? "26" : "27";
    const std::vector<std::pair<unsigned, std::string>> expected = {{4u, "0," + kind + ",0,0"},
                                                                      {4u, "1," + kind + ",0,0"}};
    EXPECT_EQ(this->main.Received(), expected);
}

}  // namespace
