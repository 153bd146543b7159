#ifndef PORTABLETYPES_CPTCHECKSUMNOTFINALISEDEXCEPTION_H
#define PORTABLETYPES_CPTCHECKSUMNOTFINALISEDEXCEPTION_H

#include <cstdint>
#include "CPortableTypeException.h"

namespace PortableTypes
{
    class CPTChecksumNotFinalisedException : public CPortableTypeException
    {
    public:
        CPTChecksumNotFinalisedException(std::string const& roSource, unsigned long ulLineNumber);
        CPTChecksumNotFinalisedException(CPTChecksumNotFinalisedException const& roRHS);
        ~CPTChecksumNotFinalisedException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;

    private:
        CPTChecksumNotFinalisedException& operator=(CPTChecksumNotFinalisedException const&) = delete;

    };
}

#endif
