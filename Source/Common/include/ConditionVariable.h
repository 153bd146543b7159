#pragma once
// Condition variable bound to a caller's CMutex, which the caller holds around every wait and
// signal (only the mutex's address is kept, so it may be constructed after this object).
#include <pthread.h>
#include <sys/time.h>
#include <time.h>

#include "Mutex.h"

class CConditionVariable
{
public:
    explicit CConditionVariable(CMutex& mutex);
    ~CConditionVariable();
    CConditionVariable(const CConditionVariable&) = delete;
    CConditionVariable& operator=(const CConditionVariable&) = delete;

    // Waits without limit; false when inert or on error.
    bool Wait();
    // Waits at most the given time. Result true with timedOut set when the time ran out, true with
    // timedOut clear when signalled, false (timedOut clear) on error; false and timedOut untouched
    // when the condition is inert.
    bool Wait(unsigned long seconds, unsigned long nanoseconds, bool& timedOut);
    bool Signal();
    bool Broadcast();
    bool IsValid() const { return m_bValid; }

    // The absolute deadline of a timed wait started at 'now' (calendar time with microseconds):
    // whole seconds are carried out of the nanosecond part so it stays within 0..999,999,999.
    static timespec MakeDeadline(const timeval& now, unsigned long seconds, unsigned long nanoseconds);

private:
    CMutex& m_rMutex;
    pthread_condattr_t m_attr;
    pthread_cond_t m_cond;
    bool m_bAttrValid;
    bool m_bCondValid;
    bool m_bValid;
};
