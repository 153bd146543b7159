#include "CMulticastStreamServer.h"

#include <cstring>
#include <mutex>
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
    }

    CMulticastStreamServer::CMulticastStreamServer(CIPString const& roTxGroupIP, unsigned short usTxGroupPort, CIPString const& roRxGroupIP,
                                                   unsigned short usRxGroupPort, CIPString const& roVirtualIP, bool bStartServing)
        : CMulticastStreamBase(Networking::CIPv4EndPointAddress(g_strIPAddressLoopback, static_cast<short>(usRxGroupPort)),
                               Networking::CIPv4EndPointAddress(roTxGroupIP.c_str(), static_cast<short>(usTxGroupPort)),
                               Networking::CIPv4EndPointAddress(roRxGroupIP.c_str(), static_cast<short>(usRxGroupPort)), roVirtualIP, 300),
          m_ulSecondsSinceKeepAlive(0)
    {
        std::memset(m_aucKeepAlivePacket, 0, sizeof(m_aucKeepAlivePacket));
        CMulticastStreamHeader const oHeader(CKeepAlivePayload::g_ulPacketSize, EPACKET_TYPE_KEEP_ALIVE, 0, CKeepAlivePayload::g_ulPayloadSize, 1, 1,
                                             roVirtualIP, g_oBroadcastVirtualIPAddress);
        oHeader.WriteTo(m_aucKeepAlivePacket);
        if (bStartServing)
            Start();
    }

    CMulticastStreamServer::~CMulticastStreamServer()
    {
        Close();
        Stop();
        for (CMulticastStreamEndPoint* poSubscriber : m_listSubscribers)
            delete poSubscriber;
        m_listSubscribers.clear();
    }

    CMulticastStreamServer::TSubscriberList::iterator CMulticastStreamServer::FindSubscriber(CIPString const& roVirtualIP)
    {
        for (auto it = m_listSubscribers.begin(); it != m_listSubscribers.end(); ++it)
            if ((*it)->GetVirtualIPAddress() == roVirtualIP)
                return it;
        return m_listSubscribers.end();
    }

    CMulticastStreamServer::TSubscriberList::iterator CMulticastStreamServer::FindSubscriber(Networking::CIPv4EndPointAddress const& roAddress)
    {
        for (auto it = m_listSubscribers.begin(); it != m_listSubscribers.end(); ++it)
            if (SameRealAddress((*it)->GetIPAddress(), roAddress))
                return it;
        return m_listSubscribers.end();
    }

    bool CMulticastStreamServer::IsAcceptedFragmentSource(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader)
    {
        std::lock_guard<CRWMutex::CReader> oLock(m_oSubscriberLock.Reader());
        auto it = FindSubscriber(CIPString(roHeader.GetSourceVirtualIPAddress()));
        return it != m_listSubscribers.end() && SameRealAddress((*it)->GetIPAddress(), roFrom);
    }

    void CMulticastStreamServer::OnSubscribeRequest(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader)
    {
        CIPString const oVIP(roHeader.GetSourceVirtualIPAddress());
        {
            std::lock_guard<CRWMutex::CWriter> oLock(m_oSubscriberLock.Writer());
            auto it = FindSubscriber(oVIP);
            if (it != m_listSubscribers.end() && SameRealAddress((*it)->GetIPAddress(), roFrom))
            {
                CMulticastStreamLog::LogInformation("[CMulticastStreamServer::OnSubscribeRequest] re-subscribing subscriber with actual IP address (%s), virtual IP address (%s).",
                                                    roFrom.GetStringRepresentation().c_str(), oVIP.c_str());
                // A peer that subscribes again may be a new process numbering its messages anew.
                m_oRXMessageQueue.ForgetSource(oVIP);
                SendACKPacket(roHeader, roFrom);
            }
            else if (it != m_listSubscribers.end())
            {
                CMulticastStreamLog::LogWarning("[CMulticastStreamServer::OnSubscribeRequest] duplicate virtual IP address subscription: actual IP address (%s) attempting to subscribe as virtual IP address (%s); already registered to actual IP address (%s).",
                                                roFrom.GetStringRepresentation().c_str(), oVIP.c_str(), (*it)->GetIPAddress().GetStringRepresentation().c_str());
                SendNAKPacket(roHeader, roFrom, ENAK_CODE_VIRTUAL_IP_REGISTERED_ELSEWHERE);
            }
            else
            {
                m_listSubscribers.push_back(new CMulticastStreamEndPoint(roFrom, oVIP));
                m_oRXMessageQueue.ForgetSource(oVIP);
                CMulticastStreamLog::LogInformation("[CMulticastStreamServer::OnSubscribeRequest] adding subscriber with actual IP address (%s), virtual IP address (%s).",
                                                    roFrom.GetStringRepresentation().c_str(), oVIP.c_str());
                m_oTXMessageQueue.ScheduleAddKnownRemoteHost(oVIP);
                m_oDeferredNotificationQueue.QueueNotification(EDEFERRED_NOTIFICATION_ON_SUBSCRIBED, oVIP);
                ResumeProcessing();
                SendACKPacket(roHeader, roFrom);
            }
        }
        DumpState();
    }

    void CMulticastStreamServer::DropSubscriber(TSubscriberList::iterator it, CIPString const& roVIP)
    {
        delete *it;
        m_listSubscribers.erase(it);
        m_oTXMessageQueue.ScheduleRemoveKnownRemoteHost(roVIP);
        m_oDeferredNotificationQueue.QueueNotification(EDEFFERED_NOTIFICATION_ON_UNSUBSCRIBED, roVIP);
        ResumeProcessing();
    }

    void CMulticastStreamServer::OnUnsubscribeRequest(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader)
    {
        CIPString const oVIP(roHeader.GetSourceVirtualIPAddress());
        {
            std::lock_guard<CRWMutex::CWriter> oLock(m_oSubscriberLock.Writer());
            auto it = FindSubscriber(oVIP);
            if (it != m_listSubscribers.end() && SameRealAddress((*it)->GetIPAddress(), roFrom))
            {
                CMulticastStreamLog::LogInformation("[CMulticastStreamServer::OnUnsubscribeRequest] removing subscriber with actual IP address (%s), virtual IP address (%s).",
                                                    roFrom.GetStringRepresentation().c_str(), oVIP.c_str());
                DropSubscriber(it, oVIP);
                SendACKPacket(roHeader, roFrom);
            }
            else if (it != m_listSubscribers.end())
            {
                CMulticastStreamLog::LogWarning("[CMulticastStreamServer::OnUnsubscribeRequest] virtual IP address unsubscription: actual IP address (%s) attempting to unsubscribe as virtual IP address (%s); already registered to actual IP address (%s).",
                                                roFrom.GetStringRepresentation().c_str(), oVIP.c_str(), (*it)->GetIPAddress().GetStringRepresentation().c_str());
                SendNAKPacket(roHeader, roFrom, ENAK_CODE_VIRTUAL_IP_REGISTERED_ELSEWHERE);
            }
            else
            {
                CMulticastStreamLog::LogWarning("[CMulticastStreamServer::OnUnsubscribeRequest] received from unregistered subscriber with actual IP address (%s), virtual IP address (%s).",
                                                roFrom.GetStringRepresentation().c_str(), oVIP.c_str());
                SendNAKPacket(roHeader, roFrom, ENAK_CODE_NOT_SUBSCRIBED);
            }
        }
        DumpState();
    }

    void CMulticastStreamServer::OnKeepAliveACK(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader)
    {
        CIPString const oVIP(roHeader.GetSourceVirtualIPAddress());
        std::lock_guard<CRWMutex::CReader> oLock(m_oSubscriberLock.Reader());
        auto it = FindSubscriber(oVIP);
        if (it != m_listSubscribers.end() && SameRealAddress((*it)->GetIPAddress(), roFrom))
            (*it)->ResetOutstandingKeepAliveACKs();
        else if (it != m_listSubscribers.end())
            CMulticastStreamLog::LogWarning("[CMulticastStreamServer::OnKeepAliveACK] actual IP address (%s) attempting to ACK as virtual IP address (%s); already registered to actual IP address (%s).",
                                            roFrom.GetStringRepresentation().c_str(), oVIP.c_str(), (*it)->GetIPAddress().GetStringRepresentation().c_str());
        else
            CMulticastStreamLog::LogWarning("[CMulticastStreamServer::OnKeepAliveACK] received from unregistered subscriber with actual IP address (%s), virtual IP address (%s).",
                                            roFrom.GetStringRepresentation().c_str(), oVIP.c_str());
    }

    void CMulticastStreamServer::OnKeepAliveNAK(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader)
    {
        CIPString const oVIP(roHeader.GetSourceVirtualIPAddress());
        std::lock_guard<CRWMutex::CWriter> oLock(m_oSubscriberLock.Writer());
        auto it = FindSubscriber(oVIP);
        if (it != m_listSubscribers.end() && SameRealAddress((*it)->GetIPAddress(), roFrom))
        {
            CMulticastStreamLog::LogInformation("[CMulticastStreamServer::OnKeepAliveNAK] NAK code (%lu): removing subscriber with actual IP address (%s), virtual IP address (%s).",
                                                static_cast<unsigned long>(GetReadPacketNAKCode()), roFrom.GetStringRepresentation().c_str(), oVIP.c_str());
            DropSubscriber(it, oVIP);
        }
        else if (it != m_listSubscribers.end())
            CMulticastStreamLog::LogWarning("[CMulticastStreamServer::OnKeepAliveNAK] actual IP address (%s) attempting to unsubscribe as virtual IP address (%s); already registered to actual IP address (%s).",
                                            roFrom.GetStringRepresentation().c_str(), oVIP.c_str(), (*it)->GetIPAddress().GetStringRepresentation().c_str());
        else
            CMulticastStreamLog::LogWarning("[CMulticastStreamServer::OnKeepAliveNAK] received from unregistered subscriber with actual IP address (%s), virtual IP address (%s).",
                                            roFrom.GetStringRepresentation().c_str(), oVIP.c_str());
    }

#define MULTICASTSTREAM_UNEXPECTED_HANDLER(Name)                                                                       \
    void CMulticastStreamServer::Name(Networking::CIPv4EndPointAddress const& roFrom, CMulticastStreamHeader const& roHeader) \
    {                                                                                                                  \
        CMulticastStreamLog::LogWarning("[CMulticastStreamServer::" #Name "] received from IP (%s); virtual IP source (%s). Shouldn't have got this packet.", \
                                        roFrom.GetStringRepresentation().c_str(),                                      \
                                        roHeader.GetSourceVirtualIPAddress().GenerateStringRepresentation().c_str());  \
    }

    MULTICASTSTREAM_UNEXPECTED_HANDLER(OnSubscribeACK)
    MULTICASTSTREAM_UNEXPECTED_HANDLER(OnSubscribeNAK)
    MULTICASTSTREAM_UNEXPECTED_HANDLER(OnUnsubscribeACK)
    MULTICASTSTREAM_UNEXPECTED_HANDLER(OnUnsubscribeNAK)
    MULTICASTSTREAM_UNEXPECTED_HANDLER(OnKeepAlive)

#undef MULTICASTSTREAM_UNEXPECTED_HANDLER

    void CMulticastStreamServer::OnPeriodicTick(unsigned long ulElapsedSeconds)
    {
        CMulticastStreamLog::LogDebug("[CMulticastStreamServer::OnPeriodicTick] ENTER: ulElapsedSeconds (%lu).", ulElapsedSeconds);
        PurgeDeadSubscribers();
        m_ulSecondsSinceKeepAlive += ulElapsedSeconds;
        if (m_ulSecondsSinceKeepAlive >= static_cast<unsigned long>(g_oKeepAlivePacketPeriodSeconds.tv_sec))
        {
            m_ulSecondsSinceKeepAlive = 0;
            SendKeepAlivePacket();
        }
        CMulticastStreamLog::LogDebug("[CMulticastStreamServer::OnPeriodicTick] EXIT.");
    }

    void CMulticastStreamServer::SendKeepAlivePacket()
    {
        CMulticastStreamLog::LogDebug("[CMulticastStreamServer::SendKeepAlivePacket] ENTER.");
        CMutexLocker oKeepAlive(m_oKeepAliveMutex);
        {
            std::lock_guard<CRWMutex::CReader> oLock(m_oSubscriberLock.Reader());
            m_oKeepAlivePayload.Reset();
            for (CMulticastStreamEndPoint* poSubscriber : m_listSubscribers)
            {
                poSubscriber->IncOutstandingKeepAliveACKs();
                m_oKeepAlivePayload.PushSubscriber(poSubscriber->GetVirtualIPAddress());
            }
        }
        std::memcpy(m_aucKeepAlivePacket + CMulticastStreamHeader::g_ulPacketHeaderSize, m_oKeepAlivePayload.GetBytes(),
                    CKeepAlivePayload::g_ulPayloadSize);
        CMulticastStreamLog::LogDebug("[CMulticastStreamServer::SendKeepAlivePacket] constructed packet, attempting to send.");
        if (!SendMulticast(m_aucKeepAlivePacket, CKeepAlivePayload::g_ulPacketSize))
            CMulticastStreamLog::LogCritical("[CMulticastStreamServer::SendKeepAlivePacket] failed to transmit keep alive packet.");
        CMulticastStreamLog::LogDebug("[CMulticastStreamServer::SendKeepAlivePacket] EXIT.");
    }

    void CMulticastStreamServer::PurgeDeadSubscribers()
    {
        std::lock_guard<CRWMutex::CWriter> oLock(m_oSubscriberLock.Writer());
        CMulticastStreamLog::LogDebug("[CMulticastStreamServer::PurgeDeadSubscribers] ENTER.");
        for (auto it = m_listSubscribers.begin(); it != m_listSubscribers.end();)
        {
            if ((*it)->GetOutstandingKeepAliveACKs() < g_usMaxOutstandingKeepAliveACKs)
            {
                ++it;
                continue;
            }
            CIPString const oVIP = (*it)->GetVirtualIPAddress();
            CMulticastStreamLog::LogWarning("[CMulticastStreamServer::PurgeDeadSubscribers] removing subscriber (%s) because of excessive unacknowledged keep alives; outstanding ACKs (%hu) g_usMaxOutstandingKeepAliveACKs (%hu).",
                                            oVIP.c_str(), (*it)->GetOutstandingKeepAliveACKs(), g_usMaxOutstandingKeepAliveACKs);
            m_oDeferredNotificationQueue.QueueNotification(EDEFFERED_NOTIFICATION_ON_UNSUBSCRIBED, oVIP);
            ResumeProcessing();
            delete *it;
            it = m_listSubscribers.erase(it);
            m_oTXMessageQueue.ScheduleRemoveKnownRemoteHost(oVIP);
        }
        CMulticastStreamLog::LogDebug("[CMulticastStreamServer::PurgeDeadSubscribers] EXIT.");
    }

    void CMulticastStreamServer::Close()
    {
        {
            std::lock_guard<CRWMutex::CWriter> oLock(m_oSubscriberLock.Writer());
            while (!m_listSubscribers.empty())
            {
                CMulticastStreamEndPoint* poSubscriber = m_listSubscribers.front();
                CIPString const oVIP = poSubscriber->GetVirtualIPAddress();
                m_listSubscribers.pop_front();
                delete poSubscriber;
                CMulticastStreamLog::LogInformation("[CMulticastStreamServer::Close] removing subscriber with virtual IP address (%s).", oVIP.c_str());
                m_oDeferredNotificationQueue.QueueNotification(EDEFFERED_NOTIFICATION_ON_UNSUBSCRIBED, oVIP);
            }
        }
        m_oTXMessageQueue.ScheduleResetKnownRemoteHosts();
        m_oDeferredNotificationQueue.ProcessNotifications();
        SendKeepAlivePacket();
    }

    bool CMulticastStreamServer::SendMessage(Networking::CIPv4EndPointAddress const* poTarget, CIPString const& roDestination, char* pcBuffer,
                                             unsigned int uiSize, bool bAsync)
    {
        bool const bTargetted = poTarget != nullptr;
        if (!IsStreamThreadRunning())
        {
            CMulticastStreamLog::LogCritical(bTargetted ? "[CMulticastStreamServer::Send (targetted)] failed to send as the stream thread is not running."
                                                        : "[CMulticastStreamServer::Send (multicast)] failed to send as the stream thread is not running.");
            SetLastError(11);
            return false;
        }
        CTXMessageCompletionEvent oEvent;
        unsigned char const* pucBuffer = reinterpret_cast<unsigned char const*>(pcBuffer);
        ETXCompletionStatus eStatus =
            bTargetted ? m_oTXMessageQueue.QueueMessage(*poTarget, GetLocalVirtualIPAddress(), roDestination, pucBuffer, uiSize, bAsync ? nullptr : &oEvent)
                       : m_oTXMessageQueue.QueueMessage(GetLocalVirtualIPAddress(), roDestination, pucBuffer, uiSize, bAsync ? nullptr : &oEvent);
        CMulticastStreamLog::LogDebug(bTargetted ? "[CMulticastStreamServer::Send (targetted)] eRetCode (%hu)." : "[CMulticastStreamServer::Send (multicast)] eRetCode (%hu).",
                                      static_cast<unsigned short>(eStatus));
        bool bResult = false;
        if (eStatus == ETX_COMPLETION_STATUS_IN_PROGRESS)
        {
            ResumeProcessing();
            if (bAsync)
                bResult = true;
            else if (WaitForSendCompletion(oEvent, bTargetted ? "[CMulticastStreamServer::Send (targetted)]" : "[CMulticastStreamServer::Send (multicast)]", eStatus))
                bResult = eStatus == ETX_COMPLETION_STATUS_SUCCESS;
        }
        SetLastError(bResult ? 0 : 11);
        return bResult;
    }

    bool CMulticastStreamServer::Send(char* pcBuffer, unsigned int uiSize, bool bAsync)
    {
        CMulticastStreamLog::LogDebug("[CMulticastStreamServer::Send (multicast)] ENTER: pcBuffer (%08lx), uiBufferSize (%u), bAsync (%s).",
                                      AddressBits(pcBuffer), uiSize, bAsync ? "true" : "false");
        unsigned long ulSubscribers = 0;
        {
            std::lock_guard<CRWMutex::CReader> oLock(m_oSubscriberLock.Reader());
            ulSubscribers = static_cast<unsigned long>(m_listSubscribers.size());
        }
        CMulticastStreamLog::LogDebug("[CMulticastStreamServer::Send (multicast)] ulCurrentSubscribers (%lu).", ulSubscribers);
        bool bResult = false;
        if (ulSubscribers == 0)
        {
            CMulticastStreamLog::LogCritical("[CMulticastStreamServer::Send (multicast)] failed to send as no clients currently connected; m_listSubscribers.size() (%d).", 0);
            SetLastError(1);
        }
        else
            bResult = SendMessage(nullptr, g_oBroadcastVirtualIPAddress, pcBuffer, uiSize, bAsync);
        CMulticastStreamLog::LogDebug("[CMulticastStreamServer::Send (multicast)] EXIT: bReturnVal (%s).", bResult ? "true" : "false");
        return bResult;
    }

    bool CMulticastStreamServer::Send(CIPString const& roVirtualIP, char* pcBuffer, unsigned int uiSize, bool bAsync)
    {
        CMulticastStreamLog::LogDebug("[CMulticastStreamServer::Send (targetted)] ENTER: roVirtualIPRemote (%s), pcBuffer (%08lx), uiBufferSize (%u), bAsync (%s).",
                                      roVirtualIP.c_str(), AddressBits(pcBuffer), uiSize, bAsync ? "true" : "false");
        bool bExists = false;
        Networking::CIPv4EndPointAddress oTarget("0.0.0.0", 0);
        {
            std::lock_guard<CRWMutex::CReader> oLock(m_oSubscriberLock.Reader());
            auto it = FindSubscriber(roVirtualIP);
            if (it != m_listSubscribers.end())
            {
                bExists = true;
                oTarget = (*it)->GetIPAddress();
            }
        }
        CMulticastStreamLog::LogDebug("[CMulticastStreamServer::Send (targetted)] bSubscriberExists (%s).", bExists ? "true" : "false");
        bool bResult = false;
        if (!bExists)
        {
            CMulticastStreamLog::LogCritical("[CMulticastStreamServer::Send (targetted)] failed to send as client with VIP (%s) is not connected.", roVirtualIP.c_str());
            SetLastError(1);
        }
        else
            bResult = SendMessage(&oTarget, roVirtualIP, pcBuffer, uiSize, bAsync);
        CMulticastStreamLog::LogDebug("[CMulticastStreamServer::Send (targetted)] EXIT: roVirtualIPRemote (%s), bReturnVal (%s).", roVirtualIP.c_str(),
                                      bResult ? "true" : "false");
        return bResult;
    }

    std::string CMulticastStreamServer::GetSubscribers()
    {
        std::lock_guard<CRWMutex::CReader> oLock(m_oSubscriberLock.Reader());
        std::string strResult;
        for (CMulticastStreamEndPoint const* poSubscriber : m_listSubscribers)
        {
            if (!strResult.empty())
                strResult += " ";
            strResult += poSubscriber->GetVirtualIPAddress().c_str();
        }
        return strResult;
    }

    void CMulticastStreamServer::DumpState()
    {
        std::lock_guard<CRWMutex::CReader> oLock(m_oSubscriberLock.Reader());
        std::ostringstream oText;
        oText << "\tlocal IP address         (" << GetAddress().GetStringRepresentation() << ")\n"
              << "\tlocal virtual IP address (" << GetLocalVirtualIPAddress().c_str() << ")\n"
              << "\tregistered subscribers   (" << m_listSubscribers.size() << ")";
        CMulticastStreamLog::LogInformation("[CMulticastStreamServer::DumpState] START #####################################\n%s", oText.str().c_str());
        unsigned long ulNumber = 0;
        for (CMulticastStreamEndPoint const* poSubscriber : m_listSubscribers)
        {
            std::ostringstream oLine;
            oLine << "\t\t[" << ++ulNumber << "] ";
            poSubscriber->AppendDumpState(oLine);
            CMulticastStreamLog::LogInformation("%s", oLine.str().c_str());
        }
        CMulticastStreamLog::LogInformation("[CMulticastStreamServer::DumpState] END #######################################");
    }

    void CMulticastStreamServer::OnSubscribed(CIPString const&) {}
    void CMulticastStreamServer::OnUnsubscribed(CIPString const&) {}
}
