// Owned records: every record is freed exactly once. These tests also run under the leak sanitizer.
#include <gtest/gtest.h>

#include "AutomationSystemInterfaceTestSupport.h"
#include "SystemInterfaceTesting.h"

using namespace SystemInterfaceTesting;
using namespace AutomationSystemInterface;

namespace
{
    StorageUtilities::CSceneTrigger* NewTrigger(std::string const& roName)
    {
        auto* poTrigger = new StorageUtilities::CSceneTrigger(roName, true, StorageUtilities::CTriggerEvent(), StorageUtilities::CTriggeredAction());
        return poTrigger;
    }

    std::string NameOf(StorageUtilities::CTriggerBase const& roTrigger)
    {
        std::string oName;
        roTrigger.GetName(oName);
        return oName;
    }
}

TEST(AutomationOwnership, NodeCopyHoldsItsOwnTriggers)
{
    auto* poSource = new CPointSceneIndexNode(0x00010000UL, "One", true, "", PortableTypes::CData(), 0);
    for (char const* pszName : {"a", "b", "c"})
        poSource->GetSceneTriggers().push_back(CPointSceneIndexNode::TSceneTriggerEntry(NewTrigger(pszName)));
    CPointSceneIndexNode oCopy(*poSource);
    ASSERT_EQ(3u, oCopy.GetSceneTriggers().size());
    auto oSourceIt = poSource->GetSceneTriggers().begin();
    for (auto const& roEntry : oCopy.GetSceneTriggers())
    {
        EXPECT_NE(oSourceIt->Get(), roEntry.Get());
        ++oSourceIt;
    }
    std::string const oBytes = Write(*poSource);
    delete poSource;
    EXPECT_EQ(oBytes, Write(oCopy));
    EXPECT_EQ("c", NameOf(*oCopy.GetSceneTriggers().back()));
}

TEST(AutomationOwnership, AbsentSceneTriggerCopiesAsAbsent)
{
    // An entry without a trigger is legal on the wire; copying and assigning keep it absent.
    CPointSceneIndexNode oNode;
    oNode.GetSceneTriggers().push_back(CPointSceneIndexNode::TSceneTriggerEntry(NewTrigger("x")));
    oNode.GetSceneTriggers().push_back(CPointSceneIndexNode::TSceneTriggerEntry());
    CPointSceneIndexNode oCopy(oNode);
    ASSERT_EQ(2u, oCopy.GetSceneTriggers().size());
    EXPECT_TRUE(oCopy.GetSceneTriggers().back().IsNull());
    CPointSceneIndexNode oAssigned;
    oAssigned = oNode;
    EXPECT_TRUE(oAssigned.GetSceneTriggers().back().IsNull());
    EXPECT_EQ(Write(oNode), Write(oAssigned));

    // The decode of a list of nodes copies each node: an absent entry arrives absent.
    CPointSceneIndexUpdateNotification oUpdate;
    oUpdate.GetSceneList().push_back(oNode);
    CPointSceneIndexUpdateNotification oRead;
    Read(Write(oUpdate), oRead);
    ASSERT_EQ(1u, oRead.GetSceneList().size());
    auto const& roTriggers = oRead.GetSceneList().front().GetSceneTriggers();
    ASSERT_EQ(2u, roTriggers.size());
    EXPECT_FALSE(roTriggers.front().IsNull());
    EXPECT_TRUE(roTriggers.back().IsNull());
}

TEST(AutomationOwnership, NodeAssignmentAndClearing)
{
    CPointSceneIndexNode oTwo;
    oTwo.GetSceneTriggers().push_back(CPointSceneIndexNode::TSceneTriggerEntry(NewTrigger("a")));
    oTwo.GetSceneTriggers().push_back(CPointSceneIndexNode::TSceneTriggerEntry(NewTrigger("b")));
    oTwo.GetGlobalTriggerExcludes().push_back(PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>(1UL));
    std::string const oBefore = Write(oTwo);
    oTwo = oTwo;
    EXPECT_EQ(oBefore, Write(oTwo));

    CPointSceneIndexNode oNone;
    oNone.GetGlobalTriggerExcludes().push_back(PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>(5UL));
    oNone.GetGlobalTriggerExcludes().push_back(PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>(6UL));
    oTwo = oNone;
    EXPECT_TRUE(oTwo.GetSceneTriggers().empty());
    ASSERT_EQ(2u, oTwo.GetGlobalTriggerExcludes().size());
    EXPECT_EQ(6UL, oTwo.GetGlobalTriggerExcludes().back().GetValue());

    CPointSceneIndexNode oEmpty;
    oEmpty.ClearSceneTriggers();
    EXPECT_TRUE(oEmpty.GetSceneTriggers().empty());
    oEmpty.GetSceneTriggers().push_back(CPointSceneIndexNode::TSceneTriggerEntry());
    oEmpty.GetSceneTriggers().push_back(CPointSceneIndexNode::TSceneTriggerEntry(NewTrigger("c")));
    oEmpty.ClearSceneTriggers();
    EXPECT_TRUE(oEmpty.GetSceneTriggers().empty());
}

TEST(AutomationOwnership, RequestsHoldOneCopyOfTheirRecord)
{
    StorageUtilities::CGlobalTrigger oFirst("first", true, StorageUtilities::CTriggerEvent(), StorageUtilities::CTriggeredAction());
    StorageUtilities::CGlobalTrigger oSecond("second", false, StorageUtilities::CTriggerEvent(), StorageUtilities::CTriggeredAction());
    CAddGlobalTriggerRequest oAdd(oFirst);
    EXPECT_NE(&oFirst, oAdd.GetGlobalTrigger());
    oAdd.SetGlobalTrigger(oSecond);
    oAdd.SetGlobalTrigger(oSecond);
    ASSERT_NE(nullptr, oAdd.GetGlobalTrigger());
    EXPECT_EQ("second", NameOf(*oAdd.GetGlobalTrigger()));
    // Present flag, then the record: decoding gives the record back.
    std::string const oPayload = Payload(oAdd);
    EXPECT_EQ(0, oPayload[0]);
    EXPECT_EQ(Write(oSecond), oPayload.substr(1));
    CAddGlobalTriggerRequest oRead;
    Read(Write(oAdd), oRead);
    ASSERT_NE(nullptr, oRead.GetGlobalTrigger());
    EXPECT_EQ(Write(oSecond), Write(*const_cast<StorageUtilities::CGlobalTrigger*>(oRead.GetGlobalTrigger())));

    StorageUtilities::CControlAreaGroup oGroup;
    CUpdateControlAreaGroupRequest oUpdate;
    EXPECT_EQ(nullptr, oUpdate.GetControlAreaGroup());
    oGroup.SetName("one");
    oUpdate.SetControlAreaGroup(oGroup);
    oGroup.SetName("two");
    oUpdate.SetControlAreaGroup(oGroup);
    EXPECT_EQ("two", oUpdate.GetControlAreaGroup()->GetName());

    StorageUtilities::CSceneTrigger oTrigger;
    CUpdateSceneTriggerRequest oScene(0x00050000UL, oTrigger);
    oScene.SetSceneTrigger(oTrigger);
    EXPECT_NE(nullptr, oScene.GetSceneTrigger());
    // Setting the held record itself again copies it before the old one is freed.
    oAdd.SetGlobalTrigger(*oAdd.GetGlobalTrigger());
    EXPECT_EQ("second", NameOf(*oAdd.GetGlobalTrigger()));
}

TEST(AutomationOwnership, ListMessagesFreeEveryRecordAndSkipAbsentOnes)
{
    auto* poList = new CListControlAreaGroupsResponse();
    for (int iIndex = 0; iIndex < 3; ++iIndex)
        poList->GetControlAreaGroupList().push_back(
            PortableTypes::CPointer<StorageUtilities::CControlAreaGroup>(new StorageUtilities::CControlAreaGroup()));
    poList->GetControlAreaGroupList().push_back(PortableTypes::CPointer<StorageUtilities::CControlAreaGroup>());
    std::string const oBytes = Write(*poList);
    delete poList;

    CControlAreaGroupsUpdateNotification oRead;
    Read(oBytes.substr(0, 4) + B({3, 0, 4, 244}) + oBytes.substr(8), oRead);
    ASSERT_EQ(4u, oRead.GetControlAreaGroupList().size());
    EXPECT_TRUE(oRead.GetControlAreaGroupList().back().IsNull());

    CGlobalTriggersUpdateNotification oTriggers;
    oTriggers.GetGlobalTriggerList().push_back(PortableTypes::CPointer<StorageUtilities::CGlobalTrigger>());
    oTriggers.GetGlobalTriggerList().push_back(
        PortableTypes::CPointer<StorageUtilities::CGlobalTrigger>(new StorageUtilities::CGlobalTrigger()));
    CGlobalTriggersUpdateNotification oTriggersRead;
    Read(Write(oTriggers), oTriggersRead);
    ASSERT_EQ(2u, oTriggersRead.GetGlobalTriggerList().size());
    EXPECT_TRUE(oTriggersRead.GetGlobalTriggerList().front().IsNull());
    EXPECT_FALSE(oTriggersRead.GetGlobalTriggerList().back().IsNull());

    CListSceneTriggersResponse oScene(0x00030000UL);
    oScene.GetSceneTriggerList().push_back(PortableTypes::CPointer<StorageUtilities::CSceneTrigger>(NewTrigger("t")));
    CSceneTriggersUpdateNotification oSceneRead;
    Read(Write(oScene).substr(0, 4) + B({3, 0, 4, 241}) + Write(oScene).substr(8), oSceneRead);
    EXPECT_EQ(1u, oSceneRead.GetSceneTriggerList().size());
}

TEST(AutomationOwnership, TruncatedListsFailWithoutLeaking)
{
    CListPointSceneIndexResponse oResponse;
    CPointSceneIndexNode oNode;
    FillSample(oNode);
    oResponse.GetSceneList().push_back(oNode);
    oResponse.GetSceneList().push_back(oNode);
    CListGlobalTriggersResponse oTriggers;
    for (int iIndex = 0; iIndex < 2; ++iIndex)
    {
        auto* poTrigger = new StorageUtilities::CGlobalTrigger();
        StorageUtilities::FillSample(*poTrigger);
        oTriggers.GetGlobalTriggerList().push_back(PortableTypes::CPointer<StorageUtilities::CGlobalTrigger>(poTrigger));
    }
    for (std::string const& roBytes : {Write(oResponse), Write(oTriggers)})
    {
        for (size_t uiLength = 9; uiLength < roBytes.size(); ++uiLength)
        {
            // The size word is corrected so that only the field decoders see the cut.
            std::string oCut = roBytes.substr(0, uiLength);
            oCut[0] = 0;
            oCut[1] = 0;
            oCut[2] = static_cast<char>((uiLength >> 8) & 0xFF);
            oCut[3] = static_cast<char>(uiLength & 0xFF);
            CListPointSceneIndexResponse oReadIndex;
            CListGlobalTriggersResponse oReadTriggers;
            if (roBytes[7] == 40)
            {
                EXPECT_THROW(Read(oCut, oReadIndex), PortableTypes::CPortableTypeException) << uiLength;
            }
            else
            {
                EXPECT_THROW(Read(oCut, oReadTriggers), PortableTypes::CPortableTypeException) << uiLength;
            }
        }
    }
}
