// The scene side of the automation client: the scene operations of the pages, the last, now and
// next slots with their notes, the notes and MIDI caches, the scene list with its expand levels,
// the reset on a lost link and the filling of the store dialog.
#include "AutomationManager.h"

#include "AutoStoreSceneDialog.h"
#include "AutomationManagerInternal.h"
#include "MIDIStorage.h"

using AutomationManagerInternal::g_nAutomation;
using AutomationManagerInternal::Log;

namespace
{
    unsigned Major(unsigned long ulScene) { return static_cast<unsigned>(ulScene >> 16); }
    unsigned Minor(unsigned long ulScene) { return static_cast<unsigned>(ulScene & 0xFFFFu); }

    // The part after the first point, leading points removed; none without a point.
    bool Fraction(CStdStr<char> const& roText, std::string& roFraction)
    {
        std::string::size_type const uiPoint = roText.find('.');
        if (uiPoint == std::string::npos)
            return false;
        std::string::size_type uiStart = uiPoint;
        while (uiStart < roText.size() && roText[uiStart] == '.')
            ++uiStart;
        roFraction = roText.substr(uiStart);
        return true;
    }
}

// --- Scene operations -----------------------------------------------------------------------

bool CAutomationManager::AddExpandRequest(CStdStr<char> const& roScene)
{
    unsigned long const ulScene = PackSceneNumber(roScene);
    Log(1, g_nAutomation, "CAutomationManager::AddExpandRequest - expanding major %d minor %d\n", Major(ulScene), Minor(ulScene));
    return AddRequest(RT_EXPAND_POINT_SCENE, ulScene);
}

bool CAutomationManager::AddUnxpandRequest(CStdStr<char> const& roScene)
{
    unsigned long const ulScene = PackSceneNumber(roScene);
    Log(1, g_nAutomation, "CAutomationManager::AddUnxpandRequest - unexpanding major %d minor %d\n", Major(ulScene), Minor(ulScene));
    return AddRequest(RT_UNEXPAND_POINT_SCENE, ulScene);
}

bool CAutomationManager::AddCopySceneMsg(CStdStr<char> const& roSource, CStdStr<char> const& roDestination, CStdStr<char> const& roName)
{
    Log(1, g_nAutomation, "CAutomationManager::AddCopySceneMsg - src %s dest %s name %s\n", roSource.c_str(), roDestination.c_str(), roName.c_str());
    return AddRequest(RT_COPY_POINT_TO_POINT, PackSceneNumber(roSource), PackSceneNumber(roDestination), "", roName);
}

bool CAutomationManager::AddSceneReadOnlyRequest(CStdStr<char> const& roScene, bool bReadOnly)
{
    return AddRequest(RT_ASSIGN_READ_ONLY_MODE, PackSceneNumber(roScene), 0, "", "", bReadOnly ? 1 : 0);
}

bool CAutomationManager::AddSkipRequest(CStdStr<char> const& roScene, bool bSkip)
{
    unsigned long const ulScene = PackSceneNumber(roScene);
    Log(1, g_nAutomation, "CAutomationManager::AddSkipRequest - skipping major %d minor %d %d\n", Major(ulScene), Minor(ulScene), bSkip ? 1 : 0);
    return AddRequest(RT_ASSIGN_REHEARSAL_MODE, ulScene, 0, "", "", bSkip ? 1 : 0);
}

bool CAutomationManager::AddDeleteRequest(CStdStr<char> const& roScene)
{
    unsigned long const ulScene = PackSceneNumber(roScene);
    Log(1, g_nAutomation, "CAutomationManager::AddDeleteRequest - deleting major %d minor %d\n", Major(ulScene), Minor(ulScene));
    return AddRequest(RT_DELETE_POINT_SCENE, ulScene);
}

bool CAutomationManager::AddDeleteRequest(CArray<CStdStr<char>, CStdStr<char>>& roScenes)
{
    CArray<CGlobalEvent, CGlobalEvent> aoEvents;
    for (CStdStr<char> const& roScene : roScenes)
    {
        CGlobalEvent oEvent;
        oEvent.m_ulTriggerEventType = static_cast<uint32_t>(PackSceneNumber(roScene));
        aoEvents.Add(oEvent);
    }
    return AddRequest(RT_DELETE_MULTIPLE_POINT_SCENE, 0, 0, "", "", 0, 0, "", 0, -1, false, nullptr, 0, &aoEvents);
}

bool CAutomationManager::AddUpdateNotesMsg(CStdStr<char> const& roScene, CStdStr<char> const& roNotes)
{
    return AddRequest(RT_SET_SCENE_NOTES, PackSceneNumber(roScene), 0, "", "", 0, 0, roNotes);
}

bool CAutomationManager::AddRenameMsg(CStdStr<char> const& roScene, CStdStr<char> const& roName)
{
    return AddRequest(RT_RENAME_POINT_SCENE, PackSceneNumber(roScene), 0, roName);
}

bool CAutomationManager::AddCompressListMsg(bool bCompressed)
{
    return AddRequest(RT_SET_SCENE_LIST_MODE, 0, 0, "", "", bCompressed ? 1 : 0);
}

// --- Scene slots and notes ------------------------------------------------------------------

unsigned long CAutomationManager::GetLastSceneNumber()
{
    CMutexLocker oLock(m_oSceneLock);
    m_oLastScene.m_bNotesChanged = false;
    return m_oLastScene.m_ulSceneNumber;
}

unsigned long CAutomationManager::GetNowSceneNumber()
{
    CMutexLocker oLock(m_oSceneLock);
    m_oNowScene.m_bNotesChanged = false;
    return m_oNowScene.m_ulSceneNumber;
}

unsigned long CAutomationManager::GetNextSceneNumber()
{
    CMutexLocker oLock(m_oSceneLock);
    m_oNextScene.m_bNotesChanged = false;
    return m_oNextScene.m_ulSceneNumber;
}

void CAutomationManager::SetSceneSlot(_SCENE_NOTES& roSlot, bool& rbForceFlag, CStdStr<char> const& strScene, bool bNow)
{
    bool bForce = true;
    {
        CMutexLocker oLock(m_oSceneLock);
        uint32_t const ulScene = static_cast<uint32_t>(PackSceneNumber(strScene));
        if (ulScene != roSlot.m_ulSceneNumber)
        {
            roSlot.m_ulSceneNumber = ulScene;
            if (bNow)
                Log(1, g_nAutomation, "CAutomationManager::SetNowSceneNumber - now %lu\n", static_cast<unsigned long>(ulScene));
            for (_SCENE_NOTES const& roCached : m_vSceneNotes)
                if (roCached.m_ulSceneNumber == ulScene)
                {
                    if (bNow)
                        Log(1, g_nAutomation, "CAutomationManager::SetNowSceneNumber - found number %lu before with notes: %s\n",
                            static_cast<unsigned long>(ulScene), roSlot.m_strNotes.c_str());
                    roSlot.m_strNotes = roCached.m_strNotes;
                    roSlot.m_bNotesChanged = true;
                    if (bNow)
                        Log(1, g_nAutomation, "CAutomationManager::SetNowSceneNumber - found number %lu with notes: %s\n",
                            static_cast<unsigned long>(ulScene), roSlot.m_strNotes.c_str());
                    bForce = false;
                    break;
                }
        }
    }
    if (bForce)
    {
        CMutexLocker oLock(m_oConnectionLock);
        rbForceFlag = true;
    }
}

void CAutomationManager::SetLastSceneNumber(CStdStr<char> strScene)
{
    SetSceneSlot(m_oLastScene, m_bForceLastNotesUpdate, strScene, false);
}

void CAutomationManager::SetNowSceneNumber(CStdStr<char> strScene)
{
    SetSceneSlot(m_oNowScene, m_bForceNowNotesUpdate, strScene, true);
}

void CAutomationManager::SetNextSceneNumber(CStdStr<char> strScene)
{
    SetSceneSlot(m_oNextScene, m_bForceNextNotesUpdate, strScene, false);
}

namespace
{
    bool TakeChanged(bool& rbChanged)
    {
        bool const bChanged = rbChanged;
        rbChanged = false;
        return bChanged;
    }
}

bool CAutomationManager::GetLastSceneNotesChanged()
{
    CMutexLocker oLock(m_oSceneLock);
    return TakeChanged(m_oLastScene.m_bNotesChanged);
}

bool CAutomationManager::GetNowSceneNotesChanged()
{
    CMutexLocker oLock(m_oSceneLock);
    return TakeChanged(m_oNowScene.m_bNotesChanged);
}

bool CAutomationManager::GetNextSceneNotesChanged()
{
    CMutexLocker oLock(m_oSceneLock);
    return TakeChanged(m_oNextScene.m_bNotesChanged);
}

std::string CAutomationManager::GetLastSceneNotes()
{
    CMutexLocker oLock(m_oSceneLock);
    return m_oLastScene.m_strNotes;
}

std::string CAutomationManager::GetNowSceneNotes()
{
    CMutexLocker oLock(m_oSceneLock);
    return m_oNowScene.m_strNotes;
}

std::string CAutomationManager::GetNextSceneNotes()
{
    CMutexLocker oLock(m_oSceneLock);
    return m_oNextScene.m_strNotes;
}

CStdStr<char> CAutomationManager::GetNotesForScene(CStdStr<char> const& roScene)
{
    uint32_t const ulScene = static_cast<uint32_t>(PackSceneNumber(roScene));
    CMutexLocker oLock(m_oSceneLock);
    for (_SCENE_NOTES const& roCached : m_vSceneNotes)
        if (roCached.m_ulSceneNumber == ulScene)
            return CStdStr<char>(roCached.m_strNotes);
    return CStdStr<char>();
}

void CAutomationManager::UpdateCache(unsigned long ulScene, std::string const& roNotes)
{
    CMutexLocker oLock(m_oSceneLock);
    bool bFound = false;
    for (_SCENE_NOTES& roCached : m_vSceneNotes)
        if (roCached.m_ulSceneNumber == ulScene)
        {
            Log(1, g_nAutomation, "CAutomationManager::UpdateCache - setting cache number %lu notes %s\n", ulScene, roNotes.c_str());
            roCached.m_strNotes = roNotes;
            bFound = true;
            break;
        }
    if (!bFound && m_vSceneNotes.size() <= 9999)
    {
        Log(1, g_nAutomation, "CAutomationManager::UpdateCache - adding to cache\n");
        m_vSceneNotes.push_back(_SCENE_NOTES{static_cast<uint32_t>(ulScene), roNotes, false});
    }
    if (m_oLastScene.m_ulSceneNumber == ulScene)
    {
        m_oLastScene.m_strNotes = roNotes;
        m_oLastScene.m_bNotesChanged = true;
        Log(1, g_nAutomation, "CAutomationManager::UpdateCache - setting last\n");
    }
    if (m_oNowScene.m_ulSceneNumber == ulScene)
    {
        m_oNowScene.m_strNotes = roNotes;
        m_oNowScene.m_bNotesChanged = true;
        Log(1, g_nAutomation, "CAutomationManager::UpdateCache - setting now %s\n", roNotes.c_str());
    }
    if (m_oNextScene.m_ulSceneNumber == ulScene)
    {
        m_oNextScene.m_strNotes = roNotes;
        m_oNextScene.m_bNotesChanged = true;
        Log(1, g_nAutomation, "CAutomationManager::UpdateCache - setting next\n");
    }
}

// --- Scene MIDI -----------------------------------------------------------------------------

bool CAutomationManager::LoadSceneMidi(PortableTypes::CData const& roBlob, CMIDIStorage& roStorage)
{
    return roBlob.GetData() != nullptr && roStorage.Load(roBlob.GetData(), static_cast<int>(roBlob.GetNumberOfBytes()));
}

void CAutomationManager::DecodeSceneMidi(CMIDIStorage const& oStorage, CStdStr<char> const& roPosition, CStdStr<char> const& roName,
                                         bool bMarkValid, std::function<void(CMidiEvent const&)> const& rfAdd, bool bLogEach)
{
    for (int nBox = 0; nBox < MAX_IO_BOXES; ++nBox)
    {
        int const nItems = oStorage.ItemsForThisIOBox(nBox);
        if (bLogEach)
            Log(1, g_nAutomation, "line io %d %d items\n", nBox, nItems);
        for (int nIndex = 0; nIndex < nItems; ++nIndex)
        {
            tMIDIMessage const* poMessage = oStorage.GetMessageData(nBox, nIndex);
            if (poMessage == nullptr)
                continue;
            CMidiEvent oEvent;
            oEvent.SetEvent(nIndex, nBox, static_cast<unsigned char>(poMessage->m_ucStatus & 0xF0), poMessage->m_ucData1, poMessage->m_ucData2,
                            static_cast<unsigned char>(poMessage->m_ucStatus & 0x0F), roPosition, roName, poMessage->m_ulDelay);
            if (bMarkValid)
            {
                oEvent.m_bDataBytesValid = true;
                oEvent.m_nDataByteCount = 2;
            }
            if (bLogEach)
                Log(1, g_nAutomation, "Adding midi Event\n");
            rfAdd(oEvent);
        }
    }
}

void CAutomationManager::AddMidiToCache(unsigned long ulScene, CStdStr<char> const& roSceneName, PortableTypes::CData& roMidi)
{
    CMutexLocker oLock(m_oMidiLock);
    CArray<CMidiEvent, CMidiEvent>*& rpoEvents = m_hmMidiCache[ulScene];
    if (rpoEvents == nullptr)
    {
        rpoEvents = new CArray<CMidiEvent, CMidiEvent>();
        Log(1, g_nAutomation, "creating cache entry, \n");
    }
    CMIDIStorage oStorage;
    if (!LoadSceneMidi(roMidi, oStorage))
        return;
    Log(1, g_nAutomation, "Loaded midi data %u bytes, \n", static_cast<unsigned>(roMidi.GetNumberOfBytes()));
    if (roMidi.GetNumberOfBytes() == 0)
    {
        Log(1, g_nAutomation, "couldne get / create array %u bytes, \n", 0u);
        return;
    }
    rpoEvents->clear();
    CArray<CMidiEvent, CMidiEvent>* poEvents = rpoEvents;
    DecodeSceneMidi(oStorage, GetStringPosition(static_cast<unsigned short>(Major(ulScene)), static_cast<unsigned short>(Minor(ulScene))),
                    roSceneName, false, [poEvents](CMidiEvent const& roEvent) { poEvents->Add(roEvent); }, true);
}

bool CAutomationManager::GetMidiForScene(CStdStr<char> strScene, CArray<CMidiEvent, CMidiEvent>& roOut)
{
    roOut.clear();
    unsigned long const ulScene = PackSceneNumber(strScene);
    CMutexLocker oLock(m_oMidiLock);
    auto itFound = m_hmMidiCache.find(ulScene);
    if (itFound == m_hmMidiCache.end())
        return false;
    if (itFound->second != nullptr)
        for (CMidiEvent const& roEvent : *itFound->second)
            roOut.Add(roEvent);
    return true;
}

// --- Point scene list -----------------------------------------------------------------------

bool CAutomationManager::HadUpdate()
{
    CMutexLocker oLock(m_oListLock);
    return TakeChanged(m_bHadUpdate);
}

bool CAutomationManager::GetListCompressed()
{
    CMutexLocker oLock(m_oListLock);
    return m_bListCompressed;
}

CStdStr<char> CAutomationManager::GetCurrentStringPos()
{
    CMutexLocker oLock(m_oListLock);
    return m_strCurrentStringPos;
}

std::vector<CAutomationDataBase> CAutomationManager::GetScenes()
{
    std::vector<CAutomationDataBase> aoScenes;
    {
        CMutexLocker oLock(m_oListLock);
        for (AutomationSystemInterface::CPointSceneIndexNode const& roNode : m_lPointSceneIndex)
        {
            if (m_bListCompressed && roNode.GetSceneName().empty())
                continue;
            CAutomationDataBase oRecord;
            unsigned long const ulScene = roNode.GetSceneNumber();
            oRecord.m_ulPointSceneNumber = static_cast<uint32_t>(ulScene);
            oRecord.m_strScenePosition = GetStringPosition(static_cast<unsigned short>(Major(ulScene)), static_cast<unsigned short>(Minor(ulScene)));
            oRecord.m_strPointSceneName = roNode.GetSceneName();
            oRecord.m_strPointSceneNotes = roNode.GetSceneNotes();
            oRecord.m_bReadOnly = roNode.GetSceneMutability() == StorageUtilities::CSceneData::g_ulSceneMutabilityMaskFullyReadOnly;
            oRecord.m_bRehearsalExcluded = !roNode.GetRehearsalModeInclude();
            oRecord.m_bHasMidiEvents = false;
            CAutomationDataBase* poRecord = &oRecord;
            CMIDIStorage oStorage;
            if (LoadSceneMidi(roNode.GetSceneMidi(), oStorage))
                DecodeSceneMidi(oStorage, oRecord.m_strScenePosition, oRecord.m_strPointSceneName, false,
                                [poRecord](CMidiEvent const& roEvent) { poRecord->AddMidiEvent(roEvent); }, false);
            aoScenes.push_back(oRecord);
        }
    }
    CalculateExpandLevels(aoScenes);
    return aoScenes;
}

void CAutomationManager::CalculateExpandLevels(std::vector<CAutomationDataBase>& roScenes)
{
    for (size_t k = 0; k < roScenes.size(); ++k)
    {
        CAutomationDataBase& roRecord = roScenes[k];
        roRecord.m_nExpandLevel = 0;
        CStdStr<char> const& roText = roRecord.m_strScenePosition;
        int const nMajor = ExtractMajorFromFloatString(roText);
        CAutomationDataBase const* poNext = k + 1 < roScenes.size() ? &roScenes[k + 1] : nullptr;
        CAutomationDataBase const* poAfter = k + 2 < roScenes.size() ? &roScenes[k + 2] : nullptr;
        std::string strFraction;
        std::string::size_type const uiPoint = roText.find('.');
        if (uiPoint != std::string::npos && uiPoint != 0 && Fraction(roText, strFraction))
        {
            if (strFraction.size() >= 2)
                roRecord.m_nExpandLevel = 3;
            else if (strFraction.size() == 1)
            {
                std::string strNext;
                roRecord.m_nExpandLevel = poNext != nullptr && ExtractMajorFromFloatString(poNext->m_strScenePosition) == nMajor &&
                                                  Fraction(poNext->m_strScenePosition, strNext) && strNext.size() >= 2
                                              ? 2
                                              : 0;
            }
        }
        else if (uiPoint == std::string::npos && poNext != nullptr && ExtractMajorFromFloatString(poNext->m_strScenePosition) == nMajor)
        {
            std::string strNext;
            if (Fraction(poNext->m_strScenePosition, strNext))
            {
                if (strNext.size() >= 2)
                    roRecord.m_nExpandLevel = 2;
                else if (strNext.size() == 1)
                {
                    std::string strAfter;
                    roRecord.m_nExpandLevel = poAfter != nullptr && Fraction(poAfter->m_strScenePosition, strAfter) && strAfter.size() >= 2 ? 2 : 1;
                }
            }
        }
    }
}

bool CAutomationManager::GetHasNonEmptyScenes()
{
    for (CAutomationDataBase const& roScene : GetScenes())
        if (!roScene.m_strPointSceneName.empty() && roScene.m_strPointSceneName != "safe")
            return true;
    return false;
}

// --- Link loss ------------------------------------------------------------------------------

Messaging::EClientMessagingError CAutomationManager::ServerChangeEvent()
{
    ResetCachedState();
    QueueRxEvent(CRxEvent(CRxEvent::ERXEVENT_SERVER_CHANGE, 0));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

Messaging::EClientMessagingError CAutomationManager::ServerDisconnectEvent()
{
    ResetCachedState();
    QueueRxEvent(CRxEvent(CRxEvent::ERXEVENT_SERVER_DISCONNECT, 0));
    return Messaging::ECLIENT_ERR_NO_ERROR;
}

void CAutomationManager::HandleServerChange()
{
    {
        CMutexLocker oLock(m_oConnectionLock);
        StatusBarUpdateRequestNotConnected("Server (changeover) link state");
        ServiceConnectionEvent(1);
    }
    TellSaveComplete();
}

void CAutomationManager::HandleServerDisconnect()
{
    {
        CMutexLocker oLock(m_oConnectionLock);
        StatusBarUpdateRequestNotConnected("Server link state");
        ServiceConnectionEvent(1);
    }
    TellSaveComplete();
}

void CAutomationManager::ResetCachedState()
{
    {
        CMutexLocker oLock(m_oListLock);
        m_lPointSceneIndex.clear();
        m_bHadUpdate = true;
        m_bListCompressed = false;
        m_strCurrentStringPos = "1";
    }
    {
        CMutexLocker oLock(m_oStateLock);
        m_strNotifiedShowName.clear();
        m_mSceneNames.clear();
        m_mEventsPerIDSceneNames.clear();
        m_mEventsPerSceneNumber.clear();
        m_aoSceneDataBase.clear();
        ClearGlobalEvents();
        m_hmControlGroupInclusions.clear();
        m_mControlGroupNames.clear();
        m_mControlGroups.clear();
        m_strOverstoreSceneName = PortableTypes::CString(std::string());
        m_strOverstoreSceneNotes = PortableTypes::CString(std::string());
    }
    {
        CMutexLocker oLock(m_oSceneLock);
        m_oLastScene = _SCENE_NOTES{0, std::string(), true};
        m_oNowScene = _SCENE_NOTES{1UL << 16, std::string(), true};
        m_oNextScene = _SCENE_NOTES{2UL << 16, std::string(), true};
        m_vSceneNotes.clear();
    }
    RemoveAllMidiCacheData();
}

// --- Store dialog ---------------------------------------------------------------------------

CAutomationManager::TDialogSteps CAutomationManager::ConfigureSceneStoreDialog(
    unsigned char ucPreviousOption, unsigned char ucDefaultOption, AutomationSystemInterface::CStoreOperationInformation const& roInsertBefore,
    AutomationSystemInterface::CStoreOperationInformation const& roStoreToEmpty, AutomationSystemInterface::COverstoreOperationInformation const& roOverstore,
    AutomationSystemInterface::CStoreOperationInformation const& roStoreToNext)
{
    TDialogSteps aoSteps;
    aoSteps.push_back([](CAutoStoreSceneDialog& roDialog) { roDialog.ClearStoreOptions(); });
    Log(1, g_nAutomation, "CAutomationManager::ConfigureSceneStoreDialog - prev %d def %d\n", ucPreviousOption, ucDefaultOption);
    auto Flags = [ucPreviousOption, ucDefaultOption](int nOption) {
        return (nOption == ucPreviousOption ? 4 : 0) | (nOption == ucDefaultOption ? 8 : 0);
    };
    auto NumberLabel = [](unsigned long ulScene) {
        return CStdStr<char>("Scene") + GetStringPosition(static_cast<unsigned short>(Major(ulScene)), static_cast<unsigned short>(Minor(ulScene)));
    };
    struct SPlain
    {
        int nOption;
        AutomationSystemInterface::CStoreOperationInformation const& roInformation;
        char const* pszName;
    };
    for (SPlain const& roPlain : {SPlain{8, roInsertBefore, "insert before"}, SPlain{1, roStoreToEmpty, "store to empty"},
                                  SPlain{4, roStoreToNext, "store to next"}})
    {
        bool const bValid = roPlain.roInformation.GetIsValidOperation();
        Log(1, g_nAutomation, "CAutomationManager::ConfigureSceneStoreDialog - %s operation; valid (%s)\n", roPlain.pszName,
            bValid ? "true" : "false");
        int const nOption = roPlain.nOption;
        int const nFlags = Flags(nOption);
        if (bValid)
        {
            CStdStr<char> const strLabel = NumberLabel(roPlain.roInformation.GetPointSceneNumber());
            aoSteps.push_back([nOption, strLabel, nFlags](CAutoStoreSceneDialog& roDialog) {
                roDialog.UpdateStoreOptions(nOption, strLabel, nFlags | 2);
                roDialog.SetOverwriteData(strLabel, "");
            });
        }
        else
            aoSteps.push_back([nOption, nFlags](CAutoStoreSceneDialog& roDialog) { roDialog.UpdateStoreOptions(nOption, "", nFlags | 1); });
    }
    bool const bOverstore = roOverstore.GetIsValidOperation();
    Log(1, g_nAutomation, "CAutomationManager::ConfigureSceneStoreDialog - overstore operation; valid (%s)\n", bOverstore ? "true" : "false");
    int const nFlags = Flags(2) | 16;
    if (bOverstore)
    {
        {
            CMutexLocker oLock(m_oStateLock);
            m_strOverstoreSceneName = PortableTypes::CString(roOverstore.GetExistingSceneName());
            m_strOverstoreSceneNotes = PortableTypes::CString(roOverstore.GetExistingSceneNotes());
            m_oOverstoreSceneMidi = roOverstore.GetExistingSceneMidi();
        }
        CStdStr<char> const strLabel =
            roOverstore.GetExistingSceneName().empty() ? NumberLabel(roOverstore.GetPointSceneNumber()) : CStdStr<char>(roOverstore.GetExistingSceneName());
        CStdStr<char> const strNotes(roOverstore.GetExistingSceneNotes());
        aoSteps.push_back([strLabel, strNotes, nFlags](CAutoStoreSceneDialog& roDialog) {
            roDialog.UpdateStoreOptions(2, strLabel, nFlags | 2);
            roDialog.SetOverwriteData(strLabel, strNotes);
        });
    }
    else
        aoSteps.push_back([nFlags](CAutoStoreSceneDialog& roDialog) { roDialog.UpdateStoreOptions(2, "", nFlags | 1); });
    return aoSteps;
}
