#ifndef NETWORKING_IENDPOINTADDRESS_H
#define NETWORKING_IENDPOINTADDRESS_H

#include <sys/socket.h>

#include <string>

namespace Networking
{
    // A socket address of one family: hands its system record and size to the socket calls and
    // renders itself as one line of text for the logs.
    class IEndPointAddress
    {
    public:
        virtual ~IEndPointAddress() = default;

        virtual operator sockaddr*() = 0;
        virtual operator sockaddr&() = 0;
        virtual operator sockaddr const&() const = 0;
        virtual unsigned int GetAddressSize() const = 0;
        virtual std::string GetStringRepresentation() const = 0;
    };
}

#endif
