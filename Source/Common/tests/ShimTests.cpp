#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include "Assertions.h"
#include "PathPrefix.h"
#include "PlatformShims.h"
#include "RateLimit.h"

TEST(Shims, ConvertSemaNameTable)
{
    char shortName[64] = "Messaging timeout";
    convertSemaName(shortName);
    EXPECT_STREQ(shortName, "Messaging_timeout");

    char slash[64] = "/GUIMessaging";
    convertSemaName(slash);
    EXPECT_STREQ(slash, "_GUIMessaging");

    char longName[64] = "0123456789012345678901234567890123456789";  // 40 characters
    convertSemaName(longName);
    ASSERT_EQ(strlen(longName), 28u);
    EXPECT_EQ(std::string(longName, 22), "0123456789012345678901");
    for (int i = 22; i < 28; ++i)
        EXPECT_TRUE(isalnum(static_cast<unsigned char>(longName[i]))) << longName;
}

TEST(Shims, GuardBandAllocationHoldsAlignedBlock)
{
    long page = sysconf(_SC_PAGESIZE);
    char* block = static_cast<char*>(GBMalloc(10000));
    ASSERT_NE(block, nullptr);
    memset(block, 0xAB, 10000 + 3 * page - 1);  // the whole allocation is usable
    GBFree(block);
    EXPECT_EQ(GBMalloc(-1), nullptr);
}

TEST(Shims, MprotectFailureIsReported)
{
    testing::internal::CaptureStdout();
    LogMprotect(reinterpret_cast<void*>(1), 4096, PROT_READ);  // unaligned: EINVAL
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "mprotect failed : invalid argument to mprotect addr(0x1) len(0x1000) prot(0x1)\n");
}

TEST(Shims, HardwareStandIns)
{
    EXPECT_EQ(CHardwareUtilities::GetBayID(), 1);
    EXPECT_EQ(CHardwareUtilities::SetClock(12345), -3);
    EXPECT_TRUE(CHardwareUtilities::SetTimeZone(true));
    EXPECT_EQ(CHardwareUtilities::GetPhysicalChannelBayFaders(), -9);
}

TEST(PathPrefix, FollowsXdgFolders)
{
    char configTemplate[] = "/tmp/peltoset-cfg-XXXXXX";
    char stateTemplate[] = "/tmp/peltoset-state-XXXXXX";
    ASSERT_NE(mkdtemp(configTemplate), nullptr);
    ASSERT_NE(mkdtemp(stateTemplate), nullptr);
    std::string config = configTemplate, state = stateTemplate;
    setenv("XDG_CONFIG_HOME", (config + "/").c_str(), 1);
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    ResetPathPrefixes();

    EXPECT_EQ(std::string(GetOptPrefix()), config + "/tavik");
    EXPECT_EQ(std::string(GetLogPrefix()), state + "/tavik");
    EXPECT_EQ(std::string(GetBinPrefix()), config + "/tavik/bin");
    EXPECT_EQ(std::string(GetCBMAPrefix()), config + "/tavik/disc-on-chip");
    EXPECT_EQ(std::string(GetPrefsDir()), config + "/tavik/preferences");
    std::unique_ptr<char[]> gui(AddLogPathPrefix("/gui"));
    EXPECT_EQ(std::string(gui.get()), state + "/tavik/gui");
    std::unique_ptr<char[]> bin(AddBinPathPrefix("/sync-time-of-day-to-hardware"));
    EXPECT_EQ(std::string(bin.get()), config + "/tavik/bin/sync-time-of-day-to-hardware");
    std::unique_ptr<char[]> opt(AddOptPathPrefix(nullptr));
    EXPECT_EQ(std::string(opt.get()), config + "/tavik");

    // Kept once computed, even when the environment changes.
    setenv("XDG_STATE_HOME", "/elsewhere", 1);
    EXPECT_EQ(std::string(GetLogPrefix()), state + "/tavik");

    // Relative or empty values fall back to the defaults under home.
    setenv("HOME", config.c_str(), 1);
    setenv("XDG_STATE_HOME", "relative", 1);
    unsetenv("XDG_CONFIG_HOME");
    ResetPathPrefixes();
    EXPECT_EQ(std::string(GetLogPrefix()), config + "/.local/state/tavik");
    EXPECT_EQ(std::string(GetOptPrefix()), config + "/.config/tavik");

    struct MapCase
    {
        const char* in;
        std::string out;
    } maps[] = {
        {"//opt//tavik//var//system//peltoset.ini", config + "/.config/tavik/var/system/peltoset.ini"},
        {"/opt/tavik", config + "/.config/tavik"},
        {"//var//peltogeddon", config + "/.config/tavik/var/peltogeddon"},
        {"/opt/tavikx/file", "/opt/tavikx/file"},
        {"/variable/x", "/variable/x"},
        {"relative//name", "relative/name"},
        {nullptr, ""},
    };
    for (const MapCase& m : maps)
        EXPECT_EQ(MapConsolePath(m.in), m.out) << (m.in ? m.in : "(null)");

    EXPECT_TRUE(CreateFolderPath(gui.get()));
    EXPECT_TRUE(CreateFolderPath(gui.get()));  // again: already there
    EXPECT_EQ(access(gui.get(), W_OK), 0);
    ResetPathPrefixes();
    std::string cmd = "rm -rf '" + config + "' '" + state + "'";
    EXPECT_EQ(system(cmd.c_str()), 0);
}

TEST(Assertions, ReportWhatLayout)
{
    testing::internal::CaptureStderr();
    AssertFailStdErrBase::ReportWhat("Assertion Failed", "void f()", "file.cpp", 42, "x > 0", "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Assertion Failed: x > 0 at: \n\tvoid f(),\n\tfile.cpp:42");
    testing::internal::CaptureStderr();
    AssertFailStdErrBase::ReportWhat("Assertion Failed", "void f()", "file.cpp", 42, "x > 0", "too small");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Assertion Failed: x > 0 at: \n\tvoid f(),\n\tfile.cpp:42\n user msg: too small");
    testing::internal::CaptureStderr();
    AssertFailStdErrBase::ReportBackTraceLineInfo(nullptr, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "\n  unexpected null ptr, no information (try -rdynamic)");
}

TEST(Assertions, ActionsTable)
{
    testing::internal::CaptureStderr();
    OS_ASSERT(AssertDoNothing, 1 == 2, "carry on");
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("Assertion Failed: 1 == 2 at: "), std::string::npos);
    EXPECT_NE(out.find("user msg: carry on\n stack frame:"), std::string::npos);

    testing::internal::CaptureStderr();
    OS_ASSERT(InfoOnFail, false, "");
    out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out.back(), '\n');
    EXPECT_EQ(out.find("stack frame"), std::string::npos);

    testing::internal::CaptureStderr();
    OS_ASSERT(AssertFailStdErrAbort, true, "never reported");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    EXPECT_DEATH(OS_ASSERT(AssertFailStdErrAbort, 2 < 1, "fatal"), "Assertion Failed: 2 < 1");
}

TEST(Shims, UsbTestAnswersFalseForWhatItCannotFind)
{
    const char* cases[] = {nullptr, "", "/dev/", "sda", "/dev/../etc/passwd", "/dev/no-such-disk-here", "/dev/null"};
    for (const char* path : cases)
        EXPECT_FALSE(PhysicalDeviceIsUSB(path)) << (path ? path : "(null)");
}

TEST(Shims, MountedVolumeList)
{
    CMountedVols* vols = CMountedVols::GetInstance();
    EXPECT_EQ(vols, CMountedVols::GetInstance());
    vols->Add("/media/a", "one");
    vols->Add("/media/b", "two");
    vols->Add("/media/a", "again");  // key exists: ignored
    ASSERT_EQ(vols->End() - vols->Begin(), 2);
    EXPECT_EQ(vols->Begin()->value, "one");
    vols->Delete("/media/a");
    ASSERT_EQ(vols->End() - vols->Begin(), 1);
    EXPECT_EQ(vols->Begin()->key, "/media/b");
    vols->Delete("/media/b");
    vols->Delete("/media/none");
    EXPECT_EQ(vols->Begin(), vols->End());
}

TEST(Assertions, HaltStopsTheProcessForADebugger)
{
    fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        AssertFailStdErrHalt halt;
        halt.DoAction();
        _exit(0);  // reached only after SIGCONT
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    EXPECT_TRUE(WIFSTOPPED(status));
    EXPECT_EQ(WSTOPSIG(status), SIGSTOP);
    kill(child, SIGCONT);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
}

TEST(RateLimit, WritesABurstPerPeriodAndCountsTheRest)
{
    using namespace std::chrono;
    CRateLimit limit(3, seconds(1));
    const CRateLimit::Clock::time_point start{};
    unsigned long suppressed = 99;
    // Three lines pass, the next seven in the same period are left out and counted.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(limit.Allow(suppressed, start + milliseconds(100 * i))) << i;
        EXPECT_EQ(suppressed, 0u) << i;
    }
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(limit.Allow(suppressed, start + milliseconds(500 + 10 * i))) << i;
    // The first line of the next period says how many were left out, once.
    EXPECT_TRUE(limit.Allow(suppressed, start + milliseconds(1000)));
    EXPECT_EQ(suppressed, 7u);
    EXPECT_TRUE(limit.Allow(suppressed, start + milliseconds(1001)));
    EXPECT_EQ(suppressed, 0u);
    // A flood of a million lines over a minute writes at most three a second.
    CRateLimit flood(3, seconds(1));
    unsigned long written = 0, reported = 0;
    for (long i = 0; i < 1000000; ++i) {
        if (flood.Allow(suppressed, start + microseconds(60 * i))) {
            ++written;
            reported += suppressed;
        }
    }
    EXPECT_LE(written, 3u * 61u);
    EXPECT_GE(written, 3u * 60u);
    // Every line left out is reported, but those of the last period (about 16,700 lines a second).
    EXPECT_GE(reported, 1000000u - written - 16700u);
}
