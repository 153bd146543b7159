#ifndef NETWORKING_CLOGBINDING_H
#define NETWORKING_CLOGBINDING_H

#include <cstdarg>

#include "ILog.h"
#include "RWMutex.h"

namespace Networking
{
    // A library's one log binding, as a base of the library's log class TOwner, whose s_pszName
    // names it in the binding's own lines. With no log registered every line is dropped. The
    // registered log is not owned: whoever registers it deregisters it before destroying it.
    // The owner's source file instantiates the binding: "template class CLogBinding<TOwner>;".
    template <typename TOwner>
    class CLogBinding
    {
    public:
        static void Register(Logging::ILog& roLog)
        {
            m_oLogMutex.WriteLock();
            m_poLog = &roLog;
            m_poLog->LogInformation("[%s::Register]", TOwner::s_pszName);
            m_oLogMutex.Unlock();
        }

        static void Deregister()
        {
            m_oLogMutex.WriteLock();
            if (m_poLog != nullptr)
            {
                m_poLog->LogInformation("[%s::Deregister]", TOwner::s_pszName);
                m_poLog = nullptr;
            }
            m_oLogMutex.Unlock();
        }

        [[gnu::format(printf, 1, 2)]] static void LogDebug(char const* pszFormat, ...)
        {
            va_list oArguments;
            va_start(oArguments, pszFormat);
            Forward(&Logging::ILog::va_LogDebug, pszFormat, oArguments);
            va_end(oArguments);
        }

        [[gnu::format(printf, 1, 2)]] static void LogInformation(char const* pszFormat, ...)
        {
            va_list oArguments;
            va_start(oArguments, pszFormat);
            Forward(&Logging::ILog::va_LogInformation, pszFormat, oArguments);
            va_end(oArguments);
        }

        [[gnu::format(printf, 1, 2)]] static void LogWarning(char const* pszFormat, ...)
        {
            va_list oArguments;
            va_start(oArguments, pszFormat);
            Forward(&Logging::ILog::va_LogWarning, pszFormat, oArguments);
            va_end(oArguments);
        }

        [[gnu::format(printf, 1, 2)]] static void LogCritical(char const* pszFormat, ...)
        {
            va_list oArguments;
            va_start(oArguments, pszFormat);
            Forward(&Logging::ILog::va_LogCritical, pszFormat, oArguments);
            va_end(oArguments);
        }

    private:
        [[gnu::format(printf, 2, 0)]] static void Forward(void (Logging::ILog::*pfnLog)(char const*, va_list), char const* pszFormat,
                                                          va_list oArguments)
        {
            m_oLogMutex.ReadLock();
            if (m_poLog != nullptr)
                (m_poLog->*pfnLog)(pszFormat, oArguments);
            m_oLogMutex.Unlock();
        }

        static Logging::ILog* m_poLog;
        static CRWMutex m_oLogMutex;
    };

    template <typename TOwner>
    Logging::ILog* CLogBinding<TOwner>::m_poLog = nullptr;
    template <typename TOwner>
    CRWMutex CLogBinding<TOwner>::m_oLogMutex;
}

#endif
