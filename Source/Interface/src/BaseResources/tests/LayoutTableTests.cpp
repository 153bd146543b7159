// The layout table mechanism: what a row sets and what it leaves, the builder's order and console
// lines, and the dump that golden files are made of.

#include "LayoutRecordDump.h"
#include "LayoutTableBuilder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Layout;

namespace
{

constexpr int32_t kColours[] = {7034, 7031, 7031};
constexpr SLayoutRow kButton = Control(kUpDownBitmapButtonControl).Flags(0x2).Images(6101, 6102).Unbound();

TEST(LayoutRow, SetsOnlyItsFieldsAndKeepsTheirValuesEvenWhenUnused)
{
    // A row that leaves DownBitmapID and Path out keeps their start values (0 and -1); a row that
    // sets -1 gets -1.
    const CGlobalResourceDescriptor upOnly = MakeLayoutRecord(72, Row(3000, kBitmapFaderRotaryControl).Up(983));
    EXPECT_EQ(upOnly.GetUpBitmapID(), 983);
    EXPECT_EQ(upOnly.GetDownBitmapID(), 0);
    EXPECT_EQ(upOnly.GetPath(), -1);
    const CGlobalResourceDescriptor minusOne = MakeLayoutRecord(72, Row(1, kUpDownBitmapButtonControl).Down(-1).Path(7));
    EXPECT_EQ(minusOne.GetDownBitmapID(), -1);
    EXPECT_EQ(minusOne.GetPath(), 7);

    // A label id sets the label only; the record's Text stays as the row leaves it.
    CGlobalResourceDescriptor labelled = MakeLayoutRecord(130, Row(15404, 12).Labels(1139).Text("yu"));
    EXPECT_EQ(labelled.m_nUTF8StringID, 1139);
    EXPECT_EQ(labelled.m_nUTF8StringIDToolTip, 1139);
    EXPECT_EQ(labelled.GetText(), "yu");
    EXPECT_EQ(MakeLayoutRecord(130, Row(15404, 12).Label(1139)).GetText(), "");

    // Bit 31 of the flags and the colours are 32-bit unsigned; glow images that the flags leave
    // unread are kept as set.
    CGlobalResourceDescriptor glow = MakeLayoutRecord(
        72, Row(102150, 2).Flags(0x8043804au).Colours(0xaad1f5feu, 0xff000000u).Glow(6045, 6046).Offset(-4, -1));
    EXPECT_EQ(static_cast<unsigned long>(glow.GetFlags()), 0x8043804aul);
    EXPECT_GT(glow.GetFlags(), 0);
    EXPECT_EQ(glow.GetColourParameter1(), 0xaad1f5feul);
    EXPECT_TRUE(glow.GetSpecifyHighlight());
    EXPECT_EQ(glow.GetHighlightID(), 6045);
    EXPECT_EQ(glow.GetHighlightIDTemp(), 6046);
    EXPECT_TRUE(glow.GetOffset());
    EXPECT_EQ(glow.GetOffsetPoint(), CPoint(-4, -1));

    // Image lists in both notations, and the six fields without setters.
    CGlobalResourceDescriptor listed = MakeLayoutRecord(257, Row(99001, kColourDisplayControl).ImageList(kColours));
    CGlobalResourceDescriptor ranged = MakeLayoutRecord(261, Row(15201, kIntegerDisplayControl).ImageRange(6089, 6098));
    CImageHelper images;
    listed.GetImageList(images);
    ASSERT_EQ(images.GetSize(), 3);
    EXPECT_EQ(images.GetImageID(2), 7031);
    ranged.GetImageList(images);
    ASSERT_EQ(images.GetSize(), 10);
    EXPECT_EQ(images.GetImageID(0), 6089);
    EXPECT_EQ(images.GetImageID(9), 6098);
    const CGlobalResourceDescriptor text = MakeLayoutRecord(
        207, Row(6089, kStaticInternationalTextBoxControl).Label(8540).InternationalFont(true).SecondaryColour(-1).FontSize(11).SizeToText(true));
    EXPECT_TRUE(text.m_bInternationalText);
    EXPECT_EQ(text.m_nInternationalTextSpare, -1);
    EXPECT_EQ(text.m_nFontSize, 11);
    EXPECT_TRUE(text.m_bDrawGenericFrame);
}

TEST(LayoutRow, MacrosAndSizesCompose)
{
    constexpr SLayoutRow ok = kButton.Id(105).At(150, 110);
    static_assert(ok.resourceType == 2 && ok.upBitmapID == 6101 && ok.topLeft.x == 150, "a macro is a row");
    constexpr SLayoutRow box = Row(43, kEditBoxControl).At(106, 62).Size(192, 17);
    static_assert(box.rightBottom.x == 298 && box.rightBottom.y == 79, "Size is relative to TopLeft");
    const CGlobalResourceDescriptor r = MakeLayoutRecord(98, ok);
    EXPECT_EQ(r.GetParentID(), 98);
    EXPECT_EQ(r.GetResourceID(), 105);
    EXPECT_EQ(r.GetPathType(), -1);
    EXPECT_EQ(r.GetParameter(), -1);
    EXPECT_EQ(r.GetTopLeft(), CPoint(150, 110));
}

// A small table: two parents, a counted run and a console line in the middle of the first parent.
void BuildSmallTable(CLayoutTableBuilder& table)
{
    table.Parent(98).Add(kButton.Id(105).At(150, 110)).ConsoleLine("init SMALL");
    for (int i = 0; i < 3; ++i)
        table.Parent(133).Add(Row(5600 + i, kEditBoxControl).At(0, 20 * i).To(55, 20 * i + 20).Text(""));
    table.Parent(98).Add(kButton.Id(106).At(369, 0));
}

TEST(LayoutTableBuilder, AppendsInTableOrderAndWritesConsoleLinesInPlace)
{
    CGlobalResourceList list;
    list.Add(CGlobalResourceDescriptor());  // a record of an earlier table
    std::vector<std::pair<std::string, int>> lines;
    CLayoutTableBuilder table(list, [&lines](const char* line, int n) { lines.emplace_back(line, n); });
    BuildSmallTable(table);
    ASSERT_EQ(table.RecordCount(), 6);
    const long expected[][2] = {{0, 0}, {98, 105}, {133, 5600}, {133, 5601}, {133, 5602}, {98, 106}};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(list[i].GetParentID(), expected[i][0]) << i;
        EXPECT_EQ(list[i].GetResourceID(), expected[i][1]) << i;
    }
    EXPECT_EQ(list[4].GetTopLeft(), CPoint(0, 40));
    EXPECT_EQ(list[4].GetRightBottom(), CPoint(55, 60));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::make_pair(std::string("init SMALL"), 2));

    // By default the line goes to standard output.
    CGlobalResourceList other;
    testing::internal::CaptureStdout();
    CLayoutTableBuilder printing(other);
    BuildSmallTable(printing);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "init SMALL\n");

    // An observer sees every row with its parent, what it sets included where the record cannot
    // tell (a Path set to -1).
    CGlobalResourceList observed;
    CLayoutTableBuilder watched(observed, [](const char*, int) {});
    std::vector<std::pair<int32_t, bool>> rows;
    watched.ObserveRows([&rows](int32_t parent, const SLayoutRow& row) { rows.emplace_back(parent, row.Sets(kSetPath)); });
    watched.Parent(344).Add(Row(-1, kRotaryPot).Path(-1)).Add(Row(-1, kRotaryPot));
    EXPECT_EQ(rows, (std::vector<std::pair<int32_t, bool>>{{344, true}, {344, false}}));
    EXPECT_EQ(observed[0].GetPath(), observed[1].GetPath());
}

TEST(LayoutRecordDump, PrintsEveryFieldAndTheConsoleLinesOfTheTable)
{
    CGlobalResourceDescriptor r = MakeLayoutRecord(
        99, Row(45, kEditBoxControl).At(106, 82).To(298, 99).Text("a \"b\"\n").ImageRange(1, 2).Range(0, 244));
    EXPECT_EQ(DumpLayoutRecord(r),
              "ParentID=99 ResourceID=45 ResourceType=5:EditBoxControl TopLeft=(106,82) RightBottom=(298,99) "
              "Flags=0x00000000 UpBitmapID=0 DownBitmapID=0 HighLightBitmapID=-1 SpinnerImages=(0,0,0,0,0) "
              "PathType=-1 Path=-1 Parameter=-1 ParameterText=\"\" RotaryPartner=(-1,-1) ImageList=[1,2] "
              "ControlRange=(0,244) SBTopLeft=(0,0) RUTopLeft=(0,0) DropDownHeight=0 Meter=(0,0,1,1) "
              "ForceUseBitmapID=0 MeterBaseImageID=0 SecondaryParameter=-1 AnimationTime=0 "
              "ColourParameter1=0xffffffff ColourParameter2=0xff000000 UTF8StringID=-1 InternationalFont=0 "
              "SecondaryColourParameter=-1 FontSize=-1 Offset=0:(0,0) Highlight=0:(-1,-1) UTF8StringIDToolTip=-1 "
              "SizeToText=0 FilmStrip=0:0 Scale=[] Text=\"a \\\"b\\\"\\x0a\"");

    std::ostringstream all;
    EXPECT_EQ(DumpLayoutTable(&BuildSmallTable, all), 5);
    const std::string dump = all.str();
    EXPECT_EQ(dump.find("#0 row=1 ParentID=98 ResourceID=105 "), 0u);
    EXPECT_NE(dump.find("\nconsole \"init SMALL\"\n#1 row=1 ParentID=133 ResourceID=5600 "), std::string::npos);
    EXPECT_NE(dump.find("\n#4 row=2 ParentID=98 ResourceID=106 "), std::string::npos);

    // One parent: its records with their table places, and the console line between two of them.
    std::ostringstream one;
    EXPECT_EQ(DumpLayoutTable(&BuildSmallTable, one, 98), 2);
    const std::string parent = one.str();
    EXPECT_EQ(parent.find("#0 row=1 ParentID=98"), 0u);
    EXPECT_NE(parent.find("\nconsole \"init SMALL\"\n#4 row=2 ParentID=98"), std::string::npos);
    std::ostringstream grid;
    EXPECT_EQ(DumpLayoutTable(&BuildSmallTable, grid, 133), 3);
    EXPECT_EQ(grid.str().find("console"), std::string::npos);
}

}  // namespace
