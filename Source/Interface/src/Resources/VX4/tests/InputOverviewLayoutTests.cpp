// The input overview page's layout: 1,207 records in eight groups, strip origins and blocks per
// kind, the reset button and the grid, and every image registered.

#include "ImageRegistry.h"
#include "InputOverviewLayout.h"
#include "LayoutRecordFields.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace
{
using namespace InputOverviewLayout;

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
            for (int32_t i = 0; i < row.images.count; ++i)
                images.insert(row.images.ids ? row.images.ids[i] : row.images.first + i);
        });
        BuildInputOverviewLayout(table);
    }
};

const SBuilt& Built()
{
    static const SBuilt built;
    return built;
}

TEST(InputOverviewLayout, TwelveHundredSevenRecordsOfParent300ByControlType)
{
    const CGlobalResourceList& list = Built().list;
    ASSERT_EQ(list.GetSize(), kRecords);
    std::map<long, int> types;
    std::map<long, int> ids;
    for (int i = 0; i < list.GetSize(); ++i)
    {
        EXPECT_EQ(list[i].GetParentID(), kParentID);
        ++types[list[i].GetResourceType()];
        ++ids[list[i].GetResourceID()];
    }
    EXPECT_EQ(types, (std::map<long, int>{{12, 370}, {17, 324}, {19, 137}, {20, 123}, {33, 123}, {40, 123}, {24, 6}, {27, 1}}));
    EXPECT_EQ(ids[105099], 1);
    EXPECT_EQ(ids[5317], 1);
    EXPECT_EQ(ids[0], 324 + 8 + 6);  // meters, background pieces, monitor cell backgrounds
    for (int id = 106000; id <= 106142; ++id)
        if (id < 106080 || id >= 106100)
        {
            EXPECT_EQ(ids[id], 1) << id;
        }
}

// Group starts (record numbers counted from 1) and what stands there.
TEST(InputOverviewLayout, GroupsInTheirOrder)
{
    const CGlobalResourceList& list = Built().list;
    const struct
    {
        int record;
        const char* fields;
    } rows[] = {
        {1, "ResourceID=0 ResourceType=19 TopLeft=(548,375) Flags=0x00000000 UpBitmapID=7108"},
        {8, "ResourceID=0 ResourceType=19 TopLeft=(7,8) Flags=0x00000000 UpBitmapID=7115"},
        {9, "ResourceID=106140 ResourceType=19 TopLeft=(407,498) Flags=0x00000000 UpBitmapID=1066"},
        {36, "ResourceID=105099 ResourceType=12 TopLeft=(486,540) Flags=0x00000000 UpBitmapID=1592 DownBitmapID=1593 "
             "PathType=-1 Path=-1 Parameter=-1 ColourParameter1=0xffffffff ColourParameter2=0xff000000 "
             "UTF8StringID=2122 UTF8StringIDToolTip=7164"},
        {37, "ResourceID=106100 ResourceType=19 TopLeft=(363,378) Flags=0x00000000 UpBitmapID=1066"},
        {101, "ResourceID=106108 ResourceType=19 TopLeft=(11,619) Flags=0x00000000 UpBitmapID=1066"},
        {245, "ResourceID=106124 ResourceType=19 TopLeft=(11,498) Flags=0x00000000 UpBitmapID=1066"},
        {389, "ResourceID=106000 ResourceType=19 TopLeft=(11,24) Flags=0x00000000 UpBitmapID=1065"},
        {1189, "ResourceID=0 ResourceType=19 TopLeft=(407,619) Flags=0x00000000 UpBitmapID=1066"},
        {1207, "ResourceID=5317 ResourceType=27 TopLeft=(554,398) RightBottom=(802,723)"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(testsupport::LayoutRecordDifferences(list[r.record - 1], r.fields), "") << "record " << r.record;
}

TEST(InputOverviewLayout, InputStrip80FieldByField)
{
    const CGlobalResourceList& list = Built().list;
    const int first = 389 - 1 + 79 * 10;
    const char* const fields[10] = {
        "ResourceID=106079 ResourceType=19 TopLeft=(165,378) Flags=0x00000000 UpBitmapID=1065",
        "ResourceID=0 ResourceType=17 TopLeft=(167,361) Flags=0x00000000 PathType=1 Path=79 Parameter=0 "
        "Meter=(0,0,1,1) ControlRange=(0,244)",
        "ResourceID=0 ResourceType=17 TopLeft=(179,361) Flags=0x00000000 PathType=1 Path=79 Parameter=2 "
        "Meter=(1,1,0,1) ControlRange=(0,140)",
        "ResourceID=0 ResourceType=17 TopLeft=(179,325) Flags=0x00000000 PathType=1 Path=79 Parameter=1 "
        "Meter=(1,1,0,1) ControlRange=(0,140)",
        "ResourceID=-1 ResourceType=12 TopLeft=(167,458) Flags=0x00018000 PathType=1 Path=79 Parameter=0 "
        "UpBitmapID=1072 DownBitmapID=1072",
        "ResourceID=-1 ResourceType=33 TopLeft=(179,458) Flags=0x00018000 PathType=1 Path=79 Parameter=0 "
        "UpBitmapID=1076 DownBitmapID=1076",
        "ResourceID=-1 ResourceType=12 TopLeft=(179,466) Flags=0x00018000 PathType=1 Path=79 Parameter=5 "
        "UpBitmapID=1068 DownBitmapID=1068",
        "ResourceID=-1 ResourceType=12 TopLeft=(167,466) Flags=0x00018000 PathType=1 Path=79 Parameter=4 "
        "UpBitmapID=1075 DownBitmapID=1075",
        "ResourceID=-1 ResourceType=40 TopLeft=(167,380) Flags=0x00000000 PathType=1 Path=79 Parameter=15 "
        "ImageList=[6721,6722,6723,6724,6725,6726,6727,6728,6729,6730,6731,6732,6733,6734,6735,6736]",
        "ResourceID=-1 ResourceType=20 TopLeft=(168,381) RightBottom=(185,392) Flags=0x00000100 PathType=1 Path=79 "
        "Parameter=-1 SecondaryParameter=15 Text=\"80\"",
    };
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(testsupport::LayoutRecordDifferences(list[first + r], fields[r]), "") << "record " << r;
    EXPECT_EQ(list[1188 - 1].GetText(), "80");  // the last record of input 80
}

TEST(InputOverviewLayout, BlocksPerKindOriginsLabelsAndParameters)
{
    const CGlobalResourceList& list = Built().list;
    struct SCase
    {
        int first;  // record number of the block's background
        int records;
        int x, y;
        const char* label;
        std::vector<int> parameters;  // the controls' parameters in block order (label: its secondary)
    };
    const SCase cases[] = {
        {27, 9, 451, 498, "M", {0, 2, 10, 0, 11, 12, 11, 11}},                 // master 2
        {37 + 7 * 8, 8, 517, 378, "8", {0, 6, 0, 7, 8, 12, 12}},               // aux return 7
        {101 + 15 * 9, 9, 341, 619, "16", {0, 1, 19, 0, 21, 22, 11, 11}},      // sub-mix 15
        {245, 9, 11, 498, "1", {0, 1, 15, 0, 16, 17, 11, 11}},                 // matrix 0
        {389 + 24 * 10, 10, 11, 142, "25", {0, 2, 1, 0, 0, 5, 4, 15, 15}},     // input 24
    };
    for (const SCase& c : cases)
    {
        const CGlobalResourceDescriptor& background = list[c.first - 1];
        EXPECT_EQ(background.GetTopLeft(), CPoint(c.x, c.y)) << c.first;
        const CGlobalResourceDescriptor& label = list[c.first - 1 + c.records - 1];
        EXPECT_EQ(label.GetText(), c.label) << c.first;
        for (size_t k = 0; k < c.parameters.size(); ++k)
        {
            const CGlobalResourceDescriptor& r = list[c.first + int(k)];
            const int got = k + 1 == c.parameters.size() ? r.GetSecondaryParameter() : r.GetParameter();
            EXPECT_EQ(got, c.parameters[k]) << c.first << " control " << k;
        }
        // The next record starts another block (or group).
        EXPECT_EQ(list[c.first - 1 + c.records].GetResourceType() == 19 || c.first - 1 + c.records == 35, true);
    }
    // Input 1's compressor gain-reduction meter sits above the page.
    EXPECT_EQ(list[389 + 2].GetTopLeft(), CPoint(25, -29));
}

TEST(InputOverviewLayout, MonitorCells)
{
    const CGlobalResourceList& list = Built().list;
    const int parameters[6] = {0, 1, 4, 5, 2, 3};
    const char* const labels[6] = {"L", "R", "C", "LFE", "SL", "SR"};
    for (int c = 0; c < 6; ++c)
    {
        const int first = 1189 - 1 + 3 * c;
        EXPECT_EQ(list[first].GetTopLeft(), CPoint(407 + 22 * c, 619));
        EXPECT_EQ(list[first + 1].GetParameter(), parameters[c]);
        EXPECT_EQ(list[first + 1].GetPathType(), 6);
        EXPECT_EQ(list[first + 1].GetTopLeft(), CPoint(409 + 22 * c, 602));
        EXPECT_EQ(list[first + 2].GetText(), labels[c]);
        EXPECT_EQ(list[first + 2].GetResourceType(), 24);
    }
}

TEST(InputOverviewLayout, EveryImageItNamesIsRegistered)
{
    std::set<int> registered;
    ImageRegistry::ForEachRegisteredImage([&](int id, const std::string&) { registered.insert(id); });
    for (int id : Built().images)
        EXPECT_TRUE(registered.count(id)) << id;
    EXPECT_EQ(Built().images.size(), 8u + 2 + 2 + 4 + 16);
}

}  // namespace
