// Names of every console parameter, one table per path type and message type, in parameter-index
// order. Each table holds exactly as many names as the path type has parameters of that message
// type (canMaxParams).
#pragma once

#include <cstdint>

// pachControlNames[pathType][messageType] points at the first name of the table; the table length
// is canMaxParams[pathType][messageType].
extern const char* const* const pachControlNames[51][7];

// The length of each table, taken from the tables themselves (for checks against canMaxParams).
extern const int32_t canControlNameCounts[51][7];

// The same tables by name: <Area>Parameters::<message type>::pch<Kind>Parameters.
namespace GlobalsParameters { // 0 enGlobals
namespace enPPCStringMessage { extern const char* const pchStringParameters[75]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[7]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[248]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[147]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[23]; }
}
namespace MicInputParameters { // 1 enVirtualMicInputs
namespace enPPCStringMessage { extern const char* const pchStringParameters[2]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[280]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[576]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[23]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[2]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[9]; }
}
namespace AuxReturnParameters { // 2 enVirtualAuxReturns
namespace enPPCStringMessage { extern const char* const pchStringParameters[2]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[264]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[552]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[17]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[2]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[2]; }
}
namespace SubMixParameters { // 3 enVirtualSubMixes
namespace enPPCStringMessage { extern const char* const pchStringParameters[2]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[102]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[216]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[16]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[2]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[8]; }
}
namespace MasterParameters { // 4 enVirtualMasters
namespace enPPCStringMessage { extern const char* const pchStringParameters[2]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[101]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[208]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[15]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[2]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[9]; }
}
namespace MainOutParameters { // 5 enVirtualMainOuts
namespace enPPCStringMessage { extern const char* const pchStringParameters[2]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[35]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[96]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[13]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[2]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[8]; }
}
namespace MonitorParameters { // 6 enVirtualMonitors
namespace enPPCStringMessage { extern const char* const pchStringParameters[162]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[112]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[104]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[212]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[17]; }
}
namespace InternalFXParameters { // 7 enVirtualInternalFX
namespace enPPCStringMessage { extern const char* const pchStringParameters[19]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[350]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[16]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[30]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[2]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[273]; }
}
namespace GEQPoolParameters { // 8 enVirtualGEQPool
namespace enPPCStringMessage { extern const char* const pchStringParameters[2]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[35]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[16]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[5]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[1]; }
}
namespace SmibParameters { // 9 enVirtualSmib
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[8]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[1]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[1]; }
}
namespace VCAGroupParameters { // 10 enVirtualVCAGroups
namespace enPPCStringMessage { extern const char* const pchStringParameters[2]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[480]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[28]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[97]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[1]; }
}
namespace TalkGroupParameters { // 11 enVirtualTalkGroups
namespace enPPCStringMessage { extern const char* const pchStringParameters[2]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[280]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[1]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[1]; }
}
namespace MuteGroupParameters { // 12 enVirtualMuteGroups
namespace enPPCStringMessage { extern const char* const pchStringParameters[2]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[280]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[2]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[1]; }
}
namespace LineIOModuleParameters { // 13 enVirtualLineIOModule
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[40]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[23]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[1]; }
}
namespace LineIOCPUParameters { // 14 enVirtualLineIOCPU
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[48]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[60]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[49]; }
}
namespace MicSplitCPUParameters { // 15 enVirtualMicSplitCPU
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[160]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[109]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[72]; }
}
namespace InputBayStripAreaParameters { // 16 enInputBayStripArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[24]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[11]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[2]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[16]; }
}
namespace InputBayDetailAreaParameters { // 17 enInputBayDetailArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[96]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[29]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[19]; }
}
namespace OutputBayStripAreaParameters { // 18 enOutputBayStripArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[16]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[3]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[15]; }
}
namespace OutputBayDetailAreaParameters { // 19 enOutputBayDetailArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[56]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[24]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[3]; }
}
namespace MasterBayStripAreaParameters { // 20 enMasterBayStripArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[16]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[2]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[14]; }
}
namespace MasterBayDetailAreaParameters { // 21 enMasterBayDetailArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[12]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[24]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[22]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[442]; }
}
namespace CommandParameters { // 22 enCommandPathType
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[16]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[3]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[1]; }
}
namespace FOHRouterParameters { // 23 enVirtualFOHRouterPathType
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[8]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[2]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[1]; }
}
namespace StageRouterParameters { // 24 enVirtualStageRouterPathType
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[8]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[2]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[1]; }
}
namespace SystemDeviceParameters { // 25 enVirtualSystemDevicesPathType
namespace enPPCStringMessage { extern const char* const pchStringParameters[50]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[8]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[27]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[1]; }
}
namespace GenericAES50DeviceParameters { // 26 enVirtualGenericAES50Device
namespace enPPCStringMessage { extern const char* const pchStringParameters[2]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[8]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[1]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[1]; }
}
namespace MR33DeviceParameters { // 27 enVirtualMR33Device
namespace enPPCStringMessage { extern const char* const pchStringParameters[2]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[8]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[1]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[1]; }
}
namespace VX4InputBayStripAreaParameters { // 28 enVX4InputBayStripArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[32]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[8]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[2]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[29]; }
}
namespace VX4InputBayDetailAreaParameters { // 29 enVX4InputBayDetailArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[120]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[26]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[20]; }
}
namespace VX4OutputBayStripAreaParameters { // 30 enVX4OutputBayStripArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[16]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[3]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[2]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[28]; }
}
namespace VX4OutputBayDetailAreaParameters { // 31 enVX4OutputBayDetailArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[48]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[22]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[12]; }
}
namespace VX4MasterBayStripAreaParameters { // 32 enVX4MasterBayStripArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[16]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[2]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[1]; }
}
namespace VX4MasterBayDetailAreaParameters { // 33 enVX4MasterBayDetailArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[12]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[32]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[22]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[26]; }
}
namespace SB81ModuleParameters { // 34 enVirtualSB81Module
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[40]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[21]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[1]; }
}
namespace SB81CPUParameters { // 35 enVirtualSB81CPU
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[48]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[57]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[128]; }
}
namespace VX4SurfaceMonitorIOParameters { // 36 enVirtualVX4SurfaceMonitorIO
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[8]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[1]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[10]; }
}
namespace QuentaParameters { // 37 enVirtualQuenta
namespace enPPCStringMessage { extern const char* const pchStringParameters[3]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[35]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[16]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[12]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[2]; }
}
namespace VX2ChannelStripAreaParameters { // 38 enVX2ChannelStripArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[24]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[8]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[2]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[15]; }
}
namespace VX2DetailAreaParameters { // 39 enVX2DetailArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[12]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[120]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[44]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[4]; }
}
namespace VX2OutputStripAreaParameters { // 40 enVX2OutputStripArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[16]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[2]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[1]; }
}
namespace VX2MixStripAreaParameters { // 41 enVX2MixStripArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[16]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[3]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[15]; }
}
namespace SB73CPUParameters { // 42 enVirtualSB73CPU
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[96]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[90]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[96]; }
}
namespace VX2SurfaceMonitorIOParameters { // 43 enVirtualVX2SurfaceMonitorIO
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[8]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[5]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[24]; }
}
namespace VX1ChannelStripAreaParameters { // 44 enVX1ChannelStripArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[24]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[8]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[2]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[15]; }
}
namespace VX1DetailAreaParameters { // 45 enVX1DetailArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[12]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[128]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[44]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[4]; }
}
namespace VX1OutputStripAreaParameters { // 46 enVX1OutputStripArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[16]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[2]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[1]; }
}
namespace VX1MixStripAreaParameters { // 47 enVX1MixStripArea
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[16]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[3]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[15]; }
}
namespace VX1SurfaceMonitorIOParameters { // 48 enVirtualVX1SurfaceMonitorIO
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[8]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[5]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[24]; }
}
namespace SB61CPUParameters { // 49 enVirtualSB61CPU
namespace enPPCStringMessage { extern const char* const pchStringParameters[1]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[72]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[95]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[48]; }
}
namespace NB5Parameters { // 50 enVirtualNB5PathType
namespace enPPCStringMessage { extern const char* const pchStringParameters[2]; }
namespace enPPCRotaryMessage { extern const char* const pchRotaryParameters[1]; }
namespace enPPCSwitchMessage { extern const char* const pchSwitchParameters[8]; }
namespace enPPCIntegerMessage { extern const char* const pchIntegerParameters[69]; }
namespace enPPCFaderMessage { extern const char* const pchFaderParameters[1]; }
namespace enPPCOtherMessage { extern const char* const pchOtherParameters[1]; }
namespace enPPCMeterMessage { extern const char* const pchMeterParameters[64]; }
}

