// The removable-storage monitor and its Linux layer.
#include "USBStorageMonitor.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>

const char* const CUSBStorageMonitor::g_cstrMountedFSTable = "/proc/self/mounts";

CUSBStorageMonitor* CUSBStorageMonitor::m_poInstance = nullptr;
unsigned long CUSBStorageMonitor::m_ulRefCount = 0;
CMutex CUSBStorageMonitor::m_oSingletonMutex(CMutex::enNormalMutex);

namespace
{
// The removable prefixes, read by the rescans of the GUI thread and set by configuration.
CMutex& PrefixLock()
{
    static CMutex lock(CMutex::enNormalMutex);
    return lock;
}

std::vector<std::string>& Prefixes()
{
    static std::vector<std::string> prefixes = {"/media", "/run/media"};
    return prefixes;
}

bool Contains(const std::list<CUSBStorageMonitor::CMountInfo>& mounts, const std::string& mountPoint)
{
    return std::find(mounts.begin(), mounts.end(), mountPoint) != mounts.end();
}

// Whether the mount point lies strictly below one of the folders: "/media/stick", not "/media"
// itself nor "/mediafiles".
bool IsBelowAny(const std::string& mountPoint, const std::vector<std::string>& folders)
{
    for (std::string prefix : folders)
    {
        while (prefix.size() > 1 && prefix.back() == '/')
            prefix.pop_back();
        if (mountPoint.size() > prefix.size() + 1 && mountPoint.compare(0, prefix.size(), prefix) == 0 &&
            mountPoint[prefix.size()] == '/')
            return true;
    }
    return false;
}

// The first two fields of a mount table line (the device and the mount point): the words between
// runs of blanks and tabs.
std::vector<std::string> MountFields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t at = line.find_first_not_of(" \t");
    while (at != std::string::npos && fields.size() < 2)
    {
        const size_t end = line.find_first_of(" \t", at);
        fields.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? end : line.find_first_not_of(" \t", end);
    }
    return fields;
}

// A mount table field as its text: \040, \011, \012 and \134 (and \\) stand for a blank, a tab,
// a newline and a backslash; any other backslash is itself.
std::string DecodeMountField(const std::string& field)
{
    static const struct
    {
        const char* escape;
        char character;
    } escapes[] = {{"\\040", ' '}, {"\\011", '\t'}, {"\\012", '\n'}, {"\\134", '\\'}, {"\\\\", '\\'}};
    std::string text;
    for (size_t i = 0; i < field.size();)
    {
        const auto* escape = std::end(escapes);
        if (field[i] == '\\')
            escape = std::find_if(std::begin(escapes), std::end(escapes),
                                  [&](const auto& e) { return field.compare(i, strlen(e.escape), e.escape) == 0; });
        if (escape == std::end(escapes))
        {
            text += field[i++];
        }
        else
        {
            text += escape->character;
            i += strlen(escape->escape);
        }
    }
    return text;
}

// Whether the name at the root of the medium is of that kind (a regular file or a directory), with
// the console line that says so.
bool IsOnMedium(const std::string& mountPoint, const std::string& name, mode_t kind, const char* what)
{
    struct stat info;
    const bool present = stat((mountPoint + "/" + name).c_str(), &info) == 0 && (info.st_mode & S_IFMT) == kind;
    printf("%s (%s)%s present on device (%s)\n", what, name.c_str(), present ? "" : " NOT", mountPoint.c_str());
    return present;
}
}  // namespace

// ---- entities ---------------------------------------------------------------------------------

void CUSBStorageMonitor::CMonitoredEntity::ProcessStorageUpdate(const std::string& mountPoint)
{
    const bool present = IsPresent(mountPoint);
    auto known = std::find(m_oPresentOn.begin(), m_oPresentOn.end(), mountPoint);
    if (known == m_oPresentOn.end() && present)
    {
        m_oPresentOn.push_back(mountPoint);
        OnDetectedPresent(mountPoint);
    }
    else if (known != m_oPresentOn.end() && !present)
    {
        m_oPresentOn.erase(known);
        OnDetectedAbsent(mountPoint);
    }
}

bool CUSBStorageMonitor::CMonitoredFile::IsPresent(const std::string& mountPoint)
{
    return IsOnMedium(mountPoint, m_strName, S_IFREG, "[CMonitoredFile::IsPresent] file");
}

bool CUSBStorageMonitor::CMonitoredDirectory::IsPresent(const std::string& mountPoint)
{
    return IsOnMedium(mountPoint, m_strName, S_IFDIR, "[CMonitoredDirectory::IsPresent] directory");
}

bool CUSBStorageMonitor::CMonitoredDirectory::ListDirectoryFiles(const std::string& mountPoint,
                                                                 std::list<std::string>& files)
{
    const std::string folder = mountPoint + "/" + m_strName;
    DIR* directory = opendir(folder.c_str());
    if (!directory)
    {
        printf("[CMonitoredDirectory::ListDirectoryFiles] opendir failed; errno (%d - %s)\n", errno, strerror(errno));
        return false;
    }
    bool complete = true;
    for (;;)
    {
        errno = 0;
        const dirent* entry = readdir(directory);
        if (!entry)
        {
            if (errno != 0)
            {
                printf("[CMonitoredDirectory::ListDirectoryFiles] readdir_r failed; errno (%d - %s)\n", errno,
                       strerror(errno));
                complete = false;
            }
            break;
        }
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (!IsSafeMediaFileName(name))
        {
            // A name that would change the path it joins, or the hand-over line it is written into.
            printf("[CMonitoredDirectory::ListDirectoryFiles] skipped a file whose name is not a plain file name on (%s)\n",
                   folder.c_str());
            continue;
        }
        const std::string path = folder + "/" + name;
        struct stat info;
        if (stat(path.c_str(), &info) != 0)
        {
            printf("[CMonitoredDirectory::ListDirectoryFiles] stat failed on (%s) errno (%d - %s)\n", path.c_str(),
                   errno, strerror(errno));
            complete = false;
            break;
        }
        if (S_ISREG(info.st_mode))
            files.push_back(name);
    }
    closedir(directory);
    return complete;
}

bool CUSBStorageMonitor::IsSafeMediaFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F)
            return false;
    return true;
}

// ---- the monitor ------------------------------------------------------------------------------

CUSBStorageMonitor* CUSBStorageMonitor::GetInstance()
{
    CMutexLocker lock(m_oSingletonMutex);
    if (!m_poInstance)
        m_poInstance = new (std::nothrow) CLinuxUSBStorageMonitor();
    if (m_poInstance)
        ++m_ulRefCount;
    return m_poInstance;
}

void CUSBStorageMonitor::FreeInstance(CUSBStorageMonitor* monitor)
{
    CMutexLocker lock(m_oSingletonMutex);
    if (!monitor || monitor != m_poInstance)
        return;
    if (m_ulRefCount > 0 && --m_ulRefCount == 0)
    {
        delete m_poInstance;
        m_poInstance = nullptr;
    }
}

CUSBStorageMonitor::CUSBStorageMonitor() : m_oLock(CMutex::enNormalMutex)
{
    PopulateRemovableMountList(m_oMounts);
}

CUSBStorageMonitor::~CUSBStorageMonitor()
{
    m_oEntities.clear();
    m_oMounts.clear();
}

void CUSBStorageMonitor::SetRemovablePrefixes(const std::vector<std::string>& prefixes)
{
    CMutexLocker lock(PrefixLock());
    Prefixes() = prefixes;
}

std::vector<std::string> CUSBStorageMonitor::GetRemovablePrefixes()
{
    CMutexLocker lock(PrefixLock());
    return Prefixes();
}

bool CUSBStorageMonitor::IsRemovableMountPoint(const std::string& mountPoint)
{
    return IsBelowAny(mountPoint, GetRemovablePrefixes());
}

bool CUSBStorageMonitor::PopulateRemovableMountList(std::list<CMountInfo>& mounts)
{
    FILE* table = fopen(g_cstrMountedFSTable, "re");
    if (!table)
    {
        printf("[CUSBStorageMonitor::PopulateRemovableMountList] failed to execute 'setmntent' with (%s); errno (%d - %s)\n",
               g_cstrMountedFSTable, errno, strerror(errno));
        return false;
    }
    std::string text;
    char chunk[4096];
    size_t length;
    while ((length = fread(chunk, 1, sizeof chunk, table)) > 0)
        text.append(chunk, length);
    fclose(table);
    mounts = RemovableMountsFromTable(text);
    return true;
}

std::list<CUSBStorageMonitor::CMountInfo> CUSBStorageMonitor::RemovableMountsFromTable(const std::string& table)
{
    const std::vector<std::string> prefixes = GetRemovablePrefixes();
    std::list<CMountInfo> mounts;
    size_t start = 0;
    while (start < table.size())
    {
        size_t end = table.find('\n', start);
        if (end == std::string::npos)
            end = table.size();
        // A line is text: it ends at a NUL byte, as the C library's reading of the table ends it.
        std::string line = table.substr(start, end - start);
        start = end + 1;
        line.resize(strnlen(line.c_str(), line.size()));
        const std::vector<std::string> fields = MountFields(line);
        // Empty lines and comment lines carry no mount.
        if (fields.empty() || fields[0][0] == '#')
            continue;
        const std::string mountPoint = fields.size() > 1 ? DecodeMountField(fields[1]) : std::string();
        if (IsBelowAny(mountPoint, prefixes))
            mounts.push_back(CMountInfo(mountPoint, DecodeMountField(fields[0])));
    }
    return mounts;
}

bool CUSBStorageMonitor::AddEntity(CMonitoredEntity& entity)
{
    CMutexLocker lock(m_oLock);
    if (!m_bAppearedReady || !m_bDisappearedReady)
        return false;
    if (std::find(m_oEntities.begin(), m_oEntities.end(), &entity) != m_oEntities.end())
        return true;
    m_oEntities.push_back(&entity);
    for (const CMountInfo& mount : m_oMounts)
        entity.ProcessStorageUpdate(mount.GetMountPoint());
    return true;
}

bool CUSBStorageMonitor::RemoveEntity(CMonitoredEntity& entity)
{
    CMutexLocker lock(m_oLock);
    auto it = std::find(m_oEntities.begin(), m_oEntities.end(), &entity);
    if (it == m_oEntities.end())
        return false;
    m_oEntities.erase(it);
    return true;
}

void CUSBStorageMonitor::SignalMonitors()
{
    std::list<CMountInfo> mounts;
    if (!PopulateRemovableMountList(mounts))
        return;
    for (const CMountInfo& old : m_oMounts)
        if (!Contains(mounts, old.GetMountPoint()))
            for (CMonitoredEntity* entity : m_oEntities)
                entity->ProcessStorageUpdate(old.GetMountPoint());
    for (const CMountInfo& added : mounts)
        if (!Contains(m_oMounts, added.GetMountPoint()))
            for (CMonitoredEntity* entity : m_oEntities)
                entity->ProcessStorageUpdate(added.GetMountPoint());
    m_oMounts.swap(mounts);
}

void CUSBStorageMonitor::DispatchDiskEvents()
{
    CLinuxUSBStorageMonitor::MountsChangedCallback();
}

// ---- Linux layer ------------------------------------------------------------------------------

CLinuxUSBStorageMonitor::CLinuxUSBStorageMonitor()
{
    m_iWatchedTable = open(g_cstrMountedFSTable, O_RDONLY | O_CLOEXEC);
    if (m_iWatchedTable < 0)
    {
        fprintf(stderr, "Failed to install disk detection callbacks\n");
        return;
    }
    // A change between the first reading and the watch would be missed: read again, with the
    // watch in place (no entity is registered yet, so nobody is told).
    PopulateRemovableMountList(m_oMounts);
    m_bAppearedReady = true;
    m_bDisappearedReady = true;
}

CLinuxUSBStorageMonitor::~CLinuxUSBStorageMonitor()
{
    if (m_iWatchedTable >= 0)
        close(m_iWatchedTable);
}

bool CLinuxUSBStorageMonitor::MountTableChanged()
{
    if (m_iWatchedTable < 0)
        return false;
    pollfd watched = {m_iWatchedTable, POLLPRI, 0};
    // The kernel reports a changed mount table once per change seen by this descriptor.
    return poll(&watched, 1, 0) == 1 && (watched.revents & (POLLPRI | POLLERR)) != 0;
}

void CLinuxUSBStorageMonitor::MountsChangedCallback()
{
    if (!m_oSingletonMutex.IsValid() || !m_oSingletonMutex.TryLock())
        return;
    if (m_poInstance && m_poInstance->MountTableChanged())
        m_poInstance->SignalMonitors();
    m_oSingletonMutex.Unlock();
}
