#pragma once
// The watchers of the upgrade folders on removable storage, one class per console family, and the
// check and hand-over of a chosen package to the console's updater.
//
// A watcher keeps the upgrade list (g_astrUpgradeFileList) and the two upgrade flags of CGlobalData
// in step with the folder on the medium, under g_mutCurrentUpdateSync. The editor makes one watcher,
// of its own family (g_oUpgradeDirectoryMonitor).
#include "USBStorageMonitor.h"

#include <string>
#include <vector>

struct tUpgradeFamily
{
    const char* pszClass;
    const char* pszFolder;
    std::vector<const char*> aszReject;
    std::vector<const char*> aszAccept;
    // Files without a family code are offered only below 10 MiB unless this is set.
    bool bAnySize;
};

class CUpgradeMonitor : public CUSBStorageMonitor::CMonitoredDirectory
{
public:
    explicit CUpgradeMonitor(const tUpgradeFamily& family);
    void OnDetectedPresent(const std::string& mountPoint) override;
    void OnDetectedAbsent(const std::string& mountPoint) override;
    // The name filter alone: whether a file of this name (and size, -1 unknown) is offered.
    bool Offers(const std::string& name, long long size) const;

private:
    tUpgradeFamily m_oFamily;
};

class CKV2UpgradeMonitor : public CUpgradeMonitor
{
public:
    CKV2UpgradeMonitor();
};
class CVX4UpgradeMonitor : public CUpgradeMonitor
{
public:
    CVX4UpgradeMonitor();
};
class CVX2UpgradeMonitor : public CUpgradeMonitor
{
public:
    CVX2UpgradeMonitor();
};
class CVX1UpgradeMonitor : public CUpgradeMonitor
{
public:
    CVX1UpgradeMonitor();
};

CVX4UpgradeMonitor& GetUpgradeDirectoryMonitor();

// The outcome of handing a package over.
enum class EUpgradeOutcome
{
    HandedOver,       // checks passed (or no companion digest file): the marker file names the package
    SecurityFailed,   // integrity check failed, or the package could not be copied
    ChecksumFailed,   // the companion .md5 file disagrees: the caller raises the error box
    NotWritten        // checks passed but the marker file could not be written
};

// Copies the package into a private folder, checks the copy (integrity check, then the companion
// ".md5" file beside the package on the medium when there is one) and writes the copy's path and a newline to
// the marker file. The traces go to standard output. privateFolder is created (mode 0700) when missing.
EUpgradeOutcome CheckAndHandOverUpgrade(const std::string& packagePath, const std::string& markerPath,
                                        const std::string& privateFolder, std::string* handedOverPath = nullptr);
