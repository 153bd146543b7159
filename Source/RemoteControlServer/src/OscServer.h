// The server's OSC endpoint over UDP: the main port and the legacy port (whose clients are answered
// on the legacy reply port of their own host), the reply address type and the base of every method.
#pragma once

#include "Osc.h"

#include <netinet/in.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class SubscriptionManager;

// The address of an OSC client: one IPv4 socket address. Equal, and ordered, by the IPv4 address
// alone (the port plays no part), taken as the host-order number of its network-order bytes.
class OscNetAddress : public WOscNetReturn {
public:
    OscNetAddress();
    explicit OscNetAddress(const sockaddr_in& address) : m_oAddress(address) {}
    // From numeric dotted text only (client addresses in requests are never looked up by name);
    // text that is not an IPv4 address gives 255.255.255.255, which matches no client.
    OscNetAddress(const char* host, unsigned short port);

    const sockaddr_in& Get() const { return m_oAddress; }
    sockaddr_in& Get() { return m_oAddress; }
    uint16_t GetPort() const { return ntohs(m_oAddress.sin_port); }
    void SetPort(uint16_t port) { m_oAddress.sin_port = htons(port); }
    uint32_t OrderKey() const;
    std::string GetHost() const;  // dotted form

    // Marks an address made inside the program (never one read from the network).
    bool IsInternal() const { return m_bInternal; }
    void SetInternal(bool internal) { m_bInternal = internal; }

    bool operator==(const OscNetAddress& other) const { return OrderKey() == other.OrderKey(); }
    bool operator!=(const OscNetAddress& other) const { return !(*this == other); }
    bool operator<(const OscNetAddress& other) const { return OrderKey() < other.OrderKey(); }

private:
    sockaddr_in m_oAddress;
    bool m_bInternal = false;
};

// Ports the endpoint opens; the program uses the defaults. A port of 0 binds a free port.
struct OscServerPorts {
    uint16_t in = 10002;
    uint16_t inLegacy = 10000;
    uint16_t outLegacy = 10001;
};

// How much work the poll turn gives the datagrams of one sender, and all of them together: methods
// called, matching steps and time. What a sender's datagrams ask for beyond that waits for its next
// turn, so one client's wildcard requests cannot hold up another client's answers.
struct OscTurnBudget {
    size_t calls;
    size_t steps;
    double seconds;
};

class OscServer : public WOscReceiver {
public:
    static constexpr OscTurnBudget kSenderBudget = {64, 25000, 0.00025};
    static constexpr OscTurnBudget kTurnBudget = {256, 100000, 0.001};
    // The longest part of an update run one turn sends; a longer run goes on in the next turns.
    static constexpr double kUpdateSliceSeconds = 0.002;
    // Datagrams read from one socket in one turn; the rest wait in the socket for the next turn.
    static constexpr size_t kMaxDatagramsPerRead = 2048;
    // Datagrams waiting for their sender's turn, per sender and in all; beyond them a datagram is
    // dropped unread (logged once a minute with the number dropped).
    static constexpr size_t kMaxWaitingPerSender = 4096;
    static constexpr size_t kMaxWaitingTotal = 16384;

    static constexpr uint16_t DefaultPortIn = 10002;
    static constexpr uint16_t DefaultPortInLegacy = 10000;
    static constexpr uint16_t DefaultPortOutLegacy = 10001;

    struct NetworkMode {
        enum en { Static = 0, DHCP = 1 };
    };

    typedef OscServerPorts Ports;

    explicit OscServer(const Ports& ports = Ports());
    ~OscServer() override;

    void NetworkSend(const char* data, int length, const WOscNetReturn* to) override;
    void HandleOffendingPackets(const char* data, int length, const WOscException& error) override;
    void HandleNonmatchedMessages(const WOscMessage* message, const WOscNetReturn* from) override;
    void HandleMatchLimit(const WOscMessage* message) override;

    virtual SubscriptionManager& GetSubscriptionManager() = 0;
    virtual void GetInfo(WOscMessage& reply) = 0;
    virtual void GetStatus(WOscMessage& reply);
    virtual bool GetPreference(const WOscString& name, WOscMessage& reply);
    virtual bool SetPreference(const WOscString& name, int value);
    virtual bool SetPreference(const WOscString& name, float value);
    virtual bool SetPreference(const WOscString& name, const WOscString& value);
    virtual void Run();
    virtual int NetworkInit();
    virtual void NetworkSend(const char* data, int length, const OscNetAddress& to);

    int NetworkInitUDP(int* socketField, int port);
    int NetworkHalt();
    // Reads what waits on the socket and serves it completely (outside the poll turn's budgets).
    int CheckForUDPPackets(int socket);
    int CheckForPackets();
    void ProcessMessage(WOscMessage& message, const WOscNetReturn& from);

    // Waits until a datagram arrives on either socket, a signal comes, or `maxWaitMs` have passed;
    // returns at once while received requests still wait for their turn or an update run goes on.
    void WaitForWork(int maxWaitMs);
    // Requests received and not yet served (carried to the next turns).
    bool HasWaitingWork() const { return !m_aReady.empty(); }
    size_t WaitingDatagrams() const { return m_nWaitingDatagrams; }
    // The work of the last turn, for tests and benchmarks.
    struct TurnFigures {
        size_t calls = 0;
        size_t steps = 0;
        double seconds = 0;
    };
    const TurnFigures& LastTurn() const { return m_oLastTurn; }
    uint64_t DatagramsDropped() const { return m_nDropped; }

    WOscContainer& GetRootContainer() { return *m_pRoot; }
    const Ports& GetPorts() const { return m_oPorts; }
    bool IsNetworkUp() const { return m_bNetworkUp; }
    // The ports actually bound (differs from the configured one only for port 0).
    uint16_t BoundPort(bool legacy) const;

    // Counters for tests and benchmarks.
    uint64_t DatagramsReceived() const { return m_nDatagrams; }
    uint64_t SendFailures() const { return m_nSendFailures; }

protected:
    WOscContainer* m_pRoot;
    // Reads up to kMaxDatagramsPerRead datagrams of a socket into their senders' queues.
    size_t ReceiveDatagrams(int socket);
    // Serves the waiting senders in turn within the budgets; every sender with work gets one go.
    void ServeSenders(const OscTurnBudget& senderBudget, const OscTurnBudget& turnBudget);

private:
    struct PendingMessage;
    struct Sender;
    struct Budget;
    // Serves one sender until its queue is empty or the budget runs out; true when it has more.
    bool Serve(Sender& sender, Budget& budget);
    void DropWaitingWork();

    std::unordered_map<uint64_t, std::unique_ptr<Sender>> m_oSenders;
    std::deque<uint64_t> m_aReady;  // senders with waiting work, in the order they are served
    size_t m_nWaitingDatagrams = 0;
    uint64_t m_nDropped = 0;
    uint64_t m_nDroppedSinceNotice = 0;
    double m_dLastDropNotice = -1e9;
    TurnFigures m_oLastTurn;
    bool m_bServing = false;
    Ports m_oPorts;
    char m_achReceiveBuffer[2048];
    int m_nSocket = -1;
    int m_nLegacySocket = -1;
    bool m_bNetworkUp = false;
    bool m_bMatchLimitLogged = false;
    uint64_t m_nDatagrams = 0;
    uint64_t m_nSendFailures = 0;
};

// The base of every method of the server.
class OscServerMethod : public WOscMethod {
public:
    OscServerMethod(WOscContainer* parent, OscServer* server, const char* name, const char* description)
        : WOscMethod(parent, name, description), m_pServer(server)
    {
    }

    void Method(const WOscMessage* message, const WOscTimeTag& when, const WOscNetReturn* from) override;
    virtual void Method(const WOscMessage* message, const WOscTimeTag& when, const OscNetAddress* from) = 0;
    OscServer* GetContext() const { return m_pServer; }

private:
    OscServer* m_pServer;
};
