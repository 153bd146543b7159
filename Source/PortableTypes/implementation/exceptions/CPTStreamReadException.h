#ifndef PORTABLETYPES_CPTSTREAMREADEXCEPTION_H
#define PORTABLETYPES_CPTSTREAMREADEXCEPTION_H

#include <cstdint>
#include <ios>
#include "CPortableTypeException.h"

namespace PortableTypes
{
    class CPTStreamReadException : public CPortableTypeException
    {
    public:
        CPTStreamReadException(std::string const& roSource, unsigned long ulLineNumber, unsigned long aulRequestedBytes, unsigned long aulReadBytes, std::ios_base::iostate aeIOState);
        CPTStreamReadException(CPTStreamReadException const& roRHS);
        ~CPTStreamReadException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;
        uint32_t GetRequestedBytes() const { return m_ulRequestedBytes; }
        uint32_t GetReadBytes() const { return m_ulReadBytes; }
        std::ios_base::iostate GetIOState() const { return m_eIOState; }

    private:
        CPTStreamReadException& operator=(CPTStreamReadException const&) = delete;

        uint32_t m_ulRequestedBytes;
        uint32_t m_ulReadBytes;
        std::ios_base::iostate m_eIOState;
        std::string m_strDescription;
    };
}

#endif
