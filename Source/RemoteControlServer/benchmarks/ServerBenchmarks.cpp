// Figures of the remote-control server under load, measured inside a private network namespace
// that the program creates for itself (nothing leaves the machine):
//   - address tree build time and the resident memory it takes;
//   - update runs with the console simulator publishing at 50 Hz and 8 clients, each holding 1,000
//     single subscriptions, a strip set and a meter set: run time p50/p99 and publish-to-last-
//     datagram latency p99;
//   - OSC-to-PPC forwarding of 20,000 fader sets per second, beside a plain UDP forwarder carrying
//     the same traffic, with the packets that reached the console's group counted.
#include "LogicalControls/ParameterNames.h"
#include "PrivateNetwork.h"
#include "ServerSupport.h"


#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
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
                timespec pause = {0, 5000000};
                nanosleep(&pause, nullptr);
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
    // Every shared memory object of this run carries a prefix of its own and is removed at the end.
    testsupport::ShmScope shm;
    TreeBuild();
    {
        testsupport::SimulatorProcess sim;
        if (!sim.Start(CONSOLESIM_PATH, shm.prefix, {"--group", "225.0.0.20", "--port", "7050"})) {
            std::printf("the console simulator did not start\n");
            return 1;
        }
        UpdateRuns(sim);
        sim.Stop();
    }
    Forwarding();
    return 0;
}
