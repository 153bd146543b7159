// The masters, matrix and sub-mix detail layouts: each table's shape (records per parent and per
// control type, the runs of parents in append order, unfindable and repeated ids), the setters the
// masters table uses, telling rows field by field, the pictures and captions the rows name, and the
// start-up slots. The reviewed golden dumps pin every other field.

#include "BuiltLayoutTable.h"
#include "GlobalResourcePool.h"
#include "ImageRegistry.h"
#include "LayoutRecordDump.h"
#include "LayoutRecordFields.h"
#include "MastersDetailLayout.h"
#include "MatrixDetailLayout.h"
#include "SubMixDetailLayout.h"
#include "UTF8StringTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

using SBuiltTable = testsupport::CBuiltLayoutTable;

const SBuiltTable& Masters()
{
    static const SBuiltTable table(&BuildMastersDetailLayoutTable);
    return table;
}
const SBuiltTable& Matrix()
{
    static const SBuiltTable table(&BuildMatrixDetailLayoutTable);
    return table;
}
const SBuiltTable& SubMix()
{
    static const SBuiltTable table(&BuildSubMixDetailLayoutTable);
    return table;
}

struct STableShape
{
    const char* name;
    const SBuiltTable& (*table)();
    int records;
    // Records of each parent and of each (parent, control type).
    std::map<long, std::map<long, int>> types;
    // The parents in the order their runs of records come, with the length of each run.
    std::vector<std::pair<long, int>> runs;
    // Records with resource id -1 and 0, per parent.
    std::map<long, int> unfindable, zero;
    // Ids that two or more records of one parent carry.
    std::map<std::pair<long, long>, int> repeated;
};

const STableShape kShapes[] = {
    {"masters", &Masters, kMastersDetailLayoutRecords,
     {{344, {{12, 39}, {1, 11}, {2, 1}, {5, 2}, {38, 1}}},
      {345, {{12, 20}, {1, 3}, {2, 2}, {5, 6}, {10, 1}, {21, 2}, {30, 1}, {35, 3}, {38, 1}}},
      {346, {{12, 9}, {1, 6}, {2, 6}, {5, 3}, {25, 1}, {38, 1}}},
      {347, {{12, 10}, {1, 12}, {2, 13}, {5, 2}, {38, 1}}},
      {349, {{1, 24}, {2, 8}, {5, 2}, {12, 1}, {38, 1}}},
      {353, {{2, 18}, {5, 2}, {9, 1}, {12, 3}, {38, 1}}},
      {354, {{12, 1}}},
      {355, {{12, 2}, {1, 5}, {2, 2}, {42, 1}}},
      {356, {{12, 2}, {1, 6}, {2, 2}, {42, 1}}},
      {357, {{12, 2}, {1, 7}, {2, 2}, {42, 1}}}},
     {{344, 53}, {345, 37}, {346, 19}, {347, 37}, {349, 35}, {353, 25}, {355, 9}, {356, 10}, {357, 11},
      {354, 1}, {349, 1}, {347, 1}, {346, 1}, {345, 1}, {355, 1}, {356, 1}, {357, 1}, {344, 1}, {345, 1},
      {346, 6}},
     {{344, 15}, {345, 22}, {346, 7}, {347, 2}, {349, 1}, {353, 4}, {355, 6}, {356, 7}, {357, 8}},
     {{345, 1}, {346, 1}},
     {{{346, 15302}, 2}}},
    {"matrix", &Matrix, kMatrixDetailLayoutRecords,
     {{338, {{12, 19}, {1, 3}, {2, 1}, {5, 2}, {38, 1}}},
      {339, {{12, 26}, {1, 3}, {2, 2}, {5, 6}, {10, 1}, {21, 2}, {30, 1}, {35, 4}, {38, 1}}},
      {340, {{12, 9}, {1, 6}, {2, 6}, {5, 3}, {25, 1}, {38, 1}}},
      {341, {{12, 10}, {1, 12}, {2, 13}, {5, 2}, {38, 1}}},
      {342, {{2, 18}, {5, 2}, {9, 1}, {12, 4}, {38, 1}}},
      {343, {{5, 2}, {12, 1}, {38, 1}}}},
     {{338, 25}, {339, 44}, {340, 19}, {341, 37}, {343, 3}, {342, 26}, {341, 1}, {340, 1}, {339, 1}, {343, 1},
      {338, 1}, {339, 1}, {340, 6}},
     {{338, 15}, {339, 28}, {340, 7}, {341, 2}, {342, 4}, {343, 1}},
     {{339, 1}, {340, 1}},
     {{{340, 15302}, 2}}},
    {"submix", &SubMix, kSubMixDetailLayoutRecords,
     {{199, {{22, 31}, {2, 11}, {1, 4}, {7, 1}, {8, 1}, {23, 1}}},
      {320, {{12, 44}, {1, 13}, {2, 1}, {5, 2}, {7, 1}, {38, 1}}},
      {321, {{12, 24}, {1, 3}, {2, 2}, {5, 6}, {7, 1}, {10, 1}, {21, 3}, {30, 1}, {35, 2}, {38, 1}}},
      {322, {{12, 9}, {1, 6}, {2, 6}, {5, 3}, {25, 1}, {38, 1}}},
      {323, {{12, 10}, {1, 12}, {2, 13}, {5, 2}, {38, 1}}},
      {325, {{1, 24}, {2, 8}, {5, 2}, {12, 1}, {38, 1}}},
      {329, {{2, 20}, {1, 2}, {5, 2}, {9, 1}, {12, 6}, {38, 1}}},
      {330, {{2, 2}, {12, 1}}},
      {331, {{1, 3}, {12, 1}, {42, 1}}},
      {332, {{1, 4}, {12, 1}, {42, 1}}},
      {333, {{1, 5}, {12, 1}, {42, 1}}}},
     {{320, 61}, {321, 42}, {322, 19}, {323, 29}, {199, 49}, {325, 35}, {329, 22}, {330, 1}, {329, 1}, {330, 1},
      {329, 7}, {331, 4}, {332, 5}, {333, 6}, {330, 1}, {325, 1}, {323, 1}, {322, 1}, {321, 1}, {333, 1},
      {332, 1}, {331, 1}, {320, 1}, {321, 1}, {322, 6}, {323, 8}, {329, 2}},
     {{320, 20}, {321, 24}, {322, 7}, {323, 2}, {325, 1}, {329, 9}, {331, 3}, {332, 4}, {333, 5}},
     {{320, 1}, {321, 2}, {322, 1}},
     {{{322, 15302}, 2}}},
};

TEST(OutputDetailLayouts, EachTableHoldsItsParentsRunsAndIds)
{
    for (const STableShape& shape : kShapes)
    {
        SCOPED_TRACE(shape.name);
        const SBuiltTable& t = shape.table();
        ASSERT_EQ(t.list.GetSize(), shape.records);
        EXPECT_TRUE(t.consoleLines.empty());
        std::map<long, std::map<long, int>> types;
        std::vector<std::pair<long, int>> runs;
        std::map<long, int> unfindable, zero;
        std::map<std::pair<long, long>, int> uses;
        for (const CGlobalResourceDescriptor& r : t.list)
        {
            const long parent = r.GetParentID();
            ++types[parent][r.GetResourceType()];
            if (runs.empty() || runs.back().first != parent)
                runs.emplace_back(parent, 0);
            ++runs.back().second;
            if (r.GetResourceID() == -1)
                ++unfindable[parent];
            else if (r.GetResourceID() == 0)
                ++zero[parent];
            else
                ++uses[{parent, r.GetResourceID()}];
            EXPECT_TRUE(IsCreatableResourceType(r.GetResourceType())) << r.GetResourceType();
        }
        EXPECT_EQ(types, shape.types);
        EXPECT_EQ(runs, shape.runs);
        EXPECT_EQ(unfindable, shape.unfindable);
        EXPECT_EQ(zero, shape.zero);
        std::map<std::pair<long, long>, int> repeated;
        for (const auto& u : uses)
            if (u.second > 1)
                repeated.insert(u);
        EXPECT_EQ(repeated, shape.repeated);
    }
}

TEST(OutputDetailLayouts, MastersRowsCallTheirSettersAsOftenAsTheTableSays)
{
    // The setters the masters table calls on its own 249 records (the bank buttons are another
    // subsystem's): a row that sets a field to its start value still calls the setter.
    using namespace Layout;
    std::map<std::string, int> uses;
    int imageListCalls = 0;
    for (const auto& entry : Masters().rows)
    {
        const SLayoutRow& row = entry.second;
        if (entry.first == kMastersOverviewLayout && row.resourceID >= 4022019 && row.resourceID <= 4022021)
            continue;
        ++uses["rows"];
        const std::pair<const char*, uint64_t> fields[] = {
            {"ResourceID", kSetResourceID},       {"ResourceType", kSetResourceType},
            {"TopLeft", kSetTopLeft},             {"RightBottom", kSetRightBottom},
            {"Flags", kSetFlags},                 {"UpBitmapID", kSetUpBitmapID},
            {"DownBitmapID", kSetDownBitmapID},   {"PathType", kSetPathType},
            {"Path", kSetPath},                   {"Parameter", kSetParameter},
            {"RotaryPartner", kSetRotaryPartnerPathType | kSetRotaryPartnerParameter},
            {"ImageList", kSetImageList},         {"Text", kSetText},
            {"ControlRange", kSetControlRange},   {"ListGeometry", kSetSBTopLeft | kSetRUTopLeft | kSetDropDownHeight},
            {"Meter", kSetMeterSize | kSetMeterStride | kSetMeterPeakDisplay | kSetPeakDecay},
            {"Colour1", kSetColourParameter1},    {"Colour2", kSetColourParameter2},
            {"Offset", kSetOffsetFlag | kSetOffsetPoint},
            {"Highlight", kSetSpecifyHighlight | kSetHighlightID | kSetHighlightIDTemp},
            {"Label", kSetUTF8StringID},          {"InternationalFont", kSetInternationalFont},
            {"FontSize", kSetFontSize},           {"Unused", kSetHighLightBitmapID | kSetSpinnerImages |
                                                             kSetParameterText | kSetForceUseBitmapID |
                                                             kSetMeterBaseImageID | kSetSecondaryParameter |
                                                             kSetAnimationTime | kSetFilmStrip | kSetScale |
                                                             kSetSecondaryColourParameter |
                                                             kSetUTF8StringIDToolTip | kSetSizeToText},
        };
        for (const auto& field : fields)
        {
            // A group of setters is called together or not at all.
            EXPECT_TRUE((row.set & field.second) == 0 || (row.set & field.second) == field.second || field.first == std::string("Unused"))
                << field.first;
            if (row.set & field.second)
                ++uses[field.first];
        }
        if (row.Sets(kSetImageList))
            imageListCalls += row.images.count;
        if (row.Sets(kSetUTF8StringID) && row.utf8StringID != -1)
            ++uses["RealLabel"];
    }
    const std::map<std::string, int> expected = {
        {"rows", 249},         {"ResourceType", 249}, {"TopLeft", 249},   {"ResourceID", 247},   {"Flags", 247},
        {"PathType", 239},     {"Parameter", 239},    {"Path", 147},      {"UpBitmapID", 145},   {"DownBitmapID", 140},
        {"Colour1", 73},       {"Label", 73},         {"RealLabel", 48},  {"Colour2", 70},       {"Offset", 40},
        {"Highlight", 40},     {"Text", 29},          {"RightBottom", 22}, {"RotaryPartner", 16}, {"ImageList", 8},
        {"ControlRange", 3},   {"InternationalFont", 3}, {"FontSize", 3}, {"ListGeometry", 2},   {"Meter", 1},
    };
    EXPECT_EQ(uses, expected);
    EXPECT_EQ(imageListCalls, 119);
}

TEST(OutputDetailLayouts, TellingRowsCarryEveryFieldOfTheirRows)
{
    // Fields not named keep the start values of a fresh record.
    const struct
    {
        const SBuiltTable& (*table)();
        long parent;
        int row;
        const char* fields;
    } rows[] = {
        // Masters overview: a hot spot, the link key, the auto safe, a send knob and its "On" key, a
        // bank button, the trim's touch key.
        {&Masters, 344, 6, "ResourceID=100022 ResourceType=12 TopLeft=(4,582) Flags=0x00028002 UpBitmapID=7289 "
                           "DownBitmapID=7289 PathType=29 Path=0 Parameter=80"},
        {&Masters, 344, 14, "ResourceID=4204 ResourceType=12 TopLeft=(167,226) Flags=0x2300004a UpBitmapID=6412 "
                            "DownBitmapID=6413 PathType=4 Path=-1 Parameter=0 UTF8StringID=2003 Offset=1:(-4,-1) "
                            "Highlight=1:(6041,6042)"},
        {&Masters, 344, 20, "ResourceID=-1 ResourceType=12 TopLeft=(172,119) Flags=0x00000002 UpBitmapID=6958 "
                            "DownBitmapID=6959 PathType=4 Parameter=65 ColourParameter1=0xff000000 "
                            "ColourParameter2=0xff00aaaa UTF8StringID=2019 Offset=1:(-4,0) Highlight=1:(6043,6044)"},
        {&Masters, 344, 34, "ResourceID=100044 ResourceType=1 TopLeft=(71,561) Flags=0x00000080 PathType=4 Parameter=48"},
        {&Masters, 344, 42, "ResourceID=100076 ResourceType=12 TopLeft=(29,562) Flags=0x03000002 UpBitmapID=7268 "
                            "DownBitmapID=7267 PathType=4 Parameter=107 Text=\"On\""},
        {&Masters, 344, 53, "ResourceID=4022021 ResourceType=12 TopLeft=(161,632) Flags=0x03000003 UpBitmapID=7285 "
                            "DownBitmapID=7284 Text=\"17-24\""},
        {&Masters, 344, 54, "ResourceID=4120 ResourceType=2 TopLeft=(112,173) Flags=0x0043804a UpBitmapID=14 "
                            "DownBitmapID=14 PathType=28 Parameter=1 RotaryPartner=(4,0)"},
        // Masters config: link options, phase (no caption), a caption, the direct-input meter, the
        // processing order (id 0), the touch key where no knob lies.
        {&Masters, 345, 8, "ResourceID=6112 ResourceType=2 TopLeft=(107,86) Flags=0x00000002 UpBitmapID=6440 "
                           "DownBitmapID=6441"},
        {&Masters, 345, 10, "ResourceID=-1 ResourceType=12 TopLeft=(7,221) Flags=0x2300004a UpBitmapID=6449 "
                            "DownBitmapID=6448 PathType=4 Parameter=204 Offset=1:(-3,-1) Highlight=1:(6043,6044)"},
        {&Masters, 345, 16, "ResourceID=-1 ResourceType=35 TopLeft=(100,366) RightBottom=(110,376) Flags=0x00000022 "
                            "ColourParameter1=0xaa454545 UTF8StringID=3050 InternationalFont=1 FontSize=10"},
        {&Masters, 345, 18, "ResourceID=-1 ResourceType=30 TopLeft=(27,259) PathType=4 Parameter=8 ControlRange=(0,244) "
                            "ImageList=[7351,7352,7353,7354,7355,7356,7357,7358,7359,7360,7361,7362,7363,7364,7365,"
                            "7366,7367,7368,7369,7370,7371]"},
        {&Masters, 345, 34, "ResourceID=0 ResourceType=10 TopLeft=(0,634) Flags=0x00000003 PathType=4 Parameter=1 "
                            "ImageList=[836,837]"},
        {&Masters, 345, 39, "ResourceID=4128 ResourceType=2 TopLeft=(79,143) Flags=0x0043804a UpBitmapID=14 "
                            "DownBitmapID=14 PathType=29 Parameter=52 RotaryPartner=(4,1)"},
        // Masters dynamics: the two keys 15302, the gain-reduction meter.
        {&Masters, 346, 14, "ResourceID=15302 ResourceType=12 TopLeft=(54,333) Flags=0x03000002 UpBitmapID=733 DownBitmapID=732 "
                            "UTF8StringID=2048"},
        {&Masters, 346, 18, "ResourceID=15302 ResourceType=12 TopLeft=(167,419) Flags=0x03000002 UpBitmapID=6446 DownBitmapID=6447 "
                            "ColourParameter1=0xff000000 ColourParameter2=0xffffffff UTF8StringID=2046"},
        {&Masters, 346, 19, "ResourceID=0 ResourceType=25 TopLeft=(5,479) Flags=0x00000001 UpBitmapID=1059 PathType=4 "
                            "Parameter=2 ControlRange=(0,140)"},
        // Masters EQ: a SHAPE key's placeholder, the last width knob, FLAT.
        {&Masters, 347, 26, "ResourceID=5594 ResourceType=12 TopLeft=(124,601) Flags=0x03200002 UpBitmapID=733 "
                            "DownBitmapID=732 PathType=1 Parameter=128 Text=\"SHAPE\""},
        {&Masters, 347, 31, "ResourceID=5590 ResourceType=1 TopLeft=(10,642) PathType=4 Parameter=28"},
        {&Masters, 347, 37, "ResourceID=6113 ResourceType=12 TopLeft=(58,709) Flags=0x03000002 UpBitmapID=731 "
                            "DownBitmapID=730 PathType=4 Parameter=27 UTF8StringID=2112 Offset=1:(-3,0) "
                            "Highlight=1:(6041,6042)"},
        // Masters sends, faders.
        {&Masters, 349, 27, "ResourceID=4021023 ResourceType=1 TopLeft=(124,699) Flags=0x00000080 PathType=4 Parameter=64"},
        {&Masters, 349, 35, "ResourceID=4152 ResourceType=2 TopLeft=(17,144) Flags=0x0443804a UpBitmapID=143 "
                            "DownBitmapID=143 PathType=29 Parameter=67"},
        {&Masters, 353, 11, "ResourceID=18 ResourceType=2 TopLeft=(114,602) Flags=0x00000002 UpBitmapID=6954 "
                            "DownBitmapID=6955"},
        {&Masters, 353, 25, "ResourceID=3000 ResourceType=9 TopLeft=(136,410) UpBitmapID=6140 PathType=4 Parameter=0 "
                            "ControlRange=(0,322)"},
        {&Masters, 357, 6, "ResourceID=15810 ResourceType=42 TopLeft=(18,89) UpBitmapID=6564 PathType=4 Parameter=0"},
        // Matrix: the trim's touch key, a routing list, a caption with its spare value, a key that
        // draws no caption, WDTH, a width touch key with its partner, SOLO.
        {&Matrix, 338, 26, "ResourceID=4120 ResourceType=2 TopLeft=(112,173) Flags=0x0043804a UpBitmapID=14 "
                           "DownBitmapID=14 PathType=28 Parameter=1 RotaryPartner=(5,0)"},
        {&Matrix, 339, 4, "ResourceID=2708 ResourceType=21 TopLeft=(7,51) RightBottom=(147,68) SBTopLeft=(140,17) "
                          "RUTopLeft=(140,0) DropDownHeight=200"},
        {&Matrix, 339, 39, "ResourceID=-1 ResourceType=35 TopLeft=(144,139) RightBottom=(154,149) Flags=0x00000022 "
                           "ColourParameter1=0xaad1f5fe UTF8StringID=3020 InternationalFont=1 FontSize=10"},
        {&Matrix, 339, 44, "ResourceID=-1 ResourceType=12 TopLeft=(165,708) Flags=0x00000002 UpBitmapID=733 "
                           "DownBitmapID=732 PathType=5 Parameter=88 UTF8StringID=2006 Offset=1:(-3,-1) "
                           "Highlight=1:(6043,6044)"},
        {&Matrix, 340, 15, "ResourceID=-1 ResourceType=12 TopLeft=(102,333) Flags=0x03000042 UpBitmapID=733 "
                           "DownBitmapID=732 PathType=5 Parameter=36 Text=\"WDTH\""},
        {&Matrix, 341, 32, "ResourceID=4383 ResourceType=2 TopLeft=(11,643) Flags=0x0043804a UpBitmapID=14 "
                           "DownBitmapID=14 PathType=29 Parameter=56 RotaryPartner=(5,18)"},
        {&Matrix, 342, 24, "ResourceID=-1 ResourceType=12 TopLeft=(137,384) Flags=0x6300008a UpBitmapID=6432 "
                           "DownBitmapID=6433 PathType=5 Parameter=16 ColourParameter1=0xff000000 "
                           "ColourParameter2=0xff007f7f UTF8StringID=2013 Offset=1:(0,-1) Highlight=1:(6045,6046)"},
        // Sub-mix: MODE and the bus mode display, the ZOZ patch, the list that stays empty, the late
        // frequency touch key, the stereo form's touch key on the output bay.
        {&SubMix, 320, 15, "ResourceID=-1 ResourceType=12 TopLeft=(107,153) Flags=0x03000042 UpBitmapID=733 "
                           "DownBitmapID=732 PathType=3 Parameter=3 ColourParameter2=0x48000000 Text=\"MODE\""},
        {&SubMix, 320, 16, "ResourceID=0 ResourceType=7 TopLeft=(106,225) Flags=0x0000001b PathType=3 Parameter=13 "
                           "ImageList=[6890,6891,6892]"},
        {&SubMix, 320, 56, "ResourceID=-1 ResourceType=12 TopLeft=(0,679) Flags=0x00030000 UpBitmapID=7118 "
                           "DownBitmapID=7118 PathType=3 Parameter=18 UTF8StringID=2009 Offset=1:(-4,0) "
                           "Highlight=1:(6041,6042)"},
        {&SubMix, 321, 20, "ResourceID=2706 ResourceType=21 TopLeft=(7,377) RightBottom=(147,394) SBTopLeft=(97,17) "
                           "RUTopLeft=(97,0) DropDownHeight=200"},
        {&SubMix, 323, 37, "ResourceID=4381 ResourceType=2 TopLeft=(28,579) Flags=0x0043804a UpBitmapID=14 "
                           "DownBitmapID=14 PathType=29 Parameter=55 RotaryPartner=(3,24)"},
        {&SubMix, 330, 1, "ResourceID=4384 ResourceType=2 TopLeft=(4,333) Flags=0x0043804a UpBitmapID=14 "
                          "DownBitmapID=14 PathType=19 Parameter=20"},
        // Pool graphic EQ: band 8's fader, the left slope key, the mode key, the meter.
        {&SubMix, 199, 8, "ResourceID=3007 ResourceType=22 TopLeft=(52,49) UpBitmapID=6223 PathType=8 Parameter=7 "
                          "ControlRange=(0,29)"},
        {&SubMix, 199, 44, "ResourceID=3035 ResourceType=2 TopLeft=(107,119) Flags=0x00000003 UpBitmapID=6245 "
                           "DownBitmapID=6246 PathType=8 Parameter=1"},
        {&SubMix, 199, 48, "ResourceID=3044 ResourceType=8 TopLeft=(172,137) Flags=0x00028000 UpBitmapID=6237 "
                           "DownBitmapID=6237 PathType=8 Parameter=0 ControlRange=(0,1)"},
        {&SubMix, 199, 49, "ResourceID=3043 ResourceType=23 TopLeft=(181,106) PathType=8 Parameter=0 "
                           "ControlRange=(0,244) Meter=(1,0,1,1)"},
    };
    for (const auto& row : rows)
    {
        const CGlobalResourceDescriptor* r = row.table().Find(row.parent, row.row);
        ASSERT_NE(r, nullptr) << row.parent << "/" << row.row;
        EXPECT_EQ(testsupport::LayoutRecordDifferences(*r, row.fields), "") << row.parent << "/" << row.row;
    }
}

TEST(OutputDetailLayouts, EveryPictureIsRegisteredAndEveryCaptionHasItsText)
{
    std::set<int> registered;
    ImageRegistry::ForEachRegisteredImage([&registered](int id, const std::string&) { registered.insert(id); });
    CUTF8StringTable strings;
    strings.CreateEnglishMap();
    // The captions with the English texts the areas show.
    const std::map<int, std::string> captions = {
        {2002, "TLK"},  {2003, "LNK"},  {2004, "MUTE"}, {2006, "INS"},  {2007, "EQ"},     {2009, "ZOZ"},
        {2010, "ST"},   {2011, "MON"},  {2012, "B"},    {2013, "SOLO"}, {2014, "MODE"},   {2017, "DYN"},
        {2018, "MIC"},  {2019, "AUT"},  {2020, "FDR"},  {2021, "MTE"},  {2022, ""},       {2023, "IN"},
        {2024, "KNEE"}, {2025, "LSN"},  {2032, "PRE"},  {2033, "MOR"},  {2046, "source"}, {2047, "dest"},
        {2048, "MENU"}, {2076, "CMP"},  {2112, "FLAT"}, {2132, "COL"},  {3020, "link fader"},
        {3021, "bus trim"}, {3022, "direct input"}, {3050, "input zone"},
    };
    std::set<int> labelsUsed;
    for (const SBuiltTable* t : {&Masters(), &Matrix(), &SubMix()})
        for (const CGlobalResourceDescriptor& source : t->list)
        {
            CGlobalResourceDescriptor r(source);
            std::vector<long> images = {r.GetUpBitmapID(), r.GetDownBitmapID()};
            if (r.GetSpecifyHighlight())
                images.insert(images.end(), {r.GetHighlightID(), r.GetHighlightIDTemp()});
            CImageHelper list;
            r.GetImageList(list);
            for (int i = 0; i < list.GetSize(); ++i)
                images.push_back(list.GetImageID(i));
            for (long id : images)
                EXPECT_TRUE(id == 0 || registered.count(static_cast<int>(id))) << "image " << id;
            if (r.m_nUTF8StringID != -1)
                labelsUsed.insert(r.m_nUTF8StringID);
        }
    std::set<int> expectedLabels;
    for (const auto& caption : captions)
    {
        expectedLabels.insert(caption.first);
        ASSERT_TRUE(strings.m_aTextMaps[kLanguageEnglish].count(caption.first)) << caption.first;
        EXPECT_EQ(std::string(strings.LookupMapping(kLanguageEnglish, caption.first)), caption.second);
    }
    EXPECT_EQ(labelsUsed, expectedLabels);
}

TEST(OutputDetailLayouts, RunInTheirStartUpSlotsAsThePoolAppendsThem)
{
    // Sub-mix first, matrix third, masters fourth, each after what the slots before it append.
    const struct
    {
        int slot;
        const char* name;
        void (CGlobalResourcePool::*member)();
        const SBuiltTable& (*table)();
    } slots[] = {
        {0, "InitialiseDynamicResourcesLNZSubMixDetail", &CGlobalResourcePool::InitialiseDynamicResourcesLNZSubMixDetail, &SubMix},
        {2, "InitialiseDynamicResourcesLNZMatrixDetail", &CGlobalResourcePool::InitialiseDynamicResourcesLNZMatrixDetail, &Matrix},
        {3, "InitialiseDynamicResourcesLNZMastersDetail", &CGlobalResourcePool::InitialiseDynamicResourcesLNZMastersDetail, &Masters},
    };
    CGlobalResourceList startUp;
    testing::internal::CaptureStdout();
    RunLayoutTables(g_aStartupLayoutTables, g_nStartupLayoutTableCount, startUp);
    testing::internal::GetCapturedStdout();
    CGlobalResourcePool pool;
    for (const auto& s : slots)
    {
        SCOPED_TRACE(s.name);
        ASSERT_STREQ(g_aStartupLayoutTables[s.slot].name, s.name);
        CGlobalResourceList before;
        RunLayoutTables(g_aStartupLayoutTables, s.slot, before);
        const CGlobalResourceList& table = s.table().list;
        for (int i = 0; i < table.GetSize(); ++i)
            ASSERT_EQ(Layout::DumpLayoutRecord(startUp[before.GetSize() + i]), Layout::DumpLayoutRecord(table[i])) << i;

        // The pool's member appends the same records to the global list.
        CGlobalResourceList& global = *GetGlobalResourceList();
        const int first = global.GetSize();
        (pool.*s.member)();
        ASSERT_EQ(global.GetSize(), first + table.GetSize());
        for (int i = 0; i < table.GetSize(); ++i)
            ASSERT_EQ(Layout::DumpLayoutRecord(global[first + i]), Layout::DumpLayoutRecord(table[i])) << i;
        global.SetSize(first);
    }
}

}  // namespace
