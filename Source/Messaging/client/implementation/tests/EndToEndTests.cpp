// The messaging client against a console service of the project's own in another process, over
// the multicast stream on loopback. The stream's ports are fixed by the server's virtual IP
// address, so the tests run inside a private network namespace of their own (only its loopback
// interface exists there), which keeps them apart from every other test and from real networks.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AdapterTestSupport.h"
#include "CClientSocketMCStream.h"
#include "CMCStreamCommon.h"
#include "PrivateNetworkGTest.h"
#include "ProxyTestSupport.h"

extern char** environ;

using namespace Messaging;
using namespace MessagingTest;

namespace
{
    char const* const g_pszInsideMarker = "MESSAGING_E2E_PRIVATE_NETNS";

    // The service process, fed through a pipe on its standard input: closing the pipe ends it.
    class CServiceProcess
    {
    public:
        explicit CServiceProcess(char const* pszVIP)
        {
            int aiIn[2], aiOut[2];
            if (pipe(aiIn) != 0 || pipe(aiOut) != 0)
                return;
            posix_spawn_file_actions_t oActions;
            posix_spawn_file_actions_init(&oActions);
            posix_spawn_file_actions_adddup2(&oActions, aiIn[0], STDIN_FILENO);
            posix_spawn_file_actions_adddup2(&oActions, aiOut[1], STDOUT_FILENO);
            posix_spawn_file_actions_addclose(&oActions, aiIn[1]);
            posix_spawn_file_actions_addclose(&oActions, aiOut[0]);
            std::string strPath = MESSAGING_TEST_SERVICE;
            std::string strVIP = pszVIP;
            char* apszArgs[] = {&strPath[0], &strVIP[0], nullptr};
            if (posix_spawn(&m_iPid, strPath.c_str(), &oActions, nullptr, apszArgs, environ) != 0)
                m_iPid = -1;
            posix_spawn_file_actions_destroy(&oActions);
            close(aiIn[0]);
            close(aiOut[1]);
            m_iInput = aiIn[1];
            m_iOutput = aiOut[0];
        }
        ~CServiceProcess()
        {
            if (m_iInput >= 0)
                close(m_iInput);
            if (m_iPid > 0)
            {
                int iStatus = 0;
                for (int i = 0; i < 500 && waitpid(m_iPid, &iStatus, WNOHANG) == 0; ++i)
                    usleep(10000);
                if (waitpid(m_iPid, &iStatus, WNOHANG) == 0)
                {
                    kill(m_iPid, SIGKILL);
                    waitpid(m_iPid, &iStatus, 0);
                }
            }
            if (m_iOutput >= 0)
                close(m_iOutput);
        }
        bool WaitReady()
        {
            std::string strLine;
            char c;
            while (m_iPid > 0 && read(m_iOutput, &c, 1) == 1)
            {
                if (c == '\n')
                    return strLine == "READY";
                strLine.push_back(c);
            }
            return false;
        }

    private:
        pid_t m_iPid = -1;
        int m_iInput = -1;
        int m_iOutput = -1;
    };
}

TEST(MCStreamCommon, PortsAndGroupsFollowTheServerAddress)
{
    struct SCase
    {
        char const* pszVIP;
        unsigned short usTx, usRx;
    };
    SCase const aoCases[] = {{"0.0.0.1", 7005, 7006}, {"0.0.0.2", 7007, 7008}, {"0.0.0.5", 7013, 7014},
                             {"0.0.0.9", 7015, 7016}, {"0.0.0.0", 7015, 7016}, {"not an address", 7005, 7006}};
    for (SCase const& roCase : aoCases)
    {
        MulticastStream::CIPString const oVIP(roCase.pszVIP);
        EXPECT_EQ(CMCStreamCommon::GetServerTxGroupPort(oVIP), roCase.usTx) << roCase.pszVIP;
        EXPECT_EQ(CMCStreamCommon::GetServerRxGroupPort(oVIP), roCase.usRx) << roCase.pszVIP;
    }
    EXPECT_STREQ(CMCStreamCommon::GetServerTxGroupIP().c_str(), "127.0.0.1");
    EXPECT_STREQ(CMCStreamCommon::GetServerRxGroupIP().c_str(), "127.0.0.1");
}

TEST(MessagingEndToEnd, SocketWithoutServerFailsToConnectAndReconnectsOnDemand)
{
    CRecordingLog oLog(false);
    std::unique_ptr<CServiceProcess> spoService;
    {
        CClientSocketMCStream* poSocket = new CClientSocketMCStream("0.0.0.2", "0.0.0.3", oLog);
        CClientMessagingManager oManager(poSocket, oLog);
        EXPECT_TRUE(oLog.Has("W", "[CClientSocketMCStream::CClientSocketMCStream] failed to establish connection."));
        CTestRequest oRequest(4, 1);
        EXPECT_EQ(oManager.TransmitMessage(oRequest), ECLIENT_ERR_NO_CONNECTION);

        // Once a service runs, the next send connects first.
        spoService.reset(new CServiceProcess("0.0.0.3"));
        ASSERT_TRUE(spoService->WaitReady());
        EXPECT_EQ(oManager.TransmitMessage(oRequest), ECLIENT_ERR_NO_ERROR);
    }
    EXPECT_TRUE(oLog.Has("I", "[CClientSocketMCStream::~CClientSocketMCStream] attempted to disconnect from server."));
}

TEST(MessagingEndToEnd, SocketThatNeverConnectedIsNotDisconnected)
{
    CRecordingLog oLog;
    {
        CClientSocketMCStream oSocket("0.0.0.2", "0.0.0.4", oLog);
        // The stream's addresses are listed one per line, every label padded to one width.
        EXPECT_TRUE(oLog.Has("D", "[CClientSocketMCStream::CClientSocketMCStream]\n"
                                  "\tServerRxGroupIP           (127.0.0.1)\n"
                                  "\tServerRxGroupPort         (7012)\n"
                                  "\tServerTxGroupIP           (127.0.0.1)\n"
                                  "\tServerTxGroupPort         (7011)\n"
                                  "\troVirtualIPAddress        (0.0.0.2)\n"
                                  "\tm_oVirtualIPServerAddress (0.0.0.4)"));
        EXPECT_FALSE(oSocket.IsConnected());
        EXPECT_EQ(oSocket.SendMessage(nullptr, 0), ECLIENT_ERR_NO_CONNECTION);
    }
    EXPECT_TRUE(oLog.Has("I", "[CClientSocketMCStream::~CClientSocketMCStream] socket wasn't connected."));
    EXPECT_FALSE(oLog.Has("I", "attempted to disconnect from server."));
}

TEST(MessagingEndToEnd, RequestResponseAndNotificationThroughTheQueuedClient)
{
    std::unique_ptr<CServiceProcess> spoService(new CServiceProcess("0.0.0.1"));
    ASSERT_TRUE(spoService->WaitReady());
    CRecordingLog oLog(false);
    CClientSocketMCStream* poSocket = new CClientSocketMCStream("0.0.0.2", "0.0.0.1", oLog);
    CClientMessagingManager oManager(poSocket, oLog);
    ASSERT_TRUE(oLog.Has("I", "[CClientSocketMCStream::CClientSocketMCStream] established connection."));
    {
        CTestClient<4> oClient(oManager, oLog);
        oClient.StartWorker();
        ASSERT_TRUE(oClient.QueueRequest(new CTestRequest(4, 22, Value(ESCRIPT_RESPOND, 41)), 5, 5, 0));
        ASSERT_TRUE(oClient.QueueRequest(new CTestRequest(4, 23, Value(ESCRIPT_NAK, 0)), 5, 5, 0));
        ASSERT_TRUE(WaitFor([&] { return oClient.Ended() == 2 && oClient.Count("notification") == 1; }, 10000));
        std::vector<std::string> const oOutcomes = oClient.Outcomes();
        EXPECT_NE(std::find(oOutcomes.begin(), oOutcomes.end(), "response 22 d=42"), oOutcomes.end());
        EXPECT_NE(std::find(oOutcomes.begin(), oOutcomes.end(), "nak 23 d=" + std::to_string(0x04020008)), oOutcomes.end());
        EXPECT_NE(std::find(oOutcomes.begin(), oOutcomes.end(), "notification 255 d=42"), oOutcomes.end());
        EXPECT_EQ(oClient.m_iOffWorker, 0);
    }
    // A bare proxy on another interface: one request in flight, its response decoded in place. Each
    // wait stops at the first copy of what it waits for; the pause after it lets a second copy come,
    // and the exact list then refuses it.
    CRecordingProxy oProxy(16, oManager, oLog);
    auto Settled = [&oProxy] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return oProxy.Events();
    };
    CTestRequest oRequest(16, 3, Value(ESCRIPT_RESPOND, 99));
    ASSERT_EQ(oProxy.Send(oRequest, 5), ECLIENT_ERR_NO_ERROR);
    ASSERT_TRUE(WaitFor([&] { return oProxy.EventCount() >= 2; }, 10000));
    std::vector<std::string> oExpected{"response 3/" + std::to_string(oRequest.GetMessageNumber()) + " v=100", "notification 255/0 v=100"};
    EXPECT_EQ(Settled(), oExpected);

    // A response larger than the manager's first receive buffer is read whole, not dropped.
    CTestRequest oLargeRequest(16, 4, Value(ESCRIPT_LARGE, 7));
    ASSERT_EQ(oProxy.Send(oLargeRequest, 5), ECLIENT_ERR_NO_ERROR);
    ASSERT_TRUE(WaitFor([&] { return oProxy.EventCount() >= oExpected.size() + 1; }, 10000));
    oExpected.push_back("response 4/" + std::to_string(oLargeRequest.GetMessageNumber()) + " v=8");
    EXPECT_EQ(Settled(), oExpected);

    // The service goes away: the stream notices, and every proxy hears of the disconnection once.
    CTestClient<5> oClient(oManager, oLog);
    oClient.StartWorker();
    spoService.reset();
    EXPECT_TRUE(WaitFor([&] { return oClient.Count("server disconnect") >= 1; }, 15000));
    EXPECT_TRUE(WaitFor([&] { return oProxy.EventCount() >= oExpected.size() + 1; }));
    oExpected.push_back("server disconnect");
    EXPECT_EQ(Settled(), oExpected);
    EXPECT_EQ(oClient.Count("server disconnect"), 1u);
}

// Reported skipped where no private network namespace can be made.
int main(int argc, char** argv)
{
    return testsupport::PrivateNetworkTestMain(argc, argv, g_pszInsideMarker, false, &testsupport::RunGoogleTests);
}
