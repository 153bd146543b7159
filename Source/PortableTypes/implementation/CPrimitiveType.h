#ifndef PORTABLETYPES_CPRIMITIVETYPE_H
#define PORTABLETYPES_CPRIMITIVETYPE_H

#include <cstring>
#include <type_traits>

#include "CWords.h"

namespace PortableTypes
{
    // Presents a word as a native number, character, bool or floating-point value. Integers are
    // stored as their two's complement bit pattern cut to the word's width (the design's long and
    // unsigned long are 32 bits, so on a 64-bit host those types travel as CWord32 and come back
    // sign- or zero-extended); floating-point values as their IEEE 754 bit pattern; bool as 1 or 0,
    // read back from the lowest bit.
    template <typename TWord, typename TNativeType>
    class CPrimitiveType : public TWord
    {
        typedef typename TWord::TNative TRaw;
        static_assert(std::is_arithmetic<TNativeType>::value, "a primitive type presents an arithmetic value");
        static_assert(!std::is_floating_point<TNativeType>::value || sizeof(TNativeType) == sizeof(TRaw),
                      "a floating-point value needs a word of its own width");

    public:
        CPrimitiveType() : TWord() {}
        CPrimitiveType(TNativeType const& rtValue) : TWord(ToRaw(rtValue)) {}
        CPrimitiveType(CPrimitiveType const& roRHS) = default;
        CPrimitiveType& operator=(CPrimitiveType const& roRHS) = default;
        CPrimitiveType& operator=(TNativeType const& rtValue)
        {
            TWord::operator=(TWord(ToRaw(rtValue)));
            return *this;
        }
        ~CPrimitiveType() override = default;

        TNativeType GetValue() const { return FromRaw(this->ConvertToNative()); }
        operator TNativeType() const { return GetValue(); }

        // Adds the native values; the sum wraps at the word's width.
        CPrimitiveType& operator+=(CPrimitiveType const& roRHS)
        {
            TWord::operator=(TWord(static_cast<TRaw>(this->ConvertToNative() + roRHS.ConvertToNative())));
            return *this;
        }

    private:
        static TRaw ToRaw(TNativeType tValue)
        {
            if constexpr (std::is_floating_point<TNativeType>::value)
            {
                TRaw tRaw;
                std::memcpy(&tRaw, &tValue, sizeof(tRaw));
                return tRaw;
            }
            else if constexpr (std::is_same<TNativeType, bool>::value)
                return tValue ? 1 : 0;
            else
                return static_cast<TRaw>(tValue);
        }

        static TNativeType FromRaw(TRaw tRaw)
        {
            if constexpr (std::is_floating_point<TNativeType>::value)
            {
                TNativeType tValue;
                std::memcpy(&tValue, &tRaw, sizeof(tValue));
                return tValue;
            }
            else if constexpr (std::is_same<TNativeType, bool>::value)
                return (tRaw & 1u) != 0;
            else if constexpr (std::is_signed<TNativeType>::value)
                return static_cast<TNativeType>(static_cast<typename std::make_signed<TRaw>::type>(tRaw));
            else
                return static_cast<TNativeType>(tRaw);
        }
    };

    // Keys of the maps compare by their native value.
    template <typename TWord, typename TNativeType>
    bool operator<(CPrimitiveType<TWord, TNativeType> const& roLHS, CPrimitiveType<TWord, TNativeType> const& roRHS)
    {
        return roLHS.GetValue() < roRHS.GetValue();
    }

    template <typename TWord, typename TNativeType>
    bool operator==(CPrimitiveType<TWord, TNativeType> const& roLHS, CPrimitiveType<TWord, TNativeType> const& roRHS)
    {
        return roLHS.GetValue() == roRHS.GetValue();
    }

    template <typename TWord, typename TNativeType>
    bool operator!=(CPrimitiveType<TWord, TNativeType> const& roLHS, CPrimitiveType<TWord, TNativeType> const& roRHS)
    {
        return !(roLHS == roRHS);
    }
}

#endif
