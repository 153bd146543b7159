// Device and socket names from the system device entries.
#include "TextHelpFn.h"

#include <algorithm>

#include "StoreReads.h"

namespace CTextHelpFn {

namespace {

bool IsEntry(int entry) { return entry >= 0 && entry < kSystemDeviceEntries; }

// The kinds that may carry a device path type; none for a path type that is not a device's.
// The sockets of the SB81 and SB73 families choose the module of a multi-module box, 24 a module.
struct SKinds {
    int kinds[5];
    int count;
    bool Contains(int kind) const { return std::find(kinds, kinds + count, kind) != kinds + count; }
};

SKinds ExpectedKinds(int pathType, int socket)
{
    switch (pathType) {
    case enVirtualLineIOCPU: return {{2}, 1};
    case enVirtualMicSplitCPU: return {{1}, 1};
    case enVirtualGenericAES50Device: return {{6}, 1};
    case enVirtualMR33Device: return {{7}, 1};
    case enVirtualVX4SurfaceMonitorIO: return {{12}, 1};
    case enVirtualVX2SurfaceMonitorIO: return {{22}, 1};
    case enVirtualSB61CPU: return {{30, 32, 34, 36, 38}, 5};
    case enVirtualSB81CPU: return {{socket < 24 ? 8 : socket < 48 ? 9 : socket < 64 ? 10 : 11}, 1};
    case enVirtualSB73CPU:
        if (socket < 24)
            return {{19, 23, 26}, 3};
        if (socket < 48)
            return {{20, 24, 27}, 3};
        return {{21, 25, 28}, 3};
    default: return {{}, 0};
    }
}

// The card type of block 0 (sockets 0-7), 1 (8-15) or 2 (16-23) of an entry.
int CardOfBlock(int entry, int block)
{
    const uAES50Device device = ReadDeviceEntry(entry);
    return block == 0 ? device.nCard1() : block == 1 ? device.nCard2() : device.nCard3();
}

}  // namespace

uAES50Device ReadDeviceEntry(int entry)
{
    uAES50Device device;
    device.m_nValue = IsEntry(entry) ? RoutingStore::ReadInteger(enVirtualSystemDevicesPathType, entry, 0) : 0;
    return device;
}

int FoldSocket(int socket)
{
    if (socket >= 24 && socket <= 47)
        return socket - 24;
    if (socket >= 48 && socket <= 63)
        return socket - 48;
    return socket;
}

int VirtualToPhysicalRoute(int pathType, int deviceID, int socket)
{
    const SKinds kinds = ExpectedKinds(pathType, socket);
    if (kinds.count == 0)
        return -1;
    for (int entry = 0; entry < kSystemDeviceEntries; ++entry) {
        const uAES50Device device = ReadDeviceEntry(entry);
        if (device.nDeviceID() == deviceID && kinds.Contains(device.nDeviceType()))
            return entry;
    }
    return -1;
}

int GetCardOfChannel(int entry, int socket)
{
    if (!IsEntry(entry))
        return 0;
    const int local = FoldSocket(socket);
    return CardOfBlock(entry, local <= 7 ? 0 : local <= 15 ? 1 : 2);
}

CStdStr<char> GetUserDeviceName(int entry)
{
    if (!IsEntry(entry))
        return CStdStr<char>();
    return RoutingStore::ReadName(enVirtualSystemDevicesPathType, entry, kDeviceNameParameter);
}

CStdStr<char> GetUserHoleName(int entry, int socket, bool destinationSide)
{
    const int local = FoldSocket(socket);
    if (!IsEntry(entry) || local < 0 || local > 23)
        return CStdStr<char>();
    return RoutingStore::ReadName(enVirtualSystemDevicesPathType, entry,
                                  local + (destinationSide ? kDestinationSocketNames : kSourceSocketNames));
}

CStdStr<char> SysdevToDeviceString(enAttachedDeviceType kind, int card)
{
    switch (static_cast<int>(kind)) {
    case 0: return "Unused";
    case 1: return card == 1 ? "SB91" : "SB71";
    case 2: return "SB92";
    case 5: return "DSP";
    case 6: return "AES50";
    case 7: return "MR33";
    case 8: return "SB81A";
    case 9: return "SB81B";
    case 10: return "SB81C";
    case 11: return "SB81D";
    case 12:
    case 22:
    case 29: return "Monitor";
    case 15: return card == 7 ? "SB71 Cable Red" : "SB91 Cable Red";
    case 16: return "SB92 Cable Red";
    case 19: return "SB73A";
    case 20: return "SB73B";
    case 21: return "SB73C";
    case 23: return "SB74A";
    case 24: return "SB74B";
    case 25: return "SB74C";
    case 26: return "SB72A";
    case 27: return "SB72B";
    case 28: return "SB72C";
    case 30: return "SB61";
    case 31: return "SB61 Cable Red";
    case 32: return "SB62";
    case 33: return "SB62 Cable Red";
    case 34: return "SB63";
    case 35: return "SB63 Cable Red";
    case 36: return "SB64";
    case 37: return "SB64 Cable Red";
    case 38: return "SB65";
    case 39: return "SB65 Cable Red";
    default: return "default";
    }
}

int GetExpectedDeviceType(int entry) { return IsEntry(entry) ? ReadDeviceEntry(entry).nDeviceType() : 0; }

int GetDeviceCardType(int entry, int channel)
{
    if (!IsEntry(entry))
        return 0;
    return CardOfBlock(entry, channel >= 8 && channel <= 15 ? 1 : channel >= 16 ? 2 : 0);
}

int GetExpectedDeviceID(int entry) { return IsEntry(entry) ? ReadDeviceEntry(entry).nDeviceID() : -1; }

CStdStr<char> GetDeviceHoleType(int entry, int socket)
{
    if (!IsEntry(entry))
        return CStdStr<char>();
    const int card = CardOfBlock(entry, socket >= 8 && socket <= 15 ? 1 : socket >= 16 ? 2 : 0);
    if (card == 5)
        return "Jack";
    if (card >= 0 && card <= 4)
        return "XLR";
    return CStdStr<char>();
}

}  // namespace CTextHelpFn
