#pragma once
// Host statistics for the system monitor dialog: the activity of up to three disks, the free and
// total space of the root file system, memory and swap figures and paging traffic, read from the
// kernel's statistics files (/proc). A refresh happens at most once a poll period.
#include <sys/time.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

class CSystemMonitor
{
public:
    struct tDisk
    {
        char name[64];
        uint32_t activity;     // growth of the I/O milliseconds counter between two refreshes
        uint64_t lastCounter;  // the counter as last read (full width: it passes 32 bits on a busy host)
    };
    static constexpr int kDiskCount = 3;

    // `statisticsFolder` is where the statistics files are read (the kernel's /proc).
    explicit CSystemMonitor(const std::string& statisticsFolder = "/proc");
    virtual ~CSystemMonitor();

    // Refreshes every figure once more than the poll period has passed since the last refresh;
    // true when it refreshed.
    bool Update();
    int GetDiskActivity(const char* name) const;
    void SetPollRate(const timeval& rate) { m_oPollRate = rate; }

    void ParseDiskStats();
    void GetDiskUsage();
    void ParseVMemStats();
    void ParseMemStats();

    double GetDiskFree() const { return m_dDiskFree; }
    double GetDiskTotal() const { return m_dDiskTotal; }
    uint32_t GetSwapFree() const { return m_ulSwapFree; }
    uint32_t GetSwapTotal() const { return m_ulSwapTotal; }
    uint32_t GetPagesIn() const { return m_ulPagesIn; }
    uint32_t GetPagesOut() const { return m_ulPagesOut; }
    uint32_t GetMemFree() const { return m_ulMemFree; }
    uint32_t GetMemTotal() const { return m_ulMemTotal; }
    const tDisk& GetDisk(int index) const { return m_aDisks[index]; }

    // Test seam: the monotonic clock that paces the refreshes.
    static void (*st_pfnNow)(timeval* now);

protected:
    // One statistics file ("diskstats", "meminfo", "vmstat"), or null when it cannot be opened.
    virtual FILE* OpenStatistics(const char* name);

private:
    // Hands every "<name> <number>" line of a statistics file to `take`.
    void ReadNamedStatistics(const char* file, const std::function<void(const char*, unsigned long long)>& take);

    timeval m_oLastUpdate;
    timeval m_oPollRate;
    tDisk m_aDisks[kDiskCount];
    double m_dDiskFree = 0;
    double m_dDiskTotal = 0;
    uint32_t m_ulSwapFree = 0;
    uint32_t m_ulSwapTotal = 0;
    uint64_t m_ulPagesInCounter = 0;
    uint64_t m_ulPagesOutCounter = 0;
    uint32_t m_ulPagesIn = 0;
    uint32_t m_ulPagesOut = 0;
    uint32_t m_ulMemFree = 0;
    uint32_t m_ulMemTotal = 0;
    std::string m_strStatisticsFolder;
};
