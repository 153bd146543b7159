#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CControlAreaGroup.h"
#include "CTriggerRecords.h"
#include "StoredBytes.h"

using namespace StoredBytes;

TEST(StorageRecords, TriggerAttributesTravelInTheMapUnderTypedKeys)
{
    StorageUtilities::CTriggerEvent oEvent;
    oEvent.Store(5UL, 77UL);
    StorageUtilities::CTriggeredAction oAction;
    oAction.Store(1UL, std::string("note"));
    StorageUtilities::CSceneTrigger oTrigger("Cue", true, oEvent, oAction);
    oTrigger.SetID(12);

    unsigned long ulID = 0;
    std::string oName;
    bool bEnabled = false;
    ASSERT_TRUE(oTrigger.GetID(ulID));
    ASSERT_TRUE(oTrigger.GetName(oName));
    ASSERT_TRUE(oTrigger.GetEnabled(bEnabled));
    EXPECT_EQ(12UL, ulID);
    EXPECT_EQ("Cue", oName);
    EXPECT_TRUE(bEnabled);
    // Keys are (type code << 24) | attribute: the id under type 10, the name under 15, the flag under 1.
    unsigned long ulLength = 0;
    EXPECT_NE(nullptr, oTrigger.GetAttributes().GetData(0x0A000001UL, ulLength));
    EXPECT_NE(nullptr, oTrigger.GetAttributes().GetData(0x0F000002UL, ulLength));
    EXPECT_NE(nullptr, oTrigger.GetAttributes().GetData(0x01000003UL, ulLength));

    StorageUtilities::CSceneTrigger oRead;
    ReadFrom(Write(oTrigger), oRead);
    EXPECT_EQ(Write(oTrigger), Write(oRead));
    unsigned long ulEvent = 0;
    EXPECT_TRUE(oRead.GetTriggerEvent().Recall(5UL, ulEvent));
    EXPECT_EQ(77UL, ulEvent);
}

TEST(StorageRecords, DefaultTriggerIsThreeEmptyMaps)
{
    StorageUtilities::CGlobalTrigger oTrigger;
    // Record length 24, then three maps of length 0 and count 0.
    EXPECT_EQ(B({0, 0, 0, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Write(oTrigger));
    unsigned long ulID = 99;
    EXPECT_FALSE(oTrigger.GetID(ulID));
    EXPECT_EQ(99UL, ulID);
}

TEST(StorageRecords, TriggerCopiesOwnTheirBlocks)
{
    auto* poSource = new StorageUtilities::CGlobalTrigger("A", false, StorageUtilities::CTriggerEvent(), StorageUtilities::CTriggeredAction());
    poSource->SetName("B");  // replaces and frees the block of the first name
    StorageUtilities::CGlobalTrigger oCopy(*poSource);
    StorageUtilities::CGlobalTrigger oAssigned;
    oAssigned = *poSource;
    oAssigned = oAssigned;
    std::string const oBytes = Write(*poSource);
    delete poSource;
    std::string oName;
    EXPECT_TRUE(oCopy.GetName(oName));
    EXPECT_EQ("B", oName);
    EXPECT_EQ(oBytes, Write(oCopy));
    EXPECT_EQ(oBytes, Write(oAssigned));
}

TEST(StorageRecords, MapValueOfWrongShapeIsRefused)
{
    StorageUtilities::CMixedValueTypeMap oMap;
    // A two-byte block where an unsigned long belongs is too short for the type.
    oMap.SetData(StorageUtilities::CMixedValueTypeMap::MakeKey(10, 1), new char[2]{1, 2}, 2);
    unsigned long ulValue = 5;
    EXPECT_THROW(oMap.Recall(1UL, ulValue), PortableTypes::CPortableTypeException);
    EXPECT_EQ(5UL, ulValue);
    EXPECT_FALSE(oMap.Store(0x01000000UL, true));
}

TEST(StorageRecords, ControlAreaGroupBitsAndWireForm)
{
    StorageUtilities::CControlAreaGroup oGroup;
    oGroup.SetID(99);
    oGroup.SetName("G");
    EXPECT_FALSE(oGroup.SetInclusion(StorageUtilities::CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, 0, true));
    EXPECT_FALSE(oGroup.SetInclusion(static_cast<StorageUtilities::CControlAreaGroup::EControlArea>(6), 1, true));
    EXPECT_TRUE(oGroup.SetInclusion(StorageUtilities::CControlAreaGroup::ECONTROL_AREA_MASTERS, 1, true));
    EXPECT_TRUE(oGroup.SetInclusion(StorageUtilities::CControlAreaGroup::ECONTROL_AREA_MASTERS, 10, true));
    EXPECT_TRUE(oGroup.GetInclusion(StorageUtilities::CControlAreaGroup::ECONTROL_AREA_MASTERS, 10));
    EXPECT_FALSE(oGroup.GetInclusion(StorageUtilities::CControlAreaGroup::ECONTROL_AREA_MASTERS, 9));
    EXPECT_FALSE(oGroup.GetInclusion(StorageUtilities::CControlAreaGroup::ECONTROL_AREA_MASTERS, 17));
    EXPECT_FALSE(oGroup.GetInclusion(StorageUtilities::CControlAreaGroup::ECONTROL_AREA_MAIN_OUTS, 1));
    // id, name "G", map: length 2 + 1 + 4 + 2, count 1, key 3, present block of 2 bytes 01 02.
    EXPECT_EQ(B({0, 0, 0, 26, 0, 0, 0, 99, 0, 0, 0, 1, 'G', 0, 0, 0, 9, 0, 0, 0, 1, 0, 3, 0, 0, 0, 0, 2, 0x01, 0x02}), Write(oGroup));

    StorageUtilities::CControlAreaGroup oCopy(oGroup);
    StorageUtilities::CControlAreaGroup oAssigned;
    oAssigned.SetInclusion(StorageUtilities::CControlAreaGroup::ECONTROL_AREA_VCA_GROUPS, 3, true);
    oAssigned = oGroup;
    oGroup.SetInclusion(StorageUtilities::CControlAreaGroup::ECONTROL_AREA_MASTERS, 10, false);
    EXPECT_TRUE(oCopy.GetInclusion(StorageUtilities::CControlAreaGroup::ECONTROL_AREA_MASTERS, 10));
    EXPECT_FALSE(oAssigned.GetInclusion(StorageUtilities::CControlAreaGroup::ECONTROL_AREA_VCA_GROUPS, 3));
    EXPECT_EQ(Write(oCopy), Write(oAssigned));

    StorageUtilities::CControlAreaGroup oRead;
    ReadFrom(Write(oCopy), oRead);
    EXPECT_EQ(Write(oCopy), Write(oRead));
    EXPECT_EQ(99UL, oRead.GetID());
    EXPECT_EQ("G", oRead.GetName());
}

TEST(StorageRecords, TruncatedGroupFailsWithoutLeaking)
{
    StorageUtilities::CControlAreaGroup oGroup;
    oGroup.SetInclusion(StorageUtilities::CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, 40, true);
    std::string const oBytes = Write(oGroup);
    for (size_t uiLength = 0; uiLength < oBytes.size(); ++uiLength)
    {
        StorageUtilities::CControlAreaGroup oRead;
        EXPECT_THROW(ReadFrom(oBytes.substr(0, uiLength), oRead), PortableTypes::CPortableTypeException) << uiLength;
    }
}
