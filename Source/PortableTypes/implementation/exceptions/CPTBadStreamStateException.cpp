#include "CPTBadStreamStateException.h"

namespace PortableTypes
{
    CPTBadStreamStateException::CPTBadStreamStateException(std::string const& roSource, unsigned long ulLineNumber, std::ios_base::iostate aeStreamState)
        : CPortableTypeException(roSource, ulLineNumber), m_eStreamState(aeStreamState)
    {
    }

    CPTBadStreamStateException::CPTBadStreamStateException(CPTBadStreamStateException const& roRHS)
        : CPortableTypeException(roRHS), m_eStreamState(roRHS.m_eStreamState)
    {
    }

    CPTBadStreamStateException::~CPTBadStreamStateException() = default;

    std::string const& CPTBadStreamStateException::GetName() const
    {
        // Function-local, so that it is usable from any static initialiser and lives to the end.
        static std::string const g_strExceptionName("CPTBadStreamStateException");
        return g_strExceptionName;
    }

    std::string const& CPTBadStreamStateException::GetDescription() const
    {
        static std::string const g_strExceptionDescription("attempt to serialise/deserialise onto a stream that was not in a 'good' state");
        return g_strExceptionDescription;
    }
}
