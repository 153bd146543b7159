#include "CNBadPointerException.h"

#include <sstream>

namespace Networking
{
    CNBadPointerException::CNBadPointerException(std::string const& roSource, unsigned long ulLineNumber, void const* apvPointer)
        : CNetworkingException(roSource, ulLineNumber), m_pvPointer(apvPointer)
    {
        std::ostringstream oStream;
        oStream << "null pointer supplied '" << reinterpret_cast<uintptr_t>(m_pvPointer) << "'";
        m_strDescription = oStream.str();
    }

    CNBadPointerException::CNBadPointerException(CNBadPointerException const& roRHS)
        : CNetworkingException(roRHS), m_pvPointer(roRHS.m_pvPointer), m_strDescription(roRHS.m_strDescription)
    {
    }

    CNBadPointerException::~CNBadPointerException() = default;

    std::string const& CNBadPointerException::GetName() const
    {
        static std::string const g_strExceptionName("CNBadPointerException");
        return g_strExceptionName;
    }

    std::string const& CNBadPointerException::GetDescription() const
    {
        return m_strDescription;
    }
}
