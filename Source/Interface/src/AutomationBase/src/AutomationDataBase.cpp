#include "AutomationDataBase.h"

CAutomationDataBase::CAutomationDataBase()
    : m_ulPointSceneNumber(0),
      m_strScenePosition("0"),
      m_strPointSceneName("Scene Name"),
      m_strPointSceneNotes("No Notes"),
      m_bReadOnly(false),
      m_bRehearsalExcluded(false),
      m_bHasMidiEvents(false),
      m_bHasGlobalEvents(false),
      m_nExpandLevel(0)
{
}

CAutomationDataBase::CAutomationDataBase(CAutomationDataBase const& roOther) : CAutomationDataBase()
{
    Copy(roOther);
}

CAutomationDataBase::~CAutomationDataBase() = default;

void CAutomationDataBase::Copy(CAutomationDataBase const& roOther)
{
    if (this == &roOther)
        return;
    m_strScenePosition = roOther.m_strScenePosition;
    m_strPointSceneName = roOther.m_strPointSceneName;
    m_strPointSceneNotes = roOther.m_strPointSceneNotes;
    m_bRehearsalExcluded = roOther.m_bRehearsalExcluded;
    m_bReadOnly = roOther.m_bReadOnly;
    m_bHasMidiEvents = roOther.m_bHasMidiEvents;
    m_nExpandLevel = roOther.m_nExpandLevel;
    m_ulPointSceneNumber = roOther.m_ulPointSceneNumber;
    m_bHasGlobalEvents = roOther.m_bHasGlobalEvents;
    m_aMidiEvents.clear();
    m_aGlobalEvents.clear();
    m_aGPIOEvents.clear();
    m_aInternalEvents.clear();
    m_aPPCEvents.clear();
    for (CMidiEvent const& roEvent : roOther.m_aMidiEvents)
        m_aMidiEvents.Add(roEvent);
    for (CGlobalEvent const& roEvent : roOther.m_aGlobalEvents)
        m_aGlobalEvents.Add(roEvent);
    for (CGPIOEvent const& roEvent : roOther.m_aGPIOEvents)
        m_aGPIOEvents.Add(roEvent);
    for (CInternalEvent const& roEvent : roOther.m_aInternalEvents)
        m_aInternalEvents.Add(roEvent);
    for (CPPCEvent const& roEvent : roOther.m_aPPCEvents)
        m_aPPCEvents.Add(roEvent);
}

void CAutomationDataBase::AddGlobalEvent(CGlobalEvent const& roEvent)
{
    m_aGlobalEvents.Add(roEvent);
    m_bHasGlobalEvents = true;
}

void CAutomationDataBase::AddMidiEvent(CMidiEvent const& roEvent)
{
    m_aMidiEvents.Add(roEvent);
    m_bHasMidiEvents = true;
}
