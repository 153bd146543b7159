#include "ServiceMethods.h"

#include "PPCOscServer.h"
#include "PPCSubscriptionManager.h"
#include "ServerGlobals.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

bool g_bDebugMode = false;

namespace {

PPCOscServer* AsServer(OscServer* server) { return dynamic_cast<PPCOscServer*>(server); }

void Reply(OscServer* server, const WOscMessage& reply, const OscNetAddress* to)
{
    if (to)
        server->NetworkSend(reply.GetBuffer(), reply.GetBufferLen(), *to);
}

std::string Compose(const std::string& a, const std::string& b, const std::string& c) { return "/" + a + "/" + b + "/" + c; }

// The encoded length of a listing reply as it grows, so that a listing stops where one datagram
// ends: a longer one could not be sent at all.
class ReplyLength {
public:
    explicit ReplyLength(const std::string& address) : m_nFixed(Padded(address.size())) {}
    // True when `arguments` more arguments of `bytes` encoded bytes in all still fit; they are then
    // counted.
    bool Take(size_t bytes, size_t arguments = 1)
    {
        const size_t total = m_nFixed + Padded(1 + m_nArguments + arguments) + m_nArgumentBytes + bytes;
        if (total > SubscriptionManager::kMaxUpdateBytes)
            return false;
        m_nArguments += arguments;
        m_nArgumentBytes += bytes;
        return true;
    }
    static size_t Padded(size_t textLength) { return (textLength + 4) & ~static_cast<size_t>(3); }

private:
    size_t m_nFixed;
    size_t m_nArguments = 0;
    size_t m_nArgumentBytes = 0;
};

}  // namespace

#define DEFINE_CONSTRUCTOR(Class, name, description) \
    Class::Class(WOscContainer* parent, OscServer* server) : OscServerMethod(parent, server, name, description) {}

DEFINE_CONSTRUCTOR(InfoMethod, "info", "returns info about the server and console")
DEFINE_CONSTRUCTOR(StatusMethod, "status", "returns the status of the server as the string 'up' or 'down'")
DEFINE_CONSTRUCTOR(PreferenceMethod, "preference", "gets or sets a preference")
DEFINE_CONSTRUCTOR(SubscribeMethod, "subscribe", "subscribes an IP address as a listener")
DEFINE_CONSTRUCTOR(BatchSubscribeMethod, "batchsubscribe", "subscribes an IP address as a listener for a range of channels")
DEFINE_CONSTRUCTOR(QuickSubscribeMethod, "quicksubscribe", "")
DEFINE_CONSTRUCTOR(RenewMethod, "renew", "renews subscription")
DEFINE_CONSTRUCTOR(UnsubscribeMethod, "unsubscribe", "unsubscribe method")
DEFINE_CONSTRUCTOR(DebugMethod, "debug", "for developer use")
DEFINE_CONSTRUCTOR(AdminClientsMethod, "clients", "return information about connected clients")
DEFINE_CONSTRUCTOR(ClientSubscriptionsMethod, "subscriptions", "count the number of subscriptions per client")
DEFINE_CONSTRUCTOR(ClientSubscriptionMethod, "subscription", "request information about a subscription")

AdminMethods::AdminMethods(WOscContainer* parent, OscServer* server) : WOscContainer(parent, "admin")
{
    new AdminClientsMethod(this, server);
    WOscContainer* client = new WOscContainer(this, "client");
    new ClientMethods(client, server);
}

ClientMethods::ClientMethods(WOscContainer* parent, OscServer* server) : WOscContainer(parent, "*")
{
    new ClientSubscriptionsMethod(this, server);
    new ClientSubscriptionMethod(this, server);
}

void InfoMethod::Method(const WOscMessage*, const WOscTimeTag&, const OscNetAddress* from)
{
    WOscMessage reply("/info");
    GetContext()->GetInfo(reply);
    Reply(GetContext(), reply, from);
}

void StatusMethod::Method(const WOscMessage*, const WOscTimeTag&, const OscNetAddress* from)
{
    WOscMessage reply("/status");
    GetContext()->GetStatus(reply);
    Reply(GetContext(), reply, from);
}

void PreferenceMethod::Method(const WOscMessage* message, const WOscTimeTag&, const OscNetAddress* from)
{
    if (message->GetNumStrings() == 0) {
        SERVER_LOG(LogCritical, "/preference failed: missing args");
        return;
    }
    const std::string& name = message->GetString(0);
    WOscMessage reply("/preference");
    reply.Add(name);
    OscServer* server = GetContext();
    if (message->GetNumStrings() >= 2)
        server->SetPreference(name, message->GetString(1));
    else if (message->GetNumInts() >= 1)
        server->SetPreference(name, static_cast<int>(message->GetInt(0)));
    else if (message->GetNumFloats() >= 1)
        server->SetPreference(name, message->GetFloat(0));
    else
        server->GetPreference(name, reply);
    Reply(server, reply, from);
}

void SubscribeMethod::Method(const WOscMessage* message, const WOscTimeTag&, const OscNetAddress* from)
{
    if (!from)
        return;
    const int S = message->GetNumStrings(), I = message->GetNumInts();
    if (S == 0) {
        SERVER_LOG(LogCritical, "/subscribe failed - bad args. ip:%s", from->GetHost().c_str());
        return;
    }
    std::string parameter, id;
    if (S == 3 && (message->GetString(1).empty() || message->GetString(1)[0] != '/')) {
        parameter = Compose(message->GetString(0), message->GetString(1), message->GetString(2));
    } else if (S == 2) {
        id = message->GetString(0);
        parameter = message->GetString(1);
    } else if (S == 1) {
        parameter = message->GetString(0);
    }
    int channel = I >= 1 ? message->GetInt(0) : -1;
    Subscription* s = GetContext()->GetSubscriptionManager().AddSubscription(*from, parameter, id, channel);
    if (s && I >= 2)
        s->SetClientData(message->GetInt(1));
}

void BatchSubscribeMethod::Method(const WOscMessage* message, const WOscTimeTag&, const OscNetAddress* from)
{
    if (!from)
        return;
    const int S = message->GetNumStrings(), I = message->GetNumInts();
    if (S < 2 || I < 2) {
        SERVER_LOG(LogCritical, "/batchsubscribe failed - bad args. ip:%s", from->GetHost().c_str());
        return;
    }
    std::vector<WOscString> addresses;
    if (S == 4 && (message->GetString(1).empty() || message->GetString(1)[0] != '/')) {
        addresses.push_back(Compose(message->GetString(1), message->GetString(2), message->GetString(3)));
    } else {
        for (int i = 1; i < S; ++i)
            addresses.push_back(message->GetString(i));
    }
    Subscription* s = GetContext()->GetSubscriptionManager().AddBatchSubscription(
        *from, addresses, message->GetString(0), message->GetInt(0), message->GetInt(1));
    if (s && I >= 3)
        s->SetClientData(message->GetInt(2));
}

void QuickSubscribeMethod::Method(const WOscMessage* message, const WOscTimeTag&, const OscNetAddress* from)
{
    PPCOscServer* server = AsServer(GetContext());
    const int S = message->GetNumStrings(), I = message->GetNumInts();
    if (!from || !server || from->GetPort() != server->GetPorts().inLegacy || S < 2)
        return;
    const std::string& kind = message->GetString(0);
    const std::string& id = message->GetString(1);
    PPCQuickSubscription* s = nullptr;
    PPCSubscriptionManager& reader = server->GetReader();
    if (kind == "meter") {
        s = new PPCQuickSubscription(reader, *from, id, kind, 0, 0, nullptr);
    } else if (kind == "strip" && S == 3 && I == 2) {
        WOscString pathType = message->GetString(2);
        s = new PPCQuickSubscription(reader, *from, id, kind, static_cast<unsigned>(message->GetInt(0)),
                                     static_cast<unsigned>(message->GetInt(1)), &pathType);
    } else if (kind == "geq" && I == 2) {
        s = new PPCQuickSubscription(reader, *from, id, kind, static_cast<unsigned>(message->GetInt(0)),
                                     static_cast<unsigned>(message->GetInt(1)), nullptr);
    }
    if (!s)
        return;
    if (!s->IsValid()) {
        SERVER_LOG(LogWarning, "/quicksubscribe refused: empty id or channels beyond the paths. ip:%s",
                   from->GetHost().c_str());
        delete s;
        return;
    }
    reader.AddSubscription(s);
}

namespace {

// Renew and unsubscribe share their request shapes.
template <typename AllFn, typename OneFn>
void RenewOrRemove(const WOscMessage* message, const OscNetAddress* from, OscServer* server, AllFn all, OneFn one)
{
    if (!from)
        return;
    SubscriptionManager& manager = server->GetSubscriptionManager();
    const int S = message->GetNumStrings(), I = message->GetNumInts();
    if (S == 0 && I == 0) {
        all(manager, *from);
        return;
    }
    if (S == 1 && I == 0) {
        Subscription key(*from, message->GetString(0), static_cast<unsigned long>(ServerTime()));
        if (one(manager, key))
            return;
    }
    if (S == 1 || S == 3) {
        std::string parameter = S == 1 ? message->GetString(0)
                                       : Compose(message->GetString(0), message->GetString(1), message->GetString(2));
        SingleSubscription key(*from, parameter, "", I == 1 ? message->GetInt(0) : -1, -1);
        one(manager, key);
    }
}

}  // namespace

void RenewMethod::Method(const WOscMessage* message, const WOscTimeTag&, const OscNetAddress* from)
{
    RenewOrRemove(
        message, from, GetContext(),
        [](SubscriptionManager& m, const OscNetAddress& a) { return m.RenewAllSubscriptions(a); },
        [](SubscriptionManager& m, const Subscription& k) { return m.RenewSubscription(k); });
}

void UnsubscribeMethod::Method(const WOscMessage* message, const WOscTimeTag&, const OscNetAddress* from)
{
    RenewOrRemove(
        message, from, GetContext(),
        [](SubscriptionManager& m, const OscNetAddress& a) { return m.RemoveAllSubscriptions(a); },
        [](SubscriptionManager& m, const Subscription& k) { return m.RemoveSubscription(k); });
}

void DebugMethod::Method(const WOscMessage* message, const WOscTimeTag&, const OscNetAddress* from)
{
    if (message->GetNumStrings() >= 1 && message->GetString(0) == "enable") {
        g_bDebugMode = true;
    } else if (message->GetNumStrings() >= 1 && message->GetString(0) == "disable") {
        g_bDebugMode = false;
        return;
    } else if (!g_bDebugMode) {
        return;
    }
    if (!from)
        return;
    SubscriptionManager& manager = GetContext()->GetSubscriptionManager();
    char text[256];
    std::snprintf(text, sizeof text, "%u subscriptions for ip: %s, %u subscriptions in total",
                  manager.GetSubscriptionCount(*from), from->GetHost().c_str(), manager.GetAllSubscriptionsCount());
    WOscMessage reply("/debug");
    reply.Add(std::string(text));
    Reply(GetContext(), reply, from);
}

void AdminClientsMethod::Method(const WOscMessage*, const WOscTimeTag&, const OscNetAddress* from)
{
    PPCOscServer* server = AsServer(GetContext());
    if (!server)
        return;
    WOscMessage reply("/admin/clients");
    ReplyLength length(reply.GetOscAddress());
    for (const auto& entry : server->GetSubscriptionManager().GetClientsAndSubscriptionCounts()) {
        char text[64];
        std::snprintf(text, sizeof text, "%s:%u", entry.first.GetHost().c_str(), static_cast<unsigned>(entry.first.GetPort()));
        const std::string client(text);
        if (!length.Take(ReplyLength::Padded(client.size()) + 4, 2))
            break;
        reply.Add(client);
        reply.Add(static_cast<int32_t>(entry.second));
    }
    Reply(server, reply, from);
}

OscNetAddress ClientMethod::clientAddress(const WOscMessage* message)
{
    const std::string& address = message->GetOscAddress();
    // Skip the empty piece before the leading "/" and the segments "admin" and "client".
    size_t pos = 0;
    for (int i = 0; i < 3 && pos != std::string::npos; ++i) {
        pos = address.find('/', pos);
        if (pos != std::string::npos)
            ++pos;
    }
    if (pos == std::string::npos)
        return OscNetAddress("", 0);
    size_t hostEnd = address.find_first_of("/:", pos);
    std::string host = address.substr(pos, hostEnd == std::string::npos ? std::string::npos : hostEnd - pos);
    std::string port;
    if (hostEnd != std::string::npos) {
        size_t portEnd = address.find_first_of("/:", hostEnd + 1);
        port = address.substr(hostEnd + 1, portEnd == std::string::npos ? std::string::npos : portEnd - hostEnd - 1);
    }
    return OscNetAddress(host.c_str(), static_cast<unsigned short>(std::atoi(port.c_str()) & 0xFFFF));
}

void ClientSubscriptionsMethod::Method(const WOscMessage* message, const WOscTimeTag&, const OscNetAddress* from)
{
    PPCOscServer* server = AsServer(GetContext());
    if (!server)
        return;
    OscNetAddress client = ClientMethod::clientAddress(message);
    WOscMessage reply(message->GetOscAddress());
    ReplyLength length(reply.GetOscAddress());
    for (const auto& id : server->GetSubscriptionManager().GetSubscriptionsAddresses(client)) {
        if (!length.Take(ReplyLength::Padded(id.size())))
            break;
        reply.Add(id);
    }
    Reply(server, reply, from);
}

std::map<std::string, std::string> GetSubscriptionInfo(Subscription* subscription)
{
    std::map<std::string, std::string> info;
    info["id"] = subscription->GetId();
    if (auto* batch = dynamic_cast<PPCBatchSubscription*>(subscription)) {
        info["start_channel"] = std::to_string(static_cast<int>(batch->GetFirstChannel()));
        info["end_channel"] = std::to_string(static_cast<int>(batch->GetLastChannel()));
        info["blob_size"] = std::to_string(static_cast<int>(batch->GetBlobLength()));
        info["blob_types"] = batch->GetBlobDataTypes();
        std::string joined;
        for (size_t i = 0; i < batch->GetParameterAddresses().size(); ++i)
            joined += (i ? ":" : "") + batch->GetParameterAddresses()[i];
        info["address"] = joined;
    } else if (auto* single = dynamic_cast<PPCSingleSubscription*>(subscription)) {
        info["address"] = single->GetParameterAddress();
    }
    info["user_data"] = std::to_string(subscription->HasClientData() ? subscription->GetClientData() : 0);
    time_t stamp = static_cast<time_t>(subscription->GetTimeStamp());
    tm local;
    char text[64] = {0};
    if (localtime_r(&stamp, &local))
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
    info["last_renewed"] = text;
    return info;
}

void ClientSubscriptionMethod::Method(const WOscMessage* message, const WOscTimeTag&, const OscNetAddress* from)
{
    PPCOscServer* server = AsServer(GetContext());
    if (!server || message->GetNumStrings() == 0)
        return;
    OscNetAddress client = ClientMethod::clientAddress(message);
    Subscription* s = server->GetSubscriptionManager().GetSubscription(client, message->GetString(0));
    if (!s)
        return;
    WOscMessage reply(message->GetOscAddress());
    for (const auto& entry : GetSubscriptionInfo(s))
        reply.Add(entry.first + "=" + entry.second);
    Reply(server, reply, from);
}
