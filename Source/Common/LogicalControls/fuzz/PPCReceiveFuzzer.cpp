// Fuzz target of the PPC receive side: packet validation and reassembly, record walking, update
// message parsing and stream analysis, all bounded by the bytes received.
#include "RawPPCMsg.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

struct Handler : CMsgHandlerBase {
    using CMsgHandlerBase::OnReceivedData;
    void OnReceivedData(char*, long, const ZevSocketIO::CIPString&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Handler* handler = new Handler;  // the ring persists across inputs, like a live receiver
    static std::vector<unsigned char> message(PPCWire::kMaxFragments * PPCWire::kMaxPayload);
    // Keep the parsers' console lines out of the way.
    static FILE* quiet = std::freopen("/dev/null", "w", stdout);
    (void)quiet;

    int capacity = static_cast<int>(message.size());
    if (size > 0 && (data[0] & 1))
        capacity = data[0] * 97;  // also exercise small destination buffers
    int length = capacity;
    int type = handler->ValidatePacketSequence(reinterpret_cast<const char*>(data), static_cast<long>(size),
                                               message.data(), length);
    const unsigned char* body = data;
    size_t bodySize = size;
    if (type >= 0) {
        if (length < 0 || length > capacity)
            __builtin_trap();
        body = message.data();
        bodySize = static_cast<size_t>(length);
    }
    unsigned long sum = 0;
    ForEachPPCRecord(body, bodySize, [&](const PPCRecordView& r) {
        for (int32_t i = 0; i < r.valueLength; ++i)
            sum += r.value[i];
    });
    unsigned long c[7];
    CRawPPCMsg::AnalyseStream(body, bodySize, c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    CRawPPCMsg raw;
    raw.ReadFrom(body, bodySize);
    CMCUpdateMsg deep;
    deep.Parse(body, bodySize);
    CMCUpdateMsg shallow;
    shallow.SetShallowMode(true);
    if (shallow.Parse(body, bodySize)) {
        for (int i = 0; i < 7; ++i) {
            const unsigned char* p = shallow.GetArrayData(i);
            int32_t n = shallow.GetArrayLength(i);
            if (p && n > 0)
                sum += p[n - 1];
        }
    }
    return static_cast<int>(sum & 0);
}
