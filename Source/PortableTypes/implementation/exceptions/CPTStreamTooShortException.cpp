#include "CPTStreamTooShortException.h"

#include <sstream>

namespace PortableTypes
{
    CPTStreamTooShortException::CPTStreamTooShortException(std::string const& roSource, unsigned long ulLineNumber, int64_t allRequiredBytes, int64_t allRemainingBytes)
        : CPortableTypeException(roSource, ulLineNumber), m_llRequiredBytes(allRequiredBytes), m_llRemainingBytes(allRemainingBytes)
    {
        std::ostringstream oStream;
        oStream << "request to read (" << m_llRequiredBytes << ") bytes, but only (" << m_llRemainingBytes << ") bytes remaining in stream";
        m_strDescription = oStream.str();
    }

    CPTStreamTooShortException::CPTStreamTooShortException(CPTStreamTooShortException const& roRHS)
        : CPortableTypeException(roRHS), m_llRequiredBytes(roRHS.m_llRequiredBytes), m_llRemainingBytes(roRHS.m_llRemainingBytes), m_strDescription(roRHS.m_strDescription)
    {
    }

    CPTStreamTooShortException::~CPTStreamTooShortException() = default;

    std::string const& CPTStreamTooShortException::GetName() const
    {
        // Function-local, so that it is usable from any static initialiser and lives to the end.
        static std::string const g_strExceptionName("CPTStreamTooShortException");
        return g_strExceptionName;
    }

    std::string const& CPTStreamTooShortException::GetDescription() const
    {
        return m_strDescription;
    }
}
