#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "ConditionVariable.h"
#include "MonotonicTick.h"
#include "Mutex.h"
#include "RWMutex.h"
#include "Sema.h"
#include "Timer.h"

TEST(Mutex, KindsTable)
{
    // Kind 0 is normal, 1 error-checking, anything else (e.g. 5) the platform default.
    struct Case
    {
        int kind;
        bool relockFails;
    } cases[] = {{0, true}, {1, true}, {5, true}};
    for (const Case& c : cases)
    {
        CMutex m(static_cast<CMutex::enMutexTypes>(c.kind));
        ASSERT_TRUE(m.IsValid());
        m.Lock();
        EXPECT_EQ(!m.TryLock(), c.relockFails) << c.kind;
        m.Unlock();
        EXPECT_TRUE(m.TryLock());
        m.Unlock();
    }
}

TEST(Mutex, ExcludesOtherThreads)
{
    CMutex m(CMutex::enNormalMutex);
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i)
            {
                CMutexLocker lock(m);
                ++counter;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(counter, 80000);
}

TEST(RWMutex, SharedAndExclusive)
{
    CRWMutex rw;
    ASSERT_TRUE(rw.IsValid());
    rw.ReadLock();
    std::atomic<bool> otherRead{false}, otherWrite{true};
    std::thread t([&] {
        otherRead = rw.TryReadLock();
        if (otherRead)
            rw.Unlock();
        otherWrite = rw.TryWriteLock();
    });
    t.join();
    EXPECT_TRUE(otherRead);
    EXPECT_FALSE(otherWrite);
    rw.Unlock();
    {
        std::lock_guard<CRWMutex::CWriter> guard(rw.Writer());
        std::thread u([&] { otherRead = rw.TryReadLock(); });
        u.join();
        EXPECT_FALSE(otherRead);
    }
    EXPECT_TRUE(rw.TryWriteLock());
    rw.Unlock();
}

TEST(ConditionVariable, DeadlineCarriesIntoSeconds)
{
    struct Case
    {
        long nowSec, nowUsec;
        unsigned long sec, nsec;
        long wantSec, wantNsec;
    } cases[] = {
        {100, 500000, 0, 999999999, 101, 499999999},
        {100, 0, 2, 0, 102, 0},
        {100, 999999, 0, 1000, 101, 0},
        {100, 999998, 0, 1000, 100, 999999000},
        {100, 999999, 1, 1000, 102, 0},
        {100, 0, 0, 3500000000ul, 103, 500000000},
    };
    for (const Case& c : cases)
    {
        timeval now{c.nowSec, c.nowUsec};
        timespec d = CConditionVariable::MakeDeadline(now, c.sec, c.nsec);
        EXPECT_EQ(d.tv_sec, c.wantSec) << c.nowUsec << " " << c.nsec;
        EXPECT_EQ(d.tv_nsec, c.wantNsec) << c.nowUsec << " " << c.nsec;
        EXPECT_LT(d.tv_nsec, 1000000000);
    }
}

TEST(ConditionVariable, TimedWaitTimesOutAndSignals)
{
    CMutex m(CMutex::enNormalMutex);
    CConditionVariable cv(m);
    ASSERT_TRUE(cv.IsValid());
    bool timedOut = false;
    m.Lock();
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(cv.Wait(0, 50000000, timedOut));
    m.Unlock();
    EXPECT_TRUE(timedOut);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(45));

    bool ready = false;
    std::thread signaller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        m.Lock();
        ready = true;
        cv.Signal();
        m.Unlock();
    });
    m.Lock();
    bool ok = true;
    while (!ready && ok)
        ok = cv.Wait(5, 0, timedOut);
    m.Unlock();
    signaller.join();
    EXPECT_TRUE(ok);
    EXPECT_FALSE(timedOut);
}

TEST(Sema, SameNameGivesIndependentSemaphores)
{
    CSema a("Log flush"), b("Log flush");
    ASSERT_TRUE(a.IsValid());
    ASSERT_TRUE(b.IsValid());
    EXPECT_EQ(a.Post(), 0);
    EXPECT_TRUE(a.Wait());
    // b was never posted: a waiter on it blocks until it is.
    std::atomic<bool> woke{false};
    std::thread t([&] {
        b.Wait();
        woke = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(woke);
    b.Post();
    t.join();
    EXPECT_TRUE(woke);
}

TEST(Sema, LongAndOddNamesWork)
{
    CSema s("/a very long semaphore name that is over forty characters");
    ASSERT_TRUE(s.IsValid());
    s.Post();
    s.Post();
    EXPECT_TRUE(s.Wait());
    EXPECT_TRUE(s.Wait());
}

namespace
{
timespec g_fakeMonotonic;
int FakeMonotonic(timespec* now)
{
    *now = g_fakeMonotonic;
    return 0;
}
int FailingClock(timespec*)
{
    return -1;
}
}  // namespace

TEST(MonotonicTick, RatesTable)
{
    CMonotonicTick::SetClockSource(&FakeMonotonic);
    g_fakeMonotonic = {5000000, 123456789};  // beyond 2^32 ms
    struct Case
    {
        unsigned long rate;
        uint64_t expected;
    } cases[] = {
        {1, 5000000ull},
        {1000, 5000000123ull},
        {1000000000ul, 5000000123456789ull},
        {2000000000ul, 5000000123456789ull},  // cut to 10^9
        {60, 300000007ull},
    };
    for (const Case& c : cases)
    {
        CMonotonicTick tick(c.rate);
        EXPECT_EQ(tick.TickCount(), c.expected) << c.rate;
    }
    EXPECT_GT(CMonotonicTick(1000).TickCount(), 1ull << 32);
    CMonotonicTick::SetClockSource(&FailingClock);
    EXPECT_EQ(CMonotonicTick(1000).TickCount(), 0u);
    CMonotonicTick::SetClockSource(nullptr);
    CMonotonicTick real(1000);
    uint64_t a = real.TickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(real.TickCount(), a + 4);
}

namespace
{
uint32_t g_fakeTicks = 0;
uint32_t FakeTicks()
{
    return g_fakeTicks;
}
}  // namespace

TEST(Timer, StopwatchExpiresOneTickAfterDuration)
{
    CTimer::SetTickSource(&FakeTicks);
    CTimer* timer = CTimer::GetInstance();
    ASSERT_NE(timer, nullptr);
    stTimerStruct watch;
    g_fakeTicks = 0xFFFFFFF0u;  // wraps during the run
    EXPECT_EQ(timer->TimerSet(watch, 30), 0xFFFFFFF0u);
    g_fakeTicks += 30;
    EXPECT_FALSE(timer->TimerExpired(watch));
    EXPECT_EQ(timer->GetElapsedTime(watch), 30u);
    g_fakeTicks += 1;
    EXPECT_TRUE(timer->TimerExpired(watch));
    CTimer::FreeInstance(timer);
    CTimer::SetTickSource(nullptr);
}

TEST(Timer, InstanceIsCounted)
{
    CTimer* a = CTimer::GetInstance();
    CTimer* b = CTimer::GetInstance();
    EXPECT_EQ(a, b);
    CTimer::FreeInstance(b);
    CTimer* c = CTimer::GetInstance();
    EXPECT_EQ(a, c);
    CTimer::FreeInstance(c);
    CTimer::FreeInstance(a);
}

namespace
{
std::atomic<int64_t> g_calendarOffsetNs{0};
int OffsetCalendar(timespec* now)
{
    int rc = clock_gettime(CLOCK_REALTIME, now);
    int64_t ns = static_cast<int64_t>(now->tv_sec) * 1000000000LL + now->tv_nsec + g_calendarOffsetNs.load();
    now->tv_sec = static_cast<time_t>(ns / 1000000000LL);
    now->tv_nsec = static_cast<long>(ns % 1000000000LL);
    return rc;
}
}  // namespace

TEST(Timer, TimedEventPeriodsAndResync)
{
    CTimer* timer = CTimer::GetInstance();
    unsigned long handle = timer->CreateTimedEvent(40, true);
    auto start = std::chrono::steady_clock::now();
    timer->WaitForTimedEvent(handle);  // deadline is now: returns at once
    timer->WaitForTimedEvent(handle);  // one period later
    timer->WaitForTimedEvent(handle);
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(70));
    EXPECT_LT(elapsed, std::chrono::milliseconds(1000));

    // The clock jumps 5 s ahead: the deadline lies in the past, the wait returns at once and the
    // missed periods are not waited for; the next wait ends one period later.
    CTimer::SetCalendarSource(&OffsetCalendar);
    g_calendarOffsetNs = 5000000000LL;
    start = std::chrono::steady_clock::now();
    timer->WaitForTimedEvent(handle);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));  // not 5 s
    start = std::chrono::steady_clock::now();
    timer->WaitForTimedEvent(handle);
    elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(30));
    EXPECT_LT(elapsed, std::chrono::milliseconds(1000));
    CTimer::SetCalendarSource(nullptr);
    g_calendarOffsetNs = 0;
    EXPECT_TRUE(timer->DeleteTimedEvent(handle));
    EXPECT_TRUE(timer->DeleteTimedEvent(0));
    CTimer::FreeInstance(timer);
}

TEST(Timer, ZeroPeriodDoesNotHang)
{
    CTimer* timer = CTimer::GetInstance();
    unsigned long handle = timer->CreateTimedEvent(0, true);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i)
        timer->WaitForTimedEvent(handle);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    timer->DeleteTimedEvent(handle);
    // Not kept: the wait deletes the event itself.
    timer->WaitForTimedEvent(timer->CreateTimedEvent(1, false));
    CTimer::FreeInstance(timer);
}

TEST(Timer, StopHoldsBackWaitsUntilStart)
{
    CTimer* timer = CTimer::GetInstance();
    unsigned long running = timer->CreateTimedEvent(200, true);
    timer->WaitForTimedEvent(running);  // aligns: the next event is due about 200 ms from here
    const auto aligned = std::chrono::steady_clock::now();
    std::atomic<bool> firstStarted{false};
    std::atomic<bool> firstDone{false};
    std::thread first([&] {
        firstStarted = true;
        timer->WaitForTimedEvent(running);
        firstDone = true;
    });
    // On a loaded machine the thread may start late: give it time to be inside its wait.
    while (!firstStarted)
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    CTimer::Stop();  // blocks until the running wait has woken at the event's due time
    EXPECT_GE(std::chrono::steady_clock::now() - aligned, std::chrono::milliseconds(150));
    std::atomic<bool> secondDone{false};
    std::thread second([&] {
        unsigned long h = timer->CreateTimedEvent(1, false);
        timer->WaitForTimedEvent(h);
        secondDone = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(secondDone);
    CTimer::Start();
    second.join();
    first.join();
    EXPECT_TRUE(firstDone);
    EXPECT_TRUE(secondDone);
    timer->DeleteTimedEvent(running);
    CTimer::FreeInstance(timer);
}

TEST(Sema, FailedCreationIsNotValid)
{
    CSema::SetFailCreationForTest(true);
    CSema s("never made");
    CSema::SetFailCreationForTest(false);
    EXPECT_FALSE(s.IsValid());
    EXPECT_EQ(s.Post(), -1);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(s.Wait());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "sem_wait returned: " + std::to_string(EINVAL) + "\n");
}
