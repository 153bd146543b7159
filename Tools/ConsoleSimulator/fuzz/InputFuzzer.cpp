// Fuzz target of the console simulator's input: PPC datagrams as its receive loop hands them on
// (packet validation, reassembly, record walking, each record checked and applied to its store) and
// command lines as it reads them from standard input (set, print, device, publish-generations,
// stats: the address and value texts).
//
// The input: a series of items, each a kind byte, a two-byte length (big-endian) and its bytes; an
// even kind is a datagram, an odd one a command line.
//
// One simulator serves every input: starting one builds its store (the scope masks cost
// milliseconds) and its shared memory. Before every input its reassembly is emptied and its store's
// arrays are put back to their state after start-up, so no input sees another's packets or values.
// Its socket is bound on loopback and nothing is sent to it; the target refuses to run where any
// interface but the loopback is present (scripts/fuzz.sh runs every target inside a private
// network namespace).
#include "BMAContainer.h"
#include "Commands.h"
#include "ConsoleSimulator.h"
#include "PrivateNetwork.h"
#include "TestSupport.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

struct ConsoleSimulatorFuzzAccess {
    static void Datagram(CConsoleSimulator& sim, const unsigned char* data, long length)
    {
        std::lock_guard<std::mutex> lock(sim.m_StateLock);
        sim.HandleDatagram(data, length);
    }
    static void Reset(CConsoleSimulator& sim, const std::vector<std::vector<unsigned char>>& initial)
    {
        std::lock_guard<std::mutex> lock(sim.m_StateLock);
        sim.m_Receiver.ClearPPCBuffer();
        for (int m = 0; m < canNumMessageTypes; ++m) {
            void* cells;
            long bytes;
            sim.m_pStore->GetMessageMemory(static_cast<tagenPPCMessageType>(m), cells, bytes);
            std::memcpy(cells, initial[static_cast<size_t>(m)].data(), static_cast<size_t>(bytes));
        }
    }
    static std::vector<std::vector<unsigned char>> Arrays(CConsoleSimulator& sim)
    {
        std::lock_guard<std::mutex> lock(sim.m_StateLock);
        std::vector<std::vector<unsigned char>> arrays;
        for (int m = 0; m < canNumMessageTypes; ++m) {
            void* cells;
            long bytes;
            sim.m_pStore->GetMessageMemory(static_cast<tagenPPCMessageType>(m), cells, bytes);
            arrays.emplace_back(static_cast<const unsigned char*>(cells), static_cast<const unsigned char*>(cells) + bytes);
        }
        return arrays;
    }
};

namespace {

struct Simulator {
    testsupport::ShmScope shm;
    CConsoleSimulator sim;
    std::vector<std::vector<unsigned char>> initial;
    Simulator()
    {
        CConsoleSimulator::Options options;
        options.port = 0;
        if (!sim.Start(options)) {
            std::fprintf(stderr, "ConsoleSimulatorInputFuzzer: the simulator did not start\n");
            std::abort();
        }
        initial = ConsoleSimulatorFuzzAccess::Arrays(sim);
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!testsupport::OnlyLoopbackInterfaces()) {
        std::fprintf(stderr, "ConsoleSimulatorInputFuzzer: refusing to run outside a private network namespace\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The replay driver of ordinary builds has no initialiser of its own.
    static const int checked = LLVMFuzzerInitialize(nullptr, nullptr);
    (void)checked;
    static Simulator s_simulator;
    CConsoleSimulator& sim = s_simulator.sim;
    ConsoleSimulatorFuzzAccess::Reset(sim, s_simulator.initial);
    size_t at = 0;
    while (at + 3 <= size) {
        const uint8_t kind = data[at];
        const size_t announced = (static_cast<size_t>(data[at + 1]) << 8) | data[at + 2];
        at += 3;
        const size_t take = announced < size - at ? announced : size - at;
        if (kind & 1) {
            const std::vector<std::string> words = SplitCommand(std::string(reinterpret_cast<const char*>(data + at), take));
            // Each generation is a publish of the whole store: a few keep an input cheap.
            const bool costly = !words.empty() && words[0] == "publish-generations" && words.size() == 3 &&
                                std::strtol(words[2].c_str(), nullptr, 10) > 4;
            if (!costly)
                (void)RunSimulatorCommand(sim, words);
        } else {
            ConsoleSimulatorFuzzAccess::Datagram(sim, data + at, static_cast<long>(take));
        }
        at += take;
    }
    return 0;
}
