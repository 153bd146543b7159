#include "CNNotConnectedException.h"

namespace Networking
{
    CNNotConnectedException::CNNotConnectedException(std::string const& roSource, unsigned long ulLineNumber)
        : CNetworkingException(roSource, ulLineNumber)
    {
    }

    CNNotConnectedException::CNNotConnectedException(CNNotConnectedException const& roRHS)
        : CNetworkingException(roRHS)
    {
    }

    CNNotConnectedException::~CNNotConnectedException() = default;

    std::string const& CNNotConnectedException::GetName() const
    {
        static std::string const g_strExceptionName("CNNotConnectedException");
        return g_strExceptionName;
    }

    std::string const& CNNotConnectedException::GetDescription() const
    {
        static std::string const g_strExceptionDescription("the socket is not connected");
        return g_strExceptionDescription;
    }
}
