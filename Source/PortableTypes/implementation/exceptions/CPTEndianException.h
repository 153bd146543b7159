#ifndef PORTABLETYPES_CPTENDIANEXCEPTION_H
#define PORTABLETYPES_CPTENDIANEXCEPTION_H

#include <cstdint>
#include "CPortableTypeException.h"

namespace PortableTypes
{
    class CPTEndianException : public CPortableTypeException
    {
    public:
        CPTEndianException(std::string const& roSource, unsigned long ulLineNumber, bool abBigEndian);
        CPTEndianException(CPTEndianException const& roRHS);
        ~CPTEndianException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;
        bool GetBigEndian() const { return m_bBigEndian; }
        std::string const& GetEndianMacro() const;

    private:
        CPTEndianException& operator=(CPTEndianException const&) = delete;

        bool m_bBigEndian;
    };
}

#endif
