#ifndef MESSAGING_CCLIENTSOCKETMCSTREAM_H
#define MESSAGING_CCLIENTSOCKETMCSTREAM_H

#include "CClientSocketBase.h"
#include "CIPString.h"
#include "CMulticastStreamClient.h"

namespace Messaging
{
    // The messaging client's socket over the multicast stream, between the editor's own virtual IP
    // address and the server's. It tries to connect when built and again before any send that finds
    // it disconnected; the stream's events (payload arrived, server host changed, server went away)
    // reach the registered messaging manager, which fetches the payload on its own thread.
    class CClientSocketMCStream : public CClientSocketBase, private MulticastStream::CMulticastStreamClient
    {
    public:
        CClientSocketMCStream(MulticastStream::CIPString const& roVirtualIPAddress, MulticastStream::CIPString const& roServerVirtualIPAddress,
                              Logging::ILog& roLog);
        ~CClientSocketMCStream() override;

        bool IsConnected() override;
        bool ConnectToServer() override;
        bool DisconnectFromServer() override;
        bool SendToServer(char const* pcBuffer, unsigned long ulNumberOfBytes) override;
        unsigned long ReceiveFromServer(char* pcBuffer, unsigned long ulNumberOfBytes) override;
        unsigned long NextMessageSize() override;
        void OnServerHostChange() override;
        void OnRemoteDisconnect() override;
        void OnPayloadReceived(MulticastStream::CIPString const& roVirtualIPAddress) override;

    private:
        MulticastStream::CIPString m_oVirtualIPServerAddress;
    };
}

#endif
