#ifndef MULTICASTSTREAM_CMULTICASTRXMESSAGEQUEUE_H
#define MULTICASTSTREAM_CMULTICASTRXMESSAGEQUEUE_H

#include <cstdint>
#include <deque>
#include <list>
#include <string>
#include <unordered_set>

#include "CMulticastRXMessage.h"
#include "Mutex.h"
#include "RateLimit.h"

namespace MulticastStream
{
    struct CRXMessageDetail
    {
        CRXMessageDetail() : m_bComplete(false), m_ulMessageID(0), m_ulMessageSize(0) {}
        bool m_bComplete;
        CIPAddressOctets m_oSource;
        uint32_t m_ulMessageID;
        uint32_t m_ulMessageSize;
    };

    struct CRXMessageQueueMetrics
    {
        CRXMessageQueueMetrics() { Reset(); }
        void Reset();

        uint64_t m_ullPacketsReceived;
        uint64_t m_ullPacketsDroppedOutOfOrder;
        uint64_t m_ullPacketsDroppedFailedToAllocate;
        uint64_t m_ullPacketsDroppedFailedToPopulate;
        uint64_t m_ullMessagesQueued;
        uint64_t m_ullMessagesNotFound;
        uint64_t m_ullMessagesConsumed;
        uint64_t m_ullMessagesDroppedTooBig;
        uint64_t m_ullMessagesErased;
        uint64_t m_ullMessagesPurged;
        uint64_t m_ullMessagesDroppedOverShare;
        uint64_t m_ullPacketsDroppedOverShare;
    };

    // Received fragments reassembled into messages per source; complete messages wait for the
    // reader, incomplete ones expire.
    class CMulticastRXMessageQueue
    {
    public:
        static constexpr long g_lExpirySeconds = 20;
        // How long the ids of completed messages are remembered: longer than a sender keeps a
        // message (about 22 s), so a resent or duplicated fragment of a message already taken is
        // acknowledged again instead of being delivered a second time.
        static constexpr long g_lCompletedMemorySeconds = 25;
        static constexpr unsigned long g_ulCompletedMemoryEntries = 4096;
        // The most packet records that the incomplete messages of one source may hold: half the
        // process's pool, so that a peer which starts messages and never finishes them cannot take
        // the records every other peer needs (they would otherwise stay taken until they expire).
        static constexpr unsigned long g_ulMaximumIncompleteRecordsPerSource = 25;

        CMulticastRXMessageQueue();
        ~CMulticastRXMessageQueue();
        CMulticastRXMessageQueue(CMulticastRXMessageQueue const&) = delete;
        CMulticastRXMessageQueue& operator=(CMulticastRXMessageQueue const&) = delete;

        EAddPacketResult AddPacket(CMulticastStreamHeader const& roHeader, unsigned char const* pucPayload, unsigned long ulLength);
        CRXMessageDetail GetNextMessageDetail() const;
        CRXMessageDetail GetNextMessageDetail(CIPAddressOctets const& roSource) const;
        unsigned long ConsumeMessage(CRXMessageDetail const& roDetail, unsigned char* pucBuffer, unsigned long ulBufferSize);
        void EraseMessage(CRXMessageDetail const& roDetail);
        void PurgeExpired();
        // Forgets the completed message ids of a source: a peer that subscribes anew numbers its
        // messages from 1 again.
        void ForgetSource(CIPAddressOctets const& roSource);
        unsigned long GetMessageQueueSize() const;
        CRXMessageQueueMetrics GetMetrics() const;
        void LogCurrentState() const;

    private:
        CRXMessageDetail FindNext(CIPAddressOctets const* poSource) const;
        // Makes room for one more record of the source within its share: drops its oldest
        // incomplete messages other than the one given. False when that one alone fills the share.
        bool MakeRoomForSource(CIPAddressOctets const& roSource, CMulticastRXMessage const* poKeep);

        struct SCompleted
        {
            CIPAddressOctets m_oSource;
            uint32_t m_ulMessageID;
            long m_lTimestamp;
        };
        void RememberCompleted(CIPAddressOctets const& roSource, uint32_t ulMessageID);
        static uint64_t CompletedKey(CIPAddressOctets const& roSource, uint32_t ulMessageID);
        void DropCompleted(std::deque<SCompleted>::iterator itFirst, std::deque<SCompleted>::iterator itLast);

        std::list<CMulticastRXMessage> m_oMessages;
        // Completed message ids, oldest first, and the same as a set for the lookup of every fragment.
        std::deque<SCompleted> m_oCompleted;
        std::unordered_set<uint64_t> m_oCompletedKeys;
        mutable CMutex m_oQueueMutex;
        CRXMessageQueueMetrics m_oMetrics;
        mutable CMutex m_oMetricsMutex;
        // Warnings about what peers sent: at most ten a second, with a count of those left out.
        CRateLimit m_oPeerWarnings{10, std::chrono::seconds(1)};
        bool AllowPeerWarning(std::string& roLeftOut);
    };
}

#endif
