// A process-local mutex created by its constructor and destroyed by its destructor; usable from
// static initialisation on.
#pragma once

#include <pthread.h>

namespace ZevSocketIO {

class CStaticMutex {
public:
    CStaticMutex();
    ~CStaticMutex();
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
