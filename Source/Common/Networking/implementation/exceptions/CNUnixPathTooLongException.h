#ifndef NETWORKING_CNUNIXPATHTOOLONGEXCEPTION_H
#define NETWORKING_CNUNIXPATHTOOLONGEXCEPTION_H

#include <cstdint>
#include <string>

#include "CNetworkingException.h"

namespace Networking
{
    class CNUnixPathTooLongException : public CNetworkingException
    {
    public:
        CNUnixPathTooLongException(std::string const& roSource, unsigned long ulLineNumber, std::string const& astrPath);
        CNUnixPathTooLongException(CNUnixPathTooLongException const& roRHS);
        ~CNUnixPathTooLongException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;
        std::string const& GetPath() const { return m_strPath; }

    private:
        CNUnixPathTooLongException& operator=(CNUnixPathTooLongException const&) = delete;

        std::string m_strPath;
    };
}

#endif
