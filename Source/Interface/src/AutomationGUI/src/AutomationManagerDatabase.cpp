// The automation database: one page-ready record per point scene plus the GLOBAL pseudo-scene of
// the global triggers, the scene-name map, the two trigger indexes and the show state, all under
// the state lock; and the cache of control area groups with its two flat copies for the pages.
#include "AutomationManager.h"

#include "AutomationManagerInternal.h"
#include "MIDIStorage.h"

using AutomationManagerInternal::g_nAutomation;
using AutomationManagerInternal::g_nGeneral;
using AutomationManagerInternal::Log;

namespace
{
    CStdStr<char> Position(unsigned long ulScene)
    {
        return CAutomationManager::GetStringPosition(static_cast<unsigned short>(ulScene >> 16), static_cast<unsigned short>(ulScene & 0xFFFFu));
    }
}

void CAutomationManager::IndexEvent(CGlobalEvent const& roEvent, unsigned long ulScene)
{
    m_mEventsPerIDSceneNames.insert(std::make_pair(static_cast<unsigned long>(static_cast<uint32_t>(roEvent.m_nGlobalEventID)), roEvent));
    m_mEventsPerSceneNumber.insert(std::make_pair(ulScene, roEvent));
}

void CAutomationManager::ClearGlobalEvents()
{
    m_oGlobalDataBase.m_aGlobalEvents.clear();
    m_oGlobalDataBase.m_bHasGlobalEvents = false;
}

void CAutomationManager::IndexGlobalEventsOnly()
{
    m_mEventsPerIDSceneNames.clear();
    m_mEventsPerSceneNumber.clear();
    for (CGlobalEvent const& roEvent : m_oGlobalDataBase.m_aGlobalEvents)
        IndexEvent(roEvent, 0);
}

void CAutomationManager::ReplaceSceneTriggers(unsigned long ulScene,
                                              std::list<PortableTypes::CPointer<StorageUtilities::CSceneTrigger>> const& roList, bool bUnindex)
{
    CStdStr<char> const strPosition = GetStringPosition(static_cast<unsigned short>(ulScene >> 16), static_cast<unsigned short>(ulScene & 0xFFFF));
    for (CAutomationDataBase& roRecord : m_aoSceneDataBase)
        if (roRecord.m_strScenePosition == strPosition)
        {
            Log(1, g_nAutomation, "remove all events for scene %s\n", strPosition.c_str());
            if (bUnindex)
                for (CGlobalEvent const& roEvent : roRecord.m_aGlobalEvents)
                    m_mEventsPerIDSceneNames.erase(static_cast<unsigned long>(static_cast<uint32_t>(roEvent.m_nGlobalEventID)));
            roRecord.m_aGlobalEvents.clear();
            roRecord.m_bHasGlobalEvents = false;
            break;
        }
    for (auto const& roTrigger : roList)
        if (!roTrigger.IsNull())
            UpdateAutomationDataBase(*roTrigger, ulScene);
}

void CAutomationManager::UpdateAutomationDataBase(std::list<AutomationSystemInterface::CPointSceneIndexNode> const& roList)
{
    Log(1, g_nGeneral, "CListPointSceneIndex - Response or update\n");
    CMutexLocker oLock(m_oStateLock);
    IndexGlobalEventsOnly();
    m_aoSceneDataBase.clear();
    for (AutomationSystemInterface::CPointSceneIndexNode const& roNode : roList)
    {
        unsigned long const ulScene = roNode.GetSceneNumber();
        CAutomationDataBase oRecord;
        oRecord.m_ulPointSceneNumber = static_cast<uint32_t>(ulScene);
        oRecord.m_strScenePosition = Position(ulScene);
        oRecord.m_bRehearsalExcluded = !roNode.GetRehearsalModeInclude();
        oRecord.m_bReadOnly = roNode.GetSceneMutability() == StorageUtilities::CSceneData::g_ulSceneMutabilityMaskFullyReadOnly;
        oRecord.m_strPointSceneName = roNode.GetSceneName();
        oRecord.m_strPointSceneNotes = roNode.GetSceneNotes();
        oRecord.m_bHasMidiEvents = false;
        oRecord.m_bHasGlobalEvents = false;
        CMIDIStorage oStorage;
        if (LoadSceneMidi(roNode.GetSceneMidi(), oStorage))
        {
            Log(1, g_nGeneral, "Adding midi in automanager, with MIDI list scene %d,%d\n", static_cast<int>(ulScene >> 16),
                static_cast<int>(ulScene & 0xFFFFu));
            if (roNode.GetSceneMidi().GetNumberOfBytes() > 0 && !oRecord.m_strPointSceneName.empty())
            {
                CAutomationDataBase* poRecord = &oRecord;
                DecodeSceneMidi(oStorage, oRecord.m_strScenePosition, oRecord.m_strPointSceneName, true,
                                [poRecord](CMidiEvent const& roEvent) { poRecord->AddMidiEvent(roEvent); }, false);
            }
        }
        m_aoSceneDataBase.Add(oRecord);
        m_mSceneNames[ulScene] = roNode.GetSceneName();
        if (!roNode.GetSceneName().empty())
            for (auto const& roTrigger : roNode.GetSceneTriggers())
                if (!roTrigger.IsNull())
                    UpdateAutomationDataBase(*roTrigger, ulScene);
    }
}

void CAutomationManager::UpdateAutomationDataBase(StorageUtilities::CSceneTrigger const& roTrigger, unsigned long ulScene)
{
    CStdStr<char> const strPosition = Position(ulScene);
    for (CAutomationDataBase& roRecord : m_aoSceneDataBase)
    {
        if (roRecord.m_strScenePosition != strPosition)
            continue;
        CGlobalEvent const oEvent = ConvertTriggerToGlobalEvent(roTrigger, strPosition, true);
        roRecord.AddGlobalEvent(oEvent);
        IndexEvent(oEvent, ulScene);
    }
}

void CAutomationManager::UpdateAutomationDataBase(StorageUtilities::CGlobalTrigger const& roTrigger)
{
    CGlobalEvent const oEvent = ConvertTriggerToGlobalEvent(roTrigger, "", false);
    m_oGlobalDataBase.AddGlobalEvent(oEvent);
    IndexEvent(oEvent, 0);
}

void CAutomationManager::UpdateAutomationDataBaseCompress(bool bCompressed)
{
    CMutexLocker oLock(m_oStateLock);
    m_bHideEmptyScenes = bCompressed;
}

void CAutomationManager::UpdateAutomationDataBase(bool bDirty, unsigned char ucNavigationMode, CStdStr<char> const& roShow)
{
    CMutexLocker oLock(m_oStateLock);
    m_strCurrentShowFile = roShow;
    m_ucNavigationMode = ucNavigationMode;
    m_bIsDirty = bDirty;
}

void CAutomationManager::UpdateAutomationDataBase(unsigned long ulScene, unsigned long ulMutability)
{
    CMutexLocker oLock(m_oStateLock);
    for (CAutomationDataBase& roRecord : m_aoSceneDataBase)
        if (roRecord.m_ulPointSceneNumber == ulScene)
        {
            roRecord.m_bReadOnly = ulMutability == StorageUtilities::CSceneData::g_ulSceneMutabilityMaskFullyReadOnly;
            return;
        }
}

void CAutomationManager::UpdateAutomationDataBase(unsigned long ulScene, CStdStr<char> const&, PortableTypes::CData& roMidi)
{
    CMutexLocker oLock(m_oStateLock);
    CStdStr<char> const strPosition = Position(ulScene);
    for (CAutomationDataBase& roRecord : m_aoSceneDataBase)
    {
        if (roRecord.m_strScenePosition != strPosition)
            continue;
        roRecord.m_aMidiEvents.clear();
        roRecord.m_bHasMidiEvents = false;
        CMIDIStorage oStorage;
        if (LoadSceneMidi(roMidi, oStorage) && roMidi.GetNumberOfBytes() > 0)
        {
            CAutomationDataBase* poRecord = &roRecord;
            DecodeSceneMidi(oStorage, roRecord.m_strScenePosition, roRecord.m_strPointSceneName, false,
                            [poRecord](CMidiEvent const& roEvent) {
                                poRecord->AddMidiEvent(roEvent);
                                Log(1, g_nGeneral, "Adding midi in automanager, with MIDI list \n");
                            },
                            false);
        }
        return;
    }
    Log(1, g_nGeneral, "PROBLEM *********** didn't find scene\n");
}

void CAutomationManager::UpdateAutomationDataBase(unsigned long ulScene, CStdStr<char> const&, CStdStr<char> const& roNotes)
{
    CMutexLocker oLock(m_oStateLock);
    CStdStr<char> const strPosition = Position(ulScene);
    for (CAutomationDataBase& roRecord : m_aoSceneDataBase)
        if (roRecord.m_strScenePosition == strPosition)
        {
            roRecord.m_strPointSceneNotes = roNotes;
            return;
        }
}

void CAutomationManager::GetAutomationDataBaseCopy(CArray<CAutomationDataBase, CAutomationDataBase>& roOut, bool bIncludeGlobal)
{
    roOut.clear();
    CMutexLocker oLock(m_oStateLock);
    if (bIncludeGlobal)
    {
        m_oGlobalDataBase.m_strScenePosition = "N/A";
        m_oGlobalDataBase.m_strPointSceneName = "GLOBAL";
        m_oGlobalDataBase.m_strPointSceneNotes = "GLOBAL CROSSFADE AND EVENTS";
        roOut.Add(m_oGlobalDataBase);
    }
    for (CAutomationDataBase const& roRecord : m_aoSceneDataBase)
        roOut.Add(roRecord);
}

CStdStr<char> CAutomationManager::GetCurrentShowFile()
{
    CMutexLocker oLock(m_oStateLock);
    return m_strCurrentShowFile;
}

unsigned char CAutomationManager::GetNavigationMode()
{
    CMutexLocker oLock(m_oStateLock);
    return m_ucNavigationMode;
}

bool CAutomationManager::GetIsDirty()
{
    CMutexLocker oLock(m_oStateLock);
    return m_bIsDirty;
}

bool CAutomationManager::GetHideEmptyScenes()
{
    CMutexLocker oLock(m_oStateLock);
    return m_bHideEmptyScenes;
}

bool CAutomationManager::GetIsAutomationSafeSceneErrorBoxRaised()
{
    CMutexLocker oLock(m_oStateLock);
    return m_bSafeSceneErrorBoxRaised;
}

bool CAutomationManager::GetCurrentFiredNotes(CStdStr<char>& roOut, bool bClear)
{
    CMutexLocker oLock(m_oStateLock);
    roOut = m_strCurrentFiredNotes;
    bool const bChanged = m_bFiredNotesChanged;
    if (bChanged && bClear)
        m_bFiredNotesChanged = false;
    return bChanged;
}

bool CAutomationManager::LookupSceneName(unsigned long ulScene, CStdStr<char>& roName)
{
    CMutexLocker oLock(m_oStateLock);
    auto const itFound = m_mSceneNames.find(ulScene);
    if (itFound == m_mSceneNames.end())
        return false;
    roName = itFound->second;
    return true;
}

bool CAutomationManager::GetTriggerFired(unsigned long ulTriggerID)
{
    CMutexLocker oLock(m_oStateLock);
    auto const itFound = m_mEventsPerIDSceneNames.find(ulTriggerID);
    return itFound != m_mEventsPerIDSceneNames.end() && itFound->second.m_bFired;
}

std::map<unsigned long, CGlobalEvent> CAutomationManager::GetFiredTriggersCopy()
{
    CMutexLocker oLock(m_oStateLock);
    std::map<unsigned long, CGlobalEvent> mFired;
    for (auto const& roEntry : m_mEventsPerIDSceneNames)
        if (roEntry.second.m_bFired)
            mFired.emplace(roEntry.first, roEntry.second);
    return mFired;
}

void CAutomationManager::ResetFiredTrigger(unsigned long ulTriggerID)
{
    CMutexLocker oLock(m_oStateLock);
    auto const itIndexed = m_mEventsPerIDSceneNames.find(ulTriggerID);
    if (itIndexed != m_mEventsPerIDSceneNames.end())
        itIndexed->second.ResetFired();
    for (auto& roEntry : m_mEventsPerSceneNumber)
        if (static_cast<unsigned long>(static_cast<uint32_t>(roEntry.second.m_nGlobalEventID)) == ulTriggerID)
        {
            roEntry.second.ResetFired();
            break;
        }
}

void CAutomationManager::ResetFiredTriggersAfterClockRestart(CStdStr<char> const& roLast, CStdStr<char> const& roNow)
{
    CMutexLocker oLock(m_oStateLock);
    for (auto& roEntry : m_mEventsPerIDSceneNames)
    {
        CGlobalEvent const& roEvent = roEntry.second;
        CStdStr<char> const& roScene = roEvent.GetSceneNumber();
        bool const bExitOfLast = roScene == roLast && (roEvent.m_ulInternalEventType & 2u) != 0;
        if (roEvent.m_bFired && roEvent.m_ulTriggeredEventType != 8 && !roScene.IsEmpty() && roScene != roNow && !bExitOfLast)
            roEvent.ResetFired();
    }
}

std::vector<CGlobalEvent> CAutomationManager::GetTriggersWithAction(uint32_t ulActionType)
{
    CMutexLocker oLock(m_oStateLock);
    std::vector<CGlobalEvent> aoOut;
    for (auto const& roEntry : m_mEventsPerIDSceneNames)
        if (roEntry.second.m_ulTriggeredEventType == ulActionType)
            aoOut.push_back(roEntry.second);
    return aoOut;
}

// --- Control area groups --------------------------------------------------------------------

void CAutomationManager::UpdateAutomationDataBase(StorageUtilities::CControlAreaGroup const& roGroup)
{
    struct SArea
    {
        StorageUtilities::CControlAreaGroup::EControlArea eArea;
        int nPathType;
        unsigned short usMembers;
    };
    static SArea const s_aoAreas[] = {{StorageUtilities::CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, 1, 144},
                                      {StorageUtilities::CControlAreaGroup::ECONTROL_AREA_AUX_RETURNS, 2, 24},
                                      {StorageUtilities::CControlAreaGroup::ECONTROL_AREA_SUB_MIXES, 3, 72},
                                      {StorageUtilities::CControlAreaGroup::ECONTROL_AREA_MASTERS, 4, 3},
                                      {StorageUtilities::CControlAreaGroup::ECONTROL_AREA_MAIN_OUTS, 5, 24},
                                      {StorageUtilities::CControlAreaGroup::ECONTROL_AREA_VCA_GROUPS, 10, 18}};
    unsigned long const ulID = roGroup.GetID();
    m_mControlGroupNames[ulID] = roGroup.GetName();
    for (SArea const& roArea : s_aoAreas)
        for (unsigned short usMember = 1; usMember <= roArea.usMembers; ++usMember)
            if (roGroup.GetInclusion(roArea.eArea, usMember))
            {
                m_hmControlGroupInclusions.reserve(m_hmControlGroupInclusions.size() + 1);
                m_hmControlGroupInclusions.insert(std::make_pair(ulID, ((usMember - 1) << 16) | roArea.nPathType));
            }
}

bool CAutomationManager::CheckGroupOverlaps(unsigned long ulFirst, unsigned long ulSecond)
{
    CMutexLocker oLock(m_oStateLock);
    StorageUtilities::CControlAreaGroup& roFirst = m_mControlGroups[ulFirst];
    StorageUtilities::CControlAreaGroup& roSecond = m_mControlGroups[ulSecond];
    return roFirst.Overlaps(roSecond);
}

void CAutomationManager::GetControlGroups(TControlGroupInclusions& roInclusions, TControlGroupNames& roNames)
{
    CMutexLocker oLock(m_oStateLock);
    roInclusions = m_hmControlGroupInclusions;
    roNames = m_mControlGroupNames;
}

void CAutomationManager::GetControlGroupNames(TControlGroupNames& roNames)
{
    CMutexLocker oLock(m_oStateLock);
    roNames = m_mControlGroupNames;
}
