#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "CAlarmManager.h"
#include "MessagingTestSupport.h"

using namespace Messaging;
using MessagingTest::CRecordingLog;
using MessagingTest::WaitFor;

namespace
{
    // Records every call with the time it came.
    class CRecordingHandler : public IAlarmHandler
    {
    public:
        void ServiceAlarm(unsigned long ulInstanceID) override
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            m_oCalls.push_back(ulInstanceID);
            m_oTimes.push_back(std::chrono::steady_clock::now());
        }
        std::vector<unsigned long> Calls()
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            return m_oCalls;
        }
        std::vector<std::chrono::steady_clock::time_point> Times()
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            return m_oTimes;
        }

    private:
        std::mutex m_oMutex;
        std::vector<unsigned long> m_oCalls;
        std::vector<std::chrono::steady_clock::time_point> m_oTimes;
    };

    class AlarmManager : public ::testing::Test
    {
    protected:
        void SetUp() override { m_poAlarms = CAlarmManager::Create(m_oLog); }
        void TearDown() override { CAlarmManager::Destroy(); }
        CRecordingLog m_oLog;
        CAlarmManager* m_poAlarms = nullptr;
    };
}

TEST_F(AlarmManager, FireInDueOrderAndSchedulingOrderWithinASecond)
{
    CRecordingHandler oHandler;
    m_poAlarms->ScheduleAlarm(3, oHandler, 5);
    m_poAlarms->ScheduleAlarm(1, oHandler, 1);
    m_poAlarms->ScheduleAlarm(2, oHandler, 3);
    m_poAlarms->ScheduleAlarm(1, oHandler, 10);
    m_poAlarms->ScheduleAlarm(1, oHandler, 11);
    ASSERT_TRUE(WaitFor([&] { return oHandler.Calls().size() == 5; }, 8000));
    EXPECT_EQ(oHandler.Calls(), (std::vector<unsigned long>{1, 10, 11, 3, 5}));
}

TEST_F(AlarmManager, DescheduleRemovesOneEntryAndReportsMisses)
{
    CRecordingHandler oHandler;
    auto const oStart = std::chrono::steady_clock::now();
    m_poAlarms->ScheduleAlarm(1, oHandler, 7);
    m_poAlarms->ScheduleAlarm(1, oHandler, 7);
    EXPECT_TRUE(m_poAlarms->DescheduleAlarm(oHandler, 7));
    EXPECT_FALSE(m_poAlarms->DescheduleAlarm(oHandler, 8));
    EXPECT_TRUE(m_oLog.Has("W", "[CAlarmManager::DescheduleAlarm] failed to locate handler"));
    ASSERT_TRUE(WaitFor([&] { return oHandler.Calls().size() == 1; }, 4000));
    EXPECT_LT(oHandler.Times()[0] - oStart, std::chrono::milliseconds(2900));
    // After firing the pair is no longer pending.
    EXPECT_FALSE(m_poAlarms->DescheduleAlarm(oHandler, 7));
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_EQ(oHandler.Calls().size(), 1u);
}

TEST_F(AlarmManager, ZeroSecondsFiresAtNextPass)
{
    CRecordingHandler oHandler;
    auto const oStart = std::chrono::steady_clock::now();
    m_poAlarms->ScheduleAlarm(0, oHandler, 1);
    ASSERT_TRUE(WaitFor([&] { return oHandler.Calls().size() == 1; }, 3000));
    EXPECT_LT(oHandler.Times()[0] - oStart, std::chrono::milliseconds(1900));
}

TEST_F(AlarmManager, ReferenceCountingKeepsOneInstance)
{
    CRecordingLog oOtherLog;
    CAlarmManager* poSecond = CAlarmManager::Create(oOtherLog);
    EXPECT_EQ(poSecond, m_poAlarms);
    CAlarmManager::Destroy();
    EXPECT_FALSE(m_oLog.Has("I", "[CAlarmManager::Destroy] releasing singleton"));
    // The instance still runs: alarms fire.
    CRecordingHandler oHandler;
    m_poAlarms->ScheduleAlarm(0, oHandler, 2);
    ASSERT_TRUE(WaitFor([&] { return oHandler.Calls().size() == 1; }, 3000));
    CAlarmManager::Destroy();
    EXPECT_TRUE(m_oLog.Has("I", "[CAlarmManager::Destroy] releasing singleton at ("));
    EXPECT_TRUE(WaitFor([&] { return m_oLog.Has("I", "[CAlarmManager::Run] stopped."); }));
    CAlarmManager::Destroy();  // a third does nothing
    m_poAlarms = CAlarmManager::Create(m_oLog);  // for TearDown
}

namespace
{
    // Throws on its first call; counts every call.
    class CThrowingHandler : public IAlarmHandler
    {
    public:
        void ServiceAlarm(unsigned long) override
        {
            if (m_iCalls++ == 0)
                throw std::runtime_error("handler failure");
        }
        std::atomic<int> m_iCalls{0};
    };

    // Blocks inside its call until released.
    class CBlockingHandler : public IAlarmHandler
    {
    public:
        void ServiceAlarm(unsigned long) override
        {
            m_bEntered = true;
            while (!m_bRelease)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            m_bReturned = true;
        }
        std::atomic<bool> m_bEntered{false}, m_bRelease{false}, m_bReturned{false};
    };
}

TEST_F(AlarmManager, ThrowingHandlerDoesNotStopTheClock)
{
    CThrowingHandler oThrowing;
    CRecordingHandler oHandler;
    m_poAlarms->ScheduleAlarm(0, oThrowing, 1);
    m_poAlarms->ScheduleAlarm(0, oHandler, 2);
    m_poAlarms->ScheduleAlarm(1, oThrowing, 3);
    ASSERT_TRUE(WaitFor([&] { return oThrowing.m_iCalls == 2; }, 4000));
    EXPECT_EQ(oHandler.Calls(), (std::vector<unsigned long>{2}));
    EXPECT_TRUE(m_oLog.Has("C", "handler failure"));
}

TEST_F(AlarmManager, DescheduleAllWithdrawsTakenEntriesAndWaitsForAFiring)
{
    CBlockingHandler oBlocking;
    CRecordingHandler oDoomed;
    // Same second: the blocking handler runs first, the doomed one is already taken for firing.
    m_poAlarms->ScheduleAlarm(0, oBlocking, 1);
    m_poAlarms->ScheduleAlarm(0, oDoomed, 2);
    m_poAlarms->ScheduleAlarm(5, oDoomed, 3);
    ASSERT_TRUE(WaitFor([&] { return oBlocking.m_bEntered.load(); }));
    EXPECT_EQ(CAlarmManager::DescheduleAll(oDoomed), 2u);

    // Withdrawing a handler while it is being called waits for the call to return.
    std::thread oRelease([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        oBlocking.m_bRelease = true;
    });
    CAlarmManager::DescheduleAll(oBlocking);
    EXPECT_TRUE(oBlocking.m_bReturned);
    oRelease.join();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(oDoomed.Calls().empty());
}
