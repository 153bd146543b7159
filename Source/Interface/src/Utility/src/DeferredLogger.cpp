// The editor's module logger.
#include "DeferredLogger.h"

#include <cstdarg>
#include <cstdio>

namespace
{
const char* const kModulePrefixes[CDeferredLogger::enNumLoggingModules] = {
    "",         "(Automation) ", "(Connection) ", "(File System) ", "(Render) ",   "(Diagnostics) ", "(Diagnostics) ",
    "(Image) ", "(Patching) ",   "(Controls) ",   "(PPC) ",         "(Preset) ", "(CI) ",          "(DFB) "};

// The configuration's diagnostic switch is always clear while the program starts, which is when
// the logger is built; it seeds the general module and the console echo.
const bool kDiagnosticAtStart = false;

// Build the logger at program start, before any other static object may ask for it.
struct CLoggerInit
{
    CLoggerInit() { GetLogger(); }
} g_oLoggerInit;
}  // namespace

CDeferredLogger* GetLogger()
{
    // Never destroyed: threads may still log while the process exits.
    static CDeferredLogger* s_logger = new CDeferredLogger;
    return s_logger;
}

CDeferredLogger::CDeferredLogger()
    : m_bLogToFile(true),
      m_bLogToStdErr(kDiagnosticAtStart),
      m_bLogToGUI(false),
      m_bDisableAllLogging(false),
      m_bRestrictGUITo200(true),
      m_bGUIHasOwnLogFile(false),
      m_pLog(nullptr),
      m_pDialog(nullptr),
      m_oMutex(CMutex::enNormalMutex)
{
    for (int i = 0; i < enNumLoggingModules; ++i)
        m_abModuleEnabled[i] = i == 1 || i >= 11;
    m_abModuleEnabled[enGeneral] = kDiagnosticAtStart;
    fputs(" CDeferredLogger\n", stdout);
    fflush(stdout);
}

void CDeferredLogger::SetLogClasses(Logging::CLog* log, CConsoleLoggingDialog* dialog)
{
    CMutexLocker lock(m_oMutex);
    m_pLog = log;
    m_pDialog = dialog;
}

void CDeferredLogger::GetPrefix(CStdStr<char>& text, enLoggingModule module)
{
    if (module < 0 || module >= enNumLoggingModules)
        return;
    text.insert(0, kModulePrefixes[module]);
}

void CDeferredLogger::LogMessage(int severity, int module, const char* format, ...)
{
    if (m_bDisableAllLogging || module < 0 || module >= enNumLoggingModules || !m_abModuleEnabled[module] || !format)
        return;

    CMutexLocker lock(m_oMutex);
    va_list arguments;
    va_start(arguments, format);
    // The arguments are read twice (the text here, the log's own formatting): each reader gets
    // its own copy of the list.
    va_list forLog;
    va_copy(forLog, arguments);

    CStdStr<char> text;
    text.FormatV(format, arguments);
    if (m_pLog && !m_bDisableAllLogging)
    {
        GetPrefix(text, static_cast<enLoggingModule>(module));
        if (m_bLogToStdErr)
        {
            fwrite(text.data(), 1, text.size(), stdout);
            fputc('\n', stdout);
            fflush(stdout);
        }
        if (m_bLogToGUI && static_cast<int>(m_pLog->GetLogLevel()) >= severity)
        {
            m_oKeptLines.push_back(text);
            while (m_oKeptLines.size() > kMaxKeptLines)
                m_oKeptLines.pop_front();
        }
        if (m_bLogToFile)
        {
            switch (severity)
            {
            case 0: m_pLog->va_LogDebug(format, forLog); break;
            case 1: m_pLog->va_LogInformation(format, forLog); break;
            case 2: m_pLog->va_LogWarning(format, forLog); break;
            case 3: m_pLog->va_LogCritical(format, forLog); break;
            default: break;
            }
        }
    }
    va_end(forLog);
    va_end(arguments);
}

void CDeferredLogger::GetLogs(CArray<CStdStr<char>, CStdStr<char> >& out, bool clear)
{
    CMutexLocker lock(m_oMutex);
    for (const CStdStr<char>& line : m_oKeptLines)
        out.Add(line);
    if (clear)
        m_oKeptLines.clear();
}

void CDeferredLogger::SetLogLevel(Logging::CLog::ELogLevel level)
{
    CMutexLocker lock(m_oMutex);
    if (m_pLog)
        m_pLog->SetLogLevel(level);
}

Logging::CLog::ELogLevel CDeferredLogger::GetLogLevel()
{
    CMutexLocker lock(m_oMutex);
    return m_pLog ? m_pLog->GetLogLevel() : Logging::CLog::ELOG_LEVEL_DEBUG;
}

void CDeferredLogger::EnableLogType(enLoggingModule module, bool enable)
{
    if (module >= 0 && module < enNumLoggingModules)
        m_abModuleEnabled[module] = enable;
}

bool CDeferredLogger::GetEnableLogType(enLoggingModule module) const
{
    return module >= 0 && module < enNumLoggingModules && m_abModuleEnabled[module];
}
