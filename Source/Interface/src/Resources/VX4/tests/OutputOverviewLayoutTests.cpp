// The output overview layout: the records of the overview strip sections and of the output bank
// strip, by parent in table order, with telling rows field by field.

#include "GlobalResourcePool.h"
#include "ImageRegistry.h"
#include "LayoutRecordDump.h"
#include "LayoutRecordFields.h"
#include "OutputOverviewLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

struct SBuilt
{
    CGlobalResourceList list;
    std::set<int> images;
    SBuilt()
    {
        Layout::CLayoutTableBuilder table(list);
        table.ObserveRows([this](int32_t, const Layout::SLayoutRow& row) {
            for (int32_t id : {row.upBitmapID, row.downBitmapID})
                if (id > 0)
                    images.insert(id);
            if (row.Sets(Layout::kSetSpecifyHighlight))
            {
                images.insert(row.highlightID);
                images.insert(row.highlightIDTemp);
            }
            for (int32_t i = 0; i < row.images.count; ++i)
                images.insert(row.images.ids ? row.images.ids[i] : row.images.first + i);
        });
        BuildOutputOverviewLayoutTable(table);
    }
};

const SBuilt& Built()
{
    static const SBuilt built;
    return built;
}

TEST(OutputOverviewLayout, FortyRecordsByParentInTableOrder)
{
    const CGlobalResourceList& list = Built().list;
    ASSERT_EQ(list.GetSize(), kOutputOverviewLayoutRecords);
    const std::vector<std::pair<long, long>> expected = {
        {491, 7924},      {491, 7927},      {491, 7984},      {491, 7985},      {491, 100007},    {491, 99999},
        {491, 109},       {491, 110},       {491, 5546},      {491, 5558},      {491, 5399},      {491, 5548},
        {491, 7926},      {491, 5547},      {491, 4120},      {100003, 100004}, {100003, 4126},   {100005, 100006},
        {100008, 109},    {100008, 100009}, {100008, 100010}, {100008, 100011}, {492, 100036},    {492, 100111},
        {492, 109},       {492, 110},       {492, 100032},    {492, 100114},    {492, 100115},    {492, 100033},
        {492, 100116},    {492, 100117},    {492, 100034},    {492, 100118},    {492, 100119},    {492, 100035},
        {492, 100108},    {492, 100029},    {492, 100112},    {492, 100113},
    };
    const long types[40] = {19, 19, 19, 19, 38, 38, 5, 5, 1, 1, 1, 11, 11, 1, 2, 1, 2, 9, 5, 12,
                            12, 12, 38, 38, 5, 5, 12, 12, 12, 12, 12, 12, 12, 12, 12, 9, 2, 17, 17, 17};
    for (int i = 0; i < 40; ++i)
    {
        EXPECT_EQ(std::make_pair(list[i].GetParentID(), list[i].GetResourceID()), expected[size_t(i)]) << "row " << i + 1;
        EXPECT_EQ(list[i].GetResourceType(), types[i]) << "row " << i + 1;
        EXPECT_NE(list[i].GetParentID(), 301);
    }
    // Three rotaries share (7, 31), three level controls (10, 31).
    for (int i : {8, 9, 10})
        EXPECT_EQ(list[i].GetTopLeft(), CPoint(7, 31));
    for (int i : {11, 12, 13})
        EXPECT_EQ(list[i].GetTopLeft(), CPoint(10, 31));
}

TEST(OutputOverviewLayout, TellingRowsFieldByField)
{
    const CGlobalResourceList& list = Built().list;
    const struct
    {
        int row;
        const char* fields;
    } rows[] = {
        {1, "ResourceID=7924 ResourceType=19 TopLeft=(0,0) Flags=0x00000002 UpBitmapID=6982"},
        {5, "ResourceID=100007 ResourceType=38 TopLeft=(4,5) Flags=0x00000000 PathType=1 Path=-1 Parameter=15 "
            "ImageList=[7018,7015,7021,7011,7007,7010,7016,7017,7008,7019,7009,7013,7006,7014,7012,7020]"},
        {8, "ResourceID=110 ResourceType=5 TopLeft=(4,22) RightBottom=(62,38) Flags=0x0000010a PathType=1 Path=-1 "
            "Parameter=1"},
        {13, "ResourceID=7926 ResourceType=11 TopLeft=(10,31) Flags=0x00001000 PathType=1 Path=-1 Parameter=0 "
             "ImageList=[6089,6090,6091,6092,6093,6094,6095,6096,6097,6098]"},
        {15, "ResourceID=4120 ResourceType=2 TopLeft=(8,32) Flags=0x0043804a UpBitmapID=14 DownBitmapID=14 "
             "PathType=28 Path=-1 Parameter=1 RotaryPartner=(1,0)"},
        {18, "ResourceID=100006 ResourceType=9 TopLeft=(22,3) Flags=0x00000000 UpBitmapID=5969 PathType=1 Path=-1 "
             "Parameter=0 ControlRange=(0,141)"},
        {21, "ResourceID=100010 ResourceType=12 TopLeft=(20,35) Flags=0x23000000 UpBitmapID=6997 DownBitmapID=6998 "
             "PathType=1 Path=0 Parameter=148 ColourParameter1=0xff000000 ColourParameter2=0xffffffff "
             "UTF8StringID=1000 Offset=1:(0,-1) Highlight=1:(6043,6044)"},
        {33, "ResourceID=100034 ResourceType=12 TopLeft=(22,139) Flags=0x00018000 UpBitmapID=6994 DownBitmapID=6994 "
             "PathType=3 Path=-1 Parameter=21 ColourParameter1=0xff000000 ColourParameter2=0xff007f7f "
             "UTF8StringID=2013 Offset=1:(0,-1) Highlight=1:(6045,6046)"},
        {37, "ResourceID=100108 ResourceType=2 TopLeft=(31,26) Flags=0x0043804a UpBitmapID=14 DownBitmapID=14 "
             "PathType=30 Path=0 Parameter=2"},
        {40, "ResourceID=100113 ResourceType=17 TopLeft=(33,20) Flags=0x00000000 PathType=3 Path=-1 Parameter=0 "
             "ControlRange=(0,244) Meter=(0,0,1,1)"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(testsupport::LayoutRecordDifferences(list[r.row - 1], r.fields), "") << "row " << r.row;
}

TEST(OutputOverviewLayout, EveryImageItNamesIsRegistered)
{
    std::set<int> registered;
    ImageRegistry::ForEachRegisteredImage([&](int id, const std::string&) { registered.insert(id); });
    for (int id : Built().images)
        EXPECT_TRUE(registered.count(id)) << id;
    EXPECT_EQ(Built().images.size(), 4u + 16 + 20 + 10 + 1 + 6 + 4 + 3 + 16 + 1);
}

// The pool runs the table at start-up in its sixth slot, and its member appends the same records.
TEST(OutputOverviewLayout, StartUpRunsItInTheSixthSlot)
{
    const CGlobalResourceList& table = Built().list;
    ASSERT_STREQ(g_aStartupLayoutTables[5].name, "InitialiseDynamicResourcesLNZOutputOverview");
    CGlobalResourceList before, startUp;
    testing::internal::CaptureStdout();
    RunLayoutTables(g_aStartupLayoutTables, 5, before);
    RunLayoutTables(g_aStartupLayoutTables, 6, startUp);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(startUp.GetSize(), before.GetSize() + kOutputOverviewLayoutRecords);
    for (int i = 0; i < table.GetSize(); ++i)
        ASSERT_EQ(Layout::DumpLayoutRecord(startUp[before.GetSize() + i]), Layout::DumpLayoutRecord(table[i])) << i;

    CGlobalResourcePool pool;
    CGlobalResourceList& global = *GetGlobalResourceList();
    const int first = global.GetSize();
    pool.InitialiseDynamicResourcesLNZOutputOverview();
    ASSERT_EQ(global.GetSize(), first + kOutputOverviewLayoutRecords);
    EXPECT_EQ(Layout::DumpLayoutRecord(global[first + 39]), Layout::DumpLayoutRecord(table[39]));
    global.SetSize(first);
}

}  // namespace
