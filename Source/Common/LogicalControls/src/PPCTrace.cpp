#include "PPCTrace.h"

#include "ZevSocketIO/Utility.h"

#include <cstdio>

void PPCTrace(const char* format, ...)
{
    // The trace costs one comparison when no destination is set.
    if (ZevSocketIO::CUtility::GetLoggingDestination() <= 0)
        return;
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    ZevSocketIO::CUtility::Debug("%s", line);
}

void PPCConditionalTrace(const char* text, bool ok) { ZevSocketIO::CUtility::ConditionalDebug(text, ok); }
