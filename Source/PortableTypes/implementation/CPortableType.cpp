#include "CPortableType.h"

#include "CPTBadStreamStateException.h"
#include "CPTBadStreamTypeException.h"
#include "CPTStreamTooShortException.h"

namespace PortableTypes
{
    namespace
    {
        std::string const g_strSource("Source/PortableTypes/implementation/CPortableType");

        void GuardStreamState(std::basic_ios<char>& roStream)
        {
            if (!roStream.good())
                throw CPTBadStreamStateException(g_strSource, __LINE__, roStream.rdstate());
        }
    }

    std::ostream& CPortableType::GuardSerialise(std::basic_ios<char>& roStream)
    {
        GuardStreamState(roStream);
        std::ostream* poStream = dynamic_cast<std::ostream*>(&roStream);
        if (poStream == nullptr)
            throw CPTBadStreamTypeException(g_strSource, __LINE__, EDIRECTION_SERIALISE);
        return *poStream;
    }

    std::istream& CPortableType::GuardDeserialise(std::basic_ios<char>& roStream, unsigned long ulBytes)
    {
        GuardStreamState(roStream);
        std::istream* poStream = dynamic_cast<std::istream*>(&roStream);
        if (poStream == nullptr)
            throw CPTBadStreamTypeException(g_strSource, __LINE__, EDIRECTION_DESERIALISE);

        // The bytes left are measured by seeking to the end and back. A stream that cannot tell its
        // position gives no bound on what a length word may claim, so it is refused as unsuitable
        // rather than read blindly.
        std::istream::pos_type const oPosition = poStream->tellg();
        if (oPosition == std::istream::pos_type(-1))
            throw CPTBadStreamTypeException(g_strSource, __LINE__, EDIRECTION_DESERIALISE);
        poStream->seekg(0, std::ios_base::end);
        std::istream::pos_type const oEnd = poStream->tellg();
        bool const bMeasured = oEnd != std::istream::pos_type(-1);
        poStream->clear(); // it was good on entry
        poStream->seekg(oPosition);
        if (!bMeasured || !poStream->good())
            throw CPTBadStreamTypeException(g_strSource, __LINE__, EDIRECTION_DESERIALISE);

        // Measured in 64 bits so that a large stream never looks short.
        int64_t const llRemaining = static_cast<int64_t>(oEnd - oPosition);
        if (llRemaining < static_cast<int64_t>(ulBytes))
            throw CPTStreamTooShortException(g_strSource, __LINE__, static_cast<int64_t>(ulBytes), llRemaining);
        return *poStream;
    }

    std::ostream& operator<<(std::ostream& roStream, CPortableType& roValue)
    {
        roValue.Serialise(CPortableType::EDIRECTION_SERIALISE, roStream);
        return roStream;
    }

    std::istream& operator>>(std::istream& roStream, CPortableType& roValue)
    {
        roValue.Serialise(CPortableType::EDIRECTION_DESERIALISE, roStream);
        return roStream;
    }
}
