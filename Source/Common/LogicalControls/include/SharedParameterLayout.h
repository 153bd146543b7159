// Layout of one published buffer of the shared parameter memory: the seven parameter sections back
// to back, without headers or gaps, each a byte-for-byte image of the store's array of that type.
#pragma once

#include "ParameterAddressing.h"

namespace SharedParameterLayout {

// Section order inside a buffer.
constexpr tagenPPCMessageType kSectionOrder[canNumMessageTypes] = {
    enPPCRotaryMessage, enPPCSwitchMessage, enPPCIntegerMessage, enPPCFaderMessage,
    enPPCStringMessage, enPPCMeterMessage,  enPPCOtherMessage,
};

// With the capacity tables of this build.
constexpr long kRotaryOffset = 0;
constexpr long kSwitchOffset = 261200;
constexpr long kIntegerOffset = 278538;
constexpr long kFaderOffset = 337962;
constexpr long kStringOffset = 349022;
constexpr long kMeterOffset = 389985;
constexpr long kOtherOffset = 405883;
constexpr long kTotalSize = 408575;

// Bytes of one cell of a message type (switches are bits: 0 here).
int CellBytes(int messageType);
// Bytes of a section computed from the capacity tables (switch: cells / 8 + 1).
long SectionBytes(int messageType);
// Offset of a section computed from the capacity tables.
long SectionOffset(int messageType);
// Total buffer size computed from the capacity tables.
long TotalSize();

}  // namespace SharedParameterLayout
