// Sockets on loopback: sending, receiver threads, receive callbacks, the TCP server side and shut-down.
#include "ZevSocketIO/Socket.h"
#include "ZevSocketIO/Utility.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace ZevSocketIO;
using namespace std::chrono_literals;

namespace {

// A plain UDP socket bound to an ephemeral loopback port, as an independent peer.
class LoopbackPeer {
public:
    LoopbackPeer()
    {
        m_fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        timeval timeout{2, 0};
        setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    }
    ~LoopbackPeer() { close(m_fd); }
    long Receive(std::vector<char>& data)
    {
        data.assign(70000, 0);
        const ssize_t n = recv(m_fd, data.data(), data.size(), 0);
        data.resize(n > 0 ? size_t(n) : 0);
        return long(n);
    }
    void SendTo(unsigned port, const std::string& text)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(uint16_t(port));
        sendto(m_fd, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    unsigned Port() const { return m_port; }

private:
    int m_fd;
    unsigned m_port;
};

// A socket that records what its receiver threads deliver.
class RecordingSocket : public CSocket {
public:
    RecordingSocket(int type, bool sendOnly, bool timeStamps) : CSocket(type, sendOnly, timeStamps) {}
    ~RecordingSocket() override { TerminateAll(); }

    void OnReceivedData(char* data, long length) override { Record("plain", data, length); }
    void OnReceivedData(char* data, long length, timeval& arrival) override
    {
        m_arrival = arrival;
        Record("time", data, length);
    }
    void OnReceivedData(char* data, long length, const CIPString& sender) override
    {
        m_sender = sender.c_str();
        Record("sender", data, length);
    }

    bool WaitFor(size_t count, std::chrono::milliseconds limit = 2000ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, limit, [&] { return m_received.size() >= count; });
    }
    std::vector<std::string> Received()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }

    std::string m_kind;
    std::string m_sender;
    timeval m_arrival{};

private:
    void Record(const char* kind, char* data, long length)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_kind = kind;
        m_received.emplace_back(data, size_t(length));
        m_changed.notify_all();
    }
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_received;
};

// Receiver ports: this library's range for tests, one per test so that parallel runs never meet.
constexpr unsigned kPortBase = 23100;

TEST(CSocket, SendOnlySocketHasNoReceiverAndCannotJoinAGroup)
{
    CSocket sock(MULTICAST_CONNECTION, true, false);
    ASSERT_TRUE(sock.InitialiseLocalSockets(kPortBase, "227.0.0.32", nullptr, 1));
    EXPECT_GE(sock.GetSenderSocket(), 0);
    EXPECT_EQ(sock.GetReceiverSocket(), -1);
    EXPECT_EQ(sock.GetReceiverCount(), 0);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(sock.AddToGroup("225.0.0.34"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "AddToGroup m_socReceiver 0 szMTPGroup 225.0.0.34\n");
    EXPECT_TRUE(sock.GetGroups().empty());
}

TEST(CSocket, SendDeliversOneDatagramOfExactlyTheGivenLength)
{
    LoopbackPeer peer;
    CSocket sock(MULTICAST_CONNECTION, true, false);
    sock.InitialiseLocalSockets(7000, nullptr, nullptr, 0);
    const std::vector<long> lengths = {0, 1, 36, 1400, 64980};
    for (long length : lengths) {
        std::vector<char> data(static_cast<size_t>(length));
        for (long i = 0; i < length; ++i)
            data[size_t(i)] = char(i * 7);
        ASSERT_TRUE(sock.Send("127.0.0.1", peer.Port(), data.data(), length)) << length;
        std::vector<char> got;
        EXPECT_EQ(peer.Receive(got), length);
        EXPECT_EQ(got, data);
    }
}

TEST(CSocket, InterfaceSelectedSocketSendsThroughTheInterface)
{
    LoopbackPeer peer;
    CSocket sock(UDP_CONNECTION, true, false);
    sock.SetInterfaceSelected(true);
    sock.InitialiseLocalSockets(7000, "227.0.0.32", "127.0.0.1", 1);
    in_addr chosen{};
    socklen_t length = sizeof chosen;
    ASSERT_EQ(getsockopt(sock.GetSenderSocket(), IPPROTO_IP, IP_MULTICAST_IF, &chosen, &length), 0);
    EXPECT_EQ(ntohl(chosen.s_addr), INADDR_LOOPBACK);
    int broadcast = -1;
    length = sizeof broadcast;
    getsockopt(sock.GetSenderSocket(), SOL_SOCKET, SO_BROADCAST, &broadcast, &length);
    EXPECT_EQ(broadcast, 0);
    ASSERT_TRUE(sock.Send("127.0.0.1", peer.Port(), "abc", 3));
    std::vector<char> got;
    EXPECT_EQ(peer.Receive(got), 3);
}

// The buffer size the system reports for a requested one: Linux doubles the request, within its limit.
int ReportedBufferSize(int requested, const char* limitFile)
{
    long limit = 0;
    if (FILE* f = std::fopen(limitFile, "r")) {
        if (std::fscanf(f, "%ld", &limit) != 1)
            limit = 0;
        std::fclose(f);
    }
    if (limit <= 0)
        return -1;
    return 2 * int(std::min<long>(requested, limit));
}

int IntOption(int fd, int level, int option)
{
    int value = -1;
    socklen_t length = sizeof value;
    if (getsockopt(fd, level, option, &value, &length) != 0)
        return -1;
    return value;
}

TEST(CSocket, SenderAndReceiverCarryTheirSocketOptions)
{
    CSocket sock(UDP_CONNECTION, false, false);
    testing::internal::CaptureStdout();
    sock.InitialiseLocalSockets(0, nullptr, "127.0.0.1", 0);
    testing::internal::GetCapturedStdout();
    const int sender = sock.GetSenderSocket();
    const int receiver = sock.GetReceiverSocket();
    ASSERT_GE(sender, 0);
    ASSERT_GE(receiver, 0);

    struct Case {
        const char* what;
        int fd;
        int option;
        int expected;  // -1: not checked here
    };
    const Case cases[] = {
        {"sender SO_BROADCAST", sender, SO_BROADCAST, 1},
        {"sender SO_RCVBUF", sender, SO_RCVBUF, ReportedBufferSize(65535, "/proc/sys/net/core/rmem_max")},
        {"sender SO_SNDBUF", sender, SO_SNDBUF, ReportedBufferSize(65535, "/proc/sys/net/core/wmem_max")},
        {"receiver SO_REUSEADDR", receiver, SO_REUSEADDR, 1},
        {"receiver SO_RCVBUF", receiver, SO_RCVBUF, ReportedBufferSize(131070, "/proc/sys/net/core/rmem_max")},
    };
    for (const Case& c : cases) {
        if (c.expected >= 0) {
            EXPECT_EQ(IntOption(c.fd, SOL_SOCKET, c.option), c.expected) << c.what;
        }
    }
    for (int fd : {sender, receiver}) {
        linger value{};
        socklen_t length = sizeof value;
        ASSERT_EQ(getsockopt(fd, SOL_SOCKET, SO_LINGER, &value, &length), 0);
        EXPECT_EQ(value.l_onoff, 1) << (fd == sender ? "sender" : "receiver");
    }
    // The sender is bound to the interface address on a port of the system's choice.
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    ASSERT_EQ(getsockname(sender, reinterpret_cast<sockaddr*>(&bound), &length), 0);
    EXPECT_EQ(ntohl(bound.sin_addr.s_addr), INADDR_LOOPBACK);
    EXPECT_NE(bound.sin_port, 0);
}

TEST(CSocket, UnresolvableHostFailsWithoutTheSendtoLine)
{
    CSocket sock(MULTICAST_CONNECTION, true, false);
    sock.InitialiseLocalSockets(7000, nullptr, nullptr, 0);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(sock.Send("no-such-host.invalid", 7050, "x", 1));
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("sendto ("), std::string::npos);
}

TEST(CSocket, FailedSendPrintsTheSendtoLine)
{
    CSocket sock(MULTICAST_CONNECTION, true, false);  // never initialised: no sender socket
    testing::internal::CaptureStdout();
    EXPECT_FALSE(sock.Send("127.0.0.1", 7050, "x", 1));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string("sendto (127.0.0.1) failed with errno = ") + std::to_string(EBADF) + "( " +
                  std::strerror(EBADF) + ")\n");
}

TEST(CSocket, ReceiverThreadsDeliverWithTheSendersAddress)
{
    LoopbackPeer peer;
    RecordingSocket sock(UDP_CONNECTION, false, false);
    sock.SetReportSender(true);
    testing::internal::CaptureStdout();
    sock.InitialiseLocalSockets(kPortBase + 1, nullptr, "127.0.0.1", 7);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(sock.GetReceiverCount(), 5);  // at most five receiver threads
    ASSERT_EQ(sock.GetReceiverPort(), kPortBase + 1);
    for (int i = 0; i < 20; ++i)
        peer.SendTo(kPortBase + 1, "datagram " + std::to_string(i));
    ASSERT_TRUE(sock.WaitFor(20));
    EXPECT_EQ(sock.m_kind, "sender");
    EXPECT_EQ(sock.m_sender, "127.0.0.1");
    EXPECT_EQ(sock.Received().size(), 20u);
}

TEST(CSocket, TimeStampedSocketDeliversTheArrivalTime)
{
    LoopbackPeer peer;
    RecordingSocket sock(UDP_CONNECTION, false, true);
    testing::internal::CaptureStdout();
    sock.InitialiseLocalSockets(kPortBase + 2, nullptr, "127.0.0.1", 1);
    testing::internal::GetCapturedStdout();
    timeval before{};
    gettimeofday(&before, nullptr);
    peer.SendTo(kPortBase + 2, "stamped");
    ASSERT_TRUE(sock.WaitFor(1));
    EXPECT_EQ(sock.m_kind, "time");
    EXPECT_EQ(sock.Received().front(), "stamped");
    EXPECT_GE(sock.m_arrival.tv_sec, before.tv_sec);
}

double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

TEST(CSocket, IdleReceiverThreadsDoNotSpinAndStopPromptly)
{
    auto* sock = new RecordingSocket(UDP_CONNECTION, false, false);
    testing::internal::CaptureStdout();
    sock->InitialiseLocalSockets(kPortBase + 3, nullptr, "127.0.0.1", 5);
    testing::internal::GetCapturedStdout();
    const double cpuBefore = ProcessCpuSeconds();
    std::this_thread::sleep_for(500ms);
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    EXPECT_LT(cpu, 0.1) << "five idle receiver threads used " << cpu << " s of CPU in 0.5 s";

    const auto begin = std::chrono::steady_clock::now();
    delete sock;
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 500ms);
}

TEST(CSocket, TerminateAllDoesItsWorkOnce)
{
    RecordingSocket sock(UDP_CONNECTION, false, false);
    testing::internal::CaptureStdout();
    sock.InitialiseLocalSockets(kPortBase + 4, nullptr, "127.0.0.1", 2);
    testing::internal::GetCapturedStdout();
    CUtility::SetLoggingDestination(1);
    testing::internal::CaptureStdout();
    sock.TerminateAll();
    sock.TerminateAll();
    const std::string out = testing::internal::GetCapturedStdout();
    CUtility::SetLoggingDestination(0);
    EXPECT_TRUE(sock.IsTerminated());
    EXPECT_EQ(sock.GetReceiverCount(), 0);
    EXPECT_EQ(sock.GetSenderSocket(), -1);
    EXPECT_EQ(sock.GetReceiverSocket(), -1);
    size_t count = 0;
    for (size_t at = out.find("CSocket::TerminateAll - Disconnect()"); at != std::string::npos;
         at = out.find("CSocket::TerminateAll - Disconnect()", at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << out;
}

TEST(CSocket, DatagramsPerCallBoundsOneIterationButAllArrive)
{
    LoopbackPeer peer;
    RecordingSocket sock(UDP_CONNECTION, false, false);
    sock.SetDatagramsPerCall(0);  // unlimited
    testing::internal::CaptureStdout();
    sock.InitialiseLocalSockets(kPortBase + 5, nullptr, "127.0.0.1", 1);
    testing::internal::GetCapturedStdout();
    for (int i = 0; i < 50; ++i)
        peer.SendTo(kPortBase + 5, std::to_string(i));
    ASSERT_TRUE(sock.WaitFor(50));
    const auto got = sock.Received();
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(got[size_t(i)], std::to_string(i));
}

TEST(CSocket, ReceiveDataNeverWritesPastTheCallersBuffer)
{
    LoopbackPeer peer;
    CSocket sock(UDP_CONNECTION, false, false);
    testing::internal::CaptureStdout();
    sock.InitialiseLocalSockets(kPortBase + 6, nullptr, "127.0.0.1", 0);
    testing::internal::GetCapturedStdout();
    sock.SetPollTimeout(1000);
    peer.SendTo(kPortBase + 6, std::string(100, 'x'));
    char buffer[16 + 4];
    std::memset(buffer, 0, sizeof buffer);
    long length = 16;
    ASSERT_TRUE(sock.ReceiveData(buffer, length, nullptr, false));
    EXPECT_EQ(length, 16);
    EXPECT_EQ(std::string(buffer + 16, 4), std::string(4, '\0'));

    peer.SendTo(kPortBase + 6, "12345678");
    long got = 0;
    char exact[8];
    EXPECT_TRUE(sock.ReceiveDataSensibly(exact, sizeof exact, nullptr, got, false));
    EXPECT_EQ(got, 8);
    sock.SetPollTimeout(0);
    EXPECT_FALSE(sock.ReceiveDataSensibly(exact, sizeof exact, nullptr, got, false));  // nothing waiting
}

// A TCP server socket and a client socket that connects to it, both of this library.
class EchoServer : public CSocket {
public:
    explicit EchoServer(unsigned port) : CSocket(port, TCP_CONNECTION, nullptr, false, false, nullptr, 1, false)
    {
        StartServer(port, nullptr, nullptr, 1);
    }
    ~EchoServer() override { TerminateAll(); }
    void OnConnected(int socket) override
    {
        m_lastSocket = socket;
        ++m_connected;
    }
    void OnTerminated(int) override { ++m_terminated; }
    void OnReceivedData(int socket, char* data, long length) override
    {
        std::string reply = "echo:" + std::string(data, size_t(length));
        Send(socket, reply.data(), long(reply.size()));
    }
    std::atomic<int> m_connected{0};
    std::atomic<int> m_terminated{0};
    std::atomic<int> m_lastSocket{-1};
};

TEST(CSocket, TcpServerAcceptsEchoesAndNoticesTheClientLeaving)
{
    testing::internal::CaptureStdout();
    EchoServer server(kPortBase + 10);
    ASSERT_TRUE(server.IsServerMode());
    ASSERT_EQ(server.GetListenerPort(), kPortBase + 10);

    auto* client = new RecordingSocket(TCP_CONNECTION, false, false);
    ASSERT_TRUE(client->Connect("127.0.0.1", kPortBase + 10));
    for (int i = 0; i < 200 && server.m_connected.load() == 0; ++i)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(server.m_connected.load(), 1);
    ASSERT_TRUE(client->Send("hello", 5));
    ASSERT_TRUE(client->WaitFor(1));
    EXPECT_EQ(client->Received().front(), "echo:hello");

    delete client;
    for (int i = 0; i < 400 && server.m_terminated.load() == 0; ++i)
        std::this_thread::sleep_for(5ms);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(server.m_terminated.load(), 1);
    EXPECT_EQ(server.GetConnectionCount(), 0u);
    EXPECT_FALSE(server.Send(12345, "x", 1));  // unknown connection
}

TEST(CSocket, ConnectToAClosedPortFails)
{
    CSocket client(TCP_CONNECTION, false, false);
    EXPECT_FALSE(client.Connect("127.0.0.1", kPortBase + 11));
    EXPECT_FALSE(client.Connect("no-such-host.invalid", kPortBase + 11));
}

TEST(CSocket, LocalAddressesComeFromTheInterfaces)
{
    CSocket sock(MULTICAST_CONNECTION, true, false);
    ASSERT_GE(sock.GetLocalIPCount(), 1);
    ASSERT_LE(sock.GetLocalIPCount(), CSocket::kMaxLocalIPs);
    bool loopback = false;
    for (int i = 0; i < sock.GetLocalIPCount(); ++i)
        loopback = loopback || std::string(sock.GetLocalIP(i).c_str()) == "127.0.0.1";
    EXPECT_TRUE(loopback);
    EXPECT_FLOAT_EQ(sock.GetVersion(), 2.1f);
}

}  // namespace

namespace {

TEST(CSocketDeathTest, PlatformlessCallsStopTheProgram)
{
    EXPECT_DEATH(
        {
            CSocket sock(MULTICAST_CONNECTION, true, false);
            sock.SelectInterface(nullptr);
        },
        "TARGET_OSX == 0");
    EXPECT_DEATH(
        {
            CSocket sock(RAW_LINK_CONNECTION, false, false);
            sock.InitialiseReceiver();
        },
        "TARGET_OSX == 0");
}

TEST(CSocket, ConnectionTypesAboveFourBehaveAsStream)
{
    CSocket sock(9, true, false);
    ASSERT_TRUE(sock.StartClient());
    int type = 0;
    socklen_t length = sizeof type;
    ASSERT_EQ(getsockopt(sock.GetSenderSocket(), SOL_SOCKET, SO_TYPE, &type, &length), 0);
    EXPECT_EQ(type, SOCK_STREAM);
    int size = 0;
    length = sizeof size;
    getsockopt(sock.GetSenderSocket(), SOL_SOCKET, SO_SNDBUF, &size, &length);
    EXPECT_GE(size, 65535);  // the system doubles what was asked for
}

}  // namespace
