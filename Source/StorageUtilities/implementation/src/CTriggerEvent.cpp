#include "CTriggerEvent.h"

namespace StorageUtilities
{
    namespace
    {
        C8BitActionParameter EventIndex(unsigned short usIndex)
        {
            return C8BitActionParameter(usIndex);
        }
    }

    CTriggerEvent const CTriggerEvent::g_oBadTriggerEvent(ETRIGGER_EVENT_TYPE_NONE);
    C8BitActionParameter const CTriggerEvent::g_oPreEventMajorPointSceneMSB = EventIndex(1);
    C8BitActionParameter const CTriggerEvent::g_oPreEventMajorPointSceneLSB = EventIndex(2);
    C8BitActionParameter const CTriggerEvent::g_oPreEventMinorPointSceneMSB = EventIndex(3);
    C8BitActionParameter const CTriggerEvent::g_oPreEventMinorPointSceneLSB = EventIndex(4);
    C8BitActionParameter const CTriggerEvent::g_oPostEventMajorPointSceneMSB = EventIndex(5);
    C8BitActionParameter const CTriggerEvent::g_oPostEventMajorPointSceneLSB = EventIndex(6);
    C8BitActionParameter const CTriggerEvent::g_oPostEventMinorPointSceneMSB = EventIndex(7);
    C8BitActionParameter const CTriggerEvent::g_oPostEventMinorPointSceneLSB = EventIndex(8);

    C8BitActionParameter const CRxMIDIEventReference::g_oLineIOBoxNumber = EventIndex(101);
    C8BitActionParameter const CRxMIDIEventReference::g_oLineIOMidiPortNumber = EventIndex(102);
    C8BitActionParameter const CRxMIDIEventReference::g_oMidiChannelNumber = EventIndex(103);
    C8BitActionParameter const CRxMIDIEventReference::g_oMidiEventType = EventIndex(104);
    C8BitActionParameter const CRxMIDIEventReference::g_oMidiDataByteOne = EventIndex(105);

    C8BitActionParameter const CRxGPIOEventReference::g_oLineIOBoxNumber = EventIndex(101);
    C8BitActionParameter const CRxGPIOEventReference::g_oLineIOGpioPortNumber = EventIndex(102);
    C8BitActionParameter const CRxGPIOEventReference::g_oGpioContactNumber = EventIndex(103);
    C8BitActionParameter const CRxGPIOEventReference::g_oGpioEventType = EventIndex(104);

    CTriggerEvent::CTriggerEvent(ETriggerEventType eType)
    {
        Store(1UL, static_cast<unsigned long>(eType));
    }

    CTriggerEvent::CTriggerEvent(CTriggerEvent const& roRHS) : CMixedValueTypeMap()
    {
        try
        {
            ImportCopyOf(roRHS);
        }
        catch (PortableTypes::CPortableTypeException& roException)
        {
            roException.PushContext("[CTriggerEvent::CTriggerEvent]");
            throw;
        }
    }

    ETriggerEventType CTriggerEvent::GetEventType() const
    {
        unsigned long ulKind = 0;
        if (!Recall(1UL, ulKind) || ulKind < ETRIGGER_EVENT_TYPE_RX_MIDI || ulKind > ETRIGGER_EVENT_TYPE_INTERNAL)
            return ETRIGGER_EVENT_TYPE_NONE;
        return static_cast<ETriggerEventType>(ulKind);
    }

    bool CRxMIDIEventReference::SetMidiDataBytes(unsigned char const* pucBytes, unsigned long ulCount)
    {
        return m_bValid && m_poRecord->Store(Field(5), static_cast<void const*>(pucBytes), ulCount);
    }

    bool CRxMIDIEventReference::GetMidiDataBytes(unsigned char** ppucBytes, unsigned long& rulCount) const
    {
        if (!m_bValid)
            return false;
        void* pvBytes = nullptr;
        unsigned long ulCount = 0;
        if (!m_poRecord->Recall(Field(5), &pvBytes, ulCount))
            return false;
        *ppucBytes = static_cast<unsigned char*>(pvBytes);
        rulCount = ulCount;
        return true;
    }
}
