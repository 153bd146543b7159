#ifndef PORTABLETYPES_CDATA_H
#define PORTABLETYPES_CDATA_H

#include "CDataPointer.h"
#include "CPortableType.h"
#include "CPrimitiveType.h"

namespace PortableTypes
{
    // A byte block: a 32-bit length, then the bytes. The block owns its buffer.
    class CData : public CPortableType
    {
    public:
        CData();
        CData(CData const& roRHS);
        CData(CDataPointer& roPointer);
        ~CData() override;

        CData& operator=(CData const& roRHS);
        CData& operator=(CDataPointer const& roPointer);

        // Returns the buffer and leaves the block empty; the caller then owns the buffer (allocated
        // as an array when IsArray() said so before the call).
        unsigned char* ReleaseData();

        unsigned long GetNumberOfBytes() const { return m_ulDataSize.GetValue(); }
        unsigned char const* GetData() const { return m_pucData; }
        unsigned char* GetData() { return m_pucData; }
        bool IsArray() const { return m_bArray; }

        unsigned long GetSize() const override;
        void UpdateChecksum(IChecksumCalculator& roCalculator) const override;
        void Serialise(EDirection eDirection, std::basic_ios<char>& roStream) override;

    private:
        void Free();
        void CopyFrom(CData const& roRHS, char const* pszContext);

        unsigned char* m_pucData;
        CPrimitiveType<CWord32, unsigned long> m_ulDataSize;
        bool m_bArray;
    };
}

#endif
