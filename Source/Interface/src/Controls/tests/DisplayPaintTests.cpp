// Headless paint probes of the display and graph controls with the pool's own pictures and fonts.

#include "ControlsTestSupport.h"
#include "DC.h"
#include "GraphControls.h"
#include "HeadlessPool.h"
#include "RenderGlobals.h"
#include "TextAndPictureControls.h"
#include "ValueControls.h"

#include <gtest/gtest.h>

#include <cstdlib>

using RenderTest::Rgba;

namespace
{
::testing::Environment* const g_shm = ::testing::AddGlobalTestEnvironment(new ctltest::ShmCleanup);

class DisplayPaint : public ctltest::HeadlessPaintTest
{
protected:
    // Colour match on red, green and blue (canvases copied to the screen carry their own alpha).
    static bool Rgb(const Rgba& p, int r, int g, int b, int tolerance)
    {
        return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
    }
    int Count(const CRect& r, const std::function<bool(const Rgba&)>& test)
    {
        return RenderTest::CountPixels(r.left, r.top, r.right, r.bottom, test);
    }
    void Place(CWnd& w, CRect rect)
    {
        CStdStr<char> none;
        page.AddObjectMapRelative(&w, rect, none, 0);
    }
};

TEST_F(DisplayPaint, StaticTextFillsItsColourAndWritesInTheContrastingColour)
{
    struct Case
    {
        uint32_t background;
        Rgba fill, ink;
    } cases[] = {{0xFFC00000u, {0, 0, 192, 255}, {255, 255, 255, 255}},
                 {0xFFFFFFFFu, {255, 255, 255, 255}, {0, 0, 0, 255}}};
    for (const Case& c : cases)
    {
        CStaticText text;
        Place(text, CRect(100, 100, 300, 130));
        text.SetFont(GetGlobalResourcePool()->GetDorvTextBoxFont());
        text.SetWindowText("Lead Vocal");
        text.SetBackGroundColour(c.background);
        RenderTest::ClearFrame(0, 0, 0);
        text.OnPaint(&dc);
        EXPECT_TRUE(RenderTest::Near(RenderTest::ReadPixel(102, 102), c.fill, 2));
        EXPECT_GT(Count(CRect(110, 105, 290, 128), [&](const Rgba& p) { return RenderTest::Near(p, c.ink, 40); }), 20);
    }
}

TEST_F(DisplayPaint, ChartBarsRiseFromTheAxisWhereSamplesAre)
{
    CChartControl chart;
    Place(chart, CRect(100, 100, 204, 200));
    chart.OnPaint(&dc);
    chart.AddPoint(60);
    RenderTest::ClearFrame(0, 0, 0);
    chart.OnPaint(&dc);
    // The last bar (x 200..201) shades from green at the axis toward blue above it.
    const Rgba base = RenderTest::ReadPixel(200, 196);
    EXPECT_GT(base.g, base.r);
    EXPECT_GT(base.g, 150);
    const Rgba high = RenderTest::ReadPixel(200, 140);
    EXPECT_GT(high.b, base.b);
    // No sample, no bar: the column two bars to the left is the background only.
    EXPECT_EQ(Count(CRect(190, 150, 192, 190), [](const Rgba& p) { return p.g > 150; }), 0);
}

TEST_F(DisplayPaint, DynamicEQGraphDrawsItsGridAndBandsOnBlack)
{
    CDynamicEQGraphControl graph;
    Place(graph, CRect(100, 300, 839, 448));
    graph.forwardshimSetPath(2);
    for (int b = 0; b < 4; ++b)
    {
        m_cbaConsoleData->SetPPC(enPPCRotaryMessage, enVirtualInternalFX, 2, 10 * b, 1.f, false, false);
        m_cbaConsoleData->SetPPC(enPPCRotaryMessage, enVirtualInternalFX, 2, 10 * b + 4, 1.f, false, false);
        m_cbaConsoleData->SetPPC(enPPCRotaryMessage, enVirtualInternalFX, 2, 10 * b + 3, 0.2f * b + 0.1f, false, false);
        m_cbaConsoleData->SetPPC(enPPCMeterMessage, enVirtualInternalFX, 2, 20 + b, static_cast<unsigned char>(100),
                                 false, false);
    }
    graph.OnUpdateControlWithGlobalData();
    RenderTest::ClearFrame(255, 255, 255);
    graph.OnPaint(&dc);
    const CRect area(100, 300, 839, 448);
    // The cleared canvas shows black; the grid its dark blue; the bands their colours.
    EXPECT_GT(Count(area, [](const Rgba& p) { return p.r == 0 && p.g == 0 && p.b == 0; }), 30000);
    EXPECT_GT(Count(area, [](const Rgba& p) { return Rgb(p, 18, 18, 50, 3); }), 2000);
    EXPECT_GT(Count(area, [](const Rgba& p) { return p.r > p.g + 20 && p.r > p.b + 20; }), 50);  // band 0 red
    EXPECT_EQ(Count(CRect(100, 300, 839, 301), [](const Rgba& p) { return p.r == 255 && p.g == 255; }), 0);
}

TEST_F(DisplayPaint, CrossFadeGraphFramesItsCurvesInItsColours)
{
    CCrossFadeGraphControl graph;
    Place(graph, CRect(200, 200, 297, 297));
    graph.m_uOutTime = 10;
    graph.m_uInTime = 5;
    graph.m_dOutKneeX = graph.m_dOutKneeY = 0.5;
    RenderTest::ClearFrame(0, 0, 0);
    graph.OnPaint(&dc);
    const CRect area(200, 200, 297, 297);
    EXPECT_GT(Count(area, [](const Rgba& p) { return Rgb(p, 40, 45, 73, 3); }), 50);
    EXPECT_GT(Count(area, [](const Rgba& p) { return Rgb(p, 106, 131, 169, 12); }), 0);  // the frame, mostly covered
    EXPECT_GT(Count(area, [](const Rgba& p) { return p.r > 120 && p.g > 120 && p.b < 90; }), 50);  // yellow out
    EXPECT_GT(Count(area, [](const Rgba& p) { return p.b > 120 && p.g > 100 && p.r < 60; }), 50);   // cyan in
}

TEST_F(DisplayPaint, SurroundOutlineShowsOnlyInTheModesOfThePanLaw)
{
    CSurroundPanner panner;
    Place(panner, CRect(400, 300, 572, 472));
    panner.SetBinding(enPPCRotaryMessage, enVirtualMicInputs, 0, 5);
    panner.OnInit();
    panner.OnUpdateControlWithGlobalData();
    m_cbaConsoleData->SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 5, 0.5f, false, false);
    m_cbaConsoleData->SetPPC(enPPCRotaryMessage, enVirtualMicInputs, 0, 6, 0.5f, false, false);
    const CRect pad(400, 300, 572, 472);
    auto outline = [](const Rgba& p) { return Rgb(p, 87, 95, 121, 25); };
    struct Case
    {
        int mode;
        bool drawn;
    } cases[] = {{3, true}, {2, true}, {0, false}, {7, false}};
    for (const Case& c : cases)
    {
        m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enGlobals, 0, 107, c.mode, false, false);
        RenderTest::ClearFrame(0, 0, 0);
        panner.OnPaint(&dc);
        EXPECT_EQ(Count(pad, outline) > 40, c.drawn) << "mode " << c.mode;
    }
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enGlobals, 0, 107, 0, false, false);
}
}  // namespace
