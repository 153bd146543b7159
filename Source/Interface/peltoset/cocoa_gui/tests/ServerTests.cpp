// The remote-control server started and stopped from the dock menu's item: the real peltoserver,
// in a private network namespace of its own (the local console) or, inside the test's own private
// network, as it is; its output in its log folder; reaped, and never signalled once reaped.
#include "AlertPanel.h"
#include "AppDelegate.h"
#include "ChildProcess.h"
#include "GlobalData.h"
#include "PathPrefix.h"
#include "PrivateNetwork.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include "WaitFor.h"

namespace
{
class CNoPanel : public IAlertPanel
{
public:
    int Run(const tAlert&) override { return -1; }
};

int g_signalsSent = 0;
int CountingKill(pid_t pid, int signal)
{
    ++g_signalsSent;
    return ::kill(pid, signal);
}

using testsupport::WaitFor;

std::string NetworkNamespace(pid_t pid)
{
    const std::string link = pid > 0 ? "/proc/" + std::to_string(pid) + "/ns/net" : "/proc/self/ns/net";
    std::error_code error;
    return std::filesystem::read_symlink(link, error).string();
}

// The server has started when its OSC socket (UDP port 10002) is open in its network; from then
// on it ends on SIGTERM by itself, with its log lines.
bool ServerListening(pid_t pid)
{
    std::ifstream udp("/proc/" + std::to_string(pid) + "/net/udp");
    std::stringstream text;
    text << udp.rdbuf();
    return text.str().find(":2712 ") != std::string::npos;
}

// Every line the server's log archives hold.
std::string ServerLog(const std::filesystem::path& stateFolder)
{
    std::string all;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(stateFolder / "tavik" / "peltoserver", error))
        if (entry.path().filename() != "peltoserver.output.txt")
        {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            all += text.str();
        }
    return all;
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class ShellServer : public ::testing::Test
{
protected:
    std::filesystem::path folder;
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("peltoset-server-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        ResetPathPrefixes();
        g_signalsSent = 0;
        CChildProcess::SetSignalFunction(&CountingKill);
    }
    void TearDown() override
    {
        CChildProcess::SetSignalFunction(nullptr);
        CGlobalDataSingleton::Instance().m_bLocalMulticast = false;
        std::filesystem::remove_all(folder);
    }

    // Start, restart and stop through the dock menu's item; `privateNetwork` tells where the
    // server must run.
    void RunTheDockItem(bool privateNetwork)
    {
        CNoPanel panel;
        cocoa_guiAppDelegate delegate(panel, std::string(PELTOSET_BINARY_DIR) + "/bin/peltoserver");
        cocoa_guiAppDelegate::tMenu menu = delegate.applicationDockMenu();
        EXPECT_EQ(menu.title, "Tavik Offline Editor");
        ASSERT_EQ(menu.items.size(), 1u);
        EXPECT_EQ(menu.items[0].title, "Start Remote Control Server");
        EXPECT_EQ(menu.items[0].keyEquivalent, "m");

        ASSERT_TRUE(delegate.PerformDockMenuKeyEquivalent("m"));
        const pid_t first = delegate.peltoserver().Pid();
        ASSERT_GT(first, 0);
        EXPECT_TRUE(WaitFor([&] { return Count(ServerLog(folder / "state"), "launching peltoserver") == 1; }))
            << "the server runs with the editor's log folder";
        ASSERT_TRUE(WaitFor([&] { return ServerListening(first); }));
        if (privateNetwork)
            EXPECT_TRUE(WaitFor([&] { return NetworkNamespace(first) != NetworkNamespace(0); }))
                << "the server has a network of its own";
        else
            EXPECT_EQ(NetworkNamespace(first), NetworkNamespace(0));
        EXPECT_TRUE(std::filesystem::exists(cocoa_guiAppDelegate::ServerOutputPath()));
        EXPECT_EQ(cocoa_guiAppDelegate::ServerOutputPath(),
                  (folder / "state" / "tavik" / "peltoserver" / "peltoserver.output.txt").string());
        menu = delegate.applicationDockMenu();
        ASSERT_EQ(menu.items.size(), 1u);
        EXPECT_EQ(menu.items[0].title, "Stop Remote Control Server");

        // Starting again ends the running server first (terminated twice), then starts anew.
        delegate.startPeltoserver();
        EXPECT_EQ(g_signalsSent, 2);
        EXPECT_NE(delegate.peltoserver().Pid(), first);
        EXPECT_TRUE(delegate.peltoserver().IsRunning());
        EXPECT_TRUE(WaitFor([&] {
            delegate.PollServer();
            return delegate.EndingServers() == 0;
        })) << "the stopped server is reaped";
        EXPECT_TRUE(WaitFor([&] { return Count(ServerLog(folder / "state"), "launching peltoserver") == 2; }));
        ASSERT_TRUE(WaitFor([&] { return ServerListening(delegate.peltoserver().Pid()); }));
        EXPECT_EQ(Count(ServerLog(folder / "state"), "Peltoserver received SIGTERM, shutting down"), 1u);

        // The dock item stops it; once reaped it is never signalled again.
        ASSERT_TRUE(delegate.PerformDockMenuKeyEquivalent("m"));
        EXPECT_EQ(g_signalsSent, 4);
        EXPECT_TRUE(WaitFor([&] { return !delegate.peltoserver().IsRunning(); }));
        EXPECT_TRUE(delegate.peltoserver().Reaped());
        EXPECT_TRUE(WIFEXITED(delegate.peltoserver().WaitStatus()));
        EXPECT_EQ(WEXITSTATUS(delegate.peltoserver().WaitStatus()), 0);
        delegate.stopPeltoserver();
        delegate.applicationWillTerminate();
        EXPECT_EQ(g_signalsSent, 4);
        EXPECT_EQ(delegate.applicationDockMenu().items[0].title, "Start Remote Control Server");
        EXPECT_TRUE(WaitFor([&] { return Count(ServerLog(folder / "state"), "exiting peltoserver") == 2; }));
    }
};

TEST_F(ShellServer, WithTheLocalConsoleTheServerRunsInAPrivateNetwork)
{
    // The test first checks that this user may make such a namespace at all.
    CChildProcess probe;
    CChildProcess::SLaunch launch;
    launch.program = "unshare";
    launch.searchPath = true;
    launch.arguments = {"--net", "--map-root-user", "--", "true"};
    if (!probe.Launch(launch) || !probe.WaitForExit(5000) || !WIFEXITED(probe.WaitStatus()) ||
        WEXITSTATUS(probe.WaitStatus()) != 0)
        GTEST_SKIP() << "unshare --net --map-root-user is not available to this user";
    CGlobalDataSingleton::Instance().m_bLocalMulticast = true;
    RunTheDockItem(true);
}

TEST_F(ShellServer, WithoutTheLocalConsoleTheServerRunsAsItIs)
{
    // The server then sends to the console's multicast group: only inside a private network.
    if (!testsupport::OnlyLoopbackInterfaces())
        GTEST_SKIP() << "runs only inside a private network namespace (the isolation wrapper)";
    CGlobalDataSingleton::Instance().m_bLocalMulticast = false;
    RunTheDockItem(false);
}

TEST_F(ShellServer, AServerThatCannotStartIsReportedAndNothingIsSignalled)
{
    CNoPanel panel;
    cocoa_guiAppDelegate delegate(panel, (folder / "no-such-server").string());
    delegate.startPeltoserver();
    EXPECT_FALSE(delegate.peltoserver().Started());
    delegate.stopPeltoserver();
    delegate.PollServer();
    delegate.FinishServer();
    EXPECT_EQ(g_signalsSent, 0);
    EXPECT_EQ(delegate.applicationDockMenu().items[0].title, "Start Remote Control Server");
}

TEST_F(ShellServer, AtExitAServerThatIgnoresTheStopIsKilled)
{
    // A stand-in that ignores SIGTERM, as a wedged server would.
    CNoPanel panel;
    const std::filesystem::path script = folder / "stubborn";
    std::ofstream(script) << "#!/bin/sh\ntrap '' TERM\nwhile :; do sleep 1; done\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    cocoa_guiAppDelegate delegate(panel, script.string());
    delegate.startPeltoserver();
    ASSERT_TRUE(delegate.peltoserver().Started());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const pid_t pid = delegate.peltoserver().Pid();
    delegate.applicationWillTerminate();
    const auto before = std::chrono::steady_clock::now();
    delegate.FinishServer();
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(1900));
    EXPECT_EQ(g_signalsSent, 3) << "two SIGTERMs, then SIGKILL";
    EXPECT_NE(::kill(pid, 0), 0) << "gone and reaped";
}
}  // namespace
