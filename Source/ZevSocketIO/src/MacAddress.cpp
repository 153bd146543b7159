#include "ZevSocketIO/MacAddress.h"

#include <cstdio>
#include <cstring>

namespace ZevSocketIO {

CMacAddress::CMacAddress() : m_aucAddress{}, m_szText{} {}

CMacAddress::CMacAddress(const uint8_t (&octets)[6]) : m_szText{}
{
    std::memcpy(m_aucAddress, octets, sizeof m_aucAddress);
}

CMacAddress::CMacAddress(const CMacAddress& other) : CMacAddress()
{
    Copy(other);
}

CMacAddress& CMacAddress::operator=(const CMacAddress& other)
{
    if (this != &other)
        Copy(other);
    return *this;
}

void CMacAddress::Copy(const CMacAddress& other)
{
    std::memcpy(m_aucAddress, other.m_aucAddress, sizeof m_aucAddress);
    std::memcpy(m_szText, other.m_szText, sizeof m_szText);
}

const char* CMacAddress::GetString()
{
    std::memset(m_szText, 0, sizeof m_szText);
    std::snprintf(m_szText, sizeof m_szText, "%02x:%02x:%02x:%02x:%02x:%02x", unsigned(m_aucAddress[0]),
                  unsigned(m_aucAddress[1]), unsigned(m_aucAddress[2]), unsigned(m_aucAddress[3]),
                  unsigned(m_aucAddress[4]), unsigned(m_aucAddress[5]));
    return m_szText;
}

CMacAddress::operator const char*()
{
    return GetString();
}

}  // namespace ZevSocketIO
