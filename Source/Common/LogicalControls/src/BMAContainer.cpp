#include "BMAContainer.h"

#include "Assertions.h"
#include "PPCPacket.h"
#include "PPCTrace.h"
#include "SharedMemoryComms.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const kRangeSet = "CParameterArray::SetPPC(pt = %d, nPath=%d, nParam=%d ) ### RANGE CHECK FAILED - IGNORING\n";
const char* const kRangeSetLite =
    "CParameterArray::SetPPCLite(pt = %d, nPath=%d, nParam=%d ) ### RANGE CHECK FAILED - IGNORING\n";
const char* const kRangeGet = "CParameterArray::GetPPC(pt = %d, nPath=%d, nParam=%d ) ### RANGE CHECK FAILED - IGNORING\n";

// The six message types that scoped copies cover (meters never take part).
constexpr tagenPPCMessageType kScopedTypes[] = {enPPCRotaryMessage, enPPCSwitchMessage, enPPCIntegerMessage,
                                                enPPCFaderMessage,  enPPCStringMessage, enPPCOtherMessage};


}  // namespace

CBMAContainer::CBMAContainer()
    : CClientMsgHandler(true),
      m_bWriteLocally(true),
      m_bDirectSend(false),
      m_pDirectSender(nullptr),
      m_bCommsStarted(false),
      m_pSharedMemory(nullptr)
{
    m_pSharedMemory = SharedMemoryComms::GetInstance(static_cast<unsigned long>(
        m_RotaryArray.Bytes() + m_SwitchArray.Cells() / 8 + m_IntegerArray.Bytes() + m_FaderArray.Bytes() +
        m_StringArray.Bytes() + m_MeterArray.Bytes() + m_OtherArray.Bytes() + 1));
}

CBMAContainer::CBMAContainer(const CBMAContainer& other) : CBMAContainer() { *this = other; }

CBMAContainer& CBMAContainer::operator=(const CBMAContainer& other)
{
    if (this == &other)
        return *this;
    m_StoreScope = other.m_StoreScope;
    m_RecallScope = other.m_RecallScope;
    m_GlobalScope = other.m_GlobalScope;
    m_SafeScope = other.m_SafeScope;
    for (int m = 0; m < canNumMessageTypes; ++m) {
        void* to;
        void* from;
        long bytes, otherBytes;
        GetMessageMemory(static_cast<tagenPPCMessageType>(m), to, bytes);
        const_cast<CBMAContainer&>(other).GetMessageMemory(static_cast<tagenPPCMessageType>(m), from, otherBytes);
        if (to && from && bytes == otherBytes)
            std::memcpy(to, from, static_cast<size_t>(bytes));
    }
    m_bDirectSend = other.m_bDirectSend;
    return *this;
}

CBMAContainer::~CBMAContainer()
{
    // The sender thread calls into the store: it stops before any part of the store goes.
    StopPPCSender();
    SharedMemoryComms::FreeInstance(m_pSharedMemory);
    m_pSharedMemory = nullptr;
}

template <typename T>
void CBMAContainer::QueueChange(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, const T& value)
{
    CPPCEventBase<T> event{};
    event.nMessageType = type;
    event.nPathType = pt;
    event.nPath = path;
    event.nParameter = param;
    event.value = value;
    event.nSpare = 0;
    CRawPPCMsg* msg = CreateRawMsg<T>(event, false);
    if (msg) {
        pthread_mutex_lock(&m_QueueMutex);
        m_Queue.AddMsgToTail(msg);
        pthread_mutex_unlock(&m_QueueMutex);
    }
}

template <typename T>
void CBMAContainer::SetValue(T* cell, const T& value, tagenPPCMessageType type, tagenVirtualPathType pt, int path,
                             int param, bool bLite, bool rangeOk)
{
    if (!rangeOk) {
        std::fprintf(stderr, bLite ? kRangeSetLite : kRangeSet, static_cast<int>(pt), path, param);
        return;
    }
    if (!bLite)
        std::memcpy(static_cast<void*>(cell), &value, sizeof(T));
    m_GlobalScope.SetBit(type, pt, path, param, false);
}

void CBMAContainer::SetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, float value,
                           bool bLite, bool bNoLocalWrite)
{
    if (!m_bWriteLocally) {
        QueueChange(type, pt, path, param, value);
        return;
    }
    if (type != enPPCRotaryMessage && type != enPPCFaderMessage)
        return;
    if (bNoLocalWrite)
        return;
    if (type == enPPCRotaryMessage) {
        bool ok = m_RotaryArray.RangeCheck(pt, path, param);
        SetValue(ok ? m_RotaryArray.Cell(pt, path, param) : nullptr, value, type, pt, path, param, bLite, ok);
    } else {
        bool ok = m_FaderArray.RangeCheck(pt, path, param);
        SetValue(ok ? m_FaderArray.Cell(pt, path, param) : nullptr, value, type, pt, path, param, bLite, ok);
    }
}

void CBMAContainer::SetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, int value,
                           bool bLite, bool bNoLocalWrite)
{
    if (!m_bWriteLocally) {
        QueueChange(type, pt, path, param, value);
        return;
    }
    if (type != enPPCSwitchMessage && type != enPPCIntegerMessage && type != enPPCOtherMessage)
        return;
    if (bNoLocalWrite)
        return;
    if (type == enPPCSwitchMessage) {
        // Switches make no range check and print nothing; an address outside the limits is ignored.
        if (m_SwitchArray.SetBit(pt, path, param, value != 0))
            m_GlobalScope.SetBit(enPPCSwitchMessage, pt, path, param, false);
        return;
    }
    auto set = [&](auto& array) {
        bool ok = array.RangeCheck(pt, path, param);
        SetValue(ok ? array.Cell(pt, path, param) : nullptr, value, type, pt, path, param, bLite, ok);
    };
    if (type == enPPCIntegerMessage)
        set(m_IntegerArray);
    else
        set(m_OtherArray);
}

void CBMAContainer::SetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param,
                           ZevGConsoleString& value, bool bLite, bool bNoLocalWrite)
{
    if (!m_bWriteLocally) {
        QueueChange(type, pt, path, param, value);
        return;
    }
    if (type != enPPCStringMessage || bNoLocalWrite)
        return;
    bool ok = m_StringArray.RangeCheck(pt, path, param);
    SetValue(ok ? m_StringArray.Cell(pt, path, param) : nullptr, value, type, pt, path, param, bLite, ok);
}

void CBMAContainer::SetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param,
                           unsigned char value, bool bLite, bool)
{
    if (!m_bWriteLocally) {
        QueueChange(type, pt, path, param, value);
        return;
    }
    if (type != enPPCMeterMessage)
        return;
    bool ok = m_MeterArray.RangeCheck(pt, path, param);
    SetValue(ok ? m_MeterArray.Cell(pt, path, param) : nullptr, value, type, pt, path, param, bLite, ok);
}

void CBMAContainer::SetPPC(tagenPPCMessageType, tagenVirtualPathType, int, int, double, bool, bool)
{
    OS_ASSERT(AssertFailStdErrAbort, false, "no console parameter has the type double");
}

void CBMAContainer::GetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, int& value)
{
    if (type == enPPCSwitchMessage) {
        m_SwitchArray.GetBit(pt, path, param, value);
        return;
    }
    if (type != enPPCIntegerMessage && type != enPPCOtherMessage)
        return;
    auto get = [&](auto& array) {
        if (array.RangeCheck(pt, path, param))
            value = *array.Cell(pt, path, param);
        else
            std::fprintf(stderr, kRangeGet, static_cast<int>(pt), path, param);
    };
    if (type == enPPCIntegerMessage)
        get(m_IntegerArray);
    else
        get(m_OtherArray);
}

void CBMAContainer::GetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, float& value)
{
    if (type != enPPCRotaryMessage && type != enPPCFaderMessage)
        return;
    auto get = [&](auto& array) {
        if (array.RangeCheck(pt, path, param))
            value = *array.Cell(pt, path, param);
        else
            std::fprintf(stderr, kRangeGet, static_cast<int>(pt), path, param);
    };
    if (type == enPPCRotaryMessage)
        get(m_RotaryArray);
    else
        get(m_FaderArray);
}

void CBMAContainer::GetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param,
                           ZevGConsoleString& value)
{
    if (type != enPPCStringMessage)
        return;
    if (m_StringArray.RangeCheck(pt, path, param))
        std::memcpy(&value, m_StringArray.Cell(pt, path, param), sizeof value);
    else
        std::fprintf(stderr, kRangeGet, static_cast<int>(pt), path, param);
}

void CBMAContainer::GetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param,
                           unsigned char& value)
{
    if (type != enPPCMeterMessage)
        return;
    if (m_MeterArray.RangeCheck(pt, path, param))
        value = *m_MeterArray.Cell(pt, path, param);
    else
        std::fprintf(stderr, kRangeGet, static_cast<int>(pt), path, param);
}

void CBMAContainer::GetPPC(tagenPPCMessageType, tagenVirtualPathType, int, int, double&)
{
    OS_ASSERT(AssertFailStdErrAbort, false, "no console parameter has the type double");
}

int CBMAContainer::GetCommonParamTypePPC(tagenVirtualPathType pt, int path, enCommonParamTypes common)
{
    if (static_cast<unsigned>(common) > 40u || static_cast<unsigned>(pt) > 50u)
        return 0;
    int param = canCommonParamTypesTable[common][pt];
    if (param == -1)
        return 0;
    int result = 0;
    GetPPC(caCommonParamTypeToMessageType[common], pt, path, param, result);
    return result;
}

void CBMAContainer::StartComms(bool senderThread, char* interfaceAddress)
{
    if (m_bCommsStarted)
        return;
    InitialiseClient(kEditorLocalPort, "227.0.0.32", "225.0.0.34", interfaceAddress);
    SetRemoteAddress(GetInterfaceSelected() ? "127.0.0.1" : "225.0.0.20", 0, 7050);
    if (senderThread)
        StartPPCSender(30);
    m_bCommsStarted = true;
}

int CBMAContainer::UpdateZAR()
{
    static bool reportedShort = false;
    if (!m_pSharedMemory)
        return 1;
    void* buffer = nullptr;
    unsigned long length = 0;
    if (!m_pSharedMemory->ReadLock(buffer, length))
        return 0;
    if (!buffer || length < static_cast<unsigned long>(SharedParameterLayout::kTotalSize)) {
        // A buffer shorter than the layout would be read past its mapping: leave the arrays as they
        // are and report a communication failure.
        if (!reportedShort)
            std::fprintf(stderr, "ERROR: CBMAContainer::UpdateZAR() shared buffer is %lu bytes, expected %ld\n",
                         length, SharedParameterLayout::kTotalSize);
        reportedShort = true;
        m_pSharedMemory->Unlock();
        return kUpdateShortSegment;
    }
    reportedShort = false;
    const unsigned char* p = static_cast<const unsigned char*>(buffer);
    for (tagenPPCMessageType m : SharedParameterLayout::kSectionOrder) {
        void* cells;
        long bytes;
        GetMessageMemory(m, cells, bytes);
        std::memcpy(cells, p, static_cast<size_t>(bytes));
        p += bytes;
    }
    m_pSharedMemory->Unlock();
    return 0;
}

int CBMAContainer::ProcessMCUpdate(const CMCUpdateMsg& msg)
{
    PPCTrace("ProcessMCUpdate - called");
    if (!msg.HasHeader()) {
        PPCTrace("ProcessMCUpdate - NULL hdr");
        return 4;
    }
    int first = 0, last = 6;
    int32_t type = msg.GetUpdateType();
    if (type == 1) {
        first = 2;
        last = 6;
    } else if (type == 2) {
        first = 0;
        last = 1;
    }
    int result = 0;
    for (int m = first; m <= last; ++m) {
        PPCTrace("ProcessMCUpdate - processing array %d", m);
        void* cells;
        long bytes;
        GetMessageMemory(static_cast<tagenPPCMessageType>(m), cells, bytes);
        if (!cells || bytes <= 0) {
            PPCTrace("ProcessMCUpdate - could not access array memory");
            result = 1;
            continue;
        }
        int32_t n = msg.GetArrayLength(m);
        PPCTrace("ProcessMCUpdate - ZAR array size: %d, update array size %d", static_cast<int>(bytes), n);
        if (n != bytes || !msg.GetArrayData(m)) {
            PPCTrace("ProcessMCUpdate - array size mismatch");
            result = 3;
            continue;
        }
        std::memcpy(cells, msg.GetArrayData(m), static_cast<size_t>(bytes));
    }
    return result;
}

void CBMAContainer::GetMessageMemory(tagenPPCMessageType type, void*& memory, long& bytes)
{
    switch (type) {
    case enPPCStringMessage: memory = m_StringArray.Memory(); bytes = m_StringArray.MemoryBytes(); return;
    case enPPCRotaryMessage: memory = m_RotaryArray.Memory(); bytes = m_RotaryArray.MemoryBytes(); return;
    case enPPCSwitchMessage: memory = m_SwitchArray.Memory(); bytes = m_SwitchArray.MemoryBytes(); return;
    case enPPCIntegerMessage: memory = m_IntegerArray.Memory(); bytes = m_IntegerArray.MemoryBytes(); return;
    case enPPCFaderMessage: memory = m_FaderArray.Memory(); bytes = m_FaderArray.MemoryBytes(); return;
    case enPPCOtherMessage: memory = m_OtherArray.Memory(); bytes = m_OtherArray.MemoryBytes(); return;
    case enPPCMeterMessage: memory = m_MeterArray.Memory(); bytes = m_MeterArray.MemoryBytes(); return;
    default: memory = nullptr; bytes = 0; return;
    }
}

void CBMAContainer::GetOwnCopyMessageMemory(tagenPPCMessageType type, void* destination)
{
    void* memory;
    long bytes;
    GetMessageMemory(type, memory, bytes);
    if (memory && destination && bytes > 0)
        std::memcpy(destination, memory, static_cast<size_t>(bytes));
}

void* CBMAContainer::GetCParamArray(tagenPPCMessageType type)
{
    switch (type) {
    case enPPCStringMessage: return &m_StringArray;
    case enPPCRotaryMessage: return &m_RotaryArray;
    case enPPCSwitchMessage: return &m_SwitchArray;
    case enPPCIntegerMessage: return &m_IntegerArray;
    case enPPCFaderMessage: return &m_FaderArray;
    case enPPCOtherMessage: return &m_OtherArray;
    case enPPCMeterMessage: return &m_MeterArray;
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Scopes

#define LC_SCOPE_OPS(Name, Mask)                                                                                  \
    void CBMAContainer::SetPPC##Name##Scope(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, \
                                            int value)                                                            \
    {                                                                                                             \
        if (static_cast<unsigned>(type) > 6u)                                                                     \
            return;                                                                                               \
        Mask.SetBit(type, pt, path, param, value != 0);                                                           \
    }                                                                                                             \
    void CBMAContainer::GetPPC##Name##Scope(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, \
                                            int& value)                                                           \
    {                                                                                                             \
        if (static_cast<unsigned>(type) > 6u)                                                                     \
            return;                                                                                               \
        Mask.GetBit(type, pt, path, param, value);                                                                \
    }

LC_SCOPE_OPS(Store, m_StoreScope)
LC_SCOPE_OPS(Recall, m_RecallScope)
LC_SCOPE_OPS(Global, m_GlobalScope)
LC_SCOPE_OPS(Safe, m_SafeScope)
#undef LC_SCOPE_OPS

void CBMAContainer::DumpScope(const char* name, const CCBMAContainerScopeMask& mask, const tPPCPacket* list, int path,
                              bool endLine)
{
    std::printf("[CBMAContainer::%s] START\n", name);
    if (list) {
        for (const tPPCPacket* r = list; r->m_enMessageType != -1 && r->m_enPathType != -1; ++r) {
            int bit = 0;
            mask.GetBit(r->m_enMessageType, r->m_enPathType, path, r->m_nParameter, bit);
            std::printf(" -> msg type (%d), path type (%2d), path (%3d), parameter (%3d), value (%3d)\n",
                        static_cast<int>(r->m_enMessageType), static_cast<int>(r->m_enPathType), path,
                        r->m_nParameter, bit);
        }
    }
    if (endLine)
        std::printf("[CBMAContainer::%s] END\n\n", name);
}

void CBMAContainer::DumpStoreScopeParams(const tPPCPacket* list, int path)
{
    DumpScope("DumpStoreScopeParams", m_StoreScope, list, path, true);
}
void CBMAContainer::DumpRecallScopeParams(const tPPCPacket* list, int path)
{
    DumpScope("DumpRecallScopeParams", m_RecallScope, list, path, false);
}
void CBMAContainer::DumpGlobalScopeParams(const tPPCPacket* list, int path)
{
    DumpScope("DumpGlobalScopeParams", m_GlobalScope, list, path, false);
}
void CBMAContainer::DumpSafeScopeParams(const tPPCPacket* list, int path)
{
    DumpScope("DumpSafeScopeParams", m_SafeScope, list, path, false);
}

namespace {

void CopyMask(const CCBMAContainerScopeMask& from, CCBMAContainerScopeMask& to, const CCBMAContainerScopeMask* filter)
{
    for (tagenPPCMessageType m : kScopedTypes) {
        const unsigned char* src = from.Bits(m);
        unsigned char* dst = to.Bits(m);
        int cells = from.Cells(m);
        if (!filter) {
            std::memcpy(dst, src, static_cast<size_t>((cells + 7) / 8));
            continue;
        }
        const unsigned char* f = filter->Bits(m);
        int fullBytes = cells / 8;
        for (int i = 0; i < fullBytes; ++i)
            dst[i] = static_cast<unsigned char>((src[i] & f[i]) | (dst[i] & ~f[i]));
        for (int cell = fullBytes * 8; cell < cells; ++cell) {
            unsigned bit = 1u << (cell & 7);
            if (f[cell >> 3] & bit)
                dst[cell >> 3] = static_cast<unsigned char>((dst[cell >> 3] & ~bit) | (src[cell >> 3] & bit));
        }
    }
}

}  // namespace

void CBMAContainer::CopyUnderMask(const CBMAContainer& from, CBMAContainer& to, const CCBMAContainerScopeMask& a,
                                  const CCBMAContainerScopeMask* b)
{
    auto selected = [&](int m, int cell) {
        const unsigned char* x = a.Bits(m);
        bool on = (x[cell >> 3] >> (cell & 7)) & 1;
        if (on && b) {
            const unsigned char* y = b->Bits(m);
            on = (y[cell >> 3] >> (cell & 7)) & 1;
        }
        return on;
    };
    CBMAContainer& src = const_cast<CBMAContainer&>(from);
    for (tagenPPCMessageType m : kScopedTypes) {
        void* s;
        void* d;
        long bytes;
        src.GetMessageMemory(m, s, bytes);
        to.GetMessageMemory(m, d, bytes);
        int cells = a.Cells(m);
        if (m == enPPCSwitchMessage) {
            auto* sb = static_cast<const unsigned char*>(s);
            auto* db = static_cast<unsigned char*>(d);
            for (int cell = 0; cell < cells; ++cell) {
                if (!selected(m, cell))
                    continue;
                unsigned bit = 1u << (cell & 7);
                db[cell >> 3] = static_cast<unsigned char>((db[cell >> 3] & ~bit) | (sb[cell >> 3] & bit));
            }
            continue;
        }
        size_t width = static_cast<size_t>(SharedParameterLayout::CellBytes(m));
        auto* sb = static_cast<const unsigned char*>(s);
        auto* db = static_cast<unsigned char*>(d);
        for (int cell = 0; cell < cells; ++cell)
            if (selected(m, cell))
                std::memcpy(db + static_cast<size_t>(cell) * width, sb + static_cast<size_t>(cell) * width, width);
    }
}

void CBMAContainer::ExportStoreScope(CBMAContainer& other, CCBMAContainerScopeMask* filter)
{
    CopyMask(m_StoreScope, other.m_StoreScope, filter);
}

void CBMAContainer::ExportRecallScope(CBMAContainer& other, CCBMAContainerScopeMask* filter)
{
    CopyMask(m_RecallScope, other.m_RecallScope, filter);
}

void CBMAContainer::ImportGlobalParameters(const CBMAContainer& other)
{
    CopyUnderMask(other, *this, m_GlobalScope, &m_SafeScope);
}

void CBMAContainer::ExportGlobalParameters(CBMAContainer& other)
{
    CopyUnderMask(*this, other, m_GlobalScope, &m_SafeScope);
}

void CBMAContainer::ImportScopedParameters(const CBMAContainer& other, bool bStore, bool bRecall)
{
    if (bStore)
        CopyMask(other.m_StoreScope, m_StoreScope, nullptr);
    if (bRecall)
        CopyMask(other.m_RecallScope, m_RecallScope, nullptr);
    CopyUnderMask(other, *this, m_RecallScope, &m_SafeScope);
}

void CBMAContainer::ExportScopedParameters(CBMAContainer& other, bool bStore, bool bRecall,
                                           CCBMAContainerScopeMask* filter)
{
    int safedChannels = 0;
    GetPPC(enPPCSwitchMessage, enGlobals, 0, canStoreSafedChannelsSwitch, safedChannels);
    if (bStore)
        CopyMask(m_StoreScope, other.m_StoreScope, nullptr);
    if (bRecall)
        CopyMask(m_RecallScope, other.m_RecallScope, nullptr);
    if (filter)
        CopyUnderMask(*this, other, m_SafeScope, filter);
    else if (safedChannels)
        CopyUnderMask(*this, other, m_StoreScope, nullptr);
    else
        CopyUnderMask(*this, other, m_SafeScope, &m_StoreScope);
}
