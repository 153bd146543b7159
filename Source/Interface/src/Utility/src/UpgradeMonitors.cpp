#include "UpgradeMonitors.h"

#include "CheckTarSecurity.h"
#include "GlobalData.h"
#include "MD5.h"
#include "PathPrefix.h"
#include "RenderLoopGlobals.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <list>
#include <memory>

namespace
{
const tUpgradeFamily kKV2 = {"CKV2UpgradeMonitor", "KV2Upgrades", {"VX4", "LN7", "LQ5", "LM8", "LNZ", "VX2", "LN04"},
                             {"KV2", "VX9"}, true};
const tUpgradeFamily kVX4 = {"CVX4UpgradeMonitor\t", "VX4Upgrades", {"KV2", "VX9", "VX2", "LN4"},
                             {"VX4", "LN7", "LQ5", "LM8", "LNZ"}, false};
const tUpgradeFamily kVX2 = {"CVX2UpgradeMonitor\t", "VX2Upgrades", {"KV2", "VX9", "VX4", "LN7", "LQ5", "LM8", "LNZ"},
                             {"VX2", "LN4"}, false};
const tUpgradeFamily kVX1 = {"CVX1UpgradeMonitor\t", "VX1Upgrades", {"KV2", "VX9", "VX4", "LN7", "LQ5", "LM8", "LNZ"},
                             {"VX1"}, false};

constexpr long long kSizeLimit = 10485759;

bool Contains(const std::string& upper, const std::vector<const char*>& codes)
{
    for (const char* code : codes)
        if (upper.find(code) != std::string::npos)
            return true;
    return false;
}

bool HasControlCharacter(const std::string& text)
{
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F)
            return true;
    return false;
}

// Copies src to a new file in folder (same file name); false on any error, nothing left behind.
bool CopyToPrivateFolder(const std::string& src, const std::string& folder, std::string& copy)
{
    if (!CreateFolderPath(folder.c_str()) || ::chmod(folder.c_str(), 0700) != 0)
        return false;
    std::string templ = folder + "/package-XXXXXX";
    if (!::mkdtemp(&templ[0]))
        return false;
    const size_t slash = src.find_last_of('/');
    copy = templ + "/" + (slash == std::string::npos ? src : src.substr(slash + 1));
    const int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool ok = out >= 0;
    char buffer[65536];
    while (ok)
    {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0 || ::write(out, buffer, static_cast<size_t>(n)) != n)
            ok = false;
    }
    ::close(in);
    if (out >= 0 && (::fsync(out) != 0 || ::close(out) != 0))
        ok = false;
    if (!ok)
    {
        ::unlink(copy.c_str());
        ::rmdir(templ.c_str());
    }
    return ok;
}
}  // namespace

CUpgradeMonitor::CUpgradeMonitor(const tUpgradeFamily& family)
    : CMonitoredDirectory(family.pszFolder), m_oFamily(family)
{
}

bool CUpgradeMonitor::Offers(const std::string& name, long long size) const
{
    if (HasControlCharacter(name))
        return false;
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (Contains(upper, m_oFamily.aszReject))
        return false;
    if (Contains(upper, m_oFamily.aszAccept))
        return true;
    return m_oFamily.bAnySize || size < 0 || size <= kSizeLimit;
}

void CUpgradeMonitor::OnDetectedPresent(const std::string& mountPoint)
{
    std::printf(" OnDetectedPresent Enter \n[%s::OnDetectedPresent] on (%s)\n", m_oFamily.pszClass, mountPoint.c_str());
    std::list<std::string> files;
    const bool listed = ListDirectoryFiles(mountPoint, files);
    CGlobalData& d = CGlobalDataSingleton::Instance();
    {
        CMutexLocker lock(g_mutCurrentUpdateSync);
        g_astrUpgradeFileList.RemoveAll();
        if (!listed)
            d.m_bUpgradeDirectoryPresent = false;
        else
        {
            d.m_bUpgradePromptPending = true;
            d.m_bUpgradeDirectoryPresent = true;
            for (const std::string& name : files)
            {
                const std::string path = mountPoint + "/" + GetName() + "/" + name;
                struct stat info;
                const int status = ::stat(path.c_str(), &info);
                const long long size = status == 0 ? static_cast<long long>(info.st_size) : -1;
                if (Offers(name, size))
                {
                    g_astrUpgradeFileList.Add(CStdStr<char>(path.c_str()));
                    if (status != 0)
                        std::printf("stat fail %d %s ", status, path.c_str());
                    else
                        std::printf("%s size is %lld", path.c_str(), size);
                }
                std::printf("\t%s\n upgrade Found %s \n", name.c_str(), path.c_str());
            }
            std::printf("\n");
        }
    }
    std::printf(" OnDetected Present Leave ");
    std::fflush(stdout);
}

void CUpgradeMonitor::OnDetectedAbsent(const std::string&)
{
    std::printf(" OnDetected Absent Enter ");
    {
        CMutexLocker lock(g_mutCurrentUpdateSync);
        CGlobalDataSingleton::Instance().m_bUpgradeDirectoryPresent = false;
        g_astrUpgradeFileList.RemoveAll();
    }
    std::printf(" OnDetected Absent Leave ");
    std::fflush(stdout);
}

CKV2UpgradeMonitor::CKV2UpgradeMonitor() : CUpgradeMonitor(kKV2) {}
CVX4UpgradeMonitor::CVX4UpgradeMonitor() : CUpgradeMonitor(kVX4) {}
CVX2UpgradeMonitor::CVX2UpgradeMonitor() : CUpgradeMonitor(kVX2) {}
CVX1UpgradeMonitor::CVX1UpgradeMonitor() : CUpgradeMonitor(kVX1) {}

CVX4UpgradeMonitor& GetUpgradeDirectoryMonitor()
{
    static CVX4UpgradeMonitor s_oMonitor;
    return s_oMonitor;
}

EUpgradeOutcome CheckAndHandOverUpgrade(const std::string& packagePath, const std::string& markerPath,
                                        const std::string& privateFolder, std::string* handedOverPath)
{
    // The medium can change under the editor: the package is checked and handed over as a private
    // copy that nothing else writes.
    std::string copy;
    if (HasControlCharacter(packagePath) || !CopyToPrivateFolder(packagePath, privateFolder, copy))
    {
        std::printf("failed sec check");
        return EUpgradeOutcome::SecurityFailed;
    }
    CCheckTarSecurity check;
    check.GetTarOffsets(copy.c_str());
    if (!check.ProcessHash(copy.c_str()))
    {
        std::printf("failed sec check");
        ::unlink(copy.c_str());
        return EUpgradeOutcome::SecurityFailed;
    }
    std::printf(" Passed Security check..");
    const std::string md5Path = packagePath + ".md5";
    if (FILE* md5File = std::fopen(md5Path.c_str(), "rb"))
    {
        char expected[34] = {};
        const size_t read = std::fread(expected, 1, 33, md5File);
        std::fclose(md5File);
        expected[read < 32 ? read : 32] = '\0';
        std::string computed;
        if (FILE* package = std::fopen(copy.c_str(), "rb"))
        {
            MD5 digest(package);
            std::unique_ptr<char[]> hex(digest.hex_digest());
            computed = hex.get();
        }
        std::printf("UPgrade %s \nMD5File %s \nstrMDFile %s \nstrDigest %s \n", packagePath.c_str(), md5Path.c_str(),
                    expected, computed.c_str());
        if (computed != expected)
        {
            std::printf("MD5 Checksum FAILED  ********");
            ::unlink(copy.c_str());
            return EUpgradeOutcome::ChecksumFailed;
        }
        std::printf("MD5 Checksum Succeeded ********");
    }
    else
        std::printf("No MD5 Checksum Performed - file not present ******** ");

    // Written directly (never through a shell), whole or not at all.
    const std::string temp = markerPath + ".new";
    FILE* marker = std::fopen(temp.c_str(), "wb");
    bool written = marker != nullptr;
    if (marker)
    {
        written = std::fprintf(marker, "%s\n", copy.c_str()) > 0;
        written = std::fclose(marker) == 0 && written;
    }
    if (!written || std::rename(temp.c_str(), markerPath.c_str()) != 0)
    {
        ::unlink(temp.c_str());
        return EUpgradeOutcome::NotWritten;
    }
    if (handedOverPath)
        *handedOverPath = copy;
    return EUpgradeOutcome::HandedOver;
}
