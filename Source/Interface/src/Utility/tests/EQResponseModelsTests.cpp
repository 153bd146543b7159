#include <gtest/gtest.h>

#include <cmath>

#include "ControlLaws.h"
#include "EQResponseModels.h"

namespace {

// Bring a model up to date the way its owners do before drawing.
template <class Model>
void Refresh(Model& model)
{
    model.GeneralRecalculate();
    model.GetFreqResponses();
}

TEST(TavikEQ, SameKnobPositionMarksChangedOnce)
{
    CTavikEQ eq;
    eq.Initialise();
    EXPECT_TRUE(eq.m_bRecalculate);
    Refresh(eq);
    EXPECT_FALSE(eq.m_bRecalculate);
    EXPECT_FALSE(eq.m_bResponsesChanged);

    eq.SetGainPos(0.8f, 1);
    EXPECT_TRUE(eq.m_bRecalculate);
    EXPECT_TRUE(eq.m_bResponsesChanged);
    EXPECT_FLOAT_EQ(eq.GetGain(1), CControlLaws::KnobPosToEQGain(0.8f, false));
    Refresh(eq);
    eq.SetGainPos(0.8f, 1);
    eq.SetFreqPos(eq.GetFilterFrequency(0) == 16.0f ? 0.0f : 0.3f, 0);
    Refresh(eq);
    eq.SetFreqPos(0.3f, 0);
    eq.SetBWPos(CControlLaws::KnobPosToEQBandwidth(eq.GetBandwidth(2), true), 2);
    eq.SetEQMode(2, 0);
    eq.SetHighShelfMode(true, 3);
    EXPECT_FALSE(eq.m_bRecalculate);
    EXPECT_FALSE(eq.m_bResponsesChanged);
}

TEST(TavikEQ, CachesAreKeptUntilAChangeThenEmptiedForEveryBand)
{
    CTavikEQ eq;
    eq.Initialise();
    for (int band = 0; band < 4; ++band)
        eq.SetGainPos(0.7f, band);
    Refresh(eq);
    for (int band = 0; band < 4; ++band)
        for (float f : {100.0f, 1000.0f, 10000.0f})
            eq.GetCachedFilterResponse(band, f);
    const float before = eq.GetCachedFilterResponse(2, 1000.0f);

    eq.GeneralRecalculate();  // nothing pending: caches stay
    for (int band = 0; band < 4; ++band)
        EXPECT_EQ(eq.m_aCaches[band].size(), 3u);

    eq.SetGainPos(0.9f, 2);
    eq.GeneralRecalculate();
    for (int band = 0; band < 4; ++band)
        EXPECT_TRUE(eq.m_aCaches[band].empty());
    const float after = eq.GetCachedFilterResponse(2, 1000.0f);
    EXPECT_NE(before, after);
    EXPECT_EQ(after, eq.GetFilterResponse(2, 1000.0f));
}

TEST(TavikEQ, BandsDrawTheirDesigns)
{
    CTavikEQ eq;
    eq.Initialise();
    const float freqPos = CControlLaws::KnobPosToEQUpperMidFreq(1000.0f, true);
    eq.SetFreqPos(freqPos, 2);
    eq.SetGainPos(CControlLaws::KnobPosToEQGain(12.0f, true), 2);
    eq.SetBWPos(CControlLaws::KnobPosToEQBandwidth(1.0f, true), 2);
    // Treble band as a high shelf (type 3), bass band as a low shelf.
    eq.SetEQMode(3, 3);
    eq.SetGainPos(1.0f, 3);
    eq.SetEQMode(0, 3);
    eq.SetGainPos(0.0f, 0);
    Refresh(eq);
    EXPECT_NEAR(eq.GetCachedFilterResponse(2, 1000.0f), 12.0f, 0.05f);
    EXPECT_NEAR(eq.GetCachedFilterResponse(3, 40000.0f), 16.23f, 0.6f);
    EXPECT_NEAR(eq.GetCachedFilterResponse(3, 20.0f), 0.0f, 0.2f);
    EXPECT_NEAR(eq.GetCachedFilterResponse(0, 10.0f), -16.23f, 0.3f);
    EXPECT_NEAR(eq.GetCachedFilterResponse(1, 1000.0f), 0.0f, 0.0f);  // flat band: bypass
    // Full-range mode: gain only.
    eq.SetEQMode(1, CFilter::enFullRange);
    eq.SetGainPos(0.25f, 1);
    Refresh(eq);
    EXPECT_NEAR(eq.GetCachedFilterResponse(1, 50.0f), CControlLaws::KnobPosToEQGain(0.25f, false), 1e-3f);
    EXPECT_EQ(eq.GetPixelResponse(3, 7), 0);
}

TEST(DynamicEQ, StaticInstanceShowsTheMaximumGainChange)
{
    CDynamicEQFilter stat(false);
    stat.Initialise();
    stat.SetFreqPos(0.5f, 1);
    EXPECT_NEAR(stat.GetFilterFrequency(1), 40.0f * std::exp(6.1092f * 0.5f), 1e-2f);
    stat.SetRatioPos(0.2f, 1);
    stat.SetAboveBelow(false, 1);
    stat.SetBWPos(0.5f, 1);
    Refresh(stat);
    EXPECT_NEAR(stat.GetCachedFilterResponse(1, stat.GetFilterFrequency(1)), -26.0f, 0.05f);

    stat.SetRatioPos(0.8f, 1);
    stat.SetAboveBelow(true, 1);
    Refresh(stat);
    EXPECT_FLOAT_EQ(stat.GetGain(1), 14.0f);
    EXPECT_NEAR(stat.GetCachedFilterResponse(1, stat.GetFilterFrequency(1)), 14.0f, 0.05f);

    // The bandwidth follows the detection Q scaled for the maximum gain change.
    const float qd = CDynamicEQFilter::polynomial(0.5f, CDynamicEQFilter::det_bw_factors, 3);
    const float s = CDynamicEQFilter::polynomial(14.0f, CDynamicEQFilter::cpfQScaleTables[1], 3);
    stat.SetBWPos(0.5f, 1);
    EXPECT_NEAR(stat.GetBandwidth(1), 2.0 / std::log(2.0) * CDynamicEQFilter::asinh(1.0 / (2.0 * s * qd)), 1e-5);
}

TEST(DynamicEQ, DynamicInstanceFollowsTheMeter)
{
    CDynamicEQFilter live(true);
    live.Initialise();
    live.SetRatioPos(0.8f, 0);
    EXPECT_FLOAT_EQ(live.GetGain(0), 0.0f);  // the live curve only moves with the meter
    live.SetBWPos(0.3f, 0);
    live.SetGRMeterIndB(5.0f, 0);
    Refresh(live);
    EXPECT_FLOAT_EQ(live.GetGain(0), 5.0f);
    EXPECT_NEAR(live.GetCachedFilterResponse(0, live.GetFilterFrequency(0)), 5.0f, 0.05f);
    const float scale = CDynamicEQFilter::polynomial(5.0f, CDynamicEQFilter::cpfQScaleTables[1], 3);
    const float qd = CDynamicEQFilter::polynomial(0.3f, CDynamicEQFilter::det_bw_factors, 3);
    EXPECT_NEAR(live.GetBandwidth(0), 2.0 / std::log(2.0) * CDynamicEQFilter::asinh(1.0 / (2.0 * scale * qd)), 1e-5);

    EXPECT_NEAR(CDynamicEQFilter::asinh(-0.5), std::asinh(-0.5), 1e-12);
    EXPECT_NEAR(CDynamicEQFilter::asinh(2.0), std::asinh(2.0), 1e-12);
}

TEST(OutputEQ, SteepLowCutDrawsBandZeroFlatAndDoublesBandOne)
{
    CTavikOutputEQ eq;
    eq.Initialise();
    eq.SetGainPos(0.9f, 0);
    eq.SetFreqPos(CControlLaws::KnobPosToOutputEQFreq(100.0f, true), 1);
    eq.SetEQMode(1, 1);
    EXPECT_TRUE(eq.m_bSteepLowCut);
    EXPECT_EQ(eq.m_aBands[1].m_eMode, COutputParametricEQ::enPassSecondOrder);
    Refresh(eq);
    for (float f : {20.0f, 100.0f, 1000.0f})
        EXPECT_EQ(eq.GetCachedFilterResponse(0, f), 0.0f);
    const float at25 = eq.GetCachedFilterResponse(1, 25.0f);
    const float at12 = eq.GetCachedFilterResponse(1, 12.5f);
    EXPECT_NEAR(at25 - at12, 24.0f, 0.5f);  // 24 dB per octave
    EXPECT_NEAR(eq.GetCachedFilterResponse(1, 100.0f), -6.02f, 0.05f);

    // Back to a bell: the flag clears and band 0 draws again.
    eq.SetEQMode(1, 0);
    EXPECT_FALSE(eq.m_bSteepLowCut);
    Refresh(eq);
    EXPECT_GT(eq.GetCachedFilterResponse(0, 1000.0f), 1.0f);
}

TEST(OutputEQ, ModeTranslationAndShelfFrequencyCap)
{
    CTavikOutputEQ eq;
    eq.Initialise();
    struct Case {
        int band, mode, stored;
    };
    const Case cases[] = {{0, 1, 1}, {0, 3, 3}, {0, 7, 0}, {5, 2, 2}, {5, 4, 0},
                          {1, 2, 0}, {2, 1, 0}, {3, 3, 0}, {4, 2, 0}};
    for (const Case& c : cases) {
        eq.SetEQMode(c.band, c.mode);
        EXPECT_EQ(eq.m_aBands[c.band].m_eMode, c.stored) << c.band << " " << c.mode;
    }
    eq.SetEQMode(0, 1);
    eq.SetFreqPos(1.0f, 0);
    EXPECT_FLOAT_EQ(eq.GetFilterFrequency(0), 13000.0f);
    eq.SetFreqPos(1.0f, 5);
    EXPECT_NEAR(eq.GetFilterFrequency(5), 25000.0f, 0.1f);
    eq.SetEQMode(0, 0);
    eq.SetFreqPos(1.0f, 0);
    EXPECT_NEAR(eq.GetFilterFrequency(0), 25000.0f, 0.1f);

    // Modes 2 and 3 are Butterworth pass filters: high-pass on bands 0-1, low-pass above.
    eq.SetEQMode(0, 2);
    eq.SetFreqPos(CControlLaws::KnobPosToOutputEQFreq(1000.0f, true), 0);
    eq.SetEQMode(5, 3);
    eq.SetFreqPos(CControlLaws::KnobPosToOutputEQFreq(1000.0f, true), 5);
    Refresh(eq);
    EXPECT_NEAR(eq.GetCachedFilterResponse(0, 10.0f), -40.0f, 0.5f);   // 6 dB/octave, 100x below
    EXPECT_NEAR(eq.GetCachedFilterResponse(5, 10000.0f), -40.0f, 1.0f);  // 12 dB/octave, 10x above
}

TEST(PassFilters, SlopesAndBypass)
{
    CTavikPassFilters pass;
    pass.Initialise();
    Refresh(pass);
    for (float f : {10.0f, 1000.0f, 20000.0f, 48000.0f}) {
        EXPECT_EQ(pass.GetCachedFilterResponse(0, f), 0.0f);
        EXPECT_EQ(pass.GetCachedFilterResponse(1, f), 0.0f);
    }
    pass.SetIn(true, 0);
    pass.SetIn(true, 1);
    pass.SetFreqPos(CControlLaws::KnobPosToHPFreq(100.0f, true), 0);
    pass.SetFreqPos(CControlLaws::KnobPosToLPFreq(2000.0f, true), 1);
    Refresh(pass);
    EXPECT_NEAR(pass.GetCachedFilterResponse(0, 100.0f), -3.01f, 0.03f);
    EXPECT_NEAR(pass.GetCachedFilterResponse(0, 12.5f) - pass.GetCachedFilterResponse(0, 25.0f), -12.0f, 0.3f);
    EXPECT_NEAR(pass.GetCachedFilterResponse(1, 2000.0f), -3.01f, 0.03f);
    EXPECT_NEAR(pass.GetCachedFilterResponse(1, 4000.0f), -6.99f, 0.1f);  // first order: 6 dB/octave

    pass.SetSlope(true, 0);
    pass.SetSlope(true, 1);
    Refresh(pass);
    EXPECT_NEAR(pass.GetCachedFilterResponse(0, 6.25f) - pass.GetCachedFilterResponse(0, 12.5f), -24.0f, 0.5f);
    EXPECT_NEAR(pass.GetCachedFilterResponse(1, 2000.0f), -3.01f, 0.03f);
    EXPECT_NEAR(pass.GetCachedFilterResponse(1, 4000.0f), -12.3f, 0.2f);  // second order: 12 dB/octave
    EXPECT_NEAR(pass.GetCachedFilterResponse(1, 48000.0f), -200.0f, 1.0f);  // finite at Nyquist

    pass.SetFreqPosFullRange(1.0f, 0);
    EXPECT_NEAR(pass.GetFilterFrequency(0), 20000.0f, 0.1f);
    pass.SetIn(false, 0);
    Refresh(pass);
    EXPECT_EQ(pass.GetCachedFilterResponse(0, 100.0f), 0.0f);
}

TEST(SidechainFilter, BandPassAtItsWidth)
{
    CTavikSidechainFilters sc;
    sc.Initialise();
    EXPECT_FLOAT_EQ(sc.GetFilterFrequency(), 100.0f);
    Refresh(sc);
    EXPECT_EQ(sc.GetCachedFilterResponse(0, 100.0f), 0.0f);
    sc.SetIn(true);
    sc.SetWidthPos(2);
    sc.SetFreqPos(CControlLaws::KnobPosToSidechainFreq(2000.0f, true));
    Refresh(sc);
    EXPECT_NEAR(sc.GetCachedFilterResponse(3, sc.GetFilterFrequency(7)), 20.0f * std::log10(std::pow(4.8f, 0.4f)),
                0.02f);
    sc.SetWidthPos(9);  // out of range: the widest setting
    EXPECT_EQ(sc.m_nWidth, 2);
    EXPECT_FALSE(sc.m_bRecalculate);
}

TEST(TenBandEQ, ModesAndPassBands)
{
    CTavik10BandEQ eq;
    eq.Initialise();
    EXPECT_EQ(eq.m_nLowPassMode, 19);
    EXPECT_FLOAT_EQ(eq.m_fLowPassFrequency, 20000.0f);

    eq.SetFreqPos(CControlLaws::KnobPosToConstrainedEQFreq(1000.0f, true), 0);
    eq.SetGainPos(CControlLaws::KnobPosToEQGain(-9.0f, true), 0);
    eq.SetEQMode(1, CParametric10BandEQ::enBandPass);
    eq.SetFreqPos(CControlLaws::KnobPosToConstrainedEQFreq(2000.0f, true), 1);
    eq.SetEQMode(2, CParametric10BandEQ::enNotch);
    eq.SetFreqPos(CControlLaws::KnobPosToConstrainedEQFreq(500.0f, true), 2);
    eq.SetEQMode(10, CParametric10BandEQ::enHPFFirst + 1);  // Butterworth 12 dB/octave high-pass
    eq.SetFreqPos(CControlLaws::KnobPosToOutputEQFreq(100.0f, true), 10);
    eq.SetEQMode(11, CParametric10BandEQ::enLPFFirst + 5);  // Linkwitz-Riley 24: first section drawn
    eq.SetFreqPos(CControlLaws::KnobPosToOutputEQFreq(8000.0f, true), 11);
    EXPECT_NEAR(eq.m_fLowPassFrequency, 8000.0f, 0.5f);
    eq.SetEQMode(3, 40);  // unknown mode: records unchanged
    Refresh(eq);
    EXPECT_FALSE(eq.m_bRecalculate);
    EXPECT_NEAR(eq.GetCachedFilterResponse(0, 1000.0f), -9.0f, 0.05f);
    EXPECT_NEAR(eq.GetCachedFilterResponse(1, 2000.0f), 0.0f, 0.01f);
    EXPECT_LT(eq.GetCachedFilterResponse(2, 500.0f), -40.0f);
    EXPECT_NEAR(eq.GetCachedFilterResponse(10, 100.0f), -3.01f, 0.03f);
    EXPECT_NEAR(eq.GetCachedFilterResponse(11, 8000.0f), -3.01f, 0.03f);
    EXPECT_EQ(eq.GetCachedFilterResponse(3, 1000.0f), 0.0f);

    // The stored bandwidth keeps its value; only the design uses the derived Q.
    eq.SetBWPos(0.25f, 1);
    EXPECT_FLOAT_EQ(eq.GetBandwidth(1), CControlLaws::KnobPosToEQBandwidth(0.25f, false));
    EXPECT_TRUE(eq.m_bResponsesChanged);
    eq.GetFreqResponses();  // the ten-band model acknowledges the redesign too
    EXPECT_FALSE(eq.m_bRecalculate);
}

TEST(TenBandEQ, EveryPassModeIsDrawable)
{
    for (int mode = CParametric10BandEQ::enHPFFirst; mode <= CParametric10BandEQ::enLastMode; ++mode) {
        CParametric10BandEQ band;
        params_wr_band_t params = {0.0f, 1000.0f, 1.0f, mode};
        band.vSetParams(&params);
        const bool highPass = mode < CParametric10BandEQ::enLPFFirst;
        const float far = highPass ? 20.0f : 20000.0f;
        const float near = highPass ? 20000.0f : 20.0f;
        EXPECT_LT(band.fEvaluateFilter(far), -20.0f) << mode;
        EXPECT_NEAR(band.fEvaluateFilter(near), 0.0f, 0.5f) << mode;
        for (float f : {1.0f, 1000.0f, 47999.0f, 48000.0f})
            EXPECT_TRUE(std::isfinite(band.fEvaluateFilter(f))) << mode << " at " << f;
    }
}

}  // namespace
