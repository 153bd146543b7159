#ifndef NETWORKING_CNIPADDRESSSTRINGEXCEPTION_H
#define NETWORKING_CNIPADDRESSSTRINGEXCEPTION_H

#include <cstdint>
#include <string>

#include "CNetworkingException.h"

namespace Networking
{
    class CNIPAddressStringException : public CNetworkingException
    {
    public:
        CNIPAddressStringException(std::string const& roSource, unsigned long ulLineNumber, std::string const& astrIPAddress);
        CNIPAddressStringException(CNIPAddressStringException const& roRHS);
        ~CNIPAddressStringException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;
        std::string const& GetIPAddress() const { return m_strIPAddress; }

    private:
        CNIPAddressStringException& operator=(CNIPAddressStringException const&) = delete;

        std::string m_strIPAddress;
    };
}

#endif
