// A log for tests: keeps every line it is given, each as "<level> <text>" (levels D, I, W, C, R),
// safe from several threads, so a test can check what the code under test said.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "ILog.h"

namespace testsupport
{
    class CRecordingLog : public Logging::ILog
    {
    public:
        // Without debug lines, a busy path (the stream's) cannot fill the memory of a long test.
        explicit CRecordingLog(bool bKeepDebug = true) : m_bKeepDebug(bKeepDebug) {}

        void LogDebug(const char* pszFormat, ...) override
        {
            va_list oArguments;
            va_start(oArguments, pszFormat);
            Add("D", pszFormat, oArguments);
            va_end(oArguments);
        }
        void LogInformation(const char* pszFormat, ...) override
        {
            va_list oArguments;
            va_start(oArguments, pszFormat);
            Add("I", pszFormat, oArguments);
            va_end(oArguments);
        }
        void LogWarning(const char* pszFormat, ...) override
        {
            va_list oArguments;
            va_start(oArguments, pszFormat);
            Add("W", pszFormat, oArguments);
            va_end(oArguments);
        }
        void LogCritical(const char* pszFormat, ...) override
        {
            va_list oArguments;
            va_start(oArguments, pszFormat);
            Add("C", pszFormat, oArguments);
            va_end(oArguments);
        }
        void LogRaw(const char* pszFormat, ...) override
        {
            va_list oArguments;
            va_start(oArguments, pszFormat);
            Add("R", pszFormat, oArguments);
            va_end(oArguments);
        }
        void va_LogDebug(const char* pszFormat, va_list oArguments) override { Add("D", pszFormat, oArguments); }
        void va_LogInformation(const char* pszFormat, va_list oArguments) override { Add("I", pszFormat, oArguments); }
        void va_LogWarning(const char* pszFormat, va_list oArguments) override { Add("W", pszFormat, oArguments); }
        void va_LogCritical(const char* pszFormat, va_list oArguments) override { Add("C", pszFormat, oArguments); }

        std::vector<std::string> Lines() const
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            return m_oLines;
        }

        // The lines of the level that contain the text.
        size_t Count(char const* pszLevel, std::string const& roText) const
        {
            std::string const strPrefix = std::string(pszLevel) + " ";
            size_t n = 0;
            for (std::string const& roLine : Lines())
                if (roLine.compare(0, strPrefix.size(), strPrefix) == 0 && roLine.find(roText, 2) != std::string::npos)
                    ++n;
            return n;
        }
        // The lines of any level that contain the text.
        size_t Count(std::string const& roText) const
        {
            size_t n = 0;
            for (std::string const& roLine : Lines())
                n += roLine.find(roText) != std::string::npos ? 1 : 0;
            return n;
        }
        bool Has(char const* pszLevel, std::string const& roText) const { return Count(pszLevel, roText) > 0; }

        void Clear()
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            m_oLines.clear();
        }

    private:
        void Add(char const* pszLevel, char const* pszFormat, va_list oArguments) PELTOSET_LOG_FORMAT(3, 0)
        {
            if (!m_bKeepDebug && pszLevel[0] == 'D')
                return;
            char acBuffer[4096];
            std::vsnprintf(acBuffer, sizeof(acBuffer), pszFormat, oArguments);
            std::lock_guard<std::mutex> oLock(m_oMutex);
            if (m_oLines.size() < 200000)
                m_oLines.push_back(std::string(pszLevel) + " " + acBuffer);
        }

        bool const m_bKeepDebug;
        mutable std::mutex m_oMutex;
        std::vector<std::string> m_oLines;
    };
}
