#include "CSimpleType.h"

#include "CPortableTypeException.h"

namespace PortableTypes
{
    template <typename TSimpleType>
    void CSimpleType<TSimpleType>::UpdateChecksum(IChecksumCalculator& roCalculator) const
    {
        try
        {
            roCalculator.AddBytes(GetAddress(), GetSize());
        }
        catch (CPortableTypeException& roException)
        {
            roException.PushContext("CSimpleType<TSimpleType>::UpdateChecksum");
            throw;
        }
    }

    template <typename TSimpleType>
    void CSimpleType<TSimpleType>::Serialise(EDirection eDirection, std::basic_ios<char>& roStream)
    {
        try
        {
            std::streamsize const iSize = static_cast<std::streamsize>(GetSize());
            if (eDirection == EDIRECTION_SERIALISE)
            {
                // The outcome is left to the next guard: a failed write leaves the stream bad.
                GuardSerialise(roStream).write(reinterpret_cast<char const*>(GetBytes()), iSize);
            }
            else
            {
                std::istream& roInput = GuardDeserialise(roStream, GetSize());
                roInput.read(reinterpret_cast<char*>(GetBytes()), iSize);
            }
        }
        catch (CPortableTypeException& roException)
        {
            roException.PushContext("CSimpleType<TSimpleType>::Serialise");
            throw;
        }
    }

    template class CSimpleType<uint8_t>;
    template class CSimpleType<uint16_t>;
    template class CSimpleType<uint32_t>;
    template class CSimpleType<uint64_t>;
}
