#include "FastIniFileReader.h"
#include "GlobalData.h"
#include "PoolTestSupport.h"
#include "PrivateHome.h"
#include "UTF8StringTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

class PoolStartup : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::filesystem::path previous;

    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() / ("pool-startup-" + std::to_string(getpid()));
        testsupport::UsePrivateHome(dir);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir);
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
    }
};

TEST_F(PoolStartup, RegistersEveryImageAndDecodesOnlyTheSplash)
{
    FakeWorld world;
    world.files[kFailSafe] = {32, 32};
    world.files[".//VX4Images//LNZ//LNZSplash//LnZSplash_Left.png"] = {512, 384};
    CGlobalResourcePool pool(world.Services());
    testing::internal::CaptureStdout();
    pool.Initialise(nullptr, nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("GetBayID(): 0\n"), std::string::npos);
    EXPECT_EQ(g_nGlobalGUIBayNumber, 0);
    EXPECT_EQ(pool.RegisteredImageCount(), 11436);
    // Only the cursor, the fail-safe picture and the splash were opened.
    EXPECT_EQ(world.opened.size(), 3u);
    EXPECT_EQ(world.Opens(".//FailSafeImage//cursor.png"), 1);
    EXPECT_EQ(pool.ReportCacheImageNumber(), 1);
    EXPECT_EQ(pool.ReportCacheSize(), 512 * 384 * 4);
    EXPECT_EQ(*pool.FindImagePath(0), ".//VX4Images//LNZ//LNZSplash//LnZSplash_Left.png");
    EXPECT_EQ(*pool.FindImagePath(3), ".//FailSafeImage//blobtest.png");
    EXPECT_EQ(*pool.FindImagePath(912), ".//Images//inputchannels//detailarea3//SendTitle-Mtx.png");
    EXPECT_EQ(pool.FindImagePath(1169), nullptr);
    EXPECT_EQ(world.Width(pool.GetSplashScreen()), 512);
    // The text maps are filled and the language words come from the (new) settings file.
    EXPECT_FALSE(g_utf8StringTable.m_aTextMaps[0].empty());
    EXPECT_EQ(g_utf8StringTable.m_nLanguage, 0);
    CFastIniFileReader reader;  // the file start-up wrote
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(CGlobalDataSingleton::Instance().m_abyConsoleAddress[i], reader.m_abyAddress[i]);
    }
}

TEST(LayoutTables, RunInTheirFixedOrderIntoTheListTheyAreGiven)
{
    const char* const order[] = {"InitialiseDynamicResourcesLNZSubMixDetail",
                                 "InitialiseDynamicResourcesLNZAuxReturnDetail",
                                 "InitialiseDynamicResourcesLNZMatrixDetail",
                                 "InitialiseDynamicResourcesLNZMastersDetail",
                                 "InitialiseDynamicResourcesLNZInputChannelDetail",
                                 "InitialiseDynamicResourcesLNZOutputOverview",
                                 "InitialiseDynamicResources",
                                 "InitialiseDynamicResourcesDialogs"};
    ASSERT_EQ(g_nStartupLayoutTableCount, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_STREQ(g_aStartupLayoutTables[i].name, order[i]);
    }
    // Built tables append, missing ones are skipped, the order is kept.
    const SLayoutTable tables[] = {
        {"first", [](CGlobalResourceList& l) { CGlobalResourceDescriptor r; r.SetResourceID(1); l.push_back(r); }},
        {"missing", nullptr},
        {"last", [](CGlobalResourceList& l) { CGlobalResourceDescriptor r; r.SetResourceID(2); l.push_back(r); }},
    };
    CGlobalResourceList list;
    RunLayoutTables(tables, 3, list);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[0].GetResourceID(), 1);
    EXPECT_EQ(list[1].GetResourceID(), 2);
}

TEST(LayoutTables, GenericHookAddsNothingBetweenOverviewAndDialogs)
{
    std::vector<SLayoutTable> tables(g_aStartupLayoutTables, g_aStartupLayoutTables + g_nStartupLayoutTableCount);
    ASSERT_NE(tables[6].build, nullptr);
    for (int i = 0; i < 5; ++i)  // the detail layouts before the overview
        tables[i].build = nullptr;
    tables[5].build = [](CGlobalResourceList& l) { CGlobalResourceDescriptor r; r.SetResourceID(5); l.push_back(r); };
    tables[7].build = [](CGlobalResourceList& l) { CGlobalResourceDescriptor r; r.SetResourceID(7); l.push_back(r); };
    CGlobalResourceList list;
    RunLayoutTables(tables.data(), static_cast<int>(tables.size()), list);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[0].GetResourceID(), 5);
    EXPECT_EQ(list[1].GetResourceID(), 7);

    // Called on the pool, the hook leaves the global list as it was.
    FakeWorld world;
    CGlobalResourcePool pool(world.Services());
    const int before = GetGlobalResourceList()->GetSize();
    pool.InitialiseDynamicResources();
    EXPECT_EQ(GetGlobalResourceList()->GetSize(), before);
}

}  // namespace
