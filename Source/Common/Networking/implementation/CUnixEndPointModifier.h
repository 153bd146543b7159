#ifndef NETWORKING_CUNIXENDPOINTMODIFIER_H
#define NETWORKING_CUNIXENDPOINTMODIFIER_H

#include "CEndPointModifier.h"

namespace Networking
{
    // Reserves the place of the Unix-domain options; it adds none yet.
    class CUnixEndPointModifier : public CEndPointModifier
    {
    public:
        CUnixEndPointModifier(int& riSocket, CMutex& roMutex);
        ~CUnixEndPointModifier() override;
    };
}

#endif
