// The stream on loopback beside plain UDP doing the same transfer:
//  - delivering a 1 MB message (the stream: a synchronous send, all fragments acknowledged, and
//    the reader taking the message; plain UDP: the same 17 datagrams, in a burst and one at a
//    time with a one-byte acknowledgement each),
//  - a 100-byte request and its 100-byte answer.
// Each benchmark uses its own ports in 25900-25949.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "CMulticastStreamClient.h"
#include "CMulticastStreamServer.h"

using namespace MulticastStream;

namespace
{
    size_t const g_uMegabyte = 1 << 20;
    size_t const g_uRequest = 100;
    size_t const g_uFragment = CMulticastStreamHeader::g_ulMaxPayloadSize;

    // Waits for messages announced by the stream thread.
    class CSignal
    {
    public:
        void Post()
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            ++m_iCount;
            m_oCondition.notify_all();
        }
        bool Wait(int iMilliseconds = 10000)
        {
            std::unique_lock<std::mutex> oLock(m_oMutex);
            if (!m_oCondition.wait_for(oLock, std::chrono::milliseconds(iMilliseconds), [&] { return m_iCount > 0; }))
                return false;
            --m_iCount;
            return true;
        }

    private:
        std::mutex m_oMutex;
        std::condition_variable m_oCondition;
        int m_iCount = 0;
    };

    class CBenchServer : public CMulticastStreamServer
    {
    public:
        CBenchServer(unsigned short usTx, unsigned short usRx) : CMulticastStreamServer("127.0.0.1", usTx, "127.0.0.1", usRx, "0.0.0.1", false)
        {
            Start();
        }
        ~CBenchServer() override
        {
            Close();
            Stop();
        }
        void OnPayloadReceived(CIPString const&) override { m_oSignal.Post(); }
        CSignal m_oSignal;
    };

    class CBenchClient : public CMulticastStreamClient
    {
    public:
        CBenchClient(unsigned short usServerRx, unsigned short usClient) : CMulticastStreamClient("127.0.0.1", usServerRx, "127.0.0.1", usClient, "0.0.0.7") {}
        ~CBenchClient() override
        {
            Close();
            Stop();
        }
        void OnPayloadReceived(CIPString const&) override { m_oSignal.Post(); }
        CSignal m_oSignal;
    };

    int UdpSocket(unsigned short usPort, int iReceiveBuffer = 0)
    {
        int const iSocket = socket(AF_INET, SOCK_DGRAM, 0);
        if (iReceiveBuffer > 0)
        {
            setsockopt(iSocket, SOL_SOCKET, SO_RCVBUFFORCE, &iReceiveBuffer, sizeof(iReceiveBuffer));
            setsockopt(iSocket, SOL_SOCKET, SO_RCVBUF, &iReceiveBuffer, sizeof(iReceiveBuffer));
        }
        sockaddr_in oAddress{};
        oAddress.sin_family = AF_INET;
        oAddress.sin_port = htons(usPort);
        oAddress.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(iSocket, reinterpret_cast<sockaddr*>(&oAddress), sizeof(oAddress));
        return iSocket;
    }

    sockaddr_in Loopback(unsigned short usPort)
    {
        sockaddr_in oAddress{};
        oAddress.sin_family = AF_INET;
        oAddress.sin_port = htons(usPort);
        oAddress.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return oAddress;
    }

    bool ReceiveWithin(int iSocket, void* pvBuffer, size_t uSize, int iMilliseconds = 2000)
    {
        pollfd oPoll{iSocket, POLLIN, 0};
        return poll(&oPoll, 1, iMilliseconds) > 0 && recv(iSocket, pvBuffer, uSize, 0) >= 0;
    }
}

static void BM_StreamDeliver1MB(benchmark::State& roState)
{
    CBenchServer oServer(25901, 25900);
    CBenchClient oClient(25900, 25901);
    if (!oClient.Connect("0.0.0.1"))
    {
        roState.SkipWithError("no subscription");
        return;
    }
    std::vector<char> oMessage(g_uMegabyte, 'm');
    std::vector<char> oBuffer(g_uMegabyte);
    for (auto _ : roState)
    {
        if (!oClient.Send(oMessage.data(), static_cast<unsigned int>(oMessage.size()), false) || !oServer.m_oSignal.Wait() ||
            oServer.Recv(oBuffer.data(), static_cast<unsigned int>(oBuffer.size())) != static_cast<int>(g_uMegabyte))
        {
            roState.SkipWithError("message not delivered");
            break;
        }
    }
    roState.SetBytesProcessed(static_cast<int64_t>(roState.iterations() * g_uMegabyte));
}
BENCHMARK(BM_StreamDeliver1MB)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

static void BM_StreamRoundTrip100(benchmark::State& roState)
{
    CBenchServer oServer(25911, 25910);
    CBenchClient oClient(25910, 25911);
    if (!oClient.Connect("0.0.0.1"))
    {
        roState.SkipWithError("no subscription");
        return;
    }
    std::atomic<bool> bRunning(true);
    std::thread oResponder([&] {
        char acBuffer[g_uRequest];
        while (bRunning)
            if (oServer.m_oSignal.Wait(100) && oServer.RecvFrom("0.0.0.7", acBuffer, sizeof(acBuffer)) == static_cast<int>(g_uRequest))
                oServer.Send("0.0.0.7", acBuffer, sizeof(acBuffer), false);
    });
    char acRequest[g_uRequest] = {1};
    char acAnswer[g_uRequest] = {};
    for (auto _ : roState)
    {
        if (!oClient.Send(acRequest, sizeof(acRequest), false) || !oClient.m_oSignal.Wait() || oClient.Recv(acAnswer, sizeof(acAnswer)) != static_cast<int>(g_uRequest))
        {
            roState.SkipWithError("no answer");
            break;
        }
    }
    bRunning = false;
    oResponder.join();
}
BENCHMARK(BM_StreamRoundTrip100)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

static void BM_PlainUdpDeliver1MB_Burst(benchmark::State& roState)
{
    int const iReceiver = UdpSocket(25920, 8 << 20);
    int const iSender = UdpSocket(25921);
    sockaddr_in const oTo = Loopback(25920);
    std::vector<char> oMessage(g_uMegabyte, 'm');
    std::vector<char> oBuffer(g_uMegabyte);
    for (auto _ : roState)
    {
        for (size_t uOffset = 0; uOffset < g_uMegabyte; uOffset += g_uFragment)
            sendto(iSender, oMessage.data() + uOffset, std::min(g_uFragment, g_uMegabyte - uOffset), 0, reinterpret_cast<sockaddr const*>(&oTo), sizeof(oTo));
        bool bAll = true;
        for (size_t uOffset = 0; uOffset < g_uMegabyte && bAll; uOffset += g_uFragment)
            bAll = ReceiveWithin(iReceiver, oBuffer.data() + uOffset, std::min(g_uFragment, g_uMegabyte - uOffset));
        if (!bAll)
        {
            roState.SkipWithError("datagram lost");
            break;
        }
    }
    roState.SetBytesProcessed(static_cast<int64_t>(roState.iterations() * g_uMegabyte));
    close(iReceiver);
    close(iSender);
}
BENCHMARK(BM_PlainUdpDeliver1MB_Burst)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

static void BM_PlainUdpDeliver1MB_StopAndWait(benchmark::State& roState)
{
    int const iReceiver = UdpSocket(25930);
    int const iSender = UdpSocket(25931);
    sockaddr_in const oTo = Loopback(25930);
    sockaddr_in const oBack = Loopback(25931);
    std::atomic<bool> bRunning(true);
    std::thread oAcknowledger([&] {
        std::vector<char> oBuffer(g_uFragment);
        while (bRunning)
            if (ReceiveWithin(iReceiver, oBuffer.data(), oBuffer.size(), 100))
                sendto(iReceiver, "a", 1, 0, reinterpret_cast<sockaddr const*>(&oBack), sizeof(oBack));
    });
    std::vector<char> oMessage(g_uMegabyte, 'm');
    for (auto _ : roState)
    {
        bool bAll = true;
        for (size_t uOffset = 0; uOffset < g_uMegabyte && bAll; uOffset += g_uFragment)
        {
            sendto(iSender, oMessage.data() + uOffset, std::min(g_uFragment, g_uMegabyte - uOffset), 0, reinterpret_cast<sockaddr const*>(&oTo), sizeof(oTo));
            char cACK;
            bAll = ReceiveWithin(iSender, &cACK, 1);
        }
        if (!bAll)
        {
            roState.SkipWithError("datagram lost");
            break;
        }
    }
    roState.SetBytesProcessed(static_cast<int64_t>(roState.iterations() * g_uMegabyte));
    bRunning = false;
    oAcknowledger.join();
    close(iReceiver);
    close(iSender);
}
BENCHMARK(BM_PlainUdpDeliver1MB_StopAndWait)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

static void BM_PlainUdpRoundTrip100(benchmark::State& roState)
{
    int const iServer = UdpSocket(25940);
    int const iClient = UdpSocket(25941);
    sockaddr_in const oTo = Loopback(25940);
    sockaddr_in const oBack = Loopback(25941);
    std::atomic<bool> bRunning(true);
    std::thread oResponder([&] {
        char acBuffer[g_uRequest];
        while (bRunning)
            if (ReceiveWithin(iServer, acBuffer, sizeof(acBuffer), 100))
                sendto(iServer, acBuffer, sizeof(acBuffer), 0, reinterpret_cast<sockaddr const*>(&oBack), sizeof(oBack));
    });
    char acRequest[g_uRequest] = {1};
    char acAnswer[g_uRequest];
    for (auto _ : roState)
    {
        sendto(iClient, acRequest, sizeof(acRequest), 0, reinterpret_cast<sockaddr const*>(&oTo), sizeof(oTo));
        if (!ReceiveWithin(iClient, acAnswer, sizeof(acAnswer)))
        {
            roState.SkipWithError("no answer");
            break;
        }
    }
    bRunning = false;
    oResponder.join();
    close(iServer);
    close(iClient);
}
BENCHMARK(BM_PlainUdpRoundTrip100)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

BENCHMARK_MAIN();
