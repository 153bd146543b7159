#include "NExceptionUtilities.h"

#include <cstdint>
#include <iomanip>
#include <sstream>

namespace Networking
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

        std::ostream& Plain(CNetworkingException const& roException, std::ostream& roStream)
        {
            AppendBaseProperties(roException, roStream);
            return AppendContextList(roException, roStream);
        }
    }

    std::ostream& AppendBaseProperties(CNetworkingException const& roException, std::ostream& roStream)
    {
        roStream.fill(' ');
        roStream.setf(std::ios_base::left, std::ios_base::adjustfield);
        roStream << "EXCEPTION " << roException.GetName() << "[" << roException.GetDescription() << "]" << std::endl;
        AppendProperty(roStream, "raised in", roException.GetSource());
        AppendProperty(roStream, "line number", roException.GetLineNumber());
        return roStream;
    }

    std::ostream& AppendContextList(CNetworkingException const& roException, std::ostream& roStream)
    {
        AppendProperty(roStream, "context", "");
        std::vector<std::string> const& roTrail = roException.GetContextList();
        if (roTrail.empty())
            roStream << strExceptionValuePrefix << "<empty>" << std::endl;
        for (std::string const& roLine : roTrail)
            roStream << strExceptionValuePrefix << roLine << std::endl;
        return roStream;
    }

    std::ostream& AppendException(CNetworkingException const& roException, std::ostream& roStream)
    {
        return Plain(roException, roStream);
    }

    std::ostream& AppendException(CNBadPointerException const& roException, std::ostream& roStream)
    {
        AppendBaseProperties(roException, roStream);
        std::ostringstream oHex;
        oHex << std::hex << reinterpret_cast<uintptr_t>(roException.GetPointer());
        AppendProperty(roStream, "pointer", oHex.str());
        return AppendContextList(roException, roStream);
    }

    std::ostream& AppendException(CNBadSocketException const& roException, std::ostream& roStream)
    {
        return Plain(roException, roStream);
    }

    std::ostream& AppendException(CNCLibErrorException const& roException, std::ostream& roStream)
    {
        AppendBaseProperties(roException, roStream);
        AppendProperty(roStream, "failed function", roException.GetFailedFunction());
        AppendProperty(roStream, "error number", roException.GetErrorNumber());
        return AppendContextList(roException, roStream);
    }

    std::ostream& AppendException(CNIPAddressStringException const& roException, std::ostream& roStream)
    {
        AppendBaseProperties(roException, roStream);
        AppendProperty(roStream, "ip address", roException.GetIPAddress());
        return AppendContextList(roException, roStream);
    }

    std::ostream& AppendException(CNNotConnectedException const& roException, std::ostream& roStream)
    {
        return Plain(roException, roStream);
    }

    std::ostream& AppendException(CNNotImplementedException const& roException, std::ostream& roStream)
    {
        return Plain(roException, roStream);
    }

    std::ostream& AppendException(CNPartialSendException const& roException, std::ostream& roStream)
    {
        AppendBaseProperties(roException, roStream);
        AppendProperty(roStream, "requested bytes", roException.GetRequestedBytes());
        AppendProperty(roStream, "transmitted bytes", roException.GetTransmittedBytes());
        return AppendContextList(roException, roStream);
    }

    std::ostream& AppendException(CNSocketNotClosedException const& roException, std::ostream& roStream)
    {
        return Plain(roException, roStream);
    }

    std::ostream& AppendException(CNUnixPathTooLongException const& roException, std::ostream& roStream)
    {
        AppendBaseProperties(roException, roStream);
        AppendProperty(roStream, "path", roException.GetPath());
        return AppendContextList(roException, roStream);
    }
}
