#ifndef MESSAGING_CSTREAMCLIENTSOCKET_H
#define MESSAGING_CSTREAMCLIENTSOCKET_H

#include "CClientSocketBase.h"

namespace Messaging
{
    // The receive step of a client socket over a stream of whole messages. The stream's own thread
    // reports each arrival, server change and loss; the socket hands each to the registered
    // messaging manager, whose thread then reads: first the size of the next message (at most the
    // largest message the stream carries, so that the manager can size its buffer), then as many
    // whole messages as the buffer holds. The stream's two reads come from the class derived from
    // this one: the multicast stream client for the real socket, scripted bytes in a fuzz harness.
    class CStreamClientSocket : public CClientSocketBase
    {
    public:
        unsigned long ReceiveFromServer(char* pcBuffer, unsigned long ulNumberOfBytes) final;
        unsigned long NextMessageSize() final;

    protected:
        CStreamClientSocket(Logging::ILog& roLog, unsigned long ulMaxMessageSize);

        // Size of the next complete message the stream holds (0 when none).
        virtual unsigned long StreamNextMessageSize() = 0;
        // Copies whole messages into the buffer; the bytes copied, or 0 or less when none.
        virtual int StreamRead(char* pcBuffer, unsigned int uiBufferSize) = 0;

        // The stream's events, on the stream's thread: each goes on to the registered manager.
        void StreamPayloadReceived(char const* pszSource);
        void StreamServerHostChange();
        void StreamRemoteDisconnect();

    private:
        unsigned long const m_ulMaxMessageSize;
    };
}

#endif
