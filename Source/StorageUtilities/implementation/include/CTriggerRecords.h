#ifndef STORAGEUTILITIES_CTRIGGERRECORDS_H
#define STORAGEUTILITIES_CTRIGGERRECORDS_H

#include <string>

#include "CIndexedData.h"
#include "CTriggerEvent.h"
#include "CTriggeredAction.h"

namespace StorageUtilities
{
    // A stored trigger: a portable record of its attribute map (id under field 1, name under 2,
    // enabled flag under 3), its event and its action, in that order on the wire. Global and scene
    // triggers have the same form; the message or list that carries one tells which it is.
    class CTriggerBase : public PortableTypes::CAggregate
    {
    public:
        static constexpr unsigned long g_ulAttributeID = 1;
        static constexpr unsigned long g_ulAttributeName = 2;
        static constexpr unsigned long g_ulAttributeEnabled = 3;

        CTriggerBase();
        CTriggerBase(std::string const& roName, bool bEnabled, CTriggerEvent const& roEvent, CTriggeredAction const& roAction);
        CTriggerBase(CTriggerBase const& roRHS);
        CTriggerBase& operator=(CTriggerBase const& roRHS);
        ~CTriggerBase() override;

        bool SetID(unsigned long ulID);
        bool GetID(unsigned long& rulID) const;
        bool SetName(std::string const& roName);
        bool GetName(std::string& roName) const;
        bool SetEnabled(bool bEnabled);
        bool GetEnabled(bool& rbEnabled) const;

        CTriggerEvent& GetTriggerEvent() { return m_oTriggerEvent; }
        CTriggerEvent const& GetTriggerEvent() const { return m_oTriggerEvent; }
        CTriggeredAction& GetTriggeredAction() { return m_oTriggeredAction; }
        CTriggeredAction const& GetTriggeredAction() const { return m_oTriggeredAction; }
        CMixedValueTypeMap const& GetAttributes() const { return m_oAttributes; }

        void RegisterAttributes();

    private:
        CMixedValueTypeMap m_oAttributes;
        CTriggerEvent m_oTriggerEvent;
        CTriggeredAction m_oTriggeredAction;
    };

    // A trigger that applies in every scene.
    class CGlobalTrigger : public CTriggerBase
    {
    public:
        CGlobalTrigger() = default;
        CGlobalTrigger(std::string const& roName, bool bEnabled, CTriggerEvent const& roEvent, CTriggeredAction const& roAction)
            : CTriggerBase(roName, bEnabled, roEvent, roAction)
        {
        }
        CGlobalTrigger(CGlobalTrigger const& roRHS) = default;
        CGlobalTrigger& operator=(CGlobalTrigger const& roRHS) = default;
        ~CGlobalTrigger() override = default;
    };

    // A trigger bound to one scene.
    class CSceneTrigger : public CTriggerBase
    {
    public:
        CSceneTrigger() = default;
        CSceneTrigger(std::string const& roName, bool bEnabled, CTriggerEvent const& roEvent, CTriggeredAction const& roAction)
            : CTriggerBase(roName, bEnabled, roEvent, roAction)
        {
        }
        CSceneTrigger(CSceneTrigger const& roRHS) = default;
        CSceneTrigger& operator=(CSceneTrigger const& roRHS) = default;
        ~CSceneTrigger() override = default;
    };
}

#endif
