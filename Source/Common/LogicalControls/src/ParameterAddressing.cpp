#include "ParameterAddressing.h"

const int32_t canMaxPaths[canNumPathTypes] = {
    1,  // 0 enGlobals
    144,  // 1 enVirtualMicInputs
    24,  // 2 enVirtualAuxReturns
    72,  // 3 enVirtualSubMixes
    3,  // 4 enVirtualMasters
    24,  // 5 enVirtualMainOuts
    1,  // 6 enVirtualMonitors
    24,  // 7 enVirtualInternalFX
    36,  // 8 enVirtualGEQPool
    1,  // 9 enVirtualSmib
    18,  // 10 enVirtualVCAGroups
    4,  // 11 enVirtualTalkGroups
    8,  // 12 enVirtualMuteGroups
    54,  // 13 enVirtualLineIOModule
    18,  // 14 enVirtualLineIOCPU
    8,  // 15 enVirtualMicSplitCPU
    1,  // 16 enInputBayStripArea
    1,  // 17 enInputBayDetailArea
    1,  // 18 enOutputBayStripArea
    1,  // 19 enOutputBayDetailArea
    1,  // 20 enMasterBayStripArea
    3,  // 21 enMasterBayDetailArea
    1,  // 22 enCommandPathType
    3,  // 23 enVirtualFOHRouterPathType
    8,  // 24 enVirtualStageRouterPathType
    28,  // 25 enVirtualSystemDevicesPathType
    18,  // 26 enVirtualGenericAES50Device
    18,  // 27 enVirtualMR33Device
    28,  // 28 enVX4InputBayStripArea
    2,  // 29 enVX4InputBayDetailArea
    42,  // 30 enVX4OutputBayStripArea
    1,  // 31 enVX4OutputBayDetailArea
    3,  // 32 enVX4MasterBayStripArea
    1,  // 33 enVX4MasterBayDetailArea
    32,  // 34 enVirtualSB81Module
    4,  // 35 enVirtualSB81CPU
    1,  // 36 enVirtualVX4SurfaceMonitorIO
    1,  // 37 enVirtualQuenta
    1,  // 38 enVX2ChannelStripArea
    1,  // 39 enVX2DetailArea
    1,  // 40 enVX2OutputStripArea
    1,  // 41 enVX2MixStripArea
    4,  // 42 enVirtualSB73CPU
    1,  // 43 enVirtualVX2SurfaceMonitorIO
    1,  // 44 enVX1ChannelStripArea
    1,  // 45 enVX1DetailArea
    1,  // 46 enVX1OutputStripArea
    1,  // 47 enVX1MixStripArea
    1,  // 48 enVirtualVX1SurfaceMonitorIO
    18,  // 49 enVirtualSB61CPU
    2,  // 50 enVirtualNB5PathType
};

// Columns: string, rotary, switch, integer, fader, other, meter.
const int32_t canMaxParams[canNumPathTypes][canNumMessageTypes] = {
    {75, 7, 248, 147, 1, 1, 23},  // 0 enGlobals
    {2, 280, 576, 23, 2, 1, 9},  // 1 enVirtualMicInputs
    {2, 264, 552, 17, 2, 1, 2},  // 2 enVirtualAuxReturns
    {2, 102, 216, 16, 2, 1, 8},  // 3 enVirtualSubMixes
    {2, 101, 208, 15, 2, 1, 9},  // 4 enVirtualMasters
    {2, 35, 96, 13, 2, 1, 8},  // 5 enVirtualMainOuts
    {162, 112, 104, 212, 1, 1, 17},  // 6 enVirtualMonitors
    {19, 350, 16, 30, 2, 1, 273},  // 7 enVirtualInternalFX
    {2, 35, 16, 5, 1, 1, 1},  // 8 enVirtualGEQPool
    {1, 1, 8, 1, 1, 1, 1},  // 9 enVirtualSmib
    {2, 1, 480, 28, 97, 1, 1},  // 10 enVirtualVCAGroups
    {2, 1, 280, 1, 1, 1, 1},  // 11 enVirtualTalkGroups
    {2, 1, 280, 2, 1, 1, 1},  // 12 enVirtualMuteGroups
    {1, 1, 40, 23, 1, 1, 1},  // 13 enVirtualLineIOModule
    {1, 1, 48, 60, 1, 1, 49},  // 14 enVirtualLineIOCPU
    {1, 1, 160, 109, 1, 1, 72},  // 15 enVirtualMicSplitCPU
    {1, 1, 24, 11, 2, 1, 16},  // 16 enInputBayStripArea
    {1, 1, 96, 29, 1, 1, 19},  // 17 enInputBayDetailArea
    {1, 1, 16, 3, 1, 1, 15},  // 18 enOutputBayStripArea
    {1, 1, 56, 24, 1, 1, 3},  // 19 enOutputBayDetailArea
    {1, 1, 16, 2, 1, 1, 14},  // 20 enMasterBayStripArea
    {12, 1, 24, 22, 1, 1, 442},  // 21 enMasterBayDetailArea
    {1, 1, 16, 3, 1, 1, 1},  // 22 enCommandPathType
    {1, 1, 8, 2, 1, 1, 1},  // 23 enVirtualFOHRouterPathType
    {1, 1, 8, 2, 1, 1, 1},  // 24 enVirtualStageRouterPathType
    {50, 1, 8, 27, 1, 1, 1},  // 25 enVirtualSystemDevicesPathType
    {2, 1, 8, 1, 1, 1, 1},  // 26 enVirtualGenericAES50Device
    {2, 1, 8, 1, 1, 1, 1},  // 27 enVirtualMR33Device
    {1, 1, 32, 8, 2, 1, 29},  // 28 enVX4InputBayStripArea
    {1, 1, 120, 26, 1, 1, 20},  // 29 enVX4InputBayDetailArea
    {1, 1, 16, 3, 2, 1, 28},  // 30 enVX4OutputBayStripArea
    {1, 1, 48, 22, 1, 1, 12},  // 31 enVX4OutputBayDetailArea
    {1, 1, 16, 2, 1, 1, 1},  // 32 enVX4MasterBayStripArea
    {12, 1, 32, 22, 1, 1, 26},  // 33 enVX4MasterBayDetailArea
    {1, 1, 40, 21, 1, 1, 1},  // 34 enVirtualSB81Module
    {1, 1, 48, 57, 1, 1, 128},  // 35 enVirtualSB81CPU
    {1, 1, 8, 1, 1, 1, 10},  // 36 enVirtualVX4SurfaceMonitorIO
    {3, 35, 16, 12, 1, 1, 2},  // 37 enVirtualQuenta
    {1, 1, 24, 8, 2, 1, 15},  // 38 enVX2ChannelStripArea
    {12, 1, 120, 44, 1, 1, 4},  // 39 enVX2DetailArea
    {1, 1, 16, 2, 1, 1, 1},  // 40 enVX2OutputStripArea
    {1, 1, 16, 3, 1, 1, 15},  // 41 enVX2MixStripArea
    {1, 1, 96, 90, 1, 1, 96},  // 42 enVirtualSB73CPU
    {1, 1, 8, 5, 1, 1, 24},  // 43 enVirtualVX2SurfaceMonitorIO
    {1, 1, 24, 8, 2, 1, 15},  // 44 enVX1ChannelStripArea
    {12, 1, 128, 44, 1, 1, 4},  // 45 enVX1DetailArea
    {1, 1, 16, 2, 1, 1, 1},  // 46 enVX1OutputStripArea
    {1, 1, 16, 3, 1, 1, 15},  // 47 enVX1MixStripArea
    {1, 1, 8, 5, 1, 1, 24},  // 48 enVirtualVX1SurfaceMonitorIO
    {1, 1, 72, 95, 1, 1, 48},  // 49 enVirtualSB61CPU
    {2, 1, 8, 69, 1, 1, 64},  // 50 enVirtualNB5PathType
};

const int32_t canCommonParamTypesTable[canNumCommonParamTypes][canNumPathTypes] = {
    /*  0 enMuteStatus, enFaderMute, enVCAMute */ {-1, 0, 6, 19, 10, 15, -1, -1, -1, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /*  1 enFaderSolo, enVCASolo */ {-1, 4, 7, 21, 11, 16, -1, -1, -1, -1, 97, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /*  2 enTapeInputEnable */ {-1, 571, 544, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /*  3 enInsertIn */ {-1, 124, 539, 14, 17, 5, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /*  4 enPEQIn, enOutputPEQIn */ {-1, 126, 10, 55, 27, 19, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /*  5 enCompLimIn */ {-1, 135, -1, 116, 40, 32, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /*  6 enExpGateIn */ {-1, 139, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /*  7 enDirectOutMuteStatus, enDirectInMute */ {-1, 117, -1, 5, 3, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /*  8 enMicSplitPhantomPowerIn */ {-1, 102, 534, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /*  9 enTapeReturnPhantomPowerIn */ {-1, 105, 541, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 10 enInputPhaseIn */ {-1, 108, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 11 enFaderStereoIn */ {-1, 111, 4, 17, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 12 enFaderMonoIn */ {-1, 110, 3, 16, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 13 enSubMixSendEnableIn1 */ {-1, 244, 113, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 14 enSubMixSendsPreFadeIn1 */ {-1, 148, 17, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 15 enMainSendEnableIn1 */ {-1, 316, 185, 89, 107, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 16 enMainSendPreFadeIn1 */ {-1, 220, 89, 65, 83, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 17 enFaderPan */ {-1, 5, 0, 3, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 18 enInputDelay */ {-1, 3, 154, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 19 enCompLimThreshold */ {-1, 27, -1, 11, 29, 22, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 20 enExpanderGateThreshold */ {-1, 33, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 21 enMicSplitStepGain */ {-1, 0, 151, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 22 enTapeReturnStepGain */ {-1, 1, 152, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 23 enInputGain, enBusTrimLevel */ {-1, 2, 153, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 24 enSubSendLevel1 */ {-1, 40, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 25 enSubSendPan1 */ {-1, 136, 103, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 26 enMainSendLevel1 */ {-1, 112, 79, 36, 41, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 27 enMainSendPan1 */ {-1, 172, 139, 60, 65, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 28 enFaderLevel, enVCAFaderLevel */ {-1, 0, 0, 0, 0, 0, -1, -1, -1, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 29 enChannelColour */ {-1, 15, 12, 11, 11, 11, -1, 29, 3, -1, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 30 enMeter */ {-1, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 31 enExpGRMeter */ {-1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 32 enCompGRMeter */ {-1, 1, -1, 1, 2, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 33 enConfigPairingCollapse */ {-1, -1, -1, 211, -1, 91, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 34 enConfigPairingState */ {-1, 1, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 35 enPathname */ {-1, 1, 1, 1, 1, 1, -1, -1, -1, -1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 36 enSubMixAltSoloIn1 */ {-1, 6, 209, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 37 enMainSendAltSoloIn1 */ {-1, 78, 281, 31, 131, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 38 enFaderSoloB */ {-1, 5, 8, 22, 12, 17, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 39 enConfigPairingLeftOfPair */ {-1, 2, 1, 1, -1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 40 enConfigPairingRightOfPair */ {-1, 3, 2, 2, -1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
};

const tagenPPCMessageType caCommonParamTypeToMessageType[canNumCommonParamTypes] = {
    enPPCSwitchMessage,  // 0
    enPPCSwitchMessage,  // 1
    enPPCSwitchMessage,  // 2
    enPPCSwitchMessage,  // 3
    enPPCSwitchMessage,  // 4
    enPPCSwitchMessage,  // 5
    enPPCSwitchMessage,  // 6
    enPPCSwitchMessage,  // 7
    enPPCSwitchMessage,  // 8
    enPPCSwitchMessage,  // 9
    enPPCSwitchMessage,  // 10
    enPPCSwitchMessage,  // 11
    enPPCSwitchMessage,  // 12
    enPPCSwitchMessage,  // 13
    enPPCSwitchMessage,  // 14
    enPPCSwitchMessage,  // 15
    enPPCSwitchMessage,  // 16
    enPPCRotaryMessage,  // 17
    enPPCRotaryMessage,  // 18
    enPPCRotaryMessage,  // 19
    enPPCRotaryMessage,  // 20
    enPPCRotaryMessage,  // 21
    enPPCRotaryMessage,  // 22
    enPPCRotaryMessage,  // 23
    enPPCRotaryMessage,  // 24
    enPPCRotaryMessage,  // 25
    enPPCRotaryMessage,  // 26
    enPPCRotaryMessage,  // 27
    enPPCFaderMessage,  // 28
    enPPCIntegerMessage,  // 29
    enPPCMeterMessage,  // 30
    enPPCMeterMessage,  // 31
    enPPCMeterMessage,  // 32
    enPPCSwitchMessage,  // 33
    enPPCSwitchMessage,  // 34
    enPPCStringMessage,  // 35
    enPPCSwitchMessage,  // 36
    enPPCSwitchMessage,  // 37
    enPPCSwitchMessage,  // 38
    enPPCSwitchMessage,  // 39
    enPPCSwitchMessage,  // 40
};

const char* const pachPathTypeNames[canNumPathTypes] = {
    "enGlobals",
    "enVirtualMicInputs",
    "enVirtualAuxReturns",
    "enVirtualSubMixes",
    "enVirtualMasters",
    "enVirtualMainOuts",
    "enVirtualMonitors",
    "enVirtualInternalFX",
    "enVirtualGEQPool",
    "enVirtualSmib",
    "enVirtualVCAGroups",
    "enVirtualTalkGroups",
    "enVirtualMuteGroups",
    "enVirtualLineIOModule",
    "enVirtualLineIOCPU",
    "enVirtualMicSplitCPU",
    "enInputBayStripArea",
    "enInputBayDetailArea",
    "enOutputBayStripArea",
    "enOutputBayDetailArea",
    "enMasterBayStripArea",
    "enMasterBayDetailArea",
    "enCommandPathType",
    "enVirtualFOHRouterPathType",
    "enVirtualStageRouterPathType",
    "enVirtualSystemDevicesPathType",
    "enVirtualGenericAES50Device",
    "enVirtualMR33Device",
    "enVX4InputBayStripArea",
    "enVX4InputBayDetailArea",
    "enVX4OutputBayStripArea",
    "enVX4OutputBayDetailArea",
    "enVX4MasterBayStripArea",
    "enVX4MasterBayDetailArea",
    "enVirtualSB81Module",
    "enVirtualSB81CPU",
    "enVirtualVX4SurfaceMonitorIO",
    "enVirtualQuenta",
    "enVX2ChannelStripArea",
    "enVX2DetailArea",
    "enVX2OutputStripArea",
    "enVX2MixStripArea",
    "enVirtualSB73CPU",
    "enVirtualVX2SurfaceMonitorIO",
    "enVX1ChannelStripArea",
    "enVX1DetailArea",
    "enVX1OutputStripArea",
    "enVX1MixStripArea",
    "enVirtualVX1SurfaceMonitorIO",
    "enVirtualSB61CPU",
    "enVirtualNB5PathType",
};

const char* const pchMessageTypeNames[canNumMessageTypes] = {
    "enPPCStringMessage",
    "enPPCRotaryMessage",
    "enPPCSwitchMessage",
    "enPPCIntegerMessage",
    "enPPCFaderMessage",
    "enPPCOtherMessage",
    "enPPCMeterMessage",
};

CMaxPathParameterArray::CMaxPathParameterArray()
{
    for (int pt = 0; pt < canNumPathTypes; ++pt) {
        m_anMaxPaths[pt] = canMaxPaths[pt];
        for (int m = 0; m < canNumMessageTypes; ++m)
            m_anMaxParams[m][pt] = canMaxParams[pt][m];
    }
}

namespace ParameterAddressing {

int CellCount(int messageType)
{
    if (messageType < 0 || messageType >= canNumMessageTypes)
        return 0;
    int cells = 0;
    for (int pt = 0; pt < canNumPathTypes; ++pt)
        cells += canMaxPaths[pt] * canMaxParams[pt][messageType];
    return cells;
}

int PathTypeOffset(int messageType, int pathType)
{
    if (messageType < 0 || messageType >= canNumMessageTypes || pathType < 0 || pathType > canNumPathTypes)
        return -1;
    int offset = 0;
    for (int pt = 0; pt < pathType; ++pt)
        offset += canMaxPaths[pt] * canMaxParams[pt][messageType];
    return offset;
}

bool IsValidAddress(int messageType, int pathType, int path, int parameter)
{
    return messageType >= 0 && messageType < canNumMessageTypes && pathType >= 0 && pathType < canNumPathTypes &&
           path >= 0 && path < canMaxPaths[pathType] && parameter >= 0 &&
           parameter < canMaxParams[pathType][messageType];
}

}  // namespace ParameterAddressing
