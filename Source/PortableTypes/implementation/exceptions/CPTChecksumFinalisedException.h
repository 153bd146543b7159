#ifndef PORTABLETYPES_CPTCHECKSUMFINALISEDEXCEPTION_H
#define PORTABLETYPES_CPTCHECKSUMFINALISEDEXCEPTION_H

#include <cstdint>
#include "CPortableTypeException.h"

namespace PortableTypes
{
    class CPTChecksumFinalisedException : public CPortableTypeException
    {
    public:
        CPTChecksumFinalisedException(std::string const& roSource, unsigned long ulLineNumber);
        CPTChecksumFinalisedException(CPTChecksumFinalisedException const& roRHS);
        ~CPTChecksumFinalisedException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;

    private:
        CPTChecksumFinalisedException& operator=(CPTChecksumFinalisedException const&) = delete;

    };
}

#endif
