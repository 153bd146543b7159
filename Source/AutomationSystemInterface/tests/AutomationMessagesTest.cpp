#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "AutomationSystemInterfaceMessages.h"
#include "SystemInterfaceTesting.h"

using namespace SystemInterfaceTesting;
using namespace AutomationSystemInterface;

namespace
{
    std::string const g_oZero8(8, '\0');

    PortableTypes::CData Block(std::string const& roBytes)
    {
        unsigned char* pucBytes = new unsigned char[roBytes.size()];
        if (!roBytes.empty())
            std::memcpy(pucBytes, roBytes.data(), roBytes.size());
        PortableTypes::CDataPointer oPointer(pucBytes, static_cast<unsigned long>(roBytes.size()), true);
        return PortableTypes::CData(oPointer);
    }

    // A default operation record: length 5, scene 0, not valid.
    std::string const g_oOperation = B({0, 0, 0, 5, 0, 0, 0, 0, 0});
    // A default overwrite record: length 17, scene 0, not valid, empty name, notes and MIDI.
    std::string const g_oOverstore = B({0, 0, 0, 0x11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

TEST(AutomationShowMessages, GoldenBytes)
{
    CAutomationStateResponse oState;
    Read(Header(15, 0x02, 4, 22) + B({0, 0, 0, 0, 0, 0, 0}), oState);
    EXPECT_EQ("", oState.GetShowName());
    EXPECT_FALSE(oState.GetSaved());
    EXPECT_EQ(g_ucNavigationModeStandard, oState.GetNavigationMode());
    EXPECT_EQ(g_ucStoreOptionNone, oState.GetDefaultStoreOption());

    CLoadShowResponse oLoad;
    EXPECT_EQ(CLoadShowResponse::m_ucStatusAutoSaveEnabled, oLoad.GetStatus());
    Read(Header(9, 0x02, 4, 18) + B({1}), oLoad);
    EXPECT_EQ(CLoadShowResponse::m_ucStatusAutoSaveDisabled, oLoad.GetStatus());

    CSaveShowRequest oSave;
    CUnloadShowRequest oUnload;
    CAutomationStateRequest oStateRequest;
    EXPECT_EQ(Hex(Header(8, 1, 4, 19)), Hex(Write(oSave)));
    EXPECT_EQ(Hex(Header(8, 1, 4, 21)), Hex(Write(oUnload)));
    EXPECT_EQ(Hex(Header(8, 1, 4, 22)), Hex(Write(oStateRequest)));

    CAccessAttemptedNoShowLoadedNotification oAccess;
    Read(Header(14, 0x03, 4, 237) + B({0, 0, 0, 1, '1', 9}), oAccess);
    EXPECT_EQ(9, oAccess.GetUserAccessEvent());
}

TEST(AutomationStoreMessages, GoldenBytes)
{
    CStoreOptions oOptions;
    std::string const oDefaultOptions = B({0, 0, 0, 0x32, 0, 0}) + g_oOperation + g_oOperation + g_oOverstore + g_oOperation;
    EXPECT_EQ(54u, oDefaultOptions.size());
    EXPECT_EQ(Hex(oDefaultOptions), Hex(Write(oOptions)));

    CInitiateStorePointSceneResponse oInitiate;
    EXPECT_EQ(Hex(Header(62, 0x02, 4, 44) + oDefaultOptions), Hex(Write(oInitiate)));
    CStoreInitiatedNotification oInitiated;
    EXPECT_EQ(Hex(Header(66, 0x03, 4, 246) + B({0, 0, 0, 0}) + oDefaultOptions), Hex(Write(oInitiated)));

    CStoreKeepAliveIndication oKeepAlive(true);
    EXPECT_EQ(Hex(B({0, 0, 0, 9, 0, 0, 4, 1, 1})), Hex(Write(oKeepAlive)));

    CStorePointSceneRequest oStore(true, "A", "", PortableTypes::CData());
    EXPECT_EQ(Hex(B({1, 0, 0, 0, 1, 'A', 0, 0, 0, 0, 0, 0, 0, 0})), Hex(Payload(oStore)));

    CAssignDefaultStoreOptionRequest oDefaultOption;
    EXPECT_EQ(Hex(B({0})), Hex(Payload(oDefaultOption)));
    CAssignDefaultStoreOptionRequest oInsertBefore(g_ucStoreOptionInsertBefore);
    EXPECT_EQ(Hex(B({8})), Hex(Payload(oInsertBefore)));

    CStoreOptions oTwoFour(2, 4);
    EXPECT_EQ(Hex(B({0, 0, 0, 0x32, 2, 4}) + g_oOperation + g_oOperation + g_oOverstore + g_oOperation), Hex(Write(oTwoFour)));

    // Filled through the forwarding accessors, the record's fields land in wire order.
    oInitiate.GetOverstoreOperation().SetExistingSceneName("Old");
    oInitiate.GetStoreToNextOperation().SetPointSceneNumber(0x00070000UL);
    CInitiateStorePointSceneResponse oRead;
    Read(Write(oInitiate), oRead);
    EXPECT_EQ("Old", oRead.GetOverstoreOperation().GetExistingSceneName());
    EXPECT_EQ(0x00070000UL, oRead.GetStoreToNextOperation().GetPointSceneNumber());
}

TEST(AutomationStoreMessages, OverlongNameInTheOverwriteRecordFails)
{
    // The overwrite record's name announces 200 bytes; the message holds none of them.
    std::string oOverstore = g_oOverstore;
    oOverstore[12] = static_cast<char>(200);
    std::string const oBytes = Header(62, 0x02, 4, 44) + B({0, 0, 0, 0x32, 0, 0}) + g_oOperation + g_oOperation + oOverstore + g_oOperation;
    CInitiateStorePointSceneResponse oRead;
    EXPECT_THROW(Read(oBytes, oRead), PortableTypes::CPortableTypeException);
}

TEST(AutomationRecallMessages, GoldenBytes)
{
    CRecallLastSceneRequest oLast;
    CRecallNowSceneRequest oNow;
    CRecallNextSceneRequest oNext;
    EXPECT_EQ(Hex(B({0, 0, 0, 8, 1, 0, 4, 0x29})), Hex(Write(oLast)));
    EXPECT_EQ(Hex(B({0, 0, 0, 8, 1, 0, 4, 0x2A})), Hex(Write(oNow)));
    EXPECT_EQ(Hex(B({0, 0, 0, 8, 1, 0, 4, 0x2B})), Hex(Write(oNext)));
    CRecallNextSceneResponse oNextResponse;
    EXPECT_EQ(Hex(B({0, 0, 0, 8, 2, 0, 4, 0x2B})), Hex(Write(oNextResponse)));
    CRecallNextSceneNAK oNextNAK(0x04020008UL);
    EXPECT_EQ(Hex(B({0, 0, 0, 12, 0x0A, 0, 4, 0x2B, 4, 2, 0, 8})), Hex(Write(oNextNAK)));
    CRecallFastSceneRequest oFast(7);
    EXPECT_EQ(Hex(B({0, 0, 0, 9, 1, 0, 4, 0x22, 7})), Hex(Write(oFast)));
}

TEST(AutomationModeMessages, GoldenBytes)
{
    CAssignRehearsalModeStatusRequest oRehearsal;
    EXPECT_EQ(Hex(B({0, 0, 0, 0, 1})), Hex(Payload(oRehearsal)));
    CAssignRehearsalModeStatusAllRequest oAll;
    EXPECT_EQ(Hex(B({1})), Hex(Payload(oAll)));
    CAdjustJogRequest oBack(-1);
    CAdjustJogRequest oForward(3);
    EXPECT_EQ(Hex(B({0xFF, 0xFF})), Hex(Payload(oBack)));
    EXPECT_EQ(Hex(B({0, 3})), Hex(Payload(oForward)));
    EXPECT_EQ(Hex(B({0, 0, 0, 10, 1, 0, 4, 0x50, 0, 3})), Hex(Write(oForward)));
    CAdjustJogRequest oRead;
    Read(Header(10, 1, 4, 80) + B({0xFF, 0xFE}), oRead);
    EXPECT_EQ(-2, oRead.GetJogClicks());
    CAdjustJogResponse oJogResponse(0x00020001UL);
    EXPECT_EQ(Hex(B({0, 0, 0, 12, 2, 0, 4, 0x50, 0, 2, 0, 1})), Hex(Write(oJogResponse)));

    CMidiNavigationResponse oMidi;
    CMidiNavigationUpdateNotification oMidiUpdate;
    EXPECT_EQ(Hex(B({0xFF, 0, 0xFF, 0})), Hex(Payload(oMidi)));
    EXPECT_EQ(Hex(B({0xFF, 0, 0xFF, 0})), Hex(Payload(oMidiUpdate)));
    CEnableMidiNavigationInRequest oMidiIn;
    EXPECT_EQ(Hex(B({0, 0})), Hex(Payload(oMidiIn)));
    CAssignSceneListModeRequest oCompressed(g_ucSceneListModeCompressed);
    EXPECT_EQ(Hex(B({1})), Hex(Payload(oCompressed)));
    CAssignNavigationModeRequest oNavigation;
    EXPECT_EQ(Hex(B({0})), Hex(Payload(oNavigation)));
}

TEST(AutomationSceneIndexes, FastSceneIndexGoldenBytes)
{
    CFastSceneIndexNode oNode;
    EXPECT_EQ(Hex(B({0, 0, 0, 5, 0, 0, 0, 0, 0})), Hex(Write(oNode)));
    CFastSceneIndexUpdateNotification oUpdate;
    EXPECT_EQ(Hex(g_oZero8), Hex(Payload(oUpdate)));
    oUpdate.GetSceneList().push_back(CFastSceneIndexNode(1, "A"));
    oUpdate.GetSceneList().push_back(CFastSceneIndexNode(2, ""));
    EXPECT_EQ(Hex(B({0, 0, 0, 0x13, 0, 0, 0, 2, 0, 0, 0, 6, 1, 0, 0, 0, 1, 'A', 0, 0, 0, 5, 2, 0, 0, 0, 0})), Hex(Payload(oUpdate)));
    CListFastSceneIndexRequest oRequest;
    EXPECT_EQ(Hex(Header(8, 1, 4, 33)), Hex(Write(oRequest)));
}

TEST(AutomationSceneIndexes, PointSceneIndexGoldenBytes)
{
    CPointSceneIndexNode oNode;
    EXPECT_EQ(Hex(B({0, 0, 0, 0x25, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                      0, 0, 0, 0})),
              Hex(Write(oNode)));

    CListPointSceneIndexResponse oResponse;
    oResponse.SetIncludeSceneNotes(true);
    oResponse.SetIncludeSceneTriggers(true);
    oResponse.SetSceneListMode(g_ucSceneListModeCompressed);
    EXPECT_EQ(Hex(B({1, 0, 0, 1, 0, 1}) + g_oZero8), Hex(Payload(oResponse)));
    CPointSceneIndexUpdateNotification oUpdate;
    oUpdate.SetIncludeSceneNotes(true);
    oUpdate.SetIncludeSceneTriggers(true);
    oUpdate.SetSceneListMode(g_ucSceneListModeCompressed);
    EXPECT_EQ(Hex(B({1, 0, 0, 0, 1, 1}) + g_oZero8), Hex(Payload(oUpdate)));
    CListPointSceneIndexResponse oModeOnly(false, false, false, false, false, 1);
    EXPECT_EQ(Hex(B({0, 0, 0, 1, 0, 0}) + g_oZero8), Hex(Payload(oModeOnly)));
    CListPointSceneIndexRequest oAll(true, true, true, true, true);
    EXPECT_EQ(Hex(B({1, 1, 1, 1, 1})), Hex(Payload(oAll)));
}

TEST(AutomationPointSceneEditing, GoldenBytes)
{
    CDeleteMultiplePointSceneRequest oDelete;
    EXPECT_EQ(Hex(g_oZero8), Hex(Payload(oDelete)));
    CPointSceneDeleteSpecification oThreeFive(0x00030032UL, true);
    EXPECT_EQ(0x00030032UL, oThreeFive.GetSceneNumber());
    EXPECT_TRUE(oThreeFive.GetUnexpandFlag());
    EXPECT_EQ(Hex(B({0, 0, 0, 5, 0, 3, 0, 0x32, 1})), Hex(Write(oThreeFive)));
    oDelete.GetSceneDeleteList().push_back(oThreeFive);
    oDelete.GetSceneDeleteList().push_back(CPointSceneDeleteSpecification(0x00040000UL, true));
    // A record changed after it was appended leaves the list's copy alone.
    oThreeFive.SetSceneNumber(0x00090000UL);
    EXPECT_EQ(Hex(B({0, 0, 0, 0x12, 0, 0, 0, 2, 0, 0, 0, 5, 0, 3, 0, 0x32, 1, 0, 0, 0, 5, 0, 4, 0, 0, 1})), Hex(Payload(oDelete)));

    CRemapPointSceneIndexRequest oRemap;
    EXPECT_EQ(Hex(g_oZero8), Hex(Payload(oRemap)));
    oRemap.GetSceneRemappingList().push_back(CSceneRelocationSpecification(0x00030000UL, 0x00010000UL));
    oRemap.GetSceneRemappingList().push_back(CSceneRelocationSpecification(0x00010000UL, 0x00020000UL));
    EXPECT_EQ(Hex(B({0, 0, 0, 0x18, 0, 0, 0, 2, 0, 0, 0, 8, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 8, 0, 1, 0, 0, 0, 2, 0, 0})),
              Hex(Payload(oRemap)));

    // Decoding appends to what the list holds.
    CRemapPointSceneIndexRequest oRead;
    oRead.GetSceneRemappingList().push_back(CSceneRelocationSpecification(7, 8));
    Read(Write(oRemap), oRead);
    ASSERT_EQ(3u, oRead.GetSceneRemappingList().size());
    EXPECT_EQ(7UL, oRead.GetSceneRemappingList().front().GetSourceSceneNumber());
    EXPECT_EQ(0x00020000UL, oRead.GetSceneRemappingList().back().GetTargetSceneNumber());

    CDeletePointSceneRequest oKeep(0x00050000UL, false);
    CDeletePointSceneRequest oUnexpand(0x00050000UL, true);
    EXPECT_EQ(Hex(B({0, 5, 0, 0, 0})), Hex(Payload(oKeep)));
    EXPECT_EQ(Hex(B({0, 5, 0, 0, 1})), Hex(Payload(oUnexpand)));
    CInsertPointSceneRequest oInsert("ab", "n", PortableTypes::CData());
    EXPECT_EQ(12u + 2u + 1u, Payload(oInsert).size());
}

TEST(AutomationSceneCopies, GoldenBytes)
{
    CCopyPointToPointRequest oPointToPoint(0x00030032UL, 0x00070000UL, "Copied");
    EXPECT_EQ(Hex(B({0, 3, 0, 0x32, 0, 7, 0, 0, 0, 0, 0, 6}) + "Copied"), Hex(Payload(oPointToPoint)));
    CCopyFastToPointRequest oFastToPoint(2, 0x00070000UL, "");
    EXPECT_EQ(Hex(B({2, 0, 7, 0, 0, 0, 0, 0, 0})), Hex(Payload(oFastToPoint)));
    CCopyPointToFastRequest oPointToFast(2, 0x07, "");
    EXPECT_EQ(Hex(B({0, 0, 0, 2, 7, 0, 0, 0, 0})), Hex(Payload(oPointToFast)));
    CDeleteFastSceneRequest oDelete(255);
    EXPECT_EQ(Hex(B({0xFF})), Hex(Payload(oDelete)));
}

TEST(AutomationSceneItems, NumbersAndMasksSurvive)
{
    CGetSceneNotesResponse oNotes(0x00070001UL, "");
    EXPECT_EQ(Hex(B({0, 7, 0, 1, 0, 0, 0, 0})), Hex(Payload(oNotes)));
    CSetSceneMutabilityRequest oDefault;
    EXPECT_EQ(StorageUtilities::CSceneData::g_ulSceneMutabilityMaskFullyReadOnly, oDefault.GetSceneMutability());
    CGetSceneMutabilityResponse oWritable(0x00070000UL, StorageUtilities::CSceneData::g_ulSceneMutabilityMaskFullyWritable);
    CGetSceneMutabilityResponse oRead;
    Read(Write(oWritable), oRead);
    EXPECT_EQ(0xFFFFFFFFUL, oRead.GetSceneMutability());
    EXPECT_EQ(0x00070000UL, oRead.GetSceneNumber());
    CNoteActionExecuteNotification oNote;
    EXPECT_EQ(Hex(B({0, 0, 0, 0})), Hex(Payload(oNote)));
}

TEST(AutomationTransformation, GoldenBytes)
{
    CApplySceneTransformationRequest oDefault;
    CApplySceneTransformationResponse oResponse;
    CSceneTransformationUpdateNotification oUpdate;
    EXPECT_EQ(Hex(B({0, 0, 0, 0})), Hex(Payload(oDefault).substr(0, 4)));
    EXPECT_EQ(Hex(B({0, 0, 0, 0, 0, 0}) + g_oZero8), Hex(Payload(oResponse)));
    EXPECT_EQ(Hex(B({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})), Hex(Payload(oUpdate)));

    // Type 1 with no scope words: the block holds its length 8 and count 0, little-endian.
    CApplySceneTransformationRequest oScope(g_ulSceneTransformationMaskedParameterOverstore, Block(B({8, 0, 0, 0, 0, 0, 0, 0})));
    oScope.GetSceneList().push_back(PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>(0x00010000UL));
    EXPECT_EQ(Hex(B({0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 8, 8, 0, 0, 0, 0, 0, 0, 0})), Hex(Payload(oScope)));

    oResponse.SetSceneTransformationType(2);
    EXPECT_EQ(2UL, oResponse.GetSceneTransformationType());
}

TEST(AutomationTransformation, RedirectionSlots)
{
    CPPCRedirectionNotification oText(0, 1, 2, 3, std::string("abc"));
    EXPECT_EQ(Hex(B({0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 'a', 'b', 'c'})),
              Hex(Payload(oText)));
    CPPCRedirectionNotification oFloat(1, 1, 0, 4, 0.5f);
    EXPECT_EQ(Hex(B({0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 4, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
              Hex(Payload(oFloat)));
    CPPCRedirectionNotification oInt(3, 33, 0, 9, -3);
    CPPCRedirectionNotification oRead;
    Read(Write(oInt), oRead);
    EXPECT_EQ(9, oRead.GetParameter());
    EXPECT_EQ(-3, oRead.GetValue<int>());
    EXPECT_EQ(0.0f, oRead.GetValue<float>());
    EXPECT_EQ("", oRead.GetValue<std::string const&>());
    EXPECT_EQ(Write(oFloat).size(), Write(oInt).size());
}

TEST(AutomationTriggers, GoldenBytes)
{
    CAddGlobalTriggerRequest oAdd;
    EXPECT_EQ(Hex(B({1})), Hex(Payload(oAdd)));
    CListGlobalTriggersResponse oList;
    EXPECT_EQ(Hex(g_oZero8), Hex(Payload(oList)));
    CListGlobalTriggersRequest oListRequest;
    EXPECT_EQ(Hex(Header(8, 1, 4, 68)), Hex(Write(oListRequest)));

    CRemoveSceneTriggerRequest oRemove(0x0005000AUL, 7);
    EXPECT_EQ(Hex(B({0, 5, 0, 0x0A, 0, 0, 0, 7})), Hex(Payload(oRemove)));
    CAddSceneTriggerRequest oAddScene;
    EXPECT_EQ(Hex(B({0, 0, 0, 0, 1})), Hex(Payload(oAddScene)));
    CListSceneTriggersResponse oSceneList(0x00030000UL);
    EXPECT_EQ(Hex(B({0, 3, 0, 0}) + g_oZero8), Hex(Payload(oSceneList)));
    CSceneTriggersUpdateNotification oSceneUpdate(0x00030000UL);
    EXPECT_EQ(Hex(B({0, 3, 0, 0}) + g_oZero8), Hex(Payload(oSceneUpdate)));

    CAddSceneGlobalTriggerExcludeRequest oExclude(0x000C0000UL, 4);
    EXPECT_EQ(Hex(B({0, 0x0C, 0, 0, 0, 0, 0, 4})), Hex(Payload(oExclude)));
    CAddSceneGlobalTriggerExcludeResponse oExcludeResponse;
    EXPECT_EQ(Hex(Header(8, 2, 4, 69)), Hex(Write(oExcludeResponse)));
    CListSceneGlobalTriggerExcludesResponse oExcludes(0x00020000UL);
    oExcludes.GetGlobalTriggerExcludes().push_back(PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>(4UL));
    oExcludes.GetGlobalTriggerExcludes().push_back(PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>(6UL));
    EXPECT_EQ(Hex(B({0, 2, 0, 0, 0, 0, 0, 8, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 6})), Hex(Payload(oExcludes)));
    CSceneGlobalTriggerExcludesUpdateNotification oExcludesUpdate;
    oExcludesUpdate.SetSceneNumber(0x00020000UL);
    EXPECT_EQ(Hex(B({0, 2, 0, 0}) + g_oZero8), Hex(Payload(oExcludesUpdate)));

    CFiredTriggersNotification oFired;
    EXPECT_EQ(Hex(g_oZero8 + B({0, 0})), Hex(Payload(oFired)));
    oFired.GetFiredTriggers().push_back(PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>(3UL));
    oFired.GetFiredTriggers().push_back(PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>(9UL));
    oFired.SetEventType(CFiredTriggersNotification::g_usEventTypeCancelled);
    EXPECT_EQ(Hex(B({0, 0, 0, 8, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 9, 0, 5})), Hex(Payload(oFired)));
    CFiredTriggersNotification oOdd;
    Read(Header(18, 3, 4, 240) + g_oZero8 + B({0, 9}), oOdd);
    EXPECT_EQ(9, oOdd.GetEventType());
}

TEST(AutomationControlAreaGroups, GoldenBytes)
{
    CAddControlAreaGroupRequest oDefault;
    CUpdateControlAreaGroupRequest oUpdateDefault;
    EXPECT_EQ(Hex(B({1})), Hex(Payload(oDefault)));
    EXPECT_EQ(Hex(B({1})), Hex(Payload(oUpdateDefault)));
    StorageUtilities::CControlAreaGroup oGroup;
    oGroup.SetID(99);
    oGroup.SetName("G");
    CAddControlAreaGroupRequest oAdd(oGroup);
    // Present flag, then the record: id, name and an inclusion map of count 0.
    EXPECT_EQ(Hex(B({0, 0, 0, 0, 17, 0, 0, 0, 99, 0, 0, 0, 1, 'G', 0, 0, 0, 0, 0, 0, 0, 0})), Hex(Payload(oAdd)));
    CListControlAreaGroupsResponse oList;
    EXPECT_EQ(Hex(g_oZero8), Hex(Payload(oList)));
}

// Field order and widths of the messages and records that no example above pins down, each built
// with distinct values so that two swapped or resized fields cannot encode alike.
TEST(AutomationMessages, ConstructorsAndSettersPlaceEachFieldInWireOrder)
{
    auto Text = [](std::string const& roText) { return B({0, 0, 0, static_cast<int>(roText.size())}) + roText; };
    std::string const oNoLists = g_oZero8 + g_oZero8;
    struct SRow
    {
        char const* pszName;
        std::string oBytes;
        std::string oExpected;
    };
    std::vector<SRow> oRows;
    auto Add = [&](char const* pszName, PortableTypes::CPortableType& roValue, std::string const& roExpected, bool bRecord) {
        std::string const oWritten = Write(roValue);
        oRows.push_back({pszName, bRecord ? oWritten : oWritten.substr(8), roExpected});
    };
#define ROW(Name, Expected, ...)                  \
    {                                             \
        Name oValue __VA_ARGS__;                  \
        Add(#Name, oValue, Expected, false);      \
    }
#define RECORD_ROW(Name, Expected, ...)           \
    {                                             \
        Name oValue __VA_ARGS__;                  \
        Add(#Name, oValue, Expected, true);       \
    }
    ROW(CCreateShowRequest, Text("a.show") + B({1}), ("a.show", true))
    ROW(CLoadShowRequest, Text("c"), ("c"))
    ROW(CSaveShowAsRequest, Text("b") + B({0}), ("b", false))
    ROW(CAutomationStateResponse, Text("S") + B({1, 1, 8}), ("S", true, 1, 8))
    ROW(CAutomationStateUpdateNotification, Text("S") + B({1, 1, 8}), ("S", true, 1, 8))
    ROW(CShowConversionUpdateNotification, Text("S") + Text("1") + Text("2") + B({1, 0x2C, 0, 5}), ("S", "1", "2", 300, 5))
    ROW(CUserConfirmDenyStatusNotification, Text("1.2.3.4") + B({1, 1}), ("1.2.3.4", 1, true))
    ROW(CAccessAttemptedNoShowLoadedNotification, Text("x") + B({4}), ("x", 4))
    ROW(CAssignNavigationModeRequest, B({1}), (g_ucNavigationModeRehearsal))
    ROW(CAssignRehearsalModeStatusRequest, B({0, 5, 0, 0x0A, 0}), (0x0005000AUL, false))
    ROW(CMidiNavigationResponse, B({0, 1, 0xFF, 2}), (0, 1, 0xFF, 2))
    ROW(CMidiNavigationUpdateNotification, B({0, 1, 0xFF, 2}), (0, 1, 0xFF, 2))
    ROW(CEnableMidiNavigationOutRequest, B({1, 5}), (1, 5))
    ROW(CEnableMidiNavigationInRequest, B({1, 6}), (1, 6))
    ROW(CStoreFastSceneRequest, B({3}) + Text("F"), (3, "F"))
    ROW(CRenameFastSceneRequest, B({4}) + Text("R"), (4, "R"))
    ROW(CCopyFastToFastRequest, B({1, 2}) + Text("T"), (1, 2, "T"))
    ROW(CListPointSceneIndexRequest, B({1, 0, 1, 0, 1}), (true, false, true, false, true))
    ROW(CListPointSceneIndexResponse, B({1, 0, 1, 1, 0, 1}) + g_oZero8, (true, false, true, false, true, 1))
    ROW(CInsertPointSceneRequest, Text("ab") + Text("n") + Text("m"), ("ab", "n", Block("m")))
    ROW(CRenamePointSceneRequest, B({0, 5, 0, 5}) + Text("P"), (0x00050005UL, "P"))
    ROW(CExpandPointSceneRequest, B({0, 2, 0, 0}), (0x00020000UL))
    ROW(CUnExpandPointSceneRequest, B({0, 2, 0, 0x0A}), (0x0002000AUL))
    ROW(CSetSceneNotesRequest, B({0, 7, 0, 1}) + Text("N"), (0x00070001UL, "N"))
    ROW(CGetSceneNotesRequest, B({0, 7, 0, 1}), (0x00070001UL))
    ROW(CSetSceneMidiRequest, B({0, 7, 0, 0}) + Text("KV"), (0x00070000UL, Block("KV")))
    ROW(CGetSceneMidiResponse, B({0, 7, 0, 0}) + Text("KV"), (0x00070000UL, Block("KV")))
    ROW(CSetSceneMutabilityRequest, B({0, 7, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}), (0x00070000UL, 0xFFFFFFFFUL))
    ROW(CSceneNotesUpdateNotification, B({0, 7, 0, 2}) + Text("N"), (0x00070002UL, "N"))
    ROW(CSceneMidiUpdateNotification, B({0, 7, 0, 2}) + Text("M"), (0x00070002UL, Block("M")))
    ROW(CSceneMutabilityUpdateNotification, B({0, 7, 0, 2, 0, 0, 0, 0}), (0x00070002UL, 0UL))
    ROW(CNoteActionExecuteNotification, Text("hi"), ("hi"))
    ROW(CSceneTransformationUpdateNotification, Text("S") + B({0, 0, 0, 2, 0, 0x0A, 0, 3}), ("S", 2UL, 10, 3))
    ROW(CRemoveControlAreaGroupRequest, B({0, 0, 0, 5}), (5UL))
    ROW(CUpdateControlAreaGroupResponse, B({0, 0, 0, 6}), (6UL))
    ROW(CRemoveGlobalTriggerRequest, B({0, 0, 0, 7}), (7UL))
    ROW(CAddGlobalTriggerResponse, B({0, 0, 0, 8}), (8UL))
    ROW(CRemoveSceneGlobalTriggerExcludeRequest, B({0, 0x0C, 0, 0, 0, 0, 0, 4}), (0x000C0000UL, 4UL))
    ROW(CListSceneGlobalTriggerExcludesRequest, B({0, 2, 0, 0}), (0x00020000UL))
    ROW(CListSceneTriggersRequest, B({0, 3, 0, 0}), (0x00030000UL))
    ROW(CAddSceneTriggerResponse, B({0, 3, 0, 0, 0, 0, 0, 7}), (0x00030000UL, 7UL))
    ROW(CRemoveSceneTriggerResponse, B({0, 3, 0, 0, 0, 0, 0, 9}), (0x00030000UL, 9UL))
    RECORD_ROW(CStoreOperationInformation, B({0, 0, 0, 5, 0, 5, 0, 0, 1}), (0x00050000UL, true))
    RECORD_ROW(COverstoreOperationInformation, B({0, 0, 0, 20, 0, 0, 0, 1, 1}) + Text("n") + Text("o") + Text("m"),
               (1UL, true, "n", "o", Block("m")))
    RECORD_ROW(CSceneRelocationSpecification, B({0, 0, 0, 8, 0, 3, 0, 0, 0, 1, 0, 0}), (0x00030000UL, 0x00010000UL))
    RECORD_ROW(CApplySceneTransformationResponse::CSceneTransformationStatus, B({0, 0, 0, 6, 0, 1, 0, 0, 0, 9}), (0x00010000UL, 9))
    RECORD_ROW(CPointSceneIndexNode,
               B({0, 0, 0, 0x28, 0, 5, 0, 0}) + Text("A") + B({0}) + Text("N") + Text("M") + B({0xFF, 0xFF, 0xFF, 0xFF}) + oNoLists,
               (0x00050000UL, "A", false, "N", Block("M"), 0xFFFFFFFFUL))
    // Fields of one type side by side: set by name, so that two swapped names cannot pass.
#define SET_ROW(Name, Expected, Setters)          \
    {                                             \
        Name o;                                   \
        Setters;                                  \
        Add(#Name, o, Expected, false);           \
    }
    SET_ROW(CAutomationStateResponse, Text("") + B({0, 1, 4}), (o.SetNavigationMode(1), o.SetDefaultStoreOption(4)))
    SET_ROW(CShowConversionUpdateNotification, Text("S") + Text("1") + Text("2") + B({0, 9, 0, 5}),
            (o.SetShowName("S"), o.SetSourceEnumVersion("1"), o.SetTargetEnumVersion("2"), o.SetTotalScenes(9), o.SetConvertedScenes(5)))
    SET_ROW(CMidiNavigationUpdateNotification, B({0, 1, 2, 3}),
            (o.SetMidiInMessageType(0), o.SetMidiInChannel(1), o.SetMidiOutMessageType(2), o.SetMidiOutChannel(3)))
    SET_ROW(CEnableMidiNavigationOutRequest, B({0, 5}), (o.SetMessageType(0), o.SetMidiChannel(5)))
    SET_ROW(CCopyFastToFastRequest, B({1, 2}) + Text("T"), (o.SetSourceSceneNumber(1), o.SetTargetSceneNumber(2), o.SetTargetSceneName("T")))
    SET_ROW(CCopyPointToPointRequest, B({0, 1, 0, 0, 0, 2, 0, 0}) + Text(""), (o.SetSourceSceneNumber(0x00010000UL), o.SetTargetSceneNumber(0x00020000UL)))
    SET_ROW(CListPointSceneIndexRequest, B({1, 0, 0, 0, 0}), o.SetIncludeSceneNotes(true))
    SET_ROW(CListPointSceneIndexRequest, B({0, 0, 1, 0, 0}), o.SetIncludeSceneMutability(true))
    SET_ROW(CListPointSceneIndexRequest, B({0, 0, 0, 1, 0}), o.SetIncludeGlobalTriggerExclusions(true))
    SET_ROW(CListPointSceneIndexResponse, B({0, 1, 0, 0, 0, 0}) + g_oZero8, o.SetIncludeSceneMidi(true))
    SET_ROW(CListPointSceneIndexResponse, B({0, 0, 0, 0, 1, 0}) + g_oZero8, o.SetIncludeGlobalTriggerExclusions(true))
    SET_ROW(CPointSceneIndexUpdateNotification, B({0, 0, 0, 1, 0, 0}) + g_oZero8, o.SetIncludeGlobalTriggerExclusions(true))
    SET_ROW(CPointSceneIndexUpdateNotification, B({0, 1, 0, 0, 0, 0}) + g_oZero8, o.SetIncludeSceneMidi(true))
    SET_ROW(CStorePointSceneRequest, B({0}) + Text("n") + Text("") + Text(""), o.SetSceneName("n"))
    SET_ROW(CInsertPointSceneRequest, Text("") + Text("o") + Text(""), o.SetSceneNotes("o"))
    SET_ROW(CGetSceneMutabilityResponse, B({0, 7, 0, 0, 0, 0, 0, 0}), o.SetSceneNumber(0x00070000UL))
    SET_ROW(CSceneMutabilityUpdateNotification, B({0, 0, 0, 0, 0, 0, 0, 3}), o.SetSceneMutability(3UL))
    SET_ROW(CUpdateSceneTriggerResponse, B({0, 0, 0, 0, 0, 0, 0, 7}), o.SetSceneTriggerID(7UL))
    SET_ROW(CRemoveSceneTriggerResponse, B({0, 0, 0, 0, 0, 0, 0, 7}), o.SetSceneTriggerID(7UL))
    SET_ROW(CRemoveSceneTriggerRequest, B({0, 0, 0, 0, 0, 0, 0, 7}), o.SetSceneTriggerID(7UL))
    SET_ROW(CAddSceneGlobalTriggerExcludeRequest, B({0, 0, 0, 0, 0, 0, 0, 4}), o.SetGlobalTriggerID(4UL))
    SET_ROW(CRemoveSceneGlobalTriggerExcludeRequest, B({0, 0, 0, 0, 0, 0, 0, 4}), o.SetGlobalTriggerID(4UL))
    SET_ROW(CSceneTransformationUpdateNotification, Text("") + B({0, 0, 0, 0, 0, 0, 0, 3}), o.SetScenesTransformed(3))
#undef SET_ROW
    {
        CStoreOptions oOptions;
        oOptions.SetDefaultOption(g_ucStoreOptionStoreToNext);
        oOptions.GetOverstoreOperation().SetExistingSceneNotes("o");
        Add("CStoreOptions", oOptions,
            B({0, 0, 0, 0x33, 0, 4}) + g_oOperation + g_oOperation + B({0, 0, 0, 0x12, 0, 0, 0, 0, 0}) + Text("") + Text("o") + Text("") +
                g_oOperation,
            true);
        CSceneRelocationSpecification oRelocation;
        oRelocation.SetTargetSceneNumber(0x00010000UL);
        Add("CSceneRelocationSpecification", oRelocation, B({0, 0, 0, 8, 0, 0, 0, 0, 0, 1, 0, 0}), true);
        CPointSceneIndexNode oNode;
        oNode.SetSceneNotes("N");
        Add("CPointSceneIndexNode", oNode, B({0, 0, 0, 0x26, 0, 0, 0, 0}) + Text("") + B({1}) + Text("N") + Text("") + B({0, 0, 0, 0}) + oNoLists,
            true);
    }
#undef ROW
#undef RECORD_ROW
    {
        CApplySceneTransformationResponse oResponse(2UL, 7);
        oResponse.GetSceneList().push_back(CApplySceneTransformationResponse::CSceneTransformationStatus(0x00010000UL, 9));
        Add("CApplySceneTransformationResponse", oResponse,
            B({0, 0, 0, 2, 0, 7, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0, 6, 0, 1, 0, 0, 0, 9}), false);
    }
    for (SRow const& roRow : oRows)
        EXPECT_EQ(Hex(roRow.oExpected), Hex(roRow.oBytes)) << roRow.pszName;
}
