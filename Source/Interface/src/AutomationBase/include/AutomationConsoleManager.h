#pragma once
// The client of the console's command service: sends one text command at a time and passes every
// answer, refusal, time-out and unsolicited output line to the one registered view (the console
// command dialog), under the view lock so that a view is never called once it has deregistered.
#include "CConsoleInterfaceProxy.h"
#include "CQueuedInterfaceProxyAdapter.h"
#include "CSafeStatusBarInfoInterface.h"
#include "OSLayer.h"
#include "StdStr.h"

// What the console command dialog shows of the command service; the client calls it on the
// messaging thread with the client's view lock held.
class MConsoleInterfaceView
{
public:
    virtual void ProcessCommandResponse(CStdStr<char> const& roResult) = 0;
    virtual void ProcessCommandNAK(CStdStr<char> const& roText) = 0;
    virtual void ProcessOutput(CStdStr<char> const& roOutput) = 0;
    virtual void ProcessTimeout() = 0;

protected:
    ~MConsoleInterfaceView() = default;
};

class CAutomationConsoleManager : public CQueuedInterfaceProxyAdapter<ConsoleInterface::CConsoleInterfaceProxy>, public CSafeStatusBarInfoInterface
{
    typedef CQueuedInterfaceProxyAdapter<ConsoleInterface::CConsoleInterfaceProxy> TAdapter;

public:
    static constexpr unsigned long g_ulCommandTimeout = 5;

    CAutomationConsoleManager(Messaging::CClientMessagingManager& roManager, Logging::ILog& roLog);
    ~CAutomationConsoleManager() override;

    void RegisterView(MConsoleInterfaceView* poView);
    void DeregisterView();
    // Queues the command (5-second time-out, no retry); false when it could not be queued.
    bool SendCommand(CStdStr<char>& roCommand);

    Messaging::EClientMessagingError ServiceMessage(ConsoleInterface::CCommandResponse const& roMessage) override;
    Messaging::EClientMessagingError ServiceMessage(ConsoleInterface::CCommandNAK const& roMessage) override;
    Messaging::EClientMessagingError ServiceMessage(ConsoleInterface::COutputNotification const& roMessage) override;
    Messaging::EClientMessagingError ServiceTimeout(Messaging::CInterfaceProxy::ETimeoutType eType) override;
    Messaging::EClientMessagingError ServerChangeEvent() override;
    Messaging::EClientMessagingError ServerDisconnectEvent() override;

protected:
    void HandleRequestTransmitted(unsigned char, unsigned long) override {}
    void HandleFailedToSend(unsigned char, Messaging::EClientMessagingError) override {}
    void HandleRequestResponse(unsigned char, unsigned long) override {}
    void HandleRequestNAK(unsigned char, unsigned long) override {}
    void HandleRequestTimeout(unsigned char) override {}
    void HandleNotification(unsigned char, unsigned long) override {}
    void HandleServerChange() override {}
    void HandleServerDisconnect() override {}

private:
    MConsoleInterfaceView* m_pView;
    CMutex m_mutView;
};
