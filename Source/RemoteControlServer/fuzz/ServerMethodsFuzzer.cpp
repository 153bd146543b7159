// Fuzz target of the server's real address space and methods: datagrams from outside reach the
// PPC parameter methods, subscriptions (the host, port and channel read from addresses) and the
// admin and info methods of a whole server, which answers on loopback and sends its PPC packets to
// the console's group. That group is reached only inside a private network namespace: the target
// refuses to run where any interface but the loopback is present (scripts/fuzz.sh runs every
// target inside one).
//
// The input is a series of datagrams, each a byte choosing one of four client ports, a two-byte
// length (big-endian) and the datagram. The server, its store and its subscriptions belong to one
// input only.
#include "PrivateNetwork.h"
#include "ServerSupport.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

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
    testsupport::ShmScope shm;
    servertest::CaptureServer server;
    server.GetReader().SetSyncModeEnabled(false);
    if (server.NetworkInit() != 0)
        return 0;
    size_t at = 0;
    while (at + 3 <= size) {
        const OscNetAddress from("127.0.0.1", static_cast<unsigned short>(24100 + (data[at] & 3)));
        const size_t announced = (static_cast<size_t>(data[at + 1]) << 8) | data[at + 2];
        at += 3;
        const size_t take = announced < size - at ? announced : size - at;
        server.NetworkReceive(reinterpret_cast<const char*>(data + at), static_cast<int>(take), &from);
        at += take;
    }
    // What the datagrams started (update runs of new subscriptions) runs to its end.
    server.Update();
    return 0;
}
