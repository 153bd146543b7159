#ifndef PORTABLETYPES_CPTNULLPOINTEREXCEPTION_H
#define PORTABLETYPES_CPTNULLPOINTEREXCEPTION_H

#include <cstdint>
#include "CPortableTypeException.h"

namespace PortableTypes
{
    class CPTNullPointerException : public CPortableTypeException
    {
    public:
        CPTNullPointerException(std::string const& roSource, unsigned long ulLineNumber);
        CPTNullPointerException(CPTNullPointerException const& roRHS);
        ~CPTNullPointerException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;

    private:
        CPTNullPointerException& operator=(CPTNullPointerException const&) = delete;

    };
}

#endif
