#ifndef PORTABLETYPES_CPTDATASTORELOOKUPEXCEPTION_H
#define PORTABLETYPES_CPTDATASTORELOOKUPEXCEPTION_H

#include <cstdint>
#include "CPortableTypeException.h"
#include "CPrimitiveType.h"
#include "CWord32.h"

namespace PortableTypes
{
    class CPTDataStoreLookupException : public CPortableTypeException
    {
    public:
        CPTDataStoreLookupException(std::string const& roSource, unsigned long ulLineNumber, CPrimitiveType<CWord32, unsigned long> aoStoreUID);
        CPTDataStoreLookupException(CPTDataStoreLookupException const& roRHS);
        ~CPTDataStoreLookupException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;
        CPrimitiveType<CWord32, unsigned long> GetStoreUID() const { return m_oStoreUID; }

    private:
        CPTDataStoreLookupException& operator=(CPTDataStoreLookupException const&) = delete;

        CPrimitiveType<CWord32, unsigned long> m_oStoreUID;
    };
}

#endif
