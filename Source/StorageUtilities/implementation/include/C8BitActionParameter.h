#ifndef STORAGEUTILITIES_C8BITACTIONPARAMETER_H
#define STORAGEUTILITIES_C8BITACTIONPARAMETER_H

#include <list>

#include "PortableTypes.h"

namespace StorageUtilities
{
    // One byte of a triggered action: either a literal value (bit 15 clear, the value in the low
    // byte) or a reference to a byte of the triggering event (bit 15 set, the event byte's index in
    // bits 0 to 14). Travels as its 16-bit word, big-endian.
    class C8BitActionParameter : public PortableTypes::CPrimitiveType<PortableTypes::CWord16, unsigned short>
    {
        typedef PortableTypes::CPrimitiveType<PortableTypes::CWord16, unsigned short> TWord;

    public:
        static constexpr unsigned short g_usEventIndexFlag = 0x8000;

        C8BitActionParameter() : TWord(static_cast<unsigned short>(0)) {}
        // A literal value.
        C8BitActionParameter(unsigned char ucValue) : TWord(static_cast<unsigned short>(ucValue)) {}
        // An event byte index (not masked: the index is expected below 0x8000).
        C8BitActionParameter(unsigned short usEventIndex) : TWord(static_cast<unsigned short>(usEventIndex | g_usEventIndexFlag)) {}
        C8BitActionParameter(C8BitActionParameter const& roRHS) = default;
        C8BitActionParameter& operator=(C8BitActionParameter const& roRHS) = default;
        // The whole word as given, without any form handling.
        C8BitActionParameter& operator=(unsigned short const& rusWord)
        {
            TWord::operator=(rusWord);
            return *this;
        }
        ~C8BitActionParameter() override = default;

        bool IsValue() const { return (GetValue() & g_usEventIndexFlag) == 0; }
        void AssignValue(unsigned char ucValue) { TWord::operator=(static_cast<unsigned short>(ucValue)); }
        void AssignEventIndex(unsigned short usIndex) { TWord::operator=(static_cast<unsigned short>(usIndex | g_usEventIndexFlag)); }
        bool RetrieveValue(unsigned char& rucValue) const
        {
            if (!IsValue())
                return false;
            rucValue = static_cast<unsigned char>(GetValue() & 0xFFu);
            return true;
        }
        bool RetrieveEventIndex(unsigned short& rusIndex) const
        {
            if (IsValue())
                return false;
            rusIndex = static_cast<unsigned short>(GetValue() & 0x7FFFu);
            return true;
        }

        bool operator==(C8BitActionParameter const& roRHS) const { return GetValue() == roRHS.GetValue(); }
        // A literal and an event index are not ordered: every ordering between the two forms is false.
        bool operator<(C8BitActionParameter const& roRHS) const { return SameForm(roRHS) && Low(*this) < Low(roRHS); }
        bool operator<=(C8BitActionParameter const& roRHS) const { return SameForm(roRHS) && Low(*this) <= Low(roRHS); }
        bool operator>(C8BitActionParameter const& roRHS) const { return SameForm(roRHS) && Low(*this) > Low(roRHS); }
        bool operator>=(C8BitActionParameter const& roRHS) const { return SameForm(roRHS) && Low(*this) >= Low(roRHS); }

    private:
        bool SameForm(C8BitActionParameter const& roRHS) const { return IsValue() == roRHS.IsValue(); }
        static unsigned short Low(C8BitActionParameter const& roParameter) { return static_cast<unsigned short>(roParameter.GetValue() & 0x7FFFu); }
    };

    typedef PortableTypes::CSTLSequence<std::list, C8BitActionParameter> T8BitActionParameterList;
}

#endif
