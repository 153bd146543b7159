#pragma once
// The log's archive files: "<folder>/<run stamp><counter> <log name>.txt", a new file when the
// current one would pass its size limit, the oldest of the log's own files deleted when the folder's
// total passes the archive limit. Used by the flush thread only.
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace Logging
{
class CArchiveManager
{
public:
    struct CArchiveEntry
    {
        std::string path;
        unsigned long size;
    };

    CArchiveManager(const std::string& folder, const std::string& name, unsigned long maxFileSize,
                    unsigned long maxArchiveSize);
    ~CArchiveManager();
    CArchiveManager(const CArchiveManager&) = delete;
    CArchiveManager& operator=(const CArchiveManager&) = delete;

    void ArchiveMessage(const char* line);
    void PopulateArchiveList();
    void UpdateArchiveList(const std::string& path, unsigned long size);
    void MonitorArchive();

    // Whether a file name (without folder) is one of this log's archive names.
    bool IsOwnArchiveName(const std::string& fileName) const;

    const std::string& GetRunStamp() const { return m_strRunStamp; }
    const std::string& GetCurrentPath() const { return m_strCurrentPath; }
    unsigned long GetArchivedTotal() const { return m_ulArchivedTotal; }
    const std::vector<CArchiveEntry>& GetArchiveList() const { return m_oArchives; }
    bool IsFolderReadable() const { return m_bFolderReadable; }

    // "YYYYMMDD HHMMSS - " of a UTC time.
    static std::string MakeRunStamp(time_t when);

private:
    std::string m_strFolder;
    std::string m_strName;
    std::string m_strRunStamp;
    unsigned short m_usCounter;
    unsigned long m_ulMaxFileSize;
    unsigned long m_ulMaxArchiveSize;
    bool m_bFolderReadable;
    std::vector<CArchiveEntry> m_oArchives;
    unsigned long m_ulArchivedTotal;
    std::string m_strCurrentPath;
    unsigned long m_ulCurrentSize;
    std::ofstream m_oFile;
};
}  // namespace Logging
