// Log-call throughput from several threads while the flush thread writes, rotates and deletes
// archives with the programs' own limits (1 MiB files, 10 MiB folder, 2,048-byte messages, 200 of
// them). Reports log calls per second, lines delivered to the archive per second, the lines lost to
// a full pool, and the latency of single calls (99th and 99.9th percentiles and the slowest).
// The "StalledDisk" case blocks the flush thread completely (its file is a FIFO nobody reads) to
// show that callers still never wait for the disk.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ArchiveManager.h"
#include "Log.h"

using Logging::CLog;

namespace
{
CLog* g_pLog = nullptr;
std::string g_folder;
std::string g_fifo;
std::thread g_drain;
std::mutex g_latencyMutex;
std::vector<uint32_t> g_latencies;
std::atomic<int> g_threadsDone{0};
std::chrono::steady_clock::time_point g_start;

std::string MakeFolder()
{
    const char* base = getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/peltoset-logbench-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return mkdtemp(buffer.data()) ? buffer.data() : "/tmp";
}

void RemoveFolder(const std::string& folder)
{
    std::string cmd = "rm -rf '" + folder + "'";
    if (system(cmd.c_str()) != 0)
        return;
}

double Percentile(const std::vector<uint32_t>& sorted, double p)
{
    if (sorted.empty())
        return 0.0;
    size_t index = std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size())));
    return sorted[index] / 1000.0;
}

void RunLogCalls(benchmark::State& state, bool stalled)
{
    if (state.thread_index() == 0)
    {
        g_folder = MakeFolder();
        g_latencies.clear();
        g_threadsDone = 0;
        if (stalled)
        {
            g_fifo = g_folder + "/" + Logging::CArchiveManager::MakeRunStamp(CLog::Now()) + "00000 Bench.txt";
            mkfifo(g_fifo.c_str(), 0600);
        }
        g_pLog = new CLog(g_folder, "Bench", 1048576, 10485760, 2048, 20, 1, 10);
    }
    int64_t index = 0;
    const int thread = state.thread_index();
    std::vector<uint32_t> latencies;
    latencies.reserve(1 << 20);
    bool first = true;
    for (auto _ : state)
    {
        if (first && thread == 0)
            g_start = std::chrono::steady_clock::now();
        first = false;
        auto start = std::chrono::steady_clock::now();
        g_pLog->LogInformation("[CBenchmark::Run] thread %d line %lld value %f text %s", thread,
                               static_cast<long long>(index), index * 0.5, "some words of a typical log line");
        int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
        latencies.push_back(static_cast<uint32_t>(std::min<int64_t>(ns, UINT32_MAX)));
        ++index;
    }
    auto end = std::chrono::steady_clock::now();
    state.SetItemsProcessed(state.iterations());
    {
        std::lock_guard<std::mutex> lock(g_latencyMutex);
        g_latencies.insert(g_latencies.end(), latencies.begin(), latencies.end());
    }
    ++g_threadsDone;
    if (thread == 0)
    {
        while (g_threadsDone.load() < state.threads())
            std::this_thread::yield();
        std::sort(g_latencies.begin(), g_latencies.end());
        const double calls = static_cast<double>(g_latencies.size());
        const double lost = static_cast<double>(g_pLog->GetLostLineCount());
        const double seconds = std::chrono::duration<double>(end - g_start).count();
        state.counters["written_per_s"] = benchmark::Counter(seconds > 0 ? (calls - lost) / seconds : 0.0);
        state.counters["lost_pct"] = benchmark::Counter(calls > 0 ? 100.0 * lost / calls : 0.0);
        state.counters["p99_us"] = benchmark::Counter(Percentile(g_latencies, 0.99));
        state.counters["p999_us"] = benchmark::Counter(Percentile(g_latencies, 0.999));
        state.counters["max_us"] = benchmark::Counter(g_latencies.empty() ? 0.0 : g_latencies.back() / 1000.0);
        if (stalled)
        {
            // Let the flush thread go: read the FIFO to its end.
            g_drain = std::thread([] {
                int fd = open(g_fifo.c_str(), O_RDONLY);
                char chunk[65536];
                while (fd >= 0 && read(fd, chunk, sizeof chunk) > 0)
                {
                }
                if (fd >= 0)
                    close(fd);
            });
        }
        delete g_pLog;
        g_pLog = nullptr;
        if (g_drain.joinable())
            g_drain.join();
        RemoveFolder(g_folder);
    }
}

void BM_LogCallsWhileArchiving(benchmark::State& state)
{
    RunLogCalls(state, false);
}
void BM_LogCallsStalledDisk(benchmark::State& state)
{
    RunLogCalls(state, true);
}
}  // namespace

BENCHMARK(BM_LogCallsWhileArchiving)->Threads(1)->Threads(4)->Threads(8)->UseRealTime();
BENCHMARK(BM_LogCallsStalledDisk)->Threads(4)->UseRealTime();

// Lost lines print their notice on the console by design: keep that out of the report.
int main(int argc, char** argv)
{
    int realOut = dup(1);
    int devNull = open("/dev/null", O_WRONLY);
    if (realOut < 0 || devNull < 0)
        return 1;
    std::ofstream out("/proc/self/fd/" + std::to_string(realOut), std::ios::app);
    dup2(devNull, 1);
    dup2(devNull, 2);
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    reporter.SetOutputStream(&out);
    reporter.SetErrorStream(&out);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
