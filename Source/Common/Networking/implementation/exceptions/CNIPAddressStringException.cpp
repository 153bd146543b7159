#include "CNIPAddressStringException.h"

namespace Networking
{
    CNIPAddressStringException::CNIPAddressStringException(std::string const& roSource, unsigned long ulLineNumber, std::string const& astrIPAddress)
        : CNetworkingException(roSource, ulLineNumber), m_strIPAddress(astrIPAddress)
    {
    }

    CNIPAddressStringException::CNIPAddressStringException(CNIPAddressStringException const& roRHS)
        : CNetworkingException(roRHS), m_strIPAddress(roRHS.m_strIPAddress)
    {
    }

    CNIPAddressStringException::~CNIPAddressStringException() = default;

    std::string const& CNIPAddressStringException::GetName() const
    {
        static std::string const g_strExceptionName("CNIPAddressStringException");
        return g_strExceptionName;
    }

    std::string const& CNIPAddressStringException::GetDescription() const
    {
        static std::string const g_strExceptionDescription("a string supplied as the IPv4 or IPv6 address is incorrect");
        return g_strExceptionDescription;
    }
}
