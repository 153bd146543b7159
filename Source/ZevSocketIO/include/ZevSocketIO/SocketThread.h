// Worker-thread base of the socket library: the body calls the virtual Do in a loop with a fixed
// pause between calls, under a scheduling policy and priority chosen at Start.
#pragma once

#include "Mutex.h"
#include "Thread.h"

#include <atomic>
#include <cstdint>

namespace ZevSocketIO {

class CSocketThread : public CThread {
public:
    CSocketThread();
    ~CSocketThread() override;

    void Run() override;
    // Asks the loop to end after the current iteration (called through the base's ThreadKill).
    void Kill() override;
    // Runs once at the start of the body.
    virtual void ThreadStarted();
    // One iteration of the work.
    virtual void Do() = 0;

    void SetIterationDelay(unsigned long seconds, unsigned long nanoseconds);
    // -1: the caller's scheduling (or the assigned defaults); any other value: that priority with
    // SCHED_RR. Returns whether the thread was created.
    bool Start(int priority);
    // Requests the end and waits for it; returns at once when the thread never started.
    void Stop();

    static void AssignDefaultScheduling(int priority, int policy);

    const char* GetSocketThreadName() const { return m_szThreadName; }
    int GetSchedulingPriority() const { return m_iSchedulingPriority; }
    int GetSchedulingPolicy() const { return m_iSchedulingPolicy; }
    // True once a stop has been asked for; long iterations check it to leave early.
    bool StopRequested() const { return m_bStopRequested.load(); }
    // Asks for the end without waiting for it.
    void RequestStop() { m_bStopRequested = true; }

    static unsigned long g_ulSocketThreadInstances;
    static bool g_bOverrideInheritedScheduling;
    static int g_iDefaultSchedulingPriority;
    static int g_iDefaultSchedulingPolicy;

    // Socket threads are built during static initialisation too (the global store's socket), so
    // their locks are made on first use rather than as globals that may not be constructed yet.
    static CMutex& InstancesMutex();
    static CMutex& DefaultSchedulingMutex();

protected:
    int32_t m_iSchedulingPriority;
    int32_t m_iSchedulingPolicy;
    uint32_t m_ulDelaySeconds;
    uint32_t m_ulDelayNanoseconds;
    char m_szThreadName[32];

private:
    std::atomic<bool> m_bStopRequested;
    std::atomic<bool> m_bStarted;
};

}  // namespace ZevSocketIO
