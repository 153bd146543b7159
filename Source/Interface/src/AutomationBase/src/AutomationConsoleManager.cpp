#include "AutomationConsoleManager.h"

#include <new>

CAutomationConsoleManager::CAutomationConsoleManager(Messaging::CClientMessagingManager& roManager, Logging::ILog& roLog)
    : TAdapter("Console Interface", roManager, roLog, 1, 0), CSafeStatusBarInfoInterface(), m_pView(nullptr), m_mutView(CMutex::enNormalMutex)
{
}

CAutomationConsoleManager::~CAutomationConsoleManager()
{
    StopService();
}

void CAutomationConsoleManager::RegisterView(MConsoleInterfaceView* poView)
{
    CMutexLocker oLock(m_mutView);
    m_pView = poView;
}

void CAutomationConsoleManager::DeregisterView()
{
    CMutexLocker oLock(m_mutView);
    m_pView = nullptr;
}

bool CAutomationConsoleManager::SendCommand(CStdStr<char>& roCommand)
{
    auto* poRequest = new (std::nothrow) ConsoleInterface::CCommandRequest(roCommand);
    if (poRequest == nullptr)
        return false;
    if (!QueueRequest(poRequest, g_ulCommandTimeout, 0, 0))
    {
        delete poRequest;
        return false;
    }
    return true;
}

Messaging::EClientMessagingError CAutomationConsoleManager::ServiceMessage(ConsoleInterface::CCommandResponse const& roMessage)
{
    {
        CMutexLocker oLock(m_mutView);
        if (m_pView != nullptr)
            m_pView->ProcessCommandResponse(CStdStr<char>(static_cast<std::string const&>(roMessage.m_oResponse)));
    }
    QueueRxEvent(CRxEvent(roMessage, 0));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationConsoleManager::ServiceMessage(ConsoleInterface::CCommandNAK const& roMessage)
{
    {
        CMutexLocker oLock(m_mutView);
        if (m_pView != nullptr)
            m_pView->ProcessCommandNAK(CStdStr<char>(static_cast<std::string const&>(roMessage.m_oErrorText)));
    }
    QueueRxEvent(CRxEvent(roMessage, roMessage.GetErrorCode()));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationConsoleManager::ServiceMessage(ConsoleInterface::COutputNotification const& roMessage)
{
    CMutexLocker oLock(m_mutView);
    if (m_pView != nullptr)
        m_pView->ProcessOutput(CStdStr<char>(static_cast<std::string const&>(roMessage.m_oOutput)));
    QueueRxEvent(CRxEvent(roMessage, 0));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationConsoleManager::ServiceTimeout(Messaging::CInterfaceProxy::ETimeoutType eType)
{
    TAdapter::ServiceTimeout(eType);
    {
        CMutexLocker oLock(m_mutView);
        if (m_pView != nullptr)
            m_pView->ProcessTimeout();
    }
    QueueRxEvent(CRxEvent(CRxEvent::ERXEVENT_TIMEOUT, 0));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationConsoleManager::ServerChangeEvent()
{
    QueueRxEvent(CRxEvent(CRxEvent::ERXEVENT_SERVER_CHANGE, 0));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationConsoleManager::ServerDisconnectEvent()
{
    QueueRxEvent(CRxEvent(CRxEvent::ERXEVENT_SERVER_DISCONNECT, 0));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}
