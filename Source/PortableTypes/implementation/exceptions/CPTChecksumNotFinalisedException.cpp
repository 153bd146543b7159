#include "CPTChecksumNotFinalisedException.h"

namespace PortableTypes
{
    CPTChecksumNotFinalisedException::CPTChecksumNotFinalisedException(std::string const& roSource, unsigned long ulLineNumber)
        : CPortableTypeException(roSource, ulLineNumber)
    {
    }

    CPTChecksumNotFinalisedException::CPTChecksumNotFinalisedException(CPTChecksumNotFinalisedException const& roRHS)
        : CPortableTypeException(roRHS)
    {
    }

    CPTChecksumNotFinalisedException::~CPTChecksumNotFinalisedException() = default;

    std::string const& CPTChecksumNotFinalisedException::GetName() const
    {
        // Function-local, so that it is usable from any static initialiser and lives to the end.
        static std::string const g_strExceptionName("CPTChecksumNotFinalisedException");
        return g_strExceptionName;
    }

    std::string const& CPTChecksumNotFinalisedException::GetDescription() const
    {
        static std::string const g_strExceptionDescription("attempt to get checksum value that has not been finalised");
        return g_strExceptionDescription;
    }
}
