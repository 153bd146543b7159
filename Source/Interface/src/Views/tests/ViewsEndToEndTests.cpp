// The hardware-safe reset and the lock screen against the console simulator in another process,
// inside a private network namespace: the reset travels from the page through the main window's
// bulk notification to the control manager client and reaches the simulator's control manager
// service as 1,646 records, after which the console reads every hardware safe as 0 (the VCA groups'
// automation safes untouched); a lock set at the console shows the lock view, and its unlock
// button unlocks the console.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "AutomationControlManager.h"
#include "BMAContainer.h"
#include "CClientMessagingManager.h"
#include "CClientSocketMCStream.h"
#include "CMulticastStreamLog.h"
#include "LNZSafeView.h"
#include "LockView.h"
#include "MessagingTestSupport.h"
#include "PrivateNetworkGTest.h"
#include "SafePageSupport.h"
#include "ShmPrefixCleanup.h"
#include "SharedMemoryComms.h"
#include "TemporaryFolder.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"
#include "ViewsTestSupport.h"

namespace {

const testing::Environment* const g_cleanup = testsupport::RegisterShmPrefixCleanup();
const char* const g_pszInsideMarker = "VIEWS_E2E_PRIVATE_NETNS";

void IgnoreUsr2(int) {}

// The main window's part in the reset: notification 9 hands the array to the control manager client.
class CControlManagerLink : public CPPCMainWindowLink {
public:
    CAutomationControlManager* client = nullptr;
    int OnNotify(int type, void* lParam, void*) override
    {
        if (type == CPPCArray::canApplyPPCsNotification && client != nullptr)
            client->ApplyPPCs(*static_cast<const tPPCPacketArray*>(lParam));
        return 0;
    }
};

// One simulator for the whole run: the program's one store attaches to its shared memory once.
class ViewsEndToEnd : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const char* env = std::getenv("PELTOSET_SHM_PREFIX");
        if (env == nullptr || *env == '\0')
            return;
        s_strPrefix = env;
        struct sigaction sa;
        std::memset(&sa, 0, sizeof sa);
        sa.sa_handler = IgnoreUsr2;
        sigaction(SIGUSR2, &sa, &s_oOldAction);
        s_pFolder = new testsupport::CTemporaryFolder("views-e2e");
        s_pSimulator = new testsupport::SimulatorProcess();
        if (!s_pSimulator->Start(CONSOLESIM_PATH, s_strPrefix, {"--port", "0", "--services", "--files", s_pFolder->Path() + "/files"}) ||
            testsupport::ConnectToSimulator(*m_cbaConsoleData, *s_pSimulator) != 0) {
            delete s_pSimulator;
            s_pSimulator = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete s_pSimulator;
        s_pSimulator = nullptr;
        delete s_pFolder;
        s_pFolder = nullptr;
        sigaction(SIGUSR2, &s_oOldAction, nullptr);
        SharedMemoryComms::RemoveAllObjects(s_strPrefix);
    }
    void SetUp() override
    {
        ASSERT_NE(s_pSimulator, nullptr) << "the simulator did not start, or the store did not connect";
        MulticastStream::CMulticastStreamLog::Register(m_oLog);
    }
    void TearDown() override
    {
        if (HasFailure())
            for (const std::string& line : m_oLog.Lines())
                std::printf("log %s\n", line.c_str());
        g_pPPCMainWindow = nullptr;
        MulticastStream::CMulticastStreamLog::Deregister();
    }
    // The store's copy of the console, brought up to date as a frame does.
    bool StoreReads(int type, int pathType, int path, int parameter, int expected)
    {
        return testsupport::WaitFor([&] {
            m_cbaConsoleData->UpdateZAR();
            int value = -12345;
            m_cbaConsoleData->GetPPC(static_cast<tagenPPCMessageType>(type), static_cast<tagenVirtualPathType>(pathType),
                                     path, parameter, value);
            return value == expected;
        }, 10000);
    }

    static std::string s_strPrefix;
    static struct sigaction s_oOldAction;
    static testsupport::CTemporaryFolder* s_pFolder;
    static testsupport::SimulatorProcess* s_pSimulator;
    static testsupport::SimulatorProcess& Sim() { return *s_pSimulator; }
    MessagingTest::CRecordingLog m_oLog{false};
};

std::string ViewsEndToEnd::s_strPrefix;
struct sigaction ViewsEndToEnd::s_oOldAction;
testsupport::CTemporaryFolder* ViewsEndToEnd::s_pFolder = nullptr;
testsupport::SimulatorProcess* ViewsEndToEnd::s_pSimulator = nullptr;

TEST_F(ViewsEndToEnd, ResetReachesTheControlManagerServiceAndTheConsoleReadsTheSafesOff)
{
    // Some hardware safes on at the console, and a VCA group's automation safe.
    const char* const on[] = {"set 2 1 3 360 1", "set 2 1 143 361 1", "set 2 10 17 463 1", "set 2 7 23 4 1",
                              "set 2 10 2 464 1"};
    for (const char* command : on)
        ASSERT_EQ(Sim().Ask(command), "OK") << command;
    ASSERT_TRUE(StoreReads(2, 1, 143, 361, 1));
    ASSERT_TRUE(StoreReads(2, 10, 2, 464, 1));

    Messaging::CClientMessagingManager manager(new Messaging::CClientSocketMCStream("0.0.0.2", "0.0.0.1", m_oLog), m_oLog);
    std::unique_ptr<CAutomationControlManager> client;
    {
        Messaging::CClientMessagingManager::CRegistrationHold hold(manager);
        client.reset(new CAutomationControlManager(manager, m_oLog));
    }
    CControlManagerLink link;
    link.client = client.get();
    g_pPPCMainWindow = &link;
    safetest::RegisterHardwareSafeTemplates();

    CLNZSafeView* page = viewstest::BuildPage<CLNZSafeView>(CLNZSafeView::kViewID);
    ASSERT_NE(page, nullptr);
    page->OnUpdateControlWithGlobalData();
    page->OnNotifyParent(page->GetDynamicResource(CLNZSafeView::kResetButtonID), enNotifyRelease, 465, 650, 0, 0);

    // 1,646 records in the client's requests (at most 1,500 each).
    ASSERT_TRUE(testsupport::WaitFor(
        [&] { return Sim().Ask("services").find("control manager 2 applied, 1646 records") != std::string::npos; },
        30000))
        << Sim().Ask("services");
    for (const char* print : {"print 2 1 3 360", "print 2 1 143 361", "print 2 10 17 463", "print 2 7 23 4"})
        EXPECT_EQ(Sim().Ask(print), "VALUE 0") << print;
    EXPECT_EQ(Sim().Ask("print 2 10 2 464"), "VALUE 1");
    // The store reads them back as 0, and so the page's buttons show them off.
    EXPECT_TRUE(StoreReads(2, 1, 143, 361, 0));
    EXPECT_TRUE(StoreReads(2, 10, 17, 463, 0));
    page->OnUpdateControlWithGlobalData();
    int on_buttons = 0;
    for (int i = 0; i < page->GetChildCount(); ++i)
        if (CButton* b = dynamic_cast<CButton*>(page->GetChild(i)))
            on_buttons += b->GetButtonState() == CButton::enButtonDown ? 1 : 0;
    EXPECT_EQ(on_buttons, 1);  // VCA group 2's automation safe, shown on the page, is left on
    g_pPPCMainWindow = nullptr;
    client.reset();
    delete page;
    viewstest::RemoveLayoutRecords({CGenericSafeView::kLayoutParent});
}

TEST_F(ViewsEndToEnd, LockSetAtTheConsoleShowsTheLockViewAndItsButtonUnlocks)
{
    CLockView* view = viewstest::BuildPage<CLockView>(CLockView::kViewID);
    ASSERT_NE(view, nullptr);
    view->FollowLockState(CLockView::ReadLockParameter());
    EXPECT_FALSE(view->IsVisible());

    ASSERT_EQ(Sim().Ask("set 3 29 0 20 1"), "OK");
    ASSERT_TRUE(testsupport::WaitFor([&] {
        m_cbaConsoleData->UpdateZAR();
        view->FollowLockState(CLockView::ReadLockParameter());
        return view->IsVisible();
    }, 10000));
    EXPECT_TRUE(view->GotFocus());

    const CPoint onButton = view->GetDynamicResource(CLockView::kUnlockButtonID)->GetWindowRect().TopLeft();
    view->OnLButtonDown(onButton);
    view->OnLButtonUp(onButton);
    EXPECT_FALSE(view->IsVisible());
    ASSERT_TRUE(m_cbaConsoleData->SendAll());
    EXPECT_TRUE(testsupport::WaitFor([&] { return Sim().Ask("print 3 29 0 20") == "VALUE 0"; }, 10000));
    EXPECT_TRUE(StoreReads(3, 29, 0, 20, 0));
    view->FollowLockState(CLockView::ReadLockParameter());
    EXPECT_FALSE(view->IsVisible());
    delete view;
}

}  // namespace

// Reported skipped where no private network namespace can be made.
int main(int argc, char** argv)
{
    return testsupport::PrivateNetworkTestMain(argc, argv, g_pszInsideMarker, false, &testsupport::RunGoogleTests);
}
