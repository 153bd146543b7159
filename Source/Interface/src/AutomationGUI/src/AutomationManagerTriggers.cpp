// The conversion between the GUI trigger rows and the stored trigger records, in both directions,
// kept in one place so that they stay each other's inverse.
#include "AutomationManager.h"

#include <memory>

#include "AutomationManagerInternal.h"

using AutomationManagerInternal::g_nAutomation;
using AutomationManagerInternal::g_nGeneral;
using AutomationManagerInternal::Log;
using namespace StorageUtilities;

namespace
{
    C8BitActionParameter Value(unsigned long ulValue)
    {
        return C8BitActionParameter(static_cast<unsigned char>(ulValue & 0xFFu));
    }

    // A literal parameter's byte; a missing parameter or an event index reads as 0.
    template <typename TGetter>
    unsigned long ReadByte(TGetter const& roGetter)
    {
        C8BitActionParameter oParameter;
        unsigned char ucValue = 0;
        if (roGetter(oParameter) && oParameter.RetrieveValue(ucValue))
            return ucValue;
        return 0;
    }

    void AddLogBytes(char const* pszPrefix, CMidiEventStorage const& roStorage, unsigned long ulStatus, unsigned long ulChannel)
    {
        unsigned long const ulCount = roStorage.m_ulMidiDataLength;
        if (ulCount != 1 && ulCount != 2)
            return;
        Log(1, g_nAutomation, "req %s midi command %x  \n", pszPrefix, static_cast<unsigned>(ulStatus));
        Log(1, g_nAutomation, "req %s midi channel %x  \n", pszPrefix, static_cast<unsigned>(ulChannel));
        Log(1, g_nAutomation, "req %s midi bytes 1 %x  \n", pszPrefix, roStorage.m_pMidiData[0]);
        if (ulCount == 2)
            Log(1, g_nAutomation, "req %s midi bytes 2 %x  \n", pszPrefix, roStorage.m_pMidiData[1]);
    }
}

void CAutomationManager::ConvertGlobalEventToTrigger(CGlobalEvent& roEvent, CTriggerEvent** ppoEvent, CTriggeredAction** ppoAction)
{
    // The event.
    if (roEvent.m_ulTriggerEventType == 2)
    {
        auto* poGpio = new CRxGPIOEvent();
        poGpio->SetLineIOBoxMask(roEvent.m_GPIOTriggerEventParams.m_ulLineIOBox);
        poGpio->SetLineIOPortMask(roEvent.m_GPIOTriggerEventParams.m_ulLineIOPort);
        poGpio->SetGpioContactMask(roEvent.m_GPIOTriggerEventParams.m_ulGpioContact);
        poGpio->SetGpioEventMask(roEvent.m_GPIOTriggerEventParams.m_ulGpioEventType);
        *ppoEvent = poGpio;
    }
    else if (roEvent.m_ulTriggerEventType == 1)
    {
        CMidiEventStorage const& roIn = roEvent.m_midiTriggerEventParams;
        auto* poMidi = new CRxMIDIEvent();
        Log(1, g_nAutomation, "setting Mask %x \n", static_cast<unsigned>(roIn.m_ulLineIOBox));
        poMidi->SetLineIOBoxMask(roIn.m_ulLineIOBox);
        poMidi->SetLineIOPortMask(0xFFFFFFFFUL);
        poMidi->SetMidiChannelMask(roIn.m_ulMidiChannel);
        poMidi->SetMidiStatusByte(static_cast<unsigned char>((roIn.m_ulMidiStatusByte >> 4) & 0x0Fu));
        Log(1, g_nAutomation, "req trigger midi %x %d bytes \n", roIn.m_ulMidiDataLength != 0 ? 1u : 0u, static_cast<int>(roIn.m_ulMidiDataLength));
        if (roIn.m_ulMidiDataLength > 0 && roIn.m_pMidiData != nullptr)
            poMidi->SetMidiDataBytes(roIn.m_pMidiData, roIn.m_ulMidiDataLength);
        AddLogBytes("trigger", roIn, roIn.m_ulMidiStatusByte, roIn.m_ulMidiChannel);
        *ppoEvent = poMidi;
    }
    else
    {
        auto* poInternal = new StorageUtilities::CInternalEvent();
        poInternal->SetEventMask(roEvent.m_ulInternalEventType);
        *ppoEvent = poInternal;
    }

    // The action.
    switch (roEvent.m_ulTriggeredEventType)
    {
    case 1:
    {
        CMidiEventStorage const& roOut = roEvent.m_midiTriggeredEventParams;
        auto* poMidi = new CTxMIDIAction();
        poMidi->SetLineIOBox(roOut.m_ulLineIOBox + 1);
        poMidi->SetLineIOPort(roOut.m_ulLineIOPort);
        poMidi->SetMidiChannel(Value((roOut.m_ulMidiChannel & 0xFFu) + 1));
        poMidi->SetMidiStatusByte(Value((roOut.m_ulMidiStatusByte >> 4) & 0x0Fu));
        unsigned long const ulCount = roOut.m_pMidiData != nullptr ? roOut.m_ulMidiDataLength : 0;
        Log(1, g_nAutomation, " triggered midi %x %d bytes \n", ulCount != 0 ? 1u : 0u, static_cast<int>(ulCount));
        AddLogBytes("triggered", roOut, roOut.m_ulMidiStatusByte, roOut.m_ulMidiChannel);
        T8BitActionParameterList oBytes;
        for (unsigned long ulIndex = 0; ulIndex < ulCount; ++ulIndex)
            oBytes.push_back(Value(roOut.m_pMidiData[ulIndex]));
        Log(1, g_nAutomation, " REQUEST triggered midi %x %d bytes \n", ulCount != 0 ? 1u : 0u, static_cast<int>(ulCount));
        poMidi->SetMidiDataBytes(oBytes);
        *ppoAction = poMidi;
        break;
    }
    case 2:
    {
        CGPIOEventStorage const& roOut = roEvent.m_GPIOTriggeredEventParams;
        auto* poGpio = new CTxGPIOAction();
        poGpio->SetLineIOBox(roOut.m_ulLineIOBox + 1);
        poGpio->SetLineIOPort(roOut.m_ulLineIOPort);
        poGpio->SetGpioContact(Value((roOut.m_ulGpioContact & 0xFFu) + 1));
        if (roOut.m_ulGpioEventType == 1 || roOut.m_ulGpioEventType == 2)
            poGpio->SetGpioEventType(Value(roOut.m_ulGpioEventType));
        *ppoAction = poGpio;
        break;
    }
    case 3: *ppoAction = new CInternalAutomationLastAction(); break;
    case 4: *ppoAction = new CInternalAutomationNextAction(); break;
    case 5: *ppoAction = new CInternalAutomationReloadAction(); break;
    case 6:
    {
        auto* poRecall = new CInternalAutomationRecallAction();
        poRecall->SetMajorPointSceneMSB(Value(0));
        poRecall->SetMajorPointSceneLSB(Value(static_cast<unsigned long>(ExtractMajorFromFloatString(roEvent.m_strSceneJump))));
        poRecall->SetMinorPointSceneMSB(Value(0));
        poRecall->SetMinorPointSceneLSB(Value(static_cast<unsigned long>(ExtractMinorFromFloatString(roEvent.m_strSceneJump))));
        *ppoAction = poRecall;
        break;
    }
    case 7:
    {
        auto* poNote = new CInternalAutomationNoteAction();
        poNote->SetNoteText(roEvent.m_strNotesEventNotes);
        *ppoAction = poNote;
        break;
    }
    case 8:
    {
        auto* poFade = new CInternalAutomationCrossfadeAction();
        poFade->SetControlAreaGroup(roEvent.m_ulControlAreaGroup);
        poFade->SetControlType(roEvent.m_ulControlType);
        unsigned long const ulDown = roEvent.m_ulDownFadeTime;
        poFade->SetDownFadeTimeByte0(Value(ulDown));
        poFade->SetDownFadeTimeByte1(Value(ulDown >> 8));
        poFade->SetDownFadeTimeByte2(Value(ulDown >> 16));
        poFade->SetDownFadeTimeByte3(Value(ulDown >> 24));
        poFade->SetDownFadeCurveTimePercent(Value(static_cast<unsigned long>(static_cast<long>(roEvent.m_dDownFadeCurveTimePercent))));
        poFade->SetDownFadeCurveTravelPercent(Value(static_cast<unsigned long>(static_cast<long>(roEvent.m_dDownFadeCurveTravelPercent))));
        unsigned long const ulUp = roEvent.m_ulUpFadeTime;
        poFade->SetUpFadeTimeByte0(Value(ulUp));
        poFade->SetUpFadeTimeByte1(Value(ulUp >> 8));
        poFade->SetUpFadeTimeByte2(Value(ulUp >> 16));
        poFade->SetUpFadeTimeByte3(Value(ulUp >> 24));
        poFade->SetUpFadeCurveTimePercent(Value(static_cast<unsigned long>(static_cast<long>(roEvent.m_dUpFadeCurveTimePercent))));
        poFade->SetUpFadeCurveTravelPercent(Value(static_cast<unsigned long>(static_cast<long>(roEvent.m_dUpFadeCurveTravelPercent))));
        *ppoAction = poFade;
        break;
    }
    default: *ppoAction = new CInternalAutomationNoteAction(); break;
    }
}

CGlobalEvent CAutomationManager::ConvertTriggerToGlobalEvent(CTriggerBase const& roTrigger, CStdStr<char> const& roScenePosition, bool bSceneTrigger)
{
    CGlobalEvent oEvent;
    // The records are read through their views, which need a modifiable record; reading changes nothing.
    CTriggerEvent& roStoredEvent = const_cast<CTriggerEvent&>(roTrigger.GetTriggerEvent());
    CTriggeredAction& roStoredAction = const_cast<CTriggeredAction&>(roTrigger.GetTriggeredAction());
    // A malformed record from the wire must not cost the rest of the list: whatever cannot be read
    // keeps its default.
    auto Tolerate = [&roScenePosition](char const* pszWhat, auto const& roRead) {
        try
        {
            roRead();
        }
        catch (PortableTypes::CPortableTypeException const&)
        {
            Log(1, g_nGeneral, "trigger of scene (%s): unreadable %s; left at its default\n", roScenePosition.c_str(), pszWhat);
        }
    };

    Tolerate("attributes", [&] {
        unsigned long ulID = 0;
        if (roTrigger.GetID(ulID))
            oEvent.m_nGlobalEventID = static_cast<int32_t>(ulID);
        std::string strName;
        if (roTrigger.GetName(strName))
            oEvent.m_strEventName = strName;
        bool bEnabled = false;
        if (roTrigger.GetEnabled(bEnabled))
            oEvent.m_bEnabled = bEnabled;
        unsigned long ulDelay = 0;
        if (roStoredAction.GetDelay(ulDelay))
            oEvent.m_unDelay = static_cast<uint32_t>(ulDelay);
    });
    oEvent.m_strSceneNumber = roScenePosition;
    Tolerate("event kind", [&] { oEvent.m_ulTriggerEventType = roStoredEvent.GetEventType(); });
    Tolerate("action kind", [&] { oEvent.m_ulTriggeredEventType = roStoredAction.GetActionType(); });

    Tolerate("event", [&] {
        switch (oEvent.m_ulTriggerEventType)
        {
        case 1:
        {
            CRxMIDIEventReference oMidi(roStoredEvent);
            CMidiEventStorage& roIn = oEvent.m_midiTriggerEventParams;
            unsigned long ulValue = 0;
            if (oMidi.GetLineIOBoxMask(ulValue))
                roIn.m_ulLineIOBox = static_cast<uint32_t>(ulValue);
            if (oMidi.GetLineIOPortMask(ulValue))
                roIn.m_ulLineIOPort = static_cast<uint32_t>(ulValue);
            if (oMidi.GetMidiChannelMask(ulValue))
                roIn.m_ulMidiChannel = static_cast<uint32_t>(ulValue);
            unsigned char ucStatus = 0;
            oMidi.GetMidiStatusByte(ucStatus);
            roIn.m_ulMidiStatusByte = static_cast<uint32_t>((ucStatus & 0x0Fu) << 4);
            unsigned char* pucBytes = nullptr;
            unsigned long ulCount = 0;
            if (oMidi.GetMidiDataBytes(&pucBytes, ulCount))
            {
                roIn.SetMidiData(reinterpret_cast<char const*>(pucBytes), ulCount);
                delete[] pucBytes;
            }
            break;
        }
        case 2:
        {
            CRxGPIOEventReference oGpio(roStoredEvent);
            CGPIOEventStorage& roIn = oEvent.m_GPIOTriggerEventParams;
            unsigned long ulValue = 0;
            if (oGpio.GetLineIOBoxMask(ulValue))
                roIn.m_ulLineIOBox = static_cast<uint32_t>(ulValue);
            if (oGpio.GetLineIOPortMask(ulValue))
                roIn.m_ulLineIOPort = static_cast<uint32_t>(ulValue);
            if (oGpio.GetGpioContactMask(ulValue))
                roIn.m_ulGpioContact = static_cast<uint32_t>(ulValue);
            if (oGpio.GetGpioEventMask(ulValue))
                roIn.m_ulGpioEventType = static_cast<uint32_t>(ulValue);
            break;
        }
        case 3:
        {
            unsigned long ulMask = 0;
            if (CInternalEventReference(roStoredEvent).GetEventMask(ulMask))
                oEvent.m_ulInternalEventType = static_cast<uint32_t>(ulMask);
            break;
        }
        default: break;
        }
    });

    Tolerate("action", [&] {
        switch (oEvent.m_ulTriggeredEventType)
        {
        case 1:
        {
            CTxMIDIActionReference oMidi(roStoredAction);
            CMidiEventStorage& roOut = oEvent.m_midiTriggeredEventParams;
            unsigned long ulValue = 0;
            oMidi.GetLineIOBox(ulValue);
            roOut.m_ulLineIOBox = static_cast<uint32_t>(ulValue - 1);
            ulValue = 0;
            oMidi.GetLineIOPort(ulValue);
            roOut.m_ulLineIOPort = static_cast<uint32_t>(ulValue);
            roOut.m_ulMidiChannel = static_cast<uint32_t>(ReadByte([&](C8BitActionParameter& ro) { return oMidi.GetMidiChannel(ro); }) - 1);
            roOut.m_ulMidiStatusByte =
                static_cast<uint32_t>((ReadByte([&](C8BitActionParameter& ro) { return oMidi.GetMidiStatusByte(ro); }) & 0x0Fu) << 4);
            // An action stored without its data-byte block sends no data bytes.
            T8BitActionParameterList oBytes;
            bool bRead = false;
            try
            {
                bRead = oMidi.GetMidiDataBytes(oBytes);
            }
            catch (PortableTypes::CPortableTypeException const&)
            {
                bRead = false;
            }
            if (bRead)
            {
                std::vector<char> acBytes;
                for (C8BitActionParameter const& roByte : oBytes)
                {
                    // An event-index byte keeps its place; it has no value the row could show.
                    unsigned char ucValue = 0;
                    roByte.RetrieveValue(ucValue);
                    acBytes.push_back(static_cast<char>(ucValue));
                }
                roOut.SetMidiData(acBytes.data(), static_cast<unsigned long>(acBytes.size()));
            }
            break;
        }
        case 2:
        {
            CTxGPIOActionReference oGpio(roStoredAction);
            CGPIOEventStorage& roOut = oEvent.m_GPIOTriggeredEventParams;
            unsigned long ulValue = 0;
            oGpio.GetLineIOBox(ulValue);
            roOut.m_ulLineIOBox = static_cast<uint32_t>(ulValue - 1);
            ulValue = 0;
            oGpio.GetLineIOPort(ulValue);
            roOut.m_ulLineIOPort = static_cast<uint32_t>(ulValue);
            roOut.m_ulGpioContact = static_cast<uint32_t>(ReadByte([&](C8BitActionParameter& ro) { return oGpio.GetGpioContact(ro); }) - 1);
            C8BitActionParameter oType;
            unsigned long ulType = 0;
            if (oGpio.GetGpioEventType(oType))
                ulType = oType.GetValue();
            if (bSceneTrigger)
                ulType = ulType == 1 || ulType == 2 ? ulType : 0;
            roOut.m_ulGpioEventType = static_cast<uint32_t>(ulType);
            break;
        }
        case 6:
        {
            CInternalAutomationRecallActionReference oRecall(roStoredAction);
            C8BitActionParameter oIgnored;
            oRecall.GetMajorPointSceneMSB(oIgnored);
            oRecall.GetMinorPointSceneMSB(oIgnored);
            unsigned long const ulMajor = ReadByte([&](C8BitActionParameter& ro) { return oRecall.GetMajorPointSceneLSB(ro); });
            unsigned long const ulMinor = ReadByte([&](C8BitActionParameter& ro) { return oRecall.GetMinorPointSceneLSB(ro); });
            oEvent.m_strSceneJump = GetStringPosition(static_cast<unsigned short>(ulMajor), static_cast<unsigned short>(ulMinor));
            break;
        }
        case 7:
        {
            std::string strText;
            if (CInternalAutomationNoteActionReference(roStoredAction).GetNoteText(strText))
                oEvent.m_strNotesEventNotes = strText;
            break;
        }
        case 8:
        {
            CInternalAutomationCrossfadeActionReference oFade(roStoredAction);
            unsigned long ulValue = 0;
            if (oFade.GetControlAreaGroup(ulValue))
                oEvent.m_ulControlAreaGroup = static_cast<uint32_t>(ulValue);
            ulValue = 0;
            if (oFade.GetControlType(ulValue))
                oEvent.m_ulControlType = static_cast<uint32_t>(ulValue);
            auto Byte = [&](bool (CInternalAutomationCrossfadeActionReference::*pfGet)(C8BitActionParameter&) const) {
                return ReadByte([&](C8BitActionParameter& ro) { return (oFade.*pfGet)(ro); });
            };
            typedef CInternalAutomationCrossfadeActionReference R;
            oEvent.m_ulDownFadeTime = static_cast<uint32_t>(Byte(&R::GetDownFadeTimeByte0) | (Byte(&R::GetDownFadeTimeByte1) << 8) |
                                                            (Byte(&R::GetDownFadeTimeByte2) << 16) | (Byte(&R::GetDownFadeTimeByte3) << 24));
            oEvent.m_ulUpFadeTime = static_cast<uint32_t>(Byte(&R::GetUpFadeTimeByte0) | (Byte(&R::GetUpFadeTimeByte1) << 8) |
                                                          (Byte(&R::GetUpFadeTimeByte2) << 16) | (Byte(&R::GetUpFadeTimeByte3) << 24));
            oEvent.m_dDownFadeCurveTimePercent = static_cast<double>(Byte(&R::GetDownFadeCurveTimePercent));
            oEvent.m_dDownFadeCurveTravelPercent = static_cast<double>(Byte(&R::GetDownFadeCurveTravelPercent));
            oEvent.m_dUpFadeCurveTimePercent = static_cast<double>(Byte(&R::GetUpFadeCurveTimePercent));
            oEvent.m_dUpFadeCurveTravelPercent = static_cast<double>(Byte(&R::GetUpFadeCurveTravelPercent));
            break;
        }
        default: break;
        }
    });
    return oEvent;
}
