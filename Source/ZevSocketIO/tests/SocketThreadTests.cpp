// Socket worker threads: naming, scheduling choice, the Do loop and stopping.
#include "ZevSocketIO/SocketThread.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

using ZevSocketIO::CSocketThread;

namespace {

class CountingThread : public CSocketThread {
public:
    void Do() override
    {
        const int n = ++m_calls;
        if (m_throwEvery > 0 && n % m_throwEvery == 0)
            throw std::runtime_error("from Do");
    }
    void ThreadStarted() override { ++m_started; }
    std::atomic<int> m_calls{0};
    std::atomic<int> m_started{0};
    int m_throwEvery = 0;
};

unsigned long NumberOf(const CSocketThread& thread)
{
    const std::string name = thread.GetSocketThreadName();
    EXPECT_EQ(name.rfind("ZevSocketThread (", 0), 0u) << name;
    return std::strtoul(name.c_str() + 17, nullptr, 10);
}

TEST(CSocketThread, InstancesAreNumberedInConstructionOrder)
{
    CountingThread first;
    CountingThread second;
    EXPECT_GE(NumberOf(first), 1u);
    EXPECT_EQ(NumberOf(second), NumberOf(first) + 1);
    EXPECT_EQ(std::string(second.GetSocketThreadName()), "ZevSocketThread (" + std::to_string(NumberOf(second)) + ")");
}

TEST(CSocketThread, SuppliedPriorityUsesRoundRobin)
{
    CountingThread thread;
    thread.SetIterationDelay(0, 1000000);
    testing::internal::CaptureStdout();
    const bool started = thread.Start(5);
    thread.Stop();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(started);
    EXPECT_EQ(thread.GetSchedulingPolicy(), SCHED_RR);
    EXPECT_EQ(thread.GetSchedulingPriority(), 5);
    const std::string prefix = std::string("ZevSocketIO::CSocketThread::Start (") + thread.GetSocketThreadName() + ") ";
    EXPECT_NE(out.find(prefix + "using supplied priority and SCHED_RR; m_iSchedulingPriority (5) "
                                "g_iDefaultSchedulingPolicy (" +
                       std::to_string(SCHED_RR) + ")\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(prefix + "bReturnVal (true)\n"), std::string::npos) << out;
    EXPECT_GE(thread.m_calls.load(), 1);
}

TEST(CSocketThread, InheritedStartTakesTheCallersScheduling)
{
    int policy = 0;
    sched_param param{};
    ASSERT_EQ(pthread_getschedparam(pthread_self(), &policy, &param), 0);
    CountingThread thread;
    thread.SetIterationDelay(0, 1000000);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(thread.Start(-1));
    // The body applies the inherited scheduling to itself: wait until it has run.
    for (int i = 0; i < 200 && thread.m_calls.load() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    thread.Stop();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(thread.GetSchedulingPolicy(), policy);
    EXPECT_EQ(thread.GetSchedulingPriority(), param.sched_priority);
    EXPECT_NE(out.find("using inherited parameters; m_iSchedulingPriority (" + std::to_string(param.sched_priority) +
                       ") m_iSchedulingPolicy (" + std::to_string(policy) + ")\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(thread.m_started.load(), 1);
}

TEST(CSocketThread, AssignedDefaultsReplaceInheritedScheduling)
{
    CSocketThread::AssignDefaultScheduling(0, SCHED_OTHER);
    CountingThread thread;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(thread.Start(-1));
    thread.Stop();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("using defaults; m_iSchedulingPriority (0) m_iSchedulingPolicy (" +
                       std::to_string(SCHED_OTHER) + ")\n"),
              std::string::npos)
        << out;
}

TEST(CSocketThread, StopOfANeverStartedThreadReturnsAtOnce)
{
    CountingThread thread;
    const auto begin = std::chrono::steady_clock::now();
    thread.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(100));
    EXPECT_EQ(thread.m_calls.load(), 0);
}

TEST(CSocketThread, ExceptionsFromDoDoNotEndTheLoopAndStopIsPrompt)
{
    CountingThread thread;
    thread.m_throwEvery = 2;
    thread.SetIterationDelay(0, 2000000);  // 2 ms
    testing::internal::CaptureStdout();
    ASSERT_TRUE(thread.Start(-1));
    for (int i = 0; i < 400 && thread.m_calls.load() < 6; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto begin = std::chrono::steady_clock::now();
    thread.Stop();
    const auto stopped = std::chrono::steady_clock::now() - begin;
    testing::internal::GetCapturedStdout();
    EXPECT_GE(thread.m_calls.load(), 6);
    EXPECT_LT(stopped, std::chrono::milliseconds(200));
    const int calls = thread.m_calls.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(thread.m_calls.load(), calls);  // really stopped
}

TEST(CSocketThread, StopRightAfterStartEndsTheThread)
{
    for (int i = 0; i < 20; ++i) {
        CountingThread thread;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(thread.Start(-1));
        thread.Stop();
        testing::internal::GetCapturedStdout();
        EXPECT_GE(thread.m_calls.load(), 1);  // Do runs at least once
    }
}

}  // namespace
