// Trigger events, triggered actions, trigger records and control area groups: their typed views
// and the byte forms the console's automation service shares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CControlAreaGroup.h"
#include "CTriggerRecords.h"
#include "StoredBytes.h"

using namespace StorageUtilities;
using namespace StoredBytes;

TEST(TriggerEvents, ViewsAreValidOnlyForTheirOwnKind)
{
    CRxMIDIEvent oMidi;
    EXPECT_TRUE(oMidi.IsValidReference());
    EXPECT_EQ(ETRIGGER_EVENT_TYPE_RX_MIDI, oMidi.GetEventType());
    std::string const oBefore = Write(oMidi);
    CRxGPIOEventReference oWrong(oMidi);
    EXPECT_FALSE(oWrong.IsValidReference());
    EXPECT_FALSE(oWrong.SetGpioContactMask(1));
    unsigned long ulMask = 7;
    EXPECT_FALSE(oWrong.GetGpioContactMask(ulMask));
    EXPECT_EQ(oBefore, Write(oMidi));
    EXPECT_EQ(&static_cast<CTriggerEvent&>(oMidi), &static_cast<CTriggerEvent&>(oWrong));

    CTriggerEvent oPlain;
    EXPECT_EQ(ETRIGGER_EVENT_TYPE_NONE, oPlain.GetEventType());
    EXPECT_FALSE(CRxMIDIEventReference(oPlain).IsValidReference());
    EXPECT_FALSE(CRxGPIOEventReference(oPlain).IsValidReference());
    EXPECT_FALSE(CInternalEventReference(oPlain).IsValidReference());
    oPlain.Store(1UL, 7UL);
    EXPECT_EQ(ETRIGGER_EVENT_TYPE_NONE, oPlain.GetEventType());

    // A typed event made from an invalid view copies the bad event: kind 0 and an invalid view.
    CInternalEvent oFromBad{CInternalEventReference(oMidi)};
    EXPECT_FALSE(oFromBad.IsValidReference());
    unsigned long ulKind = 9;
    ASSERT_TRUE(oFromBad.Recall(1UL, ulKind));
    EXPECT_EQ(0UL, ulKind);
    // A view made over a typed event takes its view over; a typed event made from a valid view copies.
    CRxMIDIEventReference oView(oMidi);
    EXPECT_TRUE(oView.IsValidReference());
    CRxMIDIEvent oFromView{oView};
    EXPECT_TRUE(oFromView.IsValidReference());
}

TEST(TriggerEvents, AKindCutShortMakesEveryViewInvalid)
{
    // Imported bytes whose kind block holds fewer bytes than the kind's word.
    std::string const oBlob = StoredBytes::B({0, 0, 0, 0x1a, 0, 0, 0, 2, 0x0a, 0, 0, 1, 0, 0, 0, 0, 3, 0, 4,
                                              0, 3, 0, 0, 0x0a, 1, 0, 0, 0, 0, 4, 0, 0, 0, 5});
    StorageUtilities::CTriggerEvent oEvent;
    oEvent.ImportData(oBlob.data(), static_cast<unsigned long>(oBlob.size()));
    unsigned long ulKind = 0;
    EXPECT_THROW(oEvent.Recall(1UL, ulKind), PortableTypes::CPortableTypeException) << "the bytes do cut the kind short";
    EXPECT_NO_THROW({
        EXPECT_FALSE(StorageUtilities::CRxMIDIEventReference(oEvent).IsValidReference());
        EXPECT_FALSE(StorageUtilities::CRxGPIOEventReference(oEvent).IsValidReference());
        EXPECT_FALSE(StorageUtilities::CInternalEventReference(oEvent).IsValidReference());
    });
}

TEST(TriggerEvents, ParametersTravelUnderKindAndFieldKeys)
{
    CRxMIDIEvent oMidi;
    ASSERT_TRUE(oMidi.SetMidiStatusByte(0x09));
    EXPECT_EQ(B({0x09}), Block(oMidi, 0x04010004UL));
    unsigned long ulWrongType = 0;
    EXPECT_FALSE(oMidi.Recall((1UL << 16) | 4, ulWrongType));

    CRxGPIOEvent oGpio;
    ASSERT_TRUE(oGpio.SetGpioContactMask(0x80));
    EXPECT_EQ(B({0, 0, 0, 0x80}), Block(oGpio, 0x0A020003UL));

    CInternalEvent oInternal;
    ASSERT_TRUE(oInternal.SetEventMask(5));
    EXPECT_EQ(B({0, 0, 0, 0x1A, 0, 0, 0, 2, 0x0A, 0, 0, 1, 0, 0, 0, 0, 4, 0, 0, 0, 3, 0x0A, 3, 0, 1, 0, 0, 0, 0, 4, 0, 0, 0, 5}),
              Write(oInternal));
}

TEST(TriggerEvents, CopiesOwnTheirDataBytes)
{
    CRxMIDIEvent oFirst;
    unsigned char const aucBytes[3] = {1, 2, 3};
    ASSERT_TRUE(oFirst.SetMidiDataBytes(aucBytes, 3));
    EXPECT_FALSE(oFirst.SetMidiDataBytes(nullptr, 3));
    CRxMIDIEvent oCopy(oFirst);
    unsigned char const aucOther[1] = {9};
    ASSERT_TRUE(oCopy.SetMidiDataBytes(aucOther, 1));
    unsigned char* pucBytes = nullptr;
    unsigned long ulCount = 0;
    ASSERT_TRUE(oFirst.GetMidiDataBytes(&pucBytes, ulCount));
    EXPECT_EQ(B({1, 2, 3}), std::string(reinterpret_cast<char*>(pucBytes), ulCount));
    delete[] pucBytes;
    CRxMIDIEvent oNone;
    pucBytes = reinterpret_cast<unsigned char*>(&ulCount);
    ASSERT_TRUE(oNone.GetMidiDataBytes(&pucBytes, ulCount));
    EXPECT_EQ(nullptr, pucBytes);
    EXPECT_EQ(0UL, ulCount);
}

TEST(TriggeredActions, ParameterForms)
{
    C8BitActionParameter const oIndex(static_cast<unsigned short>(5));
    C8BitActionParameter const oValue(static_cast<unsigned char>(5));
    C8BitActionParameter oWrite(oIndex);
    EXPECT_EQ(B({0x80, 0x05}), Write(oWrite));
    oWrite = oValue;
    EXPECT_EQ(B({0x00, 0x05}), Write(oWrite));
    unsigned short usIndex = 0;
    unsigned char ucValue = 0;
    EXPECT_TRUE(oIndex.RetrieveEventIndex(usIndex));
    EXPECT_EQ(5, usIndex);
    EXPECT_FALSE(oIndex.RetrieveValue(ucValue));
    EXPECT_TRUE(oValue.RetrieveValue(ucValue));
    EXPECT_EQ(5, ucValue);
    EXPECT_FALSE(oValue.RetrieveEventIndex(usIndex));

    C8BitActionParameter const oLiteral3(static_cast<unsigned char>(3));
    C8BitActionParameter const oIndex1(static_cast<unsigned short>(1));
    EXPECT_FALSE(oLiteral3 < oIndex1);
    EXPECT_FALSE(oLiteral3 <= oIndex1);
    EXPECT_FALSE(oLiteral3 > oIndex1);
    EXPECT_FALSE(oLiteral3 >= oIndex1);
    EXPECT_FALSE(oLiteral3 == oIndex1);
    EXPECT_TRUE(oIndex1 < C8BitActionParameter(static_cast<unsigned short>(2)));
    EXPECT_EQ(104, CRxMIDIEventReference::g_oMidiEventType.GetValue() & 0x7FFF);
    EXPECT_FALSE(CTriggerEvent::g_oPostEventMinorPointSceneLSB.IsValue());
}

TEST(TriggeredActions, MidiDataBytesAreASerialisedParameterList)
{
    CTxMIDIAction oAction;
    T8BitActionParameterList oBytes;
    oBytes.push_back(C8BitActionParameter(static_cast<unsigned char>(0x3C)));
    oBytes.push_back(C8BitActionParameter(static_cast<unsigned char>(0x64)));
    oBytes.push_back(CRxMIDIEventReference::g_oMidiDataByteOne);
    ASSERT_TRUE(oAction.SetMidiDataBytes(oBytes));
    EXPECT_EQ(B({0, 0, 0, 6, 0, 0, 0, 3, 0, 0x3C, 0, 0x64, 0x80, 105}), Block(oAction, 0x10010005UL));

    T8BitActionParameterList oRead;
    oRead.push_back(C8BitActionParameter(static_cast<unsigned char>(1)));
    ASSERT_TRUE(oAction.GetMidiDataBytes(oRead));
    ASSERT_EQ(3u, oRead.size());
    EXPECT_TRUE(oRead.back() == CRxMIDIEventReference::g_oMidiDataByteOne);

    ASSERT_TRUE(oAction.SetMidiDataBytes(T8BitActionParameterList()));
    EXPECT_EQ(B({0, 0, 0, 0, 0, 0, 0, 0}), Block(oAction, 0x10010005UL));
    // Without a data-byte block the stored action cannot be decoded.
    CTxMIDIAction oEmpty;
    EXPECT_THROW(oEmpty.GetMidiDataBytes(oRead), PortableTypes::CPortableTypeException);
}

TEST(TriggeredActions, KindsDelaysAndViews)
{
    CTriggeredAction oPlain;
    unsigned long ulDelay = 3;
    EXPECT_EQ(ETRIGGERED_ACTION_TYPE_NONE, oPlain.GetActionType());
    EXPECT_FALSE(oPlain.GetDelay(ulDelay));

    CInternalAutomationCrossfadeAction oCrossfade;
    EXPECT_EQ(ETRIGGERED_ACTION_TYPE_INTERNAL_AUTOMATION_CROSSFADE, oCrossfade.GetActionType());
    std::string const oBefore = Write(oCrossfade);
    CInternalAutomationNoteActionReference oNoteView(oCrossfade);
    EXPECT_FALSE(oNoteView.SetNoteText("x"));
    EXPECT_EQ(oBefore, Write(oCrossfade));
    ASSERT_TRUE(oCrossfade.SetControlType(CControlAreaGroup::ECONTROL_TYPE_MUTE));
    EXPECT_EQ(B({0, 0, 0, 8}), Block(oCrossfade, 0x0A080002UL));

    CInternalAutomationRecallAction oFromBad{CInternalAutomationRecallActionReference(oCrossfade)};
    unsigned long ulKind = 9;
    ASSERT_TRUE(oFromBad.Recall(1UL, ulKind));
    EXPECT_EQ(0UL, ulKind);
    EXPECT_FALSE(oFromBad.IsValidReference());

    CInternalAutomationNextAction oNext;
    ASSERT_TRUE(oNext.SetDelay(1000));
    EXPECT_EQ(B({0, 0, 0, 0x1A, 0, 0, 0, 2, 0x0A, 0, 0, 1, 0, 0, 0, 0, 4, 0, 0, 0, 4, 0x0A, 0, 0, 2, 0, 0, 0, 0, 4, 0, 0, 3, 0xE8}),
              Write(oNext));
    for (unsigned long ulType = 3; ulType <= 5; ++ulType)
    {
        CTriggeredAction oAction(static_cast<ETriggeredActionType>(ulType));
        EXPECT_TRUE(oAction.SetDelay(ulType));
        EXPECT_TRUE(oAction.GetDelay(ulDelay));
        EXPECT_EQ(ulType, ulDelay);
    }

    // A parameter keeps its form through storing and recalling.
    CInternalAutomationRecallAction oRecall;
    ASSERT_TRUE(oRecall.SetMajorPointSceneLSB(CTriggerEvent::g_oPostEventMajorPointSceneLSB));
    C8BitActionParameter oRead;
    ASSERT_TRUE(oRecall.GetMajorPointSceneLSB(oRead));
    EXPECT_TRUE(oRead == CTriggerEvent::g_oPostEventMajorPointSceneLSB);
}

TEST(TriggerRecords, FormsOfAWholeTrigger)
{
    CGlobalTrigger oDefault;
    EXPECT_EQ(B({0, 0, 0, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Write(oDefault));
    unsigned long ulID = 5;
    std::string oName;
    bool bEnabled = false;
    EXPECT_FALSE(oDefault.GetName(oName));
    EXPECT_FALSE(oDefault.GetEnabled(bEnabled));

    CInternalEvent oEvent;
    oEvent.SetEventMask(1);
    CInternalAutomationNoteAction oAction;
    oAction.SetNoteText("Go");
    CGlobalTrigger oGlobal("T", true, oEvent, oAction);
    CSceneTrigger oScene("T", true, oEvent, oAction);
    ASSERT_TRUE(oGlobal.GetID(ulID));
    EXPECT_EQ(0UL, ulID);
    EXPECT_EQ(Write(oGlobal), Write(oScene));
    // The attribute map lists enabled, id and name, in key order.
    std::string const oBytes = Write(oGlobal);
    EXPECT_EQ(B({0x01, 0, 0, 3, 0, 0, 0, 0, 1, 1, 0x0A, 0, 0, 1, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0x0F, 0, 0, 2, 0, 0, 0, 0, 5, 0, 0, 0, 1, 'T'}),
              oBytes.substr(12, 37));

    CGlobalTrigger oCopy(oGlobal);
    CInternalEventReference(oGlobal.GetTriggerEvent()).SetEventMask(4);
    EXPECT_NE(Write(oCopy), Write(oGlobal));
    unsigned long ulMask = 0;
    EXPECT_TRUE(CInternalEventReference(oCopy.GetTriggerEvent()).GetEventMask(ulMask));
    EXPECT_EQ(1UL, ulMask);
}

TEST(ControlAreaGroups, MembersAreBitsOfGrowingFields)
{
    CControlAreaGroup oGroup;
    ASSERT_TRUE(oGroup.SetInclusion(CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, 9, true));
    auto const& roMap = oGroup.GetInternalRepresentation();
    ASSERT_EQ(1u, roMap.size());
    EXPECT_EQ(B({0, 1}), std::string(reinterpret_cast<char const*>(roMap.begin()->second->GetData()), roMap.begin()->second->GetNumberOfBytes()));
    EXPECT_TRUE(oGroup.GetInclusion(CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, 9));
    EXPECT_FALSE(oGroup.GetInclusion(CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, 17));
    EXPECT_TRUE(oGroup.IsAreaIncluded(CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL));
    ASSERT_TRUE(oGroup.SetInclusion(CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, 9, false));
    EXPECT_TRUE(oGroup.IsEmpty());
    EXPECT_EQ(B({0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Write(oGroup));
    EXPECT_TRUE(oGroup.SetInclusion(CControlAreaGroup::ECONTROL_AREA_MASTERS, 2, false));
    EXPECT_TRUE(oGroup.IsEmpty());
    EXPECT_FALSE(oGroup.SetInclusion(static_cast<CControlAreaGroup::EControlArea>(6), 1, true));
    EXPECT_FALSE(oGroup.SetInclusion(CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, 0, true));
    EXPECT_TRUE(oGroup.IsEmpty());

    oGroup.SetInclusion(CControlAreaGroup::ECONTROL_AREA_SUB_MIXES, 3, true);
    oGroup.SetInclusion(CControlAreaGroup::ECONTROL_AREA_SUB_MIXES, 20, true);
    EXPECT_EQ(3UL, oGroup.GetInternalRepresentation().begin()->second->GetNumberOfBytes());
    EXPECT_TRUE(oGroup.GetInclusion(CControlAreaGroup::ECONTROL_AREA_SUB_MIXES, 3));
    oGroup.ClearAreaInclusion(CControlAreaGroup::ECONTROL_AREA_SUB_MIXES);
    EXPECT_TRUE(oGroup.IsEmpty());

    CControlAreaGroup oSmall("A");
    oSmall.SetID(3);
    oSmall.SetInclusion(CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, 1, true);
    EXPECT_EQ(B({0, 0, 0, 0x19, 0, 0, 0, 3, 0, 0, 0, 1, 0x41, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1}), Write(oSmall));
}

TEST(ControlAreaGroups, OverlapsAndTheirResolution)
{
    CControlAreaGroup oFive, oAuxFive, oOneTwo, oTwo;
    oFive.SetInclusion(CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, 5, true);
    oAuxFive.SetInclusion(CControlAreaGroup::ECONTROL_AREA_AUX_RETURNS, 5, true);
    oOneTwo.SetInclusion(CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, 1, true);
    oOneTwo.SetInclusion(CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, 2, true);
    oTwo.SetInclusion(CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, 2, true);
    CControlAreaGroup oAlsoFive(oFive);
    EXPECT_TRUE(oFive.Overlaps(oAlsoFive));
    EXPECT_FALSE(oFive.Overlaps(oAuxFive));
    EXPECT_TRUE(oOneTwo.ResolveOverlap(oTwo));
    EXPECT_TRUE(oOneTwo.GetInclusion(CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, 1));
    EXPECT_FALSE(oOneTwo.GetInclusion(CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, 2));
    EXPECT_FALSE(oOneTwo.ResolveOverlap(oTwo));

    EXPECT_EQ("ECONTROL_AREA_VCA_GROUPS", CControlAreaGroup::ConvertControlAreaToString(5));
    EXPECT_EQ("<UNKNOWN>", CControlAreaGroup::ConvertControlAreaToString(6));
    EXPECT_EQ("ECONTROL_TYPE_MUTE", CControlAreaGroup::ConvertControlTypeToString(8));
    EXPECT_EQ("<UNKNOWN>", CControlAreaGroup::ConvertControlTypeToString(9));
}
