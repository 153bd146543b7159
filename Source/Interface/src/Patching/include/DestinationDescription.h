// The routing parameter that a route to a destination writes: (path type, path, parameter) of one
// integer parameter of the store, whose value is the routing word of the source patched to it.
#pragma once

#include <cstdint>

struct DestinationDescType {
    int32_t m_nPathType = 0;
    int32_t m_nPath = 0;
    int32_t m_nParameter = 0;

    bool operator==(const DestinationDescType& other) const
    {
        return m_nPathType == other.m_nPathType && m_nPath == other.m_nPath && m_nParameter == other.m_nParameter;
    }
    bool operator!=(const DestinationDescType& other) const { return !(*this == other); }
};
static_assert(sizeof(DestinationDescType) == 12, "three 32-bit fields");
