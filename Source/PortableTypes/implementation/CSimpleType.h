#ifndef PORTABLETYPES_CSIMPLETYPE_H
#define PORTABLETYPES_CSIMPLETYPE_H

#include <cstdint>

#include "CPortableType.h"

namespace PortableTypes
{
    // A fixed-width value held in wire (big-endian) byte order. Serialising copies the held bytes as
    // they are; conversion to and from the native value is the business of the word classes.
    template <typename TSimpleType>
    class CSimpleType : public CPortableType
    {
    public:
        CSimpleType() : m_tValue() {}
        CSimpleType(CSimpleType const& roRHS) = default;
        CSimpleType& operator=(CSimpleType const& roRHS) = default;
        ~CSimpleType() override = default;

        unsigned long GetSize() const override { return sizeof(TSimpleType); }
        void UpdateChecksum(IChecksumCalculator& roCalculator) const override;
        void Serialise(EDirection eDirection, std::basic_ios<char>& roStream) override;

        // Address of the held wire bytes.
        virtual void const* GetAddress() const { return &m_tValue; }

    protected:
        unsigned char* GetBytes() { return reinterpret_cast<unsigned char*>(&m_tValue); }
        unsigned char const* GetBytes() const { return reinterpret_cast<unsigned char const*>(&m_tValue); }

    private:
        TSimpleType m_tValue;
    };

    extern template class CSimpleType<uint8_t>;
    extern template class CSimpleType<uint16_t>;
    extern template class CSimpleType<uint32_t>;
    extern template class CSimpleType<uint64_t>;
}

#endif
