#include "CPTStreamReadException.h"

#include <sstream>

namespace PortableTypes
{
    CPTStreamReadException::CPTStreamReadException(std::string const& roSource, unsigned long ulLineNumber, unsigned long aulRequestedBytes, unsigned long aulReadBytes, std::ios_base::iostate aeIOState)
        : CPortableTypeException(roSource, ulLineNumber), m_ulRequestedBytes(static_cast<uint32_t>(aulRequestedBytes)), m_ulReadBytes(static_cast<uint32_t>(aulReadBytes)), m_eIOState(aeIOState)
    {
        std::ostringstream oStream;
        oStream << "attempted to read '" << m_ulRequestedBytes << "' but only read '" << m_ulReadBytes << "'; iostate = " << std::hex << static_cast<unsigned long>(m_eIOState);
        m_strDescription = oStream.str();
    }

    CPTStreamReadException::CPTStreamReadException(CPTStreamReadException const& roRHS)
        : CPortableTypeException(roRHS), m_ulRequestedBytes(roRHS.m_ulRequestedBytes), m_ulReadBytes(roRHS.m_ulReadBytes), m_eIOState(roRHS.m_eIOState), m_strDescription(roRHS.m_strDescription)
    {
    }

    CPTStreamReadException::~CPTStreamReadException() = default;

    std::string const& CPTStreamReadException::GetName() const
    {
        // Function-local, so that it is usable from any static initialiser and lives to the end.
        static std::string const g_strExceptionName("CPTStreamReadException");
        return g_strExceptionName;
    }

    std::string const& CPTStreamReadException::GetDescription() const
    {
        return m_strDescription;
    }
}
