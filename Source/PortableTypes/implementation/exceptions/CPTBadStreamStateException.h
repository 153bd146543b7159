#ifndef PORTABLETYPES_CPTBADSTREAMSTATEEXCEPTION_H
#define PORTABLETYPES_CPTBADSTREAMSTATEEXCEPTION_H

#include <cstdint>
#include <ios>
#include "CPortableTypeException.h"

namespace PortableTypes
{
    class CPTBadStreamStateException : public CPortableTypeException
    {
    public:
        CPTBadStreamStateException(std::string const& roSource, unsigned long ulLineNumber, std::ios_base::iostate aeStreamState);
        CPTBadStreamStateException(CPTBadStreamStateException const& roRHS);
        ~CPTBadStreamStateException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;
        std::ios_base::iostate GetStreamState() const { return m_eStreamState; }

    private:
        CPTBadStreamStateException& operator=(CPTBadStreamStateException const&) = delete;

        std::ios_base::iostate m_eStreamState;
    };
}

#endif
