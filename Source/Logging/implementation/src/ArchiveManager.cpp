// Archive files of the log.
#include "ArchiveManager.h"

#include <dirent.h>
#include <errno.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "Log.h"

namespace Logging
{
namespace
{
// "YYYYMMDD HHMMSS" is 15 characters, then " - ", the 5-digit counter and a blank.
const size_t kStampLength = 15;
const size_t kNumberOffset = kStampLength + 3;
const size_t kNameOffset = kNumberOffset + 6;
}  // namespace

std::string CArchiveManager::MakeRunStamp(time_t when)
{
    struct tm utc;
    memset(&utc, 0, sizeof utc);
    gmtime_r(&when, &utc);
    char stamp[64];
    snprintf(stamp, sizeof stamp, "%04d%02d%02d %02d%02d%02d - ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
             utc.tm_hour, utc.tm_min, utc.tm_sec);
    return stamp;
}

CArchiveManager::CArchiveManager(const std::string& folder, const std::string& name, unsigned long maxFileSize,
                                 unsigned long maxArchiveSize)
    : m_strFolder(folder),
      m_strName(name),
      m_strRunStamp(MakeRunStamp(CLog::Now())),
      m_usCounter(0),
      m_ulMaxFileSize(maxFileSize),
      m_ulMaxArchiveSize(maxArchiveSize),
      m_bFolderReadable(false),
      m_ulArchivedTotal(0),
      m_ulCurrentSize(0)
{
    PopulateArchiveList();
}

CArchiveManager::~CArchiveManager()
{
    if (m_oFile.is_open())
        m_oFile.close();
}

bool CArchiveManager::IsOwnArchiveName(const std::string& fileName) const
{
    const std::string tail = " " + m_strName + ".txt";
    if (fileName.size() != kNameOffset - 1 + tail.size())
        return false;
    for (size_t i = 0; i < kStampLength; ++i)
    {
        char c = fileName[i];
        if (i == 8 ? c != ' ' : (c < '0' || c > '9'))
            return false;
    }
    if (fileName.compare(kStampLength, 3, " - ") != 0)
        return false;
    for (size_t i = kNumberOffset; i < kNumberOffset + 5; ++i)
    {
        if (fileName[i] < '0' || fileName[i] > '9')
            return false;
    }
    return fileName.compare(kNumberOffset + 5, tail.size(), tail) == 0;
}

void CArchiveManager::PopulateArchiveList()
{
    m_oArchives.clear();
    m_ulArchivedTotal = 0;
    DIR* dir = opendir(m_strFolder.c_str());
    if (!dir)
    {
        int error = errno;
        fprintf(stderr, "Logging::CArchiveManager::PopulateArchiveList: failed to open directory [%s] errno [%d - %s]\n",
                m_strFolder.c_str(), error, strerror(error));
        m_bFolderReadable = false;
        return;
    }
    m_bFolderReadable = true;
    for (;;)
    {
        errno = 0;
        struct dirent* entry = readdir(dir);
        if (!entry)
        {
            if (errno != 0)
            {
                int error = errno;
                fprintf(stderr,
                        "Logging::CArchiveManager::PopulateArchiveList: failed to read directory entry from [%s] errno "
                        "[%d - %s]\n",
                        m_strFolder.c_str(), error, strerror(error));
            }
            break;
        }
        // Only the log's own archives are counted and may later be deleted: anything else in the
        // folder is never touched.
        if (!IsOwnArchiveName(entry->d_name))
            continue;
        std::string path = m_strFolder + "/" + entry->d_name;
        struct stat info;
        if (stat(path.c_str(), &info) != 0)
        {
            int error = errno;
            fprintf(stderr, "Logging::CArchiveManager::PopulateArchiveList: failed to stat [%s] errno [%d - %s]\n",
                    path.c_str(), error, strerror(error));
            continue;
        }
        if (!S_ISREG(info.st_mode))
            continue;
        m_oArchives.push_back(CArchiveEntry{path, static_cast<unsigned long>(info.st_size)});
        m_ulArchivedTotal += static_cast<unsigned long>(info.st_size);
    }
    closedir(dir);
    std::sort(m_oArchives.begin(), m_oArchives.end(),
              [](const CArchiveEntry& a, const CArchiveEntry& b) { return a.path < b.path; });
}

void CArchiveManager::UpdateArchiveList(const std::string& path, unsigned long size)
{
    m_oArchives.push_back(CArchiveEntry{path, size});
    m_ulArchivedTotal += size;
}

void CArchiveManager::ArchiveMessage(const char* line)
{
    if (!line || !*line)
        return;
    const unsigned long length = static_cast<unsigned long>(strlen(line));

    // The newline counts: a file never grows past its limit unless one line alone is larger.
    if (m_oFile.is_open() && m_ulCurrentSize > 0 && m_ulCurrentSize + length + 1 > m_ulMaxFileSize)
    {
        m_oFile.close();
        UpdateArchiveList(m_strCurrentPath, m_ulCurrentSize);
        m_strCurrentPath.clear();
        m_ulCurrentSize = 0;
    }

    if (!m_oFile.is_open())
    {
        char number[16];
        snprintf(number, sizeof number, "%05u", static_cast<unsigned>(m_usCounter));
        m_strCurrentPath = m_strFolder + "/" + m_strRunStamp + number + " " + m_strName + ".txt";
        ++m_usCounter;
        m_oFile.clear();
        m_oFile.open(m_strCurrentPath.c_str(), std::ios::out | std::ios::app);
        if (!m_oFile.is_open())
        {
            if (m_bFolderReadable)
                fprintf(stderr, "Logging::CArchiveManager::ArchiveMessage: failed to open file (file = %s, stream state = %x)\n",
                        m_strCurrentPath.c_str(), static_cast<unsigned>(m_oFile.rdstate()));
            m_strCurrentPath.clear();
            --m_usCounter;
        }
        else
        {
            struct stat info;
            m_ulCurrentSize = stat(m_strCurrentPath.c_str(), &info) == 0 ? static_cast<unsigned long>(info.st_size) : 0;
        }
    }

    if (m_oFile.is_open())
    {
        m_oFile.write(line, static_cast<std::streamsize>(length));
        m_oFile.put('\n');
        m_oFile.flush();
        m_ulCurrentSize += length + 1;
    }
    else
    {
        fwrite(line, 1, length, stdout);
        fputc('\n', stdout);
        fflush(stdout);
    }
    MonitorArchive();
}

void CArchiveManager::MonitorArchive()
{
    unsigned long total = m_ulArchivedTotal + (m_oFile.is_open() ? m_ulCurrentSize : 0);
    while (total > m_ulMaxArchiveSize && !m_oArchives.empty())
    {
        const CArchiveEntry oldest = m_oArchives.front();
        if (unlink(oldest.path.c_str()) != 0)
        {
            int error = errno;
            fprintf(stderr, "Logging::CArchiveManager::MonitorArchive: failed to delete file [%s] errno [%d - %s]\n",
                    oldest.path.c_str(), error, strerror(error));
        }
        m_oArchives.erase(m_oArchives.begin());
        m_ulArchivedTotal -= std::min(m_ulArchivedTotal, oldest.size);
        total -= std::min(total, oldest.size);
    }
}
}  // namespace Logging
