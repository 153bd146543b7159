#ifndef MESSAGING_CCLIENTSOCKETMCSTREAM_H
#define MESSAGING_CCLIENTSOCKETMCSTREAM_H

#include "CIPString.h"
#include "CMulticastStreamClient.h"
#include "CStreamClientSocket.h"

namespace Messaging
{
    // The messaging client's socket over the multicast stream, between the editor's own virtual IP
    // address and the server's. It tries to connect when built and again before any send that finds
    // it disconnected; the stream's events (payload arrived, server host changed, server went away)
    // reach the registered messaging manager, which fetches the payload on its own thread through
    // the socket's receive step (CStreamClientSocket) over the stream client's received messages.
    class CClientSocketMCStream : public CStreamClientSocket, private MulticastStream::CMulticastStreamClient
    {
    public:
        CClientSocketMCStream(MulticastStream::CIPString const& roVirtualIPAddress, MulticastStream::CIPString const& roServerVirtualIPAddress,
                              Logging::ILog& roLog);
        ~CClientSocketMCStream() override;

        bool IsConnected() override;
        bool ConnectToServer() override;
        bool DisconnectFromServer() override;
        bool SendToServer(char const* pcBuffer, unsigned long ulNumberOfBytes) override;
        void OnServerHostChange() override;
        void OnRemoteDisconnect() override;
        void OnPayloadReceived(MulticastStream::CIPString const& roVirtualIPAddress) override;

    protected:
        unsigned long StreamNextMessageSize() override;
        int StreamRead(char* pcBuffer, unsigned int uiBufferSize) override;

    private:
        MulticastStream::CIPString m_oVirtualIPServerAddress;
    };
}

#endif
