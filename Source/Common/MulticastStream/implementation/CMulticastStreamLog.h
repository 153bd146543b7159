#ifndef MULTICASTSTREAM_CMULTICASTSTREAMLOG_H
#define MULTICASTSTREAM_CMULTICASTSTREAMLOG_H

#include "RWMutex.h"

namespace Logging
{
    class ILog;
}

namespace Networking
{
    class CNetworkingException;
}

namespace MulticastStream
{
    // The stream library's one log binding. Until a log is registered every line is dropped; the
    // registered log is not owned and must accept lines from several threads at once.
    class CMulticastStreamLog
    {
    public:
        static void Register(Logging::ILog& roLog);
        static void Deregister();

        static void LogDebug(char const* pszFormat, ...) __attribute__((format(printf, 1, 2)));
        static void LogInformation(char const* pszFormat, ...) __attribute__((format(printf, 1, 2)));
        static void LogWarning(char const* pszFormat, ...) __attribute__((format(printf, 1, 2)));
        static void LogCritical(char const* pszFormat, ...) __attribute__((format(printf, 1, 2)));

        // Prints the exception with the printer of its most derived class after the context.
        static void LogException(char const* pszContext, Networking::CNetworkingException const& roException);

    private:
        static Logging::ILog* m_poLog;
        static CRWMutex m_oLogMutex;
    };
}

#endif
