#include "CPTDataStoreInsertException.h"

namespace PortableTypes
{
    CPTDataStoreInsertException::CPTDataStoreInsertException(std::string const& roSource, unsigned long ulLineNumber, CPrimitiveType<CWord32, unsigned long> aoStoreUID)
        : CPortableTypeException(roSource, ulLineNumber), m_oStoreUID(aoStoreUID)
    {
    }

    CPTDataStoreInsertException::CPTDataStoreInsertException(CPTDataStoreInsertException const& roRHS)
        : CPortableTypeException(roRHS), m_oStoreUID(roRHS.m_oStoreUID)
    {
    }

    CPTDataStoreInsertException::~CPTDataStoreInsertException() = default;

    std::string const& CPTDataStoreInsertException::GetName() const
    {
        // Function-local, so that it is usable from any static initialiser and lives to the end.
        static std::string const g_strExceptionName("CPTDataStoreInsertException");
        return g_strExceptionName;
    }

    std::string const& CPTDataStoreInsertException::GetDescription() const
    {
        static std::string const g_strExceptionDescription("attempt to insert an entry into a CDataStore object failed");
        return g_strExceptionDescription;
    }
}
