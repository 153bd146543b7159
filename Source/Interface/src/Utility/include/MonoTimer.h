#pragma once
// An interval timer on the monotonic clock: set it, then check whether the interval has passed.
#include <time.h>

#include <cstdint>

class CMonoTimer
{
public:
    CMonoTimer(unsigned int seconds, unsigned long nanoseconds, bool startNow);

    // Starts (or restarts) the interval now; a clock that cannot be read leaves the timer as it was.
    void Set();
    // True once the interval has passed since the start: then the next interval starts now with
    // `restart`, and the timer stops without (it fires once).
    bool Check(bool restart);
    // Turns the given current time into the time elapsed since the start.
    void getElapsedTime(timespec& now) const;
    bool IsSet() const { return m_bSet; }

    // Test seam: the monotonic clock (0 on success, as clock_gettime).
    static int (*st_pfnClock)(timespec* now);

private:
    uint32_t m_ulStartSeconds = 0;
    int32_t m_lStartNanoseconds = 0;
    uint32_t m_ulIntervalSeconds;
    uint32_t m_ulIntervalNanoseconds;
    bool m_bSet = false;
};
