#include "CNBadSocketException.h"

namespace Networking
{
    CNBadSocketException::CNBadSocketException(std::string const& roSource, unsigned long ulLineNumber)
        : CNetworkingException(roSource, ulLineNumber)
    {
    }

    CNBadSocketException::CNBadSocketException(CNBadSocketException const& roRHS)
        : CNetworkingException(roRHS)
    {
    }

    CNBadSocketException::~CNBadSocketException() = default;

    std::string const& CNBadSocketException::GetName() const
    {
        static std::string const g_strExceptionName("CNBadSocketException");
        return g_strExceptionName;
    }

    std::string const& CNBadSocketException::GetDescription() const
    {
        static std::string const g_strExceptionDescription("invalid socket file descriptor");
        return g_strExceptionDescription;
    }
}
