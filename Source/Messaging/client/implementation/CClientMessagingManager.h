#ifndef MESSAGING_CCLIENTMESSAGINGMANAGER_H
#define MESSAGING_CCLIENTMESSAGINGMANAGER_H

#include <atomic>
#include <cstdint>
#include <istream>
#include <list>
#include <map>
#include <memory>

#include "CAlarmManager.h"
#include "CClientSocketBase.h"
#include "CMessage.h"
#include "EClientMessagingError.h"
#include "ILog.h"
#include "OSLayer.h"

namespace Messaging
{
    class CInterfaceProxy;

    // The one hub between the interface proxies of the service clients and the client socket. It
    // transmits messages on the sender's thread; its event processor thread, woken by the socket,
    // reads what has arrived into one 512 KiB buffer, splits the bytes into messages by their size
    // fields and routes each to the proxy of its interface; it fans server changes and losses out
    // to every proxy. It owns the socket and holds one reference to the alarm manager.
    //
    // Lock order on the receive side: receive mutex, map mutex, then the proxy's mutex. Handlers
    // of received messages run with all three held: they never send, register or deregister; they
    // queue such work for another thread. Registration from a handler is refused.
    class CClientMessagingManager
    {
    public:
        enum ECommunicationEvent
        {
            ECOMMUNICATION_EVENT_RECEIVE_MESSAGE = 1,
            ECOMMUNICATION_EVENT_RECEIVE_SERVER_CHANGE = 2,
            ECOMMUNICATION_EVENT_RECEIVE_SERVER_DISCONNECT = 3
        };

        static constexpr unsigned long RECEIVE_BUFFER_SIZE = 0x80000;

        // Takes ownership of the socket, which may be null (such a manager sends and receives
        // nothing).
        CClientMessagingManager(CClientSocketBase* poSocket, Logging::ILog& roLog);
        ~CClientMessagingManager();

        CClientMessagingManager(CClientMessagingManager const&) = delete;
        CClientMessagingManager& operator=(CClientMessagingManager const&) = delete;

        bool RegisterInterface(CInterfaceProxy& roProxy);
        bool DeregisterInterface(CInterfaceProxy& roProxy);

        // While a hold exists, proxies that register are routed nothing (no message, server change
        // or loss) until the last hold ends. A proxy registers from its own base constructor; the
        // owner of a client derived from a proxy holds registrations around the client's
        // construction, so that no message reaches the client's handlers before all its
        // constructors have run. Holds nest; never taken in a handler (such a hold does nothing).
        class CRegistrationHold
        {
        public:
            explicit CRegistrationHold(CClientMessagingManager& roManager);
            ~CRegistrationHold();
            CRegistrationHold(CRegistrationHold const&) = delete;
            CRegistrationHold& operator=(CRegistrationHold const&) = delete;

        private:
            CClientMessagingManager& m_roManager;
            bool m_bHeld;
        };

        EClientMessagingError TransmitMessage(CMessage const& roMessage);
        bool ConnectionEstablished() const;
        CAlarmManager* GetAlarmManager() const { return m_poAlarmManager; }

        // Called by the socket on the transport's thread; each queues one event and returns.
        void ServiceMessagesAsync();
        void ServiceServerChangeAsync();
        void ServiceServerDisconnectAsync();

        // The event processor thread's work.
        EClientMessagingError ServiceMessages();
        void ServiceServerChange();
        void ServiceServerDisconnect();
        EClientMessagingError ServiceMessage(uint8_t ucTargetInterface, uint8_t ucVersionAndType, uint8_t ucMessageNumber,
                                             uint8_t ucInterface, uint8_t ucMessageID, std::istream& roStream);
        EClientMessagingError IngressEvent(uint8_t ucVersionAndType, uint8_t ucMessageNumber, uint8_t ucInterface,
                                           uint8_t ucMessageID, std::istream& roStream);

        class CEventProcessorThread : public CThread
        {
        public:
            CEventProcessorThread(char const* pszName, CClientMessagingManager& roManager, Logging::ILog& roLog);
            ~CEventProcessorThread() override;

            void SignalReceiveMessages();
            void SignalServerChange();
            void SignalServerDisconnect();

            void ServiceUnknownException() override;
            void Run() override;
            void Kill() override;
            void Shutdown();

        private:
            void Signal(ECommunicationEvent eEvent, char const* pszOperation, bool bInformation);

            CClientMessagingManager& m_roManager;
            Logging::ILog& m_roLog;
            std::list<ECommunicationEvent> m_listEventQueue;
            CMutex m_oQueueMutex;
            CSema m_oWakeUp;
            std::atomic<bool> m_bKill;
        };

    private:
        void Reset(int eReason, char const* pszOperation);

        std::map<uint8_t, CInterfaceProxy*> m_mapInterfaces;
        // Proxies registered under a hold, and the number of holds (both under the map mutex).
        std::map<uint8_t, CInterfaceProxy*> m_mapHeldInterfaces;
        unsigned m_uiRegistrationHolds;
        std::unique_ptr<CClientSocketBase> m_spoSocket;
        CAlarmManager* m_poAlarmManager;
        std::unique_ptr<char[]> m_spcReceiveBuffer;
        // Starts at RECEIVE_BUFFER_SIZE and grows to the largest message the socket announces.
        unsigned long m_ulReceiveBufferSize;
        Logging::ILog& m_roLog;
        CMutex m_oMapMutex;
        CMutex m_oReceiveMutex;
        CEventProcessorThread m_oEventProcessor;
    };
}

#endif
