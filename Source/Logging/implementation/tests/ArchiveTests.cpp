#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ArchiveManager.h"
#include "Log.h"
#include "LogTestSupport.h"

using Logging::CArchiveManager;
using Logging::CLog;

namespace
{
time_t FixedTime()
{
    return 1797530709;  // 2026-12-17 18:05:09 UTC
}
}  // namespace

TEST(Archive, RunStampAndOwnNamesTable)
{
    EXPECT_EQ(CArchiveManager::MakeRunStamp(FixedTime()), "20261217 180509 - ");
    EXPECT_EQ(CArchiveManager::MakeRunStamp(0), "19700101 000000 - ");
    CTempFolder folder;
    CArchiveManager archive(folder.Path(), "GUIMessaging", 1048576, 10485760);
    struct Case
    {
        const char* name;
        bool own;
    } cases[] = {
        {"20261217 180509 - 00000 GUIMessaging.txt", true},
        {"19991231 235959 - 65535 GUIMessaging.txt", true},
        {"20261217 180509 - 00000 peltoserver.txt", false},
        {"20261217 180509 - 0000 GUIMessaging.txt", false},
        {"20261217-180509 - 00000 GUIMessaging.txt", false},
        {"20261217 180509 - 00000 GUIMessaging.txt.bak", false},
        {"notes.txt", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(archive.IsOwnArchiveName(c.name), c.own) << c.name;
}

TEST(Archive, FolderLimitDeletesOldestOwnFilesOnly)
{
    CLog::SetTimeSource(&FixedTime);
    CTempFolder folder;
    const long MB = 1000000;
    // Twelve older archives of 1 MB each (12 MB), plus foreign files that must survive.
    for (int day = 1; day <= 12; ++day)
    {
        char name[128];
        snprintf(name, sizeof name, "/202612%02d 120000 - 00000 GUIMessaging.txt", day);
        WriteSizedFile(folder.Path() + name, MB);
    }
    WriteSizedFile(folder.Path() + "/20000101 000000 - 00000 other.txt", 5 * MB);
    WriteSizedFile(folder.Path() + "/holiday.jpg", 3 * MB);
    mkdir((folder.Path() + "/20000101 000000 - 00001 GUIMessaging.txt").c_str(), 0755);  // not a regular file

    {
        CLog log(folder.Path(), "GUIMessaging", 1048576, 10485760, 2048);
        EXPECT_EQ(log.GetArchiveManager().GetArchiveList().size(), 12u);
        EXPECT_EQ(log.GetArchiveManager().GetArchivedTotal(), static_cast<unsigned long>(12 * MB));
        log.LogRaw("first line of the run");
    }
    auto files = folder.Files();
    // 12 MB + the new file: the oldest two go (10 MB + 22 bytes still > 10,485,760? no: 10,000,022).
    std::vector<std::string> expected = {
        "20000101 000000 - 00000 other.txt",
        "20000101 000000 - 00001 GUIMessaging.txt",
    };
    for (int day = 3; day <= 12; ++day)
    {
        char name[128];
        snprintf(name, sizeof name, "202612%02d 120000 - 00000 GUIMessaging.txt", day);
        expected.push_back(name);
    }
    expected.push_back("20261217 180509 - 00000 GUIMessaging.txt");
    expected.push_back("holiday.jpg");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files, expected);
    CLog::SetTimeSource(nullptr);
}

TEST(Archive, RunFilesJoinTheListAndAreDeletedInOrder)
{
    CLog::SetTimeSource(&FixedTime);
    CTempFolder folder;
    {
        // 600-byte files (two 300-byte lines each) and a 2,000-byte folder: the full current file
        // and the two newest closed ones stay.
        CLog log(folder.Path(), "TestLog", 600, 2000, 512);
        for (int i = 0; i < 20; ++i)
            log.LogRaw("%0299d", i);  // 300 bytes with newline: two lines per file
    }
    auto files = folder.Files();
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files.front(), "20261217 180509 - 00007 TestLog.txt");
    EXPECT_EQ(files.back(), "20261217 180509 - 00009 TestLog.txt");
    auto last = ReadLines(folder.Path() + "/" + files.back());
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[1], std::string(297, '0') + "19");
    CLog::SetTimeSource(nullptr);
}

TEST(Archive, UndeletableFileIsReportedAndDropped)
{
    CTempFolder folder;
    CArchiveManager archive(folder.Path(), "TestLog", 1000, 100);
    archive.UpdateArchiveList(folder.Path() + "/19700101 000000 - 00000 TestLog.txt", 500);  // no such file
    testing::internal::CaptureStderr();
    archive.MonitorArchive();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Logging::CArchiveManager::MonitorArchive: failed to delete file [" + folder.Path() +
                       "/19700101 000000 - 00000 TestLog.txt] errno [2 - No such file or directory]"),
              std::string::npos);
    EXPECT_TRUE(archive.GetArchiveList().empty());
    EXPECT_EQ(archive.GetArchivedTotal(), 0u);
}
