// The automation event model and the scene record: descriptions, copying, equality, fired marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoListEvents.h"
#include "AutomationDataBase.h"

namespace
{
    CMidiEvent Midi(unsigned char ucCommand, unsigned char ucData1, unsigned char ucData2, unsigned char ucChannel, int nBox, bool bValid,
                    int nCount)
    {
        CMidiEvent oEvent;
        oEvent.SetEvent(0, nBox, ucCommand, ucData1, ucData2, ucChannel, "1", "Scene", 0);
        oEvent.m_bDataBytesValid = bValid;
        oEvent.m_nDataByteCount = nCount;
        return oEvent;
    }

    void SetBytes(CMidiEventStorage& roStorage, std::vector<char> const& roBytes)
    {
        roStorage.SetMidiData(roBytes.data(), static_cast<unsigned long>(roBytes.size()));
    }
}

TEST(EventModel, NoteNames)
{
    struct SCase
    {
        unsigned char ucNote;
        char const* pszName;
    };
    for (SCase const& roCase : std::vector<SCase>{{60, "C3"}, {0, "C-2"}, {127, "G8"}, {21, "A0"}, {61, "C#/Db3"}, {254, "A#/Bb-2"}})
        EXPECT_EQ(roCase.pszName, CMidiEvent::GetNoteName(roCase.ucNote)) << int(roCase.ucNote);
}

TEST(EventModel, MidiDescriptions)
{
    struct SCase
    {
        CMidiEvent oEvent;
        char const* pszText;
    };
    std::vector<SCase> const aoCases = {
        {Midi(0x90, 60, 100, 0, 2, true, 2), "Note On C3 Vel = 100 Ch 1  IO ID 3 "},
        {Midi(0x90, 60, 100, 0, 2, false, 2), "Note On  Ch 1  IO ID 3 "},
        {Midi(0x80, 21, 5, 15, 17, true, 1), "Note Off A0 Ch 16 FOH MIDI PORT"},
        {Midi(0xA0, 60, 7, 255, -1, true, 2), "Aftertouch C3 Press = 7 Ch  Any IO Any"},
        {Midi(0xB0, 1, 2, 0, 0, true, 2), "Control Change  Ch 1  IO ID 1 "},
        {Midi(0xC0, 9, 0, 0, 0, true, 1), "Program Change  Prog = 9 Ch 1  IO ID 1 "},
        {Midi(0xD0, 9, 0, 0, 0, true, 1), "Pressure  Press = 9 Ch 1  IO ID 1 "},
        {Midi(0xE0, 9, 0, 0, 0, true, 1), "Pitch Wheel  Ch 1  IO ID 1 "},
        {Midi(0x70, 9, 0, 0, 0, true, 1), "Unknown"},
        {Midi(0x91, 9, 0, 0, 0, true, 1), "Unknown"},
    };
    for (SCase const& roCase : aoCases)
        EXPECT_EQ(roCase.pszText, roCase.oEvent.GetEventDescription());
}

TEST(EventModel, TriggerDescriptions)
{
    auto Global = [](uint32_t ulTrigger, uint32_t ulAction) {
        CGlobalEvent oEvent;
        oEvent.m_ulTriggerEventType = ulTrigger;
        oEvent.m_ulTriggeredEventType = ulAction;
        return oEvent;
    };
    std::vector<std::pair<CGlobalEvent, char const*>> aoCases;

    CGlobalEvent oJump = Global(3, 6);
    oJump.m_ulInternalEventType = 3;
    oJump.m_strSceneJump = "3.00";
    aoCases.emplace_back(oJump, "On Scene Entry, Exit,  Jump To Scene 3.00");

    CGlobalEvent oMidi = Global(1, 1);
    oMidi.m_midiTriggerEventParams.m_ulLineIOBox = 0xFFFFFFFF;
    oMidi.m_midiTriggerEventParams.m_ulMidiChannel = 0x4;
    oMidi.m_midiTriggerEventParams.m_ulMidiStatusByte = 0x90;
    SetBytes(oMidi.m_midiTriggerEventParams, {60, 100});
    oMidi.m_midiTriggeredEventParams.m_ulLineIOBox = 17;
    oMidi.m_midiTriggeredEventParams.m_ulMidiChannel = 1;
    oMidi.m_midiTriggeredEventParams.m_ulMidiStatusByte = 0xC0;
    SetBytes(oMidi.m_midiTriggeredEventParams, {5});
    aoCases.emplace_back(oMidi, "On Receive MIDI, Note On C3 Vel = 100 Ch 3 IO Any Send Midi, Program Change  Prog = 5 Ch 2 FOH MIDI PORT");

    CGlobalEvent oNoBits = Global(1, 3);
    oNoBits.m_midiTriggerEventParams.m_ulLineIOBox = 1u << 20;
    oNoBits.m_midiTriggerEventParams.m_ulMidiStatusByte = 0xB0;
    aoCases.emplace_back(oNoBits, "On Receive MIDI, Control Change  Ch  Any IO Any Last");

    CGlobalEvent oGpio = Global(2, 2);
    oGpio.m_GPIOTriggerEventParams = {0xFFFFFFFF, 0xFFFFFFFF, 0x4, 1};
    oGpio.m_GPIOTriggeredEventParams = {3, 0, 1, 2};
    aoCases.emplace_back(oGpio, "On Receive GPIO, Contact 3 , High ,IO ID Any  GPO SendContact 2 , Low ,IO ID 4 ");
    CGlobalEvent oGpioBoth = Global(2, 4);
    oGpioBoth.m_GPIOTriggerEventParams = {0x2, 0, 0xFFFFFFFF, 2};
    aoCases.emplace_back(oGpioBoth, "On Receive GPIO, Contact Any , Low ,IO ID 2  Next");
    CGlobalEvent oGpioAny = Global(2, 5);
    oGpioAny.m_GPIOTriggerEventParams = {0xFFFFFFFF, 0, 0xFFFFFFFF, 1};
    aoCases.emplace_back(oGpioAny, "On Receive GPIO, Contact Any, High ,IO ID Any  Recall");

    CGlobalEvent oNotes = Global(3, 7);
    oNotes.m_ulInternalEventType = 4;
    oNotes.m_strNotesEventNotes = "Cue lights\rand sound";
    aoCases.emplace_back(oNotes, "On Scene Recall,  Notes - Cue lights...");
    CGlobalEvent oWhole = Global(9, 7);
    oWhole.m_strNotesEventNotes = "All of it";
    aoCases.emplace_back(oWhole, "unk Notes - All of it");

    CGlobalEvent oFade = Global(3, 8);
    oFade.m_ulControlType = 8;
    oFade.m_ulDownFadeTime = 1500;
    oFade.m_ulUpFadeTime = 70000;
    aoCases.emplace_back(oFade, "On Scene  Crossfade  Mute 1.500S -> 70.000S");
    CGlobalEvent oOdd = Global(3, 9);
    aoCases.emplace_back(oOdd, "On Scene   N/A");
    oOdd.m_ulTriggeredEventType = 8;
    oOdd.m_ulControlType = 9;
    aoCases.emplace_back(oOdd, "On Scene  Crossfade  Unknown 0.000S -> 0.000S");

    for (auto const& roCase : aoCases)
        EXPECT_EQ(roCase.second, roCase.first.GetEventDescription());
    EXPECT_EQ(-1, CGlobalEvent::MaskToInt(18, 1u << 18));
    EXPECT_EQ(17, CGlobalEvent::MaskToInt(18, 1u << 17));
}

TEST(EventModel, CopiesAndAssignments)
{
    CMidiEvent oSource = Midi(0x90, 1, 2, 3, 4, true, 2);
    oSource.m_nGlobalEventID = 77;
    oSource.m_nArrayndxID = 5;
    oSource.m_unDelay = 250;
    oSource.SetFiredTimeStamp(9);
    CMidiEvent const oCopy(oSource);
    EXPECT_EQ(oSource.GetEventDescription(), oCopy.GetEventDescription());
    EXPECT_EQ(250u, oCopy.m_unDelay);
    EXPECT_EQ(5, oCopy.m_nArrayndxID);
    EXPECT_FALSE(oCopy.m_bFired);
    EXPECT_EQ(0, oCopy.m_nSceneClockStamp);
    EXPECT_NE(77, oCopy.m_nGlobalEventID);

    CMidiEvent oAssigned;
    oAssigned.m_nGlobalEventID = 12;
    oAssigned.m_nSceneClockStamp = 13;
    oAssigned = oSource;
    EXPECT_TRUE(oAssigned.m_bFired);
    EXPECT_EQ(12, oAssigned.m_nGlobalEventID);
    EXPECT_EQ(13, oAssigned.m_nSceneClockStamp);

    CGlobalEvent oTrigger;
    oTrigger.m_nGlobalEventID = 3;
    SetBytes(oTrigger.m_midiTriggeredEventParams, {1, 2});
    oTrigger.SetFiredTimeStamp(40);
    CGlobalEvent oTriggerCopy(oTrigger);
    EXPECT_TRUE(oTriggerCopy == oTrigger);
    SetBytes(oTrigger.m_midiTriggeredEventParams, {9});
    EXPECT_EQ(2u, oTriggerCopy.m_midiTriggeredEventParams.m_ulMidiDataLength);
    EXPECT_FALSE(oTriggerCopy == oTrigger);
    CGlobalEvent oEmpty;
    oTriggerCopy = oEmpty;
    EXPECT_EQ(nullptr, oTriggerCopy.m_midiTriggeredEventParams.m_pMidiData);
    EXPECT_EQ(0u, oTriggerCopy.m_midiTriggeredEventParams.m_ulMidiDataLength);

    // Rows compare by delay alone.
    CMidiEvent oLater = Midi(0xB0, 0, 0, 0, 0, false, 0);
    oLater.m_unDelay = 300;
    EXPECT_TRUE(static_cast<CGenericAutoListEvent const&>(oSource) < oLater);
    oLater.m_unDelay = 250;
    EXPECT_TRUE(static_cast<CGenericAutoListEvent const&>(oSource) == oLater);
}

TEST(EventModel, FiredMarks)
{
    CGlobalEvent const oEvent;
    oEvent.SetFiredTimeStamp(1234);
    EXPECT_TRUE(oEvent.m_bFired);
    EXPECT_EQ(1234, oEvent.m_nSceneClockStamp);
    oEvent.ResetFired();
    EXPECT_FALSE(oEvent.m_bFired);
    EXPECT_EQ(0, oEvent.m_nSceneClockStamp);
}

TEST(SceneRecord, DefaultsAndCopies)
{
    CAutomationDataBase oRecord;
    EXPECT_EQ(0u, oRecord.m_ulPointSceneNumber);
    EXPECT_EQ("0", oRecord.m_strScenePosition);
    EXPECT_EQ("Scene Name", oRecord.m_strPointSceneName);
    EXPECT_EQ("No Notes", oRecord.m_strPointSceneNotes);
    EXPECT_FALSE(oRecord.m_bReadOnly || oRecord.m_bRehearsalExcluded || oRecord.m_bHasMidiEvents || oRecord.m_bHasGlobalEvents);

    oRecord.m_bHasMidiEvents = true;
    CAutomationDataBase oCopy(oRecord);
    EXPECT_TRUE(oCopy.m_bHasMidiEvents);
    EXPECT_TRUE(oCopy.m_aMidiEvents.empty());

    CGlobalEvent oTrigger;
    oTrigger.m_strEventName = "Go";
    oRecord.AddGlobalEvent(oTrigger);
    oRecord.AddMidiEvent(Midi(0x90, 1, 1, 0, 0, true, 2));
    oRecord.m_aGPIOEvents.Add(CGPIOEvent());
    oRecord.m_aInternalEvents.Add(CInternalEvent());
    oRecord.m_aPPCEvents.Add(CPPCEvent());
    oCopy.Copy(oRecord);
    EXPECT_TRUE(oCopy.m_bHasGlobalEvents);
    ASSERT_EQ(1, oCopy.m_aGlobalEvents.GetSize());
    EXPECT_EQ(1, oCopy.m_aMidiEvents.GetSize());
    EXPECT_EQ(1, oCopy.m_aGPIOEvents.GetSize());
    EXPECT_EQ(1, oCopy.m_aInternalEvents.GetSize());
    EXPECT_EQ(1, oCopy.m_aPPCEvents.GetSize());
    oCopy.m_aGlobalEvents[0].m_strEventName = "Changed";
    EXPECT_EQ("Go", oRecord.m_aGlobalEvents[0].m_strEventName);
}
