#ifndef PORTABLETYPES_CPTSTOREUIDEXCEPTION_H
#define PORTABLETYPES_CPTSTOREUIDEXCEPTION_H

#include <cstdint>
#include "CPortableTypeException.h"

namespace PortableTypes
{
    class CPTStoreUIDException : public CPortableTypeException
    {
    public:
        CPTStoreUIDException(std::string const& roSource, unsigned long ulLineNumber, unsigned long aulAttempts, unsigned long aulMaximumAttempts);
        CPTStoreUIDException(CPTStoreUIDException const& roRHS);
        ~CPTStoreUIDException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;
        uint32_t GetAttempts() const { return m_ulAttempts; }
        uint32_t GetMaximumAttempts() const { return m_ulMaximumAttempts; }

    private:
        CPTStoreUIDException& operator=(CPTStoreUIDException const&) = delete;

        uint32_t m_ulAttempts;
        uint32_t m_ulMaximumAttempts;
    };
}

#endif
