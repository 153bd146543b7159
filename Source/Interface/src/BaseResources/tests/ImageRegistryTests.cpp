#include "ImageRegistry.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct SetCall {
    std::string pattern;
    int count;
    int base;
    bool reverse;
};

class RecordingSink : public ImageRegistry::IRegistrationSink {
public:
    std::vector<std::pair<int, std::string>> singles;
    std::vector<SetCall> sets;
    void RegisterImage(const char* path, int id) override { singles.emplace_back(id, path); }
    void RegisterImageSet(const char* pattern, int count, int base, bool reverse) override
    {
        sets.push_back({pattern, count, base, reverse});
    }
};

std::map<int, std::string> Registry(int bay = 0)
{
    std::map<int, std::string> all;
    ImageRegistry::ForEachRegisteredImage([&](int id, const std::string& path) { all[id] = path; }, bay);
    return all;
}

TEST(ImageRegistry, RegistersEveryIdOfEveryBlock)
{
    const auto all = Registry();
    EXPECT_EQ(all.size(), 11436u);
    struct Block {
        int first, last, count;
    };
    const Block blocks[] = {{0, 3, 4},         {4, 54, 51},         {55, 120, 66},       {121, 1428, 1221},
                            {1429, 1689, 261}, {1690, 5931, 3886},  {5932, 6756, 824},   {6757, 7377, 600},
                            {7378, 11170, 3780}, {11171, 11953, 743}};
    for (const auto& b : blocks) {
        int n = 0;
        for (auto it = all.lower_bound(b.first); it != all.end() && it->first <= b.last; ++it) {
            ++n;
        }
        EXPECT_EQ(n, b.count) << "block " << b.first << "-" << b.last;
    }
    EXPECT_EQ(all.begin()->first, 0);
    EXPECT_EQ(all.rbegin()->first, 11953);
    for (int unregistered : {1169, 7648, 11954}) {
        EXPECT_EQ(all.count(unregistered), 0u) << unregistered;
    }
    // IDs that pages draw are registered: loudspeaker processor buttons and meter segments, the
    // automixer's background, thumbnails, buttons, slot overlays and slot labels, the router lamps,
    // the effect-rack thumbnails of every effect type.
    for (int used : {5120, 5139, 5175, 5198, 5237, 5258, 5303, 5324, 5325, 5349, 5351, 5363, 5732, 5754, 5766,
                     5772, 7348, 7350, 1352, 1353, 2234, 3801, 5836, 4367, 5837}) {
        EXPECT_EQ(all.count(used), 1u) << used;
    }
}

TEST(ImageRegistry, TopLevelFoldersHoldTheirShareOfIds)
{
    std::map<std::string, int> byFolder;
    for (const auto& [id, path] : Registry()) {
        if (id == 0) {
            continue;
        }
        const std::string norm = ImageRegistry::NormalisePath(path);
        byFolder[norm.substr(0, norm.find('/'))]++;
    }
    EXPECT_EQ(byFolder["Images"], 10212);
    EXPECT_EQ(byFolder["VX2Images"], 621);
    EXPECT_EQ(byFolder["VX4Images"], 601);
    EXPECT_EQ(byFolder["FailSafeImage"], 1);
    EXPECT_EQ(byFolder.size(), 4u);
}

TEST(ImageRegistry, CallCountsAndNumberedSets)
{
    RecordingSink sink;
    ImageRegistry::RegisterStartupImages(sink, 0);
    ASSERT_EQ(sink.singles.size(), 4u);
    ImageRegistry::RegisterRemainingImages(sink);
    EXPECT_EQ(sink.singles.size(), 4u + 4021u);
    std::set<int> distinct;
    for (const auto& s : sink.singles) {
        distinct.insert(s.first);
    }
    EXPECT_EQ(distinct.size(), 4015u);
    EXPECT_EQ(sink.singles[4].first, 238);
    EXPECT_EQ(sink.singles.back().first, 7120);

    ASSERT_EQ(sink.sets.size(), 113u);
    int frames = 0, reverse = 0;
    std::map<int, SetCall> byBase;
    for (const auto& s : sink.sets) {
        frames += s.count;
        reverse += s.reverse ? 1 : 0;
        byBase[s.base] = s;
        EXPECT_TRUE(ImageRegistry::IsSafeImageSetPattern(s.pattern)) << s.pattern;
    }
    EXPECT_EQ(frames, 7421);
    EXPECT_EQ(reverse, 1);
    int pointerSets = 0;
    for (int base = 7378; base <= 10901; base += 271) {
        ASSERT_EQ(byBase.count(base), 1u) << base;
        EXPECT_EQ(byBase[base].count, 270);
        ++pointerSets;
    }
    EXPECT_EQ(pointerSets, 14);
    const struct {
        int base, count;
        const char* pattern;
    } quoted[] = {
        {7378, 270, ".//Images//whitepointer//pointer%.4d.png"},
        {7649, 270, ".//Images//blackpointer//pointer%.4d.png"},
        {8462, 270, ".//Images//effects//units//flanger//flangerknob-large//pointer%.4d.png"},
        {11172, 90, ".//Images//overview//vumeter//vumeter%.4d.png"},
        {11263, 11, ".//Images//overview//zevmeter//zevmeter%.4d.png"},
        {7351, 21, ".//Images//inputchannels//detailarea3//directmeter//Direct_Meter_%.4d.png"},
        {7373, 4, ".//Images//general//interface//LEDMeter_%.4d.png"},
        {3142, 91, ".//Images//effects//units//TapeSaturation//vuMeters//%.2d.png"},
        {3875, 240, ".//Images//effects//units//DeEsser//rotaries//deesser_rotary_small//deesser_rotary_small_%.d.png"},
        {11883, 18, ".//Images//effects//units//SA22//LED//Blue//pk//Blue_LED_Peak_%.4d.png"},
    };
    for (const auto& q : quoted) {
        ASSERT_EQ(byBase.count(q.base), 1u) << q.base;
        EXPECT_EQ(byBase[q.base].count, q.count) << q.base;
        EXPECT_EQ(byBase[q.base].pattern, q.pattern) << q.base;
    }
    EXPECT_TRUE(byBase[11883].reverse);
}

TEST(ImageRegistry, EveryNumberedSetHasItsRangeAndFrameCount)
{
    // First and last ID of each of the 113 sets, in ID order.
    const std::pair<int, int> ranges[] = {
        {2070, 2090}, {2092, 2132}, {2134, 2149}, {2151, 2181}, {2186, 2206}, {2208, 2228}, {2235, 2504},
        {2506, 2775}, {2900, 3139}, {3142, 3232}, {3234, 3264}, {3266, 3296}, {3330, 3344}, {3346, 3360},
        {3362, 3376}, {3378, 3392}, {3394, 3408}, {3410, 3431}, {3480, 3512}, {3809, 3831}, {3833, 3847},
        {3849, 3851}, {3853, 3862}, {3864, 3873}, {3875, 4114}, {4116, 4355}, {4389, 4407}, {4409, 4427},
        {4429, 4447}, {4449, 4463}, {4465, 4479}, {4481, 4495}, {4497, 4508}, {4510, 4521}, {4523, 4534},
        {4536, 4547}, {4549, 4562}, {4564, 4577}, {4579, 4592}, {4594, 4607}, {4609, 4699}, {4701, 4791},
        {4793, 4883}, {4885, 4975}, {4977, 5067}, {5069, 5080}, {5095, 5098}, {5364, 5603}, {5606, 5650},
        {5652, 5672}, {5674, 5718}, {5720, 5729}, {5756, 5759}, {5761, 5764}, {5778, 5789}, {5791, 5802},
        {5804, 5815}, {5887, 5915}, {5917, 5931}, {7351, 7371}, {7373, 7376}, {7378, 7647}, {7649, 7918},
        {7920, 8189}, {8191, 8460}, {8462, 8731}, {8733, 9002}, {9004, 9273}, {9275, 9544}, {9546, 9815},
        {9817, 10086}, {10088, 10357}, {10359, 10628}, {10630, 10899}, {10901, 11170}, {11172, 11261},
        {11263, 11273}, {11275, 11285}, {11287, 11307}, {11309, 11345}, {11347, 11367}, {11369, 11382},
        {11384, 11404}, {11406, 11442}, {11444, 11464}, {11466, 11479}, {11481, 11491}, {11493, 11504},
        {11506, 11528}, {11530, 11540}, {11542, 11553}, {11555, 11577}, {11579, 11599}, {11601, 11621},
        {11623, 11643}, {11645, 11660}, {11662, 11672}, {11674, 11684}, {11686, 11696}, {11698, 11708},
        {11710, 11730}, {11732, 11752}, {11754, 11769}, {11771, 11786}, {11788, 11805}, {11807, 11824},
        {11826, 11843}, {11845, 11862}, {11864, 11881}, {11883, 11900}, {11902, 11909}, {11920, 11935},
        {11938, 11953},
    };
    RecordingSink sink;
    ImageRegistry::RegisterRemainingImages(sink);
    std::map<int, int> lastByBase;
    for (const auto& s : sink.sets) {
        lastByBase[s.base] = s.base + s.count - 1;
    }
    ASSERT_EQ(std::size(ranges), 113u);
    ASSERT_EQ(lastByBase.size(), 113u);
    auto it = lastByBase.begin();
    for (const auto& [first, last] : ranges) {
        EXPECT_EQ(it->first, first);
        EXPECT_EQ(it->second, last) << "set at " << first;
        ++it;
    }
}

TEST(ImageRegistry, FirstRegistrationWinsAndQuotedRowsResolve)
{
    const auto all = Registry();
    const std::map<int, std::string> expected = {
        {3, ".//FailSafeImage//blobtest.png"},
        {4, ".//Images//general//interface//Menu_Bottom_Right_Corner.png"},
        {11, ".//Images//general//interface//Menu_Right_Side.png"},
        {912, ".//Images//inputchannels//detailarea3//SendTitle-Mtx.png"},
        {1776, ".//VX4Images//effects//units//RV17//Background.png"},
        {4116, ".//Images//effects//units//DeEsser//rotaries//deesser_rotary_large//deesser_rotary_large_.png"},
        {4117, ".//Images//effects//units//DeEsser//rotaries//deesser_rotary_large//deesser_rotary_large_1.png"},
        {11883, ".//Images//effects//units//SA22//LED//Blue//pk//Blue_LED_Peak_0017.png"},
        {11900, ".//Images//effects//units//SA22//LED//Blue//pk//Blue_LED_Peak_0000.png"},
        {11826, ".//Images//effects//units//SA22//LED//Blue//pk//Blue_LED_Peak_0000.png"},
        {5082, "Images//blackpointer//pointer0000.png"},
        {5092, "Images//blackpointer//pointer0269.png"},
        {5093, "Images//blackpointer//pointer0269.png"},
        {11918, "Images//whitepointer//pointer0269.png"},
        {7234, ".//VX4Images//LNZ//LNZSplash//LnZSplash_Left.png"},
        {7235, ".//VX4Images//LNZ//LNZSplash//LnZSplash_Right.png"},
        {0, ".//VX4Images//LNZ//LNZSplash//LnZSplash_Left.png"},
        {12, ".//Images//Textures//bubble.png"},
        {15, ".//Images//Textures//bubble.png"},
        {3311, ".//Images/effects/units/SmartDynamics/RackView//rackLoudnessBackground.png"},
        // Paired button images: each ID names its own state, not its partner's.
        {1456, ".//Images//general//buttons//automation//selecthelp_all_buttonup.png"},
        {1457, ".//Images//general//buttons//automation//selecthelp_all_buttondown.png"},
        {1643, ".//Images//general//buttons//automation//all_buttondown.png"},
        {1644, ".//Images//general//buttons//automation//all_buttonup.png"},
        {6189, ".//Images//general//buttons//add_buttonup.png"},
        {6190, ".//Images//general//buttons//add_buttondown.png"},
        {7263, ".//VX4Images//LNZ//SendsDetailArea//LNZSendsBlue_buttondown.png"},
        {7276, ".//VX4Images//ConsoleScreens//Page1_buttondown.png"},
        {7277, ".//VX4Images//ConsoleScreens//Page1_buttonup.png"},
        {7264, ".//VX4Images//LNZ//SendsDetailArea//LNZSendsBlue_buttonup.png"},
        {6622, ".//Images//routing//newrouting//Tab_Indicator.png"},
        {7221, ".//VX4Images//LNZ//OverviewScreen//LNZConsoleEditorBackgroundBlank.png"},
        {6820, ".//VX4Images//ScreenBackgrounds//8BlankMatrixScope.png"},
        {1854, ".//VX4Images//effects//units//stereoGEQ//Background_STGEQ_00.png"},
        {1863, ".//VX4Images//effects//units//stereoGEQ//Background_STGEQ_09.png"},
        {1790, ".//Images//effects//units//RV17//thumbstuff//RV17_blank_buttonup.png"},
        {1791, ".//Images//effects//units//RV17//thumbstuff//RV17_blank_buttondown.png"},
    };
    for (const auto& [id, path] : expected) {
        ASSERT_EQ(all.count(id), 1u) << id;
        EXPECT_EQ(all.at(id), path) << id;
    }
    EXPECT_EQ(Registry(1).at(0), ".//VX4Images//LNZ//LNZSplash//LnZSplash_Right.png");
    // The stepped key frames and the full set name the same files.
    EXPECT_EQ(ImageRegistry::NormalisePath(all.at(5083)), ImageRegistry::NormalisePath(all.at(7649 + 27)));
}

TEST(ImageRegistry, SetPathFormatting)
{
    const struct {
        const char* pattern;
        int frame;
        bool ok;
        const char* result;
    } cases[] = {
        {"a%.d.png", 0, true, "a.png"},
        {"a%.d.png", 7, true, "a7.png"},
        {"a%.4d.png", 27, true, "a0027.png"},
        {"a%.2d.png", 5, true, "a05.png"},
        {"100%%_%.3d.png", 5, true, "100%_005.png"},
        {"a%s.png", 1, false, ""},
        {"a%d%d.png", 1, false, ""},
        {"a.png", 1, false, ""},
        {"a%n.png", 1, false, ""},
        {"a%.4ld.png", 1, false, ""},
        {"trailing%", 1, false, ""},
    };
    for (const auto& c : cases) {
        std::string out = "stale";
        EXPECT_EQ(ImageRegistry::FormatImageSetPath(c.pattern, c.frame, out), c.ok) << c.pattern;
        EXPECT_EQ(out, c.result) << c.pattern;
    }
    // 254 characters fit with the terminating zero; 255 do not.
    std::string out;
    EXPECT_TRUE(ImageRegistry::FormatImageSetPath(std::string(250, 'x') + "%.4d", 1, out));
    EXPECT_EQ(out.size(), 254u);
    EXPECT_FALSE(ImageRegistry::FormatImageSetPath(std::string(251, 'x') + "%.4d", 1, out));
    EXPECT_TRUE(out.empty());
}

TEST(ImageRegistry, NormalisePath)
{
    EXPECT_EQ(ImageRegistry::NormalisePath(".//Images//a//b.png"), "Images/a/b.png");
    EXPECT_EQ(ImageRegistry::NormalisePath("Images//a//b.png"), "Images/a/b.png");
    EXPECT_EQ(ImageRegistry::NormalisePath(".//Images/effects/x//y.png"), "Images/effects/x/y.png");
}

}  // namespace
