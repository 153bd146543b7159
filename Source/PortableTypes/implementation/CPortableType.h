#ifndef PORTABLETYPES_CPORTABLETYPE_H
#define PORTABLETYPES_CPORTABLETYPE_H

#include <istream>
#include <ostream>

#include "IChecksumCalculator.h"

namespace PortableTypes
{
    // Every serialisable value: it knows its wire size, feeds its wire bytes to a checksum calculator
    // and writes itself to or reads itself from a standard stream. Multi-byte values are big-endian.
    class CPortableType
    {
    public:
        enum EDirection
        {
            EDIRECTION_SERIALISE = 0,
            EDIRECTION_DESERIALISE = 1
        };

        virtual ~CPortableType() = default;

        // Number of bytes that Serialise writes for the current value.
        virtual unsigned long GetSize() const = 0;
        virtual void UpdateChecksum(IChecksumCalculator& roCalculator) const = 0;
        // Writes the value for EDIRECTION_SERIALISE (0); reads it for any other direction.
        virtual void Serialise(EDirection eDirection, std::basic_ios<char>& roStream) = 0;

        // Run by every Serialise before it touches the stream: the stream must be good and of the
        // right kind, and a read must find at least ulBytes bytes left in it.
        static std::ostream& GuardSerialise(std::basic_ios<char>& roStream);
        static std::istream& GuardDeserialise(std::basic_ios<char>& roStream, unsigned long ulBytes);
    };

    std::ostream& operator<<(std::ostream& roStream, CPortableType& roValue);
    std::istream& operator>>(std::istream& roStream, CPortableType& roValue);
}

#endif
