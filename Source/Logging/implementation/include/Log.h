#pragma once
// The one log of each program. Any thread formats a line into a pooled message and queues it; the
// log's flush thread writes queued lines to the archive files. Writers never touch the file system.
#include <atomic>
#include <ctime>
#include <string>
#include <vector>

#include "ArchiveManager.h"
#include "ConsoleNotice.h"
#include "ILog.h"
#include "MemoryManager.h"
#include "Mutex.h"
#include "Sema.h"
#include "Thread.h"

namespace Logging
{
class CLog : public ILog
{
public:
    enum ELogLevel
    {
        ELOG_LEVEL_DEBUG = 0,
        ELOG_LEVEL_INFORMATION = 1,
        ELOG_LEVEL_WARNING = 2,
        ELOG_LEVEL_CRITICAL = 3
    };

    static constexpr unsigned long g_ulMaxFileSize = 10485760ul;
    static constexpr unsigned long g_ulMaxArchiveSize = 104857600ul;
    static constexpr unsigned short g_usMaxMessageSize = 512;
    static constexpr unsigned short g_usBlockSize = 20;
    static constexpr unsigned char g_ucInitialBlocks = 1;
    static constexpr unsigned char g_ucMaxBlocks = 10;

    // The reserve of the exhaustion notices: a few small messages that do not come from the pool.
    class CMemoryExhaustionMonitor
    {
    public:
        static constexpr int kReserveCount = 10;
        static constexpr int kReserveSize = 150;

        CMemoryExhaustionMonitor();
        // A notice to post, or null.
        char* SignalFailure();
        char* SignalSuccess();
        // true when the message was one of the reserve (it is then free again).
        bool ReleaseMessage(const char* message);

    private:
        char* TakeNotice(const char* operation, const char* text);

        char m_aReserve[kReserveCount][kReserveSize];
        std::vector<char*> m_oFree;
        std::vector<char*> m_oInUse;
        CMutex m_oListMutex;
        std::atomic<unsigned long> m_ulFailures;
        CMutex m_oFailureMutex;
    };

    class CFlushThread : public CThread
    {
    public:
        CFlushThread(CLog& log, const std::string& name);
        void Run() override;
        void Kill() override;
        void WakeUp();
        void Shutdown();

    private:
        CLog& m_rLog;
        CSema m_oSema;
        std::atomic<bool> m_bShutdown;
        std::atomic<bool> m_bKill;
    };

    CLog(const std::string& folder, const std::string& name, unsigned long maxFileSize = g_ulMaxFileSize,
         unsigned long maxArchiveSize = g_ulMaxArchiveSize, unsigned short messageSize = g_usMaxMessageSize,
         unsigned short messagesPerBlock = g_usBlockSize, unsigned char initialBlocks = g_ucInitialBlocks,
         unsigned char maxBlocks = g_ucMaxBlocks);
    ~CLog() override;
    CLog(const CLog&) = delete;
    CLog& operator=(const CLog&) = delete;

    ELogLevel GetLogLevel() const { return static_cast<ELogLevel>(m_iLevel.load()); }
    void SetLogLevel(ELogLevel level) { m_iLevel = static_cast<int>(level); }

    void LogDebug(const char* format, ...) override PELTOSET_LOG_FORMAT(2, 3);
    void LogInformation(const char* format, ...) override PELTOSET_LOG_FORMAT(2, 3);
    void LogWarning(const char* format, ...) override PELTOSET_LOG_FORMAT(2, 3);
    void LogCritical(const char* format, ...) override PELTOSET_LOG_FORMAT(2, 3);
    void LogRaw(const char* format, ...) override PELTOSET_LOG_FORMAT(2, 3);
    void va_LogDebug(const char* format, va_list arguments) override PELTOSET_LOG_FORMAT(2, 0);
    void va_LogInformation(const char* format, va_list arguments) override PELTOSET_LOG_FORMAT(2, 0);
    void va_LogWarning(const char* format, va_list arguments) override PELTOSET_LOG_FORMAT(2, 0);
    void va_LogCritical(const char* format, va_list arguments) override PELTOSET_LOG_FORMAT(2, 0);

    void LogMessage(const char* prefix, const char* format, va_list arguments) PELTOSET_LOG_FORMAT(3, 0);
    void PostMessage(const char* message);
    bool FlushMessages();

    const CArchiveManager& GetArchiveManager() const { return *m_pArchive; }
    unsigned short GetMessageSize() const { return m_pMemory->GetMessageSize(); }
    // Lines lost so far because the message pool was exhausted.
    unsigned long GetLostLineCount() const { return m_ulLostLines.load(); }

    // The message size of the first log that wrote a line in this process (0 before that).
    static unsigned long GetProcessLineLimit();

    // The UTC "asctime" text of a time without its newline (24 characters for years 1000-9999).
    static std::string AscTimeUTC(time_t when);

    // Test seam: the wall clock of line stamps and archive run stamps (null restores time()).
    typedef time_t (*TimeSource)();
    static void SetTimeSource(TimeSource source);
    static time_t Now();

    static const char* const kDebugPrefix;
    static const char* const kInformationPrefix;
    static const char* const kWarningPrefix;
    static const char* const kCriticalPrefix;
    static const char* const kLoggingPrefix;

private:
    std::atomic<int> m_iLevel;
    std::atomic<unsigned long> m_ulLostLines;
    CMemoryManager* m_pMemory;
    CMemoryExhaustionMonitor m_oMonitor;
    CNoticeLimiter m_oLostLineNotices;
    CArchiveManager* m_pArchive;
    std::vector<char*> m_oPending;
    std::vector<char*> m_oFlushing;
    CMutex m_oQueueMutex;
    CFlushThread m_oFlushThread;
};
}  // namespace Logging
