#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

#include "CEndPointMonitor.h"
#include "NetworkingTestSupport.h"

using namespace Networking;
using namespace NetworkingTest;

namespace
{
    class CIdleEndPoint : public CIPv4_UDPEndPoint
    {
    public:
        CIdleEndPoint() : CIPv4_UDPEndPoint(CIPv4EndPointAddress("127.0.0.1", 0), false) {}
        ~CIdleEndPoint() override { Deinitialise(); }
        void OnError(int) override {}
        void OnReceivedData() override { ++m_iEvents; }
        void OnReceivedUrgentData() override {}
        CIPv4EndPointAddress Where() const { return CIPv4EndPointAddress("127.0.0.1", static_cast<short>(BoundPort(m_iSocket))); }
        int Descriptor() const { return m_iSocket; }
        // Closes the socket without telling the monitor, under the mutex that guards the descriptor.
        void CloseBehindTheMonitor()
        {
            CMutexLocker oLock(GetMutex());
            CEndPoint::Deinitialise();
        }
        std::atomic<int> m_iEvents{0};
    };

    bool Registered(CConnectionlessEndPoint const& roEndPoint)
    {
        return roEndPoint.GetEventPollingState() == EEVENT_POLLING_REGISTERED;
    }

    int BrokenClock(timespec*)
    {
        errno = EINVAL;
        return -1;
    }
}

TEST(EndPointMonitor, PollArrayGrowsInStepsOfFive)
{
    CScopedLog oLog;
    std::vector<std::unique_ptr<CIdleEndPoint>> oEndPoints;
    for (int i = 0; i < 6; ++i)
    {
        oEndPoints.emplace_back(new CIdleEndPoint());
        ASSERT_TRUE(WaitFor([&] { return Registered(*oEndPoints.back()); }));
        // The array is rebuilt at the end of the pass that completed the registration: its log
        // line tells when the new capacity is there to be read.
        if (i == 0)
        {
            EXPECT_TRUE(WaitFor([&] {
                return oLog.m_oLog.Has("I", "[CEndPointMonitorThread::ServicePendingAdministration] reallocated poll array with (5) slots.");
            }));
            EXPECT_EQ(CEndPointMonitorThread::GetInstance().GetPollCapacity(), 5UL);
        }
    }
    EXPECT_TRUE(WaitFor([&] {
        return oLog.m_oLog.Has("I", "[CEndPointMonitorThread::ServicePendingAdministration] reallocated poll array with (10) slots.");
    }));
    EXPECT_EQ(CEndPointMonitorThread::GetInstance().GetPollCapacity(), 10UL);

    // Every end point still receives; the array never shrinks.
    oEndPoints.pop_back();
    CIdleEndPoint oSender;
    oSender.Send("x", 1, 0, oEndPoints.front()->Where());
    EXPECT_TRUE(WaitFor([&] { return oEndPoints.front()->m_iEvents > 0; }));
    EXPECT_EQ(CEndPointMonitorThread::GetInstance().GetPollCapacity(), 10UL);
}

TEST(EndPointMonitor, AClockThatCannotBeReadReleasesEverySuspension)
{
    CScopedLog oLog;
    CIdleEndPoint oEndPoint; // reads nothing, so its POLLIN stays suspended after each event
    CIdleEndPoint oSender;
    ASSERT_TRUE(WaitFor([&] { return Registered(oEndPoint); }));
    CEndPointMonitorThread::SetClock(&BrokenClock);
    oSender.Send("x", 1, 0, oEndPoint.Where());
    // With the time read as zero, every suspension ends at once: the unread datagram raises an
    // event on (nearly) every pass rather than every half second.
    EXPECT_TRUE(WaitFor([&] { return oEndPoint.m_iEvents >= 4; }, 2000));
    CEndPointMonitorThread::SetClock(nullptr);
    EXPECT_TRUE(oLog.m_oLog.Has("W", "[CEndPointMonitorThread::ConfigureEventMasks] failed to get the system clock time (22 - Invalid argument)."));
}

TEST(EndPointMonitor, StrayRequestsAndClosedDescriptorsAreReportedNotFatal)
{
    CScopedLog oLog;
    CIdleEndPoint oEndPoint;
    ASSERT_TRUE(WaitFor([&] { return Registered(oEndPoint); }));
    std::string const strAddress = oEndPoint.GetAddress().GetStringRepresentation();

    // A socket closed behind the monitor's back: its slot reports POLLNVAL that nobody claims.
    int const iDescriptor = oEndPoint.Descriptor();
    oEndPoint.CloseBehindTheMonitor();
    EXPECT_TRUE(WaitFor([&] {
        return oLog.m_oLog.Has("W", "failed to locate entry in registered endpoint list for socket descriptor (" +
                                        std::to_string(iDescriptor) + "). Unable to deliver event (00000020).");
    }));

    oEndPoint.Deinitialise();
    EXPECT_EQ(oEndPoint.GetEventPollingState(), EEVENT_POLLING_NOT_REGISTERED);

    // Deregistering an end point that is not registered: the warning, and the completion still runs.
    CEndPointMonitor::DeregisterEndPoint(oEndPoint);
    EXPECT_TRUE(WaitFor([&] {
        return oLog.m_oLog.Has("W", "[CEndPointMonitorThread::ServicePendingAdministration] failed to locate connectionless end point (" +
                                        strAddress + "); not removed.");
    }));
}
