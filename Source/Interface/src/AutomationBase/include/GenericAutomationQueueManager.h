#pragma once
// A small service client that sends one request at a time: requests (each with a time-out and an
// optional payload that is packed into it just before it is sent) wait in a queue; the worker sends
// the oldest one once nothing is outstanding, and the client's handlers finish the outstanding
// request with HandleResponses. A request that neither an answer nor the proxy's time-out finishes
// is dropped by a fail-safe after its time-out plus 5 seconds, which also reports a server
// disconnect.
//
// The worker waits on a condition between passes; queueing a request, finishing one and stopping
// wake it, so nothing spins. A derived client starts the worker at the end of its own constructor
// (StartWorker) and stops it first thing in its destructor (StopService), so the worker never runs
// while the client is being built or torn down. The owner builds the client under a
// Messaging::CClientMessagingManager::CRegistrationHold, so that no message reaches its handlers
// before all its constructors have run.
#include <time.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "Array.h"
#include "CClientMessagingManager.h"
#include "DeferredLogger.h"
#include "EClientMessagingError.h"
#include "ILog.h"
#include "OSLayer.h"
#include "ZevSocketIO/SocketThread.h"

template <class TProxy, class TData>
class CGenericAutomationQueueManager : public TProxy, public ZevSocketIO::CSocketThread
{
public:
    // The response time-out with which every request is sent, in seconds.
    static constexpr unsigned short g_usSendTimeout = 20;
    // Beyond its own time-out, how long an outstanding request may wait before the fail-safe.
    static constexpr uint64_t g_ullFailsafeGraceMicroseconds = 5000000ULL;

    CGenericAutomationQueueManager(Messaging::CClientMessagingManager& roManager, Logging::ILog& roLog)
        : TProxy(roManager, roLog), ZevSocketIO::CSocketThread(), m_mutQueue(CMutex::enNormalMutex), m_oWake(m_mutQueue), m_bStopping(false)
    {
        SetIterationDelay(0, 0);
    }

    ~CGenericAutomationQueueManager() override
    {
        StopService();
        for (Messaging::CRequest* poRequest : m_aPendingRequests)
            delete poRequest;
        for (TData* poData : m_aPendingData)
            delete poData;
        for (Messaging::CRequest* poRequest : m_aOutstandingRequests)
            delete poRequest;
    }

    // Any thread. The queue owns the request and the payload (which may be null) from now on.
    void QueueRequest(Messaging::CRequest* poRequest, unsigned long ulTimeoutSeconds, TData* poData)
    {
        CMutexLocker oLock(m_mutQueue);
        m_aPendingRequests.Add(poRequest);
        m_aPendingTimeouts.Add(ulTimeoutSeconds);
        m_aPendingData.Add(poData);
        m_oWake.Broadcast();
    }

    // Finishes the outstanding request; called last by every response, NAK and time-out handler.
    void HandleResponses()
    {
        CMutexLocker oLock(m_mutQueue);
        if (m_aOutstandingRequests.IsEmpty())
            return;
        delete m_aOutstandingRequests[0];
        m_aOutstandingRequests.RemoveAt(0);
        m_aOutstandingTimeouts.RemoveAt(0);
        m_aSendTimes.RemoveAt(0);
        m_oWake.Broadcast();
    }

    // One pass of the worker: the fail-safe, then the next request when nothing is outstanding;
    // otherwise a wait until something changes.
    void Do() override
    {
        CMutexLocker oLock(m_mutQueue);
        if (m_bStopping)
            return;
        if (!m_aOutstandingRequests.IsEmpty())
        {
            uint64_t const ullLimit = static_cast<uint64_t>(m_aOutstandingTimeouts[0]) * 1000000ULL + g_ullFailsafeGraceMicroseconds;
            uint64_t const ullWaited = Now() - m_aSendTimes[0];
            if (ullWaited <= ullLimit)
            {
                Wait(ullLimit - ullWaited);
                return;
            }
            Log(1, CDeferredLogger::enDFB, "FAILSAFE LIST PURGE **************************\n");
            for (Messaging::CRequest* poRequest : m_aOutstandingRequests)
                delete poRequest;
            m_aOutstandingRequests.clear();
            m_aOutstandingTimeouts.clear();
            m_aSendTimes.clear();
            m_mutQueue.Unlock();
            this->ServerDisconnectEvent();
            m_mutQueue.Lock();
            if (m_bStopping)
                return;
        }
        if (m_aPendingRequests.IsEmpty())
        {
            Wait(g_ullIdleWaitMicroseconds);
            return;
        }
        Messaging::CRequest* poRequest = m_aPendingRequests[0];
        unsigned long const ulTimeout = m_aPendingTimeouts.IsEmpty() ? 0 : m_aPendingTimeouts[0];
        TData* poData = m_aPendingData.IsEmpty() ? nullptr : m_aPendingData[0];
        m_aPendingRequests.RemoveAt(0);
        if (!m_aPendingTimeouts.IsEmpty())
            m_aPendingTimeouts.RemoveAt(0);
        if (!m_aPendingData.IsEmpty())
            m_aPendingData.RemoveAt(0);
        if (poData != nullptr)
        {
            m_mutQueue.Unlock();
            this->DoRequestProcessing(poRequest, poData);
            m_mutQueue.Lock();
        }
        Messaging::EClientMessagingError const eSent = TProxy::Send(*poRequest, g_usSendTimeout);
        delete poData;
        if (eSent == Messaging::ECLIENT_ERR_BUSY_TRY_LATER)
        {
            // The proxy is still finishing the previous answer on the messaging thread: the
            // request goes back to the head of the queue (already packed) and is sent on the next
            // pass rather than being taken for sent and held until the fail-safe.
            m_aPendingRequests.InsertAt(0, poRequest);
            m_aPendingTimeouts.InsertAt(0, ulTimeout);
            m_aPendingData.InsertAt(0, nullptr);
            Wait(g_ullBusyRetryMicroseconds);
            return;
        }
        if (eSent == Messaging::ECLIENT_ERR_NO_ERROR)
            Log(1, CDeferredLogger::enGeneral, "Send REQ...\n");
        // Outstanding also when the send failed: the fail-safe then releases the queue.
        m_aOutstandingRequests.Add(poRequest);
        m_aOutstandingTimeouts.Add(ulTimeout);
        m_aSendTimes.Add(Now());
    }

    virtual void DoRequestProcessing(Messaging::CRequest*, TData*) {}
    virtual void ResetCachedState() {}
    Messaging::EClientMessagingError ServerChangeEvent() override { return Messaging::ECLIENT_ERR_NO_ERROR; }
    Messaging::EClientMessagingError ServerDisconnectEvent() override { return Messaging::ECLIENT_ERR_NO_ERROR; }

    size_t GetPendingCount()
    {
        CMutexLocker oLock(m_mutQueue);
        return m_aPendingRequests.size();
    }
    size_t GetOutstandingCount()
    {
        CMutexLocker oLock(m_mutQueue);
        return m_aOutstandingRequests.size();
    }
    // The message ids of the requests waiting to be sent, oldest first.
    std::vector<unsigned char> GetPendingMessageIDs()
    {
        CMutexLocker oLock(m_mutQueue);
        std::vector<unsigned char> aIDs;
        for (Messaging::CRequest const* poRequest : m_aPendingRequests)
            aIDs.push_back(poRequest->GetMessageID());
        return aIDs;
    }

    // The clock of the fail-safe, in microseconds (monotonic); tests may replace it.
    static uint64_t (*s_pfnNow)();

protected:
    // At the end of the most derived constructor: the worker runs with default scheduling.
    bool StartWorker() { return Start(-1); }

    // First thing in the most derived destructor: stops and joins the worker, then withdraws the
    // proxy so that no handler runs afterwards. Idempotent.
    void StopService()
    {
        {
            CMutexLocker oLock(m_mutQueue);
            m_bStopping = true;
            m_oWake.Broadcast();
        }
        Stop();
        TProxy::Detach();
    }

    // The outstanding request (the oldest sent and not finished), or null. Call under no lock.
    template <typename TCall>
    void WithOutstandingRequest(TCall const& roCall)
    {
        CMutexLocker oLock(m_mutQueue);
        roCall(m_aOutstandingRequests.IsEmpty() ? nullptr : m_aOutstandingRequests[0]);
    }

    // Wakes the worker (after work was handed to it by a derived client).
    void WakeWorker()
    {
        CMutexLocker oLock(m_mutQueue);
        m_oWake.Broadcast();
    }

    static void Log(int nSeverity, int nModule, char const* pszText)
    {
        if (CDeferredLogger* poLogger = GetLogger())
            poLogger->LogMessage(nSeverity, nModule, "%s", pszText);
    }

private:
    static constexpr uint64_t g_ullIdleWaitMicroseconds = 1000000ULL;
    static constexpr uint64_t g_ullBusyRetryMicroseconds = 10000ULL;

    static uint64_t MonotonicMicroseconds()
    {
        timespec oNow{};
        clock_gettime(CLOCK_MONOTONIC, &oNow);
        return static_cast<uint64_t>(oNow.tv_sec) * 1000000ULL + static_cast<uint64_t>(oNow.tv_nsec) / 1000ULL;
    }
    static uint64_t Now() { return s_pfnNow(); }

    // Called with the queue lock held; at most a second, so a clock set by a test is seen soon.
    void Wait(uint64_t ullMicroseconds)
    {
        if (ullMicroseconds > g_ullIdleWaitMicroseconds)
            ullMicroseconds = g_ullIdleWaitMicroseconds;
        bool bTimedOut = false;
        m_oWake.Wait(static_cast<unsigned long>(ullMicroseconds / 1000000ULL), static_cast<unsigned long>((ullMicroseconds % 1000000ULL) * 1000ULL),
                     bTimedOut);
    }

    CArray<Messaging::CRequest*> m_aPendingRequests;
    CArray<Messaging::CRequest*> m_aOutstandingRequests;
    CArray<TData*> m_aPendingData;
    CMutex m_mutQueue;
    CConditionVariable m_oWake;
    CArray<uint64_t> m_aSendTimes;
    CArray<unsigned long> m_aPendingTimeouts;
    CArray<unsigned long> m_aOutstandingTimeouts;
    bool m_bStopping;
};

template <class TProxy, class TData>
uint64_t (*CGenericAutomationQueueManager<TProxy, TData>::s_pfnNow)() = &CGenericAutomationQueueManager<TProxy, TData>::MonotonicMicroseconds;
