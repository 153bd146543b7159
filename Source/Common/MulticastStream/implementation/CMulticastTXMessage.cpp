#include "CMulticastTXMessage.h"

#include "CMulticastCommon.h"
#include "CMulticastStreamLog.h"

namespace MulticastStream
{
    namespace
    {
        unsigned long AddressBits(void const* pvAddress) { return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(pvAddress)); }
        uint32_t const g_ulPacketRetryPeriodMicroseconds = g_ulPacketTimeoutNanoseconds / 1000;
    }

    CTXMessageCompletionEvent::CTXMessageCompletionEvent() : m_oCondition(m_oMutex), m_eStatus(ETX_COMPLETION_STATUS_NOT_AVAILABLE) {}
    CTXMessageCompletionEvent::~CTXMessageCompletionEvent() = default;

    ETXCompletionStatus CTXMessageCompletionEvent::WaitForCompletion()
    {
        CMutexLocker oLock(m_oMutex);
        while (m_eStatus == ETX_COMPLETION_STATUS_NOT_AVAILABLE)
            if (!m_oCondition.Wait())
                break;
        return m_eStatus;
    }

    ETXCompletionStatus CTXMessageCompletionEvent::WaitForCompletion(unsigned long ulSeconds, unsigned long ulNanoseconds, bool& rbTimedOut)
    {
        CMutexLocker oLock(m_oMutex);
        rbTimedOut = false;
        if (m_eStatus != ETX_COMPLETION_STATUS_NOT_AVAILABLE)
            return m_eStatus;
        // One deadline for the whole wait, so that spurious wake-ups do not shorten it.
        timeval oStart{0, 0};
        gettimeofday(&oStart, nullptr);
        timespec const oDeadline = CConditionVariable::MakeDeadline(oStart, ulSeconds, ulNanoseconds);
        while (m_eStatus == ETX_COMPLETION_STATUS_NOT_AVAILABLE)
        {
            timeval oNow{0, 0};
            gettimeofday(&oNow, nullptr);
            long long const llLeftNs = (static_cast<long long>(oDeadline.tv_sec) - oNow.tv_sec) * 1000000000LL + oDeadline.tv_nsec -
                                       static_cast<long long>(oNow.tv_usec) * 1000LL;
            if (llLeftNs <= 0)
            {
                rbTimedOut = true;
                break;
            }
            bool bTimedOut = false;
            if (!m_oCondition.Wait(static_cast<unsigned long>(llLeftNs / 1000000000LL), static_cast<unsigned long>(llLeftNs % 1000000000LL), bTimedOut))
                break;
            if (bTimedOut && m_eStatus == ETX_COMPLETION_STATUS_NOT_AVAILABLE)
            {
                rbTimedOut = true;
                break;
            }
        }
        return m_eStatus;
    }

    void CTXMessageCompletionEvent::SignalCompletionStatus(ETXCompletionStatus eStatus)
    {
        CMutexLocker oLock(m_oMutex);
        m_eStatus = eStatus;
        m_oCondition.Broadcast();
    }

    CMulticastTXResponseRecord::CMulticastTXResponseRecord(CMulticastStreamHeader const& roHeader)
        : m_oSource(roHeader.GetSourceVirtualIPAddress()), m_bACK(roHeader.GetPacketType() == EPACKET_TYPE_MESSAGE_FRAGMENT_ACK),
          m_ulMessageID(roHeader.GetMessageID()), m_usFragment(roHeader.GetFragment()), m_usFragmentMax(roHeader.GetFragmentMax())
    {
    }

    CMulticastTXMessage::CMulticastTXMessage(CIPAddressOctets const& roSource, CIPAddressOctets const& roDestination,
                                             unsigned long ulMessageID, unsigned char const* pucBuffer, unsigned long ulSize,
                                             CTXMessageCompletionEvent* poEvent)
        : m_oTXTimestamp(CMulticastStreamClock::GetSeconds()), m_bMulticastTransmission(true), m_oTargettedIPAddress("0.0.0.0", 0),
          m_ulMessageID(static_cast<uint32_t>(ulMessageID)), m_bComplete(false), m_poCompletionEvent(poEvent)
    {
        m_bComplete = PopulatePacketList(roSource, roDestination, ulMessageID, pucBuffer, ulSize);
    }

    CMulticastTXMessage::CMulticastTXMessage(Networking::CIPv4EndPointAddress const& roTarget, CIPAddressOctets const& roSource,
                                             CIPAddressOctets const& roDestination, unsigned long ulMessageID,
                                             unsigned char const* pucBuffer, unsigned long ulSize, CTXMessageCompletionEvent* poEvent)
        : m_oTXTimestamp(CMulticastStreamClock::GetSeconds()), m_bMulticastTransmission(false), m_oTargettedIPAddress(roTarget),
          m_ulMessageID(static_cast<uint32_t>(ulMessageID)), m_bComplete(false), m_poCompletionEvent(poEvent)
    {
        m_bComplete = PopulatePacketList(roSource, roDestination, ulMessageID, pucBuffer, ulSize);
    }

    CMulticastTXMessage::CMulticastTXMessage(CMulticastTXMessage const& roRHS)
        : m_oTXTimestamp(roRHS.m_oTXTimestamp), m_bMulticastTransmission(roRHS.m_bMulticastTransmission),
          m_oTargettedIPAddress(roRHS.m_oTargettedIPAddress), m_ulMessageID(roRHS.m_ulMessageID), m_bComplete(roRHS.m_bComplete),
          m_poCompletionEvent(roRHS.m_poCompletionEvent)
    {
        CMulticastTXMessage& roSource = const_cast<CMulticastTXMessage&>(roRHS);
        for (CMulticastTXPacketRecord* poRecord : roSource.m_oPacketList)
        {
            if (poRecord == nullptr)
                CMulticastStreamLog::LogCritical("[CMulticastTXMessage::CMulticastTXMessage (copy)] (%08lx) message id (%lu) located an entry in the RHS packet list that contains a NULL pointer.",
                                                 AddressBits(this), static_cast<unsigned long>(m_ulMessageID));
            else
                m_oPacketList.push_back(poRecord);
        }
        roSource.m_oPacketList.clear();
        roSource.m_bComplete = false;
        roSource.m_poCompletionEvent = nullptr;
    }

    CMulticastTXMessage::~CMulticastTXMessage()
    {
        ResetPacketList();
        if (m_poCompletionEvent != nullptr)
            SetCompletionStatus(ETX_COMPLETION_STATUS_DESTROYED);
    }

    std::string CMulticastTXMessage::DestinationText() const
    {
        return m_bMulticastTransmission ? std::string("MULTICAST") : m_oTargettedIPAddress.GetStringRepresentation();
    }

    bool CMulticastTXMessage::PopulatePacketList(CIPAddressOctets const& roSource, CIPAddressOctets const& roDestination,
                                                 unsigned long ulMessageID, unsigned char const* pucBuffer, unsigned long ulSize)
    {
        if (pucBuffer == nullptr || ulSize == 0)
        {
            CMulticastStreamLog::LogCritical("[CMulticastTXMessage::PopulatePacketList] (%08lx) supplied parameters invalid; pucMessageBuffer (%08lx), ulMessageBufferSize (%lu).",
                                             AddressBits(this), AddressBits(pucBuffer), ulSize);
            return false;
        }
        unsigned long const ulMaxPayload = CMulticastStreamHeader::g_ulMaxPayloadSize;
        unsigned long const ulFragments = (ulSize + ulMaxPayload - 1) / ulMaxPayload;
        if (ulFragments > 0xFFFFUL)
        {
            // The fragment count is a 16-bit field: a larger message could not be numbered.
            CMulticastStreamLog::LogCritical("[CMulticastTXMessage::PopulatePacketList] (%08lx) message too large; message size (%lu), fragments (%lu).",
                                             AddressBits(this), ulSize, ulFragments);
            return false;
        }
        unsigned short const usFragmentMax = static_cast<unsigned short>(ulFragments);
        std::string const strDestination = roDestination.GenerateStringRepresentation();
        unsigned long ulOffset = 0;
        for (unsigned short usFragment = 1; usFragment <= usFragmentMax; ++usFragment)
        {
            unsigned long const ulPayload = std::min(ulSize - ulOffset, ulMaxPayload);
            CMulticastStreamHeader const oHeader(ulPayload + CMulticastStreamHeader::g_ulPacketHeaderSize, EPACKET_TYPE_MESSAGE_FRAGMENT,
                                                 ulMessageID, ulSize, usFragment, usFragmentMax, roSource, roDestination);
            CMulticastTXPacketRecord* poRecord = CMulticastPacketRecordPool::AllocateTXPacketRecord();
            if (poRecord == nullptr)
            {
                CMulticastStreamLog::LogCritical("[CMulticastTXMessage::PopulatePacketList] (%08lx) failed to allocate packet record from pool; destination VIP (%s), message id (%lu), message size (%lu), fragment (%hu), maximum fragments (%hu).",
                                                 AddressBits(this), strDestination.c_str(), ulMessageID, ulSize, usFragment, usFragmentMax);
                ResetPacketList();
                return false;
            }
            poRecord->Reset();
            if (!poRecord->PopulatePacket(oHeader, pucBuffer + ulOffset, ulPayload))
            {
                CMulticastStreamLog::LogCritical("[CMulticastTXMessage::PopulatePacketList] (%08lx) failed to populate packet; destination VIP (%s), message id (%lu), message size (%lu), fragment (%hu), maximum fragments (%hu), payload size (%lu).",
                                                 AddressBits(this), strDestination.c_str(), ulMessageID, ulSize, usFragment, usFragmentMax, ulPayload);
                CMulticastPacketRecordPool::ReleaseTXPacketRecord(poRecord);
                ResetPacketList();
                return false;
            }
            poRecord->SetPacketStatus(CMulticastTXPacketRecord::EPACKET_STATUS_PENDING);
            m_oPacketList.push_back(poRecord);
            ulOffset += ulPayload;
        }
        return true;
    }

    void CMulticastTXMessage::ResetPacketList()
    {
        for (CMulticastTXPacketRecord* poRecord : m_oPacketList)
        {
            if (poRecord == nullptr)
                CMulticastStreamLog::LogCritical("[CMulticastTXMessage::ResetPacketList] (%08lx) message id (%lu) located an entry in the RHS packet list that contains a NULL pointer.",
                                                 AddressBits(this), static_cast<unsigned long>(m_ulMessageID));
            else
                CMulticastPacketRecordPool::ReleaseTXPacketRecord(poRecord);
        }
        m_oPacketList.clear();
    }

    void CMulticastTXMessage::SetCompletionStatus(ETXCompletionStatus eStatus)
    {
        if (m_poCompletionEvent != nullptr)
        {
            m_poCompletionEvent->SignalCompletionStatus(eStatus);
            m_poCompletionEvent = nullptr;
        }
    }

    bool CMulticastTXMessage::ValidateResponse(CMulticastTXResponseRecord const& roResponse) const
    {
        bool bValid = true;
        unsigned short const usRecords = static_cast<unsigned short>(m_oPacketList.size());
        if (roResponse.m_ulMessageID != m_ulMessageID)
        {
            CMulticastStreamLog::LogWarning("[CMulticastTXMessage::ValidateResponse] (%08lx) received packet header message id mismatch; message id (%lu), rx message id (%lu).",
                                            AddressBits(this), static_cast<unsigned long>(m_ulMessageID), static_cast<unsigned long>(roResponse.m_ulMessageID));
            bValid = false;
        }
        if (roResponse.m_usFragment > usRecords)
        {
            CMulticastStreamLog::LogWarning("[CMulticastTXMessage::ValidateResponse] (%08lx) received packet header contains bad fragment number; maximum fragments (%hu), rx fragment number (%hu).",
                                            AddressBits(this), usRecords, roResponse.m_usFragment);
            bValid = false;
        }
        if (roResponse.m_usFragmentMax != usRecords)
        {
            CMulticastStreamLog::LogWarning("[CMulticastTXMessage::ValidateResponse] (%08lx) received packet header contains bad maximum fragment number; maximum fragments (%hu), rx maximum fragment number (%hu).",
                                            AddressBits(this), usRecords, roResponse.m_usFragmentMax);
            bValid = false;
        }
        return bValid;
    }

    bool CMulticastTXMessage::CatalogFragmentResponse(CMulticastTXResponseRecord const& roResponse)
    {
        if (!ValidateResponse(roResponse))
            return false;
        std::string const strSource = roResponse.m_oSource.GenerateStringRepresentation();
        char const* pszType = roResponse.m_bACK ? "ACK" : "NAK";
        for (CMulticastTXPacketRecord* poRecord : m_oPacketList)
        {
            if (poRecord == nullptr)
            {
                CMulticastStreamLog::LogCritical("[CMulticastTXMessage::CatalogFragmentResponse] (%08lx) message id (%lu) located entry in the packet list that contains a null pointer; response source (%s).",
                                                 AddressBits(this), static_cast<unsigned long>(m_ulMessageID), strSource.c_str());
                continue;
            }
            CMulticastStreamHeader const* poHeader = poRecord->GetPacketHeader();
            if (poHeader == nullptr)
            {
                CMulticastStreamLog::LogCritical("[CMulticastTXMessage::CatalogFragmentResponse] (%08lx) message id (%lu) located an empty packet record in the packet list; response source (%s).",
                                                 AddressBits(this), static_cast<unsigned long>(m_ulMessageID), strSource.c_str());
                continue;
            }
            if (poHeader->GetFragment() == roResponse.m_usFragment)
            {
                CMulticastStreamLog::LogDebug("[CMulticastTXMessage::CatalogFragmentResponse] (%08lx) message id (%lu) successfully located associated packet record for fragment (%hu); response source (%s), response type (%s).",
                                              AddressBits(this), static_cast<unsigned long>(m_ulMessageID), roResponse.m_usFragment, strSource.c_str(), pszType);
                return roResponse.m_bACK ? poRecord->AddACK(roResponse.m_oSource) : poRecord->AddNAK(roResponse.m_oSource);
            }
        }
        CMulticastStreamLog::LogWarning("[CMulticastTXMessage::CatalogFragmentResponse] (%08lx) failed to locate the associated packet record; message id (%lu), number of packet records (%hu), received fragment (%hu), response source (%s), response type (%s).",
                                        AddressBits(this), static_cast<unsigned long>(m_ulMessageID), static_cast<unsigned short>(m_oPacketList.size()),
                                        roResponse.m_usFragment, strSource.c_str(), pszType);
        return false;
    }

    // Sends one record; false when the send ended the message (reResult holds the outcome).
    bool CMulticastTXMessage::SendRecord(IMulticastPacketSender& roStream, CMulticastTXPacketRecord& roRecord, timeval const& roCurrentTime,
                                         ETXCompletionStatus& reResult)
    {
        std::string const strDestination = DestinationText();
        unsigned long ulSize = 0;
        unsigned char* pucBuffer = roRecord.GetPacketBuffer(ulSize);
        if (pucBuffer == nullptr || ulSize == 0)
        {
            CMulticastStreamLog::LogCritical("[CMulticastTXMessage::UpdateMessageStatus] (%08lx) located packet record containing an invalid buffer (%08lx with %lu bytes); purging message id (%lu) with destination (%s).",
                                             AddressBits(this), AddressBits(pucBuffer), ulSize, static_cast<unsigned long>(m_ulMessageID), strDestination.c_str());
            reResult = ETX_COMPLETION_STATUS_PURGED;
            SetCompletionStatus(reResult);
            return false;
        }
        bool const bSent = m_bMulticastTransmission ? roStream.SendMulticast(pucBuffer, static_cast<unsigned int>(ulSize))
                                                    : roStream.SendTargetted(m_oTargettedIPAddress, pucBuffer, static_cast<unsigned int>(ulSize));
        roRecord.SetLastSendAttemptTime(roCurrentTime);
        if (bSent)
        {
            roRecord.IncrementSendAttempts();
            CMulticastStreamLog::LogDebug("[CMulticastTXMessage::UpdateMessageStatus] (%08lx) successfully sent packet of size (%lu), for message id (%lu) with destination (%s); send attempts (%hu), timeouts (%hu), send failures (%hu).",
                                          AddressBits(this), ulSize, static_cast<unsigned long>(m_ulMessageID), strDestination.c_str(),
                                          roRecord.GetSendAttempts(), roRecord.GetResponseTimeouts(), roRecord.GetFailedSendAttempts());
            return true;
        }
        roRecord.IncrementFailedSendAttempts();
        if (roRecord.GetFailedSendAttempts() > 2)
        {
            roRecord.SetPacketStatus(CMulticastTXPacketRecord::EPACKET_STATUS_FAILED);
            reResult = ETX_COMPLETION_STATUS_FAILED_TO_SEND;
            SetCompletionStatus(reResult);
            CMulticastStreamLog::LogWarning("[CMulticastTXMessage::UpdateMessageStatus] (%08lx) message id (%lu) for destination (%s) status set to ETX_COMPLETION_STATUS_FAILED_TO_SEND; send attempts (%hu), timeouts (%hu), send failures (%hu).",
                                            AddressBits(this), static_cast<unsigned long>(m_ulMessageID), strDestination.c_str(),
                                            roRecord.GetSendAttempts(), roRecord.GetResponseTimeouts(), roRecord.GetFailedSendAttempts());
            return false;
        }
        CMulticastStreamLog::LogWarning("[CMulticastTXMessage::UpdateMessageStatus] (%08lx) failed to send packet of size (%lu), for message id (%lu) with destination (%s); send attempts (%hu), timeouts (%hu), send failures (%hu).",
                                        AddressBits(this), ulSize, static_cast<unsigned long>(m_ulMessageID), strDestination.c_str(),
                                        roRecord.GetSendAttempts(), roRecord.GetResponseTimeouts(), roRecord.GetFailedSendAttempts());
        return true;
    }

    ETXCompletionStatus CMulticastTXMessage::UpdateMessageStatus(IMulticastPacketSender& roStream, timeval const& roCurrentTime,
                                                                 std::list<CIPAddressOctets> const& roKnownHosts)
    {
        std::string const strDestination = DestinationText();
        unsigned long ulCompleteCount = 0;
        bool bSentThisCall = false;
        for (CMulticastTXPacketRecord* poRecord : m_oPacketList)
        {
            if (poRecord == nullptr)
            {
                CMulticastStreamLog::LogCritical("[CMulticastTXMessage::UpdateMessageStatus] (%08lx) located entry in the packet list, for message id (%lu) with destination (%s), that contains a null pointer: purging the message.",
                                                 AddressBits(this), static_cast<unsigned long>(m_ulMessageID), strDestination.c_str());
                SetCompletionStatus(ETX_COMPLETION_STATUS_PURGED);
                return ETX_COMPLETION_STATUS_PURGED;
            }
            CMulticastTXPacketRecord& roRecord = *poRecord;
            if (roRecord.GetPacketStatus() == CMulticastTXPacketRecord::EPACKET_STATUS_COMPLETE)
            {
                ++ulCompleteCount;
                continue;
            }
            if (roRecord.GetPacketStatus() != CMulticastTXPacketRecord::EPACKET_STATUS_PENDING)
            {
                CMulticastStreamLog::LogCritical("[CMulticastTXMessage::UpdateMessageStatus] (%08lx) located entry in packet list with invalid completion status (%hu); purging message id (%lu) with destination (%s).",
                                                 AddressBits(this), static_cast<unsigned short>(roRecord.GetPacketStatus()),
                                                 static_cast<unsigned long>(m_ulMessageID), strDestination.c_str());
                SetCompletionStatus(ETX_COMPLETION_STATUS_PURGED);
                return ETX_COMPLETION_STATUS_PURGED;
            }
            if (roRecord.GetSendAttempts() == 0)
            {
                ETXCompletionStatus eResult = ETX_COMPLETION_STATUS_IN_PROGRESS;
                if (!SendRecord(roStream, roRecord, roCurrentTime, eResult))
                    return eResult;
                bSentThisCall = true;
                break;
            }
            if (m_bMulticastTransmission)
            {
                if (roRecord.HostResponsesComplete(roKnownHosts))
                {
                    CMulticastStreamLog::LogDebug("[CMulticastTXMessage::UpdateMessageStatus] (%08lx) received responses from all known hosts for multicast message id (%lu); send attempts (%hu), timeouts (%hu), send failures (%hu).",
                                                  AddressBits(this), static_cast<unsigned long>(m_ulMessageID), roRecord.GetSendAttempts(),
                                                  roRecord.GetResponseTimeouts(), roRecord.GetFailedSendAttempts());
                    roRecord.SetPacketStatus(CMulticastTXPacketRecord::EPACKET_STATUS_COMPLETE);
                    ++ulCompleteCount;
                    continue;
                }
            }
            else if (!roRecord.GetACKList().empty())
            {
                CMulticastStreamLog::LogDebug("[CMulticastTXMessage::UpdateMessageStatus] (%08lx) received ACK from virtual IP (%s) for targetted message id (%lu) destination (%s); send attempts (%hu), timeouts (%hu), send failures (%hu).",
                                              AddressBits(this), roRecord.GetACKList().front().GenerateStringRepresentation().c_str(),
                                              static_cast<unsigned long>(m_ulMessageID), strDestination.c_str(), roRecord.GetSendAttempts(),
                                              roRecord.GetResponseTimeouts(), roRecord.GetFailedSendAttempts());
                roRecord.SetPacketStatus(CMulticastTXPacketRecord::EPACKET_STATUS_COMPLETE);
                ++ulCompleteCount;
                continue;
            }
            else if (!roRecord.GetNAKList().empty())
            {
                CMulticastStreamLog::LogWarning("[CMulticastTXMessage::UpdateMessageStatus] (%08lx) received NAK from virtual IP (%s) for targetted message id (%lu) destination (%s); send attempts (%hu), timeouts (%hu), send failures (%hu).",
                                                AddressBits(this), roRecord.GetNAKList().front().GenerateStringRepresentation().c_str(),
                                                static_cast<unsigned long>(m_ulMessageID), strDestination.c_str(), roRecord.GetSendAttempts(),
                                                roRecord.GetResponseTimeouts(), roRecord.GetFailedSendAttempts());
                roRecord.SetPacketStatus(CMulticastTXPacketRecord::EPACKET_STATUS_FAILED);
                SetCompletionStatus(ETX_COMPLETION_STATUS_FAILED_TO_SEND);
                return ETX_COMPLETION_STATUS_FAILED_TO_SEND;
            }
            // Unanswered: has the answer period run out?
            timeval const oLast = roRecord.GetLastSendAttemptTime();
            bool bWithinPeriod = false;
            if (roCurrentTime.tv_sec == oLast.tv_sec)
                bWithinPeriod = roCurrentTime.tv_usec >= oLast.tv_usec &&
                                roCurrentTime.tv_usec - oLast.tv_usec <= static_cast<long>(g_ulPacketRetryPeriodMicroseconds);
            else if (roCurrentTime.tv_sec == oLast.tv_sec + 1)
                bWithinPeriod = 1000000L - oLast.tv_usec + roCurrentTime.tv_usec <= static_cast<long>(g_ulPacketRetryPeriodMicroseconds);
            if (bWithinPeriod)
                break;
            roRecord.IncrementResponseTimeouts();
            if (roRecord.GetResponseTimeouts() < g_usMaxPacketRetries)
            {
                ETXCompletionStatus eResult = ETX_COMPLETION_STATUS_IN_PROGRESS;
                if (!SendRecord(roStream, roRecord, roCurrentTime, eResult))
                    return eResult;
                bSentThisCall = true;
                break;
            }
            roRecord.SetPacketStatus(CMulticastTXPacketRecord::EPACKET_STATUS_FAILED);
            SetCompletionStatus(ETX_COMPLETION_STATUS_TIMEOUT);
            CMulticastStreamLog::LogWarning("[CMulticastTXMessage::UpdateMessageStatus] (%08lx) message id (%lu) for destination (%s) status set to ETX_COMPLETION_STATUS_TIMEOUT; send attempts (%hu), timeouts (%hu), send failures (%hu).",
                                            AddressBits(this), static_cast<unsigned long>(m_ulMessageID), strDestination.c_str(),
                                            roRecord.GetSendAttempts(), roRecord.GetResponseTimeouts(), roRecord.GetFailedSendAttempts());
            return ETX_COMPLETION_STATUS_TIMEOUT;
        }
        if (!bSentThisCall && ulCompleteCount == m_oPacketList.size())
        {
            SetCompletionStatus(ETX_COMPLETION_STATUS_SUCCESS);
            return ETX_COMPLETION_STATUS_SUCCESS;
        }
        uint32_t const ulAge = static_cast<uint32_t>(roCurrentTime.tv_sec) - static_cast<uint32_t>(m_oTXTimestamp);
        if (ulAge > g_ulMaximumAgeSeconds)
        {
            CMulticastStreamLog::LogCritical("[CMulticastTXMessage::UpdateMessageStatus] (%08lx) purging message, with message id (%lu) and destination (%s), as it has been queued for an unreasonably long time; m_oTXTimestamp (%lu), roCurrentTime.tv_sec (%lu), expiry threshold (%lu).",
                                             AddressBits(this), static_cast<unsigned long>(m_ulMessageID), strDestination.c_str(),
                                             static_cast<unsigned long>(m_oTXTimestamp), static_cast<unsigned long>(roCurrentTime.tv_sec),
                                             static_cast<unsigned long>(g_ulMaximumAgeSeconds));
            SetCompletionStatus(ETX_COMPLETION_STATUS_PURGED);
            return ETX_COMPLETION_STATUS_PURGED;
        }
        return ETX_COMPLETION_STATUS_IN_PROGRESS;
    }

    void CMulticastTXMessage::TerminateTransmission()
    {
        CMulticastStreamLog::LogWarning("[CMulticastTXMessage::TerminateTransmission] (%08lx) message id (%lu) destination (%s), packets (%lu).",
                                        AddressBits(this), static_cast<unsigned long>(m_ulMessageID), DestinationText().c_str(),
                                        static_cast<unsigned long>(m_oPacketList.size()));
        SetCompletionStatus(ETX_COMPLETION_STATUS_PURGED);
    }
}
