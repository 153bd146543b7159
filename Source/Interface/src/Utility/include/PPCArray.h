// Ordered lists of parameter records bound to a console parameter store: filled from templates,
// refreshed from the store, recorded over a time span, compared with the store, and applied back one
// record at a time or as one bulk request; and the registry of template arrays by preset kind.
//
// Every operation that takes a path treats -1 as "the record's own path"; any other value redirects
// the operation to that path (the same parameter of another channel).
#pragma once

#include <sys/time.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Array.h"
#include "PPCPacket.h"
#include "StdStr.h"

class CBMAContainer;

typedef CArray<tPPCPacket, tPPCPacket> tPPCPacketArray;

// Bulk apply: when set (the default), ApplyAll hands every record to the main window at once.
extern bool g_bBulkPPCEnabled;
// With bulk apply, send requests of at most 500 records (off by default).
extern bool g_bSplitRequests;

// The main window as PPC arrays see it. The main console screen registers itself here once it exists;
// its notification 9 takes a tPPCPacketArray* and sends it to the control-manager service as one
// ApplyPPCs request. The caller keeps ownership of the array.
class CPPCMainWindowLink {
public:
    virtual ~CPPCMainWindowLink() = default;
    virtual int OnNotify(int type, void* lParam, void* out) = 0;
};
extern CPPCMainWindowLink* g_pPPCMainWindow;

class CPPCArray {
public:
    static constexpr int canApplyPPCsNotification = 9;
    static constexpr int canSplitRequestRecords = 500;
    static constexpr int32_t canUnroutedValue = INT32_MIN;  // 0x80000000

    // Bound to the global store (looked up when used, so arrays built before the store work too).
    CPPCArray();
    explicit CPPCArray(CBMAContainer& store);
    CPPCArray(const CPPCArray& other);

    CPPCArray& operator=(const CPPCArray& other);
    CPPCArray& operator+=(const CPPCArray& other);

    void AddPacket(const tPPCPacket& record);
    void AddTemplate(tagenVirtualPathType pathType, int parameter, tagenPPCMessageType type, int path);
    void Add2(tagenVirtualPathType pathType, int parameter, tagenPPCMessageType type, int path);

    tPPCPacket Refresh(int index, int path);
    void RefreshAll(int path);

    void Apply(int index, int path);
    void RemoveAndApply(int index, int path);
    void ApplyAll(int path);
    void ApplyAll(int path, tPPCPacketArray& out);
    void ApplyDelayed(int index, int path, tPPCPacketArray& out);

    // Compares every record with the store; appends the changed ones (refreshed) to out. Returns the
    // microseconds since the recording started.
    int GenerateChangeArray(CPPCArray& out);

    void StartRecord();
    void StopRecord();
    bool IsInRecord() const { return m_bInRecord; }
    int32_t GetArrayTime() const { return m_nArrayTime; }
    void SetArrayTime(long time) { m_nArrayTime = static_cast<int32_t>(time); }
    bool IsValid() const { return m_bValid; }
    void SetValid(bool valid) { m_bValid = valid; }

    void ClearRoute(int index);
    int GetRoutingStatus(int index);
    void GetAllRouting();

    void ForceSwitchToValue(int index, int value, int path);

    int GetSize() const { return m_aElements.GetSize(); }
    tPPCPacket& operator[](int index) { return m_aElements[index]; }
    const tPPCPacket& operator[](int index) const { return m_aElements[index]; }
    tPPCPacketArray& GetElements() { return m_aElements; }
    const tPPCPacketArray& GetElements() const { return m_aElements; }
    CBMAContainer* GetStore() const;
    const timeval& GetRecordStart() const { return m_tvRecordStart; }

    // The clock of recordings (monotonic); tests may replace it.
    static void (*s_pfnNow)(timeval& now);

private:
    bool InArray(int index) const { return index >= 0 && index < m_aElements.GetSize(); }
    void ReadValue(tPPCPacket& record) const;
    void WriteValue(const tPPCPacket& record) const;
    void PressSwitchIfDifferent(const tPPCPacket& record, int value) const;

    tPPCPacketArray m_aElements;
    bool m_bValid;
    CBMAContainer* m_pStore;  // null: the global store
    timeval m_tvRecordStart;
    bool m_bInRecord;
    int32_t m_nArrayTime;
};

// The registry of template arrays by preset kind and path type. It does not own the arrays.
class CPPCArrayHelper {
public:
    enum tagPresetType {
        enPresetNothing = 0,
        enPresetWholeChannel = 1,
        enPresetConfig = 2,
        enPresetInputEQ = 3,
        enPresetCompressor = 4,
        enPresetGate = 5,
        enPresetBusSends = 6,
        enPresetDynamics = 7,
        enPresetOutputEQ = 8,
        enPresetFader = 9,
        enPresetFxUnit = 10,
        enPresetDropDown = 11,
        enPresetChannelNameSheet = 12,
        enPresetOutputNameSheet = 13,
        enPresetGroupNameSheet = 14,
        enPresetFaderMacro = 15,
        enPresetSurroundMacro = 16,
        enPresetPreferences = 17,
        enPresetWholeFXRack = 18,
        enPresetGEQNameSheet = 19,
        enPresetWholeGEQRack = 20,
        enPresetGEQUnit = 21,
        enPresetMidi = 22,
        enPresetGPIO = 23,
        enPresetSystemPatching = 24,
        enPresetSeparator = 25,
        enPresetStoreScope = 26,
        enPresetRecallScope = 27,
        enPresetHardwareSafes = 28,
        enPresetCustom = 29,
        enPresetChannelStoreScope = 30,
        enPresetChannelRecallScope = 31,
        enPresetConfigPreferences = 32,
        enPresetShowPreferences = 33,
        enPresetUserPreferences = 34,
        enPresetLinkingPreferences = 35,
        enPresetCompensationPreferences = 36,
        enPresetInsert = 37,
    };

    static int Key(int presetType, int pathType) { return (presetType << 16) | (pathType & 0xFFFF); }

    void AddArray(tagPresetType presetType, tagenVirtualPathType pathType, CPPCArray* array);
    bool GetArray(tagPresetType presetType, tagenVirtualPathType pathType, CPPCArray& out) const;
    bool RefreshAll(tagPresetType presetType, tagenVirtualPathType pathType, int path);
    bool ApplyAll(tagPresetType presetType, tagenVirtualPathType pathType, int path);
    bool ApplyAll(tagPresetType presetType, tagenVirtualPathType pathType, int path, tPPCPacketArray& out);

    static CStdStr<char> ContextToName(int presetType);
    static tagPresetType VX4ContextToPresetContext(int context, tagenVirtualPathType pathType);
    static tagPresetType KV2ContextToPresetContext(int context, tagenVirtualPathType pathType);

private:
    std::unordered_map<int, std::vector<CPPCArray*>> m_mapArrays;
};

// The program's registry of template arrays by preset kind and path type; the main console screen
// fills it at start-up.
extern CPPCArrayHelper m_GlobalPPCHelper;
