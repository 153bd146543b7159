#pragma once
// The request queue of the smaller service clients: requests wait in a queue, each with its
// time-out in seconds and an optional data object that is worked into the request just before it
// is sent; a socket worker thread sends the oldest one whenever no request is outstanding, and the
// client's answer handlers retire the outstanding request (HandleResponses). A request that no
// answer and no time-out retires is dropped by a fail-safe once its time-out plus five seconds have
// passed, which the client learns as a lost server (ServerDisconnectEvent).
//
// The worker sleeps on a condition between passes; queueing, retiring and WakeWorker wake it. The
// owner starts it once the client is built (StartWorker), and the client stops it first in its
// destructor (StopService), so that the worker and the messaging threads never reach a client that
// is not yet built or already being torn down.
#include <time.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "CClientMessagingManager.h"
#include "CInterfaceProxy.h"
#include "ConditionVariable.h"
#include "DeferredLogger.h"
#include "EClientMessagingError.h"
#include "ILog.h"
#include "Mutex.h"
#include "ZevSocketIO/SocketThread.h"

template <class TProxy, class TData>
class CGenericAutomationQueueManager : public TProxy, public ZevSocketIO::CSocketThread
{
public:
    // The messaging layer's response alarm of every request, in seconds.
    static constexpr unsigned short cusSendTimeoutSeconds = 20;
    // How long an outstanding request may outlive its own time-out before the fail-safe drops it.
    static constexpr uint64_t cullFailsafeGraceMicroseconds = 5000000ULL;

    CGenericAutomationQueueManager(Messaging::CClientMessagingManager& manager, Logging::ILog& log)
        : TProxy(manager, log), ZevSocketIO::CSocketThread(), m_oQueueMutex(CMutex::enNormalMutex), m_oWake(m_oQueueMutex)
    {
        SetIterationDelay(0, 0);
    }

    ~CGenericAutomationQueueManager() override
    {
        StopService();
        for (SEntry& entry : m_aQueue)
            Release(entry);
        for (SEntry& entry : m_aOutstanding)
            Release(entry);
    }

    CGenericAutomationQueueManager(const CGenericAutomationQueueManager&) = delete;
    CGenericAutomationQueueManager& operator=(const CGenericAutomationQueueManager&) = delete;

    // Any thread. The queue owns the request and the data (which may be null) from now on.
    void QueueRequest(Messaging::CRequest* request, unsigned long timeoutSeconds, TData* data)
    {
        if (request == nullptr) {
            delete data;
            return;
        }
        CMutexLocker lock(m_oQueueMutex);
        m_aQueue.push_back(SEntry{request, timeoutSeconds, data, 0});
        WakeLocked();
    }

    // Retires the oldest outstanding request; every response, NAK and time-out handler ends with it.
    void HandleResponses()
    {
        CMutexLocker lock(m_oQueueMutex);
        if (m_aOutstanding.empty())
            return;
        Release(m_aOutstanding.front());
        m_aOutstanding.pop_front();
        WakeLocked();
    }

    // One worker pass: the queue, then a wait until there is something to do.
    void Do() override
    {
        RunQueuePass();
        WaitForWork();
    }

    virtual void DoRequestProcessing(Messaging::CRequest*, TData*) {}
    virtual void ResetCachedState() {}
    Messaging::EClientMessagingError ServerChangeEvent() override { return Messaging::ECLIENT_ERR_NO_ERROR; }
    Messaging::EClientMessagingError ServerDisconnectEvent() override { return Messaging::ECLIENT_ERR_NO_ERROR; }

    size_t GetQueuedCount()
    {
        CMutexLocker lock(m_oQueueMutex);
        return m_aQueue.size();
    }
    size_t GetOutstandingCount()
    {
        CMutexLocker lock(m_oQueueMutex);
        return m_aOutstanding.size();
    }
    // The message ids of the queued requests, oldest first.
    std::vector<unsigned char> GetQueuedMessageIDs()
    {
        CMutexLocker lock(m_oQueueMutex);
        std::vector<unsigned char> ids;
        for (const SEntry& entry : m_aQueue)
            ids.push_back(static_cast<unsigned char>(entry.pRequest->GetMessageID()));
        return ids;
    }

    // The fail-safe's clock in microseconds (monotonic); tests may replace it.
    static uint64_t (*s_pfnNow)();

    // Once the client is built: the worker runs with the caller's scheduling.
    bool StartWorker() { return Start(-1); }

protected:
    // First in the most derived destructor: stops and joins the worker, then withdraws the proxy
    // from the messaging layer so that no handler runs afterwards. Idempotent; never call it from
    // a handler or from the worker.
    void StopService()
    {
        {
            CMutexLocker lock(m_oQueueMutex);
            m_bStopping = true;
            WakeLocked();
        }
        Stop();
        TProxy::Detach();
    }

    // Sends the next request, or drops what the fail-safe finds stalled.
    void RunQueuePass()
    {
        CMutexLocker lock(m_oQueueMutex);
        if (m_bStopping)
            return;
        if (!m_aOutstanding.empty()) {
            const SEntry& oldest = m_aOutstanding.front();
            const uint64_t limit = static_cast<uint64_t>(oldest.ulTimeoutSeconds) * 1000000ULL + cullFailsafeGraceMicroseconds;
            if (s_pfnNow() - oldest.ullSentAt <= limit)
                return;
            GetLogger()->LogMessage(1, CDeferredLogger::enDFB, "FAILSAFE LIST PURGE **************************\n");
            for (SEntry& entry : m_aOutstanding)
                Release(entry);
            m_aOutstanding.clear();
            m_oQueueMutex.Unlock();
            this->ServerDisconnectEvent();
            m_oQueueMutex.Lock();
            if (m_bStopping || !m_aOutstanding.empty())
                return;
        }
        if (m_aQueue.empty())
            return;
        SEntry entry = m_aQueue.front();
        m_aQueue.pop_front();
        if (entry.pData != nullptr) {
            m_oQueueMutex.Unlock();
            this->DoRequestProcessing(entry.pRequest, entry.pData);
            m_oQueueMutex.Lock();
            delete entry.pData;
            entry.pData = nullptr;
        }
        const Messaging::EClientMessagingError sent = TProxy::Send(*entry.pRequest, cusSendTimeoutSeconds);
        if (sent == Messaging::ECLIENT_ERR_BUSY_TRY_LATER) {
            // The proxy is still busy with an answer on the messaging thread: the request goes back
            // to the head of the queue and is sent on a later pass, not taken for sent.
            m_aQueue.push_front(entry);
            m_bRetrySoon = true;
            return;
        }
        if (sent == Messaging::ECLIENT_ERR_NO_ERROR)
            GetLogger()->LogMessage(1, CDeferredLogger::enGeneral, "Send REQ...\n");
        // Outstanding also when it could not be sent: the fail-safe then reports the lost server.
        entry.ullSentAt = s_pfnNow();
        m_aOutstanding.push_back(entry);
    }

    // Sleeps until woken or until the fail-safe or a retry is due (at most a second).
    void WaitForWork()
    {
        CMutexLocker lock(m_oQueueMutex);
        uint64_t wait = m_bRetrySoon ? cullRetryMicroseconds : cullIdleMicroseconds;
        m_bRetrySoon = false;
        if (!m_aOutstanding.empty()) {
            const SEntry& oldest = m_aOutstanding.front();
            const uint64_t due = oldest.ullSentAt + static_cast<uint64_t>(oldest.ulTimeoutSeconds) * 1000000ULL +
                                 cullFailsafeGraceMicroseconds + 1;
            const uint64_t now = s_pfnNow();
            if (due > now && due - now < wait)
                wait = due - now;
        }
        if (!m_bWoken && !m_bStopping) {
            bool timedOut = false;
            m_oWake.Wait(static_cast<unsigned long>(wait / 1000000ULL), static_cast<unsigned long>((wait % 1000000ULL) * 1000ULL),
                         timedOut);
        }
        m_bWoken = false;
    }

    // Any thread: the worker runs a pass soon.
    void WakeWorker()
    {
        CMutexLocker lock(m_oQueueMutex);
        WakeLocked();
    }

private:
    struct SEntry {
        Messaging::CRequest* pRequest;
        unsigned long ulTimeoutSeconds;
        TData* pData;
        uint64_t ullSentAt;
    };

    static constexpr uint64_t cullIdleMicroseconds = 1000000ULL;
    static constexpr uint64_t cullRetryMicroseconds = 10000ULL;

    static uint64_t MonotonicMicroseconds()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<uint64_t>(now.tv_sec) * 1000000ULL + static_cast<uint64_t>(now.tv_nsec) / 1000ULL;
    }

    static void Release(SEntry& entry)
    {
        delete entry.pRequest;
        delete entry.pData;
        entry.pRequest = nullptr;
        entry.pData = nullptr;
    }

    void WakeLocked()
    {
        m_bWoken = true;
        m_oWake.Broadcast();
    }

    CMutex m_oQueueMutex;
    CConditionVariable m_oWake;
    std::deque<SEntry> m_aQueue;
    std::deque<SEntry> m_aOutstanding;
    bool m_bWoken = false;
    bool m_bRetrySoon = false;
    bool m_bStopping = false;
};

template <class TProxy, class TData>
uint64_t (*CGenericAutomationQueueManager<TProxy, TData>::s_pfnNow)() =
    &CGenericAutomationQueueManager<TProxy, TData>::MonotonicMicroseconds;
