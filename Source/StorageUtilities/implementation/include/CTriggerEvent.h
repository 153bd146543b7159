#ifndef STORAGEUTILITIES_CTRIGGEREVENT_H
#define STORAGEUTILITIES_CTRIGGEREVENT_H

#include "C8BitActionParameter.h"
#include "CIndexedData.h"
#include "CRecordReference.h"

namespace StorageUtilities
{
    enum ETriggerEventType : unsigned long
    {
        ETRIGGER_EVENT_TYPE_NONE = 0,
        ETRIGGER_EVENT_TYPE_RX_MIDI = 1,
        ETRIGGER_EVENT_TYPE_RX_GPIO = 2,
        ETRIGGER_EVENT_TYPE_INTERNAL = 3
    };

    // The condition half of a trigger: a typed value map whose kind 0, field 1 names the event kind
    // (unsigned 32-bit) and whose other entries are the kind's parameters under (kind << 16) |
    // field. It travels exactly as its map.
    class CTriggerEvent : public CMixedValueTypeMap
    {
    public:
        typedef ETriggerEventType EKind;

        // An event whose kind entry holds 0: what a typed event copies from an invalid view.
        static CTriggerEvent const g_oBadTriggerEvent;
        // Event byte indices: an action parameter holding one of these refers to that byte of the
        // triggering event (the point scene numbers before and after a scene event).
        static C8BitActionParameter const g_oPreEventMajorPointSceneMSB;
        static C8BitActionParameter const g_oPreEventMajorPointSceneLSB;
        static C8BitActionParameter const g_oPreEventMinorPointSceneMSB;
        static C8BitActionParameter const g_oPreEventMinorPointSceneLSB;
        static C8BitActionParameter const g_oPostEventMajorPointSceneMSB;
        static C8BitActionParameter const g_oPostEventMajorPointSceneLSB;
        static C8BitActionParameter const g_oPostEventMinorPointSceneMSB;
        static C8BitActionParameter const g_oPostEventMinorPointSceneLSB;

        CTriggerEvent() = default;
        explicit CTriggerEvent(ETriggerEventType eType);
        CTriggerEvent(CTriggerEvent const& roRHS);
        CTriggerEvent& operator=(CTriggerEvent const& roRHS) = default;
        ~CTriggerEvent() override = default;

        // The stored kind when it is 1, 2 or 3; otherwise (absent or any other value) 0.
        ETriggerEventType GetEventType() const;

        static CTriggerEvent const& BadRecord() { return g_oBadTriggerEvent; }
    };

    class CRxMIDIEvent;
    class CRxGPIOEvent;
    class CInternalEvent;

    // View of a received-MIDI event (kind 1).
    class CRxMIDIEventReference : public CRecordReference<CTriggerEvent, ETRIGGER_EVENT_TYPE_RX_MIDI>
    {
    public:
        static C8BitActionParameter const g_oLineIOBoxNumber;
        static C8BitActionParameter const g_oLineIOMidiPortNumber;
        static C8BitActionParameter const g_oMidiChannelNumber;
        static C8BitActionParameter const g_oMidiEventType;
        static C8BitActionParameter const g_oMidiDataByteOne;

        explicit CRxMIDIEventReference(CTriggerEvent& roEvent) : CRecordReference(roEvent) {}
        CRxMIDIEventReference(CRxMIDIEvent& roEvent);

        bool SetLineIOBoxMask(unsigned long ulMask) { return SetField(1, ulMask); }
        bool GetLineIOBoxMask(unsigned long& rulMask) const { return GetField(1, rulMask); }
        bool SetLineIOPortMask(unsigned long ulMask) { return SetField(2, ulMask); }
        bool GetLineIOPortMask(unsigned long& rulMask) const { return GetField(2, rulMask); }
        bool SetMidiChannelMask(unsigned long ulMask) { return SetField(3, ulMask); }
        bool GetMidiChannelMask(unsigned long& rulMask) const { return GetField(3, rulMask); }
        bool SetMidiStatusByte(unsigned char ucStatus) { return SetField(4, ucStatus); }
        bool GetMidiStatusByte(unsigned char& rucStatus) const { return GetField(4, rucStatus); }
        // A copy of the bytes; false (old block kept) for a null pointer or a zero count.
        bool SetMidiDataBytes(unsigned char const* pucBytes, unsigned long ulCount);
        // A new array copy (freed by the caller with delete[]); with no block stored, null and 0.
        bool GetMidiDataBytes(unsigned char** ppucBytes, unsigned long& rulCount) const;
    };

    // View of a received-GPIO event (kind 2).
    class CRxGPIOEventReference : public CRecordReference<CTriggerEvent, ETRIGGER_EVENT_TYPE_RX_GPIO>
    {
    public:
        static constexpr unsigned long g_ulGpioTransitionHighEvent = 1;
        static constexpr unsigned long g_ulGpioTransitionLowEvent = 2;

        static C8BitActionParameter const g_oLineIOBoxNumber;
        static C8BitActionParameter const g_oLineIOGpioPortNumber;
        static C8BitActionParameter const g_oGpioContactNumber;
        static C8BitActionParameter const g_oGpioEventType;

        explicit CRxGPIOEventReference(CTriggerEvent& roEvent) : CRecordReference(roEvent) {}
        CRxGPIOEventReference(CRxGPIOEvent& roEvent);

        bool SetLineIOBoxMask(unsigned long ulMask) { return SetField(1, ulMask); }
        bool GetLineIOBoxMask(unsigned long& rulMask) const { return GetField(1, rulMask); }
        bool SetLineIOPortMask(unsigned long ulMask) { return SetField(2, ulMask); }
        bool GetLineIOPortMask(unsigned long& rulMask) const { return GetField(2, rulMask); }
        bool SetGpioContactMask(unsigned long ulMask) { return SetField(3, ulMask); }
        bool GetGpioContactMask(unsigned long& rulMask) const { return GetField(3, rulMask); }
        bool SetGpioEventMask(unsigned long ulMask) { return SetField(4, ulMask); }
        bool GetGpioEventMask(unsigned long& rulMask) const { return GetField(4, rulMask); }
    };

    // View of an internal automation event (kind 3): bit 0 scene entry, bit 1 exit, bit 2 recall.
    class CInternalEventReference : public CRecordReference<CTriggerEvent, ETRIGGER_EVENT_TYPE_INTERNAL>
    {
    public:
        explicit CInternalEventReference(CTriggerEvent& roEvent) : CRecordReference(roEvent) {}
        CInternalEventReference(CInternalEvent& roEvent);

        bool SetEventMask(unsigned long ulMask) { return SetField(1, ulMask); }
        bool GetEventMask(unsigned long& rulMask) const { return GetField(1, rulMask); }
    };

    STORAGEUTILITIES_TYPED_RECORD(CRxMIDIEvent, CTriggerEvent, ETRIGGER_EVENT_TYPE_RX_MIDI)
    STORAGEUTILITIES_TYPED_RECORD(CRxGPIOEvent, CTriggerEvent, ETRIGGER_EVENT_TYPE_RX_GPIO)
    STORAGEUTILITIES_TYPED_RECORD(CInternalEvent, CTriggerEvent, ETRIGGER_EVENT_TYPE_INTERNAL)
}

#endif
