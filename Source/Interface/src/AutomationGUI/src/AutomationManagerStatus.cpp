// The status record of every request: its transmission starts a timed progress report; the answer,
// the refusal, the time-out, a failed send or the lost link end it. Also the two adapter slots that
// learn of a transmission and of a failed send.
#include "AutomationManager.h"

#include "AutomationManagerInternal.h"
#include "AutomationManagerTexts.h"
#include "EClientMessagingError.h"
#include "NRTInterfaceNAKDescription.h"

namespace
{
    class CStatusBarLock
    {
    public:
        explicit CStatusBarLock(CMutex& roMutex) : m_roMutex(roMutex) { m_roMutex.Lock(); }
        ~CStatusBarLock() { m_roMutex.Unlock(); }

    private:
        CMutex& m_roMutex;
    };
}

void CAutomationManager::StatusBarUpdateRequestTransmitted(CStdStr<char> const& roRequest, unsigned long ulTimeout)
{
    CStatusBarLock oLock(m_oStatusBarLock);
    SetStatusRequestText(roRequest);
    SetStatusRequestText2("");
    SetProgressText("Waiting for response...");
    SetProgressPercentDone(0.0f);
    m_bProgressActive = true;
    m_ulProgressStartTime = static_cast<uint32_t>(s_pfnClock().tv_sec);
    m_fProgressPercent = 0.0f;
    m_ulProgressTimeout = static_cast<uint32_t>(ulTimeout);
}

// Every report but the transmission ends the timing and shows 100 percent.
void CAutomationManager::EndReport(CStdStr<char> const& roRequest, CStdStr<char> const& roProgress)
{
    CStatusBarLock oLock(m_oStatusBarLock);
    SetStatusRequestText(roRequest);
    SetStatusRequestText2("");
    SetProgressText(roProgress);
    SetProgressPercentDone(100.0f);
    m_bProgressActive = false;
    m_ulProgressStartTime = 0;
    m_fProgressPercent = 100.0f;
    m_ulProgressTimeout = 0;
}

void CAutomationManager::StatusBarUpdateRequestNotTransmitted(CStdStr<char> const& roRequest)
{
    EndReport(roRequest, "Failed to send");
}

void CAutomationManager::StatusBarUpdateRequestNotConnected(CStdStr<char> const& roRequest)
{
    EndReport(roRequest, "Not connected");
}

void CAutomationManager::StatusBarUpdateComplete(CStdStr<char> const& roRequest)
{
    EndReport(roRequest, "Done");
}

void CAutomationManager::StatusBarUpdateFailed(CStdStr<char> const& roRequest, unsigned long ulNAKCode)
{
    CStdStr<char> strDescription;
    GetNRTInterfaceNAKDescription(ulNAKCode, strDescription);
    EndReport(roRequest, strDescription);
}

void CAutomationManager::StatusBarUpdateFailed(CStdStr<char> const& roRequest, CStdStr<char> const& roReason)
{
    EndReport(roRequest, roReason);
}

void CAutomationManager::StatusBarUpdateTimeout(CStdStr<char> const& roRequest)
{
    EndReport(roRequest, "Request timed out");
}

void CAutomationManager::StatusBarUpdatePeriodicTick()
{
    if (!m_oStatusBarLock.TryLock())
        return;
    // A request of 0 seconds is not timed: it shows no percent rather than an infinite one.
    if (m_bProgressActive && m_ulProgressTimeout != 0)
    {
        double const dElapsed = static_cast<double>(static_cast<uint32_t>(s_pfnClock().tv_sec) - m_ulProgressStartTime);
        float const fPercent = static_cast<float>(dElapsed * 100.0 / static_cast<float>(m_ulProgressTimeout));
        if (fPercent > m_fProgressPercent)
        {
            m_fProgressPercent = fPercent;
            SetProgressPercentDone(fPercent);
        }
    }
    m_oStatusBarLock.Unlock();
}

void CAutomationManager::StatusBarUpdateProgress(float fPercent, CStdStr<char> const& roText2)
{
    if (!m_oStatusBarLock.TryLock())
        return;
    if (m_bProgressActive)
    {
        if (fPercent > m_fProgressPercent)
        {
            m_fProgressPercent = fPercent;
            SetProgressPercentDone(fPercent);
        }
        if (!roText2.empty())
            SetStatusRequestText2(roText2);
    }
    m_oStatusBarLock.Unlock();
}

void CAutomationManager::HandleRequestTransmitted(unsigned char ucMessageID, unsigned long ulTimeout)
{
    CMutexLocker oLock(m_oConnectionLock);
    if (AutomationManagerTexts::SMessage const* poTexts = AutomationManagerTexts::Find(ucMessageID))
        if (poTexts->oTransmitted.IsSet())
            StatusBarUpdateRequestTransmitted(poTexts->oTransmitted.Resolve(), ulTimeout);
}

void CAutomationManager::HandleFailedToSend(unsigned char ucMessageID, Messaging::EClientMessagingError eError)
{
    std::string strMessage;
    {
        CMutexLocker oLock(m_oConnectionLock);
        bool const bNoLink = eError == Messaging::ECLIENT_ERR_NO_SOCKET || eError == Messaging::ECLIENT_ERR_NO_CONNECTION;
        AutomationManagerTexts::SMessage const* poTexts = AutomationManagerTexts::Find(ucMessageID);
        if (poTexts != nullptr && poTexts->oFailedToSend.IsSet())
        {
            if (bNoLink)
                StatusBarUpdateRequestNotConnected(
                    (poTexts->oFailedNoLink.IsSet() ? poTexts->oFailedNoLink : poTexts->oFailedToSend).Resolve());
            else
                StatusBarUpdateRequestNotTransmitted(poTexts->oFailedToSend.Resolve());
            if (poTexts->pszFailureMessage != nullptr)
                strMessage = poTexts->pszFailureMessage;
            if (ucMessageID == 19)
                TellSaveComplete();
            else if (!bNoLink)
            {
                struct SSequence
                {
                    unsigned char ucID;
                    EConnectionState eWaiting;
                    EConnectionEvent eEvent;
                };
                for (SSequence const& roStep : {SSequence{22, ECONNECTION_STATE_WAITING_FOR_AUTOMATION_STATE, 29},
                                                SSequence{33, ECONNECTION_STATE_WAITING_FOR_FAST_SCENE_LIST, 32},
                                                SSequence{40, ECONNECTION_STATE_WAITING_FOR_POINT_SCENE_LIST, 35}})
                    if (ucMessageID == roStep.ucID && m_eConnectionState == roStep.eWaiting)
                        ServiceConnectionEvent(roStep.eEvent);
            }
        }
        if (bNoLink)
            ServiceConnectionEvent(1);
    }
    CReadLocker oLock(m_oViewLock);
    if (m_pParentWnd != nullptr && !strMessage.empty())
    {
        Messaging::ConstructClientErrorMessage(strMessage, eError, false);
        SetErrorState(true, strMessage);
    }
}
