#pragma once
// Mutual exclusion for both programs: a thin POSIX wrapper that never throws. A mutex whose
// initialisation failed is inert: locking does nothing and a try-lock reports failure.
#include <pthread.h>

class CMutex
{
public:
    enum enMutexTypes
    {
        enNormalMutex = 0,      // not recursive; relocking by the holder blocks for ever
        enErrorCheckMutex = 1,  // relocking by the holder fails
        enDefaultMutex = 2      // any other value: the platform's default mutex
    };

    explicit CMutex(enMutexTypes kind = enNormalMutex);
    virtual ~CMutex();

    CMutex(const CMutex&) = delete;
    CMutex& operator=(const CMutex&) = delete;

    inline void Lock()
    {
        if (m_bValid)
            pthread_mutex_lock(&m_mutex);
    }
    inline void Unlock()
    {
        if (m_bValid)
            pthread_mutex_unlock(&m_mutex);
    }
    // true when the lock was obtained; an inert mutex is never obtained.
    inline bool TryLock() { return m_bValid && pthread_mutex_trylock(&m_mutex) == 0; }

    // Lower-case forms so that std::lock_guard / std::unique_lock accept the mutex.
    void lock() { Lock(); }
    void unlock() { Unlock(); }
    bool try_lock() { return TryLock(); }

    bool IsValid() const { return m_bValid; }
    enMutexTypes GetType() const { return m_enType; }
    pthread_mutex_t* GetHandle() { return &m_mutex; }

private:
    pthread_mutex_t m_mutex;
    bool m_bValid;
    enMutexTypes m_enType;
};

// Scoped lock of a CMutex.
class CMutexLocker
{
public:
    explicit CMutexLocker(CMutex& mutex) : m_rMutex(mutex) { m_rMutex.Lock(); }
    ~CMutexLocker() { m_rMutex.Unlock(); }
    CMutexLocker(const CMutexLocker&) = delete;
    CMutexLocker& operator=(const CMutexLocker&) = delete;

private:
    CMutex& m_rMutex;
};
