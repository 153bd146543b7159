#include "CUDPEndPointModifier.h"

#include "CNNotImplementedException.h"
#include "NetworkingSupport.h"

namespace Networking
{
    namespace
    {
        std::string const g_strSource("Source/Common/Networking/implementation/CUDPEndPointModifier");
    }

    CUDPEndPointModifier::CUDPEndPointModifier(int& riSocket, CMutex& roMutex) : CEndPointModifier(riSocket, roMutex) {}
    CUDPEndPointModifier::~CUDPEndPointModifier() = default;

    unsigned long CUDPEndPointModifier::GetNextInboundDatagramSize()
    {
        CMutexLocker oLock(GetModifierMutex());
        return iGetNextInboundDatagramSize();
    }

    unsigned long CUDPEndPointModifier::GetBytesInSendQueue()
    {
        CMutexLocker oLock(GetModifierMutex());
        return iGetBytesInSendQueue();
    }

    unsigned long CUDPEndPointModifier::iGetNextInboundDatagramSize()
    {
        return WithContext("[CUDPEndPointModifier::iGetNextInboundDatagramSize]", [&]() -> unsigned long {
            throw CNNotImplementedException(g_strSource, __LINE__);
        });
    }

    unsigned long CUDPEndPointModifier::iGetBytesInSendQueue()
    {
        return WithContext("[CUDPEndPointModifier::iGetBytesInSendQueue]", [&]() -> unsigned long {
            throw CNNotImplementedException(g_strSource, __LINE__);
        });
    }
}
