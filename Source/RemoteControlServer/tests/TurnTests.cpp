// The poll turn under load, on the server's real sockets: requests wait for their sender's turn
// within the budgets, so a client that asks for much cannot hold up another one, and the cost of a
// wildcard request stays that of the methods it reaches.
#include "ServerSupport.h"

#include <gtest/gtest.h>

#include <ctime>
#include <thread>

using namespace servertest;

namespace {

// Unoptimised sanitizer builds run tight loops many times slower.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(__OPTIMIZE__)
constexpr double kSlowBuildFactor = 40.0;
#else
constexpr double kSlowBuildFactor = 1.0;
#endif
// In such a build a turn's time (1 ms) runs out before its call budgets do, so a sender the turn did
// not reach waits for the next one: what a turn serves is then bounded by time, not by calls.
constexpr bool kTimeEndsTurns = kSlowBuildFactor > 1.0;

double ThreadSeconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

WOscMessage WildcardSet()
{
    WOscMessage set("/enPPCSwitchMessage/enVirtualMicInputs/*/*");
    set.Add(int32_t(0));
    return set;
}

bool Answered(const CaptureServer& server, const std::string& address)
{
    for (const auto& d : server.sent) {
        auto messages = CaptureServer::Decode(d.bytes);
        if (messages.size() == 1 && messages[0]->GetOscAddress() == address)
            return true;
    }
    return false;
}

class Turns : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.reset(new CaptureServer());
        server->GetReader().SetSyncModeEnabled(false);  // no announcements among the counted packets
        ASSERT_EQ(server->NetworkInit(), 0);
        port = server->BoundPort(false);
    }
    testsupport::ShmScope shm;
    std::unique_ptr<CaptureServer> server;
    uint16_t port = 0;
};

}  // namespace

TEST_F(Turns, OneClientsWildcardRequestsWaitWhileOthersAreAnswered)
{
    // One client sends wildcard sets (each reaches 4,096 parameter methods, a PPC packet each) and
    // patterns that cost many matching steps; two others ask one question each behind them.
    OscClient hostile, polite, other;
    const int sets = 8;
    for (int i = 0; i < sets; ++i)
        hostile.Send(WildcardSet(), port);
    std::string braces;
    for (int i = 0; i < 12; ++i)
        braces += "{a,e,n,P,M,V}*";
    for (int i = 0; i < 4; ++i)
        hostile.Send(WOscMessage("/*/*/" + braces + "/*"), port);
    polite.Send(WOscMessage("/info"), port);
    other.Send(WOscMessage("/status"), port);

    const uint64_t before = PPCMethodBase::st_nPacketsSent;
    int turns = 0, infoTurn = -1, statusTurn = -1;
    double longest = 0;
    do {
        const double start = ThreadSeconds();
        server->Run();
        longest = std::max(longest, ThreadSeconds() - start);
        const OscServer::TurnFigures& turn = server->LastTurn();
        EXPECT_LE(turn.calls, OscServer::kTurnBudget.calls);
        if (turns > 0 && !kTimeEndsTurns) {
            // Only the greedy client is left: it gets its own share and no more.
            EXPECT_LE(turn.calls, OscServer::kSenderBudget.calls) << turns;
        }
        if (infoTurn < 0 && Answered(*server, "/info"))
            infoTurn = turns;
        if (statusTurn < 0 && Answered(*server, "/status"))
            statusTurn = turns;
        ++turns;
    } while (server->HasWaitingWork() && turns < 100000);

    // The polite clients are answered in the first turn (in the second when time ended the first).
    EXPECT_GE(infoTurn, 0);
    EXPECT_GE(statusTurn, 0);
    EXPECT_LE(infoTurn, kTimeEndsTurns ? 1 : 0);
    EXPECT_LE(statusTurn, kTimeEndsTurns ? 1 : 0);
    // Every packet asked for still leaves, spread over many turns, none of them long.
    EXPECT_EQ(PPCMethodBase::st_nPacketsSent - before, static_cast<uint64_t>(sets) * WOscReceiver::kMaxMatchesPerMessage);
    EXPECT_GT(turns, 4 * sets);
    EXPECT_LT(longest, 0.010 * kSlowBuildFactor);
}

TEST_F(Turns, AWildcardSetCostsWhatTheMethodsItReaches)
{
    // One PPC packet per method reached, about a microsecond each on one shared socket; a socket
    // opened and closed per packet, or a matcher that backtracks, costs ten times that and more.
    OscClient hostile;
    const int sets = 4;
    for (int i = 0; i < sets; ++i)
        hostile.Send(WildcardSet(), port);
    const uint64_t before = PPCMethodBase::st_nPacketsSent;
    const double start = ThreadSeconds();
    server->CheckForPackets();
    const double seconds = ThreadSeconds() - start;
    const uint64_t packets = PPCMethodBase::st_nPacketsSent - before;
    ASSERT_EQ(packets, static_cast<uint64_t>(sets) * WOscReceiver::kMaxMatchesPerMessage);
    const double perMethod = seconds / static_cast<double>(packets);
    std::printf("a wildcard set: %.2f us of processor time per method reached\n", perMethod * 1e6);
    EXPECT_LT(perMethod, 3e-6 * kSlowBuildFactor);
}

TEST_F(Turns, TheWaitEndsWhenADatagramArrives)
{
    using Clock = std::chrono::steady_clock;
    auto waited = [&](int maxWaitMs) {
        auto start = Clock::now();
        server->WaitForWork(maxWaitMs);
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    // Nothing comes: the wait lasts its longest.
    EXPECT_GE(waited(5), 0.004);
    // A datagram ends a long wait when it arrives.
    OscClient client;
    std::thread later([&] {
        SleepMs(20);
        client.Send(WOscMessage("/info"), port);
    });
    const double seconds = waited(3000);
    later.join();
    EXPECT_GE(seconds, 0.015);
    EXPECT_LT(seconds, 1.0);
    // Requests still waiting for their turn: no wait at all.
    for (int i = 0; i < 4; ++i)
        client.Send(WildcardSet(), port);
    server->Run();
    ASSERT_TRUE(server->HasWaitingWork());
    EXPECT_LT(waited(3000), 0.5);
}

TEST_F(Turns, ALongUpdateRunIsSentInSlicesBetweenAnswers)
{
    // Two clients whose update runs take many milliseconds: long ids, thousands of subscriptions.
    SubscriptionManager& manager = server->GetSubscriptionManager();
    const OscNetAddress a = Client("127.0.0.41", 9000), b = Client("127.0.0.42", 9000);
    for (int i = 0; i < 6000; ++i)
        manager.AddSubscription(i % 3 ? a : b, "/enPPCFaderMessage/enVirtualMicInputs/enFaderLevel/3",
                                "/" + std::string(400, 'x') + std::to_string(i), -1);
    // A run in slices sends exactly what a whole run sends.
    server->sent.clear();
    manager.UpdateSubscribers();
    const auto whole = server->sent;
    server->sent.clear();
    manager.StartUpdate();
    int slices = 1;
    while (!manager.ContinueUpdate(0.0001))
        ++slices;
    EXPECT_GT(slices, 5);
    ASSERT_EQ(server->sent.size(), whole.size());
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(server->sent[i].bytes, whole[i].bytes) << i;
        EXPECT_EQ(server->sent[i].to.OrderKey(), whole[i].to.OrderKey()) << i;
    }
    // In the poll turn: a question asked during a run is answered in the next turn, the run goes on
    // in the turns after, and no new copy of the console state is taken until it is complete.
    OscClient polite;
    manager.StartUpdate();
    polite.Send(WOscMessage("/info"), port);
    server->sent.clear();
    const double start = ThreadSeconds();
    server->Run();
    const double seconds = ThreadSeconds() - start;
    EXPECT_TRUE(Answered(*server, "/info"));
    EXPECT_TRUE(manager.IsUpdating());
    EXPECT_LT(seconds, 0.010 * kSlowBuildFactor);
    int turns = 1;
    while (manager.IsUpdating() && turns < 10000) {
        server->Run();
        ++turns;
    }
    EXPECT_GT(turns, 2);
    EXPECT_FALSE(manager.IsUpdating());
}
