// Blits, rectangles, bevels, clipping, memory transfers and the GL state that
// every drawing operation must leave as it found it.
#include "DC.h"
#include "GLHeaders.h"
#include "RenderGlobals.h"
#include "Shaders.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cmath>
#include <functional>

using namespace RenderTest;

void ResetGlowBlinkStateForTests();

namespace
{
const Rgba kBlack{0, 0, 0, 255};
const Rgba kRed{255, 0, 0, 255};
const Rgba kGreen{0, 255, 0, 255};
const Rgba kBlue{0, 0, 255, 255};
const Rgba kWhite{255, 255, 255, 255};

class DrawingContextTest : public HeadlessRenderTest
{
protected:
    void SetUp() override
    {
        HeadlessRenderTest::SetUp();
        ResetRendererDebugFlags();
        g_bVBOSupported = false;
    }
    void TearDown() override
    {
        ResetRendererDebugFlags();
        g_bVBOSupported = false;
        HeadlessRenderTest::TearDown();
    }
    TempFolder m_folder;
};

// The pieces of GL state that drawing operations touch.
struct GLStateSnapshot
{
    std::array<GLboolean, 7> caps{};
    std::array<GLint, 8> ints{};
    std::array<GLfloat, 16> modelview{};
    std::array<GLfloat, 16> projection{};
    GLfloat lineWidth = 0;

    static GLStateSnapshot Take()
    {
        GLStateSnapshot s;
        const GLenum caps[] = {GL_DEPTH_TEST, GL_TEXTURE_2D, GL_BLEND, GL_SCISSOR_TEST, GL_COLOR_LOGIC_OP,
                               GL_LINE_SMOOTH, GL_CULL_FACE};
        for (size_t i = 0; i < s.caps.size(); ++i)
            s.caps[i] = glIsEnabled(caps[i]);
        const GLenum ints[] = {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_CURRENT_PROGRAM, GL_MATRIX_MODE,
                               GL_UNPACK_ALIGNMENT, GL_PACK_ALIGNMENT, GL_ARRAY_BUFFER_BINDING, GL_LOGIC_OP_MODE};
        for (size_t i = 0; i < s.ints.size(); ++i)
            glGetIntegerv(ints[i], &s.ints[i]);
        glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview.data());
        glGetFloatv(GL_PROJECTION_MATRIX, s.projection.data());
        glGetFloatv(GL_LINE_WIDTH, &s.lineWidth);
        return s;
    }
    bool operator==(const GLStateSnapshot& o) const
    {
        return caps == o.caps && ints == o.ints && modelview == o.modelview && projection == o.projection &&
               lineWidth == o.lineWidth;
    }
};
}  // namespace

TEST_F(DrawingContextTest, FillSolidRectFillsFourByTwoFromItsTopLeft)
{
    CDC dc(nullptr);
    dc.FillSolidRect(CRect(10, 10, 13, 12), 255, 0, 0, 0);
    for (int y = 10; y < 12; ++y)
        for (int x = 10; x < 14; ++x)
            EXPECT_EQ(ReadPixel(x, y), kRed) << x << "," << y;
    EXPECT_EQ(ReadPixel(9, 10), kBlack);
    EXPECT_EQ(ReadPixel(14, 10), kBlack);
    EXPECT_EQ(ReadPixel(10, 9), kBlack);
    EXPECT_EQ(ReadPixel(10, 12), kBlack);
    EXPECT_EQ(CountPixels(0, 0, 40, 40, [](const Rgba& c) { return c.r > 0; }), 8);
}

TEST_F(DrawingContextTest, BlitKeepsPictureUprightOnBothPaths)
{
    for (bool vbo : {false, true})
    {
        SCOPED_TRACE(vbo ? "vertex buffers" : "immediate mode");
        ClearFrame(0, 0, 0);
        g_bVBOSupported = vbo;
        g_DebugFlags.bUseVBO = vbo;
        auto image = MakeImage(m_folder, "quad.png", 8, 6, QuadrantPixels(8, 6));
        ASSERT_TRUE(image);
        CDC dc(nullptr);
        EXPECT_EQ(dc.Blit(image.get(), 100, 50), 1);
        EXPECT_EQ(ReadPixel(100, 50), kRed);
        EXPECT_EQ(ReadPixel(107, 50), kGreen);
        EXPECT_EQ(ReadPixel(100, 55), kBlue);
        EXPECT_EQ(ReadPixel(107, 55), kWhite);
        EXPECT_EQ(ReadPixel(99, 50), kBlack);
        EXPECT_EQ(ReadPixel(108, 50), kBlack);
        EXPECT_EQ(ReadPixel(100, 56), kBlack);
        EXPECT_EQ(ReadPixel(100, 49), kBlack);
    }
}

TEST_F(DrawingContextTest, AlphaBlendMixesWhilePlainBlitCopies)
{
    auto image = MakeImage(m_folder, "half.png", 4, 4, SolidPixels(4, 4, Rgba{255, 0, 0, 128}));
    ASSERT_TRUE(image);
    CDC dc(nullptr);
    dc.FillSolidRect(CRect(0, 0, 64, 64), 0, 255, 0, 255);
    dc.AlphaBlend(image.get(), 10, 10);
    dc.Blit(image.get(), 20, 10);
    // Colours only: the blend function applies to the frame's alpha as well.
    auto rgb = [](Rgba c) { return Rgba{c.r, c.g, c.b, 0}; };
    EXPECT_TRUE(Near(rgb(ReadPixel(11, 11)), Rgba{128, 127, 0, 0}, 2)) << ReadPixel(11, 11);
    EXPECT_TRUE(Near(ReadPixel(21, 11), Rgba{255, 0, 0, 128}, 1)) << ReadPixel(21, 11);

    // With the switches off the plain blits draw nothing.
    g_DebugFlags.bBlits = 0;
    g_DebugFlags.bAlphaBlit = 0;
    dc.Blit(image.get(), 30, 10);
    dc.AlphaBlend(image.get(), 40, 10);
    EXPECT_EQ(ReadPixel(31, 11), kGreen);
    EXPECT_EQ(ReadPixel(41, 11), kGreen);
    // The sub-rectangle forms always draw.
    dc.AlphaBlendWithOpacity(image.get(), CRect(0, 0, 4, 4), 50, 10, 0.5f);
    EXPECT_TRUE(Near(rgb(ReadPixel(51, 11)), Rgba{64, 191, 0, 0}, 3)) << ReadPixel(51, 11);
}

TEST_F(DrawingContextTest, SubRectangleBlitTakesTheTopOfThePicture)
{
    // 20x40 picture: top quarter red, the rest blue.
    std::vector<uint8_t> px = SolidPixels(20, 40, Rgba{0, 0, 255, 255});
    for (size_t i = 0; i < size_t(20 * 10); ++i)
    {
        px[i * 4] = 255;
        px[i * 4 + 2] = 0;
    }
    auto image = MakeImage(m_folder, "tall.png", 20, 40, px);
    ASSERT_TRUE(image);
    CDC dc(nullptr);
    dc.Blit(image.get(), CRect(0, 0, 10, 10), 200, 100);
    EXPECT_EQ(CountPixels(190, 90, 230, 130, [](const Rgba& c) { return c == Rgba{255, 0, 0, 255}; }), 100);
    EXPECT_EQ(CountPixels(190, 90, 230, 130, [](const Rgba& c) { return c.b > 0; }), 0);
    EXPECT_EQ(ReadPixel(209, 109), kRed);
    EXPECT_EQ(ReadPixel(210, 109), kBlack);
}

TEST_F(DrawingContextTest, RotationByNinetyDegreesKeepsTheCentreOnBothPaths)
{
    // 16x8 picture: left half red, right half blue.
    std::vector<uint8_t> px(16 * 8 * 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
        {
            uint8_t* q = &px[size_t(y * 16 + x) * 4];
            q[0] = x < 8 ? 255 : 0;
            q[2] = x < 8 ? 0 : 255;
            q[3] = 255;
        }
    for (bool vbo : {false, true})
    {
        SCOPED_TRACE(vbo ? "vertex buffers" : "immediate mode");
        ClearFrame(0, 0, 0);
        g_bVBOSupported = vbo;
        g_DebugFlags.bUseVBO = vbo;
        auto image = MakeImage(m_folder, "wide.png", 16, 8, px);
        ASSERT_TRUE(image);
        CDC dc(nullptr);
        dc.VBOBlitWithRotation(image.get(), 300, 300, 90.f);
        // Centre (308, 304); turned clockwise the left (red) half points up.
        EXPECT_EQ(ReadPixel(306, 299), kRed);
        EXPECT_EQ(ReadPixel(306, 308), kBlue);
        EXPECT_EQ(CountPixels(290, 280, 330, 330, [](const Rgba& c) { return c.r > 0 || c.b > 0; }), 128);
        EXPECT_EQ(CountPixels(290, 280, 330, 330, [](const Rgba& c) { return c.r > 0 || c.b > 0; }),
                  CountPixels(304, 296, 312, 312, [](const Rgba& c) { return c.r > 0 || c.b > 0; }));
    }
}

TEST_F(DrawingContextTest, FilmStripShowsOneFrameAtFullSize)
{
    // 4x8 vertical strip, top-down: rows 0-1 red, 2-3 green, 4-5 blue, 6-7 white.
    std::vector<uint8_t> px(4 * 8 * 4);
    const Rgba colours[4] = {kRed, kGreen, kBlue, kWhite};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
        {
            uint8_t* q = &px[size_t(y * 4 + x) * 4];
            q[0] = colours[y / 2].r;
            q[1] = colours[y / 2].g;
            q[2] = colours[y / 2].b;
            q[3] = 255;
        }
    auto image = MakeImage(m_folder, "strip.png", 4, 8, px);
    ASSERT_TRUE(image);
    CDC dc(nullptr);
    // Frame 0 spans t 0..0.25: the bottom quarter of the picture (white).
    EXPECT_EQ(dc.VBOBlitFilmStrip(image.get(), 0, 4, false, 50, 50), 0);
    // (Probed away from the frame's edges, where linear filtering meets the next frame.)
    EXPECT_EQ(ReadPixel(51, 54), kWhite);
    EXPECT_EQ(ReadPixel(52, 55), kWhite);
    dc.VBOBlitFilmStrip(image.get(), 3, 4, false, 60, 50);
    EXPECT_EQ(ReadPixel(61, 54), kRed);
    EXPECT_EQ(CountPixels(40, 40, 80, 70, [](const Rgba& c) { return c.r || c.g || c.b; }), 2 * 4 * 8);
}

TEST_F(DrawingContextTest, InternalBevelPlacesCornersEdgesAndFill)
{
    TestResourceProvider provider;
    // 4x4 corners, 40-long edges, 64x64 fill, each in its own colour.
    const int corner[4] = {5950, 5948, 5949, 5947};  // tl, tr, bl, br
    const Rgba cornerColour[4] = {kRed, kGreen, kBlue, kWhite};
    for (int i = 0; i < 4; ++i)
        provider.Add(corner[i], MakeImage(m_folder, "c" + std::to_string(i) + ".png", 4, 4,
                                          SolidPixels(4, 4, cornerColour[i])));
    provider.Add(5951, MakeImage(m_folder, "top.png", 40, 4, SolidPixels(40, 4, Rgba{255, 255, 0, 255})));
    provider.Add(5953, MakeImage(m_folder, "bottom.png", 40, 4, SolidPixels(40, 4, Rgba{0, 255, 255, 255})));
    provider.Add(5952, MakeImage(m_folder, "left.png", 4, 40, SolidPixels(4, 40, Rgba{255, 0, 255, 255})));
    provider.Add(5954, MakeImage(m_folder, "right.png", 4, 40, SolidPixels(4, 40, Rgba{128, 128, 128, 255})));
    provider.Add(5963, MakeImage(m_folder, "fill.png", 64, 64, SolidPixels(64, 64, Rgba{40, 80, 120, 255})));

    CDC dc(nullptr);
    dc.DrawGenericInternalBitmapRect(CRect(100, 100, 120, 116), true, 0, 0, 0, 0);
    EXPECT_EQ(ReadPixel(100, 100), kRed);
    EXPECT_EQ(ReadPixel(119, 100), kGreen);
    EXPECT_EQ(ReadPixel(100, 115), kBlue);
    EXPECT_EQ(ReadPixel(119, 115), kWhite);
    EXPECT_EQ(ReadPixel(110, 101), (Rgba{255, 255, 0, 255}));   // top edge
    EXPECT_EQ(ReadPixel(110, 114), (Rgba{0, 255, 255, 255}));   // bottom edge
    EXPECT_EQ(ReadPixel(101, 108), (Rgba{255, 0, 255, 255}));   // left edge
    EXPECT_EQ(ReadPixel(118, 108), (Rgba{128, 128, 128, 255})); // right edge
    EXPECT_EQ(ReadPixel(110, 108), (Rgba{40, 80, 120, 255}));   // fill
    EXPECT_EQ(ReadPixel(120, 108), kBlack);
    EXPECT_EQ(ReadPixel(110, 116), kBlack);

    // A rectangle longer than the edge images gets no edges.
    ClearFrame(0, 0, 0);
    dc.DrawGenericInternalBitmapRect(CRect(100, 100, 160, 160), false, 0, 0, 0, 0);
    EXPECT_EQ(ReadPixel(130, 101), kBlack);
    EXPECT_EQ(ReadPixel(130, 130), kBlack);
    EXPECT_EQ(ReadPixel(159, 159), kWhite);
}

TEST_F(DrawingContextTest, ExternalBevelSitsOutsideTheRectangle)
{
    TestResourceProvider provider;
    const Rgba colours[8] = {kWhite, kGreen, kBlue, kRed, Rgba{255, 255, 0, 255}, Rgba{255, 0, 255, 255},
                             Rgba{0, 255, 255, 255}, Rgba{128, 128, 128, 255}};
    for (int id = 4; id <= 7; ++id)
        provider.Add(id, MakeImage(m_folder, "x" + std::to_string(id) + ".png", 3, 3, SolidPixels(3, 3, colours[id - 4])));
    provider.Add(8, MakeImage(m_folder, "x8.png", 50, 3, SolidPixels(50, 3, colours[4])));
    provider.Add(9, MakeImage(m_folder, "x9.png", 3, 50, SolidPixels(3, 50, colours[5])));
    provider.Add(10, MakeImage(m_folder, "x10.png", 50, 3, SolidPixels(50, 3, colours[6])));
    provider.Add(11, MakeImage(m_folder, "x11.png", 3, 50, SolidPixels(3, 50, colours[7])));
    CDC dc(nullptr);
    dc.DrawGenericExternalBitmapRect(CRect(200, 200, 220, 210));
    EXPECT_EQ(ReadPixel(220, 210), kWhite);   // bottom-right corner at (r, b)
    EXPECT_EQ(ReadPixel(221, 198), kGreen);   // top-right above
    EXPECT_EQ(ReadPixel(197, 211), kBlue);    // bottom-left
    EXPECT_EQ(ReadPixel(197, 197), kRed);     // top-left
    EXPECT_EQ(ReadPixel(210, 198), colours[4]);
    EXPECT_EQ(ReadPixel(198, 205), colours[5]);
    EXPECT_EQ(ReadPixel(210, 211), colours[6]);
    EXPECT_EQ(ReadPixel(221, 205), colours[7]);
    EXPECT_EQ(ReadPixel(210, 205), kBlack);   // the inside is left alone
}

TEST_F(DrawingContextTest, OutlinesAndLinesStayOnTheirEdges)
{
    CDC dc(nullptr);
    dc.DrawRect(CRect(50, 50, 90, 80), 0, 255, 0, 255);
    auto green = [](const Rgba& c) { return c.g > 128; };
    EXPECT_GT(CountPixels(48, 48, 93, 83, green), 120);
    EXPECT_EQ(CountPixels(53, 53, 87, 77, green), 0);  // an outline, not a fill
    dc.Drawline(CPoint(200, 20), CPoint(260, 20), 255, 0, 0, 255);
    EXPECT_GE(CountPixels(200, 18, 261, 23, [](const Rgba& c) { return c.r > 128; }), 59);

    // XOR outline drawn twice leaves the frame as it was.
    dc.FillSolidRect(CRect(300, 300, 340, 340), 10, 20, 30, 255);
    const std::vector<uint8_t> before = ReadFrame();
    dc.XORSolidRect(CRect(305, 305, 330, 330), 255, 255, 255, 255);
    EXPECT_NE(ReadFrame(), before);
    dc.XORSolidRect(CRect(305, 305, 330, 330), 255, 255, 255, 255);
    EXPECT_EQ(ReadFrame(), before);
}

TEST_F(DrawingContextTest, ScissorClipsAndEmptyRegionChangesNothing)
{
    CDC dc(nullptr);
    dc.SetClippingRegion(CRect(100, 100, 120, 110));
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    dc.FillSolidRect(CRect(90, 90, 140, 140), 255, 0, 0, 255);
    dc.RestoreClippingRegion();
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_EQ(CountPixels(80, 80, 150, 150, [](const Rgba& c) { return c.r > 0; }), 200);
    EXPECT_EQ(ReadPixel(100, 100), kRed);
    EXPECT_EQ(ReadPixel(119, 109), kRed);
    EXPECT_EQ(ReadPixel(120, 109), kBlack);
    EXPECT_EQ(ReadPixel(119, 110), kBlack);

    dc.SetClippingRegion(CRect(10, 10, 10, 50));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    dc.SetClippingRegion(CRect(0, 0, 100, 100));
    dc.SetClippingRegion(CRect(5, 5, 5, 5));
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[0], 0);
    EXPECT_EQ(box[1], 668);
    EXPECT_EQ(box[2], 100);
    EXPECT_EQ(box[3], 100);
    dc.RestoreClippingRegion();
}

TEST_F(DrawingContextTest, ReadBackThenWriteBackCoversTheSameArea)
{
    CDC dc(nullptr);
    auto image = MakeImage(m_folder, "quad.png", 30, 20, QuadrantPixels(30, 20));
    ASSERT_TRUE(image);
    dc.Blit(image.get(), 400, 300);
    const CRect rect(395, 295, 435, 325);
    std::vector<uint8_t> buffer(size_t(rect.Width()) * size_t(rect.Height()) * 4);
    dc.BlitSurfaceToMemory(buffer.data(), 4, rect);
    // The buffer's first row is the rectangle's bottom row.
    const uint8_t* firstRow = &buffer[size_t(5) * 4];  // (400, 324): outside the image, black
    EXPECT_EQ(firstRow[0], 0);
    const uint8_t* lastRowRed = &buffer[(size_t(rect.Height() - 1 - 5) * size_t(rect.Width()) + 5) * 4];  // (400, 300)
    EXPECT_EQ(lastRowRed[0], 255);
    EXPECT_EQ(lastRowRed[1], 0);

    const std::vector<uint8_t> original = ReadFrame();
    ClearFrame(0, 0, 0);
    dc.BlitMemoryToSurface(buffer.data(), 4, rect);
    EXPECT_EQ(ReadFrame(), original);

    // Written somewhere else, it lands exactly in the new rectangle.
    ClearFrame(0, 0, 0);
    dc.BlitMemoryToSurface(buffer.data(), 4, CRect(10, 700, 50, 730));
    EXPECT_EQ(ReadPixel(15, 705), kRed);
    EXPECT_EQ(ReadPixel(15 + 29, 705 + 19), kWhite);
    EXPECT_EQ(CountPixels(0, 690, 60, 740, [](const Rgba& c) { return c.r || c.g || c.b; }), 30 * 20);
}

TEST_F(DrawingContextTest, EveryOperationRestoresTheGLState)
{
    InDataFolder data;
    ASSERT_TRUE(data.Ok());
    setShaders();
    setShadersFFReplace();
    TestResourceProvider provider;
    provider.Add(130, MakeImage(m_folder, "p.png", 6, 6, SolidPixels(6, 6, Rgba{1, 2, 3, 200})));
    for (int id = 5947; id <= 5964; ++id)
        provider.Add(id, MakeImage(m_folder, "b" + std::to_string(id) + ".png", 8, 8, SolidPixels(8, 8, kGreen)));
    for (int id = 4; id <= 11; ++id)
        provider.Add(id, MakeImage(m_folder, "e" + std::to_string(id) + ".png", 8, 8, SolidPixels(8, 8, kGreen)));
    g_bVBOSupported = true;
    auto image = MakeImage(m_folder, "img.png", 10, 10, QuadrantPixels(10, 10));
    ASSERT_TRUE(image);
    std::vector<uint8_t> buffer(20 * 20 * 4);
    CDC dc(nullptr);

    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"Blit", [&] { dc.Blit(image.get(), 5, 5); }},
        {"AlphaBlend", [&] { dc.AlphaBlend(image.get(), 5, 5); }},
        {"Blit src", [&] { dc.Blit(image.get(), CRect(0, 0, 5, 5), 5, 5); }},
        {"AlphaBlend src", [&] { dc.AlphaBlend(image.get(), CRect(0, 0, 5, 5), 5, 5); }},
        {"BlitWithOpacity", [&] { dc.BlitWithOpacity(image.get(), CRect(0, 0, 5, 5), 5, 5, 0.5f); }},
        {"Rotation", [&] { dc.VBOBlitWithRotation(image.get(), 5, 5, 30.f); }},
        {"FilmStrip", [&] { dc.VBOBlitFilmStrip(image.get(), 1, 2, true, 5, 5); }},
        {"AlphaBlendTest", [&] { dc.AlphaBlendTest(image.get(), 5, 5); }},
        {"InternalBevel", [&] { dc.DrawGenericInternalBitmapRect(CRect(10, 10, 30, 30), true, 0, 0, 0, 0); }},
        {"ExternalBevel", [&] { dc.DrawGenericExternalBitmapRect(CRect(10, 10, 30, 30)); }},
        {"DrawRect", [&] { dc.DrawRect(CRect(1, 1, 9, 9)); }},
        {"XORSolidRect", [&] { dc.XORSolidRect(CRect(1, 1, 9, 9), 1, 1, 1, 1); }},
        {"FillSolidRect", [&] { dc.FillSolidRect(CRect(1, 1, 9, 9), 1, 1, 1, 1); }},
        {"AlphaLit", [&] { dc.DrawAlphaLitSolidRect(CRect(1, 1, 9, 9), 1, 1, 1, 100); }},
        {"Drawline", [&] { dc.Drawline(CPoint(1, 1), CPoint(9, 9), 1, 1, 1, 1); }},
        {"ToMemory", [&] { dc.BlitSurfaceToMemory(buffer.data(), 4, CRect(0, 0, 20, 20)); }},
        {"FromMemory", [&] { dc.BlitMemoryToSurface(buffer.data(), 4, CRect(0, 0, 20, 20)); }},
        {"RenderPointer", [&] { dc.RenderPointer(&dc, CPoint(3, 3), false, 128, 2); }},
        {"PointerRotation", [&] { dc.RenderPointerWithRotation(&dc, CPoint(3, 3), false, 45.f, 130); }},
        {"PointerStrip", [&] { dc.RenderPointerWithStrip(&dc, CPoint(3, 3), 0, 2, false, 130); }},
        {"VUBitmap", [&] { dc.RenderVUBitmap(&dc, CPoint(3, 3), 128, 2, true); }},
        {"Glow", [&] { dc.AlphaBleedButtonColourCentre(255, 0, 0, 255, CPoint(50, 50), 130, 0, 0xFFFFFFFFul); }},
        {"GlowPlain", [&] { dc.AlphaBleedButtonColourCentre(255, 0, 0, 255, CPoint(50, 50), 130, 0, 0); }},
    };
    for (int variant = 0; variant < 3; ++variant)
    {
        g_DebugFlags.bUseVBO = variant == 1;
        g_DebugFlags.bReplacePipeline = variant == 2;
        if (variant == 2)
        {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            glDisable(GL_DEPTH_TEST);
        }
        for (const auto& [name, op] : operations)
        {
            const GLStateSnapshot before = GLStateSnapshot::Take();
            op();
            EXPECT_TRUE(GLStateSnapshot::Take() == before) << name << " in variant " << variant;
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << name << " in variant " << variant;
        }
    }
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ZERO);
}

TEST_F(DrawingContextTest, ResourceImagesAreChosenByTheirIds)
{
    TestResourceProvider provider;
    CDC dc(nullptr);
    struct Case
    {
        bool alternate;
        int base;
        int index;
        int expected;
    };
    const Case cases[] = {{true, 130, 2, 137}, {false, 130, 2, 132}, {true, 128, 2, 130}, {true, 141, 0, 135},
                          {true, 142, 1, 143}};
    for (const Case& c : cases)
    {
        provider.m_requested.clear();
        dc.RenderPointer(&dc, CPoint(0, 0), c.alternate, c.base, c.index);
        ASSERT_EQ(provider.m_requested.size(), 1u);
        EXPECT_EQ(provider.m_requested[0], c.expected) << c.base << "+" << c.index;
    }
    provider.m_requested.clear();
    dc.RenderZevMeterBitmap(&dc, CPoint(0, 0), 3, true);
    dc.RenderZevMeterBitmap(&dc, CPoint(0, 0), 3, false);
    EXPECT_EQ(provider.m_requested, (std::vector<int>{11278, 11266}));
}

namespace
{
double g_testClock = 0.0;
double TestClock() { return g_testClock; }

// The clock value (ms) at which sin(t / 1000) + 0.5 equals `level`.
double ClockForLevel(double level) { return std::asin(level - 0.5) * 1000.0; }

float GlowTimeUniform()
{
    float value = -1.f;
    glGetUniformfv(g_ProgramGlow, location_time_Glow, &value);
    return value;
}
}  // namespace

TEST_F(DrawingContextTest, GlowPulsesOnlyOnTheBlinkStepsOfItsPattern)
{
    InDataFolder data;
    ASSERT_TRUE(data.Ok());
    setShaders();
    ASSERT_NE(location_time_Glow, -1);
    TestResourceProvider provider;
    provider.Add(77, MakeImage(m_folder, "glow.png", 10, 10, SolidPixels(10, 10, Rgba{255, 255, 255, 255})));
    SetRenderClock(&TestClock);
    CDC dc(nullptr);

    // Each rising pass through 0.3 advances the blink step: 2, 4, 8, 0, 2, ...
    auto pulse = [&](unsigned long pattern) {
        g_testClock = ClockForLevel(0.0);
        dc.AlphaBleedButtonColourCentre(255, 255, 255, 255, CPoint(20, 20), 77, 0, pattern);
        g_testClock = ClockForLevel(1.0);
        dc.AlphaBleedButtonColourCentre(255, 255, 255, 255, CPoint(20, 20), 77, 0, pattern);
        return GlowTimeUniform();
    };
    ResetGlowBlinkStateForTests();
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i)
        seen.push_back(pulse(0x20));
    const std::vector<float> expected = {1.f, 0.3f, 0.3f, 0.3f, 1.f};
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_NEAR(seen[i], expected[i], 1e-4) << "pass " << i;

    ResetGlowBlinkStateForTests();
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(pulse(0x10), 0.3f, 1e-4) << "pass " << i;

    g_testClock = ClockForLevel(0.7);
    dc.AlphaBleedButtonColourCentre(255, 255, 255, 255, CPoint(20, 20), 77, 0, 0xFFFFFFFFul);
    EXPECT_NEAR(GlowTimeUniform(), 0.7f, 1e-4);

    // Pattern 0 draws the glow image additively without the shader.
    ClearFrame(0, 0, 40);
    dc.AlphaBleedButtonColourCentre(200, 0, 0, 255, CPoint(100, 100), 77, 0, 0);
    EXPECT_TRUE(Near(ReadPixel(100, 100), Rgba{200, 0, 40, 255}, 1)) << ReadPixel(100, 100);
    EXPECT_EQ(CountPixels(80, 80, 120, 120, [](const Rgba& c) { return c.r > 0; }), 100);
    SetRenderClock(nullptr);
}

TEST(RendererSwitches, OneByteEachAtItsPlaceWithItsDefault)
{
    struct Switch
    {
        size_t offset;
        size_t expectedOffset;
        uint8_t tRendererDebugFlags::*field;
        uint8_t byDefault;
    };
#define SWITCH(name, at, on) {offsetof(tRendererDebugFlags, name), at, &tRendererDebugFlags::name, on}
    const Switch switches[] = {
        SWITCH(bUseShadow, 0, 1),        SWITCH(bUseVBO, 1, 0),           SWITCH(bUseFBO, 2, 1),
        SWITCH(bUseFontPixMap, 3, 0),    SWITCH(bUseFontTextMap, 4, 1),   SWITCH(bUseFontBitMap, 5, 0),
        SWITCH(bFBODoubleCache, 6, 0),   SWITCH(bCallLists, 7, 0),        SWITCH(bFBOCache, 8, 0),
        SWITCH(bBlits, 9, 1),            SWITCH(bAlphaBlit, 10, 1),       SWITCH(bFonts, 11, 1),
        SWITCH(bComms, 12, 1),           SWITCH(bCommsNRT, 13, 0),        SWITCH(bReplacePipeline, 20, 0),
        SWITCH(bEnableGlow, 21, 1),      SWITCH(bHash, 22, 0),            SWITCH(bDisableGraph, 23, 0),
        SWITCH(bDeanimateGraph, 24, 0),  SWITCH(bPSGraph, 25, 0),
    };
#undef SWITCH
    g_DebugFlags.bHash = 1;
    g_DebugFlags.bBlits = 0;
    ResetRendererDebugFlags();
    for (const Switch& s : switches)
    {
        EXPECT_EQ(s.offset, s.expectedOffset);
        EXPECT_EQ(g_DebugFlags.*(s.field), s.byDefault) << "byte " << s.expectedOffset;
    }
}
