#pragma once
// Small helpers shared by the sources of the automation client.
#include <sys/time.h>

#include "AutomationLog.h"
#include "DeferredLogger.h"

namespace AutomationManagerInternal
{
    inline timeval SystemClock()
    {
        timeval tvNow{};
        gettimeofday(&tvNow, nullptr);
        return tvNow;
    }

    using AutomationLog::Log;

    int const g_nGeneral = CDeferredLogger::enGeneral;
    int const g_nAutomation = CDeferredLogger::enAutoNRT;
    int const g_nConnection = CDeferredLogger::enConnection;
    int const g_nCI = CDeferredLogger::enCI;
}
