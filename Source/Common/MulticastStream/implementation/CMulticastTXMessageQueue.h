#ifndef MULTICASTSTREAM_CMULTICASTTXMESSAGEQUEUE_H
#define MULTICASTSTREAM_CMULTICASTTXMESSAGEQUEUE_H

#include <cstdint>
#include <list>

#include "CMulticastTXMessage.h"
#include "Mutex.h"

namespace MulticastStream
{
    struct CTXMessageQueueMetrics
    {
        CTXMessageQueueMetrics() { Reset(); }
        void Reset();

        uint64_t m_ullMessagesQueued;
        uint64_t m_ullMessagesDroppedIncomplete;
        uint64_t m_ullResponsesProcessed;
        uint64_t m_ullResponsesDropped;
        uint64_t m_ullStatusSuccess;
        uint64_t m_ullStatusFailedToSend;
        uint64_t m_ullStatusTimeout;
        uint64_t m_ullStatusPurged;
        uint64_t m_ullStatusNotAvailable;
        uint64_t m_ullStatusFailedToQueue;
        uint64_t m_ullStatusDestroyed;
        uint64_t m_ullResponsesACK;
        uint64_t m_ullResponsesNAK;
    };

    // The messages a stream has in flight, the remote hosts whose answers a multicast fragment
    // needs, and the answers that the receive path hands in. Answers and host changes go into small
    // double-buffered lists so that the receive path never waits for the stream thread.
    class CMulticastTXMessageQueue
    {
    public:
        CMulticastTXMessageQueue();
        ~CMulticastTXMessageQueue();
        CMulticastTXMessageQueue(CMulticastTXMessageQueue const&) = delete;
        CMulticastTXMessageQueue& operator=(CMulticastTXMessageQueue const&) = delete;

        ETXCompletionStatus QueueMessage(CIPAddressOctets const& roSource, CIPAddressOctets const& roDestination,
                                         unsigned char const* pucBuffer, unsigned long ulSize, CTXMessageCompletionEvent* poEvent);
        ETXCompletionStatus QueueMessage(Networking::CIPv4EndPointAddress const& roTarget, CIPAddressOctets const& roSource,
                                         CIPAddressOctets const& roDestination, unsigned char const* pucBuffer, unsigned long ulSize,
                                         CTXMessageCompletionEvent* poEvent);
        // Lets a sender that stops waiting take its event back: the message goes on without it.
        void DetachCompletionEvent(CTXMessageCompletionEvent* poEvent);

        uint32_t GenerateNextMessageID();
        unsigned long GetMessageQueueSize() const;

        void ScheduleResetKnownRemoteHosts();
        void ScheduleAddKnownRemoteHost(CIPAddressOctets const& roHost);
        void ScheduleRemoveKnownRemoteHost(CIPAddressOctets const& roHost);
        std::list<CIPAddressOctets> GetKnownRemoteHosts() const;

        void QueueFragmentACK(CMulticastStreamHeader const& roHeader);
        void QueueFragmentNAK(CMulticastStreamHeader const& roHeader, CMessageFragmentNAKPayload const& roPayload);

        void ProcessQueuedResponses();
        void UpdateKnownRemoteHosts();
        void UpdateQueueStatus(IMulticastPacketSender& roStream);

        CTXMessageQueueMetrics GetMetrics() const;
        void LogCurrentState() const;

    private:
        std::list<CIPAddressOctets> m_oKnownRemoteHosts;
        std::list<CMulticastTXMessage> m_oMessages;
        uint32_t m_ulNextMessageID;
        mutable CMutex m_oQueueMutex;

        std::list<CIPAddressOctets> m_aoAdditions[2];
        std::list<CIPAddressOctets>* m_poAdditionsInput;
        std::list<CIPAddressOctets> m_aoRemovals[2];
        std::list<CIPAddressOctets>* m_poRemovalsInput;
        bool m_bResetRequested;
        CMutex m_oScheduleMutex;

        std::list<CMulticastTXResponseRecord> m_aoResponses[2];
        std::list<CMulticastTXResponseRecord>* m_poResponsesInput;
        CMutex m_oResponseMutex;

        CTXMessageQueueMetrics m_oMetrics;
        mutable CMutex m_oMetricsMutex;
    };
}

#endif
