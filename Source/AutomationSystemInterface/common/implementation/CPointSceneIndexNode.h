#ifndef AUTOMATIONSYSTEMINTERFACE_CPOINTSCENEINDEXNODE_H
#define AUTOMATIONSYSTEMINTERFACE_CPOINTSCENEINDEXNODE_H

#include "CTriggerRecords.h"

namespace AutomationSystemInterface
{
    // One entry of the point scene index. The node owns the triggers that its scene trigger entries
    // refer to: copies hold copies, and every trigger is freed once.
    class CPointSceneIndexNode : public PortableTypes::CAggregate
    {
    public:
        typedef PortableTypes::CPointer<StorageUtilities::CSceneTrigger> TSceneTriggerEntry;

        CPointSceneIndexNode();
        CPointSceneIndexNode(unsigned long ulSceneNumber, std::string const& roSceneName, bool bRehearsalModeInclude,
                             std::string const& roSceneNotes, PortableTypes::CData const& roSceneMidi, unsigned long ulSceneMutability);
        CPointSceneIndexNode(CPointSceneIndexNode const& roRHS);
        CPointSceneIndexNode& operator=(CPointSceneIndexNode const& roRHS);
        ~CPointSceneIndexNode() override;

        void RegisterAttributes();

        unsigned long GetSceneNumber() const { return m_oSceneNumber.GetValue(); }
        void SetSceneNumber(unsigned long ulValue) { m_oSceneNumber = ulValue; }
        std::string const& GetSceneName() const { return m_oSceneName; }
        void SetSceneName(std::string const& roValue) { m_oSceneName = PortableTypes::CString(roValue); }
        bool GetRehearsalModeInclude() const { return m_oRehearsalModeInclude.GetValue(); }
        void SetRehearsalModeInclude(bool bValue) { m_oRehearsalModeInclude = bValue; }
        std::string const& GetSceneNotes() const { return m_oSceneNotes; }
        void SetSceneNotes(std::string const& roValue) { m_oSceneNotes = PortableTypes::CString(roValue); }
        PortableTypes::CData const& GetSceneMidi() const { return m_oSceneMidi; }
        void SetSceneMidi(PortableTypes::CData const& roValue) { m_oSceneMidi = roValue; }
        unsigned long GetSceneMutability() const { return m_oSceneMutability.GetValue(); }
        void SetSceneMutability(unsigned long ulValue) { m_oSceneMutability = ulValue; }

        std::list<PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>>& GetGlobalTriggerExcludes()
        {
            return m_oGlobalTriggerExcludes;
        }
        std::list<PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>> const& GetGlobalTriggerExcludes() const
        {
            return m_oGlobalTriggerExcludes;
        }
        // A trigger added through the list must come from new; the node frees it.
        std::list<TSceneTriggerEntry>& GetSceneTriggers() { return m_oSceneTriggers; }
        std::list<TSceneTriggerEntry> const& GetSceneTriggers() const { return m_oSceneTriggers; }

        // Frees every present trigger and empties the list.
        void ClearSceneTriggers();

    private:
        void CopyLists(CPointSceneIndexNode const& roRHS);

        PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long> m_oSceneNumber;
        PortableTypes::CString m_oSceneName;
        PortableTypes::CPrimitiveType<PortableTypes::CWord8, bool> m_oRehearsalModeInclude;
        PortableTypes::CString m_oSceneNotes;
        PortableTypes::CData m_oSceneMidi;
        PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long> m_oSceneMutability;
        PortableTypes::CSTLSequence<std::list, PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>> m_oGlobalTriggerExcludes;
        PortableTypes::CSTLSequence<std::list, TSceneTriggerEntry> m_oSceneTriggers;
    };
}

#endif
