#pragma once
// The removable-storage monitor: keeps the list of removable media mounted on the system and tells
// registered watchers (monitored entities) when what they look for appears on a newly mounted medium
// or goes away with a removed one. One monitor per process, created on first use.
//
// The platform layer is CLinuxUSBStorageMonitor: the kernel marks /proc/self/mounts when the mount
// table changes (poll reports POLLPRI), and the removable media are the mounts strictly below the
// configured prefixes (/media and /run/media, where desktop systems mount sticks). The changes reach
// the monitor on the GUI thread: the main screen's frame calls DispatchDiskEvents, which rescans once
// per change and tells the entities from that thread, as the monitor's design relies on.
#include <list>
#include <string>
#include <vector>

#include "Mutex.h"

class CUSBStorageMonitor
{
public:
    class CMountInfo
    {
    public:
        CMountInfo(const std::string& mountPoint, const std::string& deviceNode)
            : m_strMountPoint(mountPoint), m_strDeviceNode(deviceNode)
        {
        }
        const std::string& GetMountPoint() const { return m_strMountPoint; }
        const std::string& GetDeviceNode() const { return m_strDeviceNode; }
        // Compares the mount point only.
        bool operator==(const std::string& mountPoint) const { return m_strMountPoint == mountPoint; }

    private:
        std::string m_strMountPoint;
        std::string m_strDeviceNode;
    };

    // A watcher: the name of a file or directory looked for at the root of a medium.
    class CMonitoredEntity
    {
    public:
        explicit CMonitoredEntity(const std::string& name) : m_strName(name) {}
        virtual ~CMonitoredEntity() {}

        virtual bool IsPresent(const std::string& mountPoint) = 0;
        virtual void OnDetectedPresent(const std::string& mountPoint) = 0;
        virtual void OnDetectedAbsent(const std::string& mountPoint) = 0;

        // Tests the mount point and reports a change of presence there.
        void ProcessStorageUpdate(const std::string& mountPoint);

        const std::string& GetName() const { return m_strName; }
        const std::list<std::string>& GetPresentOn() const { return m_oPresentOn; }

    protected:
        std::string m_strName;
        std::list<std::string> m_oPresentOn;
    };

    class CMonitoredFile : public CMonitoredEntity
    {
    public:
        explicit CMonitoredFile(const std::string& name) : CMonitoredEntity(name) {}
        bool IsPresent(const std::string& mountPoint) override;
    };

    class CMonitoredDirectory : public CMonitoredEntity
    {
    public:
        explicit CMonitoredDirectory(const std::string& name) : CMonitoredEntity(name) {}
        bool IsPresent(const std::string& mountPoint) override;
        // Appends the names of the regular files in the watched directory of that medium. Names
        // come from the medium and are not trusted: one that is not a plain file name
        // (IsSafeMediaFileName) is skipped with a console line.
        bool ListDirectoryFiles(const std::string& mountPoint, std::list<std::string>& files);
    };

    static CUSBStorageMonitor* GetInstance();
    static void FreeInstance(CUSBStorageMonitor* monitor);

    virtual ~CUSBStorageMonitor();
    CUSBStorageMonitor(const CUSBStorageMonitor&) = delete;
    CUSBStorageMonitor& operator=(const CUSBStorageMonitor&) = delete;

    bool AddEntity(CMonitoredEntity& entity);
    bool RemoveEntity(CMonitoredEntity& entity);
    // Rescans the removable media and tells every entity about each medium that came or went.
    void SignalMonitors();
    bool PopulateRemovableMountList(std::list<CMountInfo>& mounts);
    // The removable media of a mount table's text (as /proc/self/mounts: a line per mount, its
    // fields the device, the mount point, the type, the options and two numbers, separated by
    // blanks; a blank, tab, newline or backslash inside a field written \040, \011, \012, \134),
    // in the table's order: the mounts whose mount point IsRemovableMountPoint.
    static std::list<CMountInfo> RemovableMountsFromTable(const std::string& table);
    const std::list<CMountInfo>& GetMountList() const { return m_oMounts; }
    bool IsReady() const { return m_bAppearedReady && m_bDisappearedReady; }

    // Called by the GUI thread between frames: when the mount table changed since the last call,
    // one rescan with its entity calls. Does nothing without a monitor, and leaves a change for the
    // next call while another thread holds the monitor's creation lock.
    static void DispatchDiskEvents();
    // Whether the platform saw the mount table change since it was last asked (without waiting).
    virtual bool MountTableChanged() = 0;

    // Where removable media are mounted: a mount strictly below one of these folders counts.
    // Applies to the next rescan.
    static void SetRemovablePrefixes(const std::vector<std::string>& prefixes);
    static std::vector<std::string> GetRemovablePrefixes();
    static bool IsRemovableMountPoint(const std::string& mountPoint);

    // A name read from a medium that may become part of a path or of the upgrade hand-over: not
    // empty, not "." or "..", and without "/", "\" or control characters.
    static bool IsSafeMediaFileName(const std::string& name);

    // The mount table read (and watched for changes).
    static const char* const g_cstrMountedFSTable;

protected:
    CUSBStorageMonitor();

    bool m_bAppearedReady = false;
    bool m_bDisappearedReady = false;
    std::list<CMonitoredEntity*> m_oEntities;
    std::list<CMountInfo> m_oMounts;
    CMutex m_oLock;

    static CUSBStorageMonitor* m_poInstance;
    static unsigned long m_ulRefCount;
    static CMutex m_oSingletonMutex;
};

// The Linux layer: the mount table watched through poll.
class CLinuxUSBStorageMonitor : public CUSBStorageMonitor
{
public:
    // Opens the mount table for watching; on failure writes "Failed to install disk detection
    // callbacks" to standard error and stays not ready (every entity is then refused).
    CLinuxUSBStorageMonitor();
    ~CLinuxUSBStorageMonitor() override;
    bool MountTableChanged() override;

    // What a mount change does, as the disk callbacks of the design: try the creation lock without
    // waiting and, when there is a monitor that saw a change, rescan.
    static void MountsChangedCallback();

private:
    int m_iWatchedTable = -1;
};
