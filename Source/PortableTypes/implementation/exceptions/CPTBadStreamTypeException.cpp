#include "CPTBadStreamTypeException.h"

namespace PortableTypes
{
    CPTBadStreamTypeException::CPTBadStreamTypeException(std::string const& roSource, unsigned long ulLineNumber, CPortableType::EDirection aeDirection)
        : CPortableTypeException(roSource, ulLineNumber), m_eDirection(aeDirection)
    {
    }

    CPTBadStreamTypeException::CPTBadStreamTypeException(CPTBadStreamTypeException const& roRHS)
        : CPortableTypeException(roRHS), m_eDirection(roRHS.m_eDirection)
    {
    }

    CPTBadStreamTypeException::~CPTBadStreamTypeException() = default;

    std::string const& CPTBadStreamTypeException::GetName() const
    {
        // Function-local, so that it is usable from any static initialiser and lives to the end.
        static std::string const g_strExceptionName("CPTBadStreamTypeException");
        return g_strExceptionName;
    }

    std::string const& CPTBadStreamTypeException::GetDescription() const
    {
        static std::string const g_strExceptionDescription("attempt to serialise/deserialise onto a stream of the incorrect type");
        return g_strExceptionDescription;
    }
}
