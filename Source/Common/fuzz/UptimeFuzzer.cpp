// Fuzz target of the reader of /proc/uptime: the input is the file's text, cut to the 127 bytes the
// reader takes, read at the usual 100 ticks a second and at a tick rate taken from the input. Then a
// time taken from the input's first bytes is written as the kernel writes it and must be read back
// exactly.
#include "Thread.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size < 127 ? size : 127);
    uint64_t ticks = 0;
    volatile uint64_t sink = 0;
    if (CThread::ParseUptime(text.c_str(), 100, ticks))
        sink = sink + ticks;
    if (size < 8)
        return 0;
    uint32_t seconds;
    std::memcpy(&seconds, data, 4);
    const unsigned hundredths = data[4] % 100u, idleHundredths = data[5] % 100u;
    const uint64_t ticksPerSecond = 1u + ((static_cast<unsigned>(data[6]) << 8 | data[7]) % 1000u);
    if (CThread::ParseUptime(text.c_str(), ticksPerSecond, ticks))
        sink = sink + ticks;
    char line[64];
    std::snprintf(line, sizeof line, "%u.%02u %u.%02u\n", static_cast<unsigned>(seconds), hundredths,
                  static_cast<unsigned>(seconds) * 3u, idleHundredths);
    uint64_t read = 0;
    if (!CThread::ParseUptime(line, ticksPerSecond, read) ||
        read != ticksPerSecond * seconds + ticksPerSecond * hundredths / 100u)
        __builtin_trap();
    (void)sink;
    return 0;
}
