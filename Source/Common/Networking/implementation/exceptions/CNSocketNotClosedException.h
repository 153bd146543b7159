#ifndef NETWORKING_CNSOCKETNOTCLOSEDEXCEPTION_H
#define NETWORKING_CNSOCKETNOTCLOSEDEXCEPTION_H

#include <cstdint>
#include <string>

#include "CNetworkingException.h"

namespace Networking
{
    class CNSocketNotClosedException : public CNetworkingException
    {
    public:
        CNSocketNotClosedException(std::string const& roSource, unsigned long ulLineNumber);
        CNSocketNotClosedException(CNSocketNotClosedException const& roRHS);
        ~CNSocketNotClosedException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;

    private:
        CNSocketNotClosedException& operator=(CNSocketNotClosedException const&) = delete;

    };
}

#endif
