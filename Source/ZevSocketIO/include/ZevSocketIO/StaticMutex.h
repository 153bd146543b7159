// A process-local mutex that is usable from static initialisation on and until the process ends:
// it is initialised as a constant (before any constructor of any object runs), and its destructor
// leaves it usable, because sockets held by other static objects may still be shut down after it.
#pragma once

#include <pthread.h>

namespace ZevSocketIO {

class CStaticMutex {
public:
    constexpr CStaticMutex() : m_mutex(PTHREAD_MUTEX_INITIALIZER) {}
    ~CStaticMutex() = default;
    CStaticMutex(const CStaticMutex&) = delete;
    CStaticMutex& operator=(const CStaticMutex&) = delete;

    void Lock();
    void Unlock();

private:
    pthread_mutex_t m_mutex;
};

// Holds a CStaticMutex for one scope.
class CStaticMutexLock {
public:
    explicit CStaticMutexLock(CStaticMutex& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ~CStaticMutexLock() { m_mutex.Unlock(); }
    CStaticMutexLock(const CStaticMutexLock&) = delete;
    CStaticMutexLock& operator=(const CStaticMutexLock&) = delete;

private:
    CStaticMutex& m_mutex;
};

}  // namespace ZevSocketIO
