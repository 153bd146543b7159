// Addressing of console parameters: message types, virtual path types, the capacity tables that
// bound every address, and the table of parameters that several path types share.
//
// A parameter is addressed by (message type, path type, path, parameter). Within one message type
// the cells are numbered path type by path type in value order, each path type as maxPaths blocks of
// params cells; the parameter arrays, the scope masks and the shared parameter memory all use this
// numbering.
#pragma once

#include <cstddef>
#include <cstdint>

enum tagenPPCMessageType : int32_t {
    enPPCStringMessage = 0,
    enPPCRotaryMessage = 1,
    enPPCSwitchMessage = 2,
    enPPCIntegerMessage = 3,
    enPPCFaderMessage = 4,
    enPPCOtherMessage = 5,
    enPPCMeterMessage = 6,
};

enum tagenVirtualPathType : int32_t {
    enGlobals = 0,
    enVirtualMicInputs = 1,
    enVirtualAuxReturns = 2,
    enVirtualSubMixes = 3,
    enVirtualMasters = 4,
    enVirtualMainOuts = 5,
    enVirtualMonitors = 6,
    enVirtualInternalFX = 7,
    enVirtualGEQPool = 8,
    enVirtualSmib = 9,
    enVirtualVCAGroups = 10,
    enVirtualTalkGroups = 11,
    enVirtualMuteGroups = 12,
    enVirtualLineIOModule = 13,
    enVirtualLineIOCPU = 14,
    enVirtualMicSplitCPU = 15,
    enInputBayStripArea = 16,
    enInputBayDetailArea = 17,
    enOutputBayStripArea = 18,
    enOutputBayDetailArea = 19,
    enMasterBayStripArea = 20,
    enMasterBayDetailArea = 21,
    enCommandPathType = 22,
    enVirtualFOHRouterPathType = 23,
    enVirtualStageRouterPathType = 24,
    enVirtualSystemDevicesPathType = 25,
    enVirtualGenericAES50Device = 26,
    enVirtualMR33Device = 27,
    enVX4InputBayStripArea = 28,
    enVX4InputBayDetailArea = 29,
    enVX4OutputBayStripArea = 30,
    enVX4OutputBayDetailArea = 31,
    enVX4MasterBayStripArea = 32,
    enVX4MasterBayDetailArea = 33,
    enVirtualSB81Module = 34,
    enVirtualSB81CPU = 35,
    enVirtualVX4SurfaceMonitorIO = 36,
    enVirtualQuenta = 37,
    enVX2ChannelStripArea = 38,
    enVX2DetailArea = 39,
    enVX2OutputStripArea = 40,
    enVX2MixStripArea = 41,
    enVirtualSB73CPU = 42,
    enVirtualVX2SurfaceMonitorIO = 43,
    enVX1ChannelStripArea = 44,
    enVX1DetailArea = 45,
    enVX1OutputStripArea = 46,
    enVX1MixStripArea = 47,
    enVirtualVX1SurfaceMonitorIO = 48,
    enVirtualSB61CPU = 49,
    enVirtualNB5PathType = 50,
};

// Parameters that several path types carry at different indices (0-40).
enum enCommonParamTypes : int32_t {
    enCommonParamFirst = 0,
    enCommonParamLast = 40,
};

constexpr int canNumMessageTypes = 7;
constexpr int canNumPathTypes = 51;
constexpr int canNumCommonParamTypes = 41;

// Maximum path count of each path type, in path-type order.
extern const int32_t canMaxPaths[canNumPathTypes];
// Parameters per path of each path type (row) and message type (column, message-type order).
extern const int32_t canMaxParams[canNumPathTypes][canNumMessageTypes];
// Parameter index of each common parameter (row) in each path type (column); -1: not carried.
extern const int32_t canCommonParamTypesTable[canNumCommonParamTypes][canNumPathTypes];
// Message type of each common parameter.
extern const tagenPPCMessageType caCommonParamTypeToMessageType[canNumCommonParamTypes];
// Names of the enumerations, indexed by value.
extern const char* const pachPathTypeNames[canNumPathTypes];
extern const char* const pchMessageTypeNames[canNumMessageTypes];

// Well-known parameters used by the store, the scoped copies and the console simulator.
constexpr int canStoreSafedChannelsSwitch = 230;   // switch of enGlobals
constexpr int canSharedMemClientPIDInteger = 125;  // integer of enGlobals
constexpr int canRemoteServerNameString = 74;      // string of enGlobals

// Copy of the capacity tables: the 51 path counts, then 7 groups of 51 parameter counts, group m
// holding column m of canMaxParams in path-type order.
struct CMaxPathParameterArray {
    int32_t m_anMaxPaths[canNumPathTypes];
    int32_t m_anMaxParams[canNumMessageTypes][canNumPathTypes];
    CMaxPathParameterArray();
};
static_assert(sizeof(CMaxPathParameterArray) == 408 * 4, "capacity record is 408 integers");

// The value of a string parameter: at most 12 characters followed by zero bytes.
struct ZevGConsoleString {
    char m_szString[13];
};
static_assert(sizeof(ZevGConsoleString) == 13, "console strings are 13 bytes");

// Helpers over the capacity tables.
namespace ParameterAddressing {

// Number of cells of one message type: sum over path types of paths x parameters.
int CellCount(int messageType);
// First cell of a path type within one message type's numbering.
int PathTypeOffset(int messageType, int pathType);
// True when (path type, path, parameter) is a valid address of that message type.
bool IsValidAddress(int messageType, int pathType, int path, int parameter);
// Cell number of a valid address (no check).
inline int CellIndex(int offset, int paramsPerPath, int path, int parameter)
{
    return offset + path * paramsPerPath + parameter;
}

}  // namespace ParameterAddressing
