// Host statistics from the kernel's statistics files.
#include "SystemMonitor.h"

#include <sys/statfs.h>

#include <cstring>
#include <ctime>

namespace
{
void MonotonicNow(timeval* now)
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    now->tv_sec = t.tv_sec;
    now->tv_usec = static_cast<suseconds_t>(t.tv_nsec / 1000);
}

uint32_t Saturated(unsigned long long value)
{
    return value > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(value);
}

// A growing kernel counter: the growth since the last reading (0 when it did not grow, the last
// reading then kept).
void Grow(unsigned long long counter, uint64_t& last, uint32_t& growth)
{
    if (counter > last)
    {
        growth = Saturated(counter - last);
        last = counter;
    }
    else
    {
        growth = 0;
    }
}

}  // namespace

void (*CSystemMonitor::st_pfnNow)(timeval*) = MonotonicNow;

CSystemMonitor::CSystemMonitor(const std::string& statisticsFolder) : m_strStatisticsFolder(statisticsFolder)
{
    st_pfnNow(&m_oLastUpdate);
    m_oPollRate.tv_sec = 1;
    m_oPollRate.tv_usec = 0;
    static const char* const names[kDiskCount] = {"hda", "hdb", "hdc"};
    for (int i = 0; i < kDiskCount; ++i)
    {
        std::memset(&m_aDisks[i], 0, sizeof m_aDisks[i]);
        std::strncpy(m_aDisks[i].name, names[i], sizeof m_aDisks[i].name - 1);
    }
    ParseDiskStats();
}

CSystemMonitor::~CSystemMonitor() {}

FILE* CSystemMonitor::OpenStatistics(const char* name)
{
    return fopen((m_strStatisticsFolder + "/" + name).c_str(), "r");
}

bool CSystemMonitor::Update()
{
    timeval now;
    st_pfnNow(&now);
    int64_t elapsed = (static_cast<int64_t>(now.tv_sec) - m_oLastUpdate.tv_sec) * 1000000 +
                      (static_cast<int64_t>(now.tv_usec) - m_oLastUpdate.tv_usec);
    const int64_t period = static_cast<int64_t>(m_oPollRate.tv_sec) * 1000000 + m_oPollRate.tv_usec;
    if (elapsed <= period)
        return false;
    m_oLastUpdate = now;
    ParseDiskStats();
    GetDiskUsage();
    ParseVMemStats();
    ParseMemStats();
    return true;
}

int CSystemMonitor::GetDiskActivity(const char* name) const
{
    for (const tDisk& disk : m_aDisks)
        if (name && std::strcmp(disk.name, name) == 0)
            return static_cast<int>(disk.activity > INT32_MAX ? INT32_MAX : disk.activity);
    return 0;
}

void CSystemMonitor::ParseDiskStats()
{
    FILE* file = OpenStatistics("diskstats");
    if (!file)
        return;
    char line[1024];
    while (fgets(line, sizeof line, file))
    {
        int major = 0, minor = 0;
        char name[64] = {0};
        unsigned long long fifth = 0, sixth = 0, seventh = 0, tenth = 0, twelfth = 0, ioMilliseconds = 0;
        const int fields = sscanf(line, "%d %d %63s %*d %llu %llu %llu %*d %*d %llu %*d %llu %llu", &major, &minor,
                                  name, &fifth, &sixth, &seventh, &tenth, &twelfth, &ioMilliseconds);
        if (fields <= 6)
            continue;
        for (tDisk& disk : m_aDisks)
        {
            if (std::strcmp(disk.name, name) != 0)
                continue;
            Grow(ioMilliseconds, disk.lastCounter, disk.activity);
            break;
        }
    }
    fclose(file);
}

void CSystemMonitor::GetDiskUsage()
{
    struct statfs info;
    if (statfs("/", &info) != 0)
        return;
    m_dDiskFree = static_cast<double>(info.f_bfree) * static_cast<double>(info.f_bsize);
    m_dDiskTotal = static_cast<double>(info.f_blocks) * static_cast<double>(info.f_bsize);
}

void CSystemMonitor::ParseVMemStats()
{
    ReadNamedStatistics("meminfo", [this](const char* name, unsigned long long value) {
        if (std::strcmp(name, "SwapFree:") == 0)
            m_ulSwapFree = Saturated(value);
        else if (std::strcmp(name, "SwapTotal:") == 0)
            m_ulSwapTotal = Saturated(value);
    });
    ReadNamedStatistics("vmstat", [this](const char* name, unsigned long long value) {
        if (std::strcmp(name, "pgpgin") == 0)
            Grow(value, m_ulPagesInCounter, m_ulPagesIn);
        else if (std::strcmp(name, "pgpgout") == 0)
            Grow(value, m_ulPagesOutCounter, m_ulPagesOut);
    });
}

void CSystemMonitor::ParseMemStats()
{
    ReadNamedStatistics("meminfo", [this](const char* name, unsigned long long value) {
        if (std::strcmp(name, "MemFree:") == 0)
            m_ulMemFree = Saturated(value);
        else if (std::strcmp(name, "MemTotal:") == 0)
            m_ulMemTotal = Saturated(value);
    });
}

void CSystemMonitor::ReadNamedStatistics(const char* file, const std::function<void(const char*, unsigned long long)>& take)
{
    FILE* opened = OpenStatistics(file);
    if (!opened)
        return;
    char line[1024];
    while (fgets(line, sizeof line, opened))
    {
        char name[64];
        unsigned long long value = 0;
        if (sscanf(line, "%63s %llu", name, &value) == 2)
            take(name, value);
    }
    fclose(opened);
}
