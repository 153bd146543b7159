#include "CNCLibErrorException.h"

#include <sstream>

#include "NErrorText.h"

namespace Networking
{
    CNCLibErrorException::CNCLibErrorException(std::string const& roSource, unsigned long ulLineNumber, std::string const& astrFailedFunction, int aiErrorNumber)
        : CNetworkingException(roSource, ulLineNumber), m_strFailedFunction(astrFailedFunction), m_iErrorNumber(aiErrorNumber)
    {
        std::ostringstream oStream;
        oStream << "standard library function '" << m_strFailedFunction << "' failed with error code " << m_iErrorNumber << " (" << ErrorText(m_iErrorNumber) << ")";
        m_strDescription = oStream.str();
    }

    CNCLibErrorException::CNCLibErrorException(CNCLibErrorException const& roRHS)
        : CNetworkingException(roRHS), m_strFailedFunction(roRHS.m_strFailedFunction), m_iErrorNumber(roRHS.m_iErrorNumber), m_strDescription(roRHS.m_strDescription)
    {
    }

    CNCLibErrorException::~CNCLibErrorException() = default;

    std::string const& CNCLibErrorException::GetName() const
    {
        static std::string const g_strExceptionName("CNCLibErrorException");
        return g_strExceptionName;
    }

    std::string const& CNCLibErrorException::GetDescription() const
    {
        return m_strDescription;
    }
}
