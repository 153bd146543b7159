#include "CClientSocketMCStream.h"

#include <climits>

#include "CMCStreamCommon.h"

namespace Messaging
{
    CClientSocketMCStream::CClientSocketMCStream(MulticastStream::CIPString const& roVirtualIPAddress,
                                                 MulticastStream::CIPString const& roServerVirtualIPAddress, Logging::ILog& roLog)
        : CStreamClientSocket(roLog, g_ulMaxMessageSize),
          MulticastStream::CMulticastStreamClient(CMCStreamCommon::GetServerRxGroupIP(), CMCStreamCommon::GetServerRxGroupPort(roServerVirtualIPAddress),
                                                  CMCStreamCommon::GetServerTxGroupIP(), CMCStreamCommon::GetServerTxGroupPort(roServerVirtualIPAddress),
                                                  roVirtualIPAddress),
          m_oVirtualIPServerAddress(roServerVirtualIPAddress)
    {
        m_roLog.LogDebug(
            "[CClientSocketMCStream::CClientSocketMCStream]\n\tServerRxGroupIP           (%s)\n\tServerRxGroupPort         (%hu)\n\tServerTxGroupIP           (%s)\n\tServerTxGroupPort         (%hu)\n\troVirtualIPAddress        (%s)\n\tm_oVirtualIPServerAddress (%s)",
            CMCStreamCommon::GetServerRxGroupIP().c_str(), CMCStreamCommon::GetServerRxGroupPort(m_oVirtualIPServerAddress),
            CMCStreamCommon::GetServerTxGroupIP().c_str(), CMCStreamCommon::GetServerTxGroupPort(m_oVirtualIPServerAddress),
            roVirtualIPAddress.c_str(), m_oVirtualIPServerAddress.c_str());
        if (GuardConnection())
            m_roLog.LogInformation("[CClientSocketMCStream::CClientSocketMCStream] established connection.");
        else
            m_roLog.LogWarning("[CClientSocketMCStream::CClientSocketMCStream] failed to establish connection.");
    }

    CClientSocketMCStream::~CClientSocketMCStream()
    {
        m_roLog.LogDebug("[CClientSocketMCStream::~CClientSocketMCStream]");
        if (IsConnected())
        {
            DisconnectFromServer();
            m_roLog.LogInformation("[CClientSocketMCStream::~CClientSocketMCStream] attempted to disconnect from server.");
        }
        else
        {
            m_roLog.LogInformation("[CClientSocketMCStream::~CClientSocketMCStream] socket wasn't connected.");
        }
        // No stream event may reach this object once its own part is being destroyed.
        MulticastStream::CMulticastStreamClient::Close();
        Stop();
    }

    bool CClientSocketMCStream::IsConnected()
    {
        bool const bReturnVal = MulticastStream::CMulticastStreamClient::IsConnected();
        m_roLog.LogDebug("[CClientSocketMCStream::IsConnected] bReturnVal (%s).", bReturnVal ? "true" : "false");
        return bReturnVal;
    }

    bool CClientSocketMCStream::ConnectToServer()
    {
        bool const bReturnVal = Connect(m_oVirtualIPServerAddress);
        m_roLog.LogDebug("[CClientSocketMCStream::ConnectToServer] bReturnVal (%s).", bReturnVal ? "true" : "false");
        return bReturnVal;
    }

    bool CClientSocketMCStream::DisconnectFromServer()
    {
        MulticastStream::CMulticastStreamClient::Close();
        m_roLog.LogDebug("[CClientSocketMCStream::DisconnectFromServer] bReturnVal (%s); NOTE dummy return value.", "true");
        return true;
    }

    bool CClientSocketMCStream::SendToServer(char const* pcBuffer, unsigned long ulNumberOfBytes)
    {
        // The stream takes at most an unsigned int of bytes and copies what it sends.
        bool const bResult = ulNumberOfBytes <= UINT_MAX &&
                             Send(const_cast<char*>(pcBuffer), static_cast<unsigned int>(ulNumberOfBytes), false);
        if (bResult)
            m_roLog.LogDebug("[CClientSocketMCStream::SendToServer] successfully sent message, CMCastStreamSocketClient::Send() returned true.");
        else
            m_roLog.LogCritical("[CClientSocketMCStream::SendToServer] failed to send message, CMCastStreamSocketClient::Send() returned false.");
        return bResult;
    }

    unsigned long CClientSocketMCStream::StreamNextMessageSize() { return GetNextMessageSize(); }

    int CClientSocketMCStream::StreamRead(char* pcBuffer, unsigned int uiBufferSize) { return Recv(pcBuffer, uiBufferSize); }

    void CClientSocketMCStream::OnPayloadReceived(MulticastStream::CIPString const& roVirtualIPAddress)
    {
        StreamPayloadReceived(roVirtualIPAddress.c_str());
    }

    void CClientSocketMCStream::OnServerHostChange() { StreamServerHostChange(); }

    void CClientSocketMCStream::OnRemoteDisconnect() { StreamRemoteDisconnect(); }
}
