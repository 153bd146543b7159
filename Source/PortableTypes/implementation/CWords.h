#ifndef PORTABLETYPES_CWORDS_H
#define PORTABLETYPES_CWORDS_H

#include <cstdint>

#include "CSimpleType.h"

namespace PortableTypes
{
    // Fixed-width unsigned words, held and written big-endian (most significant byte first) on every
    // host. The conversion happens on construction and in ConvertToNative, never while serialising.
    template <typename TNativeType>
    class CWord : public CSimpleType<TNativeType>
    {
    public:
        typedef TNativeType TNative;

        CWord() { Store(0); }
        CWord(TNative const& rtValue) { Store(rtValue); }
        CWord(CWord const& roRHS) = default;
        CWord& operator=(CWord const& roRHS) = default;
        ~CWord() override = default;

        TNative ConvertToNative() const
        {
            unsigned char const* pucBytes = this->GetBytes();
            TNative tValue = 0;
            for (unsigned i = 0; i < sizeof(TNative); ++i)
                tValue = static_cast<TNative>((static_cast<uint64_t>(tValue) << 8) | pucBytes[i]);
            return tValue;
        }

        unsigned long GetSize() const override { return sizeof(TNative); }

    private:
        void Store(TNative tValue)
        {
            unsigned char* pucBytes = this->GetBytes();
            uint64_t ullValue = tValue;
            for (unsigned i = sizeof(TNative); i-- > 0;)
            {
                pucBytes[i] = static_cast<unsigned char>(ullValue & 0xFFu);
                ullValue >>= 8;
            }
        }
    };

    class CWord8 : public CWord<uint8_t>
    {
    public:
        using CWord<uint8_t>::CWord;
        CWord8() = default;
    };

    class CWord16 : public CWord<uint16_t>
    {
    public:
        using CWord<uint16_t>::CWord;
        CWord16() = default;
    };

    // The design's unsigned long: 32 bits on the wire whatever the host's long is.
    class CWord32 : public CWord<uint32_t>
    {
    public:
        using CWord<uint32_t>::CWord;
        CWord32() = default;
    };

    // The high 32 bits first, each half big-endian: the big-endian form of the whole value.
    class CWord64 : public CWord<uint64_t>
    {
    public:
        using CWord<uint64_t>::CWord;
        CWord64() = default;
    };

    static_assert(sizeof(CWord8::TNative) == 1, "CWord8 is one byte on the wire");
    static_assert(sizeof(CWord16::TNative) == 2, "CWord16 is two bytes on the wire");
    static_assert(sizeof(CWord32::TNative) == 4, "CWord32 is four bytes on the wire");
    static_assert(sizeof(CWord64::TNative) == 8, "CWord64 is eight bytes on the wire");
}

#endif
