// Stopwatches, timed events and the global clock lock.
#include "Timer.h"

#include <errno.h>

namespace
{
// The clock locks live for the whole process and are never destroyed, so that a thread still
// waiting while the process exits never meets a destroyed lock.
CMutex& InstanceMutex()
{
    static CMutex* s_mutex = new CMutex(CMutex::enNormalMutex);
    return *s_mutex;
}
CRWMutex& ClockLock()
{
    static CRWMutex* s_lock = new CRWMutex;
    return *s_lock;
}
CMutex& FairnessLock()
{
    static CMutex* s_mutex = new CMutex(CMutex::enNormalMutex);
    return *s_mutex;
}

uint32_t PlatformTicks()
{
    struct timespec now;
    if (clock_gettime(CLOCK_MONOTONIC, &now) != 0)
        return 0;
    uint64_t ticks = static_cast<uint64_t>(now.tv_sec) * 60u + static_cast<uint64_t>(now.tv_nsec) / (1000000000u / 60u);
    return static_cast<uint32_t>(ticks);
}
int PlatformCalendar(struct timespec* now)
{
    return clock_gettime(CLOCK_REALTIME, now);
}

CTimer::TickSource g_pfnTicks = &PlatformTicks;
CTimer::CalendarSource g_pfnCalendar = &PlatformCalendar;

// Make sure the clock locks exist from program start, before any thread can race to build them.
struct CClockLockInit
{
    CClockLockInit()
    {
        InstanceMutex();
        ClockLock();
        FairnessLock();
    }
} g_oClockLockInit;
}  // namespace

CTimer* CTimer::m_pInstance = nullptr;
unsigned long CTimer::m_ulRefCount = 0;
bool CTimer::m_bInitialized = false;

uint32_t TickCount()
{
    return PlatformTicks();
}

void CTimer::SetTickSource(TickSource source)
{
    g_pfnTicks = source ? source : &PlatformTicks;
}

void CTimer::SetCalendarSource(CalendarSource source)
{
    g_pfnCalendar = source ? source : &PlatformCalendar;
}

uint32_t CTimer::Now()
{
    return g_pfnTicks();
}

CTimer* CTimer::GetInstance()
{
    CMutexLocker lock(InstanceMutex());
    if (!m_pInstance)
    {
        m_pInstance = new CTimer();
        m_bInitialized = true;
    }
    ++m_ulRefCount;
    return m_pInstance;
}

void CTimer::FreeInstance(CTimer* instance)
{
    CMutexLocker lock(InstanceMutex());
    if (!instance || instance != m_pInstance || m_ulRefCount == 0)
        return;
    if (--m_ulRefCount == 0)
    {
        delete m_pInstance;
        m_pInstance = nullptr;
        m_bInitialized = false;
    }
}

uint32_t CTimer::TimerSet(stTimerStruct& timer, unsigned duration)
{
    timer.start = Now();
    timer.duration = duration;
    return timer.start;
}

bool CTimer::TimerExpired(const stTimerStruct& timer)
{
    return static_cast<uint32_t>(Now() - timer.start) > timer.duration;
}

uint32_t CTimer::GetElapsedTime(const stTimerStruct& timer)
{
    return Now() - timer.start;
}

unsigned long CTimer::CreateTimedEvent(unsigned periodMs, bool keep, int)
{
    if (periodMs == 0)
        periodMs = 1;
    tTimedEvent* event = new tTimedEvent;
    struct timespec now = {0, 0};
    g_pfnCalendar(&now);
    event->deadlineSeconds = static_cast<int32_t>(now.tv_sec);
    event->deadlineNanoseconds = static_cast<int32_t>(now.tv_nsec);
    event->periodSeconds = static_cast<int32_t>(periodMs / 1000);
    event->periodNanoseconds = static_cast<int32_t>((periodMs % 1000) * 1000000);
    event->keep = keep;
    return reinterpret_cast<unsigned long>(event);
}

int CTimer::WaitForTimedEvent(unsigned long handle)
{
    tTimedEvent* event = reinterpret_cast<tTimedEvent*>(handle);
    if (!event)
        return 0;

    FairnessLock().Lock();
    ClockLock().ReadLock();
    FairnessLock().Unlock();

    struct timespec now = {0, 0};
    g_pfnCalendar(&now);
    int32_t nowSeconds = static_cast<int32_t>(now.tv_sec);
    int32_t nowNanoseconds = static_cast<int32_t>(now.tv_nsec);
    if (nowSeconds < event->deadlineSeconds || nowSeconds - event->deadlineSeconds >= 3)
    {
        // Clock changed or a long stall: start again from now; missed periods are not waited for.
        event->deadlineSeconds = nowSeconds;
        event->deadlineNanoseconds = nowNanoseconds;
    }
    if (event->periodSeconds == 0 && event->periodNanoseconds == 0)
        event->periodNanoseconds = 1000000;
    while (event->deadlineSeconds < nowSeconds ||
           (event->deadlineSeconds == nowSeconds && event->deadlineNanoseconds < nowNanoseconds))
    {
        event->deadlineSeconds += event->periodSeconds;
        event->deadlineNanoseconds += event->periodNanoseconds;
        while (event->deadlineNanoseconds >= 1000000000)
        {
            event->deadlineNanoseconds -= 1000000000;
            event->deadlineSeconds += 1;
        }
    }

    struct timespec deadline;
    deadline.tv_sec = event->deadlineSeconds;
    deadline.tv_nsec = event->deadlineNanoseconds;
    if (g_pfnCalendar == &PlatformCalendar)
    {
        while (clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &deadline, nullptr) == EINTR)
        {
        }
    }
    else
    {
        // A test clock: sleep for the distance to the deadline on that clock.
        int64_t ns = (static_cast<int64_t>(deadline.tv_sec) - nowSeconds) * 1000000000LL + deadline.tv_nsec - nowNanoseconds;
        if (ns > 0)
        {
            struct timespec relative;
            relative.tv_sec = static_cast<time_t>(ns / 1000000000LL);
            relative.tv_nsec = static_cast<long>(ns % 1000000000LL);
            while (nanosleep(&relative, &relative) == -1 && errno == EINTR)
            {
            }
        }
    }

    ClockLock().Unlock();
    if (!event->keep)
        delete event;
    return 0;
}

bool CTimer::DeleteTimedEvent(unsigned long handle)
{
    delete reinterpret_cast<tTimedEvent*>(handle);
    return true;
}

bool CTimer::OverrideTimedEvent(unsigned long)
{
    return true;
}

void CTimer::Stop()
{
    FairnessLock().Lock();
    ClockLock().WriteLock();
    FairnessLock().Unlock();
}

void CTimer::Start()
{
    ClockLock().Unlock();
}
