// The aux return detail layout: records per parent and per control type, the runs of parents in
// append order with the late-rows tail, the sends matrix's order and places, telling rows field by
// field, and its start-up slot. The reviewed golden dump pins every other field.

#include "AuxReturnDetailLayout.h"
#include "BuiltLayoutTable.h"
#include "GlobalResourcePool.h"
#include "LayoutRecordDump.h"
#include "LayoutRecordFields.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
using SBuiltTable = testsupport::CBuiltLayoutTable;

const SBuiltTable& AuxReturn()
{
    static const SBuiltTable table(&BuildAuxReturnDetailLayoutTable);
    return table;
}

const CGlobalResourceDescriptor* FindId(long parent, long id, int occurrence = 1)
{
    for (const CGlobalResourceDescriptor& r : AuxReturn().list)
        if (r.GetParentID() == parent && r.GetResourceID() == id && --occurrence == 0)
            return &r;
    return nullptr;
}

TEST(AuxReturnDetailLayout, HoldsItsParentsTypesAndRunsWithTheLateTail)
{
    const SBuiltTable& t = AuxReturn();
    ASSERT_EQ(t.list.GetSize(), kAuxReturnDetailLayoutRecords);
    EXPECT_TRUE(t.consoleLines.empty());
    std::map<long, std::map<long, int>> types;
    std::vector<std::pair<long, int>> runs;
    std::map<std::pair<long, long>, int> uses;
    for (const CGlobalResourceDescriptor& r : t.list)
    {
        ++types[r.GetParentID()][r.GetResourceType()];
        if (runs.empty() || runs.back().first != r.GetParentID())
            runs.emplace_back(r.GetParentID(), 0);
        ++runs.back().second;
        if (r.GetResourceID() != -1)
            ++uses[{r.GetParentID(), r.GetResourceID()}];
        EXPECT_TRUE(IsCreatableResourceType(r.GetResourceType())) << r.GetResourceType();
    }
    const std::map<long, std::map<long, int>> expectedTypes = {
        {334, {{1, 12}, {2, 4}, {5, 2}, {11, 2}, {12, 49}, {19, 2}, {38, 1}}},
        {335, {{1, 4}, {2, 3}, {5, 3}, {11, 2}, {12, 13}, {35, 11}, {38, 1}}},
        {336, {{1, 96}, {2, 8}, {5, 2}, {12, 145}, {38, 1}}},
        {3370, {{1, 12}, {2, 12}, {5, 2}, {12, 5}, {38, 1}}},
        {3571, {{1, 2}, {2, 20}, {5, 2}, {9, 1}, {12, 7}, {38, 1}}},
        {3573, {{1, 3}, {42, 1}}},
        {3574, {{1, 4}, {42, 1}}},
        {3575, {{1, 5}, {42, 1}}},
        {3576, {{5, 4}, {12, 4}, {21, 1}, {38, 1}}},
    };
    EXPECT_EQ(types, expectedTypes);
    // Overview with its bank buttons, config, EQ, insert, sends, fader and surround blocks, then
    // the corner keys (fader, sends, config, EQ, insert), the overview's second 4120, the config's
    // two gain touch keys, the EQ's twelve touch keys and the fader's two.
    const std::vector<std::pair<long, int>> expectedRuns = {
        {334, 71}, {335, 34}, {3370, 19}, {3576, 9}, {336, 251}, {3571, 30}, {3573, 4}, {3574, 5}, {3575, 6},
        {3571, 1}, {336, 1}, {335, 1}, {3370, 1}, {3576, 1}, {334, 1}, {335, 2}, {3370, 12}, {3571, 2}};
    EXPECT_EQ(runs, expectedRuns);
    std::map<std::pair<long, long>, int> repeated;
    for (const auto& u : uses)
        if (u.second > 1)
            repeated.insert(u);
    EXPECT_EQ(repeated, (std::map<std::pair<long, long>, int>{{{334, 4120}, 2}}));
    // The two fader touch keys are the table's last records.
    EXPECT_EQ(t.list[449].GetResourceID(), 4126);
    EXPECT_EQ(t.list[450].GetResourceID(), 4125);
}

TEST(AuxReturnDetailLayout, OverviewBankButtonsFollowTheEighthPreKey)
{
    const CGlobalResourceList& list = AuxReturn().list;
    int pre = -1;
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i].GetResourceID() == 100092)
            pre = i;
    ASSERT_GE(pre, 0);
    for (int bank = 0; bank < 12; ++bank)
    {
        const CGlobalResourceDescriptor& b = list[pre + 1 + bank];
        EXPECT_EQ(b.GetParentID(), 334);
        EXPECT_EQ(b.GetResourceID(), 4022010 + bank);
        const CPoint at = bank < 9 ? CPoint(7 + 42 * (bank % 3), 596 + 18 * (bank / 3)) : CPoint(161, 596 + 18 * (bank - 9));
        EXPECT_EQ(b.GetTopLeft(), at) << bank;
    }
    EXPECT_EQ(list[pre + 13].GetParentID(), 334);
    EXPECT_EQ(list[pre + 13].GetUpBitmapID(), 7118);  // the ZOZ picture key
}

TEST(AuxReturnDetailLayout, SendsMatrixComesSendBySendInTwoColumns)
{
    std::vector<long> ids;
    for (const CGlobalResourceDescriptor& r : AuxReturn().list)
        if (r.GetParentID() == 336)
            ids.push_back(r.GetResourceID());
    ASSERT_EQ(ids.size(), 252u);
    EXPECT_EQ(std::vector<long>(ids.begin(), ids.begin() + 3), (std::vector<long>{-1, 109, 110}));
    for (int i = 0; i < 72; ++i)
    {
        EXPECT_EQ(ids[3 + 3 * i], 4020400 + i);
        EXPECT_EQ(ids[4 + 3 * i], 4020600 + i);
        EXPECT_EQ(ids[5 + 3 * i], 4020800 + i);
    }
    for (int m = 0; m < 24; ++m)
        EXPECT_EQ(ids[219 + m], 4021000 + m);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(ids[243 + k], 4145 + k);
    EXPECT_EQ(ids[251], 100012);
    struct
    {
        long id;
        CPoint at;
    } const places[] = {{4020400, {22, 63}},  {4020600, {22, 64}},  {4020447, {22, 627}}, {4020448, {124, 63}},
                        {4020848, {124, 64}}, {4020471, {124, 339}}, {4020871, {124, 340}}, {4021023, {124, 699}}};
    for (const auto& p : places)
        EXPECT_EQ(FindId(336, p.id)->GetTopLeft(), p.at) << p.id;
}

TEST(AuxReturnDetailLayout, TellingRowsCarryEveryFieldOfTheirRows)
{
    struct
    {
        long parent, id;
        int occurrence;
        const char* fields;
    } const rows[] = {
        {334, -1, 1, "ResourceType=38 TopLeft=(3,2) PathType=2 Path=-1 Parameter=12 "
                     "ImageList=[179,189,192,185,181,184,193,190,182,191,183,187,180,188,186,194]"},
        {334, 7925, 1, "ResourceType=12 TopLeft=(107,153) Flags=0x2300001a PathType=2 Path=-1 Parameter=534 "
                       "UpBitmapID=6416 DownBitmapID=6417 UTF8StringID=2001 ColourParameter1=0xffffffff "
                       "ColourParameter2=0xff000000 Offset=1:(-4,0) Highlight=1:(6041,6042)"},
        {334, 4120, 1, "ResourceType=2 TopLeft=(112,173) Flags=0x0043804a PathType=29 Path=-1 Parameter=44 "
                       "UpBitmapID=14 DownBitmapID=14 RotaryPartner=(2,151)"},
        {334, 4120, 2, "ResourceType=2 TopLeft=(112,173) Flags=0x0043804a PathType=28 Path=-1 Parameter=1 "
                       "UpBitmapID=14 DownBitmapID=14 RotaryPartner=(2,151)"},
        {334, 100092, 1, "ResourceType=12 TopLeft=(50,562) Flags=0x03000002 PathType=2 Path=-1 Parameter=113 "
                         "UpBitmapID=7270 DownBitmapID=7269 Text=\"Pre\""},
        {334, 4125, 1, "ResourceType=2 TopLeft=(19,663) Flags=0x0043804a UpBitmapID=14 DownBitmapID=14 PathType=16 Path=-1 Parameter=6 RotaryPartner=(-1,-1)"},
        {335, 2, 1, "ResourceType=12 TopLeft=(167,74) Flags=0x6300004a PathType=29 Path=-1 Parameter=0 "
                    "UpBitmapID=6438 DownBitmapID=6439 UTF8StringID=1000 ColourParameter1=0xff000000 "
                    "ColourParameter2=0xffffffff Offset=1:(0,-1) Highlight=1:(6045,6046)"},
        {335, 7929, 1, "ResourceType=35 TopLeft=(137,455) RightBottom=(147,465) Flags=0x00000022 "
                       "ColourParameter1=0xaad1f5fe UTF8StringID=3043 InternationalFont=1 FontSize=8"},
        {335, 4363, 1, "ResourceType=2 TopLeft=(145,472) Flags=0x0043804a UpBitmapID=14 DownBitmapID=14 PathType=29 Parameter=44 RotaryPartner=(2,151)"},
        {3576, 2700, 1, "ResourceType=21 TopLeft=(7,50) RightBottom=(147,67) Flags=0x00000000 PathType=-1 "
                        "Parameter=-1 SBTopLeft=(140,17) RUTopLeft=(140,0) DropDownHeight=200"},
        {3370, 5435, 1, "ResourceType=1 TopLeft=(27,298) Flags=0x00000001 PathType=2 Parameter=161"},
        {3370, 5443, 1, "ResourceType=1 TopLeft=(10,642) Flags=0x00000000 PathType=2 Parameter=163"},
        {3370, 4181, 1, "ResourceType=2 TopLeft=(76,628) Flags=0x0043804a UpBitmapID=14 DownBitmapID=14 PathType=29 Parameter=57 RotaryPartner=(2,155)"},
        {3370, 6113, 1, "ResourceType=12 TopLeft=(58,709) Flags=0x03000002 PathType=2 Parameter=10 "
                        "UpBitmapID=731 DownBitmapID=730 UTF8StringID=2112 Offset=1:(-3,0) Highlight=1:(6041,6042)"},
        {3571, 3000, 1, "ResourceType=9 TopLeft=(136,410) Flags=0x00000000 PathType=2 Path=-1 Parameter=0 "
                        "UpBitmapID=6140 ControlRange=(0,322)"},
        {3571, 27, 1, "ResourceType=2 TopLeft=(114,489) Flags=0x00000002 PathType=-1 Parameter=-1 "
                      "UpBitmapID=6954 DownBitmapID=6955"},
        {3575, 15810, 1, "ResourceType=42 TopLeft=(18,89) Flags=0x00000000 PathType=2 Parameter=0 UpBitmapID=6564"},
    };
    for (const auto& row : rows)
    {
        const CGlobalResourceDescriptor* r = FindId(row.parent, row.id, row.occurrence);
        ASSERT_NE(r, nullptr) << row.parent << " " << row.id;
        EXPECT_EQ(testsupport::LayoutRecordDifferences(*r, "ResourceID=" + std::to_string(row.id) + " " + row.fields), "")
            << row.parent << " " << row.id;
    }
    // The "MON" keys' shadow and the auto safes', stored as 0xAABBGGRR.
    int monKeys = 0, autoKeys = 0;
    for (const CGlobalResourceDescriptor& r : AuxReturn().list)
    {
        const std::string dump = Layout::DumpLayoutRecord(r);
        if (dump.find(" UTF8StringID=2011 ") != std::string::npos)
        {
            ++monKeys;
            EXPECT_NE(dump.find("ColourParameter2=0xff007f7f"), std::string::npos);  // RGBA 127,127,0,255
        }
        if (dump.find(" UTF8StringID=2019 ") != std::string::npos)
        {
            ++autoKeys;
            EXPECT_NE(dump.find("ColourParameter2=0xff00aaaa"), std::string::npos);  // RGBA 170,170,0,255
        }
    }
    EXPECT_EQ(autoKeys, 2);
    EXPECT_EQ(monKeys, 2);
}

TEST(AuxReturnDetailLayout, RunsInTheSecondStartUpSlot)
{
    ASSERT_STREQ(g_aStartupLayoutTables[1].name, "InitialiseDynamicResourcesLNZAuxReturnDetail");
    CGlobalResourceList before, withTable;
    testing::internal::CaptureStdout();
    RunLayoutTables(g_aStartupLayoutTables, 1, before);
    RunLayoutTables(g_aStartupLayoutTables, 2, withTable);
    testing::internal::GetCapturedStdout();
    const CGlobalResourceList& table = AuxReturn().list;
    ASSERT_EQ(withTable.GetSize(), before.GetSize() + table.GetSize());
    for (int i = 0; i < table.GetSize(); ++i)
        ASSERT_EQ(Layout::DumpLayoutRecord(withTable[before.GetSize() + i]), Layout::DumpLayoutRecord(table[i])) << i;
    CGlobalResourcePool pool;
    CGlobalResourceList& global = *GetGlobalResourceList();
    const int first = global.GetSize();
    pool.InitialiseDynamicResourcesLNZAuxReturnDetail();
    ASSERT_EQ(global.GetSize(), first + table.GetSize());
    global.SetSize(first);
}
}  // namespace
