#ifndef NETWORKING_CNBADSOCKETEXCEPTION_H
#define NETWORKING_CNBADSOCKETEXCEPTION_H

#include <cstdint>
#include <string>

#include "CNetworkingException.h"

namespace Networking
{
    class CNBadSocketException : public CNetworkingException
    {
    public:
        CNBadSocketException(std::string const& roSource, unsigned long ulLineNumber);
        CNBadSocketException(CNBadSocketException const& roRHS);
        ~CNBadSocketException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;

    private:
        CNBadSocketException& operator=(CNBadSocketException const&) = delete;

    };
}

#endif
