// The output bank buttons: twelve banks in a grid of aux banks and a column of matrix banks, at
// their builder's place in a table, under the parent id they are given.

#include "LayoutRecordFields.h"
#include "OverviewDetailOutputBanks.h"

#include <gtest/gtest.h>

namespace
{

TEST(OverviewDetailOutputBanks, AuxThenMatrixBanksGiveTwelveButtonsInBankOrder)
{
    CGlobalResourceList list;
    Layout::CLayoutTableBuilder table(list);
    table.Parent(7);
    LNZOverviewDetailOutputBanks::AddAuxOutputBanks(table, 334);
    LNZOverviewDetailOutputBanks::AddMatrixBanks(table, 334);
    EXPECT_EQ(table.CurrentParent(), 7);  // the table goes on with its own parent
    ASSERT_EQ(list.GetSize(), 12);
    const char* const texts[12] = {"1-8", "9-16", "17-24", "25-32", "33-40", "41-48",
                                   "49-56", "57-64", "65-72", "1-8", "9-16", "17-24"};
    for (int bank = 0; bank < 12; ++bank)
    {
        const CPoint at = bank < 9 ? CPoint(7 + 42 * (bank % 3), 596 + 18 * (bank / 3)) : CPoint(161, 596 + 18 * (bank - 9));
        const std::string fields = "ResourceID=" + std::to_string(4022010 + bank) +
                                   " ResourceType=12 TopLeft=(" + std::to_string(at.x) + "," + std::to_string(at.y) +
                                   ") Flags=0x03000003 UpBitmapID=7285 DownBitmapID=7284 PathType=-1 Path=-1 "
                                   "Parameter=-1 ColourParameter1=0xffffffff ColourParameter2=0xff000000 "
                                   "UTF8StringID=-1 Text=\"" + texts[bank] + "\"";
        EXPECT_EQ(list[bank].GetParentID(), 334);
        EXPECT_EQ(testsupport::LayoutRecordDifferences(list[bank], fields), "") << "bank " << bank;
    }
    EXPECT_EQ(list[8].GetTopLeft(), CPoint(91, 632));
    EXPECT_EQ(list[11].GetTopLeft(), CPoint(161, 632));
}

TEST(OverviewDetailOutputBanks, TheGlobalFormsAppendToTheGlobalList)
{
    CGlobalResourceList& global = *GetGlobalResourceList();
    const int before = global.GetSize();
    LNZOverviewDetailOutputBanks::AddMatrixBanks(320);
    LNZOverviewDetailOutputBanks::AddAuxOutputBanks(303);
    ASSERT_EQ(global.GetSize(), before + 12);
    EXPECT_EQ(global[before].GetResourceID(), 4022019);
    EXPECT_EQ(global[before].GetParentID(), 320);
    EXPECT_EQ(global[before + 2].GetText(), "17-24");
    EXPECT_EQ(global[before + 3].GetResourceID(), 4022010);
    EXPECT_EQ(global[before + 11].GetParentID(), 303);
    global.SetSize(before);
}

}  // namespace
