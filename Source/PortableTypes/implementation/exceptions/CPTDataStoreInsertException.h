#ifndef PORTABLETYPES_CPTDATASTOREINSERTEXCEPTION_H
#define PORTABLETYPES_CPTDATASTOREINSERTEXCEPTION_H

#include <cstdint>
#include "CPortableTypeException.h"
#include "CPrimitiveType.h"
#include "CWord32.h"

namespace PortableTypes
{
    class CPTDataStoreInsertException : public CPortableTypeException
    {
    public:
        CPTDataStoreInsertException(std::string const& roSource, unsigned long ulLineNumber, CPrimitiveType<CWord32, unsigned long> aoStoreUID);
        CPTDataStoreInsertException(CPTDataStoreInsertException const& roRHS);
        ~CPTDataStoreInsertException() override;

        std::string const& GetName() const override;
        std::string const& GetDescription() const override;
        CPrimitiveType<CWord32, unsigned long> GetStoreUID() const { return m_oStoreUID; }

    private:
        CPTDataStoreInsertException& operator=(CPTDataStoreInsertException const&) = delete;

        CPrimitiveType<CWord32, unsigned long> m_oStoreUID;
    };
}

#endif
