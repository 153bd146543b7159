// Fuzz target of the removable-storage monitor's reading of the mount table (/proc/self/mounts).
// The input is the table's text: every mount reported must lie strictly below /media or
// /run/media. Then the input, cut at its NUL bytes into names, becomes a table as the kernel writes
// it: each name mounted below /media or /run/media (blanks, tabs, newlines and backslashes escaped),
// with a mount below /mnt after each; exactly the removable ones must come back, names intact.
#include "USBStorageMonitor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace
{
bool StrictlyBelow(const std::string& path, const std::string& folder)
{
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0;
}

// A field as the kernel writes it into the table.
std::string Escaped(const std::string& text)
{
    std::string field;
    for (char c : text)
    {
        switch (c)
        {
        case ' ': field += "\\040"; break;
        case '\t': field += "\\011"; break;
        case '\n': field += "\\012"; break;
        case '\\': field += "\\134"; break;
        default: field += c;
        }
    }
    return field;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (const auto& mount : CUSBStorageMonitor::RemovableMountsFromTable(input))
        if (!StrictlyBelow(mount.GetMountPoint(), "/media/") && !StrictlyBelow(mount.GetMountPoint(), "/run/media/"))
            __builtin_trap();

    std::string table;
    std::vector<std::string> expected;
    size_t start = 0;
    for (int n = 0; n < 64 && start <= input.size(); ++n)
    {
        size_t end = input.find('\0', start);
        if (end == std::string::npos)
            end = input.size();
        const std::string name = input.substr(start, end - start);
        start = end + 1;
        const std::string mountPoint = (n % 2 ? "/run/media/" : "/media/") + name;
        table += "/dev/sd" + std::string(1, static_cast<char>('a' + n % 26)) + "1 " + Escaped(mountPoint) +
                 " vfat rw,nosuid,nodev 0 0\n";
        table += "/dev/root /mnt/" + Escaped(name) + " ext4 rw 0 0\n";
        if (!name.empty())
            expected.push_back(mountPoint);
    }
    const auto mounts = CUSBStorageMonitor::RemovableMountsFromTable(table);
    if (mounts.size() != expected.size())
        __builtin_trap();
    size_t i = 0;
    for (const auto& mount : mounts)
        if (mount.GetMountPoint() != expected[i++] || mount.GetDeviceNode().compare(0, 7, "/dev/sd") != 0)
            __builtin_trap();
    return 0;
}
