// Parameter names of path types 22 to 39.
#include "LogicalControls/ParameterNames.h"

// Path type 22: enCommandPathType
namespace CommandParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultCommandStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultCommandRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[16] = {
    "enRebootConsole", // 0
    "enDiagnostics", // 1
    "enEnterDirectory", // 2
    "enListDirectory", // 3
    "enLeaveDirectory", // 4
    "enSelectAllRecallSafes", // 5
    "enSelectAllStoreSafes", // 6
    "enInvertAllRecallSafes", // 7
    "enInvertAllStoreSafes", // 8
    "enCopyRecallToStoreSafes", // 9
    "enCopyStoreToRecallSafes", // 10
    "enIncludeRecallSafesInScene", // 11
    "enResetGlobalsToDefault", // 12
    "Dummy_0", // 13
    "Dummy_1", // 14
    "Dummy_2", // 15
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[3] = {
    "enAutoManStateChange", // 0
    "enRecallSafeSelectionType", // 1
    "enStoreSafeSelectionType", // 2
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultCommandFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultCommandOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[1] = {
    "enDefaultCommandMeterControls", // 0
};
}
}

// Path type 23: enVirtualFOHRouterPathType
namespace FOHRouterParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultFOHRouterStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultFOHRouterRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[8] = {
    "enDefaultFOHRouterSwitchControls_1", // 0
    "enDefaultFOHRouterSwitchControls_2", // 1
    "enDefaultFOHRouterSwitchControls_3", // 2
    "enDefaultFOHRouterSwitchControls_4", // 3
    "enDefaultFOHRouterSwitchControls_5", // 4
    "enDefaultFOHRouterSwitchControls_6", // 5
    "enDefaultFOHRouterSwitchControls_7", // 6
    "enDefaultFOHRouterSwitchControls_8", // 7
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[2] = {
    "enAttachedDeviceActualX", // 0
    "enAttachedDeviceActualY", // 1
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultFOHRouterFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultFOHRouterOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[1] = {
    "enDefaultFOHRouterMeterControls", // 0
};
}
}

// Path type 24: enVirtualStageRouterPathType
namespace StageRouterParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultStageRouterStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultStageRouterRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[8] = {
    "enDefaultStageRouterSwitchControls_1", // 0
    "enDefaultStageRouterSwitchControls_2", // 1
    "enDefaultStageRouterSwitchControls_3", // 2
    "enDefaultStageRouterSwitchControls_4", // 3
    "enDefaultStageRouterSwitchControls_5", // 4
    "enDefaultStageRouterSwitchControls_6", // 5
    "enDefaultStageRouterSwitchControls_7", // 6
    "enDefaultStageRouterSwitchControls_8", // 7
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[2] = {
    "enAttachedDeviceActualX", // 0
    "enAttachedDeviceActualY", // 1
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultStageRouterFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultStageRouterOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[1] = {
    "enDefaultStageRouterMeterControls", // 0
};
}
}

// Path type 25: enVirtualSystemDevicesPathType
namespace SystemDeviceParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[50] = {
    "enPathnamePrefix", // 0
    "enPathname", // 1
    "enOutputName_1", // 2
    "enOutputName_2", // 3
    "enOutputName_3", // 4
    "enOutputName_4", // 5
    "enOutputName_5", // 6
    "enOutputName_6", // 7
    "enOutputName_7", // 8
    "enOutputName_8", // 9
    "enOutputName_9", // 10
    "enOutputName_10", // 11
    "enOutputName_11", // 12
    "enOutputName_12", // 13
    "enOutputName_13", // 14
    "enOutputName_14", // 15
    "enOutputName_15", // 16
    "enOutputName_16", // 17
    "enOutputName_17", // 18
    "enOutputName_18", // 19
    "enOutputName_19", // 20
    "enOutputName_20", // 21
    "enOutputName_21", // 22
    "enOutputName_22", // 23
    "enOutputName_23", // 24
    "enOutputName_24", // 25
    "enInputName_1", // 26
    "enInputName_2", // 27
    "enInputName_3", // 28
    "enInputName_4", // 29
    "enInputName_5", // 30
    "enInputName_6", // 31
    "enInputName_7", // 32
    "enInputName_8", // 33
    "enInputName_9", // 34
    "enInputName_10", // 35
    "enInputName_11", // 36
    "enInputName_12", // 37
    "enInputName_13", // 38
    "enInputName_14", // 39
    "enInputName_15", // 40
    "enInputName_16", // 41
    "enInputName_17", // 42
    "enInputName_18", // 43
    "enInputName_19", // 44
    "enInputName_20", // 45
    "enInputName_21", // 46
    "enInputName_22", // 47
    "enInputName_23", // 48
    "enInputName_24", // 49
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultSystemDevicesRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[8] = {
    "enAutoSafe", // 0
    "enRoutingSafe", // 1
    "enAutoStoreSafe", // 2
    "enRoutingStoreSafe", // 3
    "enAutoRecallSafe", // 4
    "enRoutingRecallSafe", // 5
    "Dummy_0", // 6
    "Dummy_1", // 7
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[27] = {
    "enAttachedDeviceExpected", // 0
    "enAttachedDevicePort", // 1
    "enSourceCh1", // 2
    "enSourceCh2", // 3
    "enSourceCh3", // 4
    "enSourceCh4", // 5
    "enSourceCh5", // 6
    "enSourceCh6", // 7
    "enSourceCh7", // 8
    "enSourceCh8", // 9
    "enSourceCh9", // 10
    "enSourceCh10", // 11
    "enSourceCh11", // 12
    "enSourceCh12", // 13
    "enSourceCh13", // 14
    "enSourceCh14", // 15
    "enSourceCh15", // 16
    "enSourceCh16", // 17
    "enSourceCh17", // 18
    "enSourceCh18", // 19
    "enSourceCh19", // 20
    "enSourceCh20", // 21
    "enSourceCh21", // 22
    "enSourceCh22", // 23
    "enSourceCh23", // 24
    "enSourceCh24", // 25
    "enSequence", // 26
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultSystemDevicesFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultSystemDevicesOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[1] = {
    "enDefaultSystemDevicesMeterControls", // 0
};
}
}

// Path type 26: enVirtualGenericAES50Device
namespace GenericAES50DeviceParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[2] = {
    "enPathnamePrefix", // 0
    "enPathname", // 1
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultGenericAES50DeviceRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[8] = {
    "enDefaultGenericAES50DeviceSwitchControls_1", // 0
    "enDefaultGenericAES50DeviceSwitchControls_2", // 1
    "enDefaultGenericAES50DeviceSwitchControls_3", // 2
    "enDefaultGenericAES50DeviceSwitchControls_4", // 3
    "enDefaultGenericAES50DeviceSwitchControls_5", // 4
    "enDefaultGenericAES50DeviceSwitchControls_6", // 5
    "enDefaultGenericAES50DeviceSwitchControls_7", // 6
    "enDefaultGenericAES50DeviceSwitchControls_8", // 7
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[1] = {
    "enDefaultGenericAES50DeviceIntegerControls", // 0
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultGenericAES50DeviceFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultGenericAES50DeviceOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[1] = {
    "enDefaultGenericAES50DeviceMeterControls", // 0
};
}
}

// Path type 27: enVirtualMR33Device
namespace MR33DeviceParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[2] = {
    "enPathnamePrefix", // 0
    "enPathname", // 1
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultMR33DeviceRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[8] = {
    "enDefaultMR33DeviceSwitchControls_1", // 0
    "enDefaultMR33DeviceSwitchControls_2", // 1
    "enDefaultMR33DeviceSwitchControls_3", // 2
    "enDefaultMR33DeviceSwitchControls_4", // 3
    "enDefaultMR33DeviceSwitchControls_5", // 4
    "enDefaultMR33DeviceSwitchControls_6", // 5
    "enDefaultMR33DeviceSwitchControls_7", // 6
    "enDefaultMR33DeviceSwitchControls_8", // 7
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[1] = {
    "enDefaultMR33DeviceIntegerControls", // 0
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultMR33DeviceFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultMR33DeviceOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[1] = {
    "enDefaultMR33DeviceMeterControls", // 0
};
}
}

// Path type 28: enVX4InputBayStripArea
namespace VX4InputBayStripAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enLCDString", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultVX4InputBayStripRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[32] = {
    "enChannelSelect", // 0
    "enGainTouch", // 1
    "enImageTouch", // 2
    "enPanTouch", // 3
    "enFaderTouch", // 4
    "enChannelEnabled", // 5
    "enPreampSelect", // 6
    "enDirectOutputSelect", // 7
    "enCompressorLimiterSelect", // 8
    "enExpanderGateSelect", // 9
    "enInsertMenuSelect", // 10
    "enTrebleEQSelect", // 11
    "enHighMidEQSelect", // 12
    "enLowMidEQSelect", // 13
    "enBassEQSelect", // 14
    "enBusSendSelect", // 15
    "enFaderSectionSelect", // 16
    "enConfigSectionPseudoTouch", // 17
    "enDynamicsSectionPseudoTouch", // 18
    "enEQSectionPseudoTouch", // 19
    "enDirectOutPseudoTouch", // 20
    "enSendSectionPseudoTouch", // 21
    "enFaderSectionPseudoTouch", // 22
    "enSoloPseudoTouch", // 23
    "enCollapsedChannelSelect", // 24
    "Dummy_0", // 25
    "Dummy_1", // 26
    "Dummy_2", // 27
    "Dummy_3", // 28
    "Dummy_4", // 29
    "Dummy_5", // 30
    "Dummy_6", // 31
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[8] = {
    "enStripPath", // 0
    "enStripPathType", // 1
    "enInputChannelLCDDisplayEnum", // 2
    "enSendChannelMode", // 3
    "enSendChannel", // 4
    "enPresetSendChannel", // 5
    "enPresetSendChannelMode", // 6
    "enLastSavedSend", // 7
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[2] = {
    "enPanIndicator", // 0
    "enFaderFlipLevel", // 1
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultVX4InputBayStripOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[29] = {
    "enSelectLCDFlashRate", // 0
    "enSetSendStatusFlashRate", // 1
    "enLCDMeter", // 2
    "enStringMeter0", // 3
    "enStringMeter1", // 4
    "enStringMeter2", // 5
    "enStringMeter3", // 6
    "enStringMeter4", // 7
    "enStringMeter5", // 8
    "enStringMeter6", // 9
    "enStringMeter7", // 10
    "enStringMeter8", // 11
    "enStringMeter9", // 12
    "enStringMeter10", // 13
    "enStringMeter11", // 14
    "enStringMeter12", // 15
    "enCollapsedStringMeter0", // 16
    "enCollapsedStringMeter1", // 17
    "enCollapsedStringMeter2", // 18
    "enCollapsedStringMeter3", // 19
    "enCollapsedStringMeter4", // 20
    "enCollapsedStringMeter5", // 21
    "enCollapsedStringMeter6", // 22
    "enCollapsedStringMeter7", // 23
    "enCollapsedStringMeter8", // 24
    "enCollapsedStringMeter9", // 25
    "enCollapsedStringMeter10", // 26
    "enCollapsedStringMeter11", // 27
    "enCollapsedStringMeter12", // 28
};
}
}

// Path type 29: enVX4InputBayDetailArea
namespace VX4InputBayDetailAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultVX4InputBayDetailStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultVX4InputBayDetailRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[120] = {
    "enGainSwap", // 0
    "enPreampSelect", // 1
    "enDynamicsSelect", // 2
    "enEQSelect", // 3
    "enFaderSectionSelect", // 4
    "enDynUp", // 5
    "enDynDown", // 6
    "enPEQBandUp", // 7
    "enPEQBandDown", // 8
    "enBusSendsSelect", // 9
    "enDirectOutSelect", // 10
    "enInsertSelect", // 11
    "enPagingInput1_4", // 12
    "enPagingInput5_8", // 13
    "enPagingInput9_12", // 14
    "enPagingInput13_16", // 15
    "enPagingInput17_20", // 16
    "enPagingInput21_24", // 17
    "enPagingInput25_28", // 18
    "enPagingInput29_32", // 19
    "enPagingInput33_36", // 20
    "enPagingInput37_40", // 21
    "enPagingInput41_44", // 22
    "enPagingInput45_48", // 23
    "enPagingInput49_52", // 24
    "enPagingInput53_56", // 25
    "enScrollBayLeftOne", // 26
    "enScrollBayRightOne", // 27
    "enScrollBayLeftFour", // 28
    "enScrollBayRightFour", // 29
    "enScrollBayLeftTwelve", // 30
    "enScrollBayRightTwelve", // 31
    "enHiddenLeftIndicator", // 32
    "enHiddenRightIndicator", // 33
    "enScrollLeftByOneIndicator", // 34
    "enScrollRightByOneIndicator", // 35
    "enAlignToDetail", // 36
    "enAreaBActive", // 37
    "enMixScrollByEightUp", // 38
    "enMixScrollByEightDown", // 39
    "enMixScrollByOneUp", // 40
    "enMixScrollByOneDown", // 41
    "enHiPassTouch", // 42
    "enLoPassTouch", // 43
    "enStageBoxTouch", // 44
    "enAttackTouch", // 45
    "enReleaseTouch", // 46
    "enHoldTouch", // 47
    "enThresholdTouch", // 48
    "enRatioRangeTouch", // 49
    "enMakeupTouch", // 50
    "enSidechainFreqTouch", // 51
    "enDirectOutTouch", // 52
    "enFilter1Touch", // 53
    "enFilter2Touch", // 54
    "enFrequencyTouch", // 55
    "enWidthTouch", // 56
    "enGainTouch", // 57
    "enPanTouch", // 58
    "enZOZTouch", // 59
    "enBusSendTouch1", // 60
    "enBusSendTouch2", // 61
    "enBusSendTouch3", // 62
    "enBusSendTouch4", // 63
    "enBusSendTouch5", // 64
    "enBusSendTouch6", // 65
    "enBusSendTouch7", // 66
    "enBusSendTouch8", // 67
    "enConfigSectionPseudoTouch", // 68
    "enDynamicsSectionPseudoTouch", // 69
    "enEQSectionPseudoTouch", // 70
    "enDirectOutPseudoTouch", // 71
    "enSendSectionPseudoTouch", // 72
    "enFaderSectionPseudoTouch", // 73
    "enSideChainMenu", // 74
    "enMenuButton", // 75
    "enMixSelectAux1_8", // 76
    "enMixSelectAux9_16", // 77
    "enMixSelectAux17_24", // 78
    "enMixSelectAux25_32", // 79
    "enMixSelectMtx1_8", // 80
    "enMixSelectMtx9_16", // 81
    "enSelectInputs", // 82
    "enSelectReturns", // 83
    "enSelectAuxSends", // 84
    "enSelectMatrix", // 85
    "enSelectMasters", // 86
    "enFaderFlipActive", // 87
    "enDetailMixPathLock", // 88
    "enTogglePreset", // 89
    "enToggleAreaStatus", // 90
    "enNumericPad0", // 91
    "enNumericPad1", // 92
    "enNumericPad2", // 93
    "enNumericPad3", // 94
    "enNumericPad4", // 95
    "enNumericPad5", // 96
    "enNumericPad6", // 97
    "enNumericPad7", // 98
    "enNumericPad8", // 99
    "enNumericPad9", // 100
    "enNumericPadEnter", // 101
    "enNumericPadStar", // 102
    "enQuick1", // 103
    "enQuick2", // 104
    "enQuick3", // 105
    "enCopy", // 106
    "enPaste", // 107
    "enLink", // 108
    "enLoad", // 109
    "enStore", // 110
    "enExtendedSelection", // 111
    "enChannelBayExtend", // 112
    "Dummy_0", // 113
    "Dummy_1", // 114
    "Dummy_2", // 115
    "Dummy_3", // 116
    "Dummy_4", // 117
    "Dummy_5", // 118
    "Dummy_6", // 119
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[26] = {
    "enDetailPath", // 0
    "enDetailPathType", // 1
    "enDetailSendBusType", // 2
    "enPreset", // 3
    "enAreaStatus", // 4
    "enCurrentBucketSend", // 5
    "enDynamicsContextSelect", // 6
    "enPEQContext", // 7
    "enGUIContext", // 8
    "enBayContext", // 9
    "enFaderSensitivity", // 10
    "enRotarySensitivity", // 11
    "enSurfaceVersion", // 12
    "enGUIVersion", // 13
    "enCurrentPagingOffset", // 14
    "enSoloMuteLEDBrightness", // 15
    "enMeterLEDBrightness", // 16
    "enOtherLEDBrightness", // 17
    "enLightBarLEDBrightness", // 18
    "enNumericPadBuffer", // 19
    "enLockState", // 20
    "enBrightness", // 21
    "enContrast", // 22
    "enGainSwapState", // 23
    "StripCurrentSendPathType", // 24
    "StripCurrentSendPath", // 25
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultVX4InputBayDetailFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultVX4InputBayDetailOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[20] = {
    "enPagingInput1_4FlashRate", // 0
    "enPagingInput5_8FlashRate", // 1
    "enPagingInput9_12FlashRate", // 2
    "enPagingInput13_16FlashRate", // 3
    "enPagingInput17_20FlashRate", // 4
    "enPagingInput21_24FlashRate", // 5
    "enPagingInput25_28FlashRate", // 6
    "enPagingInput29_32FlashRate", // 7
    "enPagingInput33_36FlashRate", // 8
    "enPagingInput37_40FlashRate", // 9
    "enPagingInput41_44FlashRate", // 10
    "enPagingInput45_48FlashRate", // 11
    "enPagingInput49_52FlashRate", // 12
    "enPagingInput53_56FlashRate", // 13
    "enMixSelectAux1_8FlashRate", // 14
    "enMixSelectAux9_16FlashRate", // 15
    "enMixSelectAux17_24FlashRate", // 16
    "enMixSelectAux25_32FlashRate", // 17
    "enMixSelectMtx1_8FlashRate", // 18
    "enMixSelectMtx9_16FlashRate", // 19
};
}
}

// Path type 30: enVX4OutputBayStripArea
namespace VX4OutputBayStripAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultVX4OutputBayStripAreaStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultVX4OutputBayStripAreaRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[16] = {
    "enChannelSelect", // 0
    "enSecondarySelect", // 1
    "enFaderLevelTouch", // 2
    "enPreampSelect", // 3
    "enCompressorLimiterSelect", // 4
    "enEQBand1Select", // 5
    "enEQBand2Select", // 6
    "enEQBand3Select", // 7
    "enEQBand4Select", // 8
    "enEQBand5Select", // 9
    "enEQBand6Select", // 10
    "enBusSendSelect", // 11
    "enFaderSectionSelect", // 12
    "enSoloPseudoTouch", // 13
    "enCollapsedChannelSelect", // 14
    "Dummy_0", // 15
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[3] = {
    "enStripPath", // 0
    "enStripPathType", // 1
    "enStripOffset", // 2
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[2] = {
    "enFakeFaderLevel", // 0
    "enPanIndicator", // 1
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultVX4OutputBayStripAreaOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[28] = {
    "enChannelSelectFlashRate", // 0
    "enLCDSelectFlashRate", // 1
    "enStringMeter0", // 2
    "enStringMeter1", // 3
    "enStringMeter2", // 4
    "enStringMeter3", // 5
    "enStringMeter4", // 6
    "enStringMeter5", // 7
    "enStringMeter6", // 8
    "enStringMeter7", // 9
    "enStringMeter8", // 10
    "enStringMeter9", // 11
    "enStringMeter10", // 12
    "enStringMeter11", // 13
    "enStringMeter12", // 14
    "enCollapsedStringMeter0", // 15
    "enCollapsedStringMeter1", // 16
    "enCollapsedStringMeter2", // 17
    "enCollapsedStringMeter3", // 18
    "enCollapsedStringMeter4", // 19
    "enCollapsedStringMeter5", // 20
    "enCollapsedStringMeter6", // 21
    "enCollapsedStringMeter7", // 22
    "enCollapsedStringMeter8", // 23
    "enCollapsedStringMeter9", // 24
    "enCollapsedStringMeter10", // 25
    "enCollapsedStringMeter11", // 26
    "enCollapsedStringMeter12", // 27
};
}
}

// Path type 31: enVX4OutputBayDetailArea
namespace VX4OutputBayDetailAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultVX4OutputBayDetailAreaStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultVX4OutputBayDetailAreaRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[48] = {
    "enToFaders1_8", // 0
    "enToFaders9_16", // 1
    "enToFaders17_24", // 2
    "enBank0SelectAuxReturn1_8", // 3
    "enBank0SelectAuxSend1_8", // 4
    "enBank0SelectAuxSend9_16", // 5
    "enBank0SelectMatrix1_8", // 6
    "enBank0SelectMatrix9_16", // 7
    "enBank0AreaBActive", // 8
    "enBank1SelectAuxReturn1_8", // 9
    "enBank1SelectAuxSend1_8", // 10
    "enBank1SelectAuxSend9_16", // 11
    "enBank1SelectMatrix1_8", // 12
    "enBank1SelectMatrix9_16", // 13
    "enFlipMixesToInput", // 14
    "enBank0LevelTouch1", // 15
    "enBank0LevelTouch2", // 16
    "enBank0LevelTouch3", // 17
    "enBank0LevelTouch4", // 18
    "enBank0LevelTouch5", // 19
    "enBank0LevelTouch6", // 20
    "enBank0LevelTouch7", // 21
    "enBank0LevelTouch8", // 22
    "enBank1LevelTouch1", // 23
    "enBank1LevelTouch2", // 24
    "enBank1LevelTouch3", // 25
    "enBank1LevelTouch4", // 26
    "enBank1LevelTouch5", // 27
    "enBank1LevelTouch6", // 28
    "enBank1LevelTouch7", // 29
    "enBank1LevelTouch8", // 30
    "enVcaBayScrollLeft", // 31
    "enVcaBayScrollRight", // 32
    "enVcaBayVCA", // 33
    "enAdvancedFlip", // 34
    "enAdvancedFX", // 35
    "enAdvancedGEQ", // 36
    "enAdvancedMCA", // 37
    "enAdvancedHome", // 38
    "enAdvancedPops", // 39
    "enAdvancedExtend", // 40
    "enMixBayOutput", // 41
    "enMixBayVCA", // 42
    "enOutputScrollLeft24", // 43
    "enOutputScrollRight24", // 44
    "Dummy_0", // 45
    "Dummy_1", // 46
    "Dummy_2", // 47
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[22] = {
    "enDetailPath", // 0
    "enDetailPathType", // 1
    "enUpperFaderSensitivity", // 2
    "enLowerFaderSensitivity", // 3
    "enRotarySensitivity", // 4
    "enSurfaceVersion", // 5
    "enGUIVersion", // 6
    "enSoloMuteLEDBrightness", // 7
    "enMeterLEDBrightness", // 8
    "enOtherLEDBrightness", // 9
    "enCurrentSendPage", // 10
    "enLockState", // 11
    "enDashBoardDisplay", // 12
    "enBrightness", // 13
    "enContrast", // 14
    "enVcaBayVCAContent", // 15
    "enLastVcaBayPage", // 16
    "enAreaStatus", // 17
    "enFXModeSelectedEffect", // 18
    "enMixBayOutputContent", // 19
    "enMixBayVCAContent", // 20
    "enLastMixBayPage", // 21
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultVX4OutputBayDetailAreaFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultVX4OutputBayDetailAreaOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[12] = {
    "enBank0SelectAuxReturn1_8FlashRate", // 0
    "enBank0SelectAuxSend1_8FlashRate", // 1
    "enBank0SelectAuxSend9_16FlashRate", // 2
    "enBank0SelectMatrix1_8FlashRate", // 3
    "enBank0SelectMatrix9_16FlashRate", // 4
    "enBank0AreaBActiveFlashRate", // 5
    "enBank1SelectAuxReturn1_8FlashRate", // 6
    "enBank1SelectAuxSend1_8FlashRate", // 7
    "enBank1SelectAuxSend9_16FlashRate", // 8
    "enBank1SelectMatrix1_8FlashRate", // 9
    "enBank1SelectMatrix9_16FlashRate", // 10
    "enFlipMixesToInputFlashRate", // 11
};
}
}

// Path type 32: enVX4MasterBayStripArea
namespace VX4MasterBayStripAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultVX4MasterBayStripAreaStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultVX4MasterBayStripAreaRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[16] = {
    "enChannelSelect", // 0
    "enFaderTouch", // 1
    "enPreampSelect", // 2
    "enCompressorLimiterSelect", // 3
    "enEQBand1Select", // 4
    "enEQBand2Select", // 5
    "enEQBand3Select", // 6
    "enEQBand4Select", // 7
    "enEQBand5Select", // 8
    "enEQBand6Select", // 9
    "enBusSendSelect", // 10
    "enFaderSectionSelect", // 11
    "enSoloPseudoTouch", // 12
    "Dummy_0", // 13
    "Dummy_1", // 14
    "Dummy_2", // 15
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[2] = {
    "enStripPath", // 0
    "enStripPathType", // 1
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultVX4MasterBayStripAreaFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultVX4MasterBayStripAreaOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[1] = {
    "enDefaultVX4MasterBayStripAreaMeterControls", // 0
};
}
}

// Path type 33: enVX4MasterBayDetailArea
namespace VX4MasterBayDetailAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[12] = {
    "enLCDLastStringA", // 0
    "enLCDLastStringB", // 1
    "enLCDLastStringC", // 2
    "enLCDLastStringD", // 3
    "enLCDNowStringA", // 4
    "enLCDNowStringB", // 5
    "enLCDNowStringC", // 6
    "enLCDNowStringD", // 7
    "enLCDNextStringA", // 8
    "enLCDNextStringB", // 9
    "enLCDNextStringC", // 10
    "enLCDNextStringD", // 11
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultVX4MasterBayDetailAreaRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[32] = {
    "enLast", // 0
    "enNow", // 1
    "enNext", // 2
    "enStore", // 3
    "enOK", // 4
    "enCancel", // 5
    "enScreenAutomation", // 6
    "enScreenInputs", // 7
    "enScreenOutputs", // 8
    "enScreenEffects", // 9
    "enScreenGEQ", // 10
    "enScreenMeters", // 11
    "enScreenMonitors", // 12
    "enScreenFiling", // 13
    "enSourceDVISelect", // 14
    "enFXScrollLeft", // 15
    "enFXScrollRight", // 16
    "enFXScrollUp", // 17
    "enFXScrollDown", // 18
    "enFXEnter", // 19
    "enFXDevice", // 20
    "enAssignableSelect", // 21
    "enFXDeviceDialogOpenClose", // 22
    "enFXDeviceDialogUp", // 23
    "enFXDeviceDialogDown", // 24
    "enFXDeviceDialogEnter", // 25
    "enFXScrollUpToGUI", // 26
    "enFXScrollDownToGUI", // 27
    "enFXOpenCloseToGUI", // 28
    "enFXDeviceSelectDialogOpen", // 29
    "enGEQPatchSelectDialogOpen", // 30
    "Dummy_0", // 31
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[22] = {
    "enGUIContext", // 0
    "enFaderSensitivity", // 1
    "enRotarySensitivity", // 2
    "enSurfaceVersion", // 3
    "enGUIVersion", // 4
    "enBayContext", // 5
    "enSoloMuteLEDBrightness", // 6
    "enMeterLEDBrightness", // 7
    "enOtherLEDBrightness", // 8
    "enJogWheel", // 9
    "enLastScene", // 10
    "enNowScene", // 11
    "enNextScene", // 12
    "enJogScene", // 13
    "enLockState", // 14
    "enBrightness", // 15
    "enContrast", // 16
    "enSelectedEffect", // 17
    "enSelectedEffectBay1", // 18
    "enSelectedGEQ", // 19
    "enSourceDVISelect", // 20
    "enSelectedGEQBay1", // 21
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultVX4MasterBayDetailAreaFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultVX4MasterBayDetailAreaOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[26] = {
    "enStringMeterA0", // 0
    "enStringMeterA1", // 1
    "enStringMeterA2", // 2
    "enStringMeterA3", // 3
    "enStringMeterA4", // 4
    "enStringMeterA5", // 5
    "enStringMeterA6", // 6
    "enStringMeterA7", // 7
    "enStringMeterA8", // 8
    "enStringMeterA9", // 9
    "enStringMeterA10", // 10
    "enStringMeterA11", // 11
    "enStringMeterA12", // 12
    "enStringMeterB0", // 13
    "enStringMeterB1", // 14
    "enStringMeterB2", // 15
    "enStringMeterB3", // 16
    "enStringMeterB4", // 17
    "enStringMeterB5", // 18
    "enStringMeterB6", // 19
    "enStringMeterB7", // 20
    "enStringMeterB8", // 21
    "enStringMeterB9", // 22
    "enStringMeterB10", // 23
    "enStringMeterB11", // 24
    "enStringMeterB12", // 25
};
}
}

// Path type 34: enVirtualSB81Module
namespace SB81ModuleParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultSB81ModuleStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultSB81ModuleRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[40] = {
    "enCheckLED1", // 0
    "enCheckLED2", // 1
    "enCheckLED3", // 2
    "enCheckLED4", // 3
    "enCheckLED5", // 4
    "enCheckLED6", // 5
    "enCheckLED7", // 6
    "enCheckLED8", // 7
    "enPhantomPower1", // 8
    "enPhantomPower2", // 9
    "enPhantomPower3", // 10
    "enPhantomPower4", // 11
    "enPhantomPower5", // 12
    "enPhantomPower6", // 13
    "enPhantomPower7", // 14
    "enPhantomPower8", // 15
    "enSRCBypassIn1", // 16
    "enSRCBypassIn2", // 17
    "enSRCBypassIn3", // 18
    "enSRCBypassIn4", // 19
    "enSRCBypassOut1", // 20
    "enSRCBypassOut2", // 21
    "enSRCBypassOut3", // 22
    "enSRCBypassOut4", // 23
    "enJackPluggedIn1", // 24
    "enJackPluggedIn2", // 25
    "enJackPluggedIn3", // 26
    "enJackPluggedIn4", // 27
    "enJackPluggedIn5", // 28
    "enJackPluggedIn6", // 29
    "enJackPluggedIn7", // 30
    "enJackPluggedIn8", // 31
    "enAES3MuteLED1", // 32
    "enAES3MuteLED2", // 33
    "enAES3MuteLED3", // 34
    "enAES3MuteLED4", // 35
    "Dummy_0", // 36
    "Dummy_1", // 37
    "Dummy_2", // 38
    "Dummy_3", // 39
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[21] = {
    "enClockSyncRouting", // 0
    "enAESChannelStatus", // 1
    "enEmergencyMute", // 2
    "enAtoDReset", // 3
    "enModuleType", // 4
    "enMicStepGain1", // 5
    "enMicStepGain2", // 6
    "enMicStepGain3", // 7
    "enMicStepGain4", // 8
    "enMicStepGain5", // 9
    "enMicStepGain6", // 10
    "enMicStepGain7", // 11
    "enMicStepGain8", // 12
    "enOutWordLength1", // 13
    "enOutWordLength2", // 14
    "enOutWordLength3", // 15
    "enOutWordLength4", // 16
    "enOutClockSource1", // 17
    "enOutClockSource2", // 18
    "enOutClockSource3", // 19
    "enOutClockSource4", // 20
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultSB81ModuleFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultSB81ModuleOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[1] = {
    "enDefaultSB81ModuleMeterControls", // 0
};
}
}

// Path type 35: enVirtualSB81CPU
namespace SB81CPUParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultSB81CPUStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultSB81CPURotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[48] = {
    "enSMACIntSync", // 0
    "enSMACExtSync", // 1
    "enSMACCableSync", // 2
    "enSMACOtherExtSync", // 3
    "enSMACASync", // 4
    "enSMACBSync", // 5
    "enSMAC48kBase", // 6
    "enSMAC44k1Base", // 7
    "enSMACx2MultBase", // 8
    "enMIDIRxDisable1", // 9
    "enMIDIRxDisable2", // 10
    "enMIDIRxDisable3", // 11
    "enMIDIRxDisable4", // 12
    "enMIDIRxDisable5", // 13
    "enMIDIRxDisable6", // 14
    "enMIDIRxDisable7", // 15
    "enMIDIRxDisable8", // 16
    "enMIDIRxDisable9", // 17
    "enMIDIRxDisable10", // 18
    "enMIDIRxDisable11", // 19
    "enMIDIRxDisable12", // 20
    "enMIDIRxDisable13", // 21
    "enMIDIRxDisable14", // 22
    "enMIDIRxDisable15", // 23
    "enMIDIRxDisable16", // 24
    "enMIDITxDisable1", // 25
    "enMIDITxDisable2", // 26
    "enMIDITxDisable3", // 27
    "enMIDITxDisable4", // 28
    "enMIDITxDisable5", // 29
    "enMIDITxDisable6", // 30
    "enMIDITxDisable7", // 31
    "enMIDITxDisable8", // 32
    "enMIDITxDisable9", // 33
    "enMIDITxDisable10", // 34
    "enMIDITxDisable11", // 35
    "enMIDITxDisable12", // 36
    "enMIDITxDisable13", // 37
    "enMIDITxDisable14", // 38
    "enMIDITxDisable15", // 39
    "enMIDITxDisable16", // 40
    "enSnakeModeStopSendingSettings", // 41
    "enSnakeModeSendSlowMeters", // 42
    "Dummy_0", // 43
    "Dummy_1", // 44
    "Dummy_2", // 45
    "Dummy_3", // 46
    "Dummy_4", // 47
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[57] = {
    "enTemperatureUpperByte", // 0
    "enTemperatureLowerByte", // 1
    "enSystemFPGAVersion", // 2
    "enApplicationVersion", // 3
    "enGPIOIn", // 4
    "enGPIOOut ", // 5
    "enMIDILength0ms", // 6
    "enMIDILength10ms", // 7
    "enMIDILength20ms", // 8
    "enMIDIData0_1", // 9
    "enMIDIData0_2", // 10
    "enMIDIData0_3", // 11
    "enMIDIData0_4", // 12
    "enMIDIData0_5", // 13
    "enMIDIData0_6", // 14
    "enMIDIData0_7", // 15
    "enMIDIData10_1", // 16
    "enMIDIData10_2", // 17
    "enMIDIData10_3", // 18
    "enMIDIData10_4", // 19
    "enMIDIData10_5", // 20
    "enMIDIData10_6", // 21
    "enMIDIData10_7", // 22
    "enMIDIData20_1", // 23
    "enMIDIData20_2", // 24
    "enMIDIData20_3", // 25
    "enMIDIData20_4", // 26
    "enMIDIData20_5", // 27
    "enMIDIData20_6", // 28
    "enMIDIData20_7", // 29
    "enMIDIClockCount", // 30
    "enMIDICount", // 31
    "enBoxNameChar1", // 32
    "enBoxNameChar2", // 33
    "enBoxNameChar3", // 34
    "enBoxNameChar4", // 35
    "enBoxNameChar5", // 36
    "enBoxNameChar6", // 37
    "enBoxNameChar7", // 38
    "enBoxNameChar8", // 39
    "enBoxNameChar9", // 40
    "enBoxNameChar10", // 41
    "enBoxNameChar11", // 42
    "enBoxNameChar12", // 43
    "enBoxNameChar13", // 44
    "enSMACIntAReg", // 45
    "enSMACIntBReg", // 46
    "enSMACErrAReg", // 47
    "enSMACErrBReg", // 48
    "enSMACClkStatAReg", // 49
    "enSMACClkStatBReg", // 50
    "enSMACRxStatAReg", // 51
    "enSMACRxStatBReg", // 52
    "enSMACCorrErrAReg", // 53
    "enSMACCorrErrBReg", // 54
    "enSMACUncorrErrAReg", // 55
    "enSMACUncorrErrBReg", // 56
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultSB81CPUFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultSB81CPUOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[128] = {
    "enInputMeter_1", // 0
    "enInputMeter_2", // 1
    "enInputMeter_3", // 2
    "enInputMeter_4", // 3
    "enInputMeter_5", // 4
    "enInputMeter_6", // 5
    "enInputMeter_7", // 6
    "enInputMeter_8", // 7
    "enInputMeter_9", // 8
    "enInputMeter_10", // 9
    "enInputMeter_11", // 10
    "enInputMeter_12", // 11
    "enInputMeter_13", // 12
    "enInputMeter_14", // 13
    "enInputMeter_15", // 14
    "enInputMeter_16", // 15
    "enInputMeter_17", // 16
    "enInputMeter_18", // 17
    "enInputMeter_19", // 18
    "enInputMeter_20", // 19
    "enInputMeter_21", // 20
    "enInputMeter_22", // 21
    "enInputMeter_23", // 22
    "enInputMeter_24", // 23
    "enInputMeter_25", // 24
    "enInputMeter_26", // 25
    "enInputMeter_27", // 26
    "enInputMeter_28", // 27
    "enInputMeter_29", // 28
    "enInputMeter_30", // 29
    "enInputMeter_31", // 30
    "enInputMeter_32", // 31
    "enInputMeter_33", // 32
    "enInputMeter_34", // 33
    "enInputMeter_35", // 34
    "enInputMeter_36", // 35
    "enInputMeter_37", // 36
    "enInputMeter_38", // 37
    "enInputMeter_39", // 38
    "enInputMeter_40", // 39
    "enInputMeter_41", // 40
    "enInputMeter_42", // 41
    "enInputMeter_43", // 42
    "enInputMeter_44", // 43
    "enInputMeter_45", // 44
    "enInputMeter_46", // 45
    "enInputMeter_47", // 46
    "enInputMeter_48", // 47
    "enInputMeter_49", // 48
    "enInputMeter_50", // 49
    "enInputMeter_51", // 50
    "enInputMeter_52", // 51
    "enInputMeter_53", // 52
    "enInputMeter_54", // 53
    "enInputMeter_55", // 54
    "enInputMeter_56", // 55
    "enInputMeter_57", // 56
    "enInputMeter_58", // 57
    "enInputMeter_59", // 58
    "enInputMeter_60", // 59
    "enInputMeter_61", // 60
    "enInputMeter_62", // 61
    "enInputMeter_63", // 62
    "enInputMeter_64", // 63
    "enOutputMeter_1", // 64
    "enOutputMeter_2", // 65
    "enOutputMeter_3", // 66
    "enOutputMeter_4", // 67
    "enOutputMeter_5", // 68
    "enOutputMeter_6", // 69
    "enOutputMeter_7", // 70
    "enOutputMeter_8", // 71
    "enOutputMeter_9", // 72
    "enOutputMeter_10", // 73
    "enOutputMeter_11", // 74
    "enOutputMeter_12", // 75
    "enOutputMeter_13", // 76
    "enOutputMeter_14", // 77
    "enOutputMeter_15", // 78
    "enOutputMeter_16", // 79
    "enOutputMeter_17", // 80
    "enOutputMeter_18", // 81
    "enOutputMeter_19", // 82
    "enOutputMeter_20", // 83
    "enOutputMeter_21", // 84
    "enOutputMeter_22", // 85
    "enOutputMeter_23", // 86
    "enOutputMeter_24", // 87
    "enOutputMeter_25", // 88
    "enOutputMeter_26", // 89
    "enOutputMeter_27", // 90
    "enOutputMeter_28", // 91
    "enOutputMeter_29", // 92
    "enOutputMeter_30", // 93
    "enOutputMeter_31", // 94
    "enOutputMeter_32", // 95
    "enOutputMeter_33", // 96
    "enOutputMeter_34", // 97
    "enOutputMeter_35", // 98
    "enOutputMeter_36", // 99
    "enOutputMeter_37", // 100
    "enOutputMeter_38", // 101
    "enOutputMeter_39", // 102
    "enOutputMeter_40", // 103
    "enOutputMeter_41", // 104
    "enOutputMeter_42", // 105
    "enOutputMeter_43", // 106
    "enOutputMeter_44", // 107
    "enOutputMeter_45", // 108
    "enOutputMeter_46", // 109
    "enOutputMeter_47", // 110
    "enOutputMeter_48", // 111
    "enOutputMeter_49", // 112
    "enOutputMeter_50", // 113
    "enOutputMeter_51", // 114
    "enOutputMeter_52", // 115
    "enOutputMeter_53", // 116
    "enOutputMeter_54", // 117
    "enOutputMeter_55", // 118
    "enOutputMeter_56", // 119
    "enOutputMeter_57", // 120
    "enOutputMeter_58", // 121
    "enOutputMeter_59", // 122
    "enOutputMeter_60", // 123
    "enOutputMeter_61", // 124
    "enOutputMeter_62", // 125
    "enOutputMeter_63", // 126
    "enOutputMeter_64", // 127
};
}
}

// Path type 36: enVirtualVX4SurfaceMonitorIO
namespace VX4SurfaceMonitorIOParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultVX4SurfaceMonitorIOStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultVX4SurfaceMonitorIORotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[8] = {
    "enDefaultVX4SurfaceMonitorIOSwitchControls_1", // 0
    "enDefaultVX4SurfaceMonitorIOSwitchControls_2", // 1
    "enDefaultVX4SurfaceMonitorIOSwitchControls_3", // 2
    "enDefaultVX4SurfaceMonitorIOSwitchControls_4", // 3
    "enDefaultVX4SurfaceMonitorIOSwitchControls_5", // 4
    "enDefaultVX4SurfaceMonitorIOSwitchControls_6", // 5
    "enDefaultVX4SurfaceMonitorIOSwitchControls_7", // 6
    "enDefaultVX4SurfaceMonitorIOSwitchControls_8", // 7
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[1] = {
    "enDefaultVX4SurfaceMonitorIOIntegerControls", // 0
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultVX4SurfaceMonitorIOFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultVX4SurfaceMonitorIOOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[10] = {
    "enInputMeter_1", // 0
    "enInputMeter_2", // 1
    "enOutputMeter_1", // 2
    "enOutputMeter_2", // 3
    "enOutputMeter_3", // 4
    "enOutputMeter_4", // 5
    "enOutputMeter_5", // 6
    "enOutputMeter_6", // 7
    "enOutputMeter_7", // 8
    "enOutputMeter_8", // 9
};
}
}

// Path type 37: enVirtualQuenta
namespace QuentaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[3] = {
    "enQuentaConsoleName", // 0
    "enQuentaPathnamePrefix", // 1
    "enQuentaPathname", // 2
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[35] = {
    "enQuentaEQBand1", // 0
    "enQuentaEQBand2", // 1
    "enQuentaEQBand3", // 2
    "enQuentaEQBand4", // 3
    "enQuentaEQBand5", // 4
    "enQuentaEQBand6", // 5
    "enQuentaEQBand7", // 6
    "enQuentaEQBand8", // 7
    "enQuentaEQBand9", // 8
    "enQuentaEQBand10", // 9
    "enQuentaEQBand11", // 10
    "enQuentaEQBand12", // 11
    "enQuentaEQBand13", // 12
    "enQuentaEQBand14", // 13
    "enQuentaEQBand15", // 14
    "enQuentaEQBand16", // 15
    "enQuentaEQBand17", // 16
    "enQuentaEQBand18", // 17
    "enQuentaEQBand19", // 18
    "enQuentaEQBand20", // 19
    "enQuentaEQBand21", // 20
    "enQuentaEQBand22", // 21
    "enQuentaEQBand23", // 22
    "enQuentaEQBand24", // 23
    "enQuentaEQBand25", // 24
    "enQuentaEQBand26", // 25
    "enQuentaEQBand27", // 26
    "enQuentaEQBand28", // 27
    "enQuentaEQBand29", // 28
    "enQuentaEQBand30", // 29
    "enQuentaEQBand31", // 30
    "enQuentaEQLPFrequency", // 31
    "enQuentaEQHPFrequency", // 32
    "enQuentaEQLowNotchFrequency", // 33
    "enQuentaEQHighNotchFrequency", // 34
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[16] = {
    "enQuentaEQLowPassSlope", // 0
    "enQuentaEQHighPassSlope", // 1
    "enQuentaEQLowPassIn", // 2
    "enQuentaEQHighPassIn", // 3
    "enQuentaEQLowNotchIn", // 4
    "enQuentaEQHighNotchIn", // 5
    "enQuentaEQIn", // 6
    "enQuentaGroupGlobalActive", // 7
    "enQuentaCopyInProgress", // 8
    "Dummy_0", // 9
    "Dummy_1", // 10
    "Dummy_2", // 11
    "Dummy_3", // 12
    "Dummy_4", // 13
    "Dummy_5", // 14
    "Dummy_6", // 15
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[12] = {
    "enQuentaConsoleEnumVer", // 0
    "enQuentaConsoleType", // 1
    "enQuentaNumMonoGEQs", // 2
    "enQuentaNumStereoGEQs", // 3
    "enQuentaActiveGEQType", // 4
    "enQuentaActiveGEQNum", // 5
    "enQuentaActiveGEQValid", // 6
    "enQuentaStereoGEQLink", // 7
    "enQuentaEQMode", // 8
    "enQuentaMonoMask1", // 9
    "enQuentaMonoMask2", // 10
    "enQuentaStereoMask", // 11
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultQuentaFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultQuentaOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[2] = {
    "enQuentaEQInputMeter", // 0
    "enQuentaEQOutputMeter", // 1
};
}
}

// Path type 38: enVX2ChannelStripArea
namespace VX2ChannelStripAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enLCDString", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultVX2ChannelStripRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[24] = {
    "enChannelSelect", // 0
    "enPreampSelect", // 1
    "enCompressorLimiterSelect", // 2
    "enExpanderGateSelect", // 3
    "enInsertMenuSelect", // 4
    "enEQSelect", // 5
    "enEQBand1Select", // 6
    "enEQBand2Select", // 7
    "enEQBand3Select", // 8
    "enEQBand4Select", // 9
    "enEQBand5Select", // 10
    "enEQBand6Select", // 11
    "enBusSendSelect", // 12
    "enChannelEnabled", // 13
    "enFaderSectionSelect", // 14
    "enFaderTouch", // 15
    "enConfigSectionPseudoTouch", // 16
    "enDynamicsSectionPseudoTouch", // 17
    "enEQSectionPseudoTouch", // 18
    "enDirectOutPseudoTouch", // 19
    "enSendSectionPseudoTouch", // 20
    "enFaderSectionPseudoTouch", // 21
    "enSoloPseudoTouch", // 22
    "Dummy_0", // 23
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[8] = {
    "enStripPath", // 0
    "enStripPathType", // 1
    "enInputChannelLCDDisplayEnum", // 2
    "enSendChannelMode", // 3
    "enSendChannel", // 4
    "enPresetSendChannel", // 5
    "enPresetSendChannelMode", // 6
    "enLastSavedSend", // 7
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[2] = {
    "enPanIndicator", // 0
    "enFaderFlipLevel", // 1
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultVX2ChannelStripOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[15] = {
    "enLCDSelectFlashRate", // 0
    "enSetSendStatusFlashRate", // 1
    "enStringMeter0", // 2
    "enStringMeter1", // 3
    "enStringMeter2", // 4
    "enStringMeter3", // 5
    "enStringMeter4", // 6
    "enStringMeter5", // 7
    "enStringMeter6", // 8
    "enStringMeter7", // 9
    "enStringMeter8", // 10
    "enStringMeter9", // 11
    "enStringMeter10", // 12
    "enStringMeter11", // 13
    "enStringMeter12", // 14
};
}
}

// Path type 39: enVX2DetailArea
namespace VX2DetailAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[12] = {
    "enLCDLastStringA", // 0
    "enLCDLastStringB", // 1
    "enLCDLastStringC", // 2
    "enLCDLastStringD", // 3
    "enLCDNowStringA", // 4
    "enLCDNowStringB", // 5
    "enLCDNowStringC", // 6
    "enLCDNowStringD", // 7
    "enLCDNextStringA", // 8
    "enLCDNextStringB", // 9
    "enLCDNextStringC", // 10
    "enLCDNextStringD", // 11
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultVX2DetailRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[120] = {
    "enGainSwap", // 0
    "enPreampSelect", // 1
    "enCompSelect", // 2
    "enGateSelect", // 3
    "enEQSelect", // 4
    "enFaderSectionSelect", // 5
    "enDynUp", // 6
    "enDynDown", // 7
    "enPEQBandUp", // 8
    "enPEQBandDown", // 9
    "enBusSendsSelect", // 10
    "enInsertSelect", // 11
    "enAssignablesSelect", // 12
    "enSideChainMenu", // 13
    "enMixScrollByEightUp", // 14
    "enMixScrollByEightDown", // 15
    "enMixSelectAux1_8", // 16
    "enMixSelectAux9_16", // 17
    "enMixSelectMtx1_8", // 18
    "enHome", // 19
    "enEnter", // 20
    "enAlt", // 21
    "enCursorUp", // 22
    "enCursorDown", // 23
    "enCursorLeft", // 24
    "enCursorRight", // 25
    "enChannelBayScrollLeft", // 26
    "enChannelBayScrollRight", // 27
    "enChannelBayInput", // 28
    "enChannelBayOutput", // 29
    "enChannelBayAlign", // 30
    "enChannelBayExtend", // 31
    "enMixBayScrollLeft", // 32
    "enMixBayScrollRight", // 33
    "enMixBayVCA", // 34
    "enMixBayOutput", // 35
    "enAdvancedFlip", // 36
    "enAdvancedFX", // 37
    "enAdvancedGEQ", // 38
    "enAdvancedMCA", // 39
    "enHiPassTouch", // 40
    "enLoPassTouch", // 41
    "enStageBoxTouch", // 42
    "enAttackTouch", // 43
    "enReleaseTouch", // 44
    "enHoldTouch", // 45
    "enThresholdTouch", // 46
    "enRatioRangeTouch", // 47
    "enMakeupTouch", // 48
    "enSidechainFreqTouch", // 49
    "enDirectOutTouch", // 50
    "enFilter1Touch", // 51
    "enFilter2Touch", // 52
    "enFrequencyTouch", // 53
    "enWidthTouch", // 54
    "enGainTouch", // 55
    "enPanTouch", // 56
    "enZOZTouch", // 57
    "enBusSendTouch1", // 58
    "enBusSendTouch2", // 59
    "enBusSendTouch3", // 60
    "enBusSendTouch4", // 61
    "enBusSendTouch5", // 62
    "enBusSendTouch6", // 63
    "enBusSendTouch7", // 64
    "enBusSendTouch8", // 65
    "enConfigSectionPseudoTouch", // 66
    "enDynamicsSectionPseudoTouch", // 67
    "enEQSectionPseudoTouch", // 68
    "enDirectOutPseudoTouch", // 69
    "enSendSectionPseudoTouch", // 70
    "enFaderSectionPseudoTouch", // 71
    "enFaderFlipActive", // 72
    "enDetailMixPathLock", // 73
    "enTogglePreset", // 74
    "enToggleAreaStatus", // 75
    "enLast", // 76
    "enNow", // 77
    "enNext", // 78
    "enStore", // 79
    "enOK", // 80
    "enCancel", // 81
    "enScreenAutomation", // 82
    "enScreenInputs", // 83
    "enScreenOutputs", // 84
    "enScreenEffects", // 85
    "enScreenGEQ", // 86
    "enScreenMeters", // 87
    "enFXDeviceDialogOpenClose", // 88
    "enFXDeviceDialogUp", // 89
    "enFXDeviceDialogDown", // 90
    "enFXDeviceDialogEnter", // 91
    "enFXScrollUpToGUI", // 92
    "enFXScrollDownToGUI", // 93
    "enFXOpenCloseToGUI", // 94
    "enFXDeviceSelectDialogOpen", // 95
    "enGEQPatchSelectDialogOpen", // 96
    "enHiddenLeftIndicator", // 97
    "enHiddenRightIndicator", // 98
    "enCursorLeftIndicator", // 99
    "enCursorRightIndicator", // 100
    "enSelectInputs", // 101
    "enSelectReturns", // 102
    "enSelectAuxSends", // 103
    "enSelectMatrix", // 104
    "enSelectMasters", // 105
    "enNumericPad0", // 106
    "enNumericPad1", // 107
    "enNumericPad2", // 108
    "enNumericPad3", // 109
    "enNumericPad4", // 110
    "enNumericPad5", // 111
    "enNumericPad6", // 112
    "enNumericPad7", // 113
    "enNumericPad8", // 114
    "enNumericPad9", // 115
    "enNumericPadEnter", // 116
    "Dummy_0", // 117
    "Dummy_1", // 118
    "Dummy_2", // 119
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[44] = {
    "enDetailPath", // 0
    "enDetailPathType", // 1
    "enDetailSendBusType", // 2
    "enPreset", // 3
    "enAreaStatus", // 4
    "enCurrentBucketSend", // 5
    "enDynamicsContextSelect", // 6
    "enPEQContext", // 7
    "enGUIContext", // 8
    "enBayContext", // 9
    "enFaderSensitivity", // 10
    "enRotarySensitivity", // 11
    "enSurfaceVersion", // 12
    "enGUIVersion", // 13
    "enCurrentPagingOffset", // 14
    "enSoloMuteLEDBrightness", // 15
    "enMeterLEDBrightness", // 16
    "enOtherLEDBrightness", // 17
    "enLightBarLEDBrightness", // 18
    "enLockState", // 19
    "enBrightness", // 20
    "enContrast", // 21
    "enGainSwapState", // 22
    "StripCurrentSendPathType", // 23
    "StripCurrentSendPath", // 24
    "enLastScene", // 25
    "enNowScene", // 26
    "enNextScene", // 27
    "enJogScene", // 28
    "enSelectedEffect", // 29
    "enSelectedGEQ", // 30
    "enFXModeSelectedEffect", // 31
    "enAssignableSendPathType", // 32
    "enAssignableSendPath", // 33
    "enAssignableContext", // 34
    "enChannelBayInputContent", // 35
    "enChannelBayOutputContent", // 36
    "enMixBayOutputContent", // 37
    "enMixBayVCAContent", // 38
    "enLastChannelBayPage", // 39
    "enLastMixBayPage", // 40
    "enJogWheel", // 41
    "enOriginatorPath", // 42
    "enOriginatorPathType", // 43
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultVX2DetailFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultVX2DetailOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[4] = {
    "enChannelBayInputFlashRate", // 0
    "enChannelBayOutputFlashRate", // 1
    "enMixBayOutputFlashRate", // 2
    "enMixBayVCAFlashRate", // 3
};
}
}
