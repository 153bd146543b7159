#include "CMulticastTXMessageQueue.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "CMulticastCommon.h"
#include "CMulticastStreamLog.h"

namespace MulticastStream
{
    void CTXMessageQueueMetrics::Reset()
    {
        m_ullMessagesQueued = m_ullMessagesDroppedIncomplete = m_ullResponsesProcessed = m_ullResponsesDropped = 0;
        m_ullStatusSuccess = m_ullStatusFailedToSend = m_ullStatusTimeout = m_ullStatusPurged = 0;
        m_ullStatusNotAvailable = m_ullStatusFailedToQueue = m_ullStatusDestroyed = 0;
        m_ullResponsesACK = m_ullResponsesNAK = 0;
    }

    CMulticastTXMessageQueue::CMulticastTXMessageQueue()
        : m_ulNextMessageID(1), m_poAdditionsInput(&m_aoAdditions[0]), m_poRemovalsInput(&m_aoRemovals[0]), m_bResetRequested(false),
          m_poResponsesInput(&m_aoResponses[0])
    {
    }

    CMulticastTXMessageQueue::~CMulticastTXMessageQueue()
    {
        CMutexLocker oLock(m_oQueueMutex);
        // Each destroyed message tells a waiting sender ETX_COMPLETION_STATUS_DESTROYED.
        m_oMessages.clear();
        m_oKnownRemoteHosts.clear();
    }

    uint32_t CMulticastTXMessageQueue::GenerateNextMessageID()
    {
        if (m_ulNextMessageID == 0xFFFFFFFFUL)
            m_ulNextMessageID = 0;
        return m_ulNextMessageID++;
    }

    ETXCompletionStatus CMulticastTXMessageQueue::QueueMessage(CIPAddressOctets const& roSource, CIPAddressOctets const& roDestination,
                                                               unsigned char const* pucBuffer, unsigned long ulSize,
                                                               CTXMessageCompletionEvent* poEvent)
    {
        CMutexLocker oLock(m_oQueueMutex);
        uint32_t const ulID = GenerateNextMessageID();
        CMulticastTXMessage oMessage(roSource, roDestination, ulID, pucBuffer, ulSize, poEvent);
        std::string const strSource = roSource.GenerateStringRepresentation();
        std::string const strDestination = roDestination.GenerateStringRepresentation();
        if (oMessage.IsComplete())
        {
            CMulticastStreamLog::LogDebug("[CMulticastTXMessageQueue::QueueMessage (multicast)] message queued; source virtual IP (%s), destination virtual IP (%s), message id (%lu), message size (%lu).",
                                          strSource.c_str(), strDestination.c_str(), static_cast<unsigned long>(ulID), ulSize);
            m_oMessages.push_back(oMessage);
            ++m_oMetrics.m_ullMessagesQueued;
            return ETX_COMPLETION_STATUS_IN_PROGRESS;
        }
        CMulticastStreamLog::LogCritical("[CMulticastTXMessageQueue::QueueMessage (multicast)] failed to construct message; source virtual IP (%s), destination virtual IP (%s), buffer size (%lu).",
                                         strSource.c_str(), strDestination.c_str(), ulSize);
        ++m_oMetrics.m_ullMessagesDroppedIncomplete;
        return ETX_COMPLETION_STATUS_FAILED_TO_QUEUE;
    }

    ETXCompletionStatus CMulticastTXMessageQueue::QueueMessage(Networking::CIPv4EndPointAddress const& roTarget,
                                                               CIPAddressOctets const& roSource, CIPAddressOctets const& roDestination,
                                                               unsigned char const* pucBuffer, unsigned long ulSize,
                                                               CTXMessageCompletionEvent* poEvent)
    {
        CMutexLocker oLock(m_oQueueMutex);
        uint32_t const ulID = GenerateNextMessageID();
        CMulticastTXMessage oMessage(roTarget, roSource, roDestination, ulID, pucBuffer, ulSize, poEvent);
        std::string const strTarget = roTarget.GetStringRepresentation();
        std::string const strSource = roSource.GenerateStringRepresentation();
        std::string const strDestination = roDestination.GenerateStringRepresentation();
        if (oMessage.IsComplete())
        {
            CMulticastStreamLog::LogDebug("[CMulticastTXMessageQueue::QueueMessage (targetted)] message queued; target IP address (%s), source virtual IP (%s), destination IP (%s), message id (%lu), message size (%lu).",
                                          strTarget.c_str(), strSource.c_str(), strDestination.c_str(), static_cast<unsigned long>(ulID), ulSize);
            m_oMessages.push_back(oMessage);
            ++m_oMetrics.m_ullMessagesQueued;
            return ETX_COMPLETION_STATUS_IN_PROGRESS;
        }
        CMulticastStreamLog::LogCritical("[CMulticastTXMessageQueue::QueueMessage (targetted)] failed to construct message; target IP address (%s), source virtual IP (%s), destination virtual IP (%s), buffer size (%lu).",
                                         strTarget.c_str(), strSource.c_str(), strDestination.c_str(), ulSize);
        ++m_oMetrics.m_ullMessagesDroppedIncomplete;
        return ETX_COMPLETION_STATUS_FAILED_TO_QUEUE;
    }

    void CMulticastTXMessageQueue::DetachCompletionEvent(CTXMessageCompletionEvent* poEvent)
    {
        CMutexLocker oLock(m_oQueueMutex);
        for (CMulticastTXMessage& roMessage : m_oMessages)
            if (roMessage.GetCompletionEvent() == poEvent)
                roMessage.DetachCompletionEvent();
    }

    unsigned long CMulticastTXMessageQueue::GetMessageQueueSize() const
    {
        CMutexLocker oLock(m_oQueueMutex);
        return static_cast<unsigned long>(m_oMessages.size());
    }

    void CMulticastTXMessageQueue::ScheduleResetKnownRemoteHosts()
    {
        CMutexLocker oLock(m_oScheduleMutex);
        m_bResetRequested = true;
        m_poAdditionsInput->clear();
        m_poRemovalsInput->clear();
    }

    void CMulticastTXMessageQueue::ScheduleAddKnownRemoteHost(CIPAddressOctets const& roHost)
    {
        CMutexLocker oLock(m_oScheduleMutex);
        m_poAdditionsInput->push_back(roHost);
    }

    void CMulticastTXMessageQueue::ScheduleRemoveKnownRemoteHost(CIPAddressOctets const& roHost)
    {
        CMutexLocker oLock(m_oScheduleMutex);
        m_poRemovalsInput->push_back(roHost);
    }

    std::list<CIPAddressOctets> CMulticastTXMessageQueue::GetKnownRemoteHosts() const
    {
        CMutexLocker oLock(m_oQueueMutex);
        return m_oKnownRemoteHosts;
    }

    void CMulticastTXMessageQueue::QueueFragmentACK(CMulticastStreamHeader const& roHeader)
    {
        CMutexLocker oLock(m_oResponseMutex);
        m_poResponsesInput->push_back(CMulticastTXResponseRecord(roHeader));
        ++m_oMetrics.m_ullResponsesACK;
    }

    void CMulticastTXMessageQueue::QueueFragmentNAK(CMulticastStreamHeader const& roHeader, CMessageFragmentNAKPayload const&)
    {
        CMutexLocker oLock(m_oResponseMutex);
        m_poResponsesInput->push_back(CMulticastTXResponseRecord(roHeader));
        ++m_oMetrics.m_ullResponsesNAK;
    }

    void CMulticastTXMessageQueue::ProcessQueuedResponses()
    {
        std::list<CMulticastTXResponseRecord>* poApply;
        {
            CMutexLocker oLock(m_oResponseMutex);
            poApply = m_poResponsesInput;
            m_poResponsesInput = (m_poResponsesInput == &m_aoResponses[0]) ? &m_aoResponses[1] : &m_aoResponses[0];
        }
        CMutexLocker oLock(m_oQueueMutex);
        for (CMulticastTXResponseRecord const& roResponse : *poApply)
        {
            bool bFound = false;
            for (CMulticastTXMessage& roMessage : m_oMessages)
            {
                if (roMessage.GetMessageID() == roResponse.m_ulMessageID)
                {
                    roMessage.CatalogFragmentResponse(roResponse);
                    ++m_oMetrics.m_ullResponsesProcessed;
                    bFound = true;
                    break;
                }
            }
            if (!bFound)
            {
                ++m_oMetrics.m_ullResponsesDropped;
                CMulticastStreamLog::LogWarning("[CMulticastTXMessageQueue::ProcessQueuedResponses] received response of type (%s) for message id (%lu) from source VIP (%s), however corresponding message is not in the queue.",
                                                roResponse.m_bACK ? "ACK" : "NAK", static_cast<unsigned long>(roResponse.m_ulMessageID),
                                                roResponse.m_oSource.GenerateStringRepresentation().c_str());
            }
        }
        poApply->clear();
    }

    void CMulticastTXMessageQueue::UpdateKnownRemoteHosts()
    {
        std::list<CIPAddressOctets>* poAdditions;
        std::list<CIPAddressOctets>* poRemovals;
        bool bReset;
        {
            CMutexLocker oLock(m_oScheduleMutex);
            poAdditions = m_poAdditionsInput;
            poRemovals = m_poRemovalsInput;
            m_poAdditionsInput = (m_poAdditionsInput == &m_aoAdditions[0]) ? &m_aoAdditions[1] : &m_aoAdditions[0];
            m_poRemovalsInput = (m_poRemovalsInput == &m_aoRemovals[0]) ? &m_aoRemovals[1] : &m_aoRemovals[0];
            bReset = m_bResetRequested;
            m_bResetRequested = false;
        }
        CMutexLocker oLock(m_oQueueMutex);
        if (bReset)
        {
            CMulticastStreamLog::LogWarning("[CMulticastTXMessageQueue::UpdateKnownRemoteHosts] resetting known remote hosts list.");
            m_oKnownRemoteHosts.clear();
        }
        for (CIPAddressOctets const& roHost : *poRemovals)
        {
            std::string const strHost = roHost.GenerateStringRepresentation();
            bool bRemoved = false;
            for (auto it = m_oKnownRemoteHosts.begin(); it != m_oKnownRemoteHosts.end(); ++it)
            {
                if (*it == roHost)
                {
                    CMulticastStreamLog::LogInformation("[CMulticastTXMessageQueue::UpdateKnownRemoteHosts] removing host virtual IP (%s).", strHost.c_str());
                    m_oKnownRemoteHosts.erase(it);
                    bRemoved = true;
                    break;
                }
            }
            if (!bRemoved)
                CMulticastStreamLog::LogWarning("[CMulticastTXMessageQueue::UpdateKnownRemoteHosts] attempting to remove host VIP (%s); however this is not currently in the list.",
                                                strHost.c_str());
        }
        poRemovals->clear();
        for (CIPAddressOctets const& roHost : *poAdditions)
        {
            std::string const strHost = roHost.GenerateStringRepresentation();
            bool bKnown = false;
            for (CIPAddressOctets const& roKnown : m_oKnownRemoteHosts)
                bKnown = bKnown || roKnown == roHost;
            if (bKnown)
            {
                CMulticastStreamLog::LogWarning("[CMulticastTXMessageQueue::UpdateKnownRemoteHosts] attempting to add host VIP (%s); however this already in the list.",
                                                strHost.c_str());
            }
            else
            {
                CMulticastStreamLog::LogDebug("[CMulticastTXMessageQueue::UpdateKnownRemoteHosts] adding host virtual IP (%s).", strHost.c_str());
                m_oKnownRemoteHosts.push_back(roHost);
            }
        }
        poAdditions->clear();
    }

    void CMulticastTXMessageQueue::UpdateQueueStatus(IMulticastPacketSender& roStream)
    {
        CMutexLocker oLock(m_oQueueMutex);
        timeval oNow{0, 0};
        if (!CMulticastStreamClock::GetTimeOfDay(oNow))
        {
            int const iError = errno;
            CMulticastStreamLog::LogCritical("[CMulticastTXMessageQueue::UpdateQueueStatus] PURGING QUEUE: failed to get current time 'gettimeofday()'; errno (%d - %s).",
                                             iError, std::strerror(iError));
            for (CMulticastTXMessage& roMessage : m_oMessages)
                roMessage.TerminateTransmission();
            m_oMessages.clear();
            return;
        }
        for (auto it = m_oMessages.begin(); it != m_oMessages.end();)
        {
            ETXCompletionStatus const eStatus = it->UpdateMessageStatus(roStream, oNow, m_oKnownRemoteHosts);
            if (eStatus == ETX_COMPLETION_STATUS_IN_PROGRESS)
            {
                ++it;
                continue;
            }
            std::string const strDestination =
                it->IsMulticastTransmission() ? std::string("MULTICAST") : it->GetTargettedIPAddress().GetStringRepresentation();
            switch (eStatus)
            {
            case ETX_COMPLETION_STATUS_SUCCESS: ++m_oMetrics.m_ullStatusSuccess; break;
            case ETX_COMPLETION_STATUS_FAILED_TO_SEND: ++m_oMetrics.m_ullStatusFailedToSend; break;
            case ETX_COMPLETION_STATUS_TIMEOUT: ++m_oMetrics.m_ullStatusTimeout; break;
            case ETX_COMPLETION_STATUS_PURGED:
                ++m_oMetrics.m_ullStatusPurged;
                CMulticastStreamLog::LogInformation("[CMulticastTXMessageQueue::UpdateQueueStatus] purging message from queue; message id (%lu) with destination (%s).",
                                                    static_cast<unsigned long>(it->GetMessageID()), strDestination.c_str());
                break;
            default:
                if (eStatus == ETX_COMPLETION_STATUS_NOT_AVAILABLE)
                    ++m_oMetrics.m_ullStatusNotAvailable;
                else if (eStatus == ETX_COMPLETION_STATUS_FAILED_TO_QUEUE)
                    ++m_oMetrics.m_ullStatusFailedToQueue;
                else if (eStatus == ETX_COMPLETION_STATUS_DESTROYED)
                    ++m_oMetrics.m_ullStatusDestroyed;
                CMulticastStreamLog::LogCritical("[CMulticastTXMessageQueue::UpdateQueueStatus] removing message from queue with invalid completion status (%hu); message id (%lu) with destination (%s).",
                                                 static_cast<unsigned short>(eStatus), static_cast<unsigned long>(it->GetMessageID()), strDestination.c_str());
                break;
            }
            it = m_oMessages.erase(it);
        }
    }

    CTXMessageQueueMetrics CMulticastTXMessageQueue::GetMetrics() const
    {
        CMutexLocker oLock(m_oMetricsMutex);
        return m_oMetrics;
    }

    void CMulticastTXMessageQueue::LogCurrentState() const
    {
        CTXMessageQueueMetrics const oMetrics = GetMetrics();
        std::string strHosts;
        unsigned long ulMessages = 0;
        {
            CMutexLocker oLock(m_oQueueMutex);
            for (CIPAddressOctets const& roHost : m_oKnownRemoteHosts)
                strHosts += roHost.GenerateStringRepresentation() + "\n\t                         ";
            ulMessages = static_cast<unsigned long>(m_oMessages.size());
        }
        typedef unsigned long long ULL;
        CMulticastStreamLog::LogInformation("[CMulticastTXMessageQueue::LogCurrentState]\n\tTX messages in queue                 (%lu)\n\tknown hosts                          %s\n\tmessages queued                      (%llu)\n\tmessages dropped <incomplete>        (%llu)\n\tresponses processed                  (%llu)\n\tresponses dropped                    (%llu)\n\tcompletion status <success>          (%llu)\n\tcompletion status <failed to send>   (%llu)\n\tcompletion status <time out>         (%llu)\n\tcompletion status <purged>           (%llu)\n\tcompletion status <not available>    (%llu)\n\tcompletion status <failed to queue>  (%llu)\n\tcompletion status <destroyed>        (%llu)\n\tresponses <ACKs>                     (%llu)\n\tresponses <NAKs>                     (%llu)\n",
                                            ulMessages, strHosts.c_str(), ULL(oMetrics.m_ullMessagesQueued), ULL(oMetrics.m_ullMessagesDroppedIncomplete),
                                            ULL(oMetrics.m_ullResponsesProcessed), ULL(oMetrics.m_ullResponsesDropped), ULL(oMetrics.m_ullStatusSuccess),
                                            ULL(oMetrics.m_ullStatusFailedToSend), ULL(oMetrics.m_ullStatusTimeout), ULL(oMetrics.m_ullStatusPurged),
                                            ULL(oMetrics.m_ullStatusNotAvailable), ULL(oMetrics.m_ullStatusFailedToQueue), ULL(oMetrics.m_ullStatusDestroyed),
                                            ULL(oMetrics.m_ullResponsesACK), ULL(oMetrics.m_ullResponsesNAK));
    }
}
