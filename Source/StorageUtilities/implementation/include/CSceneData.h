#ifndef STORAGEUTILITIES_CSCENEDATA_H
#define STORAGEUTILITIES_CSCENEDATA_H

#include <list>

#include "CIndexedData.h"
#include "CTriggerRecords.h"

namespace StorageUtilities
{
    // The stored data of one point scene: an indexed table with six plain keys (no type code):
    // 1 notes, 2 MIDI data and 3 the parameter snapshot (bytes the record does not interpret),
    // 4 the ids of the global triggers excluded for the scene, 5 the scene's own triggers (both as
    // portable sequences) and 6 the mutability mask (4 bytes). A key is present once set.
    class CSceneData : public CIndexedData
    {
    public:
        static constexpr unsigned long g_ulSceneMutabilityMaskFullyReadOnly = 0x00000000UL;
        static constexpr unsigned long g_ulSceneMutabilityMaskFullyWritable = 0xFFFFFFFFUL;

        enum EKey : unsigned long
        {
            EKEY_SCENE_NOTES = 1,
            EKEY_MIDI_DATA = 2,
            EKEY_CBMA = 3,
            EKEY_GLOBAL_TRIGGER_EXCLUSIONS = 4,
            EKEY_SCENE_TRIGGERS = 5,
            EKEY_MUTABILITY = 6
        };

        typedef PortableTypes::CSTLSequence<std::list, PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>>
            TExclusionList;
        typedef PortableTypes::CSTLSequence<std::list, PortableTypes::CPointer<CSceneTrigger>> TSceneTriggerList;

        CSceneData() = default;
        CSceneData(char const* pcBlob, unsigned long ulLength) : CIndexedData(pcBlob, ulLength) {}
        CSceneData(CSceneData const& roRHS) = default;
        CSceneData& operator=(CSceneData const& roRHS) = default;
        ~CSceneData() override = default;

        // The record takes the arrays over (allocated with new[]); false for a null array.
        bool SetSceneNotes(char* pcBytes, unsigned long ulLength) { return SetData(EKEY_SCENE_NOTES, pcBytes, ulLength); }
        bool SetMidiData(char* pcBytes, unsigned long ulLength) { return SetData(EKEY_MIDI_DATA, pcBytes, ulLength); }
        bool SetCBMA(char* pcBytes, unsigned long ulLength) { return SetData(EKEY_CBMA, pcBytes, ulLength); }
        char* GetSceneNotes(unsigned long& rulLength) const { return GetData(EKEY_SCENE_NOTES, rulLength); }
        char* GetMidiData(unsigned long& rulLength) const { return GetData(EKEY_MIDI_DATA, rulLength); }
        char* GetCBMA(unsigned long& rulLength) const { return GetData(EKEY_CBMA, rulLength); }

        bool SetMutability(unsigned long ulMask);
        // The stored mask; fully writable when none is stored.
        unsigned long GetMutability() const;

        bool SetGlobalTriggerExclusionList(TExclusionList const& roList);
        // Empties the list first; stays empty when the key is absent.
        void GetGlobalTriggerExclusionList(TExclusionList& roList) const;
        bool SetSceneTriggers(TSceneTriggerList const& roList);
        // Deletes the records the list points to and empties it first; the records read belong to
        // the list and its owner deletes them.
        void GetSceneTriggers(TSceneTriggerList& roList) const;
    };
}

#endif
