// SendAll of a 10,000-change burst to the console simulator on loopback, and the cost of one
// UpdateZAR (a 408,575-byte copy under the shared lock) against a plain memcpy of the same size.
#include "BMAContainer.h"
#include "SharedMemoryComms.h"
#include "SharedParameterLayout.h"
#include "../tests/TestSupport.h"
#include "SimulatorProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <thread>
#include <vector>

#ifndef CONSOLESIM_PATH
#define CONSOLESIM_PATH "consolesim"
#endif

namespace {

struct Stats {
    unsigned long long datagrams = 0, records = 0;
};

Stats ReadStats(testsupport::SimulatorProcess& sim)
{
    Stats s;
    std::string line = sim.Ask("stats");
    std::sscanf(line.c_str(), "STATS datagrams %llu records %llu", &s.datagrams, &s.records);
    return s;
}

void BM_SendAllBurst10000(benchmark::State& state)
{
    testsupport::ShmScope shm;
    testsupport::SimulatorProcess sim;
    if (!sim.Start(CONSOLESIM_PATH, shm.prefix)) {
        state.SkipWithError("console simulator did not start");
        return;
    }
    CBMAContainer store;
    store.InitialiseClient(CClientMsgHandler::kEditorLocalPort, nullptr, nullptr, nullptr);
    store.SetRemoteAddress("127.0.0.1", 0, static_cast<int>(sim.port()));
    store.SetWriteLocally(false);
    unsigned long long sent = 0;
    Stats start = ReadStats(sim);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 10000; ++i)
            store.SetPPC(enPPCRotaryMessage, enVirtualMicInputs, (i / 280) % 144, i % 280, static_cast<float>(i),
                         false, false);
        state.ResumeTiming();
        store.SendAll();
        sent += 10000;
        state.PauseTiming();
        // Let the simulator take the burst before the next one.
        Stats now;
        for (int tries = 0; tries < 200; ++tries) {
            now = ReadStats(sim);
            if (now.records - start.records >= sent)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        state.ResumeTiming();
    }
    Stats end = ReadStats(sim);
    state.counters["changes_sent"] = static_cast<double>(sent);
    state.counters["datagrams_received"] = static_cast<double>(end.datagrams - start.datagrams);
    state.counters["records_received"] = static_cast<double>(end.records - start.records);
    state.counters["records_lost"] = static_cast<double>(sent - (end.records - start.records));
    state.counters["datagrams_per_burst"] =
        static_cast<double>(end.datagrams - start.datagrams) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SendAllBurst10000)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_UpdateZAR(benchmark::State& state)
{
    testsupport::ShmScope shm;
    testsupport::SimulatorProcess sim;
    if (!sim.Start(CONSOLESIM_PATH, shm.prefix)) {
        state.SkipWithError("console simulator did not start");
        return;
    }
    CBMAContainer store;
    if (store.UpdateZAR() != 0) {
        state.SkipWithError("no shared memory");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(store.UpdateZAR());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * SharedParameterLayout::kTotalSize);
}
BENCHMARK(BM_UpdateZAR)->Unit(benchmark::kMicrosecond);

void BM_PlainMemcpy408575(benchmark::State& state)
{
    std::vector<unsigned char> from(SharedParameterLayout::kTotalSize, 1), to(SharedParameterLayout::kTotalSize);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * SharedParameterLayout::kTotalSize);
}
BENCHMARK(BM_PlainMemcpy408575)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
