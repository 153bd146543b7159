#include "CPTStreamWriteException.h"

#include <sstream>

namespace PortableTypes
{
    CPTStreamWriteException::CPTStreamWriteException(std::string const& roSource, unsigned long ulLineNumber, unsigned long aulWriteBytes, std::ios_base::iostate aeIOState)
        : CPortableTypeException(roSource, ulLineNumber), m_ulWriteBytes(static_cast<uint32_t>(aulWriteBytes)), m_eIOState(aeIOState)
    {
        std::ostringstream oStream;
        oStream << "attempted to write '" << m_ulWriteBytes << "'; iostate = " << std::hex << static_cast<unsigned long>(m_eIOState);
        m_strDescription = oStream.str();
    }

    CPTStreamWriteException::CPTStreamWriteException(CPTStreamWriteException const& roRHS)
        : CPortableTypeException(roRHS), m_ulWriteBytes(roRHS.m_ulWriteBytes), m_eIOState(roRHS.m_eIOState), m_strDescription(roRHS.m_strDescription)
    {
    }

    CPTStreamWriteException::~CPTStreamWriteException() = default;

    std::string const& CPTStreamWriteException::GetName() const
    {
        // Function-local, so that it is usable from any static initialiser and lives to the end.
        static std::string const g_strExceptionName("CPTStreamWriteException");
        return g_strExceptionName;
    }

    std::string const& CPTStreamWriteException::GetDescription() const
    {
        return m_strDescription;
    }
}
