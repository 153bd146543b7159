#pragma once
// Small helpers shared by the sources of the automation client.
#include <sys/time.h>

#include <cstdarg>
#include <cstdio>

#include "DeferredLogger.h"
#include "RWMutex.h"

namespace AutomationManagerInternal
{
    inline timeval SystemClock()
    {
        timeval tvNow{};
        gettimeofday(&tvNow, nullptr);
        return tvNow;
    }

    // A line of the module logger at the level and module given.
    void Log(int nLevel, int nModule, char const* pszFormat, ...) PELTOSET_LOG_FORMAT(3, 4);
    inline void Log(int nLevel, int nModule, char const* pszFormat, ...)
    {
        CDeferredLogger* poLogger = GetLogger();
        if (poLogger == nullptr)
            return;
        char acText[1024];
        va_list oArguments;
        va_start(oArguments, pszFormat);
        std::vsnprintf(acText, sizeof(acText), pszFormat, oArguments);
        va_end(oArguments);
        poLogger->LogMessage(nLevel, nModule, "%s", acText);
    }

    // The view lock, taken for reading or writing for a scope.
    class CReadLock
    {
    public:
        explicit CReadLock(CRWMutex& roLock) : m_roLock(roLock) { m_roLock.ReadLock(); }
        ~CReadLock() { m_roLock.Unlock(); }
        CReadLock(CReadLock const&) = delete;
        CReadLock& operator=(CReadLock const&) = delete;

    private:
        CRWMutex& m_roLock;
    };

    class CWriteLock
    {
    public:
        explicit CWriteLock(CRWMutex& roLock) : m_roLock(roLock) { m_roLock.WriteLock(); }
        ~CWriteLock() { m_roLock.Unlock(); }
        CWriteLock(CWriteLock const&) = delete;
        CWriteLock& operator=(CWriteLock const&) = delete;

    private:
        CRWMutex& m_roLock;
    };

    int const g_nGeneral = CDeferredLogger::enGeneral;
    int const g_nAutomation = CDeferredLogger::enAutoNRT;
    int const g_nConnection = CDeferredLogger::enConnection;
    int const g_nCI = CDeferredLogger::enCI;
}
