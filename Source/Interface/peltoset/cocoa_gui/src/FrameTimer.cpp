#include "FrameTimer.h"

#include <cmath>
#include <ctime>

double CFrameTimer::MonotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

CFrameTimer::CFrameTimer(double interval, ClockFn clock)
    : m_dInterval(interval > 0.0 ? interval : 0.001), m_pfnClock(clock ? clock : &MonotonicSeconds)
{
}

void CFrameTimer::Schedule()
{
    m_dNextFire = m_pfnClock() + m_dInterval;
    m_bValid = true;
}

void CFrameTimer::Invalidate() { m_bValid = false; }

int CFrameTimer::MillisecondsUntilFire() const
{
    if (!m_bValid)
        return -1;
    const double left = m_dNextFire - m_pfnClock();
    // Rounded up, so a wait never ends before the fire date (a nanosecond of float noise aside).
    return left <= 0.0 ? 0 : static_cast<int>(std::ceil(left * 1000.0 - 1e-6));
}

bool CFrameTimer::FireIfDue()
{
    if (!m_bValid)
        return false;
    const double now = m_pfnClock();
    if (now < m_dNextFire)
        return false;
    const double missed = std::floor((now - m_dNextFire) / m_dInterval);
    m_ulCoalesced += static_cast<unsigned long>(missed);
    m_dNextFire += (missed + 1.0) * m_dInterval;
    return true;
}
