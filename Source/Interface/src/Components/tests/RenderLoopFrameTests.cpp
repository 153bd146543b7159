// The render loop in the headless GL context: its start-up order with its exact lines, the frame's
// duties in order, the paint walk of the focus list, the timed duties under a clock of the test's
// own, the geometry, and the store's transport against the console simulator. One start-up per
// process: the main screen is a window of the test's own, registered under the main screen's
// view id, that writes what it sees into a trace.
#include "BMAContainer.h"
#include "CapturedStdout.h"
#include "ControlFactory.h"
#include "DC.h"
#include "PrivateHome.h"
#include "DeferredLogger.h"
#include "GLHeaders.h"
#include "GlobalData.h"
#include "GlobalResourcePool.h"
#include "InternalRoutingTable.h"
#include "Log.h"
#include "MainScreenInterface.h"
#include "MultiLineTextBox.h"
#include "PostRenderParameters.h"
#include "RenderGlobals.h"
#include "RenderLoop.h"
#include "RenderLoopGlobals.h"
#include "RenderTestHarness.h"
#include "Shaders.h"
#include "SharedMemoryComms.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"
#include "TextBox.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_trace;
timeval g_clock{1000, 0};

void TestClock(timeval* tv) { *tv = g_clock; }
void SetClock(long seconds, long microseconds) { g_clock = timeval{seconds, microseconds}; }

std::vector<std::string> KeptLogLines()
{
    CArray<CStdStr<char>, CStdStr<char>> lines;
    GetLogger()->GetLogs(lines, true);
    return std::vector<std::string>(lines.begin(), lines.end());
}

std::string Yes(bool value) { return value ? "yes" : "no"; }

// The main screen of these tests.
class CTraceScreen : public CWnd, public IMainConsoleScreen
{
public:
    CTraceScreen() : CWnd(CRect(0, 0, 1024, 768), nullptr)
    {
        const auto views = ViewFactorySingleton::Instance().RegisteredIds();
        const auto controls = ControlFactorySingleton::Instance().RegisteredIds();
        g_trace.push_back("construct: pool " + Yes(GetGlobalResourcePool() != nullptr) + ", factories " +
                          Yes(!controls.empty()) + ", glow program " + Yes(g_ProgramGlow != 0) + ", frame buffer " +
                          Yes(m_FBOID != 0) + ", editor " + Yes(CGlobalDataSingleton::Instance().m_bEditorMode) +
                          ", local " + Yes(CGlobalDataSingleton::Instance().m_bLocalMulticast));
        for (const std::string& line : KeptLogLines())
            g_trace.push_back("log: " + line);
    }
    bool InitialiseFonts() override { return Step("InitialiseFonts"); }
    void OnInitDynamicResources() override { Step("OnInitDynamicResources"); }
    void OnPostCreate() override { Step("OnPostCreate"); }
    void OnInit() override { Step("OnInit"); }

    bool OnUpdateControlWithGlobalData() override
    {
        if (tracing)
        {
            g_trace.push_back("update");
            // A routing change and a debug text of this frame: the routing table must have
            // followed it and the debug list must be empty by the time the windows paint.
            m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualMicInputs, 5, 16, routingSource, false, false);
            g_strDebugStrings.Add(CStdStr<char>("stale"));
        }
        if (onUpdate)
            onUpdate();
        return true;
    }
    bool OnPaint(CDC* dc) override
    {
        if (tracing)
        {
            const auto& map = GetInternalRoutingTable()->GetDestinationMap();
            const auto destination = uGeneralRoutingStruct::Destination(enVirtualMicInputs, 5, 16).m_nValue;
            const auto found = map.find(destination);
            g_trace.push_back("paint main: routing followed " +
                              Yes(found != map.end() && found->second == routingSource) + ", debug texts " +
                              std::to_string(g_strDebugStrings.GetSize()));
        }
        dc->FillSolidRect(CRect(0, 700, 1024, 768), 10, 40, 90, 255);
        return true;
    }
    bool getIsShowSaved() override { return showSaved; }
    bool getIsPresetSaved() override { return presetSaved; }
    void RenderEffects(CDC*, CArray<CPostRenderParameters, CPostRenderParameters>& effects) override
    {
        if (tracing)
            g_trace.push_back("effects " + std::to_string(effects.GetSize()));
    }

    bool tracing = false;
    int routingSource = 0x00102;
    bool showSaved = true;
    bool presetSaved = true;
    std::function<void()> onUpdate;

private:
    bool Step(const char* name)
    {
        g_trace.push_back(std::string(name) + ": routing list " + std::to_string(GetInternalRoutingTable()->GetSize()) +
                          ", transport " + Yes(m_cbaConsoleData->CommsStarted()));
        return true;
    }
};

CWnd* CreateTraceScreen() { return new CTraceScreen(); }

// A focused window that paints a square, queues one post-render effect and writes into the trace.
class CTraceDialog : public CWnd
{
public:
    CTraceDialog(std::string name, CWnd* parent) : CWnd(CRect(100, 100, 200, 200), parent), m_strName(std::move(name)) {}
    bool OnPaint(CDC* dc) override
    {
        g_trace.push_back("paint " + m_strName);
        dc->FillSolidRect(m_rcWindow, 200, 30, 30, 255);
        g_prpRenderEffects.Add(CPostRenderParameters(m_rcWindow, 4, 0.0, CPostRenderParameters::enAlphaBleed, ""));
        return true;
    }
    // A window that does not leave the list when told to.
    void SetFocus(bool focus) override
    {
        if (stubborn && !focus)
            return;
        CWnd::SetFocus(focus);
    }
    bool stubborn = false;

private:
    std::string m_strName;
};

std::vector<int> g_warps;
void RecordWarp(int x, int y)
{
    g_warps.push_back(x);
    g_warps.push_back(y);
}

struct Started
{
    bool ok = false;
    std::string why;
    std::string stdoutText;
    std::vector<std::string> startupTrace;
    std::string initialRemote;
    std::unique_ptr<RenderLoop> loop;
    std::unique_ptr<Logging::CLog> log;
    std::unique_ptr<testsupport::SimulatorProcess> sim;
    std::filesystem::path folder;
};

// Everything once: context, folders, simulator, log, the test's main screen, then init with
// "--editor" and "--localmc", its standard output captured.
Started& Start()
{
    static Started s;
    static bool tried = false;
    if (tried)
        return s;
    tried = true;
    if (!RenderTest::EnsureContext(&s.why))
        return s;
    s.folder = std::filesystem::temp_directory_path() / ("peltoset-rlframe-" + std::to_string(getpid()));
    testsupport::UsePrivateHome(s.folder);

    // The store attached its shared memory under this prefix when the program started.
    const char* prefix = std::getenv("PELTOSET_SHM_PREFIX");
    if (!prefix || !*prefix)
    {
        s.why = "PELTOSET_SHM_PREFIX is not set (the test's CTest entry sets it)";
        return s;
    }
    s.sim = std::make_unique<testsupport::SimulatorProcess>();
    if (!s.sim->Start(CONSOLESIM_PATH, prefix))
    {
        s.why = "the console simulator did not start";
        return s;
    }
    std::filesystem::current_path(PELTOSET_DATA_DIR);

    s.log = std::make_unique<Logging::CLog>(s.folder.string(), "GUIMessaging");
    s.log->SetLogLevel(Logging::CLog::ELOG_LEVEL_INFORMATION);
    CDeferredLogger* logger = GetLogger();
    logger->SetLogClasses(s.log.get(), nullptr);
    logger->m_bLogToGUI = true;
    logger->EnableLogType(CDeferredLogger::enGeneral, true);
    logger->EnableLogType(CDeferredLogger::enDFB, true);

    SetWndClock(&TestClock);
    SetPointerWarpHook(&RecordWarp);
    ControlFactoryCreator::RegisterView(kMainConsoleScreenViewID, &CreateTraceScreen);

    s.stdoutText = testsupport::CaptureStdout(s.folder / "stdout.txt", [&] {
        s.loop = std::make_unique<RenderLoop>(".");
        s.loop->init(1024, 768, true, true);
    });
    std::fputs(s.stdoutText.c_str(), stdout);
    s.startupTrace = g_trace;

    if (m_cbaConsoleData->GetRemoteCount() == 1)
        s.initialRemote = std::string(m_cbaConsoleData->GetRemote(0).szAddress) + ":" +
                          std::to_string(m_cbaConsoleData->GetRemote(0).nPort);
    // The test's simulator listens on a port of its own instead of 7050.
    m_cbaConsoleData->ResetRemoteAddresses();
    m_cbaConsoleData->SetRemoteAddress("127.0.0.1", 0, static_cast<int>(s.sim->port()));
    s.ok = true;
    return s;
}

// Ends what Start made while the GL context is still current, and leaves no shared-memory object
// or folder behind.
class StartedCleanup : public ::testing::Environment
{
public:
    void TearDown() override
    {
        Started& s = Start();
        s.loop.reset();
        GetLogger()->SetLogClasses(nullptr, nullptr);
        s.log.reset();
        s.sim.reset();
        if (const char* prefix = std::getenv("PELTOSET_SHM_PREFIX"))
            SharedMemoryComms::RemoveAllObjects(prefix);
        if (!s.folder.empty())
            std::filesystem::remove_all(s.folder);
    }
};
::testing::Environment* const g_pCleanup = ::testing::AddGlobalTestEnvironment(new StartedCleanup);

CTraceScreen* Screen() { return dynamic_cast<CTraceScreen*>(AfxGetMainWindow()); }

class RenderLoopFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Started& s = Start();
        if (!s.ok)
            GTEST_SKIP() << "no render loop: " << s.why;
        loop = s.loop.get();
        g_trace.clear();
        g_warps.clear();
        KeptLogLines();
    }
    void TearDown() override
    {
        if (CTraceScreen* screen = Screen())
        {
            screen->tracing = false;
            screen->onUpdate = nullptr;
        }
        CGlobalData& d = CGlobalDataSingleton::Instance();
        d.m_bDebugMenuEnabled = false;
        d.m_bFrameDelayTest = false;
        g_apFocusedObjectMap.RemoveAll();
    }
    RenderLoop* loop = nullptr;
};

TEST_F(RenderLoopFrame, StartUpRunsItsStepsInOrderWithItsExactLines)
{
    Started& s = Start();
    const std::vector<std::string> expected = {
        "construct: pool yes, factories yes, glow program yes, frame buffer yes, editor yes, local yes",
        g_bVBOSupported ? "log: Graphics Card Supports VBOs" : "log: NO VBO Support",
        g_bFBOSupported ? "log: Graphics card Supports FBOs"
                        : "log: NO FBO Support on this graphics hardware i'm afraid",
        "InitialiseFonts: routing list 0, transport no",
        "OnInitDynamicResources: routing list 0, transport no",
        "OnPostCreate: routing list 0, transport no",
        "OnInit: routing list 0, transport no",
    };
    EXPECT_EQ(s.startupTrace, expected);
    EXPECT_TRUE(g_bVBOSupported && g_bFBOSupported) << "Mesa offers both extensions";

    // Standard output: the pool's settings line, then the routing list, then the transport last.
    const std::vector<std::string> ordered = {"GetBayID(): 0\n", " ROUTING TABLE\n ROUTING TABLE\n",
                                              "AddToGroup m_socReceiver 0 szMTPGroup 225.0.0.34\n"};
    size_t at = 0;
    for (const std::string& line : ordered)
    {
        const size_t found = s.stdoutText.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "in\n" << s.stdoutText;
        at = found + line.size();
    }
    EXPECT_EQ(s.stdoutText.find("[RenderLoop::init]"), std::string::npos);
    EXPECT_GT(GetInternalRoutingTable()->GetSize(), 0);
    EXPECT_TRUE(m_cbaConsoleData->CommsStarted());
    // The frame flashes the text boxes' own carets.
    EXPECT_EQ(GetSingleLineCaretFlag(), &CTextBox::m_bFlashCaret);
    EXPECT_EQ(GetMultiLineCaretFlag(), &CMultiLineTextBox::m_bFlashCaret);
}
TEST_F(RenderLoopFrame, AFrameRunsItsDutiesInOrder)
{
    CTraceScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    screen->tracing = true;
    CTraceDialog dialog("dialog", nullptr);
    dialog.SetWindowPos(CRect(100, 650, 200, 750));
    g_apFocusedObjectMap.Add(&dialog);
    loop->drawScene();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"update", "paint main: routing followed yes, debug texts 0",
                                                 "paint dialog", "effects 1"}));
    EXPECT_EQ(g_prpRenderEffects.GetSize(), 0) << "the effects are emptied after they are drawn";
    using RenderTest::Near;
    using RenderTest::Rgba;
    auto rgb = [](Rgba c) { return Rgba{c.r, c.g, c.b, 255}; };
    EXPECT_TRUE(Near(rgb(RenderTest::ReadPixel(50, 50)), Rgba{0, 0, 0, 255}, 0)) << "cleared";
    EXPECT_TRUE(Near(rgb(RenderTest::ReadPixel(50, 730)), Rgba{10, 40, 90, 255}, 2)) << "the main screen";
    EXPECT_TRUE(Near(rgb(RenderTest::ReadPixel(150, 720)), Rgba{200, 30, 30, 255}, 2)) << "the dialog on top";
}

TEST_F(RenderLoopFrame, EveryFrameSendsTheQueuedChangesAndFollowsTheConsole)
{
    CTraceScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    CBMAContainer& store = *m_cbaConsoleData;
    store.SetWriteLocally(false);
    store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 3, 2, 0.375f, false, false);
    float seen = -1.0f;
    screen->onUpdate = [&] { store.GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 3, 2, seen); };
    for (int i = 0; i < 400 && seen != 0.375f; ++i)
    {
        loop->drawScene();
        usleep(5000);
    }
    store.SetWriteLocally(true);
    EXPECT_EQ(seen, 0.375f) << "the windows see the value the console applied";
    EXPECT_FALSE(CGlobalDataSingleton::Instance().m_bCommsFault);
    EXPECT_EQ(Start().sim->Ask("print enPPCRotaryMessage enVirtualMicInputs 3 2"), "VALUE 0.375");
}

TEST_F(RenderLoopFrame, WithTheLocalConsoleTheStoreSendsToLoopbackAndJoinsNoGroup)
{
    CBMAContainer& store = *m_cbaConsoleData;
    EXPECT_EQ(Start().initialRemote, "127.0.0.1:7050");
    EXPECT_TRUE(store.GetInterfaceSelected());
    EXPECT_EQ(store.GetConnectionType(), 1);
    in_addr multicastInterface{};
    socklen_t length = sizeof multicastInterface;
    ASSERT_EQ(getsockopt(store.GetSenderSocket(), IPPROTO_IP, IP_MULTICAST_IF, &multicastInterface, &length), 0);
    EXPECT_EQ(ntohl(multicastInterface.s_addr), INADDR_LOOPBACK);
    // No membership, so no membership report, on any interface: 227.0.0.32 and 225.0.0.34 as the
    // kernel lists groups.
    std::ifstream igmp("/proc/self/net/igmp");
    ASSERT_TRUE(igmp.good());
    std::stringstream memberships;
    memberships << igmp.rdbuf();
    EXPECT_EQ(memberships.str().find("200000E3"), std::string::npos) << memberships.str();
    EXPECT_EQ(memberships.str().find("220000E1"), std::string::npos) << memberships.str();
    EXPECT_EQ(store.GetReceiverSocket(), -1);
}

struct PaintWalkCase
{
    const char* what;
    bool firstParentHidden;
    bool firstStubborn;
    bool second;
    bool cursorHidden;
    std::vector<std::string> painted;
    int leftOnList;
    bool warped;
    bool leftPressClearedAfter;
};

TEST_F(RenderLoopFrame, ThePaintWalkDropsWindowsWhoseParentIsHidden)
{
    const PaintWalkCase cases[] = {
        {"visible parent: painted", false, false, false, true, {"paint first"}, 1, false, false},
        {"hidden parent, last window, cursor hidden: pointer comes back", true, false, false, true, {}, 0, true, true},
        {"hidden parent, last window, cursor shown", true, false, false, false, {}, 0, false, true},
        {"hidden parent, another window follows", true, false, true, true, {"paint second"}, 1, false, false},
        {"hidden parent, window that stays on the list", true, true, true, true, {"paint second"}, 2, false, false},
    };
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    ASSERT_NE(pool, nullptr);
    for (const PaintWalkCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        g_trace.clear();
        g_warps.clear();
        CWnd parent(CRect(0, 0, 300, 300), nullptr);
        parent.SetVisible(!c.firstParentHidden);
        CTraceDialog first("first", &parent);
        first.stubborn = c.firstStubborn;
        CTraceDialog second("second", nullptr);
        g_apFocusedObjectMap.RemoveAll();
        g_apFocusedObjectMap.Add(&first);
        if (c.second)
            g_apFocusedObjectMap.Add(&second);
        pool->SetCursorHidden(c.cursorHidden);
        ptMouseDown = CPoint(321, 123);
        g_bLMouseDown = true;
        loop->drawScene();
        EXPECT_EQ(g_trace, c.painted);
        EXPECT_EQ(g_apFocusedObjectMap.GetSize(), c.leftOnList);
        EXPECT_EQ(g_warps, (c.warped ? std::vector<int>{321, 123} : std::vector<int>{}));
        if (c.warped)
        {
            EXPECT_FALSE(pool->IsCursorHidden());
        }
        EXPECT_EQ(g_bLMouseDown, !c.leftPressClearedAfter);
        g_apFocusedObjectMap.RemoveAll();
    }
    pool->SetCursorHidden(false);
    g_bLMouseDown = false;
}

TEST_F(RenderLoopFrame, CaretFlashAndFrameRateFollowTheClock)
{
    bool single = false, multi = false;
    SetTextCaretFlags(&single, &multi);
    SetClock(2000, 0);
    loop->drawScene();
    EXPECT_TRUE(single && multi) << "more than half a second since the last flash";
    SetClock(2000, 400000);
    loop->drawScene();
    EXPECT_TRUE(single && multi);
    SetClock(2000, 500001);
    loop->drawScene();
    EXPECT_TRUE(!single && !multi);
    SetTextCaretFlags(nullptr, nullptr);

    // A new 1.5 s window starts with a late frame; 30 ms frames then close it at the 51st.
    SetClock(3000, 0);
    loop->drawScene();
    const int before = g_nFrameRate;
    long microseconds = 0;
    for (int frame = 1; frame <= 51; ++frame)
    {
        microseconds += 30000;
        SetClock(3000 + microseconds / 1000000, microseconds % 1000000);
        loop->drawScene();
        if (frame == 50)
        {
            EXPECT_EQ(g_nFrameRate, before);
        }
    }
    EXPECT_EQ(g_nFrameRate, 34) << "51 frames in the window / 1.5";
}

TEST_F(RenderLoopFrame, PulseValuesFollowTheFrameTime)
{
    struct Case
    {
        long seconds, microseconds;
        int pulse, pulseFull;
    } cases[] = {{0, 0, 0, 0}, {1, 570796, 149, 254}, {3, 141593, 0, 0}, {0, 523599, 75, 127}};
    for (const Case& c : cases)
    {
        SetClock(c.seconds, c.microseconds);
        loop->drawScene();
        CGlobalData& d = CGlobalDataSingleton::Instance();
        EXPECT_EQ(d.m_byPulse, c.pulse) << c.seconds << "." << c.microseconds;
        EXPECT_EQ(d.m_byPulseFull, c.pulseFull) << c.seconds << "." << c.microseconds;
        EXPECT_DOUBLE_EQ(d.m_dFrameSecondFraction, c.microseconds / 1e6);
        EXPECT_DOUBLE_EQ(RenderScreenState().dFractionOfSecond, c.microseconds / 1e6);
    }
}

TEST_F(RenderLoopFrame, TheStatusLineShowsOnlyWithTheAdministratorSwitch)
{
    CGlobalData& d = CGlobalDataSingleton::Instance();
    auto inked = [] {
        return RenderTest::CountPixels(300, 0, 724, 24, [](RenderTest::Rgba c) { return c.r > 100; });
    };
    SetClock(6001, 0);
    loop->drawScene();
    EXPECT_EQ(inked(), 0);
    const std::string plain = GetLastStatusLine();
    EXPECT_EQ(plain.find(" fps,RAM = "), plain.find_first_not_of("0123456789")) << plain;
    EXPECT_NE(plain.find(" MB, OD =0.000000 VIP = "), std::string::npos) << plain;

    d.m_bDebugMenuEnabled = true;
    loop->drawScene();
    EXPECT_GT(inked(), 20) << "orange text at (500, 10)";

    d.m_bFrameDelayTest = true;
    d.m_nFrameDelayMs = 20;
    const auto before = std::chrono::steady_clock::now();
    loop->drawScene();
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(20)) << "the frame pause";
    EXPECT_NE(GetLastStatusLine().find(".3@20,RAM = "), std::string::npos) << GetLastStatusLine();
    EXPECT_GT(RenderTest::CountPixels(300, 0, 724, 24, [](RenderTest::Rgba c) { return c.r > 100 && c.g < 60; }), 20)
        << "red text";
    d.m_nFrameDelayMs = 0;
}

TEST_F(RenderLoopFrame, TheStatusLineIsLoggedOnceInTheFirstSecondOfAMinute)
{
    auto dfbLines = [] {
        int n = 0;
        for (const std::string& line : KeptLogLines())
            n += line.rfind("(DFB) ", 0) == 0 && line.find(" fps,RAM = ") != std::string::npos;
        return n;
    };
    SetClock(6059, 0);
    loop->drawScene();
    EXPECT_EQ(dfbLines(), 0);
    SetClock(6060, 0);
    loop->drawScene();
    SetClock(6060, 500000);
    loop->drawScene();
    EXPECT_EQ(dfbLines(), 1);
    SetClock(6061, 0);
    loop->drawScene();
    SetClock(6120, 0);
    loop->drawScene();
    EXPECT_EQ(dfbLines(), 1);
}

TEST_F(RenderLoopFrame, ResizePlacesTheConsoleScreenInTheWindow)
{
    struct Case
    {
        int x, y, width, height;
        int visibleWidth, visibleHeight, horizontalRange, verticalRange;
    } cases[] = {
        {0, 0, 1024, 768, 1024, 768, 0, 0},
        {0, 0, 800, 600, 1024, 768, 224, 168},
        {100, 100, 800, 600, 924, 668, 224, 168},
        {224, 168, 800, 600, 800, 600, 224, 168},
        {0, 0, 1280, 1024, 1280, 1024, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        loop->resizeScene(c.x, c.y, c.width, c.height);
        CGlobalData& d = CGlobalDataSingleton::Instance();
        EXPECT_EQ(d.m_nVisibleWidth, c.visibleWidth);
        EXPECT_EQ(d.m_nVisibleHeight, c.visibleHeight);
        EXPECT_EQ(d.m_nHorizontalScrollRange, c.horizontalRange);
        EXPECT_EQ(d.m_nVerticalScrollRange, c.verticalRange);
        EXPECT_EQ(g_nMouseXOffset, c.x);
        EXPECT_EQ(g_nMouseYOffset, c.y);
        EXPECT_EQ(RenderScreenState().nVisibleWidth, c.visibleWidth);
        EXPECT_EQ(RenderScreenState().nVerticalScroll, c.y);
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(std::vector<int>(viewport, viewport + 4), (std::vector<int>{-c.x, -c.y, 1024, 768}));
    }
    loop->resizeScene(0, 0, 1024, 768);
}

TEST_F(RenderLoopFrame, TheSavedAnswersAreTheMainScreensOwn)
{
    CTraceScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(loop->getIsShowSaved() && loop->getIsPresetSaved());
    screen->presetSaved = false;
    EXPECT_TRUE(loop->getIsShowSaved());
    EXPECT_FALSE(loop->getIsPresetSaved());
    screen->showSaved = false;
    EXPECT_FALSE(loop->getIsShowSaved());
    screen->showSaved = screen->presetSaved = true;
}
}  // namespace
