#pragma once
// Process-wide timer service: stopwatches in 1/60-second ticks, periodic timed events on the
// calendar clock, and the global clock lock (Stop/Start) that holds back every timed wait while
// the clock is being set.
#include <cstdint>
#include <time.h>

#include "Mutex.h"
#include "RWMutex.h"

struct stTimerStruct
{
    uint32_t start;     // tick count when set (1/60 s since system start-up)
    uint32_t duration;  // in the same ticks
};

class CTimer
{
public:
    typedef uint32_t (*TickSource)();
    typedef int (*CalendarSource)(struct timespec*);

    static CTimer* GetInstance();
    static void FreeInstance(CTimer* instance);

    uint32_t TimerSet(stTimerStruct& timer, unsigned duration);
    bool TimerExpired(const stTimerStruct& timer);
    uint32_t GetElapsedTime(const stTimerStruct& timer);

    // A period below 1 ms is taken as 1 ms (a zero period could never advance its deadline).
    unsigned long CreateTimedEvent(unsigned periodMs, bool keep, int unused = 0);
    int WaitForTimedEvent(unsigned long handle);
    bool DeleteTimedEvent(unsigned long handle);
    bool OverrideTimedEvent(unsigned long handle);

    // Global clock lock: Stop returns holding it exclusively (after every running timed wait has
    // woken); no timed wait begins until Start.
    static void Stop();
    static void Start();

    // Test seams (null restores the platform clock).
    static void SetTickSource(TickSource source);
    static void SetCalendarSource(CalendarSource source);
    static uint32_t Now();

    struct tTimedEvent
    {
        int32_t deadlineSeconds;
        int32_t deadlineNanoseconds;
        int32_t periodSeconds;
        int32_t periodNanoseconds;
        bool keep;
    };

private:
    CTimer() = default;
    ~CTimer() = default;

    static CTimer* m_pInstance;
    static unsigned long m_ulRefCount;
    static bool m_bInitialized;
    // The instance lock m_Mutex and the clock locks mutclck / mutfair live in the implementation
    // as function-local objects, so that they exist before any static constructor uses them.
};

// The platform's 1/60-second tick count since system start-up (monotonic clock), as 32 bits.
uint32_t TickCount();
