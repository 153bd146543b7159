#include "AutomationSystemInterfaceMessages.h"

namespace AutomationSystemInterface
{
    CPointSceneIndexNode::CPointSceneIndexNode()
        : m_oSceneNumber(0UL), m_oRehearsalModeInclude(true), m_oSceneMutability(0UL)
    {
        RegisterAttributes();
    }

    CPointSceneIndexNode::CPointSceneIndexNode(unsigned long ulSceneNumber, std::string const& roSceneName, bool bRehearsalModeInclude,
                                               std::string const& roSceneNotes, PortableTypes::CData const& roSceneMidi,
                                               unsigned long ulSceneMutability)
        : m_oSceneNumber(ulSceneNumber), m_oSceneName(roSceneName), m_oRehearsalModeInclude(bRehearsalModeInclude),
          m_oSceneNotes(roSceneNotes), m_oSceneMidi(roSceneMidi), m_oSceneMutability(ulSceneMutability)
    {
        RegisterAttributes();
    }

    CPointSceneIndexNode::CPointSceneIndexNode(CPointSceneIndexNode const& roRHS)
        : PortableTypes::CAggregate(roRHS), m_oSceneNumber(roRHS.m_oSceneNumber), m_oSceneName(roRHS.m_oSceneName),
          m_oRehearsalModeInclude(roRHS.m_oRehearsalModeInclude), m_oSceneNotes(roRHS.m_oSceneNotes), m_oSceneMidi(roRHS.m_oSceneMidi),
          m_oSceneMutability(roRHS.m_oSceneMutability)
    {
        try
        {
            CopyLists(roRHS);
        }
        catch (...)
        {
            ClearSceneTriggers();
            throw;
        }
        RegisterAttributes();
    }

    CPointSceneIndexNode& CPointSceneIndexNode::operator=(CPointSceneIndexNode const& roRHS)
    {
        if (this == &roRHS)
            return *this;
        m_oSceneNumber = roRHS.m_oSceneNumber;
        m_oSceneName = roRHS.m_oSceneName;
        m_oRehearsalModeInclude = roRHS.m_oRehearsalModeInclude;
        m_oSceneNotes = roRHS.m_oSceneNotes;
        m_oSceneMidi = roRHS.m_oSceneMidi;
        m_oSceneMutability = roRHS.m_oSceneMutability;
        m_oGlobalTriggerExcludes.clear();
        ClearSceneTriggers();
        CopyLists(roRHS);
        return *this;
    }

    CPointSceneIndexNode::~CPointSceneIndexNode()
    {
        ClearSceneTriggers();
    }

    void CPointSceneIndexNode::RegisterAttributes()
    {
        RegisterAttribute(m_oSceneNumber);
        RegisterAttribute(m_oSceneName);
        RegisterAttribute(m_oRehearsalModeInclude);
        RegisterAttribute(m_oSceneNotes);
        RegisterAttribute(m_oSceneMidi);
        RegisterAttribute(m_oSceneMutability);
        RegisterAttribute(m_oGlobalTriggerExcludes);
        RegisterAttribute(m_oSceneTriggers);
    }

    // Copies the exclusions and deep-copies the triggers. An entry that arrived without a trigger
    // (legal on the wire) stays an absent entry in its place; it is not dereferenced.
    void CPointSceneIndexNode::CopyLists(CPointSceneIndexNode const& roRHS)
    {
        for (auto const& roExclude : roRHS.m_oGlobalTriggerExcludes)
            m_oGlobalTriggerExcludes.push_back(roExclude);
        for (TSceneTriggerEntry const& roEntry : roRHS.m_oSceneTriggers)
        {
            if (roEntry.IsNull())
            {
                m_oSceneTriggers.push_back(TSceneTriggerEntry());
                continue;
            }
            StorageUtilities::CSceneTrigger* poCopy = new StorageUtilities::CSceneTrigger(*roEntry);
            try
            {
                m_oSceneTriggers.push_back(TSceneTriggerEntry(poCopy));
            }
            catch (...)
            {
                delete poCopy;
                throw;
            }
        }
    }

    void CPointSceneIndexNode::ClearSceneTriggers()
    {
        for (TSceneTriggerEntry& roEntry : m_oSceneTriggers)
        {
            delete roEntry.Get();
            roEntry.Set(nullptr);
        }
        m_oSceneTriggers.clear();
    }
}
