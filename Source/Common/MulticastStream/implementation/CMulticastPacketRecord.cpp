#include "CMulticastPacketRecord.h"

#include <cstring>
#include <new>

#include "CMulticastStreamLog.h"
#include "Mutex.h"

namespace MulticastStream
{
    namespace
    {
        unsigned long AddressBits(void const* pvAddress) { return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(pvAddress)); }
    }

    CMulticastRXPacketRecord::CMulticastRXPacketRecord() : m_ulPacketSize(0) {}
    CMulticastRXPacketRecord::~CMulticastRXPacketRecord() = default;

    void CMulticastRXPacketRecord::Reset() { m_ulPacketSize = 0; }

    bool CMulticastRXPacketRecord::PopulatePacket(CMulticastStreamHeader const& roHeader, unsigned char const* pucPayload,
                                                  unsigned long ulLength)
    {
        uint32_t const ulHeaderSize = CMulticastStreamHeader::g_ulPacketHeaderSize;
        if (ulLength > CMulticastStreamHeader::g_ulMaxPayloadSize)
        {
            CMulticastStreamLog::LogWarning("[CMulticastRXPacketRecord::PopulatePacket] proposed packet too big; packet buffer size (%lu), header size (%lu), payload size (%lu).",
                                            static_cast<unsigned long>(CMulticastStreamHeader::g_ulMaxPacketSize),
                                            static_cast<unsigned long>(ulHeaderSize), ulLength);
            return false;
        }
        if (roHeader.GetPacketSize() != ulLength + ulHeaderSize)
        {
            CMulticastStreamLog::LogWarning("[CMulticastRXPacketRecord::PopulatePacket] supplied header specifies a packet size of (%lu) bytes; differs from header size (%lu) and payload size (%lu).",
                                            static_cast<unsigned long>(roHeader.GetPacketSize()), static_cast<unsigned long>(ulHeaderSize), ulLength);
            return false;
        }
        if (ulLength > 0 && pucPayload == nullptr)
            return false;
        roHeader.WriteTo(m_aucPacketBuffer);
        if (ulLength > 0)
            std::memcpy(m_aucPacketBuffer + ulHeaderSize, pucPayload, ulLength);
        m_oHeader = roHeader;
        m_ulPacketSize = roHeader.GetPacketSize();
        return true;
    }

    CMulticastStreamHeader const* CMulticastRXPacketRecord::GetPacketHeader() const { return m_ulPacketSize == 0 ? nullptr : &m_oHeader; }

    unsigned char* CMulticastRXPacketRecord::GetPacketBuffer(unsigned long& rulSize)
    {
        rulSize = m_ulPacketSize;
        return m_ulPacketSize == 0 ? nullptr : m_aucPacketBuffer;
    }

    unsigned char const* CMulticastRXPacketRecord::GetPacketPayload(unsigned long& rulSize) const
    {
        if (m_ulPacketSize == 0)
        {
            rulSize = 0;
            return nullptr;
        }
        rulSize = m_ulPacketSize - CMulticastStreamHeader::g_ulPacketHeaderSize;
        return m_aucPacketBuffer + CMulticastStreamHeader::g_ulPacketHeaderSize;
    }

    CMulticastTXPacketRecord::CMulticastTXPacketRecord()
        : m_ePacketStatus(EPACKET_STATUS_NONE), m_oLastSendAttemptTime{0, 0}, m_usSendAttempts(0), m_usFailedSendAttempts(0),
          m_usResponseTimeouts(0)
    {
    }

    CMulticastTXPacketRecord::~CMulticastTXPacketRecord() = default;

    void CMulticastTXPacketRecord::Reset()
    {
        CMulticastRXPacketRecord::Reset();
        m_ePacketStatus = EPACKET_STATUS_NONE;
        m_oLastSendAttemptTime = timeval{0, 0};
        m_usSendAttempts = m_usFailedSendAttempts = m_usResponseTimeouts = 0;
        m_oACKList.clear();
        m_oNAKList.clear();
    }

    namespace
    {
        bool AddUnique(std::list<CIPAddressOctets>& roList, CIPAddressOctets const& roHost)
        {
            for (CIPAddressOctets const& roEntry : roList)
                if (roEntry == roHost)
                    return false;
            roList.push_back(roHost);
            return true;
        }
    }

    bool CMulticastTXPacketRecord::AddACK(CIPAddressOctets const& roHost) { return AddUnique(m_oACKList, roHost); }
    bool CMulticastTXPacketRecord::AddNAK(CIPAddressOctets const& roHost) { return AddUnique(m_oNAKList, roHost); }

    bool CMulticastTXPacketRecord::HostResponsesComplete(std::list<CIPAddressOctets> const& roKnownHosts) const
    {
        for (CIPAddressOctets const& roHost : roKnownHosts)
        {
            bool bAnswered = false;
            for (CIPAddressOctets const& roEntry : m_oACKList)
                bAnswered = bAnswered || roEntry == roHost;
            for (CIPAddressOctets const& roEntry : m_oNAKList)
                bAnswered = bAnswered || roEntry == roHost;
            if (!bAnswered)
                return false;
        }
        return true;
    }

    namespace
    {
        class CPacketRecordPool
        {
        public:
            CPacketRecordPool() : m_ulRXInUse(0), m_ulTXInUse(0)
            {
                CMutexLocker oLock(m_oPoolMutex);
                AllocateBlock();
            }

            ~CPacketRecordPool()
            {
                for (CMulticastTXPacketRecord* poRecord : m_oRecordList)
                    delete poRecord;
            }

            CMulticastTXPacketRecord* Allocate(bool bRX)
            {
                CMulticastTXPacketRecord* poResult = nullptr;
                {
                    CMutexLocker oLock(m_oPoolMutex);
                    if (m_oFreeList.empty())
                        AllocateBlock();
                    if (m_oFreeList.empty())
                    {
                        CMulticastStreamLog::LogCritical(bRX ? "[CPacketRecordPool::AllocateRXPacketRecord] failed, no free packets."
                                                             : "[CPacketRecordPool::AllocateTXPacketRecord] failed, no free packets.");
                    }
                    else
                    {
                        poResult = m_oFreeList.front();
                        m_oFreeList.pop_front();
                        m_oBusyList.push_back(poResult);
                        ++(bRX ? m_ulRXInUse : m_ulTXInUse);
                    }
                }
                if (poResult == nullptr)
                    CMulticastPacketRecordPool::LogStatistics();
                return poResult;
            }

            void Release(CMulticastTXPacketRecord* poRecord, bool bRX)
            {
                CMutexLocker oLock(m_oPoolMutex);
                for (auto it = m_oBusyList.begin(); it != m_oBusyList.end(); ++it)
                {
                    if (*it == poRecord)
                    {
                        m_oBusyList.erase(it);
                        m_oFreeList.push_back(poRecord);
                        --(bRX ? m_ulRXInUse : m_ulTXInUse);
                        return;
                    }
                }
                CMulticastStreamLog::LogCritical(bRX ? "[CPacketRecordPool::ReleasePacketRecord (RX)] failed to locate specified address (%08lx) in the 'busy' list."
                                                     : "[CPacketRecordPool::ReleasePacketRecord (TX)] failed to locate specified address (%08lx) in the 'busy' list.",
                                                 AddressBits(poRecord));
            }

            CMulticastPacketRecordPool::SStatistics Statistics()
            {
                CMutexLocker oPoolLock(m_oPoolMutex);
                CMutexLocker oBlockLock(m_oBlockMutex);
                return CMulticastPacketRecordPool::SStatistics{m_oRecordList.size(), m_oFreeList.size(), m_oBusyList.size(),
                                                               m_ulRXInUse, m_ulTXInUse};
            }

        private:
            // Called with the pool mutex held.
            void AllocateBlock()
            {
                CMutexLocker oLock(m_oBlockMutex);
                unsigned long const ulCount = m_oRecordList.size();
                if (ulCount > CMulticastPacketRecordPool::g_ulMaximumRecords - 1)
                {
                    CMulticastStreamLog::LogCritical("[CPacketRecordPool::AllocateBlock] already at maximum block count; block list size (%lu), maximum packets (%lu).",
                                                     ulCount, CMulticastPacketRecordPool::g_ulMaximumRecords);
                    return;
                }
                try
                {
                    for (unsigned long i = 0; i < CMulticastPacketRecordPool::g_ulRecordsPerBlock; ++i)
                    {
                        CMulticastTXPacketRecord* poRecord = new CMulticastTXPacketRecord();
                        m_oRecordList.push_back(poRecord);
                        m_oFreeList.push_back(poRecord);
                    }
                }
                catch (...)
                {
                    CMulticastStreamLog::LogCritical("[CPacketRecordPool::AllocateBlock] caught exception, assuming memory exhaustion; block list size (%lu), maximum packets (%lu).",
                                                     static_cast<unsigned long>(m_oRecordList.size()), CMulticastPacketRecordPool::g_ulMaximumRecords);
                }
            }

            std::list<CMulticastTXPacketRecord*> m_oRecordList;
            CMutex m_oBlockMutex;
            std::list<CMulticastTXPacketRecord*> m_oFreeList;
            std::list<CMulticastTXPacketRecord*> m_oBusyList;
            unsigned long m_ulRXInUse;
            unsigned long m_ulTXInUse;
            CMutex m_oPoolMutex;
        };

        CPacketRecordPool& GetPool()
        {
            static CPacketRecordPool g_oPacketRecordPool;
            return g_oPacketRecordPool;
        }
    }

    CMulticastRXPacketRecord* CMulticastPacketRecordPool::AllocateRXPacketRecord() { return GetPool().Allocate(true); }

    void CMulticastPacketRecordPool::ReleaseRXPacketRecord(CMulticastRXPacketRecord* poRecord)
    {
        // Every record of the pool is a transmit record lent out as its receive base.
        GetPool().Release(static_cast<CMulticastTXPacketRecord*>(poRecord), true);
    }

    CMulticastTXPacketRecord* CMulticastPacketRecordPool::AllocateTXPacketRecord() { return GetPool().Allocate(false); }

    void CMulticastPacketRecordPool::ReleaseTXPacketRecord(CMulticastTXPacketRecord* poRecord) { GetPool().Release(poRecord, false); }

    CMulticastPacketRecordPool::SStatistics CMulticastPacketRecordPool::GetStatistics() { return GetPool().Statistics(); }

    void CMulticastPacketRecordPool::LogStatistics()
    {
        SStatistics const oStatistics = GetStatistics();
        CMulticastStreamLog::LogInformation("[CPacketRecordPool::LogStatistics]\n\tpacket records allocated (%lu)\t\tRX packets in use (%lu)\n\tpacket records free      (%lu)\t\tTX packets in use (%lu)\n\tpacket records busy      (%lu)\n",
                                            oStatistics.ulAllocated, oStatistics.ulRXInUse, oStatistics.ulFree, oStatistics.ulTXInUse,
                                            oStatistics.ulBusy);
        if (oStatistics.ulAllocated != oStatistics.ulFree + oStatistics.ulBusy)
            CMulticastStreamLog::LogCritical("[CPacketRecordPool::LogStatistics] there is a decrepency between the total number of packets and the sum of the busy packets and the free packets.");
        if (oStatistics.ulBusy != oStatistics.ulRXInUse + oStatistics.ulTXInUse)
            CMulticastStreamLog::LogCritical("[CPacketRecordPool::LogStatistics] there is a decrepency between the total number of busy packets and the sum of the RX packets and the TX packets.");
    }
}
