// The indexed data blob, the typed value map and the scene data record: every byte form that the
// console's automation service reads and writes, and the rules of storing and recalling.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CIndexedData.h"
#include "CSceneData.h"
#include "StoredBytes.h"

using namespace StoredBytes;

namespace
{
    using StorageUtilities::CIndexedData;
    using StorageUtilities::CMixedValueTypeMap;
    using StorageUtilities::CSceneData;

    void Import(CIndexedData& roRecord, std::string const& roBlob) { roRecord.ImportData(roBlob.data(), static_cast<unsigned long>(roBlob.size())); }
}

TEST(IndexedData, EmptyRecordIsEightZeroBytesAndNullBlobsImportAsEmpty)
{
    CMixedValueTypeMap oMap;
    EXPECT_EQ(B({0, 0, 0, 0, 0, 0, 0, 0}), Blob(oMap));
    oMap.Store(1UL, true);
    oMap.ImportData(nullptr, 8);
    EXPECT_TRUE(oMap.empty());
    oMap.Store(1UL, true);
    oMap.ImportData("x", 0);
    EXPECT_TRUE(oMap.empty());
    Import(oMap, B({0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(oMap.empty());
}

TEST(IndexedData, WorkedExampleExportsAndImportsItsTwentyNineBytes)
{
    CMixedValueTypeMap oMap;
    ASSERT_TRUE(oMap.Store(1UL, true));
    ASSERT_TRUE(oMap.Store(2UL, static_cast<unsigned short>(0x1234)));
    std::string const oExpected = B({0, 0, 0, 0x15, 0, 0, 0, 2, 0x01, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0x06, 0, 0, 2, 0, 0, 0, 0, 2, 0x12, 0x34});
    EXPECT_EQ(oExpected, Blob(oMap));

    CMixedValueTypeMap oRead(oExpected.data(), static_cast<unsigned long>(oExpected.size()));
    bool bValue = false;
    unsigned short usValue = 0;
    EXPECT_TRUE(oRead.Recall(1UL, bValue));
    EXPECT_TRUE(bValue);
    EXPECT_TRUE(oRead.Recall(2UL, usValue));
    EXPECT_EQ(0x1234, usValue);
    // Copies go through the blob and share nothing.
    CMixedValueTypeMap oCopy(oRead);
    oRead.Store(2UL, static_cast<unsigned short>(7));
    EXPECT_EQ(oExpected, Blob(oCopy));
}

// Each typed store puts the type's portable encoding under (type code << 24) | field.
TEST(IndexedData, TypedValuesLiveUnderTheirTypeCodeWithTheirPortableEncoding)
{
    struct SCase
    {
        char const* pszName;
        std::function<bool(CMixedValueTypeMap&)> fStore;
        unsigned long ulKey;
        std::string oBlock;
    };
    std::vector<SCase> const aoCases = {
        {"bool", [](CMixedValueTypeMap& m) { return m.Store(1UL, true); }, 0x01000001UL, B({1})},
        {"char", [](CMixedValueTypeMap& m) { return m.Store(1UL, 'A'); }, 0x02000001UL, B({0x41})},
        {"signed char", [](CMixedValueTypeMap& m) { return m.Store(1UL, static_cast<signed char>(-2)); }, 0x03000001UL, B({0xFE})},
        {"unsigned char", [](CMixedValueTypeMap& m) { return m.Store(1UL, static_cast<unsigned char>(0x90)); }, 0x04000001UL, B({0x90})},
        {"short", [](CMixedValueTypeMap& m) { return m.Store(1UL, static_cast<short>(-2)); }, 0x05000001UL, B({0xFF, 0xFE})},
        {"unsigned short", [](CMixedValueTypeMap& m) { return m.Store((1UL << 16) | 3, static_cast<unsigned short>(9)); }, 0x06010003UL, B({0, 9})},
        {"int", [](CMixedValueTypeMap& m) { return m.Store(1UL, -1); }, 0x07000001UL, B({0xFF, 0xFF, 0xFF, 0xFF})},
        {"unsigned int", [](CMixedValueTypeMap& m) { return m.Store(1UL, 5u); }, 0x08000001UL, B({0, 0, 0, 5})},
        {"long", [](CMixedValueTypeMap& m) { return m.Store(1UL, -3L); }, 0x09000001UL, B({0xFF, 0xFF, 0xFF, 0xFD})},
        {"unsigned long", [](CMixedValueTypeMap& m) { return m.Store(1UL, 0x01020304UL); }, 0x0A000001UL, B({1, 2, 3, 4})},
        {"float", [](CMixedValueTypeMap& m) { return m.Store(1UL, 1.0f); }, 0x0D000001UL, B({0x3F, 0x80, 0, 0})},
        {"double", [](CMixedValueTypeMap& m) { return m.Store(1UL, 1.0); }, 0x0E000001UL, B({0x3F, 0xF0, 0, 0, 0, 0, 0, 0})},
        {"string", [](CMixedValueTypeMap& m) { return m.Store(7UL, std::string("abc")); }, 0x0F000007UL, B({0, 0, 0, 3, 'a', 'b', 'c'})},
        {"raw", [](CMixedValueTypeMap& m) { return m.Store(2UL, "xy", 2); }, 0x10000002UL, B({'x', 'y'})},
        {"top field", [](CMixedValueTypeMap& m) { return m.Store(0xFFFFFFUL, true); }, 0x01FFFFFFUL, B({1})},
    };
    for (SCase const& roCase : aoCases)
    {
        CMixedValueTypeMap oMap;
        EXPECT_TRUE(roCase.fStore(oMap)) << roCase.pszName;
        EXPECT_EQ(1u, oMap.size()) << roCase.pszName;
        EXPECT_EQ(roCase.oBlock, Block(oMap, roCase.ulKey)) << roCase.pszName;
    }
}

TEST(IndexedData, RecallReadsOnlyItsOwnTypeAndFieldNumbersAboveTwentyFourBitsAreRefused)
{
    CMixedValueTypeMap oMap;
    EXPECT_FALSE(oMap.Store(0x1000000UL, true));
    EXPECT_TRUE(oMap.empty());
    ASSERT_TRUE(oMap.Store(5UL, true));
    int iValue = 42;
    EXPECT_FALSE(oMap.Recall(5UL, iValue));
    EXPECT_EQ(42, iValue);
    bool bValue = false;
    EXPECT_TRUE(oMap.Recall(5UL, bValue));
    EXPECT_TRUE(bValue);
    EXPECT_FALSE(oMap.Recall(0x1000005UL, bValue));

    oMap.Store(5UL, 1u);
    oMap.Store(5UL, 2u);
    unsigned int uiValue = 0;
    EXPECT_EQ(2u, oMap.size());
    EXPECT_TRUE(oMap.Recall(5UL, uiValue));
    EXPECT_EQ(2u, uiValue);

    std::string oText;
    double dValue = 0;
    float fValue = 0;
    long lValue = 0;
    oMap.Store(6UL, std::string("notes"));
    oMap.Store(6UL, -2.5);
    oMap.Store(6UL, 0.25f);
    oMap.Store(6UL, -70000L);
    EXPECT_TRUE(oMap.Recall(6UL, oText));
    EXPECT_TRUE(oMap.Recall(6UL, dValue));
    EXPECT_TRUE(oMap.Recall(6UL, fValue));
    EXPECT_TRUE(oMap.Recall(6UL, lValue));
    EXPECT_EQ("notes", oText);
    EXPECT_EQ(-2.5, dValue);
    EXPECT_EQ(0.25f, fValue);
    EXPECT_EQ(-70000L, lValue);
}

TEST(IndexedData, RawBytesAndNestedMaps)
{
    CMixedValueTypeMap oMap;
    ASSERT_TRUE(oMap.Store(3UL, "abc", 3));
    EXPECT_FALSE(oMap.Store(3UL, nullptr, 0));
    EXPECT_FALSE(oMap.Store(3UL, "abc", 0));
    EXPECT_EQ("abc", Block(oMap, 0x10000003UL));

    void* pvBytes = nullptr;
    unsigned long ulLength = 0;
    ASSERT_TRUE(oMap.Recall(3UL, &pvBytes, ulLength));
    EXPECT_EQ("abc", std::string(static_cast<char*>(pvBytes), ulLength));
    delete[] static_cast<char*>(pvBytes);
    pvBytes = &ulLength;
    ASSERT_TRUE(oMap.Recall(4UL, &pvBytes, ulLength));
    EXPECT_EQ(nullptr, pvBytes);
    EXPECT_EQ(0UL, ulLength);

    CMixedValueTypeMap oInner;
    oInner.Store(1UL, 9UL);
    ASSERT_TRUE(oMap.Store(8UL, oInner));
    EXPECT_EQ(Blob(oInner), Block(oMap, 0x11000008UL));
    CMixedValueTypeMap oRead;
    ASSERT_TRUE(oMap.Recall(8UL, oRead));
    EXPECT_EQ(Blob(oInner), Blob(oRead));

    // A block that is not a blob: false, and the target is left empty.
    oMap.SetData(CMixedValueTypeMap::MakeKey(CMixedValueTypeMap::EVALUE_MAP, 9), new char[3]{0, 0, 9}, 3);
    EXPECT_FALSE(oMap.Recall(9UL, oRead));
    EXPECT_TRUE(oRead.empty());
    EXPECT_FALSE(oMap.Recall(10UL, oRead));
}

TEST(IndexedData, ImportKeepsTheFirstOfTwoKeysNullValuesAndUnsignedKeyOrder)
{
    CIndexedData oRecord;
    ASSERT_TRUE(oRecord.SetData(0x80000000UL, new char[1]{2}, 1));
    ASSERT_TRUE(oRecord.SetData(0x7FFFFFFFUL, new char[1]{1}, 1));
    EXPECT_FALSE(oRecord.SetData(1UL, nullptr, 4));
    EXPECT_EQ(B({0, 0, 0, 20, 0, 0, 0, 2, 0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 1, 0x80, 0, 0, 0, 0, 0, 0, 0, 1, 2}), Blob(oRecord));

    // Key 5 twice (first value wins), then key 6 without a value.
    std::string const oBlob =
        B({0, 0, 0, 25, 0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0, 0, 1, 'a', 0, 0, 0, 5, 0, 0, 0, 0, 1, 'b', 0, 0, 0, 6, 1, 0xEE});
    Import(oRecord, oBlob);
    EXPECT_EQ(2u, oRecord.size());
    EXPECT_EQ("a", Block(oRecord, 5));
    EXPECT_EQ("<absent>", Block(oRecord, 6));
    EXPECT_EQ(B({0, 0, 0, 15, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 0, 1, 'a', 0, 0, 0, 6, 1}), Blob(oRecord));
}

TEST(IndexedData, ShortBlobsFailWithTheirTrailAndLeaveTheRecordEmpty)
{
    struct SCase
    {
        char const* pszName;
        std::string oBlob;
        std::vector<std::string> oTrail;
    };
    std::vector<SCase> const aoCases = {
        {"map length beyond the blob", B({0, 0, 0, 9, 0, 0, 0, 1, 0}), {"CSTLMap<TSTLMap, TFirst, TSecond>::Serialise", "[CIndexedData::ImportData]"}},
        {"pair announces more bytes",
         B({0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 9, 'x'}),
         {"CData::Serialise", "calling CPointer<TReferenced>::m_poReferenced->Serialise ( )", "CPointer<TReferenced>::Serialise",
          "CSTLMap<TSTLMap, TFirst, TSecond>::Serialise", "[CIndexedData::ImportData]"}},
        {"length word cut", B({0, 0}),
         {"calling CSTLMap<TSTLMap, TFirst, TSecond>::m_ulMapLength.Serialise ( )", "CSTLMap<TSTLMap, TFirst, TSecond>::Serialise",
          "[CIndexedData::ImportData]"}},
    };
    for (SCase const& roCase : aoCases)
    {
        CMixedValueTypeMap oMap;
        oMap.Store(1UL, true);
        try
        {
            Import(oMap, roCase.oBlob);
            ADD_FAILURE() << roCase.pszName << ": no exception";
        }
        catch (PortableTypes::CPortableTypeException const& roException)
        {
            std::vector<std::string> const& roTrail = roException.GetContextList();
            ASSERT_GE(roTrail.size(), roCase.oTrail.size()) << roCase.pszName;
            // The record's own layers, innermost first, end the trail.
            EXPECT_EQ(roCase.oTrail, std::vector<std::string>(roTrail.end() - static_cast<long>(roCase.oTrail.size()), roTrail.end()))
                << roCase.pszName;
        }
        EXPECT_TRUE(oMap.empty()) << roCase.pszName;
    }
    // A value block shorter than its type came only from the wire: the recall throws, the output stays.
    CMixedValueTypeMap oMap;
    oMap.SetData(0x0A000001UL, new char[2]{0, 1}, 2);
    unsigned long ulValue = 7;
    EXPECT_THROW(oMap.Recall(1UL, ulValue), PortableTypes::CPTStreamTooShortException);
    EXPECT_EQ(7UL, ulValue);
}

TEST(SceneData, NewRecordAndWorkedExamples)
{
    CSceneData oScene;
    unsigned long ulLength = 5;
    EXPECT_EQ(B({0, 0, 0, 0, 0, 0, 0, 0}), Blob(oScene));
    EXPECT_EQ(CSceneData::g_ulSceneMutabilityMaskFullyWritable, oScene.GetMutability());
    EXPECT_EQ(nullptr, oScene.GetSceneNotes(ulLength));
    EXPECT_EQ(0UL, ulLength);
    EXPECT_EQ(nullptr, oScene.GetMidiData(ulLength));
    EXPECT_EQ(nullptr, oScene.GetCBMA(ulLength));
    CSceneData::TExclusionList oExclusions;
    oExclusions.push_back(PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>(1UL));
    oScene.GetGlobalTriggerExclusionList(oExclusions);
    EXPECT_TRUE(oExclusions.empty());

    ASSERT_TRUE(oScene.SetMutability(CSceneData::g_ulSceneMutabilityMaskFullyReadOnly));
    EXPECT_EQ(0UL, oScene.GetMutability());
    EXPECT_EQ(B({0, 0, 0, 0x0D, 0, 0, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 4, 0, 0, 0, 0}), Blob(oScene));

    CSceneData oTwo;
    oExclusions.clear();
    oExclusions.push_back(PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>(3UL));
    oExclusions.push_back(PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>(9UL));
    ASSERT_TRUE(oTwo.SetGlobalTriggerExclusionList(oExclusions));
    ASSERT_TRUE(oTwo.SetMutability(0xFFFFFFFFUL));
    std::string const oExpected = B({0,    0,    0,    0x26, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 0, 0x10, 0, 0, 0, 8, 0, 0,
                                     0,    2,    0,    0,    0, 3, 0, 0, 0, 9, 0, 0, 0, 6, 0, 0, 0,    0, 4, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(oExpected, Blob(oTwo));
    CSceneData oRead(oExpected.data(), static_cast<unsigned long>(oExpected.size()));
    CSceneData::TExclusionList oReadList;
    oRead.GetGlobalTriggerExclusionList(oReadList);
    ASSERT_EQ(2u, oReadList.size());
    EXPECT_EQ(3UL, oReadList.front().GetValue());
    EXPECT_EQ(9UL, oReadList.back().GetValue());
    EXPECT_EQ(0xFFFFFFFFUL, oRead.GetMutability());
}

TEST(SceneData, ListsAndBytesKeepTheirKeys)
{
    CSceneData oScene;
    ASSERT_TRUE(oScene.SetGlobalTriggerExclusionList(CSceneData::TExclusionList()));
    EXPECT_EQ(B({0, 0, 0, 0, 0, 0, 0, 0}), Block(oScene, CSceneData::EKEY_GLOBAL_TRIGGER_EXCLUSIONS));

    ASSERT_TRUE(oScene.SetSceneNotes(new char[2]{'h', 'i'}, 2));
    EXPECT_FALSE(oScene.SetSceneNotes(nullptr, 0));
    unsigned long ulLength = 0;
    char const* pcNotes = oScene.GetSceneNotes(ulLength);
    EXPECT_EQ("hi", std::string(pcNotes, ulLength));

    CSceneData::TSceneTriggerList oTriggers;
    oTriggers.push_back(PortableTypes::CPointer<StorageUtilities::CSceneTrigger>(
        new StorageUtilities::CSceneTrigger("Cue", true, StorageUtilities::CTriggerEvent(), StorageUtilities::CTriggeredAction())));
    oTriggers.push_back(PortableTypes::CPointer<StorageUtilities::CSceneTrigger>());
    ASSERT_TRUE(oScene.SetSceneTriggers(oTriggers));
    // The getter frees the records the list held before filling it (checked by the leak sanitizer).
    oScene.GetSceneTriggers(oTriggers);
    ASSERT_EQ(2u, oTriggers.size());
    std::string oName;
    ASSERT_NE(nullptr, oTriggers.front().Get());
    EXPECT_TRUE(oTriggers.front()->GetName(oName));
    EXPECT_EQ("Cue", oName);
    EXPECT_EQ(nullptr, oTriggers.back().Get());
    for (auto& roTrigger : oTriggers)
        delete roTrigger.Get();

    // A list block shorter than it announces.
    oScene.SetData(CSceneData::EKEY_SCENE_TRIGGERS, new char[9]{0, 0, 0, 9, 0, 0, 0, 1, 0}, 9);
    CSceneData::TSceneTriggerList oShort;
    try
    {
        oScene.GetSceneTriggers(oShort);
        ADD_FAILURE() << "no exception";
    }
    catch (PortableTypes::CPortableTypeException const& roException)
    {
        EXPECT_EQ("[CSceneData::GetSceneTriggers]", roException.GetContextList().back());
    }
}
