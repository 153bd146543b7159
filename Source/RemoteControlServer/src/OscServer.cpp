#include "OscServer.h"

#include "Subscriptions.h"
#include "ServerGlobals.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

OscNetAddress::OscNetAddress()
{
    std::memset(&m_oAddress, 0, sizeof m_oAddress);
    m_oAddress.sin_family = AF_INET;
}

OscNetAddress::OscNetAddress(const char* host, unsigned short port) : OscNetAddress()
{
    m_oAddress.sin_port = htons(port);
    if (!host || !*host) {
        m_oAddress.sin_addr.s_addr = htonl(INADDR_ANY);
        return;
    }
    in_addr parsed;
    if (inet_pton(AF_INET, host, &parsed) == 1)
        m_oAddress.sin_addr = parsed;
    else
        m_oAddress.sin_addr.s_addr = 0xFFFFFFFFu;
}

uint32_t OscNetAddress::OrderKey() const
{
    uint32_t v;
    std::memcpy(&v, &m_oAddress.sin_addr.s_addr, 4);
    return v;
}

std::string OscNetAddress::GetHost() const
{
    char text[INET_ADDRSTRLEN] = {0};
    inet_ntop(AF_INET, &m_oAddress.sin_addr, text, sizeof text);
    return text;
}

void OscServerMethod::Method(const WOscMessage* message, const WOscTimeTag& when, const WOscNetReturn* from)
{
    Method(message, when, dynamic_cast<const OscNetAddress*>(from));
}

OscServer::OscServer(const Ports& ports) : m_pRoot(new WOscContainer()), m_oPorts(ports)
{
    SetAddressSpace(m_pRoot);
}

OscServer::~OscServer()
{
    NetworkHalt();
    SetAddressSpace(nullptr);
    delete m_pRoot;
}

void OscServer::NetworkSend(const char* data, int length, const WOscNetReturn* to)
{
    const OscNetAddress* address = dynamic_cast<const OscNetAddress*>(to);
    if (address)
        NetworkSend(data, length, *address);
}

void OscServer::HandleOffendingPackets(const char*, int, const WOscException&)
{
    SERVER_LOG(LogDebug, "HandleOffendingPackets called");
}

void OscServer::HandleNonmatchedMessages(const WOscMessage*, const WOscNetReturn*)
{
    SERVER_LOG(LogDebug, "HandleNonmatchedMessages called");
}

void OscServer::HandleMatchLimit(const WOscMessage* message)
{
    if (m_bMatchLimitLogged)
        return;
    m_bMatchLimitLogged = true;
    SERVER_LOG(LogWarning, "address pattern %s matches more than %u methods; only the first are called",
               message ? message->GetOscAddress().c_str() : "", static_cast<unsigned>(kMaxMatchesPerMessage));
}

void OscServer::GetStatus(WOscMessage& reply)
{
    reply.Add(GetSubscriptionManager().IsRunning() ? "active" : "standby");
}

bool OscServer::GetPreference(const WOscString&, WOscMessage&) { return false; }
bool OscServer::SetPreference(const WOscString&, int) { return false; }
bool OscServer::SetPreference(const WOscString&, float) { return false; }
bool OscServer::SetPreference(const WOscString&, const WOscString&) { return false; }

void OscServer::Run()
{
    if (!m_bNetworkUp)
        return;
    CheckForUDPPackets(m_nSocket);
    CheckForUDPPackets(m_nLegacySocket);
    SubscriptionManager& manager = GetSubscriptionManager();
    if (manager.GetNewData())
        manager.UpdateSubscribers();
}

int OscServer::CheckForPackets()
{
    CheckForUDPPackets(m_nSocket);
    CheckForUDPPackets(m_nLegacySocket);
    return 0;
}

int OscServer::NetworkInitUDP(int* socketField, int port)
{
    *socketField = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (*socketField < 0) {
        SERVER_LOG(LogCritical, "Create socket error");
        return -1;
    }
    int flags = ::fcntl(*socketField, F_GETFL, 0);
    if (flags < 0 || ::fcntl(*socketField, F_SETFL, flags | O_NONBLOCK) < 0) {
        SERVER_LOG(LogCritical, "Error making UDP socket non-blocking");
        return -5;
    }
    int on = 1;
    if (::setsockopt(*socketField, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) < 0) {
        SERVER_LOG(LogCritical, "Error setting socket reuse");
        return -3;
    }
    (void)::setsockopt(*socketField, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    // Room for the bursts that arrive during one 5 ms pause of the poll loop (the system may grant
    // less; the result is not needed).
    int receiveBuffer = 4 * 1024 * 1024;
    (void)::setsockopt(*socketField, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::bind(*socketField, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0) {
        SERVER_LOG(LogCritical, "Error setting socket bind");
        return -2;
    }
    return 0;
}

int OscServer::NetworkInit()
{
    if (m_bNetworkUp)
        return 0;
    int rc = NetworkInitUDP(&m_nSocket, m_oPorts.in);
    if (rc != 0) {
        SERVER_LOG(LogCritical, "NetworkInitUDP Failed for port %d", static_cast<int>(m_oPorts.in));
        return rc;
    }
    rc = NetworkInitUDP(&m_nLegacySocket, m_oPorts.inLegacy);
    if (rc != 0) {
        SERVER_LOG(LogCritical, "NetworkInitUDP Failed for port %d (legacy)", static_cast<int>(m_oPorts.inLegacy));
        return rc;
    }
    m_bNetworkUp = true;
    return 0;
}

uint16_t OscServer::BoundPort(bool legacy) const
{
    int s = legacy ? m_nLegacySocket : m_nSocket;
    if (s < 0)
        return 0;
    sockaddr_in address;
    socklen_t length = sizeof address;
    if (::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    return ntohs(address.sin_port);
}

int OscServer::NetworkHalt()
{
    m_bNetworkUp = false;
    if (m_nSocket >= 0) {
        ::close(m_nSocket);
        m_nSocket = -1;
    }
    if (m_nLegacySocket >= 0) {
        ::close(m_nLegacySocket);
        m_nLegacySocket = -1;
    }
    return 0;
}

int OscServer::CheckForUDPPackets(int socket)
{
    if (!m_bNetworkUp || socket < 0)
        return 0;
    for (;;) {
        OscNetAddress from;
        socklen_t length = sizeof(sockaddr_in);
        ssize_t n = ::recvfrom(socket, m_achReceiveBuffer, sizeof m_achReceiveBuffer, 0,
                               reinterpret_cast<sockaddr*>(&from.Get()), &length);
        if (socket == m_nLegacySocket)
            from.SetPort(m_oPorts.outLegacy);
        if (n < 0)
            break;
        if (n == 0)
            continue;  // an empty datagram carries nothing; the ones behind it are read now
        ++m_nDatagrams;
        NetworkReceive(m_achReceiveBuffer, static_cast<int>(n), &from);
        if (!m_bNetworkUp)
            break;
    }
    return 0;
}

void OscServer::NetworkSend(const char* data, int length, const OscNetAddress& to)
{
    if (!m_bNetworkUp)
        return;
    int socket = to.GetPort() == m_oPorts.outLegacy ? m_nLegacySocket : m_nSocket;
    ssize_t sent = ::sendto(socket, data, static_cast<size_t>(length), 0,
                            reinterpret_cast<const sockaddr*>(&to.Get()), sizeof(sockaddr_in));
    if (sent < length) {
        ++m_nSendFailures;
        SERVER_LOG(LogCritical, "Error sending packet.");
    }
}

void OscServer::ProcessMessage(WOscMessage& message, const WOscNetReturn& from)
{
    if (!GetAddressSpace())
        return;
    DispatchOne(message, &from);
}
