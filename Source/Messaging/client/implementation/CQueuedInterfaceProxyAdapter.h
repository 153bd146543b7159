#ifndef MESSAGING_CQUEUEDINTERFACEPROXYADAPTER_H
#define MESSAGING_CQUEUEDINTERFACEPROXYADAPTER_H

#include <time.h>

#include <atomic>
#include <cstdint>
#include <exception>
#include <iomanip>
#include <list>
#include <new>
#include <sstream>
#include <string>

#include "CClientMessagingManager.h"
#include "CInterfaceProxy.h"
#include "CQueuedRequest.h"
#include "EClientMessagingError.h"
#include "ILog.h"
#include "OSLayer.h"

// Turns one interface proxy into a queued service client with a worker thread of its own. Any
// thread queues requests (QueueRequest); the worker sends them one at a time in queued order, each
// after its predecessor was answered, NAKed, timed out or dropped. The client's handlers of
// received messages, which run on the messaging threads with their locks held, only queue a
// CRxEvent (QueueRxEvent); the worker matches responses and NAKs to their requests, purges
// requests that waited too long and reports every outcome through the Handle... hooks, always on
// the worker thread, where the client may send, queue follow-up requests and update its state.
//
// The owner starts the worker after construction (StartWorker, or CThread::ThreadCreateNonRt with
// the adapter's name). A derived client calls StopService() first in its own destructor, so that
// neither the worker nor a messaging thread reaches its hooks or handlers while its members are
// being destroyed.
template <class TProxy>
class CQueuedInterfaceProxyAdapter : protected TProxy, public CThread
{
public:
    CQueuedInterfaceProxyAdapter(std::string const& roName, Messaging::CClientMessagingManager& roManager, Logging::ILog& roLog,
                                 unsigned long ulWaitSeconds, unsigned long ulWaitNanoseconds)
        : TProxy(roManager, roLog),
          CThread(),
          m_strName(MakeName(roName, roManager)),
          m_listRequestQueue(),
          m_listPendingRequestsA(),
          m_listPendingRequestsB(),
          m_plistPendingQueuedRequests(&m_listPendingRequestsA),
          m_oPendingRequestsLock(CMutex::enNormalMutex),
          m_listPendingRxEventsA(),
          m_listPendingRxEventsB(),
          m_plistPendingRxEvents(&m_listPendingRxEventsA),
          m_oPendingRxEventsLock(CMutex::enNormalMutex),
          m_oQueueEvent(),
          m_oTick(1000),
          m_ulWaitSeconds(static_cast<uint32_t>(ulWaitSeconds)),
          m_ulWaitNanoseconds(static_cast<uint32_t>(
              (ulWaitSeconds != 0 || ulWaitNanoseconds > 200000000UL) ? ulWaitNanoseconds : 200000000UL)),
          m_roAdapterLog(roLog),
          m_bStopRequested(false),
          m_bServiceStopped(false)
    {
    }

    ~CQueuedInterfaceProxyAdapter() override
    {
        m_roAdapterLog.LogInformation("[CQueuedInterfaceProxyAdapter<TProxy>::~CQueuedInterfaceProxyAdapter] (%s) starting shutdown.",
                                      m_strName.c_str());
        StopService();
        m_roAdapterLog.LogInformation("[CQueuedInterfaceProxyAdapter<TProxy>::~CQueuedInterfaceProxyAdapter] (%s) completed shutdown.",
                                      m_strName.c_str());
        ReleaseAll(m_listRequestQueue);
        ReleaseAll(m_listPendingRequestsA);
        ReleaseAll(m_listPendingRequestsB);
    }

    std::string const& GetAdapterName() const { return m_strName; }
    unsigned long GetWaitSeconds() const { return m_ulWaitSeconds; }
    unsigned long GetWaitNanoseconds() const { return m_ulWaitNanoseconds; }

    bool StartWorker() { return ThreadCreateNonRt(m_strName.c_str(), this); }

    // Stops and joins the worker, then withdraws the proxy from the messaging manager and the
    // alarm manager (waiting for a handler or timeout in progress). The worker goes first: a send
    // it has under way arms a response alarm when it completes, and that alarm must be withdrawn
    // with the rest. Afterwards no hook or handler of the client runs. Idempotent; called by the
    // destructor at the latest. Never call it from a hook or handler.
    void StopService()
    {
        bool bExpected = false;
        if (!m_bServiceStopped.compare_exchange_strong(bExpected, true))
            return;
        m_bStopRequested = true;
        ThreadKill();
        m_oQueueEvent.SignalProcessingThread();
        ThreadWait();
        TProxy::Detach();
    }

    // Any thread. On true the adapter owns the request; on false the caller keeps it.
    bool QueueRequest(Messaging::CRequest* poRequest, unsigned long ulRequestTimeout, unsigned long ulRetries, unsigned long ulSpecificData)
    {
        CMutexLocker oLock(m_oPendingRequestsLock);
        if (poRequest == nullptr)
        {
            m_roAdapterLog.LogCritical("[CQueuedInterfaceProxyAdapter<TProxy>::QueueRequest] (%s) poRequest (%08lx) is null.", m_strName.c_str(),
                                       0UL);
            return false;
        }
        // The list node is made first, so that running out of memory leaves the request with
        // its caller rather than half-owned.
        std::list<CQueuedRequest*> listNode;
        listNode.push_back(nullptr);
        CQueuedRequest* poRecord = new (std::nothrow) CQueuedRequest(poRequest, ulRequestTimeout, ulRetries, ulSpecificData);
        if (poRecord == nullptr)
        {
            m_roAdapterLog.LogWarning("[CQueuedInterfaceProxyAdapter<TProxy>::QueueRequest] (%s) failed to allocate request for message id (%hu).",
                                      m_strName.c_str(), static_cast<unsigned short>(poRequest->GetMessageID()));
            return false;
        }
        listNode.front() = poRecord;
        m_plistPendingQueuedRequests->splice(m_plistPendingQueuedRequests->end(), listNode);
        m_oQueueEvent.SignalProcessingThread();
        return true;
    }

    // Any thread, the messaging threads above all: keeps a copy of the record for the worker.
    bool QueueRxEvent(CRxEvent const& roEvent)
    {
        CMutexLocker oLock(m_oPendingRxEventsLock);
        m_plistPendingRxEvents->push_back(roEvent);
        m_oQueueEvent.SignalProcessingThread();
        return true;
    }

protected:
    virtual void HandlePeriodicTasks() {}
    virtual void HandleRequestTransmitted(unsigned char ucMessageID, unsigned long ulRequestTimeout) = 0;
    virtual void HandleFailedToSend(unsigned char ucMessageID, Messaging::EClientMessagingError eError) = 0;
    virtual void HandleRequestResponse(unsigned char ucMessageID, unsigned long ulAdditionalData) = 0;
    virtual void HandleRequestNAK(unsigned char ucMessageID, unsigned long ulAdditionalData) = 0;
    virtual void HandleRequestTimeout(unsigned char ucMessageID) = 0;
    virtual void HandleNotification(unsigned char ucMessageID, unsigned long ulAdditionalData) = 0;
    virtual void HandleServerChange() = 0;
    virtual void HandleServerDisconnect() = 0;

    void Run() override
    {
        CMonotonicTick oSeconds(1);
        uint64_t ullLastReport = oSeconds.TickCount();
        m_roAdapterLog.LogInformation("[CQueuedInterfaceProxyAdapter<TProxy>::Run] (%s) started.", m_strName.c_str());
        do
        {
            bool bRetryPending = false;
            bool bAwaitingResponse = false;
            // A failure in one pass is logged and costs that pass only: the worker goes on serving
            // the client's queue.
            try
            {
                uint64_t const ullNow = oSeconds.TickCount();
                if (ullNow - ullLastReport >= 60)
                {
                    m_roAdapterLog.LogInformation("[CQueuedInterfaceProxyAdapter<TProxy>::Run] (%s) queued requests (%lu)", m_strName.c_str(),
                                                  static_cast<unsigned long>(m_listRequestQueue.size()));
                    ullLastReport = ullNow;
                }
                ProcessStalledRequests();
                ProcessPendingQueuedRequest();
                ProcessPendingRxEvents();
                ProcessRequestQueue(bRetryPending, bAwaitingResponse);
                CallHook("HandlePeriodicTasks", [this] { HandlePeriodicTasks(); });
            }
            catch (std::exception const& roException)
            {
                m_roAdapterLog.LogCritical("[CQueuedInterfaceProxyAdapter<TProxy>::Run] (%s) pass ended by std::exception (%s); continuing.",
                                           m_strName.c_str(), roException.what());
            }
            catch (...)
            {
                m_roAdapterLog.LogCritical("[CQueuedInterfaceProxyAdapter<TProxy>::Run] (%s) pass ended by an unknown exception; continuing.",
                                           m_strName.c_str());
            }
            if (StopRequested())
                break;
            if (bRetryPending)
            {
                timespec const oPause = {0, 200000000L};
                nanosleep(&oPause, nullptr);
            }
            else if (bAwaitingResponse)
                m_oQueueEvent.WaitForActivity(0, 300000000UL);
            else
                m_oQueueEvent.WaitForActivity(m_ulWaitSeconds, m_ulWaitNanoseconds);
        } while (!StopRequested());
        m_roAdapterLog.LogInformation("[CQueuedInterfaceProxyAdapter<TProxy>::Run] (%s) stopped.", m_strName.c_str());
    }

    void Kill() override {}

private:
    typedef std::list<CQueuedRequest*> TRequestList;
    typedef std::list<CRxEvent> TRxEventList;

    static std::string MakeName(std::string const& roName, Messaging::CClientMessagingManager& roManager)
    {
        std::ostringstream oText;
        oText << static_cast<void const*>(&roManager);
        std::string strAddress = oText.str();
        if (strAddress.size() < 8)
            strAddress.insert(0, 8 - strAddress.size(), '0');
        return roName + " (" + strAddress + ")";
    }

    static void ReleaseAll(TRequestList& rlistRequests)
    {
        for (CQueuedRequest* poRequest : rlistRequests)
            delete poRequest;
        rlistRequests.clear();
    }

    bool StopRequested() const { return m_bStopRequested || IsKillRequested(); }

    // Runs one hook of the client and returns how long it took in milliseconds. A hook that
    // throws is logged; the worker carries on with its queue.
    template <typename TCall>
    unsigned long long CallHook(char const* pszHook, TCall const& roCall)
    {
        uint64_t const ullStart = m_oTick.TickCount();
        try
        {
            roCall();
        }
        catch (std::exception const& roException)
        {
            m_roAdapterLog.LogCritical("[CQueuedInterfaceProxyAdapter<TProxy>::%s] (%s) threw std::exception (%s); continuing.", pszHook,
                                       m_strName.c_str(), roException.what());
        }
        catch (...)
        {
            m_roAdapterLog.LogCritical("[CQueuedInterfaceProxyAdapter<TProxy>::%s] (%s) threw an unknown exception; continuing.", pszHook,
                                       m_strName.c_str());
        }
        uint64_t const ullEnd = m_oTick.TickCount();
        return static_cast<unsigned long long>(ullEnd >= ullStart ? ullEnd - ullStart : 0);
    }

    void ProcessStalledRequests()
    {
        bool bPurged = true;
        while (bPurged)
        {
            bPurged = false;
            for (typename TRequestList::iterator itEntry = m_listRequestQueue.begin(); itEntry != m_listRequestQueue.end(); ++itEntry)
            {
                CQueuedRequest* poRequest = *itEntry;
                uint64_t const ullTimeInQueue = poRequest->GetTimeInQueue();
                uint64_t const ullQueuedTimeout = static_cast<uint64_t>(poRequest->GetQueuedTimeout()) * 1000u;
                if (poRequest->GetRequestState() == CQueuedRequest::EREQUEST_STATE_AWAITING_RESPONSE || ullTimeInQueue <= ullQueuedTimeout)
                    continue;
                unsigned short const usMessageID = poRequest->GetMessageID();
                unsigned short const usMessageNumber = poRequest->GetMessageNumber();
                m_roAdapterLog.LogWarning(
                    "[CQueuedInterfaceProxyAdapter<TProxy>::ProcessStalledRequests] (%s) purging request, message id (%hu) message number (%hu), request has been queued too long; request timeout (%llu), queued timeout (%llu), time in queue (%llu)",
                    m_strName.c_str(), usMessageID, usMessageNumber,
                    static_cast<unsigned long long>(poRequest->GetRequestTimeout()) * 1000ULL,
                    static_cast<unsigned long long>(ullQueuedTimeout), static_cast<unsigned long long>(ullTimeInQueue));
                delete poRequest;
                m_listRequestQueue.erase(itEntry);
                unsigned long long const ullTook = CallHook("HandleRequestTimeout", [&] { HandleRequestTimeout(static_cast<unsigned char>(usMessageID)); });
                m_roAdapterLog.LogInformation(
                    "[CQueuedInterfaceProxyAdapter<TProxy>::ProcessStalledRequests] (%s) message ID (%hu) and message number (%hu) timeout handled in (%llu) milliseconds",
                    m_strName.c_str(), usMessageID, usMessageNumber, ullTook);
                bPurged = true;
                break;
            }
        }
    }

    void ProcessPendingQueuedRequest()
    {
        if (!m_oPendingRequestsLock.TryLock())
            return;
        TRequestList* plistDrain = m_plistPendingQueuedRequests;
        m_plistPendingQueuedRequests = (m_plistPendingQueuedRequests == &m_listPendingRequestsA) ? &m_listPendingRequestsB : &m_listPendingRequestsA;
        m_oPendingRequestsLock.Unlock();

        unsigned long long ullSum = 0;
        for (CQueuedRequest const* poRequest : m_listRequestQueue)
            ullSum += poRequest->GetRequestTimeout();
        for (CQueuedRequest* poRequest : *plistDrain)
        {
            ullSum += poRequest->GetRequestTimeout();
            poRequest->SetQueuedTimeout(static_cast<unsigned long>(ullSum));
            poRequest->SetRequestState(CQueuedRequest::EREQUEST_STATE_QUEUED);
        }
        m_listRequestQueue.splice(m_listRequestQueue.end(), *plistDrain);
    }

    void ProcessPendingRxEvents()
    {
        if (!m_oPendingRxEventsLock.TryLock())
            return;
        TRxEventList* plistDrain = m_plistPendingRxEvents;
        m_plistPendingRxEvents = (m_plistPendingRxEvents == &m_listPendingRxEventsA) ? &m_listPendingRxEventsB : &m_listPendingRxEventsA;
        m_oPendingRxEventsLock.Unlock();

        for (CRxEvent const& roEvent : *plistDrain)
        {
            switch (roEvent.GetType())
            {
            case CRxEvent::ERXEVENT_RESPONSE: ProcessResponse(roEvent); break;
            case CRxEvent::ERXEVENT_NAK: ProcessNAK(roEvent); break;
            case CRxEvent::ERXEVENT_TIMEOUT: ProcessTimeout(roEvent); break;
            case CRxEvent::ERXEVENT_NOTIFICATION: ProcessNotification(roEvent); break;
            case CRxEvent::ERXEVENT_SERVER_CHANGE: ProcessServerChange(); break;
            case CRxEvent::ERXEVENT_SERVER_DISCONNECT: ProcessServerDisconnect(); break;
            default:
                m_roAdapterLog.LogWarning("[CQueuedInterfaceProxyAdapter<TProxy>::ProcessPendingRxEvents (<<UNKNOWN>>)] (%s): ignored.",
                                          m_strName.c_str());
                break;
            }
        }
        plistDrain->clear();
    }

    void ProcessRequestQueue(bool& rbRetryPending, bool& rbAwaitingResponse)
    {
        if (!m_listRequestQueue.empty())
        {
            CQueuedRequest* poHead = m_listRequestQueue.front();
            unsigned short const usMessageID = poHead->GetMessageID();
            if (poHead->GetRequestState() == CQueuedRequest::EREQUEST_STATE_AWAITING_RESPONSE)
            {
                uint64_t const ullTimeout = static_cast<uint64_t>(poHead->GetRequestTimeout()) * 1000u;
                uint64_t const ullAwaiting = poHead->GetTimeAwaitingResponse();
                if (ullAwaiting > ullTimeout + ullTimeout / 2)
                {
                    TProxy::Reset();
                    unsigned short const usMessageNumber = poHead->GetMessageNumber();
                    m_roAdapterLog.LogWarning(
                        "[CQueuedInterfaceProxyAdapter<TProxy>::ProcessRequestQueue] (%s) purging request, message id (%hu) message number (%hu), queue head as has been EREQUEST_STATE_AWAITING_RESPONSE too long; timeout (%llu), awaiting response (%llu)",
                        m_strName.c_str(), usMessageID, usMessageNumber, static_cast<unsigned long long>(ullTimeout),
                        static_cast<unsigned long long>(ullAwaiting));
                    delete poHead;
                    m_listRequestQueue.pop_front();
                    unsigned long long const ullTook = CallHook("HandleRequestTimeout", [&] { HandleRequestTimeout(static_cast<unsigned char>(usMessageID)); });
                    m_roAdapterLog.LogInformation(
                        "[CQueuedInterfaceProxyAdapter<TProxy>::ProcessRequestQueue] (%s) message ID (%hu) and message number (%hu) timeout handled in (%llu) milliseconds",
                        m_strName.c_str(), usMessageID, usMessageNumber, ullTook);
                }
            }
            else if (poHead->GetRequestState() == CQueuedRequest::EREQUEST_STATE_QUEUED)
            {
                unsigned long const ulTimeout = poHead->GetRequestTimeout();
                Messaging::EClientMessagingError const eResult =
                    TProxy::Send(*poHead->GetRequest(), static_cast<unsigned short>(ulTimeout & 0xFFFFu));
                if (eResult == Messaging::ECLIENT_ERR_NO_ERROR)
                {
                    poHead->SetRequestState(CQueuedRequest::EREQUEST_STATE_AWAITING_RESPONSE);
                    m_roAdapterLog.LogInformation(
                        "[CQueuedInterfaceProxyAdapter<TProxy>::ProcessRequestQueue] (%s) transmitted message id (%hu) with message number (%hu).",
                        m_strName.c_str(), usMessageID, static_cast<unsigned short>(poHead->GetMessageNumber()));
                    CallHook("HandleRequestTransmitted", [&] { HandleRequestTransmitted(static_cast<unsigned char>(usMessageID), ulTimeout); });
                }
                else if (eResult == Messaging::ECLIENT_ERR_BUSY_TRY_LATER && poHead->GetRemainingRetries() != 0)
                {
                    m_roAdapterLog.LogWarning("[CQueuedInterfaceProxyAdapter<TProxy>::ProcessRequestQueue] (%s) failed to transmit message id (%hu); scheduling retry.",
                                              m_strName.c_str(), usMessageID);
                    poHead->DecrementRetries();
                }
                else
                {
                    m_roAdapterLog.LogWarning(
                        "[CQueuedInterfaceProxyAdapter<TProxy>::ProcessRequestQueue] (%s) failed to transmit message id (%hu) - no more retries.",
                        m_strName.c_str(), usMessageID);
                    delete poHead;
                    m_listRequestQueue.pop_front();
                    CallHook("HandleFailedToSend", [&] { HandleFailedToSend(static_cast<unsigned char>(usMessageID), eResult); });
                }
            }
        }
        rbRetryPending = false;
        rbAwaitingResponse = false;
        if (!m_listRequestQueue.empty())
        {
            CQueuedRequest::ERequestState const eState = m_listRequestQueue.front()->GetRequestState();
            rbAwaitingResponse = eState == CQueuedRequest::EREQUEST_STATE_AWAITING_RESPONSE;
            rbRetryPending = eState == CQueuedRequest::EREQUEST_STATE_QUEUED;
        }
    }

    void ProcessAnswer(CRxEvent const& roEvent, bool bNAK)
    {
        char const* const pszOperation = bNAK ? "ProcessNAK" : "ProcessResponse";
        typename TRequestList::iterator itMatch = m_listRequestQueue.begin();
        while (itMatch != m_listRequestQueue.end() && !roEvent.Matches(**itMatch))
            ++itMatch;
        unsigned short const usMessageID = roEvent.GetMessageID();
        unsigned short const usMessageNumber = roEvent.GetMessageNumber();
        if (itMatch == m_listRequestQueue.end())
        {
            m_roAdapterLog.LogWarning(
                "[CQueuedInterfaceProxyAdapter<TProxy>::%s] (%s) failed to locate request for message ID (%hu) and message number (%hu).",
                pszOperation, m_strName.c_str(), usMessageID, usMessageNumber);
            return;
        }
        for (typename TRequestList::iterator itEntry = m_listRequestQueue.begin(); itEntry != itMatch; ++itEntry)
        {
            m_roAdapterLog.LogWarning(
                "[CQueuedInterfaceProxyAdapter<TProxy>::%s] (%s) purging request for message ID (%hu) and message number (%hu).", pszOperation,
                m_strName.c_str(), static_cast<unsigned short>((*itEntry)->GetMessageID()),
                static_cast<unsigned short>((*itEntry)->GetMessageNumber()));
            delete *itEntry;
            *itEntry = nullptr;
        }
        CQueuedRequest* poMatch = *itMatch;
        uint64_t const ullEventTime = roEvent.GetQueuedTime();
        uint64_t const ullQueued = poMatch->GetQueuedTime();
        uint64_t const ullSent = poMatch->GetTransmissionTime();
        m_roAdapterLog.LogInformation(
            "[CQueuedInterfaceProxyAdapter<TProxy>::%s] (%s) message ID (%hu) and message number (%hu), time in queue (%llu) milliseconds, round trip time (%llu) milliseconds.",
            pszOperation, m_strName.c_str(), usMessageID, usMessageNumber,
            static_cast<unsigned long long>(ullEventTime >= ullQueued ? ullEventTime - ullQueued : 0),
            static_cast<unsigned long long>(ullEventTime >= ullSent ? ullEventTime - ullSent : 0));
        delete poMatch;
        ++itMatch;
        m_listRequestQueue.erase(m_listRequestQueue.begin(), itMatch);
        unsigned long const ulData = roEvent.GetAdditionalData();
        unsigned long long const ullTook =
            bNAK ? CallHook("HandleRequestNAK", [&] { HandleRequestNAK(static_cast<unsigned char>(usMessageID), ulData); })
                 : CallHook("HandleRequestResponse", [&] { HandleRequestResponse(static_cast<unsigned char>(usMessageID), ulData); });
        m_roAdapterLog.LogInformation(
            "[CQueuedInterfaceProxyAdapter<TProxy>::%s] (%s) message ID (%hu) and message number (%hu) handled in (%llu) milliseconds",
            pszOperation, m_strName.c_str(), usMessageID, usMessageNumber, ullTook);
    }

    void ProcessResponse(CRxEvent const& roEvent) { ProcessAnswer(roEvent, false); }
    void ProcessNAK(CRxEvent const& roEvent) { ProcessAnswer(roEvent, true); }

    void ProcessTimeout(CRxEvent const& roEvent)
    {
        if (m_listRequestQueue.empty())
        {
            m_roAdapterLog.LogWarning("[CQueuedInterfaceProxyAdapter<TProxy>::ProcessTimeout] (%s) ignoring because request queue is empty.",
                                      m_strName.c_str());
            return;
        }
        CQueuedRequest* poHead = m_listRequestQueue.front();
        unsigned short const usMessageID = poHead->GetMessageID();
        if (poHead->GetRequestState() != CQueuedRequest::EREQUEST_STATE_AWAITING_RESPONSE)
        {
            m_roAdapterLog.LogWarning(
                "[CQueuedInterfaceProxyAdapter<TProxy>::ProcessTimeout] (%s) ignoring because first entry is in state (%hu), message ID (%hu).",
                m_strName.c_str(), static_cast<unsigned short>(poHead->GetRequestState()), usMessageID);
            return;
        }
        unsigned short const usMessageNumber = poHead->GetMessageNumber();
        // The record names no request: one made before the head was sent belongs to a request that
        // has already left the queue (the backstop dropped it while its alarm fired), and must not
        // end the head, which is still awaiting its own answer.
        if (roEvent.GetQueuedTime() <= poHead->GetTransmissionTime())
        {
            m_roAdapterLog.LogWarning(
                "[CQueuedInterfaceProxyAdapter<TProxy>::ProcessTimeout] (%s) ignoring because the timeout predates the transmission of message ID (%hu) message number (%hu).",
                m_strName.c_str(), usMessageID, usMessageNumber);
            return;
        }
        m_roAdapterLog.LogInformation(
            "[CQueuedInterfaceProxyAdapter<TProxy>::ProcessTimeout] (%s) message ID (%hu) timed out; timeout (%lu) seconds, time in queue (%llu) milliseconds",
            m_strName.c_str(), usMessageID, poHead->GetRequestTimeout(), static_cast<unsigned long long>(poHead->GetTimeInQueue()));
        delete poHead;
        m_listRequestQueue.pop_front();
        unsigned long long const ullTook = CallHook("HandleRequestTimeout", [&] { HandleRequestTimeout(static_cast<unsigned char>(usMessageID)); });
        m_roAdapterLog.LogInformation(
            "[CQueuedInterfaceProxyAdapter<TProxy>::ProcessTimeout] (%s) message ID (%hu) and message number (%hu) handled in (%llu) milliseconds",
            m_strName.c_str(), usMessageID, usMessageNumber, ullTook);
    }

    void ProcessNotification(CRxEvent const& roEvent)
    {
        unsigned short const usMessageID = roEvent.GetMessageID();
        unsigned short const usMessageNumber = roEvent.GetMessageNumber();
        m_roAdapterLog.LogInformation("[CQueuedInterfaceProxyAdapter<TProxy>::ProcessNotification] (%s) message ID (%hu) and message number (%hu)",
                                      m_strName.c_str(), usMessageID, usMessageNumber);
        unsigned long const ulData = roEvent.GetAdditionalData();
        unsigned long long const ullTook =
            CallHook("HandleNotification", [&] { HandleNotification(static_cast<unsigned char>(usMessageID), ulData); });
        m_roAdapterLog.LogInformation(
            "[CQueuedInterfaceProxyAdapter<TProxy>::ProcessNotification] (%s) message ID (%hu) and message number (%hu) handled in (%llu) milliseconds.",
            m_strName.c_str(), usMessageID, usMessageNumber, ullTook);
    }

    void ProcessServerChange()
    {
        m_roAdapterLog.LogInformation("[CQueuedInterfaceProxyAdapter<TProxy>::ProcessServerChange] (%s)", m_strName.c_str());
        ReleaseAll(m_listRequestQueue);
        unsigned long long const ullTook = CallHook("HandleServerChange", [this] { HandleServerChange(); });
        m_roAdapterLog.LogInformation("[CQueuedInterfaceProxyAdapter<TProxy>::ProcessServerChange] (%s) handled in (%llu) milliseconds.",
                                      m_strName.c_str(), ullTook);
    }

    void ProcessServerDisconnect()
    {
        m_roAdapterLog.LogInformation("[CQueuedInterfaceProxyAdapter<TProxy>::ProcessServerDisconnect] (%s)", m_strName.c_str());
        ReleaseAll(m_listRequestQueue);
        unsigned long long const ullTook = CallHook("HandleServerDisconnect", [this] { HandleServerDisconnect(); });
        m_roAdapterLog.LogInformation("[CQueuedInterfaceProxyAdapter<TProxy>::ProcessServerDisconnect] (%s) handled in (%llu) milliseconds.",
                                      m_strName.c_str(), ullTook);
    }

    std::string m_strName;
    TRequestList m_listRequestQueue;
    TRequestList m_listPendingRequestsA;
    TRequestList m_listPendingRequestsB;
    TRequestList* m_plistPendingQueuedRequests;
    CMutex m_oPendingRequestsLock;
    TRxEventList m_listPendingRxEventsA;
    TRxEventList m_listPendingRxEventsB;
    TRxEventList* m_plistPendingRxEvents;
    CMutex m_oPendingRxEventsLock;
    CQueueEvent m_oQueueEvent;
    CMonotonicTick m_oTick;
    uint32_t m_ulWaitSeconds;
    uint32_t m_ulWaitNanoseconds;
    Logging::ILog& m_roAdapterLog;
    std::atomic<bool> m_bStopRequested;
    std::atomic<bool> m_bServiceStopped;
};

#endif
