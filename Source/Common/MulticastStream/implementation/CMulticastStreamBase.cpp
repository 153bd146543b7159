#include "CMulticastStreamBase.h"

#include <cstring>
#include <sstream>

#include "CMulticastCommon.h"
#include "CMulticastStreamLog.h"
#include "CNetworkingException.h"

namespace MulticastStream
{
    namespace
    {
        unsigned long AddressBits(void const* pvAddress) { return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(pvAddress)); }
    }

    CMulticastStreamBase::CActiveState::CActiveState() : m_oCondition(m_oMutex), m_bStop(false), m_bPending(false) {}

    bool CMulticastStreamBase::CActiveState::ResumeProcessing()
    {
        CMutexLocker oLock(m_oMutex);
        m_bPending = true;
        return m_oCondition.Signal();
    }

    void CMulticastStreamBase::CActiveState::StopProcessing()
    {
        CMutexLocker oLock(m_oMutex);
        m_bStop = true;
        if (!m_oCondition.Signal())
            CMulticastStreamLog::LogCritical("[CMulticastStreamBase::Kill] failed to signal the shutdown event.");
    }

    void CMulticastStreamBase::CActiveState::WaitForEvent(unsigned long ulSeconds, unsigned long ulNanoseconds, bool& rbStopped, bool& rbTimedOut)
    {
        CMutexLocker oLock(m_oMutex);
        rbTimedOut = false;
        if (!m_bStop && !m_bPending)
            m_oCondition.Wait(ulSeconds, ulNanoseconds, rbTimedOut);
        m_bPending = false;
        rbStopped = m_bStop;
    }

    CMulticastStreamBase::CMulticastStreamBase(Networking::CIPv4EndPointAddress const& roLocal,
                                               Networking::CIPv4EndPointAddress const& roMulticastDestination,
                                               Networking::CIPv4EndPointAddress const& roGroup, CIPString const& roLocalVirtualIP,
                                               unsigned short usDiagnosticPeriod)
        : Networking::CIPv4_UDPEndPoint(roLocal, true, Networking::EPOLLING_START_DEFERRED), CThread(),
          m_oDeferredNotificationQueue(*this),
          m_oMulticastDestination(roMulticastDestination), m_oGroupAddress(roGroup), m_oVirtualIPAddressLocal(roLocalVirtualIP),
          m_oOriginator("0.0.0.0", 0), m_ulReadPacketBufferOccupancy(0), m_usDiagnosticReportPeriod(usDiagnosticPeriod), m_ulLastError(0),
          m_bThreadStarted(false), m_bStopped(false), m_bStarted(false)
    {
        SetSendBufferSize(g_ulSocketBufferSize);
        SetReceiveBufferSize(g_ulSocketBufferSize);
    }

    CMulticastStreamBase::~CMulticastStreamBase()
    {
        Stop();
        // Nothing joins the group (on this machine it is the loopback address, not a multicast
        // group), so leaving it fails; that must not escape a destructor.
        try
        {
            UnsubscribeFromMulticastGroup(m_oGroupAddress, static_cast<Networking::CIPv4EndPointAddress const&>(GetAddress()));
        }
        catch (Networking::CNetworkingException const&)
        {
        }
        catch (...)
        {
        }
    }

    void CMulticastStreamBase::Start()
    {
        CMutexLocker oLock(m_oLifecycleMutex);
        if (m_bStarted || m_bStopped)
            return;
        m_bStarted = true;
        if (!Initialise())
            CMulticastStreamLog::LogCritical("[CMulticastStreamBase::Start] (%s) failed to register with the end point monitor.",
                                             GetAddress().GetStringRepresentation().c_str());
        if (ThreadCreateSoftRt("Multicast Stream", 7, this))
            m_bThreadStarted = true;
        else
            CMulticastStreamLog::LogCritical("[CMulticastStreamBase::Start] (%s) failed to start the stream thread; nothing can be sent.",
                                             GetAddress().GetStringRepresentation().c_str());
    }

    void CMulticastStreamBase::Stop()
    {
        CMutexLocker oLock(m_oLifecycleMutex);
        if (m_bStopped)
            return;
        m_bStopped = true;
        // Event delivery began with Start: a stream never started was never registered.
        if (m_bStarted)
        {
            try
            {
                Deinitialise();
            }
            catch (...)
            {
                CMulticastStreamLog::LogCritical("[CMulticastStreamBase::Stop] failed to stop event delivery.");
            }
        }
        m_oActiveState.StopProcessing();
        if (m_bThreadStarted)
        {
            ThreadKill();
            ThreadWait();
        }
    }

    bool CMulticastStreamBase::WaitForSendCompletion(CTXMessageCompletionEvent& roEvent, char const* pszCaller, ETXCompletionStatus& reStatus)
    {
        bool bTimedOut = false;
        reStatus = roEvent.WaitForCompletion(g_ulSendCompletionTimeoutSeconds, 0, bTimedOut);
        if (reStatus != ETX_COMPLETION_STATUS_NOT_AVAILABLE)
            return true;
        // The stream thread did not serve the queue in time: take the event back before it goes.
        m_oTXMessageQueue.DetachCompletionEvent(&roEvent);
        reStatus = roEvent.WaitForCompletion(0, 0, bTimedOut);
        if (reStatus != ETX_COMPLETION_STATUS_NOT_AVAILABLE)
            return true;
        CMulticastStreamLog::LogCritical("%s no outcome for the message after (%lu) seconds; the stream thread is not serving the transmit queue.",
                                         pszCaller, static_cast<unsigned long>(g_ulSendCompletionTimeoutSeconds));
        return false;
    }

    void CMulticastStreamBase::ResumeProcessing() { m_oActiveState.ResumeProcessing(); }

    void CMulticastStreamBase::Kill()
    {
        CMulticastStreamLog::LogDebug("[CMulticastStreamBase::Kill]");
        m_oActiveState.StopProcessing();
    }

    void CMulticastStreamBase::Run()
    {
        CMulticastStreamLog::LogDebug("[CMulticastStreamBase::Run] started");
        long lLast = CMulticastStreamClock::GetSeconds();
        unsigned short usTicks = 0;
        for (;;)
        {
            long const lNow = CMulticastStreamClock::GetSeconds();
            unsigned long const ulElapsed = lNow >= lLast ? static_cast<unsigned long>(lNow - lLast) : 1UL;
            lLast = lNow;

            m_oTXMessageQueue.ProcessQueuedResponses();
            m_oTXMessageQueue.UpdateKnownRemoteHosts();
            m_oTXMessageQueue.UpdateQueueStatus(*this);

            m_oDeferredNotificationQueue.ProcessNotifications();

            if (ulElapsed > 0)
            {
                OnPeriodicTick(ulElapsed);
                m_oRXMessageQueue.PurgeExpired();
                if (m_usDiagnosticReportPeriod != 0 && ++usTicks >= m_usDiagnosticReportPeriod)
                {
                    CMulticastStreamLog::LogInformation("[CMulticastStreamBase::Run] Diagnostic Report START ###########################");
                    CMulticastPacketRecordPool::LogStatistics();
                    m_oRXMessageQueue.LogCurrentState();
                    m_oTXMessageQueue.LogCurrentState();
                    m_oDeferredNotificationQueue.LogCurrentState();
                    CMulticastStreamLog::LogInformation("[CMulticastStreamBase::Run] Diagnostic Report END #############################");
                    usTicks = 0;
                }
            }

            bool bStopped = false;
            bool bTimedOut = false;
            if (m_oTXMessageQueue.GetMessageQueueSize() == 0)
                m_oActiveState.WaitForEvent(1, 0, bStopped, bTimedOut);
            else
                m_oActiveState.WaitForEvent(0, 5000000, bStopped, bTimedOut);
            if (bStopped || IsKillRequested())
                break;
        }
        CMulticastStreamLog::LogDebug("[CMulticastStreamBase::Run] stopped");
    }

    void CMulticastStreamBase::OnPeriodicTick(unsigned long) {}

    bool CMulticastStreamBase::IsAcceptedFragmentSource(Networking::CIPv4EndPointAddress const&, CMulticastStreamHeader const&) { return true; }

#define MULTICASTSTREAM_GUARDED_SEND(Name, Call)                                                                       \
    try                                                                                                                \
    {                                                                                                                  \
        Call;                                                                                                          \
        return true;                                                                                                   \
    }                                                                                                                  \
    catch (Networking::CNetworkingException const& roException)                                                        \
    {                                                                                                                  \
        CMulticastStreamLog::LogCritical("[CMulticastStreamBase::" Name "] caught CNetworkingException exception (%s - %s).", \
                                         roException.GetName().c_str(), roException.GetDescription().c_str());         \
        return false;                                                                                                  \
    }                                                                                                                  \
    catch (...)                                                                                                        \
    {                                                                                                                  \
        CMulticastStreamLog::LogCritical("[CMulticastStreamBase::" Name "] caught unknown exception");                 \
        throw;                                                                                                         \
    }

    bool CMulticastStreamBase::SendMulticast(unsigned char const* pucBuffer, unsigned int uiSize)
    {
        MULTICASTSTREAM_GUARDED_SEND("SendMulticast", Send(pucBuffer, uiSize, 0, m_oMulticastDestination))
    }

    bool CMulticastStreamBase::SendTargetted(Networking::CIPv4EndPointAddress const& roTarget, unsigned char const* pucBuffer, unsigned int uiSize)
    {
        MULTICASTSTREAM_GUARDED_SEND("SendTargetted", Send(pucBuffer, uiSize, 0, roTarget))
    }

    bool CMulticastStreamBase::iSendMulticast(unsigned char const* pucBuffer, unsigned int uiSize)
    {
        MULTICASTSTREAM_GUARDED_SEND("iSendMulticast", iSend(pucBuffer, uiSize, 0, m_oMulticastDestination))
    }

    bool CMulticastStreamBase::iSendTargetted(Networking::CIPv4EndPointAddress const& roTarget, unsigned char const* pucBuffer, unsigned int uiSize)
    {
        MULTICASTSTREAM_GUARDED_SEND("iSendTargetted", iSend(pucBuffer, uiSize, 0, roTarget))
    }

#undef MULTICASTSTREAM_GUARDED_SEND

    void CMulticastStreamBase::SendACKPacket(CMulticastStreamHeader const& roAnswered, Networking::CIPv4EndPointAddress const& roTo)
    {
        uint32_t ulType;
        switch (roAnswered.GetPacketType())
        {
        case EPACKET_TYPE_SUBSCRIBE_REQUEST: ulType = EPACKET_TYPE_SUBSCRIBE_ACK; break;
        case EPACKET_TYPE_UNSUBSCRIBE_REQUEST: ulType = EPACKET_TYPE_UNSUBSCRIBE_ACK; break;
        case EPACKET_TYPE_KEEP_ALIVE: ulType = EPACKET_TYPE_KEEP_ALIVE_ACK; break;
        case EPACKET_TYPE_MESSAGE_FRAGMENT: ulType = EPACKET_TYPE_MESSAGE_FRAGMENT_ACK; break;
        default: return;
        }
        CMulticastStreamHeader const oACK(CMulticastStreamHeader::g_ulPacketHeaderSize, ulType, roAnswered.GetMessageID(), 0,
                                          roAnswered.GetFragment(), roAnswered.GetFragmentMax(), m_oVirtualIPAddressLocal,
                                          roAnswered.GetSourceVirtualIPAddress());
        iSendTargetted(roTo, oACK.GetBytes(), CMulticastStreamHeader::g_ulPacketHeaderSize);
    }

    void CMulticastStreamBase::SendNAKPacket(CMulticastStreamHeader const& roAnswered, Networking::CIPv4EndPointAddress const& roTo,
                                             EMulticastStreamNAKCode eCode)
    {
        uint32_t ulType;
        switch (roAnswered.GetPacketType())
        {
        case EPACKET_TYPE_SUBSCRIBE_REQUEST: ulType = EPACKET_TYPE_SUBSCRIBE_NAK; break;
        case EPACKET_TYPE_UNSUBSCRIBE_REQUEST: ulType = EPACKET_TYPE_UNSUBSCRIBE_NAK; break;
        case EPACKET_TYPE_KEEP_ALIVE: ulType = EPACKET_TYPE_KEEP_ALIVE_NAK; break;
        case EPACKET_TYPE_MESSAGE_FRAGMENT: ulType = EPACKET_TYPE_MESSAGE_FRAGMENT_NAK; break;
        default: return;
        }
        unsigned char aucPacket[CNAKPayload::g_ulPacketSize];
        // The packet size field says 44: the code lies behind the declared packet.
        CMulticastStreamHeader const oNAK(CMulticastStreamHeader::g_ulPacketHeaderSize, ulType, roAnswered.GetMessageID(), 0,
                                          roAnswered.GetFragment(), roAnswered.GetFragmentMax(), m_oVirtualIPAddressLocal,
                                          roAnswered.GetSourceVirtualIPAddress());
        oNAK.WriteTo(aucPacket);
        CNAKPayload oPayload;
        oPayload.SetErrorCode(eCode);
        std::memcpy(aucPacket + CMulticastStreamHeader::g_ulPacketHeaderSize, oPayload.GetBytes(), CNAKPayload::g_ulPayloadSize);
        iSendTargetted(roTo, aucPacket, CNAKPayload::g_ulPacketSize);
    }

    void CMulticastStreamBase::ResetReadBuffer()
    {
        m_oOriginator = Networking::CIPv4EndPointAddress("0.0.0.0", 0);
        m_ulReadPacketBufferOccupancy = 0;
    }

    void CMulticastStreamBase::DropDatagram()
    {
        Networking::CIPv4EndPointAddress oFrom("0.0.0.0", 0);
        iReceive(m_aucReadPacketBuffer, g_ulMaxPacketSize, 0, oFrom);
        ResetReadBuffer();
    }

    void CMulticastStreamBase::OnReceivedData()
    {
        try
        {
            ResetReadBuffer();
            long const lRead = iReceive(m_aucReadPacketBuffer, g_ulMaxPacketSize, MSG_PEEK, m_oOriginator);
            m_ulReadPacketBufferOccupancy = lRead > 0 ? static_cast<uint32_t>(lRead) : 0;
            std::string const strOriginator = m_oOriginator.GetStringRepresentation();
            EHeaderCheck const eCheck = CheckPacketHeader(m_aucReadPacketBuffer, m_ulReadPacketBufferOccupancy);
            if (m_ulReadPacketBufferOccupancy == 0)
            {
                CMulticastStreamLog::LogWarning("[CMulticastStreamBase::OnReceivedData] failed to read data into the read packet buffer, ulBytesRead (%lu).", 0UL);
                DropDatagram();
                return;
            }
            if (eCheck == EHEADER_CHECK_SHORT_DATAGRAM)
            {
                CMulticastStreamLog::LogWarning("[CMulticastStreamBase::OnReceivedData] packet is not complete; oIPOriginator (%s), m_ulReadPacketBufferOccupancy (%lu), g_ulMaxPacketSize (%lu).",
                                                strOriginator.c_str(), static_cast<unsigned long>(m_ulReadPacketBufferOccupancy),
                                                static_cast<unsigned long>(g_ulMaxPacketSize));
                DropDatagram();
                return;
            }
            CMulticastStreamHeader const oHeader = CMulticastStreamHeader::FromBytes(m_aucReadPacketBuffer);
            if (eCheck == EHEADER_CHECK_BAD_PACKET_SIZE || eCheck == EHEADER_CHECK_BAD_PAYLOAD_OFFSET)
            {
                if (eCheck == EHEADER_CHECK_BAD_PACKET_SIZE)
                    CMulticastStreamLog::LogCritical("[CMulticastStreamBase::IsReadPacketHeaderValid] bad packet size; packet size (%lu), header size (%lu), maximum packet size (%lu).",
                                                     static_cast<unsigned long>(oHeader.GetPacketSize()),
                                                     static_cast<unsigned long>(CMulticastStreamHeader::g_ulPacketHeaderSize),
                                                     static_cast<unsigned long>(g_ulMaxPacketSize));
                else
                    CMulticastStreamLog::LogCritical("[CMulticastStreamBase::IsReadPacketHeaderValid] bad payload offset; offset to payload (%lu), header size (%lu), packet size (%lu).",
                                                     static_cast<unsigned long>(oHeader.GetOffsetToPayload()),
                                                     static_cast<unsigned long>(CMulticastStreamHeader::g_ulPacketHeaderSize),
                                                     static_cast<unsigned long>(oHeader.GetPacketSize()));
                CMulticastStreamLog::LogCritical("[CMulticastStreamBase::OnReceivedData] resetting read packet buffer as header is invalid;  oIPOriginator (%s).",
                                                 strOriginator.c_str());
                DropDatagram();
                return;
            }
            if (eCheck == EHEADER_CHECK_INCOMPLETE)
            {
                CMulticastStreamLog::LogCritical("[CMulticastStreamBase::OnReceivedData] resetting read packet buffer as packet is incomplete;  oIPOriginator (%s).",
                                                 strOriginator.c_str());
                DropDatagram();
                return;
            }
            if (eCheck == EHEADER_CHECK_BAD_VALIDITY)
            {
                CMulticastStreamLog::LogWarning("[CMulticastStreamBase::OnReceivedData] dropping packet whose virtual IP address validity bytes are not 1; oIPOriginator (%s), source (%u), destination (%u).",
                                                strOriginator.c_str(), oHeader.GetSourceValidByte(), oHeader.GetDestinationValidByte());
                DropDatagram();
                return;
            }
            OnPacketComplete();
            Networking::CIPv4EndPointAddress oFrom("0.0.0.0", 0);
            iReceive(m_aucReadPacketBuffer, oHeader.GetPacketSize(), 0, oFrom);
            ResetReadBuffer();
        }
        catch (Networking::CNetworkingException const& roException)
        {
            CMulticastStreamLog::LogException("[CMulticastStreamBase::OnReceivedData]", roException);
            ResetReadBuffer();
            // A failed read (above all the error a peer that went away leaves on the socket) took
            // no datagram: poll the socket again at once rather than after the hold-back period.
            ResumePollIn();
        }
        catch (...)
        {
            CMulticastStreamLog::LogCritical("[CMulticastStreamBase::OnReceivedData] caught unknown exception; rethrowing.");
            throw;
        }
    }

    void CMulticastStreamBase::OnPacketComplete()
    {
        CMulticastStreamHeader const oHeader = CMulticastStreamHeader::FromBytes(m_aucReadPacketBuffer);
        Networking::CIPv4EndPointAddress const oFrom(m_oOriginator);
        CIPAddressOctets const oDestination = oHeader.GetDestinationVirtualIPAddress();
        CIPAddressOctets const& roLocal = m_oVirtualIPAddressLocal;
        if (!(oDestination == static_cast<CIPAddressOctets>(m_oVirtualIPAddressLocal)) &&
            !(oDestination == static_cast<CIPAddressOctets>(g_oBroadcastVirtualIPAddress)))
        {
            (void)roLocal;
            CMulticastStreamLog::LogWarning("[CMulticastStreamBase::OnPacketComplete] received packet addressed to virtual IP address (%s); m_oVirtualIPAddressLocal (%s).",
                                            oDestination.GenerateStringRepresentation().c_str(), m_oVirtualIPAddressLocal.c_str());
            return;
        }
        // Fragments and their answers from a sender that is not a peer of this stream are dropped
        // unanswered, whatever their header version: a stranger gets no NAK either.
        uint32_t const ulType = oHeader.GetPacketType();
        if ((ulType == EPACKET_TYPE_MESSAGE_FRAGMENT || ulType == EPACKET_TYPE_MESSAGE_FRAGMENT_ACK ||
             ulType == EPACKET_TYPE_MESSAGE_FRAGMENT_NAK) &&
            !IsAcceptedFragmentSource(oFrom, oHeader))
        {
            CMulticastStreamLog::LogWarning("[CMulticastStreamBase::OnPacketComplete] dropping packet of type (%lu) from a sender that is not a peer of this stream; oIPOriginator (%s), source virtual IP (%s).",
                                            static_cast<unsigned long>(ulType), oFrom.GetStringRepresentation().c_str(),
                                            oHeader.GetSourceVirtualIPAddress().GenerateStringRepresentation().c_str());
            return;
        }
        if (oHeader.GetHeaderVersion() != CMulticastStreamHeader::g_ulHeaderVersion)
        {
            CMulticastStreamLog::LogWarning("[CMulticastStreamBase::OnPacketComplete] packet has wrong header version; received (%lu), current (%lu).",
                                            static_cast<unsigned long>(oHeader.GetHeaderVersion()),
                                            static_cast<unsigned long>(CMulticastStreamHeader::g_ulHeaderVersion));
            SendNAKPacket(oHeader, oFrom, ENAK_CODE_BAD_HEADER_VERSION);
            return;
        }
        switch (ulType)
        {
        case EPACKET_TYPE_SUBSCRIBE_REQUEST: OnSubscribeRequest(oFrom, oHeader); break;
        case EPACKET_TYPE_SUBSCRIBE_ACK: OnSubscribeACK(oFrom, oHeader); break;
        case EPACKET_TYPE_SUBSCRIBE_NAK: OnSubscribeNAK(oFrom, oHeader); break;
        case EPACKET_TYPE_UNSUBSCRIBE_REQUEST: OnUnsubscribeRequest(oFrom, oHeader); break;
        case EPACKET_TYPE_UNSUBSCRIBE_ACK: OnUnsubscribeACK(oFrom, oHeader); break;
        case EPACKET_TYPE_UNSUBSCRIBE_NAK: OnUnsubscribeNAK(oFrom, oHeader); break;
        case EPACKET_TYPE_KEEP_ALIVE: OnKeepAlive(oFrom, oHeader); break;
        case EPACKET_TYPE_KEEP_ALIVE_ACK: OnKeepAliveACK(oFrom, oHeader); break;
        case EPACKET_TYPE_KEEP_ALIVE_NAK: OnKeepAliveNAK(oFrom, oHeader); break;
        case EPACKET_TYPE_MESSAGE_FRAGMENT:
        {
            unsigned long const ulOffset = oHeader.GetOffsetToPayload();
            unsigned long const ulLength = oHeader.GetPacketSize() - ulOffset;
            EAddPacketResult const eResult = m_oRXMessageQueue.AddPacket(oHeader, m_aucReadPacketBuffer + ulOffset, ulLength);
            switch (eResult)
            {
            case EADD_PACKET_RESULT_PACKET_ADDED:
            case EADD_PACKET_RESULT_PACKET_DUPLICATE:
                SendACKPacket(oHeader, oFrom);
                break;
            case EADD_PACKET_RESULT_MESSAGE_COMPLETE:
                SendACKPacket(oHeader, oFrom);
                m_oDeferredNotificationQueue.QueueNotification(EDEFFERED_NOTIFICATION_ON_PAYLOAD_RECEIVED,
                                                               CIPString(oHeader.GetSourceVirtualIPAddress()));
                ResumeProcessing();
                break;
            case EADD_PACKET_RESULT_PACKET_REJECTED: SendNAKPacket(oHeader, oFrom, ENAK_CODE_FRAGMENT_REJECTED); break;
            case EADD_PACKET_RESULT_NO_RESOURCES: SendNAKPacket(oHeader, oFrom, ENAK_CODE_NO_RESOURCES); break;
            case EADD_PACKET_RESULT_PACKET_NONE:
                CMulticastStreamLog::LogCritical("[CMulticastStreamBase::OnMessageFragment] attempt to queue a packet to the RX message queue produced 'EAddPacketResult' of EADD_PACKET_RESULT_PACKET_NONE.");
                SendNAKPacket(oHeader, oFrom, ENAK_CODE_RECEIVE_QUEUE_ERROR);
                break;
            default:
                CMulticastStreamLog::LogCritical("[CMulticastStreamBase::OnMessageFragment] attempt to add packet to RX queue produced unknown 'EAddPacketResult' value (%hu).",
                                                 static_cast<unsigned short>(eResult));
                SendNAKPacket(oHeader, oFrom, ENAK_CODE_RECEIVE_QUEUE_ERROR);
                break;
            }
            break;
        }
        case EPACKET_TYPE_MESSAGE_FRAGMENT_ACK:
            m_oTXMessageQueue.QueueFragmentACK(oHeader);
            ResumeProcessing();
            break;
        case EPACKET_TYPE_MESSAGE_FRAGMENT_NAK:
        {
            CMessageFragmentNAKPayload oPayload;
            unsigned long const ulOffset = oHeader.GetOffsetToPayload();
            if (m_ulReadPacketBufferOccupancy >= ulOffset + CNAKPayload::g_ulPayloadSize)
                oPayload = CMessageFragmentNAKPayload::FromBytes(m_aucReadPacketBuffer + ulOffset);
            m_oTXMessageQueue.QueueFragmentNAK(oHeader, oPayload);
            ResumeProcessing();
            break;
        }
        default:
            CMulticastStreamLog::LogWarning("[CMulticastStreamBase::OnPacketComplete] unknown type (%lu).", static_cast<unsigned long>(ulType));
            SendNAKPacket(oHeader, oFrom, ENAK_CODE_UNKNOWN_PACKET_TYPE);
            break;
        }
    }

    void CMulticastStreamBase::OnReceivedUrgentData()
    {
        CMulticastStreamLog::LogWarning("[CMulticastStreamBase::OnReceivedUrgentData] (%s).", GetAddress().GetStringRepresentation().c_str());
        unsigned long ulTotal = 0;
        try
        {
            for (int i = 0; i < 5; ++i)
            {
                Networking::CIPv4EndPointAddress oFrom("0.0.0.0", 0);
                long const lRead = iReceive(m_aucUrgentDataBuffer, g_ulMaxPacketSize, MSG_OOB, oFrom);
                if (lRead <= 0)
                    break;
                ulTotal += static_cast<unsigned long>(lRead);
            }
        }
        catch (Networking::CNetworkingException const& roException)
        {
            CMulticastStreamLog::LogException("[CMulticastStreamBase::OnReceivedUrgentData]", roException);
        }
        catch (...)
        {
            CMulticastStreamLog::LogCritical("[CMulticastStreamBase::OnReceivedUrgentData] caught unknown exception. Rethrowing.");
            throw;
        }
        CMulticastStreamLog::LogWarning("[CMulticastStreamBase::OnReceivedUrgentData] read (%lu) bytes of unexpected 'urgent data'.", ulTotal);
    }

    void CMulticastStreamBase::OnError(int iError)
    {
        CMulticastStreamLog::LogCritical("[CMulticastStreamBase::OnError] (%s) error (%d - %s).", GetAddress().GetStringRepresentation().c_str(),
                                         iError, std::strerror(iError));
    }

    void CMulticastStreamBase::OnPayloadReceived(CIPString const& roSource)
    {
        CMulticastStreamLog::LogCritical("[CMulticastStreamBase::OnPayloadReceived] (%s) received message from (%s).",
                                         GetAddress().GetStringRepresentation().c_str(), roSource.c_str());
    }

#define MULTICASTSTREAM_IGNORING_HANDLER(Name)                                                                         \
    void CMulticastStreamBase::Name(Networking::CIPv4EndPointAddress const&, CMulticastStreamHeader const&)            \
    {                                                                                                                  \
        CMulticastStreamLog::LogWarning("[CMulticastStreamBase::" #Name "] ignoring.");                                \
    }

    MULTICASTSTREAM_IGNORING_HANDLER(OnSubscribeRequest)
    MULTICASTSTREAM_IGNORING_HANDLER(OnSubscribeACK)
    MULTICASTSTREAM_IGNORING_HANDLER(OnSubscribeNAK)
    MULTICASTSTREAM_IGNORING_HANDLER(OnUnsubscribeRequest)
    MULTICASTSTREAM_IGNORING_HANDLER(OnUnsubscribeACK)
    MULTICASTSTREAM_IGNORING_HANDLER(OnUnsubscribeNAK)
    MULTICASTSTREAM_IGNORING_HANDLER(OnKeepAlive)
    MULTICASTSTREAM_IGNORING_HANDLER(OnKeepAliveACK)
    MULTICASTSTREAM_IGNORING_HANDLER(OnKeepAliveNAK)

#undef MULTICASTSTREAM_IGNORING_HANDLER

    unsigned char const* CMulticastStreamBase::GetReadPacketPayload(unsigned long& rulSize) const
    {
        rulSize = 0;
        if (m_ulReadPacketBufferOccupancy < CMulticastStreamHeader::g_ulPacketHeaderSize)
            return nullptr;
        unsigned long const ulOffset = CMulticastStreamHeader::FromBytes(m_aucReadPacketBuffer).GetOffsetToPayload();
        if (ulOffset > m_ulReadPacketBufferOccupancy)
            return nullptr;
        rulSize = m_ulReadPacketBufferOccupancy - ulOffset;
        return m_aucReadPacketBuffer + ulOffset;
    }

    EMulticastStreamNAKCode CMulticastStreamBase::GetReadPacketNAKCode() const
    {
        unsigned long ulSize = 0;
        unsigned char const* pucPayload = GetReadPacketPayload(ulSize);
        if (pucPayload == nullptr || ulSize < CNAKPayload::g_ulPayloadSize)
            return ENAK_CODE_NONE;
        return CNAKPayload::FromBytes(pucPayload).GetErrorCode();
    }

    unsigned long CMulticastStreamBase::GetNextMessageSize() const { return m_oRXMessageQueue.GetNextMessageDetail().m_ulMessageSize; }

    int CMulticastStreamBase::Extract(CIPAddressOctets const* poSource, char* pcBuffer, unsigned int uiBufferSize)
    {
        bool const bVIP = poSource != nullptr;
        std::string const strVIP = bVIP ? poSource->GenerateStringRepresentation() : std::string();
        if (pcBuffer == nullptr || uiBufferSize == 0)
        {
            CMulticastStreamLog::LogWarning(bVIP ? "[CMulticastStreamBase::ExtractRXMessages (VIP)] one or more supplied parameters is invalid; pBuffer (%08lx), uiBufferSize (%u)."
                                                 : "[CMulticastStreamBase::ExtractRXMessages] one or more supplied parameters is invalid; pBuffer (%08lx), uiBufferSize (%u).",
                                            AddressBits(pcBuffer), uiBufferSize);
            SetLastError(9);
            return 0;
        }
        auto Next = [&]() { return bVIP ? m_oRXMessageQueue.GetNextMessageDetail(*poSource) : m_oRXMessageQueue.GetNextMessageDetail(); };
        CRXMessageDetail oDetail = Next();
        if (!oDetail.m_bComplete)
        {
            SetLastError(0);
            return 0;
        }
        if (oDetail.m_ulMessageSize > uiBufferSize)
        {
            // The reader could never take this message; it is dropped, loudly, so that it does not
            // block every message behind it. GetNextMessageSize lets a reader avoid this.
            if (bVIP)
                CMulticastStreamLog::LogCritical("[CMulticastStreamBase::ExtractRXMessages (VIP)] failed to read next message because it size exceeds that of the supplied buffer; virtual IP (%s), message size (%lu), buffer size (%u). Message dropped.",
                                                 strVIP.c_str(), static_cast<unsigned long>(oDetail.m_ulMessageSize), uiBufferSize);
            else
                CMulticastStreamLog::LogCritical("[CMulticastStreamBase::ExtractRXMessages] failed to read next message because it size exceeds that of the supplied buffer; message size (%lu), buffer size (%u). Message dropped.",
                                                 static_cast<unsigned long>(oDetail.m_ulMessageSize), uiBufferSize);
            m_oRXMessageQueue.EraseMessage(oDetail);
            SetLastError(10);
            return 0;
        }
        char* pcCursor = pcBuffer;
        unsigned int uiRemaining = uiBufferSize;
        int iTotal = 0;
        unsigned long ulConsumed = 0;
        while (oDetail.m_bComplete && oDetail.m_ulMessageSize <= uiRemaining)
        {
            unsigned long const ulCopied = m_oRXMessageQueue.ConsumeMessage(oDetail, reinterpret_cast<unsigned char*>(pcCursor), uiRemaining);
            if (ulCopied == 0 || ulCopied > uiRemaining)
            {
                // Nothing could be taken (the message was malformed or already gone): stop rather
                // than look at the same message again.
                if (oDetail.m_ulMessageSize != 0 || ulCopied > uiRemaining)
                    CMulticastStreamLog::LogCritical("[CMulticastStreamBase::ExtractRXMessages] message could not be consumed; source (%s), message id (%lu), message size (%lu).",
                                                     oDetail.m_oSource.GenerateStringRepresentation().c_str(),
                                                     static_cast<unsigned long>(oDetail.m_ulMessageID), static_cast<unsigned long>(oDetail.m_ulMessageSize));
                break;
            }
            pcCursor += ulCopied;
            uiRemaining -= static_cast<unsigned int>(ulCopied);
            iTotal += static_cast<int>(ulCopied);
            ++ulConsumed;
            if (bVIP)
                CMulticastStreamLog::LogDebug("[CMulticastStreamBase::ExtractRXMessages (VIP)] pcBufferCursor (%08lx), uiRemainingBytes (%u), iReturnVal (%d), ulMessagesConsumed (%lu).",
                                              AddressBits(pcCursor), uiRemaining, iTotal, ulConsumed);
            else
                CMulticastStreamLog::LogDebug("[CMulticastStreamBase::ExtractRXMessages] pcBufferCursor (%08lx), uiRemainingBytes (%u), iReturnVal (%d), ulMessagesConsumed (%lu).",
                                              AddressBits(pcCursor), uiRemaining, iTotal, ulConsumed);
            if (uiRemaining == 0)
                break;
            oDetail = Next();
        }
        if (bVIP)
            CMulticastStreamLog::LogDebug("[CMulticastStreamBase::ExtractRXMessages (VIP)] virtual IP (%s), ulMessagesConsumed (%lu), iReturnVal (%d).",
                                          strVIP.c_str(), ulConsumed, iTotal);
        else
            CMulticastStreamLog::LogDebug("[CMulticastStreamBase::ExtractRXMessages] ulMessagesConsumed (%lu), iReturnVal (%d).", ulConsumed, iTotal);
        return iTotal;
    }

    int CMulticastStreamBase::ExtractRXMessages(char* pcBuffer, unsigned int uiBufferSize) { return Extract(nullptr, pcBuffer, uiBufferSize); }

    int CMulticastStreamBase::ExtractRXMessages(CIPString const& roVirtualIP, char* pcBuffer, unsigned int uiBufferSize)
    {
        CIPAddressOctets const oSource = roVirtualIP;
        return Extract(&oSource, pcBuffer, uiBufferSize);
    }

    void CMulticastStreamBase::DumpPacketHeader(CMulticastStreamHeader const& roHeader) const
    {
        CMulticastStreamLog::LogInformation("[CMulticastStreamBase::DumpPacketHeader]\n\tpacket size             (%lu)\n\theader version          (%lu)\n\toffset to payload       (%lu)\n\tpacket type             (%lu)\n\tmessage ID              (%lu)\n\tmessage size            (%lu)\n\tfragment                (%hu)\n\tfragment max.           (%hu)\n\tsource virtual IP       (%s)\n\tdestiniation virtual IP (%s)\n",
                                            static_cast<unsigned long>(roHeader.GetPacketSize()), static_cast<unsigned long>(roHeader.GetHeaderVersion()),
                                            static_cast<unsigned long>(roHeader.GetOffsetToPayload()), static_cast<unsigned long>(roHeader.GetPacketType()),
                                            static_cast<unsigned long>(roHeader.GetMessageID()), static_cast<unsigned long>(roHeader.GetMessageSize()),
                                            roHeader.GetFragment(), roHeader.GetFragmentMax(),
                                            roHeader.GetSourceVirtualIPAddress().GenerateStringRepresentation().c_str(),
                                            roHeader.GetDestinationVirtualIPAddress().GenerateStringRepresentation().c_str());
    }

    void CMulticastStreamBase::DumpBuffer(unsigned char const* pucBuffer, unsigned long ulSize) const
    {
        CMulticastStreamLog::LogInformation("START buffer dump (%08lx) of (%lu bytes)", AddressBits(pucBuffer), ulSize);
        for (unsigned long ulLine = 0; pucBuffer != nullptr && ulLine < ulSize; ulLine += 20)
        {
            std::string strLine("\t");
            char acByte[8];
            for (unsigned long i = ulLine; i < ulSize && i < ulLine + 20; ++i)
            {
                std::snprintf(acByte, sizeof(acByte), " %02x", pucBuffer[i]);
                strLine += acByte;
            }
            CMulticastStreamLog::LogInformation("%s", strLine.c_str());
        }
        CMulticastStreamLog::LogInformation("END buffer dump  (%08lx) of (%lu bytes)", AddressBits(pucBuffer), ulSize);
    }
}
