// The whole program as a user starts it: the console simulator with its services, then Peltoset
// --editor --localmc on an X display of its own (Xvfb). The window must show a painted frame in a
// screenshot, the program must keep running, and SIGTERM must end it cleanly. Everything runs in
// a private network: the one of the isolation wrapper, or one this test makes for itself.
#include "ChildProcess.h"
#include "PrivateNetwork.h"
#include "SharedMemoryComms.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace
{
constexpr const char* kInsideMarker = "PELTOSET_SMOKE_PRIVATE_NETNS";
constexpr const char* kTitle = "LNZ Offline Editor G3.4.6";

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool OnPath(const char* program)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

// Ends a helper process: SIGTERM, then SIGKILL when it does not end.
void EndProcess(CChildProcess& child)
{
    child.Terminate();
    if (!child.WaitForExit(3000))
    {
        child.Kill();
        child.WaitForExit(3000);
    }
}

TEST(PeltosetSmoke, TheEditorStartsPaintsAndQuitsUnderXvfb)
{
    if (!testsupport::InsidePrivateNetwork(kInsideMarker) && !testsupport::OnlyLoopbackInterfaces())
    {
        if (testsupport::CheckPrivateNetwork(false) != testsupport::PrivateNetworkCheck::Available)
            GTEST_SKIP() << "no private network namespace is available to this user";
        const int status = testsupport::RunSelfInPrivateNetwork(
            testsupport::SelfPath(), {"--gtest_filter=PeltosetSmoke.*"}, kInsideMarker, false);
        EXPECT_EQ(status, 0) << "the smoke test inside its private network failed";
        return;
    }
    ASSERT_TRUE(testsupport::OnlyLoopbackInterfaces());
    if (!OnPath("Xvfb"))
        GTEST_SKIP() << "Xvfb is not installed";

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("peltoset-smoke-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string prefix = "peltotest_smoke_" + std::to_string(getpid()) + "_";
    SharedMemoryComms::RemoveAllObjects(prefix);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    setenv("PELTOSET_SHM_PREFIX", prefix.c_str(), 1);

    // Xvfb picks a free display and writes its number.
    CChildProcess xvfb;
    CChildProcess::SLaunch x;
    x.program = "Xvfb";
    x.searchPath = true;
    x.arguments = {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    x.outputFile = (folder / "xvfb.txt").string();
    ASSERT_TRUE(xvfb.Launch(x));
    std::string display;
    for (int i = 0; i < 200 && display.empty(); ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string text = ReadFile(x.outputFile);
        if (!text.empty() && text.back() == '\n')
            display = ":" + text.substr(0, text.find('\n'));
    }
    ASSERT_FALSE(display.empty()) << "Xvfb did not start: " << ReadFile(x.outputFile);
    setenv("DISPLAY", display.c_str(), 1);

    testsupport::SimulatorProcess sim;
    ASSERT_TRUE(sim.Start(CONSOLESIM_PATH, prefix, {"--services", "--port", "7050"}));

    // In the sanitizer build the editor runs without the leak check: SDL loads the X11, D-Bus and
    // GL driver libraries with dlopen and unloads them again, so what they keep for themselves can
    // no longer be told apart at exit. The same shell and render loop code runs under the leak
    // checker in the shell's and the render loop's own tests.
    if (const char* asan = std::getenv("ASAN_OPTIONS"))
        setenv("ASAN_OPTIONS", (std::string(asan) + ":detect_leaks=0").c_str(), 1);

    CChildProcess editor;
    CChildProcess::SLaunch e;
    e.program = std::string(PELTOSET_BINARY_DIR) + "/bin/Peltoset";
    e.arguments = {"--editor", "--localmc"};
    e.outputFile = (folder / "editor.txt").string();
    const auto launched = std::chrono::steady_clock::now();
    ASSERT_TRUE(editor.Launch(e));

    const std::string shot = std::string(PELTOSET_BINARY_DIR) + "/tests/PeltosetSmoke.png";
    CChildProcess grab;
    CChildProcess::SLaunch g;
    g.program = std::string(PELTOSET_BINARY_DIR) + "/bin/peltoset_screengrab";
    g.arguments = {"--title", kTitle, "--out", shot, "--wait", "30"};
    g.outputFile = (folder / "grab.txt").string();
    // The first screenshot is taken once the window is shown; a painted frame then differs from
    // its top-left pixel in the notice (or the main screen) it shows.
    long differing = 0;
    for (int attempt = 0; attempt < 20 && differing < 1000; ++attempt)
    {
        ASSERT_TRUE(grab.Launch(g));
        ASSERT_TRUE(grab.WaitForExit(40000));
        ASSERT_EQ(grab.WaitStatus(), 0) << ReadFile(g.outputFile) << ReadFile(e.outputFile);
        const std::string line = ReadFile(g.outputFile);
        const size_t comma = line.find(", ");
        ASSERT_NE(comma, std::string::npos) << line;
        differing = std::atol(line.c_str() + comma + 2);
        if (differing < 1000)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - launched).count();
    std::printf("Peltoset showed a painted frame %.2f s after it was started; screenshot %s\n", seconds, shot.c_str());
    EXPECT_GE(differing, 1000) << "the frame shows nothing but its background";
    EXPECT_TRUE(std::filesystem::exists(shot));

    // It keeps running its frames, then SIGTERM asks it to quit; with nothing unsaved it ends at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(editor.IsRunning()) << ReadFile(e.outputFile);
    editor.Terminate();
    EXPECT_TRUE(editor.WaitForExit(10000)) << "the editor did not end on SIGTERM";
    EXPECT_TRUE(WIFEXITED(editor.WaitStatus()) && WEXITSTATUS(editor.WaitStatus()) == 0)
        << "wait status " << editor.WaitStatus() << "\n"
        << ReadFile(e.outputFile);
    if (!editor.Reaped())
        EndProcess(editor);

    sim.Stop();
    EndProcess(xvfb);
    SharedMemoryComms::RemoveAllObjects(prefix);
    std::filesystem::remove_all(folder);
}
}  // namespace
