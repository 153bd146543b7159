// Reads of the global store shared by the routing names: a value that the store cannot read (its
// range check fails, and it says so) stays 0, a name stays empty.
#pragma once

#include <cstring>

#include "BMAContainer.h"
#include "StdStr.h"

namespace RoutingStore {

inline int ReadInteger(tagenVirtualPathType pathType, int path, int parameter)
{
    int value = 0;
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, pathType, path, parameter, value);
    return value;
}

// The text of a string parameter: up to its terminator, at most 13 bytes.
inline CStdStr<char> ReadName(tagenVirtualPathType pathType, int path, int parameter)
{
    ZevGConsoleString name;
    std::memset(&name, 0, sizeof name);
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->GetPPC(enPPCStringMessage, pathType, path, parameter, name);
    return CStdStr<char>(name.m_szString, strnlen(name.m_szString, sizeof name.m_szString));
}

}  // namespace RoutingStore
