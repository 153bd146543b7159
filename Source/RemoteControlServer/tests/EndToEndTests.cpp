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

// A UDP client on 127.0.0.1 with a port of its choice.
class OscClient {
public:
    explicit OscClient(uint16_t port = 0)
    {
        m_socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a;
        std::memset(&a, 0, sizeof a);
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        bound = ::bind(m_socket, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~OscClient() { ::close(m_socket); }
    void Send(const WOscMessage& m, uint16_t port = OscServer::DefaultPortIn)
    {
        sockaddr_in a;
        std::memset(&a, 0, sizeof a);
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        ::sendto(m_socket, m.GetBuffer(), static_cast<size_t>(m.GetBufferLen()), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    std::string Receive(int timeoutMs = 1000)
    {
        pollfd p{m_socket, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            return "";
        char buffer[65536];
        ssize_t n = ::recv(m_socket, buffer, sizeof buffer, 0);
        return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : "";
    }
    std::unique_ptr<WOscMessage> Ask(const WOscMessage& m, uint16_t port = OscServer::DefaultPortIn)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            Send(m, port);
            std::string reply = Receive(250);
            if (!reply.empty()) {
                auto messages = CaptureServer::Decode(reply);
                if (messages.size() == 1 && messages[0]->GetOscAddress() == m.GetOscAddress())
                    return std::move(messages[0]);
            }
        }
        return nullptr;
    }
    bool bound = false;

private:
    int m_socket = -1;
};

class ServerProcess {
public:
    explicit ServerProcess(const std::string& home, const std::string& shmPrefix) : m_home(home), m_prefix(shmPrefix) {}
    ~ServerProcess() { Kill(); }

    bool Start(std::vector<std::string> args)
    {
        int out[2];
        if (::pipe(out) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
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
