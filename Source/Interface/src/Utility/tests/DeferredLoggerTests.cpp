#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DeferredLogger.h"

using Logging::CLog;

namespace
{
time_t FixedTime()
{
    return 0;  // Thu Jan  1 00:00:00 1970
}

class DeferredLoggerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CLog::SetTimeSource(&FixedTime);
        char pattern[] = "/tmp/peltoset-deferred-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        log.reset(new CLog(folder, "GUIMessaging", 1048576, 10485760, 2048));
    }
    void TearDown() override
    {
        log.reset();
        CLog::SetTimeSource(nullptr);
        std::string cmd = "rm -rf '" + folder + "'";
        ASSERT_EQ(system(cmd.c_str()), 0);
    }
    // Closes the log (writing every queued line) and returns the file's lines.
    std::vector<std::string> FileLines()
    {
        log.reset();
        std::vector<std::string> lines;
        std::ifstream in(folder + "/19700101 000000 - 00000 GUIMessaging.txt");
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::vector<std::string> Kept(CDeferredLogger& logger, bool clear)
    {
        CArray<CStdStr<char>, CStdStr<char> > out;
        logger.GetLogs(out, clear);
        return std::vector<std::string>(out.begin(), out.end());
    }

    std::string folder;
    std::unique_ptr<CLog> log;
};
}  // namespace

TEST(DeferredLogger, InitialState)
{
    testing::internal::CaptureStdout();
    CDeferredLogger logger;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " CDeferredLogger\n");
    EXPECT_TRUE(logger.m_bLogToFile);
    EXPECT_FALSE(logger.m_bLogToStdErr);
    EXPECT_FALSE(logger.m_bLogToGUI);
    EXPECT_FALSE(logger.m_bDisableAllLogging);
    EXPECT_TRUE(logger.m_bRestrictGUITo200);
    EXPECT_FALSE(logger.m_bGUIHasOwnLogFile);
    const bool enabled[14] = {false, true, false, false, false, false, false,
                              false, false, false, false, true, true, true};
    for (int m = 0; m < 14; ++m)
        EXPECT_EQ(logger.GetEnableLogType(m), enabled[m]) << m;
    EXPECT_FALSE(logger.GetEnableLogType(14));
    EXPECT_FALSE(logger.GetEnableLogType(-1));
    logger.EnableLogType(14, true);  // ignored
    EXPECT_EQ(logger.GetLogLevel(), CLog::ELOG_LEVEL_DEBUG);  // no log
    EXPECT_NE(GetLogger(), nullptr);
    EXPECT_EQ(GetLogger(), GetLogger());
}

TEST(DeferredLogger, PrefixTable)
{
    const char* expected[] = {"",           "(Automation) ", "(Connection) ", "(File System) ", "(Render) ",
                              "(Diagnostics) ", "(Diagnostics) ", "(Image) ",      "(Patching) ",    "(Controls) ",
                              "(PPC) ",     "(Preset) ",     "(CI) ",         "(DFB) "};
    for (int m = 0; m < 14; ++m)
    {
        CStdStr<char> text("x");
        CDeferredLogger::GetPrefix(text, static_cast<CDeferredLogger::enLoggingModule>(m));
        EXPECT_EQ(text, std::string(expected[m]) + "x") << m;
    }
    CStdStr<char> text("x");
    CDeferredLogger::GetPrefix(text, static_cast<CDeferredLogger::enLoggingModule>(14));
    EXPECT_EQ(text, "x");
}

TEST_F(DeferredLoggerFixture, DroppedBeforeConnectionAndForBadModules)
{
    testing::internal::CaptureStdout();
    CDeferredLogger logger;
    logger.m_bLogToStdErr = true;
    logger.m_bLogToGUI = true;
    logger.LogMessage(1, 1, "before %d", 1);  // no log yet
    logger.SetLogClasses(log.get(), nullptr);
    logger.LogMessage(1, 14, "bad module");
    logger.LogMessage(1, -1, "bad module");
    logger.LogMessage(1, 2, "disabled module");
    logger.m_bDisableAllLogging = true;
    logger.LogMessage(1, 1, "all disabled");
    logger.m_bDisableAllLogging = false;
    logger.LogMessage(1, 1, "kept %s", "line");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " CDeferredLogger\n(Automation) kept line\n");
    EXPECT_EQ(Kept(logger, false), std::vector<std::string>{"(Automation) kept line"});
    EXPECT_EQ(FileLines(), std::vector<std::string>{"Thu Jan  1 00:00:00 1970 INFORMATION : kept line"});
}

TEST_F(DeferredLoggerFixture, DialogFilterIsTheReverseOfTheFileFilter)
{
    CDeferredLogger logger;
    logger.SetLogClasses(log.get(), nullptr);
    logger.m_bLogToGUI = true;
    logger.EnableLogType(0, true);
    EXPECT_EQ(logger.GetLogLevel(), CLog::ELOG_LEVEL_INFORMATION);
    logger.LogMessage(0, 0, "debug");
    logger.LogMessage(1, 0, "information");
    logger.LogMessage(2, 0, "warning");
    logger.LogMessage(3, 0, "critical");
    logger.LogMessage(4, 0, "severity four");
    // Module 0 has no prefix; the dialog gets debug and information, the file the rest.
    EXPECT_EQ(Kept(logger, false), (std::vector<std::string>{"debug", "information"}));
    logger.SetLogLevel(4);
    logger.LogMessage(4, 0, "severity four kept");
    logger.SetLogLevel(CLog::ELOG_LEVEL_INFORMATION);
    EXPECT_EQ(Kept(logger, true).back(), "severity four kept");
    EXPECT_TRUE(Kept(logger, true).empty());
    EXPECT_EQ(FileLines(), (std::vector<std::string>{"Thu Jan  1 00:00:00 1970 INFORMATION : information",
                                                     "Thu Jan  1 00:00:00 1970 WARNING     : warning",
                                                     "Thu Jan  1 00:00:00 1970 CRITICAL    : critical"}));
}

TEST_F(DeferredLoggerFixture, SwitchesTable)
{
    struct Case
    {
        bool toFile, toConsole, toGUI;
        bool expectFile, expectConsole, expectGUI;
    } cases[] = {
        {false, false, true, false, false, true},
        {true, false, false, true, false, false},
        {false, true, false, false, true, false},
        {true, true, true, true, true, true},
    };
    for (const Case& c : cases)
    {
        CLog caseLog(folder, "Case", 1048576, 10485760, 2048);
        CDeferredLogger logger;
        logger.SetLogClasses(&caseLog, nullptr);
        logger.m_bLogToFile = c.toFile;
        logger.m_bLogToStdErr = c.toConsole;
        logger.m_bLogToGUI = c.toGUI;
        testing::internal::CaptureStdout();
        logger.LogMessage(1, CDeferredLogger::enPreset, "value %d of %s", 7, "ten");
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out == "(Preset) value 7 of ten\n", c.expectConsole) << out;
        EXPECT_EQ(Kept(logger, true).size(), c.expectGUI ? 1u : 0u);
        (void)c.expectFile;
    }
    // The file side of the table: only the two cases with the to-file switch wrote.
    std::ifstream in(folder + "/19700101 000000 - 00000 Case.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>(2, "Thu Jan  1 00:00:00 1970 INFORMATION : value 7 of ten")));
}

TEST_F(DeferredLoggerFixture, ArgumentsAreReadTwiceSafely)
{
    // Many arguments of mixed kinds pass through both formattings (echo and file) intact.
    CDeferredLogger logger;
    logger.SetLogClasses(log.get(), nullptr);
    logger.m_bLogToStdErr = true;
    testing::internal::CaptureStdout();
    logger.LogMessage(2, CDeferredLogger::enCI, "%s %d %.2f %s %lld %c %s %u %s", "a", -5, 2.5, "b", 1234567890123ll, 'z',
                      "c", 42u, "end");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "(CI) a -5 2.50 b 1234567890123 z c 42 end\n");
    EXPECT_EQ(FileLines(), std::vector<std::string>{"Thu Jan  1 00:00:00 1970 WARNING     : a -5 2.50 b 1234567890123 z c 42 end"});
}

TEST_F(DeferredLoggerFixture, KeptLinesAreBounded)
{
    CDeferredLogger logger;
    logger.SetLogClasses(log.get(), nullptr);
    logger.m_bLogToGUI = true;
    logger.m_bLogToFile = false;
    for (size_t i = 0; i < CDeferredLogger::kMaxKeptLines + 5; ++i)
        logger.LogMessage(1, 1, "%zu", i);
    auto kept = Kept(logger, true);
    ASSERT_EQ(kept.size(), CDeferredLogger::kMaxKeptLines);
    EXPECT_EQ(kept.front(), "(Automation) 5");
}
