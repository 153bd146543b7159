#include "CTriggerRecords.h"

namespace StorageUtilities
{
    CTriggerBase::CTriggerBase()
    {
        RegisterAttributes();
    }

    CTriggerBase::CTriggerBase(std::string const& roName, bool bEnabled, CTriggerEvent const& roEvent, CTriggeredAction const& roAction)
        : m_oAttributes(), m_oTriggerEvent(roEvent), m_oTriggeredAction(roAction)
    {
        RegisterAttributes();
        SetID(0);
        SetName(roName);
        SetEnabled(bEnabled);
    }

    CTriggerBase::CTriggerBase(CTriggerBase const& roRHS)
        : PortableTypes::CAggregate(roRHS), m_oAttributes(roRHS.m_oAttributes), m_oTriggerEvent(roRHS.m_oTriggerEvent),
          m_oTriggeredAction(roRHS.m_oTriggeredAction)
    {
        RegisterAttributes();
    }

    CTriggerBase& CTriggerBase::operator=(CTriggerBase const& roRHS)
    {
        if (this != &roRHS)
        {
            m_oAttributes = roRHS.m_oAttributes;
            m_oTriggerEvent = roRHS.m_oTriggerEvent;
            m_oTriggeredAction = roRHS.m_oTriggeredAction;
        }
        return *this;
    }

    CTriggerBase::~CTriggerBase() = default;

    void CTriggerBase::RegisterAttributes()
    {
        RegisterAttribute(m_oAttributes);
        RegisterAttribute(m_oTriggerEvent);
        RegisterAttribute(m_oTriggeredAction);
    }

    bool CTriggerBase::SetID(unsigned long ulID)
    {
        return m_oAttributes.Store(g_ulAttributeID, ulID);
    }

    bool CTriggerBase::GetID(unsigned long& rulID) const
    {
        return m_oAttributes.Recall(g_ulAttributeID, rulID);
    }

    bool CTriggerBase::SetName(std::string const& roName)
    {
        return m_oAttributes.Store(g_ulAttributeName, roName);
    }

    bool CTriggerBase::GetName(std::string& roName) const
    {
        return m_oAttributes.Recall(g_ulAttributeName, roName);
    }

    bool CTriggerBase::SetEnabled(bool bEnabled)
    {
        return m_oAttributes.Store(g_ulAttributeEnabled, bEnabled);
    }

    bool CTriggerBase::GetEnabled(bool& rbEnabled) const
    {
        return m_oAttributes.Recall(g_ulAttributeEnabled, rbEnabled);
    }
}
