// The parameter-name tables against the capacity tables, and a spread of names checked one by one.
#include "LogicalControls/ParameterNames.h"
#include "ParameterAddressing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(ParameterNames, EveryTableHasExactlyTheCapacityCountOfNames)
{
    long total = 0;
    for (int pt = 0; pt < canNumPathTypes; ++pt) {
        for (int m = 0; m < canNumMessageTypes; ++m) {
            SCOPED_TRACE(std::string(pachPathTypeNames[pt]) + " / " + pchMessageTypeNames[m]);
            ASSERT_NE(pachControlNames[pt][m], nullptr);
            EXPECT_EQ(canControlNameCounts[pt][m], canMaxParams[pt][m]);
            for (int i = 0; i < canControlNameCounts[pt][m]; ++i) {
                ASSERT_NE(pachControlNames[pt][m][i], nullptr) << i;
                EXPECT_GT(std::strlen(pachControlNames[pt][m][i]), 0u) << i;
            }
            total += canControlNameCounts[pt][m];
        }
    }
    EXPECT_EQ(total, 9481);
}

TEST(ParameterNames, NamesAreUniqueWithinEachPathTypeAndMessageType)
{
    for (int pt = 0; pt < canNumPathTypes; ++pt) {
        for (int m = 0; m < canNumMessageTypes; ++m) {
            std::set<std::string> seen;
            for (int i = 0; i < canControlNameCounts[pt][m]; ++i)
                EXPECT_TRUE(seen.insert(pachControlNames[pt][m][i]).second)
                    << pachPathTypeNames[pt] << " / " << pchMessageTypeNames[m] << " index " << i << ": "
                    << pachControlNames[pt][m][i];
        }
    }
}

TEST(ParameterNames, FillerNamesHaveTheirDocumentedCounts)
{
    int dummies = 0;
    int blanks = 0;
    for (int pt = 0; pt < canNumPathTypes; ++pt) {
        // Every path type's single "other" parameter is a default filler.
        const std::string other = pachControlNames[pt][enPPCOtherMessage][0];
        EXPECT_EQ(other.rfind("enDefault", 0), 0u) << other;
        for (int m = 0; m < canNumMessageTypes; ++m) {
            for (int i = 0; i < canControlNameCounts[pt][m]; ++i) {
                const std::string name = pachControlNames[pt][m][i];
                if (name.rfind("Dummy_", 0) == 0)
                    ++dummies;
                if (name.find(' ') != std::string::npos)
                    ++blanks;
            }
        }
    }
    EXPECT_EQ(dummies, 128);
    EXPECT_EQ(blanks, 2);
}

struct NameRow {
    int pathType;
    int messageType;
    int index;
    const char* name;
};

// Rows typed in from the name lists, across path types, ranges and their ends.
const NameRow kRows[] = {
    {enGlobals, enPPCRotaryMessage, 0, "enMeterDelay"},
    {enGlobals, enPPCSwitchMessage, 230, "enStoreSafedChannels"},
    {enGlobals, enPPCSwitchMessage, 190, "enSubMixSendCopyMask72"},
    {enGlobals, enPPCSwitchMessage, 247, "enSurfaceAutomationControls"},
    {enGlobals, enPPCStringMessage, 9, "AMURoleStatus10"},
    {enGlobals, enPPCStringMessage, 10, "enInputNameList1"},
    {enGlobals, enPPCStringMessage, 74, "enRemoteServerName"},
    {enVirtualMicInputs, enPPCFaderMessage, 0, "enFaderLevel"},
    {enVirtualMicInputs, enPPCRotaryMessage, 28, "enComLimRatio"},
    {enVirtualMicInputs, enPPCSwitchMessage, 77, "enSubMixAltSoloIn72"},
    {enVirtualMicInputs, enPPCSwitchMessage, 78, "enMainSendAltSoloIn1"},
    {enVirtualMicInputs, enPPCIntegerMessage, 22, "enTestID1"},
    {enVirtualMicInputs, enPPCMeterMessage, 8, "enDirectOutMeter"},
    {enVirtualMicInputs, enPPCOtherMessage, 0, "enDefaultMicInputOtherControls"},
    {enVirtualAuxReturns, enPPCRotaryMessage, 104, "enSubSendPan3"},
    {enVirtualAuxReturns, enPPCSwitchMessage, 208, "enMainSendEnableIn24"},
    {enVirtualSubMixes, enPPCIntegerMessage, 9, "enPEQShapeBand6"},
    {enVirtualInternalFX, enPPCRotaryMessage, 349, "enIFXWriteParam_350"},
    {enVirtualInternalFX, enPPCMeterMessage, 271, "enIFXReadParam_256"},
    {enVirtualInternalFX, enPPCMeterMessage, 272, "enFlashVersion"},
    {enVirtualInternalFX, enPPCSwitchMessage, 15, "Dummy_5"},
    {enVirtualVCAGroups, enPPCSwitchMessage, 97, "enVCASolo"},
    {enVirtualVCAGroups, enPPCFaderMessage, 96, "enMCAFaderLevel96"},
    {enVirtualLineIOCPU, enPPCIntegerMessage, 7, "enGPIOOut "},
    {enVirtualSB81CPU, enPPCIntegerMessage, 5, "enGPIOOut "},
    {enMasterBayDetailArea, enPPCSwitchMessage, 23, "Dummy_3"},
    {enVirtualSystemDevicesPathType, enPPCStringMessage, 49, "enInputName_24"},
    {enVirtualSystemDevicesPathType, enPPCIntegerMessage, 26, "enSequence"},
    {enVirtualQuenta, enPPCRotaryMessage, 30, "enQuentaEQBand31"},
    {enVX1OutputStripArea, enPPCSwitchMessage, 15, "Dummy_2"},
    {enVX1MixStripArea, enPPCMeterMessage, 14, "enStringMeter12"},
    {enVirtualVX1SurfaceMonitorIO, enPPCMeterMessage, 23, "enOutputMeter_16"},
    {enVirtualSB61CPU, enPPCIntegerMessage, 94, "enOutClockSource12"},
    {enVirtualNB5PathType, enPPCIntegerMessage, 68, "enSourceCh64"},
    {enVirtualNB5PathType, enPPCMeterMessage, 63, "enInputMeter_64"},
};

TEST(ParameterNames, TypedInRowsMatch)
{
    for (const NameRow& row : kRows) {
        ASSERT_LT(row.index, canMaxParams[row.pathType][row.messageType]);
        EXPECT_STREQ(pachControlNames[row.pathType][row.messageType][row.index], row.name)
            << pachPathTypeNames[row.pathType] << " / " << pchMessageTypeNames[row.messageType] << " index "
            << row.index;
    }
}

TEST(ParameterNames, NamedTablesAreTheIndexedOnes)
{
    EXPECT_EQ(pachControlNames[enGlobals][enPPCSwitchMessage],
              &GlobalsParameters::enPPCSwitchMessage::pchSwitchParameters[0]);
    EXPECT_EQ(pachControlNames[enVirtualMicInputs][enPPCRotaryMessage],
              &MicInputParameters::enPPCRotaryMessage::pchRotaryParameters[0]);
    EXPECT_EQ(std::size(GlobalsParameters::enPPCSwitchMessage::pchSwitchParameters), 248u);
}

// Each common parameter's index in each path type must land on one of the names that the common
// parameter is known by: a shifted or misnumbered list shows up here.
TEST(ParameterNames, CommonParameterIndicesNameTheCommonParameter)
{
    const std::vector<std::set<std::string>> names = {
        {"enMuteStatus", "enFaderMute", "enVCAMute"},
        {"enFaderSolo", "enVCASolo"},
        {"enTapeInputEnable"},
        {"enInsertIn"},
        {"enPEQIn", "enOutputPEQIn"},
        {"enCompLimIn"},
        {"enExpGateIn"},
        {"enDirectOutMuteStatus", "enDirectInMute"},
        {"enMicSplitPhantomPowerIn"},
        {"enTapeReturnPhantomPowerIn"},
        {"enInputPhaseIn"},
        {"enFaderStereoIn"},
        {"enFaderMonoIn"},
        {"enSubMixSendEnableIn1"},
        {"enSubMixSendsPreFadeIn1"},
        {"enMainSendEnableIn1"},
        {"enMainSendPreFadeIn1"},
        {"enFaderPan"},
        {"enInputDelay"},
        {"enCompLimThreshold"},
        {"enExpanderGateThreshold"},
        {"enMicSplitStepGain"},
        {"enTapeReturnStepGain"},
        {"enInputGain", "enBusTrimLevel"},
        {"enSubSendLevel1"},
        {"enSubSendPan1"},
        {"enMainSendLevel1"},
        {"enMainSendPan1"},
        {"enFaderLevel", "enVCAFaderLevel"},
        {"enChannelColour"},
        {"enMeter"},
        {"enExpGRMeter"},
        {"enCompGRMeter"},
        {"enConfigPairingCollapse"},
        {"enConfigPairingState"},
        {"enPathname"},
        {"enSubMixAltSoloIn1"},
        {"enMainSendAltSoloIn1"},
        {"enFaderSoloB"},
        {"enConfigPairingLeftOfPair"},
        {"enConfigPairingRightOfPair"},
    };
    ASSERT_EQ(names.size(), size_t(canNumCommonParamTypes));
    int checked = 0;
    for (int c = 0; c < canNumCommonParamTypes; ++c) {
        const int m = caCommonParamTypeToMessageType[c];
        for (int pt = 0; pt < canNumPathTypes; ++pt) {
            const int index = canCommonParamTypesTable[c][pt];
            if (index < 0)
                continue;
            ASSERT_LT(index, canMaxParams[pt][m]);
            const std::string name = pachControlNames[pt][m][index];
            EXPECT_TRUE(names[c].count(name)) << "common parameter " << c << " in " << pachPathTypeNames[pt]
                                              << " index " << index << " is " << name;
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
