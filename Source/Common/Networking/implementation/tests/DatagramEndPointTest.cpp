#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <set>

#include "CEndPointMonitor.h"
#include "NetworkingTestSupport.h"

using namespace Networking;
using namespace NetworkingTest;

namespace
{
    // Counts the numbered datagrams it receives; reads everything queued at each event.
    class CCountingUDPEndPoint : public CIPv4_UDPEndPoint
    {
    public:
        explicit CCountingUDPEndPoint(bool bRead = true, EPollingStart ePollingStart = EPOLLING_START_AT_ONCE)
            : CIPv4_UDPEndPoint(CIPv4EndPointAddress("127.0.0.1", 0), false, ePollingStart), m_bRead(bRead)
        {
        }
        ~CCountingUDPEndPoint() override { Deinitialise(); }

        void OnError(int) override {}
        void OnReceivedUrgentData() override {}
        void OnReceivedData() override
        {
            ++m_iEvents;
            if (m_iThrowsLeft > 0)
            {
                --m_iThrowsLeft;
                throw 42; // something that is not a networking exception
            }
            if (!m_bRead)
                return;
            unsigned char acBuffer[2048];
            CIPv4EndPointAddress oFrom("0.0.0.0", 0);
            long lRead;
            while ((lRead = iReceive(acBuffer, sizeof(acBuffer), 0, oFrom)) > 0)
            {
                uint32_t ulNumber = 0;
                std::memcpy(&ulNumber, acBuffer, sizeof(ulNumber));
                std::lock_guard<std::mutex> oLock(m_oMutex);
                m_oNumbers.insert(ulNumber);
                m_strLastSender = oFrom.GetStringRepresentation();
            }
        }

        CIPv4EndPointAddress Where() const { return CIPv4EndPointAddress("127.0.0.1", static_cast<short>(BoundPort(m_iSocket))); }
        size_t Count() const
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            return m_oNumbers.size();
        }
        std::string LastSender() const
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            return m_strLastSender;
        }

        std::atomic<int> m_iEvents{0};
        std::atomic<int> m_iThrowsLeft{0};

    private:
        bool m_bRead;
        mutable std::mutex m_oMutex;
        std::set<uint32_t> m_oNumbers;
        std::string m_strLastSender;
    };

    class CQuietUnixDatagramEndPoint : public CUnixDatagramEndPoint
    {
    public:
        explicit CQuietUnixDatagramEndPoint(std::string const& roPath) : CUnixDatagramEndPoint(CUnixEndPointAddress(roPath), false) {}
        ~CQuietUnixDatagramEndPoint() override { Deinitialise(); }
        void OnError(int) override {}
        void OnReceivedData() override { ++m_iEvents; }
        void OnReceivedUrgentData() override {}
        std::atomic<int> m_iEvents{0};
    };
}

TEST(DatagramEndPoints, AThousandDatagramsThroughTheMonitorWithNoneLost)
{
    CScopedLog oLog;
    CCountingUDPEndPoint oReceiver;
    CCountingUDPEndPoint oSender;
    ASSERT_TRUE(WaitFor([&] { return oReceiver.GetEventPollingState() == EEVENT_POLLING_REGISTERED; }));
    CIPv4EndPointAddress const oTo = oReceiver.Where();

    unsigned char acPayload[200];
    std::memset(acPayload, 0x5A, sizeof(acPayload));
    for (uint32_t ulNumber = 0; ulNumber < 1000; ++ulNumber)
    {
        std::memcpy(acPayload, &ulNumber, sizeof(ulNumber));
        EXPECT_EQ(oSender.Send(acPayload, sizeof(acPayload), 0, oTo), static_cast<long>(sizeof(acPayload)));
        // Paced in bursts so that the receive queue never overflows; bounded wait.
        if (ulNumber % 50 == 49)
        {
            ASSERT_TRUE(WaitFor([&] { return oReceiver.Count() == ulNumber + 1; })) << "at " << ulNumber;
        }
    }
    ASSERT_TRUE(WaitFor([&] { return oReceiver.Count() == 1000; }));
    EXPECT_EQ(oReceiver.LastSender(), oSender.Where().GetStringRepresentation());
}

TEST(DatagramEndPoints, DeregistrationReturnsPromptlyAndCanBeRepeated)
{
    CScopedLog oLog;
    CCountingUDPEndPoint oEndPoint;
    ASSERT_TRUE(WaitFor([&] { return oEndPoint.GetEventPollingState() == EEVENT_POLLING_REGISTERED; }));

    auto const oStart = std::chrono::steady_clock::now();
    oEndPoint.Deinitialise();
    auto const oTaken = std::chrono::steady_clock::now() - oStart;
    EXPECT_LT(oTaken, std::chrono::milliseconds(1000));
    EXPECT_EQ(oEndPoint.GetEventPollingState(), EEVENT_POLLING_NOT_REGISTERED);

    // Not registered: a warning and no wait. The bound socket can be registered again.
    oEndPoint.Deinitialise();
    EXPECT_TRUE(oLog.m_oLog.Has("W", "invoked while in the EEVENT_POLLING_NOT_REGISTERED state."));
    EXPECT_TRUE(oEndPoint.Initialise());
    ASSERT_TRUE(WaitFor([&] { return oEndPoint.GetEventPollingState() == EEVENT_POLLING_REGISTERED; }));

    CCountingUDPEndPoint oSender;
    uint32_t ulNumber = 7;
    oSender.Send(&ulNumber, sizeof(ulNumber), 0, oEndPoint.Where());
    EXPECT_TRUE(WaitFor([&] { return oEndPoint.Count() == 1; }));
}

// A class derived from a datagram end point can start its events itself once it is whole: until
// then the monitor does not watch it, and what arrived meanwhile waits in the socket.
TEST(DatagramEndPoints, DeferredPollingStartsWithInitialiseAndDeliversWhatCameBefore)
{
    CScopedLog oLog;
    CCountingUDPEndPoint oReceiver(true, EPOLLING_START_DEFERRED);
    CCountingUDPEndPoint oSender;
    uint32_t ulNumber = 3;
    EXPECT_EQ(oSender.Send(&ulNumber, sizeof(ulNumber), 0, oReceiver.Where()), static_cast<long>(sizeof(ulNumber)));
    usleep(300000); // longer than one monitor pass
    EXPECT_EQ(oReceiver.GetEventPollingState(), EEVENT_POLLING_NOT_REGISTERED);
    EXPECT_EQ(oReceiver.m_iEvents, 0);

    EXPECT_TRUE(oReceiver.Initialise());
    EXPECT_TRUE(WaitFor([&] { return oReceiver.Count() == 1; }));
}

TEST(DatagramEndPoints, ReceiveSemanticsPeekEmptyAndZeroLength)
{
    CScopedLog oLog;
    CCountingUDPEndPoint oReceiver(false); // leaves the data for the test to read
    CCountingUDPEndPoint oSender;
    CIPv4EndPointAddress oFrom("0.0.0.0", 0);
    char acBuffer[64];

    EXPECT_EQ(oReceiver.Receive(acBuffer, sizeof(acBuffer), 0, oFrom), 0); // nothing queued
    EXPECT_EQ(oReceiver.Receive(acBuffer, 0, 0, oFrom), 0);
    EXPECT_THROW(oReceiver.Receive(nullptr, 10, 0, oFrom), CNBadPointerException);

    ASSERT_TRUE(WaitFor([&] { return oReceiver.GetEventPollingState() == EEVENT_POLLING_REGISTERED; }));
    oSender.Send("abc", 3, 0, oReceiver.Where());
    ASSERT_TRUE(WaitFor([&] { return oReceiver.m_iEvents > 0; }));
    EXPECT_EQ(oReceiver.Receive(acBuffer, sizeof(acBuffer), MSG_PEEK, oFrom), 3);
    EXPECT_EQ(oFrom.GetStringRepresentation(), oSender.Where().GetStringRepresentation());
    EXPECT_EQ(oReceiver.Receive(acBuffer, sizeof(acBuffer), 0, oFrom), 3);
    EXPECT_EQ(std::string(acBuffer, 3), "abc");

    // Sending 0 bytes sends an empty datagram, which reads back as 0 bytes.
    EXPECT_EQ(oSender.Send("", 0, 0, oReceiver.Where()), 0);
    ASSERT_TRUE(WaitFor([&] { return oReceiver.m_iEvents > 1; }));
    EXPECT_EQ(oReceiver.Receive(acBuffer, sizeof(acBuffer), 0, oFrom), 0);
}

TEST(DatagramEndPoints, UnixDatagramsAndARefusedSendWithItsTrail)
{
    CScopedLog oLog;
    CTemporaryFolder oFolder;
    CQuietUnixDatagramEndPoint oReceiver(oFolder.Path() + "/a");
    CQuietUnixDatagramEndPoint oSender(oFolder.Path() + "/b");
    // Sent once the monitor has taken the receiver in, so that its events never meet a receiver
    // whose own construction is still running.
    ASSERT_TRUE(WaitFor([&] { return oReceiver.GetEventPollingState() == EEVENT_POLLING_REGISTERED; }));
    EXPECT_EQ(oSender.Send("hi", 2, 0, CUnixEndPointAddress(oFolder.Path() + "/a")), 2);
    ASSERT_TRUE(WaitFor([&] { return oReceiver.m_iEvents > 0; }));
    char acBuffer[8];
    CUnixEndPointAddress oFrom("");
    EXPECT_EQ(oReceiver.Receive(acBuffer, sizeof(acBuffer), 0, oFrom), 2);
    EXPECT_EQ(oFrom.GetPath(), oFolder.Path() + "/b");

    try
    {
        oSender.Send("x", 1, 0, CUnixEndPointAddress(oFolder.Path() + "/nobody"));
        FAIL();
    }
    catch (CNCLibErrorException const& roException)
    {
        EXPECT_EQ(roException.GetFailedFunction(), "sendto");
        EXPECT_EQ(roException.GetErrorNumber(), ENOENT);
        EXPECT_EQ(roException.GetContextList(),
                  (std::vector<std::string>{"[CConnectionlessEndPoint::iSend]", "[CUnixDatagramEndPoint::iSend]", "[CUnixDatagramEndPoint::Send]"}));
    }
    EXPECT_TRUE(oLog.m_oLog.Has("C", "[CConnectionlessEndPoint::iSend] ([unix] (path: " + oFolder.Path() + "/b)) failed to send bytes; errno (2 - "));
}

TEST(DatagramEndPoints, AHandlerThatThrowsDoesNotStopTheMonitor)
{
    CScopedLog oLog;
    CCountingUDPEndPoint oReceiver;
    CCountingUDPEndPoint oSender;
    oReceiver.m_iThrowsLeft = 1;
    ASSERT_TRUE(WaitFor([&] { return oReceiver.GetEventPollingState() == EEVENT_POLLING_REGISTERED; }));
    uint32_t ulNumber = 1;
    oSender.Send(&ulNumber, sizeof(ulNumber), 0, oReceiver.Where());
    ASSERT_TRUE(WaitFor([&] { return oReceiver.m_iEvents > 0 && oReceiver.m_iThrowsLeft == 0; }));
    // The first datagram stays queued until the suspension runs out; the next event reads both.
    ulNumber = 2;
    oSender.Send(&ulNumber, sizeof(ulNumber), 0, oReceiver.Where());
    EXPECT_TRUE(WaitFor([&] { return oReceiver.Count() == 2; }));
    EXPECT_TRUE(oLog.m_oLog.Has("C", "[CConnectionlessEndPoint::ServicePollEvents] ([IPv4] (ip: 127.0.0.1) (port: 0)) caught unknown exception."));
    EXPECT_TRUE(oLog.m_oLog.Has("C", "[CEndPointMonitorThread::Run] caught unknown exception while calling 'PollEndPoints()'."));
}

TEST(DatagramEndPoints, EventsOutsideTheRegisteredStateAreDropped)
{
    CScopedLog oLog;
    CCountingUDPEndPoint oEndPoint;
    ASSERT_TRUE(WaitFor([&] { return oEndPoint.GetEventPollingState() == EEVENT_POLLING_REGISTERED; }));
    oEndPoint.Deinitialise();
    int const iEvents = oEndPoint.m_iEvents;
    oEndPoint.ServicePollEvents(POLLIN, timespec{1, 0});
    EXPECT_EQ(oEndPoint.m_iEvents, iEvents);
    EXPECT_TRUE(oLog.m_oLog.Has("W", "received events (00000001) but is not in EEVENT_POLLING_REGISTERED polling state; m_eEventPollingState (0)."));
}

TEST(DatagramEndPoints, IPv6DatagramsOnTheLoopback)
{
    int const iProbe = socket(AF_INET6, SOCK_DGRAM, 0);
    sockaddr_in6 oProbe{};
    oProbe.sin6_family = AF_INET6;
    oProbe.sin6_addr = in6addr_loopback;
    bool const bAvailable = iProbe != -1 && bind(iProbe, reinterpret_cast<sockaddr*>(&oProbe), sizeof(oProbe)) == 0;
    if (iProbe != -1)
        close(iProbe);
    if (!bAvailable)
        GTEST_SKIP() << "no IPv6 loopback on this machine";

    class CIPv6End : public CIPv6_UDPEndPoint
    {
    public:
        CIPv6End() : CIPv6_UDPEndPoint(CIPv6EndPointAddress("::1", 0, 0, 0), false) {}
        ~CIPv6End() override { Deinitialise(); }
        void OnError(int) override {}
        void OnReceivedData() override { ++m_iEvents; }
        void OnReceivedUrgentData() override {}
        CIPv6EndPointAddress Where() const { return CIPv6EndPointAddress("::1", static_cast<short>(BoundPort(m_iSocket)), 0, 0); }
        std::atomic<int> m_iEvents{0};
    };
    CScopedLog oLog;
    CIPv6End oReceiver;
    CIPv6End oSender;
    ASSERT_TRUE(WaitFor([&] { return oReceiver.GetEventPollingState() == EEVENT_POLLING_REGISTERED; }));
    EXPECT_EQ(oSender.Send("six", 3, 0, oReceiver.Where()), 3);
    ASSERT_TRUE(WaitFor([&] { return oReceiver.m_iEvents > 0; }));
    char acBuffer[8];
    CIPv6EndPointAddress oFrom("::", 0, 0, 0);
    EXPECT_EQ(oReceiver.Receive(acBuffer, sizeof(acBuffer), 0, oFrom), 3);
    EXPECT_EQ(oFrom.GetStringRepresentation(), oSender.Where().GetStringRepresentation());
}
