#include "ZevSocketIO/Utility.h"

#include <pthread.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace ZevSocketIO {

namespace {
// Statically initialised, so a trace before Initialise (or after Destruct) never uses a dead lock.
pthread_mutex_t g_traceMutex = PTHREAD_MUTEX_INITIALIZER;

struct TraceLock {
    TraceLock() { pthread_mutex_lock(&g_traceMutex); }
    ~TraceLock() { pthread_mutex_unlock(&g_traceMutex); }
};

void CopyName(char* to, const char* from, size_t size)
{
    std::snprintf(to, size, "%s", from ? from : "");
}
}  // namespace

std::atomic<int> CUtility::m_nLogDest{0};
bool CUtility::m_bInitialised = false;
char CUtility::m_szFilename[kNameSize + 1] = {};
char CUtility::m_strSubsystem[kNameSize + 1] = {};
char CUtility::m_strFilter[kNameSize + 1] = {};
bool CUtility::m_bHaveSubsystem = false;
bool CUtility::m_bHaveFilter = false;
char CUtility::m_szLogEntry[kLogEntries][kLogEntrySize] = {};
int CUtility::m_nLogEntryIter = 0;

void CUtility::Initialise(int destination)
{
    std::printf("CUtility::Initialise - called, log dest %d\n", destination);
    std::fflush(stdout);
    TraceLock lock;
    if (!m_bInitialised) {
        m_bInitialised = true;
        m_szFilename[0] = '\0';
        m_strSubsystem[0] = '\0';
        m_strFilter[0] = '\0';
        m_bHaveSubsystem = false;
        m_bHaveFilter = false;
        m_nLogDest.store(destination, std::memory_order_relaxed);
        m_nLogEntryIter = 0;
    }
}

void CUtility::Destruct()
{
    TraceLock lock;
    m_bInitialised = false;
}

void CUtility::SetLoggingDestination(int destination)
{
    m_nLogDest.store(destination, std::memory_order_relaxed);
}

std::string CUtility::PrefixTimestamp(const char* text, std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "%02d/%02d/%04d - %02d:%02d:%02d - ", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return std::string(prefix) + (text ? text : "");
}

std::string CUtility::PrefixTimestamp(const char* text)
{
    return PrefixTimestamp(text, std::time(nullptr));
}

// Called under the trace lock with a formatted line.
void CUtility::Emit(const char* line)
{
    const std::string stamped = PrefixTimestamp(line);
    const int destination = m_nLogDest.load(std::memory_order_relaxed);
    if ((destination & 3) == 3) {
        std::snprintf(m_szLogEntry[m_nLogEntryIter], kLogEntrySize, "%s", stamped.c_str());
        m_nLogEntryIter = (m_nLogEntryIter + 1) % kLogEntries;
    } else if (destination & 1) {
        std::fputs(stamped.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

void CUtility::Debug(const char* format, ...)
{
    if (m_nLogDest.load(std::memory_order_relaxed) <= 0)
        return;
    TraceLock lock;
    if (m_bHaveSubsystem || m_bHaveFilter)
        return;
    char line[kLogEntrySize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    Emit(line);
}

void CUtility::ConditionalDebug(const char* text, bool ok)
{
    if (m_nLogDest.load(std::memory_order_relaxed) <= 0)
        return;
    TraceLock lock;
    if (m_bHaveSubsystem || m_bHaveFilter || !(m_nLogDest.load(std::memory_order_relaxed) & 1))
        return;
    char line[kLogEntrySize];
    std::snprintf(line, sizeof line, "%s%s", text ? text : "", ok ? " - succeeded" : " - failed");
    const std::string stamped = PrefixTimestamp(line);
    std::fputs(stamped.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool CUtility::SubsystemMatches(const char* subsystem, const char* key)
{
    if (m_bHaveSubsystem && std::strcmp(subsystem ? subsystem : "", m_strSubsystem) != 0)
        return false;
    if (m_bHaveFilter && std::strcmp(key ? key : "", m_strFilter) != 0)
        return false;
    return true;
}

void CUtility::DebugLocal(const char* subsystem, const char* key, const char* format, ...)
{
    if (m_nLogDest.load(std::memory_order_relaxed) <= 0)
        return;
    TraceLock lock;
    if (!SubsystemMatches(subsystem, key))
        return;
    char text[kLogEntrySize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string line = std::string(subsystem ? subsystem : "") + ": " + (key ? key : "") + ": " + text;
    line.resize(std::min(line.size(), size_t(kLogEntrySize - 1)));
    Emit(line.c_str());
}

void CUtility::ConditionalDebugLocal(const char* subsystem, const char* key, const char* text, bool ok)
{
    if (m_nLogDest.load(std::memory_order_relaxed) <= 0)
        return;
    TraceLock lock;
    if (!SubsystemMatches(subsystem, key))
        return;
    std::string line = std::string(subsystem ? subsystem : "") + ": " + (key ? key : "") + ": " +
                       (text ? text : "") + (ok ? " - succeeded" : " - failed");
    line.resize(std::min(line.size(), size_t(kLogEntrySize - 1)));
    Emit(line.c_str());
}

void CUtility::SetSubsystem(const char* subsystem)
{
    TraceLock lock;
    CopyName(m_strSubsystem, subsystem, sizeof m_strSubsystem);
    m_bHaveSubsystem = true;
}

void CUtility::ClearSubsystem()
{
    std::printf("CUtility::ClearSubsystems\n");
    std::fflush(stdout);
    TraceLock lock;
    m_strSubsystem[0] = '\0';
    m_bHaveSubsystem = false;
}

void CUtility::SetFilter(const char* filter)
{
    TraceLock lock;
    CopyName(m_strFilter, filter, sizeof m_strFilter);
    m_bHaveFilter = true;
}

void CUtility::ClearFilter()
{
    TraceLock lock;
    m_strFilter[0] = '\0';
    m_bHaveFilter = false;
}

bool CUtility::SetFileDebug(const char* filename)
{
    if (filename == nullptr || std::strlen(filename) > size_t(kNameSize))
        return false;
    TraceLock lock;
    CopyName(m_szFilename, filename, sizeof m_szFilename);
    return true;
}

void CUtility::ClearFileDebug()
{
    TraceLock lock;
    m_szFilename[0] = '\0';
}

const char* CUtility::GetCyclicLogEntries(int i)
{
    if (i < 0 || i >= kLogEntries)
        return nullptr;
    return m_szLogEntry[i];
}

}  // namespace ZevSocketIO
