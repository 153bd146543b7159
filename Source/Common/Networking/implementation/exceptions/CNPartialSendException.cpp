#include "CNPartialSendException.h"

#include <sstream>

namespace Networking
{
    CNPartialSendException::CNPartialSendException(std::string const& roSource, unsigned long ulLineNumber, unsigned long aulRequestedBytes, unsigned long aulTransmittedBytes)
        : CNetworkingException(roSource, ulLineNumber), m_ulRequestedBytes(static_cast<uint32_t>(aulRequestedBytes)), m_ulTransmittedBytes(static_cast<uint32_t>(aulTransmittedBytes))
    {
        std::ostringstream oStream;
        oStream << "partial send, requested bytes '" << m_ulRequestedBytes << "' transmitted bytes '" << m_ulTransmittedBytes << "'.";
        m_strDescription = oStream.str();
    }

    CNPartialSendException::CNPartialSendException(CNPartialSendException const& roRHS)
        : CNetworkingException(roRHS), m_ulRequestedBytes(roRHS.m_ulRequestedBytes), m_ulTransmittedBytes(roRHS.m_ulTransmittedBytes), m_strDescription(roRHS.m_strDescription)
    {
    }

    CNPartialSendException::~CNPartialSendException() = default;

    std::string const& CNPartialSendException::GetName() const
    {
        static std::string const g_strExceptionName("CNPartialSendException");
        return g_strExceptionName;
    }

    std::string const& CNPartialSendException::GetDescription() const
    {
        return m_strDescription;
    }
}
