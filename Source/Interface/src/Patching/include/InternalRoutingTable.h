// The internal routing table. Every routing destination (a channel's input source, an insert return,
// a side-chain key, an effect input, a device socket, a slot input) is one integer parameter whose
// value is the routing word of the source feeding it. The table lists those parameters, reads them
// from the store and keeps two maps over them: destination to source and source to destinations.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "PPCArray.h"

// The routing word: bits 0-7 path type, 8-19 channel, 20-27 parameter, 28-30 tap (a console path's
// insert send), bit 31 set (negative) for unassigned. Read and written as one signed integer.
union uGeneralRoutingStruct {
    int32_t m_nValue;
    uint32_t m_ulValue;

    int PathType() const { return static_cast<int>(m_ulValue & 0xFFu); }
    int Channel() const { return static_cast<int>((m_ulValue >> 8) & 0xFFFu); }
    int Parameter() const { return static_cast<int>((m_ulValue >> 20) & 0xFFu); }
    int Tap() const { return static_cast<int>((m_ulValue >> 28) & 0x7u); }
    bool IsRouted() const { return m_nValue > 0; }

    // The word of a destination parameter: tap 0, fields masked to their widths.
    static uGeneralRoutingStruct Destination(int pathType, int channel, int parameter)
    {
        uGeneralRoutingStruct word;
        word.m_ulValue = (static_cast<uint32_t>(pathType) & 0xFFu) | ((static_cast<uint32_t>(channel) << 8) & 0xFFF00u) |
                         ((static_cast<uint32_t>(parameter) << 20) & 0xFF00000u);
        return word;
    }
};
static_assert(sizeof(uGeneralRoutingStruct) == 4, "the routing word is 32 bits");

class CInternalRoutingTable : public CPPCArray {
public:
    // The value derouting writes into a destination parameter.
    static constexpr int32_t canUnrouted = INT32_MIN;  // 0x80000000

    explicit CInternalRoutingTable(CBMAContainer* store);
    ~CInternalRoutingTable();
    CInternalRoutingTable(const CInternalRoutingTable&) = delete;
    CInternalRoutingTable& operator=(const CInternalRoutingTable&) = delete;

    // Appends one integer template per routing destination of the console (once, at start-up).
    void InitialiseRoutingList();
    // Re-reads every destination from the store and rebuilds both maps.
    void UpdateTableWithGlobalData();

    const std::unordered_map<int32_t, int32_t>& GetDestinationMap() const { return m_mapDestination; }
    const std::unordered_multimap<int32_t, int32_t>& GetSourceMap() const { return m_mapSource; }

private:
    std::unordered_map<int32_t, int32_t> m_mapDestination;
    std::unordered_multimap<int32_t, int32_t> m_mapSource;
};

// The editor's one table, over the global console parameter store.
CInternalRoutingTable* GetInternalRoutingTable();
