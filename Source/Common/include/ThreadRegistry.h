#pragma once
// Process-wide, reference-counted registry of running CThread owners, with diagnostic dumps.
#include <pthread.h>

#include <ostream>
#include <vector>

#include "RWMutex.h"
#include "Thread.h"

class CThreadRegistry
{
public:
    class CThreadID
    {
    public:
        explicit CThreadID(pthread_t handle) : m_handle(handle) {}
        bool operator==(const CThreadID& other) const { return pthread_equal(m_handle, other.m_handle) != 0; }
        pthread_t GetHandle() const { return m_handle; }

    private:
        pthread_t m_handle;
    };

    class CThreadDetail
    {
    public:
        CThreadDetail(const CThreadID& id, CThread* thread) : m_oID(id), m_pThread(thread) {}
        bool operator==(const CThreadID& id) const { return m_oID == id; }
        bool operator==(const CThread* thread) const { return m_pThread == thread; }
        CThread* GetThreadInstance() const { return m_pThread; }
        const CThreadID& GetThreadID() const { return m_oID; }

    private:
        CThreadID m_oID;
        CThread* m_pThread;
    };

    static CThreadRegistry* GetInstance();
    static void FreeInstance(CThreadRegistry* instance);

    bool RegisterThread(CThread& thread);
    bool DeregisterThread(CThread& thread);

    static const char* GetThreadName(pthread_t thread);
    static bool GetAllThreadStatistics(CThreadStatistics* out, unsigned long capacity, unsigned long& count);
    static void DumpActiveStackInformation(std::ostream& stream);
    static bool DumpRegistryInformation(std::ostream& stream);
    static bool DumpSystemInformation(std::ostream& stream);
    static CRWMutex& GetSingletonMutex();

    // Number of registered threads (0 with no registry).
    static unsigned long GetThreadCount();

private:
    CThreadRegistry() = default;
    ~CThreadRegistry() = default;

    std::vector<CThreadDetail> m_oThreads;
    CRWMutex m_oLock;

    static CThreadRegistry* m_poInstance;
    static unsigned long m_ulRefCount;
};
