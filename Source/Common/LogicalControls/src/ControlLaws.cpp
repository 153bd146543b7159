// The control laws: positions 0..1 to engineering units and back, and the pan laws.
#include "ControlLaws.h"

#include <cassert>
#include <cmath>

// Breakpoint tables. The last breakpoint is repeated so that a forward conversion at position 1 can
// read one value past the last segment.
const float acfFaderLawTable[17 + 1] = {-100.0f, -70.0f, -50.0f, -40.0f, -30.0f, -25.0f, -20.0f, -15.0f, -10.0f,
                                        -7.5f,   -5.0f,  -2.5f,  0.0f,   2.5f,   5.0f,   7.5f,   10.0f,  10.0f};
const float acfLogFaderLawTable[17 + 1] = {-100.0f, -92.5f, -85.0f, -80.0f, -75.0f, -70.0f, -70.0f, -60.0f, -49.0f,
                                           -40.0f,  -32.0f, -27.0f, -17.0f, -8.5f,  -4.0f,  2.0f,   10.0f,  10.0f};
const float acfBusSendTable[13 + 1] = {-100.0f, -50.0f, -30.0f, -20.0f, -15.0f, -10.0f, -6.0f,
                                       -3.0f,   0.0f,   2.0f,   4.0f,   5.0f,   6.0f,   6.0f};
const float acfGateAttackLawTable[4 + 1] = {0.00002f, 0.001f, 0.006f, 0.02f, 0.02f};
const float acfCompAttackLawTable[4 + 1] = {0.0002f, 0.001f, 0.006f, 0.02f, 0.02f};
const float acfGateReleaseLawTable[4 + 1] = {0.002f, 0.1f, 0.6f, 2.0f, 2.0f};
const float acfCompReleaseLawTable[4 + 1] = {0.05f, 0.2f, 0.8f, 3.0f, 3.0f};
const float acfGateRangeLawTable[4 + 1] = {-100.0f, -30.0f, -10.0f, 0.0f, 0.0f};
const float acfPresenceLawTable[7 + 1] = {-100.0f, -20.0f, -16.0f, -12.0f, -8.0f, -5.5f, -3.0f, -3.0f};
const float acfSubLevelLawTable[4 + 1] = {-100.0f, -10.0f, -3.0f, 0.0f, 0.0f};

// Inverse EQ gain segments: a, b, c, lower gain bound, upper gain bound.
const stEQGainInvCoeffs astEQGainBoostInvCoeffs[4] = {
    {0.000451292f, 0.0160817f, 0.5f, 0.01993375f, 9.721533f},
    {0.0018142f, -0.0103517f, 0.629643f, 9.721533f, 13.727856f},
    {0.00829132f, -0.188903f, 1.86057f, 13.727856f, 15.702611f},
    {0.0758995f, -2.31244f, 18.5369f, 15.702611f, 16.232965f},
};
const stEQGainInvCoeffs astEQGainCutInvCoeffs[4] = {
    {-0.00045129f, 0.0160817f, 0.5f, -9.721528f, -0.01993f},
    {-0.0018142f, -0.0103517f, 0.370357f, -13.727851f, -9.721528f},
    {-0.00829133f, -0.188903f, -0.860575f, -15.702606f, -13.727851f},
    {-0.0632084f, -1.90607f, -14.2843f, -16.23296f, -15.702606f},
};

const float acfEQBandFreqScale[4] = {std::log(25.0f), std::log(25.0f), std::log(25.0f), std::log(25.0f)};
const float acfEQBandInvFreqScale[4] = {1.0f / std::log(25.0f), 1.0f / std::log(25.0f), 1.0f / std::log(25.0f),
                                        1.0f / std::log(25.0f)};
const float ANALYZER_FFT_SIZE_SCALE = std::log(128.0f);
const float OUTPUT_EQ_FREQ_SCALE = std::log(1562.5f);
const float CONSTRND_EQ_FREQ_SCALE = std::log(800.0f);

const float cfLawdB[3] = {-3.0f, -4.5f, -6.0f};

namespace {

// Clamp to [low, high]; a value that is not a number goes to the low end, so that no law indexes or
// searches a table with it.
inline float ClampF(float value, float low, float high)
{
    if (!(value >= low))
        return low;
    if (value > high)
        return high;
    return value;
}

inline float Cap(float x) { return x < 1.0f ? x : 1.0f; }

inline float Linear(float value, bool inverse, float offset, float slope, float low, float high)
{
    if (!inverse)
        return offset + slope * value;
    value = ClampF(value, low, high);
    return (value - offset) * (1.0f / slope);
}

// Linear law whose range starts at 0: a value below the range is position 0.
inline float LinearFromZero(float value, bool inverse, float slope, float high)
{
    if (!inverse)
        return slope * value;
    if (!(value > 0.0f))
        return 0.0f;
    value = ClampF(value, 0.0f, high);
    return value * (1.0f / slope);
}

inline float Logarithmic(float value, bool inverse, float low, float high, float lnR, float invLnR)
{
    if (!inverse)
        return low * std::exp(value * lnR);
    value = ClampF(value, low, high);
    return std::log(value * (1.0f / low)) * invLnR;
}

inline float LogarithmicPerCall(float value, bool inverse, float low, float high)
{
    const float lnR = std::log(high / low);
    return Logarithmic(value, inverse, low, high, lnR, 1.0f / lnR);
}

// The pan curve for a law attenuation of L dB: f(0) = 0, f(1) = 1, f(0.5) = 10^(L/20).
struct PanCurve {
    float k;
    explicit PanCurve(float lawdB) : k(2.0f - 4.0f * std::pow(10.0f, lawdB / 20.0f)) {}
    float operator()(float t) const { return (1.0f - k) * t + k * t * t; }
};

}  // namespace

float CControlLaws::PicewiseLinearInterpolate(float value, bool inverse, const float* table, int numBreakPoints)
{
    const int last = numBreakPoints - 1;
    if (!inverse) {
        // The index stays within the table: a position outside 0..1 reads the end breakpoints.
        const float position = ClampF(value, 0.0f, 1.0f);
        const float s = position * static_cast<float>(last);
        const int i = static_cast<int>(std::floor(s));
        return table[i] + (table[i + 1] - table[i]) * (s - static_cast<float>(i));
    }
    value = ClampF(value, table[0], table[last]);
    int nIdx = 1;
    while (nIdx < numBreakPoints && !(value <= table[nIdx]))
        ++nIdx;
    assert(nIdx < numBreakPoints && "nIdx < nNumBreakPoints");
    if (nIdx >= numBreakPoints)
        return 1.0f;
    const float lo = table[nIdx - 1];
    const float hi = table[nIdx];
    return (static_cast<float>(nIdx - 1) + (value - lo) / (hi - lo)) / static_cast<float>(last);
}

// Linear laws.
float CControlLaws::KnobPosToGainTrim(float v, bool inv) { return Linear(v, inv, -40.0f, 60.0f, -40.0f, 20.0f); }
float CControlLaws::KnobPosToInputDelay(float v, bool inv) { return LinearFromZero(v, inv, 0.05f, 0.05f); }
float CControlLaws::KnobPosToMeterDelay(float v, bool inv)
{
    if (inv && v > 0.5f)
        return 1.0f;
    return LinearFromZero(v, inv, 0.5f, 0.5f);
}
float CControlLaws::KnobPosToMeterAttack(float v, bool inv) { return LinearFromZero(v, inv, 0.01f, 0.01f); }
float CControlLaws::KnobPosToMeterDecay(float v, bool inv) { return Linear(v, inv, 0.01f, 1.99f, 0.01f, 2.0f); }
float CControlLaws::KnobPosToPeakHoldTime(float v, bool inv) { return LinearFromZero(v, inv, 3.1f, 3.1f); }
float CControlLaws::KnobPosToMakeUpGain(float v, bool inv) { return LinearFromZero(v, inv, 24.0f, 24.0f); }
float CControlLaws::KnobPosToCompThreshold(float v, bool inv) { return Linear(v, inv, -50.0f, 75.0f, -50.0f, 25.0f); }
float CControlLaws::KnobPosToGateThreshold(float v, bool inv) { return Linear(v, inv, -50.0f, 75.0f, -50.0f, 25.0f); }
float CControlLaws::KnobPosToHysteresis(float v, bool inv) { return Linear(v, inv, 1.0f, 9.0f, 1.0f, 10.0f); }
float CControlLaws::KnobPosToSoftClip(float v, bool inv) { return LinearFromZero(v, inv, 24.0f, 24.0f); }
float CControlLaws::KnobPosToKnee(float v, bool inv) { return Linear(v, inv, 4.0f, 36.0f, 4.0f, 40.0f); }
float CControlLaws::KnobPosToSidechainQ(float v, bool inv)
{
    return Linear(v, inv, 4.8003f, -4.1336f, 0.6667f, 4.8003f);
}
float CControlLaws::KnobPosToCompHoldTime(float v, bool inv) { return LinearFromZero(v, inv, 0.01f, 0.01f); }
float CControlLaws::KnobPosToTransient(float v, bool inv) { return Linear(v, inv, -6.0f, 12.0f, -6.0f, 6.0f); }
float CControlLaws::KnobPosToBusTrim(float v, bool inv) { return Linear(v, inv, -12.0f, 18.0f, -12.0f, 6.0f); }
float CControlLaws::KnobPosToBusDelay(float v, bool inv)
{
    if (inv && v > 0.5f)
        return 1.0f;
    return LinearFromZero(v, inv, 0.5f, 0.5f);
}
float CControlLaws::KnobPosToGEQGain(float v, bool inv) { return Linear(v, inv, -12.0f, 24.0f, -12.0f, 12.0f); }
float CControlLaws::KnobPosToTalkMicComp(float v, bool inv) { return LinearFromZero(v, inv, 20.0f, 20.0f); }
float CControlLaws::KnobPosToDSPMuteTimeout(float v, bool inv)
{
    return Linear(v, inv, 10.0f, 590.0f, 10.0f, 600.0f);
}

// Logarithmic laws.
float CControlLaws::KnobPosToOutputEQFreq(float v, bool inv)
{
    return Logarithmic(v, inv, 16.0f, 25000.0f, OUTPUT_EQ_FREQ_SCALE, 1.0f / OUTPUT_EQ_FREQ_SCALE);
}
float CControlLaws::KnobPosToConstrainedEQFreq(float v, bool inv)
{
    return Logarithmic(v, inv, 20.0f, 16000.0f, CONSTRND_EQ_FREQ_SCALE, 1.0f / CONSTRND_EQ_FREQ_SCALE);
}
float CControlLaws::KnobPosToAnalyzerFFTSize(float v, bool inv)
{
    return Logarithmic(v, inv, 512.0f, 65536.0f, ANALYZER_FFT_SIZE_SCALE, 1.0f / ANALYZER_FFT_SIZE_SCALE);
}
float CControlLaws::KnobPosToEQBassFreq(float v, bool inv)
{
    return Logarithmic(v, inv, 16.0f, 400.0f, acfEQBandFreqScale[0], acfEQBandInvFreqScale[0]);
}
float CControlLaws::KnobPosToEQLowMidFreq(float v, bool inv)
{
    return Logarithmic(v, inv, 80.0f, 2000.0f, acfEQBandFreqScale[1], acfEQBandInvFreqScale[1]);
}
float CControlLaws::KnobPosToEQUpperMidFreq(float v, bool inv)
{
    return Logarithmic(v, inv, 320.0f, 8000.0f, acfEQBandFreqScale[2], acfEQBandInvFreqScale[2]);
}
float CControlLaws::KnobPosToEQTrebleFreq(float v, bool inv)
{
    return Logarithmic(v, inv, 1000.0f, 25000.0f, acfEQBandFreqScale[3], acfEQBandInvFreqScale[3]);
}
float CControlLaws::KnobPosToEQBandwidth(float v, bool inv) { return LogarithmicPerCall(v, inv, 0.251f, 5.31f); }
float CControlLaws::KnobPosToHPFreq(float v, bool inv) { return LogarithmicPerCall(v, inv, 10.0f, 400.0f); }
float CControlLaws::KnobPosToLPFreq(float v, bool inv) { return LogarithmicPerCall(v, inv, 2000.0f, 20000.0f); }
float CControlLaws::KnobPosToFullRangeFreq(float v, bool inv) { return LogarithmicPerCall(v, inv, 20.0f, 20000.0f); }
float CControlLaws::KnobPosToSidechainFreq(float v, bool inv) { return LogarithmicPerCall(v, inv, 50.0f, 15000.0f); }
float CControlLaws::KnobPosToGEQLPFreq(float v, bool inv) { return LogarithmicPerCall(v, inv, 2000.0f, 20000.0f); }
float CControlLaws::KnobPosToGEQHPFreq(float v, bool inv) { return LogarithmicPerCall(v, inv, 20.0f, 500.0f); }
float CControlLaws::KnobPosToGEQLowNotchFreq(float v, bool inv) { return LogarithmicPerCall(v, inv, 20.0f, 2000.0f); }
float CControlLaws::KnobPosToGEQHighNotchFreq(float v, bool inv)
{
    return LogarithmicPerCall(v, inv, 200.0f, 20000.0f);
}
float CControlLaws::KnobPosToTGFrequency(float v, bool inv) { return LogarithmicPerCall(v, inv, 50.0f, 5000.0f); }
float CControlLaws::KnobPosToRatio(float v, bool inv)
{
    const float lnR = std::log(0.04f);
    if (!inv)
        return 25.0f * std::exp(v * lnR);
    v = ClampF(v, 1.0f, 25.0f);
    return std::log(v * 0.04f) / lnR;
}
float CControlLaws::KnobPosToAnalyzerFreq(float value, float low, float high, bool inverse)
{
    return LogarithmicPerCall(value, inverse, low, high);
}

// Breakpoint-table laws.
float CControlLaws::FaderPosToLevel(float v, bool inv) { return PicewiseLinearInterpolate(v, inv, acfFaderLawTable, 17); }
float CControlLaws::LogFaderPosToLevel(float v, bool inv)
{
    return PicewiseLinearInterpolate(v, inv, acfLogFaderLawTable, 17);
}
float CControlLaws::KnobPosToSendLevel(float v, bool inv)
{
    return PicewiseLinearInterpolate(v, inv, acfBusSendTable, 13);
}
float CControlLaws::KnobPosToGateAttackTime(float v, bool inv)
{
    return PicewiseLinearInterpolate(v, inv, acfGateAttackLawTable, 4);
}
float CControlLaws::KnobPosToCompAttackTime(float v, bool inv)
{
    return PicewiseLinearInterpolate(v, inv, acfCompAttackLawTable, 4);
}
float CControlLaws::KnobPosToGateReleaseTime(float v, bool inv)
{
    return PicewiseLinearInterpolate(v, inv, acfGateReleaseLawTable, 4);
}
float CControlLaws::KnobPosToHoldTime(float v, bool inv)
{
    return PicewiseLinearInterpolate(v, inv, acfGateReleaseLawTable, 4);
}
float CControlLaws::KnobPosToCompReleaseTime(float v, bool inv)
{
    return PicewiseLinearInterpolate(v, inv, acfCompReleaseLawTable, 4);
}
float CControlLaws::KnobPosToRange(float v, bool inv)
{
    return PicewiseLinearInterpolate(v, inv, acfGateRangeLawTable, 4);
}
float CControlLaws::KnobPosToPresence(float v, bool inv)
{
    return PicewiseLinearInterpolate(v, inv, acfPresenceLawTable, 7);
}
float CControlLaws::KnobPosToSubLevel(float v, bool inv)
{
    return PicewiseLinearInterpolate(v, inv, acfSubLevelLawTable, 4);
}

float CControlLaws::KnobPosToEQGain(float value, bool inverse)
{
    if (!inverse) {
        if (value > 0.5f)
            return -53.606434f * value * value + 112.83572f * value - 42.996315f;
        if (value < 0.5f)
            return 53.60644f * value * value + 5.62284f * value - 16.23296f;
        return 0.0f;
    }
    const float g = ClampF(value, -16.23296f, 16.232965f);
    if (g == 0.0f)
        return 0.5f;
    if (g > 0.0f && g <= 0.01993375f)
        return 0.5f;
    if (g < 0.0f && g >= -0.01993f)
        return 0.5f;
    const stEQGainInvCoeffs* segments = g > 0.0f ? astEQGainBoostInvCoeffs : astEQGainCutInvCoeffs;
    int nIdx = 0;
    if (g > 0.0f) {
        while (nIdx < 4 && !(segments[nIdx].upper >= g))
            ++nIdx;
    } else {
        while (nIdx < 4 && !(segments[nIdx].lower <= g))
            ++nIdx;
    }
    assert(nIdx < 4 && "nIdx < (4)");
    if (nIdx >= 4)
        nIdx = 3;
    const stEQGainInvCoeffs& s = segments[nIdx];
    const float position = s.a * g * g + s.b * g + s.c;
    return ClampF(position, 0.0f, 1.0f);
}

float CControlLaws::KnobPosToMicSplitGain(float value, bool) { return value; }
float CControlLaws::PosToFloat(float value, bool) { return value; }
float CControlLaws::RotaryToIFXParam(float value, bool) { return ClampF(value, 0.0f, 1.0f); }

float CControlLaws::FaderPosTodBRange(float position, float lowdB, float highdB)
{
    return lowdB + (highdB - lowdB) * position;
}

void CControlLaws::LRPanLaw(float pan, float lawdB, float& left, float& right)
{
    const PanCurve f(lawdB);
    left = Cap(f(1.0f - pan));
    right = Cap(f(pan));
}

void CControlLaws::LCRPanLaw(float pan, float lawdB, float& left, float& centre, float& right)
{
    const PanCurve f(lawdB);
    left = Cap(f(std::fmax(0.0f, 1.0f - 2.0f * pan)));
    right = Cap(f(std::fmax(0.0f, 2.0f * pan - 1.0f)));
    centre = Cap(f(2.0f * std::fmin(pan, 1.0f - pan)));
}

void CControlLaws::SurroundPanLaw(const stSurroundControls& c, enSurroundModes mode, stSurroundGains& out, bool decibels)
{
    out.m_bZOZIn = c.m_bZOZIn;
    if (mode < enSurroundModeFourSpeaker || mode > enSurroundModeLast) {
        // The stereo mode (and anything unknown) has no surround feeds: silence every speaker.
        const float off = decibels ? -100.0f : 0.0f;
        out.m_fFrontLeft = out.m_fFrontRight = out.m_fCentre = out.m_fRearLeft = out.m_fRearRight = off;
        out.m_fSub = decibels ? -100.0f : std::pow(10.0f, -100.0f / 20.0f);
        return;
    }

    const float P = std::floor(c.m_fPan * 256.0f + 0.5f) / 256.0f;
    const float Q = std::floor((1.0f - c.m_fImage) * 256.0f + 0.5f) / 256.0f;
    const float Ce = mode == enSurroundModeFourSpeaker
                         ? 0.0f
                         : static_cast<float>(static_cast<double>(c.m_fCentreLevel) * 0.9987);
    const float D = c.m_fFrontRearDivergence;
    const float Sub = mode == enSurroundModeFivePointOne ? c.m_fSubLevel : -100.0f;

    int law = c.m_nPanLaw;
    if (law < 0)
        law = 0;
    if (law > 2)
        law = 2;
    const PanCurve f(cfLawdB[law]);

    const float Lg = Cap(f(1.0f - P));
    const float Rg = Cap(f(P));
    const float LC = Cap(f(std::fmax(0.0f, 1.0f - 2.0f * P)));
    const float RC = Cap(f(std::fmax(0.0f, 2.0f * P - 1.0f)));

    const float a = Cap(f(Q));
    const float A = a + (1.0f - a) * D;
    const float g = Cap(f(1.0f - Q));
    const float G = g + (1.0f - g) * D;

    const float w = Q * c.m_fFrontDivergence + (1.0f - Q) * c.m_fRearDivergence;

    const float F = ((1.0f - Ce) * Lg + Ce * LC) * A;
    const float M = ((1.0f - Ce) * Rg + Ce * RC) * A;

    float frontLeft, frontRight, centre;
    if (mode == enSurroundModeFourSpeaker) {
        frontLeft = F + (A - F) * w;
        frontRight = M + (A - M) * w;
        centre = 0.0f;
    } else {
        const float Pp = Cap(f(Ce));
        const float S1 = Cap(Pp * Lg + Ce * Rg);
        const float S2 = Cap(Ce * Lg + Pp * Rg);
        frontLeft = F + (A - F) * w * S1;
        frontRight = M + (A - M) * w * S2;
        const float c0 = Cap(f(2.0f * std::fmin(P, 1.0f - P))) * Ce * A;
        centre = c0 + (LC + RC) * (A - c0) * w * Ce;
    }

    float rearLeft, rearRight;
    if (mode == enSurroundModeLCRS) {
        rearLeft = rearRight = G + (1.0f - G) * D;
    } else {
        rearLeft = Lg * G + (G - Lg * G) * w;
        rearRight = Rg * G + (G - Rg * G) * w;
    }

    if (!decibels) {
        out.m_fFrontLeft = frontLeft;
        out.m_fFrontRight = frontRight;
        out.m_fCentre = centre;
        out.m_fRearLeft = rearLeft;
        out.m_fRearRight = rearRight;
        out.m_fSub = std::pow(10.0f, Sub / 20.0f);
    } else {
        auto dB = [](float gain) { return 20.0f * std::log10(std::fmax(gain, 0.00001f)); };
        out.m_fFrontLeft = dB(frontLeft);
        out.m_fFrontRight = dB(frontRight);
        out.m_fCentre = dB(centre);
        out.m_fRearLeft = dB(rearLeft);
        out.m_fRearRight = dB(rearRight);
        out.m_fSub = Sub;
    }
}
