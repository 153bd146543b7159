#ifndef MESSAGING_CINTERFACEPROXY_H
#define MESSAGING_CINTERFACEPROXY_H

#include <atomic>
#include <cstdint>
#include <istream>
#include <list>

#include "CAlarmManager.h"
#include "CMessage.h"
#include "CSubscriptionMessages.h"
#include "EClientMessagingError.h"
#include "ILog.h"
#include "OSLayer.h"

namespace Messaging
{
    class CClientMessagingManager;

    // The client end of one numbered system interface. One request may be in flight: the proxy
    // numbers it, transmits it through the messaging manager, arms its response timeout with the
    // alarm manager, accepts only the response or NAK with the number of the request in flight
    // and hands received responses, NAKs and notifications to the handlers of the derived class.
    //
    // Handlers run with the proxy's mutex held (and, on the event processor thread, the manager's
    // receive and map mutexes): a handler that sends on its own proxy gets 21; handlers hand work
    // to another thread instead.
    class CInterfaceProxy
    {
    public:
        enum EState
        {
            ESTATE_READY_TO_SEND = 1,
            ESTATE_AWAITING_RESPONSE = 2,
            ESTATE_PROTOCOL_ERROR = 4
        };

        enum ETimeoutType
        {
            ETIMEOUT_TYPE_RESPONSE = 0
        };

        enum EResetReason
        {
            ERESET_REASON_APPLICATION_INITIATED = 0,
            ERESET_REASON_SERVER_CHANGE_EVENT = 1,
            ERESET_REASON_SERVER_DISCONNECT_EVENT = 2
        };

        class CTimeoutAdapter : public IAlarmHandler
        {
        public:
            CTimeoutAdapter(CInterfaceProxy& roProxy, ETimeoutType eType) : m_roProxy(roProxy), m_eType(eType) {}
            void ServiceAlarm(unsigned long ulInstanceID) override;

        private:
            CInterfaceProxy& m_roProxy;
            ETimeoutType m_eType;
        };

        CInterfaceProxy(uint8_t ucInterface, CClientMessagingManager& roManager, Logging::ILog& roLog);
        // Detaches first (see Detach), so no handler of the proxy runs once it is gone.
        virtual ~CInterfaceProxy();

        CInterfaceProxy(CInterfaceProxy const&) = delete;
        CInterfaceProxy& operator=(CInterfaceProxy const&) = delete;

        // The decoder of the derived interface: with the stream at the first byte of the header,
        // builds the message class of the type and ID, reads it and calls its typed handler.
        virtual EClientMessagingError ServiceMessage(uint8_t ucVersionAndType, uint8_t ucInterface, uint8_t ucMessageID,
                                                     std::istream& roStream) = 0;
        virtual EClientMessagingError ServiceMessage(CSubscribeResponse const& roMessage);
        virtual EClientMessagingError ServiceMessage(CSubscribeNAK const& roMessage);
        virtual EClientMessagingError ServiceMessage(CUnsubscribeResponse const& roMessage);
        virtual EClientMessagingError ServiceMessage(CUnsubscribeNAK const& roMessage);
        virtual EClientMessagingError ServiceTimeout(ETimeoutType eType) = 0;
        virtual EClientMessagingError ServerChangeEvent();
        virtual EClientMessagingError ServerDisconnectEvent();

        uint8_t GetInterface() const { return m_ucInterface; }
        EState GetState() const;

        // The timeout is in whole seconds. The message number is written into the request.
        EClientMessagingError Send(CRequest const& roRequest, unsigned short usTimeout);
        EClientMessagingError Send(CIndication const& roIndication);
        EClientMessagingError Subscribe(uint8_t ucMessageID);
        EClientMessagingError Unsubscribe(uint8_t ucMessageID);
        void Reset();
        void Reset(EResetReason eReason);

        EClientMessagingError IngressEvent(uint8_t ucVersionAndType, uint8_t ucMessageNumber, uint8_t ucInterface,
                                           uint8_t ucMessageID, std::istream& roStream);
        EClientMessagingError ServiceIngress(uint8_t ucVersionAndType, uint8_t ucInterface, uint8_t ucMessageID,
                                             std::istream& roStream);
        void TimeoutEvent(ETimeoutType eType, unsigned long ulInstanceID);

        bool IsSubscribed(uint8_t) const { return true; }
        void AddSubscription(uint8_t ucMessageID);
        void RemoveSubscription(uint8_t ucMessageID);
        std::list<uint8_t> GetSubscriptions() const;

        // Withdraws the proxy from the messaging manager (waiting for a handler that the event
        // processor is running) and from the alarm manager (waiting for a timeout being fired),
        // so that no handler is called afterwards. A derived class whose handlers touch its own
        // members calls it first in its destructor. Idempotent; never call it from a handler.
        void Detach();

    protected:
        Logging::ILog& m_roLog;

    private:
        uint8_t m_ucInterface;
        EState m_eState;
        std::list<uint8_t> m_listSubscriptions;
        uint8_t m_ucCurrentMessageNumber;
        CTimeoutAdapter m_oTimeoutAdapter;
        CClientMessagingManager& m_roManager;
        mutable CMutex m_oMutex;
        std::atomic<bool> m_bDetached;
    };
}

#endif
