#include "CPTStoreUIDException.h"

namespace PortableTypes
{
    CPTStoreUIDException::CPTStoreUIDException(std::string const& roSource, unsigned long ulLineNumber, unsigned long aulAttempts, unsigned long aulMaximumAttempts)
        : CPortableTypeException(roSource, ulLineNumber), m_ulAttempts(static_cast<uint32_t>(aulAttempts)), m_ulMaximumAttempts(static_cast<uint32_t>(aulMaximumAttempts))
    {
    }

    CPTStoreUIDException::CPTStoreUIDException(CPTStoreUIDException const& roRHS)
        : CPortableTypeException(roRHS), m_ulAttempts(roRHS.m_ulAttempts), m_ulMaximumAttempts(roRHS.m_ulMaximumAttempts)
    {
    }

    CPTStoreUIDException::~CPTStoreUIDException() = default;

    std::string const& CPTStoreUIDException::GetName() const
    {
        // Function-local, so that it is usable from any static initialiser and lives to the end.
        static std::string const g_strExceptionName("CPTStoreUIDException");
        return g_strExceptionName;
    }

    std::string const& CPTStoreUIDException::GetDescription() const
    {
        static std::string const g_strExceptionDescription("failed to generate a unique store UID");
        return g_strExceptionDescription;
    }
}
