#include "CPTNullPointerException.h"

namespace PortableTypes
{
    CPTNullPointerException::CPTNullPointerException(std::string const& roSource, unsigned long ulLineNumber)
        : CPortableTypeException(roSource, ulLineNumber)
    {
    }

    CPTNullPointerException::CPTNullPointerException(CPTNullPointerException const& roRHS)
        : CPortableTypeException(roRHS)
    {
    }

    CPTNullPointerException::~CPTNullPointerException() = default;

    std::string const& CPTNullPointerException::GetName() const
    {
        // Function-local, so that it is usable from any static initialiser and lives to the end.
        static std::string const g_strExceptionName("CPTNullPointerExeption");
        return g_strExceptionName;
    }

    std::string const& CPTNullPointerException::GetDescription() const
    {
        static std::string const g_strExceptionDescription("null pointer supplied as argument");
        return g_strExceptionDescription;
    }
}
