#ifndef NETWORKING_CNPARTIALSENDEXCEPTION_H
#define NETWORKING_CNPARTIALSENDEXCEPTION_H

#include <cstdint>
#include <string>

#include "CNetworkingException.h"

namespace Networking
{
    class CNPartialSendException : public CNetworkingException
    {
    public:
        CNPartialSendException(std::string const& roSource, unsigned long ulLineNumber, unsigned long aulRequestedBytes, unsigned long aulTransmittedBytes);
        CNPartialSendException(CNPartialSendException const& roRHS);
        ~CNPartialSendException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;
        uint32_t GetRequestedBytes() const { return m_ulRequestedBytes; }
        uint32_t GetTransmittedBytes() const { return m_ulTransmittedBytes; }

    private:
        CNPartialSendException& operator=(CNPartialSendException const&) = delete;

        uint32_t m_ulRequestedBytes;
        uint32_t m_ulTransmittedBytes;
        std::string m_strDescription;
    };
}

#endif
