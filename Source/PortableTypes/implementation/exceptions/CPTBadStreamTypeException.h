#ifndef PORTABLETYPES_CPTBADSTREAMTYPEEXCEPTION_H
#define PORTABLETYPES_CPTBADSTREAMTYPEEXCEPTION_H

#include <cstdint>
#include "CPortableTypeException.h"
#include "CPortableType.h"

namespace PortableTypes
{
    class CPTBadStreamTypeException : public CPortableTypeException
    {
    public:
        CPTBadStreamTypeException(std::string const& roSource, unsigned long ulLineNumber, CPortableType::EDirection aeDirection);
        CPTBadStreamTypeException(CPTBadStreamTypeException const& roRHS);
        ~CPTBadStreamTypeException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;
        CPortableType::EDirection GetDirection() const { return m_eDirection; }

    private:
        CPTBadStreamTypeException& operator=(CPTBadStreamTypeException const&) = delete;

        CPortableType::EDirection m_eDirection;
    };
}

#endif
