// Install path prefixes on the user's XDG folders.
#include "PathPrefix.h"

#include <errno.h>
#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <string>

namespace
{
std::mutex g_prefixMutex;
std::string optPrefix, logPrefix, binPrefix, cbmaPrefix, prefsDir;

std::string HomeFolder()
{
    const char* home = getenv("HOME");
    if (home && home[0] == '/')
        return home;
    struct passwd entry;
    struct passwd* result = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &result) == 0 && result && result->pw_dir)
        return result->pw_dir;
    return "/tmp";
}

// An XDG folder: the variable when it holds an absolute path, else the default under home.
std::string XdgFolder(const char* variable, const char* fallback)
{
    const char* value = getenv(variable);
    std::string folder = (value && value[0] == '/') ? std::string(value) : HomeFolder() + fallback;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

const char* Kept(std::string& slot, std::string (*compute)())
{
    std::lock_guard<std::mutex> lock(g_prefixMutex);
    if (slot.empty())
        slot = compute();
    return slot.c_str();
}

std::string ComputeOpt() { return XdgFolder("XDG_CONFIG_HOME", "/.config") + "/tavik"; }
std::string ComputeLog() { return XdgFolder("XDG_STATE_HOME", "/.local/state") + "/tavik"; }
std::string ComputeBin() { return ComputeOpt() + "/bin"; }
std::string ComputeCBMA() { return ComputeOpt() + "/disc-on-chip"; }
std::string ComputePrefs() { return XdgFolder("XDG_CONFIG_HOME", "/.config") + "/tavik/preferences"; }

char* Join(const char* prefix, const char* tail)
{
    size_t a = strlen(prefix);
    size_t b = tail ? strlen(tail) : 0;
    char* result = new char[a + b + 1];
    memcpy(result, prefix, a);
    if (b)
        memcpy(result + a, tail, b);
    result[a + b] = '\0';
    return result;
}
}  // namespace

const char* GetOptPrefix() { return Kept(optPrefix, &ComputeOpt); }
const char* GetLogPrefix() { return Kept(logPrefix, &ComputeLog); }
const char* GetBinPrefix() { return Kept(binPrefix, &ComputeBin); }
const char* GetCBMAPrefix() { return Kept(cbmaPrefix, &ComputeCBMA); }
const char* GetPrefsDir() { return Kept(prefsDir, &ComputePrefs); }

char* AddOptPathPrefix(const char* tail) { return Join(GetOptPrefix(), tail); }
char* AddLogPathPrefix(const char* tail) { return Join(GetLogPrefix(), tail); }
char* AddBinPathPrefix(const char* tail) { return Join(GetBinPrefix(), tail); }
char* AddCBMAPathPrefix(const char* tail) { return Join(GetCBMAPrefix(), tail); }

std::string MapConsolePath(const char* path)
{
    std::string collapsed;
    for (const char* p = path ? path : ""; *p; ++p)
    {
        if (*p == '/' && !collapsed.empty() && collapsed.back() == '/')
            continue;
        collapsed.push_back(*p);
    }
    const std::string opt = "/opt/tavik";
    if (collapsed.compare(0, opt.size(), opt) == 0 && (collapsed.size() == opt.size() || collapsed[opt.size()] == '/'))
        return GetOptPrefix() + collapsed.substr(opt.size());
    if (collapsed.compare(0, 5, "/var/") == 0 || collapsed == "/var")
        return GetOptPrefix() + collapsed;
    return collapsed;
}

bool CreateFolderPath(const char* path)
{
    if (!path || !*path)
        return false;
    std::string folder(path);
    for (size_t i = 1; i <= folder.size(); ++i)
    {
        if (i == folder.size() || folder[i] == '/')
        {
            std::string part = folder.substr(0, i);
            if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
                return false;
        }
    }
    struct stat info;
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

void ResetPathPrefixes()
{
    std::lock_guard<std::mutex> lock(g_prefixMutex);
    optPrefix.clear();
    logPrefix.clear();
    binPrefix.clear();
    cbmaPrefix.clear();
    prefsDir.clear();
}
