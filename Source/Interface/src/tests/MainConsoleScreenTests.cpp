// The main console screen as the editor starts it: the render loop's start-up in the headless GL
// context against the console simulator (with its services), then the screen's children, menus,
// menu choices and frame duties. One start-up per process, so the program runs as one test.
#include "BMAContainer.h"
#include "CapturedStdout.h"
#include "PrivateHome.h"
#include "ControlFactory.h"
#include "DeferredLogger.h"
#include "GlobalData.h"
#include "BitmapButton.h"
#include "GEQUnitDialog.h"
#include "Log.h"
#include "MessageBox.h"
#include "ScrollBar.h"
#include "MainScreenHandOver.h"
#include "MainDigitalConsoleScreen.h"
#include "GeneralAutomationEventView.h"
#include "GraphControls.h"
#include "RenderGlobals.h"
#include <chrono>
#include "AutomationManager.h"
#include "SystemSetupDlg.h"
#include "IOConfigBoxDialog.h"
#include "AccessCodes.h"
#include "EditStringDialog.h"
#include "Menu.h"
#include "MainScreenLinks.h"
#include "LNZConsoleEditorView.h"
#include "ShowEditorView.h"
#include "VX4OverviewPages.h"
#include "QueryDialogs.h"
#include "ConsoleDialogs.h"
#include "DC.h"
#include "Meters.h"
#include "PerformancesView.h"
#include "PPCArray.h"
#include "RenderLoop.h"
#include "RenderLoopGlobals.h"
#include "RenderTestHarness.h"
#include "SharedMemoryComms.h"
#include "StoreQueueProbe.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
int64_t g_llNow = 1000000000;
int64_t TestNow() { return g_llNow; }

struct Started
{
    bool ok = false;
    std::string why;
    std::string stdoutText;
    std::vector<testsupport::QueuedChange> queuedAtStart;
    std::unique_ptr<RenderLoop> loop;
    std::unique_ptr<testsupport::SimulatorProcess> sim;
    std::filesystem::path folder;
};

Started& Start()
{
    static Started s;
    static bool tried = false;
    if (tried)
        return s;
    tried = true;
    if (!RenderTest::EnsureContext(&s.why))
        return s;
    s.folder = std::filesystem::temp_directory_path() / ("peltoset-mainscreen-" + std::to_string(getpid()));
    testsupport::UsePrivateHome(s.folder);
    const char* prefix = std::getenv("PELTOSET_SHM_PREFIX");
    if (!prefix || !*prefix)
    {
        s.why = "PELTOSET_SHM_PREFIX is not set (the test's CTest entry sets it)";
        return s;
    }
    s.sim = std::make_unique<testsupport::SimulatorProcess>();
    if (!s.sim->Start(CONSOLESIM_PATH, prefix, {"--port", "0", "--services", "--files", (s.folder / "files").string()}))
    {
        s.why = "the console simulator did not start";
        return s;
    }
    std::filesystem::current_path(PELTOSET_DATA_DIR);
    CMainDigitalConsoleScreen::st_pfnNowMicros = &TestNow;
    CMainDigitalConsoleScreen::st_strForcedExitMarker = (s.folder / "peltogeddon").string();
    CMainDigitalConsoleScreen::st_strUpdaterMarker = (s.folder / "runupdater").string();
    CMainDigitalConsoleScreen::st_strUpgradeFolder = (s.folder / "upgrades").string();
    InstallMainConsoleScreen();

    s.stdoutText = testsupport::CaptureStdout(s.folder / "stdout.txt", [&] {
        s.loop = std::make_unique<RenderLoop>(".");
        s.loop->init(1024, 768, true, true);
    });
    s.queuedAtStart = testsupport::DrainQueuedChanges(*m_cbaConsoleData);
    m_cbaConsoleData->ResetRemoteAddresses();
    m_cbaConsoleData->SetRemoteAddress("127.0.0.1", 0, static_cast<int>(s.sim->port()));
    s.ok = AfxGetMainWindow() != nullptr;
    if (!s.ok)
        s.why = "no main screen was created";
    return s;
}

class StartedCleanup : public ::testing::Environment
{
public:
    void TearDown() override
    {
        Started& s = Start();
        delete AfxGetMainWindow();
        s.loop.reset();
        s.sim.reset();
        if (const char* prefix = std::getenv("PELTOSET_SHM_PREFIX"))
            SharedMemoryComms::RemoveAllObjects(prefix);
        if (!s.folder.empty())
            std::filesystem::remove_all(s.folder);
    }
};
::testing::Environment* const g_pCleanup = ::testing::AddGlobalTestEnvironment(new StartedCleanup);

CMainDigitalConsoleScreen* Screen() { return dynamic_cast<CMainDigitalConsoleScreen*>(AfxGetMainWindow()); }

class MainConsoleScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Started& s = Start();
        if (!s.ok)
            GTEST_SKIP() << "no main screen: " << s.why;
        screen = Screen();
    }
    void TearDown() override
    {
        CMainDigitalConsoleScreen::st_fnDutyTrace = nullptr;
        testsupport::DrainQueuedChanges(*m_cbaConsoleData);
    }
    CMainDigitalConsoleScreen* screen = nullptr;
};

std::string Dump(CMenu* menu)
{
    std::string out;
    for (int i = 0; i < menu->GetNumberOfMenuItems(); ++i)
        out += std::string(menu->m_aItems[i].c_str()) + "|" + std::to_string(menu->m_aItemIDs[i]) + "|" +
               std::to_string(menu->m_aIconIDs[i]) + "|" + (menu->m_aSeparators[i] ? "line" : "-") + "|" +
               std::to_string(menu->m_aStringIDs[i]) + (menu->m_apSubMenus[i] ? "|sub" : "") + "\n";
    return out;
}

TEST_F(MainConsoleScreen, StartUpFixesTheCapacitiesOfThisConsole)
{
    const CGlobalData& d = CGlobalDataSingleton::Instance();
    const int runtime[] = {d.GetSystemRuntimeInputs(), d.GetSystemRuntimeMatrix(), d.GetSystemRuntimeFX(),
                           d.GetSystemRuntimeGEQ(), d.GetSystemRuntimeAuxSends(), d.GetSystemRuntimeAuxReturns(),
                           d.GetSystemRuntimeVCA(), d.GetSystemRuntimePOP(), d.GetSystemRuntimeMuteGroup(),
                           d.GetSystemRuntimeTalkGroup()};
    const int maximum[] = {d.GetSystemMaxInputs(), d.GetSystemMaxMatrix(), d.GetSystemMaxFX(), d.GetSystemMaxGEQ(),
                           d.GetSystemMaxAuxSends(), d.GetSystemMaxAuxReturns(), d.GetSystemMaxVCA(),
                           d.GetSystemMaxPOP(), d.GetSystemMaxMuteGroup(), d.GetSystemMaxTalkGroup()};
    const int expected[] = {144, 24, 24, 8, 72, 24, 10, 6, 8, 4};
    for (size_t i = 0; i < 10; ++i)
    {
        EXPECT_EQ(runtime[i], expected[i]) << "runtime capacity " << i;
        EXPECT_EQ(maximum[i], expected[i]) << "maximum capacity " << i;
    }
}

TEST_F(MainConsoleScreen, TheDiagnosticsPageIsAlwaysAbsentAndSaysSo)
{
    EXPECT_EQ(screen->m_pDiagnosticsView, nullptr);
    EXPECT_NE(Start().stdoutText.find(" diagnostics object exception \nUnknown Type\n"), std::string::npos)
        << Start().stdoutText;
}

TEST_F(MainConsoleScreen, TheFirstPageIsTheConsoleEditorBesideTheDetailPanel)
{
    EXPECT_TRUE(screen->m_pConsoleEditorView->IsVisible());
    EXPECT_TRUE(screen->m_pChannelDetailView->IsVisible());
    EXPECT_FALSE(screen->m_pChannelView->IsVisible());
    EXPECT_FALSE(screen->m_pPerformancesView->IsVisible());
    // The GUI bay 0 is the input bay: the page moves right of the panel.
    EXPECT_EQ(screen->m_pConsoleEditorView->GetWindowRect().left, 208);
    EXPECT_EQ(screen->GetHistory().front(), 0);
}

TEST_F(MainConsoleScreen, StartUpWritesFillTheStoreAndSendNothing)
{
    EXPECT_TRUE(Start().queuedAtStart.empty()) << Start().queuedAtStart.size() << " changes were queued at start-up";
    for (int fx = 0; fx < 24; ++fx)
    {
        int type = 0;
        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enVirtualInternalFX, fx, 0, type);
        EXPECT_EQ(type, -1) << "FX rack " << fx;
    }
    for (int input : {0, 27, 55})
    {
        float fader = 0;
        m_cbaConsoleData->GetPPC(enPPCFaderMessage, enVirtualMicInputs, input, 0, fader);
        EXPECT_FLOAT_EQ(fader, 0.5f) << "input " << input;
    }
    // The templates are filled and registered once the store is live.
    EXPECT_EQ(screen->m_oTemplates.GetTotalEntries(), 56164);
    CPPCArray safes;
    EXPECT_TRUE(m_GlobalPPCHelper.GetArray(CPPCArrayHelper::enPresetHardwareSafes, enVirtualMicInputs, safes));
    // The store is live from then on: the next write is queued for the console.
    EXPECT_FALSE(m_cbaConsoleData->IsWritingLocally());
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualInternalFX, 3, 0, 5, false, false);
    EXPECT_EQ(testsupport::DrainQueuedChanges(*m_cbaConsoleData).size(), 1u);
}

TEST_F(MainConsoleScreen, ChildrenLieInPlacingOrderWithTheTopBarControlsBetweenTheButtons)
{
    std::vector<CWnd*> order;
    for (int i = 0; i < screen->GetChildCount(); ++i)
        order.push_back(screen->GetChild(i));
    auto at = [&](CWnd* w) { return std::find(order.begin(), order.end(), w) - order.begin(); };
    ASSERT_NE(screen->m_pChannelView, nullptr);
    EXPECT_EQ(order.front(), screen->m_pChannelView);
    EXPECT_EQ(screen->m_pChannelView->GetWindowText(), "chanview");
    const auto home = at(screen->m_pbbHomeButton), diagnostics = at(screen->m_pbbDiagnosticsButton);
    ASSERT_LT(home, diagnostics);
    std::vector<long> between;
    for (auto i = home + 1; i < diagnostics; ++i)
        between.push_back(order[static_cast<size_t>(i)]->GetResourceID());
    EXPECT_EQ(between, (std::vector<long>{7800, 7801, 7802, 7803, 7804, 7805, 7806, 15712}));
    for (long id = 7800; id <= 7806; ++id)
        EXPECT_NE(screen->GetDynamicResource(id), nullptr) << id;
    // Menus, then the scroll bars and message boxes, and the lock and Taddo pages above everything.
    EXPECT_LT(at(screen->m_pmenuTopLevel), at(screen->m_pVScrollBar));
    EXPECT_LT(at(screen->m_pVScrollBar), at(screen->m_pmsgBox));
    EXPECT_EQ(screen->m_pVScrollBar->GetWindowRect().left, 1024);
    EXPECT_EQ(screen->m_pdlgEQView->GetWindowRect().left, 20);
    EXPECT_EQ(screen->m_pdlgEQView->GetWindowRect().top, 30);
    // The pages the main screen creates itself are placed; a page whose class is not part of the
    // program is absent, and nothing was placed for it.
    EXPECT_LT(at(screen->m_pGeneralEventView), at(screen->m_pAutomationControlGroupsView));
    EXPECT_LT(at(screen->m_pShowEditorView), at(screen->m_pVX4InputOverview));
    EXPECT_EQ(screen->m_pShowEditorView->GetWindowRect().left, 0);
    ASSERT_NE(screen->m_pPerformancesView, nullptr);
    EXPECT_LT(at(screen->m_pChannelView), at(screen->m_pPerformancesView));
    // The first group's pages up to the first view id the factory does not know exist; the rest
    // of the group stays empty.
    ASSERT_NE(screen->m_pChannelDetailView, nullptr);
    ASSERT_NE(screen->m_pConsoleEditorView, nullptr);
    EXPECT_EQ(screen->m_pChannelNameView, nullptr);
    EXPECT_EQ(screen->m_pMonitorsView, nullptr);
    EXPECT_NE(screen->m_pPatchingView, nullptr);
    for (CWnd* w : order)
        EXPECT_NE(w, nullptr);
}

TEST_F(MainConsoleScreen, TheShowAutomationPagesEditorsHaveTheirClients)
{
    auto* events = dynamic_cast<CGeneralAutomationEventView*>(screen->m_pGeneralEventView);
    ASSERT_NE(events, nullptr);
    ASSERT_NE(screen->m_pControlManager, nullptr);
    EXPECT_EQ(events->m_TriggerDialog.m_poControlManager, screen->m_pControlManager);
    EXPECT_EQ(events->m_CopyDialog.m_pAutomationManager, screen->m_pAutomationManager);
}

TEST_F(MainConsoleScreen, ThePatchingPagesConfigButtonOpensTheSystemSetupDialog)
{
    ASSERT_NE(screen->m_pPatchingView, nullptr);
    ASSERT_NE(screen->m_pdlgSystemSetup, nullptr);
    ASSERT_NE(screen->m_pdlgIOConfigBox, nullptr);
    EXPECT_FALSE(screen->m_pdlgSystemSetup->IsVisible());
    CWnd* config = screen->m_pPatchingView->GetDynamicResource(15002);
    ASSERT_NE(config, nullptr);
    screen->m_pPatchingView->OnNotifyParent(config, 4, 0, 0, 0, 0);
    EXPECT_TRUE(screen->m_pdlgSystemSetup->IsVisible());
    screen->m_pPatchingView->OnNotifyParent(config, 4, 0, 0, 0, 0);
    EXPECT_FALSE(screen->m_pdlgSystemSetup->IsVisible());
}

TEST_F(MainConsoleScreen, TheMenuTreeHoldsItsItemsInOrder)
{
    // The first frame takes "Debug" and "Safe Exit" away again while their switches are off.
    const std::string top = Dump(screen->m_pmenuTopLevel);
    const std::string expected = "Default|0|6501|-|1004\n"
                                 "Files|1|6499|line|1005\n"
                                 "Input Channels|16|6501|line|1006|sub\n"
                                 "Mix & Outputs|50|6511|-|1007|sub\n"
                                 "Population Groups|87|6494|-|1008|sub\n"
                                 "Rack Units|89|6510|line|1009|sub\n"
                                 "Automation|11|6493|line|1036|sub\n"
                                 "Preset Manager|101|6493|line|1037\n"
                                 "Monitors|64|6506|line|1011\n"
                                 "Assignable Controls|97|6509|line|-1\n"
                                 "Patching|104|6502|line|1032\n"
                                 "Overview|125|6496|line|1038\n"
                                 "Console Overview|124|6496|line|1042\n"
                                 "Preferences|14|6509|line|1012|sub\n"
                                 "Lock|106|6505|-|1013\n";
    EXPECT_EQ(top.substr(0, expected.size()), expected);
    EXPECT_EQ(Dump(screen->m_pmenuOutput), "Output Sheet|50|6508|line|1017\n"
                                           "Aux Returns|52|6495|-|1018|sub\n"
                                           "Aux Sends|51|6495|-|1018|sub\n"
                                           "Matrix|47|6495|-|1018|sub\n"
                                           "Master Outputs|60|6511|-|1023|sub\n");
    EXPECT_EQ(Dump(screen->m_pMenuPreferences), "General|14|6508|-|-1\n"
                                                "Admin|107|6504|line|1003\n"
                                                "Upgrade|108|6504|line|1040|sub\n");
    EXPECT_TRUE(screen->m_pMenuPreferences->GetMenuItemDisabled(2));
    EXPECT_EQ(screen->m_pmenuInput->GetNumberOfMenuItems(), 19);
    EXPECT_EQ(std::string(screen->m_pmenuInput->m_aItems[18].c_str()), "137-144");
    EXPECT_EQ(screen->m_pMenuDebug->GetNumberOfMenuItems(), 18);
    EXPECT_EQ(screen->m_pmenuLNZAuxSendsSub[1]->GetItemID(3), 12);
    EXPECT_EQ(std::string(screen->m_pmenuLNZAuxSendsSub[1]->m_aItems[3].c_str()), "Aux Sends 12");
    // The copy and paste menus are filled but hidden; their contribution items are disabled.
    EXPECT_FALSE(screen->m_pmenuCopyCutPaste->IsVisible());
    EXPECT_TRUE(screen->m_pmenuCopyCutPaste->GetMenuItemDisabled(3));
    EXPECT_TRUE(screen->m_pmenuCopyCutPaste2->GetMenuItemDisabled(2));
    EXPECT_FALSE(screen->m_pmenuTopLevel->IsVisible());

    // A frame removes the hidden items while their switches are off, and brings them back when on.
    screen->OnUpdateControlWithGlobalData();
    EXPECT_EQ(screen->m_pmenuTopLevel->GetNumberOfMenuItems(), 15);
    CGlobalDataSingleton::Instance().m_bDebugMenuEnabled = true;
    screen->OnUpdateControlWithGlobalData();
    CGlobalDataSingleton::Instance().m_bDebugMenuEnabled = false;
    EXPECT_EQ(screen->m_pmenuTopLevel->GetItemID(15), 110);
    screen->OnUpdateControlWithGlobalData();
    EXPECT_EQ(screen->m_pmenuTopLevel->GetNumberOfMenuItems(), 15);
}

TEST_F(MainConsoleScreen, MenuChoicesKeepTheirHistory)
{
    struct Case
    {
        std::vector<int> choices;
        int backs;
        int then;
        std::vector<int> history;
        int position;
    };
    const Case cases[] = {
        // Back from 50 to 16, then a new choice replaces what lay ahead.
        {{16, 50}, 1, 101, {0, 16, 101}, 2},
        // Lock is never recorded.
        {{106, 106}, 0, -1, {0}, 0},
        // Preferences records the preferences page it shows.
        {{14}, 0, -1, {0, 115}, 1},
        // Options the screen does not know are recorded and do nothing else.
        {{127, -4}, 0, -1, {0, 127, -4}, 2},
    };
    for (const Case& c : cases)
    {
        // A fresh history: the home choice, as at start-up.
        while (screen->GetHistoryPosition() > 0)
            screen->OnClickedReverse();
        screen->OnSelectedMenuOption(0);
        const size_t base = screen->GetHistory().size() - 1;
        for (int choice : c.choices)
            screen->OnSelectedMenuOption(choice);
        for (int i = 0; i < c.backs; ++i)
            screen->OnClickedReverse();
        if (c.then != -1)
            screen->OnSelectedMenuOption(c.then);
        const std::vector<int> tail(screen->GetHistory().begin() + static_cast<long>(base), screen->GetHistory().end());
        EXPECT_EQ(tail, c.history);
        EXPECT_EQ(screen->GetHistoryPosition() - static_cast<int>(base), c.position);
    }
}

TEST_F(MainConsoleScreen, DialingPressesTheKeyPadKeysOnTheGUIBay)
{
    testsupport::DrainQueuedChanges(*m_cbaConsoleData);
    screen->DialOnKeyPad('i', 7, 0);
    std::vector<int> pressed;
    for (const testsupport::QueuedChange& c : testsupport::DrainQueuedChanges(*m_cbaConsoleData))
    {
        EXPECT_EQ(c.type, enPPCSwitchMessage);
        EXPECT_EQ(c.pathType, enVX4InputBayDetailArea);
        EXPECT_EQ(c.path, 0);
        if (c.value == 1)
            pressed.push_back(c.parameter);
    }
    EXPECT_EQ(pressed, (std::vector<int>{101, 82, 91, 91, 98, 101}));
    // A bay the console does not have presses the keys of bay 0.
    screen->DialOnKeyPad('x', 123, 5);
    const auto changes = testsupport::DrainQueuedChanges(*m_cbaConsoleData);
    ASSERT_EQ(changes.size(), 12u);
    EXPECT_EQ(changes[2].parameter, 85);
    EXPECT_EQ(changes[4].parameter, 92);
    for (const auto& c : changes)
        EXPECT_EQ(c.path, 0);
}

// The console editor page and the main screen share the keypad-dial record: a select release on
// the page reaches the console as the main screen's keypad presses.
TEST_F(MainConsoleScreen, TheConsoleEditorsSelectReleaseDialsItsChannel)
{
    auto* page = dynamic_cast<CLNZConsoleEditorView*>(screen->m_pConsoleEditorView);
    ASSERT_NE(page, nullptr);
    CWnd* const previous = AfxGetMainWindow();
    AfxSetMainWindow(screen);
    testsupport::DrainQueuedChanges(*m_cbaConsoleData);
    page->OnNotifyParent(page->GetDynamicResource(4018400 + 200 * 2 + 11), 4, 0, 0, 0, 0);  // sub-mix 12
    std::vector<int> pressed;
    for (const testsupport::QueuedChange& c : testsupport::DrainQueuedChanges(*m_cbaConsoleData))
        if (c.pathType == enVX4InputBayDetailArea && c.value == 1)
            pressed.push_back(c.parameter);
    EXPECT_EQ(pressed, (std::vector<int>{101, 84, 91, 92, 93, 101}));
    AfxSetMainWindow(previous);
}

TEST_F(MainConsoleScreen, AFrameRunsItsDutiesInOrderOnTheirPeriods)
{
    std::vector<std::string> trace;
    CMainDigitalConsoleScreen::st_fnDutyTrace = [&](char const* duty) { trace.push_back(duty); };
    int drops = 0;
    CMainDigitalConsoleScreen::st_fnDropCaches = [&] { ++drops; };
    // Far enough on that every period has passed.
    g_llNow += 700000000;
    screen->OnUpdateControlWithGlobalData();
    std::vector<std::string> names;
    for (const std::string& t : trace)
        if (names.empty() || names.back() != t)
            names.push_back(t);
    const std::vector<std::string> expected = {
        "hand-over",    "disk events",  "pending error", "diagnostics",         "forced exit", "scene events",
        "image cache",  "preset client", "fired notes",  "status bar",          "lock page",   "menu updates",
        "drop caches",  "fast-screen buttons", "front panel", "menu button", "safe scene",  "children"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(drops, 1);
    // 100 ms later only the every-frame duties run.
    trace.clear();
    g_llNow += 100000;
    screen->OnUpdateControlWithGlobalData();
    for (const char* periodic : {"diagnostics", "forced exit", "drop caches"})
        EXPECT_EQ(std::count(trace.begin(), trace.end(), periodic), 0) << periodic;
    EXPECT_EQ(drops, 1);
}

TEST_F(MainConsoleScreen, WorkHandedOverByAnotherThreadRunsInTheNextFrame)
{
    int ran = 0;
    std::thread([&] { GetMainScreenHandOver().Post([&] { ++ran; }); }).join();
    EXPECT_EQ(ran, 0);
    screen->OnUpdateControlWithGlobalData();
    EXPECT_EQ(ran, 1);
}

TEST_F(MainConsoleScreen, TheStatusBarIsHiddenOnTheHomePageAndTakesTheRecordAsItStands)
{
    screen->OnSelectedMenuOption(0);
    screen->OnUpdateControlWithGlobalData();
    auto* bar = dynamic_cast<CNRTStatusBarControl*>(screen->GetDynamicResource(15712));
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(bar->GetWindowRect().left, 5);
    EXPECT_EQ(bar->GetWindowRect().top, 737);

    CStatusInfo info;
    info.m_strStatusRequestText = "Load show";
    info.m_strStatusRequestText2 = "";
    info.m_strProgressText = "Done";
    info.m_fProgressPercentDone = 150.0f;
    screen->UpdateNRTStatusBar(screen, true, info);
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_EQ(bar->m_strStatus, "Load show");
    EXPECT_EQ(bar->m_strProgressLabel, "Done");
    EXPECT_FLOAT_EQ(bar->m_fPercentage, 150.0f);
    // Without an owner nothing happens.
    screen->UpdateNRTStatusBar(nullptr, false, info);
    EXPECT_TRUE(bar->IsVisible());
}

TEST_F(MainConsoleScreen, UpgradesFollowTheListWhenOffered)
{
    CGlobalData& d = CGlobalDataSingleton::Instance();
    {
        CMutexLocker lock(g_mutCurrentUpdateSync);
        g_astrUpgradeFileList.RemoveAll();
        g_astrUpgradeFileList.Add("/media/stick/VX4Upgrades/lnz.tar");
        d.m_bUpgradeDirectoryPresent = true;
        d.m_bUpgradePromptPending = true;
    }
    screen->HandleUpgrades();
    EXPECT_FALSE(screen->m_pMenuPreferences->GetMenuItemDisabled(2));
    ASSERT_EQ(screen->m_pMenuUpgrades->GetNumberOfMenuItems(), 1);
    EXPECT_EQ(screen->m_pMenuUpgrades->GetItemID(0), 0);
    EXPECT_TRUE(screen->m_pmsgQueryMessageBox->IsVisible());
    EXPECT_FALSE(d.m_bUpgradePromptPending);
    screen->m_pmsgQueryMessageBox->SetVisible(false);
    screen->m_pmsgQueryMessageBox->SetFocus(false);

    // An index outside the list hands nothing over; a package that is not there fails its check.
    const std::string marker = CMainDigitalConsoleScreen::st_strUpdaterMarker;
    screen->OnSelectedUpgrade(1);
    screen->OnSelectedUpgrade(0);
    EXPECT_FALSE(std::filesystem::exists(marker));

    {
        CMutexLocker lock(g_mutCurrentUpdateSync);
        g_astrUpgradeFileList.RemoveAll();
    }
    screen->HandleUpgrades();
    EXPECT_TRUE(screen->m_pMenuPreferences->GetMenuItemDisabled(2));
    EXPECT_EQ(screen->m_pMenuUpgrades->GetNumberOfMenuItems(), 0);
}

TEST_F(MainConsoleScreen, NotificationsOpenTheirPagesAndAnswerHandled)
{
    CArray<CStdStr<char>, CStdStr<char>> scenes;
    scenes.Add("1.00");
    scenes.Add("2.50");
    EXPECT_FALSE(screen->OnNotify(8, reinterpret_cast<long const*>(&scenes), nullptr));
    EXPECT_TRUE(screen->m_pShowEditorView->IsVisible());
    // The real page, built with its controls (the scenes are marked once the client lists them).
    auto* editor = dynamic_cast<CShowEditorView*>(screen->m_pShowEditorView);
    ASSERT_NE(editor, nullptr);
    EXPECT_NE(editor->List(CShowEditorView::kScenes), nullptr);
    EXPECT_EQ(screen->GetHistory().back(), 105);

    EXPECT_FALSE(screen->OnNotify(13, nullptr, nullptr));
    EXPECT_TRUE(screen->m_pGeneralEventView->IsVisible());
    EXPECT_FALSE(screen->m_pShowEditorView->IsVisible());

    const long menu[1] = {0};
    EXPECT_FALSE(screen->OnNotify(g_lMainScreenNotifyMenuOption, menu, nullptr));
    EXPECT_FALSE(screen->m_pGeneralEventView->IsVisible());

    // An automation error waits for the next frame and then shows in the error box.
    tAutomationErrorRecord error{0, true, CStdStr<char>("Scene store failed")};
    EXPECT_FALSE(screen->OnNotify(g_lMainScreenNotifyAutomationError, reinterpret_cast<long const*>(&error), nullptr));
    EXPECT_FALSE(screen->m_pmsgErrorBox->IsVisible());
    screen->OnUpdateControlWithGlobalData();
    EXPECT_TRUE(screen->m_pmsgErrorBox->IsVisible());
    screen->m_pmsgErrorBox->SetVisible(false);
    screen->m_pmsgErrorBox->SetFocus(false);

    // Types the screen does not handle are left to others.
    EXPECT_TRUE(screen->OnNotify(99, nullptr, nullptr));
}

TEST_F(MainConsoleScreen, SceneNumbersAndTheirTexts)
{
    struct Case
    {
        unsigned long scene;
        const char* text;
    };
    const Case cases[] = {{(3ul << 16) | 50, "3.5"}, {(3ul << 16) | 5, "3.05"}, {3ul << 16, "3"}, {(7ul << 16) | 10, "7.1"}};
    for (const Case& c : cases)
        EXPECT_EQ(std::string(CMainDigitalConsoleScreen::SceneNumberToText(c.scene).c_str()), c.text) << c.scene;
    struct Parse
    {
        const char* text;
        int major, minor;
    };
    const Parse parses[] = {{"3.5", 3, 50}, {"3.50", 3, 50}, {"3", 3, 0}, {"12.05", 12, 5}, {"", 0, 0}, {"4.", 4, 0}};
    for (const Parse& p : parses)
        EXPECT_EQ(CMainDigitalConsoleScreen::SceneNumberTextToSceneNumber(p.text), (p.major << 16) | p.minor) << p.text;
}

TEST_F(MainConsoleScreen, TheErrorBoxShowsTheLinesUpToTheFirstEmptyOne)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a\nb\n\nc", {"a", "b", "", ""}},
        {"1\n2\n3\n4\n5\n6", {"1", "2", "3", "4"}},
        {"only", {"only", "", "", ""}},
    };
    for (const Case& c : cases)
    {
        screen->DisplayErrorMsg(c.text);
        std::vector<std::string> shown;
        for (const auto& line : screen->m_pmsgErrorBox->m_strMessage)
            shown.push_back(line.c_str());
        EXPECT_EQ(shown, c.lines) << c.text;
        EXPECT_TRUE(screen->m_pmsgErrorBox->IsVisible());
    }
    screen->DisplayErrorMsg(std::string(150, 'x').c_str());
    EXPECT_EQ(std::string(screen->m_pmsgErrorBox->m_strMessage[0].c_str()).size(), 99u);
    screen->m_pmsgErrorBox->SetVisible(false);
    screen->m_pmsgErrorBox->SetFocus(false);
}

TEST_F(MainConsoleScreen, AdministratorCodesToggleTheirSwitches)
{
    const std::string path = (Start().folder / "codes.settings").string();
    {
        std::ofstream out(path);
        const std::pair<AccessCode, const char*> codes[] = {{AccessCode::Function3, "abcde"},
                                                           {AccessCode::Function5, "abcdef"},
                                                           {AccessCode::Function6, "abcd"},
                                                           {AccessCode::Function7, "abcdefgh"}};
        for (const auto& c : codes)
            out << CAccessCodes::AccessCodeName(c.first) << " = "
                << CAccessCodes::FormatEntry(CAccessCodes::MakeEntry(c.second, CAccessCodes::kMinRounds)) << "\n";
    }
    CAccessCodes codes;
    ASSERT_TRUE(codes.Load(path));
    screen->m_pdlgAdminPasswordDialog->SetAccessCodes(&codes);
    CGlobalData& d = CGlobalDataSingleton::Instance();
    auto type = [&](const char* text) {
        screen->m_pdlgAdminPasswordDialog->SetMessageBoxText(text);
        screen->OnPositiveResponseFromAdminDialog(0);
    };
    type("abcd");
    EXPECT_TRUE(d.m_bSafeExitEnabled);
    type("abcd");
    EXPECT_FALSE(d.m_bSafeExitEnabled);
    type("abcdefgh");
    EXPECT_TRUE(d.m_bPatchingLocked);
    type("wrong");
    EXPECT_TRUE(d.m_bPatchingLocked);
    EXPECT_FALSE(d.m_bSpecialEffects);
    EXPECT_FALSE(d.m_bDebugMenuEnabled);
    type("abcdefgh");
    screen->m_pdlgAdminPasswordDialog->SetAccessCodes(nullptr);
    EXPECT_FALSE(d.m_bPatchingLocked);
}

TEST_F(MainConsoleScreen, TheShutdownQuestionRunsTheScriptWithoutAShell)
{
    const std::filesystem::path script = Start().folder / "shutdown script";
    const std::filesystem::path ran = Start().folder / "shutdown-ran";
    std::ofstream(script) << "#!/bin/sh\necho \"$#\" > '" << ran.string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    CMainDigitalConsoleScreen::st_strShutdownScript = script.string();
    screen->OnSelectedMenuOption(123);
    EXPECT_TRUE(screen->m_pmsgQueryMessageBox->IsVisible());
    EXPECT_EQ(std::string(screen->m_pmsgQueryMessageBox->m_strMessage[0].c_str()), "Shutdown ENTIRE system ?");
    screen->OnPositiveResponseFromDialog(0);
    for (int i = 0; i < 200 && !std::filesystem::exists(ran); ++i)
        usleep(10000);
    std::ifstream in(ran);
    std::string arguments;
    std::getline(in, arguments);
    EXPECT_EQ(arguments, "0");
    screen->m_pmsgQueryMessageBox->SetVisible(false);
    screen->m_pmsgQueryMessageBox->SetFocus(false);
}

TEST_F(MainConsoleScreen, TheHomeButtonOpensAndClosesTheTopLevelMenu)
{
    const CRect home = screen->m_pbbHomeButton->GetWindowRect();
    ASSERT_GT(home.Width(), 10);
    const CPoint inside(home.left + 5, home.top + 5);
    screen->OnLButtonDown(inside);
    screen->OnLButtonUp(inside);
    EXPECT_TRUE(screen->m_pmenuTopLevel->IsVisible());
    EXPECT_EQ(screen->m_pmenuTopLevel->GetWindowRect().top, home.bottom);
    // A press outside the menu closes it.
    const CPoint outside(600, 500);
    screen->OnLButtonDown(outside);
    screen->OnLButtonUp(outside);
    EXPECT_FALSE(screen->m_pmenuTopLevel->IsVisible());
}

TEST_F(MainConsoleScreen, PaintingTheTopBarTheLEDAndTheNotesBox)
{
    // The readouts.
    EXPECT_EQ(screen->TempoText(120.0f), "120.00 BPM");
    screen->m_pdlgTapTempo->OnClickedBPM(0);
    EXPECT_EQ(screen->TempoText(120.0f), "500 mS");
    screen->m_pdlgTapTempo->OnClickedBPM(0);
    EXPECT_EQ(screen->TempoText(0.0f), "");
    struct Notes
    {
        const char* text;
        const char* first;
        const char* second;
    };
    const Notes notes[] = {{"one line", "one line", ""},
                           {"first\r\nsecond\r\nthird", "first", "second..."},
                           {"first\r\nsecond", "first", "second"}};
    for (const Notes& n : notes)
    {
        std::string first, second;
        CMainDigitalConsoleScreen::SplitNotes(n.text, first, second);
        EXPECT_EQ(first, n.first);
        EXPECT_EQ(second, n.second);
    }

    // A frame: the top bar's picture across the top, the console editor page below it, and the
    // notes box drawn while notes are fresh.
    screen->OnSelectedMenuOption(0);
    screen->m_strFiredNotes = "Scene 3\r\nbridge";
    screen->m_llNotesFired = g_llNow;
    // The LED pulses with the frame time: at its peak here. Its colour follows the console link and
    // the diagnostics, which a slow build may not have settled yet: both are set to "all well".
    CGlobalDataSingleton::Instance().m_byPulse = 150;
    screen->m_bCommsFailed = false;
    screen->m_nOverallDiagnosticState = 0;
    // The glow shader breathes with the render clock; without it the LED takes its plain colour.
    const bool glow = g_DebugFlags.bEnableGlow;
    g_DebugFlags.bEnableGlow = false;
    RenderTest::SetupConsoleProjection();
    RenderTest::ClearFrame(0, 0, 0);
    CDC dc(nullptr);
    screen->OnPaint(&dc);
    const RenderTest::Rgba bar = RenderTest::ReadPixel(300, 10);
    const RenderTest::Rgba page = RenderTest::ReadPixel(300, 200);
    EXPECT_GT(int(bar.r) + bar.g + bar.b, 30) << bar;
    EXPECT_GT(int(page.r) + page.g + page.b, 30) << page;  // the home page's background
    // The notes box darkens its area and frames it in white.
    const auto white = [](const RenderTest::Rgba& c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(RenderTest::CountPixels(108, 370, 116, 390, white), 10);
    EXPECT_EQ(RenderTest::CountPixels(130, 420, 400, 430, white), 0);
    // The status LED glows green over its button.
    const auto green = [](const RenderTest::Rgba& c) { return c.g > 120 && c.g > c.r + 40; };
    EXPECT_GT(RenderTest::CountPixels(690, 5, 718, 24, green), 5);
    g_DebugFlags.bEnableGlow = glow;
    RenderTest::SaveFramePNG(RenderTest::OutputDirectory() + "/main-screen-notes.png");
    screen->m_strFiredNotes = "";
}

TEST_F(MainConsoleScreen, CopyAndPasteOfASectionAndOfContributions)
{
    CBMAContainer& store = *m_cbaConsoleData;
    const bool bulk = g_bBulkPPCEnabled;
    g_bBulkPPCEnabled = false;
    testsupport::DrainQueuedChanges(store);
    // Input 3's EQ (detail context 8) holds a treble gain of its own.
    CPPCArray eq;
    ASSERT_TRUE(m_GlobalPPCHelper.GetArray(CPPCArrayHelper::enPresetInputEQ, enVirtualMicInputs, eq));
    const int gain = eq[10].m_nParameter;
    store.SetWriteLocally(true);
    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 2, gain, 0.75f, false, false);
    store.SetWriteLocally(false);

    // Nothing copied yet for input faders: a paste writes nothing.
    screen->m_nDetailPathType = enVirtualMicInputs;
    screen->m_nDetailChannel = 6;
    screen->m_nDetailSection = 14;
    screen->OnClickedPaste(0);
    EXPECT_TRUE(testsupport::DrainQueuedChanges(store).empty());

    screen->m_nDetailChannel = 2;
    screen->m_nDetailSection = 8;
    screen->OnClickedCopy(0);
    screen->m_nDetailChannel = 6;
    screen->OnClickedPaste(0);
    const auto pasted = testsupport::DrainQueuedChanges(store);
    int gains = 0;
    for (const auto& c : pasted)
    {
        EXPECT_EQ(c.path, 6);
        EXPECT_EQ(c.pathType, enVirtualMicInputs);
        if (c.type == enPPCRotaryMessage && c.parameter == gain)
        {
            EXPECT_FLOAT_EQ(c.FloatValue(), 0.75f);
            ++gains;
        }
    }
    EXPECT_EQ(gains, 1);
    // The rotaries and integers of the section are written; switches only where they differ.
    EXPECT_GE(pasted.size(), 16u);

    // Contributions: matrix bus 4 onto matrix bus 10, for input 1's sends.
    store.SetWriteLocally(true);
    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 112 + 4, 0.5f, false, false);
    store.SetPPC(enPPCSwitchMessage, enVirtualMicInputs, 0, 316 + 4, 1, false, false);
    store.SetWriteLocally(false);
    screen->m_nDetailPathType = enVirtualMainOuts;
    screen->m_nDetailChannel = 4;
    screen->OnSelectedCopyPasteMenuOption2(6);  // nothing copied yet
    EXPECT_TRUE(testsupport::DrainQueuedChanges(store).empty());
    screen->OnSelectedCopyPasteMenuOption2(5);
    screen->m_nDetailChannel = 10;
    screen->OnSelectedCopyPasteMenuOption(6);
    std::vector<testsupport::QueuedChange> input1;
    for (const auto& c : testsupport::DrainQueuedChanges(store))
        if (c.pathType == enVirtualMicInputs && c.path == 0)
            input1.push_back(c);
    ASSERT_EQ(input1.size(), 4u) << "level, pan, and the enable switch pressed (the pre-fade already agrees): "
                                 << ::testing::PrintToString(input1);
    EXPECT_EQ(input1[0].parameter, 112 + 10);
    EXPECT_FLOAT_EQ(input1[0].FloatValue(), 0.5f);
    EXPECT_EQ(input1[1].parameter, 172 + 5);
    EXPECT_EQ(input1[2].parameter, 316 + 10);
    EXPECT_EQ(input1[2].value, 1);
    EXPECT_EQ(input1[3].value, 0);

    g_bBulkPPCEnabled = bulk;
    screen->m_nDetailPathType = screen->m_nDetailChannel = screen->m_nDetailSection = -1;
}

TEST_F(MainConsoleScreen, F5AndTheScrollBars)
{
    EXPECT_FALSE(screen->OnKeyDown(static_cast<DFBInputDeviceKeySymbol>(0xF005), 0));
    EXPECT_TRUE(screen->m_pmenuTopLevel->IsVisible());
    EXPECT_FALSE(screen->OnKeyDown(static_cast<DFBInputDeviceKeySymbol>(0xF005), 0));
    EXPECT_FALSE(screen->m_pmenuTopLevel->IsVisible());

    CGlobalData& d = CGlobalDataSingleton::Instance();
    const int range = d.m_nVerticalScrollRange;
    d.m_nVerticalScrollRange = 168;
    struct Case
    {
        int position, offset;
    };
    for (const Case& c : {Case{0, 168}, Case{100, 68}, Case{500, 0}, Case{-5, 168}})
    {
        screen->OnVScrollabar(c.position);
        EXPECT_EQ(d.m_nVerticalScrollOffset, c.offset) << c.position;
    }
    d.m_nVerticalScrollRange = range;
    d.m_nVerticalScrollOffset = 0;
}

TEST_F(MainConsoleScreen, FrontPanelSettingsBecomeTheirCharacters)
{
    // The single-character controller's characters and the adjuster controller's values.
    struct Case
    {
        int setting, level;
        char brightness, contrast;
        int brightnessValue, contrastValue;
    };
    const Case cases[] = {{150, 6, 'b', 't', 155, 150},
                          {203, 4, 'm', 'i', 105, 100},
                          {200, 1, '.', 's', 45, 28},
                          {209, 10, 'z', 'q', 255, 228},
                          {0, 6, 'b', 't', 155, 150}};
    for (const Case& c : cases)
    {
        const int level = CMainDigitalConsoleScreen::FrontPanelLevel(c.setting);
        EXPECT_EQ(level, c.level) << c.setting;
        EXPECT_EQ(CMainDigitalConsoleScreen::BrightnessCharacter(level), c.brightness) << c.setting;
        EXPECT_EQ(CMainDigitalConsoleScreen::ContrastCharacter(level), c.contrast) << c.setting;
        EXPECT_EQ(CMainDigitalConsoleScreen::BrightnessAdjusterValue(level), c.brightnessValue) << c.setting;
        EXPECT_EQ(CMainDigitalConsoleScreen::ContrastAdjusterValue(level), c.contrastValue) << c.setting;
    }
    EXPECT_EQ(CMainDigitalConsoleScreen::BrightnessCharacter(11), 'a');
    EXPECT_EQ(CMainDigitalConsoleScreen::ContrastCharacter(-1), 'a');
}

TEST_F(MainConsoleScreen, TheForcedExitMarkerEndsTheProgramWithStatusTwo)
{
    int status = -1;
    ASSERT_FALSE(ProgramExitRequested(&status));
    const std::string marker = CMainDigitalConsoleScreen::st_strForcedExitMarker;
    std::ofstream(marker) << "";
    g_llNow += 1000000;
    screen->OnUpdateControlWithGlobalData();
    EXPECT_FALSE(ProgramExitRequested(&status));
    // Looked for only after more than five seconds since the last look.
    g_llNow += 5000001;
    screen->OnUpdateControlWithGlobalData();
    std::filesystem::remove(marker);
    EXPECT_TRUE(ProgramExitRequested(&status));
    EXPECT_EQ(status, 2);
}

}  // namespace

// Last of the tests on the shared screen: once its clients are connected, the top bar's state
// follows the console rather than the start-up state the tests above check.
TEST_F(MainConsoleScreen, TheAutomationClientMirrorsTheDemoShowAndTheStatusBarSaysSo)
{
    ASSERT_NE(screen->m_pAutomationManager, nullptr);
    CAutomationManager& client = *screen->m_pAutomationManager;
    // The client connects over the stream to the simulator's services while frames go on.
    bool mirrored = false;
    for (int frame = 0; frame < 1500 && !mirrored; ++frame)
    {
        screen->OnUpdateControlWithGlobalData();
        CArray<CAutomationDataBase, CAutomationDataBase> records;
        client.GetAutomationDataBaseCopy(records, true);
        mirrored = client.GetConnectionState() == CAutomationManager::ECONNECTION_STATE_CONNECTED && records.GetSize() == 7;
        if (!mirrored)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(mirrored) << "the automation client did not mirror the demo show";
    EXPECT_EQ(client.GetCurrentShowFile(), "Demo.show");
    std::vector<std::string> names;
    for (CAutomationDataBase const& scene : client.GetScenes())
        names.push_back(scene.m_strPointSceneName);
    EXPECT_NE(std::find(names.begin(), names.end(), "Opening"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Bridge"), names.end());

    // On the show automation page the status bar shows the automation client's record.
    screen->OnSelectedMenuOption(11);
    screen->OnUpdateControlWithGlobalData();
    auto* bar = dynamic_cast<CNRTStatusBarControl*>(screen->GetDynamicResource(15712));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsVisible());
    // Showing the page asks for the triggers and groups, so the record moves on while the answers
    // come: a frame shows the record as it stands, which settles once the answers are in.
    bool shown = false;
    for (int frame = 0; frame < 500 && !shown; ++frame)
    {
        const CStatusInfo before = client.GetStatusInfo();
        screen->OnUpdateControlWithGlobalData();
        const CStatusInfo after = client.GetStatusInfo();
        shown = !after.m_strStatusRequestText.empty() && before.m_strStatusRequestText == after.m_strStatusRequestText &&
                bar->m_strStatus == after.m_strStatusRequestText && bar->m_strProgressLabel == after.m_strProgressText;
        if (!shown)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(shown) << "the status bar shows \"" << bar->m_strStatus << "\"";
    screen->OnSelectedMenuOption(0);
    screen->OnUpdateControlWithGlobalData();
}

// After the mirror above: a crossfade trigger added through the simulator fires on a recall, is
// shown on the show automation page while it runs and is reset when it is over.
TEST_F(MainConsoleScreen, AFiredCrossfadeIsShownWhileItRunsAndResetWhenItEnds)
{
    ASSERT_NE(screen->m_pAutomationManager, nullptr);
    CAutomationManager& client = *screen->m_pAutomationManager;
    ASSERT_EQ(client.GetConnectionState(), CAutomationManager::ECONNECTION_STATE_CONNECTED);
    CGlobalEvent fade;
    fade.m_bEnabled = true;
    fade.m_strEventName = "Fade";
    fade.m_ulTriggerEventType = 3;  // a scene event: on entry
    fade.m_ulInternalEventType = 1;
    fade.m_ulTriggeredEventType = 8;
    fade.m_unDelay = 500;
    fade.m_ulDownFadeTime = 2000;
    fade.m_ulUpFadeTime = 1000;
    fade.m_dDownFadeCurveTimePercent = 25;
    fade.m_dDownFadeCurveTravelPercent = 75;
    fade.m_dUpFadeCurveTimePercent = 40;
    fade.m_dUpFadeCurveTravelPercent = 60;
    CArray<CGlobalEvent, CGlobalEvent> events;
    events.Add(fade);
    client.RequestGlobalEventSceneChange("", "", events, false);
    ASSERT_TRUE(testsupport::WaitFor([&] { return client.GetTriggersWithAction(8).size() == 1; }));
    const unsigned long fadeID = static_cast<uint32_t>(client.GetTriggersWithAction(8).front().m_nGlobalEventID);
    unsigned long goID = 0;
    for (const CGlobalEvent& e : client.GetTriggersWithAction(7))
        if (e.m_strEventName == "Go")
            goID = static_cast<uint32_t>(e.m_nGlobalEventID);
    ASSERT_NE(goID, 0u);

    CGlobalData& d = CGlobalDataSingleton::Instance();
    CCrossFadeGraphControl& graph = *screen->m_pXfadeControl;
    // The console clock as the console would have left it in the store.
    auto frameAt = [&](int clock) {
        m_cbaConsoleData->SetWriteLocally(true);
        m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualLineIOCPU, 0, 32, clock, false, false);
        m_cbaConsoleData->SetWriteLocally(false);
        screen->OnUpdateControlWithGlobalData();
    };
    screen->OnSelectedMenuOption(11);
    frameAt(10000);
    // Both entry triggers fire on the recall, stamped with the clock of the last frame.
    ASSERT_TRUE(client.AddRequest(CAutomationManager::RT_RECALL_NOW_SCENE));
    ASSERT_TRUE(testsupport::WaitFor([&] { return client.GetTriggerFired(fadeID) && client.GetTriggerFired(goID); }));

    // Within the crossfade's delay nothing shows; the note, without a delay, is over.
    frameAt(10400);
    EXPECT_FALSE(client.GetTriggerFired(goID));
    EXPECT_TRUE(client.GetTriggerFired(fadeID));
    EXPECT_FALSE(graph.IsVisible());
    EXPECT_FALSE(d.m_bSceneCrossfadeActive);

    // Halfway through its longer fade.
    frameAt(11500);
    EXPECT_TRUE(graph.IsVisible());
    EXPECT_TRUE(d.m_bSceneCrossfadeActive);
    EXPECT_DOUBLE_EQ(graph.m_dPlayhead, 0.5);
    EXPECT_EQ(graph.m_uOutTime, 2000u);
    EXPECT_EQ(graph.m_uInTime, 1000u);
    EXPECT_DOUBLE_EQ(graph.m_dOutKneeX, 0.25);
    EXPECT_DOUBLE_EQ(graph.m_dOutKneeY, 0.75);
    EXPECT_DOUBLE_EQ(graph.m_dInKneeX, 0.4);
    EXPECT_DOUBLE_EQ(graph.m_dInKneeY, 0.6);
    EXPECT_EQ(graph.m_strLabel, "Fade");
    EXPECT_TRUE(graph.m_bRunning);
    {
        // Drawn at (552,96)-(649,193): the playhead halfway across, the fade regions left of it only.
        RenderTest::SetupConsoleProjection();
        RenderTest::ClearFrame(0, 0, 0);
        CDC dc(nullptr);
        screen->OnPaint(&dc);
        RenderTest::SaveFramePNG(RenderTest::OutputDirectory() + "/main-screen-crossfade.png");
        const auto playhead = [](const RenderTest::Rgba& c) { return c.r < 40 && c.g > 100 && c.g < 160 && c.b > 140; };
        const auto yellow = [](const RenderTest::Rgba& c) { return c.r > 120 && c.g > 120 && c.b < 100; };
        EXPECT_GT(RenderTest::CountPixels(596, 100, 604, 189, playhead), 60);
        EXPECT_GT(RenderTest::CountPixels(556, 100, 594, 189, yellow), 100);
        EXPECT_EQ(RenderTest::CountPixels(606, 100, 646, 170, yellow), 0);
    }

    // On another page it runs on unseen.
    screen->OnSelectedMenuOption(0);
    frameAt(11600);
    EXPECT_FALSE(graph.IsVisible());
    EXPECT_FALSE(d.m_bSceneCrossfadeActive);
    EXPECT_TRUE(client.GetTriggerFired(fadeID));

    // Once its delay and longer fade have passed it is reset and hidden.
    screen->OnSelectedMenuOption(11);
    frameAt(12501);
    EXPECT_FALSE(client.GetTriggerFired(fadeID));
    EXPECT_FALSE(graph.IsVisible());
    EXPECT_FALSE(d.m_bSceneCrossfadeActive);
    screen->OnSelectedMenuOption(0);
    frameAt(0);
}
