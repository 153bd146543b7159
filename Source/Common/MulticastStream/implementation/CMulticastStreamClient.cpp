#include "CMulticastStreamClient.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "CMulticastCommon.h"
#include "CMulticastStreamLog.h"

namespace MulticastStream
{
    namespace
    {
        unsigned long AddressBits(void const* pvAddress) { return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(pvAddress)); }

        bool SameRealAddress(Networking::CIPv4EndPointAddress const& roA, Networking::CIPv4EndPointAddress const& roB)
        {
            return roA.GetAddress() == roB.GetAddress() && roA.GetPort() == roB.GetPort();
        }

        Networking::CIPv4EndPointAddress const g_oNoAddress("0.0.0.0", 0);
    }

    CMulticastStreamClient::CConnectionState::CConnectionState()
        : m_oCondition(m_oMutex), m_eState(ECONNECTION_STATE_NOT_CONNECTED), m_oServerVirtualIP(g_oUnassignedServerVirtualIPAddress),
          m_oServerAddress("0.0.0.0", 0), m_lLastKeepAlive(0)
    {
    }

    CMulticastStreamClient::EConnectionState CMulticastStreamClient::CConnectionState::iCheckedState()
    {
        // Four whole seconds or more without a keep-alive: the server is gone.
        if (m_eState == ECONNECTION_STATE_CONNECTED &&
            m_lLastKeepAlive < CMulticastStreamClock::GetSeconds() - static_cast<long>(g_oMissingKeepAliveDisconnectTimeout.tv_sec))
            m_eState = ECONNECTION_STATE_REMOTE_DISCONNECTING;
        return m_eState;
    }

    CMulticastStreamClient::EConnectionState CMulticastStreamClient::CConnectionState::GetCurrentState()
    {
        CMutexLocker oLock(m_oMutex);
        return iCheckedState();
    }

    CMulticastStreamClient::EConnectionState CMulticastStreamClient::CConnectionState::GetCurrentState(Networking::CIPv4EndPointAddress& roServerAddress)
    {
        CMutexLocker oLock(m_oMutex);
        roServerAddress = m_oServerAddress;
        return iCheckedState();
    }

    CMulticastStreamClient::EConnectionState CMulticastStreamClient::CConnectionState::GetCurrentState(CIPString& roServerVirtualIP,
                                                                                                       Networking::CIPv4EndPointAddress& roServerAddress)
    {
        CMutexLocker oLock(m_oMutex);
        roServerVirtualIP = m_oServerVirtualIP;
        roServerAddress = m_oServerAddress;
        return iCheckedState();
    }

    CMulticastStreamClient::EConnectionState CMulticastStreamClient::CConnectionState::GetCurrentState(CIPString& roServerVirtualIP,
                                                                                                       Networking::CIPv4EndPointAddress& roServerAddress,
                                                                                                       long& rlLastKeepAlive)
    {
        CMutexLocker oLock(m_oMutex);
        roServerVirtualIP = m_oServerVirtualIP;
        roServerAddress = m_oServerAddress;
        rlLastKeepAlive = m_lLastKeepAlive;
        return iCheckedState();
    }

    void CMulticastStreamClient::CConnectionState::TransitionToConnecting(CIPString const& roServerVirtualIP)
    {
        CMutexLocker oLock(m_oMutex);
        m_eState = ECONNECTION_STATE_CONNECTING;
        m_oServerVirtualIP = roServerVirtualIP;
        m_oServerAddress = g_oNoAddress;
        m_lLastKeepAlive = 0;
        m_oCondition.Broadcast();
    }

    void CMulticastStreamClient::CConnectionState::TransitionToConnected(Networking::CIPv4EndPointAddress const& roServerAddress)
    {
        CMutexLocker oLock(m_oMutex);
        m_eState = ECONNECTION_STATE_CONNECTED;
        m_oServerAddress = roServerAddress;
        m_lLastKeepAlive = CMulticastStreamClock::GetSeconds();
        m_oCondition.Broadcast();
    }

    void CMulticastStreamClient::CConnectionState::TransitionToDisconnecting()
    {
        CMutexLocker oLock(m_oMutex);
        m_eState = ECONNECTION_STATE_DISCONNECTING;
        m_lLastKeepAlive = 0;
        m_oCondition.Broadcast();
    }

    void CMulticastStreamClient::CConnectionState::TransitionToNotConnected()
    {
        CMutexLocker oLock(m_oMutex);
        m_eState = ECONNECTION_STATE_NOT_CONNECTED;
        m_oServerVirtualIP = g_oUnassignedServerVirtualIPAddress;
        m_oServerAddress = g_oNoAddress;
        m_lLastKeepAlive = 0;
        m_oCondition.Broadcast();
    }

    void CMulticastStreamClient::CConnectionState::ActionKeepAliveEvent()
    {
        CMutexLocker oLock(m_oMutex);
        if (m_eState == ECONNECTION_STATE_CONNECTED)
            m_lLastKeepAlive = CMulticastStreamClock::GetSeconds();
    }

    void CMulticastStreamClient::CConnectionState::ActionServerChangeEvent(Networking::CIPv4EndPointAddress const& roServerAddress)
    {
        CMutexLocker oLock(m_oMutex);
        if (m_eState == ECONNECTION_STATE_CONNECTED)
            m_oServerAddress = roServerAddress;
    }

    CMulticastStreamClient::EConnectionState CMulticastStreamClient::CConnectionState::WaitWhileState(EConnectionState eWhile, unsigned long ulNanoseconds)
    {
        CMutexLocker oLock(m_oMutex);
        timeval oStart{0, 0};
        gettimeofday(&oStart, nullptr);
        long long const llDeadlineUs = static_cast<long long>(oStart.tv_sec) * 1000000LL + oStart.tv_usec + ulNanoseconds / 1000;
        while (m_eState == eWhile)
        {
            timeval oNow{0, 0};
            gettimeofday(&oNow, nullptr);
            long long const llLeftUs = llDeadlineUs - (static_cast<long long>(oNow.tv_sec) * 1000000LL + oNow.tv_usec);
            if (llLeftUs <= 0)
                break;
            bool bTimedOut = false;
            if (!m_oCondition.Wait(static_cast<unsigned long>(llLeftUs / 1000000LL), static_cast<unsigned long>(llLeftUs % 1000000LL) * 1000UL, bTimedOut) ||
                bTimedOut)
                break;
        }
        return m_eState;
    }

    CMulticastStreamClient::CMulticastStreamClient(CIPString const& roServerRxGroupIP, unsigned short usServerRxGroupPort,
                                                   CIPString const& roServerTxGroupIP, unsigned short usServerTxGroupPort,
                                                   CIPString const& roLocalVirtualIP)
        : CMulticastStreamBase(Networking::CIPv4EndPointAddress(g_strIPAddressLoopback, static_cast<short>(usServerTxGroupPort)),
                               Networking::CIPv4EndPointAddress(roServerRxGroupIP.c_str(), static_cast<short>(usServerRxGroupPort)),
                               Networking::CIPv4EndPointAddress(roServerTxGroupIP.c_str(), static_cast<short>(usServerTxGroupPort)),
                               roLocalVirtualIP, 300)
    {
        // Event delivery and the stream thread start with the first Connect: by then the object,
        // derived parts included, is whole.
    }

    CMulticastStreamClient::~CMulticastStreamClient()
    {
        Close();
        Stop();
    }

    bool CMulticastStreamClient::Connect(CIPString const& roServerVirtualIP)
    {
        Start();
        CMutexLocker oOperation(m_oOperationMutex);
        CIPString oCurrentVIP;
        Networking::CIPv4EndPointAddress oCurrentAddress(g_oNoAddress);
        EConnectionState const eState = m_oConnectionState.GetCurrentState(oCurrentVIP, oCurrentAddress);
        switch (eState)
        {
        case ECONNECTION_STATE_NOT_CONNECTED:
            break;
        case ECONNECTION_STATE_CONNECTING:
            CMulticastStreamLog::LogCritical("[CMulticastStreamClient::Connect] invoked while in the ECONNECTION_STATE_CONNECTING state.");
            if (oCurrentVIP == roServerVirtualIP)
            {
                SetLastError(1);
                return false;
            }
            CMulticastStreamLog::LogWarning("[CMulticastStreamClient::Connect] attempt to connect to (%s), but currently connecting to (%s).",
                                            roServerVirtualIP.c_str(), oCurrentVIP.c_str());
            SetLastError(6);
            return false;
        case ECONNECTION_STATE_CONNECTED:
            if (oCurrentVIP == roServerVirtualIP)
            {
                SetLastError(0);
                return true;
            }
            CMulticastStreamLog::LogWarning("[CMulticastStreamClient::Connect] attempt to connect to (%s), but already connected to (%s).",
                                            roServerVirtualIP.c_str(), oCurrentVIP.c_str());
            SetLastError(5);
            return false;
        case ECONNECTION_STATE_DISCONNECTING:
            CMulticastStreamLog::LogWarning("[CMulticastStreamClient::Connect] failed; currently disconnecting.");
            SetLastError(2);
            return false;
        case ECONNECTION_STATE_REMOTE_DISCONNECTING:
            CMulticastStreamLog::LogWarning("[CMulticastStreamClient::Connect] failed; currently remote disconnecting.");
            SetLastError(2);
            return false;
        default:
            CMulticastStreamLog::LogCritical("[CMulticastStreamClient::Connect] unknown connection state (%lu).", static_cast<unsigned long>(eState));
            SetLastError(8);
            return false;
        }
        if (!roServerVirtualIP.IsValid() || roServerVirtualIP == g_oUnassignedServerVirtualIPAddress)
        {
            CMulticastStreamLog::LogCritical("[CMulticastStreamClient::Connect] invalid server virtual IP address specified (%s).", roServerVirtualIP.c_str());
            SetLastError(3);
            return false;
        }
        m_oRXMessageQueue.ForgetSource(roServerVirtualIP);
        m_oTXMessageQueue.ScheduleAddKnownRemoteHost(roServerVirtualIP);
        m_oConnectionState.TransitionToConnecting(roServerVirtualIP);
        CMulticastStreamHeader const oRequest(CMulticastStreamHeader::g_ulPacketHeaderSize, EPACKET_TYPE_SUBSCRIBE_REQUEST, 0, 0, 1, 1,
                                              GetLocalVirtualIPAddress(), roServerVirtualIP);
        unsigned short usRemaining = g_usMaxPacketRetries;
        while (usRemaining > 0)
        {
            --usRemaining;
            if (SendMulticast(oRequest.GetBytes(), CMulticastStreamHeader::g_ulPacketHeaderSize))
                CMulticastStreamLog::LogDebug("[CMulticastStreamClient::Connect] successfully sent subscribe request to server virtual IP (%s), local virtual IP (%s), usRemainingRetries (%hu).",
                                              roServerVirtualIP.c_str(), GetLocalVirtualIPAddress().c_str(), usRemaining);
            else
            {
                CMulticastStreamLog::LogCritical("[CMulticastStreamClient::Connect] failed to send subscribe request to server virtual IP (%s), local virtual IP (%s), usRemainingRetries (%hu).",
                                                 roServerVirtualIP.c_str(), GetLocalVirtualIPAddress().c_str(), usRemaining);
                if (usRemaining == 0)
                    break;
            }
            EConnectionState const eNow = m_oConnectionState.WaitWhileState(ECONNECTION_STATE_CONNECTING, g_ulPacketTimeoutNanoseconds);
            if (eNow == ECONNECTION_STATE_CONNECTED)
            {
                SetLastError(0);
                if (usRemaining < g_usMaxPacketRetries - 1)
                    CMulticastStreamLog::LogWarning("[CMulticastStreamClient::Connect] succeeded with retries; usRemainingRetries (%hu), g_usMaxPacketRetries (%hu).",
                                                    usRemaining, g_usMaxPacketRetries);
                return true;
            }
            if (eNow != ECONNECTION_STATE_CONNECTING)
                break;
        }
        CMulticastStreamLog::LogCritical("[CMulticastStreamClient::Connect] failed to connect to server; usRemainingRetries (%hu), g_usMaxPacketRetries (%hu).",
                                         usRemaining, g_usMaxPacketRetries);
        m_oTXMessageQueue.ScheduleResetKnownRemoteHosts();
        m_oConnectionState.TransitionToNotConnected();
        SetLastError(1);
        return false;
    }

    void CMulticastStreamClient::Close()
    {
        CMutexLocker oOperation(m_oOperationMutex);
        CIPString oServerVIP;
        Networking::CIPv4EndPointAddress oServerAddress(g_oNoAddress);
        EConnectionState const eState = m_oConnectionState.GetCurrentState(oServerVIP, oServerAddress);
        if (eState == ECONNECTION_STATE_NOT_CONNECTED || eState == ECONNECTION_STATE_DISCONNECTING)
            return;
        if (eState != ECONNECTION_STATE_CONNECTING && eState != ECONNECTION_STATE_CONNECTED)
        {
            CMulticastStreamLog::LogCritical("[CMulticastStreamClient::Close] unknown connection state (%lu).", static_cast<unsigned long>(eState));
            return;
        }
        m_oConnectionState.TransitionToDisconnecting();
        CMulticastStreamHeader const oRequest(CMulticastStreamHeader::g_ulPacketHeaderSize, EPACKET_TYPE_UNSUBSCRIBE_REQUEST, 0, 0, 1, 1,
                                              GetLocalVirtualIPAddress(), oServerVIP);
        std::string const strServer = oServerAddress.GetStringRepresentation();
        unsigned short usRemaining = g_usMaxPacketRetries;
        bool bDone = false;
        while (usRemaining > 0 && !bDone)
        {
            --usRemaining;
            if (SendTargetted(oServerAddress, oRequest.GetBytes(), CMulticastStreamHeader::g_ulPacketHeaderSize))
                CMulticastStreamLog::LogDebug("[CMulticastStreamClient::Close] successfully sent unsubscribe request to IP (%s), server virtual IP (%s), local virtual IP (%s), usRemainingRetries (%hu).",
                                              strServer.c_str(), oServerVIP.c_str(), GetLocalVirtualIPAddress().c_str(), usRemaining);
            else
            {
                CMulticastStreamLog::LogCritical("[CMulticastStreamClient::Close] failed to send unsubscribe request to server IP (%s), server virtual IP (%s), local virtual IP (%s), usRemainingRetries (%hu).",
                                                 strServer.c_str(), oServerVIP.c_str(), GetLocalVirtualIPAddress().c_str(), usRemaining);
                if (usRemaining == 0)
                    break;
            }
            bDone = m_oConnectionState.WaitWhileState(ECONNECTION_STATE_DISCONNECTING, g_ulPacketTimeoutNanoseconds) == ECONNECTION_STATE_NOT_CONNECTED;
        }
        if (bDone)
        {
            SetLastError(0);
            if (usRemaining < g_usMaxPacketRetries - 1)
                CMulticastStreamLog::LogWarning("[CMulticastStreamClient::Close] succeeded with retries; usRemainingRetries (%hu), g_usMaxPacketRetries (%hu).",
                                                usRemaining, g_usMaxPacketRetries);
            return;
        }
        CMulticastStreamLog::LogCritical("[CMulticastStreamClient::Close] failed to disconnect to server; usRemainingRetries (%hu), g_usMaxPacketRetries (%hu).",
                                         usRemaining, g_usMaxPacketRetries);
        m_oConnectionState.TransitionToNotConnected();
        m_oTXMessageQueue.ScheduleResetKnownRemoteHosts();
        SetLastError(7);
    }

    bool CMulticastStreamClient::IsConnected() { return m_oConnectionState.GetCurrentState() == ECONNECTION_STATE_CONNECTED; }

    bool CMulticastStreamClient::Send(char* pcData, unsigned int uiLength, bool bAsync)
    {
        CMulticastStreamLog::LogDebug("[CMulticastStreamClient::Send] ENTER: pData (%08lx), uiLength (%u), bAsync (%s).", AddressBits(pcData),
                                      uiLength, bAsync ? "true" : "false");
        CIPString oServerVIP;
        Networking::CIPv4EndPointAddress oServerAddress(g_oNoAddress);
        EConnectionState const eState = m_oConnectionState.GetCurrentState(oServerVIP, oServerAddress);
        bool bResult = false;
        if (eState != ECONNECTION_STATE_CONNECTED)
        {
            CMulticastStreamLog::LogCritical("[CMulticastStreamClient::Send] failed to send as not in connected state; eConnectionState (%hu).",
                                             static_cast<unsigned short>(eState));
            SetLastError(1);
        }
        else if (!IsStreamThreadRunning())
        {
            CMulticastStreamLog::LogCritical("[CMulticastStreamClient::Send] failed to send as the stream thread is not running.");
            SetLastError(11);
        }
        else
        {
            CTXMessageCompletionEvent oEvent;
            ETXCompletionStatus eStatus = m_oTXMessageQueue.QueueMessage(oServerAddress, GetLocalVirtualIPAddress(), oServerVIP,
                                                                         reinterpret_cast<unsigned char const*>(pcData), uiLength,
                                                                         bAsync ? nullptr : &oEvent);
            if (eStatus == ETX_COMPLETION_STATUS_IN_PROGRESS)
            {
                ResumeProcessing();
                if (bAsync)
                    bResult = true;
                else if (WaitForSendCompletion(oEvent, "[CMulticastStreamClient::Send]", eStatus))
                    bResult = eStatus == ETX_COMPLETION_STATUS_SUCCESS;
            }
            SetLastError(bResult ? 0 : 11);
        }
        CMulticastStreamLog::LogDebug("[CMulticastStreamClient::Send] EXIT.");
        return bResult;
    }

    void CMulticastStreamClient::DumpState()
    {
        CIPString oServerVIP;
        Networking::CIPv4EndPointAddress oServerAddress(g_oNoAddress);
        long lLastKeepAlive = 0;
        EConnectionState const eState = m_oConnectionState.GetCurrentState(oServerVIP, oServerAddress, lLastKeepAlive);
        std::ostringstream oText;
        oText << "\tlocal IP address          (" << GetAddress().GetStringRepresentation() << ")\n"
              << "\tlocal virtual IP address  (" << GetLocalVirtualIPAddress().c_str() << ")\n"
              << "\tserver IP address         (" << oServerAddress.GetStringRepresentation() << ")\n"
              << "\tserver virtual IP address (" << oServerVIP.c_str() << ")\n"
              << "\tconnection state          (" << static_cast<unsigned long>(eState) << ")\n"
              << "\tlast keep alive seconds   (" << lLastKeepAlive << ")\n\n";
        CMulticastStreamLog::LogInformation("[CMulticastStreamClient::DumpState]\n%s", oText.str().c_str());
    }

    void CMulticastStreamClient::OnServerHostChange() {}
    void CMulticastStreamClient::OnRemoteDisconnect() {}

    bool CMulticastStreamClient::FromServerVirtualIP(char const* pszHandler, CMulticastStreamHeader const& roHeader, EConnectionState& reState,
                                                     Networking::CIPv4EndPointAddress& roServerAddress)
    {
        CIPString oServerVIP;
        reState = m_oConnectionState.GetCurrentState(oServerVIP, roServerAddress);
        CIPString const oSource(roHeader.GetSourceVirtualIPAddress());
        if (oSource == oServerVIP)
            return true;
        CMulticastStreamLog::LogDebug("[CMulticastStreamClient::%s] received packet from virtual IP (%s), but expecting from virtual IP (%s); discarding packet.",
                                      pszHandler, oSource.c_str(), oServerVIP.c_str());
        return false;
    }

    bool CMulticastStreamClient::IsAcceptedFragmentSource(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader)
    {
        CIPString oServerVIP;
        Networking::CIPv4EndPointAddress oServerAddress(g_oNoAddress);
        EConnectionState const eState = m_oConnectionState.GetCurrentState(oServerVIP, oServerAddress);
        if (eState != ECONNECTION_STATE_CONNECTED && eState != ECONNECTION_STATE_DISCONNECTING &&
            eState != ECONNECTION_STATE_REMOTE_DISCONNECTING)
            return false;
        return CIPString(roHeader.GetSourceVirtualIPAddress()) == oServerVIP && SameRealAddress(roFrom, oServerAddress);
    }

    void CMulticastStreamClient::OnSubscribeACK(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader)
    {
        EConnectionState eState;
        Networking::CIPv4EndPointAddress oServerAddress(g_oNoAddress);
        if (!FromServerVirtualIP("OnSubscribeACK", roHeader, eState, oServerAddress))
            return;
        if (eState == ECONNECTION_STATE_CONNECTING)
        {
            CMulticastStreamLog::LogInformation("[CMulticastStreamClient::OnSubscribeACK] received ACK.");
            m_oConnectionState.TransitionToConnected(roFrom);
        }
        else
            CMulticastStreamLog::LogWarning("[CMulticastStreamClient::OnSubscribeACK] received ACK but not in ECONNECTION_STATE_CONNECTING state; eConnectionState (%hu).",
                                            static_cast<unsigned short>(eState));
    }

    void CMulticastStreamClient::OnSubscribeNAK(Networking::CIPv4EndPointAddress const&, CMulticastStreamHeader const& roHeader)
    {
        EConnectionState eState;
        Networking::CIPv4EndPointAddress oServerAddress(g_oNoAddress);
        if (!FromServerVirtualIP("OnSubscribeNAK", roHeader, eState, oServerAddress))
            return;
        if (eState == ECONNECTION_STATE_CONNECTING)
        {
            CMulticastStreamLog::LogInformation("[CMulticastStreamClient::OnSubscribeNAK] received NAK code (%lu).",
                                                static_cast<unsigned long>(GetReadPacketNAKCode()));
            m_oTXMessageQueue.ScheduleResetKnownRemoteHosts();
            m_oConnectionState.TransitionToNotConnected();
        }
        else
            CMulticastStreamLog::LogWarning("[CMulticastStreamClient::OnSubscribeNAK] received NAK but not in ECONNECTION_STATE_CONNECTING state; eConnectionState (%hu).",
                                            static_cast<unsigned short>(eState));
    }

    void CMulticastStreamClient::OnUnsubscribeACK(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader)
    {
        EConnectionState eState;
        Networking::CIPv4EndPointAddress oServerAddress(g_oNoAddress);
        if (!FromServerVirtualIP("OnUnsubscribeACK", roHeader, eState, oServerAddress))
            return;
        if (!SameRealAddress(roFrom, oServerAddress))
        {
            CMulticastStreamLog::LogWarning("[CMulticastStreamClient::OnUnsubscribeACK] received packet from host IP (%s), but expecting server IP (%s); discarding packet.",
                                            roFrom.GetStringRepresentation().c_str(), oServerAddress.GetStringRepresentation().c_str());
            return;
        }
        CMulticastStreamLog::LogInformation("[CMulticastStreamClient::OnUnsubscribeACK] received ACK.");
        m_oTXMessageQueue.ScheduleResetKnownRemoteHosts();
        m_oConnectionState.TransitionToNotConnected();
    }

    void CMulticastStreamClient::OnUnsubscribeNAK(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader)
    {
        EConnectionState eState;
        Networking::CIPv4EndPointAddress oServerAddress(g_oNoAddress);
        if (!FromServerVirtualIP("OnUnsubscribeNAK", roHeader, eState, oServerAddress))
            return;
        if (!SameRealAddress(roFrom, oServerAddress))
        {
            CMulticastStreamLog::LogWarning("[CMulticastStreamClient::OnUnsubscribeNAK] received packet from host IP (%s), but expecting server IP (%s); discarding packet.",
                                            roFrom.GetStringRepresentation().c_str(), oServerAddress.GetStringRepresentation().c_str());
            return;
        }
        CMulticastStreamLog::LogWarning("[CMulticastStreamClient::OnUnsubscribeNAK] received NAK code (%lu).", static_cast<unsigned long>(GetReadPacketNAKCode()));
        m_oTXMessageQueue.ScheduleResetKnownRemoteHosts();
        m_oConnectionState.TransitionToNotConnected();
    }

    void CMulticastStreamClient::OnKeepAlive(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader)
    {
        EConnectionState eState;
        Networking::CIPv4EndPointAddress oServerAddress(g_oNoAddress);
        if (!FromServerVirtualIP("OnKeepAlive", roHeader, eState, oServerAddress))
            return;
        if (eState == ECONNECTION_STATE_CONNECTED && !SameRealAddress(roFrom, oServerAddress))
            CMulticastStreamLog::LogInformation("[CMulticastStreamClient::OnKeepAlive] detected server IP address change from (%s) to (%s).",
                                                oServerAddress.GetStringRepresentation().c_str(), roFrom.GetStringRepresentation().c_str());
        unsigned long ulPayloadSize = 0;
        unsigned char const* pucPayload = GetReadPacketPayload(ulPayloadSize);
        bool bListed = false;
        if (pucPayload != nullptr && ulPayloadSize >= 4)
        {
            // Read only the entries the datagram really holds, and at most 200.
            CKeepAlivePayload oPayload;
            unsigned long const ulCopy = std::min<unsigned long>(ulPayloadSize, CKeepAlivePayload::g_ulPayloadSize);
            unsigned char aucBytes[CKeepAlivePayload::g_ulPayloadSize] = {};
            std::memcpy(aucBytes, pucPayload, ulCopy);
            oPayload = CKeepAlivePayload::FromBytes(aucBytes);
            unsigned long const ulEntries = std::min<unsigned long>((ulCopy - 4) / 8, oPayload.GetNumberOfSubscribers());
            CIPAddressOctets const oLocal = GetLocalVirtualIPAddress();
            for (unsigned long i = 0; i < ulEntries && !bListed; ++i)
                bListed = oPayload.GetSubscriberAddress(i) == oLocal;
        }
        if (!bListed)
        {
            if (eState == ECONNECTION_STATE_CONNECTED)
            {
                CMulticastStreamLog::LogWarning("[CMulticastStreamClient::OnKeepAlive] failed to locate this instance in the subscriber list. Changing state to disconnected.");
                m_oTXMessageQueue.ScheduleResetKnownRemoteHosts();
                m_oDeferredNotificationQueue.QueueNotification(EDEFFERED_NOTIFICATION_ON_REMOTE_DISCONNECT, CIPString(roHeader.GetSourceVirtualIPAddress()));
                m_oConnectionState.TransitionToNotConnected();
                ResumeProcessing();
            }
            return;
        }
        if (eState == ECONNECTION_STATE_CONNECTING || eState == ECONNECTION_STATE_CONNECTED)
        {
            m_oConnectionState.ActionKeepAliveEvent();
            SendACKPacket(roHeader, roFrom);
        }
        else if (eState == ECONNECTION_STATE_NOT_CONNECTED)
            SendNAKPacket(roHeader, roFrom, ENAK_CODE_NOT_CONNECTED);
    }

#define MULTICASTSTREAM_UNEXPECTED_HANDLER(Name)                                                                       \
    void CMulticastStreamClient::Name(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader) \
    {                                                                                                                  \
        CMulticastStreamLog::LogWarning("[CMulticastStreamClient::" #Name "] received from IP (%s); virtual IP source (%s). Shouldn't have got this packet.", \
                                        roFrom.GetStringRepresentation().c_str(),                                      \
                                        roHeader.GetSourceVirtualIPAddress().GenerateStringRepresentation().c_str());  \
    }

    MULTICASTSTREAM_UNEXPECTED_HANDLER(OnSubscribeRequest)
    MULTICASTSTREAM_UNEXPECTED_HANDLER(OnUnsubscribeRequest)
    MULTICASTSTREAM_UNEXPECTED_HANDLER(OnKeepAliveACK)
    MULTICASTSTREAM_UNEXPECTED_HANDLER(OnKeepAliveNAK)

#undef MULTICASTSTREAM_UNEXPECTED_HANDLER

    void CMulticastStreamClient::OnPeriodicTick(unsigned long)
    {
        if (m_oConnectionState.GetCurrentState() == ECONNECTION_STATE_REMOTE_DISCONNECTING)
        {
            m_oTXMessageQueue.ScheduleResetKnownRemoteHosts();
            m_oDeferredNotificationQueue.QueueNotification(EDEFFERED_NOTIFICATION_ON_REMOTE_DISCONNECT, g_oUnassignedServerVirtualIPAddress);
            m_oConnectionState.TransitionToNotConnected();
            ResumeProcessing();
        }
    }
}
