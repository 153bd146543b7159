// The hand-over queue: work from any thread runs on the draining thread, in posting order.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "MainScreenHandOver.h"

TEST(MainScreenHandOver, RunsPostedWorkInOrderOnTheDrainingThread)
{
    CMainScreenHandOver oQueue;
    std::vector<int> oRun;
    std::thread::id const oDrainer = std::this_thread::get_id();
    bool bOnDrainer = true;
    std::thread oPoster([&] {
        for (int n = 0; n < 1000; ++n)
            oQueue.Post([&, n] {
                bOnDrainer = bOnDrainer && std::this_thread::get_id() == oDrainer;
                oRun.push_back(n);
            });
    });
    while (oRun.size() < 1000)
        oQueue.Drain();
    oPoster.join();
    EXPECT_TRUE(bOnDrainer);
    for (int n = 0; n < 1000; ++n)
        ASSERT_EQ(n, oRun[static_cast<size_t>(n)]);
}

TEST(MainScreenHandOver, WorkPostedWhileDrainingWaitsAndAFailureStopsNothing)
{
    CMainScreenHandOver oQueue;
    std::vector<std::string> oRun;
    oQueue.Post([&] {
        oRun.push_back("first");
        oQueue.Post([&] { oRun.push_back("later"); });
    });
    oQueue.Post([] { throw std::runtime_error("broken"); });
    oQueue.Post([&] { oRun.push_back("third"); });
    EXPECT_EQ(3u, oQueue.Drain());
    EXPECT_EQ((std::vector<std::string>{"first", "third"}), oRun);
    EXPECT_EQ(1u, oQueue.GetPendingCount());
    EXPECT_EQ(1u, oQueue.Drain());
    EXPECT_EQ("later", oRun.back());
}

TEST(MainScreenHandOver, ADrainFromInsideWorkLeavesTheOrderAlone)
{
    CMainScreenHandOver oQueue;
    std::vector<std::string> oRun;
    oQueue.Post([&] {
        oQueue.Post([&] { oRun.push_back("posted by the first"); });
        EXPECT_EQ(0u, oQueue.Drain());
        oRun.push_back("first");
    });
    oQueue.Post([&] { oRun.push_back("second"); });
    EXPECT_EQ(2u, oQueue.Drain());
    EXPECT_EQ(1u, oQueue.Drain());
    EXPECT_EQ((std::vector<std::string>{"first", "second", "posted by the first"}), oRun);
}
