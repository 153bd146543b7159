#ifndef PORTABLETYPES_CPTSTREAMTOOSHORTEXCEPTION_H
#define PORTABLETYPES_CPTSTREAMTOOSHORTEXCEPTION_H

#include <cstdint>
#include "CPortableTypeException.h"

namespace PortableTypes
{
    class CPTStreamTooShortException : public CPortableTypeException
    {
    public:
        CPTStreamTooShortException(std::string const& roSource, unsigned long ulLineNumber, int64_t allRequiredBytes, int64_t allRemainingBytes);
        CPTStreamTooShortException(CPTStreamTooShortException const& roRHS);
        ~CPTStreamTooShortException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;
        int64_t GetRequiredBytes() const { return m_llRequiredBytes; }
        int64_t GetRemainingBytes() const { return m_llRemainingBytes; }

    private:
        CPTStreamTooShortException& operator=(CPTStreamTooShortException const&) = delete;

        int64_t m_llRequiredBytes;
        int64_t m_llRemainingBytes;
        std::string m_strDescription;
    };
}

#endif
