#ifndef MESSAGING_CCLIENTSOCKETBASE_H
#define MESSAGING_CCLIENTSOCKETBASE_H

#include "EClientMessagingError.h"
#include "ILog.h"
#include "OSLayer.h"

namespace Messaging
{
    class CClientMessagingManager;

    // The messaging client's transport as the messaging manager sees it: it guards the connection
    // before a send, turns the transport's results into messaging error codes and forwards the
    // transport's three events (data arrived, server host changed, server went away) to the one
    // manager registered with it. Events that arrive with no manager registered are logged and
    // dropped.
    class CClientSocketBase
    {
    public:
        explicit CClientSocketBase(Logging::ILog& roLog);
        virtual ~CClientSocketBase();

        CClientSocketBase(CClientSocketBase const&) = delete;
        CClientSocketBase& operator=(CClientSocketBase const&) = delete;

        virtual bool IsConnected() = 0;
        virtual bool ConnectToServer() = 0;
        virtual bool DisconnectFromServer() = 0;
        virtual bool SendToServer(char const* pcBuffer, unsigned long ulNumberOfBytes) = 0;
        virtual unsigned long ReceiveFromServer(char* pcBuffer, unsigned long ulNumberOfBytes) = 0;
        // Size of the next whole message waiting, up to the transport's largest message; 0 when
        // none is waiting or the transport cannot tell. Lets the reader size its buffer so that a
        // large message is read rather than dropped.
        virtual unsigned long NextMessageSize() { return 0; }
        virtual void OnServerHostChange() = 0;

        void RegisterManager(CClientMessagingManager& roManager);
        void DeregisterManager();

        // Connects first when not connected (so a lost server is reconnected on demand), then
        // sends: 2 when no connection can be made, 3 for a null buffer, 12 when the transport
        // refuses the message.
        EClientMessagingError SendMessage(char const* pcBuffer, unsigned long ulNumberOfBytes);
        // Fetches as many whole messages as the transport has and the buffer holds; 3 for a null
        // buffer. A count of 0 is success with nothing received.
        EClientMessagingError ReceiveMessage(char* pcBuffer, unsigned long ulBufferSize, unsigned long& rulReceived);

        // Connected now, or connected by this call.
        bool GuardConnection();

    protected:
        void ServiceInboundData();
        void ServiceServerHostChange();
        void ServiceRemoteDisconnect();

        Logging::ILog& m_roLog;

    private:
        CClientMessagingManager* m_poManager;
        CMutex m_oManagerMutex;
    };
}

#endif
