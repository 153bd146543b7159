#include "CNNotImplementedException.h"

namespace Networking
{
    CNNotImplementedException::CNNotImplementedException(std::string const& roSource, unsigned long ulLineNumber)
        : CNetworkingException(roSource, ulLineNumber)
    {
    }

    CNNotImplementedException::CNNotImplementedException(CNNotImplementedException const& roRHS)
        : CNetworkingException(roRHS)
    {
    }

    CNNotImplementedException::~CNNotImplementedException() = default;

    std::string const& CNNotImplementedException::GetName() const
    {
        static std::string const g_strExceptionName("CNNotImplementedException");
        return g_strExceptionName;
    }

    std::string const& CNNotImplementedException::GetDescription() const
    {
        static std::string const g_strExceptionDescription("the requested operation has not been implemented yet");
        return g_strExceptionDescription;
    }
}
