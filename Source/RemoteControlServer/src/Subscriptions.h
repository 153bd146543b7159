// Subscriptions of OSC clients and the subscription manager that keeps them per client and sends
// their updates after each new copy of the console state.
#pragma once

#include "OscServer.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class SubscriptionManager;
class SingleSubscription;

class Subscription {
public:
    Subscription(const OscNetAddress& client, const WOscString& id, unsigned long timeStamp);
    virtual ~Subscription() = default;

    virtual WOscMessage* GetUpdate();
    // Appends the encoded update message (the bytes of GetUpdate's message); throws WOscException
    // when its address is not an OSC address.
    virtual void EncodeUpdate(std::vector<char>& out);
    virtual SubscriptionManager* GetSubscriptionManager() const { return nullptr; }
    virtual void Renew();
    virtual bool operator==(const Subscription& key) const;
    virtual const SingleSubscription* AsSingle() const { return nullptr; }

    void SetClientData(int value)
    {
        m_nClientData = value;
        m_bHasClientData = true;
    }
    bool HasClientData() const { return m_bHasClientData; }
    int GetClientData() const { return m_nClientData; }
    const OscNetAddress& GetClientAddress() const { return m_oClient; }
    const WOscString& GetId() const { return m_strId; }
    unsigned long GetTimeStamp() const { return m_ulTimeStamp; }
    void SetTimeStamp(unsigned long t) { m_ulTimeStamp = t; }
    bool IsOneShot() const { return m_bOneShot; }
    void SetOneShot(bool oneShot) { m_bOneShot = oneShot; }

    // Splits an address at "/" into its components; returns their number.
    int ExtractPath(const WOscString& address, std::vector<WOscString>& components) const;
    // The id as stored: "/" put in front of a non-empty id that lacks one.
    static WOscString CompleteId(const WOscString& id);

protected:
    OscNetAddress m_oClient;
    WOscString m_strId;
    bool m_bHasClientData = false;
    int m_nClientData = 0;
    unsigned long m_ulTimeStamp;
    bool m_bOneShot = false;
};

class SingleSubscription : public Subscription {
public:
    SingleSubscription(const OscNetAddress& client, const WOscString& parameterAddress, const WOscString& id,
                       int channel, int timeStamp);

    WOscMessage* GetUpdate() override;
    bool operator==(const Subscription& key) const override;
    virtual bool operator==(const SingleSubscription& key) const;
    const SingleSubscription* AsSingle() const override { return this; }
    virtual const WOscString& GetParameterAddress() const { return m_strParameterAddress; }
    virtual int GetChannel() const { return m_nChannel; }
    virtual void AppendData(WOscMessage&) {}

protected:
    WOscString m_strParameterAddress;
    int m_nChannel;
};

class SubscriptionManager {
public:
    // Most subscriptions one client may hold; further ones are refused (logged once).
    static constexpr size_t kMaxSubscriptionsPerClient = 20000;
    // Most subscriptions of all clients together, which bounds the memory they take and the length
    // of an update run (the README gives the figures); further ones are refused (logged once).
    static constexpr size_t kMaxSubscriptionsTotal = 40000;
    // Largest update message sent; a larger one is dropped with a log line.
    static constexpr size_t kMaxUpdateBytes = 60000;
    static constexpr int kExpirySeconds = 30;
    static constexpr int kBundleLimit = 1472;

    explicit SubscriptionManager(OscServer& endpoint) : m_rEndpoint(endpoint) {}
    virtual ~SubscriptionManager();

    virtual bool IsRunning() const = 0;
    virtual bool GetNewData() = 0;
    // One whole update run.
    virtual void UpdateSubscribers();
    // The same run in slices, so that a run over many subscriptions does not hold up the answers
    // to requests: StartUpdate fixes the run's time; each ContinueUpdate sends for at most about
    // `seconds` and is true once the run is complete. Every client gets the values of the one copy
    // of the console state that started the run, packed as a whole run packs them.
    void StartUpdate();
    bool ContinueUpdate(double seconds);
    bool IsUpdating() const { return m_bUpdating; }
    virtual Subscription* AddSubscription(const OscNetAddress& client, const WOscString& parameterAddress,
                                          const WOscString& id, int channel) = 0;
    virtual Subscription* AddBatchSubscription(const OscNetAddress& client,
                                               const std::vector<WOscString>& parameterAddresses,
                                               const WOscString& id, int firstChannel, int lastChannel) = 0;
    // Takes ownership. True when an equal subscription was replaced. A subscription refused by
    // the per-client cap is deleted (check with the `accepted` output).
    virtual bool AddSubscription(Subscription* subscription, bool* accepted = nullptr);
    virtual bool RemoveSubscription(const Subscription& key);
    virtual bool RemoveAllSubscriptions(const OscNetAddress& client);
    virtual bool RenewSubscription(const Subscription& key);
    virtual bool RenewAllSubscriptions(const OscNetAddress& client);
    virtual bool HasSubscription(const Subscription& key);
    virtual Subscription* GetSubscription(const OscNetAddress& client, const WOscString& id);
    virtual unsigned GetSubscriptionCount(const OscNetAddress& client);
    virtual std::list<std::string> GetSubscriptionsAddresses(const OscNetAddress& client);
    virtual unsigned GetAllSubscriptionsCount();
    std::map<OscNetAddress, unsigned int> GetClientsAndSubscriptionCounts();

    OscServer& GetEndpoint() { return m_rEndpoint; }

protected:
    // Called when an update run is complete.
    virtual void OnUpdateRunComplete() {}

private:
    // A client's subscriptions in order of arrival, kept contiguous for the update run; removal
    // leaves a hole that the next compaction closes.
    class SubscriptionList {
    public:
        size_t size() const { return m_nLive; }
        bool empty() const { return m_nLive == 0; }
        void Insert(uint64_t sequence, std::unique_ptr<Subscription> subscription)
        {
            m_oPosition[sequence] = m_aSlots.size();
            m_aSlots.emplace_back(sequence, std::move(subscription));
            ++m_nLive;
        }
        Subscription* Get(uint64_t sequence) const
        {
            auto it = m_oPosition.find(sequence);
            return it == m_oPosition.end() ? nullptr : m_aSlots[it->second].second.get();
        }
        void Erase(uint64_t sequence)
        {
            auto it = m_oPosition.find(sequence);
            if (it == m_oPosition.end())
                return;
            m_aSlots[it->second].second.reset();
            m_oPosition.erase(it);
            --m_nLive;
            if (m_aSlots.size() > 64 && m_aSlots.size() > 2 * m_nLive)
                Compact();
        }
        // Newest first; `visit` may erase the subscription it is given.
        template <typename Visit>
        void ForEachNewestFirst(Visit visit)
        {
            ForEachNewestFirstFrom(UINT64_MAX, [&](uint64_t sequence, Subscription& s) {
                visit(sequence, s);
                return true;
            });
        }
        // Newest first from the subscription numbered `from` or the next older one; stops when
        // `visit` returns false.
        template <typename Visit>
        void ForEachNewestFirstFrom(uint64_t from, Visit visit)
        {
            m_bVisiting = true;
            // Slots are in ascending sequence order: insertion appends, compaction keeps the order.
            size_t i = static_cast<size_t>(
                std::upper_bound(m_aSlots.begin(), m_aSlots.end(), from,
                                 [](uint64_t value, const std::pair<uint64_t, std::unique_ptr<Subscription>>& slot) {
                                     return value < slot.first;
                                 }) -
                m_aSlots.begin());
            while (i-- > 0)
                if (m_aSlots[i].second && !visit(m_aSlots[i].first, *m_aSlots[i].second))
                    break;
            m_bVisiting = false;
            if (m_aSlots.size() > m_nLive)
                Compact();
        }

    private:
        void Compact()
        {
            if (m_bVisiting)
                return;
            size_t to = 0;
            for (size_t from = 0; from < m_aSlots.size(); ++from) {
                if (!m_aSlots[from].second)
                    continue;
                if (to != from)
                    m_aSlots[to] = std::move(m_aSlots[from]);
                m_oPosition[m_aSlots[to].first] = to;
                ++to;
            }
            m_aSlots.resize(to);
        }
        std::vector<std::pair<uint64_t, std::unique_ptr<Subscription>>> m_aSlots;
        std::unordered_map<uint64_t, size_t> m_oPosition;
        size_t m_nLive = 0;
        bool m_bVisiting = false;
    };

    struct Client {
        OscNetAddress key;
        SubscriptionList subscriptions;
        // Sequence numbers by id (every kind but single subscriptions without id)...
        std::unordered_map<std::string, std::set<uint64_t>> byId;
        // ... and single subscriptions without id by parameter address and channel.
        std::map<std::pair<std::string, int>, std::set<uint64_t>> byParameter;
    };
    static bool IndexedByParameter(const Subscription& s)
    {
        return s.AsSingle() != nullptr && s.GetId().empty();
    }
    Client* FindClient(const OscNetAddress& address);
    // The newest stored subscription equal to the key, or 0.
    uint64_t FindEqual(Client& client, const Subscription& key) const;
    void Erase(Client& client, uint64_t sequence);

    // Packs one client's update messages as they come: one message alone, else bundles against the
    // limit, each sent as soon as the next message would not fit.
    class Packer {
    public:
        void Start(const OscNetAddress& to);
        void Add(OscServer& endpoint, const char* message, size_t length);
        void Finish(OscServer& endpoint);

    private:
        OscNetAddress m_oTo;
        std::vector<char> m_aFirst;  // the first message, until a second comes
        bool m_bHaveFirst = false;
        std::vector<char> m_aBundle;
        size_t m_nCount = 0;
    };

    OscServer& m_rEndpoint;
    std::map<OscNetAddress, Client> m_oClients;
    uint64_t m_nSequence = 0;
    size_t m_nTotal = 0;
    bool m_bCapLogged = false;
    bool m_bTotalCapLogged = false;
    bool m_bUpdateFailureLogged = false;
    // The update run in progress: its time, and where the next slice goes on (the client, and the
    // newest of its subscriptions not yet visited).
    bool m_bUpdating = false;
    long m_nRunTime = 0;
    bool m_bResume = false;
    OscNetAddress m_oResumeClient;
    uint64_t m_nResumeFrom = UINT64_MAX;
    Packer m_oPacker;
    std::vector<char> m_aUpdate;  // one encoded update
};
