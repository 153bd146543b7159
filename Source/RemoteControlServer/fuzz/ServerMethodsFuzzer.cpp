// Fuzz target of the server's real address space and methods: datagrams from outside reach the
// PPC parameter methods (per-path and legacy), subscriptions (the host, port and channel read from
// addresses), the quick subscriptions and the admin and info methods of a whole server, which
// answers on loopback and sends its PPC packets to the console's group; then the update run sends
// the new subscriptions their values. That group is reached only inside a private network
// namespace: the target refuses to run where any interface but the loopback is present
// (scripts/fuzz.sh runs every target inside one).
//
// The input is a series of datagrams, each a byte choosing the client's port (low three bits: 0-3
// ports 24100-24103, 4 the legacy reply port, 5 the legacy request port, 6-7 as 2-3), a two-byte
// length (big-endian) and the datagram.
//
// One server serves every input: building its address space (a quarter of a million methods) takes
// far longer than any input. An input changes only its subscriptions, the debug and sync switches
// and the time of its last update run; after every input the subscriptions are removed and the
// switches put back, and the server's clock moves on by more than the window in which a finished
// update run counts as running, so each input meets the server as built. The store is filled from
// one published image of the console state, copied again by every update run.
//
// Every datagram the server sends to a client must be one it could send: a whole OSC packet that
// decodes, within a UDP datagram.
#include "PrivateNetwork.h"
#include "ServerSupport.h"
#include "SharedMemoryComms.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The server's clock: each input gets a second of its own.
double g_fuzzClock = 1000.0;
double FuzzClock() { return g_fuzzClock; }

// Checks what the server sends, then sends it as the server would.
class CheckedServer : public PPCOscServer {
public:
    CheckedServer() : PPCOscServer(servertest::TestPorts()) {}
    using OscServer::NetworkSend;
    void NetworkSend(const char* data, int length, const OscNetAddress& to) override
    {
        std::vector<std::unique_ptr<WOscMessage>> messages;
        std::string error;
        if (length <= 0 || length > 65507 ||
            !OscReadPacket(reinterpret_cast<const uint8_t*>(data), static_cast<size_t>(length), messages, error) ||
            messages.empty()) {
            std::fprintf(stderr, "ServerMethodsFuzzer: the server sent %d bytes that are no OSC packet (%s)\n", length,
                         error.c_str());
            std::abort();
        }
        OscServer::NetworkSend(data, length, to);
    }
};

struct Server {
    testsupport::ShmScope shm;
    SharedMemoryComms* producer = nullptr;
    CheckedServer server;
    Server()
    {
        PPCSubscriptionManager::st_pfnTime = FuzzClock;
        if (server.NetworkInit() != 0) {
            std::fprintf(stderr, "ServerMethodsFuzzer: the server's sockets could not be opened\n");
            std::abort();
        }
        // Publish one image of the console state (the process's one shared memory instance is the
        // server's own), so that update runs have values to send.
        producer = SharedMemoryComms::GetInstance(server.GetReader().GetTotalSize());
        void* address = nullptr;
        unsigned long length = 0;
        if (!producer || producer->SetBufferID(0) != 0 || !producer->WriteLock(address, length)) {
            std::fprintf(stderr, "ServerMethodsFuzzer: the console state could not be published\n");
            std::abort();
        }
        producer->BroadcastSharedBufferID();
        unsigned char* bytes = static_cast<unsigned char*>(address);
        for (unsigned long i = 0; i < length; ++i)
            bytes[i] = static_cast<unsigned char>((i * 37u + i / 251u) & 0xFF);
        producer->Unlock();
        Reset();
    }
    ~Server() { SharedMemoryComms::FreeInstance(producer); }
    // The state every input starts from.
    void Reset()
    {
        PPCSubscriptionManager& reader = server.GetReader();
        for (const auto& client : reader.GetClientsAndSubscriptionCounts())
            reader.RemoveAllSubscriptions(client.first);
        reader.SetSyncModeEnabled(false);
        g_bDebugMode = false;
        g_fuzzClock += 1.0;
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!testsupport::OnlyLoopbackInterfaces()) {
        std::fprintf(stderr, "ServerMethodsFuzzer: refusing to run outside a private network namespace\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The replay driver of ordinary builds has no initialiser of its own.
    static const int checked = LLVMFuzzerInitialize(nullptr, nullptr);
    (void)checked;
    static Server s_server;
    CheckedServer& server = s_server.server;
    const uint16_t outLegacy = server.GetPorts().outLegacy, inLegacy = server.GetPorts().inLegacy;
    size_t at = 0;
    while (at + 3 <= size) {
        const unsigned choice = data[at] & 7;
        const uint16_t port = choice == 4   ? outLegacy
                              : choice == 5 ? inLegacy
                                            : static_cast<uint16_t>(24100 + (choice & 3));
        const OscNetAddress from("127.0.0.1", port);
        const size_t announced = (static_cast<size_t>(data[at + 1]) << 8) | data[at + 2];
        at += 3;
        const size_t take = announced < size - at ? announced : size - at;
        server.NetworkReceive(reinterpret_cast<const char*>(data + at), static_cast<int>(take), &from);
        at += take;
    }
    // What the datagrams started (update runs of new subscriptions, value queries) runs to its end.
    if (!server.GetReader().ProcessMCUpdate()) {
        std::fprintf(stderr, "ServerMethodsFuzzer: the published console state could not be read\n");
        std::abort();
    }
    server.GetReader().UpdateSubscribers();
    s_server.Reset();
    return 0;
}
