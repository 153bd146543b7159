#include "CPTEndianException.h"

namespace PortableTypes
{
    CPTEndianException::CPTEndianException(std::string const& roSource, unsigned long ulLineNumber, bool abBigEndian)
        : CPortableTypeException(roSource, ulLineNumber), m_bBigEndian(abBigEndian)
    {
    }

    CPTEndianException::CPTEndianException(CPTEndianException const& roRHS)
        : CPortableTypeException(roRHS), m_bBigEndian(roRHS.m_bBigEndian)
    {
    }

    CPTEndianException::~CPTEndianException() = default;

    std::string const& CPTEndianException::GetName() const
    {
        // Function-local, so that it is usable from any static initialiser and lives to the end.
        static std::string const g_strExceptionName("CPTEndianException");
        return g_strExceptionName;
    }

    std::string const& CPTEndianException::GetDescription() const
    {
        static std::string const g_strExceptionDescription("endian macro doesn't match calculated endian-ism");
        return g_strExceptionDescription;
    }

    std::string const& CPTEndianException::GetEndianMacro() const
    {
        static std::string const g_strEndianMacro("PORTABLE_TYPE_LITTLE_ENDIAN is defined");
        return g_strEndianMacro;
    }
}
