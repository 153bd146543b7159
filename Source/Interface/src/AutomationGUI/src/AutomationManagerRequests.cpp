// The request builder: every request type of the client becomes the message of the automation
// interface that carries it and is queued with the type's time-out and retries; and the six trigger
// requests of the show automation page.
#include "AutomationManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <list>
#include <memory>
#include <new>

#include "AutomationManagerInternal.h"
#include "PPCArray.h"

using AutomationManagerInternal::g_nAutomation;
using AutomationManagerInternal::g_nCI;
using AutomationManagerInternal::g_nGeneral;
using AutomationManagerInternal::Log;
namespace AS = AutomationSystemInterface;

namespace
{
    char const* TypeName(CAutomationManager::REQUEST_TYPE eType)
    {
        switch (eType)
        {
        case CAutomationManager::RT_CREATE_SHOW:
        case CAutomationManager::RT_NEW_SHOW_OVERWRITE: return "RT_NEW_SHOW_OVERWRITE|RT_CREATE_SHOW";
        case CAutomationManager::RT_COPY_POINT_TO_POINT: return "RT_COPY_POINT_TO_POINT";
        case CAutomationManager::RT_REMAP_MULTIPLE_POINT_SCENE: return "RT_REMAP_MULTIPLE_POINT_SCENE";
        case CAutomationManager::RT_DELETE_POINT_SCENE: return "RT_DELETE_POINT_SCENE";
        case CAutomationManager::RT_DELETE_MULTIPLE_POINT_SCENE: return "RT_DELETE_MULTIPLE_POINT_SCENE";
        case CAutomationManager::RT_ENABLE_MIDI_NAVIGATION_IN: return "RT_ENABLE_MIDI_NAVIGATION_IN";
        case CAutomationManager::RT_ENABLE_MIDI_NAVIGATION_OUT: return "RT_ENABLE_MIDI_NAVIGATION_OUT";
        case CAutomationManager::RT_DISABLE_MIDI_NAVIGATION_IN: return "RT_DISABLE_MIDI_NAVIGATION_IN";
        case CAutomationManager::RT_DISABLE_MIDI_NAVIGATION_OUT: return "RT_DISABLE_MIDI_NAVIGATION_OUT";
        case CAutomationManager::RT_EXPAND_POINT_SCENE: return "RT_EXPAND_POINT_SCENE";
        case CAutomationManager::RT_INSERT_POINT_SCENE: return "RT_INSERT_POINT_SCENE";
        case CAutomationManager::RT_LIST_POINT_SCENE_INDEX: return "RT_LIST_POINT_SCENE_INDEX";
        case CAutomationManager::RT_LOAD_SHOW: return "RT_LOAD_SHOW";
        case CAutomationManager::RT_RECALL_LAST_SCENE: return "RT_RECALL_LAST_SCENE";
        case CAutomationManager::RT_RECALL_NEXT_SCENE: return "RT_RECALL_NEXT_SCENE";
        case CAutomationManager::RT_RECALL_NOW_SCENE: return "RT_RECALL_NOW_SCENE";
        case CAutomationManager::RT_RENAME_POINT_SCENE: return "RT_RENAME_POINT_SCENE";
        case CAutomationManager::RT_SAVE_SHOW: return "RT_SAVE_SHOW";
        case CAutomationManager::RT_STORE_POINT_SCENE: return "RT_STORE_POINT_SCENE";
        case CAutomationManager::RT_STORE_POINT_SCENE_TO_NEXT: return "RT_STORE_POINT_SCENE_TO_NEXT";
        case CAutomationManager::RT_STORE_POINT_SCENE_OVER: return "RT_STORE_POINT_SCENE_OVER";
        case CAutomationManager::RT_UNEXPAND_POINT_SCENE: return "RT_UNEXPAND_POINT_SCENE";
        case CAutomationManager::RT_UNLOAD_SHOW: return "RT_UNLOAD_SHOW";
        case CAutomationManager::RT_GET_SCENE_NOTES: return "RT_GET_SCENE_NOTES";
        case CAutomationManager::RT_SET_SCENE_NOTES: return "RT_SET_SCENE_NOTES";
        case CAutomationManager::RT_ADJUST_JOG: return "RT_ADJUST_JOG";
        case CAutomationManager::RT_GET_AUTOMATION_STATE: return "RT_GET_AUTOMATION_STATE";
        case CAutomationManager::RT_ASSIGN_NAVIGATION_MODE: return "RT_ASSIGN_NAVIGATION_MODE";
        case CAutomationManager::RT_ASSIGN_REHEARSAL_MODE: return "RT_ASSIGN_REHEARSAL_MODE";
        case CAutomationManager::RT_SET_SCENE_LIST_MODE: return "RT_SET_SCENE_LIST_MODE";
        case CAutomationManager::RT_INITIATE_STORE_REQUEST: return "RT_INITIATE_STORE_REQUEST";
        case CAutomationManager::RT_ASSIGN_DEFAULT_STORE_OPTION: return "RT_ASSIGN_DEFAULT_STORE_OPTION";
        case CAutomationManager::RT_SAVE_SHOW_AS_SAFE: return "RT_SAVE_SHOW_AS_SAFE";
        case CAutomationManager::RT_SAVE_SHOW_AS_OVERWRITE: return "RT_SAVE_SHOW_AS_OVERWRITE";
        case CAutomationManager::RT_SET_SCENE_MIDI: return "RT_SET_SCENE_MIDI";
        case CAutomationManager::RT_GET_SCENE_MIDI: return "RT_GET_SCENE_MIDI";
        case CAutomationManager::RT_APPLY_SCENE_TRANSFORMATION_REQUEST: return "RT_APPLY_SCENE_TRANSFORMATION_REQUEST";
        case CAutomationManager::RT_UPDATE_GLOBAL_TRIGGER_REQUEST: return "RT_UPDATE_GLOBAL_TRIGGER_REQUEST";
        case CAutomationManager::RT_ADD_GLOBAL_TRIGGER: return "RT_ADD_GLOBAL_TRIGGER";
        case CAutomationManager::RT_REMOVE_GLOBAL_TRIGGER: return "RT_REMOVE_GLOBAL_TRIGGER";
        case CAutomationManager::RT_LIST_GLOBAL_TRIGGER: return "RT_LIST_GLOBAL_TRIGGER";
        case CAutomationManager::RT_UPDATE_PER_SCENE_GLOBAL_TRIGGER_REQUEST: return "RT_UPDATE_PER_SCENE_GLOBAL_TRIGGER_REQUEST";
        case CAutomationManager::RT_REMOVE_PER_SCENE_GLOBAL_TRIGGER: return "RT_REMOVE_PER_SCENE_GLOBAL_TRIGGER";
        case CAutomationManager::RT_ADD_PER_SCENE_GLOBAL_TRIGGER: return "RT_ADD_PER_SCENE_GLOBAL_TRIGGER";
        case CAutomationManager::RT_LIST_CONTROL_GROUPS_REQUEST: return "RT_LIST_CONTROL_GROUPS_REQUEST";
        case CAutomationManager::RT_REMOVE_CONTROL_GROUPS_REQUEST: return "RT_REMOVE_CONTROL_GROUPS_REQUEST";
        case CAutomationManager::RT_UPDATE_CONTROL_GROUPS_REQUEST: return "RT_UPDATE_CONTROL_GROUPS_REQUEST";
        case CAutomationManager::RT_ADD_CONTROL_GROUPS_REQUEST: return "RT_ADD_CONTROL_GROUPS_REQUEST";
        case CAutomationManager::RT_ASSIGN_READ_ONLY_MODE: return "RT_ASSIGN_READ_ONLY_MODE";
        default: return "<<UNKNOWN>>";
        }
    }

    // A request object, allocated without throwing; its "populated" or "failed to allocate" line.
    template <typename TRequest, typename... TArguments>
    TRequest* Build(CAutomationManager::REQUEST_TYPE eType, char const* pszClass, TArguments&&... roArguments)
    {
        TRequest* poRequest = new (std::nothrow) TRequest(std::forward<TArguments>(roArguments)...);
        Log(1, g_nAutomation, "CAutomationManager::AddRequest (%s) - %s %s\n", TypeName(eType), poRequest != nullptr ? "populated" : "failed to allocate",
            pszClass);
        return poRequest;
    }

    PortableTypes::CData Block(void const* pvBytes, unsigned long ulLength)
    {
        unsigned char* pucBytes = new unsigned char[ulLength == 0 ? 1 : ulLength];
        if (ulLength != 0)
            std::memcpy(pucBytes, pvBytes, ulLength);
        PortableTypes::CDataPointer oPointer(pucBytes, ulLength, true);
        return PortableTypes::CData(oPointer);
    }

    bool HasLetterOrDigit(std::string const& roName)
    {
        static char const* const s_pszAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
        return roName.find_first_of(s_pszAllowed) != std::string::npos;
    }
}

bool CAutomationManager::AddRequest(REQUEST_TYPE eType, unsigned long ulSceneNumber, unsigned long ulTargetSceneNumber, std::string strName,
                                    std::string strTargetName, unsigned char ucMode, unsigned char, std::string strNotes, int nValue, int nRetries,
                                    bool, PortableTypes::CData* pData, unsigned long ulTimeout, CArray<CGlobalEvent, CGlobalEvent>* paEvents,
                                    CArray<unsigned long, unsigned long>* paScenes, CPPCArray* paPPCs, TControlGroupInclusions* phmInclusions,
                                    TControlGroupNames* pmGroups)
{
    Messaging::CRequest* poRequest = nullptr;
    bool bEventsEmpty = paEvents == nullptr || paEvents->empty();
    switch (eType)
    {
    case RT_NONE: Log(1, g_nAutomation, "CAutomationManager::AddRequest - RT_NONE\n"); break;
    case RT_COPY_FAST_TO_FAST: Log(1, g_nAutomation, "CAutomationManager::AddRequest: RT_COPY_FAST_TO_FAST \n"); break;
    case RT_COPY_FAST_TO_POINT: Log(1, g_nAutomation, "CAutomationManager::AddRequest: RT_COPY_FAST_TO_POINT \n"); break;
    case RT_COPY_POINT_TO_FAST: Log(1, g_nAutomation, "CAutomationManager::AddRequest: RT_COPY_POINT_TO_FAST \n"); break;
    case RT_DELETE_FAST_SCENE: Log(1, g_nAutomation, "CAutomationManager::AddRequest: RT_DELETE_FAST_SCENE\n"); break;
    case RT_LIST_FAST_SCENE_INDEX: Log(1, g_nAutomation, "CAutomationManager::AddRequest: RT_LIST_FAST_SCENE_INDEX \n"); break;
    case RT_RECALL_FAST_SCENE: Log(1, g_nAutomation, "CAutomationManager::AddRequest: RT_RECALL_FAST_SCENE \n"); break;
    case RT_RENAME_FAST_SCENE: Log(1, g_nAutomation, "CAutomationManager::AddRequest: RT_RENAME_FAST_SCENE \n"); break;
    case RT_STORE_FAST_SCENE: Log(1, g_nAutomation, "CAutomationManager::AddRequest: RT_STORE_FAST_SCENE \n"); break;
    case RT_ADD_GLOBAL_TRIGGER_EXCLUSION:
    case RT_REMOVE_GLOBAL_TRIGGER_EXCLUSION:
    case RT_LIST_GLOBAL_TRIGGER_EXCLUSION:
    case RT_LIST_PER_SCENE_GLOBAL_TRIGGER: Log(1, g_nAutomation, "CAutomationManager::AddRequest: RT_ADD_GLOBAL_TRIGGER_EXCLUSION \n"); break;

    case RT_COPY_POINT_TO_POINT:
        poRequest = Build<AS::CCopyPointToPointRequest>(eType, "CCopyPointToPointRequest", ulSceneNumber, ulTargetSceneNumber, strTargetName);
        break;
    case RT_CREATE_SHOW:
    case RT_NEW_SHOW_OVERWRITE:
        poRequest = Build<AS::CCreateShowRequest>(eType, "CCreateShowRequest", strName, eType == RT_NEW_SHOW_OVERWRITE);
        break;
    case RT_REMAP_MULTIPLE_POINT_SCENE:
    {
        auto* poRemap = Build<AS::CRemapPointSceneIndexRequest>(eType, "CRemapPointSceneIndexRequest");
        poRequest = poRemap;
        if (poRemap == nullptr || paEvents == nullptr || paEvents->empty())
            break;
        std::list<CGlobalEvent> oSorted(paEvents->begin(), paEvents->end());
        oSorted.sort(compare_SceneEventNumbers);
        std::vector<CGlobalEvent> const oSortedArray(oSorted.begin(), oSorted.end());
        bool const bKeepNumbers = paEvents->size() > 100;
        for (size_t i = 0; i < paEvents->size(); ++i)
        {
            unsigned long const ulSource = (*paEvents)[static_cast<int>(i)].m_ulTriggerEventType;
            unsigned long const ulTarget = bKeepNumbers ? oSortedArray[i].m_ulTriggerEventType : (static_cast<unsigned long>(i) + 1) << 16;
            poRemap->GetSceneRemappingList().push_back(AS::CSceneRelocationSpecification(ulSource, ulTarget));
            if (bKeepNumbers)
                Log(1, g_nGeneral, "scene %d : %d  mapped to %d : %d \n ", static_cast<int>(ulSource >> 16), static_cast<int>(ulSource & 0xFFFF),
                    static_cast<int>(ulTarget >> 16), static_cast<int>(ulTarget & 0xFFFF));
        }
        break;
    }
    case RT_DELETE_POINT_SCENE: poRequest = Build<AS::CDeletePointSceneRequest>(eType, "CDeletePointSceneRequest", ulSceneNumber, true); break;
    case RT_DELETE_MULTIPLE_POINT_SCENE:
    {
        if (bEventsEmpty)
            break;
        auto* poDelete = Build<AS::CDeleteMultiplePointSceneRequest>(eType, "CDeleteMultiplePointSceneRequest");
        poRequest = poDelete;
        if (poDelete != nullptr)
            for (CGlobalEvent const& roEvent : *paEvents)
                poDelete->GetSceneDeleteList().push_back(AS::CPointSceneDeleteSpecification(roEvent.m_ulTriggerEventType, true));
        break;
    }
    case RT_ENABLE_MIDI_NAVIGATION_IN: poRequest = Build<AS::CEnableMidiNavigationInRequest>(eType, "CEnableMidiNavigationInRequest"); break;
    case RT_ENABLE_MIDI_NAVIGATION_OUT: poRequest = Build<AS::CEnableMidiNavigationOutRequest>(eType, "CEnableMidiNavigationOutRequest"); break;
    case RT_DISABLE_MIDI_NAVIGATION_IN: poRequest = Build<AS::CDisableMidiNavigationInRequest>(eType, "CDisableMidiNavigationInRequest"); break;
    case RT_DISABLE_MIDI_NAVIGATION_OUT: poRequest = Build<AS::CDisableMidiNavigationOutRequest>(eType, "CDisableMidiNavigationOutRequest"); break;
    case RT_EXPAND_POINT_SCENE: poRequest = Build<AS::CExpandPointSceneRequest>(eType, "CExpandPointSceneRequest", ulSceneNumber); break;
    case RT_UNEXPAND_POINT_SCENE: poRequest = Build<AS::CUnExpandPointSceneRequest>(eType, "CUnExpandPointSceneRequest", ulSceneNumber); break;
    case RT_GET_SCENE_NOTES: poRequest = Build<AS::CGetSceneNotesRequest>(eType, "CGetSceneNotesRequest", ulSceneNumber); break;
    case RT_GET_SCENE_MIDI: poRequest = Build<AS::CGetSceneMidiRequest>(eType, "CGetSceneMidiRequest", ulSceneNumber); break;
    case RT_INSERT_POINT_SCENE:
        poRequest = Build<AS::CInsertPointSceneRequest>(eType, "CInsertPointSceneRequest", strName, strNotes, PortableTypes::CData());
        break;
    case RT_LIST_POINT_SCENE_INDEX:
        poRequest = Build<AS::CListPointSceneIndexRequest>(eType, "CListPointSceneIndexRequest", true, true, true, true, true);
        if (poRequest != nullptr)
            AddRequest(RT_LIST_GLOBAL_TRIGGER);
        break;
    case RT_LOAD_SHOW: poRequest = Build<AS::CLoadShowRequest>(eType, "CLoadShowRequest", strName); break;
    case RT_RECALL_LAST_SCENE: poRequest = Build<AS::CRecallLastSceneRequest>(eType, "CRecallLastSceneRequest"); break;
    case RT_RECALL_NEXT_SCENE: poRequest = Build<AS::CRecallNextSceneRequest>(eType, "CRecallNextSceneRequest"); break;
    case RT_RECALL_NOW_SCENE: poRequest = Build<AS::CRecallNowSceneRequest>(eType, "CRecallNowSceneRequest"); break;
    case RT_SAVE_SHOW: poRequest = Build<AS::CSaveShowRequest>(eType, "CSaveShowRequest"); break;
    case RT_UNLOAD_SHOW: poRequest = Build<AS::CUnloadShowRequest>(eType, "CUnloadShowRequest"); break;
    case RT_GET_AUTOMATION_STATE: poRequest = Build<AS::CAutomationStateRequest>(eType, "CAutomationStateRequest"); break;
    case RT_INITIATE_STORE_REQUEST: poRequest = Build<AS::CInitiateStorePointSceneRequest>(eType, "CInitiateStorePointSceneRequest"); break;
    case RT_LIST_GLOBAL_TRIGGER: poRequest = Build<AS::CListGlobalTriggersRequest>(eType, "CListGlobalTriggersRequest"); break;
    case RT_LIST_CONTROL_GROUPS_REQUEST: poRequest = Build<AS::CListControlAreaGroupsRequest>(eType, "CListControlAreaGroupsRequest"); break;
    case RT_RENAME_POINT_SCENE:
        poRequest = Build<AS::CRenamePointSceneRequest>(eType, "CRenamePointSceneRequest", ulSceneNumber, strName);
        if (poRequest != nullptr && (strName.empty() || !HasLetterOrDigit(strName)))
        {
            Log(1, g_nAutomation, strName.empty() ? "CAutomationManager::AddRequest: RT_RENAME_POINT_SCENE REFUSEDEMPTY \n"
                                                  : "CAutomationManager::AddRequest: RT_RENAME_POINT_SCENE REFUSED CHAR\n");
            delete poRequest;
            poRequest = nullptr;
        }
        break;
    case RT_STORE_POINT_SCENE:
    case RT_STORE_POINT_SCENE_TO_NEXT:
        poRequest = Build<AS::CStorePointSceneRequest>(eType, "CStorePointSceneRequest", eType == RT_STORE_POINT_SCENE_TO_NEXT, strName, strNotes,
                                                       PortableTypes::CData());
        Log(1, g_nAutomation, "CAutomationManager::AddRequest: name: %s notes: %s\n", strName.c_str(), strNotes.c_str());
        break;
    case RT_STORE_POINT_SCENE_OVER:
    {
        CMutexLocker oLock(m_oStateLock);
        poRequest = new (std::nothrow) AS::CStorePointSceneRequest(false, strName, strNotes, m_oOverstoreSceneMidi);
        if (poRequest == nullptr)
            Log(1, g_nAutomation, "CAutomationManager::AddRequest - failed to allocate CStorePointSceneRequest\n");
        else
            Log(1, g_nAutomation, "CAutomationManager::AddRequest (%s) - populated CStorePointSceneRequest\n", TypeName(eType));
        Log(1, g_nAutomation, "CAutomationManager::AddRequest: name: %s notes: %s\n", strName.c_str(), strNotes.c_str());
        break;
    }
    case RT_SET_SCENE_NOTES: poRequest = Build<AS::CSetSceneNotesRequest>(eType, "CSetSceneNotesRequest", ulSceneNumber, strNotes); break;
    case RT_ADJUST_JOG:
        poRequest = Build<AS::CAdjustJogRequest>(eType, "CAdjustJogRequest", static_cast<short>(static_cast<uint16_t>(nValue & 0xFFFF)));
        break;
    case RT_ASSIGN_NAVIGATION_MODE: poRequest = Build<AS::CAssignNavigationModeRequest>(eType, "CAssignNavigationModeRequest", ucMode); break;
    case RT_SET_SCENE_LIST_MODE: poRequest = Build<AS::CAssignSceneListModeRequest>(eType, "CAssignSceneListModeRequest", ucMode); break;
    case RT_ASSIGN_DEFAULT_STORE_OPTION:
        poRequest = Build<AS::CAssignDefaultStoreOptionRequest>(eType, "CAssignDefaultStoreOptionRequest", ucMode);
        break;
    case RT_ASSIGN_REHEARSAL_MODE:
        poRequest = Build<AS::CAssignRehearsalModeStatusRequest>(eType, "CAssignRehearsalModeStatusRequest", ulSceneNumber, ucMode != 1);
        break;
    case RT_SAVE_SHOW_AS_SAFE:
    case RT_SAVE_SHOW_AS_OVERWRITE:
        poRequest = Build<AS::CSaveShowAsRequest>(eType, "CSaveShowAsRequest", strName, eType == RT_SAVE_SHOW_AS_OVERWRITE);
        break;
    case RT_SET_SCENE_MIDI:
        poRequest =
            Build<AS::CSetSceneMidiRequest>(eType, "CSetSceneMidiRequest", ulSceneNumber, pData != nullptr ? *pData : PortableTypes::CData());
        break;
    case RT_APPLY_SCENE_TRANSFORMATION_REQUEST:
    {
        auto* poTransform = Build<AS::CApplySceneTransformationRequest>(eType, "CApplySceneTransformationRequest");
        poRequest = poTransform;
        if (poTransform == nullptr)
            break;
        poTransform->SetSceneTransformationType(AS::g_ulSceneTransformationMaskedParameterOverstore);
        if (nValue == 2)
        {
            poTransform->SetSceneTransformationType(AS::g_ulSceneTransformationMaskedScopeMaskedOverstore);
            if (paPPCs != nullptr && paScenes != nullptr && paPPCs->GetSize() > 0 && !paScenes->empty())
            {
                for (unsigned long ulScene : *paScenes)
                    poTransform->GetSceneList().push_back(PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>(ulScene));
                // 36-byte records, every 32-bit field little-endian as the console reads them: message
                // type, path type, path, parameter, then the value (a number in its first four bytes;
                // the text of a string and the byte of a meter as they are).
                std::vector<unsigned char> aucRecords;
                auto PutWord = [&aucRecords](uint32_t ulWord) {
                    for (int nShift = 0; nShift < 32; nShift += 8)
                        aucRecords.push_back(static_cast<unsigned char>((ulWord >> nShift) & 0xFFu));
                };
                for (tPPCPacket const& roRecord : paPPCs->GetElements())
                {
                    PutWord(static_cast<uint32_t>(roRecord.m_enMessageType));
                    PutWord(static_cast<uint32_t>(roRecord.m_enPathType));
                    PutWord(static_cast<uint32_t>(roRecord.m_nPath));
                    PutWord(static_cast<uint32_t>(roRecord.m_nParameter));
                    size_t uiFirst = 0;
                    if (roRecord.m_enMessageType != enPPCStringMessage && roRecord.m_enMessageType != enPPCMeterMessage)
                    {
                        PutWord(static_cast<uint32_t>(roRecord.GetInt()));
                        uiFirst = 4;
                    }
                    aucRecords.insert(aucRecords.end(), roRecord.m_aucValue + uiFirst, roRecord.m_aucValue + sizeof roRecord.m_aucValue);
                }
                poTransform->SetTransformationControlData(Block(aucRecords.data(), static_cast<unsigned long>(aucRecords.size())));
                Log(1, g_nAutomation, "g_ulSceneTransformationMaskedScopeMaskedOverstore %d scenes,%d ppcs", static_cast<int>(paScenes->size()),
                    paPPCs->GetSize());
            }
        }
        else
        {
            Log(1, g_nAutomation, "CAutomationManager::AddRequest: g_ulSceneTransformationMaskedParameterOverstore \n");
            // Little-endian words, as the console reads them: total length, S, S scene numbers, n,
            // n selection words. The block is read only as far as it reaches.
            std::vector<uint32_t> aulWords;
            if (pData != nullptr && pData->GetData() != nullptr)
            {
                unsigned char const* pucBytes = static_cast<unsigned char const*>(pData->GetData());
                aulWords.resize(pData->GetNumberOfBytes() / 4);
                for (size_t i = 0; i < aulWords.size(); ++i)
                    aulWords[i] = static_cast<uint32_t>(pucBytes[4 * i]) | static_cast<uint32_t>(pucBytes[4 * i + 1]) << 8 |
                                  static_cast<uint32_t>(pucBytes[4 * i + 2]) << 16 | static_cast<uint32_t>(pucBytes[4 * i + 3]) << 24;
            }
            size_t const uiScenes = aulWords.size() > 1 ? std::min<size_t>(aulWords[1], aulWords.size() - 2) : 0;
            for (size_t i = 0; i < uiScenes; ++i)
                poTransform->GetSceneList().push_back(PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>(aulWords[2 + i]));
            size_t const uiCountAt = 2 + uiScenes;
            size_t const uiSelections =
                uiCountAt < aulWords.size() ? std::min<size_t>(aulWords[uiCountAt], aulWords.size() - uiCountAt - 1) : 0;
            std::vector<uint32_t> aulControl;
            aulControl.push_back(static_cast<uint32_t>(8 + 4 * uiSelections));
            aulControl.push_back(static_cast<uint32_t>(uiSelections));
            for (size_t i = 0; i < uiSelections; ++i)
                aulControl.push_back(aulWords[uiCountAt + 1 + i]);
            std::vector<unsigned char> aucControl;
            for (uint32_t ulWord : aulControl)
                for (int nShift = 0; nShift < 32; nShift += 8)
                    aucControl.push_back(static_cast<unsigned char>((ulWord >> nShift) & 0xFFu));
            poTransform->SetTransformationControlData(Block(aucControl.data(), static_cast<unsigned long>(aucControl.size())));
        }
        break;
    }
    case RT_UPDATE_GLOBAL_TRIGGER_REQUEST:
    case RT_ADD_GLOBAL_TRIGGER:
    case RT_UPDATE_PER_SCENE_GLOBAL_TRIGGER_REQUEST:
    case RT_ADD_PER_SCENE_GLOBAL_TRIGGER:
    {
        bool const bGlobal = eType == RT_UPDATE_GLOBAL_TRIGGER_REQUEST || eType == RT_ADD_GLOBAL_TRIGGER;
        char const* pszFailed = bGlobal ? "RT_ADD_GLOBAL_TRIGGER FAILED ******************\n" : "RT_ADD_SCENE_TRIGGER FAILED ******************\n";
        if (bEventsEmpty)
        {
            Log(1, g_nAutomation, "%s", pszFailed);
            break;
        }
        CGlobalEvent& roEvent = (*paEvents)[0];
        StorageUtilities::CTriggerEvent* poEvent = nullptr;
        StorageUtilities::CTriggeredAction* poAction = nullptr;
        ConvertGlobalEventToTrigger(roEvent, &poEvent, &poAction);
        std::unique_ptr<StorageUtilities::CTriggerEvent> spoEvent(poEvent);
        std::unique_ptr<StorageUtilities::CTriggeredAction> spoAction(poAction);
        if (poEvent == nullptr || poAction == nullptr)
        {
            Log(1, g_nAutomation, "%s", pszFailed);
            break;
        }
        poAction->SetDelay(roEvent.m_unDelay);
        unsigned long const ulID = static_cast<uint32_t>(roEvent.m_nGlobalEventID);
        if (bGlobal)
        {
            StorageUtilities::CGlobalTrigger oTrigger(roEvent.m_strEventName, roEvent.m_bEnabled, *poEvent, *poAction);
            oTrigger.SetName(roEvent.m_strEventName);
            oTrigger.SetEnabled(roEvent.m_bEnabled);
            if (eType == RT_ADD_GLOBAL_TRIGGER)
                poRequest = Build<AS::CAddGlobalTriggerRequest>(eType, "CAddGlobalTriggerRequest", oTrigger);
            else
            {
                oTrigger.SetID(ulID);
                poRequest = Build<AS::CUpdateGlobalTriggerRequest>(eType, "CUpdateGlobalTriggerRequest", oTrigger);
            }
        }
        else
        {
            StorageUtilities::CSceneTrigger oTrigger(roEvent.m_strEventName, roEvent.m_bEnabled, *poEvent, *poAction);
            oTrigger.SetName(roEvent.m_strEventName);
            oTrigger.SetEnabled(roEvent.m_bEnabled);
            if (eType == RT_ADD_PER_SCENE_GLOBAL_TRIGGER)
                poRequest = Build<AS::CAddSceneTriggerRequest>(eType, "CAddSceneTriggerRequest", ulSceneNumber, oTrigger);
            else
            {
                oTrigger.SetID(ulID);
                poRequest = Build<AS::CUpdateSceneTriggerRequest>(eType, "CUpdateSceneTriggerRequest", ulSceneNumber, oTrigger);
            }
        }
        break;
    }
    case RT_REMOVE_GLOBAL_TRIGGER:
        if (bEventsEmpty)
        {
            Log(1, g_nAutomation, "RT_ADD_GLOBAL_TRIGGER delete ******************\n");
            break;
        }
        poRequest = Build<AS::CRemoveGlobalTriggerRequest>(eType, "CRemoveGlobalTriggerRequest",
                                                          static_cast<unsigned long>(static_cast<uint32_t>((*paEvents)[0].m_nGlobalEventID)));
        break;
    case RT_REMOVE_PER_SCENE_GLOBAL_TRIGGER:
        Log(1, g_nAutomation, "CAutomationManager::AddRequest: RT_REMOVE_PER_SCENE_GLOBAL_TRIGGER \n");
        if (bEventsEmpty)
        {
            Log(1, g_nAutomation, "IDS_UTF8_REMOVE_SCENE_TRIGGER_REQUEST delete ******************\n");
            break;
        }
        poRequest = Build<AS::CRemoveSceneTriggerRequest>(eType, "CRemoveSceneTriggerRequest", ulSceneNumber,
                                                         static_cast<unsigned long>(static_cast<uint32_t>((*paEvents)[0].m_nGlobalEventID)));
        break;
    case RT_REMOVE_CONTROL_GROUPS_REQUEST:
    {
        auto* poRemove = Build<AS::CRemoveControlAreaGroupRequest>(eType, "CRemoveControlAreaGroupRequest");
        poRequest = poRemove;
        if (poRemove != nullptr && pmGroups != nullptr && !pmGroups->empty())
            poRemove->SetControlAreaGroupID(pmGroups->begin()->first);
        break;
    }
    case RT_ADD_CONTROL_GROUPS_REQUEST:
    {
        StorageUtilities::CControlAreaGroup oGroup;
        if (pmGroups != nullptr && !pmGroups->empty())
        {
            oGroup.SetID(pmGroups->begin()->first);
            oGroup.SetName(pmGroups->begin()->second);
        }
        poRequest = Build<AS::CAddControlAreaGroupRequest>(eType, "CAddControlAreaGroupRequest", oGroup);
        break;
    }
    case RT_UPDATE_CONTROL_GROUPS_REQUEST:
    {
        StorageUtilities::CControlAreaGroup oGroup;
        if (pmGroups != nullptr && !pmGroups->empty())
        {
            oGroup.SetID(pmGroups->begin()->first);
            oGroup.SetName(pmGroups->begin()->second);
            std::printf(" group %s ", pmGroups->begin()->second.c_str());
        }
        for (unsigned short usArea = 0; usArea <= 5; ++usArea)
            oGroup.SetInclusion(static_cast<StorageUtilities::CControlAreaGroup::EControlArea>(usArea), 1, false);
        if (phmInclusions != nullptr)
            for (auto const& roEntry : *phmInclusions)
            {
                unsigned long const ulCode = static_cast<uint32_t>(roEntry.second);
                unsigned short const usMember = static_cast<unsigned short>((ulCode >> 16) + 1);
                struct SArea
                {
                    unsigned long ulPathType;
                    StorageUtilities::CControlAreaGroup::EControlArea eArea;
                    char const* pszTrace;
                };
                static SArea const s_aoAreas[] = {{1, StorageUtilities::CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, " include chan %d "},
                                                  {2, StorageUtilities::CControlAreaGroup::ECONTROL_AREA_AUX_RETURNS, " include auxret %d "},
                                                  {3, StorageUtilities::CControlAreaGroup::ECONTROL_AREA_SUB_MIXES, " include submix %d "},
                                                  {4, StorageUtilities::CControlAreaGroup::ECONTROL_AREA_MASTERS, " include master %d "},
                                                  {5, StorageUtilities::CControlAreaGroup::ECONTROL_AREA_MAIN_OUTS, " include main %d "},
                                                  {10, StorageUtilities::CControlAreaGroup::ECONTROL_AREA_VCA_GROUPS, " include vca %d "}};
                for (SArea const& roArea : s_aoAreas)
                    if ((ulCode & 0xFFFFu) == roArea.ulPathType)
                    {
                        oGroup.SetInclusion(roArea.eArea, usMember, true);
                        std::printf(roArea.pszTrace, static_cast<int>(usMember));
                    }
            }
        std::fflush(stdout);
        poRequest = Build<AS::CUpdateControlAreaGroupRequest>(eType, "CUpdateControlAreaGroupRequest", oGroup);
        TControlGroupInclusions oCachedInclusions;
        TControlGroupNames oCachedNames;
        GetControlGroups(oCachedInclusions, oCachedNames);
        if (oCachedNames.empty())
        {
            Log(1, g_nAutomation, "CAutomationManager::AddRequest (RT_UPDATE_CONTROL_GROUPS_REQUEST) - there are no control groups to modify\n");
            delete poRequest;
            poRequest = nullptr;
        }
        break;
    }
    case RT_ASSIGN_READ_ONLY_MODE:
        poRequest = Build<AS::CSetSceneMutabilityRequest>(eType, "CSetSceneMutabilityRequest", ulSceneNumber,
                                                         ucMode == 1 ? StorageUtilities::CSceneData::g_ulSceneMutabilityMaskFullyReadOnly
                                                                     : StorageUtilities::CSceneData::g_ulSceneMutabilityMaskFullyWritable);
        break;
    default: Log(1, g_nAutomation, "CAutomationManager::AddRequest - unknown request type (%hu).\n", static_cast<unsigned short>(eType)); break;
    }

    if (poRequest == nullptr)
    {
        Log(1, g_nCI, "CAutomationManager::AddRequest - failed to allocate request type (%hu)\n", static_cast<unsigned short>(eType));
        return false;
    }
    unsigned long const ulRequestTimeout = ulTimeout != 0 ? ulTimeout : GetDefaultResponseTimeout(eType);
    unsigned long const ulRetries = nRetries != -1 ? static_cast<unsigned long>(nRetries) : GetDefaultRequestRetries(eType);
    if (!QueueRequest(poRequest, ulRequestTimeout, ulRetries, 0))
    {
        Log(1, g_nCI, "CAutomationManager::AddRequest - failed to queue request type (%hu)\n", static_cast<unsigned short>(eType));
        delete poRequest;
        return false;
    }
    return true;
}

// --- Trigger requests of the show automation page ----------------------------------------------

namespace
{
    void Copy(CArray<CGlobalEvent, CGlobalEvent> const& roEvents, CArray<CGlobalEvent, CGlobalEvent>& roCopy)
    {
        for (CGlobalEvent const& roEvent : roEvents)
            roCopy.Add(roEvent);
    }
}

#define AUTOMATIONMANAGER_EVENT_REQUEST(Operation, Type, Scene)                                                                  \
    void CAutomationManager::Operation(CStdStr<char> const& roScene, CStdStr<char> const&, CArray<CGlobalEvent, CGlobalEvent> const& roEvents, \
                                       bool)                                                                                      \
    {                                                                                                                             \
        (void)roScene;                                                                                                            \
        CArray<CGlobalEvent, CGlobalEvent> aoCopy;                                                                                \
        Copy(roEvents, aoCopy);                                                                                                   \
        bool const bQueued = AddRequest(Type, Scene, 0, "", "", 0, 0, "", 0, -1, false, nullptr, 0, &aoCopy);                      \
        if (!bQueued && Type == RT_REMOVE_GLOBAL_TRIGGER)                                                                         \
            Log(1, g_nGeneral, "Add Request Failed\n");                                                                           \
    }

AUTOMATIONMANAGER_EVENT_REQUEST(RequestGlobalEventSceneChange, RT_ADD_GLOBAL_TRIGGER, 0)
AUTOMATIONMANAGER_EVENT_REQUEST(RequestGlobalEventSceneUpdate, RT_UPDATE_GLOBAL_TRIGGER_REQUEST, 0)
AUTOMATIONMANAGER_EVENT_REQUEST(RequestGlobalEventRemove, RT_REMOVE_GLOBAL_TRIGGER, 0)
AUTOMATIONMANAGER_EVENT_REQUEST(RequestGlobalEventPerSceneChange, RT_ADD_PER_SCENE_GLOBAL_TRIGGER, PackSceneNumber(roScene))
AUTOMATIONMANAGER_EVENT_REQUEST(RequestGlobalEventPerSceneUpdate, RT_UPDATE_PER_SCENE_GLOBAL_TRIGGER_REQUEST, PackSceneNumber(roScene))
AUTOMATIONMANAGER_EVENT_REQUEST(RequestGlobalEventPerSceneRemove, RT_REMOVE_PER_SCENE_GLOBAL_TRIGGER, PackSceneNumber(roScene))

#undef AUTOMATIONMANAGER_EVENT_REQUEST
