// Semaphore names, guard-band allocation, page protection and the desktop hardware stand-ins.
#include "PlatformShims.h"

#include <ctype.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <limits.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "PathPrefix.h"
#include "Timer.h"

void convertSemaName(char* name)
{
    if (!name)
        return;
    size_t length = strlen(name);
    if (length >= 29)
    {
        name[28] = '\0';
        // Six generated letters or digits make the name unique within the machine for the short
        // time it exists (it is unlinked at once): process id, a counter and the clock, in base 62.
        static std::atomic<unsigned> counter{0};
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        uint64_t seed = (static_cast<uint64_t>(getpid()) << 32) ^ (static_cast<uint64_t>(counter++) << 20) ^
                        static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(now.tv_sec) << 40);
        seed *= 0x9E3779B97F4A7C15ull;
        static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        for (int i = 22; i < 28; ++i)
        {
            name[i] = digits[(seed >> 40) % 62u];
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        }
    }
    for (char* p = name; *p; ++p)
    {
        if (!isalnum(static_cast<unsigned char>(*p)))
            *p = '_';
    }
}

void* GBMalloc(long size)
{
    if (size < 0)
        return nullptr;
    long page = sysconf(_SC_PAGESIZE);
    if (page <= 0)
        page = 4096;
    return malloc(static_cast<size_t>(size) + 3 * static_cast<size_t>(page) - 1);
}

void GBFree(void* block)
{
    free(block);
}

void LogMprotect(void* address, unsigned long length, int protection)
{
    if (mprotect(address, length, protection) == 0)
        return;
    const char* reason;
    switch (errno)
    {
    case ENOMEM: reason = "kernel out of memory"; break;
    case EACCES: reason = "not enough privileges"; break;
    case EFAULT: reason = "memory not allocated"; break;
    case EINVAL: reason = "invalid argument to mprotect"; break;
    default: reason = "unknown"; break;
    }
    // The format prints 32-bit values: pass them at that width.
    printf("mprotect failed : %s addr(0x%X) len(0x%X) prot(0x%X)\n", reason,
           static_cast<unsigned>(reinterpret_cast<uintptr_t>(address)), static_cast<unsigned>(length),
           static_cast<unsigned>(protection));
}

int CHardwareUtilities::GetBayID()
{
    return 1;
}

int CHardwareUtilities::SetClock(long)
{
    CTimer::Stop();
    CTimer::Start();
    return -3;
}

bool CHardwareUtilities::SetTimeZone(bool)
{
    return true;
}

int CHardwareUtilities::GetPhysicalChannelBayFaders()
{
    return -9;
}

const char* GetCMOSClockSyncCommand()
{
    static char* s_command = AddBinPathPrefix("/sync-time-of-day-to-hardware");
    return s_command;
}

bool PhysicalDeviceIsUSB(const char* devicePath)
{
    if (!devicePath || strncmp(devicePath, "/dev/", 5) != 0 || devicePath[5] == '\0' || strchr(devicePath + 5, '/') ||
        strstr(devicePath, ".."))
        return false;
    std::string link = std::string("/sys/class/block/") + (devicePath + 5);
    char resolved[PATH_MAX];
    if (!realpath(link.c_str(), resolved))
        return false;
    return strstr(resolved, "/usb") != nullptr;
}

CMountedVols* CMountedVols::GetInstance()
{
    static CMountedVols s_instance;
    return &s_instance;
}

void CMountedVols::Add(const std::string& key, const std::string& value)
{
    for (const CMountedVolInfo& entry : mVolList)
    {
        if (entry == key)
            return;
    }
    mVolList.push_back(CMountedVolInfo{key, value});
}

void CMountedVols::Delete(const std::string& key)
{
    for (auto it = mVolList.begin(); it != mVolList.end(); ++it)
    {
        if (*it == key)
        {
            mVolList.erase(it);
            return;
        }
    }
}
