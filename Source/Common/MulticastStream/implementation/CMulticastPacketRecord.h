#ifndef MULTICASTSTREAM_CMULTICASTPACKETRECORD_H
#define MULTICASTSTREAM_CMULTICASTPACKETRECORD_H

#include <sys/time.h>

#include <cstdint>
#include <list>

#include "CIPString.h"
#include "CMulticastStreamPacket.h"

namespace MulticastStream
{
    // One whole stream packet (header and payload) kept for reassembly or until it is answered.
    class CMulticastRXPacketRecord
    {
    public:
        CMulticastRXPacketRecord();
        virtual ~CMulticastRXPacketRecord();
        virtual void Reset();

        bool PopulatePacket(CMulticastStreamHeader const& roHeader, unsigned char const* pucPayload, unsigned long ulLength);
        // Null when the record is empty.
        CMulticastStreamHeader const* GetPacketHeader() const;
        unsigned char* GetPacketBuffer(unsigned long& rulSize);
        unsigned char const* GetPacketPayload(unsigned long& rulSize) const;

    protected:
        unsigned char m_aucPacketBuffer[CMulticastStreamHeader::g_ulMaxPacketSize];
        uint32_t m_ulPacketSize;
        CMulticastStreamHeader m_oHeader;
    };

    class CMulticastTXPacketRecord : public CMulticastRXPacketRecord
    {
    public:
        enum EPacketStatus : uint32_t
        {
            EPACKET_STATUS_NONE = 0,
            EPACKET_STATUS_PENDING = 1,
            EPACKET_STATUS_COMPLETE = 2,
            EPACKET_STATUS_FAILED = 3
        };

        CMulticastTXPacketRecord();
        ~CMulticastTXPacketRecord() override;
        void Reset() override;

        void SetPacketStatus(EPacketStatus eStatus) { m_ePacketStatus = eStatus; }
        EPacketStatus GetPacketStatus() const { return m_ePacketStatus; }
        void SetLastSendAttemptTime(timeval const& roTime) { m_oLastSendAttemptTime = roTime; }
        timeval GetLastSendAttemptTime() const { return m_oLastSendAttemptTime; }
        void IncrementSendAttempts() { ++m_usSendAttempts; }
        void IncrementFailedSendAttempts() { ++m_usFailedSendAttempts; }
        void IncrementResponseTimeouts() { ++m_usResponseTimeouts; }
        uint16_t GetSendAttempts() const { return m_usSendAttempts; }
        uint16_t GetFailedSendAttempts() const { return m_usFailedSendAttempts; }
        uint16_t GetResponseTimeouts() const { return m_usResponseTimeouts; }

        bool AddACK(CIPAddressOctets const& roHost);
        bool AddNAK(CIPAddressOctets const& roHost);
        std::list<CIPAddressOctets> const& GetACKList() const { return m_oACKList; }
        std::list<CIPAddressOctets> const& GetNAKList() const { return m_oNAKList; }
        bool HostResponsesComplete(std::list<CIPAddressOctets> const& roKnownHosts) const;

    private:
        EPacketStatus m_ePacketStatus;
        timeval m_oLastSendAttemptTime;
        uint16_t m_usSendAttempts;
        uint16_t m_usFailedSendAttempts;
        uint16_t m_usResponseTimeouts;
        std::list<CIPAddressOctets> m_oACKList;
        std::list<CIPAddressOctets> m_oNAKList;
    };

    // The process-wide pool of packet records: five at first, growing by five up to fifty, shared
    // by both directions of every stream of the process.
    class CMulticastPacketRecordPool
    {
    public:
        static constexpr unsigned long g_ulRecordsPerBlock = 5;
        static constexpr unsigned long g_ulMaximumRecords = 50;

        static CMulticastRXPacketRecord* AllocateRXPacketRecord();
        static void ReleaseRXPacketRecord(CMulticastRXPacketRecord* poRecord);
        static CMulticastTXPacketRecord* AllocateTXPacketRecord();
        static void ReleaseTXPacketRecord(CMulticastTXPacketRecord* poRecord);
        static void LogStatistics();

        struct SStatistics
        {
            unsigned long ulAllocated;
            unsigned long ulFree;
            unsigned long ulBusy;
            unsigned long ulRXInUse;
            unsigned long ulTXInUse;
        };
        static SStatistics GetStatistics();
    };
}

#endif
