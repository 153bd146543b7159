// PNG decoding into bottom-row-first RGBA, PNG writing, and the image's
// texture and vertex-buffer quad.
#include "DFBImage.h"
#include "GLHeaders.h"
#include "RenderGlobals.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace RenderTest;

namespace
{
// Writes a PNG of any colour type and depth from raw rows (top row first).
bool WriteRawPNG(const std::string& path, int w, int h, int colourType, int depth,
                 const std::vector<std::vector<uint8_t>>& rows, const std::vector<png_color>& palette = {},
                 const std::vector<uint8_t>& trns = {}, const png_color_16* trnsColour = nullptr)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, depth, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    if (!trns.empty() || trnsColour)
        png_set_tRNS(png, info, trns.empty() ? nullptr : trns.data(), int(trns.size()),
                     const_cast<png_color_16*>(trnsColour));
    png_write_info(png, info);
    for (const auto& row : rows)
        png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

struct Decoded
{
    int w = 0;
    int h = 0;
    std::vector<uint8_t> px;  // bottom row first, as load_png returns
    Rgba At(int x, int yFromBottom) const
    {
        const uint8_t* p = &px[(size_t(yFromBottom) * size_t(w) + size_t(x)) * 4];
        return Rgba{p[0], p[1], p[2], p[3]};
    }
};

bool Decode(const std::string& path, Decoded& out)
{
    unsigned char* p = load_png(path.c_str(), &out.w, &out.h);
    if (!p)
        return false;
    out.px.assign(p, p + size_t(out.w) * size_t(out.h) * 4);
    std::free(p);
    return true;
}
}  // namespace

TEST(LoadPng, ConvertsEveryColourTypeToBottomRowFirstRgba)
{
    TempFolder folder;
    // Palette with a transparency chunk: 2x2, top row indices 0 1, bottom row 2 0.
    {
        const std::vector<png_color> palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
        ASSERT_TRUE(WriteRawPNG(folder.File("pal.png"), 2, 2, PNG_COLOR_TYPE_PALETTE, 8, {{0, 1}, {2, 0}}, palette,
                                {10, 200}));
        Decoded d;
        ASSERT_TRUE(Decode(folder.File("pal.png"), d));
        EXPECT_EQ(d.At(0, 1), (Rgba{255, 0, 0, 10}));   // top-left
        EXPECT_EQ(d.At(1, 1), (Rgba{0, 255, 0, 200}));  // top-right
        EXPECT_EQ(d.At(0, 0), (Rgba{0, 0, 255, 255}));  // bottom-left: index past the chunk is opaque
    }
    // Grey without transparency: opaque RGB.
    {
        ASSERT_TRUE(WriteRawPNG(folder.File("grey.png"), 2, 1, PNG_COLOR_TYPE_GRAY, 8, {{17, 240}}));
        Decoded d;
        ASSERT_TRUE(Decode(folder.File("grey.png"), d));
        EXPECT_EQ(d.At(0, 0), (Rgba{17, 17, 17, 255}));
        EXPECT_EQ(d.At(1, 0), (Rgba{240, 240, 240, 255}));
    }
    // 2-bit grey expands to 8 bits.
    {
        ASSERT_TRUE(WriteRawPNG(folder.File("grey2.png"), 4, 1, PNG_COLOR_TYPE_GRAY, 2, {{0x1B}}));  // 0 1 2 3
        Decoded d;
        ASSERT_TRUE(Decode(folder.File("grey2.png"), d));
        EXPECT_EQ(d.At(0, 0), (Rgba{0, 0, 0, 255}));
        EXPECT_EQ(d.At(1, 0), (Rgba{85, 85, 85, 255}));
        EXPECT_EQ(d.At(3, 0), (Rgba{255, 255, 255, 255}));
    }
    // 16-bit RGB is reduced to 8 bits per channel.
    {
        ASSERT_TRUE(WriteRawPNG(folder.File("rgb16.png"), 1, 1, PNG_COLOR_TYPE_RGB, 16,
                                {{0x12, 0x34, 0xAB, 0xCD, 0xFF, 0xFF}}));
        Decoded d;
        ASSERT_TRUE(Decode(folder.File("rgb16.png"), d));
        EXPECT_EQ(d.At(0, 0), (Rgba{0x12, 0xAB, 0xFF, 255}));
    }
    // Grey with alpha keeps its alpha.
    {
        ASSERT_TRUE(WriteRawPNG(folder.File("ga.png"), 1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{90, 33}}));
        Decoded d;
        ASSERT_TRUE(Decode(folder.File("ga.png"), d));
        EXPECT_EQ(d.At(0, 0), (Rgba{90, 90, 90, 33}));
    }
}

TEST(LoadPng, MissingAndBrokenFilesReportAndReturnNull)
{
    TempFolder folder;
    const std::string missing = folder.File("nothing-here.png");
    int w = -1, h = -1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(load_png(missing.c_str(), &w, &h), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "IMAGE " + missing + " not FOUND\n");

    const std::string broken = folder.File("broken.png");
    FILE* f = std::fopen(broken.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("this is not a picture at all, just some text", f);
    std::fclose(f);
    testing::internal::CaptureStderr();
    EXPECT_EQ(load_png(broken.c_str(), &w, &h), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARNING: invalid png " + broken + "\n");

    // A valid header whose image data is cut short fails while decoding rows.
    ASSERT_TRUE(WriteTestPNG(folder.File("whole.png"), 64, 64, SolidPixels(64, 64, Rgba{1, 2, 3, 4})));
    FILE* in = std::fopen(folder.File("whole.png").c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::vector<char> bytes(4096);
    size_t n = std::fread(bytes.data(), 1, bytes.size(), in);
    std::fclose(in);
    ASSERT_GT(n, 60u);
    FILE* out = std::fopen(folder.File("cut.png").c_str(), "wb");
    std::fwrite(bytes.data(), 1, 60, out);  // signature, header and a little more
    std::fclose(out);
    testing::internal::CaptureStderr();
    EXPECT_EQ(load_png(folder.File("cut.png").c_str(), &w, &h), nullptr);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("WARNING: invalid png"), std::string::npos) << message;

    // A picture wider than any screen is refused at its header.
    ASSERT_TRUE(WriteTestPNG(folder.File("huge.png"), 9000, 1, SolidPixels(9000, 1, Rgba{1, 2, 3, 4})));
    testing::internal::CaptureStderr();
    EXPECT_EQ(load_png(folder.File("huge.png").c_str(), &w, &h), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARNING: invalid png " + folder.File("huge.png") + "\n");
    ASSERT_TRUE(WriteTestPNG(folder.File("wide.png"), 8192, 1, SolidPixels(8192, 1, Rgba{1, 2, 3, 4})));
    unsigned char* wide = load_png(folder.File("wide.png").c_str(), &w, &h);
    EXPECT_NE(wide, nullptr);
    std::free(wide);
}

TEST(SavePng, WritesTheLastBufferRowFirstAndReadsBackTheSame)
{
    TempFolder folder;
    // Bottom row first in memory: row 0 (bottom) blue, row 1 (top) red.
    std::vector<uint8_t> buffer = {0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 128, 255, 0, 0, 128};
    const std::string path = folder.File("out.png");
    ASSERT_EQ(save_png_libpng(path.c_str(), reinterpret_cast<char*>(buffer.data()), 2, 2), 1);

    // The file's first row is the top of the picture.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> topDown(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, topDown.data(), 0, nullptr));
    EXPECT_EQ(topDown[0], 255);
    EXPECT_EQ(topDown[2], 0);
    EXPECT_EQ(topDown[3], 128);

    Decoded d;
    ASSERT_TRUE(Decode(path, d));
    EXPECT_EQ(d.px, buffer);

    EXPECT_EQ(save_png_libpng(nullptr, reinterpret_cast<char*>(buffer.data()), 2, 2), 0);
    EXPECT_EQ(save_png_libpng(folder.File("no/such/folder.png").c_str(), reinterpret_cast<char*>(buffer.data()), 2, 2),
              0);
}

class ImageTextureTest : public HeadlessRenderTest
{
protected:
    void TearDown() override
    {
        g_bVBOSupported = false;
        HeadlessRenderTest::TearDown();
    }
};

TEST_F(ImageTextureTest, LoadImageMakesTextureAndCentredQuadWithHalfSizesRoundedUp)
{
    TempFolder folder;
    g_bVBOSupported = true;
    auto image = MakeImage(folder, "three-by-five.png", 3, 5, SolidPixels(3, 5, Rgba{9, 8, 7, 255}));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 3);
    EXPECT_EQ(image->GetHeight(), 5);
    ASSERT_NE(image->GetTexture(), 0u);
    EXPECT_TRUE(glIsTexture(image->GetTexture()));
    ASSERT_NE(image->GetVertexBuffer(), 0u);
    ASSERT_NE(image->GetIndexBuffer(), 0u);

    float vertices[20] = {};
    glBindBuffer(GL_ARRAY_BUFFER, image->GetVertexBuffer());
    GLint size = 0;
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
    EXPECT_EQ(size, 80);
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, 80, vertices);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const float expected[20] = {0, 0, -2, 3, 0, 0, 1, -2, -3, 0, 1, 1, 2, -3, 0, 1, 0, 2, 3, 0};
    for (int i = 0; i < 20; ++i)
        EXPECT_FLOAT_EQ(vertices[i], expected[i]) << "float " << i;

    GLuint indices[4] = {9, 9, 9, 9};
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, image->GetIndexBuffer());
    glGetBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, 16, indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    EXPECT_EQ(indices[0], 0u);
    EXPECT_EQ(indices[3], 3u);

    const GLuint texture = image->GetTexture();
    const GLuint vbo = image->GetVertexBuffer();
    image.reset();
    EXPECT_FALSE(glIsTexture(texture));
    EXPECT_FALSE(glIsBuffer(vbo));
}

TEST_F(ImageTextureTest, MissingFileLeavesImageWithoutTexture)
{
    TempFolder folder;
    DFBImage image;
    testing::internal::CaptureStderr();
    EXPECT_EQ(image.LoadImage(folder.File("absent.png"), 0, 0), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not FOUND"), std::string::npos);
    EXPECT_EQ(image.GetTexture(), 0u);
    EXPECT_EQ(image.GetWidth(), 0);
    EXPECT_THROW(image.LoadPNGToTexture(folder.File("absent.png").c_str()), DFBImageLoadingException);
}
