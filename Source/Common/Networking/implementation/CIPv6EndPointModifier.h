#ifndef NETWORKING_CIPV6ENDPOINTMODIFIER_H
#define NETWORKING_CIPV6ENDPOINTMODIFIER_H

#include "CEndPointModifier.h"

namespace Networking
{
    // Reserves the place of the IPv6 options; it adds none yet.
    class CIPv6EndPointModifier : public CEndPointModifier
    {
    public:
        CIPv6EndPointModifier(int& riSocket, CMutex& roMutex);
        ~CIPv6EndPointModifier() override;
    };
}

#endif
