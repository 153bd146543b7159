// Both ends of the stream on loopback: a server in a process of its own (MulticastStreamPeer), the
// client in the test, a relay between them that loses and repeats datagrams, server loss and
// restart, and forged packets.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <random>

#include "CMulticastStreamClient.h"
#include "StreamTestSupport.h"

using namespace MulticastStream;
using StreamTest::CRawSocket;
using StreamTest::CScopedLog;
using StreamTest::PortBlock;
using StreamTest::WaitFor;

namespace
{
    // The server process: started with its ports and virtual IP, ended by closing its input or by
    // a kill that gives it no chance to say goodbye.
    class CPeerProcess
    {
    public:
        CPeerProcess(unsigned short usTxPort, unsigned short usRxPort, char const* pszVIP) { Start(usTxPort, usRxPort, pszVIP); }
        ~CPeerProcess() { Stop(); }

        void Start(unsigned short usTxPort, unsigned short usRxPort, char const* pszVIP)
        {
            int aiIn[2], aiOut[2];
            ASSERT_EQ(0, pipe(aiIn));
            ASSERT_EQ(0, pipe(aiOut));
            m_iPid = fork();
            ASSERT_GE(m_iPid, 0);
            if (m_iPid == 0)
            {
                dup2(aiIn[0], STDIN_FILENO);
                dup2(aiOut[1], STDOUT_FILENO);
                close(aiIn[1]);
                close(aiOut[0]);
                std::string const strTx = std::to_string(usTxPort), strRx = std::to_string(usRxPort);
                execl(STREAM_PEER_PATH, STREAM_PEER_PATH, strTx.c_str(), strRx.c_str(), pszVIP, static_cast<char*>(nullptr));
                _exit(127);
            }
            close(aiIn[0]);
            close(aiOut[1]);
            m_iInput = aiIn[1];
            char acReady[6] = {};
            ASSERT_EQ(6, read(aiOut[0], acReady, 6)) << "the peer did not start";
            close(aiOut[0]);
        }

        void Kill()
        {
            if (m_iPid <= 0)
                return;
            kill(m_iPid, SIGKILL);
            waitpid(m_iPid, nullptr, 0);
            close(m_iInput);
            m_iPid = -1;
        }

        void Stop()
        {
            if (m_iPid <= 0)
                return;
            close(m_iInput);
            int iStatus = 0;
            for (int i = 0; i < 100 && waitpid(m_iPid, &iStatus, WNOHANG) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (waitpid(m_iPid, &iStatus, WNOHANG) == 0)
            {
                kill(m_iPid, SIGKILL);
                waitpid(m_iPid, nullptr, 0);
            }
            m_iPid = -1;
        }

    private:
        pid_t m_iPid = -1;
        int m_iInput = -1;
    };

    // A client that counts its notifications.
    class CTestClient : public CMulticastStreamClient
    {
    public:
        CTestClient(unsigned short usServerRxPort, unsigned short usClientPort, char const* pszVIP = "0.0.0.7")
            : CMulticastStreamClient("127.0.0.1", usServerRxPort, "127.0.0.1", usClientPort, pszVIP)
        {
        }
        ~CTestClient() override
        {
            Close();
            Stop();
        }
        void OnPayloadReceived(CIPString const&) override { ++m_iPayloads; }
        void OnRemoteDisconnect() override
        {
            ++m_iDisconnects;
            m_oDisconnectTime = std::chrono::steady_clock::now();
        }
        std::atomic<int> m_iPayloads{0};
        std::atomic<int> m_iDisconnects{0};
        std::chrono::steady_clock::time_point m_oDisconnectTime;
    };

    // Forwards datagrams between the client and the server, losing and repeating some of them.
    class CLossyRelay
    {
    public:
        CLossyRelay(unsigned short usClientSide, unsigned short usServerRx, unsigned short usServerSide, unsigned short usClientPort, double dLoss)
            : m_oClientSide(usClientSide), m_oServerSide(usServerSide), m_usServerRx(usServerRx), m_usClientPort(usClientPort), m_dLoss(dLoss)
        {
            m_oThread = std::thread([this] { Run(); });
        }
        ~CLossyRelay()
        {
            m_bRunning = false;
            m_oThread.join();
        }
        std::atomic<int> m_iForwarded{0}, m_iDropped{0}, m_iDuplicated{0};

    private:
        void Run()
        {
            std::mt19937 oRandom(20261217);
            std::uniform_real_distribution<double> oDraw(0.0, 1.0);
            // Bounded: the relay stops with its test, and after two minutes at the latest.
            auto const oEnd = std::chrono::steady_clock::now() + std::chrono::minutes(2);
            while (m_bRunning && std::chrono::steady_clock::now() < oEnd)
            {
                pollfd aoPoll[2] = {{m_oClientSide.Handle(), POLLIN, 0}, {m_oServerSide.Handle(), POLLIN, 0}};
                if (poll(aoPoll, 2, 20) <= 0)
                    continue;
                for (int i = 0; i < 2; ++i)
                {
                    if (!(aoPoll[i].revents & POLLIN))
                        continue;
                    CRawSocket& roFrom = i == 0 ? m_oClientSide : m_oServerSide;
                    CRawSocket& roTo = i == 0 ? m_oServerSide : m_oClientSide;
                    std::vector<unsigned char> const oData = roFrom.Receive(0);
                    if (oData.empty())
                        continue;
                    double const dDraw = oDraw(oRandom);
                    if (dDraw < m_dLoss)
                    {
                        ++m_iDropped;
                        continue;
                    }
                    int const iCopies = dDraw > 1.0 - m_dLoss ? 2 : 1;
                    m_iDuplicated += iCopies - 1;
                    for (int c = 0; c < iCopies; ++c)
                        roTo.SendTo(i == 0 ? m_usServerRx : m_usClientPort, oData.data(), oData.size());
                    ++m_iForwarded;
                }
            }
        }

        CRawSocket m_oClientSide;
        CRawSocket m_oServerSide;
        unsigned short m_usServerRx;
        unsigned short m_usClientPort;
        double m_dLoss;
        std::atomic<bool> m_bRunning{true};
        std::thread m_oThread;
    };

    std::vector<char> MakeMessage(size_t uSize, unsigned uSeed)
    {
        std::vector<char> oMessage(uSize);
        std::mt19937 oRandom(uSeed);
        for (char& rcByte : oMessage)
            rcByte = static_cast<char>(oRandom());
        oMessage[0] = static_cast<char>(uSize >> 24);
        oMessage[1] = static_cast<char>(uSize >> 16);
        oMessage[2] = static_cast<char>(uSize >> 8);
        oMessage[3] = static_cast<char>(uSize);
        return oMessage;
    }

    // Reads the next whole message, sizing the buffer from what is waiting.
    std::vector<char> ReadMessage(CMulticastStreamClient& roClient, int iMilliseconds)
    {
        if (!WaitFor([&] { return roClient.GetNextMessageSize() > 0; }, iMilliseconds))
            return {};
        std::vector<char> oBuffer(roClient.GetNextMessageSize());
        int const iRead = roClient.Recv(oBuffer.data(), static_cast<unsigned int>(oBuffer.size()));
        oBuffer.resize(iRead > 0 ? static_cast<size_t>(iRead) : 0);
        return oBuffer;
    }
}

TEST(EndToEnd, OneMegabyteDeliveredOnceThroughALossyRelay)
{
    unsigned short const usBase = PortBlock(10);
    unsigned short const usClientSide = usBase, usServerRx = usBase + 1, usServerSide = usBase + 2, usClient = usBase + 3;
    CLossyRelay oRelay(usClientSide, usServerRx, usServerSide, usClient, 0.05);
    CPeerProcess oServer(usServerSide, usServerRx, "0.0.0.1");
    CTestClient oClient(usClientSide, usClient);
    ASSERT_TRUE(oClient.Connect("0.0.0.1"));

    // Keep-alives keep the subscription through the relay.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    EXPECT_TRUE(oClient.IsConnected());

    std::vector<char> oMessage = MakeMessage(1 << 20, 1);
    ASSERT_TRUE(oClient.Send(oMessage.data(), static_cast<unsigned int>(oMessage.size()), false));
    std::vector<char> const oEcho = ReadMessage(oClient, 20000);
    ASSERT_EQ(oMessage.size(), oEcho.size());
    EXPECT_TRUE(oMessage == oEcho);

    // Repeated and resent fragments deliver nothing more.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(0u, oClient.GetNextMessageSize());
    EXPECT_EQ(1, oClient.m_iPayloads.load());
    EXPECT_GT(oRelay.m_iDropped.load(), 0);
    EXPECT_GT(oRelay.m_iDuplicated.load(), 0);
    EXPECT_TRUE(oClient.IsConnected());
}

TEST(EndToEnd, ServerLossNoticedAndReconnectionAfterRestart)
{
    unsigned short const usBase = PortBlock(11);
    unsigned short const usServerRx = usBase, usClient = usBase + 1;
    CPeerProcess oServer(usClient, usServerRx, "0.0.0.1");
    CTestClient oClient(usServerRx, usClient);
    ASSERT_TRUE(oClient.Connect("0.0.0.1"));
    std::vector<char> oRequest = MakeMessage(100, 2);
    ASSERT_TRUE(oClient.Send(oRequest.data(), 100, false));
    EXPECT_EQ(oRequest, ReadMessage(oClient, 2000));

    // The server dies without a word: four seconds without a keep-alive end the connection.
    oServer.Kill();
    auto const oKilled = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitFor([&] { return oClient.m_iDisconnects.load() > 0; }, 8000));
    double const dSeconds = std::chrono::duration<double>(oClient.m_oDisconnectTime - oKilled).count();
    EXPECT_GE(dSeconds, 2.0);
    EXPECT_LE(dSeconds, 6.0);
    EXPECT_FALSE(oClient.IsConnected());
    EXPECT_EQ(CMulticastStreamClient::ECONNECTION_STATE_NOT_CONNECTED, oClient.GetConnectionState());
    EXPECT_FALSE(oClient.Send(oRequest.data(), 100, false));
    EXPECT_EQ(1u, oClient.GetLastError());

    // A new server process on the same ports takes the client back; its numbering starts anew.
    oServer.Start(usClient, usServerRx, "0.0.0.1");
    ASSERT_TRUE(oClient.Connect("0.0.0.1"));
    std::vector<char> oSecond = MakeMessage(100, 3);
    ASSERT_TRUE(oClient.Send(oSecond.data(), 100, false));
    EXPECT_EQ(oSecond, ReadMessage(oClient, 2000));
    EXPECT_EQ(1, oClient.m_iDisconnects.load());
}

TEST(EndToEnd, ForgedFragmentsFromAnotherPortAreDropped)
{
    CScopedLog oLog;
    unsigned short const usBase = PortBlock(12);
    unsigned short const usServerRx = usBase, usClient = usBase + 1, usForger = usBase + 2;
    CPeerProcess oServer(usClient, usServerRx, "0.0.0.1");
    CTestClient oClient(usServerRx, usClient);
    ASSERT_TRUE(oClient.Connect("0.0.0.1"));
    CRawSocket oForger(usForger);
    ASSERT_TRUE(oForger.IsBound());

    // To the client, claiming to be the server; to the server, claiming to be the client.
    std::vector<char> const oPayload = MakeMessage(16, 4);
    auto Forge = [&](char const* pszSource, char const* pszDestination, uint32_t ulType) {
        std::vector<unsigned char> oPacket(44 + oPayload.size());
        CMulticastStreamHeader(oPacket.size(), ulType, 77, oPayload.size(), 1, 1, CIPAddressOctets(pszSource), CIPAddressOctets(pszDestination))
            .WriteTo(oPacket.data());
        std::memcpy(oPacket.data() + 44, oPayload.data(), oPayload.size());
        return oPacket;
    };
    std::vector<unsigned char> const oToClient = Forge("0.0.0.1", "0.0.0.7", EPACKET_TYPE_MESSAGE_FRAGMENT);
    std::vector<unsigned char> const oToServer = Forge("0.0.0.7", "0.0.0.1", EPACKET_TYPE_MESSAGE_FRAGMENT);
    // The same with a header version the stream does not speak: a peer would get a NAK, a
    // stranger gets nothing.
    std::vector<unsigned char> oVersion2 = Forge("0.0.0.1", "0.0.0.7", EPACKET_TYPE_MESSAGE_FRAGMENT);
    oVersion2[7] = 2;
    ASSERT_TRUE(oForger.SendTo(usClient, oToClient.data(), oToClient.size()));
    ASSERT_TRUE(oForger.SendTo(usServerRx, oToServer.data(), oToServer.size()));
    ASSERT_TRUE(oForger.SendTo(usClient, oVersion2.data(), oVersion2.size()));
    // Neither answers the forger, and nothing reaches the client (a message the server took would
    // come back to it as an echo).
    EXPECT_TRUE(oForger.Receive(700).empty());
    EXPECT_EQ(0u, oClient.GetNextMessageSize());
    EXPECT_EQ(0, oClient.m_iPayloads.load());
    EXPECT_TRUE(oLog.m_oLog.Has("W", "dropping packet of type (9) from a sender that is not a peer of this stream"));

    // Forged answers are dropped the same way, and the real exchange still works.
    CMulticastStreamHeader const oForgedACK(44, EPACKET_TYPE_MESSAGE_FRAGMENT_ACK, 1, 0, 1, 1, CIPAddressOctets("0.0.0.1"), CIPAddressOctets("0.0.0.7"));
    ASSERT_TRUE(oForger.SendTo(usClient, oForgedACK.GetBytes(), 44));
    EXPECT_TRUE(WaitFor([&] { return oLog.m_oLog.Has("W", "dropping packet of type (10) from a sender"); }, 2000));
    std::vector<char> oRequest = MakeMessage(100, 5);
    ASSERT_TRUE(oClient.Send(oRequest.data(), 100, false));
    EXPECT_EQ(oRequest, ReadMessage(oClient, 2000));
    EXPECT_TRUE(oClient.IsConnected());
}
