// The request builder: what each request type puts on the wire, read back from the bytes the
// client's transport sent, and the requests it refuses.
#include "AutomationTestSupport.h"
#include "MIDIStorage.h"
#include "PPCArray.h"

using namespace AutomationTest;
using M = CAutomationManager;

namespace
{
    struct Requests : public AutomationFixture
    {
        void SetUp() override
        {
            RefuseEverything(0x04020008UL);
            StartConnected();
        }

        // Runs the call and returns the bytes of the one request of the message id it sent. The wait
        // stops at the first copy; the pause after it lets a second copy come, which fails the call.
        std::string Sends(uint8_t ucID, std::function<bool()> const& rfCall)
        {
            size_t const uiBefore = Sent(ucID).size();
            EXPECT_TRUE(rfCall()) << int(ucID);
            if (!WaitFor([&] { return Sent(ucID).size() > uiBefore; }))
            {
                ADD_FAILURE() << "nothing sent with message id " << int(ucID);
                return std::string();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_EQ(uiBefore + 1, Sent(ucID).size()) << "copies sent with message id " << int(ucID);
            return Sent(ucID).back();
        }

        // A call that must be refused: false, and nothing more is sent.
        void Refused(std::function<bool()> const& rfCall, char const* pszWhat)
        {
            size_t const uiBefore = SentCount();
            EXPECT_FALSE(rfCall()) << pszWhat;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_EQ(uiBefore, SentCount()) << pszWhat;
        }

        CArray<CGlobalEvent, CGlobalEvent> Events(std::vector<uint32_t> const& roWords)
        {
            CArray<CGlobalEvent, CGlobalEvent> aoEvents;
            for (uint32_t ulWord : roWords)
            {
                CGlobalEvent oEvent;
                oEvent.m_ulTriggerEventType = ulWord;
                aoEvents.Add(oEvent);
            }
            return aoEvents;
        }
    };

    unsigned long Scene(unsigned ulMajor, unsigned ulMinor) { return (static_cast<unsigned long>(ulMajor) << 16) | ulMinor; }
}

TEST_F(Requests, PlainRequestTypesCarryTheirFields)
{
    {
        AS::CCopyPointToPointRequest oRequest;
        Read(Sends(50, [&] { return m_spoClient->AddCopySceneMsg("3.5", "7", "Copy"); }), oRequest);
        EXPECT_EQ(Scene(3, 50), oRequest.GetSourceSceneNumber());
        EXPECT_EQ(Scene(7, 0), oRequest.GetTargetSceneNumber());
        EXPECT_EQ("Copy", oRequest.GetTargetSceneName());
    }
    for (M::REQUEST_TYPE eType : {M::RT_CREATE_SHOW, M::RT_NEW_SHOW_OVERWRITE})
    {
        AS::CCreateShowRequest oRequest;
        Read(Sends(17, [&] { return m_spoClient->AddRequest(eType, 0, 0, "Tour.show"); }), oRequest);
        EXPECT_EQ("Tour.show", oRequest.GetName());
        EXPECT_EQ(eType == M::RT_NEW_SHOW_OVERWRITE, oRequest.GetOverwrite());
    }
    {
        AS::CDeletePointSceneRequest oRequest;
        Read(Sends(48, [&] { return m_spoClient->AddDeleteRequest("2.05"); }), oRequest);
        EXPECT_EQ(Scene(2, 5), oRequest.GetSceneNumber());
        EXPECT_TRUE(oRequest.GetUnexpandFlag());
    }
    {
        CArray<CStdStr<char>, CStdStr<char>> astrScenes;
        astrScenes.Add("4");
        astrScenes.Add("1.5");
        AS::CDeleteMultiplePointSceneRequest oRequest;
        Read(Sends(49, [&] { return m_spoClient->AddDeleteRequest(astrScenes); }), oRequest);
        ASSERT_EQ(2u, oRequest.GetSceneDeleteList().size());
        EXPECT_EQ(Scene(4, 0), oRequest.GetSceneDeleteList().front().GetSceneNumber());
        EXPECT_EQ(Scene(1, 50), oRequest.GetSceneDeleteList().back().GetSceneNumber());
        EXPECT_TRUE(oRequest.GetSceneDeleteList().back().GetUnexpandFlag());
    }
    {
        AS::CEnableMidiNavigationOutRequest oRequest;
        Read(Sends(29, [&] { return m_spoClient->AddRequest(M::RT_ENABLE_MIDI_NAVIGATION_OUT); }), oRequest);
        EXPECT_EQ(AS::g_ucMidiNavigationNoteOn, oRequest.GetMessageType());
        EXPECT_EQ(0, oRequest.GetMidiChannel());
    }
    {
        AS::CInsertPointSceneRequest oRequest;
        Read(Sends(46, [&] { return m_spoClient->AddRequest(M::RT_INSERT_POINT_SCENE, 0, 0, "New", "", 0, 0, "Notes"); }), oRequest);
        EXPECT_EQ("New", oRequest.GetSceneName());
        EXPECT_EQ("Notes", oRequest.GetSceneNotes());
        EXPECT_EQ(0UL, oRequest.GetSceneMidi().GetNumberOfBytes());
    }
    {
        AS::CRenamePointSceneRequest oRequest;
        Read(Sends(47, [&] { return m_spoClient->AddRenameMsg("5", "  Cue #1!"); }), oRequest);
        EXPECT_EQ(Scene(5, 0), oRequest.GetSceneNumber());
        EXPECT_EQ("  Cue #1!", oRequest.GetSceneName());
    }
    for (M::REQUEST_TYPE eType : {M::RT_STORE_POINT_SCENE, M::RT_STORE_POINT_SCENE_TO_NEXT})
    {
        AS::CStorePointSceneRequest oRequest;
        Read(Sends(45, [&] { return m_spoClient->AddRequest(eType, 0, 0, "Scene", "", 0, 0, "N"); }), oRequest);
        EXPECT_EQ(eType == M::RT_STORE_POINT_SCENE_TO_NEXT, oRequest.GetStoreToNext());
        EXPECT_EQ("Scene", oRequest.GetSceneName());
        EXPECT_EQ("N", oRequest.GetSceneNotes());
    }
    {
        AS::CAdjustJogRequest oRequest;
        Read(Sends(80, [&] { return m_spoClient->AddRequest(M::RT_ADJUST_JOG, 0, 0, "", "", 0, 0, "", 0x1FFFE); }), oRequest);
        EXPECT_EQ(-2, oRequest.GetJogClicks());
    }
    for (unsigned char ucSkip : {0, 1})
    {
        AS::CAssignRehearsalModeStatusRequest oRequest;
        Read(Sends(24, [&] { return m_spoClient->AddSkipRequest("6", ucSkip == 1); }), oRequest);
        EXPECT_EQ(Scene(6, 0), oRequest.GetSceneNumber());
        EXPECT_EQ(ucSkip != 1, oRequest.GetInclude());
    }
    for (bool bReadOnly : {true, false})
    {
        AS::CSetSceneMutabilityRequest oRequest;
        Read(Sends(58, [&] { return m_spoClient->AddSceneReadOnlyRequest("6", bReadOnly); }), oRequest);
        EXPECT_EQ(bReadOnly ? 0UL : 0xFFFFFFFFUL, oRequest.GetSceneMutability());
    }
    {
        AS::CAssignSceneListModeRequest oRequest;
        Read(Sends(27, [&] { return m_spoClient->AddCompressListMsg(true); }), oRequest);
        EXPECT_EQ(1, oRequest.GetSceneListMode());
    }
    {
        AS::CSetSceneNotesRequest oRequest;
        Read(Sends(54, [&] { return m_spoClient->AddUpdateNotesMsg("1", "Lights"); }), oRequest);
        EXPECT_EQ(Scene(1, 0), oRequest.GetSceneNumber());
        EXPECT_EQ("Lights", oRequest.GetSceneNotes());
    }
    {
        unsigned char* pucBlob = new unsigned char[4]{1, 2, 3, 4};
        PortableTypes::CDataPointer oPointer(pucBlob, 4, true);
        PortableTypes::CData oBlob(oPointer);
        AS::CSetSceneMidiRequest oRequest;
        Read(Sends(56, [&] { return m_spoClient->AddRequest(M::RT_SET_SCENE_MIDI, Scene(2, 0), 0, "", "", 0, 0, "", 0, -1, false, &oBlob); }), oRequest);
        EXPECT_EQ(4UL, oRequest.GetSceneMidi().GetNumberOfBytes());
    }
    {
        AS::CSaveShowAsRequest oRequest;
        Read(Sends(20, [&] { return m_spoClient->AddRequest(M::RT_SAVE_SHOW_AS_OVERWRITE, 0, 0, "Copy.show"); }), oRequest);
        EXPECT_EQ("Copy.show", oRequest.GetNewName());
        EXPECT_TRUE(oRequest.GetOverwrite());
    }
    // Requests without fields: the message id is what matters.
    struct SBare
    {
        M::REQUEST_TYPE eType;
        uint8_t ucID;
    };
    for (SBare const& roCase : std::vector<SBare>{{M::RT_RECALL_LAST_SCENE, 41}, {M::RT_RECALL_NOW_SCENE, 42}, {M::RT_RECALL_NEXT_SCENE, 43},
                                                  {M::RT_SAVE_SHOW, 19}, {M::RT_UNLOAD_SHOW, 21}, {M::RT_GET_AUTOMATION_STATE, 22},
                                                  {M::RT_INITIATE_STORE_REQUEST, 44}, {M::RT_DISABLE_MIDI_NAVIGATION_IN, 32},
                                                  {M::RT_LIST_CONTROL_GROUPS_REQUEST, 64}, {M::RT_EXPAND_POINT_SCENE, 52}})
        EXPECT_FALSE(Sends(roCase.ucID, [&] { return m_spoClient->AddRequest(roCase.eType); }).empty()) << int(roCase.ucID);
}

TEST_F(Requests, TheScenePointListGoesAfterTheGlobalTriggerList)
{
    size_t const uiBefore = SentCount();
    ASSERT_TRUE(m_spoClient->AddRequest(M::RT_LIST_POINT_SCENE_INDEX));
    ASSERT_TRUE(WaitFor([&] { return SentCount() >= uiBefore + 2; }));
    std::vector<std::string> const oSent = m_poSocket->Sent();
    EXPECT_EQ(68, ReadHeader(oSent[uiBefore]).ucMessageID);
    EXPECT_EQ(40, ReadHeader(oSent[uiBefore + 1]).ucMessageID);
    AS::CListPointSceneIndexRequest oRequest;
    Read(oSent[uiBefore + 1], oRequest);
    EXPECT_TRUE(oRequest.GetIncludeSceneNotes() && oRequest.GetIncludeSceneMidi() && oRequest.GetIncludeSceneMutability() &&
                oRequest.GetIncludeGlobalTriggerExclusions() && oRequest.GetIncludeSceneTriggers());
}

TEST_F(Requests, RemapRenumbersUpToOneHundredScenesAndKeepsLargerSets)
{
    CArray<CGlobalEvent, CGlobalEvent> aoThree = Events({uint32_t(Scene(9, 0)), uint32_t(Scene(2, 50)), uint32_t(Scene(5, 0))});
    AS::CRemapPointSceneIndexRequest oSmall;
    Read(Sends(76, [&] { return m_spoClient->AddRequest(M::RT_REMAP_MULTIPLE_POINT_SCENE, 0, 0, "", "", 0, 0, "", 0, -1, false, nullptr, 0, &aoThree); }),
         oSmall);
    std::vector<std::pair<unsigned long, unsigned long>> oPairs;
    for (auto const& roSpecification : oSmall.GetSceneRemappingList())
        oPairs.emplace_back(roSpecification.GetSourceSceneNumber(), roSpecification.GetTargetSceneNumber());
    EXPECT_EQ((std::vector<std::pair<unsigned long, unsigned long>>{{Scene(9, 0), Scene(1, 0)}, {Scene(2, 50), Scene(2, 0)}, {Scene(5, 0), Scene(3, 0)}}),
              oPairs);

    std::vector<uint32_t> aulScenes;
    for (unsigned n = 101; n >= 1; --n)
        aulScenes.push_back(static_cast<uint32_t>(Scene(n, 0)));
    CArray<CGlobalEvent, CGlobalEvent> aoMany = Events(aulScenes);
    AS::CRemapPointSceneIndexRequest oLarge;
    Read(Sends(76, [&] { return m_spoClient->AddRequest(M::RT_REMAP_MULTIPLE_POINT_SCENE, 0, 0, "", "", 0, 0, "", 0, -1, false, nullptr, 0, &aoMany); }),
         oLarge);
    ASSERT_EQ(101u, oLarge.GetSceneRemappingList().size());
    EXPECT_EQ(Scene(101, 0), oLarge.GetSceneRemappingList().front().GetSourceSceneNumber());
    EXPECT_EQ(Scene(1, 0), oLarge.GetSceneRemappingList().front().GetTargetSceneNumber());
    EXPECT_EQ(Scene(101, 0), oLarge.GetSceneRemappingList().back().GetTargetSceneNumber());
}

TEST_F(Requests, SceneTransformationsOfBothKinds)
{
    // Kind 1: [total length, S, S scenes, n, n selections] as little-endian words.
    uint32_t const aulWords[] = {0, 2, static_cast<uint32_t>(Scene(1, 0)), static_cast<uint32_t>(Scene(3, 50)), 3, 10, 20, 30};
    auto LittleEndian = [](uint32_t const* pulWords, size_t uiCount) {
        std::vector<unsigned char> aucBytes;
        for (size_t i = 0; i < uiCount; ++i)
            for (int nShift = 0; nShift < 32; nShift += 8)
                aucBytes.push_back(static_cast<unsigned char>((pulWords[i] >> nShift) & 0xFFu));
        return aucBytes;
    };
    unsigned char* pucBlock = new unsigned char[sizeof(aulWords)];
    std::vector<unsigned char> const aucWords = LittleEndian(aulWords, 8);
    std::memcpy(pucBlock, aucWords.data(), aucWords.size());
    PortableTypes::CDataPointer oPointer(pucBlock, sizeof(aulWords), true);
    PortableTypes::CData oBlock(oPointer);
    AS::CApplySceneTransformationRequest oKindOne;
    Read(Sends(60, [&] { return m_spoClient->AddRequest(M::RT_APPLY_SCENE_TRANSFORMATION_REQUEST, 0, 0, "", "", 0, 0, "", 1, -1, false, &oBlock); }),
         oKindOne);
    EXPECT_EQ(1UL, oKindOne.GetSceneTransformationType());
    ASSERT_EQ(2u, oKindOne.GetSceneList().size());
    EXPECT_EQ(Scene(3, 50), oKindOne.GetSceneList().back().GetValue());
    uint32_t const aulControl[] = {20, 3, 10, 20, 30};
    ASSERT_EQ(sizeof(aulControl), oKindOne.GetTransformationControlData().GetNumberOfBytes());
    std::vector<unsigned char> const aucControl = LittleEndian(aulControl, 5);
    EXPECT_EQ(0, std::memcmp(aucControl.data(), oKindOne.GetTransformationControlData().GetData(), aucControl.size()));

    // Counts beyond the block are cut to what it holds.
    uint32_t const aulLying[] = {0, 1000, static_cast<uint32_t>(Scene(2, 0))};
    unsigned char* pucLying = new unsigned char[sizeof(aulLying)];
    std::vector<unsigned char> const aucLying = LittleEndian(aulLying, 3);
    std::memcpy(pucLying, aucLying.data(), aucLying.size());
    PortableTypes::CDataPointer oLyingPointer(pucLying, sizeof(aulLying), true);
    PortableTypes::CData oLying(oLyingPointer);
    AS::CApplySceneTransformationRequest oCut;
    Read(Sends(60, [&] { return m_spoClient->AddRequest(M::RT_APPLY_SCENE_TRANSFORMATION_REQUEST, 0, 0, "", "", 0, 0, "", 1, -1, false, &oLying); }),
         oCut);
    EXPECT_EQ(1u, oCut.GetSceneList().size());
    EXPECT_EQ(8UL, oCut.GetTransformationControlData().GetNumberOfBytes());

    // Kind 2: the scenes and the parameter records.
    CArray<unsigned long, unsigned long> aulScenes;
    aulScenes.Add(Scene(4, 0));
    CPPCArray oRecords;
    oRecords.AddPacket(tPPCPacket(enPPCFaderMessage, enVirtualMicInputs, 2, 0));
    tPPCPacket oSwitch(enPPCSwitchMessage, enVirtualMicInputs, 2, 1);
    oSwitch.SetInt(0x01020304);
    oRecords.AddPacket(oSwitch);
    AS::CApplySceneTransformationRequest oKindTwo;
    Read(Sends(60, [&] { return m_spoClient->AddRequest(M::RT_APPLY_SCENE_TRANSFORMATION_REQUEST, 0, 0, "", "", 0, 0, "", 2, -1, false, nullptr, 0, nullptr,
                                                        &aulScenes, &oRecords); }),
         oKindTwo);
    EXPECT_EQ(2UL, oKindTwo.GetSceneTransformationType());
    EXPECT_EQ(1u, oKindTwo.GetSceneList().size());
    ASSERT_EQ(72UL, oKindTwo.GetTransformationControlData().GetNumberOfBytes());
    // The second record, every word little-endian: switch, inputs, path 2, parameter 1, value.
    uint32_t const aulSecond[] = {static_cast<uint32_t>(enPPCSwitchMessage), static_cast<uint32_t>(enVirtualMicInputs), 2, 1, 0x01020304};
    std::vector<unsigned char> const aucSecond = LittleEndian(aulSecond, 5);
    EXPECT_EQ(0, std::memcmp(aucSecond.data(), oKindTwo.GetTransformationControlData().GetData() + 36, aucSecond.size()));
    CPPCArray oNone;
    AS::CApplySceneTransformationRequest oEmpty;
    Read(Sends(60, [&] { return m_spoClient->AddRequest(M::RT_APPLY_SCENE_TRANSFORMATION_REQUEST, 0, 0, "", "", 0, 0, "", 2, -1, false, nullptr, 0, nullptr,
                                                        &aulScenes, &oNone); }),
         oEmpty);
    EXPECT_EQ(2UL, oEmpty.GetSceneTransformationType());
    EXPECT_TRUE(oEmpty.GetSceneList().empty());
    EXPECT_EQ(0UL, oEmpty.GetTransformationControlData().GetNumberOfBytes());
}

TEST_F(Requests, TriggerRequestsCarryTheConvertedTrigger)
{
    CArray<CGlobalEvent, CGlobalEvent> aoEvents;
    CGlobalEvent oEvent;
    oEvent.m_strEventName = "Go";
    oEvent.m_bEnabled = true;
    oEvent.m_nGlobalEventID = 42;
    oEvent.m_unDelay = 1500;
    oEvent.m_ulTriggerEventType = 3;
    oEvent.m_ulInternalEventType = 1;
    oEvent.m_ulTriggeredEventType = 7;
    oEvent.m_strNotesEventNotes = "Curtain";
    aoEvents.Add(oEvent);

    AS::CAddGlobalTriggerRequest oAdd;
    Read(Sends(65, [&] {
             m_spoClient->RequestGlobalEventSceneChange("", "", aoEvents, false);
             return true;
         }),
         oAdd);
    ASSERT_NE(nullptr, oAdd.GetGlobalTrigger());
    unsigned long ulID = 9, ulDelay = 0, ulMask = 0;
    std::string strName, strNote;
    EXPECT_TRUE(oAdd.GetGlobalTrigger()->GetID(ulID));
    EXPECT_EQ(0UL, ulID);
    EXPECT_TRUE(oAdd.GetGlobalTrigger()->GetName(strName));
    EXPECT_EQ("Go", strName);
    StorageUtilities::CTriggeredAction oAction(oAdd.GetGlobalTrigger()->GetTriggeredAction());
    EXPECT_TRUE(oAction.GetDelay(ulDelay));
    EXPECT_EQ(1500UL, ulDelay);
    EXPECT_TRUE(StorageUtilities::CInternalAutomationNoteActionReference(oAction).GetNoteText(strNote));
    EXPECT_EQ("Curtain", strNote);
    StorageUtilities::CTriggerEvent oStoredEvent(oAdd.GetGlobalTrigger()->GetTriggerEvent());
    EXPECT_TRUE(StorageUtilities::CInternalEventReference(oStoredEvent).GetEventMask(ulMask));
    EXPECT_EQ(1UL, ulMask);

    AS::CUpdateSceneTriggerRequest oUpdate;
    Read(Sends(73, [&] {
             m_spoClient->RequestGlobalEventPerSceneUpdate("12.5", "", aoEvents, false);
             return true;
         }),
         oUpdate);
    EXPECT_EQ(Scene(12, 50), oUpdate.GetSceneNumber());
    ASSERT_NE(nullptr, oUpdate.GetSceneTrigger());
    EXPECT_TRUE(oUpdate.GetSceneTrigger()->GetID(ulID));
    EXPECT_EQ(42UL, ulID);

    AS::CRemoveSceneTriggerRequest oRemove;
    Read(Sends(74, [&] {
             m_spoClient->RequestGlobalEventPerSceneRemove("3", "", aoEvents, false);
             return true;
         }),
         oRemove);
    EXPECT_EQ(Scene(3, 0), oRemove.GetSceneNumber());
    EXPECT_EQ(42UL, oRemove.GetSceneTriggerID());
}

TEST_F(Requests, ControlGroupRequestsAndTheirRefusals)
{
    TControlGroupNames oNames{{7, "Strings"}, {9, "Brass"}};
    TControlGroupInclusions oMembers;
    oMembers.insert({7, (4 << 16) | 1});    // input channel 5
    oMembers.insert({7, (17 << 16) | 10});  // VCA 18
    oMembers.insert({7, (0 << 16) | 7});    // path type 7 names no area
    // No group is cached yet: an update is refused.
    Refused([&] { return m_spoClient->AddRequest(M::RT_UPDATE_CONTROL_GROUPS_REQUEST, 0, 0, "", "", 0, 0, "", 0, -1, false, nullptr, 0, nullptr, nullptr,
                                                 nullptr, &oMembers, &oNames); },
            "update without cached groups");

    AS::CControlAreaGroupsUpdateNotification oGroups;
    auto* poGroup = new StorageUtilities::CControlAreaGroup("Strings");
    poGroup->SetID(7);
    oGroups.GetControlAreaGroupList().push_back(PortableTypes::CPointer<StorageUtilities::CControlAreaGroup>(poGroup));
    Deliver(oGroups);
    ASSERT_TRUE(WaitFor([&] {
        TControlGroupNames oCached;
        m_spoClient->GetControlGroupNames(oCached);
        return oCached.size() == 1;
    }));
    AS::CUpdateControlAreaGroupRequest oUpdate;
    Read(Sends(62, [&] { return m_spoClient->AddRequest(M::RT_UPDATE_CONTROL_GROUPS_REQUEST, 0, 0, "", "", 0, 0, "", 0, -1, false, nullptr, 0, nullptr,
                                                        nullptr, nullptr, &oMembers, &oNames); }),
         oUpdate);
    ASSERT_NE(nullptr, oUpdate.GetControlAreaGroup());
    StorageUtilities::CControlAreaGroup const& roSent = *oUpdate.GetControlAreaGroup();
    EXPECT_EQ(7UL, roSent.GetID());
    EXPECT_EQ("Strings", roSent.GetName());
    EXPECT_TRUE(roSent.GetInclusion(StorageUtilities::CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, 5));
    EXPECT_TRUE(roSent.GetInclusion(StorageUtilities::CControlAreaGroup::ECONTROL_AREA_VCA_GROUPS, 18));
    EXPECT_EQ(2u, roSent.GetInternalRepresentation().size());

    AS::CRemoveControlAreaGroupRequest oRemove;
    Read(Sends(63, [&] { return m_spoClient->AddRequest(M::RT_REMOVE_CONTROL_GROUPS_REQUEST, 0, 0, "", "", 0, 0, "", 0, -1, false, nullptr, 0, nullptr,
                                                        nullptr, nullptr, nullptr, &oNames); }),
         oRemove);
    EXPECT_EQ(7UL, oRemove.GetControlAreaGroupID());
    AS::CAddControlAreaGroupRequest oAdd;
    Read(Sends(61, [&] { return m_spoClient->AddRequest(M::RT_ADD_CONTROL_GROUPS_REQUEST, 0, 0, "", "", 0, 0, "", 0, -1, false, nullptr, 0, nullptr,
                                                        nullptr, nullptr, nullptr, &oNames); }),
         oAdd);
    ASSERT_NE(nullptr, oAdd.GetControlAreaGroup());
    EXPECT_TRUE(oAdd.GetControlAreaGroup()->IsEmpty());
}

TEST_F(Requests, RefusedRequestTypes)
{
    CArray<CGlobalEvent, CGlobalEvent> aoNone;
    struct SCase
    {
        char const* pszName;
        std::function<bool()> fCall;
    };
    std::vector<SCase> const aoCases = {
        {"none", [&] { return m_spoClient->AddRequest(M::RT_NONE); }},
        {"unknown type", [&] { return m_spoClient->AddRequest(static_cast<M::REQUEST_TYPE>(63)); }},
        {"fast scenes", [&] { return m_spoClient->AddRequest(M::RT_RECALL_FAST_SCENE); }},
        {"trigger exclusions", [&] { return m_spoClient->AddRequest(M::RT_LIST_GLOBAL_TRIGGER_EXCLUSION); }},
        {"scene trigger list", [&] { return m_spoClient->AddRequest(M::RT_LIST_PER_SCENE_GLOBAL_TRIGGER); }},
        {"empty rename", [&] { return m_spoClient->AddRenameMsg("3", ""); }},
        {"rename without letter or digit", [&] { return m_spoClient->AddRenameMsg("3", " -!?"); }},
        {"delete of no scenes",
         [&] {
             CArray<CStdStr<char>, CStdStr<char>> astrNone;
             return m_spoClient->AddDeleteRequest(astrNone);
         }},
        {"add trigger without an event",
         [&] { return m_spoClient->AddRequest(M::RT_ADD_GLOBAL_TRIGGER, 0, 0, "", "", 0, 0, "", 0, -1, false, nullptr, 0, &aoNone); }},
        {"remove scene trigger without an event",
         [&] { return m_spoClient->AddRequest(M::RT_REMOVE_PER_SCENE_GLOBAL_TRIGGER, 0, 0, "", "", 0, 0, "", 0, -1, false, nullptr, 0, &aoNone); }},
    };
    for (SCase const& roCase : aoCases)
        Refused(roCase.fCall, roCase.pszName);
}
