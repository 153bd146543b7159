// The input-channel detail layout: the whole table's shape (records per parent and per control
// type, the flag bits that go with record fields, the image conventions, the place of the output
// bank buttons), its start-up slot, and telling rows field by field. The reviewed golden dump
// (InputChannelDetailLayoutDumpGolden) pins every other field.

#include "GlobalResourcePool.h"
#include "InputChannelDetailLayout.h"
#include "OverviewDetailOutputBanks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace
{

struct SBuiltTable
{
    CGlobalResourceList list;
    int consoleLines = 0;
    SBuiltTable()
    {
        Layout::CLayoutTableBuilder table(list, [this](const char*, int) { ++consoleLines; });
        BuildInputChannelDetailLayoutTable(table);
    }
    // The record of `parent` at `row` (from 1) among that parent's records.
    const CGlobalResourceDescriptor& At(long parent, int row) const
    {
        for (int i = 0; i < list.GetSize(); ++i)
            if (list[i].GetParentID() == parent && --row == 0)
                return list[i];
        static const CGlobalResourceDescriptor none;
        ADD_FAILURE() << "parent " << parent << " has no such row";
        return none;
    }
    std::vector<const CGlobalResourceDescriptor*> OfParent(long parent) const
    {
        std::vector<const CGlobalResourceDescriptor*> out;
        for (int i = 0; i < list.GetSize(); ++i)
            if (list[i].GetParentID() == parent)
                out.push_back(&list[i]);
        return out;
    }
};

const SBuiltTable& Table()
{
    static const SBuiltTable table;
    return table;
}

CGlobalResourceDescriptor Copy(const CGlobalResourceDescriptor& r) { return r; }

TEST(InputChannelDetailLayout, RecordsPerParentAndControlType)
{
    const SBuiltTable& t = Table();
    EXPECT_EQ(t.list.GetSize(), kInputChannelDetailLayoutRecords);
    EXPECT_EQ(t.consoleLines, 0);
    const std::map<long, int> perParent = {{303, 81}, {304, 60}, {305, 4},  {306, 28}, {307, 26}, {308, 10}, {309, 32},
                                           {311, 252}, {315, 32}, {316, 1}, {317, 5},  {318, 6},  {319, 7}};
    // The loops of the sends area give 216 send-row records and 24 matrix-send knobs; the bank
    // buttons are twelve more records of type 12.
    const std::map<long, int> perType = {{12, 259}, {1, 159}, {2, 61}, {5, 24}, {35, 13}, {38, 9}, {11, 4}, {19, 3},
                                         {42, 3},   {21, 2},  {25, 2}, {7, 1},  {8, 1},   {9, 1},  {10, 1}, {30, 1}};
    std::map<long, int> parents, types;
    for (int i = 0; i < t.list.GetSize(); ++i)
    {
        ++parents[t.list[i].GetParentID()];
        ++types[t.list[i].GetResourceType()];
    }
    EXPECT_EQ(parents, perParent);
    EXPECT_EQ(types, perType);

    // As definitions: a send row's level bar and two buttons are one definition each per column
    // (sends 1-48 left, 49-72 right), the 24 matrix-send knobs one, and the bank buttons are
    // appended by their own builder. That gives the table's 299 definitions.
    const std::map<long, int> definitionsPerType = {{12, 107}, {1, 66}, {2, 61}, {5, 24}, {35, 13}, {38, 9},
                                                    {11, 4},   {19, 3}, {42, 3}, {21, 2}, {25, 2},  {7, 1},
                                                    {8, 1},    {9, 1},  {10, 1}, {30, 1}};
    const int bankFirst = LNZOverviewDetailOutputBanks::kFirstBankButtonID;
    std::map<long, int> definitions;
    std::set<std::pair<long, int>> loopTemplates;
    for (int i = 0; i < t.list.GetSize(); ++i)
    {
        const CGlobalResourceDescriptor& r = t.list[i];
        const long id = r.GetResourceID();
        if (id >= bankFirst && id < bankFirst + 12)
            continue;
        if (r.GetParentID() == 311 && id >= 4020400 && id < 4021024)
        {
            const long base = id - (id - 4020400) % 200;  // 4020400 / 4020600 / 4020800 / 4021000
            const int column = base == 4021000 ? 0 : ((id - base) <= 47 ? 0 : 1);
            if (!loopTemplates.insert({base, column}).second)
                continue;
        }
        ++definitions[r.GetResourceType()];
    }
    EXPECT_EQ(definitions, definitionsPerType);
}

TEST(InputChannelDetailLayout, FlagBitsGoWithTheirFields)
{
    // A path-forced button's text offset applies with bit 0x20000000 and its glow with
    // 0x40000000; every row that sets one of them sets the bit, and no row sets one without it.
    const SBuiltTable& t = Table();
    int offsets = 0, glows = 0;
    for (int i = 0; i < t.list.GetSize(); ++i)
    {
        CGlobalResourceDescriptor r = Copy(t.list[i]);
        const unsigned long flags = static_cast<unsigned long>(r.GetFlags());
        const bool offsetBit = (flags & 0x20000000ul) != 0, glowBit = (flags & 0x40000000ul) != 0;
        EXPECT_EQ(r.GetOffset(), offsetBit) << "record " << i;
        EXPECT_EQ(r.GetSpecifyHighlight(), glowBit) << "record " << i;
        if (offsetBit || glowBit)
        {
            EXPECT_EQ(r.GetResourceType(), 12) << "record " << i;
        }
        offsets += offsetBit;
        glows += glowBit;
        // Buttons draw their caption with bit 0x1000000: a label without it would never show.
        if (r.m_nUTF8StringID != -1 && r.GetResourceType() != 35)
        {
            EXPECT_NE(flags & 0x1000000ul, 0ul) << "record " << i;
        }
    }
    EXPECT_EQ(offsets, 47);
    EXPECT_EQ(glows, 8);
}

TEST(InputChannelDetailLayout, ImageConventionsOfTheTable)
{
    // One image in a row: up and down for the buttons (types 2, 8, 12), the up image alone for the
    // fader, picture, meter and panner (9, 19, 25, 42). Captions take their text from the string
    // table.
    const SBuiltTable& t = Table();
    for (int i = 0; i < t.list.GetSize(); ++i)
    {
        CGlobalResourceDescriptor r = Copy(t.list[i]);
        const long type = r.GetResourceType();
        if (type == 2 || type == 8 || type == 12)
        {
            EXPECT_NE(r.GetDownBitmapID(), 0) << "record " << i;
        }
        if (type == 9 || type == 19 || type == 25 || type == 42)
        {
            EXPECT_NE(r.GetUpBitmapID(), 0) << "record " << i;
            EXPECT_EQ(r.GetDownBitmapID(), 0) << "record " << i;
        }
        if (type == 35)
        {
            EXPECT_TRUE(r.m_bInternationalText) << "record " << i;
            EXPECT_NE(r.m_nUTF8StringID, -1) << "record " << i;
        }
        else
            EXPECT_FALSE(r.m_bInternationalText) << "record " << i;
    }
    CGlobalResourceDescriptor touch = Copy(t.At(303, 81));
    EXPECT_EQ(touch.GetResourceID(), 4120);
    EXPECT_EQ(touch.GetUpBitmapID(), 14);
    EXPECT_EQ(touch.GetDownBitmapID(), 14);
    CGlobalResourceDescriptor roundel = Copy(t.At(303, 11));
    EXPECT_EQ(roundel.GetUpBitmapID(), 420);
    EXPECT_EQ(roundel.GetDownBitmapID(), 0);
}

TEST(InputChannelDetailLayout, BankButtonsFollowTheLastPreButton)
{
    const SBuiltTable& t = Table();
    CGlobalResourceDescriptor pre = Copy(t.At(303, 62));
    EXPECT_EQ(pre.GetResourceID(), 100092);
    EXPECT_EQ(pre.GetText(), "Pre");
    const char* texts[12] = {"1-8", "9-16", "17-24", "25-32", "33-40", "41-48",
                             "49-56", "57-64", "65-72", "1-8",  "9-16", "17-24"};
    const int xs[12] = {7, 49, 91, 7, 49, 91, 7, 49, 91, 161, 161, 161};
    const int ys[12] = {596, 596, 596, 614, 614, 614, 632, 632, 632, 596, 614, 632};
    for (int k = 0; k < 12; ++k)
    {
        CGlobalResourceDescriptor b = Copy(t.At(303, 63 + k));
        EXPECT_EQ(b.GetResourceID(), LNZOverviewDetailOutputBanks::kFirstBankButtonID + k);
        EXPECT_EQ(b.GetResourceType(), 12);
        EXPECT_EQ(b.GetTopLeft(), CPoint(xs[k], ys[k])) << k;
        EXPECT_EQ(b.GetText(), texts[k]);
        EXPECT_EQ(b.GetFlags(), 0x3000003);
        EXPECT_EQ(b.GetUpBitmapID(), 7285);
        EXPECT_EQ(b.GetDownBitmapID(), 7284);
        EXPECT_EQ(b.GetPathType(), -1);
        EXPECT_EQ(b.GetParameter(), -1);
    }
    CGlobalResourceDescriptor zoz = Copy(t.At(303, 75));
    EXPECT_EQ(zoz.GetTopLeft(), CPoint(0, 679));
    EXPECT_EQ(zoz.GetParameter(), 112);

    // The builders on the global list append the same records.
    CGlobalResourceList& global = *GetGlobalResourceList();
    const int before = global.GetSize();
    LNZOverviewDetailOutputBanks::AddMatrixBanks(334);
    ASSERT_EQ(global.GetSize(), before + 3);
    EXPECT_EQ(global[before].GetResourceID(), 4022019);
    EXPECT_EQ(global[before + 2].GetTopLeft(), CPoint(161, 632));
    EXPECT_EQ(global[before].GetParentID(), 334);
    global.SetSize(before);
}

TEST(InputChannelDetailLayout, SendRowsAndTellingRows)
{
    const SBuiltTable& t = Table();
    // Sends area: head, then per send its knob, "On" and " - " buttons; sends 49-72 start again at
    // the top of the right column.
    std::vector<const CGlobalResourceDescriptor*> sends = t.OfParent(311);
    ASSERT_EQ(sends.size(), 252u);
    auto sendRow = [&](int i, int k) { return Copy(*sends[3 + 3 * i + k]); };
    EXPECT_EQ(sendRow(47, 0).GetTopLeft(), CPoint(22, 627));
    EXPECT_EQ(sendRow(48, 0).GetTopLeft(), CPoint(124, 63));
    EXPECT_EQ(sendRow(71, 0).GetTopLeft(), CPoint(124, 339));
    EXPECT_EQ(sendRow(71, 0).GetParameter(), 111);
    EXPECT_EQ(sendRow(48, 1).GetTopLeft(), CPoint(124, 64));
    EXPECT_EQ(sendRow(48, 1).GetPath(), 48);
    EXPECT_EQ(sendRow(48, 1).GetParameter(), 244);
    EXPECT_EQ(sendRow(48, 2).GetText(), " - ");
    EXPECT_EQ(sendRow(48, 2).GetResourceID(), 4020848);
    CGlobalResourceDescriptor matrix24 = Copy(*sends[250]);
    EXPECT_EQ(matrix24.GetResourceID(), 4021023);
    EXPECT_EQ(matrix24.GetTopLeft(), CPoint(124, 699));
    EXPECT_EQ(matrix24.GetParameter(), 135);
    CGlobalResourceDescriptor up = Copy(*sends[251]);
    EXPECT_EQ(up.GetResourceID(), 100012);
    EXPECT_EQ(up.GetPath(), 0);
    EXPECT_EQ(up.GetParameter(), 9);

    // The four records without an id of their own keep 0.
    int idZero = 0;
    for (int i = 0; i < t.list.GetSize(); ++i)
        idZero += t.list[i].GetResourceID() == 0;
    EXPECT_EQ(idZero, 4);

    // The configuration area's gain swap button, field by field.
    CGlobalResourceDescriptor swap = Copy(t.At(304, 5));
    EXPECT_EQ(swap.GetResourceID(), 2);
    EXPECT_EQ(swap.GetFlags(), 0x6300004a);
    EXPECT_EQ(swap.GetPathType(), 29);
    EXPECT_EQ(swap.GetPath(), -1);
    EXPECT_EQ(swap.GetParameter(), 0);
    EXPECT_EQ(swap.m_nUTF8StringID, 1000);
    EXPECT_EQ(swap.GetColourParameter1(), 0xff000000ul);
    EXPECT_EQ(swap.GetColourParameter2(), 0xfffffffful);
    EXPECT_EQ(swap.GetOffsetPoint(), CPoint(0, -1));
    EXPECT_EQ(swap.GetHighlightID(), 6045);
    EXPECT_EQ(swap.GetHighlightIDTemp(), 6046);

    // A caption, the direct-output meter and the compressor's shared side-chain id.
    CGlobalResourceDescriptor caption = Copy(t.At(304, 41));
    EXPECT_EQ(caption.GetResourceID(), 7929);
    EXPECT_EQ(caption.GetRightBottom(), CPoint(147, 465));
    EXPECT_EQ(caption.m_nFontSize, 8);
    EXPECT_EQ(caption.GetColourParameter1(), 0xaad1f5feul);
    CGlobalResourceDescriptor meter = Copy(t.At(304, 51));
    CImageHelper images;
    meter.GetImageList(images);
    ASSERT_EQ(images.GetSize(), 21);
    EXPECT_EQ(images.GetImageID(0), 7351);
    EXPECT_EQ(images.GetImageID(20), 7371);
    EXPECT_EQ(meter.GetUpperControlRange(), 244);
    EXPECT_EQ(t.At(306, 17).GetResourceID(), 15302);
    EXPECT_EQ(t.At(306, 19).GetResourceID(), 15302);
    EXPECT_EQ(t.At(307, 18).GetResourceID(), 15306);
    EXPECT_EQ(t.At(307, 19).GetResourceID(), 15306);
    // The knobs of the overview that stand out past the area's left edge.
    EXPECT_EQ(t.At(303, 33).GetTopLeft(), CPoint(-4, 71));
    EXPECT_EQ(t.At(303, 35).GetTopLeft(), CPoint(-4, 137));
}

TEST(InputChannelDetailLayout, FaderAreasDifferOnlyByTheirModeRecords)
{
    const SBuiltTable& t = Table();
    EXPECT_EQ(t.OfParent(315).size() + t.OfParent(319).size(), 39u);
    EXPECT_EQ(t.OfParent(315).size() + t.OfParent(316).size(), 33u);
    for (long parent : {317L, 318L, 319L})
    {
        std::vector<const CGlobalResourceDescriptor*> rows = t.OfParent(parent);
        CGlobalResourceDescriptor panner = Copy(*rows[rows.size() - 2]);
        EXPECT_EQ(panner.GetResourceID(), 15810);
        EXPECT_EQ(panner.GetResourceType(), 42);
        EXPECT_EQ(panner.GetUpBitmapID(), 6564);
        EXPECT_EQ(Copy(*rows.back()).GetParameter(), 4);  // the up button: enFaderSectionSelect
    }
}

TEST(InputChannelDetailLayout, StartupRunsTheTableInItsSlot)
{
    ASSERT_GE(g_nStartupLayoutTableCount, 5);
    EXPECT_STREQ(g_aStartupLayoutTables[4].name, "InitialiseDynamicResourcesLNZInputChannelDetail");
    ASSERT_NE(g_aStartupLayoutTables[4].build, nullptr);
    CGlobalResourceList list;
    g_aStartupLayoutTables[4].build(list);
    EXPECT_EQ(list.GetSize(), kInputChannelDetailLayoutRecords);
}

}  // namespace
