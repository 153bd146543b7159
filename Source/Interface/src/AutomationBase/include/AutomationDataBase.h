#pragma once
// The page-ready record of one point scene of the loaded show (and of the "GLOBAL" pseudo-scene
// of the global triggers): its packed number, position text, name, notes, flags and events. The
// automation client keeps one per scene and hands pages copies.
#include <cstdint>

#include "Array.h"
#include "AutoListEvents.h"
#include "StdStr.h"

class CAutomationDataBase
{
public:
    CAutomationDataBase();
    CAutomationDataBase(CAutomationDataBase const& roOther);
    CAutomationDataBase& operator=(CAutomationDataBase const& roOther)
    {
        if (this != &roOther)
            Copy(roOther);
        return *this;
    }
    ~CAutomationDataBase();

    // The assignment: texts, flags, number and expand level as they are (the flags are not
    // recomputed), and copies of every event, list by list in the order MIDI, global, GPIO,
    // internal, parameter.
    void Copy(CAutomationDataBase const& roOther);
    void AddGlobalEvent(CGlobalEvent const& roEvent);
    void AddMidiEvent(CMidiEvent const& roEvent);

    uint32_t m_ulPointSceneNumber;  // major << 16 | minor
    CStdStr<char> m_strScenePosition;
    CStdStr<char> m_strPointSceneName;  // empty marks an empty scene
    CStdStr<char> m_strPointSceneNotes;
    CArray<CGlobalEvent, CGlobalEvent> m_aGlobalEvents;
    CArray<CGPIOEvent, CGPIOEvent> m_aGPIOEvents;
    CArray<CInternalEvent, CInternalEvent> m_aInternalEvents;
    CArray<CMidiEvent, CMidiEvent> m_aMidiEvents;
    CArray<CPPCEvent, CPPCEvent> m_aPPCEvents;
    bool m_bReadOnly;
    bool m_bRehearsalExcluded;
    bool m_bHasMidiEvents;
    bool m_bHasGlobalEvents;
    int32_t m_nExpandLevel;
};
