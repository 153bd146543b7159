#ifndef STORAGEUTILITIES_CTRIGGERRECORDS_H
#define STORAGEUTILITIES_CTRIGGERRECORDS_H

#include <string>

#include "CIndexedData.h"

namespace StorageUtilities
{
    // What sets a trigger off; serialised exactly as its map.
    class CTriggerEvent : public CMixedValueTypeMap
    {
    public:
        CTriggerEvent() = default;
        CTriggerEvent(CTriggerEvent const&) = default;
        CTriggerEvent& operator=(CTriggerEvent const&) = default;
        ~CTriggerEvent() override = default;
    };

    // What a trigger does when it fires; serialised exactly as its map.
    class CTriggeredAction : public CMixedValueTypeMap
    {
    public:
        CTriggeredAction() = default;
        CTriggeredAction(CTriggeredAction const&) = default;
        CTriggeredAction& operator=(CTriggeredAction const&) = default;
        ~CTriggeredAction() override = default;
    };

    // A stored trigger: its attribute map (id, name, enabled flag), its event and its action.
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
