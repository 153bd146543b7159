// Value texts: parameters read from the global console parameter store, converted by their control
// laws and printed by their format rows, with the stepped gains, the send-law image controls, the
// EQ widths and the hertz switch; and the front end that finds the row of a channel or rack slot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BMAContainer.h"
#include "ControlLaws.h"
#include "GlobalControlFormatMap.h"
#include "GlobalParamFormatTable.h"
#include "PPCPacket.h"
#include "SharedMemoryComms.h"

namespace {

// The store attaches the shared parameter memory at start-up under the test's own prefix; the
// objects go when the tests end.
class SharedMemoryCleanup : public testing::Environment {
public:
    void TearDown() override
    {
        const char* prefix = std::getenv("PELTOSET_SHM_PREFIX");
        if (prefix != nullptr && *prefix != '\0')
            SharedMemoryComms::RemoveAllObjects(prefix);
    }
};
testing::Environment* const g_cleanup = testing::AddGlobalTestEnvironment(new SharedMemoryCleanup);

void SetRotary(tagenVirtualPathType pt, int path, int param, float value)
{
    m_cbaConsoleData->SetPPC(enPPCRotaryMessage, pt, path, param, value, false, false);
}

void SetSwitch(tagenVirtualPathType pt, int path, int param, int value)
{
    m_cbaConsoleData->SetPPC(enPPCSwitchMessage, pt, path, param, value, false, false);
}

void SetEffectType(int slot, int effectType)
{
    m_cbaConsoleData->SetPPC(enPPCIntegerMessage, enVirtualInternalFX, slot, 0, effectType, false, false);
}

// The control position at which a rotary parameter's law gives a value in standard units.
float PositionFor(tagenVirtualPathType pt, int param, float standard)
{
    tPPCPacket packet(enPPCRotaryMessage, pt, 0, param);
    packet.SetFloat(standard);
    CControlLaws::ConvertFromStandardUnits(packet);
    return packet.GetFloat();
}

float StandardFor(tagenVirtualPathType pt, int param, float position)
{
    tPPCPacket packet(enPPCRotaryMessage, pt, 0, param);
    packet.SetFloat(position);
    CControlLaws::ConvertToStandardUnits(packet);
    return packet.GetFloat();
}

std::string Printed(const char* format, double value)
{
    CStdStr<char> text;
    text.Format(format, value);
    return text;
}

CControlFormatHelper& ChannelRow(int pathType, int param)
{
    CControlFormatHelper* row = ControlFormatMap.GetControlFormatHelper(1, pathType, param);
    EXPECT_NE(row, nullptr) << pathType << "/" << param;
    return *row;
}

}  // namespace

TEST(FormatValue, StoreIsLocalSoTestsCanSetValues)
{
    ASSERT_NE(m_cbaConsoleData, nullptr);
    ASSERT_TRUE(m_cbaConsoleData->IsWritingLocally());
}

TEST(FormatValue, SteppedGainsShowTheStepOfTheCallersPosition)
{
    const struct {
        float x;
        const char* coarse;
        const char* fine;
    } cases[] = {{0.5f, "15.0 dB", "20.0 dB"}, {1.0f, "40.0 dB", "45.0 dB"}, {0.0f, "-5.0 dB", "-2.5 dB"},
                 {0.999f, "35.0 dB", "42.5 dB"}, {1.2f, "40.0 dB", "45.0 dB"}};
    const struct {
        tagenVirtualPathType pt;
        int param;
    } rows[] = {{enVirtualMicInputs, 0}, {enVirtualMicInputs, 1}, {enVirtualAuxReturns, 151}, {enVirtualAuxReturns, 152}};
    for (const auto& r : rows) {
        SetRotary(r.pt, 4, r.param, 0.9f);  // the stored value plays no part
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << r.pt << "/" << r.param << " x=" << c.x);
            EXPECT_EQ(ChannelRow(r.pt, r.param).GetFormatedValue(4, c.x, true), c.coarse);
            EXPECT_EQ(ChannelRow(r.pt, r.param).GetFormatedValue(4, c.x, false), c.fine);
        }
    }
    // A position no int can take still gives the top step.
    EXPECT_EQ(ChannelRow(1, 0).GetFormatedValue(4, 1.0e30f, true), "40.0 dB");
}

TEST(FormatValue, TrimsReadTheStoreThroughTheirLawAndIgnoreTheCoarseFlag)
{
    for (const auto& r : {std::make_pair(enVirtualMicInputs, 2), std::make_pair(enVirtualAuxReturns, 153)}) {
        SetRotary(r.first, 6, r.second, PositionFor(r.first, r.second, -6.0f));
        EXPECT_EQ(ChannelRow(r.first, r.second).GetFormatedValue(6, 0.0f, true), "-6.0 dB");
        EXPECT_EQ(ChannelRow(r.first, r.second).GetFormatedValue(6, 0.0f, false), "-6.0 dB");
        // The front end gives the row's text, whatever position the caller holds.
        EXPECT_EQ(ParamFormatTable.GetFormatStringAndUnits(r.first, 6, r.second, 0.9f, true), "-6.0 dB");
    }
    // A frequency through its law: the high-pass filter at 120 Hz.
    SetRotary(enVirtualMicInputs, 7, 12, PositionFor(enVirtualMicInputs, 12, 120.0f));
    EXPECT_EQ(GetParamFormatTable()->GetFormatStringAndUnits(enVirtualMicInputs, 7, 12, 0.0f, false), "120 Hz");
}

TEST(FormatValue, ImageControlsFollowTheSendLawWhileTheirSwitchIsOff)
{
    const struct {
        tagenVirtualPathType pt;
        int image;
        int zozIn;
    } rows[] = {{enVirtualMicInputs, 6, 112}, {enVirtualAuxReturns, 1, 5}, {enVirtualSubMixes, 4, 18}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "path type " << r.pt);
        SetRotary(r.pt, 2, r.image, 0.25f);
        SetSwitch(r.pt, 2, r.zozIn, 0);
        CControlFormatHelper& row = ChannelRow(r.pt, r.image);
        EXPECT_EQ(row.GetFormatedValue(2, 0.5f, false), "-6.00");
        EXPECT_EQ(row.GetFormatedValue(2, 1.0f, false), "6.00");
        EXPECT_EQ(row.GetFormatedValue(2, 0.0f, false), "-100.00");
        SetSwitch(r.pt, 2, r.zozIn, 1);
        EXPECT_EQ(row.GetFormatedValue(2, 0.5f, false), "0.25");  // the stored value
    }
    // A channel the store cannot answer for: the switch stays unread and the caller's value shows.
    testing::internal::CaptureStderr();
    EXPECT_EQ(ChannelRow(1, 6).GetFormatedValue(100000, 0.5f, false), "0.50");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("RANGE CHECK FAILED"), std::string::npos);
}

TEST(FormatValue, WideEQWidthFactorHoldsForOneCallOnly)
{
    const float position = 0.7f;
    const struct {
        tagenVirtualPathType pt;
        int param;
    } widths[] = {{enVirtualMicInputs, 22}, {enVirtualAuxReturns, 166}, {enVirtualSubMixes, 35}, {enVirtualMasters, 22},
                  {enVirtualMainOuts, 20}};
    for (const auto& w : widths) {
        SCOPED_TRACE(testing::Message() << w.pt << "/" << w.param);
        CControlFormatHelper& row = ChannelRow(w.pt, w.param);
        ASSERT_TRUE(row.CheckParamIsPEQWidth());
        SetRotary(w.pt, 1, w.param, position);
        const float standard = StandardFor(w.pt, w.param, position);
        EXPECT_EQ(row.GetFormatedValue(1, 0.6f, false), Printed("%.1f", standard * 0.57f));
        EXPECT_EQ(row.GetFormatedValue(1, 0.4f, false), Printed("%.1f", standard * 0.4f));
        EXPECT_EQ(row.GetFormatedValue(1, 0.5f, false), Printed("%.1f", standard * 0.4f));
        EXPECT_FLOAT_EQ(row.MultiplierForDump(), 0.4f);
    }
    EXPECT_FALSE(ChannelRow(1, 21).CheckParamIsPEQWidth());
    EXPECT_FALSE(ControlFormatMap.GetFXFormatHelper(19, 167)->CheckParamIsPEQWidth());
}

TEST(FormatValue, FrequencyFormatsSwitchBetweenHertzAndKilohertz)
{
    // A rack parameter held to 0..1, scaled to hertz by the multiplier.
    CControlFormatHelper row(7, 300, "%.0f Hz", "Hz", 10000.0f, "", "", "", "", "", "Test", "", "f", "f",
                             enRotaryLightGrey);
    const struct {
        float stored;
        const char* text;
    } steps[] = {{0.25f, "2.50 kHz"}, {0.09996f, "1000 Hz"}, {0.1f, "1.00 kHz"}, {0.05f, "500 Hz"},
                 {0.2f, "2.00 kHz"}};
    for (const auto& s : steps) {
        SetRotary(enVirtualInternalFX, 3, 300, s.stored);
        EXPECT_EQ(row.GetFormatedValue(3, 0.0f, false), s.text) << s.stored;
    }
    CControlFormatHelper khz(7, 300, "%.2f kHz", "kHz", 10000.0f, "", "", "", "", "", "Test", "", "f", "f",
                             enRotaryLightGrey);
    SetRotary(enVirtualInternalFX, 3, 300, 0.05f);
    EXPECT_EQ(khz.GetFormatedValue(3, 0.0f, false), "500 Hz");
    // A unit of "Hz" in a format without it switches nothing.
    SetEffectType(3, 27);
    SetRotary(enVirtualInternalFX, 3, 2, 0.5f);
    EXPECT_EQ(ParamFormatTable.GetFormatStringAndUnits(enVirtualInternalFX, 3, 2, 0.0f, false), "0.50");
}

TEST(FormatValue, MultipliersAndTheBarePercentSign)
{
    CControlFormatHelper ms(7, 301, "%.2f mS", "mS", 1000.0f, "", "", "", "", "", "Test", "", "t", "t",
                            enRotaryLightGrey);
    SetRotary(enVirtualInternalFX, 3, 301, 0.0125f);
    EXPECT_EQ(ms.GetFormatedValue(3, 0.0f, false), "12.50 mS");
    // The surround percentages: "%.0f %" shows its percent sign.
    SetRotary(enVirtualMicInputs, 9, 7, 0.5f);
    EXPECT_EQ(ParamFormatTable.GetFormatStringAndUnits(enVirtualMicInputs, 9, 7, 0.0f, false), "50 %");
    SetRotary(enVirtualMasters, 1, 6, 1.0f);
    EXPECT_EQ(ParamFormatTable.GetFormatStringAndUnits(enVirtualMasters, 1, 6, 0.0f, false), "100 %");
}

TEST(FormatValue, RackSlotsShowTheRowOfTheEffectTheyRun)
{
    const struct {
        int effect;
        int param;
        float stored;
        const char* text;
    } cases[] = {
        {2, 1, 0.25f, "250.00 mS"},  // delay Time L
        {2, 1, 1.5f, "1000.00 mS"},  // held to 1 before the multiplier
        {4, 9, 0.5f, "90.00"},       // flanger Spread
        {3, 1, 0.05f, "50.00"},      // RV17 Predelay
        {7, 0, 0.5f, "0.5 dB"},      // stereo GEQ fader
        {7, 0, 1.5f, "1.0 dB"},
        {10, 4, 0.05f, "50.00 mS"},  // DQ7 Gate Hold
        {13, 0, 1.0f, "1"},          // reverb Mix
        {29, 10, 0.5f, "0.50"},      // loudspeaker processor EQ freq
        {29, 10, 1.7f, "1.00"},
        {29, 10, -0.2f, "0.00"},
        {30, 0, 1.0f, "1.00"},       // automixer bypass: a number, not "On"
        {31, 0, 0.3f, "0"},          // N620 Decay1
        {31, 0, 0.8f, "1"},
        {32, 0, 0.8f, "1"},          // HRV6 Decay
        {32, 38, 0.5f, "0.50"},      // HRV6 button
        {5, 5, 0.5f, "50 %"},        // phaser Depth
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << c.effect << " parameter " << c.param << " stored " << c.stored);
        SetEffectType(5, c.effect);
        SetRotary(enVirtualInternalFX, 5, c.param, c.stored);
        EXPECT_EQ(ParamFormatTable.GetFormatStringAndUnits(enVirtualInternalFX, 5, c.param, 0.0f, false), c.text);
    }
    // The same parameter of another slot shows that slot's effect.
    SetEffectType(6, 4);
    SetRotary(enVirtualInternalFX, 6, 1, 0.25f);
    EXPECT_EQ(ParamFormatTable.GetFormatStringAndUnits(enVirtualInternalFX, 6, 1, 0.0f, false), "25 %");
}

TEST(FormatValue, WithoutARowTheStandardValueShowsWithTwoDecimals)
{
    // An input channel parameter without a row and with a plain law.
    SetRotary(enVirtualMicInputs, 0, 180, 3.14159f);
    EXPECT_EQ(ParamFormatTable.GetFormatStringAndUnits(enVirtualMicInputs, 0, 180, 0.0f, false), "3.14");
    SetRotary(enVirtualMicInputs, 0, 180, -0.004f);
    EXPECT_EQ(ParamFormatTable.GetFormatStringAndUnits(enVirtualMicInputs, 0, 180, 0.0f, false), "-0.00");
    // A slot whose effect has no row for the parameter, or no rows at all.
    SetEffectType(7, 6);
    SetRotary(enVirtualInternalFX, 7, 1, 0.5f);
    EXPECT_EQ(ParamFormatTable.GetFormatStringAndUnits(enVirtualInternalFX, 7, 1, 0.0f, false), "0.50");
    SetEffectType(7, 21);
    SetRotary(enVirtualInternalFX, 7, 5, 0.125f);
    EXPECT_EQ(ParamFormatTable.GetFormatStringAndUnits(enVirtualInternalFX, 7, 5, 0.0f, false), "0.12");
    // A slot outside the store: no effect type, no row, the caller's value through the law.
    testing::internal::CaptureStderr();
    EXPECT_EQ(ParamFormatTable.GetFormatStringAndUnits(enVirtualInternalFX, 5000, 1, 0.75f, false), "0.75");
    EXPECT_EQ(ParamFormatTable.GetFormatStringAndUnits(enVirtualInternalFX, 5000, 1, 7.0f, false), "1.00");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("RANGE CHECK FAILED"), std::string::npos);
}
