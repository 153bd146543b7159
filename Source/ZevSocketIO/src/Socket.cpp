#include "ZevSocketIO/Socket.h"

#include "Assertions.h"
#include "IPv4/IPAddress.h"
#include "ZevSocketIO/Utility.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace ZevSocketIO {

namespace {

// This platform is not the one whose interface selection and signal-driven I/O the library was
// written for; those calls stop the program.
constexpr int TARGET_OSX = 1;

constexpr int kRawLinkFamily = 27;
constexpr int kRawLinkProtocol = 8;

void CopyText(char* to, size_t size, const char* from)
{
    if (from != nullptr)
        std::snprintf(to, size, "%s", from);
}

// Dotted text first; otherwise a host-name look-up (IPv4 only).
bool ResolveAddress(const char* text, in_addr& out)
{
    if (text == nullptr || *text == '\0')
        return false;
    if (inet_pton(AF_INET, text, &out) == 1)
        return true;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* result = nullptr;
    if (getaddrinfo(text, nullptr, &hints, &result) != 0 || result == nullptr)
        return false;
    bool found = false;
    for (addrinfo* p = result; p != nullptr; p = p->ai_next) {
        if (p->ai_family == AF_INET && p->ai_addrlen >= sizeof(sockaddr_in)) {
            sockaddr_in sin;
            std::memcpy(&sin, p->ai_addr, sizeof sin);
            out = sin.sin_addr;
            found = true;
            break;
        }
    }
    freeaddrinfo(result);
    return found;
}

void SleepMs(int milliseconds)
{
    if (milliseconds > 0)
        poll(nullptr, 0, milliseconds);
}

}  // namespace

CStaticMutex CSocket::m_mutexGroup;

// ---------------------------------------------------------------------------------------------
// Threads

CConnectionAcceptor::CConnectionAcceptor() = default;

CConnectionAcceptor::~CConnectionAcceptor()
{
    Stop();
}

void CConnectionAcceptor::Do()
{
    ConnectionAcceptor();
}

bool CConnectionAcceptor::RunAcceptor()
{
    SetIterationDelay(0, 50000);
    return Start(-1);
}

void CConnectionAcceptor::StopAcceptor()
{
    Stop();
}

CDataReceiver::CDataReceiver(CSocket* socket) : m_pSocket(socket) {}

CDataReceiver::~CDataReceiver()
{
    Stop();
}

void CDataReceiver::Do()
{
    if (m_pSocket != nullptr)
        m_pSocket->DataReceiver(GetThreadHandle());
}

bool CDataReceiver::RunReceiver()
{
    SetIterationDelay(0, 0);
    return Start(-1);
}

void CDataReceiver::StopReceiver()
{
    Stop();
}

// ---------------------------------------------------------------------------------------------
// CSocket construction

CSocket::CSocket(int connectionType, bool sendOnly, bool timeStamps)
    : CAsyncIO(connectionType),
      m_nLocalIPs(0),
      m_apReceivers{},
      m_nReceivers(0),
      m_bConnected(false),
      m_bAcceptorRunning(false),
      m_bReceiversRunning(false),
      m_bServerMode(false),
      m_bTerminated(false),
      m_uiPort(0),
      m_socSender(-1),
      m_socReceiver(-1),
      m_bSendOnly(sendOnly),
      m_bReportSender(false),
      m_szGroup{},
      m_szInterface{},
      m_bTimeStamp(timeStamps),
      m_tvLastReceive{},
      m_nPollTimeout(0),
      m_nDatagramsPerCall(1),
      m_bInterfaceSelected(false),
      m_bStopping(false),
      m_bPeerClosed(false)
{
    GetLocalIPs();
}

CSocket::CSocket(unsigned int port, int connectionType, const char* group, bool sendOnly, bool timeStamps,
                 const char* interfaceAddress, int threads, bool startServer)
    : CSocket(connectionType, sendOnly, timeStamps)
{
    m_bServerMode = EffectiveType() == TCP_CONNECTION;
    m_bReportSender = false;
    CopyText(m_szGroup, sizeof m_szGroup, group);
    CopyText(m_szInterface, sizeof m_szInterface, interfaceAddress);
    if (!startServer)
        return;
    const bool started = StartServer(port, group, interfaceAddress, threads);
    CUtility::ConditionalDebug("CSocket::CSocket - StartServer()", started);
}

CSocket::~CSocket()
{
    CUtility::Debug("CSocket::~CSocket - called");
    TerminateAll();
    CUtility::Debug("CSocket::~CSocket - TerminateAll");
}

int CSocket::EffectiveType() const
{
    const int type = m_nConnectionType;
    return (type < 0 || type > RAW_LINK_CONNECTION) ? TCP_CONNECTION : type;
}

// The host's own IPv4 addresses, read from the interface list: no name-service look-up, so a socket
// built during start-up never waits for a resolver.
void CSocket::GetLocalIPs()
{
    CUtility::Debug("CSocket::GetLocalIPs - getting local ip addresses");
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0)
        CUtility::Debug("CSocket::GetLocalIPs - %s", host);
    m_nLocalIPs = 0;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return;
    for (ifaddrs* p = list; p != nullptr && m_nLocalIPs < kMaxLocalIPs; p = p->ifa_next) {
        if (p->ifa_addr == nullptr || p->ifa_addr->sa_family != AF_INET)
            continue;
        sockaddr_in sin;
        std::memcpy(&sin, p->ifa_addr, sizeof sin);
        _RAW_IP raw;
        std::memcpy(raw.m_aucOctets, &sin.sin_addr.s_addr, 4);
        m_aLocalIPs[m_nLocalIPs] = raw;
        CUtility::Debug("CSocket::GetLocalIPs - local ip %s", m_aLocalIPs[m_nLocalIPs].c_str());
        ++m_nLocalIPs;
    }
    freeifaddrs(list);
}

// ---------------------------------------------------------------------------------------------
// Set-up

bool CSocket::SetSocketOption(int socket, int level, int option, const void* value, unsigned int length)
{
    CStaticMutexLock lock(m_mutexGroup);
    return setsockopt(socket, level, option, value, length) == 0;
}

bool CSocket::StartServer(unsigned int port, const char* group, const char* interfaceAddress, int threads)
{
    m_bConnected = true;
    if (m_bServerMode)
        Initialise(port, group);
    const int type = EffectiveType();
    if (type == UDP_CONNECTION || type == MULTICAST_CONNECTION) {
        CUtility::Debug("CSocket::StartServer StartClient for connectionless replies");
        InitialiseLocalSockets(port, group, interfaceAddress, threads);
    }
    if (type == TCP_CONNECTION && !m_bAcceptorRunning) {
        CUtility::Debug("CSocket::StartServer - running connection acceptor");
        m_bAcceptorRunning = RunAcceptor();
        // Accepted connections are served by receiver threads, which poll them.
        const int count = std::min(std::max(threads, 1), kMaxReceivers);
        m_bReceiversRunning = true;
        for (int i = 0; i < count && m_nReceivers < kMaxReceivers; ++i) {
            CDataReceiver* receiver = new CDataReceiver(this);
            m_apReceivers[m_nReceivers++] = receiver;
            CUtility::ConditionalDebug("CSocket::StartServer - running receiver thread", receiver->RunReceiver());
        }
    }
    return true;
}

bool CSocket::StartClient()
{
    int type = SOCK_STREAM;
    int protocol = 0;
    switch (EffectiveType()) {
    case UDP_CONNECTION:
        type = SOCK_DGRAM;
        protocol = IPPROTO_UDP;
        break;
    case MULTICAST_CONNECTION:
        type = SOCK_DGRAM;
        break;
    case ICMP_CONNECTION:
        type = SOCK_RAW;
        protocol = IPPROTO_ICMP;
        break;
    default:
        break;
    }
    const int fd = socket(AF_INET, type, protocol);
    if (fd < 0) {
        const int error = errno;
        CUtility::Debug("CSocket::StartClient() - creating sender socket %d", fd);
        CUtility::Debug("CSocket::StartClient() - sender error %d", error);
        return false;
    }
    {
        // A second start replaces the sender socket instead of leaking the first.
        std::lock_guard<std::mutex> lock(m_mutexSend);
        if (m_socSender >= 0)
            close(m_socSender);
        m_socSender = fd;
    }
    const int on = 1;
    if (!m_bInterfaceSelected)
        SetSocketOption(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    linger lingerOn{1, 1};
    SetSocketOption(fd, SOL_SOCKET, SO_LINGER, &lingerOn, sizeof lingerOn);
    const int bufferSize = 65535;
    SetSocketOption(fd, SOL_SOCKET, SO_RCVBUF, &bufferSize, sizeof bufferSize);
    SetSocketOption(fd, SOL_SOCKET, SO_SNDBUF, &bufferSize, sizeof bufferSize);
    CUtility::Debug("CSocket::StartClient() - creating sender socket %d", fd);
    return true;
}

bool CSocket::InitialiseLocalSockets(unsigned int port, const char* group, const char* interfaceAddress, int threads)
{
    CUtility::Debug("CSocket::InitialiseLocalSockets - threads %d", threads);
    m_uiPort = port;
    CopyText(m_szGroup, sizeof m_szGroup, group);
    CopyText(m_szInterface, sizeof m_szInterface, interfaceAddress);

    if (!StartClient())
        return true;

    in_addr local{};
    local.s_addr = htonl(INADDR_ANY);
    const bool resolved = m_szInterface[0] == '\0' || ResolveAddress(m_szInterface, local);
    if (resolved) {
        if (m_bInterfaceSelected) {
            SetSocketOption(m_socSender, IPPROTO_IP, IP_MULTICAST_IF, &local, sizeof local);
        } else {
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr = local;
            address.sin_port = 0;
            if (bind(m_socSender, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
                CUtility::Debug("CSocket::InitialiseLocalSockets sender socket failed to bind %d", errno);
        }
    }

    if (m_bSendOnly)
        return true;

    const int count = std::min(std::max(threads, 0), kMaxReceivers);
    InitialiseReceiver();
    m_bReceiversRunning = true;
    bool previousStarted = true;
    for (int i = 0; i < count && m_nReceivers < kMaxReceivers; ++i) {
        CUtility::Debug("CSocket::InitialiseLocalSockets - starting receiver thread %d of %d", i + 1, count);
        CDataReceiver* receiver = new CDataReceiver(this);
        m_apReceivers[m_nReceivers++] = receiver;
        if (previousStarted)
            previousStarted = receiver->RunReceiver();
        CUtility::ConditionalDebug("CSocket::InitialiseLocalSockets - running receiver thread", previousStarted);
    }
    return true;
}

bool CSocket::InitialiseReceiver()
{
    int type = SOCK_STREAM;
    int protocol = 0;
    int family = AF_INET;
    const int kind = EffectiveType();
    switch (kind) {
    case UDP_CONNECTION:
        type = SOCK_DGRAM;
        protocol = IPPROTO_UDP;
        break;
    case MULTICAST_CONNECTION:
        type = SOCK_DGRAM;
        break;
    case ICMP_CONNECTION:
        type = SOCK_RAW;
        protocol = IPPROTO_ICMP;
        break;
    case RAW_LINK_CONNECTION:
        OS_ASSERT(AssertFailStdErrAbort, TARGET_OSX == 0, "raw link-level receivers are not available");
        type = SOCK_RAW;
        protocol = kRawLinkProtocol;
        family = kRawLinkFamily;
        break;
    default:
        break;
    }

    const int fd = socket(family, type, protocol);
    if (fd >= 0) {
        std::lock_guard<std::mutex> lock(m_mutexReceive);
        if (m_socReceiver >= 0)
            close(m_socReceiver);
        m_socReceiver = fd;
    }
    if (fd >= 0) {
        linger lingerOn{1, 1};
        if (!SetSocketOption(fd, SOL_SOCKET, SO_LINGER, &lingerOn, sizeof lingerOn))
            std::printf("set_sock_opt(SO_LINGER) failed : errno = %d\n", errno);
        const int on = 1;
        if (!SetSocketOption(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on))
            std::printf("set_sock_opt(SO_REUSEADDR) failed : errno = %d\n", errno);
        const int bufferSize = kind == RAW_LINK_CONNECTION ? 262140 : 131070;
        if (!SetSocketOption(fd, SOL_SOCKET, SO_RCVBUF, &bufferSize, sizeof bufferSize))
            std::printf("set_sock_opt(SO_RCVBUF) failed : errno = %d\n", errno);
        std::fflush(stdout);
    }
    CUtility::Debug("initialised receiver: m_socReceiver %d\n", fd < 0 ? 0 : fd);
    CUtility::Debug("CSocket::InitialiseReceiver - creating receiver socket %d, port %d if %s", fd < 0 ? 0 : fd,
                    int(m_uiPort), m_szInterface);
    if (fd < 0)
        return false;

    in_addr local{};
    local.s_addr = htonl(INADDR_ANY);
    const bool haveInterface = m_szInterface[0] != '\0';
    if (haveInterface && !ResolveAddress(m_szInterface, local)) {
        CUtility::Debug("CSocket::InitialiseReceiver - ConstructDestinationAddr failed");
    } else {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr = local;
        address.sin_port = htons(static_cast<uint16_t>(m_uiPort));
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            const int error = errno;
            CUtility::Debug("CSocket::InitialiseReceiver - receiver socket bind failed %d (port %d)", error,
                            int(m_uiPort));
            std::printf("CSocket::InitialiseReceiver - receiver socket bind failed errno = %d\n", error);
            std::fflush(stdout);
        }
    }

    if (m_szGroup[0] != '\0') {
        CUtility::Debug("CSocket::InitialiseReceiver - join multicast group %s, local if %s", m_szGroup,
                        m_szInterface);
        CUtility::Debug("CSocket::InitialiseReceiver - using specified interface? %s", haveInterface ? "Yes" : "No");
        const bool joined = JoinGroup(m_szGroup);
        CUtility::ConditionalDebug("CSocket::InitialiseReceiver - join multicast group", joined);
    }
    return true;
}

// Joins one group on the receiver socket with the interface address (or any interface); on success
// the group is listed and multicast loop-back is turned off.
bool CSocket::JoinGroup(const char* group)
{
    ip_mreq request{};
    if (inet_pton(AF_INET, group, &request.imr_multiaddr) != 1)
        return false;
    request.imr_interface.s_addr = htonl(INADDR_ANY);
    if (m_szInterface[0] != '\0' && !ResolveAddress(m_szInterface, request.imr_interface))
        return false;
    if (!SetSocketOption(m_socReceiver, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request))
        return false;
    {
        std::lock_guard<std::mutex> lock(m_mutexGroups);
        m_lstGroups.emplace_back(group);
    }
    const unsigned char loop = 0;
    SetSocketOption(m_socReceiver, IPPROTO_IP, IP_MULTICAST_LOOP, &loop, sizeof loop);
    return true;
}

bool CSocket::AddToGroup(const char* group)
{
    std::printf("AddToGroup m_socReceiver %d szMTPGroup %s\n", m_socReceiver < 0 ? 0 : m_socReceiver,
                group ? group : "");
    std::fflush(stdout);
    if (m_socReceiver < 0 || group == nullptr || *group == '\0')
        return false;
    const bool joined = JoinGroup(group);
    if (joined)
        CUtility::Debug("CSocket::AddToGroup - added group to vector");
    CUtility::ConditionalDebug("CSocket::AddToGroup - join multicast group", joined);
    return joined;
}

void CSocket::DropGroup(const char* group, bool removeFromList)
{
    if (group == nullptr)
        return;
    CUtility::Debug("CSocket::DropGroup - dropping %s", group);
    ip_mreq request{};
    if (inet_pton(AF_INET, group, &request.imr_multiaddr) == 1 && m_socReceiver >= 0) {
        request.imr_interface.s_addr = htonl(INADDR_ANY);
        if (m_szInterface[0] == '\0' || ResolveAddress(m_szInterface, request.imr_interface))
            SetSocketOption(m_socReceiver, IPPROTO_IP, IP_DROP_MEMBERSHIP, &request, sizeof request);
    }
    if (removeFromList) {
        CUtility::Debug("CSocket::DropGroup - removing group from vector");
        std::lock_guard<std::mutex> lock(m_mutexGroups);
        auto it = std::find(m_lstGroups.begin(), m_lstGroups.end(), std::string(group));
        if (it != m_lstGroups.end())
            m_lstGroups.erase(it);
    }
}

void CSocket::DropAllGroups()
{
    std::list<std::string> groups;
    {
        std::lock_guard<std::mutex> lock(m_mutexGroups);
        groups.swap(m_lstGroups);
    }
    for (const std::string& group : groups)
        DropGroup(group.c_str(), false);
}

std::list<std::string> CSocket::GetGroups() const
{
    std::lock_guard<std::mutex> lock(m_mutexGroups);
    return m_lstGroups;
}

bool CSocket::Connect(const char* address, unsigned int port)
{
    if (!StartClient())
        return false;
    sockaddr_in destination{};
    destination.sin_family = AF_INET;
    destination.sin_port = htons(static_cast<uint16_t>(port));
    if (!ResolveAddress(address, destination.sin_addr))
        return false;
    int result;
    {
        std::lock_guard<std::mutex> lock(m_mutexSend);
        result = connect(m_socSender, reinterpret_cast<sockaddr*>(&destination), sizeof destination);
    }
    if (result != 0) {
        CUtility::Debug("CSocket::Connect - failed to connect with error %d", errno);
        return false;
    }
    m_bConnected = true;
    m_bPeerClosed = false;
    if (m_nReceivers == 0) {
        CDataReceiver* receiver = new CDataReceiver(this);
        m_apReceivers[m_nReceivers++] = receiver;
        m_bReceiversRunning = receiver->RunReceiver();
        OnConnected();
        return true;
    }
    return false;
}

void CSocket::SelectInterface(char*)
{
    OS_ASSERT(AssertFailStdErrAbort, TARGET_OSX == 0, "interface selection is not available");
}

void CSocket::EnableSignalIO()
{
    OS_ASSERT(AssertFailStdErrAbort, TARGET_OSX == 0, "signal-driven I/O is not available");
}

unsigned int CSocket::GetReceiverPort() const
{
    if (m_socReceiver < 0)
        return 0;
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (getsockname(m_socReceiver, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    return ntohs(address.sin_port);
}

// ---------------------------------------------------------------------------------------------
// Data transfer

bool CSocket::Send(const char* address, unsigned int port, const char* data, long length)
{
    bool sent = false;
    {
        std::lock_guard<std::mutex> lock(m_mutexSend);
        sockaddr_in destination{};
        destination.sin_family = AF_INET;
        destination.sin_port = htons(static_cast<uint16_t>(port));
        bool resolved = true;
        if (address == nullptr || *address == '\0')
            destination.sin_addr.s_addr = htonl(INADDR_ANY);
        else
            resolved = ResolveAddress(address, destination.sin_addr);
        if (resolved && (data != nullptr || length == 0) && length >= 0) {
            CUtility::Debug("CSocket::Send - to %s", address ? address : "");
            const ssize_t result = sendto(m_socSender, data, size_t(length), MSG_DONTWAIT | MSG_NOSIGNAL,
                                          reinterpret_cast<sockaddr*>(&destination), sizeof destination);
            sent = result == length;
            if (!sent) {
                const int error = result < 0 ? errno : EMSGSIZE;
                std::printf("sendto (%s) failed with errno = %d( %s)\n", address ? address : "", error,
                            std::strerror(error));
                std::fflush(stdout);
            }
        }
    }
    CUtility::ConditionalDebug("CSocket::Send - send", sent);
    return sent;
}

bool CSocket::Send(int socket, const char* data, long length)
{
    if (!m_bServerMode)
        return false;
    std::lock_guard<std::mutex> lock(m_mutexSend);
    return CAsyncIO::Send(socket, data, length);
}

bool CSocket::Send(const char* data, long length)
{
    if (m_bServerMode || data == nullptr || length < 0)
        return false;
    std::lock_guard<std::mutex> lock(m_mutexSend);
    if (m_socSender < 0)
        return false;
    const ssize_t result = send(m_socSender, data, size_t(length), MSG_DONTWAIT | MSG_NOSIGNAL);
    return result == length;
}

bool CSocket::ReceiveInto(char* buffer, long capacity, long& length, sockaddr_in* from, bool fromSender,
                          int timeoutMs)
{
    const int fd = fromSender ? m_socSender : m_socReceiver;
    if (fd < 0 || buffer == nullptr || capacity <= 0) {
        SleepMs(timeoutMs);
        return false;
    }
    pollfd entry{fd, POLLIN | POLLPRI, 0};
    const int ready = poll(&entry, 1, timeoutMs);
    if (ready <= 0)
        return false;
    if (!(entry.revents & (POLLIN | POLLPRI))) {
        // An error or hang-up without data: wait out the time-out rather than spin on it.
        SleepMs(timeoutMs);
        return false;
    }
    CUtility::Debug("CSocket::DataReceiver - received POLLIN or POLLPRI events");
    if (m_bTimeStamp)
        gettimeofday(&m_tvLastReceive, nullptr);
    socklen_t fromLength = sizeof(sockaddr_in);
    const ssize_t received = recvfrom(fd, buffer, size_t(std::min(capacity, kReceiveBufferSize)), MSG_DONTWAIT,
                                      reinterpret_cast<sockaddr*>(from), from ? &fromLength : nullptr);
    if (received < 0)
        return false;
    length = long(received);
    return true;
}

bool CSocket::ReceiveData(char* buffer, long& length, sockaddr_in* from, bool fromSender)
{
    const long capacity = length;
    return ReceiveInto(buffer, capacity, length, from, fromSender, m_nPollTimeout);
}

bool CSocket::ReceiveDataSensibly(char* buffer, long size, sockaddr_in* from, long& length, bool fromSender)
{
    length = 0;
    if (!ReceiveInto(buffer, size, length, from, fromSender, m_nPollTimeout))
        return false;
    return length == size;
}

void CSocket::DataReceiver(pthread_t)
{
    if (m_bServerMode) {
        MultiConnectionPoller();
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutexReceive);
    std::vector<char> buffer(static_cast<size_t>(kReceiveBufferSize));
    const int type = EffectiveType();
    const bool wantSender = m_bReportSender && type != RAW_LINK_CONNECTION;
    // A connected stream client has no receiver socket: its replies come on the sender socket.
    const bool fromSender = m_socReceiver < 0 && m_socSender >= 0 && m_bConnected && type == TCP_CONNECTION;
    if (fromSender && m_bPeerClosed) {
        SleepMs(kReceiverPollMs);
        return;
    }
    int count = 0;
    while (!m_bStopping) {
        if (m_nDatagramsPerCall > 0 && count >= m_nDatagramsPerCall)
            break;
        // The first receive of an iteration waits; further ones only take what is already there.
        const int timeout = count == 0 ? std::max(m_nPollTimeout, kReceiverPollMs) : 0;
        long length = 0;
        sockaddr_in from{};
        if (!ReceiveInto(buffer.data(), kReceiveBufferSize, length, wantSender ? &from : nullptr, fromSender,
                         timeout))
            break;
        ++count;
        try {
            if (length > 0) {
                if (m_bTimeStamp) {
                    timeval arrival = m_tvLastReceive;
                    OnReceivedData(buffer.data(), length, arrival);
                } else if (wantSender) {
                    _RAW_IP raw;
                    std::memcpy(raw.m_aucOctets, &from.sin_addr.s_addr, 4);
                    OnReceivedData(buffer.data(), length, CIPString(raw));
                } else {
                    OnReceivedData(buffer.data(), length);
                }
            } else {
                if (fromSender)
                    m_bPeerClosed = true;
                OnTerminated();
            }
        } catch (...) {
            CUtility::Debug("CSocket::DataReceiver - OnReceivedData threw exception!");
        }
        if (m_bPeerClosed)
            break;
    }
}

bool CSocket::ConnectionAcceptor()
{
    if (!m_bServerMode) {
        SleepMs(kReceiverPollMs);
        return false;
    }
    return MultiConnectionAcceptor();
}

// ---------------------------------------------------------------------------------------------
// Callbacks

void CSocket::OnConnected()
{
    CUtility::Debug("CSocket::OnConnected");
}

void CSocket::OnTerminated()
{
    CUtility::Debug("CSocket::OnTerminated");
}

// The data is not terminated: the trace prints at most `length` characters of it.
void CSocket::OnReceivedData(char* data, long length)
{
    CUtility::Debug("CSocket::OnReceivedData client - %.*s", int(std::max(0L, std::min(length, 400L))),
                    data ? data : "");
}

void CSocket::OnReceivedData(char* data, long length, timeval& arrival)
{
    CUtility::Debug("CSocket::OnReceivedData client - (time %d s %d us) %.*s", int(arrival.tv_sec),
                    int(arrival.tv_usec), int(std::max(0L, std::min(length, 400L))), data ? data : "");
}

void CSocket::OnReceivedData(char* data, long length, const CIPString&)
{
    CUtility::Debug("CSocket::OnReceivedData client - %.*s", int(std::max(0L, std::min(length, 400L))),
                    data ? data : "");
}

void CSocket::OnReceivedEchoReply(const CIPString&, double) {}

void CSocket::OnConnected(int socket)
{
    CUtility::Debug("CSocket::OnConnected server - %d", socket);
}

void CSocket::OnTerminated(int socket)
{
    CUtility::Debug("CSocket::OnTerminated server - %d", socket);
}

void CSocket::OnReceivedData(int socket, char*, long)
{
    CUtility::Debug("CSocket::OnReceivedData server - %d", socket);
}

// ---------------------------------------------------------------------------------------------
// Shut-down

void CSocket::CloseSockets()
{
    std::lock_guard<std::mutex> receiveLock(m_mutexReceive);
    std::lock_guard<std::mutex> sendLock(m_mutexSend);
    if (m_socSender >= 0) {
        close(m_socSender);
        m_socSender = -1;
    }
    if (m_socReceiver >= 0) {
        close(m_socReceiver);
        m_socReceiver = -1;
    }
    m_bConnected = false;
}

void CSocket::Disconnect()
{
    if (m_bServerMode)
        return;
    CloseSockets();
}

void CSocket::StopReceivers()
{
    // Ask every receiver first, then wait for each: they all leave within one poll time-out.
    for (int i = 0; i < m_nReceivers; ++i)
        m_apReceivers[i]->RequestStop();
    for (int i = 0; i < m_nReceivers; ++i) {
        m_apReceivers[i]->StopReceiver();
        delete m_apReceivers[i];
        m_apReceivers[i] = nullptr;
    }
    m_nReceivers = 0;
    m_bReceiversRunning = false;
}

void CSocket::TerminateAll()
{
    if (m_bTerminated.exchange(true))
        return;
    m_bStopping = true;
    // The threads are stopped before their sockets are closed: no thread is left polling a descriptor
    // that is being closed (and that the system may hand out again).
    CUtility::Debug("CSocket::TerminateAll - stopping acceptor thread");
    StopAcceptor();
    m_bAcceptorRunning = false;
    CUtility::Debug("CSocket::TerminateAll - stopping receiver threads");
    StopReceivers();
    DropAllGroups();
    CUtility::Debug("CSocket::TerminateAll - Disconnect()");
    CloseSockets();
    StopListener();
}

void CSocket::RepairReceiverSocket()
{
    DropAllGroups();
    std::lock_guard<std::mutex> lock(m_mutexReceive);
    if (m_socReceiver >= 0) {
        close(m_socReceiver);
        m_socReceiver = -1;
    }
}

}  // namespace ZevSocketIO
