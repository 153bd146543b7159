#include "CInterfaceProxy.h"

#include <algorithm>

#include "CClientMessagingManager.h"
#include "CPortableTypeException.h"
#include "PortableTypes.h"

namespace Messaging
{
    namespace
    {
        unsigned short Hu(unsigned uValue)
        {
            return static_cast<unsigned short>(uValue);
        }

        // Unlocks on every way out of a scope, exceptions included.
        class CHeldLock
        {
        public:
            explicit CHeldLock(CMutex& roMutex, bool bHeld) : m_roMutex(roMutex), m_bHeld(bHeld) {}
            ~CHeldLock()
            {
                if (m_bHeld)
                    m_roMutex.Unlock();
            }

        private:
            CMutex& m_roMutex;
            bool m_bHeld;
        };
    }

    void CInterfaceProxy::CTimeoutAdapter::ServiceAlarm(unsigned long ulInstanceID)
    {
        m_roProxy.TimeoutEvent(m_eType, ulInstanceID);
    }

    CInterfaceProxy::CInterfaceProxy(uint8_t ucInterface, CClientMessagingManager& roManager, Logging::ILog& roLog)
        : m_roLog(roLog),
          m_ucInterface(ucInterface),
          m_eState(ESTATE_READY_TO_SEND),
          m_listSubscriptions(),
          m_ucCurrentMessageNumber(0),
          m_oTimeoutAdapter(*this, ETIMEOUT_TYPE_RESPONSE),
          m_roManager(roManager),
          m_oMutex(CMutex::enNormalMutex),
          m_bDetached(false)
    {
        m_roManager.RegisterInterface(*this);
        m_roLog.LogDebug("[CInterfaceProxy::CInterfaceProxy] registered interface <%hu> with message manager.", Hu(m_ucInterface));
    }

    CInterfaceProxy::~CInterfaceProxy()
    {
        Detach();
    }

    void CInterfaceProxy::Detach()
    {
        bool bExpected = false;
        if (!m_bDetached.compare_exchange_strong(bExpected, true))
            return;
        // Deregistration waits for a handler the event processor is running on this proxy (the
        // map mutex is held while it runs); the alarm manager waits for a timeout being fired.
        m_roManager.DeregisterInterface(*this);
        m_roLog.LogDebug("[CInterfaceProxy::~CInterfaceProxy] deregistered interface <%hu> with message manager.", Hu(m_ucInterface));
        CAlarmManager::DescheduleAll(m_oTimeoutAdapter);
    }

    CInterfaceProxy::EState CInterfaceProxy::GetState() const
    {
        CMutexLocker oLock(m_oMutex);
        return m_eState;
    }

    EClientMessagingError CInterfaceProxy::Send(CRequest const& roRequest, unsigned short usTimeout)
    {
        static CClientErrorReporter const oErrorString;
        bool const bLocked = m_oMutex.TryLock();
        CHeldLock oHeld(m_oMutex, bLocked);
        m_roLog.LogInformation(
            "[CInterfaceProxy::Send] interface <%hu> attempting to send request.\n\tREQUEST (version: %hu, type: %hu, interface: %hu, message id: %hu, timeout: %hu).",
            Hu(m_ucInterface), Hu(roRequest.GetVersion()), Hu(roRequest.GetType()), Hu(roRequest.GetInterface()),
            Hu(roRequest.GetMessageID()), usTimeout);
        EClientMessagingError eResult = ECLIENT_ERR_NO_ERROR;
        if (!bLocked)
        {
            m_roLog.LogInformation("[CInterfaceProxy::Send] interface <%hu> failed to send request because protocol state is locked.",
                                   Hu(m_ucInterface));
            eResult = ECLIENT_ERR_BUSY_TRY_LATER;
        }
        else if (m_eState == ESTATE_READY_TO_SEND)
        {
            if (roRequest.GetInterface() != 0 && roRequest.GetInterface() != m_ucInterface)
            {
                m_roLog.LogCritical(
                    "[CInterfaceProxy::Send] interface <%hu> failed to send request because interface identifier doesn't match - message interface (%hu).",
                    Hu(m_ucInterface), Hu(roRequest.GetInterface()));
                eResult = ECLIENT_ERR_BAD_INTERFACE;
            }
            else
            {
                ++m_ucCurrentMessageNumber;
                roRequest.SetMessageNumber(m_ucCurrentMessageNumber);
                eResult = m_roManager.TransmitMessage(roRequest);
                if (eResult == ECLIENT_ERR_NO_ERROR)
                {
                    m_eState = ESTATE_AWAITING_RESPONSE;
                    if (CAlarmManager* poAlarms = m_roManager.GetAlarmManager())
                        poAlarms->ScheduleAlarm(usTimeout, m_oTimeoutAdapter, m_ucCurrentMessageNumber);
                }
            }
        }
        else if (m_eState == ESTATE_AWAITING_RESPONSE)
        {
            m_roLog.LogWarning("[CInterfaceProxy::Send] interface <%hu> failed to send request because of ESTATE_AWAITING_RESPONSE protocol state.",
                               Hu(m_ucInterface));
            eResult = ECLIENT_ERR_WRONG_STATE;
        }
        else if (m_eState == ESTATE_PROTOCOL_ERROR)
        {
            m_roLog.LogWarning("[CInterfaceProxy::Send] interface <%hu> failed to send request because of ESTATE_PROTOCOL_ERROR protocol state.",
                               Hu(m_ucInterface));
            eResult = ECLIENT_ERR_PROTOCOL_ERROR;
        }
        else
        {
            m_roLog.LogCritical("[CInterfaceProxy::Send] interface <%hu> failed to send request because of unknown protocol state (%hu).",
                                Hu(m_ucInterface), Hu(m_eState));
            eResult = ECLIENT_ERR_UNKNOWN_STATE;
        }
        m_roLog.LogDebug("[CInterfaceProxy::Send] interface <%hu> returning (%hu) - (%s).", Hu(m_ucInterface), Hu(eResult),
                         oErrorString(eResult).c_str());
        return eResult;
    }

    EClientMessagingError CInterfaceProxy::Send(CIndication const& roIndication)
    {
        static CClientErrorReporter const oErrorString;
        bool const bLocked = m_oMutex.TryLock();
        CHeldLock oHeld(m_oMutex, bLocked);
        m_roLog.LogInformation(
            "[CInterfaceProxy::Send] interface <%hu> attempting to send indication.\n\tINDICATION (version: %hu, type: %hu, interface: %hu, message id: %hu)",
            Hu(m_ucInterface), Hu(roIndication.GetVersion()), Hu(roIndication.GetType()), Hu(roIndication.GetInterface()),
            Hu(roIndication.GetMessageID()));
        EClientMessagingError eResult = ECLIENT_ERR_NO_ERROR;
        if (!bLocked)
        {
            m_roLog.LogInformation("[CInterfaceProxy::Send] interface <%hu> failed to send indication because protocol state is locked.",
                                   Hu(m_ucInterface));
            eResult = ECLIENT_ERR_BUSY_TRY_LATER;
        }
        else if (m_eState == ESTATE_READY_TO_SEND || m_eState == ESTATE_AWAITING_RESPONSE)
        {
            if (roIndication.GetInterface() != 0 && roIndication.GetInterface() != m_ucInterface)
            {
                m_roLog.LogCritical(
                    "[CInterfaceProxy::Send] interface <%hu> failed to send indication because interface identifier doesn't match - message interface (%hu).",
                    Hu(m_ucInterface), Hu(roIndication.GetInterface()));
                eResult = ECLIENT_ERR_BAD_INTERFACE;
            }
            else
                eResult = m_roManager.TransmitMessage(roIndication);
        }
        else if (m_eState == ESTATE_PROTOCOL_ERROR)
        {
            m_roLog.LogWarning("[CInterfaceProxy::Send] interface <%hu> failed to send indication because of ESTATE_PROTOCOL_ERROR protocol state.",
                               Hu(m_ucInterface));
            eResult = ECLIENT_ERR_PROTOCOL_ERROR;
        }
        else
        {
            m_roLog.LogCritical("[CInterfaceProxy::Send] interface <%hu> failed to send indication because of unknown protocol state (%hu).",
                                Hu(m_ucInterface), Hu(m_eState));
            eResult = ECLIENT_ERR_UNKNOWN_STATE;
        }
        m_roLog.LogDebug("[CInterfaceProxy::Send] interface <%hu> returning (%hu) - (%s).", Hu(m_ucInterface), Hu(eResult),
                         oErrorString(eResult).c_str());
        return eResult;
    }

    EClientMessagingError CInterfaceProxy::Subscribe(uint8_t ucMessageID)
    {
        if (m_roManager.ConnectionEstablished())
        {
            m_roLog.LogInformation("[CInterfaceProxy::Subscribe] <HACK_AUTO_SUBSCRIBE_ALL_ON_CONNECTION> interface <%hu> subscribing to message ID (%hu).",
                                   Hu(m_ucInterface), Hu(ucMessageID));
            return ECLIENT_ERR_NO_ERROR;
        }
        m_roLog.LogDebug(
            "[CInterfaceProxy::Subscribe] <HACK_AUTO_SUBSCRIBE_ALL_ON_CONNECTION> interface <%hu> not subscribing to message ID (%hu) because no connection available.",
            Hu(m_ucInterface), Hu(ucMessageID));
        return ECLIENT_ERR_NO_CONNECTION;
    }

    EClientMessagingError CInterfaceProxy::Unsubscribe(uint8_t ucMessageID)
    {
        if (m_roManager.ConnectionEstablished())
        {
            m_roLog.LogInformation(
                "[CInterfaceProxy::Unsubscribe] <HACK_AUTO_SUBSCRIBE_ALL_ON_CONNECTION> interface <%hu> unsubscribing to message ID (%hu).",
                Hu(m_ucInterface), Hu(ucMessageID));
            return ECLIENT_ERR_NO_ERROR;
        }
        m_roLog.LogDebug(
            "[CInterfaceProxy::Unsubscribe] <HACK_AUTO_SUBSCRIBE_ALL_ON_CONNECTION> interface <%hu> not unsubscribing to message ID (%hu) because no connection available.",
            Hu(m_ucInterface), Hu(ucMessageID));
        return ECLIENT_ERR_NO_CONNECTION;
    }

    void CInterfaceProxy::Reset()
    {
        Reset(ERESET_REASON_APPLICATION_INITIATED);
    }

    void CInterfaceProxy::Reset(EResetReason eReason)
    {
        CMutexLocker oLock(m_oMutex);
        EState const ePrevious = m_eState;
        if (m_eState != ESTATE_READY_TO_SEND)
        {
            if (CAlarmManager* poAlarms = m_roManager.GetAlarmManager())
                poAlarms->DescheduleAlarm(m_oTimeoutAdapter, m_ucCurrentMessageNumber);
        }
        m_eState = ESTATE_READY_TO_SEND;
        char const* pszReason = "<<UNKNOWN>>";
        switch (eReason)
        {
        case ERESET_REASON_APPLICATION_INITIATED: pszReason = "ERESET_REASON_APPLICATION_INITIATED"; break;
        case ERESET_REASON_SERVER_CHANGE_EVENT: pszReason = "ERESET_REASON_SERVER_CHANGE_EVENT"; break;
        case ERESET_REASON_SERVER_DISCONNECT_EVENT: pszReason = "ERESET_REASON_SERVER_DISCONNECT_EVENT"; break;
        }
        m_roLog.LogInformation("[CInterfaceProxy::Reset (%s)] interface <%hu> resetting protocol state to ESTATE_READY_TO_SEND from (%hu).",
                               pszReason, Hu(m_ucInterface), Hu(ePrevious));
        if (eReason == ERESET_REASON_SERVER_CHANGE_EVENT)
            ServerChangeEvent();
        else if (eReason == ERESET_REASON_SERVER_DISCONNECT_EVENT)
            ServerDisconnectEvent();
    }

    EClientMessagingError CInterfaceProxy::IngressEvent(uint8_t ucVersionAndType, uint8_t ucMessageNumber, uint8_t ucInterface,
                                                        uint8_t ucMessageID, std::istream& roStream)
    {
        uint8_t const ucVersion = CMessage::ExtractVersion(ucVersionAndType);
        uint8_t const ucType = CMessage::ExtractMessageType(ucVersionAndType);
        bool const bNAK = CResponse::ExtractNAKBit(ucVersionAndType) != 0;
        m_roLog.LogDebug(
            "[CInterfaceProxy::IngressEvent] interface <%hu> received message.\n\tMESSAGE (version: %hu, type: %hu, NAK bit(%s), message number: %hu, interface: %hu, message id: %hu)",
            Hu(m_ucInterface), Hu(ucVersion), Hu(ucType), bNAK ? "true" : "false", Hu(ucMessageNumber), Hu(ucInterface), Hu(ucMessageID));

        CMutexLocker oLock(m_oMutex);
        if (ucVersion != CMessage::ProtocolVersion())
        {
            m_roLog.LogCritical("[CInterfaceProxy::IngressEvent] interface <%hu> received message invalid protocol version (%hu) current version (%hu).",
                                Hu(m_ucInterface), Hu(ucVersion), Hu(CMessage::ProtocolVersion()));
            m_eState = ESTATE_PROTOCOL_ERROR;
            return ECLIENT_ERR_RECEIVED_BAD_VERSION;
        }
        if (m_eState == ESTATE_PROTOCOL_ERROR)
        {
            m_roLog.LogCritical("[CInterfaceProxy::IngressEvent] interface <%hu> cannot process message as in ESTATE_PROTOCOL_ERROR state.",
                                Hu(m_ucInterface));
            return ECLIENT_ERR_PROTOCOL_ERROR;
        }
        switch (ucType)
        {
        case CMessage::EMESSAGE_TYPE_INDICATION:
            m_roLog.LogWarning(
                "[CInterfaceProxy::IngressEvent] interface <%hu> invalid receipt of indication message.\n\tINDICATION (type: %hu, interface: %hu, message id : %hu)",
                Hu(m_ucInterface), Hu(ucType), Hu(ucInterface), Hu(ucMessageID));
            return ECLIENT_ERR_RECEIVED_INDICATION;
        case CMessage::EMESSAGE_TYPE_REQUEST:
            m_roLog.LogWarning(
                "[CInterfaceProxy::IngressEvent] interface <%hu> invalid receipt of request message.\n\tREQUEST (type: %hu, interface: %hu, message id : %hu)",
                Hu(m_ucInterface), Hu(ucType), Hu(ucInterface), Hu(ucMessageID));
            return ECLIENT_ERR_RECEIVED_REQUEST;
        case CMessage::EMESSAGE_TYPE_RESPONSE:
            if (m_eState != ESTATE_AWAITING_RESPONSE)
            {
                m_roLog.LogWarning(
                    "[CInterfaceProxy::IngressEvent] interface <%hu> received response but interface not in the ESTATE_AWAITING_RESPONSE state; current state (%hu).",
                    Hu(m_ucInterface), Hu(m_eState));
                return ECLIENT_ERR_WRONG_STATE;
            }
            if (ucMessageNumber != m_ucCurrentMessageNumber)
            {
                m_roLog.LogWarning(
                    "[CInterfaceProxy::IngressEvent] interface <%hu> received response with message # (%hu) but last transmitted had message # (%hu).",
                    Hu(m_ucInterface), Hu(ucMessageNumber), Hu(m_ucCurrentMessageNumber));
                return ECLIENT_ERR_RECEIVED_BAD_MSG_NUMBER;
            }
            if (CAlarmManager* poAlarms = m_roManager.GetAlarmManager())
                poAlarms->DescheduleAlarm(m_oTimeoutAdapter, m_ucCurrentMessageNumber);
            m_eState = ESTATE_READY_TO_SEND;
            if (ucInterface == m_ucInterface)
                return ServiceMessage(ucVersionAndType, ucInterface, ucMessageID, roStream);
            if (ucInterface == 0)
                return ServiceIngress(ucVersionAndType, 0, ucMessageID, roStream);
            m_roLog.LogCritical("[CInterfaceProxy::IngressEvent] interface <%hu> received response for interface (%hu).", Hu(m_ucInterface),
                                Hu(ucInterface));
            return ECLIENT_ERR_BAD_INTERFACE;
        case CMessage::EMESSAGE_TYPE_NOTIFICATION:
            if (ucInterface == m_ucInterface)
                return ServiceMessage(ucVersionAndType, ucInterface, ucMessageID, roStream);
            m_roLog.LogCritical("[CInterfaceProxy::IngressEvent] interface <%hu> received notification for interface (%hu).", Hu(m_ucInterface),
                                Hu(ucInterface));
            return ECLIENT_ERR_BAD_INTERFACE;
        default:
            m_roLog.LogCritical("[CInterfaceProxy::IngressEvent] interface <%hu> received unknown message type (%hu).", Hu(m_ucInterface),
                                Hu(ucType));
            return ECLIENT_ERR_RECEIVED_UNKNOWN_TYPE;
        }
    }

    EClientMessagingError CInterfaceProxy::ServiceIngress(uint8_t ucVersionAndType, uint8_t, uint8_t ucMessageID, std::istream& roStream)
    {
        if (CMessage::ExtractMessageType(ucVersionAndType) != CMessage::EMESSAGE_TYPE_RESPONSE)
            return ECLIENT_ERR_NO_ERROR;
        bool const bNAK = CResponse::ExtractNAKBit(ucVersionAndType) != 0;
        if (ucMessageID == 1)
        {
            if (bNAK)
            {
                CUnsubscribeNAK oMessage;
                roStream >> oMessage;
                return ServiceMessage(oMessage);
            }
            CUnsubscribeResponse oMessage;
            roStream >> oMessage;
            RemoveSubscription(oMessage.GetPublishedMessageID());
            return ServiceMessage(oMessage);
        }
        if (ucMessageID == 0)
        {
            if (bNAK)
            {
                CSubscribeNAK oMessage;
                roStream >> oMessage;
                return ServiceMessage(oMessage);
            }
            CSubscribeResponse oMessage;
            roStream >> oMessage;
            AddSubscription(oMessage.GetPublishedMessageID());
            return ServiceMessage(oMessage);
        }
        m_roLog.LogCritical("[CInterfaceProxy::ServiceIngress] interface <%hu> received unknown message ID (%hu).", Hu(m_ucInterface),
                            Hu(ucMessageID));
        return ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE;
    }

    void CInterfaceProxy::TimeoutEvent(ETimeoutType eType, unsigned long ulInstanceID)
    {
        if (eType != ETIMEOUT_TYPE_RESPONSE)
        {
            m_roLog.LogWarning("[CInterfaceProxy::TimeoutEvent] interface <%hu> unknown timeout type (%hu), instance ID (%lu).", Hu(m_ucInterface),
                               Hu(eType), ulInstanceID);
            return;
        }
        CMutexLocker oLock(m_oMutex);
        if (m_eState == ESTATE_AWAITING_RESPONSE && ulInstanceID == m_ucCurrentMessageNumber)
        {
            m_roLog.LogWarning(
                "[CInterfaceProxy::TimeoutEvent] interface <%hu> response timeout - resetting protocol state to ESTATE_READY_TO_SEND from (%hu).",
                Hu(m_ucInterface), Hu(ESTATE_AWAITING_RESPONSE));
            m_eState = ESTATE_READY_TO_SEND;
            ServiceTimeout(ETIMEOUT_TYPE_RESPONSE);
        }
        else if (m_eState == ESTATE_AWAITING_RESPONSE)
        {
            m_roLog.LogWarning(
                "[CInterfaceProxy::TimeoutEvent] interface <%hu> response timeout - but the timer instance ID (%lu) does not match m_ucCurrentMessageNumber (%lu); i.e. the response has already been received.",
                Hu(m_ucInterface), ulInstanceID, static_cast<unsigned long>(m_ucCurrentMessageNumber));
        }
        else
        {
            m_roLog.LogInformation(
                "[CInterfaceProxy::TimeoutEvent] interface <%hu> response timeout - but not in ESTATE_AWAITING_RESPONSE state; instance ID (%lu).",
                Hu(m_ucInterface), ulInstanceID);
        }
    }

    EClientMessagingError CInterfaceProxy::ServiceMessage(CSubscribeResponse const& roMessage)
    {
        m_roLog.LogInformation(
            "[CInterfaceProxy::ServiceMessage] interface <%hu> handling CSubscribeResponse - published interface (%hu) published message ID (%hu).",
            Hu(m_ucInterface), Hu(roMessage.GetPublishedInterface()), Hu(roMessage.GetPublishedMessageID()));
        return ECLIENT_ERR_NO_ERROR;
    }

    EClientMessagingError CInterfaceProxy::ServiceMessage(CSubscribeNAK const& roMessage)
    {
        m_roLog.LogInformation(
            "[CInterfaceProxy::ServiceMessage] interface <%hu> handling CSubscribeNAK - published interface (%hu), published message ID (%hu), error code (%#08x).",
            Hu(m_ucInterface), Hu(roMessage.GetPublishedInterface()), Hu(roMessage.GetPublishedMessageID()),
            static_cast<unsigned int>(roMessage.GetErrorCode()));
        return ECLIENT_ERR_NO_ERROR;
    }

    EClientMessagingError CInterfaceProxy::ServiceMessage(CUnsubscribeResponse const& roMessage)
    {
        m_roLog.LogInformation(
            "[CInterfaceProxy::ServiceMessage] interface <%hu> handling CUnsubscribeResponse - published interface (%hu) published message ID (%hu).",
            Hu(m_ucInterface), Hu(roMessage.GetPublishedInterface()), Hu(roMessage.GetPublishedMessageID()));
        return ECLIENT_ERR_NO_ERROR;
    }

    EClientMessagingError CInterfaceProxy::ServiceMessage(CUnsubscribeNAK const& roMessage)
    {
        m_roLog.LogInformation(
            "[CInterfaceProxy::ServiceMessage] interface <%hu> handling CUnsubscribeNAK - published interface (%hu), published message ID (%hu), error code (%#08x).",
            Hu(m_ucInterface), Hu(roMessage.GetPublishedInterface()), Hu(roMessage.GetPublishedMessageID()),
            static_cast<unsigned int>(roMessage.GetErrorCode()));
        return ECLIENT_ERR_NO_ERROR;
    }

    EClientMessagingError CInterfaceProxy::ServerChangeEvent()
    {
        m_roLog.LogInformation("[CInterfaceProxy::ServerChangeEvent] interface <%hu>.", Hu(m_ucInterface));
        return ECLIENT_ERR_NO_ERROR;
    }

    EClientMessagingError CInterfaceProxy::ServerDisconnectEvent()
    {
        m_roLog.LogInformation("[CInterfaceProxy::ServerDisconnectEvent] interface <%hu>.", Hu(m_ucInterface));
        return ECLIENT_ERR_NO_ERROR;
    }

    void CInterfaceProxy::AddSubscription(uint8_t ucMessageID)
    {
        if (std::find(m_listSubscriptions.begin(), m_listSubscriptions.end(), ucMessageID) == m_listSubscriptions.end())
            m_listSubscriptions.push_back(ucMessageID);
    }

    void CInterfaceProxy::RemoveSubscription(uint8_t ucMessageID)
    {
        std::list<uint8_t>::iterator itEntry = std::find(m_listSubscriptions.begin(), m_listSubscriptions.end(), ucMessageID);
        if (itEntry != m_listSubscriptions.end())
            m_listSubscriptions.erase(itEntry);
    }

    std::list<uint8_t> CInterfaceProxy::GetSubscriptions() const
    {
        CMutexLocker oLock(m_oMutex);
        return m_listSubscriptions;
    }
}
