// Responses of the automation service: receipt on the messaging thread (cache work, then a received
// event for the worker) and completion on the worker (status report and the connection sequence).
#include "AutomationManager.h"

#include "AutoStoreSceneDialog.h"
#include "AutomationManagerInternal.h"
#include "AutomationManagerTexts.h"
#include "MainScreenHandOver.h"
#include "MainScreenLinks.h"
#include "Wnd.h"

using AutomationManagerInternal::g_nAutomation;
using AutomationManagerInternal::Log;
namespace AS = AutomationSystemInterface;

template <typename TResponse>
Messaging::EClientMessagingError CAutomationManager::ResponseReceived(TResponse const& roMessage, char const* pszLog)
{
    if (pszLog != nullptr)
        Log(1, g_nAutomation, "%s", pszLog);
    QueueRxEvent(CRxEvent(roMessage, 0));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

// The responses that only report themselves, with their receipt line (null: none).
#define AUTOMATIONMANAGER_RESPONSE(Class, Line)                                                    \
    Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::Class const& roMessage) \
    {                                                                                              \
        return ResponseReceived(roMessage, Line);                                                  \
    }
#define AUTOMATIONMANAGER_RESPONSE_NAMED(Class) AUTOMATIONMANAGER_RESPONSE(Class, "CAutomationManager::ServiceMessage - " #Class "!\n")
#define AUTOMATIONMANAGER_RESPONSE_PLAIN(Class) AUTOMATIONMANAGER_RESPONSE(Class, "CAutomationManager::ServiceMessage - " #Class "\n")
#define AUTOMATIONMANAGER_RESPONSE_GLOBAL(Class) AUTOMATIONMANAGER_RESPONSE(Class, "Global TRIGGERS " #Class "\n")
#define AUTOMATIONMANAGER_RESPONSE_SILENT(Class) AUTOMATIONMANAGER_RESPONSE(Class, nullptr)

AUTOMATIONMANAGER_RESPONSE_NAMED(CCreateShowResponse)
AUTOMATIONMANAGER_RESPONSE_NAMED(CLoadShowResponse)
AUTOMATIONMANAGER_RESPONSE_NAMED(CSaveShowResponse)
AUTOMATIONMANAGER_RESPONSE_NAMED(CSaveShowAsResponse)
AUTOMATIONMANAGER_RESPONSE_NAMED(CRecallLastSceneResponse)
AUTOMATIONMANAGER_RESPONSE_NAMED(CRecallNowSceneResponse)
AUTOMATIONMANAGER_RESPONSE_NAMED(CRecallNextSceneResponse)
AUTOMATIONMANAGER_RESPONSE_PLAIN(CStorePointSceneResponse)
AUTOMATIONMANAGER_RESPONSE_PLAIN(CInsertPointSceneResponse)
AUTOMATIONMANAGER_RESPONSE_PLAIN(CDeletePointSceneResponse)
AUTOMATIONMANAGER_RESPONSE_PLAIN(CDeleteMultiplePointSceneResponse)
AUTOMATIONMANAGER_RESPONSE_PLAIN(CExpandPointSceneResponse)
AUTOMATIONMANAGER_RESPONSE_PLAIN(CUnExpandPointSceneResponse)
AUTOMATIONMANAGER_RESPONSE_PLAIN(CSetSceneNotesResponse)
AUTOMATIONMANAGER_RESPONSE_PLAIN(CSetSceneMidiResponse)
AUTOMATIONMANAGER_RESPONSE_PLAIN(CSetSceneMutabilityResponse)
AUTOMATIONMANAGER_RESPONSE_PLAIN(CGetSceneMutabilityResponse)
AUTOMATIONMANAGER_RESPONSE_PLAIN(CApplySceneTransformationResponse)
AUTOMATIONMANAGER_RESPONSE_PLAIN(CAddControlAreaGroupResponse)
AUTOMATIONMANAGER_RESPONSE_PLAIN(CUpdateControlAreaGroupResponse)
AUTOMATIONMANAGER_RESPONSE_PLAIN(CRemoveControlAreaGroupResponse)
AUTOMATIONMANAGER_RESPONSE_PLAIN(CRemapPointSceneIndexResponse)
AUTOMATIONMANAGER_RESPONSE_GLOBAL(CUpdateGlobalTriggerResponse)
AUTOMATIONMANAGER_RESPONSE_GLOBAL(CRemoveGlobalTriggerResponse)
AUTOMATIONMANAGER_RESPONSE_GLOBAL(CAddSceneGlobalTriggerExcludeResponse)
AUTOMATIONMANAGER_RESPONSE_GLOBAL(CRemoveSceneGlobalTriggerExcludeResponse)
AUTOMATIONMANAGER_RESPONSE_GLOBAL(CListSceneGlobalTriggerExcludesResponse)
AUTOMATIONMANAGER_RESPONSE(CAddGlobalTriggerResponse, "Global TRIGGERS  CAddGlobalTriggerResponse \n")
AUTOMATIONMANAGER_RESPONSE(CUpdateSceneTriggerResponse, "Scene TRIGGERS CUpdateSceneTriggerResponse\n")
AUTOMATIONMANAGER_RESPONSE(CAddSceneTriggerResponse, "Scene TRIGGERS  CAddSceneTriggerResponse \n")
AUTOMATIONMANAGER_RESPONSE_SILENT(CUnloadShowResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CRenamePointSceneResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CCopyPointToPointResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CCopyFastToPointResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CEnableMidiNavigationOutResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CDisableMidiNavigationOutResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CEnableMidiNavigationInResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CDisableMidiNavigationInResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CListFastSceneIndexResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CRecallFastSceneResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CStoreFastSceneResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CRenameFastSceneResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CDeleteFastSceneResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CCopyFastToFastResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CCopyPointToFastResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CAssignNavigationModeResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CAssignRehearsalModeStatusResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CAssignDefaultStoreOptionResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CAssignRehearsalModeStatusAllResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CAssignSceneListModeResponse)
AUTOMATIONMANAGER_RESPONSE_SILENT(CMidiNavigationResponse)

#undef AUTOMATIONMANAGER_RESPONSE_SILENT
#undef AUTOMATIONMANAGER_RESPONSE_GLOBAL
#undef AUTOMATIONMANAGER_RESPONSE_PLAIN
#undef AUTOMATIONMANAGER_RESPONSE_NAMED
#undef AUTOMATIONMANAGER_RESPONSE

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CAutomationStateResponse const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CAutomationStateResponse\n");
    UpdateAutomationDataBase(!roMessage.GetSaved(), roMessage.GetNavigationMode(), roMessage.GetShowName());
    return ResponseReceived(roMessage, nullptr);
}

void CAutomationManager::ReceiveSceneList(std::list<AS::CPointSceneIndexNode> const& roList, unsigned char ucMode, bool bTriggers, bool bNotification)
{
    char const* pszKind = bNotification ? "CListPointSceneIndexNotification" : "CListPointSceneIndexResponse";
    Log(1, g_nAutomation, bTriggers ? "%s - updating with scene triggers \n" : "%s - updating WITHOUT scene triggers \n", pszKind);
    UpdateAutomationDataBase(roList);
    UpdateAutomationDataBaseCompress(ucMode == AS::g_ucSceneListModeCompressed);
    CMutexLocker oLock(m_oListLock);
    m_lPointSceneIndex.assign(roList.begin(), roList.end());
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - have %d\n", static_cast<int>(m_lPointSceneIndex.size()));
    m_bListCompressed = ucMode == AS::g_ucSceneListModeCompressed;
    m_bHadUpdate = true;
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CListPointSceneIndexResponse const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CListPointSceneIndexResponse!\n");
    ReceiveSceneList(roMessage.GetSceneList(), roMessage.GetSceneListMode(), roMessage.GetIncludeSceneTriggers(), false);
    return ResponseReceived(roMessage, nullptr);
}

// The store dialog is configured and opened on the GUI thread, in this order: the options
// cleared, configured, then the main window asked to open the dialog (when it is this editor's
// store).
template <typename TOptions>
void CAutomationManager::StoreOptionsReceived(TOptions const& roOptions, bool bOpenDialog)
{
    TDialogSteps const aoSteps =
        ConfigureSceneStoreDialog(roOptions.GetPreviousOption(), roOptions.GetDefaultOption(), roOptions.GetInsertBeforeOperation(),
                                  roOptions.GetStoreToEmptyOperation(), roOptions.GetOverstoreOperation(), roOptions.GetStoreToNextOperation());
    CAutoStoreSceneDialog* poDialog = m_pStoreSceneDialog;
    GetMainScreenHandOver().Post([poDialog, aoSteps, bOpenDialog] {
        poDialog->ClearStoreOptions();
        for (auto const& rfStep : aoSteps)
            rfStep(*poDialog);
        if (!bOpenDialog)
            return;
        if (CWnd* poMain = AfxGetMainWindow())
        {
            long const alRecord[2] = {0, g_lOpenDialogStoreScene};
            poMain->OnNotify(g_lMainScreenNotifyOpenDialog, alRecord, nullptr);
        }
    });
}

// The store-initiated notification configures the dialog the same way.
template void CAutomationManager::StoreOptionsReceived<AS::CStoreInitiatedNotification>(AS::CStoreInitiatedNotification const&, bool);

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CInitiateStorePointSceneResponse const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CInitiateStorePointSceneResponse\n");
    {
        CReadLocker oLock(m_oViewLock);
        if (m_pStoreSceneDialog != nullptr)
            StoreOptionsReceived(roMessage, true);
        else
            Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CInitiateStorePointSceneResponse NULL view\n");
    }
    return ResponseReceived(roMessage, nullptr);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CGetSceneNotesResponse const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CGetSceneNotesResponse\n");
    ReceiveSceneNotes(roMessage.GetSceneNumber(), roMessage.GetSceneNotes());
    return ResponseReceived(roMessage, nullptr);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CGetSceneMidiResponse const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CGetSceneMidiResponse\n");
    ReceiveSceneMidi(roMessage.GetSceneNumber(), roMessage.GetSceneMidi());
    Log(1, g_nAutomation, "leave get Scene Midi Response\n");
    return ResponseReceived(roMessage, nullptr);
}

void CAutomationManager::ReceiveSceneNotes(unsigned long ulScene, std::string const& roNotes)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - scene %d notes %s\n", static_cast<int>(ulScene), roNotes.c_str());
    UpdateCache(ulScene, roNotes);
    UpdateAutomationDataBase(ulScene, CStdStr<char>(""), CStdStr<char>(roNotes));
}

void CAutomationManager::ReceiveSceneMidi(unsigned long ulScene, PortableTypes::CData const& roMidi)
{
    PortableTypes::CData oMidi(roMidi);
    UpdateAutomationDataBase(ulScene, CStdStr<char>("Not Set"), oMidi);
    AddMidiToCache(ulScene, "Not Set", oMidi);
}

void CAutomationManager::ReceiveControlGroups(std::list<PortableTypes::CPointer<StorageUtilities::CControlAreaGroup>> const& roList)
{
    CMutexLocker oLock(m_oStateLock);
    m_hmControlGroupInclusions.clear();
    m_mControlGroupNames.clear();
    m_mControlGroups.clear();
    for (auto const& roGroup : roList)
    {
        if (roGroup.IsNull())
            continue;
        m_mControlGroups.insert(std::make_pair(roGroup->GetID(), *roGroup));
        UpdateAutomationDataBase(*roGroup);
    }
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CListControlAreaGroupsResponse const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CListControlAreaGroupsResponse\n");
    ReceiveControlGroups(roMessage.GetControlAreaGroupList());
    return ResponseReceived(roMessage, nullptr);
}

void CAutomationManager::ReceiveGlobalTriggers(std::list<PortableTypes::CPointer<StorageUtilities::CGlobalTrigger>> const& roList)
{
    CMutexLocker oLock(m_oStateLock);
    ClearGlobalEvents();
    m_mEventsPerIDSceneNames.clear();
    m_mEventsPerSceneNumber.clear();
    for (CAutomationDataBase const& roRecord : m_aoSceneDataBase)
        for (CGlobalEvent const& roEvent : roRecord.m_aGlobalEvents)
            IndexEvent(roEvent, roRecord.m_ulPointSceneNumber);
    for (auto const& roTrigger : roList)
        if (!roTrigger.IsNull())
            UpdateAutomationDataBase(*roTrigger);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CListGlobalTriggersResponse const& roMessage)
{
    Log(1, g_nAutomation, "Global TRIGGERS CListGlobalTriggersResponse\n");
    ReceiveGlobalTriggers(roMessage.GetGlobalTriggerList());
    return ResponseReceived(roMessage, nullptr);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CRemoveSceneTriggerResponse const& roMessage)
{
    Log(1, g_nAutomation, "Scene TRIGGERS CRemoveSceneTriggerResponse id = %d \n", static_cast<int>(roMessage.GetSceneTriggerID()));
    return ResponseReceived(roMessage, nullptr);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CListSceneTriggersResponse const& roMessage)
{
    Log(1, g_nAutomation, "Scene TRIGGERS CListSceneTriggersResponse\n");
    {
        CMutexLocker oLock(m_oStateLock);
        IndexGlobalEventsOnly();
        ReplaceSceneTriggers(roMessage.GetSceneNumber(), roMessage.GetSceneTriggerList(), false);
    }
    return ResponseReceived(roMessage, nullptr);
}

Messaging::EClientMessagingError CAutomationManager::ServiceMessage(AS::CAdjustJogResponse const& roMessage)
{
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - CAdjustJogResponse\n");
    CStdStr<char> strPosition;
    {
        CMutexLocker oLock(m_oListLock);
        unsigned long const ulScene = roMessage.GetSceneNumber();
        m_strCurrentStringPos = GetStringPosition(static_cast<unsigned short>(ulScene >> 16), static_cast<unsigned short>(ulScene & 0xFFFF));
        strPosition = m_strCurrentStringPos;
    }
    Log(1, g_nAutomation, "CAutomationManager::ServiceMessage - adjust jog, position: %s\n", strPosition.c_str());
    return ResponseReceived(roMessage, nullptr);
}

void CAutomationManager::HandleRequestResponse(unsigned char ucMessageID, unsigned long)
{
    CMutexLocker oLock(m_oConnectionLock);
    AutomationManagerTexts::SMessage const* poTexts = AutomationManagerTexts::Find(ucMessageID);
    if (poTexts == nullptr || !poTexts->oCompleted.IsSet())
        return;
    if (ucMessageID == 19)
        TellSaveComplete();
    StatusBarUpdateComplete(poTexts->oCompleted.Resolve());
    switch (ucMessageID)
    {
    case 22:
    {
        bool bShow;
        {
            CMutexLocker oStateLock(m_oStateLock);
            bShow = m_strCurrentShowFile != g_strDefaultNoShowLoaded;
        }
        ServiceConnectionEvent(bShow ? 27 : 28);
        break;
    }
    case 40: ServiceConnectionEvent(34); break;
    case 44:
        // The first keep-alive of the store follows on the next pass that sends them.
        m_tvLastKeepAlive = s_pfnClock();
        m_tvLastKeepAlive.tv_sec -= 1;
        break;
    default: break;
    }
}
