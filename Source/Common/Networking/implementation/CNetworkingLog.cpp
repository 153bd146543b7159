#include "CNetworkingLog.h"

namespace Networking
{
    template class CLogBinding<CNetworkingLog>;
}
