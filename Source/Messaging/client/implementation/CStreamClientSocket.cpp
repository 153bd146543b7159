#include "CStreamClientSocket.h"

#include <climits>

namespace Messaging
{
    CStreamClientSocket::CStreamClientSocket(Logging::ILog& roLog, unsigned long ulMaxMessageSize)
        : CClientSocketBase(roLog), m_ulMaxMessageSize(ulMaxMessageSize)
    {
    }

    unsigned long CStreamClientSocket::ReceiveFromServer(char* pcBuffer, unsigned long ulNumberOfBytes)
    {
        // The stream takes at most an unsigned int of buffer.
        unsigned int const uiSize = ulNumberOfBytes > UINT_MAX ? UINT_MAX : static_cast<unsigned int>(ulNumberOfBytes);
        int const iReceived = StreamRead(pcBuffer, uiSize);
        unsigned long const ulReceived = iReceived > 0 ? static_cast<unsigned long>(iReceived) : 0UL;
        m_roLog.LogDebug("[CClientSocketMCStream::ReceiveFromServer] received %lu bytes", ulReceived);
        return ulReceived;
    }

    unsigned long CStreamClientSocket::NextMessageSize()
    {
        unsigned long const ulSize = StreamNextMessageSize();
        return ulSize > m_ulMaxMessageSize ? m_ulMaxMessageSize : ulSize;
    }

    void CStreamClientSocket::StreamPayloadReceived(char const* pszSource)
    {
        m_roLog.LogDebug("[CClientSocketMCStream::OnPayloadReceived] roVirtualIPAddress (%s).", pszSource);
        ServiceInboundData();
    }

    void CStreamClientSocket::StreamServerHostChange()
    {
        m_roLog.LogDebug("[CClientSocketMCStream::OnServerHostChange]");
        ServiceServerHostChange();
    }

    void CStreamClientSocket::StreamRemoteDisconnect()
    {
        m_roLog.LogDebug("[CClientSocketMCStream::OnRemoteDisconnect]");
        ServiceRemoteDisconnect();
    }
}
