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

// Walks a received message (or, when it was not accepted, the packet itself) with every parser of the
// receive side.
void Walk(const unsigned char* body, size_t bodySize)
{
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
    volatile unsigned long sink = sum;  // keeps the walks from being optimised away
    (void)sink;
}

}  // namespace

// The input is the receiver's destination size (first byte: odd means a small buffer of that many
// times 97 bytes) and a series of packets, each a two-byte length (big-endian) and its bytes, all
// given to one receiver, so that fragments of one message can be reassembled. The receiver and its
// buffers belong to one input only.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    Handler handler;
    std::vector<unsigned char> message(PPCWire::kMaxFragments * PPCWire::kMaxPayload);
    const int capacity = (data[0] & 1) ? data[0] * 97 : static_cast<int>(message.size());
    size_t at = 1;
    while (at + 2 <= size) {
        const size_t announced = (static_cast<size_t>(data[at]) << 8) | data[at + 1];
        at += 2;
        const size_t take = announced < size - at ? announced : size - at;
        const uint8_t* packet = data + at;
        at += take;
        int length = capacity;
        const int type =
            handler.ValidatePacketSequence(reinterpret_cast<const char*>(packet), static_cast<long>(take), message.data(), length);
        if (type >= 0) {
            if (length < 0 || length > capacity)
                __builtin_trap();
            Walk(message.data(), static_cast<size_t>(length));
        } else {
            Walk(packet, take);
        }
    }
    return 0;
}
