#ifndef MULTICASTSTREAM_CMULTICASTSTREAMLOG_H
#define MULTICASTSTREAM_CMULTICASTSTREAMLOG_H

#include "CLogBinding.h"

namespace Networking
{
    class CNetworkingException;
}

namespace MulticastStream
{
    // The stream library's one log binding. Until a log is registered every line is dropped; the
    // registered log is not owned and must accept lines from several threads at once.
    class CMulticastStreamLog : public Networking::CLogBinding<CMulticastStreamLog>
    {
    public:
        static constexpr char const* s_pszName = "CMulticastStreamLog";

        // Prints the exception with the printer of its most derived class after the context.
        static void LogException(char const* pszContext, Networking::CNetworkingException const& roException);
    };
}

namespace Networking
{
    extern template class CLogBinding<MulticastStream::CMulticastStreamLog>;
}

#endif
