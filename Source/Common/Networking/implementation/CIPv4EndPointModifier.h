#ifndef NETWORKING_CIPV4ENDPOINTMODIFIER_H
#define NETWORKING_CIPV4ENDPOINTMODIFIER_H

#include "CEndPointAddress.h"
#include "CEndPointModifier.h"

namespace Networking
{
    // IPv4 options: multicast loopback and multicast group membership.
    class CIPv4EndPointModifier : public CEndPointModifier
    {
    public:
        CIPv4EndPointModifier(int& riSocket, CMutex& roMutex);
        ~CIPv4EndPointModifier() override;

        void SetMulticastLoopbackEnabled(bool bEnabled);
        bool GetMulticastLoopbackEnabled() const;
        // Joins the group on the interface, then sets the multicast time-to-live to 0 so that the
        // socket's own multicast sends stay on this host.
        void SubscribeToMulticastGroup(CIPv4EndPointAddress const& roGroup, CIPv4EndPointAddress const& roInterface);
        void UnsubscribeFromMulticastGroup(CIPv4EndPointAddress const& roGroup, CIPv4EndPointAddress const& roInterface);

        void iSetMulticastLoopbackEnabled(bool bEnabled);
        bool iGetMulticastLoopbackEnabled() const;
        void iSubscribeToMulticastGroup(CIPv4EndPointAddress const& roGroup, CIPv4EndPointAddress const& roInterface);
        void iUnsubscribeFromMulticastGroup(CIPv4EndPointAddress const& roGroup, CIPv4EndPointAddress const& roInterface);
    };
}

#endif
