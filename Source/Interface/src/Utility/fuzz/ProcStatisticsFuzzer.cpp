// Fuzz target of the readers of the kernel's statistics files (/proc/diskstats, /proc/meminfo,
// /proc/vmstat): any text is read within its bounds. The first byte chooses which file the input
// stands for; the others read nothing.
#include "SystemMonitor.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace
{
class FuzzedMonitor : public CSystemMonitor
{
public:
    FuzzedMonitor() : CSystemMonitor("/nonexistent") {}
    std::string text;
    std::string file;

protected:
    FILE* OpenStatistics(const char* name) override
    {
        if (file != name || text.empty())
            return nullptr;
        return fmemopen(&text[0], text.size(), "r");
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char* const files[] = {"diskstats", "meminfo", "vmstat"};
    FuzzedMonitor monitor;
    monitor.file = files[data[0] % 3];
    monitor.text.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    // Twice, so that the growth of the counters is computed too.
    for (int i = 0; i < 2; ++i)
    {
        monitor.ParseDiskStats();
        monitor.ParseVMemStats();
        monitor.ParseMemStats();
    }
    if (monitor.GetDiskActivity("hda") < 0 || monitor.GetDiskActivity("hdb") < 0)
        __builtin_trap();
    return 0;
}
