// A log that drops every line, for fuzz targets and benchmarks whose code under test logs on every
// input: formatting nothing keeps them fast and leaves standard error to libFuzzer and sanitizers.
#pragma once

#include <cstdarg>

#include "ILog.h"

namespace testsupport
{
    class CSilentLog : public Logging::ILog
    {
    public:
        void LogDebug(const char*, ...) override {}
        void LogInformation(const char*, ...) override {}
        void LogWarning(const char*, ...) override {}
        void LogCritical(const char*, ...) override {}
        void LogRaw(const char*, ...) override {}
        void va_LogDebug(const char*, va_list) override {}
        void va_LogInformation(const char*, va_list) override {}
        void va_LogWarning(const char*, va_list) override {}
        void va_LogCritical(const char*, va_list) override {}
    };
}
