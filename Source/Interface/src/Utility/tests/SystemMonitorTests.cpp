// The system monitor against a statistics folder of the test's own, on a clock the test moves, and
// the monotonic interval timer on a clock the test sets.
#include "MonoTimer.h"
#include "SystemMonitor.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace
{
timeval g_now = {1000, 0};
void TestNow(timeval* now)
{
    *now = g_now;
}
void Advance(long microseconds)
{
    long total = g_now.tv_usec + microseconds;
    g_now.tv_sec += total / 1000000;
    g_now.tv_usec = total % 1000000;
}

class StatisticsFolder
{
public:
    StatisticsFolder()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/peltoset_proc_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()))
            path = buffer.data();
    }
    ~StatisticsFolder()
    {
        for (const char* name : {"diskstats", "meminfo", "vmstat"})
            unlink((path + "/" + name).c_str());
        rmdir(path.c_str());
    }
    void Write(const char* name, const std::string& text) { std::ofstream(path + "/" + name) << text; }
    // The three files with the given counters.
    void Counters(unsigned long long hdaMilliseconds, unsigned long long pagesIn, unsigned long long pagesOut)
    {
        Write("diskstats", "   8       0 sda 1 2 3 4 5 6 7 8 9 999 11\n"
                           "   3       0 hda 5273 1401 380744 2270 9046 11002 223120 13700 0 " +
                               std::to_string(hdaMilliseconds) + " 15970\n"
                               "   3       1 hdc1 1 2 3 4 5 6 7 8 9 10 11\n");
        Write("vmstat", "nr_free_pages 318460\npgpgin " + std::to_string(pagesIn) + "\npgpgout " +
                            std::to_string(pagesOut) + "\npswpin 0\n");
    }
    std::string path;
};

class SystemMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = CSystemMonitor::st_pfnNow;
        CSystemMonitor::st_pfnNow = TestNow;
        g_now = {1000, 0};
    }
    void TearDown() override { CSystemMonitor::st_pfnNow = saved; }
    void (*saved)(timeval*) = nullptr;
};
}  // namespace

TEST_F(SystemMonitorTest, FiguresFromTheStatisticsFilesAtThePollRate)
{
    StatisticsFolder proc;
    ASSERT_FALSE(proc.path.empty());
    proc.Counters(9652, 1000, 2000);
    proc.Write("meminfo", "MemTotal:       16318576 kB\nMemFree:         1273840 kB\nSwapTotal:       2097148 kB\n"
                          "SwapFree:        2097000 kB\nHugePages_Total:       0\n");
    CSystemMonitor monitor(proc.path);  // reads the disk counters once
    EXPECT_EQ(monitor.GetDisk(0).lastCounter, 9652u);
    EXPECT_EQ(monitor.GetDiskActivity("hda"), 9652);

    // Within the poll period nothing is read; once it has passed, everything is.
    proc.Counters(9700, 1500, 2100);
    Advance(1000000);
    EXPECT_FALSE(monitor.Update());
    EXPECT_EQ(monitor.GetMemTotal(), 0u);
    Advance(1);
    ASSERT_TRUE(monitor.Update());
    EXPECT_EQ(monitor.GetDiskActivity("hda"), 48);
    EXPECT_EQ(monitor.GetDiskActivity("sda"), 0);  // not one of the three disks
    EXPECT_EQ(monitor.GetDiskActivity("hdc"), 0);  // "hdc1" is not "hdc"
    EXPECT_EQ(monitor.GetMemTotal(), 16318576u);
    EXPECT_EQ(monitor.GetMemFree(), 1273840u);
    EXPECT_EQ(monitor.GetSwapTotal(), 2097148u);
    EXPECT_EQ(monitor.GetSwapFree(), 2097000u);
    EXPECT_EQ(monitor.GetPagesIn(), 1500u);  // grown from zero
    EXPECT_GT(monitor.GetDiskTotal(), 0.0);
    EXPECT_GT(monitor.GetDiskTotal(), monitor.GetDiskFree() - 1);
    EXPECT_FALSE(monitor.Update());  // the period starts again

    // Counters that go backwards or repeat give 0 and keep the older reading; counters past 32 bits
    // keep growing.
    proc.Counters(9000, 1500, 5000000000ull);
    Advance(1500000);
    ASSERT_TRUE(monitor.Update());
    EXPECT_EQ(monitor.GetDiskActivity("hda"), 0);
    EXPECT_EQ(monitor.GetDisk(0).lastCounter, 9700u);
    EXPECT_EQ(monitor.GetPagesIn(), 0u);
    EXPECT_EQ(monitor.GetPagesOut(), UINT32_MAX);  // the growth saturates
    proc.Counters(9800, 1600, 5000000100ull);
    Advance(1500000);
    ASSERT_TRUE(monitor.Update());
    EXPECT_EQ(monitor.GetDiskActivity("hda"), 100);
    EXPECT_EQ(monitor.GetPagesIn(), 100u);
    EXPECT_EQ(monitor.GetPagesOut(), 100u);

    // A shorter poll rate of just under a second refreshes as soon as it has passed.
    monitor.SetPollRate({0, 999999});
    Advance(999999);
    EXPECT_FALSE(monitor.Update());
    Advance(1);
    EXPECT_TRUE(monitor.Update());
}

TEST_F(SystemMonitorTest, MissingAndHostileStatistics)
{
    // Without statistics files only the disk space is filled.
    {
        CSystemMonitor monitor("/nonexistent-statistics");
        Advance(2000000);
        ASSERT_TRUE(monitor.Update());
        EXPECT_GT(monitor.GetDiskTotal(), 0.0);
        EXPECT_EQ(monitor.GetMemTotal(), 0u);
        EXPECT_EQ(monitor.GetSwapTotal(), 0u);
        EXPECT_EQ(monitor.GetPagesIn(), 0u);
        EXPECT_EQ(monitor.GetDiskActivity("hda"), 0);
    }
    // Names longer than any buffer, numbers past every width, lines cut short: read within bounds.
    StatisticsFolder proc;
    proc.Write("diskstats", "3 0 " + std::string(500, 'h') + " 1 2 3 4 5 6 7 8 9 10 11\n3 0 hda 1 2\n"
                            "3 0 hda 1 2 3 4 5 6 7 8 9 99999999999999999999999 11\n");
    proc.Write("meminfo", std::string(3000, 'M') + " 5\nMemTotal: 99999999999\nMemFree: -\n");
    proc.Write("vmstat", "pgpgin\npgpgout 18446744073709551615\n");
    CSystemMonitor monitor(proc.path);
    Advance(2000000);
    ASSERT_TRUE(monitor.Update());
    EXPECT_EQ(monitor.GetDiskActivity("hda"), 0);
    EXPECT_EQ(monitor.GetMemTotal(), UINT32_MAX);
    EXPECT_EQ(monitor.GetMemFree(), 0u);
    EXPECT_EQ(monitor.GetPagesOut(), UINT32_MAX);
}

namespace
{
timespec g_clock = {0, 0};
bool g_clockFails = false;
int TestClock(timespec* now)
{
    if (g_clockFails)
        return -1;
    *now = g_clock;
    return 0;
}
}  // namespace

TEST(MonoTimer, IntervalsOnTheMonotonicClock)
{
    auto saved = CMonoTimer::st_pfnClock;
    CMonoTimer::st_pfnClock = TestClock;
    // 0.1 s started at 1.95 s: not passed at 2.01 s, passed at 2.06 s.
    g_clock = {1, 950000000};
    CMonoTimer timer(0, 100000000, true);
    EXPECT_TRUE(timer.IsSet());
    g_clock = {2, 10000000};
    EXPECT_FALSE(timer.Check(false));
    timespec elapsed = g_clock;
    timer.getElapsedTime(elapsed);
    EXPECT_EQ(elapsed.tv_sec, 0);
    EXPECT_EQ(elapsed.tv_nsec, 60000000);
    g_clock = {2, 60000000};
    EXPECT_TRUE(timer.Check(false));
    EXPECT_FALSE(timer.Check(false));  // once only
    EXPECT_FALSE(timer.IsSet());

    // With restart: once per interval.
    CMonoTimer repeating(1, 0, false);
    EXPECT_FALSE(repeating.Check(true));  // never started
    repeating.Set();
    int fired = 0;
    for (int step = 0; step < 35; ++step)
    {
        g_clock.tv_nsec += 100000000;
        if (g_clock.tv_nsec >= 1000000000)
        {
            g_clock.tv_nsec -= 1000000000;
            ++g_clock.tv_sec;
        }
        fired += repeating.Check(true);
    }
    EXPECT_EQ(fired, 3);

    // A clock that cannot be read: not passed, and the timer keeps its start.
    g_clockFails = true;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(repeating.Check(true));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[CMonoTimer] clock_gettime failed. The timer could not get checked.\n");
    repeating.Set();
    EXPECT_TRUE(repeating.IsSet());
    g_clockFails = false;
    CMonoTimer::st_pfnClock = saved;
}
