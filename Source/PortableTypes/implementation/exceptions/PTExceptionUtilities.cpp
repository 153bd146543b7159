#include "PTExceptionUtilities.h"

#include <iomanip>
#include <sstream>

namespace PortableTypes
{
    std::string const strExceptionLabelPrefix("\t");
    std::string const strExceptionValuePrefix("\t\t");

    namespace
    {
        template <typename TValue>
        void AppendProperty(std::ostream& roStream, char const* pszLabel, TValue const& roValue)
        {
            roStream << strExceptionLabelPrefix << std::setw(25) << pszLabel << ": " << roValue << std::endl;
        }

        std::string StreamStateText(std::ios_base::iostate eState)
        {
            std::ostringstream oText;
            oText << std::hex << static_cast<unsigned long>(eState) << "( ";
            if (eState & std::ios_base::badbit)
                oText << "std::ios_base::badbit ";
            if (eState & std::ios_base::eofbit)
                oText << "std::ios_base::eofbit ";
            if (eState & std::ios_base::failbit)
                oText << "std::ios_base::failbit";
            oText << ")";
            return oText.str();
        }

        std::ostream& Finish(CPortableTypeException const& roException, std::ostream& roStream)
        {
            return AppendContextList(roException, roStream);
        }

        // An exception whose class adds no property of its own.
        std::ostream& Plain(CPortableTypeException const& roException, std::ostream& roStream)
        {
            AppendBaseProperties(roException, roStream);
            return Finish(roException, roStream);
        }

        // The data store exceptions, which carry the store's UID, printed in hex.
        std::ostream& WithStoreUID(CPortableTypeException const& roException, unsigned long ulStoreUID, std::ostream& roStream)
        {
            AppendBaseProperties(roException, roStream);
            std::ostringstream oHex;
            oHex << std::hex << ulStoreUID;
            AppendProperty(roStream, "store UID", oHex.str());
            return Finish(roException, roStream);
        }
    }

    std::ostream& AppendBaseProperties(CPortableTypeException const& roException, std::ostream& roStream)
    {
        roStream.fill(' ');
        roStream.setf(std::ios_base::left, std::ios_base::adjustfield);
        roStream << "EXCEPTION " << roException.GetName() << "[" << roException.GetDescription() << "]" << std::endl;
        AppendProperty(roStream, "raised in", roException.GetSource());
        AppendProperty(roStream, "line number", roException.GetLineNumber());
        return roStream;
    }

    std::ostream& AppendContextList(CPortableTypeException const& roException, std::ostream& roStream)
    {
        AppendProperty(roStream, "context", "");
        std::vector<std::string> const& roTrail = roException.GetContextList();
        if (roTrail.empty())
            roStream << strExceptionValuePrefix << "<empty>" << std::endl;
        for (std::string const& roLine : roTrail)
            roStream << strExceptionValuePrefix << roLine << std::endl;
        return roStream;
    }

    std::ostream& AppendException(CPortableTypeException const& roException, std::ostream& roStream)
    {
        return Plain(roException, roStream);
    }

    std::ostream& AppendException(CPTBadStreamStateException const& roException, std::ostream& roStream)
    {
        AppendBaseProperties(roException, roStream);
        AppendProperty(roStream, "stream state", StreamStateText(roException.GetStreamState()));
        return Finish(roException, roStream);
    }

    std::ostream& AppendException(CPTBadStreamTypeException const& roException, std::ostream& roStream)
    {
        AppendBaseProperties(roException, roStream);
        AppendProperty(roStream, "direction",
                       roException.GetDirection() == CPortableType::EDIRECTION_SERIALISE ? "EDIRECTION_SERIALISE"
                                                                                         : "EDIRECTION_DESERIALISE");
        return Finish(roException, roStream);
    }

    std::ostream& AppendException(CPTChecksumFinalisedException const& roException, std::ostream& roStream)
    {
        return Plain(roException, roStream);
    }

    std::ostream& AppendException(CPTChecksumNotFinalisedException const& roException, std::ostream& roStream)
    {
        return Plain(roException, roStream);
    }

    std::ostream& AppendException(CPTDataStoreInsertException const& roException, std::ostream& roStream)
    {
        return WithStoreUID(roException, static_cast<unsigned long>(roException.GetStoreUID()), roStream);
    }

    std::ostream& AppendException(CPTDataStoreLookupException const& roException, std::ostream& roStream)
    {
        return WithStoreUID(roException, static_cast<unsigned long>(roException.GetStoreUID()), roStream);
    }

    std::ostream& AppendException(CPTEndianException const& roException, std::ostream& roStream)
    {
        AppendBaseProperties(roException, roStream);
        AppendProperty(roStream, "endian macro", roException.GetEndianMacro());
        AppendProperty(roStream, "big endian", roException.GetBigEndian() ? "true" : "false");
        return Finish(roException, roStream);
    }

    std::ostream& AppendException(CPTNullPointerException const& roException, std::ostream& roStream)
    {
        return Plain(roException, roStream);
    }

    std::ostream& AppendException(CPTStoreUIDException const& roException, std::ostream& roStream)
    {
        AppendBaseProperties(roException, roStream);
        AppendProperty(roStream, "attempts", roException.GetAttempts());
        AppendProperty(roStream, "maximum attempts", roException.GetMaximumAttempts());
        return Finish(roException, roStream);
    }

    std::ostream& AppendException(CPTStreamReadException const& roException, std::ostream& roStream)
    {
        AppendBaseProperties(roException, roStream);
        AppendProperty(roStream, "requested bytes", roException.GetRequestedBytes());
        AppendProperty(roStream, "read bytes", roException.GetReadBytes());
        AppendProperty(roStream, "stream state", StreamStateText(roException.GetIOState()));
        return Finish(roException, roStream);
    }

    std::ostream& AppendException(CPTStreamTooShortException const& roException, std::ostream& roStream)
    {
        AppendBaseProperties(roException, roStream);
        AppendProperty(roStream, "required bytes", roException.GetRequiredBytes());
        AppendProperty(roStream, "remaining bytes", roException.GetRemainingBytes());
        return Finish(roException, roStream);
    }

    std::ostream& AppendException(CPTStreamWriteException const& roException, std::ostream& roStream)
    {
        AppendBaseProperties(roException, roStream);
        AppendProperty(roStream, "write bytes", roException.GetWriteBytes());
        AppendProperty(roStream, "stream state", StreamStateText(roException.GetIOState()));
        return Finish(roException, roStream);
    }
}
