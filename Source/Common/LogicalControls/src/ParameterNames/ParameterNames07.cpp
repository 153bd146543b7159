// Parameter names of path types 40 to 50.
#include "LogicalControls/ParameterNames.h"

// Path type 40: enVX2OutputStripArea
namespace VX2OutputStripAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultVX2OutputStripStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultVX2OutputStripRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[16] = {
    "enChannelSelect", // 0
    "enPreampSelect", // 1
    "enCompressorLimiterSelect", // 2
    "enInsertMenuSelect", // 3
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
    "enDefaultVX2OutputStripFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultVX2OutputStripOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[1] = {
    "enChannelSelectFlashRate", // 0
};
}
}

// Path type 41: enVX2MixStripArea
namespace VX2MixStripAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enLCDString", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultVX2MixStripRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[16] = {
    "enChannelSelect", // 0
    "enPreampSelect", // 1
    "enCompressorLimiterSelect", // 2
    "enExpanderGateSelect", // 3
    "enInsertMenuSelect", // 4
    "enEQBand1Select", // 5
    "enEQBand2Select", // 6
    "enEQBand3Select", // 7
    "enEQBand4Select", // 8
    "enEQBand5Select", // 9
    "enEQBand6Select", // 10
    "enBusSendSelect", // 11
    "enFaderSectionSelect", // 12
    "enFaderTouch", // 13
    "enSoloPseudoTouch", // 14
    "enVcaSelect", // 15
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
const char* const pchFaderParameters[1] = {
    "enDefaultVX2MixStripFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultVX2MixStripOtherControls", // 0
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

// Path type 42: enVirtualSB73CPU
namespace SB73CPUParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultSB73CPUStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultSB73CPURotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[96] = {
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
    "enPhantomPower1", // 41
    "enPhantomPower2", // 42
    "enPhantomPower3", // 43
    "enPhantomPower4", // 44
    "enPhantomPower5", // 45
    "enPhantomPower6", // 46
    "enPhantomPower7", // 47
    "enPhantomPower8", // 48
    "enPhantomPower9", // 49
    "enPhantomPower10", // 50
    "enPhantomPower11", // 51
    "enPhantomPower12", // 52
    "enPhantomPower13", // 53
    "enPhantomPower14", // 54
    "enPhantomPower15", // 55
    "enPhantomPower16", // 56
    "enPhantomPower17", // 57
    "enPhantomPower18", // 58
    "enPhantomPower19", // 59
    "enPhantomPower20", // 60
    "enPhantomPower21", // 61
    "enPhantomPower22", // 62
    "enPhantomPower23", // 63
    "enPhantomPower24", // 64
    "enPhantomPower25", // 65
    "enPhantomPower26", // 66
    "enPhantomPower27", // 67
    "enPhantomPower28", // 68
    "enPhantomPower29", // 69
    "enPhantomPower30", // 70
    "enPhantomPower31", // 71
    "enPhantomPower32", // 72
    "enPhantomPower33", // 73
    "enPhantomPower34", // 74
    "enPhantomPower35", // 75
    "enPhantomPower36", // 76
    "enPhantomPower37", // 77
    "enPhantomPower38", // 78
    "enPhantomPower39", // 79
    "enPhantomPower40", // 80
    "enPhantomPower41", // 81
    "enPhantomPower42", // 82
    "enPhantomPower43", // 83
    "enPhantomPower44", // 84
    "enPhantomPower45", // 85
    "enPhantomPower46", // 86
    "enPhantomPower47", // 87
    "enPhantomPower48", // 88
    "enSnakeModeStopSendingSettings", // 89
    "enSnakeModeSendSlowMeters", // 90
    "Dummy_0", // 91
    "Dummy_1", // 92
    "Dummy_2", // 93
    "Dummy_3", // 94
    "Dummy_4", // 95
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[90] = {
    "enTemperatureUpperByte", // 0
    "enTemperatureLowerByte", // 1
    "enSystemFPGAVersion", // 2
    "enApplicationVersion", // 3
    "enMIDILength0ms", // 4
    "enMIDILength10ms", // 5
    "enMIDILength20ms", // 6
    "enMIDIData0_1", // 7
    "enMIDIData0_2", // 8
    "enMIDIData0_3", // 9
    "enMIDIData0_4", // 10
    "enMIDIData0_5", // 11
    "enMIDIData0_6", // 12
    "enMIDIData0_7", // 13
    "enMIDIData10_1", // 14
    "enMIDIData10_2", // 15
    "enMIDIData10_3", // 16
    "enMIDIData10_4", // 17
    "enMIDIData10_5", // 18
    "enMIDIData10_6", // 19
    "enMIDIData10_7", // 20
    "enMIDIData20_1", // 21
    "enMIDIData20_2", // 22
    "enMIDIData20_3", // 23
    "enMIDIData20_4", // 24
    "enMIDIData20_5", // 25
    "enMIDIData20_6", // 26
    "enMIDIData20_7", // 27
    "enMIDIClockCount", // 28
    "enMIDICount", // 29
    "enSMACIntAReg", // 30
    "enSMACIntBReg", // 31
    "enSMACErrAReg", // 32
    "enSMACErrBReg", // 33
    "enSMACClkStatAReg", // 34
    "enSMACClkStatBReg", // 35
    "enSMACRxStatAReg", // 36
    "enSMACRxStatBReg", // 37
    "enSMACCorrErrAReg", // 38
    "enSMACCorrErrBReg", // 39
    "enSMACUncorrErrAReg", // 40
    "enSMACUncorrErrBReg", // 41
    "enMicStepGain1", // 42
    "enMicStepGain2", // 43
    "enMicStepGain3", // 44
    "enMicStepGain4", // 45
    "enMicStepGain5", // 46
    "enMicStepGain6", // 47
    "enMicStepGain7", // 48
    "enMicStepGain8", // 49
    "enMicStepGain9", // 50
    "enMicStepGain10", // 51
    "enMicStepGain11", // 52
    "enMicStepGain12", // 53
    "enMicStepGain13", // 54
    "enMicStepGain14", // 55
    "enMicStepGain15", // 56
    "enMicStepGain16", // 57
    "enMicStepGain17", // 58
    "enMicStepGain18", // 59
    "enMicStepGain19", // 60
    "enMicStepGain20", // 61
    "enMicStepGain21", // 62
    "enMicStepGain22", // 63
    "enMicStepGain23", // 64
    "enMicStepGain24", // 65
    "enMicStepGain25", // 66
    "enMicStepGain26", // 67
    "enMicStepGain27", // 68
    "enMicStepGain28", // 69
    "enMicStepGain29", // 70
    "enMicStepGain30", // 71
    "enMicStepGain31", // 72
    "enMicStepGain32", // 73
    "enMicStepGain33", // 74
    "enMicStepGain34", // 75
    "enMicStepGain35", // 76
    "enMicStepGain36", // 77
    "enMicStepGain37", // 78
    "enMicStepGain38", // 79
    "enMicStepGain39", // 80
    "enMicStepGain40", // 81
    "enMicStepGain41", // 82
    "enMicStepGain42", // 83
    "enMicStepGain43", // 84
    "enMicStepGain44", // 85
    "enMicStepGain45", // 86
    "enMicStepGain46", // 87
    "enMicStepGain47", // 88
    "enMicStepGain48", // 89
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultSB73CPUFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultSB73CPUOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[96] = {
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
    "enOutputMeter_1", // 48
    "enOutputMeter_2", // 49
    "enOutputMeter_3", // 50
    "enOutputMeter_4", // 51
    "enOutputMeter_5", // 52
    "enOutputMeter_6", // 53
    "enOutputMeter_7", // 54
    "enOutputMeter_8", // 55
    "enOutputMeter_9", // 56
    "enOutputMeter_10", // 57
    "enOutputMeter_11", // 58
    "enOutputMeter_12", // 59
    "enOutputMeter_13", // 60
    "enOutputMeter_14", // 61
    "enOutputMeter_15", // 62
    "enOutputMeter_16", // 63
    "enOutputMeter_17", // 64
    "enOutputMeter_18", // 65
    "enOutputMeter_19", // 66
    "enOutputMeter_20", // 67
    "enOutputMeter_21", // 68
    "enOutputMeter_22", // 69
    "enOutputMeter_23", // 70
    "enOutputMeter_24", // 71
    "enOutputMeter_25", // 72
    "enOutputMeter_26", // 73
    "enOutputMeter_27", // 74
    "enOutputMeter_28", // 75
    "enOutputMeter_29", // 76
    "enOutputMeter_30", // 77
    "enOutputMeter_31", // 78
    "enOutputMeter_32", // 79
    "enOutputMeter_33", // 80
    "enOutputMeter_34", // 81
    "enOutputMeter_35", // 82
    "enOutputMeter_36", // 83
    "enOutputMeter_37", // 84
    "enOutputMeter_38", // 85
    "enOutputMeter_39", // 86
    "enOutputMeter_40", // 87
    "enOutputMeter_41", // 88
    "enOutputMeter_42", // 89
    "enOutputMeter_43", // 90
    "enOutputMeter_44", // 91
    "enOutputMeter_45", // 92
    "enOutputMeter_46", // 93
    "enOutputMeter_47", // 94
    "enOutputMeter_48", // 95
};
}
}

// Path type 43: enVirtualVX2SurfaceMonitorIO
namespace VX2SurfaceMonitorIOParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultVX2SurfaceMonitorIOStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultVX2SurfaceMonitorIORotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[8] = {
    "enSRCBypassIn1", // 0
    "enSRCBypassIn2", // 1
    "enSRCBypassOut1", // 2
    "enSRCBypassOut2", // 3
    "enAES3MuteLED1", // 4
    "enAES3MuteLED2", // 5
    "enAES3MuteLED3", // 6
    "enAES3MuteLED4", // 7
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[5] = {
    "enOutWordLength1", // 0
    "enOutWordLength2", // 1
    "enOutWordLength3", // 2
    "enOutClockSource1", // 3
    "enOutClockSource2", // 4
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultVX2SurfaceMonitorIOFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultVX2SurfaceMonitorIOOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[24] = {
    "enInputMeter_1", // 0
    "enInputMeter_2", // 1
    "enInputMeter_3", // 2
    "enInputMeter_4", // 3
    "enInputMeter_5", // 4
    "enInputMeter_6", // 5
    "enInputMeter_7", // 6
    "enInputMeter_8", // 7
    "enOutputMeter_1", // 8
    "enOutputMeter_2", // 9
    "enOutputMeter_3", // 10
    "enOutputMeter_4", // 11
    "enOutputMeter_5", // 12
    "enOutputMeter_6", // 13
    "enOutputMeter_7", // 14
    "enOutputMeter_8", // 15
    "enOutputMeter_9", // 16
    "enOutputMeter_10", // 17
    "enOutputMeter_11", // 18
    "enOutputMeter_12", // 19
    "enOutputMeter_13", // 20
    "enOutputMeter_14", // 21
    "enOutputMeter_15", // 22
    "enOutputMeter_16", // 23
};
}
}

// Path type 44: enVX1ChannelStripArea
namespace VX1ChannelStripAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enLCDString", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultVX1ChannelStripRotaryControls", // 0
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
    "enDefaultVX1ChannelStripOtherControls", // 0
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

// Path type 45: enVX1DetailArea
namespace VX1DetailAreaParameters {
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
    "enDefaultVX1DetailRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[128] = {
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
    "enMixSendsClear", // 26
    "enChannelBayScrollLeft", // 27
    "enChannelBayScrollRight", // 28
    "enChannelBayInput", // 29
    "enChannelBayOutput", // 30
    "enChannelBayAlign", // 31
    "enChannelBayExtend", // 32
    "enMixBayScrollLeft", // 33
    "enMixBayScrollRight", // 34
    "enMixBayVCA", // 35
    "enMixBayAux1_8", // 36
    "enMixBayAux9_16", // 37
    "enMixMtx1_8", // 38
    "enMixBayMas", // 39
    "enMixBayOutput", // 40
    "enAdvancedFlip", // 41
    "enAdvancedFX", // 42
    "enAdvancedGEQ", // 43
    "enAdvancedMCA", // 44
    "enHiPassTouch", // 45
    "enLoPassTouch", // 46
    "enStageBoxTouch", // 47
    "enAttackTouch", // 48
    "enReleaseTouch", // 49
    "enHoldTouch", // 50
    "enThresholdTouch", // 51
    "enRatioRangeTouch", // 52
    "enMakeupTouch", // 53
    "enSidechainFreqTouch", // 54
    "enDirectOutTouch", // 55
    "enFilter1Touch", // 56
    "enFilter2Touch", // 57
    "enFrequencyTouch", // 58
    "enWidthTouch", // 59
    "enGainTouch", // 60
    "enPanTouch", // 61
    "enZOZTouch", // 62
    "enBusSendTouch1", // 63
    "enBusSendTouch2", // 64
    "enBusSendTouch3", // 65
    "enBusSendTouch4", // 66
    "enBusSendTouch5", // 67
    "enBusSendTouch6", // 68
    "enBusSendTouch7", // 69
    "enBusSendTouch8", // 70
    "enConfigSectionPseudoTouch", // 71
    "enDynamicsSectionPseudoTouch", // 72
    "enEQSectionPseudoTouch", // 73
    "enDirectOutPseudoTouch", // 74
    "enSendSectionPseudoTouch", // 75
    "enFaderSectionPseudoTouch", // 76
    "enFaderFlipActive", // 77
    "enDetailMixPathLock", // 78
    "enTogglePreset", // 79
    "enToggleAreaStatus", // 80
    "enLast", // 81
    "enNow", // 82
    "enNext", // 83
    "enStore", // 84
    "enOK", // 85
    "enCancel", // 86
    "enVX1SoloFollowsSelect", // 87
    "enVX1SurfaceAutomationEnabled", // 88
    "enScreenAutomation", // 89
    "enScreenInputs", // 90
    "enScreenOutputs", // 91
    "enScreenEffects", // 92
    "enScreenGEQ", // 93
    "enScreenMeters", // 94
    "enFXDeviceDialogOpenClose", // 95
    "enFXDeviceDialogUp", // 96
    "enFXDeviceDialogDown", // 97
    "enFXDeviceDialogEnter", // 98
    "enFXScrollUpToGUI", // 99
    "enFXScrollDownToGUI", // 100
    "enFXOpenCloseToGUI", // 101
    "enFXDeviceSelectDialogOpen", // 102
    "enGEQPatchSelectDialogOpen", // 103
    "enHiddenLeftIndicator", // 104
    "enHiddenRightIndicator", // 105
    "enCursorLeftIndicator", // 106
    "enCursorRightIndicator", // 107
    "enSelectInputs", // 108
    "enSelectReturns", // 109
    "enSelectAuxSends", // 110
    "enSelectMatrix", // 111
    "enSelectMasters", // 112
    "enNumericPad0", // 113
    "enNumericPad1", // 114
    "enNumericPad2", // 115
    "enNumericPad3", // 116
    "enNumericPad4", // 117
    "enNumericPad5", // 118
    "enNumericPad6", // 119
    "enNumericPad7", // 120
    "enNumericPad8", // 121
    "enNumericPad9", // 122
    "enNumericPadEnter", // 123
    "Dummy_0", // 124
    "Dummy_1", // 125
    "Dummy_2", // 126
    "Dummy_3", // 127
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
    "enDefaultVX1DetailFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultVX1DetailOtherControls", // 0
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

// Path type 46: enVX1OutputStripArea
namespace VX1OutputStripAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultVX1OutputStripStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultVX1OutputStripRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[16] = {
    "enChannelSelect", // 0
    "enPreampSelect", // 1
    "enCompressorLimiterSelect", // 2
    "enInsertMenuSelect", // 3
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
    "enDefaultVX1OutputStripFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultVX1OutputStripOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[1] = {
    "enChannelSelectFlashRate", // 0
};
}
}

// Path type 47: enVX1MixStripArea
namespace VX1MixStripAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enLCDString", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultVX1MixStripRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[16] = {
    "enChannelSelect", // 0
    "enPreampSelect", // 1
    "enCompressorLimiterSelect", // 2
    "enExpanderGateSelect", // 3
    "enInsertMenuSelect", // 4
    "enEQBand1Select", // 5
    "enEQBand2Select", // 6
    "enEQBand3Select", // 7
    "enEQBand4Select", // 8
    "enEQBand5Select", // 9
    "enEQBand6Select", // 10
    "enBusSendSelect", // 11
    "enFaderSectionSelect", // 12
    "enFaderTouch", // 13
    "enSoloPseudoTouch", // 14
    "enVcaSelect", // 15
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
const char* const pchFaderParameters[1] = {
    "enDefaultVX1MixStripFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultVX1MixStripOtherControls", // 0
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

// Path type 48: enVirtualVX1SurfaceMonitorIO
namespace VX1SurfaceMonitorIOParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultVX1SurfaceMonitorIOStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultVX1SurfaceMonitorIORotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[8] = {
    "enSRCBypassIn1", // 0
    "enSRCBypassIn2", // 1
    "enSRCBypassOut1", // 2
    "enSRCBypassOut2", // 3
    "enAES3MuteLED1", // 4
    "enAES3MuteLED2", // 5
    "enAES3MuteLED3", // 6
    "enAES3MuteLED4", // 7
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[5] = {
    "enOutWordLength1", // 0
    "enOutWordLength2", // 1
    "enOutWordLength3", // 2
    "enOutClockSource1", // 3
    "enOutClockSource2", // 4
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultVX1SurfaceMonitorIOFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultVX1SurfaceMonitorIOOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[24] = {
    "enInputMeter_1", // 0
    "enInputMeter_2", // 1
    "enInputMeter_3", // 2
    "enInputMeter_4", // 3
    "enInputMeter_5", // 4
    "enInputMeter_6", // 5
    "enInputMeter_7", // 6
    "enInputMeter_8", // 7
    "enOutputMeter_1", // 8
    "enOutputMeter_2", // 9
    "enOutputMeter_3", // 10
    "enOutputMeter_4", // 11
    "enOutputMeter_5", // 12
    "enOutputMeter_6", // 13
    "enOutputMeter_7", // 14
    "enOutputMeter_8", // 15
    "enOutputMeter_9", // 16
    "enOutputMeter_10", // 17
    "enOutputMeter_11", // 18
    "enOutputMeter_12", // 19
    "enOutputMeter_13", // 20
    "enOutputMeter_14", // 21
    "enOutputMeter_15", // 22
    "enOutputMeter_16", // 23
};
}
}

// Path type 49: enVirtualSB61CPU
namespace SB61CPUParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultSB61CPUStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultSB61CPURotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[72] = {
    "enSMACIntSync", // 0
    "enSMACExtSync", // 1
    "enSMACCableSync", // 2
    "enSMACOtherExtSync", // 3
    "enSMACASync", // 4
    "enSMACBSync", // 5
    "enSMAC48kBase", // 6
    "enSMAC44k1Base", // 7
    "enSMACx2MultBase", // 8
    "enPhantomPower1", // 9
    "enPhantomPower2", // 10
    "enPhantomPower3", // 11
    "enPhantomPower4", // 12
    "enPhantomPower5", // 13
    "enPhantomPower6", // 14
    "enPhantomPower7", // 15
    "enPhantomPower8", // 16
    "enPhantomPower9", // 17
    "enPhantomPower10", // 18
    "enPhantomPower11", // 19
    "enPhantomPower12", // 20
    "enPhantomPower13", // 21
    "enPhantomPower14", // 22
    "enPhantomPower15", // 23
    "enPhantomPower16", // 24
    "enPhantomPower17", // 25
    "enPhantomPower18", // 26
    "enPhantomPower19", // 27
    "enPhantomPower20", // 28
    "enPhantomPower21", // 29
    "enPhantomPower22", // 30
    "enPhantomPower23", // 31
    "enPhantomPower24", // 32
    "enSnakeModeStopSendingSettings", // 33
    "enSnakeModeSendSlowMeters", // 34
    "enSRCBypassIn1", // 35
    "enSRCBypassIn2", // 36
    "enSRCBypassIn3", // 37
    "enSRCBypassIn4", // 38
    "enSRCBypassIn5", // 39
    "enSRCBypassIn6", // 40
    "enSRCBypassIn7", // 41
    "enSRCBypassIn8", // 42
    "enSRCBypassIn9", // 43
    "enSRCBypassIn10", // 44
    "enSRCBypassIn11", // 45
    "enSRCBypassIn12", // 46
    "enSRCBypassOut1", // 47
    "enSRCBypassOut2", // 48
    "enSRCBypassOut3", // 49
    "enSRCBypassOut4", // 50
    "enSRCBypassOut5", // 51
    "enSRCBypassOut6", // 52
    "enSRCBypassOut7", // 53
    "enSRCBypassOut8", // 54
    "enSRCBypassOut9", // 55
    "enSRCBypassOut10", // 56
    "enSRCBypassOut11", // 57
    "enSRCBypassOut12", // 58
    "enAES3MuteLED1", // 59
    "enAES3MuteLED2", // 60
    "enAES3MuteLED3", // 61
    "enAES3MuteLED4", // 62
    "enAES3MuteLED5", // 63
    "enAES3MuteLED6", // 64
    "enAES3MuteLED7", // 65
    "enAES3MuteLED8", // 66
    "enAES3MuteLED9", // 67
    "enAES3MuteLED10", // 68
    "enAES3MuteLED11", // 69
    "enAES3MuteLED12", // 70
    "Dummy_0", // 71
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[95] = {
    "enTemperatureUpperByte", // 0
    "enTemperatureLowerByte", // 1
    "enSystemFPGAVersion", // 2
    "enApplicationVersion", // 3
    "enSMACIntAReg", // 4
    "enSMACIntBReg", // 5
    "enSMACErrAReg", // 6
    "enSMACErrBReg", // 7
    "enSMACClkStatAReg", // 8
    "enSMACClkStatBReg", // 9
    "enSMACRxStatAReg", // 10
    "enSMACRxStatBReg", // 11
    "enSMACCorrErrAReg", // 12
    "enSMACCorrErrBReg", // 13
    "enSMACUncorrErrAReg", // 14
    "enSMACUncorrErrBReg", // 15
    "enMicStepGain1", // 16
    "enMicStepGain2", // 17
    "enMicStepGain3", // 18
    "enMicStepGain4", // 19
    "enMicStepGain5", // 20
    "enMicStepGain6", // 21
    "enMicStepGain7", // 22
    "enMicStepGain8", // 23
    "enMicStepGain9", // 24
    "enMicStepGain10", // 25
    "enMicStepGain11", // 26
    "enMicStepGain12", // 27
    "enMicStepGain13", // 28
    "enMicStepGain14", // 29
    "enMicStepGain15", // 30
    "enMicStepGain16", // 31
    "enMicStepGain17", // 32
    "enMicStepGain18", // 33
    "enMicStepGain19", // 34
    "enMicStepGain20", // 35
    "enMicStepGain21", // 36
    "enMicStepGain22", // 37
    "enMicStepGain23", // 38
    "enMicStepGain24", // 39
    "enBoxNameChar1", // 40
    "enBoxNameChar2", // 41
    "enBoxNameChar3", // 42
    "enBoxNameChar4", // 43
    "enBoxNameChar5", // 44
    "enBoxNameChar6", // 45
    "enBoxNameChar7", // 46
    "enBoxNameChar8", // 47
    "enBoxNameChar9", // 48
    "enBoxNameChar10", // 49
    "enBoxNameChar11", // 50
    "enBoxNameChar12", // 51
    "enBoxNameChar13", // 52
    "enClockSyncRouting1", // 53
    "enClockSyncRouting2", // 54
    "enClockSyncRouting3", // 55
    "enAESChannelStatus1", // 56
    "enAESChannelStatus2", // 57
    "enAESChannelStatus3", // 58
    "enEmergencyMute1", // 59
    "enEmergencyMute2", // 60
    "enEmergencyMute3", // 61
    "enAtoDReset1", // 62
    "enAtoDReset2", // 63
    "enAtoDReset3", // 64
    "enModuleType1", // 65
    "enModuleType2", // 66
    "enModuleType3", // 67
    "enLineIOSystemSelect1", // 68
    "enLineIOSystemSelect2", // 69
    "enLineIOSystemSelect3", // 70
    "enOutWordLength1", // 71
    "enOutWordLength2", // 72
    "enOutWordLength3", // 73
    "enOutWordLength4", // 74
    "enOutWordLength5", // 75
    "enOutWordLength6", // 76
    "enOutWordLength7", // 77
    "enOutWordLength8", // 78
    "enOutWordLength9", // 79
    "enOutWordLength10", // 80
    "enOutWordLength11", // 81
    "enOutWordLength12", // 82
    "enOutClockSource1", // 83
    "enOutClockSource2", // 84
    "enOutClockSource3", // 85
    "enOutClockSource4", // 86
    "enOutClockSource5", // 87
    "enOutClockSource6", // 88
    "enOutClockSource7", // 89
    "enOutClockSource8", // 90
    "enOutClockSource9", // 91
    "enOutClockSource10", // 92
    "enOutClockSource11", // 93
    "enOutClockSource12", // 94
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultSB61CPUFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultSB61CPUOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[48] = {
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
    "enOutputMeter_1", // 24
    "enOutputMeter_2", // 25
    "enOutputMeter_3", // 26
    "enOutputMeter_4", // 27
    "enOutputMeter_5", // 28
    "enOutputMeter_6", // 29
    "enOutputMeter_7", // 30
    "enOutputMeter_8", // 31
    "enOutputMeter_9", // 32
    "enOutputMeter_10", // 33
    "enOutputMeter_11", // 34
    "enOutputMeter_12", // 35
    "enOutputMeter_13", // 36
    "enOutputMeter_14", // 37
    "enOutputMeter_15", // 38
    "enOutputMeter_16", // 39
    "enOutputMeter_17", // 40
    "enOutputMeter_18", // 41
    "enOutputMeter_19", // 42
    "enOutputMeter_20", // 43
    "enOutputMeter_21", // 44
    "enOutputMeter_22", // 45
    "enOutputMeter_23", // 46
    "enOutputMeter_24", // 47
};
}
}

// Path type 50: enVirtualNB5PathType
namespace NB5Parameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[2] = {
    "enPathnamePrefix", // 0
    "enPathname", // 1
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultNB5RotaryControls", // 0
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
    "enMADIOpticalEnable", // 6
    "enMADICoaxEnable", // 7
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[69] = {
    "enNB5DeviceTypeID", // 0
    "enNumInputs", // 1
    "enNumOutputs", // 2
    "enSampleRate", // 3
    "enClockSource", // 4
    "enSourceCh1", // 5
    "enSourceCh2", // 6
    "enSourceCh3", // 7
    "enSourceCh4", // 8
    "enSourceCh5", // 9
    "enSourceCh6", // 10
    "enSourceCh7", // 11
    "enSourceCh8", // 12
    "enSourceCh9", // 13
    "enSourceCh10", // 14
    "enSourceCh11", // 15
    "enSourceCh12", // 16
    "enSourceCh13", // 17
    "enSourceCh14", // 18
    "enSourceCh15", // 19
    "enSourceCh16", // 20
    "enSourceCh17", // 21
    "enSourceCh18", // 22
    "enSourceCh19", // 23
    "enSourceCh20", // 24
    "enSourceCh21", // 25
    "enSourceCh22", // 26
    "enSourceCh23", // 27
    "enSourceCh24", // 28
    "enSourceCh25", // 29
    "enSourceCh26", // 30
    "enSourceCh27", // 31
    "enSourceCh28", // 32
    "enSourceCh29", // 33
    "enSourceCh30", // 34
    "enSourceCh31", // 35
    "enSourceCh32", // 36
    "enSourceCh33", // 37
    "enSourceCh34", // 38
    "enSourceCh35", // 39
    "enSourceCh36", // 40
    "enSourceCh37", // 41
    "enSourceCh38", // 42
    "enSourceCh39", // 43
    "enSourceCh40", // 44
    "enSourceCh41", // 45
    "enSourceCh42", // 46
    "enSourceCh43", // 47
    "enSourceCh44", // 48
    "enSourceCh45", // 49
    "enSourceCh46", // 50
    "enSourceCh47", // 51
    "enSourceCh48", // 52
    "enSourceCh49", // 53
    "enSourceCh50", // 54
    "enSourceCh51", // 55
    "enSourceCh52", // 56
    "enSourceCh53", // 57
    "enSourceCh54", // 58
    "enSourceCh55", // 59
    "enSourceCh56", // 60
    "enSourceCh57", // 61
    "enSourceCh58", // 62
    "enSourceCh59", // 63
    "enSourceCh60", // 64
    "enSourceCh61", // 65
    "enSourceCh62", // 66
    "enSourceCh63", // 67
    "enSourceCh64", // 68
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultNB5FaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultNB5OtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[64] = {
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
};
}
}
