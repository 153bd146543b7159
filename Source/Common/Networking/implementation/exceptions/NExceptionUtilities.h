#ifndef NETWORKING_NEXCEPTIONUTILITIES_H
#define NETWORKING_NEXCEPTIONUTILITIES_H

#include <ostream>

#include "CNBadPointerException.h"
#include "CNBadSocketException.h"
#include "CNCLibErrorException.h"
#include "CNIPAddressStringException.h"
#include "CNNotConnectedException.h"
#include "CNNotImplementedException.h"
#include "CNPartialSendException.h"
#include "CNSocketNotClosedException.h"
#include "CNUnixPathTooLongException.h"
#include "CNetworkingException.h"

namespace Networking
{
    // Printers that turn an exception into readable lines: a header, the class's own properties and
    // the context trail. The overload is chosen by the static type the caller caught.
    extern std::string const strExceptionLabelPrefix;
    extern std::string const strExceptionValuePrefix;

    std::ostream& AppendBaseProperties(CNetworkingException const& roException, std::ostream& roStream);
    std::ostream& AppendContextList(CNetworkingException const& roException, std::ostream& roStream);

    std::ostream& AppendException(CNetworkingException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CNBadPointerException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CNBadSocketException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CNCLibErrorException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CNIPAddressStringException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CNNotConnectedException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CNNotImplementedException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CNPartialSendException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CNSocketNotClosedException const& roException, std::ostream& roStream);
    std::ostream& AppendException(CNUnixPathTooLongException const& roException, std::ostream& roStream);
}

#endif
