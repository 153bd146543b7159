#ifndef NETWORKING_CNCLIBERROREXCEPTION_H
#define NETWORKING_CNCLIBERROREXCEPTION_H

#include <cstdint>
#include <string>

#include "CNetworkingException.h"

namespace Networking
{
    class CNCLibErrorException : public CNetworkingException
    {
    public:
        CNCLibErrorException(std::string const& roSource, unsigned long ulLineNumber, std::string const& astrFailedFunction, int aiErrorNumber);
        CNCLibErrorException(CNCLibErrorException const& roRHS);
        ~CNCLibErrorException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;
        std::string const& GetFailedFunction() const { return m_strFailedFunction; }
        int GetErrorNumber() const { return m_iErrorNumber; }

    private:
        CNCLibErrorException& operator=(CNCLibErrorException const&) = delete;

        std::string m_strFailedFunction;
        int m_iErrorNumber;
        std::string m_strDescription;
    };
}

#endif
