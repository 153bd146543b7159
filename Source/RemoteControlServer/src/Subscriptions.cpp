#include "Subscriptions.h"

#include "ServerGlobals.h"

#include <chrono>
#include <ctime>

namespace {
time_t SystemTime() { return ::time(nullptr); }
}  // namespace

time_t (*g_pfnServerTime)() = SystemTime;

WOscString Subscription::CompleteId(const WOscString& id)
{
    if (!id.empty() && id[0] != '/')
        return "/" + id;
    return id;
}

Subscription::Subscription(const OscNetAddress& client, const WOscString& id, unsigned long timeStamp)
    : m_oClient(client), m_strId(CompleteId(id)), m_ulTimeStamp(timeStamp)
{
}

WOscMessage* Subscription::GetUpdate()
{
    WOscMessage* message = new WOscMessage(m_strId);
    if (m_bHasClientData)
        message->Add(static_cast<int32_t>(m_nClientData));
    return message;
}

void Subscription::EncodeUpdate(std::vector<char>& out)
{
    std::unique_ptr<WOscMessage> message(GetUpdate());
    out.insert(out.end(), message->GetBuffer(), message->GetBuffer() + message->GetBufferLen());
}

void Subscription::Renew() { m_ulTimeStamp = static_cast<unsigned long>(ServerTime()); }

bool Subscription::operator==(const Subscription& key) const
{
    return m_oClient == key.m_oClient && m_strId == key.m_strId;
}

int Subscription::ExtractPath(const WOscString& address, std::vector<WOscString>& components) const
{
    components.clear();
    size_t slash = address.find('/');
    if (slash == std::string::npos)
        return 0;
    size_t start = slash + 1;
    while (start < address.size()) {
        size_t next = address.find('/', start);
        if (next == std::string::npos) {
            components.push_back(address.substr(start));
            break;
        }
        components.push_back(address.substr(start, next - start));
        start = next + 1;
    }
    return static_cast<int>(components.size());
}

SingleSubscription::SingleSubscription(const OscNetAddress& client, const WOscString& parameterAddress,
                                       const WOscString& id, int channel, int timeStamp)
    : Subscription(client, id, static_cast<unsigned long>(static_cast<long>(timeStamp))),
      m_strParameterAddress(parameterAddress),
      m_nChannel(channel)
{
}

WOscMessage* SingleSubscription::GetUpdate()
{
    WOscMessage* message = new WOscMessage(m_strId.empty() ? GetParameterAddress() : m_strId);
    if (m_strId.empty())
        message->Add(static_cast<int32_t>(GetChannel()));
    AppendData(*message);
    if (m_bHasClientData)
        message->Add(static_cast<int32_t>(m_nClientData));
    return message;
}

bool SingleSubscription::operator==(const Subscription& key) const
{
    if (!m_strId.empty())
        return Subscription::operator==(key);
    const SingleSubscription* single = key.AsSingle();
    return single != nullptr && operator==(*single);
}

bool SingleSubscription::operator==(const SingleSubscription& key) const
{
    if (!m_strId.empty())
        return Subscription::operator==(key);
    return m_oClient == key.GetClientAddress() && key.GetId().empty() &&
           m_strParameterAddress == key.GetParameterAddress() && m_nChannel == key.GetChannel();
}

// ---- manager ---------------------------------------------------------------------------------

SubscriptionManager::~SubscriptionManager()
{
    m_oClients.clear();
    m_nTotal = 0;
}

SubscriptionManager::Client* SubscriptionManager::FindClient(const OscNetAddress& address)
{
    auto it = m_oClients.find(address);
    return it == m_oClients.end() ? nullptr : &it->second;
}

uint64_t SubscriptionManager::FindEqual(Client& client, const Subscription& key) const
{
    uint64_t best = 0;
    auto id = client.byId.find(key.GetId());
    if (id != client.byId.end() && !id->second.empty())
        best = *id->second.rbegin();
    const SingleSubscription* single = key.AsSingle();
    if (single && key.GetId().empty()) {
        auto p = client.byParameter.find(std::make_pair(single->GetParameterAddress(), single->GetChannel()));
        if (p != client.byParameter.end() && !p->second.empty())
            best = std::max(best, *p->second.rbegin());
    }
    return best;
}

void SubscriptionManager::Erase(Client& client, uint64_t sequence)
{
    const Subscription* found = client.subscriptions.Get(sequence);
    if (!found)
        return;
    const Subscription& s = *found;
    if (IndexedByParameter(s)) {
        auto key = std::make_pair(s.AsSingle()->GetParameterAddress(), s.AsSingle()->GetChannel());
        auto p = client.byParameter.find(key);
        if (p != client.byParameter.end()) {
            p->second.erase(sequence);
            if (p->second.empty())
                client.byParameter.erase(p);
        }
    } else {
        auto p = client.byId.find(s.GetId());
        if (p != client.byId.end()) {
            p->second.erase(sequence);
            if (p->second.empty())
                client.byId.erase(p);
        }
    }
    client.subscriptions.Erase(sequence);
    --m_nTotal;
}

bool SubscriptionManager::AddSubscription(Subscription* subscription, bool* accepted)
{
    if (accepted)
        *accepted = false;
    if (!subscription)
        return false;
    bool replaced = RemoveSubscription(*subscription);
    if (m_nTotal >= kMaxSubscriptionsTotal) {
        if (!m_bTotalCapLogged) {
            m_bTotalCapLogged = true;
            SERVER_LOG(LogWarning, "clients hold %u subscriptions in all; further subscriptions are refused",
                       static_cast<unsigned>(kMaxSubscriptionsTotal));
        }
        delete subscription;
        return replaced;
    }
    auto it = m_oClients.find(subscription->GetClientAddress());
    if (it == m_oClients.end()) {
        it = m_oClients.emplace(subscription->GetClientAddress(), Client()).first;
        it->second.key = subscription->GetClientAddress();
    }
    Client& client = it->second;
    if (client.subscriptions.size() >= kMaxSubscriptionsPerClient) {
        if (!m_bCapLogged) {
            m_bCapLogged = true;
            SERVER_LOG(LogWarning, "client %s holds %u subscriptions; further subscriptions are refused",
                       client.key.GetHost().c_str(), static_cast<unsigned>(kMaxSubscriptionsPerClient));
        }
        delete subscription;
        return replaced;
    }
    uint64_t sequence = ++m_nSequence;
    if (IndexedByParameter(*subscription))
        client.byParameter[std::make_pair(subscription->AsSingle()->GetParameterAddress(),
                                          subscription->AsSingle()->GetChannel())]
            .insert(sequence);
    else
        client.byId[subscription->GetId()].insert(sequence);
    client.subscriptions.Insert(sequence, std::unique_ptr<Subscription>(subscription));
    ++m_nTotal;
    if (accepted)
        *accepted = true;
    return replaced;
}

bool SubscriptionManager::RemoveSubscription(const Subscription& key)
{
    Client* client = FindClient(key.GetClientAddress());
    if (!client)
        return false;
    uint64_t sequence = FindEqual(*client, key);
    if (!sequence)
        return false;
    Erase(*client, sequence);
    return true;
}

bool SubscriptionManager::RemoveAllSubscriptions(const OscNetAddress& address)
{
    auto it = m_oClients.find(address);
    if (it == m_oClients.end())
        return false;
    m_nTotal -= it->second.subscriptions.size();
    m_oClients.erase(it);
    return true;
}

bool SubscriptionManager::RenewSubscription(const Subscription& key)
{
    Client* client = FindClient(key.GetClientAddress());
    if (!client)
        return false;
    uint64_t sequence = FindEqual(*client, key);
    if (!sequence)
        return false;
    client->subscriptions.Get(sequence)->Renew();
    return true;
}

bool SubscriptionManager::RenewAllSubscriptions(const OscNetAddress& address)
{
    Client* client = FindClient(address);
    if (client)
        client->subscriptions.ForEachNewestFirst([](uint64_t, Subscription& s) { s.Renew(); });
    return true;
}

bool SubscriptionManager::HasSubscription(const Subscription& key)
{
    Client* client = FindClient(key.GetClientAddress());
    return client && FindEqual(*client, key) != 0;
}

Subscription* SubscriptionManager::GetSubscription(const OscNetAddress& address, const WOscString& id)
{
    Client* client = FindClient(address);
    if (!client)
        return nullptr;
    if (id.empty()) {
        Subscription* newest = nullptr;
        client->subscriptions.ForEachNewestFirst([&](uint64_t, Subscription& s) {
            if (!newest && s.GetId().empty())
                newest = &s;
        });
        return newest;
    }
    auto it = client->byId.find(Subscription::CompleteId(id));
    if (it == client->byId.end() || it->second.empty())
        return nullptr;
    return client->subscriptions.Get(*it->second.rbegin());
}

unsigned SubscriptionManager::GetSubscriptionCount(const OscNetAddress& address)
{
    Client* client = FindClient(address);
    return client ? static_cast<unsigned>(client->subscriptions.size()) : 0;
}

std::list<std::string> SubscriptionManager::GetSubscriptionsAddresses(const OscNetAddress& address)
{
    std::list<std::string> ids;
    Client* client = FindClient(address);
    if (client)
        client->subscriptions.ForEachNewestFirst([&](uint64_t, Subscription& s) { ids.push_back(s.GetId()); });
    return ids;
}

unsigned SubscriptionManager::GetAllSubscriptionsCount() { return static_cast<unsigned>(m_nTotal); }

std::map<OscNetAddress, unsigned int> SubscriptionManager::GetClientsAndSubscriptionCounts()
{
    std::map<OscNetAddress, unsigned int> counts;
    for (auto& c : m_oClients)
        counts[c.second.key] = static_cast<unsigned>(c.second.subscriptions.size());
    return counts;
}

void SubscriptionManager::Packer::Start(const OscNetAddress& to)
{
    m_oTo = to;
    m_bHaveFirst = false;
    m_aFirst.clear();
    m_aBundle.clear();
    m_nCount = 0;
}

void SubscriptionManager::Packer::Add(OscServer& endpoint, const char* message, size_t length)
{
    // Bundles with the time tag "immediately"; a bundle is sent when the next message would bring
    // its length plus that message's to the limit + 1 or more (its size field is not counted).
    static const char head[16] = {'#', 'b', 'u', 'n', 'd', 'l', 'e', 0, 0, 0, 0, 0, 0, 0, 0, 1};
    if (m_nCount == 0 && !m_bHaveFirst) {
        m_aFirst.assign(message, message + length);
        m_bHaveFirst = true;
        return;
    }
    if (m_bHaveFirst) {
        m_aBundle.assign(head, head + 16);
        OscEncoder::PutInt(m_aBundle, static_cast<int32_t>(m_aFirst.size()));
        m_aBundle.insert(m_aBundle.end(), m_aFirst.begin(), m_aFirst.end());
        m_nCount = 1;
        m_bHaveFirst = false;
    }
    if (m_aBundle.size() + length >= static_cast<size_t>(kBundleLimit) + 1) {
        endpoint.NetworkSend(m_aBundle.data(), static_cast<int>(m_aBundle.size()), m_oTo);
        m_aBundle.assign(head, head + 16);
        m_nCount = 0;
    }
    OscEncoder::PutInt(m_aBundle, static_cast<int32_t>(length));
    m_aBundle.insert(m_aBundle.end(), message, message + length);
    ++m_nCount;
}

void SubscriptionManager::Packer::Finish(OscServer& endpoint)
{
    if (m_bHaveFirst)
        endpoint.NetworkSend(m_aFirst.data(), static_cast<int>(m_aFirst.size()), m_oTo);
    else if (m_nCount > 0)
        endpoint.NetworkSend(m_aBundle.data(), static_cast<int>(m_aBundle.size()), m_oTo);
    m_bHaveFirst = false;
    m_nCount = 0;
}

void SubscriptionManager::UpdateSubscribers()
{
    StartUpdate();
    while (!ContinueUpdate(1e9)) {
    }
}

void SubscriptionManager::StartUpdate()
{
    m_bUpdating = true;
    m_nRunTime = static_cast<long>(ServerTime());
    m_bResume = false;
    m_nResumeFrom = UINT64_MAX;
}

bool SubscriptionManager::ContinueUpdate(double seconds)
{
    if (!m_bUpdating)
        return true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    auto timeUp = [&] { return std::chrono::steady_clock::now() >= deadline; };
    auto it = m_bResume ? m_oClients.lower_bound(m_oResumeClient) : m_oClients.begin();
    size_t visited = 0;
    while (it != m_oClients.end()) {
        Client& client = it->second;
        // A client whose run a slice left goes on with its packing; any other starts afresh.
        uint64_t from = UINT64_MAX;
        if (m_bResume && !(m_oResumeClient < it->first) && !(it->first < m_oResumeClient))
            from = m_nResumeFrom;
        else
            m_oPacker.Start(client.key);
        m_bResume = false;
        bool stopped = false;
        client.subscriptions.ForEachNewestFirstFrom(from, [&](uint64_t sequence, Subscription& subscription) {
            if (++visited % 32 == 0 && timeUp()) {
                stopped = true;
                m_nResumeFrom = sequence;
                return false;
            }
            bool live = static_cast<long>(subscription.GetTimeStamp()) + kExpirySeconds >= m_nRunTime;
            bool drop = subscription.IsOneShot() || !live;
            if (subscription.IsOneShot() || live) {
                // One subscription whose update cannot be built never stops the run.
                m_aUpdate.clear();
                try {
                    subscription.EncodeUpdate(m_aUpdate);
                    if (m_aUpdate.size() <= kMaxUpdateBytes) {
                        m_oPacker.Add(m_rEndpoint, m_aUpdate.data(), m_aUpdate.size());
                    } else if (!m_bUpdateFailureLogged) {
                        m_bUpdateFailureLogged = true;
                        SERVER_LOG(LogWarning, "update of subscription %s is too large; not sent",
                                   subscription.GetId().c_str());
                    }
                } catch (const std::exception& e) {
                    drop = true;
                    if (!m_bUpdateFailureLogged) {
                        m_bUpdateFailureLogged = true;
                        SERVER_LOG(LogWarning, "update of subscription %s failed (%s); subscription removed",
                                   subscription.GetId().c_str(), e.what());
                    }
                }
            }
            if (drop)
                Erase(client, sequence);
            return true;
        });
        if (stopped) {
            m_bResume = true;
            m_oResumeClient = it->first;
            return false;
        }
        m_oPacker.Finish(m_rEndpoint);
        if (client.subscriptions.empty())
            it = m_oClients.erase(it);
        else
            ++it;
        if (it != m_oClients.end() && timeUp()) {
            m_bResume = true;
            m_oResumeClient = it->first;
            m_nResumeFrom = UINT64_MAX;
            m_oPacker.Start(it->second.key);
            return false;
        }
    }
    m_bUpdating = false;
    OnUpdateRunComplete();
    return true;
}
