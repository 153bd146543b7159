// The system's socket library over POSIX sockets: one object combines a sender socket, an optional
// receiver socket served by up to five receiver threads, optional multicast group membership and an
// optional TCP server side. A derived class receives data by overriding the virtual callbacks.
#pragma once

#include "ZevSocketIO/IPString.h"
#include "ZevSocketIO/SocketThread.h"
#include "ZevSocketIO/StaticMutex.h"

#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/time.h>

#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <string>

namespace ZevSocketIO {

// The kind of sockets (all IPv4). Values above 4 behave as 0.
enum CONNECTION_TYPE {
    TCP_CONNECTION = 0,        // stream; the socket runs as a server with CAsyncIO
    UDP_CONNECTION = 1,        // datagram, UDP protocol
    MULTICAST_CONNECTION = 2,  // datagram, protocol 0
    ICMP_CONNECTION = 3,       // raw, ICMP protocol
    RAW_LINK_CONNECTION = 4,   // raw link level (cannot be bound on this platform)
};

// One accepted connection of the TCP server side.
struct _SOCKET_CONTEXT {
    char m_szHostName[512];
    pollfd m_pollfd;
};

class CSocket;

// The TCP server side: a listener and the accepted connections.
class CAsyncIO {
public:
    explicit CAsyncIO(int connectionType);
    virtual ~CAsyncIO();
    CAsyncIO(const CAsyncIO&) = delete;
    CAsyncIO& operator=(const CAsyncIO&) = delete;

    virtual void OnConnected(int socket) = 0;
    virtual void OnTerminated(int socket) = 0;
    virtual void OnReceivedData(int socket, char* data, long length) = 0;

    // false when already initialised.
    bool Initialise(unsigned int port, const char* group);
    bool CreateListenerSocket();
    // Waits briefly for one connection and accepts it.
    bool MultiConnectionAcceptor();
    // Polls the listener (datagram kinds) or every accepted connection (stream) for up to 500 ms.
    int MultiConnectionPoller();
    bool Send(int socket, const char* data, long length);
    void StopListener();

    int GetConnectionType() const { return m_nConnectionType; }
    void SetConnectionType(int connectionType) { m_nConnectionType = connectionType; }
    bool IsInitialised() const;
    // The port the listener is bound to (the system's choice when 0 was asked for); 0 without one.
    unsigned int GetListenerPort() const;
    size_t GetConnectionCount() const;

    static constexpr long kPollReceiveSize = 131070;
    static constexpr int kPollTimeoutMs = 500;

protected:
    std::atomic<int> m_nConnectionType;
    int m_socListener;
    std::map<int, _SOCKET_CONTEXT*> m_mapConnections;
    unsigned int m_uiPort;
    bool m_bInitialised;
    mutable std::mutex m_mutexState;
    mutable std::mutex m_mutexMap;
    char m_szGroup[512];
};

class CConnectionAcceptor : public CSocketThread {
public:
    CConnectionAcceptor();
    ~CConnectionAcceptor() override;
    void Do() override;
    virtual bool ConnectionAcceptor() = 0;
    // Starts the acceptor with a pause of 50,000 ns and the caller's scheduling.
    bool RunAcceptor();
    void StopAcceptor();
};

class CDataReceiver : public CSocketThread {
public:
    explicit CDataReceiver(CSocket* socket);
    ~CDataReceiver() override;
    void Do() override;
    // Starts the receiver with no pause (each iteration waits in poll) and the caller's scheduling.
    bool RunReceiver();
    void StopReceiver();

private:
    CSocket* m_pSocket;
};

class CSocket : public CConnectionAcceptor, public CAsyncIO {
public:
    static constexpr int kMaxLocalIPs = 10;
    static constexpr int kMaxReceivers = 5;
    static constexpr long kReceiveBufferSize = 65536;
    // How long one receiver iteration waits for a datagram: receiver threads sleep in poll instead of
    // spinning, and see a stop request within this time.
    static constexpr int kReceiverPollMs = 50;

    // A client socket; nothing is opened.
    CSocket(int connectionType, bool sendOnly, bool timeStamps);
    // A server socket, opened at once through StartServer. Its threads call the virtual callbacks:
    // a derived class that overrides them passes startServer false and calls StartServer at the end
    // of its own constructor, so that no thread calls into an object still being built.
    CSocket(unsigned int port, int connectionType, const char* group, bool sendOnly, bool timeStamps,
            const char* interfaceAddress, int threads, bool startServer = true);
    ~CSocket() override;

    // Callbacks; the defaults only trace.
    bool ConnectionAcceptor() override;
    virtual void OnConnected();
    virtual void OnTerminated();
    virtual void OnReceivedData(char* data, long length);
    virtual void OnReceivedData(char* data, long length, timeval& arrival);
    virtual void OnReceivedData(char* data, long length, const CIPString& sender);
    virtual void OnReceivedEchoReply(const CIPString& from, double milliseconds);
    void OnConnected(int socket) override;
    void OnTerminated(int socket) override;
    void OnReceivedData(int socket, char* data, long length) override;

    // Set-up.
    bool StartServer(unsigned int port, const char* group, const char* interfaceAddress, int threads);
    bool InitialiseLocalSockets(unsigned int port, const char* group, const char* interfaceAddress, int threads);
    bool StartClient();
    bool InitialiseReceiver();
    bool AddToGroup(const char* group);
    void DropGroup(const char* group, bool removeFromList);
    void DropAllGroups();
    bool Connect(const char* address, unsigned int port);
    void SelectInterface(char* interfaceName);
    void EnableSignalIO();
    float GetVersion() const { return 2.1f; }
    void BindAdress(char*) {}
    bool SetSocketOption(int socket, int level, int option, const void* value, unsigned int length);

    // Data transfer. Sends never wait: a full buffer fails the send.
    bool Send(const char* address, unsigned int port, const char* data, long length);
    bool Send(int socket, const char* data, long length);
    bool Send(const char* data, long length);
    // One receive without waiting (beyond the poll time-out). `length` holds the buffer's capacity on
    // entry (at most 65,536 bytes are used) and the received byte count on return.
    bool ReceiveData(char* buffer, long& length, sockaddr_in* from, bool fromSender);
    // The same with the caller's buffer size; true only when exactly `size` bytes arrived.
    bool ReceiveDataSensibly(char* buffer, long size, sockaddr_in* from, long& length, bool fromSender);
    // One iteration of a receiver thread.
    void DataReceiver(pthread_t thread);

    // Shut-down.
    void Disconnect();
    void TerminateAll();
    void RepairReceiverSocket();

    // State used by the owners of a socket.
    void SetInterfaceSelected(bool selected) { m_bInterfaceSelected = selected; }
    bool GetInterfaceSelected() const { return m_bInterfaceSelected; }
    void SetReportSender(bool report) { m_bReportSender = report; }
    bool GetReportSender() const { return m_bReportSender; }
    void SetPollTimeout(int milliseconds) { m_nPollTimeout = milliseconds; }
    void SetDatagramsPerCall(int count) { m_nDatagramsPerCall = count; }
    bool IsConnected() const { return m_bConnected; }
    bool IsTerminated() const { return m_bTerminated; }
    bool IsServerMode() const { return m_bServerMode; }
    bool IsSendOnly() const { return m_bSendOnly; }
    int GetSenderSocket() const { return m_socSender; }
    int GetReceiverSocket() const { return m_socReceiver; }
    int GetReceiverCount() const { return m_nReceivers; }
    unsigned int GetPort() const { return m_uiPort; }
    // The local port the receiver socket is bound to (the system's choice when 0 was asked for).
    unsigned int GetReceiverPort() const;
    int GetLocalIPCount() const { return m_nLocalIPs; }
    const CIPString& GetLocalIP(int i) const { return m_aLocalIPs[i]; }
    std::list<std::string> GetGroups() const;

    // Serialises every socket-option call of every CSocket in the process.
    static CStaticMutex m_mutexGroup;

private:
    void GetLocalIPs();
    int EffectiveType() const;
    bool JoinGroup(const char* group);
    bool ReceiveInto(char* buffer, long capacity, long& length, sockaddr_in* from, bool fromSender, int timeoutMs);
    void CloseSockets();
    void StopReceivers();

    CIPString m_aLocalIPs[kMaxLocalIPs];
    int m_nLocalIPs;
    CDataReceiver* m_apReceivers[kMaxReceivers];
    int m_nReceivers;
    std::atomic<bool> m_bConnected;
    bool m_bAcceptorRunning;
    bool m_bReceiversRunning;
    bool m_bServerMode;
    std::atomic<bool> m_bTerminated;
    unsigned int m_uiPort;
    int m_socSender;    // -1 when absent
    int m_socReceiver;  // -1 when absent
    std::mutex m_mutexSend;
    std::mutex m_mutexReceive;
    bool m_bSendOnly;
    bool m_bReportSender;
    char m_szGroup[64];
    char m_szInterface[64];
    bool m_bTimeStamp;
    timeval m_tvLastReceive;
    std::list<std::string> m_lstGroups;
    mutable std::mutex m_mutexGroups;
    int m_nPollTimeout;
    int m_nDatagramsPerCall;
    bool m_bInterfaceSelected;
    std::atomic<bool> m_bStopping;
    std::atomic<bool> m_bPeerClosed;
};

}  // namespace ZevSocketIO
