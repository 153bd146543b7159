// Grid and label values of the spectrum analyser display, and its drawing.
#include "DC.h"
#include "GLHeaders.h"
#include "Shaders.h"
#include "AnalyserDisplay.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace RenderTest;

TEST(SpectrumValues, FrequencyGridSkipsTheRangeEnds)
{
    float out[40] = {};
    EXPECT_EQ(CDC::SetSpectrumAnalyzerFrequencyGridValues(20, 20000, out), 28);
    EXPECT_FLOAT_EQ(out[1], 30);
    EXPECT_FLOAT_EQ(out[26], 10000);
    EXPECT_EQ(CDC::SetSpectrumAnalyzerFrequencyGridValues(20, 200, out), 2 + 8);  // 30..90, 100
    EXPECT_FLOAT_EQ(out[8], 100);
    EXPECT_EQ(CDC::SetSpectrumAnalyzerFrequencyGridValues(55, 65, out), 3);  // 60 only
    EXPECT_FLOAT_EQ(out[1], 60);
    EXPECT_EQ(CDC::SetSpectrumAnalyzerFrequencyLabelValues(20, 20000, out), 5);
    EXPECT_FLOAT_EQ(out[1], 100);
    EXPECT_FLOAT_EQ(out[3], 10000);
}

TEST(SpectrumValues, LevelGridStepFollowsTheRange)
{
    struct Case
    {
        float lmin, lmax;
        int count;
        float first, second;
    };
    const Case cases[] = {
        {-20, 0, 2 + 7, -2.5f, -5.f},      // 20 dB: 2.5 dB steps
        {-21, 0, 2 + 4, -5.f, -10.f},      // 21 dB: 5 dB steps
        {-51, 0, 2 + 5, -10.f, -20.f},     // 51 dB: 10 dB steps
        {-100, 60, 2 + 15, 50.f, 40.f},    // starts at the top of the list
    };
    for (const Case& c : cases)
    {
        float out[120] = {};
        EXPECT_EQ(CDC::SetSpectrumAnalyzerAmplitudeGridValues(c.lmin, c.lmax, out), c.count) << c.lmin;
        EXPECT_FLOAT_EQ(out[1], c.first) << c.lmin;
        EXPECT_FLOAT_EQ(out[2], c.second) << c.lmin;
    }
}

TEST(SpectrumValues, LabelTextsAndWhichFrequencyLabelsShow)
{
    EXPECT_EQ(FormatSpectrumLevelLabel(-2.5f), "-2.5");
    EXPECT_EQ(FormatSpectrumLevelLabel(-10.f), "-10");
    EXPECT_EQ(FormatSpectrumLevelLabel(7.5f), "7.5");
    EXPECT_EQ(FormatSpectrumLevelLabel(0.f), "0");
    EXPECT_EQ(FormatSpectrumFrequencyLabel(100.f), "100");
    EXPECT_EQ(FormatSpectrumFrequencyLabel(1000.f), "1k");
    EXPECT_EQ(FormatSpectrumFrequencyLabel(20000.f), "20k");

    auto few = SpectrumFrequencyLabels(20, 200);
    ASSERT_EQ(few.size(), 3u);
    EXPECT_FLOAT_EQ(few[0].frequency, 20);
    EXPECT_EQ(few[0].shift, 7);
    EXPECT_FLOAT_EQ(few[1].frequency, 100);
    EXPECT_FLOAT_EQ(few[2].frequency, 200);
    EXPECT_EQ(few[2].shift, -7);

    auto many = SpectrumFrequencyLabels(20, 20000);
    ASSERT_EQ(many.size(), 3u);
    EXPECT_FLOAT_EQ(many[0].frequency, 100);
    EXPECT_FLOAT_EQ(many[1].frequency, 1000);
    EXPECT_FLOAT_EQ(many[2].frequency, 10000);
    EXPECT_EQ(many[0].shift, 0);
}

class SpectrumDrawTest : public HeadlessRenderTest
{
};

TEST_F(SpectrumDrawTest, ResponseCurveLandsOnItsAxes)
{
    InDataFolder data;
    ASSERT_TRUE(data.Ok());
    setGraphShaders();
    CDC dc(nullptr);
    ClearFrame(40, 40, 40);
    CRect rect(100, 100, 500, 300);
    dc.RenderSpectrumAnalyzerBackground(rect);
    EXPECT_EQ(ReadPixel(100, 100), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(ReadPixel(499, 299), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(ReadPixel(99, 100), (Rgba{40, 40, 40, 255}));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));

    // A flat spectrum at -30 dB on a 0..-60 dB axis: a line at mid-height.
    float levels[4] = {-30, -30, -30, -30};
    float frequencies[4] = {20, 200, 2000, 20000};
    float colour[3] = {1, 0, 0};
    dc.PSDrawResponseGraph(rect, false, levels, frequencies, 4, -60, 0, 20, 20000, colour, false);
    EXPECT_GT(ReadPixel(300, 200).r + ReadPixel(300, 199).r, 150);
    EXPECT_EQ(ReadPixel(300, 150).r, 0);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));

    // Filled: the area below the curve takes the colour, above stays black.
    dc.RenderSpectrumAnalyzerBackground(rect);
    dc.PSDrawResponseGraph(rect, false, levels, frequencies, 4, -60, 0, 20, 20000, colour, true);
    EXPECT_GT(ReadPixel(300, 250).r, 20);
    EXPECT_EQ(ReadPixel(300, 150).r, 0);
    GLint program = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    EXPECT_EQ(program, 0);

    // One sample draws a point when asked, and no line.
    dc.RenderSpectrumAnalyzerBackground(rect);
    float one[1] = {-30};
    float oneF[1] = {632.4555f};  // the middle of 20..20000 on the log axis
    dc.PSDrawResponseGraph(rect, true, one, oneF, 1, -60, 0, 20, 20000, colour, false);
    EXPECT_EQ(CountPixels(100, 100, 500, 300, [](const Rgba& c) { return c.r > 60; }), 0);
    EXPECT_GE(CountPixels(295, 195, 305, 205, [](const Rgba& c) { return c.g > 60; }), 1);
    EXPECT_EQ(CountPixels(100, 100, 290, 300, [](const Rgba& c) { return c.g > 60; }), 0);

    // Nothing outside the rectangle is touched.
    EXPECT_EQ(ReadPixel(99, 200), (Rgba{40, 40, 40, 255}));
}

TEST_F(SpectrumDrawTest, GridDrawsFrequencyAndLevelLinesAndLabels)
{
    TestResourceProvider provider;
    CFont scale, medium;
    scale.GetFont()->Create(const_cast<char*>(kVeraPath), 10);
    medium.GetFont()->Create(const_cast<char*>(kVeraPath), 16);
    provider.m_pScaleFont = scale.GetFont();
    provider.m_pMediumFont = medium.GetFont();
    CDC dc(nullptr);
    dc.SetTextColour(255, 255, 255, 255);
    CRect rect(100, 100, 500, 300);
    dc.RenderSpectrumAnalyzerGrid(rect, -60, 0, 20, 20000, true, true, true);
    // 1 kHz line: x = ln(50) x 400 / ln(1000), brighter than the others.
    const int x1k = 100 + int(std::log(50.0) * 400 / std::log(1000.0));
    EXPECT_GT(CountPixels(x1k - 1, 150, x1k + 2, 151, [](const Rgba& c) { return c.r > 0; }), 0);
    // Level lines at -10 ... -60 dB every 200/6 pixels.
    EXPECT_GT(CountPixels(300, 132, 301, 135, [](const Rgba& c) { return c.r > 0; }), 0);
    // Labels right of the rectangle and below it.
    EXPECT_GT(CountPixels(505, 100, 540, 300, [](const Rgba& c) { return c.r > 128; }), 20);
    EXPECT_GT(CountPixels(100, 305, 500, 330, [](const Rgba& c) { return c.r > 128; }), 20);
    EXPECT_EQ(dc.GetFont(), medium.GetFont());
    EXPECT_FALSE(glIsEnabled(GL_BLEND));

    ClearFrame(0, 0, 0);
    dc.RenderSpectrogramGrid(rect, 10.f, 800, 20, 20000);
    EXPECT_GT(CountPixels(300, 124, 301, 127, [](const Rgba& c) { return c.r > 0; }), 0);  // y = h/8
    EXPECT_GT(CountPixels(505, 100, 540, 300, [](const Rgba& c) { return c.r > 128; }), 20);
}
