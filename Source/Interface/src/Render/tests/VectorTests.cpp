// Anti-aliased paths, strokes, dashes and gradients in memory canvases, the
// canvas clip box, and the wave distortion effect with its size limit.
#include "DC.h"
#include "RenderGlobals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
struct Canvas
{
    Canvas(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4, 0) {}
    const uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    int Count(bool (*pred)(const uint8_t*)) const
    {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                n += pred(At(x, y)) ? 1 : 0;
        return n;
    }
    int width, height;
    std::vector<uint8_t> pixels;
};

bool IsRed(const uint8_t* p) { return p[0] > 200 && p[1] < 30 && p[2] < 30; }
bool AnyRed(const uint8_t* p) { return p[0] > 10; }
}  // namespace

TEST(VectorCanvas, ColourPackingAndClipBoxes)
{
    CDC dc(nullptr);
    dc.AGGChangeRenderColour(1, 0.5, 0, 1);
    EXPECT_EQ(dc.GetRenderColour(), 0xFF0080FFu);
    dc.AGGChangeRenderColour(0, 0, 1, 0.5);
    EXPECT_EQ(dc.GetRenderColour(), 0x80FF0000u);

    // Empty before any canvas is attached.
    EXPECT_EQ(dc.GetBaseRenderer().xmin(), 1);
    EXPECT_EQ(dc.GetBaseRenderer().xmax(), 0);

    Canvas c(200, 100);
    dc.BeginAGGMemoryRender(c.pixels.data(), 200, 100, 4);
    struct Box
    {
        int x1, y1, x2, y2;
        int ex1, ey1, ex2, ey2;
    };
    const Box boxes[] = {
        {10, 20, 30, 40, 10, 20, 30, 40},        // as given
        {30, 40, 10, 20, 10, 20, 30, 40},        // normalised
        {-50, -5, 500, 60, 0, 0, 199, 60},       // limited to the canvas
        {300, 300, 400, 400, 1, 1, 0, 0},        // outside: empty
    };
    for (const Box& b : boxes)
    {
        dc.AGGRasteriserManualClipBox(b.x1, b.y1, b.x2, b.y2);
        const auto& rb = dc.GetBaseRenderer();
        EXPECT_EQ(rb.xmin(), b.ex1);
        EXPECT_EQ(rb.ymin(), b.ey1);
        EXPECT_EQ(rb.xmax(), b.ex2);
        EXPECT_EQ(rb.ymax(), b.ey2);
    }
    dc.AGGRasteriserResetClipBox(true);
    EXPECT_EQ(dc.GetBaseRenderer().xmax(), 199);
    EXPECT_EQ(dc.GetBaseRenderer().ymax(), 99);
    dc.AGGRasteriserResetClipBox(false);
    EXPECT_EQ(dc.GetBaseRenderer().xmin(), 1);
    EXPECT_EQ(dc.GetBaseRenderer().xmax(), 0);
}

TEST(VectorCanvas, FillStrokeAndHiddenClip)
{
    CDC dc(nullptr);
    Canvas c(100, 100);
    dc.BeginAGGMemoryRender(c.pixels.data(), 100, 100, 4);
    dc.AGGClearBuffer(0, 0, 0, 1);
    EXPECT_EQ(c.At(50, 50)[3], 255);

    // A closed triangle filled with sharp corners.
    dc.AGGBeginPath();
    dc.AGGChangeRenderColour(1, 0, 0, 1);
    dc.AGGMoveTo(10, 10);
    dc.AGGLineTo(90, 10);
    dc.AGGLineTo(10, 90);
    dc.AGGClosePolygon();
    dc.AGGRenderPath(true, 0, false, false, false, false);
    dc.AGGEndPath();
    EXPECT_TRUE(IsRed(c.At(12, 12)));   // near the sharp corner
    EXPECT_TRUE(IsRed(c.At(30, 30)));
    EXPECT_FALSE(AnyRed(c.At(70, 70)));
    const int area = c.Count(AnyRed);
    EXPECT_NEAR(area, 3200, 200);

    // A 2-pixel open polyline.
    dc.AGGClearBuffer(0, 0, 0, 1);
    dc.AGGBeginPath();
    dc.AGGMoveTo(10, 50);
    dc.AGGLineTo(90, 50);
    dc.AGGRenderPath(false, 2, false, false, false, false);
    dc.AGGEndPath();
    EXPECT_TRUE(IsRed(c.At(50, 49)));
    EXPECT_TRUE(IsRed(c.At(50, 50)));
    EXPECT_FALSE(AnyRed(c.At(50, 48)));
    EXPECT_FALSE(AnyRed(c.At(50, 51)));
    EXPECT_NEAR(c.Count(AnyRed), 80 * 2, 24);

    // With the hidden clip box nothing is drawn.
    dc.AGGClearBuffer(0, 0, 0, 1);
    dc.AGGRasteriserResetClipBox(false);
    dc.AGGBeginPath();
    dc.AGGMoveTo(10, 10);
    dc.AGGLineTo(90, 10);
    dc.AGGLineTo(10, 90);
    dc.AGGClosePolygon();
    dc.AGGRenderPath(true, 0, false, false, false, false);
    dc.AGGEndPath();
    EXPECT_EQ(c.Count(AnyRed), 0);
}

TEST(VectorCanvas, DashedSmoothCurveHasGapsAndRepeatRedraws)
{
    CDC dc(nullptr);
    Canvas c(300, 40);
    dc.BeginAGGMemoryRender(c.pixels.data(), 300, 40, 4);
    dc.AGGClearBuffer(0, 0, 0, 1);
    dc.AGGChangeRenderColour(1, 0, 0, 1);
    dc.AGGBeginPath();
    dc.AGGMoveTo(0, 20.5);
    dc.AGGLineTo(300, 20.5);
    dc.AGGRenderPath(false, 1, true, false, false, false);
    int solid = 0;
    for (int x = 0; x < 300; ++x)
        solid += AnyRed(c.At(x, 20)) ? 1 : 0;
    EXPECT_GE(solid, 295);

    dc.AGGClearBuffer(0, 0, 0, 1);
    dc.AGGRenderPath(false, 1, true, false, true, false);
    int on = 0;
    for (int x = 0; x < 300; ++x)
        on += IsRed(c.At(x, 20)) ? 1 : 0;
    // Dash pattern 2 on 5 off, 5 on 5 off, 5 on 5 off: 12 of every 27 pixels lit.
    EXPECT_NEAR(on, 300 * 12 / 27, 20);
    EXPECT_LT(on, 200);

    // "repeat" renders what the rasteriser holds again, on a fresh canvas too.
    std::vector<uint8_t> dashed = c.pixels;
    dc.AGGClearBuffer(0, 0, 0, 1);
    dc.AGGRenderPath(false, 1, true, false, true, true);
    EXPECT_EQ(c.pixels, dashed);
    dc.AGGEndPath();
}

namespace
{
class ConstantGradient : public gradient_special_kivra_base
{
public:
    int calculate(int, int, int d) const override { return d / 2; }
};

class HorizontalGradient : public gradient_special_kivra_base
{
public:
    int calculate(int x, int, int) const override { return x; }
};
}  // namespace

TEST(VectorCanvas, GradientFillUsesTheTableEntryOfTheFunctionResult)
{
    CDC dc(nullptr);
    Canvas c(120, 20);
    dc.BeginAGGMemoryRender(c.pixels.data(), 120, 20, 4);
    dc.AGGClearBuffer(0, 0, 0, 1);
    agg::pod_auto_array<agg::rgba8, 256> table;
    for (unsigned i = 0; i < 256; ++i)
        table[i] = agg::rgba8(i, 255 - i, 0, 255);
    ConstantGradient half;
    dc.AGGBeginPath();
    dc.AGGMoveTo(0, 0);
    dc.AGGLineTo(120, 0);
    dc.AGGLineTo(120, 20);
    dc.AGGLineTo(0, 20);
    dc.AGGClosePolygon();
    dc.AGGRenderGradient(half, table);
    EXPECT_EQ(c.At(60, 10)[0], 128);
    EXPECT_EQ(c.At(60, 10)[1], 127);

    // Position x/16 pixels: index = x pixels x 256 / 100, clamped at 255 from 100 pixels on.
    HorizontalGradient ramp;
    dc.AGGRenderGradient(ramp, table);
    EXPECT_NEAR(c.At(50, 10)[0], 128, 3);
    EXPECT_EQ(c.At(110, 10)[0], 255);
    EXPECT_LE(c.At(0, 10)[0], 2);
    dc.AGGEndPath();
}

TEST(VectorCanvas, DoSomeCalc)
{
    CDC dc(nullptr);
    EXPECT_EQ(dc.DoSomeCalc(0, 100, 1600, 3, 500, 1.f, false), 448);
    EXPECT_EQ(dc.DoSomeCalc(0, 100, 1600, 3, 500, 1.f, true), 52);
    EXPECT_EQ(dc.DoSomeCalc(7, 100, 0, 3, 500, 0.5f, false), 224);
    EXPECT_EQ(dc.DoSomeCalc(0, 0, 0, 1, 0, -1.5f, true), 24);
}

TEST(DistortionEffect, RefusesBlocksLargerThanItsFixedCopy)
{
    CDC dc(nullptr);
    // 317 x 316 x 4 = 400,688 bytes: just too large.
    std::vector<uint8_t> block(317 * 316 * 4, 7);
    const std::vector<uint8_t> before = block;
    EXPECT_FALSE(dc.RenderSpecialDistortion(0, block.data(), 317, 316, 4));
    EXPECT_EQ(block, before);
    EXPECT_FALSE(dc.RenderSpecialDistortion(0, nullptr, 10, 10, 4));
    EXPECT_FALSE(dc.RenderSpecialDistortion(0, block.data(), -10, 10, 4));
    EXPECT_FALSE(dc.RenderSpecialDistortion(0, block.data(), 10, 10, 3));
    EXPECT_FALSE(dc.RenderSpecialDistortion(0, block.data(), 1 << 20, 1 << 20, 4));  // product overflows int
    EXPECT_EQ(block, before);

    // Exactly 400,000 bytes is accepted.
    std::vector<uint8_t> fits(400 * 250 * 4, 9);
    EXPECT_TRUE(dc.RenderSpecialDistortion(0, fits.data(), 400, 250, 4));
}

TEST(DistortionEffect, LeavesTheCentreAloneAndMakesEveryPixelOpaque)
{
    CDC dc(nullptr);
    const int w = 200, h = 160;
    std::vector<uint8_t> block(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            uint8_t* p = &block[(size_t(y) * w + size_t(x)) * 4];
            p[0] = uint8_t(x);
            p[1] = uint8_t(y);
            p[2] = uint8_t((x * 7 + y * 13) & 0xFF);
            p[3] = 100;
        }
    std::vector<uint8_t> original = block;
    RenderScreenState().dFractionOfSecond = 0.25;
    ASSERT_TRUE(dc.RenderSpecialDistortion(0, block.data(), w, h, 4));
    EXPECT_NEAR(dc.GetDistortionPhase(), agg::pi, 1e-9);
    RenderScreenState().dFractionOfSecond = 0.0;

    int changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const size_t i = (size_t(y) * w + size_t(x)) * 4;
            EXPECT_EQ(block[i + 3], 255);
            const double dx = x + 0.5 - w / 2, dy = y + 0.5 - h / 2;
            const bool differs = std::memcmp(&block[i], &original[i], 3) != 0;
            if (dx * dx + dy * dy < 20.0 * 20.0)
            {
                EXPECT_FALSE(differs) << x << "," << y;
            }
            changed += differs ? 1 : 0;
        }
    EXPECT_GT(changed, 1000);  // the ring beyond the centre is displaced
    // The corners lie outside the ellipse and stay as they were.
    EXPECT_EQ(std::memcmp(&block[0], &original[0], 3), 0);
}
