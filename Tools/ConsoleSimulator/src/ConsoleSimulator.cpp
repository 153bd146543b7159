#include "ConsoleSimulator.h"

#include "RateLimit.h"
#include "SharedMemoryComms.h"
#include "SharedParameterLayout.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

void ReportBadInput(const char* format, ...)
{
    static CRateLimit limit(10, std::chrono::seconds(1));
    unsigned long suppressed = 0;
    if (!limit.Allow(suppressed))
        return;
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (suppressed > 0)
        std::fprintf(stderr, "consolesim: %s (%lu similar lines about bad input left out)\n", text, suppressed);
    else
        std::fprintf(stderr, "consolesim: %s\n", text);
}

namespace {

constexpr size_t kMessageCapacity = PPCWire::kMaxFragments * PPCWire::kMaxPayload;
constexpr int kPollTimeoutMs = 50;  // bounds how long Stop waits for the receiver

int ExpectedValueLength(int type)
{
    switch (type) {
    case enPPCStringMessage: return 13;
    case enPPCMeterMessage: return 1;
    case enPPCRotaryMessage:
    case enPPCSwitchMessage:
    case enPPCIntegerMessage:
    case enPPCFaderMessage:
    case enPPCOtherMessage: return 4;
    default: return -1;
    }
}

bool IsLoopback(const std::string& address)
{
    in_addr a{};
    if (inet_pton(AF_INET, address.c_str(), &a) != 1)
        return false;
    return (ntohl(a.s_addr) >> 24) == 127;
}

}  // namespace

CConsoleSimulator::CConsoleSimulator() : m_pMessage(new unsigned char[kMessageCapacity]) {}

CConsoleSimulator::~CConsoleSimulator()
{
    Stop();
    delete m_pStore;
    delete[] m_pMessage;
}

bool CConsoleSimulator::Start(const Options& options)
{
    m_Options = options;
    if (!IsLoopback(options.address)) {
        std::fprintf(stderr, "consolesim: refusing to listen on %s: only loopback addresses are allowed\n",
                     options.address.c_str());
        return false;
    }
    m_pStore = new CBMAContainer();
    m_pShared = m_pStore->GetSharedMemory();
    if (!m_pShared || !m_pShared->HasControlSegment()) {
        std::fprintf(stderr, "consolesim: cannot open the shared parameter memory\n");
        return false;
    }
    // Continue the set that is published, or start with set 0.
    m_pShared->SyncSharedBufferID();
    if (m_pShared->GetCurrentID() < 0) {
        m_pShared->SetBufferID(0);
        m_pShared->BroadcastSharedBufferID();
    }
    if (m_pShared->GetCurrentID() < 0) {
        std::fprintf(stderr, "consolesim: cannot open the shared parameter buffers\n");
        return false;
    }

    m_nSocket = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (m_nSocket < 0) {
        std::fprintf(stderr, "consolesim: socket failed: %s\n", std::strerror(errno));
        return false;
    }
    int size = options.receiveBufferBytes;
    if (::setsockopt(m_nSocket, SOL_SOCKET, SO_RCVBUF, &size, sizeof size) != 0)
        std::fprintf(stderr, "consolesim: cannot set the receive buffer to %d bytes: %s\n", size, std::strerror(errno));
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(static_cast<uint16_t>(options.port));
    inet_pton(AF_INET, options.address.c_str(), &local.sin_addr);
    if (!options.group.empty()) {
        in_addr group{};
        if (inet_pton(AF_INET, options.group.c_str(), &group) != 1 || (ntohl(group.s_addr) >> 28) != 0xE) {
            std::fprintf(stderr, "consolesim: %s is not a multicast group\n", options.group.c_str());
            ::close(m_nSocket);
            m_nSocket = -1;
            return false;
        }
        int on = 1;
        ::setsockopt(m_nSocket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // Bound to the group: only datagrams sent to it arrive.
        local.sin_addr = group;
    }
    if (::bind(m_nSocket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        std::fprintf(stderr, "consolesim: cannot bind %s:%u: %s\n", options.address.c_str(), options.port,
                     std::strerror(errno));
        ::close(m_nSocket);
        m_nSocket = -1;
        return false;
    }
    if (!options.group.empty()) {
        ip_mreq request{};
        request.imr_multiaddr = local.sin_addr;
        inet_pton(AF_INET, options.address.c_str(), &request.imr_interface);  // loopback only
        if (::setsockopt(m_nSocket, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) != 0) {
            std::fprintf(stderr, "consolesim: cannot join %s on %s: %s\n", options.group.c_str(),
                         options.address.c_str(), std::strerror(errno));
            ::close(m_nSocket);
            m_nSocket = -1;
            return false;
        }
    }
    socklen_t len = sizeof local;
    ::getsockname(m_nSocket, reinterpret_cast<sockaddr*>(&local), &len);
    m_uBoundPort = ntohs(local.sin_port);

    {
        std::lock_guard<std::mutex> lock(m_StateLock);
        PublishLocked();
    }
    m_bRunning = true;
    m_Thread = std::thread(&CConsoleSimulator::ReceiveLoop, this);
    return true;
}

void CConsoleSimulator::Stop()
{
    if (m_bRunning.exchange(false) && m_Thread.joinable())
        m_Thread.join();
    if (m_nSocket >= 0) {
        ::close(m_nSocket);
        m_nSocket = -1;
    }
}

void CConsoleSimulator::ReceiveLoop()
{
    std::vector<unsigned char> datagram(PPCWire::kPacketBufferSize + 1);
    while (m_bRunning) {
        pollfd p{m_nSocket, POLLIN, 0};
        int ready = ::poll(&p, 1, kPollTimeoutMs);
        if (ready <= 0)
            continue;
        // Drain what is waiting before publishing once.
        bool changed = false;
        for (;;) {
            // One byte more than a packet: an oversized datagram shows as too long instead of cut.
            ssize_t n = ::recv(m_nSocket, datagram.data(), datagram.size(), MSG_DONTWAIT);
            if (n < 0)
                break;
            ++m_nDatagrams;
            std::lock_guard<std::mutex> lock(m_StateLock);
            uint64_t before = m_nRecords.load();
            HandleDatagram(datagram.data(), static_cast<long>(n));
            changed = changed || m_nRecords.load() != before;
        }
        if (changed) {
            std::lock_guard<std::mutex> lock(m_StateLock);
            PublishLocked();
        }
    }
}

void CConsoleSimulator::HandleDatagram(const unsigned char* data, long length)
{
    int size = static_cast<int>(kMessageCapacity);
    int type = m_Receiver.ValidatePacketSequence(reinterpret_cast<const char*>(data), length, m_pMessage, size);
    if (type == -1)
        return;
    if (type != 1) {
        ReportBadInput("ignoring a message of packet type %d", type);
        ++m_nRejected;
        return;
    }
    bool malformed = false;
    ForEachPPCRecord(
        m_pMessage, static_cast<size_t>(size),
        [&](const PPCRecordView& r) {
            if (ApplyRecord(r))
                ++m_nRecords;
            else
                ++m_nRejected;
        },
        &malformed);
    if (malformed) {
        ReportBadInput("dropped the rest of a malformed packet");
        ++m_nRejected;
    }
}

bool CConsoleSimulator::IsToggledSwitch(int pathType, int path, int parameter)
{
    // The copy-mask option switches of the global path (EQ 109 to mute 246) toggle on a press.
    return pathType == enGlobals && path == 0 && parameter >= 109 && parameter <= 246;
}

bool CConsoleSimulator::ApplyRecord(const PPCRecordView& r)
{
    if (ExpectedValueLength(r.messageType) != r.valueLength ||
        !ParameterAddressing::IsValidAddress(r.messageType, r.pathType, r.path, r.parameter)) {
        ReportBadInput("ignoring record type %d pt %d path %d param %d length %d", r.messageType,
                     r.pathType, r.path, r.parameter, r.valueLength);
        return false;
    }
    auto type = static_cast<tagenPPCMessageType>(r.messageType);
    auto pt = static_cast<tagenVirtualPathType>(r.pathType);
    switch (type) {
    case enPPCRotaryMessage:
    case enPPCFaderMessage: {
        uint32_t bits = PPCWire::GetU32(r.value);
        float v;
        std::memcpy(&v, &bits, 4);
        m_pStore->SetPPC(type, pt, r.path, r.parameter, v, false, false);
        break;
    }
    case enPPCSwitchMessage:
    case enPPCIntegerMessage:
    case enPPCOtherMessage: {
        int v = PPCWire::GetI32(r.value);
        if (type == enPPCSwitchMessage && IsToggledSwitch(pt, r.path, r.parameter)) {
            // A press: the written 1 flips the switch, the release's 0 changes nothing.
            if (v == 0)
                break;
            int current = 0;
            m_pStore->GetPPC(type, pt, r.path, r.parameter, current);
            v = current != 0 ? 0 : 1;
        }
        m_pStore->SetPPC(type, pt, r.path, r.parameter, v, false, false);
        if (type == enPPCIntegerMessage && pt == enGlobals && r.path == 0 &&
            r.parameter == canSharedMemClientPIDInteger) {
            // A reader announces itself; SharedMemoryComms signals it only when the id names a live
            // process of this user.
            int before = m_pShared->GetSignaleeCount();
            m_pShared->AddSignaleePID(v);
            bool listed = false;
            for (int i = 0; i < m_pShared->GetSignaleeCount(); ++i)
                listed = listed || m_pShared->GetSignalee(i) == v;
            if (listed)
                std::printf("consolesim: reader %d registered\n", v);
            else
                std::fprintf(stderr, "consolesim: reader %d refused (not a live process of this user)\n", v);
            (void)before;
            std::fflush(stdout);
        }
        break;
    }
    case enPPCStringMessage: {
        ZevGConsoleString s;
        std::memcpy(s.m_szString, r.value, 13);
        s.m_szString[12] = 0;
        m_pStore->SetPPC(type, pt, r.path, r.parameter, s, false, false);
        break;
    }
    case enPPCMeterMessage:
        m_pStore->SetPPC(type, pt, r.path, r.parameter, static_cast<unsigned char>(r.value[0]), false, false);
        break;
    }
    return true;
}

bool CConsoleSimulator::PublishLocked()
{
    void* address = nullptr;
    unsigned long length = 0;
    if (!m_pShared->WriteLock(address, length))
        return false;
    if (length < static_cast<unsigned long>(SharedParameterLayout::kTotalSize)) {
        std::fprintf(stderr, "consolesim: shared buffer is %lu bytes, expected %ld; not written\n", length,
                     SharedParameterLayout::kTotalSize);
        m_pShared->Unlock();
        return false;
    }
    unsigned char* p = static_cast<unsigned char*>(address);
    for (tagenPPCMessageType m : SharedParameterLayout::kSectionOrder) {
        void* cells;
        long bytes;
        m_pStore->GetMessageMemory(m, cells, bytes);
        std::memcpy(p, cells, static_cast<size_t>(bytes));
        p += bytes;
    }
    m_pShared->Unlock();
    ++m_nPublishes;
    return true;
}

bool CConsoleSimulator::Publish()
{
    std::lock_guard<std::mutex> lock(m_StateLock);
    return PublishLocked();
}

int CConsoleSimulator::PublishGenerations(int first, int count)
{
    // Generations are cell values: they end at the largest int rather than run past it.
    if (count > 0 && first > std::numeric_limits<int>::max() - (count - 1))
        count = std::numeric_limits<int>::max() - first + 1;
    std::lock_guard<std::mutex> lock(m_StateLock);
    int published = 0;
    for (int i = 0; i < count; ++i) {
        const int g = first + i;
        void* cells;
        long bytes;
        m_pStore->GetMessageMemory(enPPCRotaryMessage, cells, bytes);
        float* f = static_cast<float*>(cells);
        for (long i = 0; i < bytes / 4; ++i)
            f[i] = static_cast<float>(g);
        m_pStore->GetMessageMemory(enPPCIntegerMessage, cells, bytes);
        int* n = static_cast<int*>(cells);
        for (long i = 0; i < bytes / 4; ++i)
            n[i] = g;
        if (PublishLocked())
            ++published;
    }
    return published;
}

bool CConsoleSimulator::Set(int type, int pt, int path, int param, const std::string& value, std::string& error)
{
    if (!ParameterAddressing::IsValidAddress(type, pt, path, param)) {
        error = "invalid address";
        return false;
    }
    char* end = nullptr;
    std::lock_guard<std::mutex> lock(m_StateLock);
    auto t = static_cast<tagenPPCMessageType>(type);
    auto p = static_cast<tagenVirtualPathType>(pt);
    switch (t) {
    case enPPCRotaryMessage:
    case enPPCFaderMessage: {
        float v = std::strtof(value.c_str(), &end);
        if (end == value.c_str() || *end) {
            error = "not a number: " + value;
            return false;
        }
        m_pStore->SetPPC(t, p, path, param, v, false, false);
        break;
    }
    case enPPCSwitchMessage:
    case enPPCIntegerMessage:
    case enPPCOtherMessage: {
        long v = std::strtol(value.c_str(), &end, 0);
        if (end == value.c_str() || *end) {
            error = "not an integer: " + value;
            return false;
        }
        m_pStore->SetPPC(t, p, path, param, static_cast<int>(v), false, false);
        break;
    }
    case enPPCMeterMessage: {
        long v = std::strtol(value.c_str(), &end, 0);
        if (end == value.c_str() || *end || v < 0 || v > 255) {
            error = "not a byte: " + value;
            return false;
        }
        m_pStore->SetPPC(t, p, path, param, static_cast<unsigned char>(v), false, false);
        break;
    }
    case enPPCStringMessage: {
        if (value.size() > 12) {
            error = "strings hold at most 12 characters";
            return false;
        }
        ZevGConsoleString s{};
        std::memcpy(s.m_szString, value.data(), value.size());
        m_pStore->SetPPC(t, p, path, param, s, false, false);
        break;
    }
    }
    if (!PublishLocked()) {
        error = "could not publish";
        return false;
    }
    return true;
}

bool CConsoleSimulator::DescribeDevice(int entry, std::string& line, std::string& error)
{
    if (entry < 0 || entry >= canMaxPaths[enVirtualSystemDevicesPathType]) {
        error = "no device entry " + std::to_string(entry);
        return false;
    }
    std::lock_guard<std::mutex> lock(m_StateLock);
    int word = 0;
    int port = -1;
    ZevGConsoleString name{};
    m_pStore->GetPPC(enPPCIntegerMessage, enVirtualSystemDevicesPathType, entry, 0, word);
    m_pStore->GetPPC(enPPCIntegerMessage, enVirtualSystemDevicesPathType, entry, 1, port);
    m_pStore->GetPPC(enPPCStringMessage, enVirtualSystemDevicesPathType, entry, 1, name);
    std::string text;
    for (size_t i = 0; i < sizeof name.m_szString && name.m_szString[i] != 0; ++i) {
        const unsigned char c = static_cast<unsigned char>(name.m_szString[i]);
        text += c >= 0x20 && c < 0x7F && c != '"' ? static_cast<char>(c) : '?';
    }
    char head[64];
    std::snprintf(head, sizeof head, "DEVICE %d word 0x%08X port %d name \"", entry, static_cast<unsigned>(word), port);
    line = head + text + "\"";
    return true;
}

bool CConsoleSimulator::Get(int type, int pt, int path, int param, std::string& value, std::string& error)
{
    if (!ParameterAddressing::IsValidAddress(type, pt, path, param)) {
        error = "invalid address";
        return false;
    }
    std::lock_guard<std::mutex> lock(m_StateLock);
    auto t = static_cast<tagenPPCMessageType>(type);
    auto p = static_cast<tagenVirtualPathType>(pt);
    char text[64];
    switch (t) {
    case enPPCRotaryMessage:
    case enPPCFaderMessage: {
        float v = 0;
        m_pStore->GetPPC(t, p, path, param, v);
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
        value = text;
        break;
    }
    case enPPCSwitchMessage:
    case enPPCIntegerMessage:
    case enPPCOtherMessage: {
        int v = 0;
        m_pStore->GetPPC(t, p, path, param, v);
        value = std::to_string(v);
        break;
    }
    case enPPCMeterMessage: {
        unsigned char v = 0;
        m_pStore->GetPPC(t, p, path, param, v);
        value = std::to_string(static_cast<int>(v));
        break;
    }
    case enPPCStringMessage: {
        ZevGConsoleString s{};
        m_pStore->GetPPC(t, p, path, param, s);
        value.assign(s.m_szString, strnlen(s.m_szString, 13));
        break;
    }
    }
    return true;
}
