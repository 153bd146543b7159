#include "ZevSocketIO/SocketThread.h"

#include "ZevSocketIO/Utility.h"

#include <pthread.h>
#include <sched.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace ZevSocketIO {

unsigned long CSocketThread::g_ulSocketThreadInstances = 0;
bool CSocketThread::g_bOverrideInheritedScheduling = false;
int CSocketThread::g_iDefaultSchedulingPriority = 0;
// The normal time-sharing policy.
int CSocketThread::g_iDefaultSchedulingPolicy = SCHED_OTHER;

CMutex& CSocketThread::InstancesMutex()
{
    static CMutex mutex(CMutex::enNormalMutex);
    return mutex;
}

CMutex& CSocketThread::DefaultSchedulingMutex()
{
    static CMutex mutex(CMutex::enNormalMutex);
    return mutex;
}

CSocketThread::CSocketThread()
    : m_iSchedulingPriority(0),
      m_iSchedulingPolicy(0),
      m_ulDelaySeconds(0),
      m_ulDelayNanoseconds(0),
      m_szThreadName{},
      m_bStopRequested(false),
      m_bStarted(false)
{
    unsigned long instance;
    {
        CMutexLocker lock(InstancesMutex());
        instance = ++g_ulSocketThreadInstances;
    }
    std::snprintf(m_szThreadName, sizeof m_szThreadName, "ZevSocketThread (%lu)", instance);
}

CSocketThread::~CSocketThread()
{
    Stop();
}

// The kill request of the base is mirrored in an atomic flag that the loop reads.
void CSocketThread::Kill()
{
    m_bStopRequested = true;
}

void CSocketThread::ThreadStarted() {}

void CSocketThread::SetIterationDelay(unsigned long seconds, unsigned long nanoseconds)
{
    m_ulDelaySeconds = static_cast<uint32_t>(seconds);
    m_ulDelayNanoseconds = static_cast<uint32_t>(nanoseconds);
}

bool CSocketThread::Start(int priority)
{
    if (priority != -1) {
        m_iSchedulingPriority = priority;
        m_iSchedulingPolicy = SCHED_RR;
        std::printf("ZevSocketIO::CSocketThread::Start (%s) using supplied priority and SCHED_RR; "
                    "m_iSchedulingPriority (%d) g_iDefaultSchedulingPolicy (%d)\n",
                    m_szThreadName, int(m_iSchedulingPriority), int(m_iSchedulingPolicy));
    } else {
        CMutexLocker lock(DefaultSchedulingMutex());
        if (g_bOverrideInheritedScheduling) {
            m_iSchedulingPriority = g_iDefaultSchedulingPriority;
            m_iSchedulingPolicy = g_iDefaultSchedulingPolicy;
            std::printf("ZevSocketIO::CSocketThread::Start (%s) using defaults; m_iSchedulingPriority (%d) "
                        "m_iSchedulingPolicy (%d)\n",
                        m_szThreadName, int(m_iSchedulingPriority), int(m_iSchedulingPolicy));
        } else {
            int policy = 0;
            sched_param param{};
            if (pthread_getschedparam(pthread_self(), &policy, &param) == 0) {
                m_iSchedulingPriority = param.sched_priority;
                m_iSchedulingPolicy = policy;
                std::printf("ZevSocketIO::CSocketThread::Start (%s) using inherited parameters; "
                            "m_iSchedulingPriority (%d) m_iSchedulingPolicy (%d)\n",
                            m_szThreadName, int(m_iSchedulingPriority), int(m_iSchedulingPolicy));
            } else {
                CUtility::Debug("CSocketThread::Start - failed to retrieve parent policy/priority!");
                std::printf("ZevSocketIO::CSocketThread::Start (%s) using inherited parameters; FAILED TO CAPTURE "
                            "PARENTS PARAMETERS\n",
                            m_szThreadName);
            }
        }
    }

    // The creation level is the real-time level of the start; the body then switches itself to the
    // chosen policy and priority. An inherited start (-1) has no level of its own: it is created at
    // the lowest real-time level instead of an out-of-range one.
    const unsigned level = (priority >= 0 && priority <= 98) ? unsigned(priority) : 98u;
    m_bStopRequested = false;
    const bool created = ThreadCreateSoftRt(m_szThreadName, level, this);
    m_bStarted = created;
    std::printf("ZevSocketIO::CSocketThread::Start (%s) bReturnVal (%s)\n", m_szThreadName,
                created ? "true" : "false");
    std::fflush(stdout);
    return created;
}

void CSocketThread::Stop()
{
    if (!m_bStarted.exchange(false))
        return;
    // The own flag covers a stop that comes before the body has marked itself running.
    m_bStopRequested = true;
    ThreadKill();
    ThreadWait();
}

void CSocketThread::AssignDefaultScheduling(int priority, int policy)
{
    CMutexLocker lock(DefaultSchedulingMutex());
    g_iDefaultSchedulingPriority = priority;
    g_iDefaultSchedulingPolicy = policy;
    g_bOverrideInheritedScheduling = true;
}

void CSocketThread::Run()
{
    ThreadStarted();

    sched_param param{};
    param.sched_priority = m_iSchedulingPriority;
    if (pthread_setschedparam(pthread_self(), m_iSchedulingPolicy, &param) == 0)
        CUtility::Debug("CSocketThread::Start - set thread priority OK");
    else
        CUtility::Debug("CSocketThread::Start - error setting thread priority");

    do {
        try {
            Do();
        } catch (...) {
            CUtility::Debug("CSocketThread::ThreadProc - Do threw exception!");
        }
        if (m_ulDelaySeconds != 0 || m_ulDelayNanoseconds != 0) {
            timespec delay{};
            delay.tv_sec = time_t(m_ulDelaySeconds) + time_t(m_ulDelayNanoseconds / 1000000000UL);
            delay.tv_nsec = long(m_ulDelayNanoseconds % 1000000000UL);
            while (nanosleep(&delay, &delay) != 0 && errno == EINTR) {
            }
        }
    } while (!StopRequested());

    CUtility::Debug("CSocketThread::Run - ending");
}

}  // namespace ZevSocketIO
