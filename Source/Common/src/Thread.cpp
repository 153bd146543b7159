// Threads on POSIX: three scheduling classes, statistics from the process file system.
#include "Thread.h"

#include <errno.h>
#include <execinfo.h>
#include <sched.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdlib>
#include <iostream>
#include <mutex>

#include "ThreadRegistry.h"

namespace
{
// Shared reader of /proc/uptime: one handle for the process, rewound on each read.
std::mutex g_uptimeMutex;
FILE* g_pUptimeFile = nullptr;

uint64_t ClockTicksPerSecond()
{
    static const long s_ticks = sysconf(_SC_CLK_TCK);
    return s_ticks > 0 ? static_cast<uint64_t>(s_ticks) : 100u;
}

// System uptime in clock ticks; 1 when it cannot be read.
uint64_t ReadUptimeTicks()
{
    std::lock_guard<std::mutex> lock(g_uptimeMutex);
    if (!g_pUptimeFile)
        g_pUptimeFile = fopen("/proc/uptime", "r");
    if (!g_pUptimeFile)
        return 1;
    rewind(g_pUptimeFile);
    fflush(g_pUptimeFile);
    char text[128];
    const size_t length = fread(text, 1, sizeof text - 1, g_pUptimeFile);
    text[length] = '\0';
    uint64_t ticks = 0;
    return CThread::ParseUptime(text, ClockTicksPerSecond(), ticks) ? ticks : 1;
}

void PrintCreationFailure(const char* call, const char* name)
{
    std::cerr << "[CThread::" << call << "] not creating thread (" << name << ")" << std::endl;
}
}  // namespace

bool CThread::ParseUptime(const char* text, uint64_t ticksPerSecond, uint64_t& ticks)
{
    unsigned long long seconds = 0, hundredths = 0;
    if (sscanf(text, "%llu.%llu %*u.%*u\n", &seconds, &hundredths) < 2)
        return false;
    ticks = ticksPerSecond * seconds + ticksPerSecond * hundredths / 100u;
    return true;
}

CThread::CThread()
    : m_iProcessId(0),
      m_ulThreadId(0),
      m_pStatFile(nullptr),
      m_ullPreviousUptime(0),
      m_ulPreviousUser(0),
      m_ulPreviousSystem(0),
      m_ulPreviousChildUser(0),
      m_ulPreviousChildSystem(0),
      m_pRegistry(nullptr),
      m_bAttrValid(false),
      m_thread(),
      m_pStackBase(nullptr),
      m_ulLevel(12),
      m_pOwner(nullptr),
      m_bRunning(false),
      m_bKillRequested(false),
      m_bDemoted(false),
      m_bLockMemory(false)
{
    memset(m_szName, 0, sizeof m_szName);
    m_bAttrValid = pthread_attr_init(&m_attr) == 0;
    if (!m_bAttrValid)
        std::cerr << "[CThread::CThread] failed to initialise thread attributes." << std::endl;
    m_pRegistry = CThreadRegistry::GetInstance();
}

CThread::~CThread()
{
    CThreadRegistry::FreeInstance(m_pRegistry);
    m_pRegistry = nullptr;
    if (m_pStatFile)
        fclose(m_pStatFile);
    if (m_bAttrValid && pthread_attr_destroy(&m_attr) != 0)
        std::cerr << "[CThread::~CThread] failed to deinitialise thread attributes." << std::endl;
}

void CThread::ServiceUnknownException()
{
    std::cerr << "[CThread::ServiceUnknownException] thread (" << m_szName << ") has caught an unknown exception."
              << std::endl;
}

const char* CThread::GetThreadIdentity() const
{
    return m_szName;
}

const char* CThread::PolicyName(int policy)
{
    switch (policy)
    {
    case SCHED_OTHER: return "SCHED_OTHER";
    case SCHED_RR: return "SCHED_RR";
    case SCHED_FIFO: return "SCHED_FIFO";
    default: return "<<UNKNOWN>>";
    }
}

bool CThread::InitialiseScheduling(int policy, int priority)
{
    if (!m_bAttrValid)
    {
        std::cerr << "[CThread::InitialiseScheduling] (" << m_szName << ") unable to configure thread attributes."
                  << std::endl;
        return false;
    }
    if (pthread_attr_setschedpolicy(&m_attr, policy) != 0)
    {
        std::cerr << "[CThread::InitialiseScheduling] (" << m_szName
                  << ") failed to configure thread scheduling policy (" << PolicyName(policy) << ")." << std::endl;
        return false;
    }
    sched_param param;
    memset(&param, 0, sizeof param);
    param.sched_priority = (policy == SCHED_FIFO || policy == SCHED_RR) ? priority : 0;
    if (pthread_attr_setschedparam(&m_attr, &param) != 0)
    {
        std::cerr << "[CThread::InitialiseScheduling] (" << m_szName
                  << ") failed to configure thread scheduling priority (" << param.sched_priority << ")"
                  << std::endl;
        return false;
    }
    if (pthread_attr_setinheritsched(&m_attr, PTHREAD_EXPLICIT_SCHED) != 0)
    {
        std::cerr << "[CThread::InitialiseScheduling] (" << m_szName
                  << ") failed to configure the thread's inherited attributes flag." << std::endl;
        return false;
    }
    return true;
}

bool CThread::ModifyScheduling(int, int)
{
    return true;
}

bool CThread::RetrieveScheduling(int& policy, int& priority)
{
    sched_param param;
    if (pthread_getschedparam(pthread_self(), &policy, &param) != 0)
        return false;
    priority = param.sched_priority;
    return true;
}

bool CThread::ResetAttributes()
{
    if (m_bAttrValid)
        pthread_attr_destroy(&m_attr);
    m_bAttrValid = pthread_attr_init(&m_attr) == 0;
    return m_bAttrValid;
}

bool CThread::Create(enKind kind, const char* call, const char* name, unsigned level, CThread* owner)
{
    if (m_pOwner)
    {
        // A thread of this object exists and has not been waited for: its handle must not be lost.
        PrintCreationFailure(call, name ? name : "");
        return false;
    }
    if (!owner || !name)
        return false;
    m_pOwner = owner;
    snprintf(m_szName, sizeof m_szName, "%.30s", name);
    m_ulLevel = level;
    m_bKillRequested = false;
    m_bDemoted = false;
    m_bLockMemory = kind == enHardRt;

    int policy = kind == enNonRt ? SCHED_OTHER : SCHED_FIFO;
    int priority = kind == enNonRt ? 87 : 99 - static_cast<int>(level);
    if (!InitialiseScheduling(policy, priority))
    {
        PrintCreationFailure(call, m_szName);
        m_pOwner = nullptr;
        return false;
    }

    void* (*entry)(void*) = kind == enHardRt ? &_HardThreadFunc : kind == enSoftRt ? &_SoftThreadFunc : &_PreemptiveThreadFunc;
    int rc = pthread_create(&m_thread, &m_attr, entry, this);
    if (rc == EPERM && kind != enNonRt)
    {
        // Real-time scheduling needs privileges an ordinary user does not have: run the thread
        // with normal scheduling (and without locking memory) so the program still works. The notice
        // goes to standard error: standard output may carry a protocol (a peer's READY handshake).
        std::cerr << "[CThread::" << call << "] real-time scheduling refused, thread (" << m_szName
                  << ") runs with normal scheduling" << std::endl;
        m_bDemoted = true;
        m_bLockMemory = false;
        if (ResetAttributes() && InitialiseScheduling(SCHED_OTHER, 0))
            rc = pthread_create(&m_thread, &m_attr, entry, this);
    }
    if (rc != 0)
    {
        m_pOwner = nullptr;
        return false;
    }
    return true;
}

bool CThread::ThreadCreateHardRt(const char* name, unsigned level, CThread* owner)
{
    return Create(enHardRt, "ThreadCreateHardRt", name, level, owner);
}

bool CThread::ThreadCreateSoftRt(const char* name, unsigned level, CThread* owner)
{
    return Create(enSoftRt, "ThreadCreateSoftRt", name, level, owner);
}

bool CThread::ThreadCreateNonRt(const char* name, CThread* owner)
{
    return Create(enNonRt, "ThreadCreateNonRt", name, 12, owner);
}

void CThread::_ThreadCleanup(void*)
{
}

void* CThread::_ThreadEntry(CThread* self, bool lockMemory)
{
    int stackMarker = 0;
    self->SetStackBaseAddress(&stackMarker);
    if (lockMemory && self->m_bLockMemory)
        mlockall(MCL_CURRENT | MCL_FUTURE);

    char osName[16];
    memcpy(osName, self->m_szName, sizeof osName - 1);
    osName[sizeof osName - 1] = '\0';
    pthread_setname_np(pthread_self(), osName);

    CThread* owner = self->m_pOwner;
    pthread_cleanup_push(&CThread::_ThreadCleanup, self);
    // The ids are in place before the thread shows as registered and running.
    owner->m_iProcessId = getpid();
    owner->m_ulThreadId = static_cast<uint32_t>(gettid());
    if (owner != self)
    {
        self->m_iProcessId = owner->m_iProcessId;
        self->m_ulThreadId = owner->m_ulThreadId;
    }
    if (self->m_pRegistry)
        self->m_pRegistry->RegisterThread(*self);
    self->m_bRunning = true;
    try
    {
        owner->Run();
    }
    catch (...)
    {
        owner->ServiceUnknownException();
    }
    self->m_bRunning = false;
    if (self->m_pRegistry)
        self->m_pRegistry->DeregisterThread(*self);
    pthread_cleanup_pop(1);
    return nullptr;
}

void* CThread::_HardThreadFunc(void* argument)
{
    return _ThreadEntry(static_cast<CThread*>(argument), true);
}

void* CThread::_SoftThreadFunc(void* argument)
{
    return _ThreadEntry(static_cast<CThread*>(argument), false);
}

void* CThread::_PreemptiveThreadFunc(void* argument)
{
    return _ThreadEntry(static_cast<CThread*>(argument), false);
}

void CThread::ThreadKill()
{
    bool expected = false;
    if (m_bRunning && m_pOwner && m_bKillRequested.compare_exchange_strong(expected, true))
        m_pOwner->Kill();
}

bool CThread::ThreadWait()
{
    if (!m_pOwner)
        return false;
    bool joined = pthread_join(m_thread, nullptr) == 0;
    m_pOwner = nullptr;
    return joined;
}

const char* CThread::GetThreadName(pthread_t thread)
{
    const char* name = CThreadRegistry::GetThreadName(thread);
    return name ? name : "<<THREAD NOT REGISTERED>>";
}

bool CThread::GetStackDetails(void*& address, unsigned long& size)
{
    if (!m_bAttrValid)
        return false;
    size_t stackSize = 0;
    int rc = pthread_attr_getstack(&m_attr, &address, &stackSize);
    if (rc != 0)
    {
        int error = errno;
        std::cerr << "[CThread::GetStackDetails] failed to retrieve stack details; iRetCode (" << rc << "), errno ("
                  << error << ", " << strerror(error) << ")" << std::endl;
        return false;
    }
    size = stackSize;
    return true;
}

bool CThread::GetGuardSize(unsigned long& size)
{
    if (!m_bAttrValid)
        return false;
    size_t guard = 0;
    int rc = pthread_attr_getguardsize(&m_attr, &guard);
    if (rc != 0)
    {
        int error = errno;
        std::cerr << "[CThread::GetGuardBand] failed to retrieve the guard band size; iRetCode (" << rc << "), errno ("
                  << error << ", " << strerror(error) << ")" << std::endl;
        return false;
    }
    size = guard;
    return true;
}

bool CThread::ParseStatLine(const char* line, CThreadStatLine& fields)
{
    // The command field is "(name)" and the name may hold blanks or parentheses: parse it up to the
    // last ')' and the numeric fields after it, each into a 64-bit local with bounded widths.
    int pid = 0;
    const char* open = strchr(line, '(');
    const char* close = strrchr(line, ')');
    if (!open || !close || close < open || sscanf(line, "%d", &pid) != 1)
    {
        return false;
    }
    char state = 0;
    long long ppid, pgrp, session, tty, tpgid;
    unsigned long long flags, minflt, cminflt, majflt, cmajflt, utime, stime;
    long long cutime, cstime, priority, nice, threads, itrealvalue;
    unsigned long long starttime, vsize;
    long long rss;
    unsigned long long rsslim, startcode, endcode, startstack, kstkesp, kstkeip, signal, blocked, sigignore,
        sigcatch, wchan, nswap, cnswap;
    int exitSignal = 0, processor = 0;
    unsigned long long rtPriority = 0, policy = 0;
    int converted = sscanf(close + 1,
                           " %c %lld %lld %lld %lld %lld %llu %llu %llu %llu %llu %llu %llu %lld %lld %lld %lld %lld "
                           "%lld %llu %llu %lld %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %d "
                           "%d %llu %llu",
                           &state, &ppid, &pgrp, &session, &tty, &tpgid, &flags, &minflt, &cminflt, &majflt, &cmajflt,
                           &utime, &stime, &cutime, &cstime, &priority, &nice, &threads, &itrealvalue, &starttime,
                           &vsize, &rss, &rsslim, &startcode, &endcode, &startstack, &kstkesp, &kstkeip, &signal,
                           &blocked, &sigignore, &sigcatch, &wchan, &nswap, &cnswap, &exitSignal, &processor,
                           &rtPriority, &policy);
    if (converted + 2 < 41)
    {
        return false;
    }

    fields.utime = utime;
    fields.stime = stime;
    fields.cutime = cutime;
    fields.cstime = cstime;
    fields.minflt = minflt;
    fields.cminflt = cminflt;
    fields.majflt = majflt;
    fields.cmajflt = cmajflt;
    fields.processor = processor;
    return true;
}

int CThread::GetStatistics(CThreadStatistics& statistics) const
{
    memcpy(statistics.name, m_szName, sizeof statistics.name - 1);
    statistics.name[sizeof statistics.name - 1] = '\0';
    statistics.running = m_bRunning;

    if (!m_pStatFile)
    {
        char path[64];
        snprintf(path, sizeof path, "/proc/%u/task/%u/stat", static_cast<unsigned>(m_iProcessId),
                 static_cast<unsigned>(m_ulThreadId));
        m_pStatFile = fopen(path, "r");
        if (!m_pStatFile)
        {
            statistics.error = 1;
            return 1;
        }
    }
    rewind(m_pStatFile);
    fflush(m_pStatFile);
    char line[1024];
    size_t length = fread(line, 1, sizeof line - 1, m_pStatFile);
    line[length] = '\0';

    CThreadStatLine fields;
    if (!ParseStatLine(line, fields))
    {
        statistics.error = 1;
        return 1;
    }
    const unsigned long long utime = fields.utime, stime = fields.stime, minflt = fields.minflt, cminflt = fields.cminflt,
                             majflt = fields.majflt, cmajflt = fields.cmajflt;
    const long long cutime = fields.cutime, cstime = fields.cstime;
    const int processor = fields.processor;

    uint64_t now = ReadUptimeTicks();
    uint32_t user = static_cast<uint32_t>(utime);
    uint32_t system = static_cast<uint32_t>(stime);
    uint32_t childUser = static_cast<uint32_t>(cutime);
    uint32_t childSystem = static_cast<uint32_t>(cstime);
    if (m_ullPreviousUptime != 0)
    {
        if (now <= m_ullPreviousUptime)
        {
            statistics.userCPU = statistics.systemCPU = statistics.childUserCPU = statistics.childSystemCPU = 0.0f;
        }
        else
        {
            float elapsed = static_cast<float>(now - m_ullPreviousUptime);
            statistics.userCPU = static_cast<float>(static_cast<uint32_t>(user - m_ulPreviousUser)) * 100.0f / elapsed;
            statistics.systemCPU = static_cast<float>(static_cast<uint32_t>(system - m_ulPreviousSystem)) * 100.0f / elapsed;
            statistics.childUserCPU =
                static_cast<float>(static_cast<uint32_t>(childUser - m_ulPreviousChildUser)) * 100.0f / elapsed;
            statistics.childSystemCPU =
                static_cast<float>(static_cast<uint32_t>(childSystem - m_ulPreviousChildSystem)) * 100.0f / elapsed;
        }
    }
    statistics.core = static_cast<uint32_t>(processor);
    statistics.minorFaults = static_cast<uint32_t>(minflt);
    statistics.majorFaults = static_cast<uint32_t>(majflt);
    statistics.childMinorFaults = static_cast<uint32_t>(cminflt);
    statistics.childMajorFaults = static_cast<uint32_t>(cmajflt);
    statistics.error = 0;
    m_ullPreviousUptime = now;
    m_ulPreviousUser = user;
    m_ulPreviousSystem = system;
    m_ulPreviousChildUser = childUser;
    m_ulPreviousChildSystem = childSystem;
    return 0;
}

bool CThread::GetAllThreadStatistics(CThreadStatistics* out, unsigned long capacity, unsigned long& count)
{
    return CThreadRegistry::GetAllThreadStatistics(out, capacity, count);
}

void CThread::DumpStackTrace(std::ostream& stream)
{
    void* frames[32];
    int count = backtrace(frames, 32);
    char** symbols = backtrace_symbols(frames, count);
    stream << std::endl;
    stream << "# BACK TRACE START obtained (" << count << ") frames" << std::endl;
    for (int i = 0; i < count; ++i)
        stream << " -> " << i << " " << (symbols ? symbols[i] : "") << std::endl;
    stream << "# BACK TRACE END ###############################################################" << std::endl;
    stream << std::endl;
    free(symbols);
}

void CThread::DumpThreadScheduling(const char* caller)
{
    std::cout << "[CThread::DumpThreadScheduling] (" << (caller ? caller : "") << ") using pthread interface"
              << std::endl;
    std::cout << " - HARD_REALTIME_SCHEDULER    (" << "SCHED_FIFO" << ")" << std::endl;
    std::cout << " - SOFT_REALTIME_SCHEDULER    (" << "SCHED_FIFO" << ")" << std::endl;
    std::cout << " - NON_REALTIME_SCHEDULER     (" << "SCHED_OTHER" << ")" << std::endl;
    std::cout << std::endl;
}
