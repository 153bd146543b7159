#include "CIPv6EndPointModifier.h"

namespace Networking
{
    CIPv6EndPointModifier::CIPv6EndPointModifier(int& riSocket, CMutex& roMutex) : CEndPointModifier(riSocket, roMutex) {}
    CIPv6EndPointModifier::~CIPv6EndPointModifier() = default;
}
