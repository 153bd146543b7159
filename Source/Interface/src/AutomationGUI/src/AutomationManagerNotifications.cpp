// Notifications of the automation service: cache work on the messaging thread, then one received
// event for the worker, which reports progress and drives the open store dialog.
#include "AutomationManager.h"

#include <atomic>
#include <cstdio>

#include "AutoStoreSceneDialog.h"
#include "AutomationManagerInternal.h"
#include "BMAContainer.h"
#include "CIPString.h"
#include "MainScreenHandOver.h"
#include "MainScreenLinks.h"
#include "Wnd.h"

using AutomationManagerInternal::g_nAutomation;
using AutomationManagerInternal::Log;
namespace AS = AutomationSystemInterface;

namespace
{
    std::atomic<int> g_nPublishedConsoleClock{0};

    char const* FiredTypeName(unsigned short usType)
    {
        static char const* const s_apszNames[] = {"g_usEventTypeTriggeredQueuedLive",  "g_usEventTypeTriggeredQueuedPending",
                                                  "g_usEventTypeInstalledPendingTriggers", "g_usEventTypeElapsedTimePaused",
                                                  "g_usEventTypeElapsedTimeResumed",   "g_usEventTypeCancelled",
                                                  "g_usEventTypeForcedCompletion",     "g_usEventTypeDeQueued"};
        return usType <= 7 ? s_apszNames[usType] : "<<UNKNOWN>>";
    }

    // The fired-mark action of an event type on one cached row.
    void Mark(CGlobalEvent const& roEvent, unsigned short usType, int nClock, bool bLogReset)
    {
        switch (usType)
        {
        case 0: roEvent.SetFiredTimeStamp(nClock); break;
        case 2: roEvent.SetFiredTimeStamp(0); break;
        case 5:
        case 6:
            roEvent.ResetFired();
            if (bLogReset)
                Log(1, g_nAutomation, "Setting Event Fire global RESET\n");
            break;
        default: break;
        }
    }
}

void CAutomationManager::PublishConsoleClock()
{
    int nClock = 0;
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enVirtualLineIOCPU, 0, 32, nClock);
    g_nPublishedConsoleClock = nClock;
}

int CAutomationManager::GetPublishedConsoleClock()
{
    return g_nPublishedConsoleClock;
}

template <typename TNotification>
Messaging::EClientMessagingError CAutomationManager::NotificationReceived(TNotification const& roMessage, unsigned long ulData)
{
    QueueRxEvent(CRxEvent(roMessage, ulData));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CShowConversionUpdateNotification const& roMessage)
{
    return NotificationReceived(roMessage, (static_cast<unsigned long>(roMessage.GetConvertedScenes()) << 16) | (roMessage.GetTotalScenes() & 0xFFFFu));
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CSceneTransformationUpdateNotification const& roMessage)
{
    return NotificationReceived(roMessage,
                                (static_cast<unsigned long>(roMessage.GetScenesTransformed()) << 16) | (roMessage.GetTotalScenesToTransform() & 0xFFFFu));
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CAutomationStateUpdateNotification const& roMessage)
{
    CStdStr<char> const strShow(roMessage.GetShowName());
    bool bChanged;
    {
        CMutexLocker oLock(m_oStateLock);
        bChanged = m_strNotifiedShowName != strShow;
        m_strNotifiedShowName = strShow;
    }
    if (bChanged)
    {
        CMutexLocker oLock(m_oSceneLock);
        m_vSceneNotes.clear();
    }
    UpdateAutomationDataBase(!roMessage.GetSaved(), roMessage.GetNavigationMode(), strShow);
    return NotificationReceived(roMessage);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CFastSceneIndexUpdateNotification const& roMessage)
{
    return NotificationReceived(roMessage);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CPointSceneIndexUpdateNotification const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CPointSceneIndexUpdateNotification!\n");
    ReceiveSceneList(roMessage.GetSceneList(), roMessage.GetSceneListMode(), roMessage.GetIncludeSceneTriggers(), true);
    return NotificationReceived(roMessage);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CMidiNavigationUpdateNotification const& roMessage)
{
    return NotificationReceived(roMessage);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CSceneNotesUpdateNotification const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - notes notification\n");
    ReceiveSceneNotes(roMessage.GetSceneNumber(), roMessage.GetSceneNotes());
    return NotificationReceived(roMessage);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CSceneMidiUpdateNotification const& roMessage)
{
    ReceiveSceneMidi(roMessage.GetSceneNumber(), roMessage.GetSceneMidi());
    StatusBarUpdateComplete(Text(4050));
    Log(1, g_nAutomation, "CSceneMidiUpdateNotification leave \n");
    return NotificationReceived(roMessage);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CSceneMutabilityUpdateNotification const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - scene mutability notification \n");
    UpdateAutomationDataBase(roMessage.GetSceneNumber(), roMessage.GetSceneMutability());
    return NotificationReceived(roMessage);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CStoreInitiatedNotification const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CStoreInitiatedNotification received!\n");
    bool bOtherClient = false;
    {
        CReadLocker oLock(m_oViewLock);
        if (m_pStoreSceneDialog == nullptr)
            Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CStoreInitiatedNotification NULL view\n");
        else
        {
            MulticastStream::CIPString const oTarget(roMessage.GetTargetVirtualIPAddress());
            bool const bThisClient = oTarget == k_ipLocal;
            StoreOptionsReceived(roMessage, bThisClient);
            Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - store open on client %s (local %s)\n", oTarget.c_str(), k_ipLocal.c_str());
            bOtherClient = !bThisClient;
        }
    }
    if (bOtherClient)
    {
        CMutexLocker oLock(m_oListLock);
        m_tvStoreInitiated = s_pfnClock();
    }
    return NotificationReceived(roMessage);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CPPCRedirectionNotification const& roMessage)
{
    unsigned long const ulValue = static_cast<unsigned long>(static_cast<uint32_t>(roMessage.GetValue<int>()));
    return NotificationReceived(roMessage, ((ulValue << 16) | (static_cast<unsigned long>(roMessage.GetParameter()) & 0xFFFFu)) & 0xFFFFFFFFUL);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CControlAreaGroupsUpdateNotification const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CControlAreaGroupsUpdateNotification!\n");
    ReceiveControlGroups(roMessage.GetControlAreaGroupList());
    return NotificationReceived(roMessage);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CGlobalTriggersUpdateNotification const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CGlobalTriggersUpdateNotification!\n");
    ReceiveGlobalTriggers(roMessage.GetGlobalTriggerList());
    return NotificationReceived(roMessage);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CSceneGlobalTriggerExcludesUpdateNotification const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CSceneGlobalTriggerExcludesUpdateNotification!\n");
    return NotificationReceived(roMessage);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CSceneTriggersUpdateNotification const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CSceneTriggersUpdateNotification!\n");
    {
        CMutexLocker oLock(m_oStateLock);
        m_mEventsPerSceneNumber.erase(roMessage.GetSceneNumber());
        ReplaceSceneTriggers(roMessage.GetSceneNumber(), roMessage.GetSceneTriggerList(), true);
    }
    return NotificationReceived(roMessage);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CFiredTriggersNotification const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CFiredTriggersNotification!\n");
    unsigned short const usType = roMessage.GetEventType();
    // The console clock as the GUI thread last published it: the parameter store is not read here,
    // where it would race with the frame's update of it.
    std::printf("[CFiredTriggersNotification] %s, elapsed (%d)\n", FiredTypeName(usType), GetPublishedConsoleClock());
    for (auto const& roID : roMessage.GetFiredTriggers())
        std::printf("trigger id (%lu)\n", roID.GetValue());
    std::printf("\n");
    std::fflush(stdout);
    int const nClock = GetPublishedConsoleClock();
    Log(1, g_nAutomation, "testclock %d \n", GetPublishedConsoleClock());
    {
        CMutexLocker oLock(m_oStateLock);
        for (auto const& roID : roMessage.GetFiredTriggers())
        {
            unsigned long const ulID = roID.GetValue();
            auto itIndexed = m_mEventsPerIDSceneNames.find(ulID);
            if (itIndexed != m_mEventsPerIDSceneNames.end())
            {
                Log(1, g_nAutomation, "Setting Event Fire m_mEventsPerIDSceneNames\n");
                switch (usType)
                {
                case 0:
                    itIndexed->second.SetFiredTimeStamp(nClock);
                    Log(1, g_nAutomation, "Setting Event Fire global m_mEventsPerIDSceneNames SetFiredTimeStamp %d \n", nClock);
                    break;
                case 2:
                    itIndexed->second.SetFiredTimeStamp(0);
                    Log(1, g_nAutomation, "Setting Event Fire global m_mEventsPerIDSceneNames SetFiredTimeStamp%d \n", 0);
                    break;
                case 5:
                case 6:
                    itIndexed->second.ResetFired();
                    Log(1, g_nAutomation, "Setting Event Fire global m_mEventsPerIDSceneNames RESET\n");
                    break;
                default: break;
                }
                Log(1, g_nAutomation, "Setting Event Fire m_mEventsPerIDSceneNames\n");
            }
            auto MarkIndexCopy = [&](unsigned long ulScene) {
                auto const oRange = m_mEventsPerSceneNumber.equal_range(ulScene);
                for (auto it = oRange.first; it != oRange.second; ++it)
                    if (static_cast<unsigned long>(static_cast<uint32_t>(it->second.m_nGlobalEventID)) == ulID)
                    {
                        Mark(it->second, usType, nClock, true);
                        return;
                    }
            };
            bool bDone = false;
            for (CGlobalEvent const& roEvent : m_oGlobalDataBase.m_aGlobalEvents)
                if (static_cast<unsigned long>(static_cast<uint32_t>(roEvent.m_nGlobalEventID)) == ulID)
                {
                    Mark(roEvent, usType, nClock, true);
                    Log(1, g_nAutomation, "Setting Event Fire global TRIGGERED\n");
                    MarkIndexCopy(0);
                    bDone = true;
                    break;
                }
            for (CAutomationDataBase const& roRecord : m_aoSceneDataBase)
            {
                if (bDone)
                    break;
                for (CGlobalEvent const& roEvent : roRecord.m_aGlobalEvents)
                    if (static_cast<unsigned long>(static_cast<uint32_t>(roEvent.m_nGlobalEventID)) == ulID)
                    {
                        Mark(roEvent, usType, nClock, true);
                        MarkIndexCopy(roRecord.m_ulPointSceneNumber);
                        Log(1, g_nAutomation, "Setting Event Fire Scene TRIGGERED\n");
                        bDone = true;
                        break;
                    }
            }
        }
    }
    return NotificationReceived(roMessage);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CNoteActionExecuteNotification const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CNoteActionExecuteNotification!\n");
    {
        CMutexLocker oLock(m_oStateLock);
        m_strCurrentFiredNotes = roMessage.GetNoteText();
        m_bFiredNotesChanged = true;
    }
    return NotificationReceived(roMessage);
}

// The safe-scene box concerns the editor the console addressed: another editor's answer is left
// alone.
Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CUserConfirmDenyStatusNotification const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CUserConfirmDenyStatusNotification!\n");
    MulticastStream::CIPString const oTarget(roMessage.GetTargetVirtualIPAddress());
    if (oTarget == k_ipLocal && roMessage.GetSubject() == 1)
    {
        CMutexLocker oLock(m_oStateLock);
        m_bSafeSceneErrorBoxRaised = !roMessage.GetResolvedState();
    }
    return NotificationReceived(roMessage);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CAccessAttemptedNoShowLoadedNotification const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CAccessAttemptedNoShowLoadedNotification!\n");
    static char const* const s_apszEvents[] = {"EUSER_ACCESS_NONE",          "EUSER_ACCESS_PRESSED_LAST",  "EUSER_ACCESS_PRESSED_NOW",
                                               "EUSER_ACCESS_PRESSED_NEXT",  "EUSER_ACCESS_PRESSED_STORE", "EUSER_ACCESS_PRESSED_OK",
                                               "EUSER_ACCESS_PRESSED_CANCEL"};
    unsigned char const ucEvent = roMessage.GetUserAccessEvent();
    std::printf("NOTIFICATION [CAccessAttemptedNoShowLoadedNotification]\n\ttarget virtual IP (%s)\n", roMessage.GetTargetVirtualIPAddress().c_str());
    if (ucEvent <= 6)
        std::printf("\tsubject           (%s)\n\n\n", s_apszEvents[ucEvent]);
    else
        std::printf("\tsubject           (%d - <<UNKNOWN>>)\n\n\n", ucEvent);
    std::fflush(stdout);
    {
        CReadLocker oLock(m_oViewLock);
        if (MulticastStream::CIPString(roMessage.GetTargetVirtualIPAddress()) == k_ipLocal)
            PostToMainWindow(g_lMainScreenNotifyMenuOption, g_lMenuOptionShowAutomation, 0);
    }
    return NotificationReceived(roMessage);
}

void CAutomationManager::PostToMainWindow(long lType, long lFirst, long lSecond)
{
    GetMainScreenHandOver().Post([lType, lFirst, lSecond] {
        if (CWnd* poMain = AfxGetMainWindow())
        {
            long const alRecord[2] = {lFirst, lSecond};
            poMain->OnNotify(static_cast<unsigned>(lType), alRecord, nullptr);
        }
    });
}

bool CAutomationManager::TestStoreNotification()
{
    timeval const tvNow = s_pfnClock();
    CMutexLocker oLock(m_oListLock);
    return static_cast<long>(tvNow.tv_sec) < static_cast<long>(m_tvStoreInitiated.tv_sec) + 5;
}

void CAutomationManager::HandleNotification(unsigned char ucMessageID, unsigned long ulData)
{
    CMutexLocker oLock(m_oConnectionLock);
    unsigned long const ulHigh = (ulData >> 16) & 0xFFFFu;
    unsigned long const ulLow = ulData & 0xFFFFu;
    switch (ucMessageID)
    {
    case 255:
    case 247:
    {
        // A count of nothing shows no progress (there is no percent of 0 scenes).
        if (ulLow == 0)
            break;
        CStdStr<char> strText;
        strText.Format(ucMessageID == 255 ? "converted %lu of %lu scenes" : "modified %lu of %lu scenes", ulHigh, ulLow);
        StatusBarUpdateProgress(static_cast<float>(static_cast<double>(ulHigh) * 100.0 / static_cast<double>(ulLow)), strText);
        break;
    }
    case 245:
    {
        CReadLocker oViewLock(m_oViewLock);
        CAutoStoreSceneDialog* poDialog = m_pStoreSceneDialog;
        if (poDialog == nullptr)
            break;
        // The dialog is driven on the GUI thread, in the order the keys came.
        switch (ulLow)
        {
        case 9:
        {
            int const nClicks = static_cast<int16_t>(static_cast<uint16_t>(ulHigh));
            GetMainScreenHandOver().Post([poDialog, nClicks] { poDialog->JogStoreDialog(nClicks); });
            break;
        }
        case 5:
            Log(1, g_nAutomation, "CAutomationManager::HandleNotification - cancel\n");
            GetMainScreenHandOver().Post([poDialog] { poDialog->CancelStoreDialog(); });
            break;
        case 4:
            Log(1, g_nAutomation, "CAutomationManager::HandleNotification - ok\n");
            GetMainScreenHandOver().Post([poDialog] { poDialog->OKStoreDialog(); });
            break;
        default: break;
        }
        break;
    }
    default: break;
    }
}
