#pragma once
// Tick counter at a chosen rate (at most 1,000,000,000 ticks per second) on the monotonic clock.
#include <cstdint>
#include <time.h>

#include "Mutex.h"

class CMonotonicTick
{
public:
    typedef int (*ClockSource)(struct timespec*);

    explicit CMonotonicTick(unsigned long ticksPerSecond);
    // Ticks since an arbitrary fixed point, in 64-bit arithmetic; 0 when the clock cannot be read.
    uint64_t TickCount();
    uint32_t GetTicksPerSecond() const { return m_ulTicksPerSecond; }

    // Test seam: the clock every counter reads (null restores the monotonic clock).
    static void SetClockSource(ClockSource source);

private:
    uint32_t m_ulTicksPerSecond;
    uint64_t m_ullNanosecondsPerTick;
    CMutex m_oMutex;
};
