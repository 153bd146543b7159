// PPC arrays: parameter records recorded from, compared with and applied to a console parameter store.
#include "PPCArray.h"

#include <time.h>

#include <cstring>

#include "BMAContainer.h"
#include "DeferredLogger.h"

bool g_bBulkPPCEnabled = true;
bool g_bSplitRequests = false;
CPPCMainWindowLink* g_pPPCMainWindow = nullptr;
CPPCArrayHelper m_GlobalPPCHelper;

namespace {

// Recordings measure elapsed time, so they follow the monotonic clock.
void MonotonicNow(timeval& now)
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    now.tv_sec = ts.tv_sec;
    now.tv_usec = static_cast<suseconds_t>(ts.tv_nsec / 1000);
}

inline int PathOf(const tPPCPacket& record, int path) { return path == -1 ? record.m_nPath : path; }

// True when the value of a record differs, compared by its message type: floats as floats (a value
// that is not a number always counts as changed), integers as integers, strings over all 13 bytes and
// meters over their one byte.
bool ValueChanged(const tPPCPacket& before, const tPPCPacket& after)
{
    switch (before.m_enMessageType) {
    case enPPCRotaryMessage:
    case enPPCFaderMessage:
        return !(before.GetFloat() == after.GetFloat());
    case enPPCSwitchMessage:
    case enPPCIntegerMessage:
    case enPPCOtherMessage:
        return before.GetInt() != after.GetInt();
    case enPPCStringMessage:
        return std::memcmp(before.m_aucValue, after.m_aucValue, sizeof(ZevGConsoleString)) != 0;
    case enPPCMeterMessage:
        return before.GetMeter() != after.GetMeter();
    default:
        return std::memcmp(before.m_aucValue, after.m_aucValue, sizeof before.m_aucValue) != 0;
    }
}

}  // namespace

void (*CPPCArray::s_pfnNow)(timeval& now) = MonotonicNow;

CPPCArray::CPPCArray() : m_bValid(false), m_pStore(nullptr), m_tvRecordStart{0, 0}, m_bInRecord(false), m_nArrayTime(0)
{
    s_pfnNow(m_tvRecordStart);
}

CPPCArray::CPPCArray(CBMAContainer& store)
    : m_bValid(false), m_pStore(&store), m_tvRecordStart{0, 0}, m_bInRecord(false), m_nArrayTime(0)
{
    s_pfnNow(m_tvRecordStart);
}

CPPCArray::CPPCArray(const CPPCArray& other)
    : m_aElements(other.m_aElements), m_bValid(other.m_bValid), m_pStore(other.m_pStore),
      m_tvRecordStart(other.m_tvRecordStart), m_bInRecord(other.m_bInRecord), m_nArrayTime(other.m_nArrayTime)
{
}

CBMAContainer* CPPCArray::GetStore() const { return m_pStore != nullptr ? m_pStore : m_cbaConsoleData; }

CPPCArray& CPPCArray::operator=(const CPPCArray& other)
{
    if (this == &other)
        return *this;
    m_tvRecordStart = other.m_tvRecordStart;
    m_bValid = other.m_bValid;
    m_bInRecord = other.m_bInRecord;
    m_nArrayTime = other.m_nArrayTime;
    m_aElements.RemoveAll();
    for (int i = 0; i < other.m_aElements.GetSize(); ++i)
        m_aElements.Add(other.m_aElements[i]);
    return *this;
}

CPPCArray& CPPCArray::operator+=(const CPPCArray& other)
{
    if (other.m_bValid)
        m_bValid = true;
    const tPPCPacketArray records = other.m_aElements;  // a copy, so that a += a is well defined
    for (int i = 0; i < records.GetSize(); ++i)
        m_aElements.Add(records[i]);
    return *this;
}

void CPPCArray::AddPacket(const tPPCPacket& record)
{
    m_aElements.Add(record);
    m_bValid = true;
}

void CPPCArray::AddTemplate(tagenVirtualPathType pathType, int parameter, tagenPPCMessageType type, int path)
{
    m_aElements.Add(tPPCPacket(type, pathType, path, parameter));
}

void CPPCArray::Add2(tagenVirtualPathType pathType, int parameter, tagenPPCMessageType type, int path)
{
    tPPCPacket record(type, pathType, path, parameter);
    ReadValue(record);
    m_aElements.Add(record);
    m_bValid = true;
}

void CPPCArray::ReadValue(tPPCPacket& record) const
{
    CBMAContainer* store = GetStore();
    if (store == nullptr)
        return;
    const tagenPPCMessageType type = record.m_enMessageType;
    const tagenVirtualPathType pt = record.m_enPathType;
    // The store fills in a value of the record's own type, starting from the record's present one.
    const auto read = [&](auto value) {
        store->GetPPC(type, pt, record.m_nPath, record.m_nParameter, value);
        return value;
    };
    switch (type) {
    case enPPCStringMessage:
        record.SetString(read(record.GetString()));
        break;
    case enPPCRotaryMessage:
    case enPPCFaderMessage:
        record.SetFloat(read(record.GetFloat()));
        break;
    case enPPCSwitchMessage:
    case enPPCIntegerMessage:
    case enPPCOtherMessage:
        record.SetInt(read(record.GetInt()));
        break;
    case enPPCMeterMessage:
        record.SetMeter(read(record.GetMeter()));
        break;
    default:
        break;
    }
}

void CPPCArray::WriteValue(const tPPCPacket& record) const
{
    CBMAContainer* store = GetStore();
    if (store == nullptr)
        return;
    const tagenPPCMessageType type = record.m_enMessageType;
    const tagenVirtualPathType pt = record.m_enPathType;
    switch (type) {
    case enPPCStringMessage: {
        ZevGConsoleString value = record.GetString();
        store->SetPPC(type, pt, record.m_nPath, record.m_nParameter, value, false, false);
        break;
    }
    case enPPCRotaryMessage:
    case enPPCFaderMessage:
        store->SetPPC(type, pt, record.m_nPath, record.m_nParameter, record.GetFloat(), false, false);
        break;
    case enPPCIntegerMessage:
    case enPPCOtherMessage:
        store->SetPPC(type, pt, record.m_nPath, record.m_nParameter, static_cast<int>(record.GetInt()), false,
                      false);
        break;
    case enPPCMeterMessage:
        store->SetPPC(type, pt, record.m_nPath, record.m_nParameter, static_cast<unsigned char>(record.GetMeter()),
                      false, false);
        break;
    default:
        break;
    }
}

// A switch changes state on the console by a press and a release: write 1 then 0, and only when the
// store's value differs from the wanted one.
void CPPCArray::PressSwitchIfDifferent(const tPPCPacket& record, int value) const
{
    CBMAContainer* store = GetStore();
    if (store == nullptr)
        return;
    int current = value;  // an unreadable switch is left alone
    store->GetPPC(enPPCSwitchMessage, record.m_enPathType, record.m_nPath, record.m_nParameter, current);
    if (current == value)
        return;
    store->SetPPC(enPPCSwitchMessage, record.m_enPathType, record.m_nPath, record.m_nParameter, 1, false, false);
    store->SetPPC(enPPCSwitchMessage, record.m_enPathType, record.m_nPath, record.m_nParameter, 0, false, false);
}

tPPCPacket CPPCArray::Refresh(int index, int path)
{
    if (!InArray(index))
        return tPPCPacket();
    tPPCPacket& record = m_aElements[index];
    tPPCPacket before = record;
    if (path != -1) {
        before.m_nPath = path;
        record.m_nPath = path;
    }
    ReadValue(record);
    return before;
}

void CPPCArray::RefreshAll(int path)
{
    m_bValid = true;
    for (int i = 0; i < m_aElements.GetSize(); ++i)
        Refresh(i, path);
}

void CPPCArray::Apply(int index, int path)
{
    if (!InArray(index))
        return;
    tPPCPacket record = m_aElements[index];
    record.m_nPath = PathOf(record, path);
    if (record.m_enMessageType == enPPCSwitchMessage)
        PressSwitchIfDifferent(record, record.GetInt());
    else
        WriteValue(record);
}

void CPPCArray::RemoveAndApply(int index, int path)
{
    if (!InArray(index))
        return;
    Apply(index, path);
    m_aElements.RemoveAt(index);
}

void CPPCArray::ApplyDelayed(int index, int path, tPPCPacketArray& out)
{
    if (!InArray(index))
        return;
    tPPCPacket record = m_aElements[index];
    if (record.m_enMessageType < enPPCStringMessage || record.m_enMessageType > enPPCMeterMessage)
        return;
    record.m_nPath = PathOf(record, path);
    out.Add(record);
}

void CPPCArray::ApplyAll(int path)
{
    if (!m_bValid) {
        GetLogger()->LogMessage(1, CDeferredLogger::enGeneral, "Apply all not valid !\n");
        return;
    }
    if (g_bBulkPPCEnabled && g_pPPCMainWindow != nullptr) {
        tPPCPacketArray records;
        const bool split = g_bSplitRequests && static_cast<long>(m_aElements.GetSize()) * 36 > 18000;
        for (int i = 0; i < m_aElements.GetSize(); ++i) {
            ApplyDelayed(i, path, records);
            if (split && records.GetSize() == canSplitRequestRecords) {
                g_pPPCMainWindow->OnNotify(canApplyPPCsNotification, &records, nullptr);
                records.RemoveAll();
            }
        }
        if (!split || records.GetSize() > 0)
            g_pPPCMainWindow->OnNotify(canApplyPPCsNotification, &records, nullptr);
        return;
    }
    for (int i = 0; i < m_aElements.GetSize(); ++i)
        Apply(i, path);
}

void CPPCArray::ApplyAll(int path, tPPCPacketArray& out)
{
    if (!m_bValid) {
        GetLogger()->LogMessage(1, CDeferredLogger::enGeneral, "Apply all not valid !\n");
        return;
    }
    if (g_bBulkPPCEnabled) {
        for (int i = 0; i < m_aElements.GetSize(); ++i)
            ApplyDelayed(i, path, out);
        return;
    }
    for (int i = 0; i < m_aElements.GetSize(); ++i)
        Apply(i, path);
}

int CPPCArray::GenerateChangeArray(CPPCArray& out)
{
    for (int i = 0; i < m_aElements.GetSize(); ++i) {
        const tPPCPacket before = m_aElements[i];
        Refresh(i, -1);
        if (ValueChanged(before, m_aElements[i]))
            out.AddPacket(m_aElements[i]);
    }
    timeval now;
    s_pfnNow(now);
    const long long elapsed = static_cast<long long>(now.tv_sec - m_tvRecordStart.tv_sec) * 1000000LL +
                              static_cast<long long>(now.tv_usec - m_tvRecordStart.tv_usec);
    return static_cast<int>(elapsed);
}

void CPPCArray::StartRecord()
{
    s_pfnNow(m_tvRecordStart);
    m_bInRecord = true;
    m_nArrayTime = 0;
}

void CPPCArray::StopRecord()
{
    s_pfnNow(m_tvRecordStart);
    m_bInRecord = false;
}

void CPPCArray::ClearRoute(int index)
{
    if (!InArray(index))
        return;
    CBMAContainer* store = GetStore();
    if (store == nullptr)
        return;
    const tPPCPacket& record = m_aElements[index];
    store->SetPPC(record.m_enMessageType, record.m_enPathType, record.m_nPath, record.m_nParameter,
                  static_cast<int>(canUnroutedValue), false, false);
}

int CPPCArray::GetRoutingStatus(int index)
{
    if (!InArray(index))
        return -1;
    tPPCPacket& record = m_aElements[index];
    CBMAContainer* store = GetStore();
    if (store != nullptr) {
        int value = record.GetInt();
        store->GetPPC(record.m_enMessageType, record.m_enPathType, record.m_nPath, record.m_nParameter, value);
        record.SetInt(value);
    }
    return record.GetInt();
}

void CPPCArray::GetAllRouting()
{
    m_bValid = true;
    for (int i = 0; i < m_aElements.GetSize(); ++i)
        GetRoutingStatus(i);
}

void CPPCArray::ForceSwitchToValue(int index, int value, int path)
{
    if (!InArray(index) || m_aElements[index].m_enMessageType != enPPCSwitchMessage)
        return;
    tPPCPacket record = m_aElements[index];
    record.m_nPath = PathOf(record, path);
    PressSwitchIfDifferent(record, value);
}

// ---------------------------------------------------------------------------------------------
// Registry

void CPPCArrayHelper::AddArray(tagPresetType presetType, tagenVirtualPathType pathType, CPPCArray* array)
{
    // The arrays of one key keep their registration order: every operation visits them in it.
    m_mapArrays[Key(presetType, pathType)].push_back(array);
}

bool CPPCArrayHelper::GetArray(tagPresetType presetType, tagenVirtualPathType pathType, CPPCArray& out) const
{
    const auto found = m_mapArrays.find(Key(presetType, pathType));
    if (found == m_mapArrays.end() || found->second.empty())
        return false;
    for (CPPCArray* array : found->second)
        out += *array;
    return true;
}

bool CPPCArrayHelper::RefreshAll(tagPresetType presetType, tagenVirtualPathType pathType, int path)
{
    const auto found = m_mapArrays.find(Key(presetType, pathType));
    if (found == m_mapArrays.end() || found->second.empty())
        return false;
    for (CPPCArray* array : found->second)
        array->RefreshAll(path);
    return true;
}

bool CPPCArrayHelper::ApplyAll(tagPresetType presetType, tagenVirtualPathType pathType, int path)
{
    const auto found = m_mapArrays.find(Key(presetType, pathType));
    if (found == m_mapArrays.end() || found->second.empty())
        return false;
    for (CPPCArray* array : found->second)
        array->ApplyAll(path);
    return true;
}

bool CPPCArrayHelper::ApplyAll(tagPresetType presetType, tagenVirtualPathType pathType, int path,
                               tPPCPacketArray& out)
{
    const auto found = m_mapArrays.find(Key(presetType, pathType));
    if (found == m_mapArrays.end() || found->second.empty())
        return false;
    for (CPPCArray* array : found->second)
        array->ApplyAll(path, out);
    return true;
}

CStdStr<char> CPPCArrayHelper::ContextToName(int presetType)
{
    static const char* const names[] = {
        "Nothing",          "Whole Channel",       "Config",           "Input EQ",
        "Compressor",       "Gate",                "Bus Sends",        "Dynamics",
        "Output EQ",        "Fader",               "Fx Unit",          "Drop Down Preset",
        "Channel Name Sheet", "Output Name Sheet", "Group Name Sheet", "Fader Macro",
        "Surround Macro",   "Preferences",         "Whole FX Rack",    "GEQ Name Sheet",
        "Whole GEQ Rack",   "GEQ Unit",            "Midi Preset",      "GPIO Preset",
        "System Patching",  " - ",                 "Store Scope",      "Recall Scope",
        "Hardware Safes",   "enPresetCustom",      "Channel Store Scope", "Channel Recall Scope",
        "Config Preferences", "Show Preferences",  "User Preferences", "Linking Preferences",
        "Compensation Preferences", "Insert Preset",
    };
    static_assert(sizeof names / sizeof names[0] == 38, "one name per preset type");
    if (presetType < 0 || presetType > enPresetInsert)
        return CStdStr<char>(names[0]);
    return CStdStr<char>(names[presetType]);
}

CPPCArrayHelper::tagPresetType CPPCArrayHelper::VX4ContextToPresetContext(int context, tagenVirtualPathType pathType)
{
    switch (context) {
    case 0:
        return enPresetWholeChannel;
    case 1:
    case 2:
        return enPresetConfig;
    case 3:
        return enPresetNothing;
    case 4:
        return enPresetCompressor;
    case 5:
        return enPresetGate;
    case 6:
        return enPresetDynamics;
    case 7:
        return pathType == enVirtualMainOuts ? enPresetNothing : enPresetBusSends;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
        return pathType == enVirtualMicInputs || pathType == enVirtualAuxReturns ? enPresetInputEQ : enPresetOutputEQ;
    case 14:
        return enPresetFader;
    default:
        return enPresetNothing;
    }
}

CPPCArrayHelper::tagPresetType CPPCArrayHelper::KV2ContextToPresetContext(int context, tagenVirtualPathType)
{
    // Contexts -1 .. 32.
    static const tagPresetType table[34] = {
        enPresetNothing,   // -1
        enPresetConfig,    // 0
        enPresetInputEQ,   // 1
        enPresetConfig,    // 2
        enPresetNothing,   // 3
        enPresetCompressor, // 4
        enPresetGate,      // 5
        enPresetBusSends,  // 6
        enPresetFader,     // 7
        enPresetNothing,   // 8
        enPresetConfig,    // 9
        enPresetBusSends,  // 10
        enPresetFader,     // 11
        enPresetConfig,    // 12
        enPresetDynamics,  // 13
        enPresetOutputEQ,  // 14
        enPresetBusSends,  // 15
        enPresetFader,     // 16
        enPresetConfig,    // 17
        enPresetNothing,   // 18
        enPresetConfig,    // 19
        enPresetDynamics,  // 20
        enPresetOutputEQ,  // 21
        enPresetFader,     // 22
        enPresetConfig,    // 23
        enPresetNothing,   // 24
        enPresetFader,     // 25
        enPresetConfig,    // 26
        enPresetDynamics,  // 27
        enPresetOutputEQ,  // 28
        enPresetFader,     // 29
        enPresetBusSends,  // 30
        enPresetNothing,   // 31
        enPresetConfig,    // 32
    };
    if (context < -1 || context > 32)
        return enPresetNothing;
    return table[context + 1];
}
