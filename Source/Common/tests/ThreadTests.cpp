#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Thread.h"
#include "ThreadRegistry.h"

namespace
{
// A worker that loops until killed, recording what it saw.
class CWorker : public CThread
{
public:
    std::atomic<int> kills{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> started{false};
    int policy = -1;
    int priority = -1;
    std::string activeDump;
    bool throwInRun = false;
    std::atomic<bool> release{true};

    void Run() override
    {
        RetrieveScheduling(policy, priority);
        std::ostringstream dump;
        CThreadRegistry::DumpActiveStackInformation(dump);
        activeDump = dump.str();
        started = true;
        if (throwInRun)
            throw std::runtime_error("boom");
        while (!stop || !release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Kill() override
    {
        ++kills;
        stop = true;
    }
};

bool WaitUntil(const std::function<bool()>& condition, int ms = 5000)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Real-time scheduling is ours when the process may use it (root with an RT budget).
bool MayUseRealTime()
{
    sched_param param;
    param.sched_priority = 1;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setschedpolicy(&attr, SCHED_FIFO);
    pthread_attr_setschedparam(&attr, &param);
    pthread_attr_setinheritsched(&attr, PTHREAD_EXPLICIT_SCHED);
    pthread_t t;
    int rc = pthread_create(&t, &attr, [](void*) -> void* { return nullptr; }, nullptr);
    pthread_attr_destroy(&attr);
    if (rc == 0)
        pthread_join(t, nullptr);
    return rc == 0;
}
}  // namespace

TEST(Thread, CreationKindsTable)
{
    const bool rt = MayUseRealTime();
    struct Case
    {
        const char* kind;
        int expectedPolicyRt;
        int expectedPriorityRt;
    } cases[] = {{"NonRt", SCHED_OTHER, 0}, {"SoftRt6", SCHED_FIFO, 93}, {"SoftRt7", SCHED_FIFO, 92}};
    for (const Case& c : cases)
    {
        CWorker worker;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        bool created = false;
        std::string kind = c.kind;
        if (kind == "NonRt")
            created = worker.ThreadCreateNonRt("normal worker", &worker);
        else
            created = worker.ThreadCreateSoftRt("soft worker", kind == "SoftRt6" ? 6 : 7, &worker);
        ASSERT_TRUE(created) << c.kind;
        ASSERT_TRUE(WaitUntil([&] { return worker.started.load(); }));
        worker.ThreadKill();
        EXPECT_TRUE(worker.ThreadWait());
        const std::string stdoutText = testing::internal::GetCapturedStdout();
        const std::string out = testing::internal::GetCapturedStderr();
        // Standard output may carry a peer's protocol: the notice never goes there.
        EXPECT_EQ(stdoutText, "") << c.kind;
        bool rtKind = kind != "NonRt";
        if (rtKind && !rt)
        {
            // Refused: one notice line, normal scheduling.
            EXPECT_EQ(out, "[CThread::ThreadCreateSoftRt] real-time scheduling refused, thread (soft worker) runs with "
                           "normal scheduling\n");
            EXPECT_TRUE(worker.IsSchedulingDemoted());
            EXPECT_EQ(worker.policy, SCHED_OTHER);
        }
        else
        {
            EXPECT_EQ(out, "");
            EXPECT_FALSE(worker.IsSchedulingDemoted());
            EXPECT_EQ(worker.policy, c.expectedPolicyRt) << c.kind;
            EXPECT_EQ(worker.priority, c.expectedPriorityRt) << c.kind;
        }
        EXPECT_EQ(worker.GetSchedulingLevel(), kind == "NonRt" ? 12u : kind == "SoftRt6" ? 6u : 7u);
    }
}

TEST(Thread, HardRealTimeStartsInItsOwnProcess)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "locking all pages of a sanitizer process is not sensible";
#else
    // A hard real-time thread locks all pages of its process: run it in a child process.
    EXPECT_EXIT(
        {
            CWorker worker;
            if (!worker.ThreadCreateHardRt("hard worker", 10, &worker))
                _exit(2);
            while (!worker.started)
                usleep(1000);
            worker.ThreadKill();
            bool ok = worker.ThreadWait();
            _exit(ok && (worker.IsSchedulingDemoted() ? worker.policy == SCHED_OTHER
                                                       : worker.policy == SCHED_FIFO && worker.priority == 89)
                      ? 0
                      : 3);
        },
        testing::ExitedWithCode(0), "");
#endif
}

TEST(Thread, NameKeptAsFirst30Characters)
{
    CWorker worker;
    const char* name = "0123456789012345678901234567890123456789";
    ASSERT_TRUE(worker.ThreadCreateNonRt(name, &worker));
    EXPECT_STREQ(worker.GetThreadName(), "012345678901234567890123456789");
    EXPECT_STREQ(worker.GetThreadIdentity(), "012345678901234567890123456789");
    ASSERT_TRUE(WaitUntil([&] { return worker.IsThreadUp(); }));
    EXPECT_STREQ(CThread::GetThreadName(worker.GetThreadHandle()), "012345678901234567890123456789");
    char osName[32] = {0};
    pthread_getname_np(worker.GetThreadHandle(), osName, sizeof osName);
    EXPECT_STREQ(osName, "012345678901234");
    worker.ThreadKill();
    worker.ThreadWait();
    EXPECT_STREQ(CThread::GetThreadName(pthread_self()), "<<THREAD NOT REGISTERED>>");
}

TEST(Thread, NullOwnerOrNameRefused)
{
    CWorker worker;
    EXPECT_FALSE(worker.ThreadCreateNonRt(nullptr, &worker));
    EXPECT_FALSE(worker.ThreadCreateNonRt("x", nullptr));
    EXPECT_FALSE(worker.ThreadCreateSoftRt(nullptr, 6, &worker));
    EXPECT_FALSE(worker.ThreadCreateSoftRt("x", 6, nullptr));
    EXPECT_FALSE(worker.ThreadCreateHardRt("x", 6, nullptr));
    EXPECT_FALSE(worker.ThreadWait());
    EXPECT_FALSE(worker.IsThreadUp());
}

TEST(Thread, KillOnceAndOnlyWhileRunning)
{
    CWorker worker;
    worker.ThreadKill();  // not started: nothing
    EXPECT_EQ(worker.kills, 0);
    worker.release = false;
    ASSERT_TRUE(worker.ThreadCreateNonRt("killable", &worker));
    ASSERT_TRUE(WaitUntil([&] { return worker.IsThreadUp(); }));
    worker.ThreadKill();
    worker.ThreadKill();
    EXPECT_EQ(worker.kills, 1);
    EXPECT_TRUE(worker.IsKillRequested());
    worker.release = true;
    EXPECT_TRUE(worker.ThreadWait());
    EXPECT_FALSE(worker.IsThreadUp());
    worker.ThreadKill();  // ended: nothing
    EXPECT_EQ(worker.kills, 1);
    EXPECT_FALSE(worker.ThreadWait());

    // The object can start a new thread after waiting.
    worker.stop = false;
    ASSERT_TRUE(worker.ThreadCreateNonRt("again", &worker));
    ASSERT_TRUE(WaitUntil([&] { return worker.IsThreadUp(); }));
    EXPECT_FALSE(worker.ThreadCreateNonRt("while running", &worker));
    worker.ThreadKill();
    EXPECT_EQ(worker.kills, 2);
    EXPECT_TRUE(worker.ThreadWait());
}

TEST(Thread, EscapingExceptionEndsOnlyTheThread)
{
    CWorker worker;
    worker.throwInRun = true;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(worker.ThreadCreateNonRt("thrower", &worker));
    EXPECT_TRUE(worker.ThreadWait());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[CThread::ServiceUnknownException] thread (thrower) has caught an unknown exception.\n");
    EXPECT_FALSE(worker.IsThreadUp());
}

TEST(ThreadRegistry, ActiveStackAndRegistryDumps)
{
    CWorker a, b;
    ASSERT_TRUE(a.ThreadCreateNonRt("dump worker a", &a));
    ASSERT_TRUE(b.ThreadCreateNonRt("dump worker b", &b));
    ASSERT_TRUE(WaitUntil([&] { return a.started && b.started; }));

    auto active = Lines(a.activeDump);
    ASSERT_EQ(active.size(), 8u) << a.activeDump;
    EXPECT_EQ(active[0], "# ACTIVE STACK INFORMATION START ###############################################");
    EXPECT_EQ(active[1], " - THREAD NAME   : (dump worker a)");
    EXPECT_EQ(active[2].rfind(" - STACK ADDRESS : (0x", 0), 0u);
    EXPECT_EQ(active[4].rfind(" - STACK DEPTH   : (", 0), 0u);
    EXPECT_EQ(active[5].rfind(" - GUARD SIZE    : (", 0), 0u);
    EXPECT_EQ(active[6], "# ACTIVE STACK INFORMATION END #################################################");
    EXPECT_EQ(active[7], "");
    for (const std::string& line : {active[0], active[6]})
        EXPECT_EQ(line.size(), 80u);

    std::ostringstream unregistered;
    CThreadRegistry::DumpActiveStackInformation(unregistered);
    EXPECT_EQ(Lines(unregistered.str())[1], " - failed to locate active thread.");

    std::ostringstream registry;
    EXPECT_TRUE(CThreadRegistry::DumpRegistryInformation(registry));
    auto lines = Lines(registry.str());
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "# THREAD REGISTRY INFORMATION START ############################################");
    EXPECT_EQ(lines[lines.size() - 2], "# THREAD REGISTRY INFORMATION END ##############################################");
    bool foundA = false;
    for (const std::string& line : lines)
    {
        if (line.find("dump worker a@ 0x") != std::string::npos)
        {
            foundA = true;
            EXPECT_EQ(line.find("dump worker a@ "), 31u - strlen("dump worker a"));
        }
    }
    EXPECT_TRUE(foundA) << registry.str();
    a.ThreadKill();
    b.ThreadKill();
    a.ThreadWait();
    b.ThreadWait();
}

TEST(ThreadRegistry, DeregisterUnknownThreadFails)
{
    CThreadRegistry* registry = CThreadRegistry::GetInstance();
    CWorker never;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(registry->DeregisterThread(never));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[CThreadRegistry::DeregisterThread] failed to locate thread (" +
                  std::to_string(reinterpret_cast<uintptr_t>(&never)) + ")\n");
    CThreadRegistry::FreeInstance(registry);
}

TEST(ThreadRegistry, SystemDumpShowsAtMost50Rows)
{
    std::vector<std::unique_ptr<CWorker>> workers;
    for (int i = 0; i < 55; ++i)
    {
        workers.emplace_back(new CWorker);
        std::string name = "row worker " + std::to_string(i);
        ASSERT_TRUE(workers.back()->ThreadCreateNonRt(name.c_str(), workers.back().get()));
    }
    ASSERT_TRUE(WaitUntil([&] {
        for (auto& w : workers)
            if (!w->started)
                return false;
        return true;
    }));
    std::ostringstream dump;
    EXPECT_TRUE(CThreadRegistry::DumpSystemInformation(dump));
    auto lines = Lines(dump.str());
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0], "# SYSTEM INFORMATION START #####################################################");
    EXPECT_EQ(lines[1].rfind("  total RAM  : ", 0), 0u);
    EXPECT_NE(lines[1].find("k ("), std::string::npos);
    EXPECT_EQ(lines[4].rfind("  buffer RAM : ", 0), 0u);
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "Thread Statistics");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "              thread            running error core   minor    major            CPU");
    int rows = 0;
    for (const std::string& line : lines)
        if (line.find(" user (") != std::string::npos)
        {
            ++rows;
            EXPECT_EQ(line.substr(32, 6), "  true") << line;
            EXPECT_EQ(line.substr(38, 5), "    0") << line;  // statistics available on Linux
        }
    EXPECT_EQ(rows, 50);
    EXPECT_EQ(lines[lines.size() - 2], "# SYSTEM INFORMATION END #######################################################");
    for (auto& w : workers)
        w->ThreadKill();
    for (auto& w : workers)
        w->ThreadWait();
}

TEST(ThreadStatistics, FirstSampleLeavesPercentagesSecondInSameTickIsZero)
{
    CWorker worker;
    ASSERT_TRUE(worker.ThreadCreateNonRt("stats worker", &worker));
    ASSERT_TRUE(WaitUntil([&] { return worker.started.load(); }));
    CThreadStatistics s;
    s.userCPU = s.systemCPU = 42.0f;
    EXPECT_EQ(worker.GetStatistics(s), 0);
    EXPECT_EQ(s.error, 0);
    EXPECT_STREQ(s.name, "stats worker");
    EXPECT_TRUE(s.running);
    EXPECT_FLOAT_EQ(s.userCPU, 42.0f);
    EXPECT_EQ(worker.GetStatistics(s), 0);
    EXPECT_GE(s.userCPU, 0.0f);
    EXPECT_LE(s.userCPU, 100.0f);
    unsigned long count = 0;
    CThreadStatistics all[4];
    EXPECT_TRUE(CThread::GetAllThreadStatistics(all, 4, count));
    EXPECT_GE(count, 1u);
    EXPECT_FALSE(CThread::GetAllThreadStatistics(nullptr, 0, count));
    worker.ThreadKill();
    worker.ThreadWait();

    // A thread that never ran has no statistics file.
    CWorker idle;
    EXPECT_EQ(idle.GetStatistics(s), 1);
    EXPECT_EQ(s.error, 1);
}

TEST(Thread, StackTraceAndSchedulingDumps)
{
    std::ostringstream trace;
    CThread::DumpStackTrace(trace);
    auto lines = Lines(trace.str());
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1].rfind("# BACK TRACE START obtained (", 0), 0u);
    EXPECT_EQ(lines[2].rfind(" -> 0 ", 0), 0u);
    EXPECT_EQ(lines[lines.size() - 2], "# BACK TRACE END ###############################################################");
    EXPECT_EQ(lines.back(), "");

    testing::internal::CaptureStdout();
    CThread::DumpThreadScheduling("test");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[CThread::DumpThreadScheduling] (test) using pthread interface\n"
              " - HARD_REALTIME_SCHEDULER    (SCHED_FIFO)\n"
              " - SOFT_REALTIME_SCHEDULER    (SCHED_FIFO)\n"
              " - NON_REALTIME_SCHEDULER     (SCHED_OTHER)\n\n");
    EXPECT_STREQ(CThread::PolicyName(12345), "<<UNKNOWN>>");
}

TEST(Thread, StackDetailsFromAttributes)
{
    CWorker worker;
    unsigned long guard = 0;
    EXPECT_TRUE(worker.GetGuardSize(guard));
    EXPECT_GT(guard, 0u);
}

TEST(ThreadRegistry, DumpsWithoutARegistry)
{
    // No thread object lives here, so the registry does not exist.
    ASSERT_EQ(CThreadRegistry::GetThreadCount(), 0u);
    std::ostringstream registry, active, system;
    EXPECT_FALSE(CThreadRegistry::DumpRegistryInformation(registry));
    EXPECT_EQ(Lines(registry.str())[1], " - no thread registry.");
    CThreadRegistry::DumpActiveStackInformation(active);
    EXPECT_EQ(Lines(active.str())[1], " - failed to locate active thread - no thread registry.");
    unsigned long count = 99;
    CThreadStatistics record;
    EXPECT_FALSE(CThreadRegistry::GetAllThreadStatistics(&record, 1, count));
    EXPECT_TRUE(CThreadRegistry::DumpSystemInformation(system));
    EXPECT_NE(system.str().find("Thread Statistics\n\n  not available\n"), std::string::npos);
}

TEST(ThreadStatistics, NamesWithBlanksAndParenthesesParse)
{
    // The kernel shows the name in parentheses; blanks and ')' inside it must not upset the parse.
    CWorker worker;
    ASSERT_TRUE(worker.ThreadCreateNonRt("a) (b c) d", &worker));
    ASSERT_TRUE(WaitUntil([&] { return worker.started.load(); }));
    CThreadStatistics s;
    EXPECT_EQ(worker.GetStatistics(s), 0);
    EXPECT_EQ(s.error, 0);
    EXPECT_LT(s.core, 4096u);
    worker.ThreadKill();
    worker.ThreadWait();
}

TEST(Thread, StatLineFieldsFollowTheLastParenthesis)
{
    const std::string tail =
        " R 1 4242 4242 0 -1 4194368 10 11 12 13 5 6 7 8 -2 0 9 0 55 1000 20 18446744073709551615 1 1 0 0 0 0 0 0 0 0 0 0 -1 3 50 1 0 0 0";
    struct Row { const char* name; bool parsed; };
    const Row rows[] = {
        {"4242 (peltoset)", true},
        {"4242 (Multicast) Stream) R (x)", true},  // fields resume after the last ')'
        {"4242 (a b  c)", true},
        {"4242 peltoset", false},                  // no command field
        {"peltoset (x)", false},                   // no process id
    };
    for (const Row& row : rows) {
        CThreadStatLine fields;
        const std::string line = std::string(row.name) + tail;
        ASSERT_EQ(CThread::ParseStatLine(line.c_str(), fields), row.parsed) << row.name;
        if (!row.parsed)
            continue;
        EXPECT_EQ(fields.minflt, 10u) << row.name;
        EXPECT_EQ(fields.cminflt, 11u) << row.name;
        EXPECT_EQ(fields.majflt, 12u) << row.name;
        EXPECT_EQ(fields.cmajflt, 13u) << row.name;
        EXPECT_EQ(fields.utime, 5u) << row.name;
        EXPECT_EQ(fields.stime, 6u) << row.name;
        EXPECT_EQ(fields.cutime, 7) << row.name;
        EXPECT_EQ(fields.cstime, 8) << row.name;
        EXPECT_EQ(fields.processor, 3) << row.name;
    }
    CThreadStatLine fields;
    EXPECT_FALSE(CThread::ParseStatLine("4242 (peltoset) R 1 2 3", fields)) << "a line cut short";
}

TEST(Thread, UptimeTextGivesClockTicks)
{
    struct Row { const char* text; uint64_t ticksPerSecond; bool parsed; uint64_t ticks; };
    const Row rows[] = {
        {"12345.67 45678.90\n", 100, true, 1234567},
        {"12345.67 45678.90\n", 250, true, 250 * 12345 + 250 * 67 / 100},
        {"0.05 0.00\n", 100, true, 5},
        {"12345.67", 100, true, 1234567},  // the idle time is not needed
        {"12345 45678\n", 100, false, 0},  // no hundredths
        {"", 100, false, 0},
        {"up 12.34", 100, false, 0},
    };
    for (const Row& row : rows) {
        uint64_t ticks = 0;
        ASSERT_EQ(CThread::ParseUptime(row.text, row.ticksPerSecond, ticks), row.parsed) << row.text;
        if (row.parsed) {
            EXPECT_EQ(ticks, row.ticks) << row.text;
        }
    }
}
