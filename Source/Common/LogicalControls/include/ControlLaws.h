// Conversions between control positions (0..1) and engineering units, and the pan laws.
//
// Every law takes a value and an inverse flag: false converts a position 0..1 to units, true clamps
// a value in units to the law's range and converts it back to a position. The class is stateless;
// all members are static and work in single precision.
#pragma once

#include <cstdint>

struct tPPCPacket;

// Inputs of the surround pan law, in this order.
struct stSurroundControls {
    float m_fPan;                  // left (0) to right (1)
    float m_fImage;                // front (0) to rear (1)
    float m_fCentreLevel;          // share of the centre speaker
    float m_fFrontDivergence;      // spread across the front pair
    float m_fRearDivergence;       // spread across the rear pair
    float m_fFrontRearDivergence;  // spread between front and rear
    float m_fSubLevel;             // dB
    int m_nPanLaw;                 // attenuation selector 0..2
    bool m_bZOZIn;                 // copied unchanged to the gains
};

// Outputs of the surround pan law, in this order.
struct stSurroundGains {
    float m_fFrontLeft;
    float m_fFrontRight;
    float m_fCentre;
    float m_fSub;
    float m_fRearLeft;
    float m_fRearRight;
    bool m_bZOZIn;
};

enum enSurroundModes : int32_t {
    enSurroundModeNormal = 0,    // stereo: not handled by the surround law
    enSurroundModeFourSpeaker = 1,
    enSurroundModeLCRS = 2,      // left, centre, right and one surround
    enSurroundModeFivePointOne = 3,
    enSurroundModeLast = 3,
};

// A law of the standard form.
typedef float (*tControlLaw)(float value, bool inverse);

// One segment of the inverse EQ gain law: position = a g^2 + b g + c for lower <= g <= upper.
struct stEQGainInvCoeffs {
    float a;
    float b;
    float c;
    float lower;
    float upper;
};

// Breakpoint tables: N breakpoints followed by the last one again.
extern const float acfFaderLawTable[17 + 1];
extern const float acfLogFaderLawTable[17 + 1];
extern const float acfBusSendTable[13 + 1];
extern const float acfGateAttackLawTable[4 + 1];
extern const float acfCompAttackLawTable[4 + 1];
extern const float acfGateReleaseLawTable[4 + 1];
extern const float acfCompReleaseLawTable[4 + 1];
extern const float acfGateRangeLawTable[4 + 1];
extern const float acfPresenceLawTable[7 + 1];
extern const float acfSubLevelLawTable[4 + 1];

extern const stEQGainInvCoeffs astEQGainBoostInvCoeffs[4];
extern const stEQGainInvCoeffs astEQGainCutInvCoeffs[4];

// Logarithms computed once at start-up.
extern const float acfEQBandFreqScale[4];
extern const float acfEQBandInvFreqScale[4];
extern const float ANALYZER_FFT_SIZE_SCALE;
extern const float OUTPUT_EQ_FREQ_SCALE;
extern const float CONSTRND_EQ_FREQ_SCALE;

// Pan law attenuations in dB by selector 0..2.
extern const float cfLawdB[3];

// Law tables by parameter address, indexed by path type; entry [p] of a path type's table is the law
// of its parameter p. The integer bound tables hold one signed 32-bit bound per integer parameter.
extern const tControlLaw* const cpatRotaryConversions[51];
extern const tControlLaw* const cpatFaderConversions[51];
extern const int32_t* const capanMinIntegerParamValue[51];
extern const int32_t* const capanMaxIntegerParamValue[51];
// The number of entries of each path type's tables (one per parameter of that kind).
extern const int32_t canRotaryConversionCounts[51];
extern const int32_t canFaderConversionCounts[51];
extern const int32_t canIntegerBoundCounts[51];

class CControlLaws {
public:
    CControlLaws() = delete;

    // The general breakpoint law over a table of numBreakPoints values (plus the repeated last one).
    static float PicewiseLinearInterpolate(float value, bool inverse, const float* table, int numBreakPoints);

    // Linear laws.
    static float KnobPosToGainTrim(float value, bool inverse);
    static float KnobPosToInputDelay(float value, bool inverse);
    static float KnobPosToMeterDelay(float value, bool inverse);
    static float KnobPosToMeterAttack(float value, bool inverse);
    static float KnobPosToMeterDecay(float value, bool inverse);
    static float KnobPosToPeakHoldTime(float value, bool inverse);
    static float KnobPosToMakeUpGain(float value, bool inverse);
    static float KnobPosToCompThreshold(float value, bool inverse);
    static float KnobPosToGateThreshold(float value, bool inverse);
    static float KnobPosToHysteresis(float value, bool inverse);
    static float KnobPosToSoftClip(float value, bool inverse);
    static float KnobPosToKnee(float value, bool inverse);
    static float KnobPosToSidechainQ(float value, bool inverse);
    static float KnobPosToCompHoldTime(float value, bool inverse);
    static float KnobPosToTransient(float value, bool inverse);
    static float KnobPosToBusTrim(float value, bool inverse);
    static float KnobPosToBusDelay(float value, bool inverse);
    static float KnobPosToGEQGain(float value, bool inverse);
    static float KnobPosToTalkMicComp(float value, bool inverse);
    static float KnobPosToDSPMuteTimeout(float value, bool inverse);

    // Logarithmic laws.
    static float KnobPosToOutputEQFreq(float value, bool inverse);
    static float KnobPosToConstrainedEQFreq(float value, bool inverse);
    static float KnobPosToAnalyzerFFTSize(float value, bool inverse);
    static float KnobPosToEQBassFreq(float value, bool inverse);
    static float KnobPosToEQLowMidFreq(float value, bool inverse);
    static float KnobPosToEQUpperMidFreq(float value, bool inverse);
    static float KnobPosToEQTrebleFreq(float value, bool inverse);
    static float KnobPosToEQBandwidth(float value, bool inverse);
    static float KnobPosToHPFreq(float value, bool inverse);
    static float KnobPosToLPFreq(float value, bool inverse);
    static float KnobPosToFullRangeFreq(float value, bool inverse);
    static float KnobPosToSidechainFreq(float value, bool inverse);
    static float KnobPosToGEQLPFreq(float value, bool inverse);
    static float KnobPosToGEQHPFreq(float value, bool inverse);
    static float KnobPosToGEQLowNotchFreq(float value, bool inverse);
    static float KnobPosToGEQHighNotchFreq(float value, bool inverse);
    static float KnobPosToTGFrequency(float value, bool inverse);
    static float KnobPosToRatio(float value, bool inverse);
    static float KnobPosToAnalyzerFreq(float value, float low, float high, bool inverse);

    // Breakpoint-table laws.
    static float FaderPosToLevel(float value, bool inverse);
    static float LogFaderPosToLevel(float value, bool inverse);
    static float KnobPosToSendLevel(float value, bool inverse);
    static float KnobPosToGateAttackTime(float value, bool inverse);
    static float KnobPosToCompAttackTime(float value, bool inverse);
    static float KnobPosToGateReleaseTime(float value, bool inverse);
    static float KnobPosToHoldTime(float value, bool inverse);
    static float KnobPosToCompReleaseTime(float value, bool inverse);
    static float KnobPosToRange(float value, bool inverse);
    static float KnobPosToPresence(float value, bool inverse);
    static float KnobPosToSubLevel(float value, bool inverse);

    // The channel EQ gain law (two quadratics forward, piecewise quadratics inverse).
    static float KnobPosToEQGain(float value, bool inverse);

    // Single laws.
    static float KnobPosToMicSplitGain(float value, bool inverse);
    static float PosToFloat(float value, bool inverse);
    static float RotaryToIFXParam(float value, bool inverse);

    // low + (high - low) * position; no inverse.
    static float FaderPosTodBRange(float position, float lowdB, float highdB);

    // Pan laws.
    static void SurroundPanLaw(const stSurroundControls& controls, enSurroundModes mode, stSurroundGains& gains,
                               bool decibels);
    static void LCRPanLaw(float pan, float lawdB, float& left, float& centre, float& right);
    static void LRPanLaw(float pan, float lawdB, float& left, float& right);

    // Convert the value of a parameter record in place, by its address: to units, or back to a
    // position (integers are clamped to their bounds in both directions).
    static void ConvertToStandardUnits(tPPCPacket& record);
    static void ConvertFromStandardUnits(tPPCPacket& record);
};
