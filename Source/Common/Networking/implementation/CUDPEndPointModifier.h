#ifndef NETWORKING_CUDPENDPOINTMODIFIER_H
#define NETWORKING_CUDPENDPOINTMODIFIER_H

#include "CEndPointModifier.h"

namespace Networking
{
    // UDP queue queries; neither is provided, both report not implemented.
    class CUDPEndPointModifier : public CEndPointModifier
    {
    public:
        CUDPEndPointModifier(int& riSocket, CMutex& roMutex);
        ~CUDPEndPointModifier() override;

        unsigned long GetNextInboundDatagramSize();
        unsigned long GetBytesInSendQueue();
        unsigned long iGetNextInboundDatagramSize();
        unsigned long iGetBytesInSendQueue();
    };
}

#endif
