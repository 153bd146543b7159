// The interval timer on the monotonic clock.
#include "MonoTimer.h"

#include <cstdio>

namespace
{
int MonotonicClock(timespec* now)
{
    return clock_gettime(CLOCK_MONOTONIC, now);
}
}  // namespace

int (*CMonoTimer::st_pfnClock)(timespec*) = MonotonicClock;

CMonoTimer::CMonoTimer(unsigned int seconds, unsigned long nanoseconds, bool startNow)
    : m_ulIntervalSeconds(static_cast<uint32_t>(seconds + nanoseconds / 1000000000ul)),
      m_ulIntervalNanoseconds(static_cast<uint32_t>(nanoseconds % 1000000000ul))
{
    if (startNow)
        Set();
}

void CMonoTimer::Set()
{
    timespec now;
    if (st_pfnClock(&now) != 0)
        return;
    m_ulStartSeconds = static_cast<uint32_t>(now.tv_sec);
    m_lStartNanoseconds = static_cast<int32_t>(now.tv_nsec);
    m_bSet = true;
}

void CMonoTimer::getElapsedTime(timespec& now) const
{
    int64_t seconds = static_cast<int64_t>(now.tv_sec) - m_ulStartSeconds;
    int64_t nanoseconds = static_cast<int64_t>(now.tv_nsec) - m_lStartNanoseconds;
    if (nanoseconds < 0)
    {
        seconds -= 1;
        nanoseconds += 1000000000;
    }
    now.tv_sec = static_cast<time_t>(seconds);
    now.tv_nsec = static_cast<long>(nanoseconds);
}

bool CMonoTimer::Check(bool restart)
{
    if (!m_bSet)
        return false;
    timespec now;
    if (st_pfnClock(&now) != 0)
    {
        fprintf(stderr, "[CMonoTimer] clock_gettime failed. The timer could not get checked.\n");
        return false;
    }
    getElapsedTime(now);
    const bool passed = now.tv_sec > static_cast<time_t>(m_ulIntervalSeconds) ||
                        (now.tv_sec == static_cast<time_t>(m_ulIntervalSeconds) &&
                         now.tv_nsec >= static_cast<long>(m_ulIntervalNanoseconds));
    if (!passed)
        return false;
    if (restart)
        Set();
    else
        m_bSet = false;
    return true;
}
