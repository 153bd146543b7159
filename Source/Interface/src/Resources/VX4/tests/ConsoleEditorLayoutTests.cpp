// The console editor page's layout: 267 channel blocks of six records in kind order, then the
// page's twelve own controls; every image it names is one the pool registers.

#include "ConsoleEditorLayout.h"
#include "ImageRegistry.h"
#include "LayoutRecordFields.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace
{
using namespace ConsoleEditorLayout;

struct SBuilt
{
    CGlobalResourceList list;
    std::set<int> images;
    SBuilt()
    {
        Layout::CLayoutTableBuilder table(list);
        table.ObserveRows([this](int32_t, const Layout::SLayoutRow& row) {
            for (int32_t id : {row.upBitmapID, row.downBitmapID, row.highLightBitmapID})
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
        BuildConsoleEditorLayout(table);
    }
};

const SBuilt& Built()
{
    static const SBuilt built;
    return built;
}

TEST(ConsoleEditorLayout, SixteenHundredFourteenRecordsOfParent493ByControlType)
{
    const CGlobalResourceList& list = Built().list;
    ASSERT_EQ(list.GetSize(), kRecords);
    std::map<long, int> types;
    for (int i = 0; i < kBlockRecords; ++i)
    {
        EXPECT_EQ(list[i].GetParentID(), kParentID);
        ++types[list[i].GetResourceType()];
    }
    EXPECT_EQ(types, (std::map<long, int>{{40, 267}, {2, 267}, {12, 534}, {25, 267}, {9, 267}}));
    const long ownIDs[kOwnRecords] = {-1, -1, 105099, 100012, 100013, 100017, 100015, 100016, 100018, 100023, 100024, 5317};
    const long ownTypes[kOwnRecords] = {12, 12, 12, 2, 2, 2, 2, 2, 2, 2, 2, 27};
    for (int i = 0; i < kOwnRecords; ++i)
    {
        const CGlobalResourceDescriptor& r = list[kBlockRecords + i];
        EXPECT_EQ(r.GetParentID(), kParentID);
        EXPECT_EQ(r.GetResourceID(), ownIDs[i]) << i;
        EXPECT_EQ(r.GetResourceType(), ownTypes[i]) << i;
        if (i >= 3 && i < 11)
        {
            EXPECT_EQ(r.GetTopLeft(), CPoint(7 + 100 * (i - 3), 705)) << i;  // left to right, 100 apart
        }
        EXPECT_EQ(r.GetRightBottom(), i == 11 ? CPoint(775, 142) : CPoint(0, 0)) << i;  // only the grid
    }
}

TEST(ConsoleEditorLayout, BlocksComeByKindAndTheirIdsDecodeToKindAndPath)
{
    const CGlobalResourceList& list = Built().list;
    const std::pair<int, int> order[5] = {{kMasters, 3}, {kMatrixOutputs, 24}, {kAuxReturns, 24}, {kSubMixes, 72}, {kInputs, 144}};
    const int pathTypes[5] = {1, 2, 3, 5, 4};  // by kind j
    std::set<long> ids;
    std::set<std::pair<long, long>> selectPlaces;
    int block = 0;
    for (const auto& [kind, paths] : order)
        for (int n = 0; n < paths; ++n, ++block)
        {
            const CGlobalResourceDescriptor& select = list[6 * block + 1];
            const CGlobalResourceDescriptor& fader = list[6 * block + 5];
            ASSERT_EQ(select.GetResourceType(), 2) << block;
            EXPECT_EQ((select.GetResourceID() - 4018400) / 200, kind) << block;
            EXPECT_EQ((select.GetResourceID() - 4018400) % 200, n) << block;
            EXPECT_EQ(fader.GetResourceID(), select.GetResourceID() + 1000) << block;
            EXPECT_TRUE(ids.insert(select.GetResourceID()).second && ids.insert(fader.GetResourceID()).second);
            EXPECT_TRUE(selectPlaces.insert({select.GetTopLeft().x, select.GetTopLeft().y}).second) << block;
            for (int r : {0, 2, 3, 4})
            {
                EXPECT_EQ(list[6 * block + r].GetResourceID(), -1);
                EXPECT_EQ(list[6 * block + r].GetPathType(), pathTypes[kind]);
                EXPECT_EQ(list[6 * block + r].GetPath(), n);
            }
            EXPECT_EQ(fader.GetPathType(), pathTypes[kind]);
            EXPECT_EQ(fader.GetPath(), n);
        }
    EXPECT_EQ(block, kBlockCount);
    EXPECT_EQ(list[0].GetResourceType(), 40);  // the colour chip of master 0
    EXPECT_EQ(list[kBlockRecords - 1].GetResourceID(), 4019543);
}

// The six records of telling blocks, field by field: (x0, y0) of the select button and the cap.
TEST(ConsoleEditorLayout, TellingBlocksFieldByField)
{
    struct SCase
    {
        int block;  // place in the appended run
        int pathType, path, select, x0, y0, colour, mute, solo, cap;
    };
    const SCase cases[] = {
        {0, 4, 0, 4019200, 778, 4, 11, 10, 11, 7151},      // master 0
        {2, 4, 2, 4019202, 800, 4, 11, 10, 11, 7148},      // master 2
        {3 + 8, 5, 8, 4019008, 364, 4, 11, 15, 16, 7151},  // matrix output 8
        {3 + 23, 5, 23, 4019023, 531, 4, 11, 15, 16, 7156},
        {27 + 12, 2, 12, 4018612, 139, 4, 12, 6, 7, 7148},  // aux return 12
        {51 + 71, 3, 71, 4018871, 800, 179, 11, 19, 21, 7156},  // sub-mix 71
        {51 + 2, 3, 2, 4018802, 25, 179, 11, 19, 21, 7155},
        {123, 1, 0, 4018400, 4, 355, 15, 0, 4, 7154},  // input 0
        {123 + 71, 1, 71, 4018471, 800, 355, 15, 0, 4, 7154},
        {123 + 72, 1, 72, 4018472, 4, 531, 15, 0, 4, 7154},
        {123 + 143, 1, 143, 4018543, 800, 531, 15, 0, 4, 7154},
    };
    const CGlobalResourceList& list = Built().list;
    for (const SCase& c : cases)
    {
        auto at = [](int x, int y) { return "TopLeft=(" + std::to_string(x) + "," + std::to_string(y) + ")"; };
        auto bind = [&](int parameter) {
            return " PathType=" + std::to_string(c.pathType) + " Path=" + std::to_string(c.path) +
                   " Parameter=" + std::to_string(parameter);
        };
        const std::string expected[6] = {
            "ResourceID=-1 ResourceType=40 " + at(c.x0 + 3, c.y0 + 4) + " Flags=0x00000000" + bind(c.colour) +
                " ImageList=[7191,7188,7194,7184,7180,7183,7189,7190,7181,7192,7182,7186,7179,7187,7185,7193]",
            "ResourceID=" + std::to_string(c.select) + " ResourceType=2 " + at(c.x0, c.y0) +
                " Flags=0x00000002 PathType=-1 Parameter=-1 UpBitmapID=7212 DownBitmapID=7211",
            "ResourceID=-1 ResourceType=12 " + at(c.x0 + 2, c.y0 + 61) + " Flags=0x00000002" + bind(c.mute) +
                " UpBitmapID=7152 DownBitmapID=7153",
            "ResourceID=-1 ResourceType=12 " + at(c.x0 + 2, c.y0 + 73) + " Flags=0x00000002" + bind(c.solo) +
                " UpBitmapID=7149 DownBitmapID=7150",
            "ResourceID=-1 ResourceType=25 " + at(c.x0 + 2, c.y0 + 15) + " Flags=0x00000000" + bind(0) +
                " UpBitmapID=7178 Meter=(0,0,1,1) ControlRange=(0,244)",
            "ResourceID=" + std::to_string(c.select + 1000) + " ResourceType=9 " + at(c.x0 + 2, c.y0 + 85) +
                " Flags=0x00000000" + bind(0) + " UpBitmapID=" + std::to_string(c.cap) +
                " ControlRange=(0,70)",
        };
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(testsupport::LayoutRecordDifferences(list[6 * c.block + r], expected[r]), "")
                << "block " << c.block << " record " << r;
    }
}

TEST(ConsoleEditorLayout, OriginAndCapRulesPerKind)
{
    struct SCase
    {
        EKind kind;
        int path, x, y, cap;
    };
    const SCase cases[] = {
        {kInputs, 11, 125, 355, 7154},        {kInputs, 12, 139, 355, 7154},      {kInputs, 60, 679, 355, 7154},
        {kInputs, 84, 139, 531, 7154},        {kAuxReturns, 11, 125, 4, 7155},    {kAuxReturns, 23, 260, 4, 7156},
        {kMatrixOutputs, 0, 274, 4, 7151},    {kMatrixOutputs, 7, 351, 4, 7156},  {kMatrixOutputs, 16, 454, 4, 7151},
        {kMatrixOutputs, 5, 329, 4, 7148},    {kSubMixes, 0, 3, 179, 7151},       {kSubMixes, 7, 80, 179, 7156},
        {kSubMixes, 8, 93, 179, 7151},        {kSubMixes, 64, 723, 179, 7151},    {kMasters, 1, 789, 4, 7151},
    };
    for (const SCase& c : cases)
    {
        const SOrigin o = BlockOrigin(c.kind, c.path);
        EXPECT_EQ(std::make_pair(o.x, o.y), std::make_pair(c.x, c.y)) << c.kind << " " << c.path;
        EXPECT_EQ(FaderCapImage(c.kind, c.path), c.cap) << c.kind << " " << c.path;
    }
}

TEST(ConsoleEditorLayout, PageControlsFieldByField)
{
    const CGlobalResourceList& list = Built().list;
    const std::string switchButton =
        " ResourceType=12 Flags=0x6300004a ColourParameter1=0xff000000 ColourParameter2=0xffffffff "
        "UTF8StringID=1000 Offset=1:(0,-1) Highlight=1:(6043,6044) UTF8StringIDToolTip=-1";
    EXPECT_EQ(testsupport::LayoutRecordDifferences(list[kBlockRecords], "ResourceID=-1 TopLeft=(550,145) PathType=31 Path=0 "
                                                                        "Parameter=14 UpBitmapID=6760 DownBitmapID=6759" + switchButton),
              "");
    EXPECT_EQ(testsupport::LayoutRecordDifferences(list[kBlockRecords + 1], "ResourceID=-1 TopLeft=(630,145) PathType=0 Path=0 "
                                                                            "Parameter=2 UpBitmapID=6764 DownBitmapID=6763" + switchButton),
              "");
    EXPECT_EQ(testsupport::LayoutRecordDifferences(list[kBlockRecords + 2],
                                                   "ResourceID=105099 ResourceType=12 TopLeft=(710,155) Flags=0x00000000 "
                                                   "UpBitmapID=1592 DownBitmapID=1593 UTF8StringIDToolTip=7164"),
              "");
    EXPECT_EQ(testsupport::LayoutRecordDifferences(list[kBlockRecords + 6],
                                                   "ResourceID=100015 ResourceType=2 TopLeft=(307,705) Flags=0x00000003 "
                                                   "UpBitmapID=7196 DownBitmapID=7195"),
              "");
    EXPECT_EQ(testsupport::LayoutRecordDifferences(list[kBlockRecords + 11], "ResourceID=5317 ResourceType=27 TopLeft=(545,5) "
                                                                             "RightBottom=(775,142) Flags=0x00000000"),
              "");
}

TEST(ConsoleEditorLayout, EveryImageItNamesIsRegistered)
{
    std::set<int> registered;
    ImageRegistry::ForEachRegisteredImage([&](int id, const std::string&) { registered.insert(id); });
    const std::set<int>& images = Built().images;
    EXPECT_EQ(images.size(), 16u + 2 + 2 + 2 + 1 + 5 + 4 + 2 + 2 + 16);
    for (int id : images)
        EXPECT_TRUE(registered.count(id)) << id;
    // The select images of the fader flip and the page's background.
    for (int id : {7218, 7217, 7216, 7215, 7220, 7219, 7214, 7213, kBackground})
        EXPECT_TRUE(registered.count(id)) << id;
}

}  // namespace
