#include "CPTChecksumFinalisedException.h"

namespace PortableTypes
{
    CPTChecksumFinalisedException::CPTChecksumFinalisedException(std::string const& roSource, unsigned long ulLineNumber)
        : CPortableTypeException(roSource, ulLineNumber)
    {
    }

    CPTChecksumFinalisedException::CPTChecksumFinalisedException(CPTChecksumFinalisedException const& roRHS)
        : CPortableTypeException(roRHS)
    {
    }

    CPTChecksumFinalisedException::~CPTChecksumFinalisedException() = default;

    std::string const& CPTChecksumFinalisedException::GetName() const
    {
        // Function-local, so that it is usable from any static initialiser and lives to the end.
        static std::string const g_strExceptionName("CPTChecksumFinalisedException");
        return g_strExceptionName;
    }

    std::string const& CPTChecksumFinalisedException::GetDescription() const
    {
        static std::string const g_strExceptionDescription("attempt to update checksum that has been finalised");
        return g_strExceptionDescription;
    }
}
