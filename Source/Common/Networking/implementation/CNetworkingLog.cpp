#include "CNetworkingLog.h"

#include <cstdarg>

#include "ILog.h"

namespace Networking
{
    Logging::ILog* CNetworkingLog::m_poLog = nullptr;
    CRWMutex CNetworkingLog::m_oLogMutex;

    void CNetworkingLog::Register(Logging::ILog& roLog)
    {
        m_oLogMutex.WriteLock();
        m_poLog = &roLog;
        m_poLog->LogInformation("[CNetworkingLog::Register]");
        m_oLogMutex.Unlock();
    }

    void CNetworkingLog::Deregister()
    {
        m_oLogMutex.WriteLock();
        if (m_poLog != nullptr)
        {
            m_poLog->LogInformation("[CNetworkingLog::Deregister]");
            m_poLog = nullptr;
        }
        m_oLogMutex.Unlock();
    }

#define NETWORKING_LOG_FORWARD(Level)                                                                                  \
    void CNetworkingLog::Log##Level(char const* pszFormat, ...)                                                        \
    {                                                                                                                  \
        m_oLogMutex.ReadLock();                                                                                        \
        if (m_poLog != nullptr)                                                                                        \
        {                                                                                                              \
            va_list oArguments;                                                                                        \
            va_start(oArguments, pszFormat);                                                                           \
            m_poLog->va_Log##Level(pszFormat, oArguments);                                                             \
            va_end(oArguments);                                                                                        \
        }                                                                                                              \
        m_oLogMutex.Unlock();                                                                                          \
    }

    NETWORKING_LOG_FORWARD(Debug)
    NETWORKING_LOG_FORWARD(Information)
    NETWORKING_LOG_FORWARD(Warning)
    NETWORKING_LOG_FORWARD(Critical)

#undef NETWORKING_LOG_FORWARD
}
