// One end of the stream against the other end played by hand on a plain UDP socket: the receive
// path's checks and answers, the client's subscription, keep-alives and loss of its server, the
// server's subscribers and their purge, and the reader's extraction rules. The stream's clock is
// injected, so the keep-alive timings need no waiting.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "CMulticastStreamClient.h"
#include "CMulticastStreamServer.h"
#include "Thread.h"
#include "StreamTestSupport.h"

using namespace MulticastStream;
using StreamTest::CFakeClock;
using StreamTest::CRawSocket;
using StreamTest::CScopedLog;
using StreamTest::PortBlock;
using StreamTest::WaitFor;

namespace
{
    class CTestClient : public CMulticastStreamClient
    {
    public:
        CTestClient(unsigned short usServerRxPort, unsigned short usClientPort)
            : CMulticastStreamClient("127.0.0.1", usServerRxPort, "127.0.0.1", usClientPort, "0.0.0.7")
        {
        }
        ~CTestClient() override
        {
            Close();
            Stop();
        }
        void OnPayloadReceived(CIPString const& roSource) override
        {
            m_strThread = CThread::GetThreadName(pthread_self());
            m_strSource = roSource.c_str();
            ++m_iPayloads;
        }
        void OnRemoteDisconnect() override { ++m_iDisconnects; }
        void StopStream() { Stop(); }
        std::atomic<int> m_iPayloads{0};
        std::atomic<int> m_iDisconnects{0};
        std::string m_strThread;
        std::string m_strSource;
    };

    class CTestServer : public CMulticastStreamServer
    {
    public:
        CTestServer(unsigned short usTxPort, unsigned short usRxPort) : CMulticastStreamServer("127.0.0.1", usTxPort, "127.0.0.1", usRxPort, "0.0.0.1", false)
        {
            Start();
        }
        ~CTestServer() override
        {
            Close();
            Stop();
        }
        void OnSubscribed(CIPString const&) override { ++m_iSubscribed; }
        void OnUnsubscribed(CIPString const&) override { ++m_iUnsubscribed; }
        std::atomic<int> m_iSubscribed{0};
        std::atomic<int> m_iUnsubscribed{0};
    };

    std::vector<unsigned char> Packet(uint32_t ulType, char const* pszSource, char const* pszDestination, std::vector<unsigned char> const& roPayload = {},
                                      uint32_t ulID = 0, uint32_t ulVersion = 1)
    {
        std::vector<unsigned char> oPacket(44 + roPayload.size());
        uint32_t const ulMessageSize = ulType == EPACKET_TYPE_MESSAGE_FRAGMENT ? static_cast<uint32_t>(roPayload.size()) : 0;
        CMulticastStreamHeader oHeader(oPacket.size(), ulType, ulID, ulMessageSize, 1, 1, CIPAddressOctets(pszSource), CIPAddressOctets(pszDestination));
        oHeader.SetHeaderVersion(ulVersion);
        oHeader.WriteTo(oPacket.data());
        if (!roPayload.empty())
            std::memcpy(oPacket.data() + 44, roPayload.data(), roPayload.size());
        return oPacket;
    }

    std::vector<unsigned char> KeepAlive(std::vector<char const*> const& roSubscribers, char const* pszSource = "0.0.0.1")
    {
        CKeepAlivePayload oPayload;
        for (char const* pszSubscriber : roSubscribers)
            oPayload.PushSubscriber(CIPAddressOctets(pszSubscriber));
        std::vector<unsigned char> const oBytes(oPayload.GetBytes(), oPayload.GetBytes() + CKeepAlivePayload::g_ulPayloadSize);
        std::vector<unsigned char> oPacket = Packet(EPACKET_TYPE_KEEP_ALIVE, pszSource, "255.255.255.255", oBytes);
        return oPacket;
    }

    CMulticastStreamHeader HeaderOf(std::vector<unsigned char> const& roPacket) { return CMulticastStreamHeader::FromBytes(roPacket.data()); }

    uint32_t NAKCodeOf(std::vector<unsigned char> const& roPacket)
    {
        return roPacket.size() >= 48 ? CNAKPayload::FromBytes(roPacket.data() + 44).GetErrorCode() : 0xFFFFFFFFu;
    }

    // Plays the server for a client: answers its first subscribe request with an ACK.
    void Subscribe(CMulticastStreamClient& roClient, CRawSocket& roServer, unsigned short usClient)
    {
        std::thread oConnect([&] { EXPECT_TRUE(roClient.Connect("0.0.0.1")); });
        std::vector<unsigned char> const oRequest = roServer.ReceiveType(EPACKET_TYPE_SUBSCRIBE_REQUEST, 2000);
        ASSERT_EQ(44u, oRequest.size());
        std::vector<unsigned char> const oACK = Packet(EPACKET_TYPE_SUBSCRIBE_ACK, "0.0.0.1", "0.0.0.7");
        roServer.SendTo(usClient, oACK.data(), oACK.size());
        oConnect.join();
    }
}

TEST(StreamClient, SubscribesOnlyToTheServerItAskedFor)
{
    // A frozen clock: the test's pace cannot make the server look silent.
    CFakeClock oClock(11000, 0);
    CScopedLog oLog;
    unsigned short const usServer = PortBlock(20), usClient = usServer + 1;
    CRawSocket oServer(usServer);
    CTestClient oClient(usServer, usClient);

    EXPECT_FALSE(oClient.Connect("0.0.0.0"));
    EXPECT_EQ(3u, oClient.GetLastError());
    EXPECT_TRUE(oServer.Receive(100).empty());

    std::thread oConnect([&] { EXPECT_TRUE(oClient.Connect("0.0.0.1")); });
    std::vector<unsigned char> oRequest = oServer.ReceiveType(EPACKET_TYPE_SUBSCRIBE_REQUEST, 2000);
    ASSERT_EQ(44u, oRequest.size());
    EXPECT_TRUE(HeaderOf(oRequest).GetSourceVirtualIPAddress() == "0.0.0.7");
    EXPECT_TRUE(HeaderOf(oRequest).GetDestinationVirtualIPAddress() == "0.0.0.1");
    // An ACK from another virtual IP address is discarded; the requests go on.
    std::vector<unsigned char> const oForeignACK = Packet(EPACKET_TYPE_SUBSCRIBE_ACK, "0.0.0.9", "0.0.0.7");
    oServer.SendTo(usClient, oForeignACK.data(), oForeignACK.size());
    oRequest = oServer.ReceiveType(EPACKET_TYPE_SUBSCRIBE_REQUEST, 2000);
    ASSERT_EQ(44u, oRequest.size());
    std::vector<unsigned char> const oACK = Packet(EPACKET_TYPE_SUBSCRIBE_ACK, "0.0.0.1", "0.0.0.7");
    oServer.SendTo(usClient, oACK.data(), oACK.size());
    oConnect.join();
    EXPECT_TRUE(oClient.IsConnected());
    EXPECT_TRUE(oLog.m_oLog.Has("W", "[CMulticastStreamClient::Connect] succeeded with retries"));

    // Connected to the same server: true at once; to another: refused.
    EXPECT_TRUE(oClient.Connect("0.0.0.1"));
    EXPECT_FALSE(oClient.Connect("0.0.0.2"));
    EXPECT_EQ(5u, oClient.GetLastError());

    // Close sends the unsubscribe request to the server's real address and ends on its ACK.
    std::thread oClose([&] { oClient.Close(); });
    std::vector<unsigned char> const oUnsubscribe = oServer.ReceiveType(EPACKET_TYPE_UNSUBSCRIBE_REQUEST, 2000);
    ASSERT_EQ(44u, oUnsubscribe.size());
    std::vector<unsigned char> const oUnACK = Packet(EPACKET_TYPE_UNSUBSCRIBE_ACK, "0.0.0.1", "0.0.0.7");
    oServer.SendTo(usClient, oUnACK.data(), oUnACK.size());
    oClose.join();
    EXPECT_EQ(0u, oClient.GetLastError());
    EXPECT_EQ(CMulticastStreamClient::ECONNECTION_STATE_NOT_CONNECTED, oClient.GetConnectionState());
    char acData[4] = {};
    EXPECT_FALSE(oClient.Send(acData, sizeof(acData), false));
    EXPECT_EQ(1u, oClient.GetLastError());
}

TEST(StreamClient, ReceivePathChecksAndAnswers)
{
    // A frozen clock: the test's pace cannot make the server look silent.
    CFakeClock oClock(12000, 0);
    CScopedLog oLog;
    unsigned short const usServer = PortBlock(21), usClient = usServer + 1;
    CRawSocket oServer(usServer);
    CTestClient oClient(usServer, usClient);
    Subscribe(oClient, oServer, usClient);
    ASSERT_TRUE(oClient.IsConnected());

    // A short datagram is dropped; the next one is handled.
    unsigned char aucShort[30] = {};
    oServer.SendTo(usClient, aucShort, sizeof(aucShort));
    std::vector<unsigned char> const oKeepAlive = KeepAlive({"0.0.0.3", "0.0.0.7"});
    oServer.SendTo(usClient, oKeepAlive.data(), oKeepAlive.size());
    std::vector<unsigned char> const oKeepAliveACK = oServer.Receive(1000);
    ASSERT_EQ(44u, oKeepAliveACK.size());
    EXPECT_EQ(EPACKET_TYPE_KEEP_ALIVE_ACK, HeaderOf(oKeepAliveACK).GetPacketType());
    EXPECT_TRUE(oLog.m_oLog.Has("W", "packet is not complete"));

    // A wrong version is refused with code 1; unknown types, foreign destinations and cleared
    // validity bytes get no answer at all.
    std::vector<unsigned char> oVersion2 = KeepAlive({"0.0.0.7"});
    CMulticastStreamHeader oHeader = HeaderOf(oVersion2);
    oHeader.SetHeaderVersion(2);
    oHeader.WriteTo(oVersion2.data());
    oServer.SendTo(usClient, oVersion2.data(), oVersion2.size());
    std::vector<unsigned char> const oNAK = oServer.Receive(1000);
    ASSERT_EQ(48u, oNAK.size());
    EXPECT_EQ(EPACKET_TYPE_KEEP_ALIVE_NAK, HeaderOf(oNAK).GetPacketType());
    EXPECT_EQ(44u, HeaderOf(oNAK).GetPacketSize());
    EXPECT_EQ(1u, NAKCodeOf(oNAK));
    std::vector<unsigned char> const oType12 = Packet(12, "0.0.0.1", "0.0.0.7");
    std::vector<unsigned char> const oForeign = Packet(EPACKET_TYPE_MESSAGE_FRAGMENT, "0.0.0.1", "0.0.0.9", {1, 2, 3}, 50);
    std::vector<unsigned char> oInvalid = Packet(EPACKET_TYPE_MESSAGE_FRAGMENT, "0.0.0.1", "0.0.0.7", {1, 2, 3}, 51);
    oInvalid[32] = 0;
    for (std::vector<unsigned char> const* poPacket : std::initializer_list<std::vector<unsigned char> const*>{&oType12, &oForeign, &oInvalid})
        oServer.SendTo(usClient, poPacket->data(), poPacket->size());
    EXPECT_TRUE(oServer.Receive(300).empty());
    EXPECT_TRUE(oLog.m_oLog.Has("W", "unknown type (12)"));
    EXPECT_EQ(0u, oClient.GetNextMessageSize());

    // A fragment from the server is acknowledged and announced on the stream thread.
    std::vector<unsigned char> const oFragment = Packet(EPACKET_TYPE_MESSAGE_FRAGMENT, "0.0.0.1", "0.0.0.7", {9, 8, 7, 6}, 60);
    oServer.SendTo(usClient, oFragment.data(), oFragment.size());
    std::vector<unsigned char> const oFragmentACK = oServer.Receive(1000);
    ASSERT_EQ(44u, oFragmentACK.size());
    EXPECT_EQ(EPACKET_TYPE_MESSAGE_FRAGMENT_ACK, HeaderOf(oFragmentACK).GetPacketType());
    EXPECT_EQ(60u, HeaderOf(oFragmentACK).GetMessageID());
    ASSERT_TRUE(WaitFor([&] { return oClient.m_iPayloads.load() == 1; }, 2000));
    EXPECT_EQ("Multicast Stream", oClient.m_strThread);
    EXPECT_EQ("0.0.0.1", oClient.m_strSource);

    // The same fragment again is acknowledged again but not delivered twice.
    char acBuffer[16] = {};
    EXPECT_EQ(4, oClient.Recv(acBuffer, sizeof(acBuffer)));
    oServer.SendTo(usClient, oFragment.data(), oFragment.size());
    EXPECT_EQ(44u, oServer.Receive(1000).size());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(0u, oClient.GetNextMessageSize());
}

TEST(StreamClient, ExtractionFillsTheBufferWithWholeMessages)
{
    // A frozen clock: the test's pace cannot make the server look silent.
    CFakeClock oClock(13000, 0);
    CScopedLog oLog;
    unsigned short const usServer = PortBlock(22), usClient = usServer + 1;
    CRawSocket oServer(usServer);
    CTestClient oClient(usServer, usClient);
    Subscribe(oClient, oServer, usClient);
    auto Deliver = [&](uint32_t ulID, size_t uSize) {
        std::vector<unsigned char> const oFragment = Packet(EPACKET_TYPE_MESSAGE_FRAGMENT, "0.0.0.1", "0.0.0.7", std::vector<unsigned char>(uSize, static_cast<unsigned char>(ulID)), ulID);
        oServer.SendTo(usClient, oFragment.data(), oFragment.size());
        oServer.ReceiveType(EPACKET_TYPE_MESSAGE_FRAGMENT_ACK, 1000);
    };
    char acBuffer[250];
    EXPECT_EQ(0, oClient.Recv(acBuffer, sizeof(acBuffer)));
    EXPECT_EQ(0u, oClient.GetLastError());
    EXPECT_EQ(0, oClient.Recv(nullptr, sizeof(acBuffer)));
    EXPECT_EQ(9u, oClient.GetLastError());

    Deliver(1, 100);
    Deliver(2, 200);
    EXPECT_EQ(100, oClient.Recv(acBuffer, sizeof(acBuffer)));
    EXPECT_EQ(200, oClient.Recv(acBuffer, sizeof(acBuffer)));
    EXPECT_EQ(2, acBuffer[0]);

    // A message larger than the whole buffer is dropped, loudly; a reader that sizes its buffer
    // from GetNextMessageSize never meets this.
    Deliver(3, 300);
    EXPECT_EQ(300u, oClient.GetNextMessageSize());
    EXPECT_EQ(0, oClient.Recv(acBuffer, sizeof(acBuffer)));
    EXPECT_EQ(10u, oClient.GetLastError());
    EXPECT_TRUE(oLog.m_oLog.Has("C", "Message dropped."));
    EXPECT_EQ(0u, oClient.GetNextMessageSize());
}

TEST(StreamClient, NoticesASilentServerOnTheInjectedClock)
{
    CFakeClock oClock(20000, 0);
    unsigned short const usServer = PortBlock(23), usClient = usServer + 1;
    CRawSocket oServer(usServer);
    CTestClient oClient(usServer, usClient);
    Subscribe(oClient, oServer, usClient);
    ASSERT_TRUE(oClient.IsConnected());

    // Three seconds of silence are tolerated; the fourth ends the connection.
    CFakeClock::Advance(3000000);
    EXPECT_TRUE(oClient.IsConnected());
    CFakeClock::Advance(1000000);
    EXPECT_FALSE(oClient.IsConnected());
    EXPECT_EQ(CMulticastStreamClient::ECONNECTION_STATE_REMOTE_DISCONNECTING, oClient.GetConnectionState());
    oClient.ResumeProcessing();
    ASSERT_TRUE(WaitFor([&] { return oClient.m_iDisconnects.load() == 1; }, 3000));
    EXPECT_EQ(CMulticastStreamClient::ECONNECTION_STATE_NOT_CONNECTED, oClient.GetConnectionState());

    // A keep-alive that comes late is not answered.
    std::vector<unsigned char> const oKeepAlive = KeepAlive({"0.0.0.7"});
    oServer.SendTo(usClient, oKeepAlive.data(), oKeepAlive.size());
    EXPECT_TRUE(oServer.Receive(300).empty());
}

TEST(StreamClient, AKeepAliveWithoutTheClientEndsTheConnectionOnce)
{
    // A frozen clock: the test's pace cannot make the server look silent.
    CFakeClock oClock(14000, 0);
    unsigned short const usServer = PortBlock(24), usClient = usServer + 1;
    CRawSocket oServer(usServer);
    CTestClient oClient(usServer, usClient);
    Subscribe(oClient, oServer, usClient);
    std::vector<unsigned char> const oKeepAlive = KeepAlive({"0.0.0.3"});
    oServer.SendTo(usClient, oKeepAlive.data(), oKeepAlive.size());
    oServer.SendTo(usClient, oKeepAlive.data(), oKeepAlive.size());
    ASSERT_TRUE(WaitFor([&] { return oClient.m_iDisconnects.load() == 1; }, 2000));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(1, oClient.m_iDisconnects.load());
    EXPECT_FALSE(oClient.IsConnected());
}

TEST(StreamServer, SubscribersKeepAlivesAndPurge)
{
    CFakeClock oClock(30000, 0);
    unsigned short const usServerRx = PortBlock(25), usTx = usServerRx + 1, usOther = usServerRx + 2;
    CRawSocket oClientA(usTx);
    CRawSocket oOther(usOther);
    CTestServer oServer(usTx, usServerRx);
    char acData[8] = {};
    EXPECT_FALSE(oServer.Send(acData, sizeof(acData), false));
    EXPECT_EQ(1u, oServer.GetLastError());
    EXPECT_FALSE(oServer.Send("0.0.0.7", acData, sizeof(acData), false));

    std::vector<unsigned char> const oSubscribe = Packet(EPACKET_TYPE_SUBSCRIBE_REQUEST, "0.0.0.7", "0.0.0.1");
    oClientA.SendTo(usServerRx, oSubscribe.data(), oSubscribe.size());
    std::vector<unsigned char> const oACK = oClientA.ReceiveType(EPACKET_TYPE_SUBSCRIBE_ACK, 1000);
    ASSERT_EQ(44u, oACK.size());
    EXPECT_EQ("0.0.0.7", oServer.GetSubscribers());
    ASSERT_TRUE(WaitFor([&] { return oServer.m_iSubscribed.load() == 1; }, 2000));

    // The same virtual IP from another port is refused with code 3; an unknown one cannot leave.
    oOther.SendTo(usServerRx, oSubscribe.data(), oSubscribe.size());
    std::vector<unsigned char> const oNAK3 = oOther.Receive(1000);
    EXPECT_EQ(EPACKET_TYPE_SUBSCRIBE_NAK, HeaderOf(oNAK3).GetPacketType());
    EXPECT_EQ(3u, NAKCodeOf(oNAK3));
    std::vector<unsigned char> const oUnsubscribe = Packet(EPACKET_TYPE_UNSUBSCRIBE_REQUEST, "0.0.0.8", "0.0.0.1");
    oOther.SendTo(usServerRx, oUnsubscribe.data(), oUnsubscribe.size());
    std::vector<unsigned char> const oNAK4 = oOther.Receive(1000);
    EXPECT_EQ(EPACKET_TYPE_UNSUBSCRIBE_NAK, HeaderOf(oNAK4).GetPacketType());
    EXPECT_EQ(4u, NAKCodeOf(oNAK4));
    EXPECT_EQ("0.0.0.7", oServer.GetSubscribers());

    // A subscriber that never answers is named in three keep-alives and gone at the fourth tick.
    std::vector<uint32_t> oCounts;
    for (int iTick = 0; iTick < 4; ++iTick)
    {
        CFakeClock::Advance(1000000);
        oServer.ResumeProcessing();
        std::vector<unsigned char> const oKeepAlive = oClientA.ReceiveType(EPACKET_TYPE_KEEP_ALIVE, 3000);
        ASSERT_EQ(1648u, oKeepAlive.size()) << iTick;
        oCounts.push_back(CKeepAlivePayload::FromBytes(oKeepAlive.data() + 44).GetNumberOfSubscribers());
    }
    EXPECT_EQ((std::vector<uint32_t>{1, 1, 1, 0}), oCounts);
    EXPECT_EQ("", oServer.GetSubscribers());
    ASSERT_TRUE(WaitFor([&] { return oServer.m_iUnsubscribed.load() == 1; }, 2000));
}

TEST(StreamServer, AnsweringSubscribersStayAndCloseDropsThemAll)
{
    CFakeClock oClock(40000, 0);
    unsigned short const usServerRx = PortBlock(26), usTx = usServerRx + 1, usB = usServerRx + 2;
    CRawSocket oClientA(usTx);
    CRawSocket oClientB(usB);
    {
        CTestServer oServer(usTx, usServerRx);
        std::vector<unsigned char> const oSubscribeA = Packet(EPACKET_TYPE_SUBSCRIBE_REQUEST, "0.0.0.7", "0.0.0.1");
        std::vector<unsigned char> const oSubscribeB = Packet(EPACKET_TYPE_SUBSCRIBE_REQUEST, "0.0.0.8", "0.0.0.1");
        oClientA.SendTo(usServerRx, oSubscribeA.data(), oSubscribeA.size());
        ASSERT_EQ(44u, oClientA.ReceiveType(EPACKET_TYPE_SUBSCRIBE_ACK, 1000).size());
        oClientB.SendTo(usServerRx, oSubscribeB.data(), oSubscribeB.size());
        ASSERT_EQ(44u, oClientB.ReceiveType(EPACKET_TYPE_SUBSCRIBE_ACK, 1000).size());
        EXPECT_EQ("0.0.0.7 0.0.0.8", oServer.GetSubscribers());

        // A answers every keep-alive (B's keep-alives would go to the transmit port, A's).
        std::vector<unsigned char> const oKeepAliveACK = Packet(EPACKET_TYPE_KEEP_ALIVE_ACK, "0.0.0.7", "0.0.0.1");
        std::vector<unsigned char> const oKeepAliveACKB = Packet(EPACKET_TYPE_KEEP_ALIVE_ACK, "0.0.0.8", "0.0.0.1");
        for (int iTick = 0; iTick < 6; ++iTick)
        {
            CFakeClock::Advance(1000000);
            oServer.ResumeProcessing();
            ASSERT_EQ(1648u, oClientA.ReceiveType(EPACKET_TYPE_KEEP_ALIVE, 3000).size());
            oClientA.SendTo(usServerRx, oKeepAliveACK.data(), oKeepAliveACK.size());
            oClientB.SendTo(usServerRx, oKeepAliveACKB.data(), oKeepAliveACKB.size());
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_EQ("0.0.0.7 0.0.0.8", oServer.GetSubscribers());

        oServer.Close();
        EXPECT_EQ(2, oServer.m_iUnsubscribed.load());
        std::vector<unsigned char> const oLast = oClientA.ReceiveType(EPACKET_TYPE_KEEP_ALIVE, 1000);
        ASSERT_EQ(1648u, oLast.size());
        EXPECT_EQ(0u, CKeepAlivePayload::FromBytes(oLast.data() + 44).GetNumberOfSubscribers());
    }
}

// Both ends in this process: a message to all subscribers and one to a single subscriber.
TEST(StreamServer, SendsToAllAndToOne)
{
    unsigned short const usServerRx = PortBlock(27), usClient = usServerRx + 1;
    CTestServer oServer(usClient, usServerRx);
    CTestClient oClient(usServerRx, usClient);
    ASSERT_TRUE(oClient.Connect("0.0.0.1"));
    ASSERT_TRUE(WaitFor([&] { return oServer.GetSubscribers() == "0.0.0.7"; }, 2000));
    // The new subscriber counts for messages to all from the stream thread's next pass on.
    oServer.ResumeProcessing();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    char acAll[] = "to all";
    char acOne[] = "to one";
    EXPECT_TRUE(oServer.Send(acAll, sizeof(acAll), false));
    EXPECT_TRUE(oServer.Send("0.0.0.7", acOne, sizeof(acOne), false));
    ASSERT_TRUE(WaitFor([&] { return oClient.m_iPayloads.load() == 2; }, 2000));
    char acBuffer[64] = {};
    EXPECT_EQ(static_cast<int>(sizeof(acAll) + sizeof(acOne)), oClient.Recv(acBuffer, sizeof(acBuffer)));
    EXPECT_STREQ("to all", acBuffer);
    EXPECT_STREQ("to one", acBuffer + sizeof(acAll));

    char acRequest[] = "request";
    EXPECT_TRUE(oClient.Send(acRequest, sizeof(acRequest), false));
    ASSERT_TRUE(WaitFor([&] { return oServer.GetNextMessageSize() == sizeof(acRequest); }, 2000));
    EXPECT_EQ(static_cast<int>(sizeof(acRequest)), oServer.RecvFrom("0.0.0.7", acBuffer, sizeof(acBuffer)));
    EXPECT_STREQ("request", acBuffer);
}

TEST(StreamClient, WithoutItsThreadASendFailsAtOnce)
{
    CScopedLog oLog;
    CFakeClock oClock(15000, 0);
    unsigned short const usServer = PortBlock(28), usClient = usServer + 1;
    CRawSocket oServer(usServer);
    CTestClient oClient(usServer, usClient);
    Subscribe(oClient, oServer, usClient);
    ASSERT_TRUE(oClient.IsConnected());
    oClient.StopStream();
    EXPECT_FALSE(oClient.IsStreamThreadRunning());
    char acData[8] = {};
    auto const oStart = std::chrono::steady_clock::now();
    EXPECT_FALSE(oClient.Send(acData, sizeof(acData), false));
    EXPECT_LT(std::chrono::steady_clock::now() - oStart, std::chrono::seconds(1));
    EXPECT_EQ(11u, oClient.GetLastError());
    EXPECT_TRUE(oLog.m_oLog.Has("C", "the stream thread is not running"));
}

// The stream's end point is watched from Start on (a client's first Connect, a server's Start), never
// while the object that handles its events is still being built.
TEST(StreamLifecycle, EventsAreDeliveredOnlyOnceTheStreamStarts)
{
    CScopedLog oLog;
    unsigned short const usServer = PortBlock(29), usClient = usServer + 1;
    CTestClient oClient(usServer, usClient);
    EXPECT_EQ(Networking::EEVENT_POLLING_NOT_REGISTERED, oClient.GetEventPollingState());
    EXPECT_FALSE(oClient.IsStreamThreadRunning());

    CMulticastStreamServer oServer("127.0.0.1", usServer + 2, "127.0.0.1", usServer + 3, "0.0.0.1", false);
    EXPECT_EQ(Networking::EEVENT_POLLING_NOT_REGISTERED, oServer.GetEventPollingState());
    EXPECT_FALSE(oServer.IsStreamThreadRunning());
    oServer.Start();
    EXPECT_TRUE(WaitFor([&] { return oServer.GetEventPollingState() == Networking::EEVENT_POLLING_REGISTERED; }, 2000));
    EXPECT_TRUE(oServer.IsStreamThreadRunning());
}
