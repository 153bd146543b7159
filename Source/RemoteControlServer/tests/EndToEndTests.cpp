// The program peltoserver as a separate process, inside the private network namespace: its command
// line and exit codes, its log, real OSC clients (liblo's oscsend and oscdump, and a client of our
// own where a fixed source port is needed), the console simulator as the console, and the admin
// thread's scripts.
#include "ServerSupport.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <fstream>
#include <sstream>

using namespace servertest;
using Clock = std::chrono::steady_clock;

namespace {

std::string MakeTempDir()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/peltoserver_e2e_XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    char* dir = mkdtemp(buffer.data());
    return dir ? dir : "";
}

void RemoveTree(const std::string& path)
{
    std::vector<std::string> args = {"rm", "-rf", path};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, "rm", nullptr, nullptr, argv.data(), environ) == 0) {
        int status;
        waitpid(pid, &status, 0);
    }
}

class ServerProcess {
public:
    explicit ServerProcess(const std::string& home, const std::string& shmPrefix) : m_home(home), m_prefix(shmPrefix) {}
    ~ServerProcess() { Kill(); }

    // With `unreadConsole`, standard output and error are one pipe, full from the start, that nobody
    // reads: every write that waits for room waits for ever.
    bool Start(std::vector<std::string> args, bool unreadConsole = false)
    {
        int out[2];
        if (::pipe(out) != 0)
            return false;
        if (unreadConsole) {
            const int flags = ::fcntl(out[1], F_GETFL);
            ::fcntl(out[1], F_SETFL, flags | O_NONBLOCK);
            char chunk[4096] = {0};
            while (::write(out[1], chunk, sizeof chunk) > 0) {
            }
            while (::write(out[1], chunk, 1) > 0) {
            }
            ::fcntl(out[1], F_SETFL, flags);
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        if (unreadConsole)
            posix_spawn_file_actions_adddup2(&actions, out[1], 2);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        args.insert(args.begin(), PELTOSERVER_PATH);
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        std::vector<std::string> env = {"XDG_STATE_HOME=" + m_home + "/state", "XDG_CONFIG_HOME=" + m_home + "/config",
                                        "PELTOSET_SHM_PREFIX=" + m_prefix, "TMPDIR=" + m_home, "HOME=" + m_home,
                                        "PATH=/usr/bin:/bin"};
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(&e[0]);
        envp.push_back(nullptr);
        int rc = posix_spawn(&m_pid, PELTOSERVER_PATH, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        m_out = out[0];
        return rc == 0;
    }
    // Waits for the exit; -1 on time-out.
    int Wait(int timeoutMs = 10000)
    {
        for (int waited = 0; m_pid > 0 && waited < timeoutMs; waited += 10) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            SleepMs(10);
        }
        return -1;
    }
    void Signal(int signal)
    {
        if (m_pid > 0)
            ::kill(m_pid, signal);
    }
    void Kill()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            int status;
            ::waitpid(m_pid, &status, 0);
            m_pid = -1;
        }
        if (m_out >= 0)
            ::close(m_out);
        m_out = -1;
    }
    std::string Output()
    {
        std::string text;
        char buffer[4096];
        ssize_t n;
        while (m_out >= 0 && (n = ::read(m_out, buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<size_t>(n));
        return text;
    }
    std::string Log() const
    {
        std::string folder = m_home + "/state/tavik/peltoserver";
        std::vector<std::string> names;
        if (DIR* d = opendir(folder.c_str())) {
            while (dirent* e = readdir(d))
                if (e->d_name[0] != '.')
                    names.push_back(e->d_name);
            closedir(d);
        }
        std::sort(names.begin(), names.end());
        std::string text;
        for (const auto& n : names) {
            std::ifstream in(folder + "/" + n);
            std::stringstream s;
            s << in.rdbuf();
            text += s.str();
        }
        return text;
    }
    // Waits until the server answers /info.
    bool WaitUntilServing()
    {
        OscClient client;
        return client.Ask(WOscMessage("/info")) != nullptr;
    }

private:
    std::string m_home;
    std::string m_prefix;
    pid_t m_pid = -1;
    int m_out = -1;
};

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = MakeTempDir();
        ASSERT_FALSE(home.empty());
        server.reset(new ServerProcess(home, shm.prefix));
    }
    void TearDown() override
    {
        server.reset();
        sim.Stop();
        RemoveTree(home);
    }
    bool StartSimulator() { return sim.Start(CONSOLESIM_PATH, shm.prefix, {"--group", "225.0.0.20", "--port", "7050"}); }

    testsupport::ShmScope shm{false};
    testsupport::SimulatorProcess sim;
    std::string home;
    std::unique_ptr<ServerProcess> server;
};

int RunTool(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_F(EndToEnd, BadArgumentsEndWithStatusOneAndTheUsage)
{
    const std::vector<std::vector<std::string>> table = {
        {"--mode=DHCP"},         {"--mode="},       {"--mode"},     {"-mode=static"},
        {"--=x"},                {"plain"},         {"--mode=static", "--bad", "--mode=dhcp"},
    };
    for (const auto& args : table) {
        std::string bad;
        for (const auto& a : args)
            if (bad.empty() && !(a == "--mode=static" || a == "--mode=dhcp"))
                bad = a;
        SCOPED_TRACE(bad);
        ServerProcess p(home, shm.prefix);
        ASSERT_TRUE(p.Start(args));
        EXPECT_EQ(p.Wait(), 1);
        EXPECT_EQ(p.Output(), "Bad arg: " + bad + "\nUsage: peltoserver [--mode={static|dhcp}] [--ip-address=<string>]\n");
        EXPECT_NE(p.Log().find("WARNING     : Bad arg: " + bad + ", exiting"), std::string::npos);
    }
}

TEST_F(EndToEnd, GoodArgumentsRunUntilASignalWithItsLogLines)
{
    const std::vector<std::pair<std::vector<std::string>, int>> table = {
        {{}, SIGTERM},
        {{"--mode=dhcp", "--mode=static"}, SIGINT},
        {{"--ip-address=", "--verbose=1"}, SIGTERM},
        {{"--ip-address=a=b"}, SIGTERM},
    };
    for (const auto& row : table) {
        RemoveTree(home + "/state");
        ServerProcess p(home, shm.prefix);
        ASSERT_TRUE(p.Start(row.first));
        ASSERT_TRUE(p.WaitUntilServing());
        p.Signal(row.second);
        EXPECT_EQ(p.Wait(), 0);
        std::string log = p.Log();
        const std::string received = row.second == SIGINT ? "INFORMATION : Peltoserver received SIGINT, shutting down"
                                                           : "INFORMATION : Peltoserver received SIGTERM, shutting down";
        size_t launch = log.find("INFORMATION : launching peltoserver");
        size_t signal = log.find(received);
        size_t exiting = log.find("INFORMATION : exiting peltoserver");
        ASSERT_NE(launch, std::string::npos);
        ASSERT_NE(signal, std::string::npos) << log;
        ASSERT_NE(exiting, std::string::npos);
        EXPECT_LT(launch, signal);
        EXPECT_LT(signal, exiting);
    }
}

TEST_F(EndToEnd, TakenPortsLeaveTheServerRunningWithoutNetwork)
{
    OscClient blocker(OscServer::DefaultPortIn);
    ASSERT_TRUE(blocker.bound);
    ASSERT_TRUE(server->Start({}));
    std::string log;
    for (int i = 0; i < 300 && log.find("PPCOscServer init error") == std::string::npos; ++i) {
        SleepMs(10);
        log = server->Log();
    }
    EXPECT_NE(log.find("CRITICAL    : Error setting socket bind"), std::string::npos) << log;
    EXPECT_NE(log.find("CRITICAL    : NetworkInitUDP Failed for port 10002"), std::string::npos);
    EXPECT_NE(log.find("CRITICAL    : PPCOscServer init error"), std::string::npos);
    SleepMs(100);
    server->Signal(SIGTERM);
    EXPECT_EQ(server->Wait(), 0);
    EXPECT_NE(server->Log().find("exiting peltoserver"), std::string::npos);
}

TEST_F(EndToEnd, RealClientsSetValuesAndReceiveUpdates)
{
    ASSERT_TRUE(StartSimulator());
    ASSERT_TRUE(server->Start({"--mode=static", "--ip-address=0.0.0.0"}));
    ASSERT_TRUE(server->WaitUntilServing());
    // liblo's oscsend sets a fader; the console applies it.
    ASSERT_EQ(RunTool({"oscsend", "127.0.0.1", "10002", "/enPPCFaderMessage/enVirtualMicInputs/enFaderLevel/3", "f", "0.75"}), 0);
    std::string value;
    for (int i = 0; i < 100 && value != "VALUE 0.75"; ++i) {
        SleepMs(10);
        value = sim.Ask("print enPPCFaderMessage enVirtualMicInputs 3 0");
    }
    EXPECT_EQ(value, "VALUE 0.75");
    // The legacy form on the legacy port.
    ASSERT_EQ(RunTool({"oscsend", "127.0.0.1", "10000", "/enPPCFaderMessage/enVirtualMicInputs/enFaderLevel", "if", "4", "0.5"}), 0);
    for (int i = 0; i < 100 && value != "VALUE 0.5"; ++i) {
        SleepMs(10);
        value = sim.Ask("print enPPCFaderMessage enVirtualMicInputs 4 0");
    }
    EXPECT_EQ(value, "VALUE 0.5");

    // A client subscribes; every publication brings the current value.
    OscClient client;
    WOscMessage subscribe("/subscribe");
    subscribe.Add("lvl");
    subscribe.Add("/enPPCFaderMessage/enVirtualMicInputs/enFaderLevel/3");
    subscribe.Add(int32_t(0));
    subscribe.Add(int32_t(42));
    client.Send(subscribe);
    SleepMs(50);
    ASSERT_EQ(sim.Ask("set enPPCFaderMessage enVirtualMicInputs 3 0 0.125"), "OK");
    std::unique_ptr<WOscMessage> update;
    for (int i = 0; i < 20 && !update; ++i) {
        auto messages = CaptureServer::Decode(client.Receive(200));
        for (auto& m : messages)
            if (m->GetOscAddress() == "/lvl" && m->GetNumFloats() == 1 && m->GetFloat(0) == 0.125f)
                update = std::move(m);
        if (!update)
            sim.Ask("set enPPCFaderMessage enVirtualMicInputs 3 0 0.125");
    }
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->GetTypeTags(), ",fi");
    EXPECT_EQ(update->GetInt(0), 42);

    // oscdump receives the updates of a subscription made from its port: the request comes from
    // 127.0.0.2 (a client of its own) at that port, then oscdump listens there.
    const uint16_t dumpPort = 24567;
    {
        int s = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in from;
        std::memset(&from, 0, sizeof from);
        from.sin_family = AF_INET;
        from.sin_port = htons(dumpPort);
        inet_pton(AF_INET, "127.0.0.2", &from.sin_addr);
        ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);
        WOscMessage m("/subscribe");
        m.Add("/enPPCFaderMessage/enVirtualMicInputs/enFaderLevel/5");
        sockaddr_in to = from;
        to.sin_port = htons(OscServer::DefaultPortIn);
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        ::sendto(s, m.GetBuffer(), static_cast<size_t>(m.GetBufferLen()), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        ::close(s);
    }
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string port = std::to_string(dumpPort);
    std::vector<std::string> args = {"oscdump", "-L", port};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_t dump = -1;
    int spawned = posix_spawnp(&dump, "oscdump", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    ASSERT_EQ(spawned, 0);
    std::string dumped;
    const std::string expected = "/enPPCFaderMessage/enVirtualMicInputs/enFaderLevel/5 if 5 0.250000";
    for (int i = 0; i < 40 && dumped.find(expected) == std::string::npos; ++i) {
        sim.Ask("set enPPCFaderMessage enVirtualMicInputs 5 0 0.25");
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, 100) > 0) {
            char buffer[4096];
            ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n > 0)
                dumped.append(buffer, static_cast<size_t>(n));
        }
    }
    ::kill(dump, SIGTERM);
    int dumpStatus;
    ::waitpid(dump, &dumpStatus, 0);
    ::close(fds[0]);
    EXPECT_NE(dumped.find(expected), std::string::npos) << dumped;

    // Info, status and preference from the running program.
    auto info = client.Ask(WOscMessage("/info"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetNumStrings(), 5);
    auto status2 = client.Ask(WOscMessage("/status"));
    ASSERT_NE(status2, nullptr);
    ASSERT_EQ(status2->GetNumStrings(), 4);
    WOscMessage pref("/preference");
    pref.Add("sync");
    auto p = client.Ask(pref);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetTypeTags(), ",si");
    EXPECT_EQ(p->GetInt(0), 1);
    // A legacy client is answered on port 10001 from port 10000.
    OscClient legacy(OscServer::DefaultPortOutLegacy);
    ASSERT_TRUE(legacy.bound);
    auto legacyInfo = legacy.Ask(WOscMessage("/info"), OscServer::DefaultPortInLegacy);
    EXPECT_NE(legacyInfo, nullptr);
    server->Signal(SIGTERM);
    EXPECT_EQ(server->Wait(), 0);
}

TEST_F(EndToEnd, AdminThreadAppliesTheModeAndReportsTheAddress)
{
    std::string bin = home + "/config/tavik/bin";
    ASSERT_EQ(RunTool({"mkdir", "-p", bin}), 0);
    std::string argsFile = home + "/mode-args";
    {
        std::ofstream mode(bin + "/set-peltoserver-mode");
        mode << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done >> '" << argsFile << "'\necho --- >> '" << argsFile << "'\n";
        std::ofstream report(bin + "/report-address");
        // The report is text: what follows a NUL byte is not part of it.
        report << "#!/bin/sh\nprintf '10.0.0.5\\n\\000junk\\n'\n";
    }
    chmod((bin + "/set-peltoserver-mode").c_str(), 0755);
    chmod((bin + "/report-address").c_str(), 0755);
    ASSERT_TRUE(StartSimulator());
    const std::vector<std::pair<std::vector<std::string>, std::string>> table = {
        {{"--mode=static", "--ip-address=192.168.1.20"}, "static\n192.168.1.20\n---\n"},
        {{"--mode=static"}, "static\n---\n"},
        {{"--mode=dhcp", "--ip-address=10.1.1.1"}, "dhcp\n---\n"},
        // Only an IPv4 address reaches the script; anything else applies nothing.
        {{"--mode=static", "--ip-address=1.2.3.4; reboot"}, ""},
    };
    bool first = true;
    for (const auto& row : table) {
        SCOPED_TRACE(row.second);
        RunTool({"rm", "-f", argsFile});
        ServerProcess p(home, shm.prefix);
        ASSERT_TRUE(p.Start(row.first));
        ASSERT_TRUE(p.WaitUntilServing());
        std::string args;
        for (int i = 0; i < (row.second.empty() ? 100 : 200) && args.find("---") == std::string::npos; ++i) {
            sim.Ask("set enPPCFaderMessage enVirtualMicInputs 1 0 0.5");
            SleepMs(20);
            std::ifstream in(argsFile);
            std::stringstream s;
            s << in.rdbuf();
            args = s.str();
        }
        EXPECT_EQ(args, row.second);
        if (first) {
            first = false;
            OscClient client;
            std::string address;
            for (int i = 0; i < 30 && address != "10.0.0.5"; ++i) {
                auto status = client.Ask(WOscMessage("/status"));
                if (status && status->GetNumStrings() == 4)
                    address = status->GetString(1);
                if (address != "10.0.0.5")
                    SleepMs(100);
            }
            EXPECT_EQ(address, "10.0.0.5");
        }
        p.Signal(SIGTERM);
        EXPECT_EQ(p.Wait(), 0);
    }
}

TEST_F(EndToEnd, HostileDatagramsLeaveTheServerServing)
{
    ASSERT_TRUE(server->Start({}));
    ASSERT_TRUE(server->WaitUntilServing());
    int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to;
    std::memset(&to, 0, sizeof to);
    to.sin_family = AF_INET;
    to.sin_port = htons(OscServer::DefaultPortIn);
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    auto send = [&](const std::string& bytes) {
        ::sendto(s, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    };
    uint32_t seed = 12345;
    for (int i = 0; i < 2000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // Some empty datagrams among the junk: they must not hold up the ones behind them.
        std::string junk(i % 10 == 0 ? 0 : static_cast<size_t>((seed >> 8) % 3000), '\0');
        for (auto& c : junk) {
            seed = seed * 1664525u + 1013904223u;
            c = static_cast<char>(seed >> 24);
        }
        if (i % 3 == 0 && junk.size() > 1)
            junk[0] = i % 2 ? '#' : '/';
        send(junk);
    }
    std::string nested("/x\0\0,\0\0\0", 8);
    for (int depth = 0; depth < 40; ++depth) {
        std::string b("#bundle\0\0\0\0\0\0\0\0\1", 16);
        uint32_t n = htonl(static_cast<uint32_t>(nested.size()));
        b.append(reinterpret_cast<const char*>(&n), 4);
        nested = b + nested;
    }
    send(nested);
    WOscMessage huge("/batchsubscribe");
    huge.Add("x");
    huge.Add("/enPPCFaderMessage/enVirtualMicInputs/enFaderLevel");
    huge.Add(int32_t(0));
    huge.Add(int32_t(-1));
    send(std::string(huge.GetBuffer(), static_cast<size_t>(huge.GetBufferLen())));
    WOscMessage all("/*/*/*/*");
    send(std::string(all.GetBuffer(), static_cast<size_t>(all.GetBufferLen())));
    ::close(s);
    auto start = Clock::now();
    EXPECT_TRUE(server->WaitUntilServing());
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 2.0);
    server->Signal(SIGTERM);
    EXPECT_EQ(server->Wait(), 0);
}

TEST_F(EndToEnd, RequestsAreAnsweredWhenTheyArrive)
{
    // The poll turn waits for a datagram rather than sleeping a fixed 5 ms between turns, after
    // which every answer took 5 ms at least.
    ASSERT_TRUE(server->Start({}));
    ASSERT_TRUE(server->WaitUntilServing());
    OscClient client;
    std::vector<double> roundTrips;
    for (int i = 0; i < 200; ++i) {
        auto start = Clock::now();
        client.Send(WOscMessage("/info"));
        if (client.Receive(1000).empty())
            continue;
        roundTrips.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    ASSERT_GE(roundTrips.size(), 190u);
    std::sort(roundTrips.begin(), roundTrips.end());
    EXPECT_LT(roundTrips[roundTrips.size() / 2], 0.002);
    server->Signal(SIGTERM);
    EXPECT_EQ(server->Wait(), 0);
}

namespace {

// FIFOs in place of the log files a server started at about this time would open: its flush thread
// then waits in the open until Start gives the FIFOs readers, and the log's message pool fills.
class LogFifos {
public:
    LogFifos(const std::string& folder, time_t around)
    {
        for (time_t t = around - 1; t <= around + 8; ++t) {
            tm utc;
            gmtime_r(&t, &utc);
            char name[64];
            std::snprintf(name, sizeof name, "%04d%02d%02d %02d%02d%02d - 00000 peltoserver.txt", utc.tm_year + 1900,
                          utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
            m_paths.push_back(folder + "/" + name);
            made = ::mkfifo(m_paths.back().c_str(), 0600) == 0 && made;
        }
    }
    ~LogFifos() { Finish(); }
    void Remove()
    {
        Finish();
        for (const std::string& path : m_paths)
            ::unlink(path.c_str());
    }
    void Start()
    {
        for (const std::string& path : m_paths)
            m_readers.emplace_back([this, path] {
                const int fd = ::open(path.c_str(), O_RDONLY);
                char chunk[4096];
                ssize_t n;
                while (fd >= 0 && (n = ::read(fd, chunk, sizeof chunk)) > 0) {
                    std::lock_guard<std::mutex> lock(m_lock);
                    m_text.append(chunk, static_cast<size_t>(n));
                }
                if (fd >= 0)
                    ::close(fd);
                std::lock_guard<std::mutex> lock(m_lock);
                ++m_done;
            });
    }
    // Ends the readers whose FIFO never got a writer, and waits for all.
    void Finish()
    {
        for (int round = 0; round < 500 && Done() < m_readers.size(); ++round) {
            for (const std::string& path : m_paths) {
                const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
            SleepMs(2);
        }
        for (auto& r : m_readers)
            r.join();
        m_readers.clear();
    }
    std::string Text()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_text;
    }
    bool made = true;

private:
    size_t Done()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_done;
    }
    std::vector<std::string> m_paths;
    std::vector<std::thread> m_readers;
    std::mutex m_lock;
    std::string m_text;
    size_t m_done = 0;
};

}  // namespace

TEST_F(EndToEnd, ALogThatTakesNothingNeverStopsTheServer)
{
    // The log's file takes no line for now, so its pool fills; standard output and error are a full
    // pipe nobody reads. 20,800 refused subscriptions each log a line that is lost.
    const std::string folder = home + "/state/tavik/peltoserver";
    ASSERT_EQ(RunTool({"mkdir", "-p", folder}), 0);
    LogFifos fifos(folder, ::time(nullptr));
    ASSERT_TRUE(fifos.made);
    ASSERT_TRUE(server->Start({}, true));
    ASSERT_TRUE(server->WaitUntilServing());
    OscClient flood;
    std::string bundle("#bundle\0\0\0\0\0\0\0\0\1", 16);
    WOscMessage refused("/subscribe");  // no arguments: refused with a log line
    for (int i = 0; i < 100; ++i) {
        uint32_t size = htonl(static_cast<uint32_t>(refused.GetBufferLen()));
        bundle.append(reinterpret_cast<const char*>(&size), 4);
        bundle.append(refused.GetBuffer(), static_cast<size_t>(refused.GetBufferLen()));
    }
    for (int i = 0; i < 208; ++i) {
        flood.SendBytes(bundle);
        if (i % 8 == 7)
            SleepMs(1);
    }
    // The server still answers.
    OscClient polite;
    EXPECT_NE(polite.Ask(WOscMessage("/info")), nullptr);
    // The log's file gets its reader; once the lines held back are written, SIGTERM ends the
    // server with its closing lines.
    fifos.Start();
    const std::string exhausted = "<<LOGGING>> : [CLog::CMemoryExhaustionMonitor::SignalFailure] memory manager "
                                  "message pool exhausted.";
    // The flood is over once the log has had nothing new for a while.
    size_t seen = 0;
    for (int quiet = 0, i = 0; quiet < 30 && i < 3000; ++i) {
        SleepMs(10);
        const size_t now = fifos.Text().size();
        quiet = now == seen && now > 0 ? quiet + 1 : 0;
        seen = now;
    }
    server->Signal(SIGTERM);
    const int status = server->Wait(5000);
    EXPECT_EQ(status, 0);
    if (status != 0)
        server->Kill();  // a wedged server would hold its log file open for ever
    // The first file is the FIFO; a long log goes on in the next files.
    fifos.Remove();
    const std::string log = fifos.Text() + server->Log();
    EXPECT_NE(log.find("INFORMATION : launching peltoserver"), std::string::npos);
    EXPECT_NE(log.find(exhausted), std::string::npos);
    EXPECT_NE(log.find("CRITICAL    : /subscribe failed - bad args. ip:127.0.0.1"), std::string::npos);
    EXPECT_NE(log.find("INFORMATION : Peltoserver received SIGTERM, shutting down"), std::string::npos);
    EXPECT_NE(log.find("INFORMATION : exiting peltoserver"), std::string::npos);
}
