// Subscriptions of OSC clients and the subscription manager that keeps them per client and sends
// their updates after each new copy of the console state.
#pragma once

#include "OscServer.h"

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
    // Largest update message sent; a larger one is dropped with a log line.
    static constexpr size_t kMaxUpdateBytes = 60000;
    static constexpr int kExpirySeconds = 30;
    static constexpr int kBundleLimit = 1472;

    explicit SubscriptionManager(OscServer& endpoint) : m_rEndpoint(endpoint) {}
    virtual ~SubscriptionManager();

    virtual bool IsRunning() const = 0;
    virtual bool GetNewData() = 0;
    virtual void UpdateSubscribers();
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

private:
    struct Client {
        OscNetAddress key;
        // Newest first.
        std::map<uint64_t, std::unique_ptr<Subscription>, std::greater<uint64_t>> subscriptions;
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
    void SendUpdates(const OscNetAddress& to);

    OscServer& m_rEndpoint;
    std::map<OscNetAddress, Client> m_oClients;
    uint64_t m_nSequence = 0;
    bool m_bCapLogged = false;
    bool m_bUpdateFailureLogged = false;
    std::vector<char> m_aBundle;
    std::vector<char> m_aUpdates;                          // encoded updates of one client
    std::vector<std::pair<size_t, size_t>> m_aUpdateSpans;  // offset and length of each
};
