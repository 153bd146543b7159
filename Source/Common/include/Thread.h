#pragma once
// Base of every object that owns a thread. An owner derives, implements Run (the body) and Kill
// (asks the body to return), and starts the thread with one of three creation calls that fix the
// scheduling class. When real-time scheduling is refused (an ordinary user), the thread starts
// with normal scheduling and one notice line.
#include <pthread.h>
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <ostream>

class CThreadRegistry;

struct CThreadStatLine
{
    unsigned long long utime = 0, stime = 0, minflt = 0, cminflt = 0, majflt = 0, cmajflt = 0;
    long long cutime = 0, cstime = 0;
    int processor = 0;
};

struct CThreadStatistics
{
    char name[31];
    bool running;
    int32_t error;  // 1 = not available, 0 = the fields below are valid
    uint32_t core;
    uint32_t minorFaults;
    uint32_t majorFaults;
    uint32_t childMinorFaults;
    uint32_t childMajorFaults;
    float userCPU;
    float systemCPU;
    float childUserCPU;
    float childSystemCPU;
};

class CThread
{
public:
    CThread();
    virtual ~CThread();
    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;

    virtual void ServiceUnknownException();
    virtual void Run() = 0;
    virtual void Kill() = 0;
    virtual const char* GetThreadIdentity() const;

    bool ThreadCreateHardRt(const char* name, unsigned level, CThread* owner);
    bool ThreadCreateSoftRt(const char* name, unsigned level, CThread* owner);
    bool ThreadCreateNonRt(const char* name, CThread* owner);

    bool InitialiseScheduling(int policy, int priority);
    bool ModifyScheduling(int policy, int priority);
    bool RetrieveScheduling(int& policy, int& priority);

    void ThreadKill();
    bool ThreadWait();
    bool IsThreadUp() const { return m_bRunning; }
    bool ThreadSuspend() { return false; }
    bool ThreadResume() { return false; }
    bool IsKillRequested() const { return m_bKillRequested; }

    const char* GetThreadName() const { return m_szName; }
    static const char* GetThreadName(pthread_t thread);
    unsigned GetSchedulingLevel() const { return m_ulLevel; }
    // Set when real-time scheduling was refused and the thread runs with normal scheduling.
    bool IsSchedulingDemoted() const { return m_bDemoted; }

    bool GetStackDetails(void*& address, unsigned long& size);
    bool GetGuardSize(unsigned long& size);
    void SetStackBaseAddress(void* address) { m_pStackBase = address; }
    void* GetStackBaseAddress() const { return m_pStackBase; }
    pthread_t GetThreadHandle() const { return m_thread; }
    pid_t GetProcessId() const { return m_iProcessId; }
    uint32_t GetOSThreadId() const { return m_ulThreadId; }

    int GetStatistics(CThreadStatistics& statistics) const;
    // The fields of a thread's /proc/<pid>/task/<tid>/stat text that the statistics use; false when
    // the text is not such a line.
    static bool ParseStatLine(const char* line, CThreadStatLine& fields);
    // The system uptime in clock ticks (`ticksPerSecond` of them a second) from the text of
    // /proc/uptime ("<seconds>.<hundredths> <idle seconds>.<hundredths>"); false when the text does
    // not start with such a time.
    static bool ParseUptime(const char* text, uint64_t ticksPerSecond, uint64_t& ticks);
    static bool GetAllThreadStatistics(CThreadStatistics* out, unsigned long capacity, unsigned long& count);

    static void DumpStackTrace(std::ostream& stream);
    static void DumpThreadScheduling(const char* caller);

    // The text of a scheduling policy: "SCHED_OTHER", "SCHED_RR", "SCHED_FIFO" or "<<UNKNOWN>>".
    static const char* PolicyName(int policy);

private:
    enum enKind
    {
        enHardRt,
        enSoftRt,
        enNonRt
    };
    bool Create(enKind kind, const char* call, const char* name, unsigned level, CThread* owner);
    bool ResetAttributes();
    static void* _ThreadEntry(CThread* self, bool lockMemory);
    static void* _HardThreadFunc(void* argument);
    static void* _SoftThreadFunc(void* argument);
    static void* _PreemptiveThreadFunc(void* argument);
    static void _ThreadCleanup(void* argument);

    int32_t m_iProcessId;
    uint32_t m_ulThreadId;
    mutable FILE* m_pStatFile;
    mutable uint64_t m_ullPreviousUptime;
    mutable uint32_t m_ulPreviousUser;
    mutable uint32_t m_ulPreviousSystem;
    mutable uint32_t m_ulPreviousChildUser;
    mutable uint32_t m_ulPreviousChildSystem;
    CThreadRegistry* m_pRegistry;
    pthread_attr_t m_attr;
    bool m_bAttrValid;
    pthread_t m_thread;
    void* m_pStackBase;
    char m_szName[32];
    unsigned m_ulLevel;
    CThread* m_pOwner;
    std::atomic<bool> m_bRunning;
    std::atomic<bool> m_bKillRequested;
    bool m_bDemoted;
    bool m_bLockMemory;
};
