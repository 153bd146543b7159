#ifndef NETWORKING_CNETWORKINGLOG_H
#define NETWORKING_CNETWORKINGLOG_H

#include "RWMutex.h"

namespace Logging
{
    class ILog;
}

namespace Networking
{
    // The socket library's one log binding. With no log registered every line is dropped. The
    // registered log is not owned: whoever registers it deregisters it before destroying it.
    class CNetworkingLog
    {
    public:
        static void Register(Logging::ILog& roLog);
        static void Deregister();

        static void LogDebug(char const* pszFormat, ...) __attribute__((format(printf, 1, 2)));
        static void LogInformation(char const* pszFormat, ...) __attribute__((format(printf, 1, 2)));
        static void LogWarning(char const* pszFormat, ...) __attribute__((format(printf, 1, 2)));
        static void LogCritical(char const* pszFormat, ...) __attribute__((format(printf, 1, 2)));

    private:
        static Logging::ILog* m_poLog;
        static CRWMutex m_oLogMutex;
    };
}

#endif
