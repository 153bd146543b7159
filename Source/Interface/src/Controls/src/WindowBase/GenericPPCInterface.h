#pragma once
// The binding of a control to one console parameter: its address (message type, path type, path,
// parameter; -1 = unset), a spare value and the store it reads and writes. A binding with any of
// the four address fields unset neither reads nor writes.

#include "BMAContainer.h"

#include "StdStr.h"

#include <cstdint>
#include <cstring>

template <typename T>
class CGenericPPCInterface
{
public:
    CGenericPPCInterface() : m_pStore(m_cbaConsoleData) {}

    bool IsBound() const
    {
        return m_nMessageType != -1 && m_nPathType != -1 && m_nPath != -1 && m_nParameter != -1;
    }

    // False (value untouched) while unbound; otherwise the store's read and true, also when the
    // store refused the address and left the value as it was.
    bool GetObjectValue(T& value) const
    {
        if (!IsBound() || m_pStore == nullptr)
            return false;
        m_pStore->GetPPC(static_cast<tagenPPCMessageType>(m_nMessageType),
                         static_cast<tagenVirtualPathType>(m_nPathType), m_nPath, m_nParameter, value);
        return true;
    }

    // Nothing while unbound. On a live store the write is queued for the console and the stored
    // value changes only when the console's update comes back.
    void SetObjectValue(T value)
    {
        if (!IsBound() || m_pStore == nullptr)
            return;
        m_pStore->SetPPC(static_cast<tagenPPCMessageType>(m_nMessageType),
                         static_cast<tagenVirtualPathType>(m_nPathType), m_nPath, m_nParameter, value, false, false);
    }

    void SetBinding(int messageType, int pathType, int path, int parameter)
    {
        m_nMessageType = messageType;
        m_nPathType = pathType;
        m_nPath = path;
        m_nParameter = parameter;
    }

    int32_t m_nMessageType = -1;
    int32_t m_nPathType = -1;
    int32_t m_nPath = -1;
    int32_t m_nParameter = -1;
    int32_t m_nSpare = 0;
    CBMAContainer* m_pStore;
};

// Console strings are 13 bytes that need not end in a terminator: the text stops at the first NUL
// or after 13 bytes, whichever comes first.
template <>
inline bool CGenericPPCInterface<ZevGConsoleString>::GetObjectValue(ZevGConsoleString& value) const
{
    if (!IsBound() || m_pStore == nullptr)
        return false;
    m_pStore->GetPPC(static_cast<tagenPPCMessageType>(m_nMessageType), static_cast<tagenVirtualPathType>(m_nPathType),
                     m_nPath, m_nParameter, value);
    return true;
}

inline CStdStr<char> ConsoleStringText(const ZevGConsoleString& value)
{
    return CStdStr<char>(value.m_szString, strnlen(value.m_szString, sizeof value.m_szString));
}
