#include <gtest/gtest.h>

#include <thread>

#include "AdapterTestSupport.h"
#include "ProxyTestSupport.h"

using namespace Messaging;
using namespace MessagingTest;

namespace
{
    class QueuedAdapter : public MessagingFixture
    {
    protected:
        QueuedAdapter() : m_oClient(m_oManager, m_oLog)
        {
            m_poSocket->SetService(&ScriptedService);
            m_oClient.StartWorker();
        }
        bool Queue(uint8_t ucMessageID, EScript eScript, uint32_t ulValue, unsigned long ulTimeout = 5, unsigned long ulRetries = 5)
        {
            return m_oClient.QueueRequest(new CTestRequest(4, ucMessageID, Value(eScript, ulValue)), ulTimeout, ulRetries, 0);
        }
        CTestClient<4> m_oClient;
    };
}

TEST_F(QueuedAdapter, RequestsGoOutOneAtATimeInQueuedOrder)
{
    for (uint8_t ucID = 1; ucID <= 5; ++ucID)
        ASSERT_TRUE(Queue(ucID, ESCRIPT_RESPOND, ucID * 10u));
    ASSERT_TRUE(WaitFor([&] { return m_oClient.Ended() == 5; }));
    std::vector<std::string> const oOutcomes = m_oClient.Outcomes();
    std::vector<std::string> oExpected;
    for (int i = 1; i <= 5; ++i)
    {
        oExpected.push_back("transmitted " + std::to_string(i) + " t=5");
        oExpected.push_back("response " + std::to_string(i) + " d=" + std::to_string(i * 10 + 1));
    }
    EXPECT_EQ(oOutcomes, oExpected);
    EXPECT_EQ(m_oClient.m_iOffWorker, 0);
    EXPECT_FALSE(m_oLog.Has("W", "ESTATE_AWAITING_RESPONSE protocol state"));
}

TEST_F(QueuedAdapter, NAKAndTimeoutReachTheirHooksAndTheQueueGoesOn)
{
    ASSERT_TRUE(Queue(1, ESCRIPT_NAK, 0));
    ASSERT_TRUE(Queue(2, ESCRIPT_IGNORE, 0, 1));
    ASSERT_TRUE(Queue(3, ESCRIPT_RESPOND, 7));
    ASSERT_TRUE(WaitFor([&] { return m_oClient.Ended() == 3; }, 6000));
    std::vector<std::string> const oOutcomes = m_oClient.Outcomes();
    EXPECT_EQ(oOutcomes[1], "nak 1 d=" + std::to_string(0x04020008));
    EXPECT_EQ(oOutcomes[3], "timeout 2");
    EXPECT_EQ(oOutcomes[5], "response 3 d=8");
    EXPECT_EQ(m_oClient.m_iOffWorker, 0);
}

TEST_F(QueuedAdapter, BusyProxyIsRetriedThenReported)
{
    // The event processor holds the proxy's lock for 700 ms while handling a notification.
    m_oClient.m_iHoldMilliseconds = 700;
    CTestNotification oNotification(4, 250, 1);
    m_poSocket->Deliver(Serialise(oNotification));
    ASSERT_TRUE(WaitFor([&] { return m_oLog.Has("D", "[CInterfaceProxy::IngressEvent] interface <4> received message."); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(Queue(1, ESCRIPT_RESPOND, 1, 5, 0));   // no retries: reported at once
    ASSERT_TRUE(Queue(2, ESCRIPT_RESPOND, 2, 5, 10));  // retried until the lock is free
    ASSERT_TRUE(WaitFor([&] { return m_oClient.Ended() == 2; }));
    std::vector<std::string> const oOutcomes = m_oClient.Outcomes();
    EXPECT_NE(std::find(oOutcomes.begin(), oOutcomes.end(), "failed 1 e=21"), oOutcomes.end());
    EXPECT_NE(std::find(oOutcomes.begin(), oOutcomes.end(), "response 2 d=3"), oOutcomes.end());
    EXPECT_GE(m_oLog.Count("W", "failed to transmit message id (2); scheduling retry."), 1u);
    EXPECT_EQ(m_oLog.Count("W", "failed to transmit message id (1) - no more retries."), 1u);
}

TEST_F(QueuedAdapter, RetriesRunOutAndStalledRequestsArePurged)
{
    m_oClient.m_iHoldMilliseconds = 2000;
    CTestNotification oNotification(4, 250, 1);
    m_poSocket->Deliver(Serialise(oNotification));
    ASSERT_TRUE(WaitFor([&] { return m_oLog.Has("D", "[CInterfaceProxy::IngressEvent] interface <4> received message."); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Two retries are spent in about 400 ms: then the refusal is reported.
    ASSERT_TRUE(Queue(1, ESCRIPT_RESPOND, 1, 5, 2));
    ASSERT_TRUE(WaitFor([&] { return m_oClient.Ended() == 1; }));
    EXPECT_EQ(m_oClient.Outcomes()[0], "failed 1 e=21");
    EXPECT_EQ(m_oLog.Count("W", "failed to transmit message id (1); scheduling retry."), 2u);
    // Plenty of retries, but a queued timeout of 1 s: purged as stalled before the lock is free.
    ASSERT_TRUE(Queue(2, ESCRIPT_RESPOND, 2, 1, 100));
    ASSERT_TRUE(WaitFor([&] { return m_oClient.Ended() == 2; }));
    EXPECT_EQ(m_oClient.Outcomes()[1], "timeout 2");
    EXPECT_TRUE(m_oLog.Has("W", "request has been queued too long; request timeout (1000), queued timeout (1000)"));
}

TEST_F(QueuedAdapter, NotificationsServerEventsAndFailingHooks)
{
    m_oClient.m_iThrowOnResponses = 1;
    ASSERT_TRUE(Queue(1, ESCRIPT_RESPOND, 1));
    ASSERT_TRUE(WaitFor([&] { return m_oClient.Ended() == 1; }));
    // The hook records its outcome before it throws: the worker's line follows.
    EXPECT_TRUE(WaitFor([&] { return m_oLog.Has("C", "client hook failure"); }));
    // The worker goes on after a hook threw.
    ASSERT_TRUE(Queue(2, ESCRIPT_RESPOND, 2));
    ASSERT_TRUE(WaitFor([&] { return m_oClient.Ended() == 2; }));

    CTestNotification oNotification(4, 251, 0x00020003);
    m_poSocket->Deliver(Serialise(oNotification));
    ASSERT_TRUE(WaitFor([&] { return m_oClient.Count("notification") == 1; }));
    EXPECT_EQ(m_oClient.Outcomes().back(), "notification 251 d=" + std::to_string(0x00020003));

    // A server change releases the request awaiting its answer and is reported after.
    ASSERT_TRUE(Queue(3, ESCRIPT_IGNORE, 0, 30));
    ASSERT_TRUE(WaitFor([&] { return m_oClient.Count("transmitted 3") == 1; }));
    m_poSocket->OnServerHostChange();
    ASSERT_TRUE(WaitFor([&] { return m_oClient.Count("server change") == 1; }));
    EXPECT_EQ(m_oClient.GetState(), CInterfaceProxy::ESTATE_READY_TO_SEND);
    ASSERT_TRUE(Queue(4, ESCRIPT_RESPOND, 4));
    ASSERT_TRUE(WaitFor([&] { return m_oClient.Count("response 4") == 1; }));
    m_poSocket->Disconnect();
    ASSERT_TRUE(WaitFor([&] { return m_oClient.Count("server disconnect") == 1; }));
    EXPECT_EQ(m_oClient.Count("timeout"), 0u);
    EXPECT_EQ(m_oClient.m_iOffWorker, 0);
}

TEST_F(QueuedAdapter, AnswerForADroppedRequestReachesNoHook)
{
    ASSERT_TRUE(Queue(1, ESCRIPT_IGNORE, 0, 1));
    ASSERT_TRUE(WaitFor([&] { return m_oClient.Ended() == 1; }, 4000));
    // The late answer: the proxy refuses it (ready), and even handed to the adapter it matches nothing.
    CTestResponse oLate(4, 1, 0);
    oLate.SetMessageNumber(1);
    m_oClient.QueueRxEvent(CRxEvent(oLate, 0));
    m_oClient.QueueRxEvent(CRxEvent(static_cast<CRxEvent::ERxEventType>(6), 0));
    m_oClient.QueueRxEvent(CRxEvent(CRxEvent::ERXEVENT_TIMEOUT, 0));
    ASSERT_TRUE(WaitFor([&] { return m_oLog.Has("W", "ProcessTimeout] (Test Client"); }));
    EXPECT_TRUE(m_oLog.Has("W", "failed to locate request for message ID (1) and message number (1)."));
    EXPECT_TRUE(m_oLog.Has("W", "ProcessPendingRxEvents (<<UNKNOWN>>)]"));
    EXPECT_TRUE(m_oLog.Has("W", "ignoring because request queue is empty."));
    EXPECT_EQ(m_oClient.Outcomes(), (std::vector<std::string>{"transmitted 1 t=1", "timeout 1"}));
}

TEST(QueuedAdapterConstruction, WaitPeriodAndNameAndRelease)
{
    CRecordingLog oLog;
    CClientMessagingManager oManager(new CScriptedSocket(oLog), oLog);
    struct SCase
    {
        unsigned long ulSeconds, ulNanoseconds, ulExpectedNanoseconds;
    };
    SCase const aoCases[] = {{0, 0, 200000000}, {0, 200000000, 200000000}, {0, 200000001, 200000001}, {1, 0, 0}};
    for (SCase const& roCase : aoCases)
    {
        CTestClient<4> oClient(oManager, oLog, roCase.ulSeconds, roCase.ulNanoseconds);
        EXPECT_EQ(oClient.GetWaitSeconds(), roCase.ulSeconds);
        EXPECT_EQ(oClient.GetWaitNanoseconds(), roCase.ulExpectedNanoseconds);
        EXPECT_EQ(oClient.GetAdapterName().compare(0, 15, "Test Client (0x"), 0);
    }

    // Requests still queued when the client goes are released with their messages.
    int iDestroyed = 0;
    struct CCounted : CTestRequest
    {
        CCounted(int& ri) : CTestRequest(4, 1), m_ri(ri) {}
        ~CCounted() override { ++m_ri; }
        int& m_ri;
    };
    {
        CTestClient<4> oClient(oManager, oLog);
        EXPECT_TRUE(oClient.QueueRequest(new CCounted(iDestroyed), 5, 0, 0));
        EXPECT_TRUE(oClient.QueueRequest(new CCounted(iDestroyed), 5, 0, 0));
        EXPECT_FALSE(oClient.QueueRequest(nullptr, 5, 0, 0));
        EXPECT_TRUE(oLog.Has("C", "poRequest (00000000) is null."));
    }
    EXPECT_EQ(iDestroyed, 2);
}

TEST(QueuedAdapterShutdown, ClientDestroyedWithAResponseTimeoutArmed)
{
    CRecordingLog oLog;
    CScriptedSocket* poSocket = new CScriptedSocket(oLog);
    CClientMessagingManager oManager(poSocket, oLog);
    {
        CTestClient<4> oClient(oManager, oLog);
        oClient.StartWorker();
        EXPECT_TRUE(oClient.QueueRequest(new CTestRequest(4, 1, Value(ESCRIPT_IGNORE, 0)), 1, 0, 0));
        ASSERT_TRUE(WaitFor([&] { return oClient.Count("transmitted") == 1; }));
    }
    // The armed alarm comes due after the client is gone: nothing is called.
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    EXPECT_FALSE(oLog.Has("W", "[CInterfaceProxy::TimeoutEvent]"));
}

TEST_F(QueuedAdapter, AnswerForAnEntryBehindTheHeadPurgesTheEntriesAhead)
{
    ASSERT_TRUE(Queue(1, ESCRIPT_IGNORE, 0, 30));
    ASSERT_TRUE(WaitFor([&] { return m_oClient.Count("transmitted 1") == 1; }));
    ASSERT_TRUE(Queue(9, ESCRIPT_RESPOND, 0));
    ASSERT_TRUE(Queue(10, ESCRIPT_RESPOND, 0));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // An entry never sent carries message number 0, which an answer may also carry.
    CTestResponse oAnswer(4, 9, 0);
    oAnswer.SetMessageNumber(0);
    m_oClient.QueueRxEvent(CRxEvent(oAnswer, 5));
    ASSERT_TRUE(WaitFor([&] { return m_oClient.Count("response 9") == 1; }));
    EXPECT_TRUE(m_oLog.Has("W", "ProcessResponse] (Test Client"));
    EXPECT_TRUE(m_oLog.Has("W", "purging request for message ID (1) and message number (1)."));
    EXPECT_EQ(m_oClient.Count("timeout 1"), 0u);
    EXPECT_EQ(m_oClient.Outcomes()[1], "response 9 d=5");
}

TEST(QueuedAdapterTimeouts, QueuedTimeoutsAddUpTheTimeoutsAhead)
{
    CRecordingLog oLog(false);
    CScriptedSocket* poSocket = new CScriptedSocket(oLog);
    CClientMessagingManager oManager(poSocket, oLog);
    CTestClient<4> oClient(oManager, oLog);
    // The event processor holds the proxy's lock for 3.5 s: every send meanwhile is refused as busy.
    oClient.m_iHoldMilliseconds = 3500;
    CTestNotification oNotification(4, 250, 1);
    poSocket->Deliver(Serialise(oNotification));
    ASSERT_TRUE(WaitFor([&] { return oClient.m_iNotificationsEntered == 1; }));
    // Queued together before the worker runs: they join the queue in one pass.
    for (uint8_t ucID = 1; ucID <= 3; ++ucID)
        ASSERT_TRUE(oClient.QueueRequest(new CTestRequest(4, ucID, Value(ESCRIPT_RESPOND, 0)), 1, 1000, 0));
    oClient.StartWorker();
    ASSERT_TRUE(WaitFor([&] { return oClient.Ended() == 3; }, 8000));
    EXPECT_EQ(oClient.Outcomes(), (std::vector<std::string>{"timeout 1", "timeout 2", "timeout 3"}));
    EXPECT_TRUE(oLog.Has("W", "message id (1) message number (0), request has been queued too long; request timeout (1000), queued timeout (1000)"));
    EXPECT_TRUE(oLog.Has("W", "message id (2) message number (0), request has been queued too long; request timeout (1000), queued timeout (2000)"));
    EXPECT_TRUE(oLog.Has("W", "message id (3) message number (0), request has been queued too long; request timeout (1000), queued timeout (3000)"));
}

TEST(QueuedAdapterShutdown, ClientDestroyedWhileTheWorkerIsSending)
{
    CRecordingLog oLog;
    CScriptedSocket* poSocket = new CScriptedSocket(oLog);
    CClientMessagingManager oManager(poSocket, oLog);
    std::atomic<bool> bSending{false};
    // The transport takes its time, as the stream's synchronous send does until it is acknowledged.
    poSocket->SetService([&](CScriptedSocket&, std::string const&) {
        bSending = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    });
    {
        CTestClient<4> oClient(oManager, oLog);
        oClient.StartWorker();
        EXPECT_TRUE(oClient.QueueRequest(new CTestRequest(4, 1, Value(ESCRIPT_IGNORE, 0)), 1, 0, 0));
        ASSERT_TRUE(WaitFor([&] { return bSending.load(); }));
        // Destroyed while its worker is inside the send that arms the response alarm.
    }
    // That alarm must not outlive the client: nothing is called when it would have come due.
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    EXPECT_FALSE(oLog.Has("W", "[CInterfaceProxy::TimeoutEvent]"));
    EXPECT_FALSE(oLog.Has("I", "[CInterfaceProxy::TimeoutEvent]"));
}

TEST_F(QueuedAdapter, HeadAwaitingTooLongIsDroppedByTheBackstop)
{
    // No timeout record reaches the worker: after 1.5 x the timeout the head is dropped all the same.
    m_oClient.m_bDropTimeouts = true;
    ASSERT_TRUE(Queue(1, ESCRIPT_IGNORE, 0, 1));
    ASSERT_TRUE(Queue(2, ESCRIPT_RESPOND, 2));
    ASSERT_TRUE(WaitFor([&] { return m_oClient.Ended() == 2; }, 5000));
    EXPECT_EQ(m_oClient.Outcomes(),
              (std::vector<std::string>{"transmitted 1 t=1", "timeout 1", "transmitted 2 t=5", "response 2 d=3"}));
    EXPECT_TRUE(m_oLog.Has("W", "purging request, message id (1) message number (1), queue head as has been "
                                "EREQUEST_STATE_AWAITING_RESPONSE too long; timeout (1000), awaiting response (1"));
    EXPECT_TRUE(m_oLog.Has("I", "ProcessRequestQueue] (Test Client"));
}

TEST_F(QueuedAdapter, TimeoutAboveSixteenBitsReachesTheProxyAsItsLowBits)
{
    // 65,537 s is 1 s to the proxy's alarm, while the adapter keeps the full value.
    ASSERT_TRUE(Queue(1, ESCRIPT_IGNORE, 0, 65537));
    ASSERT_TRUE(WaitFor([&] { return m_oClient.Ended() == 1; }, 4000));
    EXPECT_EQ(m_oClient.Outcomes(), (std::vector<std::string>{"transmitted 1 t=65537", "timeout 1"}));
    EXPECT_TRUE(m_oLog.Has("I", "message id: 1, timeout: 1)."));
    EXPECT_TRUE(m_oLog.Has("I", "message ID (1) timed out; timeout (65537) seconds"));
}
