#ifndef MULTICASTSTREAM_CMULTICASTSTREAMBASE_H
#define MULTICASTSTREAM_CMULTICASTSTREAMBASE_H

#include <atomic>
#include <cstdint>

#include "CConnectionlessEndPoint.h"
#include "CDeferredNotificationQueue.h"
#include "CEndPointAddress.h"
#include "CIPString.h"
#include "CMulticastRXMessageQueue.h"
#include "CMulticastStreamPacket.h"
#include "CMulticastTXMessageQueue.h"
#include "ConditionVariable.h"
#include "Mutex.h"
#include "Thread.h"

namespace MulticastStream
{
    // The engine of both ends of the stream: one UDP end point whose receive path (on the end point
    // monitor thread) checks and answers every packet, and one "Multicast Stream" thread that sends
    // and resends fragments, ages received messages, ticks once a second and delivers the deferred
    // notifications. Only the client and the server are instantiated.
    class CMulticastStreamBase : public Networking::CIPv4_UDPEndPoint, public CThread, public IMulticastPacketSender
    {
    public:
        static constexpr uint32_t g_ulMaxPacketSize = CMulticastStreamHeader::g_ulMaxPacketSize;
        static constexpr unsigned long g_ulSocketBufferSize = 65536;
        // The largest message the stream can reassemble: every record of the packet pool.
        static constexpr unsigned long g_ulMaxMessageSize = 50UL * CMulticastStreamHeader::g_ulMaxPayloadSize;

        ~CMulticastStreamBase() override;

        CIPString const& GetLocalVirtualIPAddress() const { return m_oVirtualIPAddressLocal; }
        uint32_t GetLastError() const { return m_ulLastError.load(); }
        // Starts event delivery and the stream thread once the whole object exists (idempotent;
        // nothing happens after Stop). The client starts itself in Connect; a server at the end of
        // its constructor unless told not to, so that a class derived from it can start it at the
        // end of its own constructor, when its handlers can run.
        void Start();

        // Whether the stream thread runs: without it nothing is sent and a send fails at once.
        bool IsStreamThreadRunning() const { return m_bThreadStarted && !m_bStopped; }

        int ExtractRXMessages(char* pcBuffer, unsigned int uiBufferSize);
        int ExtractRXMessages(CIPString const& roVirtualIP, char* pcBuffer, unsigned int uiBufferSize);
        // The size of the next complete message waiting to be read (0 when none), so that a reader
        // can size its buffer before reading.
        unsigned long GetNextMessageSize() const;

        bool SendMulticast(unsigned char const* pucBuffer, unsigned int uiSize) override;
        bool SendTargetted(Networking::CIPv4EndPointAddress const& roTarget, unsigned char const* pucBuffer, unsigned int uiSize) override;
        bool iSendMulticast(unsigned char const* pucBuffer, unsigned int uiSize);
        bool iSendTargetted(Networking::CIPv4EndPointAddress const& roTarget, unsigned char const* pucBuffer, unsigned int uiSize);
        void SendACKPacket(CMulticastStreamHeader const& roAnswered, Networking::CIPv4EndPointAddress const& roTo);
        void SendNAKPacket(CMulticastStreamHeader const& roAnswered, Networking::CIPv4EndPointAddress const& roTo,
                           EMulticastStreamNAKCode eCode);

        void DumpPacketHeader(CMulticastStreamHeader const& roHeader) const;
        void DumpBuffer(unsigned char const* pucBuffer, unsigned long ulSize) const;

        // End point events (monitor thread, end point mutex held).
        void OnError(int iError) override;
        void OnReceivedData() override;
        void OnReceivedUrgentData() override;

        virtual void OnPayloadReceived(CIPString const& roSource);
        virtual void OnSubscribeRequest(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader);
        virtual void OnSubscribeACK(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader);
        virtual void OnSubscribeNAK(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader);
        virtual void OnUnsubscribeRequest(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader);
        virtual void OnUnsubscribeACK(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader);
        virtual void OnUnsubscribeNAK(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader);
        virtual void OnKeepAlive(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader);
        virtual void OnKeepAliveACK(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader);
        virtual void OnKeepAliveNAK(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader);

        void Run() override;
        void Kill() override;
        virtual void OnPeriodicTick(unsigned long ulElapsedSeconds);

        // Wakes the stream thread for an early pass.
        void ResumeProcessing();

        CMulticastRXMessageQueue const& GetRXMessageQueue() const { return m_oRXMessageQueue; }
        CMulticastTXMessageQueue const& GetTXMessageQueue() const { return m_oTXMessageQueue; }
        CDeferredNotificationQueue const& GetDeferredNotificationQueue() const { return m_oDeferredNotificationQueue; }

    protected:
        CMulticastStreamBase(Networking::CIPv4EndPointAddress const& roLocal, Networking::CIPv4EndPointAddress const& roMulticastDestination,
                             Networking::CIPv4EndPointAddress const& roGroup, CIPString const& roLocalVirtualIP,
                             unsigned short usDiagnosticPeriod);

        // Stops event delivery and the stream thread (idempotent); called at the start of the
        // derived destructor, before the derived members go.
        void Stop();

        // Whether a fragment or fragment answer (types 9 to 11) may come from this sender: the
        // client takes them only from its server, the server only from its subscribers.
        virtual bool IsAcceptedFragmentSource(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader);

        // The payload of the packet being handled (packet handlers only): the datagram's bytes from
        // the header's offset to payload on, so a NAK's code is there whatever its size field says.
        unsigned char const* GetReadPacketPayload(unsigned long& rulSize) const;
        // The NAK code of the packet being handled; 0 when the datagram has none.
        EMulticastStreamNAKCode GetReadPacketNAKCode() const;

        void SetLastError(uint32_t ulError) { m_ulLastError.store(ulError); }
        bool WaitForSendCompletion(CTXMessageCompletionEvent& roEvent, char const* pszCaller, ETXCompletionStatus& reStatus);

        CMulticastRXMessageQueue m_oRXMessageQueue;
        CMulticastTXMessageQueue m_oTXMessageQueue;
        CDeferredNotificationQueue m_oDeferredNotificationQueue;

    private:
        class CActiveState
        {
        public:
            CActiveState();
            bool ResumeProcessing();
            void StopProcessing();
            void WaitForEvent(unsigned long ulSeconds, unsigned long ulNanoseconds, bool& rbStopped, bool& rbTimedOut);

        private:
            CMutex m_oMutex;
            CConditionVariable m_oCondition;
            bool m_bStop;
            // A wake-up that came while the thread was busy is kept for its next wait.
            bool m_bPending;
        };

        void OnPacketComplete();
        void DropDatagram();
        void ResetReadBuffer();
        int Extract(CIPAddressOctets const* poSource, char* pcBuffer, unsigned int uiBufferSize);

        Networking::CIPv4EndPointAddress m_oMulticastDestination;
        Networking::CIPv4EndPointAddress m_oGroupAddress;
        CIPString m_oVirtualIPAddressLocal;
        Networking::CIPv4EndPointAddress m_oOriginator;
        unsigned char m_aucReadPacketBuffer[CMulticastStreamHeader::g_ulMaxPacketSize];
        uint32_t m_ulReadPacketBufferOccupancy;
        unsigned char m_aucUrgentDataBuffer[CMulticastStreamHeader::g_ulMaxPacketSize];
        unsigned short m_usDiagnosticReportPeriod;
        CActiveState m_oActiveState;
        std::atomic<uint32_t> m_ulLastError;
        std::atomic<bool> m_bThreadStarted;
        std::atomic<bool> m_bStopped;
        bool m_bStarted;
        CMutex m_oLifecycleMutex;
    };
}

#endif
