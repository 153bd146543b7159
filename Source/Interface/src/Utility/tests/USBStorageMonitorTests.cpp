// The removable-storage monitor: its entities on plain folders, the names it trusts, and the whole
// monitor against real mounts: a tmpfs "stick" moved under a test prefix inside a private mount
// namespace, seen through the mount table as a desktop sees a stick mounted under /media.
#include "USBStorageMonitor.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace
{
std::string MakeTempDir()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/peltoset_usb_XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return mkdtemp(buffer.data()) ? buffer.data() : "";
}

void Touch(const std::string& path)
{
    std::ofstream(path) << "x";
}

// A watched directory that writes down what it is told.
class RecordingDirectory : public CUSBStorageMonitor::CMonitoredDirectory
{
public:
    explicit RecordingDirectory(const std::string& name) : CMonitoredDirectory(name) {}
    void OnDetectedPresent(const std::string& mountPoint) override
    {
        std::list<std::string> files;
        ListDirectoryFiles(mountPoint, files);
        std::string line = "present " + mountPoint + ":";
        for (const auto& f : files)
            line += " " + f;
        events.push_back(line);
    }
    void OnDetectedAbsent(const std::string& mountPoint) override { events.push_back("absent " + mountPoint); }
    std::vector<std::string> events;
};

class RecordingFile : public CUSBStorageMonitor::CMonitoredFile
{
public:
    explicit RecordingFile(const std::string& name) : CMonitoredFile(name) {}
    void OnDetectedPresent(const std::string& mountPoint) override { events.push_back("present " + mountPoint); }
    void OnDetectedAbsent(const std::string& mountPoint) override { events.push_back("absent " + mountPoint); }
    std::vector<std::string> events;
};

bool WriteFile(const char* path, const std::string& text)
{
    int fd = open(path, O_WRONLY);
    if (fd < 0)
        return false;
    bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return ok;
}

// Enters a mount namespace of this process's own whose mounts propagate nowhere: directly for root,
// through a user namespace for an ordinary user. False, with the reason, when neither can be made.
bool EnterPrivateMounts(std::string& why)
{
    if (unshare(CLONE_NEWNS) != 0)
    {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (errno != EPERM || unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        {
            why = std::string("no mount namespace: ") + strerror(errno);
            return false;
        }
        if (!WriteFile("/proc/self/setgroups", "deny") ||
            !WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        {
            why = "no user namespace mapping";
            return false;
        }
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    {
        why = std::string("mounts cannot be made private: ") + strerror(errno);
        return false;
    }
    return true;
}

// Runs `body` in a child process inside a private mount namespace; its lines come back through a
// pipe. The child ends with 77 when no namespace can be made here.
template <typename Body>
int InPrivateMounts(Body body, std::vector<std::string>& lines)
{
    int channel[2];
    if (pipe(channel) != 0)
        return -1;
    fflush(stdout);
    const pid_t child = fork();
    if (child == 0)
    {
        close(channel[0]);
        std::string why;
        std::vector<std::string> out;
        int status = 0;
        if (!EnterPrivateMounts(why))
        {
            out.push_back(why);
            status = 77;
        }
        else
        {
            body(out);
        }
        std::string text;
        for (const auto& l : out)
            text += l + "\n";
        (void)!write(channel[1], text.data(), text.size());
        close(channel[1]);
        fflush(stdout);
        _exit(status);
    }
    close(channel[1]);
    std::string text;
    char chunk[4096];
    ssize_t n;
    while ((n = read(channel[0], chunk, sizeof chunk)) > 0)
        text.append(chunk, static_cast<size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    lines.clear();
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(USBStorageMonitor, NamesFromMediaAndRemovableMountPoints)
{
    struct NameCase
    {
        std::string name;
        bool safe;
    } names[] = {{"upgrade-4.2.tar", true}, {"...", true},      {"a b", true},       {"", false},
                 {".", false},              {"..", false},      {"a/b", false},      {"a\\b", false},
                 {"a\nb", false},           {"\x1b[2J", false}, {"tab\there", false}, {"del\x7f", false}};
    for (const auto& c : names)
        EXPECT_EQ(CUSBStorageMonitor::IsSafeMediaFileName(c.name), c.safe) << c.name;

    const auto saved = CUSBStorageMonitor::GetRemovablePrefixes();
    EXPECT_EQ(saved, (std::vector<std::string>{"/media", "/run/media"}));
    struct MountCase
    {
        const char* mountPoint;
        bool removable;
    } mounts[] = {{"/media/stick", true},  {"/run/media/user/STICK", true}, {"/media", false}, {"/media/", false},
                  {"/mediafiles/x", false}, {"/", false},                   {"/mnt/usb", false}};
    for (const auto& c : mounts)
        EXPECT_EQ(CUSBStorageMonitor::IsRemovableMountPoint(c.mountPoint), c.removable) << c.mountPoint;
    CUSBStorageMonitor::SetRemovablePrefixes({"/mnt/"});
    EXPECT_TRUE(CUSBStorageMonitor::IsRemovableMountPoint("/mnt/usb"));
    EXPECT_FALSE(CUSBStorageMonitor::IsRemovableMountPoint("/media/stick"));
    CUSBStorageMonitor::SetRemovablePrefixes(saved);
}

TEST(USBStorageMonitor, MountTableTextGivesTheRemovableMediaWithTheirNamesDecoded)
{
    const std::string table =
        "sysfs /sys sysfs rw,nosuid 0 0\n"
        "/dev/sdb1 /media/user/STICK vfat rw 0 0\n"
        "/dev/sdc1 /run/media/anna/My\\040Show\\011Files vfat rw 0 0\n"
        "/dev/sdd1 /media/back\\134slash\\\\x\\012y exfat rw 0 0\n"
        "/dev/sde1 /media/odd\\041 vfat rw 0 0\n"  // not one of the escapes: kept as written
        "tmpfs /media tmpfs rw 0 0\n"
        "/dev/sdf1 /mediafiles ext4 rw 0 0\n"
        "# /dev/sdg1 /media/commented vfat rw 0 0\n"
        "\n"
        "  /dev/sdh1 \t /media/spaced   vfat rw 0 0  \n"
        "/dev/sdi1\n"  // no mount point
        "/dev/sdj1 /media/last vfat rw 0 0";  // no newline at the end
    std::vector<std::string> found;
    for (const auto& mount : CUSBStorageMonitor::RemovableMountsFromTable(table))
        found.push_back(mount.GetDeviceNode() + " " + mount.GetMountPoint());
    EXPECT_EQ(found, (std::vector<std::string>{"/dev/sdb1 /media/user/STICK", "/dev/sdc1 /run/media/anna/My Show\tFiles",
                                               "/dev/sdd1 /media/back\\slash\\x\ny", "/dev/sde1 /media/odd\\041",
                                               "/dev/sdh1 /media/spaced", "/dev/sdj1 /media/last"}));
}

TEST(USBStorageMonitor, EntitiesReportChangesOfPresenceOnce)
{
    const std::string medium = MakeTempDir();
    ASSERT_FALSE(medium.empty());
    RecordingDirectory directory("VX4Upgrades");
    RecordingFile file("marker");
    // Nothing there: no call.
    directory.ProcessStorageUpdate(medium);
    file.ProcessStorageUpdate(medium);
    EXPECT_TRUE(directory.events.empty());
    // A file of the watched name is not the watched directory, and the other way round.
    Touch(medium + "/VX4Upgrades");
    mkdir((medium + "/marker").c_str(), 0700);
    directory.ProcessStorageUpdate(medium);
    file.ProcessStorageUpdate(medium);
    EXPECT_TRUE(directory.events.empty());
    EXPECT_TRUE(file.events.empty());
    unlink((medium + "/VX4Upgrades").c_str());
    rmdir((medium + "/marker").c_str());
    // The directory with two files, a folder and names no path may take: present once, listing
    // the two plain files only.
    const std::string folder = medium + "/VX4Upgrades";
    mkdir(folder.c_str(), 0700);
    Touch(folder + "/one.tar");
    Touch(folder + "/one.tar.md5");
    mkdir((folder + "/sub").c_str(), 0700);
    Touch(folder + "/evil\nname.tar");
    Touch(folder + "/bell\a.tar");
    Touch(medium + "/marker");
    for (int i = 0; i < 2; ++i)
    {
        directory.ProcessStorageUpdate(medium);
        file.ProcessStorageUpdate(medium);
    }
    ASSERT_EQ(directory.events.size(), 1u);
    EXPECT_TRUE(directory.events[0] == "present " + medium + ": one.tar one.tar.md5" ||
                directory.events[0] == "present " + medium + ": one.tar.md5 one.tar")
        << directory.events[0];
    EXPECT_EQ(file.events, std::vector<std::string>{"present " + medium});
    EXPECT_EQ(directory.GetPresentOn(), std::list<std::string>{medium});
    // Gone: absent once.
    ASSERT_EQ(system(("rm -rf '" + folder + "' '" + medium + "/marker'").c_str()), 0);
    for (int i = 0; i < 2; ++i)
    {
        directory.ProcessStorageUpdate(medium);
        file.ProcessStorageUpdate(medium);
    }
    EXPECT_EQ(directory.events.back(), "absent " + medium);
    EXPECT_EQ(directory.events.size(), 2u);
    EXPECT_EQ(file.events.back(), "absent " + medium);
    EXPECT_TRUE(directory.GetPresentOn().empty());
    // Listing a folder that is not there fails; the list is appended to, never emptied.
    std::list<std::string> files = {"kept"};
    EXPECT_FALSE(directory.ListDirectoryFiles(medium, files));
    EXPECT_EQ(files, std::list<std::string>{"kept"});
    rmdir(medium.c_str());
}

TEST(USBStorageMonitor, OneMonitorCountedByItsUsers)
{
    CUSBStorageMonitor* first = CUSBStorageMonitor::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsReady());
    CUSBStorageMonitor* second = CUSBStorageMonitor::GetInstance();
    EXPECT_EQ(first, second);
    RecordingDirectory entity("VX4Upgrades");
    EXPECT_TRUE(first->AddEntity(entity));
    EXPECT_TRUE(first->AddEntity(entity));  // once only
    EXPECT_TRUE(first->RemoveEntity(entity));
    EXPECT_FALSE(first->RemoveEntity(entity));
    int other = 0;
    CUSBStorageMonitor::FreeInstance(reinterpret_cast<CUSBStorageMonitor*>(&other));  // not the monitor
    CUSBStorageMonitor::FreeInstance(first);
    CUSBStorageMonitor* third = CUSBStorageMonitor::GetInstance();
    EXPECT_EQ(third, first);  // still the same monitor: one user was left
    CUSBStorageMonitor::FreeInstance(third);
    CUSBStorageMonitor::FreeInstance(second);
    // Without a monitor, the frame's dispatch does nothing.
    CUSBStorageMonitor::DispatchDiskEvents();
}

TEST(USBStorageMonitor, AStickMountedAndRemovedUnderThePrefix)
{
    std::vector<std::string> lines;
    const int status = InPrivateMounts(
        [](std::vector<std::string>& out) {
            const std::string base = MakeTempDir();
            const std::string prefix = base + "/media", staging = base + "/staging", stick = prefix + "/STICK";
            const std::string bare = prefix + "/BARE", elsewhere = base + "/elsewhere";
            for (const auto& d : {prefix, staging, stick, bare, elsewhere})
                mkdir(d.c_str(), 0700);
            out.push_back("stick " + stick);
            CUSBStorageMonitor::SetRemovablePrefixes({prefix});
            CUSBStorageMonitor* monitor = CUSBStorageMonitor::GetInstance();
            RecordingDirectory entity("VX4Upgrades");
            if (!monitor || !monitor->AddEntity(entity))
            {
                out.push_back("no monitor");
                return;
            }
            auto dispatch = [&](const char* step) {
                const size_t before = entity.events.size();
                CUSBStorageMonitor::DispatchDiskEvents();
                CUSBStorageMonitor::DispatchDiskEvents();  // nothing changed since: nothing more
                for (size_t i = before; i < entity.events.size(); ++i)
                    out.push_back(std::string(step) + ": " + entity.events[i]);
            };
            // The stick is made ready aside and moved under the prefix, so it arrives whole.
            if (mount("stick-device", staging.c_str(), "tmpfs", 0, "size=1m") != 0)
            {
                out.push_back(std::string("no tmpfs: ") + strerror(errno));
                return;
            }
            mkdir((staging + "/VX4Upgrades").c_str(), 0700);
            Touch(staging + "/VX4Upgrades/vx4-1.0.tar");
            mount(staging.c_str(), stick.c_str(), nullptr, MS_MOVE, nullptr);
            dispatch("stick in");
            for (const auto& m : monitor->GetMountList())
                out.push_back("mounted " + m.GetMountPoint() + " from " + m.GetDeviceNode());
            // A medium without the watched folder, and a mount outside the prefix: no call.
            mount("bare-device", bare.c_str(), "tmpfs", 0, "size=1m");
            mount("other-device", elsewhere.c_str(), "tmpfs", 0, "size=1m");
            dispatch("others in");
            // An entity registered while the stick is in hears of it at once.
            RecordingDirectory late("VX4Upgrades");
            monitor->AddEntity(late);
            for (const auto& e : late.events)
                out.push_back("late: " + e);
            monitor->RemoveEntity(late);
            umount(stick.c_str());
            dispatch("stick out");
            umount(bare.c_str());
            umount(elsewhere.c_str());
            dispatch("others out");
            monitor->RemoveEntity(entity);
            CUSBStorageMonitor::FreeInstance(monitor);
            for (const auto& d : {stick, bare, prefix, elsewhere, staging, base})
                rmdir(d.c_str());
        },
        lines);
    if (status == 77)
        GTEST_SKIP() << (lines.empty() ? "no private mount namespace" : lines[0]);
    ASSERT_EQ(status, 0);
    // One present and one absent, with the stick's files; the others and the repeats say nothing.
    ASSERT_EQ(lines.size(), 5u) << ::testing::PrintToString(lines);
    const std::string stick = lines[0].substr(6);
    EXPECT_EQ(stick.substr(stick.size() - 12), "/media/STICK");
    EXPECT_EQ(lines[1], "stick in: present " + stick + ": vx4-1.0.tar");
    EXPECT_EQ(lines[2], "mounted " + stick + " from stick-device");
    EXPECT_EQ(lines[3], "late: present " + stick + ": vx4-1.0.tar");
    EXPECT_EQ(lines[4], "stick out: absent " + stick);
}
