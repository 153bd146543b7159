#include "DataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace
{
bool IsFolder(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
}  // namespace

std::string ExecutableFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    std::string executable(path, size_t(length));
    const size_t slash = executable.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : executable.substr(0, slash));
}

std::string FindDataFolderBeside(const std::string& executableFolder, std::string* why)
{
    const std::string candidate = executableFolder + "/../data";
    char resolved[PATH_MAX];
    if (!realpath(candidate.c_str(), resolved) || !IsFolder(std::string(resolved) + "/Images"))
    {
        if (why)
            *why = "no data folder (images, fonts, shader sources) at " + candidate + "; build the project first";
        return std::string();
    }
    if (chdir(resolved) != 0)
    {
        if (why)
            *why = std::string("cannot work in the data folder ") + resolved + ": " + std::strerror(errno);
        return std::string();
    }
    return resolved;
}

std::string FindDataFolder(std::string* why) { return FindDataFolderBeside(ExecutableFolder(), why); }
