// The pool decoding the generated pictures of the data folder for real, in a headless GL context.

#include "GlobalResourcePool.h"
#include "ImageRegistry.h"
#include "PrivateHome.h"
#include "RenderTestHarness.h"
#include "UTF8StringTable.h"

#include <FTGL/ftgl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

class PoolImages : public RenderTest::HeadlessRenderTest {
protected:
    std::filesystem::path previous;
    std::filesystem::path settings;
    std::vector<std::string> logged;

    void SetUp() override
    {
        RenderTest::HeadlessRenderTest::SetUp();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(PELTOSET_DATA_DIR);
        // Start-up writes the settings file: keep it in a folder of this test's own.
        settings = std::filesystem::temp_directory_path() / ("pool-images-" + std::to_string(getpid()));
        testsupport::UsePrivateHome(settings);
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(settings);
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

namespace {

unsigned FaceSize(IDirectFBFont* font)
{
    return font && font->m_pFont ? font->m_pFont->FaceSize() : 0u;
}

TEST_F(PoolImages, FontsByLanguageAndSizeAreCreatedOnce)
{
    CGlobalResourcePool pool(Services());
    const CStdStr<char> vera(".//Fonts//ttf-bitstream-vera-1.10//Vera.ttf");
    const CStdStr<char> unifont(".//Fonts//Cyberbit.ttf");
    testing::internal::CaptureStderr();
    IDirectFBFont* a = pool.LookupFont(0, vera, 14, true, false);
    IDirectFBFont* b = pool.LookupFont(0, unifont, 14, true, false);  // same key, other file
    IDirectFBFont* c = pool.LookupFont(1, unifont, 14, true, false);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(FaceSize(a), 14u);
    EXPECT_NE(err.find("Creating Point Font.//Fonts//ttf-bitstream-vera-1.10//Vera.ttf14bold = 1Italic = 0\n"),
              std::string::npos)
        << err;
    // b shared a's key, so only a and c were created.
    size_t lines = 0;
    for (size_t at = err.find("Creating Point Font"); at != std::string::npos;
         at = err.find("Creating Point Font", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 2u);
    // A file that cannot be read still gives a font object, without glyphs.
    IDirectFBFont* missing = pool.LookupFont(2, CStdStr<char>("no-such-font.ttf"), 9, false, false);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->m_pFont, nullptr);
}

TEST_F(PoolImages, StartupFontsAndTheirRegeneration)
{
    CGlobalResourcePool pool(Services());
    pool.Initialise(nullptr, nullptr);
    EXPECT_EQ(FaceSize(pool.GetSmallPointFont()), 12u);
    EXPECT_EQ(FaceSize(pool.GetMediumPointFont()), 20u);
    EXPECT_EQ(FaceSize(pool.GetLargePointFont()), 25u);
    EXPECT_EQ(FaceSize(pool.GetDorvTextBoxFont()), 11u);
    EXPECT_EQ(FaceSize(pool.GetEQScaleFont()), 8u);
    EXPECT_EQ(FaceSize(pool.GetChannelNameFont()), 20u);
    IDirectFBFont* channel = pool.GetChannelNameFont();
    IDirectFBFont* medium = pool.GetMediumPointFont();
    FTFont* mediumGlyphs = medium->m_pFont;
    IDirectFBFont* cached = pool.LookupFont(0, CStdStr<char>(".//Fonts//ttf-bitstream-vera-1.10//Vera.ttf"), 10,
                                            false, false);
    pool.RegenerateFonts(nullptr);
    EXPECT_EQ(pool.GetChannelNameFont(), channel);  // handed-out pointers stay valid
    EXPECT_EQ(FaceSize(channel), 18u);
    EXPECT_EQ(medium->m_pFont, mediumGlyphs);
    EXPECT_EQ(FaceSize(medium), 20u);
    // The font cache starts again: the same key makes a new font.
    EXPECT_NE(pool.LookupFont(0, CStdStr<char>(".//Fonts//ttf-bitstream-vera-1.10//Vera.ttf"), 10, false, false),
              cached);
    // The splash was decoded and drawn; it is the only cached image.
    EXPECT_EQ(pool.ReportCacheImageNumber(), 1);
    EXPECT_GT(pool.GetWindowsCursor()->GetWidth(), 0);
}

TEST_F(PoolImages, TheStringTableAsksThePoolForItsFonts)
{
    CGlobalResourcePool* pool = CreateGlobalResourcePool(Services());
    ASSERT_EQ(GetGlobalResourcePool(), pool);
    IDirectFBFont* font = g_utf8StringTable.LookupFont(0, 13, true, false);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font, pool->LookupFont(0, CStdStr<char>("any"), 13, true, false));
    EXPECT_EQ(FaceSize(font), 13u);
}

}  // namespace
