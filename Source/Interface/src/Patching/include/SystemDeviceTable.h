// The system device table: the 28 entries (paths 0-27 of enVirtualSystemDevicesPathType) that say
// which device hangs on which network port of the console, with which cards, under which id, and
// what feeds its outputs. Nothing is kept here: every function reads the global store at the moment
// of the call and writes through the store's queue of parameter changes.
//
// Used by the system setup dialog (its lists and handlers) and by the I/O box configuration dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BMAContainer.h"
#include "InternalRoutingTable.h"
#include "TextHelpFn.h"

namespace SystemDevices {

constexpr int kEntries = 28;
// The entries that the automatic configuration and the remove-all action look at.
constexpr int kConfigurableEntries = 23;
// Parameters of an entry.
constexpr int kWordParameter = 0;       // integer: the entry word
constexpr int kPortParameter = 1;       // integer: the port, -1 none
constexpr int kFirstOutputParameter = 2;  // integers 2-25: the sources feeding the outputs
constexpr int kOutputs = 24;
constexpr int kNameParameter = 1;  // string: the user name
// The word of a routing parameter that nothing feeds.
constexpr int32_t kSilence = INT32_MIN;
// The port of the console's integrated I/O; its row always reads "FOH Integrated IO".
constexpr int kIntegratedPort = 23;
// The low 16 bits of the integrated I/O's word: an SB92 with id 17.
constexpr uint32_t kIntegratedIOWord = 0x1102u;

// Entry word, port and name of one entry (the word 0, the port -1 and the name empty when unreadable).
uAES50Device ReadWord(int entry);
int ReadPort(int entry);
std::string ReadName(int entry);
void WriteWord(int entry, uint32_t word);
void WritePort(int entry, int port);
// Stores at most the first 12 characters of the text into a zeroed 13-byte value; the text is
// copied, never used as a format.
void WriteName(int entry, const std::string& text);
ZevGConsoleString MakeConsoleString(const std::string& text);

// Whether any entry collides with the 0-based id under the kind's id space (an entry's own id
// included). Entries of kind 0 collide only when kind 0 is asked for.
bool IsIDInUse(int kind, int id);
// The lowest used entry attached to the port; -1 when none.
int GetSysPathFromPort(int port);
// The lowest entry of kind 0 (its port is not looked at); -1 when all are used.
int GetFirstAvailableFreeSlot();
// The id-space capacity of a kind (0 for a kind without ids) and the lowest free id of its group;
// -1 when the kind has no space or every id is taken.
int IdSpaceSize(int kind);
int GetNextAvailableDeviceID(int kind);
// How many rows the dialog's id list shows for a kind (0 for none).
int IdListRows(int kind);

// The 34 names of the device type choices; the type list shows the first 32.
constexpr int kDeviceSelectionNames = 34;
constexpr int kTypeRows = 32;
extern const char* const kDeviceSelectionNameTable[kDeviceSelectionNames];

// One row of the device type list: the kind and cards it writes and the name it gives.
struct STypeRow {
    int kind;
    int cards[3];
    const char* namePrefix;  // null: no name is written
    bool numbered;           // the prefix is followed by id + 1 and a blank
};
const STypeRow& TypeRow(int row);
// The name a type row writes for a drawn id ("Integrated IO" for an SB92 with id 17), cut to 12
// characters; false when the row writes no name.
bool TypeRowName(int row, int id, std::string& name);
// The default name of the automatic configuration for a word, cut to 12 characters; false when its
// kind is not named.
bool DefaultName(uAES50Device word, std::string& name);
// The type list row that shows a word (-1: kinds 12, 22, 29 leave the list as it was).
int TypeListRowOfWord(uAES50Device word);
// The card list row of a card code, or -1 for codes the lists cannot show (1, 7, 8 and above 6).
int CardRowOfCode(int code);
// The card code of a card list row (row 0 none, row r the code r + 1); -1 outside 0-7.
int CardCodeOfRow(int row);

// The ports listed in the device list, in list order (22 on this console model), and a row's text
// for a port with the word of the entry shown there (owned false when the port is in no entry).
std::vector<int> ListedPorts();
std::string DeviceListRowText(int port, bool owned, uAES50Device word);
// The port named in the I/O box dialog's device rows (" FOH Port %d", " Stage Port %d", ...).
std::string PortSuffix(int port);

// The source path type of a device kind's input channels and the offset of its parameters; false
// for a kind without one.
bool SourcePathType(int kind, int& pathType, int& parameterOffset);
// Clears every route to and from one entry (-1: none), with its trace lines. Writes silence into
// the entry's outputs 2-25 and into every destination that one of its inputs feeds (as the routing
// table held them at its last rebuild). No undo record is made.
void DerouteSystemDevice(int entry);
// Writes silence into one destination; false for a destination it cannot map.
bool UnsafeRouteFromSource(const uGeneralRoutingStruct& destination);

}  // namespace SystemDevices
