#include "CPTDataStoreLookupException.h"

namespace PortableTypes
{
    CPTDataStoreLookupException::CPTDataStoreLookupException(std::string const& roSource, unsigned long ulLineNumber, CPrimitiveType<CWord32, unsigned long> aoStoreUID)
        : CPortableTypeException(roSource, ulLineNumber), m_oStoreUID(aoStoreUID)
    {
    }

    CPTDataStoreLookupException::CPTDataStoreLookupException(CPTDataStoreLookupException const& roRHS)
        : CPortableTypeException(roRHS), m_oStoreUID(roRHS.m_oStoreUID)
    {
    }

    CPTDataStoreLookupException::~CPTDataStoreLookupException() = default;

    std::string const& CPTDataStoreLookupException::GetName() const
    {
        // Function-local, so that it is usable from any static initialiser and lives to the end.
        static std::string const g_strExceptionName("CPTDataStoreLookupException");
        return g_strExceptionName;
    }

    std::string const& CPTDataStoreLookupException::GetDescription() const
    {
        static std::string const g_strExceptionDescription("attempt to locate an entry in a CDataStore object failed");
        return g_strExceptionDescription;
    }
}
