// Scope masks: one bit per console parameter for each message type. The store keeps four of them
// (Store, Recall, Global, Safe); a stand-alone mask serves as a temporary and as a filter.
#pragma once

#include "ParameterArray.h"

#include <cstdint>

// One scope record: address, a value area the mask does not read, the scope value (not 0 sets the
// bit, 0 clears it) and a last word the mask does not read.
struct stPPCWithSI {
    int32_t nMessageType;
    int32_t nPathType;
    int32_t nPath;
    int32_t nParameter;
    unsigned char abyValue[16];
    int32_t nScope;
    int32_t nSpare;
};
static_assert(sizeof(stPPCWithSI) == 40, "scope record is 40 bytes");

class CCBMAContainerScopeMask {
public:
    CCBMAContainerScopeMask();
    CCBMAContainerScopeMask(const CCBMAContainerScopeMask& other);
    CCBMAContainerScopeMask& operator=(const CCBMAContainerScopeMask& other);
    ~CCBMAContainerScopeMask() = default;

    int BlockAssign(int value);
    int Reset();
    int BlockWrite(const stPPCWithSI* records, int count);
    void DumpMasks() const;

    // Bit access by message type; an address outside the capacity limits is ignored.
    bool SetBit(int messageType, int pt, int path, int param, bool on);
    bool GetBit(int messageType, int pt, int path, int param, int& value) const;
    // The bit block of one message type and its size in bytes.
    unsigned char* Bits(int messageType) const;
    long BitBytes(int messageType) const;
    int Cells(int messageType) const;

    CParameterArray<int, enPPCRotaryMessage, true> m_Rotary;
    CParameterArray<int, enPPCSwitchMessage, true> m_Switch;
    CParameterArray<int, enPPCIntegerMessage, true> m_Integer;
    CParameterArray<int, enPPCFaderMessage, true> m_Fader;
    CParameterArray<int, enPPCStringMessage, true> m_String;
    CParameterArray<int, enPPCMeterMessage, true> m_Meter;
    CParameterArray<int, enPPCOtherMessage, true> m_Other;

private:
    void CopyFrom(const CCBMAContainerScopeMask& other);
};
