#include "CMulticastRXMessageQueue.h"

#include <algorithm>

#include "CMulticastCommon.h"
#include "CMulticastStreamLog.h"

namespace MulticastStream
{
    namespace
    {
        unsigned long AddressBits(void const* pvAddress) { return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(pvAddress)); }
    }

    void CRXMessageQueueMetrics::Reset()
    {
        m_ullPacketsReceived = m_ullPacketsDroppedOutOfOrder = m_ullPacketsDroppedFailedToAllocate = m_ullPacketsDroppedFailedToPopulate = 0;
        m_ullMessagesQueued = m_ullMessagesNotFound = m_ullMessagesConsumed = m_ullMessagesDroppedTooBig = 0;
        m_ullMessagesErased = m_ullMessagesPurged = 0;
        m_ullMessagesDroppedOverShare = m_ullPacketsDroppedOverShare = 0;
    }

    CMulticastRXMessageQueue::CMulticastRXMessageQueue() = default;

    CMulticastRXMessageQueue::~CMulticastRXMessageQueue()
    {
        CMutexLocker oLock(m_oQueueMutex);
        m_oMessages.clear();
    }

    EAddPacketResult CMulticastRXMessageQueue::AddPacket(CMulticastStreamHeader const& roHeader, unsigned char const* pucPayload,
                                                         unsigned long ulLength)
    {
        CMutexLocker oLock(m_oQueueMutex);
        ++m_oMetrics.m_ullPacketsReceived;
        CIPAddressOctets const oSource = roHeader.GetSourceVirtualIPAddress();
        std::string const strSource = oSource.GenerateStringRepresentation();
        if (oSource.IsValid() && m_oCompletedKeys.count(CompletedKey(oSource, roHeader.GetMessageID())) != 0)
        {
            CMulticastStreamLog::LogDebug("[CMulticastRXMessageQueue::AddPacket] fragment (%hu) of message id (%lu) from virtual IP (%s) belongs to a message already received.",
                                          roHeader.GetFragment(), static_cast<unsigned long>(roHeader.GetMessageID()), strSource.c_str());
            return EADD_PACKET_RESULT_PACKET_DUPLICATE;
        }
        for (CMulticastRXMessage& roMessage : m_oMessages)
        {
            if (roMessage.GetSourceVirtualIPAddress() == oSource && roMessage.GetMessageID() == roHeader.GetMessageID())
            {
                if (!roMessage.IsComplete() && !MakeRoomForSource(oSource, &roMessage))
                {
                    std::string strLeftOut;
                    if (AllowPeerWarning(strLeftOut))
                        CMulticastStreamLog::LogWarning("[CMulticastRXMessageQueue::AddPacket] rejecting fragment (%hu) of message id (%lu) from virtual IP (%s): the message alone holds the source's share of packet records.%s",
                                                    roHeader.GetFragment(), static_cast<unsigned long>(roHeader.GetMessageID()), strSource.c_str(), strLeftOut.c_str());
                    ++m_oMetrics.m_ullPacketsDroppedOverShare;
                    return EADD_PACKET_RESULT_NO_RESOURCES;
                }
                EAddPacketResult const eResult = roMessage.AddPacket(roHeader, pucPayload, ulLength);
                CMulticastStreamLog::LogDebug("[CMulticastRXMessageQueue::AddPacket] added packet form virtual IP (%s) to message id (%lu), fragment (%hu), complete (%s).",
                                              strSource.c_str(), static_cast<unsigned long>(roHeader.GetMessageID()), roHeader.GetFragment(),
                                              roMessage.IsComplete() ? "true" : "false");
                return eResult;
            }
        }
        if (!oSource.IsValid())
        {
            // No later fragment, consume or erase could ever find such a message again.
            std::string strLeftOut;
            if (AllowPeerWarning(strLeftOut))
                CMulticastStreamLog::LogWarning("[CMulticastRXMessageQueue::AddPacket] rejecting packet from an invalid source virtual IP; message id (%lu), fragment (%hu).%s",
                                            static_cast<unsigned long>(roHeader.GetMessageID()), roHeader.GetFragment(), strLeftOut.c_str());
            return EADD_PACKET_RESULT_PACKET_REJECTED;
        }
        if (roHeader.GetFragment() != 1)
        {
            std::string strLeftOut;
            if (AllowPeerWarning(strLeftOut))
                CMulticastStreamLog::LogWarning("[CMulticastRXMessageQueue::AddPacket] rejecting packet for new message from virtual IP (%s), message id (%lu); fragment (%hu).%s",
                                            strSource.c_str(), static_cast<unsigned long>(roHeader.GetMessageID()), roHeader.GetFragment(),
                                                strLeftOut.c_str());
            ++m_oMetrics.m_ullPacketsDroppedOutOfOrder;
            return EADD_PACKET_RESULT_PACKET_REJECTED;
        }
        MakeRoomForSource(oSource, nullptr);
        CMulticastRXPacketRecord* poRecord = CMulticastPacketRecordPool::AllocateRXPacketRecord();
        if (poRecord == nullptr)
        {
            CMulticastStreamLog::LogCritical("[CMulticastRXMessageQueue::AddPacket] failed to allocate packet record for message; source virtual IP (%s), message id (%lu), fragment (%lu).",
                                             strSource.c_str(), static_cast<unsigned long>(roHeader.GetMessageID()),
                                             static_cast<unsigned long>(roHeader.GetFragment()));
            ++m_oMetrics.m_ullPacketsDroppedFailedToAllocate;
            return EADD_PACKET_RESULT_NO_RESOURCES;
        }
        if (roHeader.GetFragmentMax() == 0 || !poRecord->PopulatePacket(roHeader, pucPayload, ulLength))
        {
            CMulticastStreamLog::LogCritical("[CMulticastRXMessageQueue::AddPacket] failed to populate packet record with supplied header and payload; source virtual IP (%s), message id (%lu), fragment (%lu): rejecting packet.",
                                             strSource.c_str(), static_cast<unsigned long>(roHeader.GetMessageID()),
                                             static_cast<unsigned long>(roHeader.GetFragment()));
            CMulticastPacketRecordPool::ReleaseRXPacketRecord(poRecord);
            ++m_oMetrics.m_ullPacketsDroppedFailedToPopulate;
            return EADD_PACKET_RESULT_PACKET_REJECTED;
        }
        m_oMessages.push_back(CMulticastRXMessage(poRecord));
        ++m_oMetrics.m_ullMessagesQueued;
        bool const bComplete = m_oMessages.back().IsComplete();
        CMulticastStreamLog::LogDebug("[CMulticastRXMessageQueue::AddPacket] queued new message (%lu) with source virtual IP (%s), complete (%s).",
                                      static_cast<unsigned long>(roHeader.GetMessageID()), strSource.c_str(), bComplete ? "true" : "false");
        return bComplete ? EADD_PACKET_RESULT_MESSAGE_COMPLETE : EADD_PACKET_RESULT_PACKET_ADDED;
    }

    bool CMulticastRXMessageQueue::AllowPeerWarning(std::string& roLeftOut)
    {
        unsigned long ulLeftOut = 0;
        if (!m_oPeerWarnings.Allow(ulLeftOut))
            return false;
        roLeftOut = ulLeftOut == 0 ? std::string() : " (" + std::to_string(ulLeftOut) + " similar warnings left out)";
        return true;
    }

    bool CMulticastRXMessageQueue::MakeRoomForSource(CIPAddressOctets const& roSource, CMulticastRXMessage const* poKeep)
    {
        // Called with the queue locked. Messages are queued in arrival order: the first found is
        // the oldest.
        auto const Held = [&] {
            unsigned long ulHeld = 0;
            for (CMulticastRXMessage const& roMessage : m_oMessages)
                if (!roMessage.IsComplete() && roMessage.GetSourceVirtualIPAddress() == roSource)
                    ulHeld += roMessage.GetRecordCount();
            return ulHeld;
        };
        unsigned long ulHeld = Held();
        for (auto it = m_oMessages.begin(); ulHeld >= g_ulMaximumIncompleteRecordsPerSource && it != m_oMessages.end();)
        {
            if (it->IsComplete() || !(it->GetSourceVirtualIPAddress() == roSource) || &*it == poKeep)
            {
                ++it;
                continue;
            }
            std::string strLeftOut;
            if (AllowPeerWarning(strLeftOut))
                CMulticastStreamLog::LogWarning("[CMulticastRXMessageQueue::AddPacket] dropping incomplete message id (%lu) from virtual IP (%s): the source holds its share of packet records.%s",
                                            static_cast<unsigned long>(it->GetMessageID()), roSource.GenerateStringRepresentation().c_str(), strLeftOut.c_str());
            ulHeld -= it->GetRecordCount();
            it = m_oMessages.erase(it);
            ++m_oMetrics.m_ullMessagesDroppedOverShare;
        }
        return ulHeld < g_ulMaximumIncompleteRecordsPerSource;
    }

    CRXMessageDetail CMulticastRXMessageQueue::FindNext(CIPAddressOctets const* poSource) const
    {
        CMutexLocker oLock(m_oQueueMutex);
        CRXMessageDetail oDetail;
        for (CMulticastRXMessage const& roMessage : m_oMessages)
        {
            if (!roMessage.IsComplete() || (poSource != nullptr && !(roMessage.GetSourceVirtualIPAddress() == *poSource)))
                continue;
            oDetail.m_bComplete = true;
            oDetail.m_oSource = roMessage.GetSourceVirtualIPAddress();
            oDetail.m_ulMessageID = roMessage.GetMessageID();
            oDetail.m_ulMessageSize = static_cast<uint32_t>(roMessage.GetMessageSize());
            break;
        }
        return oDetail;
    }

    CRXMessageDetail CMulticastRXMessageQueue::GetNextMessageDetail() const { return FindNext(nullptr); }
    CRXMessageDetail CMulticastRXMessageQueue::GetNextMessageDetail(CIPAddressOctets const& roSource) const { return FindNext(&roSource); }

    unsigned long CMulticastRXMessageQueue::ConsumeMessage(CRXMessageDetail const& roDetail, unsigned char* pucBuffer, unsigned long ulBufferSize)
    {
        CMutexLocker oLock(m_oQueueMutex);
        std::string const strSource = roDetail.m_oSource.GenerateStringRepresentation();
        for (auto it = m_oMessages.begin(); it != m_oMessages.end(); ++it)
        {
            if (!(it->GetSourceVirtualIPAddress() == roDetail.m_oSource) || it->GetMessageID() != roDetail.m_ulMessageID)
                continue;
            unsigned long ulCopied = 0;
            if (pucBuffer != nullptr && ulBufferSize >= it->GetMessageSize())
            {
                ulCopied = it->CopyMessageToBuffer(pucBuffer, ulBufferSize);
                ++m_oMetrics.m_ullMessagesConsumed;
                CMulticastStreamLog::LogDebug("[CMulticastRXMessageQueue::ConsumeMessage] copied message from virtual IP (%s), message id (%lu), size (%lu).",
                                              strSource.c_str(), static_cast<unsigned long>(roDetail.m_ulMessageID), ulCopied);
            }
            else
            {
                CMulticastStreamLog::LogCritical("[CMulticastRXMessageQueue::ConsumeMessage] failed to retrieve message as supplied buffer too small; virtual IP (%s), message id (%lu), pucBuffer (%08lx), ulBufferSize (%lu), message size (%lu).",
                                                 strSource.c_str(), static_cast<unsigned long>(roDetail.m_ulMessageID), AddressBits(pucBuffer),
                                                 ulBufferSize, it->GetMessageSize());
                ++m_oMetrics.m_ullMessagesDroppedTooBig;
            }
            RememberCompleted(it->GetSourceVirtualIPAddress(), it->GetMessageID());
            m_oMessages.erase(it);
            return ulCopied;
        }
        CMulticastStreamLog::LogWarning("[CMulticastRXMessageQueue::ConsumeMessage] failed to locate specified message; virtual IP (%s), message id (%lu).",
                                        strSource.c_str(), static_cast<unsigned long>(roDetail.m_ulMessageID));
        ++m_oMetrics.m_ullMessagesNotFound;
        return 0;
    }

    void CMulticastRXMessageQueue::EraseMessage(CRXMessageDetail const& roDetail)
    {
        CMutexLocker oLock(m_oQueueMutex);
        std::string const strSource = roDetail.m_oSource.GenerateStringRepresentation();
        for (auto it = m_oMessages.begin(); it != m_oMessages.end(); ++it)
        {
            if (it->GetSourceVirtualIPAddress() == roDetail.m_oSource && it->GetMessageID() == roDetail.m_ulMessageID)
            {
                if (it->IsComplete())
                    RememberCompleted(it->GetSourceVirtualIPAddress(), it->GetMessageID());
                m_oMessages.erase(it);
                ++m_oMetrics.m_ullMessagesErased;
                CMulticastStreamLog::LogInformation("[CMulticastRXMessageQueue::EraseMessage] erased message from virtual IP (%s), message id (%lu), complete (%s).",
                                                    strSource.c_str(), static_cast<unsigned long>(roDetail.m_ulMessageID),
                                                    roDetail.m_bComplete ? "true" : "false");
                return;
            }
        }
        CMulticastStreamLog::LogWarning("[CMulticastRXMessageQueue::EraseMessage] failed to locate specified message; virtual IP (%s), message id (%lu).",
                                        strSource.c_str(), static_cast<unsigned long>(roDetail.m_ulMessageID));
    }

    uint64_t CMulticastRXMessageQueue::CompletedKey(CIPAddressOctets const& roSource, uint32_t ulMessageID)
    {
        unsigned char const* pucOctets = roSource.GetOctets();
        uint64_t const ullAddress = (static_cast<uint64_t>(pucOctets[0]) << 24) | (static_cast<uint64_t>(pucOctets[1]) << 16) |
                                    (static_cast<uint64_t>(pucOctets[2]) << 8) | pucOctets[3];
        return (ullAddress << 32) | ulMessageID;
    }

    void CMulticastRXMessageQueue::DropCompleted(std::deque<SCompleted>::iterator itFirst, std::deque<SCompleted>::iterator itLast)
    {
        for (auto it = itFirst; it != itLast; ++it)
            m_oCompletedKeys.erase(CompletedKey(it->m_oSource, it->m_ulMessageID));
        m_oCompleted.erase(itFirst, itLast);
    }

    void CMulticastRXMessageQueue::RememberCompleted(CIPAddressOctets const& roSource, uint32_t ulMessageID)
    {
        if (!roSource.IsValid() || !m_oCompletedKeys.insert(CompletedKey(roSource, ulMessageID)).second)
            return;
        m_oCompleted.push_back(SCompleted{roSource, ulMessageID, CMulticastStreamClock::GetSeconds()});
        if (m_oCompleted.size() > g_ulCompletedMemoryEntries)
            DropCompleted(m_oCompleted.begin(), m_oCompleted.begin() + 1);
    }

    void CMulticastRXMessageQueue::ForgetSource(CIPAddressOctets const& roSource)
    {
        CMutexLocker oLock(m_oQueueMutex);
        auto const itKeep = std::stable_partition(m_oCompleted.begin(), m_oCompleted.end(),
                                                  [&](SCompleted const& roEntry) { return !(roEntry.m_oSource == roSource); });
        DropCompleted(itKeep, m_oCompleted.end());
    }

    void CMulticastRXMessageQueue::PurgeExpired()
    {
        CMutexLocker oLock(m_oQueueMutex);
        long const lNow = CMulticastStreamClock::GetSeconds();
        auto const itKeep = std::stable_partition(m_oCompleted.begin(), m_oCompleted.end(), [&](SCompleted const& roEntry) {
            return roEntry.m_lTimestamp > lNow || lNow - roEntry.m_lTimestamp > g_lCompletedMemorySeconds;
        });
        DropCompleted(m_oCompleted.begin(), itKeep);
        for (auto it = m_oMessages.begin(); it != m_oMessages.end();)
        {
            long const lStamp = static_cast<long>(it->GetTimestamp());
            if (!it->IsComplete() && (lStamp > lNow || lNow - lStamp > g_lExpirySeconds))
            {
                CMulticastStreamLog::LogWarning("[CMulticastRXMessageQueue::PurgeExpired] purging expired message; message id (%lu).",
                                                static_cast<unsigned long>(it->GetMessageID()));
                it = m_oMessages.erase(it);
                ++m_oMetrics.m_ullMessagesPurged;
            }
            else
                ++it;
        }
    }

    unsigned long CMulticastRXMessageQueue::GetMessageQueueSize() const
    {
        CMutexLocker oLock(m_oQueueMutex);
        return static_cast<unsigned long>(m_oMessages.size());
    }

    CRXMessageQueueMetrics CMulticastRXMessageQueue::GetMetrics() const
    {
        CMutexLocker oQueueLock(m_oQueueMutex);
        CMutexLocker oLock(m_oMetricsMutex);
        return m_oMetrics;
    }

    void CMulticastRXMessageQueue::LogCurrentState() const
    {
        CRXMessageQueueMetrics const oMetrics = GetMetrics();
        unsigned long const ulMessages = GetMessageQueueSize();
        typedef unsigned long long ULL;
        CMulticastStreamLog::LogInformation("[CMulticastRXMessageQueue::LogCurrentState]\n\tRX messages in queue                 (%lu)\n\tpackets received                     (%llu)\n\tpackets dropped <out of order>       (%llu)\n\tpackets dropped <failed to allocate> (%llu)\n\tpackets dropped <failed to populate> (%llu)\n\tmessages queued                      (%llu)\n\tmessages not found                   (%llu)\n\tmessages consumed                    (%llu)\n\tmessages dropped <too big>           (%llu)\n\tmessages erased                      (%llu)\n\tmessages purged                      (%llu)\n",
                                            ulMessages, ULL(oMetrics.m_ullPacketsReceived), ULL(oMetrics.m_ullPacketsDroppedOutOfOrder),
                                            ULL(oMetrics.m_ullPacketsDroppedFailedToAllocate), ULL(oMetrics.m_ullPacketsDroppedFailedToPopulate),
                                            ULL(oMetrics.m_ullMessagesQueued), ULL(oMetrics.m_ullMessagesNotFound), ULL(oMetrics.m_ullMessagesConsumed),
                                            ULL(oMetrics.m_ullMessagesDroppedTooBig), ULL(oMetrics.m_ullMessagesErased), ULL(oMetrics.m_ullMessagesPurged));
    }
}
