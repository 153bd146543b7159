#ifndef NETWORKING_NETWORKINGSUPPORT_H
#define NETWORKING_NETWORKINGSUPPORT_H

#include <cstdint>
#include <string>

#include "CNetworkingException.h"

namespace Networking
{
    // Runs a body and, when a networking exception leaves it, appends the given context line to the
    // exception and rethrows the same object.
    template <typename TBody>
    auto WithContext(char const* pszContext, TBody&& rtBody) -> decltype(rtBody())
    {
        try
        {
            return rtBody();
        }
        catch (CNetworkingException& roException)
        {
            roException.PushContext(pszContext);
            throw;
        }
    }

    // As WithContext; an exception of any other kind is logged at critical level with the given
    // format (which takes the end point's address text) and passed on unchanged.
    template <typename TLog, typename TBody>
    auto WithContextAndLog(char const* pszContext, TLog&& rtLogUnknown, TBody&& rtBody) -> decltype(rtBody())
    {
        try
        {
            return rtBody();
        }
        catch (CNetworkingException& roException)
        {
            roException.PushContext(pszContext);
            throw;
        }
        catch (...)
        {
            rtLogUnknown();
            throw;
        }
    }

    // A pointer as the 32-bit value that "%08x" log lines print.
    inline unsigned int PointerBits(void const* pvPointer)
    {
        return static_cast<unsigned int>(reinterpret_cast<uintptr_t>(pvPointer));
    }
}

#endif
