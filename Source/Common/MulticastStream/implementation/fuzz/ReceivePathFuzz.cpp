// Fuzz target of the stream's real receive path: datagrams arrive on the sockets of a real server
// and a real client on loopback and are read by their own OnReceivedData, so they pass the
// destination filter, the peer filter of fragments and fragment answers, the server's subscribe,
// unsubscribe and keep-alive answer handling, the client's keep-alive, subscribe and unsubscribe
// answer handling, reassembly with its ACK/NAK replies, and the cataloguing of fragment ACKs and
// NAKs against messages in flight. At the end each end's messages are read the way the messaging
// socket reads them: the size of the next message first, then a buffer of that size.
//
// Neither end runs threads of its own: the server is never started, and the client is stopped
// before its first Connect (which then only sends the subscription and waits for the answer that
// this thread reads). Each stream pass (answers, known hosts, resends, notifications, the periodic
// tick) runs on this thread.
//
// The input: a flag byte (bit 0: connect the client first; bit 1: the server has a message in
// flight to the client; bit 2: the client has one to the server), then datagrams, each a control
// byte, a two-byte length (big-endian) and its bytes. The control byte's low three bits choose the
// sender (three strangers, the client, the server), bit 3 the receiver of a stranger's datagram,
// bit 4 gives the datagram a header that passes the acceptance rules (type, message id, fragment
// and the virtual addresses taken from its first bytes), bit 5 runs one stream pass afterwards.
//
// Sockets are opened on loopback only; the target refuses to run where any interface but the
// loopback is present (scripts/fuzz.sh runs every target inside a private network namespace).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "CMulticastStreamClient.h"
#include "CMulticastStreamPacket.h"
#include "CMulticastStreamServer.h"
#include "PrivateNetwork.h"

using namespace MulticastStream;

namespace
{
    // Ports of this target only (the replay test shares a namespace with other tests).
    constexpr unsigned short g_usServerRxPort = 27711;
    constexpr unsigned short g_usServerTxPort = 27712;
    char const* const g_pszServerVIP = "10.1.0.1";
    char const* const g_pszClientVIP = "10.1.0.2";
    char const* const g_apszOtherVIPs[] = {"10.1.0.3", "10.1.0.4"};

    // Runs one pass of what the stream thread does, on the calling thread.
    template <typename TEnd>
    void StreamPass(TEnd& roEnd)
    {
        roEnd.TX().ProcessQueuedResponses();
        roEnd.TX().UpdateKnownRemoteHosts();
        roEnd.TX().UpdateQueueStatus(roEnd);
        roEnd.Notifications().ProcessNotifications();
        roEnd.OnPeriodicTick(1);
    }

    class CServer : public CMulticastStreamServer
    {
    public:
        CServer() : CMulticastStreamServer("127.0.0.1", g_usServerTxPort, "127.0.0.1", g_usServerRxPort, g_pszServerVIP, false) {}
        ~CServer() override
        {
            Close();
            Stop();
        }
        void OnPayloadReceived(CIPString const&) override {}
        void OnSubscribed(CIPString const&) override {}
        void OnUnsubscribed(CIPString const&) override {}
        CMulticastTXMessageQueue& TX() { return m_oTXMessageQueue; }
        CDeferredNotificationQueue& Notifications() { return m_oDeferredNotificationQueue; }
    };

    class CClient : public CMulticastStreamClient
    {
    public:
        CClient() : CMulticastStreamClient("127.0.0.1", g_usServerRxPort, "127.0.0.1", g_usServerTxPort, g_pszClientVIP) {}
        ~CClient() override
        {
            Close();
            Stop();
        }
        void OnPayloadReceived(CIPString const&) override {}
        // Keeps the client from ever starting event delivery and its stream thread.
        void StopThreads() { Stop(); }
        CMulticastTXMessageQueue& TX() { return m_oTXMessageQueue; }
        CDeferredNotificationQueue& Notifications() { return m_oDeferredNotificationQueue; }
    };

    class CStranger
    {
    public:
        CStranger() : m_iSocket(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0))
        {
            sockaddr_in oLocal{};
            oLocal.sin_family = AF_INET;
            oLocal.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (m_iSocket >= 0)
                (void)bind(m_iSocket, reinterpret_cast<sockaddr*>(&oLocal), sizeof(oLocal));
        }
        ~CStranger()
        {
            if (m_iSocket >= 0)
                close(m_iSocket);
        }
        CStranger(CStranger const&) = delete;
        CStranger& operator=(CStranger const&) = delete;
        void SendTo(unsigned short usPort, unsigned char const* pucBytes, size_t uSize) const
        {
            sockaddr_in oTo{};
            oTo.sin_family = AF_INET;
            oTo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            oTo.sin_port = htons(usPort);
            (void)sendto(m_iSocket, pucBytes, uSize, 0, reinterpret_cast<sockaddr*>(&oTo), sizeof(oTo));
        }

    private:
        int m_iSocket;
    };

    CIPAddressOctets ChooseVIP(unsigned char ucChoice)
    {
        switch (ucChoice % 6)
        {
        case 0: return CIPAddressOctets(g_pszServerVIP);
        case 1: return CIPAddressOctets(g_pszClientVIP);
        case 2: return CIPAddressOctets(g_apszOtherVIPs[0]);
        case 3: return CIPAddressOctets(g_apszOtherVIPs[1]);
        case 4: return CIPAddressOctets("255.255.255.255");
        default: return CIPAddressOctets("0.0.0.0");
        }
    }

    // A header that passes the acceptance rules, with small ids and fragment numbers so that
    // reassembly and the answers meet the same messages often.
    void Shape(std::vector<unsigned char>& roDatagram)
    {
        if (roDatagram.size() < CMulticastStreamHeader::g_ulPacketHeaderSize)
            roDatagram.resize(CMulticastStreamHeader::g_ulPacketHeaderSize, 0);
        if (roDatagram.size() > CMulticastStreamHeader::g_ulMaxPacketSize)
            roDatagram.resize(CMulticastStreamHeader::g_ulMaxPacketSize);
        unsigned long const ulType = roDatagram[0] % 12;
        unsigned long const ulID = roDatagram[1] % 4;
        unsigned short const usMax = static_cast<unsigned short>(roDatagram[2] % 4);
        unsigned short const usFragment = static_cast<unsigned short>(roDatagram[3] % 5);
        unsigned long const ulPayload = roDatagram.size() - CMulticastStreamHeader::g_ulPacketHeaderSize;
        unsigned long const ulMessageSize = roDatagram[4] == 0 ? ulPayload * (usMax == 0 ? 1 : usMax) : roDatagram[4];
        CMulticastStreamHeader const oHeader(roDatagram.size(), ulType, ulID, ulMessageSize, usFragment, usMax, ChooseVIP(roDatagram[5]),
                                             ChooseVIP(roDatagram[6]));
        oHeader.WriteTo(roDatagram.data());
    }

    // Connects the client to the server without threads of the stream: the client is stopped
    // before it ever starts, so Connect only sends its subscription and waits, on a thread of its
    // own, while this thread reads the request on the server and the server's answer on the client.
    bool Connect(CServer& roServer, CClient& roClient)
    {
        roClient.StopThreads();
        std::thread oConnect([&roClient] { (void)roClient.Connect(g_pszServerVIP); });
        for (int i = 0; i < 5000 && roClient.GetConnectionState() != CMulticastStreamClient::ECONNECTION_STATE_CONNECTED; ++i)
        {
            roServer.OnReceivedData();
            roClient.OnReceivedData();
            if (roClient.GetConnectionState() != CMulticastStreamClient::ECONNECTION_STATE_CONNECTED)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        oConnect.join();
        return roClient.GetConnectionState() == CMulticastStreamClient::ECONNECTION_STATE_CONNECTED;
    }

    // Reads every complete message the way the messaging socket does; now and then with a buffer
    // one byte short, which drops the message.
    template <typename TEnd>
    void ReadMessages(TEnd& roEnd, bool bShort)
    {
        for (int iRound = 0; iRound < 64; ++iRound)
        {
            unsigned long const ulSize = roEnd.GetNextMessageSize();
            if (ulSize == 0)
                break;
            std::vector<char> oBuffer(bShort && ulSize > 1 ? ulSize - 1 : ulSize);
            if (roEnd.ExtractRXMessages(oBuffer.data(), static_cast<unsigned int>(oBuffer.size())) <= 0 && !bShort)
                break;
        }
    }
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!testsupport::OnlyLoopbackInterfaces())
    {
        std::fprintf(stderr, "MulticastStreamReceiveFuzz: refusing to run outside a private network namespace\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* pucData, size_t uSize)
{
    // The replay driver of ordinary builds has no initialiser of its own.
    static int const s_iChecked = LLVMFuzzerInitialize(nullptr, nullptr);
    (void)s_iChecked;
    if (uSize < 1)
        return 0;
    unsigned char const ucFlags = pucData[0];
    CServer oServer;
    CClient oClient;
    CStranger aoStrangers[3];
    Networking::CIPv4EndPointAddress const oServerAddress("127.0.0.1", static_cast<short>(g_usServerRxPort));
    Networking::CIPv4EndPointAddress const oClientAddress("127.0.0.1", static_cast<short>(g_usServerTxPort));
    bool const bConnected = (ucFlags & 1) && Connect(oServer, oClient);

    // Messages in flight, so that fragment ACKs and NAKs find something to catalogue.
    unsigned char const aucMessage[100] = {1, 2, 3, 4};
    if (ucFlags & 2)
    {
        (void)oServer.TX().QueueMessage(oClientAddress, CIPAddressOctets(g_pszServerVIP), CIPAddressOctets(g_pszClientVIP), aucMessage,
                                        sizeof(aucMessage), nullptr);
        StreamPass(oServer);
    }
    if (ucFlags & 4)
    {
        (void)oClient.TX().QueueMessage(oServerAddress, CIPAddressOctets(g_pszClientVIP), CIPAddressOctets(g_pszServerVIP), aucMessage,
                                        sizeof(aucMessage), nullptr);
        StreamPass(oClient);
    }

    size_t uOffset = 1;
    while (uOffset + 3 <= uSize)
    {
        unsigned char const ucControl = pucData[uOffset];
        size_t const uLength = (static_cast<size_t>(pucData[uOffset + 1]) << 8) | pucData[uOffset + 2];
        uOffset += 3;
        size_t const uTake = uLength < uSize - uOffset ? uLength : uSize - uOffset;
        std::vector<unsigned char> oDatagram(pucData + uOffset, pucData + uOffset + uTake);
        uOffset += uTake;
        if (ucControl & 0x10)
            Shape(oDatagram);
        if (oDatagram.empty())
            oDatagram.push_back(0);
        unsigned const uSender = (ucControl & 7) % 5;
        bool bToServer = (ucControl & 8) == 0;
        if (uSender < 3)
            aoStrangers[uSender].SendTo(bToServer ? g_usServerRxPort : g_usServerTxPort, oDatagram.data(), oDatagram.size());
        else if (uSender == 3)
        {
            bToServer = true;
            (void)oClient.SendTargetted(oServerAddress, oDatagram.data(), static_cast<unsigned int>(oDatagram.size()));
        }
        else
        {
            bToServer = false;
            (void)oServer.SendTargetted(oClientAddress, oDatagram.data(), static_cast<unsigned int>(oDatagram.size()));
        }
        if (bToServer)
            oServer.OnReceivedData();
        else
            oClient.OnReceivedData();
        if (ucControl & 0x20)
        {
            StreamPass(oServer);
            StreamPass(oClient);
        }
    }
    ReadMessages(oServer, (ucFlags & 8) != 0);
    ReadMessages(oClient, (ucFlags & 8) != 0);
    std::vector<char> oLarge(65536);
    (void)oServer.RecvFrom(g_pszClientVIP, oLarge.data(), static_cast<unsigned int>(oLarge.size()));

    // A connected client leaves without an unsubscribe round: a keep-alive of the server that no
    // longer names it ends the connection at once (each round reads two datagrams, so whatever
    // still waits on the client's socket is read first).
    if (bConnected)
    {
        CMulticastStreamHeader const oKeepAlive(CKeepAlivePayload::g_ulPacketSize, EPACKET_TYPE_KEEP_ALIVE, 0, CKeepAlivePayload::g_ulPayloadSize,
                                                1, 1, CIPAddressOctets(g_pszServerVIP), CIPAddressOctets("255.255.255.255"));
        std::vector<unsigned char> oPacket(CKeepAlivePayload::g_ulPacketSize, 0);
        oKeepAlive.WriteTo(oPacket.data());
        for (int i = 0; i < 65536 && oClient.GetConnectionState() != CMulticastStreamClient::ECONNECTION_STATE_NOT_CONNECTED; ++i)
        {
            (void)oServer.SendTargetted(oClientAddress, oPacket.data(), static_cast<unsigned int>(oPacket.size()));
            oClient.OnReceivedData();
            oClient.OnReceivedData();
        }
    }
    return 0;
}
