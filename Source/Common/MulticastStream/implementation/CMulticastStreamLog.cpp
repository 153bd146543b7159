#include "CMulticastStreamLog.h"

#include <sstream>

#include "NExceptionUtilities.h"

namespace Networking
{
    template class CLogBinding<MulticastStream::CMulticastStreamLog>;
}

namespace MulticastStream
{
    namespace
    {
        template <typename T>
        bool AppendAs(Networking::CNetworkingException const& roException, std::ostream& roStream)
        {
            T const* poDerived = dynamic_cast<T const*>(&roException);
            if (poDerived == nullptr)
                return false;
            Networking::AppendException(*poDerived, roStream);
            return true;
        }
    }

    void CMulticastStreamLog::LogException(char const* pszContext, Networking::CNetworkingException const& roException)
    {
        using namespace Networking;
        std::ostringstream oText;
        if (!AppendAs<CNBadPointerException>(roException, oText) && !AppendAs<CNBadSocketException>(roException, oText) &&
            !AppendAs<CNCLibErrorException>(roException, oText) && !AppendAs<CNIPAddressStringException>(roException, oText) &&
            !AppendAs<CNNotConnectedException>(roException, oText) && !AppendAs<CNNotImplementedException>(roException, oText) &&
            !AppendAs<CNPartialSendException>(roException, oText) && !AppendAs<CNSocketNotClosedException>(roException, oText) &&
            !AppendAs<CNUnixPathTooLongException>(roException, oText))
            AppendException(roException, oText);
        LogCritical("%s %s", pszContext, oText.str().c_str());
    }
}
