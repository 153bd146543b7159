#include "AutomationLog.h"

#include <cstdarg>
#include <cstdio>

namespace AutomationLog
{
    void Log(int nLevel, int nModule, char const* pszFormat, ...)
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
}
