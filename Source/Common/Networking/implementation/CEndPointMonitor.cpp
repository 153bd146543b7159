#include "CEndPointMonitor.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "CConnectedEndPoint.h"
#include "CConnectionlessEndPoint.h"
#include "CNetworkingLog.h"
#include "NErrorText.h"
#include "NetworkingSupport.h"

namespace Networking
{
    namespace
    {
        int const g_iPollTimeoutMilliseconds = 250;

        int ReadMonotonicClock(timespec* poNow)
        {
            return clock_gettime(CLOCK_MONOTONIC, poNow);
        }

        std::atomic<CEndPointMonitorThread::TClock> g_pfClock(&ReadMonotonicClock);
        std::atomic<bool> g_bInstanceDestroyed(false);

        template <typename TEndPoint>
        std::string AddressText(TEndPoint& roEndPoint)
        {
            return roEndPoint.GetAddressText();
        }

    }

    struct SMonitorRequest
    {
        char const* pszOperation;
        char const* pszRefused;
        bool bRefusalCritical;
        char const* pszQueued;

        void LogRefused(std::string const& roAddress) const
        {
            if (bRefusalCritical)
                CNetworkingLog::LogCritical("%s cannot %s endpoint (%s) as shutting down flag is set.", pszOperation, pszRefused, roAddress.c_str());
            else
                CNetworkingLog::LogInformation("%s cannot %s endpoint (%s) as shutting down flag is set.", pszOperation, pszRefused,
                                               roAddress.c_str());
        }
    };

    namespace
    {
        SMonitorRequest const g_oRegistration{"[CEndPointMonitorThread::RegisterEndPoint]", "register", true, "registering"};
        SMonitorRequest const g_oDeregistration{"[CEndPointMonitorThread::DeregisterEndPoint]", "deregister of", false, "deregistering"};
        SMonitorRequest const g_oDestruction{"[CEndPointMonitorThread::ScheduleDestruction]", "schedule", true, "sheduling"};

        // Registers the end points taken out of a registration queue; pszKind ("connected",
        // "connectionless") names them in the log lines. True when any was added.
        template <typename TEndPoint>
        bool AddEndPoints(std::list<TEndPoint*> const& roRequests, std::list<TEndPoint*>& roRegistered, char const* pszKind)
        {
            bool bChanged = false;
            for (TEndPoint* poEndPoint : roRequests)
            {
                if (poEndPoint == nullptr)
                {
                    CNetworkingLog::LogWarning("[CEndPointMonitorThread::ServicePendingAdministration] endpoint removed from %s registration list is null (%08x).",
                                               pszKind, 0u);
                    continue;
                }
                roRegistered.push_back(poEndPoint);
                poEndPoint->StartPollingForEventsComplete();
                CNetworkingLog::LogInformation("[CEndPointMonitorThread::ServicePendingAdministration] adding %s endpoint (%s).", pszKind,
                                               AddressText(*poEndPoint).c_str());
                bChanged = true;
            }
            return bChanged;
        }

        // Deregisters the end points taken out of a deregistration or destruction queue (pszList
        // names it) and completes each one; then rtAfter(end point, address) runs for it.
        // pszNotFoundTail ends the line of an end point that was not registered. True when any
        // was removed.
        template <typename TEndPoint, typename TAfter>
        bool RemoveEndPoints(std::list<TEndPoint*> const& roRequests, std::list<TEndPoint*>& roRegistered, char const* pszKind,
                             char const* pszList, char const* pszNotFoundTail, TAfter&& rtAfter)
        {
            bool bChanged = false;
            for (TEndPoint* poEndPoint : roRequests)
            {
                if (poEndPoint == nullptr)
                {
                    CNetworkingLog::LogWarning("[CEndPointMonitorThread::ServicePendingAdministration] %s endpoint removed from %s list is null (%08x).",
                                               pszKind, pszList, 0u);
                    continue;
                }
                std::string const strAddress = AddressText(*poEndPoint);
                auto oFound = std::find(roRegistered.begin(), roRegistered.end(), poEndPoint);
                if (oFound != roRegistered.end())
                {
                    roRegistered.erase(oFound);
                    CNetworkingLog::LogInformation("[CEndPointMonitorThread::ServicePendingAdministration] removing %s end point (%s).", pszKind,
                                                   strAddress.c_str());
                    bChanged = true;
                }
                else
                    CNetworkingLog::LogWarning("[CEndPointMonitorThread::ServicePendingAdministration] failed to locate %s end point (%s)%s.", pszKind,
                                               strAddress.c_str(), pszNotFoundTail);
                // The completion may release a waiting owner, who may destroy the end point at once.
                poEndPoint->StopPollingForEventsComplete();
                rtAfter(poEndPoint, strAddress);
            }
            return bChanged;
        }
    }

    // ---- static entry ----

    bool CEndPointMonitor::RegisterEndPoint(CConnectedEndPoint& roEndPoint)
    {
        if (CEndPointMonitorThread::IsDestroyed())
        {
            g_oRegistration.LogRefused(AddressText(roEndPoint));
            return false;
        }
        return CEndPointMonitorThread::GetInstance().RegisterEndPoint(roEndPoint);
    }

    bool CEndPointMonitor::RegisterEndPoint(CConnectionlessEndPoint& roEndPoint)
    {
        if (CEndPointMonitorThread::IsDestroyed())
        {
            g_oRegistration.LogRefused(AddressText(roEndPoint));
            return false;
        }
        return CEndPointMonitorThread::GetInstance().RegisterEndPoint(roEndPoint);
    }

    void CEndPointMonitor::DeregisterEndPoint(CConnectedEndPoint& roEndPoint)
    {
        if (!QueueDeregistration(roEndPoint))
            roEndPoint.StopPollingForEventsComplete();
    }

    void CEndPointMonitor::DeregisterEndPoint(CConnectionlessEndPoint& roEndPoint)
    {
        if (CEndPointMonitorThread::IsDestroyed())
        {
            g_oDeregistration.LogRefused(AddressText(roEndPoint));
            roEndPoint.StopPollingForEventsComplete();
            return;
        }
        CEndPointMonitorThread::GetInstance().DeregisterEndPoint(roEndPoint);
    }

    bool CEndPointMonitor::ScheduleDestruction(CConnectedEndPoint& roEndPoint)
    {
        if (CEndPointMonitorThread::IsDestroyed())
        {
            g_oDestruction.LogRefused(AddressText(roEndPoint));
            return false;
        }
        return CEndPointMonitorThread::GetInstance().ScheduleDestruction(roEndPoint);
    }

    bool CEndPointMonitor::QueueDeregistration(CConnectedEndPoint& roEndPoint)
    {
        if (CEndPointMonitorThread::IsDestroyed())
        {
            g_oDeregistration.LogRefused(AddressText(roEndPoint));
            return false;
        }
        return CEndPointMonitorThread::GetInstance().QueueDeregistration(roEndPoint);
    }

    // ---- the monitor ----

    CEndPointMonitorThread& CEndPointMonitorThread::GetInstance()
    {
        static CEndPointMonitorThread g_oInstance;
        return g_oInstance;
    }

    bool CEndPointMonitorThread::IsDestroyed()
    {
        return g_bInstanceDestroyed.load();
    }

    void CEndPointMonitorThread::SetClock(TClock pfClock)
    {
        g_pfClock.store(pfClock != nullptr ? pfClock : &ReadMonotonicClock);
    }

    CEndPointMonitorThread::CEndPointMonitorThread()
        : CThread(), m_oRegistrationMutex(CMutex::enNormalMutex), m_oDeregistrationMutex(CMutex::enNormalMutex),
          m_oDestructionMutex(CMutex::enNormalMutex), m_oRegisteredMutex(CMutex::enNormalMutex), m_poPollArray(nullptr),
          m_ulPollCapacity(0), m_ulPollSlotsUsed(0), m_bShuttingDown(false), m_oShuttingDownMutex(CMutex::enNormalMutex),
          m_bThreadStarted(false), m_bStop(false)
    {
        // Real-time scheduling needs privileges; without them the thread runs with normal
        // scheduling. A thread that cannot be started at all leaves the monitor refusing requests,
        // so that nobody waits for a completion that would never come.
        m_bThreadStarted = ThreadCreateSoftRt("Networking Event Monitor", 6, this) ||
                           ThreadCreateNonRt("Networking Event Monitor", this);
        if (!m_bThreadStarted)
        {
            CMutexLocker oLock(m_oShuttingDownMutex);
            m_bShuttingDown = true;
            CNetworkingLog::LogCritical("[CEndPointMonitorThread::CEndPointMonitorThread] failed to start the monitor thread; end points will not be polled.");
            std::fprintf(stderr, "[CEndPointMonitorThread::CEndPointMonitorThread] failed to start the monitor thread.\n");
        }
        CNetworkingLog::LogDebug("[CEndPointMonitorThread::CEndPointMonitorThread]");
    }

    CEndPointMonitorThread::~CEndPointMonitorThread()
    {
        CNetworkingLog::LogDebug("[CEndPointMonitorThread::~CEndPointMonitorThread] entered.");
        {
            CMutexLocker oLock(m_oShuttingDownMutex);
            m_bShuttingDown = true;
        }
        if (m_bThreadStarted)
        {
            m_bStop = true;
            ThreadKill();
            ThreadWait();
        }
        ServicePendingAdministration();
        {
            CMutexLocker oLock(m_oRegisteredMutex);
            if (!m_oRegisteredConnected.empty())
            {
                unsigned long const ulCount = m_oRegisteredConnected.size();
                CNetworkingLog::LogWarning("[CEndPointMonitorThread::~CEndPointMonitorThread] (%lu) connected endpoints still registered.", ulCount);
                std::printf("[CEndPointMonitorThread::~CEndPointMonitorThread] (%lu) connected endpoints still registered.\n", ulCount);
            }
            if (!m_oRegisteredConnectionless.empty())
            {
                unsigned long const ulCount = m_oRegisteredConnectionless.size();
                CNetworkingLog::LogWarning("[CEndPointMonitorThread::~CEndPointMonitorThread] (%lu) connectionless endpoints still registered.", ulCount);
                std::printf("[CEndPointMonitorThread::~CEndPointMonitorThread] (%lu) connectionless endpoints still registered.\n", ulCount);
            }
        }
        CNetworkingLog::LogDebug("[CEndPointMonitorThread::~CEndPointMonitorThread] exited.");
        delete[] m_poPollArray;
        m_poPollArray = nullptr;
        g_bInstanceDestroyed = true;
    }

    // ---- requests (callers' threads) ----

    template <typename TEndPoint>
    bool CEndPointMonitorThread::QueueRequest(SMonitorRequest const& roRequest, std::list<TEndPoint*>& roQueue, CMutex& roQueueMutex,
                                              TEndPoint& roEndPoint)
    {
        CMutexLocker oShutdown(m_oShuttingDownMutex);
        if (m_bShuttingDown)
        {
            roRequest.LogRefused(AddressText(roEndPoint));
            return false;
        }
        CMutexLocker oQueue(roQueueMutex);
        roQueue.push_back(&roEndPoint);
        CNetworkingLog::LogInformation("%s %s end point (%s).", roRequest.pszOperation, roRequest.pszQueued, AddressText(roEndPoint).c_str());
        return true;
    }

    bool CEndPointMonitorThread::RegisterEndPoint(CConnectedEndPoint& roEndPoint)
    {
        return QueueRequest(g_oRegistration, m_oConnectedRegistrations, m_oRegistrationMutex, roEndPoint);
    }

    bool CEndPointMonitorThread::RegisterEndPoint(CConnectionlessEndPoint& roEndPoint)
    {
        return QueueRequest(g_oRegistration, m_oConnectionlessRegistrations, m_oRegistrationMutex, roEndPoint);
    }

    bool CEndPointMonitorThread::QueueDeregistration(CConnectedEndPoint& roEndPoint)
    {
        return QueueRequest(g_oDeregistration, m_oConnectedDeregistrations, m_oDeregistrationMutex, roEndPoint);
    }

    void CEndPointMonitorThread::DeregisterEndPoint(CConnectedEndPoint& roEndPoint)
    {
        if (!QueueDeregistration(roEndPoint))
            roEndPoint.StopPollingForEventsComplete();
    }

    void CEndPointMonitorThread::DeregisterEndPoint(CConnectionlessEndPoint& roEndPoint)
    {
        if (!QueueRequest(g_oDeregistration, m_oConnectionlessDeregistrations, m_oDeregistrationMutex, roEndPoint))
            roEndPoint.StopPollingForEventsComplete();
    }

    bool CEndPointMonitorThread::ScheduleDestruction(CConnectedEndPoint& roEndPoint)
    {
        return QueueRequest(g_oDestruction, m_oConnectedDestructions, m_oDestructionMutex, roEndPoint);
    }

    // ---- the thread ----

    void CEndPointMonitorThread::Run()
    {
        CNetworkingLog::LogDebug("[CEndPointMonitorThread::Run] started");
        do
        {
            // One pass under the registered-set mutex. A failure inside a pass (an event handler
            // that throws, for example) is logged and the thread carries on with the next pass, so
            // that events keep flowing and waiting callers are still released.
            CMutexLocker oLock(m_oRegisteredMutex);
            try
            {
                ServicePendingAdministration();
            }
            catch (...)
            {
                CNetworkingLog::LogCritical("[CEndPointMonitorThread::Run] caught unknown exception while calling 'ServicePendingAdministration()'.");
            }
            try
            {
                ConfigureEventMasks();
            }
            catch (...)
            {
                CNetworkingLog::LogCritical("[CEndPointMonitorThread::Run] caught unknown exception while calling 'ConfigureEventMasks()'.");
            }
            try
            {
                PollEndPoints();
            }
            catch (...)
            {
                CNetworkingLog::LogCritical("[CEndPointMonitorThread::Run] caught unknown exception while calling 'PollEndPoints()'.");
            }
        } while (!IsKillRequested() && !m_bStop);
        CNetworkingLog::LogDebug("[CEndPointMonitorThread::Run] stopped");
    }

    void CEndPointMonitorThread::Kill()
    {
        CNetworkingLog::LogDebug("[CEndPointMonitorThread::Kill]");
    }

    void CEndPointMonitorThread::ServiceUnknownException()
    {
        CThread::ServiceUnknownException();
        CNetworkingLog::LogDebug("[CEndPointMonitorThread::ServiceUnknownException] thread (%08x) caught an unknown exception.",
                                 PointerBits(this));
    }

    void CEndPointMonitorThread::ServicePendingAdministration()
    {
        bool bChanged = false;

        // Each queue is taken out under its mutex and worked through after releasing it: the
        // completions take the end point's mutex, and a thread that holds that mutex may be queueing
        // a request at the same moment.
        std::list<CConnectedEndPoint*> oConnected;
        std::list<CConnectionlessEndPoint*> oConnectionless;
        {
            CMutexLocker oQueue(m_oRegistrationMutex);
            oConnected.swap(m_oConnectedRegistrations);
            oConnectionless.swap(m_oConnectionlessRegistrations);
        }
        bChanged |= AddEndPoints(oConnected, m_oRegisteredConnected, "connected");
        bChanged |= AddEndPoints(oConnectionless, m_oRegisteredConnectionless, "connectionless");

        oConnected.clear();
        oConnectionless.clear();
        {
            CMutexLocker oQueue(m_oDeregistrationMutex);
            oConnected.swap(m_oConnectedDeregistrations);
            oConnectionless.swap(m_oConnectionlessDeregistrations);
        }
        auto const fnNothingMore = [](auto*, std::string const&) {};
        bChanged |= RemoveEndPoints(oConnected, m_oRegisteredConnected, "connected", "deregistration", "; not removed", fnNothingMore);
        bChanged |= RemoveEndPoints(oConnectionless, m_oRegisteredConnectionless, "connectionless", "deregistration", "; not removed",
                                    fnNothingMore);

        oConnected.clear();
        {
            CMutexLocker oQueue(m_oDestructionMutex);
            oConnected.swap(m_oConnectedDestructions);
        }
        bChanged |= RemoveEndPoints(oConnected, m_oRegisteredConnected, "connected", "destruction", "",
                                    [](CConnectedEndPoint* poEndPoint, std::string const& roAddress) {
                                        CNetworkingLog::LogInformation("[CEndPointMonitorThread::ServicePendingAdministration] deleting connected end point (%s).",
                                                                       roAddress.c_str());
                                        delete poEndPoint;
                                    });

        if (bChanged)
            RebuildPollArray();
    }

    void CEndPointMonitorThread::RebuildPollArray()
    {
        unsigned long const ulCount = m_oRegisteredConnected.size() + m_oRegisteredConnectionless.size();
        if (ulCount > m_ulPollCapacity)
        {
            unsigned long const ulCapacity = (ulCount / 5) * 5 + 5;
            pollfd* poArray = new pollfd[ulCapacity];
            delete[] m_poPollArray;
            m_poPollArray = poArray;
            m_ulPollCapacity = ulCapacity;
            CNetworkingLog::LogInformation("[CEndPointMonitorThread::ServicePendingAdministration] reallocated poll array with (%d) slots.",
                                           static_cast<int>(ulCapacity));
        }
        unsigned long ulSlot = 0;
        for (CConnectedEndPoint* poEndPoint : m_oRegisteredConnected)
        {
            CMutexLocker oLock(poEndPoint->GetMutex());
            m_poPollArray[ulSlot].fd = poEndPoint->m_iSocket;
            m_poPollArray[ulSlot].events = POLLIN | POLLPRI | POLLOUT;
            m_poPollArray[ulSlot].revents = 0;
            ++ulSlot;
        }
        for (CConnectionlessEndPoint* poEndPoint : m_oRegisteredConnectionless)
        {
            CMutexLocker oLock(poEndPoint->GetMutex());
            m_poPollArray[ulSlot].fd = poEndPoint->m_iSocket;
            m_poPollArray[ulSlot].events = POLLIN | POLLPRI;
            m_poPollArray[ulSlot].revents = 0;
            ++ulSlot;
        }
        m_ulPollSlotsUsed = ulSlot;
    }

    void CEndPointMonitorThread::ReadClock(timespec& roNow, char const* pszWarning)
    {
        TClock const pfClock = g_pfClock.load();
        if (pfClock(&roNow) != 0)
        {
            int const iError = errno;
            CNetworkingLog::LogWarning(pszWarning, iError, ErrorText(iError).c_str());
            roNow = timespec{0, 0};
        }
    }

    void CEndPointMonitorThread::ConfigureEventMasks()
    {
        timespec oNow;
        ReadClock(oNow, "[CEndPointMonitorThread::ConfigureEventMasks] failed to get the system clock time (%d - %s).");
        auto const fConfigure = [&](CEndPoint& roEndPoint, short sMask) {
            int iSocket;
            {
                CMutexLocker oLock(roEndPoint.GetMutex());
                iSocket = roEndPoint.m_iSocket;
            }
            for (unsigned long ulSlot = 0; ulSlot < m_ulPollSlotsUsed; ++ulSlot)
                if (m_poPollArray[ulSlot].fd == iSocket)
                {
                    m_poPollArray[ulSlot].events = static_cast<short>(roEndPoint.GetActivePollEvents(oNow) & sMask);
                    break;
                }
        };
        for (CConnectedEndPoint* poEndPoint : m_oRegisteredConnected)
            fConfigure(*poEndPoint, POLLIN | POLLPRI | POLLOUT);
        for (CConnectionlessEndPoint* poEndPoint : m_oRegisteredConnectionless)
            fConfigure(*poEndPoint, POLLIN | POLLPRI);
    }

    void CEndPointMonitorThread::PollEndPoints()
    {
        int const iResult = poll(m_poPollArray, m_ulPollSlotsUsed, g_iPollTimeoutMilliseconds);
        if (iResult < 0)
        {
            int const iError = errno;
            CNetworkingLog::LogCritical("[CEndPointMonitorThread::PollEndPoints] poll failed; errno (%d - %s).", iError, ErrorText(iError).c_str());
            return;
        }
        if (iResult == 0)
            return;

        timespec oNow;
        ReadClock(oNow, "[CEndPointMonitorThread::PollEndPoints] failed to get the system clock time (%d - %s).");
        for (unsigned long ulSlot = 0; ulSlot < m_ulPollSlotsUsed; ++ulSlot)
        {
            pollfd& roSlot = m_poPollArray[ulSlot];
            if (roSlot.revents == 0)
                continue;
            short const sEvents = roSlot.revents;
            roSlot.revents = 0;
            if (CConnectedEndPoint* poConnected = FindConnectedEndPoint(roSlot.fd))
                poConnected->ServicePollEvents(sEvents, oNow);
            else if (CConnectionlessEndPoint* poConnectionless = FindConnectionlessEndPoint(roSlot.fd))
                poConnectionless->ServicePollEvents(sEvents, oNow);
            else
                CNetworkingLog::LogWarning("[CEndPointMonitorThread::PollEndPoints] failed to locate entry in registered endpoint list for socket descriptor (%d). Unable to deliver event (%08x).",
                                           roSlot.fd, static_cast<unsigned int>(static_cast<unsigned short>(sEvents)));
        }
    }

    CConnectedEndPoint* CEndPointMonitorThread::FindConnectedEndPoint(int iSocket)
    {
        for (CConnectedEndPoint* poEndPoint : m_oRegisteredConnected)
            if (poEndPoint->CompareSocketDescriptor(iSocket))
                return poEndPoint;
        return nullptr;
    }

    CConnectionlessEndPoint* CEndPointMonitorThread::FindConnectionlessEndPoint(int iSocket)
    {
        for (CConnectionlessEndPoint* poEndPoint : m_oRegisteredConnectionless)
            if (poEndPoint->CompareSocketDescriptor(iSocket))
                return poEndPoint;
        return nullptr;
    }
}
