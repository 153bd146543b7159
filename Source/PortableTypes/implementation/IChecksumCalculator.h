#ifndef PORTABLETYPES_ICHECKSUMCALCULATOR_H
#define PORTABLETYPES_ICHECKSUMCALCULATOR_H

namespace PortableTypes
{
    // Receives the wire bytes of portable values, in wire order, so that a checksum can be computed
    // over exactly what would be written.
    class IChecksumCalculator
    {
    public:
        virtual ~IChecksumCalculator() = default;
        virtual void AddBytes(void const* pvBytes, unsigned long ulNumberOfBytes) = 0;
    };
}

#endif
