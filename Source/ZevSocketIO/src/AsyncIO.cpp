#include "ZevSocketIO/Socket.h"
#include "ZevSocketIO/Utility.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace ZevSocketIO {

CAsyncIO::CAsyncIO(int connectionType)
    : m_nConnectionType(connectionType), m_socListener(-1), m_uiPort(0), m_bInitialised(false), m_szGroup{}
{
}

CAsyncIO::~CAsyncIO()
{
    StopListener();
    std::lock_guard<std::mutex> lock(m_mutexMap);
    for (auto& entry : m_mapConnections) {
        close(entry.first);
        delete entry.second;
    }
    m_mapConnections.clear();
}

bool CAsyncIO::IsInitialised() const
{
    std::lock_guard<std::mutex> lock(m_mutexState);
    return m_bInitialised;
}

size_t CAsyncIO::GetConnectionCount() const
{
    std::lock_guard<std::mutex> lock(m_mutexMap);
    return m_mapConnections.size();
}

unsigned int CAsyncIO::GetListenerPort() const
{
    std::lock_guard<std::mutex> lock(m_mutexState);
    if (m_socListener < 0)
        return 0;
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (getsockname(m_socListener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    return ntohs(address.sin_port);
}

bool CAsyncIO::Initialise(unsigned int port, const char* group)
{
    std::lock_guard<std::mutex> lock(m_mutexState);
    if (m_bInitialised)
        return false;
    m_uiPort = port;
    if (m_nConnectionType == MULTICAST_CONNECTION && group != nullptr)
        std::snprintf(m_szGroup, sizeof m_szGroup, "%s", group);
    if (CreateListenerSocket())
        m_bInitialised = true;
    return true;
}

// Called with the state lock held.
bool CAsyncIO::CreateListenerSocket()
{
    const int kind = m_nConnectionType;
    int fd;
    if (kind == UDP_CONNECTION)
        fd = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    else if (kind == MULTICAST_CONNECTION)
        fd = socket(AF_INET, SOCK_DGRAM, 0);
    else
        fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;

    linger lingerOn{1, 1};
    if (setsockopt(fd, SOL_SOCKET, SO_LINGER, &lingerOn, sizeof lingerOn) != 0) {
        CUtility::Debug("CAsyncIO::CreateListenerSocket() - setsockopt failed");
        shutdown(fd, SHUT_RDWR);
        close(fd);
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(static_cast<uint16_t>(m_uiPort));
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (kind == MULTICAST_CONNECTION && m_szGroup[0] != '\0') {
        ip_mreq request{};
        request.imr_interface.s_addr = htonl(INADDR_ANY);
        if (inet_pton(AF_INET, m_szGroup, &request.imr_multiaddr) != 1 ||
            setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) != 0)
            CUtility::Debug("CAsyncIO::CreateListenerSocket - failed to join multicast group");
    }
    if (kind != UDP_CONNECTION && kind != MULTICAST_CONNECTION) {
        if (!bound)
            CUtility::Debug("CAsyncIO::CreateListenerSocket - failed to bind socket");
        if (listen(fd, 128) != 0)
            CUtility::Debug("CAsyncIO::CreateListenerSocket - listen failed");
    }
    m_socListener = fd;
    return true;
}

bool CAsyncIO::MultiConnectionAcceptor()
{
    int listener;
    {
        std::lock_guard<std::mutex> lock(m_mutexState);
        if (!m_bInitialised)
            return false;
        listener = m_socListener;
    }
    // Wait for a connection with a time-out, so that the acceptor thread sees a stop request.
    pollfd entry{listener, POLLIN, 0};
    if (poll(&entry, 1, 100) <= 0 || !(entry.revents & POLLIN))
        return false;
    sockaddr_in peer{};
    socklen_t peerLength = sizeof peer;
    const int fd = accept(listener, reinterpret_cast<sockaddr*>(&peer), &peerLength);
    if (fd < 0) {
        CUtility::Debug("CAsyncIO::MultiConnectionAcceptor() - accept returned bad socket");
        return false;
    }
    CUtility::Debug("CAsyncIO::MultiConnectionAcceptor - new connection");
    _SOCKET_CONTEXT* context = new _SOCKET_CONTEXT();
    std::memset(context, 0, sizeof *context);
    if (getnameinfo(reinterpret_cast<sockaddr*>(&peer), peerLength, context->m_szHostName,
                    sizeof context->m_szHostName, nullptr, 0, NI_NAMEREQD) != 0)
        context->m_szHostName[0] = '\0';
    context->m_pollfd.fd = fd;
    context->m_pollfd.events = POLLIN | POLLPRI | POLLERR | POLLHUP | POLLNVAL;
    {
        std::lock_guard<std::mutex> lock(m_mutexMap);
        m_mapConnections[fd] = context;
    }
    OnConnected(fd);
    return true;
}

int CAsyncIO::MultiConnectionPoller()
{
    int listener;
    {
        std::lock_guard<std::mutex> lock(m_mutexState);
        if (!m_bInitialised) {
            CUtility::Debug("CAsyncIO::MultiConnectionPoller - poller failed, uninitialised async object");
            poll(nullptr, 0, kPollTimeoutMs);
            return -1;
        }
        listener = m_socListener;
    }
    const int kind = m_nConnectionType;
    const bool datagram = kind == UDP_CONNECTION || kind == MULTICAST_CONNECTION;
    std::vector<pollfd> entries;
    if (datagram) {
        entries.push_back(pollfd{listener, POLLIN | POLLPRI, 0});
    } else {
        std::lock_guard<std::mutex> lock(m_mutexMap);
        for (const auto& entry : m_mapConnections)
            entries.push_back(entry.second->m_pollfd);
    }
    if (entries.empty()) {
        // Nothing to serve yet: wait instead of returning at once, so the thread does not spin.
        poll(nullptr, 0, kPollTimeoutMs / 5);
        return 0;
    }
    const int ready = poll(entries.data(), entries.size(), kPollTimeoutMs);
    if (ready <= 0)
        return ready;

    std::vector<char> buffer(static_cast<size_t>(kPollReceiveSize));
    for (const pollfd& entry : entries) {
        bool lost = false;
        if (entry.revents & (POLLIN | POLLPRI)) {
            CUtility::Debug("CAsyncIO::MultiConnectionPoller - received POLLIN or POLLPRI event");
            const ssize_t received = recv(entry.fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (received > 0) {
                try {
                    OnReceivedData(entry.fd, buffer.data(), long(received));
                } catch (...) {
                    CUtility::Debug("CAsyncIO::MultiConnectionPoller - OnReceivedData exception!");
                }
            } else if (received == 0) {
                CUtility::Debug("CAsyncIO::MultiConnectionPoller - received 0 data, lost connection");
                lost = true;
            }
        }
        if (!lost && (entry.revents & (POLLHUP | POLLERR | POLLNVAL)) && !(entry.revents & POLLIN)) {
            CUtility::Debug("CAsyncIO::MultiConnectionPoller - received POLLHUP event");
            lost = true;
        }
        if (lost && !datagram) {
            CUtility::Debug("CAsyncIO::MultiConnectionPoller - removing socket context");
            try {
                OnTerminated(entry.fd);
            } catch (...) {
                CUtility::Debug("CAsyncIO::MultiConnectionPoller - OnConnectionTerminated exception!");
            }
            std::lock_guard<std::mutex> lock(m_mutexMap);
            auto it = m_mapConnections.find(entry.fd);
            if (it != m_mapConnections.end()) {
                delete it->second;
                m_mapConnections.erase(it);
                close(entry.fd);
            }
        }
    }
    return ready;
}

bool CAsyncIO::Send(int socket, const char* data, long length)
{
    if (data == nullptr || length < 0)
        return false;
    std::lock_guard<std::mutex> lock(m_mutexMap);
    if (m_mapConnections.find(socket) == m_mapConnections.end()) {
        CUtility::Debug("CAsyncIO::Send - failed to find context for socket");
        return false;
    }
    return send(socket, data, size_t(length), MSG_DONTWAIT | MSG_NOSIGNAL) == length;
}

void CAsyncIO::StopListener()
{
    std::lock_guard<std::mutex> lock(m_mutexState);
    if (m_socListener >= 0) {
        shutdown(m_socListener, SHUT_RDWR);
        close(m_socListener);
        m_socListener = -1;
    }
    m_bInitialised = false;
}

}  // namespace ZevSocketIO
