#include <gtest/gtest.h>

#include <poll.h>
#include <sys/un.h>

#include <atomic>
#include <cstring>

#include "CEndPointMonitor.h"
#include "NetworkingTestSupport.h"

using namespace Networking;
using namespace NetworkingTest;

namespace
{
    typedef CRecordingStreamEndPoint<CIPv4_TCPEndPoint, CIPv4EndPointAddress> CTCPEnd;
    typedef CRecordingStreamEndPoint<CUnixStreamEndPoint, CUnixEndPointAddress> CUnixEnd;

    // A plain listening socket: accepting is not part of the library.
    class CListener
    {
    public:
        CListener()
        {
            m_iSocket = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in oAddress{};
            oAddress.sin_family = AF_INET;
            oAddress.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            bind(m_iSocket, reinterpret_cast<sockaddr*>(&oAddress), sizeof(oAddress));
            listen(m_iSocket, 4);
        }
        explicit CListener(std::string const& roPath)
        {
            m_iSocket = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un oAddress{};
            oAddress.sun_family = AF_UNIX;
            std::strncpy(oAddress.sun_path, roPath.c_str(), sizeof(oAddress.sun_path) - 1);
            bind(m_iSocket, reinterpret_cast<sockaddr*>(&oAddress), sizeof(oAddress));
            listen(m_iSocket, 4);
        }
        ~CListener() { close(m_iSocket); }

        int Accept()
        {
            pollfd oSlot{m_iSocket, POLLIN, 0};
            if (poll(&oSlot, 1, 5000) != 1)
                return -1;
            return accept(m_iSocket, nullptr, nullptr);
        }
        unsigned short Port() const { return BoundPort(m_iSocket); }

        int m_iSocket;
    };

    bool Connected(CConnectedEndPoint const& roEndPoint)
    {
        return roEndPoint.GetState() == CConnectedEndPoint::ESTATE_CONNECTED &&
               roEndPoint.GetEventPollingState() == EEVENT_POLLING_REGISTERED;
    }

    // One whole conversation: connect, exchange, client disconnect; the server-side end point is
    // deleted by the monitor once the peer has gone.
    template <typename TEnd, typename TAddress>
    void Converse(CListener& roListener, TEnd& roClient, TAddress const& roServerLocal, TAddress const& roServerRemote)
    {
        roClient.ConnectToServer();
        int const iAccepted = roListener.Accept();
        ASSERT_NE(iAccepted, -1);
        std::atomic<bool> bServerDeleted(false);
        TEnd* poServer = new TEnd(iAccepted, roServerLocal, roServerRemote, &bServerDeleted);
        poServer->m_strReply = "world";
        ASSERT_TRUE(WaitFor([&] { return Connected(roClient) && poServer->HasEvent("ServerConnected"); }));

        std::string const strBefore = roClient.Received();
        roClient.Send("hello", 5, 0);
        ASSERT_TRUE(WaitFor([&] { return roClient.Received() == strBefore + "world"; }));
        EXPECT_EQ(poServer->Received(), "hello");
        std::vector<std::string> const oServerEvents = poServer->Events();

        roClient.Disconnect();
        EXPECT_EQ(roClient.GetState(), CConnectedEndPoint::ESTATE_NOT_CONNECTED);
        EXPECT_EQ(roClient.GetEventPollingState(), EEVENT_POLLING_NOT_REGISTERED);
        EXPECT_EQ(roClient.SocketDescriptor(), -1);
        EXPECT_TRUE(WaitFor([&] { return bServerDeleted.load(); }));
        EXPECT_EQ(oServerEvents, (std::vector<std::string>{"ServerConnected", "ServerReceivedData"}));
    }
}

TEST(StreamEndPoints, TCPConnectsExchangesClosesAndReconnectsInOrder)
{
    CScopedLog oLog;
    CListener oListener;
    CIPv4EndPointAddress const oServer("127.0.0.1", static_cast<short>(oListener.Port()));
    CTCPEnd oClient(CIPv4EndPointAddress("127.0.0.1", 0), oServer, false);
    EXPECT_FALSE(oClient.IsServerSide());

    // Not connected yet: sending is refused.
    EXPECT_THROW(oClient.Send("x", 1, 0), CNNotConnectedException);
    EXPECT_TRUE(oLog.m_oLog.Has("C", "is not connected; m_eState (0)."));

    Converse(oListener, oClient, oServer, CIPv4EndPointAddress("127.0.0.1", 1));
    std::vector<std::string> const oFirst = oClient.Events();
    ASSERT_GE(oFirst.size(), 4U);
    EXPECT_EQ(oFirst[0], "ClientConnecting");
    EXPECT_EQ(oFirst[1], "ClientConnected");
    EXPECT_EQ(oFirst[2], "ClientReceivedData");
    EXPECT_EQ(oFirst.back(), "ClientDisconnected");

    // A second connection runs on a fresh socket.
    Converse(oListener, oClient, oServer, CIPv4EndPointAddress("127.0.0.1", 1));
    std::vector<std::string> const oAll = oClient.Events();
    EXPECT_EQ(oAll[oFirst.size()], "SocketReinitialised");
    EXPECT_EQ(oAll.back(), "ClientDisconnected");
    EXPECT_TRUE(oLog.m_oLog.Has("I", "reintialising."));
}

TEST(StreamEndPoints, UnixStreamConnectsExchangesAndCloses)
{
    CScopedLog oLog;
    CTemporaryFolder oFolder;
    CListener oListener(oFolder.Path() + "/server");
    CUnixEndPointAddress const oServer(oFolder.Path() + "/server");
    CUnixEnd oClient(CUnixEndPointAddress(oFolder.Path() + "/client"), oServer, false);
    Converse(oListener, oClient, oServer, CUnixEndPointAddress(oFolder.Path() + "/client"));
    EXPECT_EQ(oClient.Events().front(), "ClientConnecting");
    EXPECT_EQ(oClient.Events().back(), "ClientDisconnected");
}

TEST(StreamEndPoints, PeerCloseIsReportedAndTheClientReleasedOnDestruction)
{
    CScopedLog oLog;
    CListener oListener;
    CIPv4EndPointAddress const oServer("127.0.0.1", static_cast<short>(oListener.Port()));
    {
        CTCPEnd oClient(CIPv4EndPointAddress("127.0.0.1", 0), oServer, true);
        oClient.ConnectToServer();
        int const iAccepted = oListener.Accept();
        ASSERT_NE(iAccepted, -1);
        ASSERT_TRUE(WaitFor([&] { return Connected(oClient); }));
        close(iAccepted);
        ASSERT_TRUE(WaitFor([&] { return oClient.HasEvent("ClientDisconnected"); }));
        EXPECT_TRUE(WaitFor([&] { return oClient.GetEventPollingState() == EEVENT_POLLING_NOT_REGISTERED; }));
        EXPECT_EQ(oClient.GetState(), CConnectedEndPoint::ESTATE_NOT_CONNECTED);
        // The end point goes out of scope here; its destructor neither waits nor fails.
    }
    EXPECT_TRUE(oLog.m_oLog.Has("I", "[CIPv4_TCPEndPoint::~CIPv4_TCPEndPoint]"));
}

TEST(StreamEndPoints, ServerSideCannotConnectAndARefusedConnectionEndsCleanly)
{
    CScopedLog oLog;
    CListener oListener;
    CIPv4EndPointAddress const oServer("127.0.0.1", static_cast<short>(oListener.Port()));
    CTCPEnd oClient(CIPv4EndPointAddress("127.0.0.1", 0), oServer, false);
    oClient.ConnectToServer();
    int const iAccepted = oListener.Accept();
    ASSERT_NE(iAccepted, -1);
    std::atomic<bool> bDeleted(false);
    CTCPEnd* poServer = new CTCPEnd(iAccepted, oServer, CIPv4EndPointAddress("127.0.0.1", 1), &bDeleted);
    EXPECT_THROW(poServer->ConnectToServer(), CNNotImplementedException);
    EXPECT_TRUE(poServer->IsServerSide());
    poServer->Disconnect(); // handed to the monitor, which deletes it
    EXPECT_TRUE(WaitFor([&] { return bDeleted.load(); }));
    oClient.Disconnect();

    // Nobody listens on this port any more.
    unsigned short const usPort = oListener.Port();
    close(oListener.m_iSocket);
    oListener.m_iSocket = -1;
    CTCPEnd oRefused(CIPv4EndPointAddress("127.0.0.1", 0), CIPv4EndPointAddress("127.0.0.1", static_cast<short>(usPort)), false);
    try
    {
        oRefused.ConnectToServer();
        EXPECT_TRUE(WaitFor([&] { return oRefused.HasEvent("ClientDisconnected") || oRefused.HasEvent("ClientConnectFailed 111"); }));
    }
    catch (CNCLibErrorException const& roException)
    {
        EXPECT_EQ(roException.GetFailedFunction(), "connect");
        EXPECT_EQ(roException.GetErrorNumber(), ECONNREFUSED);
    }
    EXPECT_TRUE(WaitFor([&] { return oRefused.GetEventPollingState() == EEVENT_POLLING_NOT_REGISTERED; }));
}

TEST(StreamEndPoints, UrgentDataAndADisconnectThatWasNeverRegistered)
{
    CScopedLog oLog;
    CListener oListener;
    CIPv4EndPointAddress const oServer("127.0.0.1", static_cast<short>(oListener.Port()));
    CTCPEnd oIdle(CIPv4EndPointAddress("127.0.0.1", 0), oServer, false);
    oIdle.Disconnect(); // never registered: a warning, no wait, no event
    EXPECT_TRUE(oIdle.Events().empty());
    EXPECT_TRUE(oLog.m_oLog.Has("W", "invoked while in the EEVENT_POLLING_NOT_REGISTERED state."));

    CTCPEnd oClient(CIPv4EndPointAddress("127.0.0.1", 0), oServer, false);
    oClient.ConnectToServer();
    int const iAccepted = oListener.Accept();
    ASSERT_NE(iAccepted, -1);
    std::atomic<bool> bDeleted(false);
    CTCPEnd* poServer = new CTCPEnd(iAccepted, oServer, CIPv4EndPointAddress("127.0.0.1", 1), &bDeleted);
    ASSERT_TRUE(WaitFor([&] { return Connected(oClient) && poServer->HasEvent("ServerConnected"); }));
    oClient.Send("!", 1, MSG_OOB);
    EXPECT_TRUE(WaitFor([&] { return poServer->HasEvent("ServerReceivedUrgentData"); }));
    oClient.Disconnect();
    EXPECT_TRUE(WaitFor([&] { return bDeleted.load(); }));
    EXPECT_TRUE(oClient.HasEvent("ClientDisconnected"));
}

namespace
{
    CIPv4_UDPEndPoint* g_poLateDatagram = nullptr;
    CTCPEnd* g_poLateClient = nullptr;
    CListener* g_poLateListener = nullptr;

    class CIdleUDPEndPoint : public CIPv4_UDPEndPoint
    {
    public:
        CIdleUDPEndPoint() : CIPv4_UDPEndPoint(CIPv4EndPointAddress("127.0.0.1", 0), false) {}
        ~CIdleUDPEndPoint() override { Deinitialise(); }
        void OnError(int) override {}
        void OnReceivedData() override {}
        void OnReceivedUrgentData() override {}
    };

    void DestroyAfterTheMonitor()
    {
        // Runs after the monitor has gone: every deregistration completes on this thread.
        if (!CEndPointMonitorThread::IsDestroyed())
            std::_Exit(3);
        g_poLateClient->Disconnect();
        delete g_poLateClient;
        // A new end point is refused registration but still works as a socket.
        CIdleUDPEndPoint oLate;
        if (oLate.GetEventPollingState() != EEVENT_POLLING_NOT_REGISTERED)
            std::_Exit(5);
        delete g_poLateDatagram;
        delete g_poLateListener;
        std::fflush(stdout);
        std::_Exit(0);
    }

    void ConnectLateClient()
    {
        g_poLateListener = new CListener();
        g_poLateClient = new CTCPEnd(CIPv4EndPointAddress("127.0.0.1", 0),
                                     CIPv4EndPointAddress("127.0.0.1", static_cast<short>(g_poLateListener->Port())), false);
        g_poLateClient->ConnectToServer();
        if (g_poLateListener->Accept() == -1 || !WaitFor([] { return Connected(*g_poLateClient); }))
            std::_Exit(4);
    }
}

TEST(MonitorShutdown, ProgramEndsWithEndPointsStillRegistered)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            g_poLateDatagram = new CIdleUDPEndPoint();
            ConnectLateClient();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(MonitorShutdown, EndPointsDestroyedAfterTheMonitorDoNotWait)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit(&DestroyAfterTheMonitor);
            g_poLateDatagram = new CIdleUDPEndPoint();
            ConnectLateClient();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
