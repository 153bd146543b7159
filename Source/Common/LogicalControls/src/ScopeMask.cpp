#include "ScopeMask.h"

#include <cstdio>
#include <cstring>

namespace {

template <typename F>
auto WithArray(const CCBMAContainerScopeMask& mask, int messageType, F f) -> decltype(f(mask.m_Rotary))
{
    switch (messageType) {
    case enPPCStringMessage: return f(mask.m_String);
    case enPPCRotaryMessage: return f(mask.m_Rotary);
    case enPPCSwitchMessage: return f(mask.m_Switch);
    case enPPCIntegerMessage: return f(mask.m_Integer);
    case enPPCFaderMessage: return f(mask.m_Fader);
    case enPPCOtherMessage: return f(mask.m_Other);
    case enPPCMeterMessage: return f(mask.m_Meter);
    default: return decltype(f(mask.m_Rotary))();
    }
}

}  // namespace

CCBMAContainerScopeMask::CCBMAContainerScopeMask() { BlockAssign(0); }

CCBMAContainerScopeMask::CCBMAContainerScopeMask(const CCBMAContainerScopeMask& other) { CopyFrom(other); }

CCBMAContainerScopeMask& CCBMAContainerScopeMask::operator=(const CCBMAContainerScopeMask& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

void CCBMAContainerScopeMask::CopyFrom(const CCBMAContainerScopeMask& other)
{
    for (int m = 0; m < canNumMessageTypes; ++m) {
        // (cells + 7) / 8 bytes: every byte that holds a valid bit.
        size_t bytes = static_cast<size_t>((Cells(m) + 7) / 8);
        std::memcpy(Bits(m), other.Bits(m), bytes);
    }
}

unsigned char* CCBMAContainerScopeMask::Bits(int messageType) const
{
    return WithArray(*this, messageType, [](const auto& a) -> unsigned char* { return a.Bits(); });
}

long CCBMAContainerScopeMask::BitBytes(int messageType) const
{
    return WithArray(*this, messageType, [](const auto& a) -> long { return a.MemoryBytes(); });
}

int CCBMAContainerScopeMask::Cells(int messageType) const
{
    return WithArray(*this, messageType, [](const auto& a) -> int { return a.Cells(); });
}

bool CCBMAContainerScopeMask::SetBit(int messageType, int pt, int path, int param, bool on)
{
    return WithArray(*this, messageType, [&](const auto& a) -> bool {
        return const_cast<std::remove_const_t<std::remove_reference_t<decltype(a)>>&>(a).SetBit(pt, path, param, on);
    });
}

bool CCBMAContainerScopeMask::GetBit(int messageType, int pt, int path, int param, int& value) const
{
    return WithArray(*this, messageType, [&](const auto& a) -> bool { return a.GetBit(pt, path, param, value); });
}

int CCBMAContainerScopeMask::BlockAssign(int value)
{
    stPPCWithSI batch[100];
    std::memset(batch, 0, sizeof batch);
    for (int m = 0; m < canNumMessageTypes; ++m) {
        int n = 0;
        for (int pt = 0; pt < canNumPathTypes; ++pt) {
            if (canMaxPaths[pt] < 1 || canMaxParams[pt][m] <= 0)
                continue;
            for (int path = 0; path < canMaxPaths[pt]; ++path) {
                for (int param = 0; param < canMaxParams[pt][m]; ++param) {
                    batch[n].nMessageType = m;
                    batch[n].nPathType = pt;
                    batch[n].nPath = path;
                    batch[n].nParameter = param;
                    batch[n].nScope = value;
                    if (++n == 100) {
                        BlockWrite(batch, 100);
                        n = 0;
                    }
                }
            }
        }
        if (n > 0)
            BlockWrite(batch, n);
    }
    return 1;
}

int CCBMAContainerScopeMask::Reset() { return BlockAssign(0); }

int CCBMAContainerScopeMask::BlockWrite(const stPPCWithSI* records, int count)
{
    if (!records)
        return 1;
    unsigned char* bits = nullptr;
    int firstCell = 0;
    int params = 0;
    int cells = 0;
    bool haveLookup = false;
    for (int i = 0; i < count; ++i) {
        const stPPCWithSI& r = records[i];
        if (!haveLookup || i == 0 || r.nMessageType != records[i - 1].nMessageType ||
            r.nPathType != records[i - 1].nPathType || r.nPath != records[i - 1].nPath) {
            haveLookup = false;
            if (r.nMessageType < 0 || r.nMessageType >= canNumMessageTypes || r.nPathType < 0 ||
                r.nPathType >= canNumPathTypes)
                continue;
            bits = Bits(r.nMessageType);
            cells = Cells(r.nMessageType);
            params = canMaxParams[r.nPathType][r.nMessageType];
            firstCell = ParameterAddressing::PathTypeOffset(r.nMessageType, r.nPathType) + r.nPath * params;
            haveLookup = true;
        }
        if (params < 1)
            continue;
        // Only valid addresses are written: a path or parameter outside its limits is skipped.
        if (r.nPath < 0 || r.nPath >= canMaxPaths[r.nPathType] || r.nParameter < 0 || r.nParameter >= params)
            continue;
        int cell = firstCell + r.nParameter;
        if (cell < 0 || cell >= cells)
            continue;
        if (r.nScope != 0)
            bits[cell >> 3] = static_cast<unsigned char>(bits[cell >> 3] | (1u << (cell & 7)));
        else
            bits[cell >> 3] = static_cast<unsigned char>(bits[cell >> 3] & ~(1u << (cell & 7)));
    }
    return 1;
}

void CCBMAContainerScopeMask::DumpMasks() const
{
    std::printf("[CCBMAContainerScopeMask::DumpMasks] START\n");
    struct Section { const char* name; int type; };
    const Section sections[] = {{"  Rotaries", enPPCRotaryMessage}, {"  Integer", enPPCIntegerMessage},
                                {"  Fader", enPPCFaderMessage},     {"  String", enPPCStringMessage},
                                {"  Meter", enPPCMeterMessage},     {"  Other", enPPCOtherMessage}};
    for (const Section& s : sections) {
        std::printf("%s\n", s.name);
        const unsigned char* bits = Bits(s.type);
        long bytes = BitBytes(s.type);
        for (long i = 0; i < bytes; ++i) {
            if (i % 20 == 0)
                std::printf("%s\t", i ? "\n" : "");
            std::printf("%4x ", bits[i]);
        }
        std::printf("\n\n");
    }
    std::printf("[CCBMAContainerScopeMask::DumpMasks] END\n");
}
