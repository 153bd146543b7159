#pragma once
// The log interface that every layer receives: levelled, printf-style lines from any thread.
#include <cstdarg>

#if defined(__GNUC__)
#define PELTOSET_LOG_FORMAT(formatIndex, firstArgument) __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define PELTOSET_LOG_FORMAT(formatIndex, firstArgument)
#endif

namespace Logging
{
class ILog
{
public:
    virtual ~ILog() {}
    virtual void LogDebug(const char* format, ...) PELTOSET_LOG_FORMAT(2, 3) = 0;
    virtual void LogInformation(const char* format, ...) PELTOSET_LOG_FORMAT(2, 3) = 0;
    virtual void LogWarning(const char* format, ...) PELTOSET_LOG_FORMAT(2, 3) = 0;
    virtual void LogCritical(const char* format, ...) PELTOSET_LOG_FORMAT(2, 3) = 0;
    // Always written, with neither time nor level prefix.
    virtual void LogRaw(const char* format, ...) PELTOSET_LOG_FORMAT(2, 3) = 0;
    virtual void va_LogDebug(const char* format, va_list arguments) PELTOSET_LOG_FORMAT(2, 0) = 0;
    virtual void va_LogInformation(const char* format, va_list arguments) PELTOSET_LOG_FORMAT(2, 0) = 0;
    virtual void va_LogWarning(const char* format, va_list arguments) PELTOSET_LOG_FORMAT(2, 0) = 0;
    virtual void va_LogCritical(const char* format, va_list arguments) PELTOSET_LOG_FORMAT(2, 0) = 0;
};
}  // namespace Logging
