#include "PPCMethods.h"

#include "Log.h"
#include "PPCSubscriptionManager.h"
#include "ServerGlobals.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

uint64_t PPCMethodBase::st_nPacketsSent = 0;

namespace {

void PutLE32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>((v >> 8) & 0xFF);
    p[2] = static_cast<uint8_t>((v >> 16) & 0xFF);
    p[3] = static_cast<uint8_t>((v >> 24) & 0xFF);
}

// The creation lines of the quarter million parameter methods are written only when the log keeps
// debug lines; otherwise their full addresses are not even composed, so the tree builds at full speed.
bool DebugLinesKept()
{
    if (!g_pLogger)
        return false;
    const Logging::CLog* log = dynamic_cast<const Logging::CLog*>(g_pLogger);
    return !log || log->GetLogLevel() <= Logging::CLog::ELOG_LEVEL_DEBUG;
}

}  // namespace

void ToConsoleString(const std::string& text, char out[13])
{
    std::memset(out, 0, 13);
    size_t n = strnlen(text.c_str(), 12);
    std::memcpy(out, text.c_str(), n);
}

PPCMethodBase::PPCMethodBase(WOscContainer* container, OscServer* server, const char* name, const char* description,
                             tagenPPCMessageType messageType, tagenVirtualPathType virtualPathType, int parameter)
    : OscServerMethod(container, server, name, description),
      m_enMessageType(messageType),
      m_enPathType(virtualPathType),
      m_nValueLength(messageType == enPPCStringMessage ? 13 : messageType == enPPCMeterMessage ? 1 : 4),
      m_nParameter(parameter)
{
}

PPCMethod::PPCMethod(WOscContainer* container, OscServer* server, const char* name, const char* description,
                     tagenPPCMessageType messageType, tagenVirtualPathType virtualPathType, int parameter, int channel)
    : PPCMethodBase(container, server, name, description, messageType, virtualPathType, parameter), m_nChannel(channel)
{
    if (DebugLinesKept())
        SERVER_LOG(LogDebug, "created PPCMethod: %s messageType=%d virtualPathType=%d parameterType=%d channel=%d",
                   GetAddress().c_str(), static_cast<int>(messageType), static_cast<int>(virtualPathType), parameter,
                   channel);
}

PPCLegacyMethod::PPCLegacyMethod(WOscContainer* container, OscServer* server, const char* name,
                                 const char* description, tagenPPCMessageType messageType,
                                 tagenVirtualPathType virtualPathType, int parameter)
    : PPCMethodBase(container, server, name, description, messageType, virtualPathType, parameter)
{
    if (DebugLinesKept())
        SERVER_LOG(LogDebug, "creating PPCLegacyMethod: %s messageType=%d virtualPathType=%d parameterType=%d",
                   GetAddress().c_str(), static_cast<int>(messageType), static_cast<int>(virtualPathType), parameter);
}

bool PPCMethodBase::IsProtectedFrom(const OscNetAddress* from) const
{
    return m_enMessageType == enPPCIntegerMessage && m_enPathType == enGlobals &&
           m_nParameter == canSharedMemClientPIDInteger && !(from && from->IsInternal());
}

bool PPCMethodBase::ConstructDestinationAddr(const char* host, unsigned int port, sockaddr_in& address)
{
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (!host) {
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        return true;
    }
    if (inet_pton(AF_INET, host, &address.sin_addr) == 1)
        return true;
    // Not dotted text: a host name, of which the first IPv4 address is taken.
    addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found)
        return false;
    address.sin_addr = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return true;
}

int PPCMethodBase::BuildPacket(uint8_t* out, uint32_t messageId, int32_t messageType, int32_t pathType, int32_t path,
                               int32_t parameter, const uint8_t* value, int32_t valueLength)
{
    PutLE32(out + 0, 1);
    PutLE32(out + 4, messageId);
    PutLE32(out + 8, 1);
    PutLE32(out + 12, 1);
    PutLE32(out + 16, static_cast<uint32_t>(kRecordHeaderBytes + valueLength));
    PutLE32(out + 20, 1);
    out[24] = 0;
    PutLE32(out + 25, static_cast<uint32_t>(messageType));
    PutLE32(out + 29, static_cast<uint32_t>(pathType));
    PutLE32(out + 33, static_cast<uint32_t>(path));
    PutLE32(out + 37, static_cast<uint32_t>(parameter));
    PutLE32(out + 41, static_cast<uint32_t>(valueLength));
    std::memcpy(out + 45, value, static_cast<size_t>(valueLength));
    return kHeaderBytes + kRecordHeaderBytes + valueLength;
}

void PPCMethodBase::SendValue(int channel, const uint8_t* value, int length)
{
    uint8_t packet[64];
    int size = BuildPacket(packet, static_cast<uint32_t>(::time(nullptr)), m_enMessageType, m_enPathType, channel,
                           m_nParameter, value, length);
    // One socket serves every packet (all are sent from the main thread): opening and closing one per
    // packet cost more than the rest of a value's way through the server. A failure that says the
    // descriptor is no longer this socket makes the next packet open a new one.
    static int s_socket = -1;
    static sockaddr_in s_destination;
    static bool s_destinationKnown = false;
    if (!s_destinationKnown)
        s_destinationKnown = ConstructDestinationAddr(kDestinationHost, kDestinationPort, s_destination);
    if (!s_destinationKnown)
        return;
    if (s_socket < 0)
        s_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s_socket < 0)
        return;
    ssize_t sent = ::sendto(s_socket, packet, static_cast<size_t>(size), 0,
                            reinterpret_cast<const sockaddr*>(&s_destination), sizeof s_destination);
    if (sent == size) {
        ++st_nPacketsSent;
    } else if (sent < 0 && (errno == EBADF || errno == ENOTSOCK)) {
        s_socket = -1;
    }
}

void PPCMethod::Method(const WOscMessage* message, const WOscTimeTag&, const OscNetAddress* from)
{
    if (!message || !from || from->GetPort() == GetContext()->GetPorts().outLegacy)
        return;
    const std::string& tags = message->GetTypeTags();
    if (tags == ",") {
        // Value query: one one-shot subscription, answered by the next update run.
        SubscriptionManager& manager = GetContext()->GetSubscriptionManager();
        PPCSubscriptionManager* reader = dynamic_cast<PPCSubscriptionManager*>(&manager);
        if (!reader)
            return;
        PPCSingleSubscription* s = new PPCSingleSubscription(*reader, *from, message->GetOscAddress(),
                                                             message->GetOscAddress(), m_nChannel,
                                                             static_cast<int>(ServerTime()));
        if (manager.HasSubscription(*s)) {
            delete s;
            return;
        }
        s->SetOneShot(true);
        manager.AddSubscription(s);
        return;
    }
    int tests = (message->GetNumFloats() == 1) + (message->GetNumInts() == 1) + (message->GetNumStrings() == 1);
    if (tests % 2 == 0) {
        SERVER_LOG(LogDebug, "too many args: %s", tags.c_str());
        return;
    }
    if (IsProtectedFrom(from)) {
        SERVER_LOG(LogDebug, "refused: %s is written only by the server", GetAddress().c_str());
        return;
    }
    switch (m_enMessageType) {
    case enPPCSwitchMessage:
    case enPPCIntegerMessage:
    case enPPCOtherMessage:
        if (tags == ",i")
            SendPPC<int32_t>(m_nChannel, message->GetInt(0));
        break;
    case enPPCRotaryMessage:
    case enPPCFaderMessage:
        if (tags == ",f")
            SendPPC<float>(m_nChannel, message->GetFloat(0));
        break;
    case enPPCStringMessage:
        if (tags == ",s") {
            char text[13];
            ToConsoleString(message->GetString(0), text);
            SendStringPPC(m_nChannel, text);
        }
        break;
    default:
        break;
    }
}

void PPCLegacyMethod::Method(const WOscMessage* message, const WOscTimeTag&, const OscNetAddress* from)
{
    if (!message || !from || from->GetPort() != GetContext()->GetPorts().outLegacy)
        return;
    SERVER_LOG(LogDebug, "legacy: %s with tags %s", GetAddress().c_str(), message->GetTypeTags().c_str());
    if (IsProtectedFrom(from)) {
        SERVER_LOG(LogDebug, "refused: %s is written only by the server", GetAddress().c_str());
        return;
    }
    const int ints = message->GetNumInts();
    switch (m_enMessageType) {
    case enPPCSwitchMessage:
    case enPPCIntegerMessage:
    case enPPCOtherMessage:
        if (ints == 2)
            SendPPC<int32_t>(message->GetInt(0), message->GetInt(1));
        break;
    case enPPCRotaryMessage:
    case enPPCFaderMessage:
        if (ints == 1 && message->GetNumFloats() == 1)
            SendPPC<float>(message->GetInt(0), message->GetFloat(0));
        break;
    case enPPCStringMessage:
        if (ints == 1 && message->GetNumStrings() == 1) {
            char text[13];
            ToConsoleString(message->GetString(0), text);
            SendStringPPC(message->GetInt(0), text);
        }
        break;
    default:
        break;
    }
}
