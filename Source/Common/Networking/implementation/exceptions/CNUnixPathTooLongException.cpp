#include "CNUnixPathTooLongException.h"

namespace Networking
{
    CNUnixPathTooLongException::CNUnixPathTooLongException(std::string const& roSource, unsigned long ulLineNumber, std::string const& astrPath)
        : CNetworkingException(roSource, ulLineNumber), m_strPath(astrPath)
    {
    }

    CNUnixPathTooLongException::CNUnixPathTooLongException(CNUnixPathTooLongException const& roRHS)
        : CNetworkingException(roRHS), m_strPath(roRHS.m_strPath)
    {
    }

    CNUnixPathTooLongException::~CNUnixPathTooLongException() = default;

    std::string const& CNUnixPathTooLongException::GetName() const
    {
        static std::string const g_strExceptionName("CNUnixPathTooLongException");
        return g_strExceptionName;
    }

    std::string const& CNUnixPathTooLongException::GetDescription() const
    {
        static std::string const g_strExceptionDescription("a string supplied as the 'path' variable to a UNIX protocol address is greater than UNIX_PATH_MAX");
        return g_strExceptionDescription;
    }
}
