#include "CNSocketNotClosedException.h"

namespace Networking
{
    CNSocketNotClosedException::CNSocketNotClosedException(std::string const& roSource, unsigned long ulLineNumber)
        : CNetworkingException(roSource, ulLineNumber)
    {
    }

    CNSocketNotClosedException::CNSocketNotClosedException(CNSocketNotClosedException const& roRHS)
        : CNetworkingException(roRHS)
    {
    }

    CNSocketNotClosedException::~CNSocketNotClosedException() = default;

    std::string const& CNSocketNotClosedException::GetName() const
    {
        static std::string const g_strExceptionName("CNSocketNotClosedException");
        return g_strExceptionName;
    }

    std::string const& CNSocketNotClosedException::GetDescription() const
    {
        static std::string const g_strExceptionDescription("valid socket file descriptor when not excepted");
        return g_strExceptionDescription;
    }
}
