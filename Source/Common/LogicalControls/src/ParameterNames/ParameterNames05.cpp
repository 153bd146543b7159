// Parameter names of path types 13 to 21.
#include "LogicalControls/ParameterNames.h"

// Path type 13: enVirtualLineIOModule
namespace LineIOModuleParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultLineIOModuleStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultLineIOModuleRotaryControls", // 0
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
const char* const pchIntegerParameters[23] = {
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
    "enLineIOSystemSelect", // 13
    "enMIDIClockCount", // 14
    "enOutWordLength1", // 15
    "enOutWordLength2", // 16
    "enOutWordLength3", // 17
    "enOutWordLength4", // 18
    "enOutClockSource1", // 19
    "enOutClockSource2", // 20
    "enOutClockSource3", // 21
    "enOutClockSource4", // 22
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultLineIOModuleFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultLineIOModuleOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[1] = {
    "enDefaultLineIOModuleMeterControls", // 0
};
}
}

// Path type 14: enVirtualLineIOCPU
namespace LineIOCPUParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultLineIOCPUStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultLineIOCPURotaryControls", // 0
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
    "enByteStream", // 41
    "enSnakeModeStopSendingSettings", // 42
    "enSnakeModeSendSlowMeters", // 43
    "Dummy_0", // 44
    "Dummy_1", // 45
    "Dummy_2", // 46
    "Dummy_3", // 47
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[60] = {
    "enBoxID", // 0
    "enClockSyncSetup", // 1
    "enTemperatureUpperByte", // 2
    "enTemperatureLowerByte", // 3
    "enSystemFPGAVersion", // 4
    "enApplicationVersion", // 5
    "enGPIOIn", // 6
    "enGPIOOut ", // 7
    "enMIDILength0ms", // 8
    "enMIDILength10ms", // 9
    "enMIDILength20ms", // 10
    "enMIDIData0_1", // 11
    "enMIDIData0_2", // 12
    "enMIDIData0_3", // 13
    "enMIDIData0_4", // 14
    "enMIDIData0_5", // 15
    "enMIDIData0_6", // 16
    "enMIDIData0_7", // 17
    "enMIDIData10_1", // 18
    "enMIDIData10_2", // 19
    "enMIDIData10_3", // 20
    "enMIDIData10_4", // 21
    "enMIDIData10_5", // 22
    "enMIDIData10_6", // 23
    "enMIDIData10_7", // 24
    "enMIDIData20_1", // 25
    "enMIDIData20_2", // 26
    "enMIDIData20_3", // 27
    "enMIDIData20_4", // 28
    "enMIDIData20_5", // 29
    "enMIDIData20_6", // 30
    "enMIDIData20_7", // 31
    "enMIDIClockCount", // 32
    "enMIDICount", // 33
    "enMIDIMessage", // 34
    "enBoxNameChar1", // 35
    "enBoxNameChar2", // 36
    "enBoxNameChar3", // 37
    "enBoxNameChar4", // 38
    "enBoxNameChar5", // 39
    "enBoxNameChar6", // 40
    "enBoxNameChar7", // 41
    "enBoxNameChar8", // 42
    "enBoxNameChar9", // 43
    "enBoxNameChar10", // 44
    "enBoxNameChar11", // 45
    "enBoxNameChar12", // 46
    "enBoxNameChar13", // 47
    "enSMACIntAReg", // 48
    "enSMACIntBReg", // 49
    "enSMACErrAReg", // 50
    "enSMACErrBReg", // 51
    "enSMACClkStatAReg", // 52
    "enSMACClkStatBReg", // 53
    "enSMACRxStatAReg", // 54
    "enSMACRxStatBReg", // 55
    "enSMACCorrErrAReg", // 56
    "enSMACCorrErrBReg", // 57
    "enSMACUncorrErrAReg", // 58
    "enSMACUncorrErrBReg", // 59
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultLineIOCPUFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultLineIOCPUOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[49] = {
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
    "enByteStream", // 48
};
}
}

// Path type 15: enVirtualMicSplitCPU
namespace MicSplitCPUParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultMicSplitCPUStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultMicSplitCPURotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[160] = {
    "enCheckLEDA1", // 0
    "enCheckLEDA2", // 1
    "enCheckLEDA3", // 2
    "enCheckLEDA4", // 3
    "enCheckLEDA5", // 4
    "enCheckLEDA6", // 5
    "enCheckLEDA7", // 6
    "enCheckLEDA8", // 7
    "enCheckLEDA9", // 8
    "enCheckLEDA10", // 9
    "enCheckLEDA11", // 10
    "enCheckLEDA12", // 11
    "enCheckLEDA13", // 12
    "enCheckLEDA14", // 13
    "enCheckLEDA15", // 14
    "enCheckLEDA16", // 15
    "enCheckLEDA17", // 16
    "enCheckLEDA18", // 17
    "enCheckLEDA19", // 18
    "enCheckLEDA20", // 19
    "enCheckLEDA21", // 20
    "enCheckLEDA22", // 21
    "enCheckLEDA23", // 22
    "enCheckLEDA24", // 23
    "enCheckLEDB1", // 24
    "enCheckLEDB2", // 25
    "enCheckLEDB3", // 26
    "enCheckLEDB4", // 27
    "enCheckLEDB5", // 28
    "enCheckLEDB6", // 29
    "enCheckLEDB7", // 30
    "enCheckLEDB8", // 31
    "enCheckLEDB9", // 32
    "enCheckLEDB10", // 33
    "enCheckLEDB11", // 34
    "enCheckLEDB12", // 35
    "enCheckLEDB13", // 36
    "enCheckLEDB14", // 37
    "enCheckLEDB15", // 38
    "enCheckLEDB16", // 39
    "enCheckLEDB17", // 40
    "enCheckLEDB18", // 41
    "enCheckLEDB19", // 42
    "enCheckLEDB20", // 43
    "enCheckLEDB21", // 44
    "enCheckLEDB22", // 45
    "enCheckLEDB23", // 46
    "enCheckLEDB24", // 47
    "enPhantomPowerA1", // 48
    "enPhantomPowerA2", // 49
    "enPhantomPowerA3", // 50
    "enPhantomPowerA4", // 51
    "enPhantomPowerA5", // 52
    "enPhantomPowerA6", // 53
    "enPhantomPowerA7", // 54
    "enPhantomPowerA8", // 55
    "enPhantomPowerA9", // 56
    "enPhantomPowerA10", // 57
    "enPhantomPowerA11", // 58
    "enPhantomPowerA12", // 59
    "enPhantomPowerA13", // 60
    "enPhantomPowerA14", // 61
    "enPhantomPowerA15", // 62
    "enPhantomPowerA16", // 63
    "enPhantomPowerA17", // 64
    "enPhantomPowerA18", // 65
    "enPhantomPowerA19", // 66
    "enPhantomPowerA20", // 67
    "enPhantomPowerA21", // 68
    "enPhantomPowerA22", // 69
    "enPhantomPowerA23", // 70
    "enPhantomPowerA24", // 71
    "enPhantomPowerB1", // 72
    "enPhantomPowerB2", // 73
    "enPhantomPowerB3", // 74
    "enPhantomPowerB4", // 75
    "enPhantomPowerB5", // 76
    "enPhantomPowerB6", // 77
    "enPhantomPowerB7", // 78
    "enPhantomPowerB8", // 79
    "enPhantomPowerB9", // 80
    "enPhantomPowerB10", // 81
    "enPhantomPowerB11", // 82
    "enPhantomPowerB12", // 83
    "enPhantomPowerB13", // 84
    "enPhantomPowerB14", // 85
    "enPhantomPowerB15", // 86
    "enPhantomPowerB16", // 87
    "enPhantomPowerB17", // 88
    "enPhantomPowerB18", // 89
    "enPhantomPowerB19", // 90
    "enPhantomPowerB20", // 91
    "enPhantomPowerB21", // 92
    "enPhantomPowerB22", // 93
    "enPhantomPowerB23", // 94
    "enPhantomPowerB24", // 95
    "en30HzA1", // 96
    "en30HzA2", // 97
    "en30HzA3", // 98
    "en30HzA4", // 99
    "en30HzA5", // 100
    "en30HzA6", // 101
    "en30HzA7", // 102
    "en30HzA8", // 103
    "en30HzA9", // 104
    "en30HzA10", // 105
    "en30HzA11", // 106
    "en30HzA12", // 107
    "en30HzA13", // 108
    "en30HzA14", // 109
    "en30HzA15", // 110
    "en30HzA16", // 111
    "en30HzA17", // 112
    "en30HzA18", // 113
    "en30HzA19", // 114
    "en30HzA20", // 115
    "en30HzA21", // 116
    "en30HzA22", // 117
    "en30HzA23", // 118
    "en30HzA24", // 119
    "en30HzB1", // 120
    "en30HzB2", // 121
    "en30HzB3", // 122
    "en30HzB4", // 123
    "en30HzB5", // 124
    "en30HzB6", // 125
    "en30HzB7", // 126
    "en30HzB8", // 127
    "en30HzB9", // 128
    "en30HzB10", // 129
    "en30HzB11", // 130
    "en30HzB12", // 131
    "en30HzB13", // 132
    "en30HzB14", // 133
    "en30HzB15", // 134
    "en30HzB16", // 135
    "en30HzB17", // 136
    "en30HzB18", // 137
    "en30HzB19", // 138
    "en30HzB20", // 139
    "en30HzB21", // 140
    "en30HzB22", // 141
    "en30HzB23", // 142
    "en30HzB24", // 143
    "enSMACIntSync", // 144
    "enSMACExtSync", // 145
    "enSMACCableSync", // 146
    "enSMACOtherExtSync", // 147
    "enSMACASync", // 148
    "enSMACBSync", // 149
    "enSMAC48kBase", // 150
    "enSMAC44k1Base", // 151
    "enSMACx2MultBase", // 152
    "enSnakeModeStopSendingSettingsA", // 153
    "enSnakeModeStopSendingSettingsB", // 154
    "enSnakeModeSendSlowMetersA", // 155
    "enSnakeModeSendSlowMetersB", // 156
    "Dummy_0", // 157
    "Dummy_1", // 158
    "Dummy_2", // 159
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[109] = {
    "enMicStepGainA1", // 0
    "enMicStepGainA2", // 1
    "enMicStepGainA3", // 2
    "enMicStepGainA4", // 3
    "enMicStepGainA5", // 4
    "enMicStepGainA6", // 5
    "enMicStepGainA7", // 6
    "enMicStepGainA8", // 7
    "enMicStepGainA9", // 8
    "enMicStepGainA10", // 9
    "enMicStepGainA11", // 10
    "enMicStepGainA12", // 11
    "enMicStepGainA13", // 12
    "enMicStepGainA14", // 13
    "enMicStepGainA15", // 14
    "enMicStepGainA16", // 15
    "enMicStepGainA17", // 16
    "enMicStepGainA18", // 17
    "enMicStepGainA19", // 18
    "enMicStepGainA20", // 19
    "enMicStepGainA21", // 20
    "enMicStepGainA22", // 21
    "enMicStepGainA23", // 22
    "enMicStepGainA24", // 23
    "enMicStepGainB1", // 24
    "enMicStepGainB2", // 25
    "enMicStepGainB3", // 26
    "enMicStepGainB4", // 27
    "enMicStepGainB5", // 28
    "enMicStepGainB6", // 29
    "enMicStepGainB7", // 30
    "enMicStepGainB8", // 31
    "enMicStepGainB9", // 32
    "enMicStepGainB10", // 33
    "enMicStepGainB11", // 34
    "enMicStepGainB12", // 35
    "enMicStepGainB13", // 36
    "enMicStepGainB14", // 37
    "enMicStepGainB15", // 38
    "enMicStepGainB16", // 39
    "enMicStepGainB17", // 40
    "enMicStepGainB18", // 41
    "enMicStepGainB19", // 42
    "enMicStepGainB20", // 43
    "enMicStepGainB21", // 44
    "enMicStepGainB22", // 45
    "enMicStepGainB23", // 46
    "enMicStepGainB24", // 47
    "enEmergencyMute", // 48
    "enAtoDReset", // 49
    "enSoftwareVersion", // 50
    "enSystemFPGAVersion", // 51
    "enMIDILength0ms", // 52
    "enMIDILength10ms", // 53
    "enMIDILength20ms", // 54
    "enMIDIData0_1", // 55
    "enMIDIData0_2", // 56
    "enMIDIData0_3", // 57
    "enMIDIData0_4", // 58
    "enMIDIData0_5", // 59
    "enMIDIData0_6", // 60
    "enMIDIData0_7", // 61
    "enMIDIData10_1", // 62
    "enMIDIData10_2", // 63
    "enMIDIData10_3", // 64
    "enMIDIData10_4", // 65
    "enMIDIData10_5", // 66
    "enMIDIData10_6", // 67
    "enMIDIData10_7", // 68
    "enMIDIData20_1", // 69
    "enMIDIData20_2", // 70
    "enMIDIData20_3", // 71
    "enMIDIData20_4", // 72
    "enMIDIData20_5", // 73
    "enMIDIData20_6", // 74
    "enMIDIData20_7", // 75
    "enMIDIClockCount", // 76
    "enMIDICount", // 77
    "enMIDIMessage", // 78
    "enTemperature", // 79
    "enBoxID", // 80
    "enBoxNameChar1", // 81
    "enBoxNameChar2", // 82
    "enBoxNameChar3", // 83
    "enBoxNameChar4", // 84
    "enBoxNameChar5", // 85
    "enBoxNameChar6", // 86
    "enBoxNameChar7", // 87
    "enBoxNameChar8", // 88
    "enBoxNameChar9", // 89
    "enBoxNameChar10", // 90
    "enBoxNameChar11", // 91
    "enBoxNameChar12", // 92
    "enBoxNameChar13", // 93
    "enSMACIntAReg", // 94
    "enSMACIntBReg", // 95
    "enSMACErrAReg", // 96
    "enSMACErrBReg", // 97
    "enSMACClkStatAReg", // 98
    "enSMACClkStatBReg", // 99
    "enSMACRxStatAReg", // 100
    "enSMACRxStatBReg", // 101
    "enSMACCorrErrAReg", // 102
    "enSMACCorrErrBReg", // 103
    "enSMACUncorrErrAReg", // 104
    "enSMACUncorrErrBReg", // 105
    "enMicSplitSystemSelect", // 106
    "enMicSplit48VControlSystemSelect", // 107
    "enOutputMeterSource", // 108
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultMicSplitCPUFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultMicSplitCPUOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[72] = {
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
    "enInputMeterB_1", // 24
    "enInputMeterB_2", // 25
    "enInputMeterB_3", // 26
    "enInputMeterB_4", // 27
    "enInputMeterB_5", // 28
    "enInputMeterB_6", // 29
    "enInputMeterB_7", // 30
    "enInputMeterB_8", // 31
    "enInputMeterB_9", // 32
    "enInputMeterB_10", // 33
    "enInputMeterB_11", // 34
    "enInputMeterB_12", // 35
    "enInputMeterB_13", // 36
    "enInputMeterB_14", // 37
    "enInputMeterB_15", // 38
    "enInputMeterB_16", // 39
    "enInputMeterB_17", // 40
    "enInputMeterB_18", // 41
    "enInputMeterB_19", // 42
    "enInputMeterB_20", // 43
    "enInputMeterB_21", // 44
    "enInputMeterB_22", // 45
    "enInputMeterB_23", // 46
    "enInputMeterB_24", // 47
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
};
}
}

// Path type 16: enInputBayStripArea
namespace InputBayStripAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enLCDString", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultInputBayStripRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[24] = {
    "enChannelSelect", // 0
    "enGainTouch", // 1
    "enCompLimTouch1", // 2
    "enCompLimTouch2", // 3
    "enSendTouch1", // 4
    "enSendTouch2", // 5
    "enImageTouch", // 6
    "enPanTouch", // 7
    "enFaderTouch", // 8
    "enChannelEnabled", // 9
    "enExpanderGateSelect", // 10
    "enCompressorLimiterSelect", // 11
    "enDirectOutputSelect", // 12
    "enBassEQSelect", // 13
    "enLowMidEQSelect", // 14
    "enHighMidEQSelect", // 15
    "enTrebleEQSelect", // 16
    "enPreampSelect", // 17
    "enBusSendSelect", // 18
    "enFaderSectionSelect", // 19
    "enInsertMenuSelect", // 20
    "enSoloPseudoTouch", // 21
    "Dummy_0", // 22
    "Dummy_1", // 23
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[11] = {
    "enStripPath", // 0
    "enStripPathType", // 1
    "enInputChannelLCDDisplayEnum", // 2
    "enSendChannelMode", // 3
    "enSendChannelUpper", // 4
    "enSendChannelLower", // 5
    "enPresetSendChannelUpper", // 6
    "enPresetSendChannelLower", // 7
    "enPresetSendChannelUpperMode", // 8
    "enPresetSendChannelLowerMode", // 9
    "enLastSavedSend", // 10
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
    "enDefaultInputBayStripOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[16] = {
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
};
}
}

// Path type 17: enInputBayDetailArea
namespace InputBayDetailAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultInputBayDetailStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultInputBayDetailRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[96] = {
    "enPresetSwitch", // 0
    "enPEQBandUp", // 1
    "enPEQBandDown", // 2
    "enDynUp", // 3
    "enDynDown", // 4
    "enPagingInput1_8", // 5
    "enPagingInput9_16", // 6
    "enPagingInput17_24", // 7
    "enPagingInput25_32", // 8
    "enPagingInput33_40", // 9
    "enPagingInput41_48", // 10
    "enPagingInput49_56", // 11
    "enPagingInput57_64", // 12
    "enPagingInput65_72", // 13
    "enPagingInput73_80", // 14
    "enPagingInput81_88", // 15
    "enPagingInput89_96", // 16
    "enScrollBayLeft", // 17
    "enScrollBayRight", // 18
    "enDirectOutTouch", // 19
    "enFilter1Touch", // 20
    "enFilter2Touch", // 21
    "enFrequencyTouch", // 22
    "enWidthTouch", // 23
    "enGainTouch", // 24
    "enHiPassTouch", // 25
    "enLoPassTouch", // 26
    "enMakeupTouch", // 27
    "enAttackTouch", // 28
    "enReleaseTouch", // 29
    "enHoldTouch", // 30
    "enRatioRangeTouch", // 31
    "enSidechainFreqTouch", // 32
    "enStageBoxTouch", // 33
    "enThresholdTouch", // 34
    "enEQSectionPseudoTouch", // 35
    "enDirectOutPseudoTouch", // 36
    "enFaderSectionPseudoTouch", // 37
    "enConfigSectionPseudoTouch", // 38
    "enDynamicsSectionPseudoTouch", // 39
    "enSendSectionPseudoTouch", // 40
    "enSideChainMenu", // 41
    "enMenuButton", // 42
    "enExtScreen", // 43
    "enGainSwap", // 44
    "enSendScrollPairUp", // 45
    "enSendScrollPairDown", // 46
    "enPresetButtonHeld", // 47
    "enBusSendTouch1", // 48
    "enBusSendTouch2", // 49
    "enBusSendTouch3", // 50
    "enBusSendTouch4", // 51
    "enBusSendTouch5", // 52
    "enBusSendTouch6", // 53
    "enBusSendTouch7", // 54
    "enBusSendTouch8", // 55
    "enMixSelectAux1_8", // 56
    "enMixSelectAux9_16", // 57
    "enMixSelectAux17_24", // 58
    "enMixSelectAux25_32", // 59
    "enMixSelectMtx1_8", // 60
    "enMixSelectMtx9_16", // 61
    "enMixScrollBy8Up", // 62
    "enMixScrollBy8Down", // 63
    "enDetailScrollBy1Left", // 64
    "enDetailScrollBy1Right", // 65
    "enStoreUpperButtonHeld", // 66
    "enStoreLowerButtonHeld", // 67
    "enStoreUpper", // 68
    "enStoreLower", // 69
    "enNumericPad0", // 70
    "enNumericPad1", // 71
    "enNumericPad2", // 72
    "enNumericPad3", // 73
    "enNumericPad4", // 74
    "enNumericPad5", // 75
    "enNumericPad6", // 76
    "enNumericPad7", // 77
    "enNumericPad8", // 78
    "enNumericPad9", // 79
    "enNumericPadEnter", // 80
    "enNumericPadStar", // 81
    "enQuick1", // 82
    "enQuick2", // 83
    "enQuick3", // 84
    "enCopy", // 85
    "enPaste", // 86
    "enLink", // 87
    "enLoad", // 88
    "enStore", // 89
    "enSourceDVISelect", // 90
    "enScrollLeftByOneIndicator", // 91
    "enScrollRightByOneIndicator", // 92
    "enHiddenLeftIndicator", // 93
    "enHiddenRightIndicator", // 94
    "Dummy_0", // 95
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[29] = {
    "enDetailPath", // 0
    "enDetailPathType", // 1
    "enDetailSendBusType", // 2
    "enDynamicsContextSelect", // 3
    "enAreaStatus", // 4
    "enPEQContext", // 5
    "enGUIContext", // 6
    "enFaderSensitivity", // 7
    "enRotarySensitivity", // 8
    "enSurfaceVersion", // 9
    "enGUIVersion", // 10
    "enBayContext", // 11
    "enCurrentPagingOffset", // 12
    "enLastAreaAContext", // 13
    "enLastAreaBContext", // 14
    "enLastAreaAContextOffset", // 15
    "enLastAreaBContextOffset", // 16
    "enSoloMuteLEDBrightness", // 17
    "enMeterLEDBrightness", // 18
    "enOtherLEDBrightness", // 19
    "enCurrentSendPage", // 20
    "enCurrentBucketSendPair", // 21
    "enNumericPadBuffer", // 22
    "enLockState", // 23
    "enBrightness", // 24
    "enContrast", // 25
    "enGainSwapState", // 26
    "enSelectedGEQ", // 27
    "enSelectedEffect", // 28
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultInputBayDetailFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultInputBayDetailOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[19] = {
    "enPresetSwitchFlashRate", // 0
    "enPagingInput1_8FlashRate", // 1
    "enPagingInput9_16FlashRate", // 2
    "enPagingInput17_24FlashRate", // 3
    "enPagingInput25_32FlashRate", // 4
    "enPagingInput33_40FlashRate", // 5
    "enPagingInput41_48FlashRate", // 6
    "enPagingInput49_56FlashRate", // 7
    "enPagingInput57_64FlashRate", // 8
    "enPagingInput65_72FlashRate", // 9
    "enPagingInput73_80FlashRate", // 10
    "enPagingInput81_88FlashRate", // 11
    "enPagingInput89_96FlashRate", // 12
    "enMixSelectAux1_8FlashRate", // 13
    "enMixSelectAux9_16FlashRate", // 14
    "enMixSelectAux17_24FlashRate", // 15
    "enMixSelectAux25_32FlashRate", // 16
    "enMixSelectMtx1_8FlashRate", // 17
    "enMixSelectMtx9_16FlashRate", // 18
};
}
}

// Path type 18: enOutputBayStripArea
namespace OutputBayStripAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enLCDString", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultOutputBayStripAreaRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[16] = {
    "enChannelSelect", // 0
    "enLCDSelect", // 1
    "enFaderLevelTouch1", // 2
    "enInsertSelect", // 3
    "enPreampSelect", // 4
    "enCompressorLimiterSelect", // 5
    "enEQBand1Select", // 6
    "enEQBand2Select", // 7
    "enEQBand3Select", // 8
    "enEQBand4Select", // 9
    "enEQBand5Select", // 10
    "enEQBand6Select", // 11
    "enBusSendSelect", // 12
    "enFaderSectionSelect", // 13
    "enSoloPseudoTouch", // 14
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
const char* const pchFaderParameters[1] = {
    "enFakeFaderLevel", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultOutputBayStripAreaOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[15] = {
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
};
}
}

// Path type 19: enOutputBayDetailArea
namespace OutputBayDetailAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enDefaultOutputBayDetailAreaStringControls", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultOutputBayDetailAreaRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[56] = {
    "enExtScreen", // 0
    "enLink", // 1
    "enBankSelectAuxReturn1_16", // 2
    "enBankSelectAuxSend1_16", // 3
    "enBankSelectAuxSend17_32", // 4
    "enSendScrollPairUp", // 5
    "enSendScrollPairDown", // 6
    "enDirectInTouch", // 7
    "enSendTouch1", // 8
    "enSendTouch2", // 9
    "enScrollLeft", // 10
    "enScrollRight", // 11
    "enOutputInsertSectionPseudoTouch", // 12
    "enOutputEQSectionPseudoTouch", // 13
    "enOutputDirectInPseudoTouch", // 14
    "enOutputFaderSectionPseudoTouch", // 15
    "enOutputConfigSectionPseudoTouch", // 16
    "enOutputDynamicsSectionPseudoTouch", // 17
    "enOutputSendSectionPseudoTouch", // 18
    "enMasterPanTouch", // 19
    "enMasterImageTouch", // 20
    "enFrequencyTouch", // 21
    "enWidthTouch", // 22
    "enGainTouch", // 23
    "enAttackTouch", // 24
    "enReleaseTouch", // 25
    "enCompThresholdTouch", // 26
    "enClipThresholdTouch", // 27
    "enRatioTouch", // 28
    "enMakeupTouch", // 29
    "enDryMixTouch", // 30
    "enSidechainFreqTouch", // 31
    "enPseudoSelectMatrix", // 32
    "enPseudoSelectMasters", // 33
    "enOutputDirectInSelect", // 34
    "enOutputDynamicSelect", // 35
    "enOutputEQSelect", // 36
    "enOutputMatrixSelect", // 37
    "enOutputFaderSelect", // 38
    "enPEQBandUp", // 39
    "enPEQBandDown", // 40
    "enSourceDVISelect", // 41
    "enInsertSelect", // 42
    "enMenuButton", // 43
    "enVcaBayScrollLeft", // 44
    "enVcaBayScrollRight", // 45
    "enVcaBayVCA", // 46
    "enAdvancedFlip", // 47
    "enAdvancedFX", // 48
    "enAdvancedGEQ", // 49
    "enAdvancedMCA", // 50
    "enAdvancedHome", // 51
    "enAdvancedPops", // 52
    "Dummy_0", // 53
    "Dummy_1", // 54
    "Dummy_2", // 55
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[24] = {
    "enDetailPath", // 0
    "enDetailPathType", // 1
    "enGUIContext", // 2
    "enUpperFaderSensitivity", // 3
    "enLowerFaderSensitivity", // 4
    "enRotarySensitivity", // 5
    "enAreaStatus", // 6
    "enSurfaceVersion", // 7
    "enGUIVersion", // 8
    "enBayContext", // 9
    "enSoloMuteLEDBrightness", // 10
    "enMeterLEDBrightness", // 11
    "enOtherLEDBrightness", // 12
    "enCurrentSendPage", // 13
    "enPEQContext", // 14
    "enLockState", // 15
    "enDashBoardDisplay", // 16
    "enBrightness", // 17
    "enContrast", // 18
    "enSelectedGEQ", // 19
    "enSelectedEffect", // 20
    "enVcaBayVCAContent", // 21
    "enLastVcaBayPage", // 22
    "enFXModeSelectedEffect", // 23
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultOutputBayDetailAreaFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultOutputBayDetailAreaOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[3] = {
    "enBankSelectAuxReturn1_16FlashRate", // 0
    "enBankSelectAuxSend1_16FlashRate", // 1
    "enBankSelectAuxSend17_32FlashRate", // 2
};
}
}

// Path type 20: enMasterBayStripArea
namespace MasterBayStripAreaParameters {
namespace enPPCStringMessage {
const char* const pchStringParameters[1] = {
    "enLCDString", // 0
};
}
namespace enPPCRotaryMessage {
const char* const pchRotaryParameters[1] = {
    "enDefaultMasterBayStripAreaRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[16] = {
    "enLCDSelect", // 0
    "enChannelSelect", // 1
    "enFaderTouch", // 2
    "enInsertSelect", // 3
    "enPreampSelect", // 4
    "enCompressorLimiterSelect", // 5
    "enEQBand1Select", // 6
    "enEQBand2Select", // 7
    "enEQBand3Select", // 8
    "enEQBand4Select", // 9
    "enEQBand5Select", // 10
    "enEQBand6Select", // 11
    "enBusSendSelect", // 12
    "enFaderSectionSelect", // 13
    "enSoloPseudoTouch", // 14
    "Dummy_0", // 15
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
    "enDefaultMasterBayStripAreaFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultMasterBayStripAreaOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[14] = {
    "enLCDSelectFlashRate", // 0
    "enStringMeter0", // 1
    "enStringMeter1", // 2
    "enStringMeter2", // 3
    "enStringMeter3", // 4
    "enStringMeter4", // 5
    "enStringMeter5", // 6
    "enStringMeter6", // 7
    "enStringMeter7", // 8
    "enStringMeter8", // 9
    "enStringMeter9", // 10
    "enStringMeter10", // 11
    "enStringMeter11", // 12
    "enStringMeter12", // 13
};
}
}

// Path type 21: enMasterBayDetailArea
namespace MasterBayDetailAreaParameters {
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
    "enDefaultMasterBayDetailAreaRotaryControls", // 0
};
}
namespace enPPCSwitchMessage {
const char* const pchSwitchParameters[24] = {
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
    "enFXOpenClose", // 19
    "Dummy_0", // 20
    "Dummy_1", // 21
    "Dummy_2", // 22
    "Dummy_3", // 23
};
}
namespace enPPCIntegerMessage {
const char* const pchIntegerParameters[22] = {
    "enDetailPath", // 0
    "enDetailPathType", // 1
    "enGUIContext", // 2
    "enFaderSensitivity", // 3
    "enRotarySensitivity", // 4
    "enSurfaceVersion", // 5
    "enGUIVersion", // 6
    "enBayContext", // 7
    "enSoloMuteLEDBrightness", // 8
    "enMeterLEDBrightness", // 9
    "enOtherLEDBrightness", // 10
    "enJogWheel", // 11
    "enLastScene", // 12
    "enNowScene", // 13
    "enNextScene", // 14
    "enJogScene", // 15
    "enLockState", // 16
    "enBrightness", // 17
    "enContrast", // 18
    "enSelectedEffect", // 19
    "enSelectedGEQ", // 20
    "enSourceDVISelect", // 21
};
}
namespace enPPCFaderMessage {
const char* const pchFaderParameters[1] = {
    "enDefaultMasterBayDetailAreaFaderControls", // 0
};
}
namespace enPPCOtherMessage {
const char* const pchOtherParameters[1] = {
    "enDefaultMasterBayDetailAreaOtherControls", // 0
};
}
namespace enPPCMeterMessage {
const char* const pchMeterParameters[442] = {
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
    "enStringMeterAss1A0", // 26
    "enStringMeterAss1A1", // 27
    "enStringMeterAss1A2", // 28
    "enStringMeterAss1A3", // 29
    "enStringMeterAss1A4", // 30
    "enStringMeterAss1A5", // 31
    "enStringMeterAss1A6", // 32
    "enStringMeterAss1A7", // 33
    "enStringMeterAss1A8", // 34
    "enStringMeterAss1A9", // 35
    "enStringMeterAss1A10", // 36
    "enStringMeterAss1A11", // 37
    "enStringMeterAss1A12", // 38
    "enStringMeterAss1B0", // 39
    "enStringMeterAss1B1", // 40
    "enStringMeterAss1B2", // 41
    "enStringMeterAss1B3", // 42
    "enStringMeterAss1B4", // 43
    "enStringMeterAss1B5", // 44
    "enStringMeterAss1B6", // 45
    "enStringMeterAss1B7", // 46
    "enStringMeterAss1B8", // 47
    "enStringMeterAss1B9", // 48
    "enStringMeterAss1B10", // 49
    "enStringMeterAss1B11", // 50
    "enStringMeterAss1B12", // 51
    "enStringMeterAss1C0", // 52
    "enStringMeterAss1C1", // 53
    "enStringMeterAss1C2", // 54
    "enStringMeterAss1C3", // 55
    "enStringMeterAss1C4", // 56
    "enStringMeterAss1C5", // 57
    "enStringMeterAss1C6", // 58
    "enStringMeterAss1C7", // 59
    "enStringMeterAss1C8", // 60
    "enStringMeterAss1C9", // 61
    "enStringMeterAss1C10", // 62
    "enStringMeterAss1C11", // 63
    "enStringMeterAss1C12", // 64
    "enStringMeterAss1D0", // 65
    "enStringMeterAss1D1", // 66
    "enStringMeterAss1D2", // 67
    "enStringMeterAss1D3", // 68
    "enStringMeterAss1D4", // 69
    "enStringMeterAss1D5", // 70
    "enStringMeterAss1D6", // 71
    "enStringMeterAss1D7", // 72
    "enStringMeterAss1D8", // 73
    "enStringMeterAss1D9", // 74
    "enStringMeterAss1D10", // 75
    "enStringMeterAss1D11", // 76
    "enStringMeterAss1D12", // 77
    "enStringMeterAss2A0", // 78
    "enStringMeterAss2A1", // 79
    "enStringMeterAss2A2", // 80
    "enStringMeterAss2A3", // 81
    "enStringMeterAss2A4", // 82
    "enStringMeterAss2A5", // 83
    "enStringMeterAss2A6", // 84
    "enStringMeterAss2A7", // 85
    "enStringMeterAss2A8", // 86
    "enStringMeterAss2A9", // 87
    "enStringMeterAss2A10", // 88
    "enStringMeterAss2A11", // 89
    "enStringMeterAss2A12", // 90
    "enStringMeterAss2B0", // 91
    "enStringMeterAss2B1", // 92
    "enStringMeterAss2B2", // 93
    "enStringMeterAss2B3", // 94
    "enStringMeterAss2B4", // 95
    "enStringMeterAss2B5", // 96
    "enStringMeterAss2B6", // 97
    "enStringMeterAss2B7", // 98
    "enStringMeterAss2B8", // 99
    "enStringMeterAss2B9", // 100
    "enStringMeterAss2B10", // 101
    "enStringMeterAss2B11", // 102
    "enStringMeterAss2B12", // 103
    "enStringMeterAss2C0", // 104
    "enStringMeterAss2C1", // 105
    "enStringMeterAss2C2", // 106
    "enStringMeterAss2C3", // 107
    "enStringMeterAss2C4", // 108
    "enStringMeterAss2C5", // 109
    "enStringMeterAss2C6", // 110
    "enStringMeterAss2C7", // 111
    "enStringMeterAss2C8", // 112
    "enStringMeterAss2C9", // 113
    "enStringMeterAss2C10", // 114
    "enStringMeterAss2C11", // 115
    "enStringMeterAss2C12", // 116
    "enStringMeterAss2D0", // 117
    "enStringMeterAss2D1", // 118
    "enStringMeterAss2D2", // 119
    "enStringMeterAss2D3", // 120
    "enStringMeterAss2D4", // 121
    "enStringMeterAss2D5", // 122
    "enStringMeterAss2D6", // 123
    "enStringMeterAss2D7", // 124
    "enStringMeterAss2D8", // 125
    "enStringMeterAss2D9", // 126
    "enStringMeterAss2D10", // 127
    "enStringMeterAss2D11", // 128
    "enStringMeterAss2D12", // 129
    "enStringMeterAss3A0", // 130
    "enStringMeterAss3A1", // 131
    "enStringMeterAss3A2", // 132
    "enStringMeterAss3A3", // 133
    "enStringMeterAss3A4", // 134
    "enStringMeterAss3A5", // 135
    "enStringMeterAss3A6", // 136
    "enStringMeterAss3A7", // 137
    "enStringMeterAss3A8", // 138
    "enStringMeterAss3A9", // 139
    "enStringMeterAss3A10", // 140
    "enStringMeterAss3A11", // 141
    "enStringMeterAss3A12", // 142
    "enStringMeterAss3B0", // 143
    "enStringMeterAss3B1", // 144
    "enStringMeterAss3B2", // 145
    "enStringMeterAss3B3", // 146
    "enStringMeterAss3B4", // 147
    "enStringMeterAss3B5", // 148
    "enStringMeterAss3B6", // 149
    "enStringMeterAss3B7", // 150
    "enStringMeterAss3B8", // 151
    "enStringMeterAss3B9", // 152
    "enStringMeterAss3B10", // 153
    "enStringMeterAss3B11", // 154
    "enStringMeterAss3B12", // 155
    "enStringMeterAss3C0", // 156
    "enStringMeterAss3C1", // 157
    "enStringMeterAss3C2", // 158
    "enStringMeterAss3C3", // 159
    "enStringMeterAss3C4", // 160
    "enStringMeterAss3C5", // 161
    "enStringMeterAss3C6", // 162
    "enStringMeterAss3C7", // 163
    "enStringMeterAss3C8", // 164
    "enStringMeterAss3C9", // 165
    "enStringMeterAss3C10", // 166
    "enStringMeterAss3C11", // 167
    "enStringMeterAss3C12", // 168
    "enStringMeterAss3D0", // 169
    "enStringMeterAss3D1", // 170
    "enStringMeterAss3D2", // 171
    "enStringMeterAss3D3", // 172
    "enStringMeterAss3D4", // 173
    "enStringMeterAss3D5", // 174
    "enStringMeterAss3D6", // 175
    "enStringMeterAss3D7", // 176
    "enStringMeterAss3D8", // 177
    "enStringMeterAss3D9", // 178
    "enStringMeterAss3D10", // 179
    "enStringMeterAss3D11", // 180
    "enStringMeterAss3D12", // 181
    "enStringMeterAss4A0", // 182
    "enStringMeterAss4A1", // 183
    "enStringMeterAss4A2", // 184
    "enStringMeterAss4A3", // 185
    "enStringMeterAss4A4", // 186
    "enStringMeterAss4A5", // 187
    "enStringMeterAss4A6", // 188
    "enStringMeterAss4A7", // 189
    "enStringMeterAss4A8", // 190
    "enStringMeterAss4A9", // 191
    "enStringMeterAss4A10", // 192
    "enStringMeterAss4A11", // 193
    "enStringMeterAss4A12", // 194
    "enStringMeterAss4B0", // 195
    "enStringMeterAss4B1", // 196
    "enStringMeterAss4B2", // 197
    "enStringMeterAss4B3", // 198
    "enStringMeterAss4B4", // 199
    "enStringMeterAss4B5", // 200
    "enStringMeterAss4B6", // 201
    "enStringMeterAss4B7", // 202
    "enStringMeterAss4B8", // 203
    "enStringMeterAss4B9", // 204
    "enStringMeterAss4B10", // 205
    "enStringMeterAss4B11", // 206
    "enStringMeterAss4B12", // 207
    "enStringMeterAss4C0", // 208
    "enStringMeterAss4C1", // 209
    "enStringMeterAss4C2", // 210
    "enStringMeterAss4C3", // 211
    "enStringMeterAss4C4", // 212
    "enStringMeterAss4C5", // 213
    "enStringMeterAss4C6", // 214
    "enStringMeterAss4C7", // 215
    "enStringMeterAss4C8", // 216
    "enStringMeterAss4C9", // 217
    "enStringMeterAss4C10", // 218
    "enStringMeterAss4C11", // 219
    "enStringMeterAss4C12", // 220
    "enStringMeterAss4D0", // 221
    "enStringMeterAss4D1", // 222
    "enStringMeterAss4D2", // 223
    "enStringMeterAss4D3", // 224
    "enStringMeterAss4D4", // 225
    "enStringMeterAss4D5", // 226
    "enStringMeterAss4D6", // 227
    "enStringMeterAss4D7", // 228
    "enStringMeterAss4D8", // 229
    "enStringMeterAss4D9", // 230
    "enStringMeterAss4D10", // 231
    "enStringMeterAss4D11", // 232
    "enStringMeterAss4D12", // 233
    "enStringMeterAss5A0", // 234
    "enStringMeterAss5A1", // 235
    "enStringMeterAss5A2", // 236
    "enStringMeterAss5A3", // 237
    "enStringMeterAss5A4", // 238
    "enStringMeterAss5A5", // 239
    "enStringMeterAss5A6", // 240
    "enStringMeterAss5A7", // 241
    "enStringMeterAss5A8", // 242
    "enStringMeterAss5A9", // 243
    "enStringMeterAss5A10", // 244
    "enStringMeterAss5A11", // 245
    "enStringMeterAss5A12", // 246
    "enStringMeterAss5B0", // 247
    "enStringMeterAss5B1", // 248
    "enStringMeterAss5B2", // 249
    "enStringMeterAss5B3", // 250
    "enStringMeterAss5B4", // 251
    "enStringMeterAss5B5", // 252
    "enStringMeterAss5B6", // 253
    "enStringMeterAss5B7", // 254
    "enStringMeterAss5B8", // 255
    "enStringMeterAss5B9", // 256
    "enStringMeterAss5B10", // 257
    "enStringMeterAss5B11", // 258
    "enStringMeterAss5B12", // 259
    "enStringMeterAss5C0", // 260
    "enStringMeterAss5C1", // 261
    "enStringMeterAss5C2", // 262
    "enStringMeterAss5C3", // 263
    "enStringMeterAss5C4", // 264
    "enStringMeterAss5C5", // 265
    "enStringMeterAss5C6", // 266
    "enStringMeterAss5C7", // 267
    "enStringMeterAss5C8", // 268
    "enStringMeterAss5C9", // 269
    "enStringMeterAss5C10", // 270
    "enStringMeterAss5C11", // 271
    "enStringMeterAss5C12", // 272
    "enStringMeterAss5D0", // 273
    "enStringMeterAss5D1", // 274
    "enStringMeterAss5D2", // 275
    "enStringMeterAss5D3", // 276
    "enStringMeterAss5D4", // 277
    "enStringMeterAss5D5", // 278
    "enStringMeterAss5D6", // 279
    "enStringMeterAss5D7", // 280
    "enStringMeterAss5D8", // 281
    "enStringMeterAss5D9", // 282
    "enStringMeterAss5D10", // 283
    "enStringMeterAss5D11", // 284
    "enStringMeterAss5D12", // 285
    "enStringMeterAss6A0", // 286
    "enStringMeterAss6A1", // 287
    "enStringMeterAss6A2", // 288
    "enStringMeterAss6A3", // 289
    "enStringMeterAss6A4", // 290
    "enStringMeterAss6A5", // 291
    "enStringMeterAss6A6", // 292
    "enStringMeterAss6A7", // 293
    "enStringMeterAss6A8", // 294
    "enStringMeterAss6A9", // 295
    "enStringMeterAss6A10", // 296
    "enStringMeterAss6A11", // 297
    "enStringMeterAss6A12", // 298
    "enStringMeterAss6B0", // 299
    "enStringMeterAss6B1", // 300
    "enStringMeterAss6B2", // 301
    "enStringMeterAss6B3", // 302
    "enStringMeterAss6B4", // 303
    "enStringMeterAss6B5", // 304
    "enStringMeterAss6B6", // 305
    "enStringMeterAss6B7", // 306
    "enStringMeterAss6B8", // 307
    "enStringMeterAss6B9", // 308
    "enStringMeterAss6B10", // 309
    "enStringMeterAss6B11", // 310
    "enStringMeterAss6B12", // 311
    "enStringMeterAss6C0", // 312
    "enStringMeterAss6C1", // 313
    "enStringMeterAss6C2", // 314
    "enStringMeterAss6C3", // 315
    "enStringMeterAss6C4", // 316
    "enStringMeterAss6C5", // 317
    "enStringMeterAss6C6", // 318
    "enStringMeterAss6C7", // 319
    "enStringMeterAss6C8", // 320
    "enStringMeterAss6C9", // 321
    "enStringMeterAss6C10", // 322
    "enStringMeterAss6C11", // 323
    "enStringMeterAss6C12", // 324
    "enStringMeterAss6D0", // 325
    "enStringMeterAss6D1", // 326
    "enStringMeterAss6D2", // 327
    "enStringMeterAss6D3", // 328
    "enStringMeterAss6D4", // 329
    "enStringMeterAss6D5", // 330
    "enStringMeterAss6D6", // 331
    "enStringMeterAss6D7", // 332
    "enStringMeterAss6D8", // 333
    "enStringMeterAss6D9", // 334
    "enStringMeterAss6D10", // 335
    "enStringMeterAss6D11", // 336
    "enStringMeterAss6D12", // 337
    "enStringMeterAss7A0", // 338
    "enStringMeterAss7A1", // 339
    "enStringMeterAss7A2", // 340
    "enStringMeterAss7A3", // 341
    "enStringMeterAss7A4", // 342
    "enStringMeterAss7A5", // 343
    "enStringMeterAss7A6", // 344
    "enStringMeterAss7A7", // 345
    "enStringMeterAss7A8", // 346
    "enStringMeterAss7A9", // 347
    "enStringMeterAss7A10", // 348
    "enStringMeterAss7A11", // 349
    "enStringMeterAss7A12", // 350
    "enStringMeterAss7B0", // 351
    "enStringMeterAss7B1", // 352
    "enStringMeterAss7B2", // 353
    "enStringMeterAss7B3", // 354
    "enStringMeterAss7B4", // 355
    "enStringMeterAss7B5", // 356
    "enStringMeterAss7B6", // 357
    "enStringMeterAss7B7", // 358
    "enStringMeterAss7B8", // 359
    "enStringMeterAss7B9", // 360
    "enStringMeterAss7B10", // 361
    "enStringMeterAss7B11", // 362
    "enStringMeterAss7B12", // 363
    "enStringMeterAss7C0", // 364
    "enStringMeterAss7C1", // 365
    "enStringMeterAss7C2", // 366
    "enStringMeterAss7C3", // 367
    "enStringMeterAss7C4", // 368
    "enStringMeterAss7C5", // 369
    "enStringMeterAss7C6", // 370
    "enStringMeterAss7C7", // 371
    "enStringMeterAss7C8", // 372
    "enStringMeterAss7C9", // 373
    "enStringMeterAss7C10", // 374
    "enStringMeterAss7C11", // 375
    "enStringMeterAss7C12", // 376
    "enStringMeterAss7D0", // 377
    "enStringMeterAss7D1", // 378
    "enStringMeterAss7D2", // 379
    "enStringMeterAss7D3", // 380
    "enStringMeterAss7D4", // 381
    "enStringMeterAss7D5", // 382
    "enStringMeterAss7D6", // 383
    "enStringMeterAss7D7", // 384
    "enStringMeterAss7D8", // 385
    "enStringMeterAss7D9", // 386
    "enStringMeterAss7D10", // 387
    "enStringMeterAss7D11", // 388
    "enStringMeterAss7D12", // 389
    "enStringMeterAss8A0", // 390
    "enStringMeterAss8A1", // 391
    "enStringMeterAss8A2", // 392
    "enStringMeterAss8A3", // 393
    "enStringMeterAss8A4", // 394
    "enStringMeterAss8A5", // 395
    "enStringMeterAss8A6", // 396
    "enStringMeterAss8A7", // 397
    "enStringMeterAss8A8", // 398
    "enStringMeterAss8A9", // 399
    "enStringMeterAss8A10", // 400
    "enStringMeterAss8A11", // 401
    "enStringMeterAss8A12", // 402
    "enStringMeterAss8B0", // 403
    "enStringMeterAss8B1", // 404
    "enStringMeterAss8B2", // 405
    "enStringMeterAss8B3", // 406
    "enStringMeterAss8B4", // 407
    "enStringMeterAss8B5", // 408
    "enStringMeterAss8B6", // 409
    "enStringMeterAss8B7", // 410
    "enStringMeterAss8B8", // 411
    "enStringMeterAss8B9", // 412
    "enStringMeterAss8B10", // 413
    "enStringMeterAss8B11", // 414
    "enStringMeterAss8B12", // 415
    "enStringMeterAss8C0", // 416
    "enStringMeterAss8C1", // 417
    "enStringMeterAss8C2", // 418
    "enStringMeterAss8C3", // 419
    "enStringMeterAss8C4", // 420
    "enStringMeterAss8C5", // 421
    "enStringMeterAss8C6", // 422
    "enStringMeterAss8C7", // 423
    "enStringMeterAss8C8", // 424
    "enStringMeterAss8C9", // 425
    "enStringMeterAss8C10", // 426
    "enStringMeterAss8C11", // 427
    "enStringMeterAss8C12", // 428
    "enStringMeterAss8D0", // 429
    "enStringMeterAss8D1", // 430
    "enStringMeterAss8D2", // 431
    "enStringMeterAss8D3", // 432
    "enStringMeterAss8D4", // 433
    "enStringMeterAss8D5", // 434
    "enStringMeterAss8D6", // 435
    "enStringMeterAss8D7", // 436
    "enStringMeterAss8D8", // 437
    "enStringMeterAss8D9", // 438
    "enStringMeterAss8D10", // 439
    "enStringMeterAss8D11", // 440
    "enStringMeterAss8D12", // 441
};
}
}
