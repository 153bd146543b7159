#include "CUnixEndPointModifier.h"

namespace Networking
{
    CUnixEndPointModifier::CUnixEndPointModifier(int& riSocket, CMutex& roMutex) : CEndPointModifier(riSocket, roMutex) {}
    CUnixEndPointModifier::~CUnixEndPointModifier() = default;
}
