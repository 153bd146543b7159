// Response graphs: the shared point arrays they fill from the EQ models, the
// compressor and expander transfer curves, and what lands on screen.
#include "ControlLaws.h"
#include "DC.h"
#include "DynamicsElement.h"
#include "EQResponseModels.h"
#include "GLHeaders.h"
#include "ResponseGraphs.h"
#include "Shaders.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace RenderTest;

namespace
{
double FrozenClock() { return 1234.0; }

class GraphTest : public HeadlessRenderTest
{
protected:
    void SetUp() override
    {
        HeadlessRenderTest::SetUp();
        if (IsSkipped())
            return;
        ResetRendererDebugFlags();
        SetRenderClock(&FrozenClock);  // the glow pulses with time; frames compare equal only with it frozen
        ASSERT_TRUE(m_data.Ok());
        testing::internal::CaptureStdout();
        setShadersFFReplace();
        setGraphShaders();
        testing::internal::GetCapturedStdout();
        m_eq.Initialise();
        for (int band = 0; band < 4; ++band)
            m_eq.SetGainPos(CControlLaws::KnobPosToEQGain(0.f, true), band);
        m_eq.GeneralRecalculate();
        m_eq.GetFreqResponses();
        m_pass.Initialise();
    }
    void TearDown() override
    {
        ResetRendererDebugFlags();
        SetRenderClock(nullptr);
        HeadlessRenderTest::TearDown();
    }
    float GlowAlpha(GLuint program, int location)
    {
        float v[4] = {0, 0, 0, 0};
        glGetUniformfv(program, location, v);
        return v[3];
    }

    InDataFolder m_data;
    CTavikEQ m_eq;
    CTavikPassFilters m_pass;
    unsigned int m_b[4] = {0, 0, 0, 0};
};
}  // namespace

TEST(GraphAxes, FrequencyAndLevelMapping)
{
    EXPECT_NEAR(EQGraphFrequencyAtX(0, 300), 20.f, 1e-3);
    EXPECT_NEAR(EQGraphFrequencyAtX(300, 300), 48000.f, 1.f);
    EXPECT_NEAR(EQGraphXOfFrequency(EQGraphFrequencyAtX(123.f, 300), 300), 123.f, 1e-3);
    EXPECT_FLOAT_EQ(EQGraphYOfLevel(0, 160), 80.f);
    EXPECT_FLOAT_EQ(EQGraphYOfLevel(24, 160), 0.f);
    EXPECT_FLOAT_EQ(EQGraphYOfLevel(-24, 160), 160.f);
}

TEST_F(GraphTest, ScalesDrawTheirLevelAndFrequencyLines)
{
    // A lit pixel of a scale line over black: grey 0.5 at the scale's alpha.
    auto litNear = [](int x0, int y0, int x1, int y1, int expected) {
        return CountPixels(x0, y0, x1, y1, [expected](const Rgba& c) {
                   return std::abs(int(c.r) - expected) <= 3 && c.r == c.g && c.g == c.b;
               }) > 0;
    };
    auto dark = [](int x0, int y0, int x1, int y1) {
        return CountPixels(x0, y0, x1, y1, [](const Rgba& c) { return c.r != 0; }) == 0;
    };
    struct Scale
    {
        const char* name;
        bool dynamic;
        int height;
        int grey;                 // 0.5 x alpha x 255
        std::vector<int> rows;    // line rows relative to the top
    };
    // EQ: 48 - 2 dB for +18, +9, 0, -9, -18 on 96 rows. Dynamic EQ: trunc(0.36 h) - 2 dB for
    // +12, 0, -12, -24 on 100 rows (-32 dB lands on the bottom edge).
    const Scale scales[] = {{"EQ", false, 96, 26, {12, 30, 48, 66, 84}},
                            {"dynamic EQ", true, 100, 64, {12, 36, 60, 84}}};
    for (const Scale& s : scales)
    {
        SCOPED_TRACE(s.name);
        ClearFrame(0, 0, 0);
        CDC dc(nullptr);
        const CRect rect(100, 100, 400, 100 + s.height);  // 300 wide
        if (s.dynamic)
            dc.RenderDynamicEQGraphScaleOGL(rect);
        else
            dc.RenderEQGraphScaleOGL(rect);
        // Level lines, probed between the 1 kHz and 2 kHz columns (150 and 177).
        int previous = -1;
        for (int row : s.rows)
        {
            EXPECT_TRUE(litNear(265, 100 + row - 1, 266, 100 + row + 1, s.grey)) << "row " << row;
            EXPECT_TRUE(dark(265, 100 + previous + 2, 266, 100 + row - 1)) << "above row " << row;
            previous = row;
        }
        // Frequency lines at trunc(ln(f / 20) x 300 / ln 2400): 30 Hz 15, 100 Hz 62, 1 kHz 150,
        // 10 kHz 239, 20 kHz 266, and none beyond 20 kHz.
        const int probeRow = 100 + 20;
        for (int column : {15, 62, 150, 239, 266})
            EXPECT_TRUE(litNear(100 + column - 1, probeRow, 100 + column + 1, probeRow + 1, s.grey))
                << "column " << column;
        EXPECT_TRUE(dark(100 + 242, probeRow, 100 + 264, probeRow + 1));
        EXPECT_TRUE(dark(100 + 268, probeRow, 400, probeRow + 1));
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
    }
}

TEST_F(GraphTest, FlatEQDrawsTwoPixelStripsOnTheZeroLine)
{
    CDC dc(nullptr);
    CRect rect(100, 100, 400, 260);  // 300 x 160
    dc.PSDrawEQGraph(rect, m_pass, m_eq, m_b[0], m_b[1], m_b[2], m_b[3], false, 1);
    for (int band = 0; band < 4; ++band)
    {
        SCOPED_TRACE(band);
        // x = 1 .. 299 plus the inserted centre point.
        ASSERT_EQ(m_nPoints[band], 300);
        const int centre = m_nZeroFrequencyPoint[band];
        ASSERT_GE(centre, 0);
        const float* xs = g_fPointsX + 1000 * band;
        const float* ys = g_fPointsY + 1000 * band;
        EXPECT_NEAR(xs[centre], EQGraphXOfFrequency(m_eq.GetFilterFrequency(band), 300), 1e-3);
        for (int i = 0; i < m_nPoints[band]; ++i)
        {
            EXPECT_NEAR(ys[i], 80.f, 0.01f) << i;
            if (i > 0)
            {
                EXPECT_GE(xs[i], xs[i - 1]) << i;
            }
        }
    }
    // The strip covers rows 78-79 of the graph (screen 178-179) and nothing far above or below.
    auto coloured = [](const Rgba& c) { return c.r > 60 || c.b > 60; };
    EXPECT_GT(CountPixels(110, 178, 390, 180, coloured), 400);
    EXPECT_EQ(CountPixels(110, 150, 390, 176, coloured), 0);
    EXPECT_EQ(CountPixels(110, 182, 390, 250, coloured), 0);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLint program = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    EXPECT_EQ(program, 0);
}

TEST_F(GraphTest, BoostBeyondTheScaleIsClampedToTheTopEdge)
{
    m_eq.m_aBands[2].vSetGain(30.f);
    m_eq.m_bRecalculate = true;
    m_eq.GeneralRecalculate();
    CDC dc(nullptr);
    CRect rect(100, 100, 400, 260);
    dc.PSDrawEQGraph(rect, m_pass, m_eq, m_b[0], m_b[1], m_b[2], m_b[3], false, 2);
    const float* ys = g_fPointsY + 1000 * 2;
    float lowest = 1e9f;
    for (int i = 0; i < m_nPoints[2]; ++i)
    {
        EXPECT_GE(ys[i], 0.f);
        EXPECT_LE(ys[i], 160.f);
        lowest = std::min(lowest, ys[i]);
    }
    EXPECT_FLOAT_EQ(ys[m_nZeroFrequencyPoint[2]], 0.f);
    EXPECT_FLOAT_EQ(lowest, 0.f);
    // Nothing is drawn above the rectangle (the graph is scissored to it).
    EXPECT_EQ(CountPixels(100, 80, 400, 100, [](const Rgba& c) { return c.g > 60; }), 0);
    EXPECT_GT(CountPixels(100, 100, 400, 110, [](const Rgba& c) { return c.g > 60; }), 10);
}

TEST_F(GraphTest, SelectedBandAloneIsOpaqueAndNarrowRectanglesDrawNoPoints)
{
    CDC dc(nullptr);
    CRect rect(100, 100, 400, 260);
    dc.PSDrawEQGraph(rect, m_pass, m_eq, m_b[0], m_b[1], m_b[2], m_b[3], false, 3);
    EXPECT_FLOAT_EQ(GlowAlpha(g_ProgramRegularEQ, loc_REQ_Audio_Glow), 1.f);  // band 3 drew last
    dc.PSDrawEQGraph(rect, m_pass, m_eq, m_b[0], m_b[1], m_b[2], m_b[3], false, 7);
    EXPECT_NEAR(GlowAlpha(g_ProgramRegularEQ, loc_REQ_Audio_Glow), 0.7f, 1e-6);

    CRect narrow(10, 10, 11, 50);
    dc.PSDrawEQGraph(narrow, m_pass, m_eq, m_b[0], m_b[1], m_b[2], m_b[3], false, 0);
    for (int band = 0; band < 4; ++band)
        EXPECT_EQ(m_nPoints[band], 0);
}

TEST_F(GraphTest, TenBandTotalFollowsEnabledBandsAndPassFilters)
{
    CTavik10BandEQ eq;
    eq.Initialise();
    eq.m_aBands[4].vSetGain(6.f);
    eq.m_bRecalculate = true;
    eq.GeneralRecalculate();
    CDC dc(nullptr);
    CRect rect(50, 400, 450, 560);  // 400 x 160
    std::vector<bool> none;
    dc.PSDraw10BandEQGraph(rect, m_pass, eq, m_b[0], m_b[1], m_b[2], m_b[3], false, 0, false, none);
    const int n = g_n10BandPoints[12];
    ASSERT_GT(n, 80);
    // 5-pixel steps until within 10 pixels of the right edge, then every pixel.
    EXPECT_FLOAT_EQ(g_f10BandPointsX[0], 1.f);
    EXPECT_FLOAT_EQ(g_f10BandPointsX[1], 6.f);
    EXPECT_FLOAT_EQ(g_f10BandPointsX[12000 + n - 1], 399.f);
    for (int i = 0; i < n; ++i)
        EXPECT_FLOAT_EQ(g_f10BandPointsY[12000 + i], 80.f) << i;  // nothing enabled: flat

    std::vector<bool> enabled(10, false);
    enabled[4] = true;
    dc.PSDraw10BandEQGraph(rect, m_pass, eq, m_b[0], m_b[1], m_b[2], m_b[3], false, 0, true, enabled);
    for (int i = 0; i < n; i += 7)
    {
        const float f = EQGraphFrequencyAtX(g_f10BandPointsX[12000 + i], 400);
        const float dB = eq.GetCachedFilterResponse(4, f) + eq.GetCachedFilterResponse(10, f) +
                         eq.GetCachedFilterResponse(11, f);
        EXPECT_NEAR(g_f10BandPointsY[12000 + i], EQGraphYOfLevel(dB, 160), 1e-3) << i;
    }
    float highest = 1e9f;
    for (int i = 0; i < n; ++i)
        highest = std::min(highest, g_f10BandPointsY[12000 + i]);
    EXPECT_LT(highest, 80.f - 15.f);  // the +6 dB bell rises about 20 pixels
}

TEST_F(GraphTest, DynamicEQDrawsInactiveBandsFlat)
{
    CDynamicEQFilter staticCurve(false), liveCurve(true);
    staticCurve.Initialise();
    liveCurve.Initialise();
    CDynEQParams params[4];
    CDC dc(nullptr);
    CRect rect(500, 100, 800, 300);  // 300 x 200: 0 dB at 72
    dc.PSDrawDynamicEQGraph(rect, staticCurve, liveCurve, params, m_b[0], m_b[1], m_b[2], m_b[3], false);
    for (int band = 0; band < 4; ++band)
    {
        ASSERT_EQ(m_nPoints[band], 300);
        for (int i = 0; i < m_nPoints[band]; ++i)
            EXPECT_FLOAT_EQ(g_fPointsY[1000 * band + i], 72.f);
    }
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

TEST(CompressorCurve, KneeAndRatioShapeTheOutput)
{
    CCompressor c;
    c.SetThreshold(-20.f);
    c.SetRatio(4.f);
    c.SetMakeup(1.f);
    const float T = 30.f, R = 4.f;
    struct Case
    {
        int knee;
        float in, out;
    };
    const Case cases[] = {
        {0, 10.f, 10.f},                // below the knee: unchanged
        {0, 70.f, 40.f},                // above: T + (in - T) / R
        {0, 30.f, 29.25f},              // at the threshold: bent by (1 - 1/R) K / 4
        {0, 26.f, 26.f},                // knee start
        {0, 34.f, 31.f},                // knee end
        {1, 30.f, 30.f - 0.75f * 3.f},  // 12 dB knee
        {2, 30.f, 30.f - 0.75f * 10.f}, // 40 dB knee
        {9, 30.f, 30.f - 0.75f * 10.f}, // above 2: clamped to the 40 dB knee
        {-1, 30.f, 29.25f},             // below 0: clamped to the 4 dB knee
    };
    for (const Case& k : cases)
        EXPECT_NEAR(CompressorGraphOutput(c, k.in, T, R, CompressorGraphKneeWidth(k.knee)), k.out, 1e-4)
            << "knee " << k.knee << " in " << k.in;
    // The bend joins both sides without a step.
    for (float K : {4.f, 12.f, 40.f})
    {
        EXPECT_NEAR(CompressorGraphOutput(c, T - K, T, R, K), c.GetResponse(T - K, -50.f), 1e-4);
        EXPECT_NEAR(CompressorGraphOutput(c, T + K, T, R, K), c.GetResponse(T + K, -50.f), 1e-4);
        EXPECT_NEAR(CompressorGraphOutput(c, T - 1e-3f, T, R, K), CompressorGraphOutput(c, T + 1e-3f, T, R, K), 1e-2);
    }
    EXPECT_FLOAT_EQ(ExpanderGraphOutput(10.f, 30.f, -40.f), 0.f);
    EXPECT_FLOAT_EQ(ExpanderGraphOutput(25.f, 20.f, -40.f), 25.f);
    EXPECT_FLOAT_EQ(ExpanderGraphOutput(28.f, 30.f, -10.f), 18.f);
}

TEST_F(GraphTest, CompressorGraphDrawsItsCurveAndReusesItsBuffers)
{
    CCompressor c;
    c.SetThreshold(-20.f);
    c.SetRatio(4.f);
    c.SetMakeup(1.f);
    const float thresholdPos = CControlLaws::KnobPosToCompThreshold(-20.f, true);
    const float ratioPos = CControlLaws::KnobPosToRatio(4.f, true);
    CDC dc(nullptr);
    CRect rect(100, 100, 400, 250);  // 300 x 150: 4 px per dB across, 2 px per dB up
    dc.PSDrawCompressorGraph(rect, c, 128, 0, thresholdPos, 0, ratioPos, false, m_b[0], m_b[1], m_b[2], m_b[3]);
    // Background inside, untouched outside.
    EXPECT_TRUE(Near(ReadPixel(105, 105), Rgba{13, 13, 38, 255}, 2)) << ReadPixel(105, 105);
    EXPECT_EQ(ReadPixel(99, 105), (Rgba{0, 0, 0, 255}));
    // At in = 10 dB (x = 40) the curve is at out = 10 (y = 150 - 20 = 130).
    auto curveAt = [](int x, int y) {
        return CountPixels(x, y - 3, x + 1, y + 4, [](const Rgba& p) { return p.g > 100; }) > 0;
    };
    EXPECT_TRUE(curveAt(140, 230));
    EXPECT_FALSE(curveAt(140, 200));
    // At in = 70 dB (x = 280) the compressed output is 40 (y = 70).
    EXPECT_TRUE(curveAt(380, 170));
    EXPECT_FALSE(curveAt(380, 110));
    EXPECT_EQ(m_b[0], 0u);  // immediate mode without the "Deanimate Graph" switch
    EXPECT_TRUE(c.IsDirty());

    // With the switch: buffers are filled once, the change mark cleared, and
    // an unchanged compressor draws the same picture from them.
    g_DebugFlags.bDeanimateGraph = 1;
    ClearFrame(0, 0, 0);
    dc.PSDrawCompressorGraph(rect, c, 128, 0, thresholdPos, 0, ratioPos, false, m_b[0], m_b[1], m_b[2], m_b[3]);
    EXPECT_NE(m_b[0], 0u);
    EXPECT_NE(m_b[3], 0u);
    EXPECT_FALSE(c.IsDirty());
    const std::vector<uint8_t> first = ReadFrame();
    ClearFrame(0, 0, 0);
    dc.PSDrawCompressorGraph(rect, c, 128, 0, thresholdPos, 0, ratioPos, false, m_b[0], m_b[1], m_b[2], m_b[3]);
    EXPECT_EQ(ReadFrame(), first);
    EXPECT_TRUE(curveAt(140, 230));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    glDeleteBuffers(4, m_b);
}

TEST_F(GraphTest, ExpanderGraphCutsBelowTheThreshold)
{
    CDC dc(nullptr);
    CRect rect(100, 100, 400, 250);
    // Threshold at 40% of the width (30 dB); range fully closed.
    dc.PSDrawExpanderGraph(rect, 0, 0, 0, 0.4f, 0.f, true);
    EXPECT_TRUE(Near(ReadPixel(105, 105), Rgba{26, 26, 77, 255}, 2)) << ReadPixel(105, 105);
    auto curveAt = [](int x, int y) {
        return CountPixels(x, y - 3, x + 1, y + 4, [](const Rgba& p) { return p.g > 100; }) > 0;
    };
    EXPECT_TRUE(curveAt(300, 150));   // in 50 dB above threshold: out 50 (y = 150 - 100 = 50)
    EXPECT_FALSE(curveAt(200, 150));  // in 25 dB below threshold: pulled down to the floor
    EXPECT_TRUE(curveAt(200, 248));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(GraphTest, DisableGraphSwitchDrawsOutlinesWithoutAProgram)
{
    m_eq.m_aBands[1].vSetGain(12.f);
    m_eq.m_bRecalculate = true;
    m_eq.GeneralRecalculate();
    CDC dc(nullptr);
    CRect rect(100, 100, 400, 260);
    dc.PSDrawEQGraph(rect, m_pass, m_eq, m_b[0], m_b[1], m_b[2], m_b[3], false, 0);
    // Through the glow program the strip is blended over the opaque frame;
    // without it (no blending) the curve colour and its alpha 0.7 are written as they are.
    auto plainYellow = [](const Rgba& c) {
        return c.r == 255 && c.g == 255 && c.b == 0 && c.a >= 176 && c.a <= 180;
    };
    EXPECT_EQ(CountPixels(100, 100, 400, 260, plainYellow), 0);

    g_DebugFlags.bDisableGraph = 1;
    ClearFrame(0, 0, 0);
    dc.PSDrawEQGraph(rect, m_pass, m_eq, m_b[0], m_b[1], m_b[2], m_b[3], false, 0);
    EXPECT_GT(CountPixels(100, 100, 400, 260, plainYellow), 50);
    GLint modes[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_FILL);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
}
