// Upgrade packages: the integrity check over tar fixtures (valid, tampered, incomplete, malformed),
// the upgrade folder watcher's name filter and listing, and the check and hand-over of a package.
#include "CheckTarSecurity.h"
#include "GlobalData.h"
#include "MD5.h"
#include "RenderLoopGlobals.h"
#include "TemporaryFolder.h"
#include "UpgradeMonitors.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Member = std::pair<std::string, std::string>;

std::string Header(const std::string& name, size_t size, const char* sizeField = nullptr)
{
    std::string block(512, '\0');
    std::memcpy(&block[0], name.data(), std::min<size_t>(name.size(), 100));
    std::memcpy(&block[100], "0000644", 7);
    char field[12];
    std::snprintf(field, sizeof field, "%011zo", size);
    std::memcpy(&block[124], sizeField ? sizeField : field, 11);
    block[156] = '0';
    std::memcpy(&block[257], "ustar", 5);
    return block;
}

std::string Tar(const std::vector<Member>& members)
{
    std::string out;
    for (const Member& m : members)
    {
        out += Header(m.first, m.second.size());
        out += m.second;
        out += std::string((512 - m.second.size() % 512) % 512, '\0');
    }
    return out + std::string(1024, '\0');
}

std::vector<Member> Covered()
{
    return {{"Updater", "updater program"},       {"AMUServer", std::string(700, 'S')},
            {"upd8client", "client"},             {"arm_upd8client", ""},
            {"PackageManifest.xml", "<manifest/>"}, {"Updater.xml", "<u/>"},
            {"Updateroldmc.xml", "<old/>"}};
}

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes the digest of the covered members into the archive's "sec.hash" data, as the tool that
// builds packages does.
void Seal(const std::string& path)
{
    CCheckTarSecurity walk;
    walk.GetTarOffsets(path.c_str());
    AntiTamperHash hash;
    for (int i = 1; i < 8; ++i)
        if (walk.m_anMemberOffsets[i] >= 0)
            hash.AddPartialFile(path.c_str(), walk.m_anMemberOffsets[i], walk.m_anMemberSizes[i]);
    ASSERT_GE(walk.m_anMemberOffsets[0], 0);
    std::string bytes = Read(path);
    std::memcpy(&bytes[static_cast<size_t>(walk.m_anMemberOffsets[0])], hash.GetHash(), 32);
    Write(path, bytes);
}

int Check(const std::string& path)
{
    CCheckTarSecurity check;
    check.GetTarOffsets(path.c_str());
    return check.ProcessHash(path.c_str());
}

class UpgradePackage : public ::testing::Test
{
protected:
    testsupport::CTemporaryFolder folder{"upgrade-package"};
    std::string Path(const std::string& name) const { return folder.Path() + "/" + name; }
    // A sealed package of the given members (sec.hash first unless told otherwise).
    std::string Package(std::vector<Member> members, const std::string& hashTail = "")
    {
        members.insert(members.begin(), {"sec.hash", std::string(32, '?') + hashTail});
        const std::string path = Path("VX4-package.tar");
        Write(path, Tar(members));
        Seal(path);
        return path;
    }
};

TEST_F(UpgradePackage, ASealedPackagePassesWhateverTheOrderOfItsMembers)
{
    std::vector<Member> reversed = Covered();
    std::reverse(reversed.begin(), reversed.end());
    reversed.push_back({"readme.txt", "not covered"});
    EXPECT_EQ(Check(Package(reversed, "\nVX4 package digest\n")), 1);
    EXPECT_EQ(Check(Package(Covered())), 1);
}

TEST_F(UpgradePackage, ChangesMissingMembersAndPrefixesFailTheCheck)
{
    // Changes to the member set, sealed afterwards.
    std::vector<Member> noOld = Covered();
    noOld.pop_back();
    EXPECT_EQ(Check(Package(noOld)), 0) << "without Updateroldmc.xml";
    std::vector<Member> prefixed = Covered();
    prefixed[0].first = "./Updater";
    EXPECT_EQ(Check(Package(prefixed)), 0) << "a member under a directory prefix";
    // A member that occurs twice counts at its later copy.
    std::vector<Member> twice = Covered();
    twice.insert(twice.begin(), {"AMUServer", "the older copy"});
    const std::string sealed = Package(twice);
    EXPECT_EQ(Check(sealed), 1);
    CCheckTarSecurity walk;
    walk.GetTarOffsets(sealed.c_str());
    EXPECT_EQ(walk.m_anMemberSizes[2], 700);

    // Byte changes after sealing: a covered member's data fails, a member outside the table does not.
    std::vector<Member> withExtra = Covered();
    withExtra.push_back({"notes.txt", "free text"});
    const std::string path = Package(withExtra);
    const std::string good = Read(path);
    auto flip = [&](const std::string& marker) {
        std::string bytes = good;
        const size_t at = bytes.find(marker);
        bytes[at] ^= 1;
        Write(path, bytes);
        return Check(path);
    };
    EXPECT_EQ(flip("<manifest/>"), 0);
    EXPECT_EQ(flip("free text"), 1);
}

TEST_F(UpgradePackage, MalformedHeadersEndTheWalkAndNeverMoveItBackwards)
{
    const std::string good = Tar(Covered());
    struct Case
    {
        const char* what;
        std::string bytes;
        int foundMembers;
    };
    std::string nonOctal = Header("Updater", 0, "00000000009") + good;
    std::string huge = Header("Updater", 0, "77777777777") + good;
    std::string shortLast = good.substr(0, 512 + 512 + 100);
    std::string empty;
    const Case cases[] = {
        {"a size field with a digit that is not octal", nonOctal, 0},
        {"a size past the end of the file", huge, 1},
        {"an archive cut inside its second header", shortLast, 1},
        {"no bytes at all", empty, 0},
    };
    for (const Case& c : cases)
    {
        const std::string path = Path("malformed.tar");
        Write(path, c.bytes);
        CCheckTarSecurity walk;
        walk.GetTarOffsets(path.c_str());
        int found = 0;
        for (int i = 0; i < 8; ++i)
        {
            if (walk.m_anMemberOffsets[i] >= 0)
            {
                ++found;
                EXPECT_EQ(walk.m_anMemberOffsets[i] % 512, 0) << c.what;
            }
        }
        EXPECT_EQ(found, c.foundMembers) << c.what;
        EXPECT_EQ(walk.ProcessHash(path.c_str()), 0) << c.what;
    }
    CCheckTarSecurity missing;
    missing.GetTarOffsets(Path("none.tar").c_str());
    EXPECT_EQ(missing.ProcessHash(Path("none.tar").c_str()), 0);
}

TEST(UpgradeWatcher, TheNameFilterOfEachFamily)
{
    CVX4UpgradeMonitor vx4;
    CKV2UpgradeMonitor kv2;
    struct Case
    {
        CUpgradeMonitor* watcher;
        std::string name;
        long long size;
        bool offered;
    };
    const Case cases[] = {
        {&vx4, "console-vx4-3.4.tar", 90000000, true},  // the code in lower case
        {&vx4, "VX4-and-VX2.tar", 10, false},           // reject codes win
        {&vx4, "plain.tar", 10485759, true},
        {&vx4, "plain.tar", 10485760, false},
        {&vx4, "LNZ\n.tar", 10, false},                 // control characters are refused
        {&kv2, "plain.tar", 900000000, true},
        {&kv2, "KV2-LN04.tar", 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.watcher->Offers(c.name, c.size), c.offered) << c.name << " " << c.size;
}

TEST_F(UpgradePackage, TheWatcherListsTheRegularFilesOfItsFolder)
{
    const std::string medium = Path("stick");
    ASSERT_EQ(::mkdir(medium.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((medium + "/VX4Upgrades").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((medium + "/VX4Upgrades/sub-VX4").c_str(), 0755), 0);
    Write(medium + "/VX4Upgrades/lnz-update.tar", "x");
    Write(medium + "/VX4Upgrades/kv2-update.tar", "x");
    CVX4UpgradeMonitor watcher;
    CGlobalData& d = CGlobalDataSingleton::Instance();
    watcher.OnDetectedPresent(medium);
    {
        CMutexLocker lock(g_mutCurrentUpdateSync);
        ASSERT_EQ(g_astrUpgradeFileList.GetSize(), 1);
        EXPECT_EQ(std::string(g_astrUpgradeFileList[0].c_str()), medium + "/VX4Upgrades/lnz-update.tar");
        EXPECT_TRUE(d.m_bUpgradeDirectoryPresent);
        EXPECT_TRUE(d.m_bUpgradePromptPending);
    }
    watcher.OnDetectedAbsent(medium);
    CMutexLocker lock(g_mutCurrentUpdateSync);
    EXPECT_EQ(g_astrUpgradeFileList.GetSize(), 0);
    EXPECT_FALSE(d.m_bUpgradeDirectoryPresent);
    EXPECT_TRUE(d.m_bUpgradePromptPending);
    d.m_bUpgradePromptPending = false;
}

TEST_F(UpgradePackage, APackageIsHandedOverAsAPrivateCopyOnlyWhenItsChecksPass)
{
    const std::string package = Package(Covered());
    const std::string marker = Path("runupdater");
    const std::string privateFolder = Path("private");
    char* hex = nullptr;
    {
        FILE* f = std::fopen(package.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        MD5 digest(f);
        hex = digest.hex_digest();
    }
    const std::string digest(hex);
    delete[] hex;
    std::string upper = digest;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    struct Case
    {
        const char* what;
        const char* md5;  // null: no companion file
        EUpgradeOutcome outcome;
    };
    const std::string withName = digest + "  VX4-package.tar\n";
    const Case cases[] = {
        {"no companion file", nullptr, EUpgradeOutcome::HandedOver},
        {"the digest and the file name", withName.c_str(), EUpgradeOutcome::HandedOver},
        {"the digest in capitals", upper.c_str(), EUpgradeOutcome::ChecksumFailed},
        {"a short companion file", "0123456789", EUpgradeOutcome::ChecksumFailed},
    };
    for (const Case& c : cases)
    {
        std::remove(marker.c_str());
        std::remove((package + ".md5").c_str());
        if (c.md5)
            Write(package + ".md5", c.md5);
        std::string copy;
        EXPECT_EQ(CheckAndHandOverUpgrade(package, marker, privateFolder, &copy), c.outcome) << c.what;
        if (c.outcome == EUpgradeOutcome::HandedOver)
        {
            EXPECT_EQ(Read(marker), copy + "\n") << c.what;
            EXPECT_EQ(copy.rfind(privateFolder + "/", 0), 0u) << c.what;
            EXPECT_EQ(Read(copy), Read(package)) << c.what;
        }
        else
            EXPECT_EQ(Read(marker), "") << c.what;
    }
    struct stat info;
    ASSERT_EQ(::stat(privateFolder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // A package that fails its integrity check is never handed over.
    std::string bytes = Read(package);
    bytes[bytes.find("<old/>")] = '!';
    Write(package, bytes);
    std::remove((package + ".md5").c_str());
    std::remove(marker.c_str());
    EXPECT_EQ(CheckAndHandOverUpgrade(package, marker, privateFolder), EUpgradeOutcome::SecurityFailed);
    EXPECT_EQ(Read(marker), "");
}
}  // namespace
