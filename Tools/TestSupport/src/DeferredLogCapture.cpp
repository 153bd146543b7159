#include "DeferredLogCapture.h"

#include "DeferredLogger.h"
#include "Log.h"

namespace testsupport {

CDeferredLogCapture::CDeferredLogCapture()
{
    m_spLog.reset(new Logging::CLog(m_oFolder.Path().empty() ? std::string("/tmp") : m_oFolder.Path(), "TestCapture"));
    // The logger keeps a line when the log's level is at or above the line's severity.
    m_spLog->SetLogLevel(Logging::CLog::ELOG_LEVEL_CRITICAL);
    CDeferredLogger* logger = GetLogger();
    for (int i = 0; i < CDeferredLogger::enNumLoggingModules; ++i) {
        m_abWasEnabled[i] = logger->GetEnableLogType(i);
        logger->EnableLogType(i, true);
    }
    logger->m_bLogToGUI = true;
    logger->m_bLogToStdErr = false;
    logger->m_bLogToFile = false;
    logger->m_bDisableAllLogging = false;
    logger->SetLogClasses(m_spLog.get(), nullptr);
    Clear();
}

CDeferredLogCapture::~CDeferredLogCapture()
{
    CDeferredLogger* logger = GetLogger();
    logger->SetLogClasses(nullptr, nullptr);
    Clear();
    for (int i = 0; i < CDeferredLogger::enNumLoggingModules; ++i)
        logger->EnableLogType(i, m_abWasEnabled[i]);
    m_spLog.reset();
}

std::vector<std::string> CDeferredLogCapture::Lines(bool clear)
{
    CArray<CStdStr<char>, CStdStr<char> > lines;
    GetLogger()->GetLogs(lines, clear);
    return std::vector<std::string>(lines.begin(), lines.end());
}

size_t CDeferredLogCapture::Count(const std::string& text)
{
    size_t count = 0;
    for (const std::string& line : Lines())
        if (line.find(text) != std::string::npos)
            ++count;
    return count;
}

}  // namespace testsupport
