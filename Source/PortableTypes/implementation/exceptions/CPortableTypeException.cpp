#include "CPortableTypeException.h"

namespace PortableTypes
{
    CPortableTypeException::CPortableTypeException(std::string const& roSource, unsigned long ulLineNumber)
        : m_strSource(roSource), m_ulLineNumber(static_cast<uint32_t>(ulLineNumber)), m_oContextList()
    {
    }

    CPortableTypeException::CPortableTypeException(CPortableTypeException const& roRHS)
        : m_strSource(roRHS.m_strSource), m_ulLineNumber(roRHS.m_ulLineNumber), m_oContextList()
    {
    }

    CPortableTypeException::~CPortableTypeException() = default;

    void CPortableTypeException::PushContext(std::string const& roContext)
    {
        m_oContextList.push_back(roContext);
    }
}
