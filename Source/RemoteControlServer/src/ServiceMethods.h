// The service methods of the server: subscriptions, admin, info, status, preference, debug and the
// per-client inspection methods.
#pragma once

#include "OscServer.h"

#include <map>
#include <string>

#define DECLARE_SERVICE_METHOD(Class)                                                             \
    class Class : public OscServerMethod {                                                        \
    public:                                                                                       \
        Class(WOscContainer* parent, OscServer* server);                                          \
        using OscServerMethod::Method;                                                            \
        void Method(const WOscMessage* message, const WOscTimeTag& when, const OscNetAddress* from) override; \
    };

DECLARE_SERVICE_METHOD(InfoMethod)
DECLARE_SERVICE_METHOD(StatusMethod)
DECLARE_SERVICE_METHOD(PreferenceMethod)
DECLARE_SERVICE_METHOD(SubscribeMethod)
DECLARE_SERVICE_METHOD(BatchSubscribeMethod)
DECLARE_SERVICE_METHOD(QuickSubscribeMethod)
DECLARE_SERVICE_METHOD(RenewMethod)
DECLARE_SERVICE_METHOD(UnsubscribeMethod)
DECLARE_SERVICE_METHOD(DebugMethod)
DECLARE_SERVICE_METHOD(AdminClientsMethod)
DECLARE_SERVICE_METHOD(ClientSubscriptionsMethod)
DECLARE_SERVICE_METHOD(ClientSubscriptionMethod)

class AdminMethods : public WOscContainer {
public:
    AdminMethods(WOscContainer* parent, OscServer* server);
};

class ClientMethods : public WOscContainer {
public:
    ClientMethods(WOscContainer* parent, OscServer* server);
};

class Subscription;
struct ClientMethod {
    // The client named by the segment after /admin/client/ ("host:port").
    static OscNetAddress clientAddress(const WOscMessage* message);
};
std::map<std::string, std::string> GetSubscriptionInfo(Subscription* subscription);
