// Several queued clients against a scripted service that answers from a thread of its own, with
// producers on many threads, notifications that hold the proxies' locks, NAKs, timeouts and
// clients that come and go while traffic flows. Built for the thread sanitizer: any data race or
// lock-order inversion fails the run.
#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <random>
#include <thread>

#include "AdapterTestSupport.h"
#include "ProxyTestSupport.h"

using namespace Messaging;
using namespace MessagingTest;

namespace
{
    // Answers requests in the order they came, each after a short random delay, from its own
    // thread; after every fourth response it also sends a notification of the same interface.
    class CAsyncService
    {
    public:
        explicit CAsyncService(CScriptedSocket& roSocket) : m_roSocket(roSocket), m_oThread([this] { Serve(); })
        {
            m_roSocket.SetService([this](CScriptedSocket&, std::string const& roBytes) {
                std::lock_guard<std::mutex> oLock(m_oMutex);
                m_oPending.push_back(roBytes);
                m_oCondition.notify_one();
            });
        }
        ~CAsyncService()
        {
            m_roSocket.SetService(nullptr);
            {
                std::lock_guard<std::mutex> oLock(m_oMutex);
                m_bStop = true;
                m_oCondition.notify_one();
            }
            m_oThread.join();
        }

    private:
        void Serve()
        {
            std::mt19937 oRandom(12345);
            unsigned long ulResponses = 0;
            for (;;)
            {
                std::string strRequest;
                {
                    std::unique_lock<std::mutex> oLock(m_oMutex);
                    m_oCondition.wait(oLock, [&] { return m_bStop || !m_oPending.empty(); });
                    if (m_bStop)
                        return;
                    strRequest = m_oPending.front();
                    m_oPending.pop_front();
                }
                std::this_thread::sleep_for(std::chrono::microseconds(oRandom() % 1500));
                ScriptedService(m_roSocket, strRequest);
                SHeader const oHeader = ReadHeader(strRequest);
                if (++ulResponses % 4 == 0)
                {
                    CTestNotification oNotification(oHeader.ucInterface, 250, static_cast<uint32_t>(ulResponses));
                    m_roSocket.Deliver(Serialise(oNotification));
                }
            }
        }

        CScriptedSocket& m_roSocket;
        std::mutex m_oMutex;
        std::condition_variable m_oCondition;
        std::deque<std::string> m_oPending;
        bool m_bStop = false;
        std::thread m_oThread;
    };

    template <uint8_t N>
    void Produce(CTestClient<N>& roClient, int iThread, int iRequests, std::atomic<int>& riQueued)
    {
        std::mt19937 oRandom(static_cast<unsigned>(N * 100 + iThread));
        for (int i = 0; i < iRequests; ++i)
        {
            unsigned const uRoll = oRandom() % 100;
            EScript const eScript = uRoll < 85 ? ESCRIPT_RESPOND : (uRoll < 99 ? ESCRIPT_NAK : ESCRIPT_IGNORE);
            uint8_t const ucID = static_cast<uint8_t>(1 + (oRandom() % 90));
            // A timeout of 1 s makes an ignored request time out through the alarm thread.
            unsigned long const ulTimeout = eScript == ESCRIPT_IGNORE ? 1 : 10;
            if (roClient.QueueRequest(new CTestRequest(N, ucID, Value(eScript, static_cast<uint32_t>(i))), ulTimeout, 200, 0))
                ++riQueued;
            if (i % 8 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

TEST(MessagingSoak, SeveralQueuedClientsAgainstAScriptedService)
{
    CRecordingLog oLog(false);
    CScriptedSocket* poSocket = new CScriptedSocket(oLog);
    CClientMessagingManager oManager(poSocket, oLog);
    CAsyncService oService(*poSocket);

    CTestClient<1> oClient1(oManager, oLog);
    CTestClient<4> oClient4(oManager, oLog);
    CTestClient<5> oClient5(oManager, oLog);
    CTestClient<16> oClient16(oManager, oLog, 1, 0);
    oClient4.m_iHoldMilliseconds = 2;
    oClient16.m_iHoldMilliseconds = 1;
    oClient1.StartWorker();
    oClient4.StartWorker();
    oClient5.StartWorker();
    oClient16.StartWorker();

    std::atomic<int> iQueued1{0}, iQueued4{0}, iQueued5{0}, iQueued16{0};
    std::atomic<bool> bChurn{true};
    // A client that comes and goes while the others work: its proxy registers, sends, has its
    // timeout armed, and is destroyed with requests queued and a handler possibly running.
    std::thread oChurn([&] {
        for (int i = 0; i < 6 && bChurn; ++i)
        {
            CTestClient<17> oTransient(oManager, oLog);
            oTransient.StartWorker();
            oTransient.QueueRequest(new CTestRequest(17, 1, Value(ESCRIPT_IGNORE, 0)), 1, 0, 0);
            oTransient.QueueRequest(new CTestRequest(17, 2, Value(ESCRIPT_RESPOND, 0)), 1, 0, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(150 + 100 * (i % 3)));
        }
    });

    std::vector<std::thread> oProducers;
    int const iRequests = 40;
    for (int t = 0; t < 3; ++t)
    {
        oProducers.emplace_back([&, t] { Produce(oClient1, t, iRequests, iQueued1); });
        oProducers.emplace_back([&, t] { Produce(oClient4, t, iRequests, iQueued4); });
        oProducers.emplace_back([&, t] { Produce(oClient5, t, iRequests, iQueued5); });
        oProducers.emplace_back([&, t] { Produce(oClient16, t, iRequests, iQueued16); });
    }
    for (std::thread& roThread : oProducers)
        roThread.join();

    // Every queued request ends exactly once: answered, refused, NAKed or timed out.
    int const iTimeoutMs = 60000;
    EXPECT_TRUE(WaitFor([&] { return oClient1.Ended() == static_cast<size_t>(iQueued1.load()); }, iTimeoutMs));
    EXPECT_TRUE(WaitFor([&] { return oClient4.Ended() == static_cast<size_t>(iQueued4.load()); }, iTimeoutMs));
    EXPECT_TRUE(WaitFor([&] { return oClient5.Ended() == static_cast<size_t>(iQueued5.load()); }, iTimeoutMs));
    EXPECT_TRUE(WaitFor([&] { return oClient16.Ended() == static_cast<size_t>(iQueued16.load()); }, iTimeoutMs));
    bChurn = false;
    oChurn.join();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(oClient1.Ended(), static_cast<size_t>(iQueued1.load()));
    EXPECT_EQ(oClient4.Ended(), static_cast<size_t>(iQueued4.load()));
    EXPECT_GT(oClient4.Count("notification"), 0u);
    EXPECT_EQ(oClient1.m_iOffWorker + oClient4.m_iOffWorker + oClient5.m_iOffWorker + oClient16.m_iOffWorker, 0);
    // Out-of-order answers never reached a hook: each response matched its own request.
    EXPECT_FALSE(oLog.Has("W", "ProcessResponse] (Test Client"));
}
