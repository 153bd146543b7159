// Mutex, reader/writer lock, condition variable, semaphore and monotonic ticks.
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <iostream>

#include "ConditionVariable.h"
#include "MonotonicTick.h"
#include "Mutex.h"
#include "PlatformShims.h"
#include "RWMutex.h"
#include "Sema.h"

// ---------------------------------------------------------------------------------------------
CMutex::CMutex(enMutexTypes kind) : m_bValid(false), m_enType(kind)
{
    pthread_mutexattr_t attr;
    if (pthread_mutexattr_init(&attr) != 0)
        return;
    bool typeOk = true;
    if (kind == enNormalMutex)
        typeOk = pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_NORMAL) == 0;
    else if (kind == enErrorCheckMutex)
        typeOk = pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_ERRORCHECK) == 0;
    if (typeOk)
        m_bValid = pthread_mutex_init(&m_mutex, &attr) == 0;
    pthread_mutexattr_destroy(&attr);
}

CMutex::~CMutex()
{
    if (m_bValid)
    {
        // A mutex is released before it is destroyed. Unlocking a mutex that nobody holds is
        // undefined, so a free one is taken first and then released; a held one (its owner going
        // away with it) is released as it is.
        pthread_mutex_trylock(&m_mutex);
        pthread_mutex_unlock(&m_mutex);
        pthread_mutex_destroy(&m_mutex);
    }
}

// ---------------------------------------------------------------------------------------------
CRWMutex::CRWMutex()
    : m_bAttrValid(false), m_bLockValid(false), m_bValid(false), m_oWriter(*this), m_oReader(*this)
{
    m_bAttrValid = pthread_rwlockattr_init(&m_attr) == 0;
    if (m_bAttrValid)
    {
        // Prefer writers, so that a stream of readers cannot starve a waiting writer.
        pthread_rwlockattr_setkind_np(&m_attr, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
        m_bLockValid = pthread_rwlock_init(&m_lock, &m_attr) == 0;
    }
    m_bValid = m_bAttrValid && m_bLockValid;
}

CRWMutex::~CRWMutex()
{
    if (m_bLockValid)
        pthread_rwlock_destroy(&m_lock);
    if (m_bAttrValid)
        pthread_rwlockattr_destroy(&m_attr);
}

// ---------------------------------------------------------------------------------------------
CConditionVariable::CConditionVariable(CMutex& mutex)
    : m_rMutex(mutex), m_bAttrValid(false), m_bCondValid(false), m_bValid(false)
{
    m_bAttrValid = pthread_condattr_init(&m_attr) == 0;
    if (m_bAttrValid)
    {
        // Deadlines are calendar time.
        pthread_condattr_setclock(&m_attr, CLOCK_REALTIME);
        m_bCondValid = pthread_cond_init(&m_cond, &m_attr) == 0;
    }
    m_bValid = m_bAttrValid && m_bCondValid;
}

CConditionVariable::~CConditionVariable()
{
    if (m_bCondValid)
        pthread_cond_destroy(&m_cond);
    if (m_bAttrValid)
        pthread_condattr_destroy(&m_attr);
}

bool CConditionVariable::Wait()
{
    if (!m_bValid || !m_rMutex.IsValid())
        return false;
    return pthread_cond_wait(&m_cond, m_rMutex.GetHandle()) == 0;
}

timespec CConditionVariable::MakeDeadline(const timeval& now, unsigned long seconds, unsigned long nanoseconds)
{
    uint64_t ns = static_cast<uint64_t>(now.tv_usec) * 1000u + nanoseconds;
    timespec deadline;
    deadline.tv_sec = now.tv_sec + static_cast<time_t>(seconds) + static_cast<time_t>(ns / 1000000000u);
    deadline.tv_nsec = static_cast<long>(ns % 1000000000u);
    return deadline;
}

bool CConditionVariable::Wait(unsigned long seconds, unsigned long nanoseconds, bool& timedOut)
{
    if (!m_bValid || !m_rMutex.IsValid())
        return false;
    timespec now;
    if (clock_gettime(CLOCK_REALTIME, &now) != 0)
    {
        timedOut = false;
        return false;
    }
    timeval nowUs;
    nowUs.tv_sec = now.tv_sec;
    nowUs.tv_usec = now.tv_nsec / 1000;
    timespec deadline = MakeDeadline(nowUs, seconds, nanoseconds);
    int rc = pthread_cond_timedwait(&m_cond, m_rMutex.GetHandle(), &deadline);
    if (rc == ETIMEDOUT)
    {
        timedOut = true;
        return true;
    }
    timedOut = false;
    return rc == 0;
}

bool CConditionVariable::Signal()
{
    return m_bValid && pthread_cond_signal(&m_cond) == 0;
}

bool CConditionVariable::Broadcast()
{
    return m_bValid && pthread_cond_broadcast(&m_cond) == 0;
}

// ---------------------------------------------------------------------------------------------
namespace
{
std::atomic<bool> g_bFailSemaCreation{false};
}

void CSema::SetFailCreationForTest(bool fail)
{
    g_bFailSemaCreation = fail;
}

CSema::CSema(const char* name) : m_pSem(nullptr), m_bNamed(false)
{
    if (g_bFailSemaCreation)
        return;
    char converted[64];
    snprintf(converted, sizeof converted, "%s", name ? name : "");
    convertSemaName(converted);
    if (converted[0] != '\0')
    {
        sem_t* sem = sem_open(converted, O_CREAT | O_EXCL, 0600, 0);
        if (sem != SEM_FAILED)
        {
            sem_unlink(converted);
            m_pSem = sem;
            m_bNamed = true;
            return;
        }
    }
    // Named creation can fail (another process holding the name for the instant between its
    // creation and unlinking, no /dev/shm): a private unnamed semaphore behaves the same.
    if (sem_init(&m_anonymous, 0, 0) == 0)
        m_pSem = &m_anonymous;
}

CSema::~CSema()
{
    if (!m_pSem)
        return;
    if (m_bNamed)
        sem_close(m_pSem);
    else
        sem_destroy(m_pSem);
}

bool CSema::Wait()
{
    if (m_pSem)
    {
        for (;;)
        {
            if (sem_wait(m_pSem) == 0)
                return true;
            if (errno != EINTR)
                break;
        }
    }
    else
    {
        errno = EINVAL;
    }
    std::cout << "sem_wait returned: " << errno << std::endl;
    return false;
}

int CSema::Post()
{
    if (!m_pSem)
    {
        errno = EINVAL;
        return -1;
    }
    return sem_post(m_pSem);
}

// ---------------------------------------------------------------------------------------------
namespace
{
int ReadMonotonicClock(struct timespec* now)
{
    return clock_gettime(CLOCK_MONOTONIC, now);
}
CMonotonicTick::ClockSource g_pfnMonotonicClock = &ReadMonotonicClock;
}  // namespace

void CMonotonicTick::SetClockSource(ClockSource source)
{
    g_pfnMonotonicClock = source ? source : &ReadMonotonicClock;
}

CMonotonicTick::CMonotonicTick(unsigned long ticksPerSecond) : m_oMutex(CMutex::enNormalMutex)
{
    if (ticksPerSecond > 1000000000ul)
        ticksPerSecond = 1000000000ul;
    if (ticksPerSecond == 0)
        ticksPerSecond = 1;  // a zero rate would divide by zero
    m_ulTicksPerSecond = static_cast<uint32_t>(ticksPerSecond);
    m_ullNanosecondsPerTick = 1000000000ull / m_ulTicksPerSecond;
}

uint64_t CMonotonicTick::TickCount()
{
    CMutexLocker lock(m_oMutex);
    struct timespec now;
    if (g_pfnMonotonicClock(&now) != 0)
        return 0;
    return static_cast<uint64_t>(m_ulTicksPerSecond) * static_cast<uint64_t>(now.tv_sec) +
           static_cast<uint64_t>(now.tv_nsec) / m_ullNanosecondsPerTick;
}
