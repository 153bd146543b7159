// Support of the server tests: a server whose outgoing OSC datagrams are captured, a receiver of the
// PPC packets the server sends to the console's group, and the console simulator.
#pragma once

#include "PPCMethods.h"
#include "PPCOscServer.h"
#include "ServerGlobals.h"
#include "SimulatorProcess.h"
#include "TestSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace servertest {

inline OscServerPorts TestPorts()
{
    OscServerPorts p;
    p.in = 0;
    p.inLegacy = 0;
    p.outLegacy = 24001;
    return p;
}

// Keeps every datagram the server would send to a client.
class CaptureServer : public PPCOscServer {
public:
    explicit CaptureServer(const Ports& ports = TestPorts()) : PPCOscServer(ports) {}
    using OscServer::NetworkSend;
    void NetworkSend(const char* data, int length, const OscNetAddress& to) override
    {
        sent.push_back({std::string(data, static_cast<size_t>(length)), to});
        OscServer::NetworkSend(data, length, to);
    }
    struct Datagram {
        std::string bytes;
        OscNetAddress to;
    };
    std::vector<Datagram> sent;

    void Send(const WOscMessage& message, const OscNetAddress& from)
    {
        NetworkReceive(message.GetBuffer(), message.GetBufferLen(), &from);
    }
    // Decoded messages of one captured datagram (a message or a bundle).
    static std::vector<std::unique_ptr<WOscMessage>> Decode(const std::string& bytes)
    {
        std::vector<std::unique_ptr<WOscMessage>> messages;
        std::string error;
        OscReadPacket(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), messages, error);
        return messages;
    }
    // Copies the published buffer now (polling mode) and runs one update run when there was one.
    bool Update()
    {
        if (!GetReader().ProcessMCUpdate())
            return false;
        GetReader().UpdateSubscribers();
        return true;
    }
};

inline OscNetAddress Client(const char* host, unsigned short port) { return OscNetAddress(host, port); }

// The next datagram of a socket, or "" after the time-out.
inline std::string ReceiveDatagram(int socket, int timeoutMs)
{
    pollfd p{socket, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0)
        return "";
    std::vector<char> buffer(70000);
    ssize_t n = ::recv(socket, buffer.data(), buffer.size(), 0);
    return n > 0 ? std::string(buffer.data(), static_cast<size_t>(n)) : "";
}

// Receives what the server sends to the console's group, like the console would.
class GroupReceiver {
public:
    GroupReceiver()
    {
        m_socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        int on = 1;
        setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        setsockopt(m_socket, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
        sockaddr_in address;
        std::memset(&address, 0, sizeof address);
        address.sin_family = AF_INET;
        address.sin_port = htons(PPCMethodBase::kDestinationPort);
        inet_pton(AF_INET, PPCMethodBase::kDestinationHost, &address.sin_addr);
        bound = ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ip_mreq request;
        inet_pton(AF_INET, PPCMethodBase::kDestinationHost, &request.imr_multiaddr);
        inet_pton(AF_INET, "127.0.0.1", &request.imr_interface);
        joined = setsockopt(m_socket, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) == 0;
    }
    ~GroupReceiver() { ::close(m_socket); }
    // The next packet, or "" after the time-out.
    std::string Next(int timeoutMs = 300) { return ReceiveDatagram(m_socket, timeoutMs); }
    void Drain()
    {
        while (!Next(20).empty()) {
        }
    }
    bool bound = false;
    bool joined = false;

private:
    int m_socket = -1;
};

// A UDP client on 127.0.0.1 with a port of its choice.
class OscClient {
public:
    explicit OscClient(uint16_t port = 0)
    {
        m_socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a;
        std::memset(&a, 0, sizeof a);
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        bound = ::bind(m_socket, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~OscClient() { ::close(m_socket); }
    void Send(const WOscMessage& m, uint16_t port = OscServer::DefaultPortIn)
    {
        SendBytes(std::string(m.GetBuffer(), static_cast<size_t>(m.GetBufferLen())), port);
    }
    void SendBytes(const std::string& bytes, uint16_t port = OscServer::DefaultPortIn)
    {
        sockaddr_in a;
        std::memset(&a, 0, sizeof a);
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        ::sendto(m_socket, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    std::string Receive(int timeoutMs = 1000) { return ReceiveDatagram(m_socket, timeoutMs); }
    std::unique_ptr<WOscMessage> Ask(const WOscMessage& m, uint16_t port = OscServer::DefaultPortIn)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            Send(m, port);
            std::string reply = Receive(250);
            if (!reply.empty()) {
                auto messages = CaptureServer::Decode(reply);
                if (messages.size() == 1 && messages[0]->GetOscAddress() == m.GetOscAddress())
                    return std::move(messages[0]);
            }
        }
        return nullptr;
    }
    bool bound = false;

private:
    int m_socket = -1;
};

inline uint32_t LE32(const std::string& bytes, size_t at)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

inline void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace servertest
