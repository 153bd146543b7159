#include "CMulticastRXMessage.h"

#include <cstring>

#include "CMulticastCommon.h"
#include "CMulticastStreamLog.h"

namespace MulticastStream
{
    namespace
    {
        unsigned long AddressBits(void const* pvAddress) { return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(pvAddress)); }
    }

    CMulticastRXMessage::CMulticastRXMessage(CMulticastRXPacketRecord* poFirst)
        : m_oTimestamp(CMulticastStreamClock::GetSeconds()), m_ulMessageID(0), m_usFragmentMax(0), m_bComplete(false)
    {
        if (poFirst == nullptr)
        {
            CMulticastStreamLog::LogCritical("[CMulticastRXMessage::CMulticastRXMessage] (%08lx) supplied packet record pointer is (%08lx).",
                                             AddressBits(this), AddressBits(poFirst));
            return;
        }
        CMulticastStreamHeader const* poHeader = poFirst->GetPacketHeader();
        if (poHeader == nullptr)
        {
            CMulticastStreamLog::LogCritical("[CMulticastRXMessage::CMulticastRXMessage] (%08lx) supplied packet record is not correctly instantiated; GetPacketHeader() returned (%08lx).",
                                             AddressBits(this), AddressBits(poHeader));
            return;
        }
        m_ulMessageID = poHeader->GetMessageID();
        m_usFragmentMax = poHeader->GetFragmentMax();
        m_oSource = poHeader->GetSourceVirtualIPAddress();
        m_oPacketList.push_back(poFirst);
        m_bComplete = m_usFragmentMax == 1;
    }

    CMulticastRXMessage::CMulticastRXMessage(CMulticastRXMessage const& roRHS)
        : m_oTimestamp(roRHS.m_oTimestamp), m_ulMessageID(roRHS.m_ulMessageID), m_usFragmentMax(roRHS.m_usFragmentMax),
          m_oSource(roRHS.m_oSource), m_bComplete(roRHS.m_bComplete)
    {
        CMulticastRXMessage& roSource = const_cast<CMulticastRXMessage&>(roRHS);
        m_oPacketList.swap(roSource.m_oPacketList);
        roSource.m_bComplete = false;
    }

    CMulticastRXMessage::~CMulticastRXMessage()
    {
        for (CMulticastRXPacketRecord* poRecord : m_oPacketList)
            if (poRecord != nullptr)
                CMulticastPacketRecordPool::ReleaseRXPacketRecord(poRecord);
    }

    EAddPacketResult CMulticastRXMessage::AddPacket(CMulticastStreamHeader const& roHeader, unsigned char const* pucPayload,
                                                    unsigned long ulLength)
    {
        unsigned short const usFragment = roHeader.GetFragment();
        if (roHeader.GetMessageID() != m_ulMessageID)
        {
            CMulticastStreamLog::LogCritical("[CMulticastRXMessage::AddPacket] (%08lx) called with packet header having message ID (%lu), but m_ulMessageID (%lu); rejecting.",
                                             AddressBits(this), static_cast<unsigned long>(roHeader.GetMessageID()), static_cast<unsigned long>(m_ulMessageID));
            return EADD_PACKET_RESULT_PACKET_REJECTED;
        }
        if (m_bComplete)
        {
            CMulticastStreamLog::LogDebug("[CMulticastRXMessage::AddPacket] (%08lx) packet already complete; m_bComplete (%s), message id (%lu), packet fragment (%hu).",
                                          AddressBits(this), "true", static_cast<unsigned long>(m_ulMessageID), usFragment);
            return EADD_PACKET_RESULT_PACKET_DUPLICATE;
        }
        if (usFragment == 0 || usFragment > m_usFragmentMax)
        {
            CMulticastStreamLog::LogCritical("[CMulticastRXMessage::AddPacket] (%08lx) rejecting packet because of an invalid fragment number (%hu); m_usFragmentMax (%hu).",
                                             AddressBits(this), usFragment, m_usFragmentMax);
            return EADD_PACKET_RESULT_PACKET_REJECTED;
        }
        for (CMulticastRXPacketRecord* poRecord : m_oPacketList)
        {
            if (poRecord == nullptr)
            {
                CMulticastStreamLog::LogCritical("[CMulticastRXMessage::AddPacket] (%08lx) located an entry in the packet list that contains a NULL pointer.",
                                                 AddressBits(this));
                continue;
            }
            CMulticastStreamHeader const* poHeader = poRecord->GetPacketHeader();
            if (poHeader != nullptr && poHeader->GetFragment() == usFragment)
                return EADD_PACKET_RESULT_PACKET_DUPLICATE;
        }
        CMulticastRXPacketRecord* poRecord = CMulticastPacketRecordPool::AllocateRXPacketRecord();
        if (poRecord == nullptr)
        {
            CMulticastStreamLog::LogCritical("[CMulticastRXMessage::AddPacket] (%08lx) failed to allocate packet record; message id (%lu), fragment (%hu).",
                                             AddressBits(this), static_cast<unsigned long>(m_ulMessageID), usFragment);
            return EADD_PACKET_RESULT_NO_RESOURCES;
        }
        poRecord->Reset();
        if (!poRecord->PopulatePacket(roHeader, pucPayload, ulLength))
        {
            CMulticastPacketRecordPool::ReleaseRXPacketRecord(poRecord);
            return EADD_PACKET_RESULT_PACKET_REJECTED;
        }
        m_oPacketList.push_back(poRecord);
        if (m_oPacketList.size() == m_usFragmentMax)
        {
            m_bComplete = true;
            return EADD_PACKET_RESULT_MESSAGE_COMPLETE;
        }
        return EADD_PACKET_RESULT_PACKET_ADDED;
    }

    unsigned long CMulticastRXMessage::GetMessageSize() const
    {
        if (m_oPacketList.empty() || m_oPacketList.front() == nullptr || m_oPacketList.front()->GetPacketHeader() == nullptr)
            return 0;
        return m_oPacketList.front()->GetPacketHeader()->GetMessageSize();
    }

    unsigned long CMulticastRXMessage::CopyMessageToBuffer(unsigned char* pucBuffer, unsigned long ulSize) const
    {
        if (!m_bComplete)
        {
            CMulticastStreamLog::LogWarning("[CMulticastRXMessage::CopyMessageToBuffer] (%08lx) packet incomplete.", AddressBits(this));
            return 0;
        }
        if (m_oPacketList.empty() || m_oPacketList.front() == nullptr)
        {
            CMulticastStreamLog::LogWarning("[CMulticastRXMessage::CopyMessageToBuffer] (%08lx) packet list is empty.", AddressBits(this));
            return 0;
        }
        if (GetMessageSize() > ulSize || pucBuffer == nullptr)
        {
            CMulticastStreamLog::LogWarning("[CMulticastRXMessage::CopyMessageToBuffer] (%08lx) buffer too small; message size (%lu), buffer size (%lu).",
                                            AddressBits(this), GetMessageSize(), ulSize);
            return 0;
        }
        unsigned long ulCopied = 0;
        for (unsigned short usFragment = 1; usFragment <= m_usFragmentMax; ++usFragment)
        {
            CMulticastRXPacketRecord const* poFound = nullptr;
            for (CMulticastRXPacketRecord const* poRecord : m_oPacketList)
            {
                if (poRecord == nullptr)
                {
                    CMulticastStreamLog::LogInformation("[CMulticastRXMessage::CopyMessageToBuffer] (%08lx) message if (%lu); located an entry in the packet list that contains a NULL pointer.",
                                                        AddressBits(this), static_cast<unsigned long>(m_ulMessageID));
                    continue;
                }
                CMulticastStreamHeader const* poHeader = poRecord->GetPacketHeader();
                if (poHeader != nullptr && poHeader->GetFragment() == usFragment)
                {
                    poFound = poRecord;
                    break;
                }
            }
            if (poFound == nullptr)
            {
                CMulticastStreamLog::LogCritical("[CMulticastRXMessage::CopyMessageToBuffer] (%08lx) failed to locate fragment (%hu) of (%hu) in message id (%lu).",
                                                 AddressBits(this), usFragment, m_usFragmentMax, static_cast<unsigned long>(m_ulMessageID));
                return 0;
            }
            unsigned long ulPayloadSize = 0;
            unsigned char const* pucPayload = poFound->GetPacketPayload(ulPayloadSize);
            if (ulPayloadSize > ulSize - ulCopied)
            {
                CMulticastStreamLog::LogCritical("[CMulticastRXMessage::CopyMessageToBuffer] (%08lx) insufficient space remaining in message buffer for fragment (%hu) of (%hu) in message id (%lu), packet payload size (%lu), buffer remainning (%lu).",
                                                 AddressBits(this), usFragment, m_usFragmentMax, static_cast<unsigned long>(m_ulMessageID),
                                                 ulPayloadSize, ulSize - ulCopied);
                return 0;
            }
            if (ulPayloadSize > 0)
                std::memcpy(pucBuffer + ulCopied, pucPayload, ulPayloadSize);
            ulCopied += ulPayloadSize;
        }
        return ulCopied;
    }
}
