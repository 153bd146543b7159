#pragma once
// One line of the module logger for the automation clients.
#include "DeferredLogger.h"

namespace AutomationLog
{
    // Formats the line (at most 1023 characters) and logs it at the level and module given;
    // nothing when no module logger exists.
    void Log(int nLevel, int nModule, char const* pszFormat, ...) PELTOSET_LOG_FORMAT(3, 4);
}
