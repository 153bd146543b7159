// Device and socket names. The console describes the I/O devices connected to it (stage boxes with
// their socket cards, a multitrack recorder, generic AES50 devices, monitor units) in 28 system
// device entries: integer parameter 0 of the paths 0-27 of enVirtualSystemDevicesPathType, with the
// user names of each device (string parameter 1) and of its sockets (2-25 destination side, 26-49
// source side) beside it. These functions read the entries from the global store at the moment of
// the call and keep nothing.
#pragma once

#include <cstdint>

#include "StdStr.h"

// Device kinds: the kind byte of a system device entry. Kinds without a name of their own are used
// by number.
enum enAttachedDeviceType : int32_t {
    enUnknownAttachedDevice = 0,
    enMicSplitAttachedDevice = 1,
    enLineIOAttachedDevice = 2,
    enRouter20PortAttachedDevice = 3,
    enRouter8PortAttachedDevice = 4,
    enAMUAttachedDevice = 5,
    enUserAttachedDevice = 6,
    enMR33AttachedDevice = 7,
    enSB81AAttachedDevice = 8,
    enSB81BAttachedDevice = 9,
    enSB81CAttachedDevice = 10,
    enSB81DAttachedDevice = 11,
    enVX4MonitorIOAttachedDevice = 12,
    enSB73AAttachedDevice = 19,
    enSB73BAttachedDevice = 20,
    enSB73CAttachedDevice = 21,
    enSB61AttachedDevice = 30,
    enSB62AttachedDevice = 32,
    enSB63AttachedDevice = 34,
    enSB64AttachedDevice = 36,
    enSB65AttachedDevice = 38,
};

// The word of one system device entry: bits 0-7 device kind, 8-15 device id (the channel field of
// the device's routing words), 16-20, 21-25 and 26-30 the card types of the socket blocks 0-7,
// 8-15 and 16-23. Card types 0-4 are XLR socket cards, 5 a jack socket card.
union uAES50Device {
    uint32_t m_ulValue;
    int32_t m_nValue;

    int nDeviceType() const { return static_cast<int>(m_ulValue & 0xFFu); }
    int nDeviceID() const { return static_cast<int>((m_ulValue >> 8) & 0xFFu); }
    int nCard1() const { return static_cast<int>((m_ulValue >> 16) & 0x1Fu); }
    int nCard2() const { return static_cast<int>((m_ulValue >> 21) & 0x1Fu); }
    int nCard3() const { return static_cast<int>((m_ulValue >> 26) & 0x1Fu); }

    static uAES50Device Make(int kind, int id, int card1, int card2, int card3)
    {
        uAES50Device word;
        word.m_ulValue = (static_cast<uint32_t>(kind) & 0xFFu) | (static_cast<uint32_t>(id) & 0xFFu) << 8 |
                         (static_cast<uint32_t>(card1) & 0x1Fu) << 16 | (static_cast<uint32_t>(card2) & 0x1Fu) << 21 |
                         (static_cast<uint32_t>(card3) & 0x1Fu) << 26;
        return word;
    }
};
static_assert(sizeof(uAES50Device) == 4, "a device word is 32 bits");

namespace CTextHelpFn {

constexpr int kSystemDeviceEntries = 28;
// String parameters of an entry: the device's user name, then the socket names of each side.
constexpr int kDeviceNameParameter = 1;
constexpr int kDestinationSocketNames = 2;
constexpr int kSourceSocketNames = 26;

// The local socket index on a device of several 24-socket blocks: 24-47 and 48-63 fold to 0-23
// and 0-15; any other socket is its own index.
int FoldSocket(int socket);

// The first entry (0-27) whose kind may carry the path type (for path types 35 and 42 the socket
// picks the module) and whose device id is the given id; -1 when none matches or the path type is
// not a device path type (then no entry is read).
int VirtualToPhysicalRoute(int pathType, int deviceID, int socket);
// The card type of the block holding the folded socket; 0 for an entry outside 0-27.
int GetCardOfChannel(int entry, int socket);
// The card type of the card slot that serves a channel of an entry: slot 2 for channels 8-15, slot
// 3 for 16 and above, slot 1 otherwise (negative channels included). The channel is not folded.
// 0 for an entry outside 0-27, which is never read.
int GetDeviceCardType(int entry, int channel);
// The device's user name; empty for an entry outside 0-27.
CStdStr<char> GetUserDeviceName(int entry);
// The user name of the folded socket on one side; empty for an entry outside 0-27 or a folded
// socket outside 0-23.
CStdStr<char> GetUserHoleName(int entry, int socket, bool destinationSide);
// The name of a device kind; kind 1 and 15 name the model by the card code given.
CStdStr<char> SysdevToDeviceString(enAttachedDeviceType kind, int card);
// The kind byte; 0 for an entry outside 0-27.
int GetExpectedDeviceType(int entry);
// The id byte; -1 for an entry outside 0-27.
int GetExpectedDeviceID(int entry);
// "XLR" or "Jack" by the card type of the block holding the socket (not folded); empty for any
// other card type or an entry outside 0-27.
CStdStr<char> GetDeviceHoleType(int entry, int socket);

// The device word of an entry (0 when unreadable); entries outside 0-27 are not read.
uAES50Device ReadDeviceEntry(int entry);

}  // namespace CTextHelpFn
