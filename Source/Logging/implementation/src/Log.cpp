// The log: pooled messages, a queue, and the flush thread that writes the archives.
#include "Log.h"

#include "ConsoleNotice.h"

#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace Logging
{
const char* const CLog::kDebugPrefix = " DEBUG       : ";
const char* const CLog::kInformationPrefix = " INFORMATION : ";
const char* const CLog::kWarningPrefix = " WARNING     : ";
const char* const CLog::kCriticalPrefix = " CRITICAL    : ";
const char* const CLog::kLoggingPrefix = " <<LOGGING>> : ";

namespace
{
time_t SystemTime()
{
    return time(nullptr);
}
std::atomic<CLog::TimeSource> g_pfnTime{&SystemTime};
std::atomic<unsigned long> g_ulLineLimit{0};

// Writes "<asctime without newline><prefix>" into buffer; returns the characters written. The
// time text is made once per second and thread.
size_t WriteStamp(char* buffer, size_t size, const char* prefix)
{
    thread_local time_t s_cachedTime = static_cast<time_t>(-1);
    thread_local char s_cachedText[64] = {0};
    thread_local size_t s_cachedLength = 0;
    time_t now = CLog::Now();
    if (now != s_cachedTime)
    {
        std::string text = CLog::AscTimeUTC(now);
        s_cachedLength = std::min(text.size(), sizeof s_cachedText - 1);
        memcpy(s_cachedText, text.data(), s_cachedLength);
        s_cachedText[s_cachedLength] = '\0';
        s_cachedTime = now;
    }
    size_t prefixLength = strlen(prefix);
    size_t n = std::min(s_cachedLength, size - 1);
    memcpy(buffer, s_cachedText, n);
    size_t p = std::min(prefixLength, size - 1 - n);
    memcpy(buffer + n, prefix, p);
    buffer[n + p] = '\0';
    return n + p;
}

// A console line of the log about itself, formatted on the stack and written only when the stream
// takes it at once (see ConsoleNotice.h); a long one is cut.
void ConsoleLine(int fd, const char* format, ...) PELTOSET_LOG_FORMAT(2, 3);
void ConsoleLine(int fd, const char* format, ...)
{
    char line[1024];
    va_list arguments;
    va_start(arguments, format);
    int n = vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (n > 0)
        WriteConsoleLine(fd, line, std::min(static_cast<size_t>(n), sizeof line - 1));
}
}  // namespace

void CLog::SetTimeSource(TimeSource source)
{
    g_pfnTime = source ? source : &SystemTime;
}

time_t CLog::Now()
{
    return g_pfnTime.load()();
}

unsigned long CLog::GetProcessLineLimit()
{
    return g_ulLineLimit;
}

std::string CLog::AscTimeUTC(time_t when)
{
    struct tm utc;
    memset(&utc, 0, sizeof utc);
    gmtime_r(&when, &utc);
    char text[64];
    if (!asctime_r(&utc, text))
        return "??? ??? ?? ??:??:?? ????";
    std::string result(text);
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r'))
        result.pop_back();
    return result;
}

// ---------------------------------------------------------------------------------------------
CLog::CMemoryExhaustionMonitor::CMemoryExhaustionMonitor()
    : m_oListMutex(CMutex::enNormalMutex), m_ulFailures(0), m_oFailureMutex(CMutex::enNormalMutex)
{
    memset(m_aReserve, 0, sizeof m_aReserve);
    m_oFree.reserve(kReserveCount);
    m_oInUse.reserve(kReserveCount);
    for (int i = 0; i < kReserveCount; ++i)
        m_oFree.push_back(m_aReserve[i]);
}

char* CLog::CMemoryExhaustionMonitor::TakeNotice(const char* operation, const char* text)
{
    char* message = nullptr;
    {
        CMutexLocker lock(m_oListMutex);
        if (!m_oFree.empty())
        {
            message = m_oFree.front();
            m_oFree.erase(m_oFree.begin());
            m_oInUse.push_back(message);
        }
    }
    if (!message)
    {
        ConsoleLine(1, "CLog::CMemoryExhaustionMonitor::%s: free queue empty\n", operation);
        return nullptr;
    }
    size_t used = WriteStamp(message, kReserveSize, kLoggingPrefix);
    int rc = snprintf(message + used, kReserveSize - used, "%s", text);
    if (rc < 0)
    {
        ConsoleLine(1, "CLog::CMemoryExhaustionMonitor::%s: message format failed.\n", operation);
        ReleaseMessage(message);
        return nullptr;
    }
    return message;
}

char* CLog::CMemoryExhaustionMonitor::SignalFailure()
{
    {
        CMutexLocker lock(m_oFailureMutex);
        if (m_ulFailures++ != 0)
            return nullptr;
    }
    return TakeNotice("SignalFailure",
                      "[CLog::CMemoryExhaustionMonitor::SignalFailure] memory manager message pool exhausted.");
}

char* CLog::CMemoryExhaustionMonitor::SignalSuccess()
{
    if (m_ulFailures.load(std::memory_order_relaxed) == 0)
        return nullptr;
    {
        CMutexLocker lock(m_oFailureMutex);
        if (m_ulFailures == 0)
            return nullptr;
        m_ulFailures = 0;
    }
    return TakeNotice("SignalSuccess",
                      "[CLog::CMemoryExhaustionMonitor::SignalSuccess] memory manager message pool exhausted.");
}

bool CLog::CMemoryExhaustionMonitor::ReleaseMessage(const char* message)
{
    const char* first = &m_aReserve[0][0];
    const char* end = first + sizeof m_aReserve;
    if (message < first || message >= end)
        return false;
    CMutexLocker lock(m_oListMutex);
    auto it = std::find(m_oInUse.begin(), m_oInUse.end(), message);
    if (it != m_oInUse.end())
    {
        m_oFree.push_back(*it);
        m_oInUse.erase(it);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
CLog::CFlushThread::CFlushThread(CLog& log, const std::string& name)
    : m_rLog(log), m_oSema(name.c_str()), m_bShutdown(false), m_bKill(false)
{
}

void CLog::CFlushThread::Run()
{
    bool shutdownSeen = false;
    do
    {
        if (m_oSema.IsValid())
            m_oSema.Wait();
        else
            usleep(10000);  // no semaphore: poll instead of spinning
        try
        {
            if (!m_rLog.FlushMessages())
                shutdownSeen = m_bShutdown;
        }
        catch (...)
        {
            // Writing carries on whatever one batch did (e.g. an allocation failure).
            fprintf(stderr, "Logging::CLog::CFlushThread::Run: caught an exception while writing; carrying on\n");
        }
    } while (!shutdownSeen && !m_bKill);
}

void CLog::CFlushThread::Kill()
{
    m_bKill = true;
    m_oSema.Post();
}

void CLog::CFlushThread::WakeUp()
{
    m_oSema.Post();
}

void CLog::CFlushThread::Shutdown()
{
    m_bShutdown = true;
    m_oSema.Post();
}

// ---------------------------------------------------------------------------------------------
CLog::CLog(const std::string& folder, const std::string& name, unsigned long maxFileSize,
           unsigned long maxArchiveSize, unsigned short messageSize, unsigned short messagesPerBlock,
           unsigned char initialBlocks, unsigned char maxBlocks)
    : m_iLevel(ELOG_LEVEL_INFORMATION),
      m_ulLostLines(0),
      m_pMemory(new CMemoryManager(std::max<unsigned short>(messageSize, 512), messagesPerBlock, initialBlocks,
                                   maxBlocks)),
      m_oMonitor(),
      m_pArchive(new CArchiveManager(folder, name, maxFileSize, maxArchiveSize)),
      m_oQueueMutex(CMutex::enNormalMutex),
      m_oFlushThread(*this, name)
{
    size_t capacity = static_cast<size_t>(messagesPerBlock ? messagesPerBlock : 1) * maxBlocks +
                      CMemoryExhaustionMonitor::kReserveCount;
    m_oPending.reserve(capacity);
    m_oFlushing.reserve(capacity);
    m_oFlushThread.ThreadCreateNonRt(name.c_str(), &m_oFlushThread);
}

CLog::~CLog()
{
    m_oFlushThread.Shutdown();
    m_oFlushThread.ThreadWait();
    // Whatever is still queued (a flush thread that could not start) is written here.
    while (FlushMessages())
    {
    }
    delete m_pArchive;
    delete m_pMemory;
}

void CLog::LogDebug(const char* format, ...)
{
    if (m_iLevel > ELOG_LEVEL_DEBUG)
        return;
    va_list arguments;
    va_start(arguments, format);
    LogMessage(kDebugPrefix, format, arguments);
    va_end(arguments);
}

void CLog::LogInformation(const char* format, ...)
{
    if (m_iLevel > ELOG_LEVEL_INFORMATION)
        return;
    va_list arguments;
    va_start(arguments, format);
    LogMessage(kInformationPrefix, format, arguments);
    va_end(arguments);
}

void CLog::LogWarning(const char* format, ...)
{
    if (m_iLevel > ELOG_LEVEL_WARNING)
        return;
    va_list arguments;
    va_start(arguments, format);
    LogMessage(kWarningPrefix, format, arguments);
    va_end(arguments);
}

void CLog::LogCritical(const char* format, ...)
{
    if (m_iLevel > ELOG_LEVEL_CRITICAL)
        return;
    va_list arguments;
    va_start(arguments, format);
    LogMessage(kCriticalPrefix, format, arguments);
    va_end(arguments);
}

void CLog::LogRaw(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    LogMessage(nullptr, format, arguments);
    va_end(arguments);
}

void CLog::va_LogDebug(const char* format, va_list arguments)
{
    if (m_iLevel <= ELOG_LEVEL_DEBUG)
        LogMessage(kDebugPrefix, format, arguments);
}

void CLog::va_LogInformation(const char* format, va_list arguments)
{
    if (m_iLevel <= ELOG_LEVEL_INFORMATION)
        LogMessage(kInformationPrefix, format, arguments);
}

void CLog::va_LogWarning(const char* format, va_list arguments)
{
    if (m_iLevel <= ELOG_LEVEL_WARNING)
        LogMessage(kWarningPrefix, format, arguments);
}

void CLog::va_LogCritical(const char* format, va_list arguments)
{
    if (m_iLevel <= ELOG_LEVEL_CRITICAL)
        LogMessage(kCriticalPrefix, format, arguments);
}

void CLog::LogMessage(const char* prefix, const char* format, va_list arguments)
{
    unsigned long expected = 0;
    g_ulLineLimit.compare_exchange_strong(expected, m_pMemory->GetMessageSize());

    char* message = m_pMemory->AllocateMessage();
    if (!message)
    {
        ++m_ulLostLines;
        if (const char* notice = m_oMonitor.SignalFailure())
            PostMessage(notice);
        // While the pool stays exhausted every line would say the same: once a second, with the
        // number of lines lost in between.
        unsigned long heldBack = 0;
        if (m_oLostLineNotices.Admit(heldBack))
        {
            ConsoleLine(2, "Logging::CLog::LogMessage: failed to allocate message.\n");
            if (heldBack)
                ConsoleLine(2, "Logging::CLog::LogMessage: %lu more lines lost since the last notice\n", heldBack);
            ConsoleLine(1, "Logging::CLog::LogMessage: prefix string [%s] format string [%s]\n", prefix ? prefix : "",
                        format ? format : "");
        }
        return;
    }
    if (const char* notice = m_oMonitor.SignalSuccess())
        PostMessage(notice);

    const size_t size = m_pMemory->GetMessageSize();
    size_t used = 0;
    message[0] = '\0';
    if (prefix)
        used = WriteStamp(message, size, prefix);
    int rc = format ? vsnprintf(message + used, size - used, format, arguments) : -1;
    if (rc < 0)
    {
        ConsoleLine(1, "Logging::CLog::LogMessage: message format failed.");
        if (prefix)
            ConsoleLine(1, "Logging::CLog::LogMessage: prefix string [%s]\n", prefix);
        ConsoleLine(1, "Logging::CLog::LogMessage:  format string [%s]\n", format ? format : "");
        m_pMemory->ReleaseMessage(message);
        return;
    }
    PostMessage(message);
}

void CLog::PostMessage(const char* message)
{
    if (!message)
        return;
    bool wake;
    {
        CMutexLocker lock(m_oQueueMutex);
        m_oPending.push_back(const_cast<char*>(message));
        wake = m_oPending.size() == 1;
    }
    if (wake)
        m_oFlushThread.WakeUp();
}

bool CLog::FlushMessages()
{
    {
        CMutexLocker lock(m_oQueueMutex);
        if (!m_oPending.empty() && m_oFlushing.empty())
            m_oPending.swap(m_oFlushing);
    }
    if (m_oFlushing.empty())
        return false;
    size_t pooled = 0;
    for (char* message : m_oFlushing)
    {
        m_pArchive->ArchiveMessage(message);
        // Reserve messages go back to the monitor at once; pool messages are gathered at the
        // front of the batch and returned together.
        if (!m_oMonitor.ReleaseMessage(message))
            m_oFlushing[pooled++] = message;
    }
    m_pMemory->ReleaseMessages(m_oFlushing.data(), pooled);
    m_oFlushing.clear();
    return true;
}
}  // namespace Logging
