// The connection sequence: the state machine that the worker's periodic task drives, the
// subscription steps, the connected duties (forced notes fetches, store keep-alives) and the
// handling of a request time-out.
#include "AutomationManager.h"

#include "AutoStoreSceneDialog.h"
#include "AutomationManagerInternal.h"
#include "AutomationManagerTexts.h"

using AutomationManagerInternal::g_nAutomation;
using AutomationManagerInternal::g_nConnection;
using AutomationManagerInternal::Log;

namespace
{
    // The notification ids of the subscribing and unsubscribing states, in state order.
    unsigned char const g_aucSubscriptionIDs[10] = {255, 254, 253, 252, 251, 250, 249, 247, 246, 245};

    char const* StateName(uint32_t ulState)
    {
        static char const* const s_apszNames[] = {"ECONNECTION_STATE_NO_CONNECTION",
                                                  "ECONNECTION_STATE_SUBSCRIBING_TO_CONVERSION_UPDATES",
                                                  "ECONNECTION_STATE_SUBSCRIBING_TO_AUTOMATION_STATE_UPDATE",
                                                  "ECONNECTION_STATE_SUBSCRIBING_TO_FAST_SCENE_INDEX_UPDATE",
                                                  "ECONNECTION_STATE_SUBSCRIBING_TO_POINT_SCENE_INDEX_UPDATE",
                                                  "ECONNECTION_STATE_SUBSCRIBING_TO_MIDI_NAVIGATION_UPDATE",
                                                  "ECONNECTION_STATE_SUBSCRIBING_TO_SCENE_NOTES_UPDATE",
                                                  "ECONNECTION_STATE_SUBSCRIBING_TO_SCENE_MIDI_UPDATE",
                                                  "ECONNECTION_STATE_SUBSCRIBING_TO_SCENE_TRANSFORMATION_UPDATE",
                                                  "ECONNECTION_STATE_SUBSCRIBING_TO_STORE_INITIATED_UPDATE",
                                                  "ECONNECTION_STATE_SUBSCRIBING_TO_PPC_REDIRECTION_UPDATE",
                                                  "ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER",
                                                  "ECONNECTION_STATE_WAITING_FOR_CACHE_INITIALISATION_TIMER",
                                                  "ECONNECTION_STATE_REQUESTING_AUTOMATION_STATE",
                                                  "ECONNECTION_STATE_WAITING_FOR_AUTOMATION_STATE",
                                                  "ECONNECTION_STATE_REQUESTING_FAST_SCENE_LIST",
                                                  "ECONNECTION_STATE_WAITING_FOR_FAST_SCENE_LIST",
                                                  "ECONNECTION_STATE_REQUESTING_POINT_SCENE_LIST",
                                                  "ECONNECTION_STATE_WAITING_FOR_POINT_SCENE_LIST",
                                                  "ECONNECTION_STATE_CONNECTED",
                                                  "ECONNECTION_STATE_UNSUBSCRIBING_FROM_CONVERSION_UPDATES",
                                                  "ECONNECTION_STATE_UNSUBSCRIBING_FROM_AUTOMATION_STATE_UPDATE",
                                                  "ECONNECTION_STATE_UNSUBSCRIBING_FROM_FAST_SCENE_INDEX_UPDATE",
                                                  "ECONNECTION_STATE_UNSUBSCRIBING_FROM_POINT_SCENE_INDEX_UPDATE",
                                                  "ECONNECTION_STATE_UNSUBSCRIBING_FROM_MIDI_NAVIGATION_UPDATE",
                                                  "ECONNECTION_STATE_UNSUBSCRIBING_FROM_SCENE_NOTES_UPDATE",
                                                  "ECONNECTION_STATE_UNSUBSCRIBING_FROM_SCENE_MIDI_UPDATE",
                                                  "ECONNECTION_STATE_UNSUBSCRIBING_FROM_SCENE_TRANSFORMATION_UPDATE",
                                                  "ECONNECTION_STATE_UNSUBSCRIBING_FROM_STORE_INITIATED_UPDATE",
                                                  "ECONNECTION_STATE_UNSUBSCRIBING_FROM_PPC_REDIRECTION_UPDATE",
                                                  "ECONNECTION_STATE_CLOSED"};
        return ulState <= 30 ? s_apszNames[ulState] : "<<UNKNOWN>>";
    }

    int SubscriptionIndex(unsigned char ucID)
    {
        for (int k = 0; k < 10; ++k)
            if (g_aucSubscriptionIDs[k] == ucID)
                return k;
        return -1;
    }

    // The next state, or the same one when the state does not take the event.
    uint32_t Transition(uint32_t ulState, uint32_t ulEvent)
    {
        if (ulState >= 20 && ulState <= 29)
        {
            uint32_t const ulK = ulState - 20;
            return ulEvent == 37 + 2 * ulK || ulEvent == 38 + 2 * ulK ? ulState + 1 : ulState;
        }
        if (ulState > 19)
            return ulState;
        if (ulEvent == 1)
            return 0;
        if (ulEvent == 36)
            return ulState <= 1 ? 30 : 20;
        switch (ulState)
        {
        case 0: return ulEvent == 3 ? 1 : ulState;
        case 1: return ulEvent == 4 ? 2 : ulState;
        case 2: return ulEvent == 6 ? 4 : ulState;
        case 3: return ulEvent == 8 ? 4 : ulState;
        case 4: return ulEvent == 10 ? 5 : ulState;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9: return ulEvent == 2 * ulState + 2 ? ulState + 1 : ulState;
        case 10: return ulEvent == 22 ? 13 : ulState;
        case 11: return ulEvent == 24 ? 12 : ulState;
        case 12: return ulEvent == 25 ? 13 : ulState;
        case 13: return ulEvent == 26 ? 14 : ulState;
        case 14:
            switch (ulEvent)
            {
            case 27: return 17;
            case 28: return 19;
            case 29: return 11;
            case 2: return 13;
            default: return ulState;
            }
        case 15: return ulEvent == 30 ? 16 : ulState;
        case 16:
            switch (ulEvent)
            {
            case 31: return 17;
            case 32: return 11;
            case 2: return 15;
            default: return ulState;
            }
        case 17: return ulEvent == 33 ? 18 : ulState;
        case 18:
            switch (ulEvent)
            {
            case 34: return 19;
            case 35: return 11;
            case 2: return 17;
            default: return ulState;
            }
        default: return ulState;
        }
    }
}

CAutomationManager::EConnectionState CAutomationManager::GetConnectionState() const
{
    CMutexLocker oLock(m_oConnectionLock);
    return m_eConnectionState;
}

CAutomationManager::EConnectionState CAutomationManager::ServiceConnectionEvent(EConnectionEvent eEvent)
{
    EConnectionState const eBefore = m_eConnectionState;
    m_roLog.LogInformation("[CAutomationManager::ServiceConnectionEvent] state (%lu) event (%lu)\n", static_cast<unsigned long>(eBefore),
                           static_cast<unsigned long>(eEvent));
    m_eConnectionState = static_cast<EConnectionState>(Transition(eBefore, eEvent));
    return eBefore;
}

void CAutomationManager::AttemptSubscription(unsigned char ucID)
{
    std::string const strLine = std::string("[AUTO SYSTEM - ") + StateName(m_eConnectionState) + "] ";
    if (TAdapter::GetState() != Messaging::CInterfaceProxy::ESTATE_READY_TO_SEND)
    {
        Log(1, g_nConnection, "%sFAILED (NOT READY TO SEND)\n", strLine.c_str());
        return;
    }
    int const k = SubscriptionIndex(ucID);
    Messaging::EClientMessagingError const eResult = TAdapter::Subscribe(ucID);
    if (eResult == Messaging::ECLIENT_ERR_NO_SOCKET || eResult == Messaging::ECLIENT_ERR_NO_CONNECTION)
    {
        Log(1, g_nConnection, "%sFAILED (NO CONNECTION)\n", strLine.c_str());
        ServiceConnectionEvent(1);
    }
    else if (eResult == Messaging::ECLIENT_ERR_NO_ERROR)
    {
        Log(1, g_nConnection, "%sOK\n", strLine.c_str());
        ServiceConnectionEvent(static_cast<EConnectionEvent>(4 + 2 * k));
    }
    else
    {
        Log(1, g_nConnection, "%sFAILED\n", strLine.c_str());
        ServiceConnectionEvent(static_cast<EConnectionEvent>(5 + 2 * k));
    }
}

void CAutomationManager::AttemptUnsubscription(unsigned char ucID)
{
    std::string const strLine = std::string("[AUTO SYSTEM - ") + StateName(m_eConnectionState) + "] ";
    if (TAdapter::GetState() != Messaging::CInterfaceProxy::ESTATE_READY_TO_SEND)
    {
        Log(1, g_nConnection, "%sFAILED (NOT READY TO SEND)\n", strLine.c_str());
        return;
    }
    int const k = SubscriptionIndex(ucID);
    Messaging::EClientMessagingError const eResult = TAdapter::Unsubscribe(ucID);
    if (eResult == Messaging::ECLIENT_ERR_NO_SOCKET || eResult == Messaging::ECLIENT_ERR_NO_CONNECTION)
    {
        Log(1, g_nConnection, "%sFAILED (NO CONNECTION)\n", strLine.c_str());
        ServiceConnectionEvent(1);
        return;
    }
    bool const bOK = eResult == Messaging::ECLIENT_ERR_NO_ERROR;
    Log(1, g_nConnection, "%s%s\n", strLine.c_str(), bOK ? "OK" : "FAILED");
    ServiceConnectionEvent(static_cast<EConnectionEvent>((bOK ? 37 : 38) + 2 * k));
}

void CAutomationManager::HandlePeriodicTasks()
{
    uint32_t ulLast, ulNow, ulNext;
    {
        CMutexLocker oLock(m_oSceneLock);
        ulLast = m_oLastScene.m_ulSceneNumber;
        ulNow = m_oNowScene.m_ulSceneNumber;
        ulNext = m_oNextScene.m_ulSceneNumber;
    }
    bool bNoShow;
    {
        CMutexLocker oLock(m_oStateLock);
        bNoShow = m_strCurrentShowFile == g_strDefaultNoShowLoaded;
    }
    bool bDialogVisible;
    {
        CReadLocker oLock(m_oViewLock);
        bDialogVisible = m_pStoreSceneDialog != nullptr && m_pStoreSceneDialog->IsVisible();
    }

    bool bKeepAlive = false;
    timeval tvNow{};
    {
        CMutexLocker oLock(m_oConnectionLock);
        uint32_t const ulState = m_eConnectionState;
        bool bConnectedDuties = false;
        switch (ulState)
        {
        case ECONNECTION_STATE_NO_CONNECTION:
            Log(1, g_nConnection, "[AUTO SYSTEM - ECONNECTION_STATE_NO_CONNECTION] reset request list\n\n");
            ServiceConnectionEvent(3);
            break;
        case 1:
        case 2:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10: AttemptSubscription(g_aucSubscriptionIDs[ulState - 1]); break;
        case ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER:
            Log(1, g_nConnection, "[AUTO SYSTEM - ECONNECTION_STATE_STARTING_CACHE_INITIALISATION_TIMER] \n");
            m_ulCacheInitialisationDeadline = static_cast<uint32_t>(s_pfnClock().tv_sec + 5);
            ServiceConnectionEvent(24);
            break;
        case ECONNECTION_STATE_WAITING_FOR_CACHE_INITIALISATION_TIMER:
            if (static_cast<uint32_t>(s_pfnClock().tv_sec) < m_ulCacheInitialisationDeadline)
                Log(1, g_nConnection, "[AUTO SYSTEM - ECONNECTION_STATE_WAITING_FOR_CACHE_INITIALISATION_TIMER] NOT EXPIRED\n");
            else
            {
                Log(1, g_nConnection, "[AUTO SYSTEM - ECONNECTION_STATE_WAITING_FOR_CACHE_INITIALISATION_TIMER] EXPIRED\n");
                m_ulCacheInitialisationDeadline = 0;
                ServiceConnectionEvent(25);
            }
            break;
        case ECONNECTION_STATE_REQUESTING_AUTOMATION_STATE:
        case ECONNECTION_STATE_REQUESTING_POINT_SCENE_LIST:
        {
            bool const bState = ulState == ECONNECTION_STATE_REQUESTING_AUTOMATION_STATE;
            if (AddRequest(bState ? RT_GET_AUTOMATION_STATE : RT_LIST_POINT_SCENE_INDEX, 0, 0, "", "", 0, 0, "", 0, -1, true))
            {
                Log(1, g_nConnection, "[AUTO SYSTEM - %s] OK\n", StateName(ulState));
                m_ulWaitingTicks = 0;
                ServiceConnectionEvent(bState ? 26 : 33);
            }
            else
                Log(1, g_nConnection, "[AUTO SYSTEM - %s] FAILED\n", StateName(ulState));
            break;
        }
        case ECONNECTION_STATE_WAITING_FOR_AUTOMATION_STATE:
        case ECONNECTION_STATE_WAITING_FOR_FAST_SCENE_LIST:
        case ECONNECTION_STATE_WAITING_FOR_POINT_SCENE_LIST:
            if (m_ulWaitingTicks % 500 == 0)
                Log(1, g_nConnection, "[AUTO SYSTEM - WAITING FOR RESPONSE]\n");
            ++m_ulWaitingTicks;
            bConnectedDuties = true;
            break;
        case ECONNECTION_STATE_CONNECTED: bConnectedDuties = true; break;
        case ECONNECTION_STATE_CLOSED: Log(1, g_nConnection, "[AUTO SYSTEM - ECONNECTION_STATE_CLOSED] reset request list\n"); break;
        default:
            if (ulState >= 20 && ulState <= 29)
                AttemptUnsubscription(g_aucSubscriptionIDs[ulState - 20]);
            break;
        }

        if (bConnectedDuties && !bNoShow)
        {
            if (bDialogVisible)
            {
                tvNow = s_pfnClock();
                bKeepAlive = tvNow.tv_sec != m_tvLastKeepAlive.tv_sec;
            }
            struct SSlot
            {
                bool& rbFlag;
                uint32_t ulScene;
                char const* pszFlag;
            };
            for (SSlot const& roSlot : {SSlot{m_bForceLastNotesUpdate, ulLast, "m_bForceLastNotesUpdate"},
                                        SSlot{m_bForceNowNotesUpdate, ulNow, "m_bForceNowNotesUpdate"},
                                        SSlot{m_bForceNextNotesUpdate, ulNext, "m_bForceNextNotesUpdate"}})
            {
                if (!roSlot.rbFlag)
                    continue;
                Log(1, g_nAutomation, "CAutomationManager::HandlePeriodicTasks (%s) requesting scene notes\n", roSlot.pszFlag);
                if (AddRequest(RT_GET_SCENE_NOTES, roSlot.ulScene, 0, "", "", 0, 0, "", 0, -1, true))
                    roSlot.rbFlag = false;
                else
                    Log(1, g_nAutomation, "CAutomationManager::HandlePeriodicTasks - failed to add request\n");
            }
        }
        StatusBarUpdatePeriodicTick();
    }

    if (!bKeepAlive)
        return;
    AutomationSystemInterface::CStoreKeepAliveIndication oIndication(false);
    {
        CReadLocker oLock(m_oViewLock);
        if (m_pParentWnd != nullptr && m_pStoreSceneDialog != nullptr)
            oIndication.SetValidStoreOptionSelected(m_pStoreSceneDialog->IsValidStoreOptionSelected());
    }
    Messaging::EClientMessagingError const eResult = TAdapter::Send(oIndication);
    if (eResult == Messaging::ECLIENT_ERR_NO_ERROR)
    {
        Log(1, g_nAutomation, "CAutomationManager::HandlePeriodicTasks - sent CStoreKeepAliveIndication\n");
        CMutexLocker oLock(m_oConnectionLock);
        m_tvLastKeepAlive = tvNow;
    }
    else if (eResult == Messaging::ECLIENT_ERR_NO_SOCKET || eResult == Messaging::ECLIENT_ERR_NO_CONNECTION)
    {
        // The state has one writer discipline: the connection lock, here as everywhere.
        CMutexLocker oLock(m_oConnectionLock);
        ServiceConnectionEvent(1);
    }
    else
        Log(1, g_nAutomation, "CAutomationManager::HandlePeriodicTasks - failed to send CStoreKeepAliveIndication\n");
}

Messaging::EClientMessagingError CAutomationManager::ServiceTimeout(Messaging::CInterfaceProxy::ETimeoutType eType)
{
    AutomationSystemInterface::CAutomationSystemInterfaceProxy::ServiceTimeout(eType);
    Log(1, g_nConnection, "CAutomationManager::ServiceTimeout - no response before the request's time-out\n");
    QueueRxEvent(CRxEvent(CRxEvent::ERXEVENT_TIMEOUT, 0));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

void CAutomationManager::HandleRequestTimeout(unsigned char ucMessageID)
{
    CMutexLocker oLock(m_oConnectionLock);
    if (ucMessageID == 19)
        TellSaveComplete();
    if (AutomationManagerTexts::SMessage const* poTexts = AutomationManagerTexts::Find(ucMessageID))
        if (poTexts->oTimedOut.IsSet())
            StatusBarUpdateTimeout(poTexts->oTimedOut.Resolve());
    ServiceConnectionEvent(2);
}
