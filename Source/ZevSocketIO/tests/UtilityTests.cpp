// The socket library's debug trace.
#include "ZevSocketIO/Utility.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

using ZevSocketIO::CUtility;

namespace {

TEST(CUtility, PrintsNothingWithoutADestination)
{
    CUtility::SetLoggingDestination(0);
    testing::internal::CaptureStdout();
    CUtility::Debug("CSocket::Send - to %s", "127.0.0.1");
    CUtility::ConditionalDebug("CSocket::Send - send", true);
    CUtility::DebugLocal("sub", "key", "text %d", 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(CUtility, PrintsTimeStampedLinesWithBitZero)
{
    CUtility::SetLoggingDestination(1);
    testing::internal::CaptureStdout();
    CUtility::Debug("CSocket::Send - to %s", "127.0.0.1");
    CUtility::ConditionalDebug("CSocket::Send - send", false);
    const std::string out = testing::internal::GetCapturedStdout();
    CUtility::SetLoggingDestination(0);
    EXPECT_NE(out.find(" - CSocket::Send - to 127.0.0.1\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" - CSocket::Send - send - failed\n"), std::string::npos) << out;
    // dd/mm/yyyy - hh:mm:ss - prefix
    ASSERT_GE(out.size(), 22u);
    EXPECT_EQ(out[2], '/');
    EXPECT_EQ(out.substr(10, 3), " - ");
}

TEST(CUtility, BitsZeroAndOneKeepLinesInTheCyclicLog)
{
    CUtility::SetLoggingDestination(3);
    testing::internal::CaptureStdout();
    for (int i = 0; i < 201; ++i)
        CUtility::Debug("line %d", i);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    CUtility::SetLoggingDestination(0);
    // 201 lines into 200 entries: entry 0 holds the last line, entry 1 the second.
    EXPECT_NE(std::string(CUtility::GetCyclicLogEntries(0)).find("- line 200"), std::string::npos);
    EXPECT_NE(std::string(CUtility::GetCyclicLogEntries(1)).find("- line 1"), std::string::npos);
    EXPECT_EQ(CUtility::GetCyclicLogEntries(200), nullptr);
    EXPECT_EQ(CUtility::GetCyclicLogEntries(-1), nullptr);
}

TEST(CUtility, SubsystemAndFilterSelectLocalTraces)
{
    CUtility::SetLoggingDestination(1);
    CUtility::SetSubsystem("PPC");
    CUtility::SetFilter("send");
    testing::internal::CaptureStdout();
    CUtility::Debug("plain line");  // suppressed while a subsystem or filter is set
    CUtility::DebugLocal("PPC", "send", "packet %d", 7);
    CUtility::DebugLocal("PPC", "recv", "other key");
    CUtility::DebugLocal("Other", "send", "other subsystem");
    CUtility::ConditionalDebugLocal("PPC", "send", "queued", true);
    CUtility::ClearFilter();
    CUtility::ClearSubsystem();
    const std::string out = testing::internal::GetCapturedStdout();
    CUtility::SetLoggingDestination(0);
    EXPECT_EQ(out.find("plain line"), std::string::npos);
    EXPECT_NE(out.find(" - PPC: send: packet 7\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("other"), std::string::npos) << out;
    EXPECT_NE(out.find(" - PPC: send: queued - succeeded\n"), std::string::npos) << out;
    EXPECT_NE(out.find("CUtility::ClearSubsystems\n"), std::string::npos);
}

TEST(CUtility, InitialiseAnnouncesItselfAndSetsTheDestinationOnce)
{
    testing::internal::CaptureStdout();
    CUtility::Initialise(0);
    CUtility::Initialise(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CUtility::Initialise - called, log dest 0\nCUtility::Initialise - called, log dest 1\n");
    EXPECT_EQ(CUtility::GetLoggingDestination(), 0);
    CUtility::Destruct();
}

TEST(CUtility, PrefixTimestampUsesDayMonthYear)
{
    std::tm when{};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 9;
    when.tm_min = 7;
    when.tm_sec = 3;
    when.tm_isdst = -1;
    EXPECT_EQ(CUtility::PrefixTimestamp("text", std::mktime(&when)), "05/03/2024 - 09:07:03 - text");
}

TEST(CUtility, FileNamesLongerThanTheBufferAreRefused)
{
    EXPECT_TRUE(CUtility::SetFileDebug(std::string(64, 'a').c_str()));
    EXPECT_FALSE(CUtility::SetFileDebug(std::string(65, 'a').c_str()));
    EXPECT_FALSE(CUtility::SetFileDebug(nullptr));
    CUtility::ClearFileDebug();
}

}  // namespace
