#include "GlobalData.h"
#include "PoolTestSupport.h"

#include <gtest/gtest.h>

namespace {

class PoolCache : public ::testing::Test {
protected:
    FakeWorld world;
    std::unique_ptr<CGlobalResourcePool> pool;

    void SetUp() override
    {
        world.files[kFailSafe] = {32, 32};
        world.files["a.png"] = {100, 50};
        world.files["b.png"] = {10, 10};
        world.files["c.png"] = {4, 4};
        pool = std::make_unique<CGlobalResourcePool>(world.Services());
    }

    void Register(int id, const char* path)
    {
        CStdStr<char> p(path);
        pool->AddImage(false, p, id);
    }
};

TEST_F(PoolCache, FirstRegistrationWinsAndNothingIsDecodedAtRegistration)
{
    Register(912, "a.png");
    Register(912, "b.png");
    EXPECT_TRUE(world.opened.empty());
    DFBImage* image = pool->GetImageFromID(912);
    EXPECT_EQ(world.Width(image), 100);
    EXPECT_EQ(world.Opens("a.png"), 1);
    EXPECT_EQ(world.Opens("b.png"), 0);
}

TEST_F(PoolCache, DecodedImagesAreCountedAndReported)
{
    Register(20, "a.png");
    DFBImage* first = pool->GetImageFromID(20);
    EXPECT_EQ(pool->ReportCacheImageNumber(), 1);
    EXPECT_EQ(pool->ReportCacheSize(), 20000);
    EXPECT_EQ(CGlobalDataSingleton::Instance().m_nImageCacheBytes, 20000);
    // A cache hit decodes nothing.
    EXPECT_EQ(pool->GetImageFromID(20), first);
    EXPECT_EQ(world.Opens("a.png"), 1);
    EXPECT_EQ(pool->GetImageBounds(20).right, 100);
    EXPECT_EQ(pool->GetImageBounds(20).bottom, 50);
}

TEST_F(PoolCache, UnregisteredIdsGetTheSharedFailSafeImageAndAreNotCached)
{
    DFBImage* a = pool->GetImageFromID(1169);
    DFBImage* b = pool->GetImageFromID(-1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(world.Width(a), 32);
    EXPECT_EQ(world.Opens(kFailSafe), 1);  // created once, on the first lookup
    EXPECT_EQ(pool->ReportCacheImageNumber(), 0);
    EXPECT_TRUE(world.logged.empty());
}

TEST_F(PoolCache, MissingFileIsLoggedOnceAndNeverRetried)
{
    Register(30, "missing.png");
    DFBImage* shared = pool->GetImageFromID(-1);
    DFBImage* first = pool->GetImageFromID(30);
    ASSERT_EQ(world.logged.size(), 1u);
    EXPECT_EQ(world.logged[0], "Failed TO Load image missing.png Loading Failsafe");
    EXPECT_NE(first, shared);              // a private copy of the fail-safe picture ...
    EXPECT_EQ(world.Width(first), 32);     // ... showing it
    EXPECT_EQ(pool->ReportCacheImageNumber(), 1);
    EXPECT_EQ(pool->ReportCacheSize(), 32 * 32 * 4);

    world.now += 1;
    EXPECT_EQ(pool->GetImageFromID(30), first);  // next frame: the cached copy
    EXPECT_EQ(world.logged.size(), 1u);

    pool->ClearCache(false);
    EXPECT_EQ(pool->ReportCacheImageNumber(), 0);
    EXPECT_EQ(pool->ReportCacheSize(), 0);
    EXPECT_EQ(pool->GetImageFromID(30), shared);  // the failed set answers now
    EXPECT_EQ(pool->ReportCacheImageNumber(), 0);
    EXPECT_EQ(world.logged.size(), 1u);
    EXPECT_EQ(world.Opens("missing.png"), 1);
}

TEST_F(PoolCache, MissingFailSafeFileLeavesAnEmptyImage)
{
    world.files.erase(kFailSafe);
    Register(31, "missing.png");
    DFBImage* image = pool->GetImageFromID(31);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(world.Width(image), 0);
    EXPECT_EQ(pool->ReportCacheImageNumber(), 1);
    EXPECT_EQ(pool->ReportCacheSize(), 0);
    EXPECT_EQ(world.logged.size(), 1u);
    EXPECT_EQ(pool->GetImageBounds(1169).right, 0);
}

TEST_F(PoolCache, ClearingIdleImagesUsesTheLastUseSecond)
{
    Register(1, "a.png");
    Register(2, "b.png");
    Register(3, "c.png");
    pool->GetImageFromID(1);
    pool->GetImageFromID(2);
    pool->GetImageFromID(3);
    const int all = 20000 + 400 + 64;
    ASSERT_EQ(pool->ReportCacheSize(), all);

    pool->ClearCache(true);  // used this second: kept
    EXPECT_EQ(pool->ReportCacheImageNumber(), 3);

    world.now += 1;
    pool->GetImageFromID(2);  // refreshes image 2
    pool->ClearCache(true);   // one second idle: still kept
    EXPECT_EQ(pool->ReportCacheImageNumber(), 3);

    world.now += 1;  // images 1 and 3 idle for two seconds, image 2 for one
    pool->ClearCache(true);
    EXPECT_EQ(pool->ReportCacheImageNumber(), 1);
    EXPECT_EQ(pool->ReportCacheSize(), 400);

    // A cleared image is decoded again on its next use.
    pool->GetImageFromID(1);
    EXPECT_EQ(world.Opens("a.png"), 2);
    EXPECT_EQ(pool->ReportCacheSize(), 20400);

    pool->ClearCache(false);
    EXPECT_EQ(pool->ReportCacheImageNumber(), 0);
    EXPECT_EQ(pool->ReportCacheSize(), 0);
    pool->ClearCache(false);
    EXPECT_EQ(pool->ReportCacheSize(), 0);
}

TEST_F(PoolCache, ImageSetsFormatTheirFrames)
{
    pool->AddImageSet(CStdStr<char>("set%.d.png"), 3, 10);
    pool->AddRevImageSet(CStdStr<char>("rev%.d.png"), 3, 20);
    pool->AddImageSet(CStdStr<char>("none%.4d.png"), 0, 30);
    pool->AddImageSet(CStdStr<char>("neg%.4d.png"), -5, 40);
    const struct {
        int id;
        const char* path;
    } expected[] = {{10, "set.png"}, {11, "set1.png"}, {12, "set2.png"},
                    {20, "rev2.png"}, {21, "rev1.png"}, {22, "rev.png"}};
    for (const auto& e : expected) {
        ASSERT_NE(pool->FindImagePath(e.id), nullptr) << e.id;
        EXPECT_EQ(*pool->FindImagePath(e.id), e.path) << e.id;
    }
    EXPECT_EQ(pool->RegisteredImageCount(), 6);
}

TEST_F(PoolCache, UnsafeOrOverlongSetPatternsRegisterNothing)
{
    testing::internal::CaptureStderr();
    pool->AddImageSet(CStdStr<char>("%s%d.png"), 2, 10);
    pool->AddImageSet(CStdStr<char>(std::string(300, 'x').append("%.4d").c_str()), 2, 20);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(pool->RegisteredImageCount(), 0);
    EXPECT_NE(err.find("not registered"), std::string::npos);
}

TEST_F(PoolCache, CursorFlags)
{
    EXPECT_FALSE(pool->IsCursorHidden());
    EXPECT_FALSE(pool->IsCursorHand());
    pool->SetCursorHidden(true);
    EXPECT_TRUE(pool->IsCursorHidden());
    pool->SetCursorHidden(false);
    EXPECT_FALSE(pool->IsCursorHidden());
}

TEST_F(PoolCache, PointerWidthsComeFromTheFirstPointerFrames)
{
    world.files["w.png"] = {44, 44};
    world.files["m.png"] = {28, 28};
    world.files["l.png"] = {40, 40};
    Register(7378, "w.png");
    Register(7920, "m.png");
    Register(8191, "l.png");
    EXPECT_EQ(pool->GetPointerWidth(false, false), 44);
    EXPECT_EQ(pool->GetPointerWidth(true, false), 28);
    EXPECT_EQ(pool->GetPointerWidth(true, true), 40);
    EXPECT_EQ(pool->GetPointerWidth(7920), 28);
}

}  // namespace
