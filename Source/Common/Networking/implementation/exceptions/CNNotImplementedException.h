#ifndef NETWORKING_CNNOTIMPLEMENTEDEXCEPTION_H
#define NETWORKING_CNNOTIMPLEMENTEDEXCEPTION_H

#include <cstdint>
#include <string>

#include "CNetworkingException.h"

namespace Networking
{
    class CNNotImplementedException : public CNetworkingException
    {
    public:
        CNNotImplementedException(std::string const& roSource, unsigned long ulLineNumber);
        CNNotImplementedException(CNNotImplementedException const& roRHS);
        ~CNNotImplementedException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;

    private:
        CNNotImplementedException& operator=(CNNotImplementedException const&) = delete;

    };
}

#endif
