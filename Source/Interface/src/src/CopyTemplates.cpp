// The copy and preset templates: their entries by parameter name, and their registration.
#include "CopyTemplates.h"

#include "DeferredLogger.h"
#include "InternalRoutingTable.h"
#include "LogicalControls/ParameterNames.h"

#include <sys/time.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace
{
constexpr tagenPPCMessageType S = enPPCStringMessage;
constexpr tagenPPCMessageType R = enPPCRotaryMessage;
constexpr tagenPPCMessageType W = enPPCSwitchMessage;
constexpr tagenPPCMessageType I = enPPCIntegerMessage;
constexpr tagenPPCMessageType F = enPPCFaderMessage;

constexpr tagenVirtualPathType kIn = enVirtualMicInputs, kAR = enVirtualAuxReturns, kSub = enVirtualSubMixes,
                               kMaster = enVirtualMasters, kMain = enVirtualMainOuts, kFX = enVirtualInternalFX,
                               kGEQ = static_cast<tagenVirtualPathType>(8), kVCA = static_cast<tagenVirtualPathType>(10),
                               kTalk = static_cast<tagenVirtualPathType>(11), kMute = static_cast<tagenVirtualPathType>(12),
                               kDevices = static_cast<tagenVirtualPathType>(25), kBay = enVX4InputBayDetailArea;

typedef std::vector<std::pair<tagenPPCMessageType, std::string>> List;

List operator+(List a, const List& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// name1 .. nameN (or name_1 with separator "_").
List Numbered(tagenPPCMessageType type, const char* stem, int first, int last, int step = 1)
{
    List out;
    for (int n = first; n <= last; n += step)
        out.push_back({type, stem + std::to_string(n)});
    return out;
}

List Of(tagenPPCMessageType type, std::initializer_list<const char*> names)
{
    List out;
    for (const char* name : names)
        out.push_back({type, name});
    return out;
}

// The fifteen channel link switches in the input order.
List Links()
{
    return Of(W, {"enHeadendLinked", "enFiltersLinked", "enPEQLinked", "enInsertLinked", "enDynamicsLinked",
                  "enDirInLinked", "enDirOutLinked", "enBusSendsLinked", "enChannelLinked",
                  "enFaderAndMonoLevelLinked", "enRoutingLinked", "enSafesLinked", "enDelayLinked", "enMuteLinked",
                  "enSoloLinked"});
}

// Sends of one kind: enable, pre-fade and level per send, then the pans of the odd sends.
List Sends(const char* enable, const char* preFade, const char* level, const char* pan, int count)
{
    List out;
    for (int k = 1; k <= count; ++k)
    {
        out.push_back({W, enable + std::to_string(k)});
        out.push_back({W, preFade + std::to_string(k)});
        out.push_back({R, level + std::to_string(k)});
    }
    return out + Numbered(R, pan, 1, count, 2);
}

List SubSends() { return Sends("enSubMixSendEnableIn", "enSubMixSendsPreFadeIn", "enSubSendLevel", "enSubSendPan", 72); }
List MatrixSends() { return Sends("enMainSendEnableIn", "enMainSendPreFadeIn", "enMainSendLevel", "enMainSendPan", 24); }

List InputFader(const char* mute)
{
    return Of(R, {"enFrontDivergence", "enRearDivergence", "enFrontRearDivergence", "enCentreLevel", "enSubLevel",
                  "enFaderImage", "enFaderPan"}) +
           Of(W, {"enFaderZOZIn", "enFaderStereoIn", "enFaderMonoIn", mute, "enFaderSoloB"}) + Of(F, {"enFaderLevel"});
}

List PEQBands()
{
    List out;
    for (const char* band : {"Treble", "HighMid", "LowMid", "Bass"})
        for (const char* kind : {"enPEQFrequency", "enPEQGain", "enPEQWidth"})
            out.push_back({R, std::string(kind) + band});
    return out;
}

List Dynamics()
{
    return Of(R, {"enCompLimFilterFrequency", "enDynamicsOverallMakeUpGain", "enCompLimThreshold", "enComLimRatio",
                  "enCompLimAttackTime", "enCompLimReleaseTime", "enCompLimRange", "enCompLimSoftClip"}) +
           Of(I, {"enCompLimKneeCycle"}) + Of(W, {"enCompLimFiltersIn"}) + Of(I, {"enCompLimFilterBandwidthCycle"}) +
           Of(W, {"enCompLimMoreIn", "enCompLimClipIn", "enCompLimIn"}) + Of(I, {"enCompStyle"});
}

List OutputEQ()
{
    return Numbered(R, "enPEQGainBand", 1, 6) + Numbered(R, "enPEQFrequencyBand", 1, 6) +
           Numbered(R, "enPEQWidthBand", 1, 6) + Of(I, {"enPEQShapeBand1", "enPEQShapeBand2", "enPEQShapeBand6"}) +
           Of(W, {"enOutputPEQIn"});
}

List BusConfigStart(bool subMix)
{
    if (subMix)
        return Of(I, {"enSubMode"}) + Of(W, {"enPhaseInvert"}) + Of(R, {"enBusTrimLevel", "enDirectInLevel"}) +
               Of(W, {"enDirectInSoloB", "enDirectInPre"}) + Of(R, {"enFaderDelay"}) + Of(W, {"enInputProcessOrder"});
    return Of(R, {"enBusTrimLevel"}) + Of(W, {"enPhaseInvert"}) + Of(R, {"enDirectInLevel"}) +
           Of(W, {"enDirectInSoloB", "enDirectInPre", "enDirectInCompensated"}) + Of(R, {"enOutputDelay"}) +
           Of(W, {"enInputProcessOrder"});
}

List InputSafes() { return Of(W, {"enEQSafe", "enDynamicsSafe", "enMicSafe", "enAutoSafe", "enMuteSafe", "enFaderSafe"}); }

List FxUnitList()
{
    return Of(I, {"enEffectDeviceID", "enLastContext"}) + Numbered(R, "enIFXWriteParam_", 1, 350) +
           Numbered(S, "enParameterDisplay", 1, 16);
}

List GEQUnitList()
{
    return Numbered(R, "enGEQBand", 1, 31) +
           Of(R, {"enGEQLPFrequency", "enGEQHPFrequency", "enGEQLowNotchFrequency", "enGEQHighNotchFrequency"}) +
           Of(W, {"enGEQLowPassSlope", "enGEQHighPassSlope", "enGEQLowPassIn", "enGEQHighPassIn", "enGEQLowNotchIn",
                  "enGEQHighNotchIn", "enGEQIn"}) +
           Of(I, {"enGEQMode"});
}

// The channel scope list of a path type; "Recall" or "Store" names the kind of safe. The GEQ pool
// of the whole-console scopes uses the Auto safe (geqAuto).
List ScopeList(tagenVirtualPathType pathType, const char* kind, bool geqAuto)
{
    auto safe = [kind](const char* area) { return std::string("en") + area + kind + "Safe"; };
    auto list = [&](std::initializer_list<const char*> areas) {
        List out;
        for (const char* area : areas)
            out.push_back({W, safe(area)});
        return out;
    };
    const List sends = Numbered(W, (std::string("enSubMixSend") + kind + "Safe").c_str(), 1, 72) +
                       Numbered(W, (std::string("enMatrixSend") + kind + "Safe").c_str(), 1, 24);
    const List matrix = Numbered(W, (std::string("enMatrixSend") + kind + "Safe").c_str(), 1, 24);
    switch (static_cast<int>(pathType))
    {
    case enVirtualMicInputs:
        return list({"Routing", "Auto", "Mic", "EQ", "Dynamics", "Mute", "Fader"}) + sends;
    case enVirtualAuxReturns: return list({"Auto", "Mute", "Fader", "Routing", "Mic", "EQ"}) + sends;
    case enVirtualSubMixes:
    case enVirtualMasters: return list({"Auto", "EQ", "Dynamics", "Mute", "Fader"}) + matrix;
    case enVirtualMainOuts: return list({"Auto", "EQ", "Dynamics", "Mute", "Fader"});
    case 10: return list({"Auto", "Paging", "Mute", "Fader"});
    case 12: return list({"Auto", "Paging"});
    case enVirtualInternalFX: return list({"Auto"});
    case 8: return list({geqAuto ? "Auto" : "EQ"});
    default: return {};
    }
}

const tagenVirtualPathType kScopePathTypes[9] = {kIn, kAR, kSub, kMain, kMaster, kVCA, kMute, kFX, kGEQ};
const int kScopePaths[9] = {144, 24, 72, 24, 3, 18, 8, 24, 36};

// The global switch names from first to last in table order, without those named in `skip`.
List GlobalRange(const char* first, const char* last, std::initializer_list<const char*> skip)
{
    const char* const* names = pachControlNames[enGlobals][W];
    const int count = canControlNameCounts[enGlobals][W];
    List out;
    bool inside = false;
    for (int i = 0; i < count; ++i)
    {
        if (std::strcmp(names[i], first) == 0)
            inside = true;
        if (inside)
        {
            bool skipped = false;
            for (const char* s : skip)
                skipped = skipped || std::strcmp(names[i], s) == 0;
            if (!skipped)
                out.push_back({W, names[i]});
        }
        if (inside && std::strcmp(names[i], last) == 0)
            break;
    }
    return out;
}
}  // namespace

void CCopyTemplates::Fill()
{
    timeval start;
    gettimeofday(&start, nullptr);

    auto add = [this](int index, tagenVirtualPathType pathType, const List& list, int path = 0) {
        for (const auto& entry : list)
        {
            const char* const* names = pachControlNames[pathType][entry.first];
            const int count = canControlNameCounts[pathType][entry.first];
            int parameter = -1;
            for (int i = 0; i < count && parameter < 0; ++i)
                if (entry.second == names[i])
                    parameter = i;
            if (parameter < 0)
            {
                m_astrUnknown.push_back(std::to_string(pathType) + "/" + std::to_string(entry.first) + "/" + entry.second);
                continue;
            }
            m_aArrays[index].AddTemplate(pathType, parameter, entry.first, path);
        }
    };

    // Inputs.
    const List links = Links();
    add(ConfigIn, kIn,
        Of(R, {"enDirectOutLevel"}) + Of(W, {"enInputPhaseIn", "enDirectOutSoloB"}) +
            Of(R, {"enInputGain", "enMicSplitStepGain", "enInputDelay"}) + Of(W, {"enInputProcessOrder"}) +
            List(links.begin(), links.begin() + 12) + Of(I, {"enDirectOutTapOffPoint"}) +
            Of(W, {"enDelayLinked", "enMuteLinked", "enSoloLinked"}) + Of(I, {"enPanMode"}));
    add(CompressorIn, kIn,
        Of(I, {"enCompLimFilterBandwidthCycle", "enCompLimKneeCycle", "enCompDetectorMode"}) +
            Of(R, {"enCompLimThreshold", "enCompLimReleaseTime", "enCompLimAttackTime", "enComLimRatio",
                   "enDynamicsOverallMakeUpGain"}) +
            Of(W, {"enCompLimFiltersIn", "enCompLimIn"}) + Of(R, {"enCompLimFilterFrequency", "enCompLimPresence"}) +
            Of(W, {"enCompLimMoreIn"}));
    add(GateIn, kIn,
        Of(I, {"enExpanderGateFilterBandwidthCycle"}) +
            Of(R, {"enExpanderGateThreshold", "enExpanderGateReleaseTime", "enExpanderGateAttackTime",
                   "enExpanderGateRange", "enDynamicsOverallMakeUpGain"}) +
            Of(W, {"enExpGateFiltersIn", "enExpGateIn"}) +
            Of(R, {"enExpanderGateFilterFrequency", "enExpanderGateHoldTime"}) + Of(I, {"enGateMode"}) +
            Of(R, {"enExpanderGateTransient"}));
    add(EQIn, kIn,
        Of(W, {"enInputHighPassFltSlope"}) + Of(R, {"enInputHighPassFltFrequency"}) +
            Of(W, {"enInputHighPassFltIn", "enInputLowPassFltSlope"}) + Of(R, {"enInputLowPassFltFrequency"}) +
            Of(W, {"enInputLowPassFltIn", "enPEQIn"}) + Of(I, {"enPEQBassShape", "enPEQTrebleShape"}) + PEQBands());
    add(FaderIn, kIn, InputFader("enMuteStatus"));
    add(SafesIn, kIn, InputSafes());
    add(BusSendsIn, kIn, SubSends() + MatrixSends());

    // Aux returns.
    add(ConfigAR, kAR,
        Of(R, {"enInputGain", "enMicSplitStepGain", "enInputDelay", "enTapeReturnStepGain"}) +
            Of(W, {"enInputProcessOrder", "enRoutingLinked", "enSafesLinked", "enDelayLinked", "enHeadendLinked",
                   "enFiltersLinked", "enPEQLinked", "enInsertLinked", "enDynamicsLinked", "enDirInLinked",
                   "enDirOutLinked", "enBusSendsLinked", "enChannelLinked", "enFaderAndMonoLevelLinked",
                   "enMuteLinked", "enSoloLinked"}) +
            Of(I, {"enPanMode"}) + Of(W, {"enInputMode"}));
    add(EQAR, kAR, Of(W, {"enPEQIn"}) + Of(I, {"enPEQBassShape", "enPEQTrebleShape"}) + PEQBands());
    add(FaderAR, kAR, InputFader("enFaderMute"));
    add(SafesAR, kAR, Of(W, {"enEQSafe", "enMicSafe", "enAutoSafe", "enMuteSafe", "enFaderSafe"}));
    add(MatrixSendsAR, kAR, MatrixSends());
    add(SubSendsAR, kAR, SubSends());

    // Sub-mixes, main outs, masters.
    add(ConfigSub, kSub, BusConfigStart(true) + Links() + Of(I, {"enPanMode"}) + Of(W, {"enSendPansFollowChannelPan"}));
    add(DynamicsSub, kSub, Dynamics());
    add(OutputEQSub, kSub, OutputEQ());
    add(FaderSub, kSub, InputFader("enFaderMute"));
    add(SafesSub, kSub, InputSafes());
    add(BusSendsSub, kSub, MatrixSends());
    add(ConfigMain, kMain, BusConfigStart(false) + Links() + Of(W, {"enSendPansFollowChannelPan"}));
    add(DynamicsMain, kMain, Dynamics());
    add(OutputEQMain, kMain, OutputEQ());
    add(FaderMain, kMain, Of(W, {"enFaderMute", "enFaderSoloB"}) + Of(F, {"enFaderLevel"}));
    add(SafesMain, kMain, InputSafes());
    add(ConfigMaster, kMaster, BusConfigStart(false) + Links() + Of(I, {"enPanMode"}));
    add(DynamicsMaster, kMaster, Dynamics());
    add(OutputEQMaster, kMaster, OutputEQ());
    add(FaderMaster, kMaster,
        Of(R, {"enFrontDivergence", "enRearDivergence", "enFrontRearDivergence", "enCentreLevel", "enSubLevel",
               "enFaderImage", "enFaderPan"}) +
            Of(W, {"enFaderZOZIn", "enFaderSoloB", "enFaderMute"}) + Of(F, {"enFaderLevel"}));
    add(SafesMaster, kMaster, InputSafes());
    add(BusSendsMaster, kMaster, MatrixSends());
    add(SafesVCA, kVCA, Of(W, {"enMuteSafe", "enFaderSafe"}));
    add(SafesMute, kMute, Of(W, {"enAutoSafe"}));
    add(SafesFX, kFX, Of(W, {"enAutoSafe"}));
    add(FxUnit, kFX, FxUnitList());
    add(GEQUnit, kGEQ, GEQUnitList());

    for (int i = 0; i < 9; ++i)
    {
        add(RecallScopeFirst + i, kScopePathTypes[i], ScopeList(kScopePathTypes[i], "Recall", false));
        add(StoreScopeFirst + i, kScopePathTypes[i], ScopeList(kScopePathTypes[i], "Store", false));
    }

    // Whole-console templates.
    for (int i = 0; i < 9; ++i)
    {
        const List recall = ScopeList(kScopePathTypes[i], "Recall", true);
        const List store = ScopeList(kScopePathTypes[i], "Store", true);
        for (int path = 0; path < kScopePaths[i]; ++path)
        {
            add(RecallScope, kScopePathTypes[i], recall, path);
            add(StoreScope, kScopePathTypes[i], store, path);
        }
    }
    const List fx = FxUnitList();
    for (int slot = 0; slot < 24; ++slot)
        add(WholeFXRack, kFX, fx, slot);
    const List geq = GEQUnitList();
    for (int unit = 0; unit < 36; ++unit)
        add(WholeGEQRack, kGEQ, geq, unit);
    const List name = Of(S, {"enPathname"}) + Of(I, {"enChannelColour"});
    auto names = [&](int index, tagenVirtualPathType pathType, int paths) {
        for (int path = 0; path < paths; ++path)
            add(index, pathType, name, path);
    };
    names(ChannelNameSheet, kIn, 144);
    names(ChannelNameSheet, kAR, 24);
    names(OutputNameSheet, kSub, 72);
    names(OutputNameSheet, kMain, 24);
    names(OutputNameSheet, kMaster, 3);
    names(GroupNameSheet, kVCA, 18);
    names(GroupNameSheet, kMute, 8);
    names(GroupNameSheet, kTalk, 4);
    names(GEQNameSheet, kGEQ, 36);
    names(GEQNameSheet, kFX, 24);
    add(DropDownPreset, enGlobals, Numbered(S, "enInputNameList", 1, 24) + Numbered(S, "enOutputNameList", 1, 24));
    for (int input = 0; input < 144; ++input)
        add(FaderMacro, kIn, Of(F, {"enFaderLevel"}), input);
    const List surround = Of(R, {"enFaderPan", "enFaderImage", "enFrontDivergence", "enRearDivergence",
                                 "enFrontRearDivergence", "enCentreLevel", "enSubLevel"});
    for (int input = 0; input < 144; ++input)
        add(SurroundMacro, kIn, surround, input);
    const List device = Of(I, {"enAttachedDeviceExpected", "enAttachedDevicePort"}) + Numbered(I, "enSourceCh", 1, 24) +
                        Of(S, {"enPathnamePrefix", "enPathname"}) + Numbered(S, "enOutputName_", 1, 24) +
                        Numbered(S, "enInputName_", 1, 24);
    for (int d = 0; d < 28; ++d)
        add(SystemPatching, kDevices, device, d);
    add(ConfigPreferences, enGlobals,
        Of(I, {"enMicSplitSystemSelect"}) + Of(W, {"enHMACSnakeMode", "enHMACSnakeModeY", "enMasterConsole"}) +
            Of(R, {"enDSPMuteTimeout"}) + Of(W, {"enDSPMuteTimeoutEnable"}) +
            Of(I, {"enBulkheadFanSpeed", "enFootswitch1Function", "enFootswitch2Function", "enSlaveClockSource"}) +
            Of(W, {"enRemoteServerDHCPEnabled"}) + Of(I, {"enRemoteServerIPAddress"}) + Of(W, {"enDaylightSaving"}));
    add(ShowPreferences, enGlobals,
        Of(W, {"enRoutingInSceneScope"}) + Of(I, {"enNumAdditionalGEQQuads", "enSurroundMode"}));
    add(UserPreferences, enGlobals,
        Of(R, {"enPeakHoldTime"}) + Of(W, {"enMeterPeakHoldEnable"}) + Of(R, {"enMeterDelay"}) +
            Of(W, {"enMeterDelayEnable"}) + Of(R, {"enMeterAttack"}) +
            Of(W, {"enMeterPrePostSelect", "enOutputMeterPrePostSelect"}) + Of(R, {"enMeterDecay"}) +
            Of(W, {"enShowNumericValue", "enGainSwapMode", "enVirtualSoundCheckActive", "enFaderFlipMode",
                   "enFlipSelectFollowsSolo", "enInputsSelectFollowsSolo", "enFaderTouchDetailNavigationEnable",
                   "enMeterPreSwitchIsGlobalTap", "enContinuousTapSwitchFlash", "enEnableCollapsedFlip",
                   "enSceneRecallIncludesPaging", "enSceneRecallExcludesVCAAreaAB", "enStoreSafedChannels",
                   "enHideVCARightChannels"}) +
            Of(I, {"enConsoleInterfaceMode", "enAdvancedNavQuickKey1", "enAdvancedNavQuickKey2",
                   "enAdvancedNavQuickKey3", "enVUMeterAlignment"}) +
            Of(W, {"enOutputsOnInputBay"}));
    add(UserPreferences, kBay,
        Of(I, {"enSoloMuteLEDBrightness", "enMeterLEDBrightness", "enOtherLEDBrightness", "enContrast",
               "enLightBarLEDBrightness", "enBrightness"}));
    // The link preferences of each channel kind; the safes follow their own switches and are not among them.
    add(LinkingPreferences, enGlobals,
        GlobalRange("enInputChannelHeadEndLink", "enInputChannelChangeExistingLink", {"enInputChannelSafesLink"}) +
            Of(I, {"enInputChannelPanLinkMode"}) +
            GlobalRange("enAuxReturnHeadEndLink", "enAuxReturnSoloLink", {"enAuxReturnSafesLink"}) +
            Of(I, {"enAuxReturnPanLinkMode"}) +
            GlobalRange("enAuxSendsHeadEndLink", "enAuxSendsCollapseLink", {"enAuxSendsSafesLink"}) +
            Of(I, {"enAuxSendsPanLinkMode"}) +
            GlobalRange("enMatrixHeadEndLink", "enMatrixCollapseLink", {"enMatrixSafesLink", "enMatrixDirectInLink"}) +
            GlobalRange("enMasterHeadEndLink", "enMasterSoloLink", {"enMasterSafesLink", "enMasterDirectInLink"}) +
            Of(I, {"enMasterPanLinkMode"}));
    add(CompensationPreferences, enGlobals,
        Of(W, {"enInputInsertDelayComp", "enAuxAlignmentDelayComp", "enAuxInsertDelayComp", "enAuxSendReturnDelayComp",
               "enAuxGEQDelayComp", "enMasterMainInsertDelayComp", "enMasterMainGEQDelayComp",
               "enMasterToMatrixPostProcessing"}));

    timeval end;
    gettimeofday(&end, nullptr);
    const double elapsed = double(end.tv_sec - start.tv_sec) * 1000000.0 + double(end.tv_usec - start.tv_usec);
    GetLogger()->LogMessage(1, 0, "Copy Template time is %f \n", elapsed / 100000.0);
    for (const std::string& unknown : m_astrUnknown)
        GetLogger()->LogMessage(3, 0, "[CCopyTemplates::Fill] no parameter named %s\n", unknown.c_str());
}

int CCopyTemplates::GetTotalEntries() const
{
    int total = 0;
    for (const CPPCArray& array : m_aArrays)
        total += array.GetSize();
    return total;
}

void CCopyTemplates::Register(CPPCArrayHelper& helper)
{
    typedef CPPCArrayHelper H;
    auto reg = [&](H::tagPresetType type, tagenVirtualPathType pathType, int index) {
        helper.AddArray(type, pathType, &m_aArrays[index]);
    };
    // 1. Hardware safes.
    reg(H::enPresetHardwareSafes, kIn, SafesIn);
    reg(H::enPresetHardwareSafes, kAR, SafesAR);
    reg(H::enPresetHardwareSafes, kSub, SafesSub);
    reg(H::enPresetHardwareSafes, kMain, SafesMain);
    reg(H::enPresetHardwareSafes, kMaster, SafesMaster);
    reg(H::enPresetHardwareSafes, kVCA, SafesVCA);
    reg(H::enPresetHardwareSafes, kMute, SafesMute);
    reg(H::enPresetHardwareSafes, kFX, SafesFX);
    // 2.-4. Config and EQ.
    reg(H::enPresetConfig, kIn, ConfigIn);
    reg(H::enPresetConfig, kAR, ConfigAR);
    reg(H::enPresetConfig, kSub, ConfigSub);
    reg(H::enPresetConfig, kMain, ConfigMain);
    reg(H::enPresetConfig, kMaster, ConfigMaster);
    reg(H::enPresetInputEQ, kIn, EQIn);
    reg(H::enPresetInputEQ, kAR, EQAR);
    reg(H::enPresetOutputEQ, kSub, OutputEQSub);
    reg(H::enPresetOutputEQ, kMain, OutputEQMain);
    reg(H::enPresetOutputEQ, kMaster, OutputEQMaster);
    // 5.-7. Dynamics: compressor, gate, and both under Dynamics.
    const std::pair<tagenVirtualPathType, int> compressor[4] = {
        {kIn, CompressorIn}, {kSub, DynamicsSub}, {kMain, DynamicsMain}, {kMaster, DynamicsMaster}};
    const std::pair<tagenVirtualPathType, int> gate[4] = {
        {kIn, GateIn}, {kSub, DynamicsSub}, {kMain, DynamicsMain}, {kMaster, DynamicsMaster}};
    for (const auto& c : compressor)
        reg(H::enPresetCompressor, c.first, c.second);
    for (const auto& g : gate)
        reg(H::enPresetGate, g.first, g.second);
    for (const auto& c : compressor)
        reg(H::enPresetDynamics, c.first, c.second);
    for (const auto& g : gate)
        reg(H::enPresetDynamics, g.first, g.second);
    // 8.-9. Sends and faders.
    reg(H::enPresetBusSends, kIn, BusSendsIn);
    reg(H::enPresetBusSends, kAR, MatrixSendsAR);
    reg(H::enPresetBusSends, kAR, SubSendsAR);
    reg(H::enPresetBusSends, kSub, BusSendsSub);
    reg(H::enPresetBusSends, kMaster, BusSendsMaster);
    reg(H::enPresetFader, kIn, FaderIn);
    reg(H::enPresetFader, kAR, FaderAR);
    reg(H::enPresetFader, kSub, FaderSub);
    reg(H::enPresetFader, kMain, FaderMain);
    reg(H::enPresetFader, kMaster, FaderMaster);
    // 10.-14. Whole channels.
    for (int index : {ConfigIn, CompressorIn, GateIn, EQIn, BusSendsIn, FaderIn})
        reg(H::enPresetWholeChannel, kIn, index);
    for (int index : {ConfigAR, MatrixSendsAR, FaderAR, SubSendsAR, EQAR})
        reg(H::enPresetWholeChannel, kAR, index);
    for (int index : {ConfigSub, DynamicsSub, OutputEQSub, BusSendsSub, FaderSub})
        reg(H::enPresetWholeChannel, kSub, index);
    for (int index : {ConfigMain, DynamicsMain, OutputEQMain, FaderMain})
        reg(H::enPresetWholeChannel, kMain, index);
    for (int index : {ConfigMaster, DynamicsMaster, OutputEQMaster, FaderMaster, BusSendsMaster})
        reg(H::enPresetWholeChannel, kMaster, index);
    // 15.-16. Channel scopes, in the order inputs, aux returns, sub-mixes, main outs, masters, VCA,
    // mute groups, internal effects, GEQ pool.
    for (int i = 0; i < 9; ++i)
        reg(H::enPresetChannelStoreScope, kScopePathTypes[i], StoreScopeFirst + i);
    for (int i = 0; i < 9; ++i)
        reg(H::enPresetChannelRecallScope, kScopePathTypes[i], RecallScopeFirst + i);
    // 17.-18. Units.
    reg(H::enPresetFxUnit, kFX, FxUnit);
    reg(H::enPresetGEQUnit, kGEQ, GEQUnit);
    // 19. Whole-console templates under every path type.
    for (int p = 0; p <= 50; ++p)
    {
        const auto pathType = static_cast<tagenVirtualPathType>(p);
        reg(H::enPresetWholeFXRack, pathType, WholeFXRack);
        reg(H::enPresetChannelNameSheet, pathType, ChannelNameSheet);
        reg(H::enPresetOutputNameSheet, pathType, OutputNameSheet);
        reg(H::enPresetGroupNameSheet, pathType, GroupNameSheet);
        reg(H::enPresetDropDown, pathType, DropDownPreset);
        reg(H::enPresetFaderMacro, pathType, FaderMacro);
        reg(H::enPresetSurroundMacro, pathType, SurroundMacro);
        reg(H::enPresetPreferences, pathType, Preferences);
        reg(H::enPresetConfigPreferences, pathType, ConfigPreferences);
        reg(H::enPresetShowPreferences, pathType, ShowPreferences);
        reg(H::enPresetUserPreferences, pathType, UserPreferences);
        reg(H::enPresetLinkingPreferences, pathType, LinkingPreferences);
        reg(H::enPresetCompensationPreferences, pathType, CompensationPreferences);
        reg(H::enPresetPreferences, pathType, DropDownPreset);
        reg(H::enPresetGEQNameSheet, pathType, GEQNameSheet);
        reg(H::enPresetWholeGEQRack, pathType, WholeGEQRack);
        reg(H::enPresetCustom, pathType, Custom);
        helper.AddArray(H::enPresetSystemPatching, pathType, GetInternalRoutingTable());
        reg(H::enPresetSystemPatching, pathType, SystemPatching);
        reg(H::enPresetInsert, pathType, InsertPreset);
        reg(H::enPresetRecallScope, pathType, RecallScope);
        reg(H::enPresetStoreScope, pathType, StoreScope);
    }
}
