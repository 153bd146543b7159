#include "OscServer.h"

#include "Subscriptions.h"
#include "ServerGlobals.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

double Seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Requests of one sender: the same socket, IPv4 address and port.
uint64_t SenderKey(bool legacy, const sockaddr_in& from)
{
    return (static_cast<uint64_t>(legacy) << 48) | (static_cast<uint64_t>(ntohl(from.sin_addr.s_addr)) << 16) |
           ntohs(from.sin_port);
}

constexpr OscTurnBudget kUnlimited = {SIZE_MAX, SIZE_MAX, 1e9};

}  // namespace

// One message of a sender's datagram on its way through the address space: the methods its pattern
// matches are found and called a budget at a time.
struct OscServer::PendingMessage {
    std::unique_ptr<WOscMessage> message;
    std::unique_ptr<WOscMatchCursor> cursor;
    std::vector<WOscMethod*> found;  // found, not yet called
    size_t next = 0;
    WOscTimeTag when;
};

struct OscServer::Sender {
    OscNetAddress replyTo;
    std::deque<std::string> datagrams;  // not yet read
    std::deque<PendingMessage> messages;  // of the datagram being served
};

struct OscServer::Budget {
    size_t calls;
    size_t steps;
    double deadline;
    bool TimeUp() const { return Seconds() >= deadline; }
};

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
    ReceiveDatagrams(m_nSocket);
    ReceiveDatagrams(m_nLegacySocket);
    ServeSenders(kSenderBudget, kTurnBudget);
    // A new copy of the console state is taken only once the run of the last one is complete.
    SubscriptionManager& manager = GetSubscriptionManager();
    if (!manager.IsUpdating() && manager.GetNewData())
        manager.StartUpdate();
    if (manager.IsUpdating())
        manager.ContinueUpdate(kUpdateSliceSeconds);
}

int OscServer::CheckForPackets()
{
    CheckForUDPPackets(m_nSocket);
    CheckForUDPPackets(m_nLegacySocket);
    return 0;
}

void OscServer::WaitForWork(int maxWaitMs)
{
    if (HasWaitingWork() || GetSubscriptionManager().IsUpdating())
        return;
    pollfd sockets[2];
    nfds_t count = 0;
    if (m_bNetworkUp) {
        for (int s : {m_nSocket, m_nLegacySocket})
            if (s >= 0)
                sockets[count++] = {s, POLLIN, 0};
    }
    // A signal (a new console buffer, a shutdown) ends the wait early too.
    (void)::poll(sockets, count, std::max(0, maxWaitMs));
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
    if (!m_bServing)  // else the turn drops it when the method that halted returns
        DropWaitingWork();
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
    size_t read;
    do {
        read = ReceiveDatagrams(socket);
        while (HasWaitingWork() && m_bNetworkUp)
            ServeSenders(kUnlimited, kUnlimited);
    } while (m_bNetworkUp && read == kMaxDatagramsPerRead);
    return 0;
}

size_t OscServer::ReceiveDatagrams(int socket)
{
    if (!m_bNetworkUp || socket < 0)
        return 0;
    const bool legacy = socket == m_nLegacySocket;
    size_t read = 0;
    for (; read < kMaxDatagramsPerRead; ++read) {
        sockaddr_in from;
        std::memset(&from, 0, sizeof from);
        socklen_t length = sizeof from;
        ssize_t n = ::recvfrom(socket, m_achReceiveBuffer, sizeof m_achReceiveBuffer, 0,
                               reinterpret_cast<sockaddr*>(&from), &length);
        if (n < 0)
            break;
        if (n == 0)
            continue;  // an empty datagram carries nothing; the ones behind it are read now
        ++m_nDatagrams;
        const uint64_t key = SenderKey(legacy, from);
        auto it = m_oSenders.find(key);
        if (it != m_oSenders.end() ? it->second->datagrams.size() >= kMaxWaitingPerSender
                                   : m_nWaitingDatagrams >= kMaxWaitingTotal) {
            ++m_nDropped;
            ++m_nDroppedSinceNotice;
            const double now = Seconds();
            if (now - m_dLastDropNotice >= 60) {
                char host[INET_ADDRSTRLEN] = {0};
                inet_ntop(AF_INET, &from.sin_addr, host, sizeof host);
                SERVER_LOG(LogWarning, "requests from %s:%u dropped unread: too many wait already (%llu dropped since the last notice)",
                           host, static_cast<unsigned>(ntohs(from.sin_port)),
                           static_cast<unsigned long long>(m_nDroppedSinceNotice));
                m_dLastDropNotice = now;
                m_nDroppedSinceNotice = 0;
            }
            continue;
        }
        if (it == m_oSenders.end()) {
            std::unique_ptr<Sender> sender(new Sender());
            sender->replyTo = OscNetAddress(from);
            // Legacy clients are answered on the legacy reply port of their host.
            if (legacy)
                sender->replyTo.SetPort(m_oPorts.outLegacy);
            it = m_oSenders.emplace(key, std::move(sender)).first;
            m_aReady.push_back(key);
        }
        it->second->datagrams.emplace_back(m_achReceiveBuffer, static_cast<size_t>(n));
        ++m_nWaitingDatagrams;
    }
    return read;
}

void OscServer::ServeSenders(const OscTurnBudget& senderBudget, const OscTurnBudget& turnBudget)
{
    const double start = Seconds();
    m_bServing = true;
    Budget turn{turnBudget.calls, turnBudget.steps, start + turnBudget.seconds};
    m_oLastTurn = TurnFigures();
    // Each sender waiting now gets one go; one that still has work goes to the back of the line.
    // A sender the turn's budget did not reach stays at the front for the next turn.
    for (size_t round = m_aReady.size(); round > 0 && !m_aReady.empty(); --round) {
        if (turn.calls == 0 || turn.steps == 0 || turn.TimeUp())
            break;
        const uint64_t key = m_aReady.front();
        m_aReady.pop_front();
        auto it = m_oSenders.find(key);
        if (it == m_oSenders.end())
            continue;
        Budget mine{std::min(senderBudget.calls, turn.calls), std::min(senderBudget.steps, turn.steps),
                    std::min(Seconds() + senderBudget.seconds, turn.deadline)};
        const size_t calls = mine.calls, steps = mine.steps;
        const bool more = Serve(*it->second, mine);
        turn.calls -= calls - mine.calls;
        turn.steps -= steps - mine.steps;
        m_oLastTurn.calls += calls - mine.calls;
        m_oLastTurn.steps += steps - mine.steps;
        if (!m_bNetworkUp)
            break;
        if (more)
            m_aReady.push_back(key);
        else
            m_oSenders.erase(it);
    }
    m_bServing = false;
    if (!m_bNetworkUp)
        DropWaitingWork();
    m_oLastTurn.seconds = Seconds() - start;
}

bool OscServer::Serve(Sender& sender, Budget& budget)
{
    WOscContainer* root = GetAddressSpace();
    for (;;) {
        if (sender.messages.empty()) {
            if (sender.datagrams.empty())
                return false;
            if (budget.TimeUp())
                return true;
            const std::string datagram = std::move(sender.datagrams.front());
            sender.datagrams.pop_front();
            --m_nWaitingDatagrams;
            std::vector<std::unique_ptr<WOscMessage>> messages;
            std::string error;
            if (!OscReadPacket(reinterpret_cast<const uint8_t*>(datagram.data()), datagram.size(), messages, error)) {
                HandleOffendingPackets(datagram.data(), static_cast<int>(datagram.size()), WOscException(error));
                continue;
            }
            for (auto& m : messages) {
                sender.messages.emplace_back();
                sender.messages.back().message = std::move(m);
            }
            continue;
        }
        PendingMessage& pending = sender.messages.front();
        if (!root) {
            sender.messages.pop_front();
            continue;
        }
        if (!pending.cursor) {
            pending.cursor.reset(new WOscMatchCursor(*root, pending.message->GetOscAddress(), kMaxMatchesPerMessage));
            pending.when = WOscTimeTag::GetCurrentTime();
        }
        while (pending.next < pending.found.size()) {
            if (budget.calls == 0 || budget.TimeUp())
                return true;
            WOscMethod* method = pending.found[pending.next++];
            --budget.calls;
            method->Method(pending.message.get(), pending.when, &sender.replyTo);
            if (!m_bNetworkUp)
                return false;
        }
        pending.found.clear();
        pending.next = 0;
        if (pending.cursor->Done()) {
            if (pending.cursor->Limited())
                HandleMatchLimit(pending.message.get());
            if (pending.cursor->Found() == 0)
                HandleNonmatchedMessages(pending.message.get(), &sender.replyTo);
            sender.messages.pop_front();
            continue;
        }
        if (budget.calls == 0 || budget.steps == 0 || budget.TimeUp())
            return true;
        budget.steps -= std::min(budget.steps, pending.cursor->Advance(pending.found, budget.calls, budget.steps));
    }
}

void OscServer::DropWaitingWork()
{
    m_oSenders.clear();
    m_aReady.clear();
    m_nWaitingDatagrams = 0;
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
