// The internal routing table. Every routing destination (a channel's input source, an insert return,
// a side-chain key, an effect input, a device socket, a slot input) is one integer parameter whose
// value is the routing word of the source feeding it. The table lists those parameters, reads them
// from the store and keeps two maps over them: destination to source and source to destinations.
//
// The table writes no route except in ClearAllRoutes; routes are written through the store, and
// the table sees them at its next rebuild (every frame).
#pragma once

#include <cstdint>
#include <unordered_map>

#include "Array.h"
#include "PPCArray.h"

// The routing word: bits 0-7 path type, 8-19 channel, 20-27 parameter, 28-30 tap (a console path's
// insert send instead of its direct or bus output), bit 31 set (negative) for unassigned. Read and
// written as one signed integer, the value of every routing parameter.
union uGeneralRoutingStruct {
    int32_t m_nValue;
    uint32_t m_ulValue;

    static constexpr uint32_t kTapBits = 0x70000000u;
    // The tap bit a source word carries for a console path's insert send.
    static constexpr uint32_t kInsertTap = 0x10000000u;

    // The path type byte read as a signed 8-bit value (path types above 127 read negative).
    int PathType() const { return static_cast<int8_t>(m_ulValue & 0xFFu); }
    int Channel() const { return static_cast<int>((m_ulValue >> 8) & 0xFFFu); }
    int Parameter() const { return static_cast<int>((m_ulValue >> 20) & 0xFFu); }
    int Tap() const { return static_cast<int>((m_ulValue & kTapBits) >> 28); }
    bool IsRouted() const { return m_nValue > 0; }
    bool IsUnassigned() const { return m_nValue < 0; }

    static uGeneralRoutingStruct FromValue(int32_t value)
    {
        uGeneralRoutingStruct word;
        word.m_nValue = value;
        return word;
    }

    // The word of a routing point: fields masked to their widths, tap 0. A destination parameter's
    // own word always has this form.
    static uGeneralRoutingStruct Destination(int pathType, int channel, int parameter)
    {
        uGeneralRoutingStruct word;
        word.m_ulValue = (static_cast<uint32_t>(pathType) & 0xFFu) | ((static_cast<uint32_t>(channel) << 8) & 0xFFF00u) |
                         ((static_cast<uint32_t>(parameter) << 20) & 0xFF00000u);
        return word;
    }
    // The word of a source: as a destination's, with the insert tap bit when `tap` is set.
    static uGeneralRoutingStruct Source(int pathType, int channel, int parameter, bool tap)
    {
        uGeneralRoutingStruct word = Destination(pathType, channel, parameter);
        if (tap)
            word.m_ulValue |= kInsertTap;
        return word;
    }

    bool operator==(const uGeneralRoutingStruct& other) const { return m_nValue == other.m_nValue; }
    bool operator!=(const uGeneralRoutingStruct& other) const { return m_nValue != other.m_nValue; }
};
static_assert(sizeof(uGeneralRoutingStruct) == 4, "the routing word is 32 bits");

typedef CArray<uGeneralRoutingStruct, uGeneralRoutingStruct> CRoutingWordArray;

class CInternalRoutingTable : public CPPCArray {
public:
    // The value derouting writes into a destination parameter.
    static constexpr int32_t canUnrouted = CPPCArray::canUnroutedValue;  // 0x80000000
    // Insert returns of every console path: the templates an insert preset starts with.
    static constexpr int canInsertReturnTemplates = 267;

    // A null store binds the table to the global store (looked up when used).
    explicit CInternalRoutingTable(CBMAContainer* store);
    ~CInternalRoutingTable();
    CInternalRoutingTable(const CInternalRoutingTable&) = delete;
    CInternalRoutingTable& operator=(const CInternalRoutingTable&) = delete;

    // Appends one integer template per routing destination of the console (once, at start-up),
    // writing " ROUTING TABLE" after the effect and after the slot destinations.
    void InitialiseRoutingList();
    // Re-reads every destination from the store and rebuilds both maps; only values > 0 count as
    // routed, and a destination keeps the first source inserted for it.
    void UpdateTableWithGlobalData();

    // Whether the destination is routed (at the last rebuild).
    bool IsInDestMap(const uGeneralRoutingStruct& destination) const;
    // The source word feeding the destination, or 0 when it is not routed.
    int32_t SearchDestMap(const uGeneralRoutingStruct& destination) const;
    // Whether at least one destination is fed by the source (compared as the whole word: an insert
    // send and the direct out of one path are different sources).
    bool IsInSourceMap(const uGeneralRoutingStruct& source) const;
    // Replaces `out` with every destination fed by the source, in the map's order, and returns
    // true; returns false and leaves `out` alone when the source feeds nothing.
    bool SearchSourceMap(const uGeneralRoutingStruct& source, CRoutingWordArray& out) const;

    // Queues the unrouted value for every destination of the list. The maps show the cleared state
    // only once the console has applied it and the table has been rebuilt.
    void ClearAllRoutes();
    // Replaces `out` with the insert returns of every console path (values unset), then a copy of
    // every destination, with its value read now, that an insert send of a console path feeds.
    void CreateInsertPreset(CPPCArray& out);

    const std::unordered_map<int32_t, int32_t>& GetDestinationMap() const { return m_mapDestination; }
    const std::unordered_multimap<int32_t, int32_t>& GetSourceMap() const { return m_mapSource; }

private:
    std::unordered_map<int32_t, int32_t> m_mapDestination;
    std::unordered_multimap<int32_t, int32_t> m_mapSource;
};

// The editor's one table, over the global console parameter store; destroyed at program exit.
CInternalRoutingTable* GetInternalRoutingTable();
