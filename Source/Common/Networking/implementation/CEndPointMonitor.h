#ifndef NETWORKING_CENDPOINTMONITOR_H
#define NETWORKING_CENDPOINTMONITOR_H

#include <poll.h>
#include <time.h>

#include <atomic>
#include <list>

#include "Mutex.h"
#include "Thread.h"

namespace Networking
{
    class CConnectedEndPoint;
    class CConnectionlessEndPoint;

    // Where end points ask to be watched by the process's one monitor thread, to stop being
    // watched, or (stream end points) to be deleted by it. The monitor is created, and its thread
    // started, by the first request.
    class CEndPointMonitor
    {
    public:
        static bool RegisterEndPoint(CConnectedEndPoint& roEndPoint);
        static bool RegisterEndPoint(CConnectionlessEndPoint& roEndPoint);
        // Completes at once, on the calling thread, while the monitor is shutting down.
        static void DeregisterEndPoint(CConnectedEndPoint& roEndPoint);
        static void DeregisterEndPoint(CConnectionlessEndPoint& roEndPoint);
        static bool ScheduleDestruction(CConnectedEndPoint& roEndPoint);

        // Queues a deregistration without ever completing it on the calling thread: false when the
        // monitor is shutting down, so that a caller that holds the end point's mutex can complete
        // it once the mutex is released.
        static bool QueueDeregistration(CConnectedEndPoint& roEndPoint);
    };

    // The monitor thread: takes in queued requests, works out the poll events each end point wants
    // and polls every registered socket for at most 250 ms, handing the returned events to the end
    // points. A request queued while it polls is taken in when the poll ends.
    // A kind of request to the monitor (registration, deregistration, destruction) and its log texts.
    struct SMonitorRequest;

    class CEndPointMonitorThread : public CThread
    {
    public:
        typedef int (*TClock)(timespec* poNow);

        static CEndPointMonitorThread& GetInstance();

        ~CEndPointMonitorThread() override;

        bool RegisterEndPoint(CConnectedEndPoint& roEndPoint);
        bool RegisterEndPoint(CConnectionlessEndPoint& roEndPoint);
        void DeregisterEndPoint(CConnectedEndPoint& roEndPoint);
        void DeregisterEndPoint(CConnectionlessEndPoint& roEndPoint);
        bool ScheduleDestruction(CConnectedEndPoint& roEndPoint);
        bool QueueDeregistration(CConnectedEndPoint& roEndPoint);

        void Run() override;
        void Kill() override;
        void ServiceUnknownException() override;

        void ServicePendingAdministration();
        void ConfigureEventMasks();
        void PollEndPoints();

        CConnectedEndPoint* FindConnectedEndPoint(int iSocket);
        CConnectionlessEndPoint* FindConnectionlessEndPoint(int iSocket);

        // The clock of the poll times (monotonic); tests replace it.
        static void SetClock(TClock pfClock);
        // Slots of the poll array, for diagnostics.
        unsigned long GetPollCapacity() const { return m_ulPollCapacity; }
        // Whether the monitor's thread runs; false when it could not be started.
        bool IsRunning() const { return m_bThreadStarted; }

        // Set once the process-wide instance has been destroyed: later requests are then handled
        // as while shutting down, without touching the instance.
        static bool IsDestroyed();

    private:
        CEndPointMonitorThread();
        CEndPointMonitorThread(CEndPointMonitorThread const&) = delete;
        CEndPointMonitorThread& operator=(CEndPointMonitorThread const&) = delete;

        bool IsShuttingDownLocked() const { return m_bShuttingDown; }
        // Queues a request of the given kind unless the monitor is shutting down; false when refused.
        template <typename TEndPoint>
        bool QueueRequest(SMonitorRequest const& roRequest, std::list<TEndPoint*>& roQueue, CMutex& roQueueMutex, TEndPoint& roEndPoint);
        void ReadClock(timespec& roNow, char const* pszWarning);
        void RebuildPollArray();

        std::list<CConnectedEndPoint*> m_oConnectedRegistrations;
        std::list<CConnectionlessEndPoint*> m_oConnectionlessRegistrations;
        CMutex m_oRegistrationMutex;
        std::list<CConnectedEndPoint*> m_oConnectedDeregistrations;
        std::list<CConnectionlessEndPoint*> m_oConnectionlessDeregistrations;
        CMutex m_oDeregistrationMutex;
        std::list<CConnectedEndPoint*> m_oConnectedDestructions;
        CMutex m_oDestructionMutex;
        std::list<CConnectedEndPoint*> m_oRegisteredConnected;
        std::list<CConnectionlessEndPoint*> m_oRegisteredConnectionless;
        CMutex m_oRegisteredMutex;
        pollfd* m_poPollArray;
        unsigned long m_ulPollCapacity;
        unsigned long m_ulPollSlotsUsed;
        bool m_bShuttingDown;
        CMutex m_oShuttingDownMutex;

        bool m_bThreadStarted;
        std::atomic<bool> m_bStop;
    };
}

#endif
