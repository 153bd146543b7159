#ifndef NETWORKING_CNNOTCONNECTEDEXCEPTION_H
#define NETWORKING_CNNOTCONNECTEDEXCEPTION_H

#include <cstdint>
#include <string>

#include "CNetworkingException.h"

namespace Networking
{
    class CNNotConnectedException : public CNetworkingException
    {
    public:
        CNNotConnectedException(std::string const& roSource, unsigned long ulLineNumber);
        CNNotConnectedException(CNNotConnectedException const& roRHS);
        ~CNNotConnectedException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;

    private:
        CNNotConnectedException& operator=(CNNotConnectedException const&) = delete;

    };
}

#endif
