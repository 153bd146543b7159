#ifndef STORAGEUTILITIES_CTRIGGEREDACTION_H
#define STORAGEUTILITIES_CTRIGGEREDACTION_H

#include <string>

#include "C8BitActionParameter.h"
#include "CIndexedData.h"
#include "CRecordReference.h"

namespace StorageUtilities
{
    enum ETriggeredActionType : unsigned long
    {
        ETRIGGERED_ACTION_TYPE_NONE = 0,
        ETRIGGERED_ACTION_TYPE_TX_MIDI = 1,
        ETRIGGERED_ACTION_TYPE_TX_GPIO = 2,
        ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_LAST = 3,
        ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_NEXT = 4,
        ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_RELOAD = 5,
        ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_RECALL = 6,
        ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_NOTE = 7,
        ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_CROSSFADE = 8
    };

    // The consequence half of a trigger: a typed value map whose kind 0 holds the action kind
    // (field 1) and the delay (field 2), and whose other entries are the kind's parameters under
    // (kind << 16) | field. It travels exactly as its map.
    class CTriggeredAction : public CMixedValueTypeMap
    {
    public:
        typedef ETriggeredActionType EKind;

        // An action whose kind entry holds 0: what a typed action copies from an invalid view.
        static CTriggeredAction const g_oBadTriggeredAction;

        CTriggeredAction() = default;
        explicit CTriggeredAction(ETriggeredActionType eType);
        CTriggeredAction(CTriggeredAction const& roRHS);
        CTriggeredAction& operator=(CTriggeredAction const& roRHS) = default;
        ~CTriggeredAction() override = default;

        // The stored kind when it is 1 to 8; otherwise (absent or any other value) 0.
        ETriggeredActionType GetActionType() const;
        // The delay before the action runs (the editor writes milliseconds); any kind may hold one.
        bool SetDelay(unsigned long ulDelay) { return Store(2UL, ulDelay); }
        bool GetDelay(unsigned long& rulDelay) const { return Recall(2UL, rulDelay); }

        static CTriggeredAction const& BadRecord() { return g_oBadTriggeredAction; }
    };

    template <unsigned long KIND>
    using CActionReference = CRecordReference<CTriggeredAction, KIND>;

    class CTxMIDIAction;
    class CTxGPIOAction;
    class CInternalAutomationLastAction;
    class CInternalAutomationNextAction;
    class CInternalAutomationReloadAction;
    class CInternalAutomationRecallAction;
    class CInternalAutomationNoteAction;
    class CInternalAutomationCrossfadeAction;

    // Sends a MIDI message (kind 1).
    class CTxMIDIActionReference : public CActionReference<ETRIGGERED_ACTION_TYPE_TX_MIDI>
    {
    public:
        explicit CTxMIDIActionReference(CTriggeredAction& roAction) : CRecordReference(roAction) {}
        CTxMIDIActionReference(CTxMIDIAction& roAction);

        bool SetLineIOBox(unsigned long ulBox) { return SetField(1, ulBox); }
        bool GetLineIOBox(unsigned long& rulBox) const { return GetField(1, rulBox); }
        bool SetLineIOPort(unsigned long ulPort) { return SetField(2, ulPort); }
        bool GetLineIOPort(unsigned long& rulPort) const { return GetField(2, rulPort); }
        bool SetMidiChannel(C8BitActionParameter const& roChannel) { return SetParameter(3, roChannel); }
        bool GetMidiChannel(C8BitActionParameter& roChannel) const { return GetParameter(3, roChannel); }
        bool SetMidiStatusByte(C8BitActionParameter const& roStatus) { return SetParameter(4, roStatus); }
        bool GetMidiStatusByte(C8BitActionParameter& roStatus) const { return GetParameter(4, roStatus); }
        // The data bytes travel as one raw block holding the serialised parameter list.
        bool SetMidiDataBytes(T8BitActionParameterList const& roBytes);
        // Empties the list, then fills it from the block. An absent block throws stream-too-short.
        bool GetMidiDataBytes(T8BitActionParameterList& roBytes) const;
    };

    // Switches a GPIO (kind 2).
    class CTxGPIOActionReference : public CActionReference<ETRIGGERED_ACTION_TYPE_TX_GPIO>
    {
    public:
        explicit CTxGPIOActionReference(CTriggeredAction& roAction) : CRecordReference(roAction) {}
        CTxGPIOActionReference(CTxGPIOAction& roAction);

        bool SetLineIOBox(unsigned long ulBox) { return SetField(1, ulBox); }
        bool GetLineIOBox(unsigned long& rulBox) const { return GetField(1, rulBox); }
        bool SetLineIOPort(unsigned long ulPort) { return SetField(2, ulPort); }
        bool GetLineIOPort(unsigned long& rulPort) const { return GetField(2, rulPort); }
        bool SetGpioContact(C8BitActionParameter const& roContact) { return SetParameter(3, roContact); }
        bool GetGpioContact(C8BitActionParameter& roContact) const { return GetParameter(3, roContact); }
        bool SetGpioEventType(C8BitActionParameter const& roType) { return SetParameter(4, roType); }
        bool GetGpioEventType(C8BitActionParameter& roType) const { return GetParameter(4, roType); }
    };

    // The last, next and reload actions: the kind alone says what to do.
    class CInternalAutomationLastActionReference : public CActionReference<ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_LAST>
    {
    public:
        explicit CInternalAutomationLastActionReference(CTriggeredAction& roAction) : CRecordReference(roAction) {}
        CInternalAutomationLastActionReference(CInternalAutomationLastAction& roAction);
    };

    class CInternalAutomationNextActionReference : public CActionReference<ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_NEXT>
    {
    public:
        explicit CInternalAutomationNextActionReference(CTriggeredAction& roAction) : CRecordReference(roAction) {}
        CInternalAutomationNextActionReference(CInternalAutomationNextAction& roAction);
    };

    class CInternalAutomationReloadActionReference : public CActionReference<ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_RELOAD>
    {
    public:
        explicit CInternalAutomationReloadActionReference(CTriggeredAction& roAction) : CRecordReference(roAction) {}
        CInternalAutomationReloadActionReference(CInternalAutomationReloadAction& roAction);
    };

    // Recalls a given point scene (kind 6), its numbers one byte at a time.
    class CInternalAutomationRecallActionReference : public CActionReference<ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_RECALL>
    {
    public:
        explicit CInternalAutomationRecallActionReference(CTriggeredAction& roAction) : CRecordReference(roAction) {}
        CInternalAutomationRecallActionReference(CInternalAutomationRecallAction& roAction);

        bool SetMajorPointSceneMSB(C8BitActionParameter const& ro) { return SetParameter(1, ro); }
        bool GetMajorPointSceneMSB(C8BitActionParameter& ro) const { return GetParameter(1, ro); }
        bool SetMajorPointSceneLSB(C8BitActionParameter const& ro) { return SetParameter(2, ro); }
        bool GetMajorPointSceneLSB(C8BitActionParameter& ro) const { return GetParameter(2, ro); }
        bool SetMinorPointSceneMSB(C8BitActionParameter const& ro) { return SetParameter(3, ro); }
        bool GetMinorPointSceneMSB(C8BitActionParameter& ro) const { return GetParameter(3, ro); }
        bool SetMinorPointSceneLSB(C8BitActionParameter const& ro) { return SetParameter(4, ro); }
        bool GetMinorPointSceneLSB(C8BitActionParameter& ro) const { return GetParameter(4, ro); }
    };

    // Shows a note (kind 7).
    class CInternalAutomationNoteActionReference : public CActionReference<ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_NOTE>
    {
    public:
        explicit CInternalAutomationNoteActionReference(CTriggeredAction& roAction) : CRecordReference(roAction) {}
        CInternalAutomationNoteActionReference(CInternalAutomationNoteAction& roAction);

        bool SetNoteText(std::string const& roText) { return SetField(1, roText); }
        bool GetNoteText(std::string& roText) const { return GetField(1, roText); }
    };

    // Crossfades a control area group (kind 8); the fade times one byte each, byte 0 least
    // significant.
    class CInternalAutomationCrossfadeActionReference : public CActionReference<ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_CROSSFADE>
    {
    public:
        explicit CInternalAutomationCrossfadeActionReference(CTriggeredAction& roAction) : CRecordReference(roAction) {}
        CInternalAutomationCrossfadeActionReference(CInternalAutomationCrossfadeAction& roAction);

        bool SetControlAreaGroup(unsigned long ulGroup) { return SetField(1, ulGroup); }
        bool GetControlAreaGroup(unsigned long& rulGroup) const { return GetField(1, rulGroup); }
        bool SetControlType(unsigned long ulType) { return SetField(2, ulType); }
        bool GetControlType(unsigned long& rulType) const { return GetField(2, rulType); }
        bool SetDownFadeTimeByte0(C8BitActionParameter const& ro) { return SetParameter(3, ro); }
        bool GetDownFadeTimeByte0(C8BitActionParameter& ro) const { return GetParameter(3, ro); }
        bool SetDownFadeTimeByte1(C8BitActionParameter const& ro) { return SetParameter(4, ro); }
        bool GetDownFadeTimeByte1(C8BitActionParameter& ro) const { return GetParameter(4, ro); }
        bool SetDownFadeTimeByte2(C8BitActionParameter const& ro) { return SetParameter(5, ro); }
        bool GetDownFadeTimeByte2(C8BitActionParameter& ro) const { return GetParameter(5, ro); }
        bool SetDownFadeTimeByte3(C8BitActionParameter const& ro) { return SetParameter(6, ro); }
        bool GetDownFadeTimeByte3(C8BitActionParameter& ro) const { return GetParameter(6, ro); }
        bool SetDownFadeCurveTimePercent(C8BitActionParameter const& ro) { return SetParameter(7, ro); }
        bool GetDownFadeCurveTimePercent(C8BitActionParameter& ro) const { return GetParameter(7, ro); }
        bool SetDownFadeCurveTravelPercent(C8BitActionParameter const& ro) { return SetParameter(8, ro); }
        bool GetDownFadeCurveTravelPercent(C8BitActionParameter& ro) const { return GetParameter(8, ro); }
        bool SetUpFadeTimeByte0(C8BitActionParameter const& ro) { return SetParameter(9, ro); }
        bool GetUpFadeTimeByte0(C8BitActionParameter& ro) const { return GetParameter(9, ro); }
        bool SetUpFadeTimeByte1(C8BitActionParameter const& ro) { return SetParameter(10, ro); }
        bool GetUpFadeTimeByte1(C8BitActionParameter& ro) const { return GetParameter(10, ro); }
        bool SetUpFadeTimeByte2(C8BitActionParameter const& ro) { return SetParameter(11, ro); }
        bool GetUpFadeTimeByte2(C8BitActionParameter& ro) const { return GetParameter(11, ro); }
        bool SetUpFadeTimeByte3(C8BitActionParameter const& ro) { return SetParameter(12, ro); }
        bool GetUpFadeTimeByte3(C8BitActionParameter& ro) const { return GetParameter(12, ro); }
        bool SetUpFadeCurveTimePercent(C8BitActionParameter const& ro) { return SetParameter(13, ro); }
        bool GetUpFadeCurveTimePercent(C8BitActionParameter& ro) const { return GetParameter(13, ro); }
        bool SetUpFadeCurveTravelPercent(C8BitActionParameter const& ro) { return SetParameter(14, ro); }
        bool GetUpFadeCurveTravelPercent(C8BitActionParameter& ro) const { return GetParameter(14, ro); }
    };

    STORAGEUTILITIES_TYPED_RECORD(CTxMIDIAction, CTriggeredAction, ETRIGGERED_ACTION_TYPE_TX_MIDI)
    STORAGEUTILITIES_TYPED_RECORD(CTxGPIOAction, CTriggeredAction, ETRIGGERED_ACTION_TYPE_TX_GPIO)
    STORAGEUTILITIES_TYPED_RECORD(CInternalAutomationLastAction, CTriggeredAction, ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_LAST)
    STORAGEUTILITIES_TYPED_RECORD(CInternalAutomationNextAction, CTriggeredAction, ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_NEXT)
    STORAGEUTILITIES_TYPED_RECORD(CInternalAutomationReloadAction, CTriggeredAction, ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_RELOAD)
    STORAGEUTILITIES_TYPED_RECORD(CInternalAutomationRecallAction, CTriggeredAction, ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_RECALL)
    STORAGEUTILITIES_TYPED_RECORD(CInternalAutomationNoteAction, CTriggeredAction, ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_NOTE)
    STORAGEUTILITIES_TYPED_RECORD(CInternalAutomationCrossfadeAction, CTriggeredAction, ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_CROSSFADE)
}

#endif
