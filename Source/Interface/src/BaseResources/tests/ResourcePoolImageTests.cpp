// The pool decoding the generated pictures of the data folder for real, in a headless GL context.

#include "GlobalResourcePool.h"
#include "ImageRegistry.h"
#include "RenderTestHarness.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class PoolImages : public RenderTest::HeadlessRenderTest {
protected:
    std::filesystem::path previous;
    std::vector<std::string> logged;

    void SetUp() override
    {
        RenderTest::HeadlessRenderTest::SetUp();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(PELTOSET_DATA_DIR);
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous);
        RenderTest::HeadlessRenderTest::TearDown();
    }

    CGlobalResourcePool::SServices Services()
    {
        CGlobalResourcePool::SServices s = CGlobalResourcePool::DefaultServices();
        s.logLoadFailure = [this](const std::string& path) { logged.push_back(path); };
        return s;
    }
};

TEST_F(PoolImages, RegisteredPicturesDecodeToTextures)
{
    CGlobalResourcePool pool(Services());
    struct Registrar : ImageRegistry::IRegistrationSink {
        CGlobalResourcePool& pool;
        explicit Registrar(CGlobalResourcePool& p) : pool(p) {}
        void RegisterImage(const char* path, int id) override
        {
            CStdStr<char> p(path);
            pool.AddImage(false, p, id);
        }
        void RegisterImageSet(const char* pattern, int count, int base, bool reverse) override
        {
            reverse ? pool.AddRevImageSet(CStdStr<char>(pattern), count, base)
                    : pool.AddImageSet(CStdStr<char>(pattern), count, base);
        }
    } sink(pool);
    ImageRegistry::RegisterStartupImages(sink, 0);
    ImageRegistry::RegisterRemainingImages(sink);

    const int ids[] = {3, 4, 7378, 7647, 11172, 5083, 6101, 179};
    int bytes = 0;
    for (int id : ids) {
        DFBImage* image = pool.GetImageFromID(id);
        ASSERT_NE(image, nullptr);
        EXPECT_GT(image->GetWidth(), 0) << id;
        EXPECT_NE(image->GetTexture(), 0u) << id;
        bytes += image->GetWidth() * image->GetHeight() * 4;
    }
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(pool.ReportCacheImageNumber(), 8);
    EXPECT_EQ(pool.ReportCacheSize(), bytes);
    EXPECT_EQ(pool.GetPointerWidth(false, false), pool.GetImageFromID(7378)->GetWidth());
    EXPECT_EQ(pool.GetImageFromID(1169), pool.GetImageFromID(7648));
    EXPECT_EQ(pool.GetImageFromID(1169)->GetWidth(), pool.GetImageFromID(3)->GetWidth());
}

TEST_F(PoolImages, MissingFileShowsTheFailSafePicture)
{
    CGlobalResourcePool pool(Services());
    CStdStr<char> missing(".//Images//no//such//file.png");
    pool.AddImage(false, missing, 500);
    DFBImage* image = pool.GetImageFromID(500);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], ".//Images//no//such//file.png");
    EXPECT_EQ(image->GetWidth(), pool.GetImageFromID(-1)->GetWidth());
    EXPECT_GT(image->GetWidth(), 0);
    EXPECT_NE(image->GetTexture(), 0u);
    pool.GetImageFromID(500);
    EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
