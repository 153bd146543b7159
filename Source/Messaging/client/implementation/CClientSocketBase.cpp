#include "CClientSocketBase.h"

#include <cstdint>

#include "CClientMessagingManager.h"

namespace Messaging
{
    namespace
    {
        unsigned long Address(void const* pvObject)
        {
            return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(pvObject));
        }
    }

    CClientSocketBase::CClientSocketBase(Logging::ILog& roLog)
        : m_roLog(roLog), m_poManager(nullptr), m_oManagerMutex(CMutex::enNormalMutex)
    {
        m_roLog.LogDebug("[CClientSocketBase::CClientSocketBase]");
    }

    CClientSocketBase::~CClientSocketBase()
    {
        m_roLog.LogDebug("[CClientSocketBase::~CClientSocketBase]");
    }

    void CClientSocketBase::RegisterManager(CClientMessagingManager& roManager)
    {
        CMutexLocker oLock(m_oManagerMutex);
        m_poManager = &roManager;
        m_roLog.LogInformation("[CClientSocketBase::RegisterManager] registered messaging manager (%08lx).", Address(m_poManager));
    }

    void CClientSocketBase::DeregisterManager()
    {
        CMutexLocker oLock(m_oManagerMutex);
        m_poManager = nullptr;
        m_roLog.LogInformation("[CClientSocketBase::DeregisterManager] deregistered messaging manager (%08lx).", Address(m_poManager));
    }

    bool CClientSocketBase::GuardConnection()
    {
        bool bReturnVal = IsConnected();
        if (!bReturnVal)
            bReturnVal = ConnectToServer();
        m_roLog.LogDebug("[CClientSocketBase::GuardConnection] checking connection to server, bReturnVal (%s).",
                         bReturnVal ? "true" : "false");
        return bReturnVal;
    }

    EClientMessagingError CClientSocketBase::SendMessage(char const* pcBuffer, unsigned long ulNumberOfBytes)
    {
        m_roLog.LogDebug("[CClientSocketBase::SendMessage] pcBuffer (%08lx), ulNumberOfBytes (%lu).", Address(pcBuffer), ulNumberOfBytes);
        if (!GuardConnection())
        {
            m_roLog.LogCritical("[CClientSocketBase::SendMessage] cannot send message because cannot establish connection with the server.");
            return ECLIENT_ERR_NO_CONNECTION;
        }
        if (pcBuffer == nullptr)
        {
            m_roLog.LogWarning("[CClientSocketBase::SendMessage] cannot send message because supplied buffer is null (%08lx).", Address(pcBuffer));
            return ECLIENT_ERR_BAD_BUFFER;
        }
        if (!SendToServer(pcBuffer, ulNumberOfBytes))
        {
            m_roLog.LogCritical("[CClientSocketBase::SendMessage] failed to send message.");
            return ECLIENT_ERR_SOCKET_WRITE;
        }
        return ECLIENT_ERR_NO_ERROR;
    }

    EClientMessagingError CClientSocketBase::ReceiveMessage(char* pcBuffer, unsigned long ulBufferSize, unsigned long& rulReceived)
    {
        m_roLog.LogDebug("[CClientSocketBase::ReceiveMessage] pcBuffer (%08lx), ulNumberOfBytes (%lu).", Address(pcBuffer), ulBufferSize);
        if (pcBuffer == nullptr)
        {
            m_roLog.LogWarning("[CClientSocketBase::ReceiveMessage] cannot receive message because supplied buffer is null (%08lx).",
                               Address(pcBuffer));
            return ECLIENT_ERR_BAD_BUFFER;
        }
        rulReceived = ReceiveFromServer(pcBuffer, ulBufferSize);
        m_roLog.LogDebug("[CClientSocketBase::ReceiveMessage] received %lu bytes", rulReceived);
        return ECLIENT_ERR_NO_ERROR;
    }

    void CClientSocketBase::ServiceInboundData()
    {
        m_roLog.LogDebug("[CClientSocketBase::ServiceInboundData]");
        CMutexLocker oLock(m_oManagerMutex);
        if (m_poManager != nullptr)
            m_poManager->ServiceMessagesAsync();
        else
            m_roLog.LogInformation(
                "[CClientSocketBase::ServiceInboundData] event not forwarded to messaging manager because it is not registered (%08lx).",
                Address(m_poManager));
    }

    void CClientSocketBase::ServiceServerHostChange()
    {
        m_roLog.LogDebug("[CClientSocketBase::ServiceServerHostChange]");
        CMutexLocker oLock(m_oManagerMutex);
        if (m_poManager != nullptr)
            m_poManager->ServiceServerChangeAsync();
        else
            m_roLog.LogInformation(
                "[CClientSocketBase::ServiceServerHostChange] event not forwarded to messaging manager because it is not registered (%08lx).",
                Address(m_poManager));
    }

    void CClientSocketBase::ServiceRemoteDisconnect()
    {
        m_roLog.LogDebug("[CClientSocketBase::ServiceRemoteDisconnect]");
        CMutexLocker oLock(m_oManagerMutex);
        if (m_poManager != nullptr)
            m_poManager->ServiceServerDisconnectAsync();
        else
            m_roLog.LogInformation(
                "[CClientSocketBase::ServiceRemoteDisconnect] event not forwarded to messaging manager because it is not registered (%08lx).",
                Address(m_poManager));
    }
}
