// Pixel probes on the page of composed drawings: the generated pictures put together by the real
// drawing operations and controls give a bevelled dialog button, a menu inside the four edges of its
// frame, a lit pressed scroll arrow, a fader cap on its track, a pan pointer and a cut bar, and LEDs
// in their colours; and nothing on the page is a fallback tile.

#include "ComposedPage.h"
#include "ControlsTestSupport.h"
#include "HeadlessPool.h"

#include <gtest/gtest.h>

using RenderTest::Rgba;

namespace {

::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

int Brightness(const Rgba& c)
{
    return c.r + c.g + c.b;
}

bool Amber(const Rgba& c)
{
    return c.r > 200 && c.r > c.b + 80 && c.g > 100;
}

class ComposedDrawings : public RenderTest::HeadlessRenderTest {
protected:
    Composed::Places places;
    void SetUp() override
    {
        RenderTest::HeadlessRenderTest::SetUp();
        std::string why;
        if (!ctltest::StartHeadlessPool(PELTOSET_DATA_DIR, &why)) {
            GTEST_SKIP() << why;
        }
        RenderTest::SetupConsoleProjection();
        RenderTest::ClearFrame(0, 0, 0);
        places = Composed::PaintComposedPage();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(ctltest::HeadlessPoolFolder()); }

    static Rgba At(int x, int y) { return RenderTest::ReadPixel(x, y); }
    static int Count(const CRect& r, int (*test)(const Rgba&))
    {
        return RenderTest::CountPixels(r.left, r.top, r.right, r.bottom, [&](const Rgba& c) { return test(c) != 0; });
    }
};

TEST_F(ComposedDrawings, DialogButtonsAreBevelledWithTheirCaptions)
{
    const Rgba panel{120, 126, 136, 255};
    for (const CRect& b : {places.genericUp, places.genericDown}) {
        const int cy = (b.top + b.bottom) / 2, cx = (b.left + b.right) / 2;
        EXPECT_TRUE(RenderTest::Near(At(b.left + 8, cy), panel, 6)) << At(b.left + 8, cy);
        EXPECT_LT(Brightness(At(b.left, cy)), 100);                            // outline, left edge
        EXPECT_GT(Brightness(At(cx, b.top + 1)), Brightness(panel) + 60);      // lit top edge
        EXPECT_LT(Brightness(At(cx, b.bottom - 2)), Brightness(panel) - 60);   // shaded bottom edge
        EXPECT_LT(Brightness(At(b.right - 1, cy)), 100);                       // outline, right edge
    }
    // The up button's caption is white, the pressed one's black, both on the panel grey.
    const CRect upText(places.genericUp.left + 20, places.genericUp.top + 6, places.genericUp.right - 20,
                       places.genericUp.bottom - 6);
    const CRect downText(places.genericDown.left + 20, places.genericDown.top + 6, places.genericDown.right - 20,
                         places.genericDown.bottom - 6);
    EXPECT_GT(Count(upText, [](const Rgba& c) { return int(Brightness(c) > 650); }), 15);
    EXPECT_GT(Count(downText, [](const Rgba& c) { return int(Brightness(c) < 120); }), 15);
    // The self-sizing button, held: the pressed bevel's lit rim and dark amber inside.
    const CRect& s = places.superPressed;
    ASSERT_GT(s.Width(), 40);
    EXPECT_TRUE(Amber(At(s.left + 1, (s.top + s.bottom) / 2))) << At(s.left + 1, (s.top + s.bottom) / 2);
    EXPECT_TRUE(RenderTest::Near(At(s.right - 8, s.bottom - 8), Rgba{122, 76, 18, 255}, 6))
        << At(s.right - 8, s.bottom - 8);
}

TEST_F(ComposedDrawings, MenuFrameHasItsCornersAndAllFourEdges)
{
    const CRect& m = places.menu;
    const Rgba steel{96, 102, 114, 255};
    const int cx = (m.left + m.right) / 2, cy = (m.top + m.bottom) / 2;
    EXPECT_TRUE(RenderTest::Near(At(cx, m.top - 3), steel, 8)) << "top " << At(cx, m.top - 3);
    EXPECT_TRUE(RenderTest::Near(At(m.left - 3, cy), steel, 8)) << "left " << At(m.left - 3, cy);
    EXPECT_TRUE(RenderTest::Near(At(m.right + 2, cy), steel, 8)) << "right " << At(m.right + 2, cy);
    EXPECT_TRUE(RenderTest::Near(At(cx, m.bottom + 2), steel, 8)) << "bottom " << At(cx, m.bottom + 2);
    EXPECT_TRUE(RenderTest::Near(At(m.left - 2, m.top - 2), steel, 8)) << At(m.left - 2, m.top - 2);
    EXPECT_TRUE(RenderTest::Near(At(m.right + 1, m.bottom + 1), steel, 8)) << At(m.right + 1, m.bottom + 1);
    // The highlighted row, and its white sub-menu arrow against the dark arrow of the other rows.
    const CRect& h = places.menuHighlight;
    EXPECT_TRUE(RenderTest::Near(At(h.left + 4, h.top + 10), Rgba{43, 83, 147, 255}, 2));
    EXPECT_GT(Count(CRect(h.right - 32, h.top, h.right, h.bottom), [](const Rgba& c) { return int(Brightness(c) > 700); }),
              8);
    EXPECT_GT(Count(CRect(h.right - 32, h.top - 20, h.right, h.top), [](const Rgba& c) { return int(Brightness(c) < 150); }),
              8);
}

TEST_F(ComposedDrawings, HeldScrollArrowIsLitAndIdleOneIsNot)
{
    const CRect& idle = places.scrollIdleDown;
    const CRect& held = places.scrollPressedDown;
    ASSERT_EQ(idle.Width(), 20);
    ASSERT_EQ(held.Height(), 20);
    EXPECT_FALSE(Amber(At(idle.left + 3, idle.top + 3))) << At(idle.left + 3, idle.top + 3);
    EXPECT_TRUE(Amber(At(held.left + 3, held.top + 3))) << At(held.left + 3, held.top + 3);
    // The arrow itself: light on the idle button, dark on the lit one.
    const int cx = (idle.left + idle.right) / 2, cy = (idle.top + idle.bottom) / 2;
    EXPECT_GT(Brightness(At(cx, cy - 1)), 600) << At(cx, cy - 1);
    EXPECT_LT(Brightness(At(held.left + 10, held.top + 9)), 150) << At(held.left + 10, held.top + 9);
}

TEST_F(ComposedDrawings, FaderCapSitsOnItsTrack)
{
    const CRect& cap = places.faderCap;
    const CRect& panel = places.faderPanel;
    const int slotX = (panel.left + panel.right) / 2;
    ASSERT_GT(cap.Width(), 10);
    EXPECT_NEAR((cap.left + cap.right) / 2, slotX, 1);
    // The white index line across the cap, the grey cap body, the dark slot above and below it.
    EXPECT_GT(Brightness(At(slotX + 6, cap.top + cap.Height() / 2)), 700);
    EXPECT_GT(Brightness(At(slotX + 6, cap.top + 3)), 350);
    for (int y : {cap.top - 15, cap.bottom + 15}) {
        EXPECT_LT(Brightness(At(slotX - 2, y)), 40) << y;
        EXPECT_GT(Brightness(At(slotX - 30, y)), 40) << y;  // the panel beside the slot
    }
}

TEST_F(ComposedDrawings, PanPointerAndBarFollowTheKnob)
{
    const CRect& pan = places.pan;
    EXPECT_GT(Brightness(At(places.panPointerX + 1, pan.top + 4)), 700) << At(places.panPointerX + 1, pan.top + 4);
    EXPECT_LT(Brightness(At(places.panPointerX + 8, pan.top + 4)), 500);
    const CRect& bar = places.bar;
    const int cy = (bar.top + bar.bottom) / 2;
    const Rgba inside = At(bar.left + places.barCut - 3, cy), outside = At(bar.left + places.barCut + 3, cy);
    EXPECT_TRUE(inside.r > 150 && inside.r > inside.g + 60) << inside;
    EXPECT_TRUE(RenderTest::Near(outside, Rgba{30, 33, 40, 255}, 2)) << outside;
}

TEST_F(ComposedDrawings, LedsShowTheirColour)
{
    const CRect& b = places.blueLed;
    const CRect& r = places.redLed;
    const Rgba blue = At((b.left + b.right) / 2 + 1, (b.top + b.bottom) / 2 + 1);
    const Rgba red = At((r.left + r.right) / 2 + 1, (r.top + r.bottom) / 2 + 1);
    EXPECT_TRUE(blue.b > 150 && blue.b > blue.r + 80) << blue;
    EXPECT_TRUE(red.r > 150 && red.r > red.g + 80 && red.r > red.b + 80) << red;
}

TEST_F(ComposedDrawings, NothingOnThePageIsAFallbackTile)
{
    const int hatched = RenderTest::CountPixels(0, 0, 1024, 768, [](const Rgba& c) {
        return RenderTest::Near(c, Rgba{70, 40, 70, 255}, 1) || RenderTest::Near(c, Rgba{44, 30, 48, 255}, 1) ||
               RenderTest::Near(c, Rgba{255, 0, 255, 255}, 1);
    });
    EXPECT_EQ(hatched, 0);
}

}  // namespace
