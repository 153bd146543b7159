#include "CNetworkingException.h"

namespace Networking
{
    CNetworkingException::CNetworkingException(std::string const& roSource, unsigned long ulLineNumber)
        : m_strSource(roSource), m_ulLineNumber(static_cast<uint32_t>(ulLineNumber)), m_oContextList()
    {
    }

    CNetworkingException::CNetworkingException(CNetworkingException const& roRHS)
        : m_strSource(roRHS.m_strSource), m_ulLineNumber(roRHS.m_ulLineNumber), m_oContextList()
    {
    }

    CNetworkingException::~CNetworkingException() = default;

    void CNetworkingException::PushContext(std::string const& roContext)
    {
        m_oContextList.push_back(roContext);
    }
}
