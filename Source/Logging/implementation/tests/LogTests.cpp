#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <thread>

#include "Log.h"
#include "LogTestSupport.h"

using Logging::CLog;

namespace
{
// 2026-12-17 18:05:09 UTC: a Thursday.
time_t FixedTime()
{
    return 1797530709;
}
const char* const kStamp = "Thu Dec 17 18:05:09 2026";

class LogFixture : public ::testing::Test
{
protected:
    void SetUp() override { CLog::SetTimeSource(&FixedTime); }
    void TearDown() override { CLog::SetTimeSource(nullptr); }

    std::string FirstFile() const { return folder.Path() + "/20261217 180509 - 00000 TestLog.txt"; }
    CTempFolder folder;
};
}  // namespace

TEST_F(LogFixture, LineLayoutAndLevelFilterTable)
{
    struct Case
    {
        CLog::ELogLevel level;
        const char* expected[5];  // debug, information, warning, critical, raw (null: not written)
    } cases[] = {
        {CLog::ELOG_LEVEL_DEBUG, {" DEBUG       : d", " INFORMATION : i", " WARNING     : w", " CRITICAL    : c", "r"}},
        {CLog::ELOG_LEVEL_INFORMATION, {nullptr, " INFORMATION : i", " WARNING     : w", " CRITICAL    : c", "r"}},
        {CLog::ELOG_LEVEL_WARNING, {nullptr, nullptr, " WARNING     : w", " CRITICAL    : c", "r"}},
        {CLog::ELOG_LEVEL_CRITICAL, {nullptr, nullptr, nullptr, " CRITICAL    : c", "r"}},
    };
    for (const Case& c : cases)
    {
        CTempFolder run;
        {
            CLog log(run.Path(), "TestLog", 1048576, 10485760, 2048);
            EXPECT_EQ(log.GetLogLevel(), CLog::ELOG_LEVEL_INFORMATION);
            log.SetLogLevel(c.level);
            log.LogDebug("%s", "d");
            log.LogInformation("%c", 'i');
            log.LogWarning("w");
            log.LogCritical("%.1s", "cx");
            log.LogRaw("%s", "r");
        }
        std::vector<std::string> expected;
        for (const char* e : c.expected)
            if (e)
                expected.push_back(std::string(e) == "r" ? "r" : std::string(kStamp) + e);
        EXPECT_EQ(ReadLines(run.Path() + "/20261217 180509 - 00000 TestLog.txt"), expected) << c.level;
    }
}

TEST_F(LogFixture, LongLineIsCutAt2047Characters)
{
    std::string text(5000, 'x');
    {
        CLog log(folder.Path(), "TestLog", 1048576, 10485760, 2048);
        log.LogWarning("%s", text.c_str());
        log.LogRaw("%s", text.c_str());
        log.LogInformation("%s", text.substr(0, 2047 - 39).c_str());  // exactly fits
    }
    auto lines = ReadLines(FirstFile());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 2047u);
    EXPECT_EQ(lines[0].substr(0, 39), std::string(kStamp) + " WARNING     : ");
    EXPECT_EQ(lines[1], std::string(2047, 'x'));
    EXPECT_EQ(lines[2].size(), 2047u);
}

TEST_F(LogFixture, SmallMessageSizeIsRaisedTo512)
{
    {
        CLog log(folder.Path(), "TestLog", 1048576, 10485760, 100);
        EXPECT_EQ(log.GetMessageSize(), 512);
        log.LogRaw("%s", std::string(1000, 'y').c_str());
    }
    auto lines = ReadLines(FirstFile());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), 511u);
}

TEST_F(LogFixture, ShutdownLosesNoQueuedLine)
{
    const int threads = 4, perThread = 2000;
    {
        // A pool large enough for every line: nothing may be lost, nothing may be reordered per thread.
        CLog log(folder.Path(), "TestLog", 1048576, 10485760, 512, 100, 1, 100);
        std::vector<std::thread> writers;
        for (int t = 0; t < threads; ++t)
            writers.emplace_back([&log, t] {
                for (int i = 0; i < perThread; ++i)
                {
                    log.LogRaw("t%d %d", t, i);
                    if (i % 50 == 0)
                        std::this_thread::yield();
                }
            });
        for (auto& w : writers)
            w.join();
    }
    auto lines = ReadLines(FirstFile());
    ASSERT_EQ(lines.size(), static_cast<size_t>(threads * perThread));
    std::map<int, int> next;
    for (const std::string& line : lines)
    {
        int t = -1, i = -1;
        ASSERT_EQ(sscanf(line.c_str(), "t%d %d", &t, &i), 2) << line;
        EXPECT_EQ(i, next[t]) << "thread " << t;
        next[t] = i + 1;
    }
}

TEST_F(LogFixture, FilesRotateAtTheFileLimit)
{
    const unsigned long limit = 1048576;
    std::string text(999, 'z');  // 1,000 bytes per line with its newline
    {
        CLog log(folder.Path(), "TestLog", limit, 10485760, 2048, 20, 1, 200);
        for (int i = 0; i < 1100; ++i)
        {
            log.LogRaw("%s", text.c_str());
            if (i % 150 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    auto files = folder.Files();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], "20261217 180509 - 00000 TestLog.txt");
    EXPECT_EQ(files[1], "20261217 180509 - 00001 TestLog.txt");
    struct stat a, b;
    ASSERT_EQ(stat((folder.Path() + "/" + files[0]).c_str(), &a), 0);
    ASSERT_EQ(stat((folder.Path() + "/" + files[1]).c_str(), &b), 0);
    EXPECT_EQ(a.st_size, 1048000);  // 1,048 lines: one more would pass 1,048,576 bytes
    EXPECT_EQ(b.st_size, 52000);
}

TEST_F(LogFixture, LineLargerThanFileLimitIsWrittenAlone)
{
    {
        CLog log(folder.Path(), "TestLog", 600, 10485760, 2048);
        log.LogRaw("short");
        log.LogRaw("%s", std::string(1000, 'L').c_str());
        log.LogRaw("after");
    }
    auto files = folder.Files();
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(ReadLines(folder.Path() + "/" + files[0]), std::vector<std::string>{"short"});
    EXPECT_EQ(ReadLines(folder.Path() + "/" + files[1]), std::vector<std::string>{std::string(1000, 'L')});
    EXPECT_EQ(ReadLines(folder.Path() + "/" + files[2]), std::vector<std::string>{"after"});
}

TEST_F(LogFixture, MissingFolderWritesToStandardOutput)
{
    std::string missing = folder.Path() + "/not-there";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        CLog log(missing, "TestLog");
        log.LogRaw("to the console");
        log.LogWarning("also %d", 2);
    }
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, std::string("to the console\n") + kStamp + " WARNING     : also 2\n");
    EXPECT_NE(err.find("Logging::CArchiveManager::PopulateArchiveList: failed to open directory [" + missing +
                       "] errno [2 - No such file or directory]"),
              std::string::npos);
    EXPECT_EQ(err.find("failed to open file"), std::string::npos);
}

TEST_F(LogFixture, PoolExhaustionLeavesOneFailureAndOneSuccessNotice)
{
    // The first line's file is a FIFO: the flush thread blocks opening it until a reader comes, so
    // the pool (200 messages, as the programs build it) fills deterministically.
    const std::string fifo = FirstFile();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::string> received;
    std::atomic<bool> sawFailureNotice{false};
    std::thread reader;
    unsigned long lostLines = 0;

    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    {
        CLog log(folder.Path(), "TestLog", 1048576, 10485760, 2048, 20, 1, 10);
        log.LogRaw("first");
        for (int i = 0; i < 199; ++i)
            log.LogRaw("queued %d", i);
        for (int i = 0; i < 5; ++i)
            log.LogRaw("lost %d", i);

        reader = std::thread([&] {
            int fd = open(fifo.c_str(), O_RDONLY);
            if (fd < 0)
                return;
            std::string buffer;
            char chunk[4096];
            ssize_t n;
            while ((n = read(fd, chunk, sizeof chunk)) > 0)
            {
                buffer.append(chunk, static_cast<size_t>(n));
                size_t nl;
                while ((nl = buffer.find('\n')) != std::string::npos)
                {
                    received.push_back(buffer.substr(0, nl));
                    if (received.back().find("SignalFailure]") != std::string::npos)
                        sawFailureNotice = true;
                    buffer.erase(0, nl + 1);
                }
            }
            close(fd);
        });
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!sawFailureNotice && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the batch's messages return to the pool
        log.LogRaw("after");
        lostLines = log.GetLostLineCount();
    }
    reader.join();
    std::string err = testing::internal::GetCapturedStderr();
    std::string out = testing::internal::GetCapturedStdout();

    ASSERT_EQ(received.size(), 203u);
    EXPECT_EQ(received[0], "first");
    EXPECT_EQ(received[199], "queued 198");
    EXPECT_EQ(received[200], std::string(kStamp) +
                                 " <<LOGGING>> : [CLog::CMemoryExhaustionMonitor::SignalFailure] memory manager "
                                 "message pool exhausted.");
    EXPECT_EQ(received[201], std::string(kStamp) +
                                 " <<LOGGING>> : [CLog::CMemoryExhaustionMonitor::SignalSuccess] memory manager "
                                 "message pool exhausted.");
    EXPECT_EQ(received[202], "after");
    // Five lines lost within a second: the console says so once.
    size_t failures = 0;
    for (size_t at = 0; (at = err.find("Logging::CLog::LogMessage: failed to allocate message.", at)) != std::string::npos; ++at)
        ++failures;
    EXPECT_EQ(failures, 1u);
    EXPECT_EQ(lostLines, 5u);
    EXPECT_NE(err.find("Logging::CMemoryManager::AllocateMessage: no free messages (message size = 2048, block size = "
                       "20, maximum blocks = 10)"),
              std::string::npos);
    EXPECT_NE(err.find("Logging::CMemoryManager::AllocateBlock: reached maximum number of blocks (maximum blocks = 10)"),
              std::string::npos);
    EXPECT_NE(out.find("Logging::CLog::LogMessage: prefix string [] format string [lost %d]\n"), std::string::npos);
}

TEST_F(LogFixture, ConcurrentLoggersAndFormatFailure)
{
    CLog log(folder.Path(), "TestLog");
    testing::internal::CaptureStdout();
    log.LogInformation(nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Logging::CLog::LogMessage: message format failed.Logging::CLog::LogMessage: prefix string [ "
                   "INFORMATION : ]\nLogging::CLog::LogMessage:  format string []\n");
    EXPECT_GE(CLog::GetProcessLineLimit(), 512u);
}

TEST(LogTime, AscTimeWithoutNewline)
{
    EXPECT_EQ(CLog::AscTimeUTC(0), "Thu Jan  1 00:00:00 1970");
    EXPECT_EQ(CLog::AscTimeUTC(FixedTime()), kStamp);
    EXPECT_EQ(CLog::AscTimeUTC(FixedTime()).size(), 24u);
}

TEST_F(LogFixture, WithoutASemaphoreTheFlushThreadPollsAndLosesNothing)
{
    CSema::SetFailCreationForTest(true);
    std::unique_ptr<CLog> log(new CLog(folder.Path(), "TestLog"));
    CSema::SetFailCreationForTest(false);
    log->LogRaw("one");
    // Idle for a while: a flush thread spinning on a dead semaphore would burn a whole core.
    timespec before, after;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
    double cpu = (after.tv_sec - before.tv_sec) + (after.tv_nsec - before.tv_nsec) / 1e9;
    EXPECT_LT(cpu, 0.1);
    log->LogRaw("two");
    log.reset();
    EXPECT_EQ(ReadLines(FirstFile()), (std::vector<std::string>{"one", "two"}));
}

TEST(NoticeLimiter, OncePerPeriodWithTheNumberHeldBack)
{
    static int64_t now = 0;
    Logging::CNoticeLimiter limiter(1000, [] { return now; });
    struct Step
    {
        int64_t at;
        bool admitted;
        unsigned long heldBack;
    } steps[] = {{0, true, 0}, {1, false, 0}, {999, false, 0}, {1000, true, 2}, {1500, false, 0}, {5000, true, 1},
                 {5001, false, 0}};
    for (const Step& step : steps)
    {
        now = step.at;
        unsigned long heldBack = 99;
        EXPECT_EQ(limiter.Admit(heldBack), step.admitted) << step.at;
        EXPECT_EQ(heldBack, step.heldBack) << step.at;
    }
}

// A pipe that nobody reads, filled to the last byte, on standard output and error until Release.
class CFullConsole
{
public:
    CFullConsole()
    {
        if (pipe(m_aPipe) != 0)
            return;
        int flags = fcntl(m_aPipe[1], F_GETFL);
        fcntl(m_aPipe[1], F_SETFL, flags | O_NONBLOCK);
        char chunk[4096] = {0};
        while (write(m_aPipe[1], chunk, sizeof chunk) > 0)
        {
        }
        while (write(m_aPipe[1], chunk, 1) > 0)
        {
        }
        fcntl(m_aPipe[1], F_SETFL, flags);  // writers would wait, as on a real unread pipe
        fflush(stdout);
        fflush(stderr);
        m_iOut = dup(1);
        m_iErr = dup(2);
        dup2(m_aPipe[1], 1);
        dup2(m_aPipe[1], 2);
    }
    // From now on the pipe is read, so whatever waits on it goes on; the streams are put back.
    void Release()
    {
        if (m_oDrain.joinable() || m_iErr < 0)
            return;
        fcntl(m_aPipe[0], F_SETFL, fcntl(m_aPipe[0], F_GETFL) | O_NONBLOCK);
        m_oDrain = std::thread([this] {
            char chunk[4096];
            while (!m_bStop)
                if (read(m_aPipe[0], chunk, sizeof chunk) <= 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        fflush(stdout);
        fflush(stderr);
        dup2(m_iOut, 1);
        dup2(m_iErr, 2);
    }
    ~CFullConsole()
    {
        Release();
        m_bStop = true;
        if (m_oDrain.joinable())
            m_oDrain.join();
        for (int fd : {m_iOut, m_iErr, m_aPipe[0], m_aPipe[1]})
            if (fd >= 0)
                close(fd);
    }
    bool Ready() const { return m_iErr >= 0; }

private:
    int m_aPipe[2] = {-1, -1};
    int m_iOut = -1;
    int m_iErr = -1;
    std::atomic<bool> m_bStop{false};
    std::thread m_oDrain;
};

TEST_F(LogFixture, LostLinesNeverWaitForAnUnreadConsole)
{
    // The flush thread is held on a FIFO, so the pool fills; standard output and error are a full
    // pipe nobody reads. Every further line is lost, and logging it must not wait for the console.
    const std::string fifo = FirstFile();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::unique_ptr<CLog> log(new CLog(folder.Path(), "TestLog", 1048576, 10485760, 2048, 20, 1, 10));
    std::atomic<bool> finished{false};
    {
        CFullConsole console;
        ASSERT_TRUE(console.Ready());
        std::thread writer([&] {
            for (int i = 0; i < 5000; ++i)
                log->LogWarning("line %d", i);
            finished = true;
        });
        for (int i = 0; i < 2000 && !finished; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const bool inTime = finished;
        console.Release();  // a writer that did wait is let go (and the test may print again)
        writer.join();
        EXPECT_TRUE(inTime) << "a lost line waited for the console";
    }
    EXPECT_GE(log->GetLostLineCount(), 4800u);
    // The FIFO gets a reader, the flush thread writes the lines it held and the log closes.
    std::thread reader([&] {
        int fd = open(fifo.c_str(), O_RDONLY);
        char chunk[4096];
        while (fd >= 0 && read(fd, chunk, sizeof chunk) > 0)
        {
        }
        if (fd >= 0)
            close(fd);
    });
    log.reset();
    reader.join();
}
