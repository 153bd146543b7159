#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "FilterDesign.h"

namespace {

bool IsBypass(const biquad& b)
{
    const biquad bypass = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    return std::memcmp(&b, &bypass, sizeof b) == 0;
}

const float kSweep[] = {10.0f, 20.0f, 100.0f, 707.1f, 1000.0f, 1414.2f, 5000.0f, 20000.0f, 40000.0f, 47999.0f, 48000.0f};

class FilterDesign : public ::testing::Test {
protected:
    CFilter filter;
    biquad out = {9.0f, 9.0f, 9.0f, 9.0f, 9.0f};
    float dB(float freq) { return filter.fEvaluateFilter(freq, &out); }
};

TEST_F(FilterDesign, FlatGainGivesExactlyBypass)
{
    const float flatGains[] = {0.0f, 0.009f, -0.009f};
    for (float g : flatGains) {
        out = biquad{9.0f, 9.0f, 9.0f, 9.0f, 9.0f};
        filter.vCalcBellFilter(g, 1000.0f, 1.0f, out);
        EXPECT_TRUE(IsBypass(out)) << "bell " << g;
        for (int type = 1; type <= 3; ++type) {
            out = biquad{9.0f, 9.0f, 9.0f, 9.0f, 9.0f};
            filter.vCalcShelfFilter(g, type, 1000.0f, type == 2, out);
            EXPECT_TRUE(IsBypass(out)) << "shelf " << type << " " << g;
        }
        out = biquad{9.0f, 9.0f, 9.0f, 9.0f, 9.0f};
        filter.vCalcShelfFilter(g, 8, 1000.0f, 0.5f, false, out);
        EXPECT_TRUE(IsBypass(out)) << "shelf 8 " << g;
        for (float f : kSweep)
            EXPECT_EQ(dB(f), 0.0f) << f;
    }
    // Just outside the flat window a real section is designed.
    filter.vCalcBellFilter(0.02f, 1000.0f, 1.0f, out);
    EXPECT_FALSE(IsBypass(out));
}

TEST_F(FilterDesign, FullRangeIsItsGainEverywhere)
{
    filter.CalculateFullRangeFilter(-7.5f, out);
    for (float f : kSweep)
        EXPECT_NEAR(dB(f), -7.5f, 1e-4f) << f;
    filter.CalculateFullRangeFilter(0.0f, out);  // no flat test: b0 = 1 exactly
    EXPECT_TRUE(IsBypass(out));
}

TEST_F(FilterDesign, BellGoldenValues)
{
    filter.vCalcBellFilter(12.0f, 1000.0f, 1.0f, out);
    EXPECT_NEAR(dB(1000.0f), 12.0f, 0.01f);
    EXPECT_NEAR(dB(1000.0f / std::sqrt(2.0f)), 6.0f, 0.05f);
    EXPECT_NEAR(dB(1000.0f * std::sqrt(2.0f)), 6.0f, 0.05f);
    EXPECT_NEAR(dB(20.0f), 0.0f, 0.1f);
    // A cut mirrors the boost.
    filter.vCalcBellFilter(-12.0f, 1000.0f, 1.0f, out);
    EXPECT_NEAR(dB(1000.0f), -12.0f, 0.01f);
    EXPECT_NEAR(dB(1000.0f * std::sqrt(2.0f)), -6.0f, 0.05f);
}

TEST_F(FilterDesign, BellNearNyquistTakesTheCorrectedEdge)
{
    // Upper band edge past 24 kHz: the design still peaks at its gain and stays finite up to Nyquist.
    const float cases[][3] = {{9.0f, 18000.0f, 2.0f}, {-15.0f, 22000.0f, 1.0f}, {6.0f, 30000.0f, 3.0f}};
    for (const auto& c : cases) {
        filter.vCalcBellFilter(c[0], c[1], c[2], out);
        EXPECT_NEAR(dB(c[1]), c[0], 0.05f) << c[1];
        for (float f : kSweep)
            EXPECT_TRUE(std::isfinite(dB(f))) << c[1] << " at " << f;
    }
}

TEST_F(FilterDesign, ShelfGoldenValues)
{
    filter.vCalcShelfFilter(6.0f, 3, 1000.0f, false, out);
    EXPECT_NEAR(dB(20.0f), 6.0f, 0.1f);
    EXPECT_NEAR(dB(1000.0f), 5.4f, 0.1f);
    EXPECT_NEAR(dB(8000.0f), 1.1f, 0.1f);

    // Second form: at +9 dB the corner is 3 dB below the full gain; at +4 dB it is half the gain.
    filter.vCalcShelfFilter(9.0f, 8, 500.0f, 0.5f, false, out);
    EXPECT_NEAR(dB(500.0f), 6.0f, 0.1f);
    EXPECT_NEAR(dB(10.0f), 9.0f, 0.1f);
    filter.vCalcShelfFilter(4.0f, 8, 500.0f, 0.5f, false, out);
    EXPECT_NEAR(dB(500.0f), 2.0f, 0.1f);
    // Type 7 is always a high shelf.
    filter.vCalcShelfFilter(-9.0f, 7, 500.0f, 0.5f, false, out);
    EXPECT_NEAR(dB(500.0f), -6.0f, 0.1f);
    EXPECT_NEAR(dB(20000.0f), -9.0f, 0.1f);
    EXPECT_NEAR(dB(10.0f), 0.0f, 0.1f);
}

// Every shelf type tends to its gain on its own side and to 0 dB on the other; high mirrors low.
TEST_F(FilterDesign, ShelvesReachTheirGainOnTheirSide)
{
    const float gains[] = {-12.0f, -3.0f, 3.0f, 12.0f};
    for (int type = 1; type <= 3; ++type) {
        for (float g : gains) {
            filter.vCalcShelfFilter(g, type, 1000.0f, false, out);
            EXPECT_NEAR(dB(10.0f), g, 0.25f) << "low type " << type << " " << g;
            EXPECT_NEAR(dB(40000.0f), 0.0f, 0.35f) << "low type " << type << " " << g;
            filter.vCalcShelfFilter(g, type, 1000.0f, true, out);
            EXPECT_NEAR(dB(10.0f), 0.0f, 0.25f) << "high type " << type << " " << g;
            EXPECT_NEAR(dB(30000.0f), g, 0.6f) << "high type " << type << " " << g;
            for (float f : kSweep)
                EXPECT_TRUE(std::isfinite(dB(f)));
        }
    }
    const biquad before = out;
    filter.vCalcShelfFilter(6.0f, 5, 1000.0f, false, out);  // not a shelf type: unchanged
    EXPECT_EQ(0, std::memcmp(&before, &out, sizeof out));
    filter.vCalcShelfFilter(6.0f, 6, 1000.0f, 1.0f, false, out);
    EXPECT_EQ(0, std::memcmp(&before, &out, sizeof out));
}

TEST_F(FilterDesign, BandPassNotchAndVariableQ)
{
    filter.Calculate2ndOrderBP(2000.0f, 2.0f, out, 1.0f);
    EXPECT_NEAR(dB(2000.0f), 0.0f, 1e-3f);
    EXPECT_LT(dB(200.0f), -15.0f);
    filter.Calculate2ndOrderBP(2000.0f, 4.8f, out, 0.6f);  // side-chain: peak q^0.4
    EXPECT_NEAR(dB(2000.0f), 20.0f * std::log10(std::pow(4.8f, 0.4f)), 1e-3f);

    filter.CalculateNotchFilter(1000.0f, 1.0f, out);
    EXPECT_LT(dB(1000.0f), -60.0f);
    EXPECT_NEAR(dB(20.0f), 0.0f, 0.01f);

    filter.Calc2ndOrderFilterVarQ(1000.0f, 0.70710678f, 6, out);  // high-pass
    EXPECT_NEAR(dB(1000.0f), -3.01f, 0.02f);
    EXPECT_NEAR(dB(100.0f), -40.0f, 0.2f);
    filter.Calc2ndOrderFilterVarQ(1000.0f, 0.70710678f, 5, out);  // low-pass
    EXPECT_NEAR(dB(1000.0f), -3.01f, 0.02f);
    EXPECT_NEAR(dB(10000.0f), -40.0f, 1.0f);  // bilinear warping adds a little
    EXPECT_TRUE(std::isfinite(dB(48000.0f)));  // a zero at Nyquist stays drawable
    const biquad before = out;
    filter.Calc2ndOrderFilterVarQ(1000.0f, 1.0f, 4, out);
    EXPECT_EQ(0, std::memcmp(&before, &out, sizeof out));
}

TEST_F(FilterDesign, PassFiltersFromPrototypes)
{
    filter.CalcPassFilter(PassFilterConst[2], 1000.0f, false, out);  // first-order low-pass
    EXPECT_EQ(out.b2, 0.0f);
    EXPECT_EQ(out.a2, 0.0f);
    EXPECT_NEAR(dB(1000.0f), -3.01f, 0.02f);
    EXPECT_NEAR(dB(100.0f), 0.0f, 0.05f);

    filter.CalcPassFilter(PassFilterConst[0], 100.0f, true, out);  // 12 dB/octave Butterworth high-pass
    EXPECT_NEAR(dB(100.0f), -3.01f, 0.02f);
    EXPECT_NEAR(dB(25.0f), -24.1f, 0.2f);

    // Section-array design of a first-order slot equals the first-order design.
    biquad sections[4];
    filter.CalcPassFilterSections(500.0f, axHPF_BTW6dB, sections);
    biquad first;
    filter.CalcPassFilter(&axHPF_BTW6dB[0], 500.0f, false, first);
    for (float f : {50.0f, 500.0f, 5000.0f})
        EXPECT_NEAR(filter.fEvaluateFilter(f, &sections[0]), filter.fEvaluateFilter(f, &first), 1e-3f);
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(IsBypass(sections[i]));

    // Linkwitz-Riley 24: two Butterworth sections, -6 dB at the corner together.
    filter.CalcPassFilterSections(1000.0f, axLPF_LKR24dB, sections);
    EXPECT_NEAR(filter.fEvaluateFilter(1000.0f, &sections[0]) + filter.fEvaluateFilter(1000.0f, &sections[1]),
                -6.02f, 0.05f);
    EXPECT_TRUE(std::isfinite(filter.fEvaluateFilter(48000.0f, &sections[0])));
}

TEST_F(FilterDesign, PrototypeTables)
{
    EXPECT_EQ(PassFilterConst[1]->coeffs.den2, 2.57075f);
    EXPECT_EQ(PassFilterConst[1]->coeffs.num2, 2.57076f);
    EXPECT_EQ(cxBesselHPFSecondSection.coeffs.den1, 2.74014f);
    EXPECT_EQ(axLPF_BSL18dB[1].order, 1);
    EXPECT_EQ(axLPF_BSL18dB[1].coeffs.den0, 1.32268f);
    EXPECT_EQ(axHPF_BTW24dB[1].coeffs.den1, 1.84775f);
    EXPECT_EQ(axHPF_BTW24dB[2].order, 0);
    EXPECT_EQ(HighPassButterFilterConst[0]->order, 1);
    EXPECT_EQ(LowPassButterFilterConst[1]->coeffs.num0, 1.0f);
}

}  // namespace
