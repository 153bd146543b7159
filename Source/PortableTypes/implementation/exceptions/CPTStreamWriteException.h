#ifndef PORTABLETYPES_CPTSTREAMWRITEEXCEPTION_H
#define PORTABLETYPES_CPTSTREAMWRITEEXCEPTION_H

#include <cstdint>
#include <ios>
#include "CPortableTypeException.h"

namespace PortableTypes
{
    class CPTStreamWriteException : public CPortableTypeException
    {
    public:
        CPTStreamWriteException(std::string const& roSource, unsigned long ulLineNumber, unsigned long aulWriteBytes, std::ios_base::iostate aeIOState);
        CPTStreamWriteException(CPTStreamWriteException const& roRHS);
        ~CPTStreamWriteException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;
        uint32_t GetWriteBytes() const { return m_ulWriteBytes; }
        std::ios_base::iostate GetIOState() const { return m_eIOState; }

    private:
        CPTStreamWriteException& operator=(CPTStreamWriteException const&) = delete;

        uint32_t m_ulWriteBytes;
        std::ios_base::iostate m_eIOState;
        std::string m_strDescription;
    };
}

#endif
