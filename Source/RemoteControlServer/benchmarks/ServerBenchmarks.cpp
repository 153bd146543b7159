// Figures of the remote-control server under load, measured inside a private network namespace
// that the program creates for itself (nothing leaves the machine):
//   - /info round trips of the program peltoserver beside two plain OSC servers run in the same way:
//     a C server on liblo's lo_server and a minimal Python socket server (p50, p99, ratios);
//   - /info round trips of a polite client while another client sends wildcard sets at full rate;
//   - the memory that subscriptions take at the cap on all clients' subscriptions;
//   - address tree build time and the resident memory it takes;
//   - update runs with the console simulator publishing at 50 Hz and 8 clients, each holding 1,000
//     single subscriptions, a strip set and a meter set: run time p50/p99 and publish-to-last-
//     datagram latency p99;
//   - OSC-to-PPC forwarding of 20,000 fader sets per second, beside a plain UDP forwarder carrying
//     the same traffic, with the packets that reached the console's group counted.
// Arguments: the sections to run (info, flood, memory, tree, updates, forwarding; all by default),
// and --peltoserver=PATH to measure another build of the program.
#include "LogicalControls/ParameterNames.h"
#include "PrivateNetwork.h"
#include "ServerSupport.h"


#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

using namespace servertest;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kInsideMarker = "REMOTECONTROLSERVER_BENCH_NETNS";

long ResidentKiB()
{
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double Percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

int BindUdp(const char* host, uint16_t port, bool reuse)
{
    int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    int on = 1, size = 8 * 1024 * 1024;
    if (reuse)
        setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(s, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, host, &a.sin_addr);
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

void SendTo(int s, const WOscMessage& m, uint16_t port)
{
    sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
    ::sendto(s, m.GetBuffer(), static_cast<size_t>(m.GetBufferLen()), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
}

// Counts datagrams arriving at the console's group until stopped.
struct GroupCounter {
    GroupReceiver receiver;
    std::atomic<uint64_t> count{0};
    std::atomic<bool> stop{false};
    std::thread thread;
    void Start()
    {
        thread = std::thread([this] {
            while (!stop.load())
                if (!receiver.Next(50).empty())
                    ++count;
        });
    }
    void Stop()
    {
        stop = true;
        thread.join();
    }
};

// A program run beside the benchmark, its output to /dev/null or a pipe, ended with SIGTERM.
class Peer {
public:
    ~Peer() { Stop(); }
    // With `ready`, waits (at most 10 s) for the program to print a line starting "READY".
    bool Start(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment, bool ready)
    {
        int out[2] = {-1, -1};
        if (ready && ::pipe(out) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (ready)
            posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        else
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> environment = extraEnvironment;
        for (char** e = environ; *e; ++e)
            environment.push_back(*e);
        std::vector<char*> argv, envp;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const auto& e : environment)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        const int rc = posix_spawnp(&m_pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (!ready)
            return rc == 0;
        ::close(out[1]);
        bool seen = false;
        std::string text;
        auto deadline = Clock::now() + std::chrono::seconds(10);
        while (rc == 0 && !seen && Clock::now() < deadline) {
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            char chunk[256];
            ssize_t n = ::read(out[0], chunk, sizeof chunk);
            if (n <= 0)
                break;
            text.append(chunk, static_cast<size_t>(n));
            seen = text.find("READY") != std::string::npos;
        }
        ::close(out[0]);
        if (rc != 0)
            m_pid = -1;
        return seen;
    }
    void Stop()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 300; ++i) {
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
};

// Round trips of sequential /info requests to a port, in microseconds (the first 200 not counted);
// a request without an answer within a second is counted in `lost`.
std::vector<double> InfoRoundTrips(uint16_t port, int count, int* lost = nullptr, int pauseMs = 0)
{
    int s = BindUdp("127.0.0.1", 0, false);
    WOscMessage info("/info");
    std::vector<double> microseconds;
    char buffer[2048];
    for (int i = 0; i < count + 200; ++i) {
        while (::recv(s, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
        }
        auto start = Clock::now();
        SendTo(s, info, port);
        pollfd p{s, POLLIN, 0};
        const bool answered = ::poll(&p, 1, 1000) == 1 && ::recv(s, buffer, sizeof buffer, 0) > 0;
        if (i >= 200) {
            if (answered)
                microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            else if (lost)
                ++*lost;
        }
        if (pauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    ::close(s);
    return microseconds;
}

// Whether a port answers /info within a few seconds.
bool Answers(uint16_t port)
{
    for (int i = 0; i < 50; ++i) {
        int lost = 0;
        int s = BindUdp("127.0.0.1", 0, false);
        SendTo(s, WOscMessage("/info"), port);
        pollfd p{s, POLLIN, 0};
        const bool answered = ::poll(&p, 1, 100) == 1;
        ::close(s);
        (void)lost;
        if (answered)
            return true;
    }
    return false;
}

struct Programs {
    std::string peltoserver = PELTOSERVER_PATH;
    std::string home;  // the server's log and settings folders
    std::string shmPrefix;
};

bool StartServer(Peer& server, const Programs& programs)
{
    if (!server.Start({programs.peltoserver}, {"XDG_STATE_HOME=" + programs.home + "/state",
                                              "XDG_CONFIG_HOME=" + programs.home + "/config",
                                              "PELTOSET_SHM_PREFIX=" + programs.shmPrefix},
                      false))
        return false;
    return Answers(OscServer::DefaultPortIn);
}

void InfoRoundTripsBeside(const Programs& programs)
{
    const uint16_t libloPort = 10012, pythonPort = 10022;
    Peer server, liblo, python;
    if (!StartServer(server, programs) || !liblo.Start({LIBLO_INFO_SERVER_PATH, std::to_string(libloPort)}, {}, true) ||
        !python.Start({"python3", INFO_SERVER_SCRIPT, std::to_string(pythonPort)}, {}, true)) {
        std::printf("/info round trips: a server did not start\n");
        return;
    }
    const int count = 2000;
    // Interleaved in rounds, so that a change of machine load touches all three alike.
    std::vector<double> ours, lo, py;
    for (int round = 0; round < 4; ++round) {
        auto a = InfoRoundTrips(OscServer::DefaultPortIn, count / 4);
        auto b = InfoRoundTrips(libloPort, count / 4);
        auto c = InfoRoundTrips(pythonPort, count / 4);
        ours.insert(ours.end(), a.begin(), a.end());
        lo.insert(lo.end(), b.begin(), b.end());
        py.insert(py.end(), c.begin(), c.end());
    }
    const double p50 = Percentile(ours, 0.5), p99 = Percentile(ours, 0.99);
    const double lo50 = Percentile(lo, 0.5), lo99 = Percentile(lo, 0.99);
    const double py50 = Percentile(py, 0.5), py99 = Percentile(py, 0.99);
    std::printf("/info round trip, %d sequential requests each (microseconds):\n", count);
    std::printf("  peltoserver            p50 %8.1f  p99 %8.1f\n", p50, p99);
    std::printf("  liblo lo_server (C)    p50 %8.1f  p99 %8.1f\n", lo50, lo99);
    std::printf("  Python socket server   p50 %8.1f  p99 %8.1f\n", py50, py99);
    std::printf("  peltoserver / liblo:   p50 %.2fx  p99 %.2fx\n", p50 / lo50, p99 / lo99);
    std::printf("  peltoserver / Python:  p50 %.2fx  p99 %.2fx\n", p50 / py50, p99 / py99);
}

void InfoUnderWildcardFlood(const Programs& programs)
{
    Peer server;
    if (!StartServer(server, programs)) {
        std::printf("/info under a wildcard flood: the server did not start\n");
        return;
    }
    int quietLost = 0;
    const auto quiet = InfoRoundTrips(OscServer::DefaultPortIn, 300, &quietLost, 10);
    std::atomic<bool> stop{false};
    std::atomic<uint64_t> sets{0};
    std::thread flooder([&] {
        int s = BindUdp("127.0.0.1", 0, false);
        WOscMessage set("/enPPCSwitchMessage/enVirtualMicInputs/*/*");
        set.Add(int32_t(0));
        while (!stop.load()) {
            SendTo(s, set, OscServer::DefaultPortIn);
            ++sets;
        }
        ::close(s);
    });
    int lost = 0;
    auto start = Clock::now();
    const auto loaded = InfoRoundTrips(OscServer::DefaultPortIn, 300, &lost, 10);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    stop = true;
    flooder.join();
    std::printf("/info of a polite client, one request every 10 ms (milliseconds):\n");
    std::printf("  alone:                               p50 %7.3f  p99 %7.3f  max %7.3f  unanswered %d of %zu\n",
                Percentile(quiet, 0.5) / 1e3, Percentile(quiet, 0.99) / 1e3, Percentile(quiet, 1.0) / 1e3, quietLost,
                quiet.size() + static_cast<size_t>(quietLost));
    std::printf("  another client floods wildcard sets: p50 %7.3f  p99 %7.3f  max %7.3f  unanswered %d of %zu\n",
                Percentile(loaded, 0.5) / 1e3, Percentile(loaded, 0.99) / 1e3, Percentile(loaded, 1.0) / 1e3, lost,
                loaded.size() + static_cast<size_t>(lost));
    std::printf("  (%llu wildcard sets of 4,096 methods each sent in %.1f s, %.0f a second)\n",
                static_cast<unsigned long long>(sets.load()), seconds, static_cast<double>(sets.load()) / seconds);
}

void SubscriptionMemory()
{
    OscServerPorts ports;
    ports.in = 0;
    ports.inLegacy = 0;
    PPCOscServer server(ports);
    server.NetworkInit();
    SubscriptionManager& manager = server.GetSubscriptionManager();
    double runMs = 0;
    auto heap = [] {
        struct mallinfo2 m = mallinfo2();
        return static_cast<double>(m.uordblks + m.hblkhd) / 1048576.0;
    };
    auto fill = [&](const std::string& idStem, const std::string& address) {
        const double before = heap();
        for (size_t i = 0; i < SubscriptionManager::kMaxSubscriptionsTotal; ++i) {
            OscNetAddress client(("127.0.2." + std::to_string(i / SubscriptionManager::kMaxSubscriptionsPerClient + 1)).c_str(), 9000);
            manager.AddSubscription(client, address, idStem + std::to_string(i), -1);
        }
        const double used = heap() - before;
        const unsigned held = manager.GetAllSubscriptionsCount();
        auto start = Clock::now();
        server.GetReader().UpdateSubscribers();
        runMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        for (int c = 1; c <= 3; ++c)
            manager.RemoveAllSubscriptions(OscNetAddress(("127.0.2." + std::to_string(c)).c_str(), 9000));
        return std::make_pair(held, used);
    };
    auto shortIds = fill("s", "/enPPCFaderMessage/enVirtualMicInputs/enFaderLevel/3");
    const double shortRunMs = runMs;
    // The longest a 2,048-byte datagram carries: an id and an address of about 1,000 bytes each.
    auto longIds = fill(std::string(990, 'i'), "/enPPCFaderMessage/enVirtualMicInputs/enFaderLevel/3" + std::string(950, '/'));
    std::printf("subscriptions at the cap: %u with short ids take %.1f MiB, an update run %.1f ms; %u with the "
                "longest ids take %.1f MiB, an update run %.1f ms\n",
                shortIds.first, shortIds.second, shortRunMs, longIds.first, longIds.second, runMs);
}

void TreeBuild()
{
    long before = ResidentKiB();
    auto start = Clock::now();
    std::unique_ptr<PPCOscServer> server(new PPCOscServer());
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    long after = ResidentKiB();
    std::printf("address tree build: %.3f s (tree alone %.3f s), resident memory +%.1f MiB (process %.1f MiB), %zu methods, %zu containers\n",
                seconds, server->GetTreeBuildSeconds(), static_cast<double>(after - before) / 1024.0,
                static_cast<double>(after) / 1024.0, server->GetRootContainer().CountMethods(),
                server->GetRootContainer().CountContainers());
}

void UpdateRuns(testsupport::SimulatorProcess& sim)
{
    PPCOscServer server;
    if (server.Init(OscServer::NetworkMode::Static, "") != 0) {
        std::printf("update runs: the server could not open its ports\n");
        return;
    }
    // 8 clients at 127.0.0.2..9, each sending from the legacy receive port number (as quick
    // subscribers do) so that its strip and meter sets are taken.
    std::vector<int> clients;
    for (int c = 0; c < 8; ++c) {
        std::string host = "127.0.0." + std::to_string(c + 2);
        clients.push_back(BindUdp(host.c_str(), OscServer::DefaultPortInLegacy, true));
    }
    for (int c = 0; c < 8; ++c) {
        for (int i = 0; i < 1000; ++i) {
            WOscMessage m("/subscribe");
            m.Add("s" + std::to_string(i));
            m.Add("/enPPCRotaryMessage/enVirtualMicInputs/" + std::string(pachControlNames[1][1][i % 280]) + "/" +
                  std::to_string(i % 144));
            SendTo(clients[static_cast<size_t>(c)], m, OscServer::DefaultPortIn);
            if (i % 100 == 99) {
                server.CheckForPackets();
            }
        }
        WOscMessage strip("/quicksubscribe");
        strip.Add("strip");
        strip.Add("strip");
        strip.Add(int32_t(0));
        strip.Add(int32_t(47));
        strip.Add("enVirtualMicInputs");
        SendTo(clients[static_cast<size_t>(c)], strip, OscServer::DefaultPortIn);
        WOscMessage meter("/quicksubscribe");
        meter.Add("meter");
        meter.Add("meters");
        SendTo(clients[static_cast<size_t>(c)], meter, OscServer::DefaultPortIn);
        server.CheckForPackets();
    }
    server.CheckForPackets();
    std::printf("subscriptions held: %u\n", server.GetSubscriptionManager().GetAllSubscriptionsCount());

    std::atomic<bool> stop{false};
    std::atomic<uint64_t> received{0}, receivedBytes{0};
    std::thread receiver([&] {
        std::vector<pollfd> fds;
        for (int s : clients)
            fds.push_back({s, POLLIN, 0});
        char buffer[65536];
        while (!stop.load()) {
            if (::poll(fds.data(), fds.size(), 50) <= 0)
                continue;
            for (auto& p : fds) {
                if (!(p.revents & POLLIN))
                    continue;
                ssize_t n;
                while ((n = ::recv(p.fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) {
                    ++received;
                    receivedBytes += static_cast<uint64_t>(n);
                }
            }
        }
    });
    // The console publishes at 50 Hz.
    std::mutex publishLock;
    std::vector<Clock::time_point> publishTimes;
    std::thread publisher([&] {
        auto next = Clock::now();
        for (int g = 1; !stop.load(); ++g) {
            next += std::chrono::milliseconds(20);
            std::this_thread::sleep_until(next);
            auto t = Clock::now();
            sim.Ask("set enPPCFaderMessage enVirtualMicInputs 0 0 " + std::to_string(g));
            std::lock_guard<std::mutex> lock(publishLock);
            publishTimes.push_back(t);
        }
    });
    std::vector<double> runMs, latencyMs;
    PPCSubscriptionManager& reader = server.GetReader();
    auto end = Clock::now() + std::chrono::seconds(6);
    size_t consumed = 0;
    while (Clock::now() < end) {
        server.CheckForPackets();
        if (reader.GetNewData()) {
            auto t0 = Clock::now();
            reader.UpdateSubscribers();
            auto t1 = Clock::now();
            runMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            std::lock_guard<std::mutex> lock(publishLock);
            // The oldest publication not yet served is the one this run answers.
            if (consumed < publishTimes.size()) {
                latencyMs.push_back(std::chrono::duration<double, std::milli>(t1 - publishTimes.back()).count());
                consumed = publishTimes.size();
            }
        }
        timespec pause = {0, 5000000};
        nanosleep(&pause, nullptr);
    }
    stop = true;
    publisher.join();
    receiver.join();
    std::printf("update runs: %zu in 6 s; run time p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", runMs.size(),
                Percentile(runMs, 0.5), Percentile(runMs, 0.99), Percentile(runMs, 1.0));
    std::printf("publish to last datagram sent: p50 %.2f ms, p99 %.2f ms\n", Percentile(latencyMs, 0.5),
                Percentile(latencyMs, 0.99));
    std::printf("clients received %llu datagrams, %.1f MiB\n", static_cast<unsigned long long>(received.load()),
                static_cast<double>(receivedBytes.load()) / 1048576.0);
    for (int s : clients)
        ::close(s);
    server.Stop();
}

// Sends `count` fader sets at `rate` per second to the port; returns the seconds taken.
double Blast(uint16_t port, int count, int rate)
{
    int s = BindUdp("127.0.0.1", 0, false);
    WOscMessage m("/enPPCFaderMessage/enVirtualMicInputs/enFaderLevel/3");
    m.Add(0.5f);
    auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        if (i % 20 == 0)
            std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<long>(1e6 * i / rate)));
        SendTo(s, m, port);
    }
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    ::close(s);
    return seconds;
}

void Forwarding()
{
    const int count = 40000, rate = 20000;
    {
        PPCOscServer server;
        server.GetReader().SetSyncModeEnabled(false);  // no announcements among the counted packets
        if (server.Init(OscServer::NetworkMode::Static, "") != 0) {
            std::printf("forwarding: the server could not open its ports\n");
            return;
        }
        GroupCounter counter;
        counter.Start();
        std::atomic<bool> stop{false};
        std::thread loop([&] {
            while (!stop.load()) {
                server.Run();
                server.WaitForWork(5);  // as the program's main loop
            }
        });
        uint64_t before = PPCMethodBase::st_nPacketsSent;
        double seconds = Blast(OscServer::DefaultPortIn, count, rate);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop = true;
        loop.join();
        counter.Stop();
        std::printf("peltoserver forwarding: %d fader sets in %.2f s (%.0f/s); %llu PPC packets sent, %llu arrived at the group, %lld lost\n",
                    count, seconds, count / seconds,
                    static_cast<unsigned long long>(PPCMethodBase::st_nPacketsSent - before),
                    static_cast<unsigned long long>(counter.count.load()),
                    static_cast<long long>(count) - static_cast<long long>(counter.count.load()));
        server.Stop();
    }
    {
        // A plain UDP forwarder with the same traffic: each datagram becomes one 49-byte packet.
        int in = BindUdp("127.0.0.1", 24999, false);
        int out = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in group;
        PPCMethodBase::ConstructDestinationAddr(PPCMethodBase::kDestinationHost, PPCMethodBase::kDestinationPort, group);
        GroupCounter counter;
        counter.Start();
        std::atomic<bool> stop{false};
        std::thread loop([&] {
            char buffer[2048];
            uint8_t packet[64] = {0};
            while (!stop.load()) {
                pollfd p{in, POLLIN, 0};
                if (::poll(&p, 1, 50) <= 0)
                    continue;
                while (::recv(in, buffer, sizeof buffer, MSG_DONTWAIT) > 0)
                    ::sendto(out, packet, 49, 0, reinterpret_cast<sockaddr*>(&group), sizeof group);
            }
        });
        double seconds = Blast(24999, count, rate);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop = true;
        loop.join();
        counter.Stop();
        std::printf("plain UDP forwarder:    %d datagrams in %.2f s (%.0f/s); %llu arrived at the group, %lld lost\n", count,
                    seconds, count / seconds, static_cast<unsigned long long>(counter.count.load()),
                    static_cast<long long>(count) - static_cast<long long>(counter.count.load()));
        ::close(in);
        ::close(out);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (!testsupport::InsidePrivateNetwork(kInsideMarker)) {
        const std::string self = testsupport::SelfPath();
        if (self.empty())
            return 1;
        const int status =
            testsupport::RunSelfInPrivateNetwork(self, std::vector<std::string>(argv + 1, argv + argc), kInsideMarker, true);
        if (status != 0)
            std::printf("the benchmark needs a private network namespace (unshare -n); none was available\n");
        return status < 0 ? 1 : status;
    }
    Programs programs;
    std::set<std::string> sections;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--peltoserver=", 0) == 0)
            programs.peltoserver = arg.substr(14);
        else
            sections.insert(arg);
    }
    auto wanted = [&](const char* name) { return sections.empty() || sections.count(name) > 0; };
    // Every shared memory object of this run carries a prefix of its own and is removed at the end.
    testsupport::ShmScope shm;
    programs.shmPrefix = shm.prefix + "child_";
    char folder[] = "/tmp/peltoserver_bench_XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    programs.home = folder;
    if (wanted("info"))
        InfoRoundTripsBeside(programs);
    if (wanted("flood"))
        InfoUnderWildcardFlood(programs);
    SharedMemoryComms::RemoveAllObjects(programs.shmPrefix);
    if (wanted("memory"))
        SubscriptionMemory();
    if (wanted("tree"))
        TreeBuild();
    if (wanted("updates")) {
        testsupport::SimulatorProcess sim;
        if (!sim.Start(CONSOLESIM_PATH, shm.prefix, {"--group", "225.0.0.20", "--port", "7050"})) {
            std::printf("the console simulator did not start\n");
            return 1;
        }
        UpdateRuns(sim);
        sim.Stop();
    }
    if (wanted("forwarding"))
        Forwarding();
    testsupport::RunProgram({"rm", "-rf", programs.home});
    return 0;
}
