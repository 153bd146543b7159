// Writing a name into a string parameter of the global store (in its start-up mode the write lands
// in the store's own cell): at most 13 bytes, zero-filled.
#pragma once

#include <algorithm>
#include <cstring>

#include "BMAContainer.h"

namespace routingtest {

inline void SetName(tagenVirtualPathType pathType, int path, int parameter, const char* text)
{
    ZevGConsoleString name;
    std::memset(&name, 0, sizeof name);
    std::memcpy(name.m_szString, text, std::min(std::strlen(text), sizeof name.m_szString));
    m_cbaConsoleData->SetPPC(enPPCStringMessage, pathType, path, parameter, name, false, false);
}

}  // namespace routingtest
