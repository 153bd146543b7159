// The dialog layout table: the whole table's shape (parents, counts, control types, unfindable and
// repeated ids, order, counted runs, the console line), its start-up slot, and telling rows field
// by field. The reviewed golden dump (DialogLayoutDumpGolden) pins every other field.

#include "BuiltLayoutTable.h"
#include "DialogLayoutTable.h"
#include "GlobalResourcePool.h"
#include "LayoutRecordDump.h"
#include "LayoutRecordFields.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

const testsupport::CBuiltLayoutTable& Table()
{
    static const testsupport::CBuiltLayoutTable table(&BuildDialogLayoutTable);
    return table;
}

// The parents in table order with their records and the records of each control type.
struct SParent
{
    long parent;
    int records;
    std::map<long, int> types;
};
const SParent kParents[] = {
    {26, 201, {{12, 99}, {14, 96}, {2, 3}, {5, 2}, {13, 1}}},
    {34, 9, {{2, 3}, {5, 3}, {13, 3}}},
    {72, 118, {{2, 54}, {22, 31}, {1, 12}, {12, 8}, {43, 5}, {5, 2}, {24, 2}, {7, 1}, {8, 1}, {21, 1}, {23, 1}}},
    {88, 16, {{12, 13}, {2, 1}, {7, 1}, {8, 1}}},
    {490, 64, {{12, 63}, {2, 1}}},
    {96, 17, {{12, 16}, {2, 1}}},
    {95, 5, {{12, 2}, {2, 1}, {7, 1}, {8, 1}}},
    {257, 106, {{35, 64}, {2, 10}, {1, 8}, {5, 8}, {38, 8}, {43, 8}}},
    {98, 3, {{2, 3}}},
    {99, 6, {{2, 4}, {5, 2}}},
    {204, 6, {{2, 3}, {5, 2}, {21, 1}}},
    {94, 13, {{12, 10}, {2, 3}}},
    {91, 17, {{12, 16}, {2, 1}}},
    {125, 10, {{43, 7}, {2, 3}}},
    {126, 10, {{2, 9}, {5, 1}}},
    {127, 3, {{2, 3}}},
    {124, 5, {{2, 3}, {5, 2}}},
    {128, 1, {{2, 1}}},
    {266, 3, {{2, 3}}},
    {129, 3, {{2, 3}}},
    {267, 8, {{2, 4}, {5, 3}, {31, 1}}},
    {130, 17, {{21, 10}, {2, 4}, {12, 2}, {13, 1}}},
    {132, 6, {{2, 4}, {5, 1}, {13, 1}}},
    {131, 5, {{2, 3}, {5, 1}, {13, 1}}},
    {133, 203, {{2, 116}, {5, 87}}},
    {297, 7, {{35, 3}, {2, 2}, {5, 2}}},
    {198, 1, {{2, 1}}},
    {207, 40, {{35, 21}, {2, 19}}},
    {293, 1, {{2, 1}}},
    {210, 5, {{43, 3}, {2, 1}, {13, 1}}},
    {260, 11, {{21, 6}, {2, 2}, {43, 2}, {13, 1}}},
    {261, 205, {{5, 66}, {25, 64}, {12, 32}, {7, 24}, {21, 17}, {2, 1}, {13, 1}}},
    {258, 10, {{12, 8}, {2, 1}, {13, 1}}},
    {259, 3, {{2, 1}, {12, 1}, {13, 1}}},
    {265, 2, {{2, 1}, {13, 1}}},
    {359, 4, {{2, 3}, {31, 1}}},
    {361, 1, {{2, 1}}},
    {360, 22, {{21, 16}, {31, 2}, {43, 2}, {2, 1}, {5, 1}}},
    {279, 14, {{43, 8}, {5, 3}, {27, 2}, {2, 1}}},
    {286, 6, {{2, 4}, {5, 1}, {27, 1}}},
    {287, 8, {{2, 3}, {5, 3}, {27, 1}, {31, 1}}},
    {289, 7, {{2, 2}, {43, 2}, {5, 1}, {13, 1}, {21, 1}}},
    {371, 51, {{21, 33}, {5, 7}, {43, 5}, {2, 4}, {31, 1}, {45, 1}}},
    {524, 12, {{43, 4}, {2, 3}, {5, 2}, {13, 2}, {21, 1}}},
    {525, 28, {{43, 26}, {2, 1}, {13, 1}}},
    {527, 21, {{43, 20}, {2, 1}}},
};

TEST(DialogLayoutTable, HoldsEveryParentWithItsRecordsAndControlTypesInTableOrder)
{
    const CGlobalResourceList& list = Table().list;
    ASSERT_EQ(list.GetSize(), 1314);

    std::map<long, int> records;
    std::map<long, std::map<long, int>> types;
    std::map<long, int> allTypes;
    std::vector<long> blocks;  // the parents in the order their runs of records come
    for (const CGlobalResourceDescriptor& r : list)
    {
        ++records[r.GetParentID()];
        ++types[r.GetParentID()][r.GetResourceType()];
        ++allTypes[r.GetResourceType()];
        if (blocks.empty() || blocks.back() != r.GetParentID())
            blocks.push_back(r.GetParentID());
        EXPECT_TRUE(IsCreatableResourceType(r.GetResourceType())) << r.GetResourceType();
    }
    EXPECT_EQ(records.size(), 46u);
    std::vector<long> expectedBlocks;
    for (const SParent& p : kParents)
    {
        EXPECT_EQ(records[p.parent], p.records) << "parent " << p.parent;
        EXPECT_EQ(types[p.parent], p.types) << "parent " << p.parent;
        expectedBlocks.push_back(p.parent);
        // The name box and file list of the file dialogs come late: load, then save-as.
        if (p.parent == 360)
            expectedBlocks.insert(expectedBlocks.end(), {131, 132});
    }
    EXPECT_EQ(blocks, expectedBlocks);

    const std::map<long, int> expectedTypes = {{1, 20},  {2, 298}, {5, 200}, {7, 27},  {8, 3},  {12, 270}, {13, 17},
                                               {14, 96}, {21, 86}, {22, 31}, {23, 1},  {24, 2}, {25, 64},  {27, 4},
                                               {31, 6},  {35, 88}, {38, 8},  {43, 92}, {45, 1}};
    EXPECT_EQ(allTypes, expectedTypes);
}

TEST(DialogLayoutTable, UnfindableAndRepeatedIds)
{
    std::map<long, int> unfindableByParent;
    std::map<long, int> unfindableByType;
    std::map<std::pair<long, long>, int> uses;
    for (const CGlobalResourceDescriptor& r : Table().list)
    {
        if (r.GetResourceID() == -1)
        {
            ++unfindableByParent[r.GetParentID()];
            ++unfindableByType[r.GetResourceType()];
        }
        else
            ++uses[{r.GetParentID(), r.GetResourceID()}];
    }
    EXPECT_EQ(unfindableByParent, (std::map<long, int>{{26, 96}, {88, 15}, {91, 16}, {94, 10}, {95, 4}, {96, 16}, {490, 63}}));
    EXPECT_EQ(unfindableByType, (std::map<long, int>{{7, 2}, {8, 2}, {12, 216}}));

    // A window finds the first of the records that share an id; the others are still created.
    std::map<std::pair<long, long>, int> repeated;
    for (const auto& u : uses)
        if (u.second > 1)
            repeated.insert(u);
    const std::map<std::pair<long, long>, int> expected = {
        {{26, 106}, 2},  {{34, 106}, 2},  {{72, 105}, 2},  {{125, 105}, 2}, {{126, 105}, 2}, {{126, 3521}, 5},
        {{127, 105}, 2}, {{129, 106}, 2}, {{130, 106}, 2}, {{131, 106}, 2}, {{132, 106}, 2}, {{260, 105}, 2},
        {{266, 106}, 2}, {{267, 106}, 2}, {{286, 106}, 2}, {{287, 106}, 2}, {{297, 6095}, 3}, {{359, 106}, 2},
        {{524, 106}, 2},
    };
    EXPECT_EQ(repeated, expected);
}

TEST(DialogLayoutTable, CountedRunsAndTheConsoleLine)
{
    const CGlobalResourceList& list = Table().list;
    // Each run is one stretch of records with consecutive ids.
    const struct
    {
        long parent, first, last, type;
    } runs[] = {
        {133, 5600, 5628, 5},     {133, 5950, 5978, 2},     {133, 5650, 5678, 2},     {133, 5700, 5728, 5},
        {133, 5750, 5778, 5},     {133, 5900, 5928, 2},     {133, 5800, 5828, 2},     {261, 15201, 15208, 7},
        {261, 15210, 15217, 7},   {261, 15600, 15607, 12},  {261, 15611, 15618, 12},  {261, 15620, 15627, 12},
        {261, 105081, 105088, 12}, {261, 105091, 105098, 7},
    };
    int previousStart = -1;
    for (const auto& run : runs)
    {
        int start = -1;
        for (int i = 0; i < list.GetSize() && start < 0; ++i)
            if (list[i].GetParentID() == run.parent && list[i].GetResourceID() == run.first)
                start = i;
        ASSERT_GE(start, 0) << run.first;
        EXPECT_GT(start, previousStart) << "runs follow one another " << run.first;
        previousStart = start;
        for (long id = run.first; id <= run.last; ++id)
        {
            const CGlobalResourceDescriptor& r = list[start + static_cast<int>(id - run.first)];
            EXPECT_EQ(r.GetParentID(), run.parent);
            EXPECT_EQ(r.GetResourceID(), id);
            EXPECT_EQ(r.GetResourceType(), run.type);
        }
    }

    // Once, between the entry fields 43 and 45 of the text entry box.
    ASSERT_EQ(Table().consoleLines.size(), 1u);
    EXPECT_EQ(Table().consoleLines[0], std::make_pair(std::string("init DIALOGs"), 543));
    EXPECT_EQ(list[542].GetResourceID(), 43);
    EXPECT_EQ(list[543].GetResourceID(), 45);
    EXPECT_EQ(list[543].GetParentID(), 99);
}

TEST(DialogLayoutTable, StartsUpInTheLastSlotAfterTheRecordsAlreadyInTheList)
{
    ASSERT_STREQ(g_aStartupLayoutTables[g_nStartupLayoutTableCount - 1].name, "InitialiseDynamicResourcesDialogs");
    // What the earlier slots append comes first, whatever tables have joined them.
    CGlobalResourceList earlier;
    RunLayoutTables(g_aStartupLayoutTables, g_nStartupLayoutTableCount - 1, earlier);
    const int first = 1 + earlier.GetSize();
    CGlobalResourceList list;
    list.Add(CGlobalResourceDescriptor());  // a record of an earlier table
    testing::internal::CaptureStdout();
    RunLayoutTables(g_aStartupLayoutTables, g_nStartupLayoutTableCount, list);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "init DIALOGs\n");
    ASSERT_EQ(list.GetSize(), first + 1314);
    EXPECT_EQ(list[first].GetParentID(), 26);
    EXPECT_EQ(list[first + 1313].GetParentID(), 527);

    // The pool's routine appends the same records to the global list.
    CGlobalResourcePool pool;
    CGlobalResourceList& global = *GetGlobalResourceList();
    const int before = global.GetSize();
    testing::internal::CaptureStdout();
    pool.InitialiseDynamicResourcesDialogs();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "init DIALOGs\n");
    ASSERT_EQ(global.GetSize(), before + 1314);
    for (int i = 0; i < 1314; ++i)
        ASSERT_EQ(Layout::DumpLayoutRecord(global[before + i]), Layout::DumpLayoutRecord(list[first + i])) << i;
    global.SetSize(before);
}

TEST(DialogLayoutTable, TellingRowsCarryTheFieldsOfTheirRules)
{
    const struct
    {
        long parent;
        int row;
        const char* fields;
    } rows[] = {
        // Input repatch: the first and last lamp and source cell of the grid, a step button.
        {26, 1, "ResourceID=-1 ResourceType=12:UpDownBitmapButtonControlPathForced TopLeft=(485,68) Flags=0x0001c001 "
                "UpBitmapID=881 DownBitmapID=881 HighLightBitmapID=-1 PathType=1 Path=0 Parameter=102"},
        {26, 96, "TopLeft=(583,624) Path=95"},
        {26, 97, "ResourceID=0 ResourceType=14:UpDownHighlightBitmapButtonControl TopLeft=(454,51) Flags=0x0000c001 "
                 "UpBitmapID=883 DownBitmapID=882 HighLightBitmapID=883 PathType=-1 Path=-1 Parameter=-1"},
        {26, 192, "ResourceID=95 TopLeft=(553,607)"},
        {26, 195, "ResourceID=113 TopLeft=(26,94) Flags=0x0300020a PathType=17 Path=-1 Parameter=64 "
                  "ColourParameter1=0xffffffff UTF8StringID=-1 Text=\"LEFT\""},
        // GEQ unit: fader and touch-area runs, the mode display, the meter, a title.
        {72, 6, "ResourceID=3000 ResourceType=22:BitmapFaderRotaryControl TopLeft=(37,64) UpBitmapID=983 "
                "DownBitmapID=0 PathType=8 Path=0 Parameter=0 ControlRange=(0,131)"},
        {72, 36, "ResourceID=3030 TopLeft=(719,64) Parameter=30"},
        {72, 37, "ResourceID=102150 TopLeft=(37,64) Flags=0x8043804a PathType=6 Path=-1 Parameter=72 RotaryPartner=(8,0)"},
        {72, 67, "ResourceID=102180 TopLeft=(697,64) Parameter=75 RotaryPartner=(8,30)"},
        {72, 87, "ResourceID=3042 ResourceType=7:IntegerDisplayControl ImageList=[6237,6238,6238] Flags=0x00000003"},
        {72, 111, "ResourceID=3043 ResourceType=23:ZevMeterControl TopLeft=(944,87) ControlRange=(0,244) Meter=(0,0,1,1)"},
        {72, 118, "ResourceID=4055 RightBottom=(99,23) PathType=8 Parameter=-1 Text=\"Mon EQ B\""},
        // Input bay paging: the image-less integer button.
        {88, 14, "ResourceID=-1 ResourceType=8:IntegerButtonControl Flags=0x00028002 PathType=17 Path=0 Parameter=4 "
                 "ControlRange=(1,1)"},
        // Text entry box: the overwrite check box after the console line.
        {99, 6, "ResourceID=5557 TopLeft=(5,112) Flags=0x00000003 UpBitmapID=1521 DownBitmapID=1522"},
        // Automation grid: first, a skip arrow, last.
        {133, 1, "ResourceID=5600 TopLeft=(0,0) RightBottom=(55,20) Flags=0x00000060 Text=\"\""},
        {133, 87, "ResourceID=5678 TopLeft=(85,560) Flags=0x00808002 UpBitmapID=1511 DownBitmapID=1511"},
        {133, 203, "ResourceID=5828 TopLeft=(376,560) UpBitmapID=1532 DownBitmapID=1531"},
        // Stereo linking: a label drawn from the string table.
        {207, 2, "ResourceID=6089 ResourceType=35:StaticInternationalTextBoxControl TopLeft=(32,53) RightBottom=(42,63) "
                 "Flags=0x00000002 ColourParameter1=0xff804237 UTF8StringID=8540 InternationalFont=1 "
                 "SecondaryColourParameter=-1 FontSize=11 Text=\"\""},
        // Assignable controls: the colour strip of column 1, the lamp of column 8, the last assign button.
        {257, 1, "ResourceID=99001 ResourceType=38:ColourDisplayControl TopLeft=(2,18) PathType=1 Path=-1 Parameter=15 "
                 "ImageList=[7034,7031,7037,7027,7023,7026,7032,7033,7024,7035,7025,7029,7022,7030,7028,7036]"},
        {257, 94, "ResourceID=99095 ResourceType=35:StaticInternationalTextBoxControl TopLeft=(563,126) "
                  "ColourParameter1=0xaad1f5fe FontSize=10"},
        {257, 96, "ResourceID=7818 TopLeft=(538,57) Flags=0x8043804a PathType=6 Parameter=79 RotaryPartner=(5,23)"},
        {257, 104, "ResourceID=9 TopLeft=(545,153) UTF8StringID=1000 UTF8StringIDToolTip=1000 SizeToText=0"},
        // I/O box configuration: a meter, the loop runs' first and last rows, the meter source line.
        {261, 53, "ResourceID=15126 ResourceType=25:GenericMeterControl TopLeft=(15,227) Flags=0x00000001 UpBitmapID=6586 "
                  "ControlRange=(0,244) Meter=(0,0,1,0) PathType=14 Path=0 Parameter=0"},
        {261, 117, "ResourceID=15201 TopLeft=(35,299) ImageList=[6089,6090,6091,6092,6093,6094,6095,6096,6097,6098]"},
        {261, 124, "ResourceID=15208 TopLeft=(833,299) PathType=13 Path=-1 Parameter=5"},
        {261, 133, "ResourceID=15600 TopLeft=(35,368) Flags=0x2300001a Offset=1:(-4,0) Highlight=1:(6041,6042) "
                   "UTF8StringID=2001 Text=\"\""},
        {261, 204, "ResourceID=105098 TopLeft=(834,210) PathType=15 Parameter=0"},
        {261, 205, "ResourceID=105099 RightBottom=(264,67) Flags=0x00000002 Text=\"yu\""},
        // MIDI event list: a text button whose glow images go unread.
        {130, 13, "ResourceID=15404 Flags=0x23000000 PathType=17 Path=-1 Parameter=44 Offset=1:(8,0) "
                  "Highlight=1:(6045,6046) UTF8StringID=1139 Text=\"\""},
        // Trigger event edit: the crossfade graph.
        {371, 32, "ResourceID=18100 ResourceType=45:CrossFadeGraphControl TopLeft=(228,154) UpBitmapID=1629 "
                  "PathType=-1 Path=-1 Parameter=0"},
        // Paging test: first and last of the strip and output runs, the last keypad key.
        {490, 2, "TopLeft=(10,10) PathType=28 Path=0 Parameter=6 UpBitmapID=6249"},
        {490, 23, "TopLeft=(50,390) PathType=28 Path=1 Parameter=0 UpBitmapID=6251"},
        {490, 37, "TopLeft=(160,440) PathType=29 Parameter=100 UpBitmapID=6063 DownBitmapID=6064"},
        {490, 63, "TopLeft=(280,30) PathType=30 Path=15 UpBitmapID=6061 DownBitmapID=6062"},
        // Output channel controls: the last strip.
        {96, 16, "TopLeft=(610,9) Path=15 UpBitmapID=6160 DownBitmapID=6176"},
        // Console logging and renderer options: captions shifted left, ids against their order.
        {525, 16, "ResourceID=102113 TopLeft=(250,130) UTF8StringID=8191 UTF8StringIDToolTip=8213 Offset=1:(-100,0)"},
        {525, 28, "ResourceID=102133 UTF8StringID=8233 UTF8StringIDToolTip=8237 SizeToText=1"},
        {524, 12, "ResourceID=102120 Flags=0x23000000 Offset=1:(-50,0) SizeToText=1"},
        {527, 21, "ResourceID=102213 TopLeft=(400,150) UTF8StringID=8513 UTF8StringIDToolTip=8528"},
    };
    for (const auto& row : rows)
    {
        const CGlobalResourceDescriptor* r = Table().Find(row.parent, row.row);
        ASSERT_NE(r, nullptr) << row.parent << "/" << row.row;
        const std::map<std::string, std::string> got = testsupport::LayoutDumpFields(Layout::DumpLayoutRecord(*r));
        for (const auto& want : testsupport::LayoutDumpFields(row.fields))
        {
            const auto it = got.find(want.first);
            ASSERT_NE(it, got.end()) << want.first;
            EXPECT_EQ(it->second, want.second) << row.parent << "/" << row.row << " " << want.first;
        }
    }
}

}  // namespace
