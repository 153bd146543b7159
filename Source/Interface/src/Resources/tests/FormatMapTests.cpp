// The format map: keys, counts per group and per effect, the parameter set of each group and
// effect, the order of creation, the lookups and the golden dump of all rows.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "FormatRowDump.h"
#include "GlobalControlFormatMap.h"

namespace {

typedef std::map<int, std::set<int>> tParamsByType;

void AddRange(std::set<int>& set, int first, int last)
{
    for (int p = first; p <= last; ++p)
        set.insert(p);
}

std::set<int> Range(int first, int last)
{
    std::set<int> set;
    AddRange(set, first, last);
    return set;
}

// Parameters with a row, by type byte, from the created rows of one map.
tParamsByType ParamsByType(const CGlobalControlFormatMap& map, bool fxMap)
{
    tParamsByType result;
    for (const auto& entry : map.GetCreatedRows())
        if (entry.bFxMap == fxMap)
            result[(entry.nKey >> 8) & 0xFF].insert(static_cast<int>(static_cast<uint32_t>(entry.nKey) >> 16));
    return result;
}

tParamsByType ExpectedChannelParams()
{
    tParamsByType e;
    AddRange(e[1], 0, 55);
    AddRange(e[1], 112, 127);
    AddRange(e[1], 136, 143);
    AddRange(e[1], 172, 179);
    AddRange(e[2], 0, 22);
    AddRange(e[2], 79, 94);
    AddRange(e[2], 103, 110);
    AddRange(e[2], 139, 146);
    AddRange(e[2], 151, 167);
    AddRange(e[3], 0, 51);
    AddRange(e[3], 60, 67);
    AddRange(e[3], 72, 77);
    AddRange(e[4], 0, 56);
    AddRange(e[4], 65, 72);
    AddRange(e[5], 0, 34);
    return e;
}

tParamsByType ExpectedEffectParams()
{
    tParamsByType e;
    e[1] = Range(0, 19);
    e[2] = Range(0, 27);
    e[3] = Range(0, 13);
    e[4] = Range(0, 14);
    e[5] = Range(0, 14);
    e[7] = Range(0, 86);
    e[8] = Range(0, 21);
    e[10] = Range(0, 127);
    e[11] = Range(0, 20);
    for (int band = 0; band < 4; ++band)
        for (int p : {1, 3, 4, 6})
            e[12].insert(p + 10 * band);
    e[13] = Range(0, 11);
    e[14] = Range(0, 11);
    e[15] = Range(0, 10);
    e[16] = Range(0, 8);
    e[16].insert({11, 12});
    e[17] = Range(0, 9);
    for (int ch = 0; ch < 2; ++ch)
        for (int p : {0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 12})
            e[18].insert(p + 18 * ch);
    for (int in = 0; in < 8; ++in)
        for (int p : {0, 2, 12, 13, 14, 15, 16, 17, 18, 19})
            e[19].insert(p + 20 * in);
    for (int out = 0; out < 8; ++out)
        for (int p : {0, 2, 7, 8, 9, 11, 12, 13, 15, 16, 17, 19, 20, 21})
            e[19].insert(160 + p + 22 * out);
    e[20] = Range(0, 7);
    e[21] = {0, 1, 2, 3, 4, 6, 7};
    e[22] = Range(0, 39);
    e[24] = Range(0, 7);
    e[25] = Range(0, 5);
    e[26] = Range(0, 31);
    e[27] = Range(0, 15);
    e[29] = Range(0, 29);
    e[29].insert({34, 35, 38, 40, 41, 42, 43, 44, 45, 46, 47, 50, 51, 52, 53, 334, 335, 336, 337, 338, 339});
    e[30] = Range(0, 7);
    AddRange(e[30], 16, 31);
    AddRange(e[30], 48, 54);
    e[31] = Range(0, 9);
    e[32] = Range(0, 43);
    for (int p : {10, 33, 39, 42})
        e[32].erase(p);
    return e;
}

}  // namespace

TEST(FormatMapKeys, PackParameterTypeAndMessageType)
{
    EXPECT_EQ(CGlobalControlFormatMap::FormatKey(1, 1, 22), 0x00160101);
    EXPECT_EQ(CGlobalControlFormatMap::FormatKey(1, 5, 0), 0x00000501);
    EXPECT_EQ(CGlobalControlFormatMap::FormatKey(1, 19, 335), (335 << 16) | (19 << 8) | 1);
    // Only the low 8 bits of the type and message type and the low 16 bits of the parameter count.
    EXPECT_EQ(CGlobalControlFormatMap::FormatKey(1, 257, 0), CGlobalControlFormatMap::FormatKey(1, 1, 0));
    EXPECT_EQ(CGlobalControlFormatMap::FormatKey(1, 1, 65536), CGlobalControlFormatMap::FormatKey(1, 1, 0));
    EXPECT_EQ(CGlobalControlFormatMap::FormatKey(257, 1, 0), CGlobalControlFormatMap::FormatKey(1, 1, 0));
    EXPECT_EQ(CGlobalControlFormatMap::FormatKey(1, -1, 4), (4 << 16) | 0xFF01);
}

TEST(FormatMapContents, CountsPerMapGroupAndEffect)
{
    CGlobalControlFormatMap map;
    EXPECT_EQ(map.GetCreatedRows().size(), 1211u);
    EXPECT_EQ(map.GetControlMapEntryCount(), 326u);
    EXPECT_EQ(map.GetFXMapEntryCount(), 885u);

    const std::map<int, size_t> channelCounts = {{1, 88}, {2, 72}, {3, 66}, {4, 65}, {5, 35}};
    const std::map<int, size_t> effectCounts = {
        {1, 20},  {2, 28},  {3, 14},  {4, 15},  {5, 15},  {7, 87},  {8, 22},  {10, 128}, {11, 21}, {12, 16},
        {13, 12}, {14, 12}, {15, 11}, {16, 11}, {17, 10}, {18, 22}, {19, 192}, {20, 8},  {21, 7},  {22, 40},
        {24, 8},  {25, 6},  {26, 32}, {27, 16}, {29, 51}, {30, 31}, {31, 10}, {32, 40}};
    const tParamsByType channels = ParamsByType(map, false);
    const tParamsByType effects = ParamsByType(map, true);
    ASSERT_EQ(channels.size(), channelCounts.size());
    for (const auto& c : channelCounts)
        EXPECT_EQ(channels.at(c.first).size(), c.second) << "path type " << c.first;
    ASSERT_EQ(effects.size(), effectCounts.size());
    for (const auto& c : effectCounts)
        EXPECT_EQ(effects.at(c.first).size(), c.second) << "effect type " << c.first;

    // Every row is found under its own key; no key comes twice.
    for (const auto& entry : map.GetCreatedRows()) {
        const int type = (entry.nKey >> 8) & 0xFF;
        const int param = static_cast<int>(static_cast<uint32_t>(entry.nKey) >> 16);
        CControlFormatHelper* found =
            entry.bFxMap ? map.GetFXFormatHelper(type, param) : map.GetControlFormatHelper(1, type, param);
        EXPECT_EQ(found, entry.pRow) << std::hex << entry.nKey;
        EXPECT_EQ(entry.pRow->GetParameter(), param);
        EXPECT_EQ(entry.pRow->GetPathType(), entry.bFxMap ? 7 : type);
    }
    EXPECT_EQ(map.GetControlMapEntryCount(), 326u);
    EXPECT_EQ(map.GetFXMapEntryCount(), 885u);
}

TEST(FormatMapContents, ParameterSetOfEachGroupAndEffect)
{
    CGlobalControlFormatMap map;
    const tParamsByType channels = ParamsByType(map, false);
    const tParamsByType effects = ParamsByType(map, true);
    const tParamsByType expectedChannels = ExpectedChannelParams();
    const tParamsByType expectedEffects = ExpectedEffectParams();
    for (const auto& e : expectedChannels)
        EXPECT_EQ(channels.at(e.first), e.second) << "path type " << e.first;
    for (const auto& e : expectedEffects)
        EXPECT_EQ(effects.at(e.first), e.second) << "effect type " << e.first;
    EXPECT_EQ(channels.size(), expectedChannels.size());
    EXPECT_EQ(effects.size(), expectedEffects.size());
    // Effect types without rows.
    for (int none : {0, 6, 9, 23, 28})
        EXPECT_EQ(effects.count(none), 0u) << none;
}

TEST(FormatMapContents, GroupsAreCreatedInTheirOrder)
{
    CGlobalControlFormatMap map;
    std::vector<std::pair<bool, int>> runs;
    for (const auto& entry : map.GetCreatedRows()) {
        const std::pair<bool, int> run(entry.bFxMap, (entry.nKey >> 8) & 0xFF);
        if (runs.empty() || runs.back() != run)
            runs.push_back(run);
    }
    std::vector<std::pair<bool, int>> expected;
    for (int pt : {1, 2, 3, 5, 4})
        expected.emplace_back(false, pt);
    for (int fx : {5, 4, 2, 3, 8, 10, 11, 7, 13, 14, 15, 16, 17, 12, 1, 18, 19, 22, 20, 24, 21, 25, 26, 27, 30, 29, 31,
                   32})
        expected.emplace_back(true, fx);
    EXPECT_EQ(runs, expected);

    const auto& rows = map.GetCreatedRows();
    // The aux returns start with the trim and end with the delay.
    EXPECT_EQ(rows[88].pRow->GetParameter(), 153);
    EXPECT_EQ(rows[88 + 71].pRow->GetParameter(), 154);
    // Rows entered out of parameter order.
    auto orderOf = [&rows](bool fx, int type) {
        std::vector<int> params;
        for (const auto& entry : rows)
            if (entry.bFxMap == fx && ((entry.nKey >> 8) & 0xFF) == type)
                params.push_back(entry.pRow->GetParameter());
        return params;
    };
    EXPECT_EQ(orderOf(true, 14).back(), 6);   // hall reverb's Con.Time last
    EXPECT_EQ(orderOf(true, 17).back(), 6);   // ambience reverb's Tail Gain last
    EXPECT_EQ(orderOf(true, 25), (std::vector<int>{0, 1, 3, 4, 5, 2}));
    EXPECT_EQ(orderOf(true, 31), (std::vector<int>{8, 6, 0, 2, 4, 9, 7, 1, 3, 5}));
    const std::vector<int> mb = orderOf(true, 27);
    EXPECT_EQ(mb.front(), 1);
    EXPECT_EQ(mb[1], 0);
    EXPECT_EQ(std::vector<int>(mb.end() - 2, mb.end()), (std::vector<int>{2, 3}));
    EXPECT_EQ(rows.back().pRow->GetControlName(), "EarlyMute");
}

TEST(FormatMapLookups, ChannelAndEffectRowsLiveInSeparateMaps)
{
    CGlobalControlFormatMap map;
    // 0x501 is the main outputs' trim in the control map and the phaser's Rate 1 in the FX map.
    ASSERT_NE(map.GetControlFormatHelper(1, 5, 0), nullptr);
    EXPECT_EQ(map.GetControlFormatHelper(1, 5, 0)->GetControlName(), "trim");
    ASSERT_NE(map.GetFXFormatHelper(5, 0), nullptr);
    EXPECT_EQ(map.GetFXFormatHelper(5, 0)->GetControlName(), "Rate 1");
    EXPECT_EQ(map.GetControlFormatHelper(1, 3, 0)->GetControlName(), "bus trim");
    EXPECT_EQ(map.GetControlFormatHelper(1, 4, 0)->GetToolTip(), "Master Bus trim");
    // Aliases of the type byte and parameter find the same rows.
    EXPECT_EQ(map.GetControlFormatHelper(1, 257, 0), map.GetControlFormatHelper(1, 1, 0));
    EXPECT_EQ(map.GetControlFormatHelper(1, 1, 65536), map.GetControlFormatHelper(1, 1, 0));
}

TEST(FormatMapLookups, MissingKeysGiveNullAndLeaveOneEmptyEntry)
{
    CGlobalControlFormatMap map;
    EXPECT_EQ(map.GetControlFormatHelper(2, 1, 0), nullptr);  // only rotary rows
    for (int n = 0; n < 400; ++n)
        EXPECT_EQ(map.GetControlFormatHelper(1, 7, n), nullptr) << n;  // no effect row in the control map
    EXPECT_EQ(map.GetControlMapEntryCount(), 326u + 401u);

    EXPECT_EQ(map.GetFXFormatHelper(-1, 3), nullptr);
    EXPECT_EQ(map.GetFXFormatHelper(-1, 3), nullptr);
    EXPECT_EQ(map.GetFXFormatHelper(6, 0), nullptr);
    EXPECT_EQ(map.GetFXFormatHelper(32, 10), nullptr);
    EXPECT_EQ(map.GetFXMapEntryCount(), 885u + 3u);
    // The rows stay where they were.
    EXPECT_EQ(map.GetFXFormatHelper(32, 43)->GetControlName(), "GlossButton");
    EXPECT_EQ(map.GetFXFormatHelper(32, 44), nullptr);
}

TEST(FormatMapLookups, DestroyingAMapWithEmptyEntriesFreesEachRowOnce)
{
    auto* map = new CGlobalControlFormatMap();
    for (int n = 0; n < 50; ++n) {
        EXPECT_EQ(map->GetFXFormatHelper(0, n), nullptr);
        EXPECT_EQ(map->GetControlFormatHelper(1, 1, 60 + n), nullptr);
    }
    delete map;  // the sanitizer build checks the frees
}

TEST(FormatMapLookups, AddFxControlHelperEntersAnEffectRowWithPathType7)
{
    CGlobalControlFormatMap map;
    map.AddFxControlHelper(28, 3, "%.2f", "", 1.0f, "a", "b", "c", "d", "e", "Sec", "Sub", "Name", "Tip",
                           enRotaryLightGrey);
    CControlFormatHelper* row = map.GetFXFormatHelper(28, 3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetPathType(), 7);
    EXPECT_EQ(row->GetParameter(), 3);
    EXPECT_EQ(row->GetScale(4), "e");
    EXPECT_EQ(row->GetToolTip(), "Tip");
    // A second row under the same key takes the first one's place.
    map.AddFxControlHelper(28, 3, "%.0f", "", 1.0f, "", "", "", "", "", "Sec", "Sub", "Other", "Tip", enRotaryRed);
    EXPECT_EQ(map.GetFXFormatHelper(28, 3)->GetControlName(), "Other");
    EXPECT_EQ(map.GetCreatedRows().size(), 1212u);
}

TEST(FormatMapGolden, DumpOfAllRowsMatchesTheGoldenFile)
{
    std::ifstream file(FORMAT_ROWS_GOLDEN);
    ASSERT_TRUE(file.good()) << FORMAT_ROWS_GOLDEN;
    std::vector<std::string> golden;
    for (std::string line; std::getline(file, line);)
        golden.push_back(line);
    ASSERT_EQ(golden.size(), 1211u);

    std::ostringstream dump;
    DumpFormatRows(ControlFormatMap, dump);
    std::istringstream lines(dump.str());
    std::vector<std::string> actual;
    for (std::string line; std::getline(lines, line);)
        actual.push_back(line);
    ASSERT_EQ(actual.size(), golden.size());
    for (size_t i = 0; i < golden.size(); ++i)
        EXPECT_EQ(actual[i], golden[i]) << "row " << i;
}
