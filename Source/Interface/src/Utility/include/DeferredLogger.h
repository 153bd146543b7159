#pragma once
// The editor's module logger. Each line names a severity and a module; lines of disabled modules
// are dropped before any work, and the others are echoed to the console on request, kept for the
// console logging dialog, and forwarded to the program's log. Until a log is connected with
// SetLogClasses every line is dropped.
#include <deque>

#include "Array.h"
#include "ILog.h"
#include "Log.h"
#include "Mutex.h"
#include "StdStr.h"

class CConsoleLoggingDialog;

class CDeferredLogger
{
public:
    enum enLoggingModule
    {
        enGeneral = 0,
        enAutoNRT = 1,
        enConnection = 2,
        enFileNRT = 3,
        enRender = 4,
        enDiags1 = 5,
        enDiags2 = 6,
        enImageCache = 7,
        enPatching = 8,
        enControls = 9,
        enPPC = 10,
        enPreset = 11,
        enCI = 12,
        enDFB = 13,
        enNumLoggingModules = 14
    };

    // Kept lines beyond this many drop their oldest while no dialog takes them.
    static constexpr size_t kMaxKeptLines = 10000;

    CDeferredLogger();
    CDeferredLogger(const CDeferredLogger&) = delete;
    CDeferredLogger& operator=(const CDeferredLogger&) = delete;

    void SetLogClasses(Logging::CLog* log, CConsoleLoggingDialog* dialog);
    // severity 0 debug, 1 information, 2 warning, 3 critical; module 0..13.
    void LogMessage(int severity, int module, const char* format, ...) PELTOSET_LOG_FORMAT(4, 5);
    static void GetPrefix(CStdStr<char>& text, enLoggingModule module);
    void GetLogs(CArray<CStdStr<char>, CStdStr<char> >& out, bool clear);
    void SetLogLevel(Logging::CLog::ELogLevel level);
    void SetLogLevel(int level) { SetLogLevel(static_cast<Logging::CLog::ELogLevel>(level)); }
    Logging::CLog::ELogLevel GetLogLevel();
    void EnableLogType(enLoggingModule module, bool enable);
    void EnableLogType(int module, bool enable) { EnableLogType(static_cast<enLoggingModule>(module), enable); }
    bool GetEnableLogType(enLoggingModule module) const;
    bool GetEnableLogType(int module) const { return GetEnableLogType(static_cast<enLoggingModule>(module)); }

    Logging::CLog* GetLog() const { return m_pLog; }
    CConsoleLoggingDialog* GetDialog() const { return m_pDialog; }

    // The six switches, read and flipped directly by the console logging dialog, in this order.
    bool m_bLogToFile;          // forward lines to the log
    bool m_bLogToStdErr;        // echo prefixed lines on the console (standard output)
    bool m_bLogToGUI;           // keep lines for the console logging dialog
    bool m_bDisableAllLogging;  // drop every line
    bool m_bRestrictGUITo200;   // the dialog shows at most the last 200 lines
    bool m_bGUIHasOwnLogFile;   // the dialog's own option; not used by the logger
    bool m_abModuleEnabled[enNumLoggingModules];

private:
    Logging::CLog* m_pLog;
    CConsoleLoggingDialog* m_pDialog;
    CMutex m_oMutex;
    std::deque<CStdStr<char> > m_oKeptLines;
};

// The program's single logger, constructed at program start.
CDeferredLogger* GetLogger();
