#ifndef NETWORKING_CNETWORKINGLOG_H
#define NETWORKING_CNETWORKINGLOG_H

#include "CLogBinding.h"

namespace Networking
{
    // The socket library's one log binding. With no log registered every line is dropped. The
    // registered log is not owned: whoever registers it deregisters it before destroying it.
    class CNetworkingLog : public CLogBinding<CNetworkingLog>
    {
    public:
        static constexpr char const* s_pszName = "CNetworkingLog";
    };

    extern template class CLogBinding<CNetworkingLog>;
}

#endif
