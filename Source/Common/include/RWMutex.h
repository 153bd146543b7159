#pragma once
// Reader/writer lock: several shared holders at once, an exclusive holder excludes all others.
// Every operation does nothing when the lock could not be created.
#include <pthread.h>

class CRWMutex
{
public:
    // A view of the lock that a scoped guard (std::lock_guard, std::unique_lock) locks
    // exclusively (the writer) or shared (the reader).
    class CWriter
    {
    public:
        explicit CWriter(CRWMutex& owner) : m_rOwner(owner) {}
        void lock() { m_rOwner.WriteLock(); }
        void unlock() { m_rOwner.Unlock(); }
        bool try_lock() { return m_rOwner.TryWriteLock(); }

    private:
        CRWMutex& m_rOwner;
    };
    class CReader
    {
    public:
        explicit CReader(CRWMutex& owner) : m_rOwner(owner) {}
        void lock() { m_rOwner.ReadLock(); }
        void unlock() { m_rOwner.Unlock(); }
        bool try_lock() { return m_rOwner.TryReadLock(); }

    private:
        CRWMutex& m_rOwner;
    };

    CRWMutex();
    ~CRWMutex();
    CRWMutex(const CRWMutex&) = delete;
    CRWMutex& operator=(const CRWMutex&) = delete;

    void WriteLock()
    {
        if (m_bValid)
            pthread_rwlock_wrlock(&m_lock);
    }
    void ReadLock()
    {
        if (m_bValid)
            pthread_rwlock_rdlock(&m_lock);
    }
    void Unlock()
    {
        if (m_bValid)
            pthread_rwlock_unlock(&m_lock);
    }
    bool TryWriteLock() { return m_bValid && pthread_rwlock_trywrlock(&m_lock) == 0; }
    bool TryReadLock() { return m_bValid && pthread_rwlock_tryrdlock(&m_lock) == 0; }

    bool IsValid() const { return m_bValid; }
    CWriter& Writer() { return m_oWriter; }
    CReader& Reader() { return m_oReader; }

private:
    pthread_rwlockattr_t m_attr;
    pthread_rwlock_t m_lock;
    bool m_bAttrValid;
    bool m_bLockValid;
    bool m_bValid;
    CWriter m_oWriter;
    CReader m_oReader;
};

// Scoped exclusive and shared holds of a CRWMutex.
class CWriteLocker
{
public:
    explicit CWriteLocker(CRWMutex& lock) : m_rLock(lock) { m_rLock.WriteLock(); }
    ~CWriteLocker() { m_rLock.Unlock(); }
    CWriteLocker(const CWriteLocker&) = delete;
    CWriteLocker& operator=(const CWriteLocker&) = delete;

private:
    CRWMutex& m_rLock;
};
class CReadLocker
{
public:
    explicit CReadLocker(CRWMutex& lock) : m_rLock(lock) { m_rLock.ReadLock(); }
    ~CReadLocker() { m_rLock.Unlock(); }
    CReadLocker(const CReadLocker&) = delete;
    CReadLocker& operator=(const CReadLocker&) = delete;

private:
    CRWMutex& m_rLock;
};
