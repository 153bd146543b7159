#ifndef MULTICASTSTREAM_CMULTICASTTXMESSAGE_H
#define MULTICASTSTREAM_CMULTICASTTXMESSAGE_H

#include <sys/time.h>
#include <time.h>

#include <cstdint>
#include <list>

#include "CEndPointAddress.h"
#include "CIPString.h"
#include "CMulticastPacketRecord.h"
#include "CMulticastStreamPacket.h"
#include "ConditionVariable.h"
#include "Mutex.h"

namespace MulticastStream
{
    enum ETXCompletionStatus : uint32_t
    {
        ETX_COMPLETION_STATUS_NOT_AVAILABLE = 0,
        ETX_COMPLETION_STATUS_FAILED_TO_QUEUE = 1,
        ETX_COMPLETION_STATUS_IN_PROGRESS = 2,
        ETX_COMPLETION_STATUS_SUCCESS = 3,
        ETX_COMPLETION_STATUS_FAILED_TO_SEND = 4,
        ETX_COMPLETION_STATUS_TIMEOUT = 5,
        ETX_COMPLETION_STATUS_PURGED = 6,
        ETX_COMPLETION_STATUS_DESTROYED = 7
    };

    // What a transmit message needs of its stream: one datagram to the peer side's group, or to one
    // end point; true when the datagram was handed to the socket.
    class IMulticastPacketSender
    {
    public:
        virtual ~IMulticastPacketSender() = default;
        virtual bool SendMulticast(unsigned char const* pucBuffer, unsigned int uiSize) = 0;
        virtual bool SendTargetted(Networking::CIPv4EndPointAddress const& roTarget, unsigned char const* pucBuffer,
                                   unsigned int uiSize) = 0;
    };

    // The sender's rendezvous with the outcome of one message.
    class CTXMessageCompletionEvent
    {
    public:
        CTXMessageCompletionEvent();
        ~CTXMessageCompletionEvent();
        CTXMessageCompletionEvent(CTXMessageCompletionEvent const&) = delete;
        CTXMessageCompletionEvent& operator=(CTXMessageCompletionEvent const&) = delete;

        ETXCompletionStatus WaitForCompletion();
        ETXCompletionStatus WaitForCompletion(unsigned long ulSeconds, unsigned long ulNanoseconds, bool& rbTimedOut);
        void SignalCompletionStatus(ETXCompletionStatus eStatus);

    private:
        CMutex m_oMutex;
        CConditionVariable m_oCondition;
        ETXCompletionStatus m_eStatus;
    };

    // One answer (fragment ACK or NAK) to one fragment.
    class CMulticastTXResponseRecord
    {
    public:
        explicit CMulticastTXResponseRecord(CMulticastStreamHeader const& roHeader);
        CMulticastTXResponseRecord(CMulticastTXResponseRecord const& roRHS) = default;

        CIPAddressOctets m_oSource;
        bool m_bACK;
        uint32_t m_ulMessageID;
        uint16_t m_usFragment;
        uint16_t m_usFragmentMax;
    };

    // One message handed to the stream: its fragments in pool records and the state machine that
    // sends, resends, completes or fails them. Copying moves the records and the event.
    class CMulticastTXMessage
    {
    public:
        static constexpr uint32_t g_ulMaximumAgeSeconds = 21;

        CMulticastTXMessage(CIPAddressOctets const& roSource, CIPAddressOctets const& roDestination, unsigned long ulMessageID,
                            unsigned char const* pucBuffer, unsigned long ulSize, CTXMessageCompletionEvent* poEvent);
        CMulticastTXMessage(Networking::CIPv4EndPointAddress const& roTarget, CIPAddressOctets const& roSource,
                            CIPAddressOctets const& roDestination, unsigned long ulMessageID, unsigned char const* pucBuffer,
                            unsigned long ulSize, CTXMessageCompletionEvent* poEvent);
        CMulticastTXMessage(CMulticastTXMessage const& roRHS);
        CMulticastTXMessage& operator=(CMulticastTXMessage const&) = delete;
        ~CMulticastTXMessage();

        bool PopulatePacketList(CIPAddressOctets const& roSource, CIPAddressOctets const& roDestination, unsigned long ulMessageID,
                                unsigned char const* pucBuffer, unsigned long ulSize);
        void ResetPacketList();
        void SetCompletionStatus(ETXCompletionStatus eStatus);

        bool IsComplete() const { return m_bComplete; }
        time_t GetTimestamp() const { return m_oTXTimestamp; }
        bool IsMulticastTransmission() const { return m_bMulticastTransmission; }
        uint32_t GetMessageID() const { return m_ulMessageID; }
        Networking::CIPv4EndPointAddress GetTargettedIPAddress() const { return m_oTargettedIPAddress; }
        unsigned long GetPacketCount() const { return static_cast<unsigned long>(m_oPacketList.size()); }
        CTXMessageCompletionEvent* GetCompletionEvent() const { return m_poCompletionEvent; }
        // Forgets the event without telling it anything (its sender stopped waiting).
        void DetachCompletionEvent() { m_poCompletionEvent = nullptr; }

        bool ValidateResponse(CMulticastTXResponseRecord const& roResponse) const;
        bool CatalogFragmentResponse(CMulticastTXResponseRecord const& roResponse);
        ETXCompletionStatus UpdateMessageStatus(IMulticastPacketSender& roStream, timeval const& roCurrentTime,
                                                std::list<CIPAddressOctets> const& roKnownHosts);
        void TerminateTransmission();

    private:
        std::string DestinationText() const;
        bool SendRecord(IMulticastPacketSender& roStream, CMulticastTXPacketRecord& roRecord, timeval const& roCurrentTime,
                        ETXCompletionStatus& reResult);

        time_t m_oTXTimestamp;
        bool m_bMulticastTransmission;
        Networking::CIPv4EndPointAddress m_oTargettedIPAddress;
        uint32_t m_ulMessageID;
        std::list<CMulticastTXPacketRecord*> m_oPacketList;
        bool m_bComplete;
        CTXMessageCompletionEvent* m_poCompletionEvent;
    };
}

#endif
