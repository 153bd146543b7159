#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ControlLaws.h"
#include "LogicalControls/ParameterNames.h"
#include "ParameterAddressing.h"
#include "PPCPacket.h"

namespace {

struct LawCase {
    const char* name;
    tControlLaw law;
    float input;
    bool inverse;
    float expected;
    float tolerance;
};

#define LAW(f) #f, &CControlLaws::f

// Worked examples of the laws, forward and inverse.
const LawCase kLawCases[] = {
    {LAW(FaderPosToLevel), 0.0f, false, -100.0f, 1e-5f},
    {LAW(FaderPosToLevel), 0.75f, false, 0.0f, 1e-5f},
    {LAW(FaderPosToLevel), 1.0f, false, 10.0f, 1e-5f},
    {LAW(FaderPosToLevel), -3.0f, true, 0.675f, 1e-6f},
    {LAW(FaderPosToLevel), 20.0f, true, 1.0f, 1e-6f},
    {LAW(FaderPosToLevel), -200.0f, true, 0.0f, 1e-6f},
    {LAW(LogFaderPosToLevel), -70.0f, true, 5.0f / 16.0f, 1e-6f},
    {LAW(LogFaderPosToLevel), 6.0f / 16.0f, false, -70.0f, 1e-5f},
    {LAW(KnobPosToSendLevel), 8.0f / 12.0f, false, 0.0f, 1e-5f},
    {LAW(KnobPosToSendLevel), 10.0f, true, 1.0f, 1e-6f},
    {LAW(KnobPosToSendLevel), 1.0f, false, 6.0f, 1e-6f},
    {LAW(KnobPosToEQGain), 0.0f, true, 0.5f, 0.0f},
    {LAW(KnobPosToEQGain), 0.01f, true, 0.5f, 0.0f},
    {LAW(KnobPosToEQGain), -0.01f, true, 0.5f, 0.0f},
    {LAW(KnobPosToEQGain), 20.0f, true, 0.9994f, 1e-3f},
    {LAW(KnobPosToEQGain), -20.0f, true, 0.0009f, 5e-4f},
    {LAW(KnobPosToEQGain), 1.0f, false, 16.23297f, 1e-4f},
    {LAW(KnobPosToEQGain), 0.0f, false, -16.23296f, 1e-4f},
    {LAW(KnobPosToEQGain), 0.5f, false, 0.0f, 0.0f},
    {LAW(KnobPosToRatio), 0.0f, false, 25.0f, 1e-4f},
    {LAW(KnobPosToRatio), 1.0f, false, 1.0f, 1e-5f},
    {LAW(KnobPosToRatio), 4.0f, true, 0.569f, 1e-3f},
    {LAW(KnobPosToInputDelay), -1.0f, true, 0.0f, 0.0f},
    {LAW(KnobPosToInputDelay), 1.0f, true, 1.0f, 1e-6f},
    {LAW(KnobPosToMeterDelay), 0.75f, true, 1.0f, 0.0f},
    {LAW(KnobPosToBusDelay), 0.6f, true, 1.0f, 0.0f},
    {LAW(KnobPosToGainTrim), 0.5f, false, -10.0f, 1e-5f},
    {LAW(KnobPosToGainTrim), 30.0f, true, 1.0f, 1e-6f},
    {LAW(KnobPosToSidechainQ), 0.0f, false, 4.8003f, 1e-5f},
    {LAW(KnobPosToSidechainQ), 0.6667f, true, 1.0f, 1e-4f},
    {LAW(KnobPosToDSPMuteTimeout), 1.0f, false, 600.0f, 1e-3f},
    {LAW(KnobPosToOutputEQFreq), 0.0f, false, 16.0f, 1e-4f},
    {LAW(KnobPosToOutputEQFreq), 1.0f, false, 25000.0f, 0.1f},
    {LAW(KnobPosToConstrainedEQFreq), 1.0f, false, 16000.0f, 0.1f},
    {LAW(KnobPosToEQBassFreq), 1.0f, false, 400.0f, 1e-2f},
    {LAW(KnobPosToEQTrebleFreq), 0.5f, false, 5000.0f, 0.1f},
    {LAW(KnobPosToEQBandwidth), 1.0f, false, 5.31f, 1e-4f},
    {LAW(KnobPosToHPFreq), 10.0f, true, 0.0f, 1e-6f},
    {LAW(KnobPosToLPFreq), 1.0f, false, 20000.0f, 0.1f},
    {LAW(KnobPosToAnalyzerFFTSize), 1.0f, false, 65536.0f, 1.0f},
    {LAW(KnobPosToGateAttackTime), 0.0f, false, 0.00002f, 1e-9f},
    {LAW(KnobPosToCompReleaseTime), 1.0f, false, 3.0f, 1e-6f},
    {LAW(KnobPosToRange), -10.0f, true, 2.0f / 3.0f, 1e-6f},
    {LAW(KnobPosToPresence), 0.5f, false, -12.0f, 1e-5f},
    {LAW(KnobPosToSubLevel), 1.0f / 3.0f, false, -10.0f, 1e-4f},
    {LAW(RotaryToIFXParam), 1.5f, false, 1.0f, 0.0f},
    {LAW(RotaryToIFXParam), -0.5f, true, 0.0f, 0.0f},
    {LAW(KnobPosToMicSplitGain), 7.25f, true, 7.25f, 0.0f},
};

TEST(ControlLaws, WorkedExamples)
{
    for (const LawCase& c : kLawCases) {
        const float got = c.law(c.input, c.inverse);
        EXPECT_NEAR(got, c.expected, c.tolerance)
            << c.name << (c.inverse ? " inverse of " : " at ") << c.input;
    }
}

TEST(ControlLaws, BreakpointTablesRepeatTheirLastBreakpoint)
{
    struct Table {
        const float* t;
        int n;
    };
    const Table tables[] = {{acfFaderLawTable, 17},     {acfLogFaderLawTable, 17},   {acfBusSendTable, 13},
                            {acfGateAttackLawTable, 4}, {acfCompAttackLawTable, 4},  {acfGateReleaseLawTable, 4},
                            {acfCompReleaseLawTable, 4}, {acfGateRangeLawTable, 4}, {acfPresenceLawTable, 7},
                            {acfSubLevelLawTable, 4}};
    for (const Table& t : tables) {
        EXPECT_EQ(t.t[t.n], t.t[t.n - 1]);
        for (int i = 1; i < t.n; ++i)
            EXPECT_LE(t.t[i - 1], t.t[i]);
    }
    EXPECT_FLOAT_EQ(acfFaderLawTable[12], 0.0f);  // 0 dB at position 0.75
    EXPECT_FLOAT_EQ(acfLogFaderLawTable[5], acfLogFaderLawTable[6]);
}

TEST(ControlLaws, ScaleConstantsAreTheirLogarithms)
{
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(acfEQBandFreqScale[i], std::log(25.0f));
        EXPECT_FLOAT_EQ(acfEQBandInvFreqScale[i], 1.0f / std::log(25.0f));
    }
    EXPECT_FLOAT_EQ(ANALYZER_FFT_SIZE_SCALE, std::log(128.0f));
    EXPECT_FLOAT_EQ(OUTPUT_EQ_FREQ_SCALE, std::log(1562.5f));
    EXPECT_FLOAT_EQ(CONSTRND_EQ_FREQ_SCALE, std::log(800.0f));
}

// Forward then inverse returns the position, for every invertible law over a grid of positions.
TEST(ControlLaws, ForwardThenInverseReturnsThePosition)
{
    struct Invertible {
        const char* name;
        tControlLaw law;
        float tolerance;
    };
    const Invertible laws[] = {
        {LAW(KnobPosToGainTrim), 1e-5f},        {LAW(KnobPosToInputDelay), 1e-5f},
        {LAW(KnobPosToMeterDelay), 1e-5f},      {LAW(KnobPosToMeterAttack), 1e-5f},
        {LAW(KnobPosToMeterDecay), 1e-5f},      {LAW(KnobPosToPeakHoldTime), 1e-5f},
        {LAW(KnobPosToMakeUpGain), 1e-5f},      {LAW(KnobPosToCompThreshold), 1e-5f},
        {LAW(KnobPosToGateThreshold), 1e-5f},   {LAW(KnobPosToHysteresis), 1e-5f},
        {LAW(KnobPosToSoftClip), 1e-5f},        {LAW(KnobPosToKnee), 1e-5f},
        {LAW(KnobPosToSidechainQ), 1e-4f},      {LAW(KnobPosToCompHoldTime), 1e-5f},
        {LAW(KnobPosToTransient), 1e-5f},       {LAW(KnobPosToBusTrim), 1e-5f},
        {LAW(KnobPosToBusDelay), 1e-5f},        {LAW(KnobPosToGEQGain), 1e-5f},
        {LAW(KnobPosToTalkMicComp), 1e-5f},     {LAW(KnobPosToDSPMuteTimeout), 1e-5f},
        {LAW(KnobPosToOutputEQFreq), 1e-5f},    {LAW(KnobPosToConstrainedEQFreq), 1e-5f},
        {LAW(KnobPosToAnalyzerFFTSize), 1e-5f}, {LAW(KnobPosToEQBassFreq), 1e-5f},
        {LAW(KnobPosToEQLowMidFreq), 1e-5f},    {LAW(KnobPosToEQUpperMidFreq), 1e-5f},
        {LAW(KnobPosToEQTrebleFreq), 1e-5f},    {LAW(KnobPosToEQBandwidth), 1e-5f},
        {LAW(KnobPosToHPFreq), 1e-5f},          {LAW(KnobPosToLPFreq), 1e-5f},
        {LAW(KnobPosToFullRangeFreq), 1e-5f},   {LAW(KnobPosToSidechainFreq), 1e-5f},
        {LAW(KnobPosToGEQLPFreq), 1e-5f},       {LAW(KnobPosToGEQHPFreq), 1e-5f},
        {LAW(KnobPosToGEQLowNotchFreq), 1e-5f}, {LAW(KnobPosToGEQHighNotchFreq), 1e-5f},
        {LAW(KnobPosToTGFrequency), 1e-5f},     {LAW(KnobPosToRatio), 1e-5f},
        {LAW(FaderPosToLevel), 1e-5f},          {LAW(LogFaderPosToLevel), 1e-5f},
        {LAW(KnobPosToSendLevel), 1e-5f},       {LAW(KnobPosToGateAttackTime), 1e-5f},
        {LAW(KnobPosToCompAttackTime), 1e-5f},  {LAW(KnobPosToGateReleaseTime), 1e-5f},
        {LAW(KnobPosToHoldTime), 1e-5f},        {LAW(KnobPosToCompReleaseTime), 1e-5f},
        {LAW(KnobPosToRange), 1e-5f},           {LAW(KnobPosToPresence), 1e-5f},
        {LAW(KnobPosToSubLevel), 1e-5f},        {LAW(KnobPosToEQGain), 2e-3f},
        {LAW(RotaryToIFXParam), 0.0f},          {LAW(PosToFloat), 0.0f},
    };
    for (const Invertible& l : laws) {
        for (int i = 0; i <= 96; ++i) {
            const float position = static_cast<float>(i) / 96.0f;
            const std::string name = l.name;
            // The log-fader law is flat between 5/16 and 6/16: the inverse gives the start of the step.
            if (name == "LogFaderPosToLevel" && position > 5.0f / 16.0f && position <= 6.0f / 16.0f)
                continue;
            // The EQ gain law snaps gains within 0.02 dB of flat to the centre.
            if (name == "KnobPosToEQGain" && std::fabs(position - 0.5f) < 1e-3f)
                continue;
            const float units = l.law(position, false);
            EXPECT_NEAR(l.law(units, true), position, l.tolerance) << l.name << " at " << position;
        }
    }
}

// The inverse EQ gain law is pieced together from eight quadratics: it must rise steadily across
// every seam, and the forward law must rise with the position.
TEST(ControlLaws, EQGainLawIsMonotonic)
{
    float previous = -1.0f;
    for (int i = -1624; i <= 1624; ++i) {
        const float position = CControlLaws::KnobPosToEQGain(static_cast<float>(i) * 0.01f, true);
        EXPECT_GE(position, previous) << "gain " << static_cast<float>(i) * 0.01f;
        previous = position;
    }
    previous = -100.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float gain = CControlLaws::KnobPosToEQGain(static_cast<float>(i) / 1000.0f, false);
        EXPECT_GE(gain, previous) << "position " << static_cast<float>(i) / 1000.0f;
        previous = gain;
    }
}

TEST(ControlLaws, OutOfRangeInputsStayInsideTheTables)
{
    // A position outside 0..1 (or not a number) never reads outside a breakpoint table.
    EXPECT_FLOAT_EQ(CControlLaws::FaderPosToLevel(2.0f, false), 10.0f);
    EXPECT_FLOAT_EQ(CControlLaws::FaderPosToLevel(-1.0f, false), -100.0f);
    EXPECT_FLOAT_EQ(CControlLaws::FaderPosToLevel(std::nanf(""), false), -100.0f);
    EXPECT_FLOAT_EQ(CControlLaws::FaderPosToLevel(std::nanf(""), true), 0.0f);
    EXPECT_NEAR(CControlLaws::KnobPosToEQGain(std::nanf(""), true), 0.0009f, 5e-4f);  // the bottom end
}

TEST(ControlLaws, PanLaws)
{
    const float minus3 = std::pow(10.0f, -3.0f / 20.0f);
    float l, c, r;
    CControlLaws::LRPanLaw(0.5f, -3.0f, l, r);
    EXPECT_NEAR(l, minus3, 1e-6f);
    EXPECT_NEAR(r, minus3, 1e-6f);
    CControlLaws::LRPanLaw(0.0f, -6.0f, l, r);
    EXPECT_FLOAT_EQ(l, 1.0f);
    EXPECT_FLOAT_EQ(r, 0.0f);
    CControlLaws::LCRPanLaw(0.5f, -3.0f, l, c, r);
    EXPECT_FLOAT_EQ(l, 0.0f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_FLOAT_EQ(r, 0.0f);
    CControlLaws::LCRPanLaw(0.25f, -4.5f, l, c, r);
    EXPECT_NEAR(l, std::pow(10.0f, -4.5f / 20.0f), 1e-6f);
    EXPECT_NEAR(c, std::pow(10.0f, -4.5f / 20.0f), 1e-6f);
    EXPECT_FLOAT_EQ(r, 0.0f);
}

TEST(ControlLaws, SurroundFourSpeakerCentredFront)
{
    stSurroundControls controls = {0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, true};
    stSurroundGains gains;
    CControlLaws::SurroundPanLaw(controls, enSurroundModeFourSpeaker, gains, false);
    const float minus3 = std::pow(10.0f, -3.0f / 20.0f);
    EXPECT_NEAR(gains.m_fFrontLeft, minus3, 1e-6f);
    EXPECT_NEAR(gains.m_fFrontRight, minus3, 1e-6f);
    EXPECT_FLOAT_EQ(gains.m_fCentre, 0.0f);
    EXPECT_FLOAT_EQ(gains.m_fRearLeft, 0.0f);
    EXPECT_FLOAT_EQ(gains.m_fRearRight, 0.0f);
    EXPECT_NEAR(gains.m_fSub, 0.00001f, 1e-9f);
    EXPECT_TRUE(gains.m_bZOZIn);

    CControlLaws::SurroundPanLaw(controls, enSurroundModeFourSpeaker, gains, true);
    EXPECT_NEAR(gains.m_fFrontLeft, -3.0f, 1e-4f);
    EXPECT_NEAR(gains.m_fCentre, -100.0f, 1e-4f);
    EXPECT_FLOAT_EQ(gains.m_fSub, -100.0f);
}

TEST(ControlLaws, SurroundModes)
{
    // Full rear, LCRS: both rear gains are equal; 5.1 passes the sub level through.
    stSurroundControls controls = {0.2f, 1.0f, 0.5f, 0.0f, 0.3f, 0.0f, -6.0f, 1, false};
    stSurroundGains gains;
    CControlLaws::SurroundPanLaw(controls, enSurroundModeLCRS, gains, false);
    EXPECT_FLOAT_EQ(gains.m_fRearLeft, gains.m_fRearRight);
    EXPECT_NEAR(gains.m_fSub, 0.00001f, 1e-9f);
    CControlLaws::SurroundPanLaw(controls, enSurroundModeFivePointOne, gains, true);
    EXPECT_FLOAT_EQ(gains.m_fSub, -6.0f);
    EXPECT_GT(gains.m_fRearLeft, gains.m_fRearRight);  // panned left
    // The stereo mode is not a surround mode: every speaker is silent, nothing stops.
    CControlLaws::SurroundPanLaw(controls, enSurroundModeNormal, gains, false);
    EXPECT_FLOAT_EQ(gains.m_fFrontLeft, 0.0f);
    EXPECT_FLOAT_EQ(gains.m_fRearRight, 0.0f);
}

// Every rotary, fader and integer parameter of every path type has its entry.
TEST(ControlLawTables, EveryParameterHasALawAndBounds)
{
    for (int pt = 0; pt < canNumPathTypes; ++pt) {
        ASSERT_EQ(canRotaryConversionCounts[pt], canMaxParams[pt][enPPCRotaryMessage]) << pachPathTypeNames[pt];
        ASSERT_EQ(canFaderConversionCounts[pt], canMaxParams[pt][enPPCFaderMessage]) << pachPathTypeNames[pt];
        ASSERT_EQ(canIntegerBoundCounts[pt], canMaxParams[pt][enPPCIntegerMessage]) << pachPathTypeNames[pt];
        for (int p = 0; p < canMaxParams[pt][enPPCRotaryMessage]; ++p) {
            ASSERT_NE(cpatRotaryConversions[pt][p], nullptr) << pachPathTypeNames[pt] << " rotary " << p;
            EXPECT_TRUE(std::isfinite(cpatRotaryConversions[pt][p](0.5f, false)));
        }
        for (int p = 0; p < canMaxParams[pt][enPPCFaderMessage]; ++p)
            ASSERT_NE(cpatFaderConversions[pt][p], nullptr) << pachPathTypeNames[pt] << " fader " << p;
        for (int p = 0; p < canMaxParams[pt][enPPCIntegerMessage]; ++p)
            EXPECT_LE(capanMinIntegerParamValue[pt][p], capanMaxIntegerParamValue[pt][p]);
    }
}

TEST(ControlLawTables, LawsByAddress)
{
    struct Entry {
        int pathType;
        tagenPPCMessageType type;
        int parameter;
        tControlLaw law;
    };
    const Entry entries[] = {
        {enGlobals, enPPCRotaryMessage, 0, &CControlLaws::KnobPosToMeterDelay},
        {enGlobals, enPPCRotaryMessage, 6, &CControlLaws::PosToFloat},
        {enVirtualMicInputs, enPPCRotaryMessage, 2, &CControlLaws::KnobPosToGainTrim},
        {enVirtualMicInputs, enPPCRotaryMessage, 28, &CControlLaws::KnobPosToRatio},
        {enVirtualMicInputs, enPPCRotaryMessage, 135, &CControlLaws::KnobPosToSendLevel},
        {enVirtualMicInputs, enPPCRotaryMessage, 279, &CControlLaws::FaderPosToLevel},
        {enVirtualAuxReturns, enPPCRotaryMessage, 162, &CControlLaws::KnobPosToEQTrebleFreq},
        {enVirtualAuxReturns, enPPCRotaryMessage, 167, &CControlLaws::FaderPosToLevel},
        {enVirtualSubMixes, enPPCRotaryMessage, 24, &CControlLaws::KnobPosToOutputEQFreq},
        {enVirtualSubMixes, enPPCRotaryMessage, 76, &CControlLaws::KnobPosToGEQHighNotchFreq},
        {enVirtualMasters, enPPCRotaryMessage, 37, &CControlLaws::KnobPosToGEQLPFreq},
        {enVirtualMainOuts, enPPCRotaryMessage, 34, &CControlLaws::FaderPosToLevel},
        {enVirtualMonitors, enPPCRotaryMessage, 80, &CControlLaws::LogFaderPosToLevel},
        {enVirtualMonitors, enPPCRotaryMessage, 111, &CControlLaws::KnobPosToMicSplitGain},
        {enVirtualInternalFX, enPPCRotaryMessage, 349, &CControlLaws::RotaryToIFXParam},
        {enVirtualQuenta, enPPCRotaryMessage, 34, &CControlLaws::KnobPosToGEQHighNotchFreq},
        {enVirtualVCAGroups, enPPCFaderMessage, 96, &CControlLaws::FaderPosToLevel},
        {enVX1ChannelStripArea, enPPCFaderMessage, 0, &CControlLaws::PosToFloat},
        {enVX1ChannelStripArea, enPPCFaderMessage, 1, &CControlLaws::FaderPosToLevel},
        {enVirtualNB5PathType, enPPCRotaryMessage, 0, &CControlLaws::PosToFloat},
    };
    for (const Entry& e : entries) {
        const tControlLaw* table =
            e.type == enPPCRotaryMessage ? cpatRotaryConversions[e.pathType] : cpatFaderConversions[e.pathType];
        EXPECT_EQ(table[e.parameter], e.law) << pachPathTypeNames[e.pathType] << " " << e.parameter;
    }
}

// The law tables agree with the parameter names: every parameter of a kind that has one law (send
// levels, fader levels, EQ gains and widths, pans, ...) has that law, in every path type.
TEST(ControlLawTables, LawsAgreeWithParameterNames)
{
    struct Rule {
        const char* name;
        bool prefix;
        tControlLaw law;
    };
    const Rule rules[] = {
        {"enSubSendLevel", true, &CControlLaws::KnobPosToSendLevel},
        {"enMainSendLevel", true, &CControlLaws::KnobPosToSendLevel},
        {"enMCAFaderLevel", true, &CControlLaws::FaderPosToLevel},
        {"enFaderLevel", false, &CControlLaws::FaderPosToLevel},
        {"enVCAFaderLevel", false, &CControlLaws::FaderPosToLevel},
        {"enDirectInLevel", false, &CControlLaws::FaderPosToLevel},
        {"enDirectOutLevel", false, &CControlLaws::FaderPosToLevel},
        {"enBusLinkLevel", false, &CControlLaws::FaderPosToLevel},
        {"enPEQGain", true, &CControlLaws::KnobPosToEQGain},
        {"enPEQWidth", true, &CControlLaws::KnobPosToEQBandwidth},
        {"enPEQFrequencyBand", true, &CControlLaws::KnobPosToOutputEQFreq},
        {"enSubSendPan", true, &CControlLaws::PosToFloat},
        {"enMainSendPan", true, &CControlLaws::PosToFloat},
        {"enFaderPan", false, &CControlLaws::PosToFloat},
        {"enFaderImage", false, &CControlLaws::PosToFloat},
        {"enCentreLevel", false, &CControlLaws::PosToFloat},
        {"enSubLevel", false, &CControlLaws::KnobPosToSubLevel},
        {"enGEQABand", true, &CControlLaws::KnobPosToGEQGain},
        {"enGEQBBand", true, &CControlLaws::KnobPosToGEQGain},
        {"enCompLimThreshold", false, &CControlLaws::KnobPosToCompThreshold},
        {"enComLimRatio", false, &CControlLaws::KnobPosToRatio},
        {"enInputGain", false, &CControlLaws::KnobPosToGainTrim},
        {"enBusTrimLevel", false, &CControlLaws::KnobPosToBusTrim},
        {"enGEQLPFrequency", false, &CControlLaws::KnobPosToGEQLPFreq},
        {"enMicSplitStepGain", false, &CControlLaws::KnobPosToMicSplitGain},
        {"enTapeReturnStepGain", false, &CControlLaws::KnobPosToMicSplitGain},
        {"enIFXWriteParam_", true, &CControlLaws::RotaryToIFXParam},
        {"enDynamicsOverallMakeUpGain", false, &CControlLaws::KnobPosToMakeUpGain},
    };
    int checked = 0;
    for (int pt = 0; pt < canNumPathTypes; ++pt) {
        for (int type : {enPPCRotaryMessage, enPPCFaderMessage}) {
            const tControlLaw* laws = type == enPPCRotaryMessage ? cpatRotaryConversions[pt] : cpatFaderConversions[pt];
            for (int p = 0; p < canMaxParams[pt][type]; ++p) {
                const std::string name = pachControlNames[pt][type][p];
                for (const Rule& r : rules) {
                    if (r.prefix ? name.rfind(r.name, 0) == 0 : name == r.name) {
                        ++checked;
                        EXPECT_EQ(laws[p], r.law) << pachPathTypeNames[pt] << " " << name;
                        break;
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 1200);
}

TEST(ControlLawTables, ConvertRecords)
{
    tPPCPacket sw(enPPCSwitchMessage, enVirtualMicInputs, 3, 0);
    sw.SetInt(1);
    const tPPCPacket before = sw;
    CControlLaws::ConvertToStandardUnits(sw);
    EXPECT_EQ(0, std::memcmp(&before, &sw, sizeof sw));

    tPPCPacket panLaw(enPPCIntegerMessage, enVirtualMicInputs, 0, 20);  // enPanLaw
    panLaw.SetInt(7);
    CControlLaws::ConvertToStandardUnits(panLaw);
    EXPECT_EQ(panLaw.GetInt(), 2);
    panLaw.SetInt(-3);
    CControlLaws::ConvertFromStandardUnits(panLaw);
    EXPECT_EQ(panLaw.GetInt(), 0);

    tPPCPacket colour(enPPCIntegerMessage, enVirtualMicInputs, 0, 15);  // unbounded
    colour.SetInt(INT32_MIN);
    CControlLaws::ConvertToStandardUnits(colour);
    EXPECT_EQ(colour.GetInt(), INT32_MIN);

    tPPCPacket gain(enPPCRotaryMessage, enVirtualMicInputs, 7, 2);  // enInputGain
    gain.SetFloat(0.5f);
    CControlLaws::ConvertToStandardUnits(gain);
    EXPECT_NEAR(gain.GetFloat(), -10.0f, 1e-5f);
    CControlLaws::ConvertFromStandardUnits(gain);
    EXPECT_NEAR(gain.GetFloat(), 0.5f, 1e-6f);

    tPPCPacket fader(enPPCFaderMessage, enVirtualSubMixes, 0, 0);
    fader.SetFloat(0.75f);
    CControlLaws::ConvertToStandardUnits(fader);
    EXPECT_NEAR(fader.GetFloat(), 0.0f, 1e-5f);

    // An address outside the capacity tables is left as it is.
    tPPCPacket stray(enPPCRotaryMessage, enVirtualMicInputs, 0, 280);
    stray.SetFloat(0.5f);
    CControlLaws::ConvertToStandardUnits(stray);
    EXPECT_FLOAT_EQ(stray.GetFloat(), 0.5f);
    tPPCPacket strayType(enPPCRotaryMessage, static_cast<tagenVirtualPathType>(51), 0, 0);
    strayType.SetFloat(0.5f);
    CControlLaws::ConvertToStandardUnits(strayType);
    EXPECT_FLOAT_EQ(strayType.GetFloat(), 0.5f);
}

TEST(ControlLawTables, EnumeratedIntegerBounds)
{
    struct Bound {
        int pathType;
        int parameter;
        int32_t low;
        int32_t high;
    };
    const Bound bounds[] = {
        {enVirtualMicInputs, 20, 0, 2},   {enVirtualMicInputs, 21, 0, 3},  {enVirtualMicInputs, 18, 0, 5},
        {enVirtualMicInputs, 10, 0, 2},   {enVirtualMicInputs, 6, 0, 4},   {enVirtualMicInputs, 2, 0, 3},
        {enVirtualMicInputs, 11, -1, 31}, {enVirtualSubMixes, 14, 0, 2},   {enVirtualSubMixes, 15, 0, 3},
        {enVirtualSubMixes, 10, -1, 35},  {enVirtualMainOuts, 12, 0, 5},   {enGlobals, 0, INT32_MIN, INT32_MAX},
    };
    for (const Bound& b : bounds) {
        EXPECT_EQ(capanMinIntegerParamValue[b.pathType][b.parameter], b.low) << b.pathType << "/" << b.parameter;
        EXPECT_EQ(capanMaxIntegerParamValue[b.pathType][b.parameter], b.high) << b.pathType << "/" << b.parameter;
    }
}

TEST(PPCPacket, LayoutAndValues)
{
    EXPECT_EQ(sizeof(tPPCPacket), 36u);
    tPPCPacket p(enPPCStringMessage, enVirtualMicInputs, 2, 1);
    ZevGConsoleString s = {"Kick In"};
    p.SetString(s);
    EXPECT_STREQ(p.GetString().m_szString, "Kick In");
    p.SetFloat(0.25f);
    EXPECT_FLOAT_EQ(p.GetFloat(), 0.25f);
    p.SetInt(-5);
    EXPECT_EQ(p.GetInt(), -5);
    tPPCPacket zero;
    for (uint8_t b : zero.m_aucValue)
        EXPECT_EQ(b, 0);
}

}  // namespace
