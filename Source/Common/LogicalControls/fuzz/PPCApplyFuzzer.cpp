// Fuzz target of applying received PPC updates to the store: packets reach the store's own receive
// side (packet validation, reassembly into its two caches, update parsing), the receive side hands
// each new update to the store, which copies the arrays whose sizes match its own, and parameters
// are then read back as the screens read them.
//
// The input: a flag byte, then
//  - raw (flag bit 0 clear): a series of packets, each a two-byte length (big-endian) and its
//    bytes, every one followed by an apply;
//  - shaped (flag bit 0 set): an update of the type in the next byte (0 all arrays, 1 surface,
//    2 rotary, other values as they come) whose arrays have the store's own sizes (flag bit 2: one
//    array, chosen by the next byte, one byte short), filled with the rest of the input repeated,
//    cut into packets of the largest payload and sent in order (flag bit 1: last packet first).
// Afterwards parameters at addresses taken from the input's last bytes are read back.
//
// The receive side (its caches and reassembly) belongs to one input only. The store is built once:
// its construction (the scope masks) costs milliseconds, and applying and reading touch only its
// seven parameter arrays, which are put back to their state after construction before every input.
#include "BMAContainer.h"
#include "ParameterAddressing.h"
#include "RawPPCMsg.h"
#include "TestSupport.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The receive side of PPC updates, handing each new update to the store.
class Receiver : public CClientMsgHandler {
public:
    explicit Receiver(CBMAContainer& store) : CClientMsgHandler(true), m_store(store) {}
    int ProcessMCUpdate(const CMCUpdateMsg& msg) override { return m_store.ProcessMCUpdate(msg); }

private:
    CBMAContainer& m_store;
};

// The store of every input, and the image of its arrays as constructed.
struct Store {
    testsupport::ShmScope shm;
    CBMAContainer store;
    std::vector<std::vector<unsigned char>> initial;
    Store()
    {
        for (int m = 0; m < canNumMessageTypes; ++m) {
            void* cells;
            long bytes;
            store.GetMessageMemory(static_cast<tagenPPCMessageType>(m), cells, bytes);
            initial.emplace_back(static_cast<const unsigned char*>(cells), static_cast<const unsigned char*>(cells) + bytes);
        }
    }
    CBMAContainer& Reset()
    {
        for (int m = 0; m < canNumMessageTypes; ++m) {
            void* cells;
            long bytes;
            store.GetMessageMemory(static_cast<tagenPPCMessageType>(m), cells, bytes);
            std::memcpy(cells, initial[static_cast<size_t>(m)].data(), static_cast<size_t>(bytes));
        }
        return store;
    }
};

void Apply(Receiver& receiver, const unsigned char* packet, size_t length)
{
    const ZevSocketIO::CIPString sender("127.0.0.1");
    receiver.OnReceivedData(reinterpret_cast<char*>(const_cast<unsigned char*>(packet)), static_cast<long>(length), sender);
    // The receive side's apply step: each cache with a new update goes to the store.
    receiver.UpdateZAR();
}

std::vector<unsigned char> ShapedUpdate(const uint8_t* data, size_t size, CBMAContainer& store)
{
    const int32_t type = size > 1 ? data[1] : 0;
    const int shortArray = (data[0] & 4) && size > 2 ? data[2] % 7 : -1;
    const uint8_t* fill = size > 3 ? data + 3 : data;
    const size_t fillSize = size > 3 ? size - 3 : size;
    std::vector<unsigned char> update(PPCWire::kUpdateHeaderSize, 0);
    PPCWire::PutU32(update.data(), 1);
    PPCWire::PutI32(update.data() + 9, type);
    int first = 0, last = 6;
    CMCUpdateMsg::Range(type, first, last);
    size_t at = 0;
    for (int m = first; m <= last; ++m) {
        void* cells;
        long bytes;
        store.GetMessageMemory(static_cast<tagenPPCMessageType>(m), cells, bytes);
        if (m == shortArray && bytes > 0)
            --bytes;
        unsigned char length[4];
        PPCWire::PutI32(length, static_cast<int32_t>(bytes));
        update.insert(update.end(), length, length + 4);
        for (long i = 0; i < bytes; ++i, ++at)
            update.push_back(fill[at % fillSize]);
    }
    PPCWire::PutI32(update.data() + 13, static_cast<int32_t>(update.size() - PPCWire::kUpdateHeaderSize));
    return update;
}

void SendShaped(Receiver& receiver, const std::vector<unsigned char>& update, bool lastFirst)
{
    const size_t count = (update.size() + PPCWire::kMaxPayload - 1) / PPCWire::kMaxPayload;
    std::vector<std::vector<unsigned char>> packets;
    for (size_t n = 0; n < count; ++n) {
        const size_t from = n * PPCWire::kMaxPayload;
        const size_t take = update.size() - from < PPCWire::kMaxPayload ? update.size() - from : PPCWire::kMaxPayload;
        std::vector<unsigned char> packet(PPCWire::kPacketHeaderSize + take);
        PPCPacketHeader header;
        header.type = 0;
        header.messageID = 7;
        header.number = static_cast<uint32_t>(n + 1);
        header.count = static_cast<uint32_t>(count);
        header.dataLength = static_cast<uint32_t>(take);
        header.Write(packet.data());
        std::memcpy(packet.data() + PPCWire::kPacketHeaderSize, update.data() + from, take);
        packets.push_back(std::move(packet));
    }
    if (lastFirst && packets.size() > 1)
        std::swap(packets.front(), packets.back());
    for (const auto& packet : packets)
        Apply(receiver, packet.data(), packet.size());
}

// Reads parameters back at addresses taken from the input, the way the screens read them.
void ReadBack(CBMAContainer& store, const uint8_t* data, size_t size)
{
    volatile unsigned long sink = 0;
    for (size_t at = 0; at + 5 <= size && at < 5 * 16; at += 5) {
        const int type = data[at] % canNumMessageTypes;
        const int pt = data[at + 1] % 51;
        const int path = data[at + 2];
        const int param = (data[at + 3] << 8 | data[at + 4]) % 1024;
        // The common parameter types, at addresses the screens use (valid ones).
        const int common = param % canNumCommonParamTypes;
        if (pt < canNumPathTypes && canCommonParamTypesTable[common][pt] != -1 &&
            ParameterAddressing::IsValidAddress(caCommonParamTypeToMessageType[common], pt, path, canCommonParamTypesTable[common][pt]))
            sink = sink + static_cast<unsigned long>(store.GetCommonParamTypePPC(static_cast<tagenVirtualPathType>(pt), path,
                                                                                  static_cast<enCommonParamTypes>(common)));
        if (!ParameterAddressing::IsValidAddress(type, pt, path, param))
            continue;
        const auto t = static_cast<tagenPPCMessageType>(type);
        const auto p = static_cast<tagenVirtualPathType>(pt);
        switch (t) {
        case enPPCStringMessage: {
            ZevGConsoleString s{};
            store.GetPPC(t, p, path, param, s);
            // A console string fills its 13 bytes without a terminator when it is that long.
            sink = sink + strnlen(s.m_szString, sizeof s.m_szString);
            break;
        }
        case enPPCRotaryMessage:
        case enPPCFaderMessage: {
            float f = 0;
            store.GetPPC(t, p, path, param, f);
            sink = sink + (f > 0.5f);
            break;
        }
        case enPPCMeterMessage: {
            unsigned char b = 0;
            store.GetPPC(t, p, path, param, b);
            sink = sink + b;
            break;
        }
        default: {
            int v = 0;
            store.GetPPC(t, p, path, param, v);
            sink = sink + static_cast<unsigned long>(v);
            break;
        }
        }
    }
    (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static Store s_store;
    CBMAContainer& store = s_store.Reset();
    Receiver receiver(store);
    if (data[0] & 1) {
        SendShaped(receiver, ShapedUpdate(data, size, store), (data[0] & 2) != 0);
    } else {
        size_t at = 1;
        while (at + 2 <= size) {
            const size_t announced = (static_cast<size_t>(data[at]) << 8) | data[at + 1];
            at += 2;
            const size_t take = announced < size - at ? announced : size - at;
            Apply(receiver, data + at, take);
            at += take;
        }
    }
    const size_t tail = size > 80 ? 80 : size;
    ReadBack(store, data + size - tail, tail);
    return 0;
}
