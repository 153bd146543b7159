#pragma once
// Lines of text that any thread adds and a test reads as a copy: what a recording window, view or
// page was told, in order.
#include <mutex>
#include <string>
#include <vector>

namespace testsupport
{
    class CRecordedLines
    {
    public:
        void Add(std::string const& roLine)
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            m_oLines.push_back(roLine);
        }

        std::vector<std::string> Lines() const
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            return m_oLines;
        }

    private:
        mutable std::mutex m_oMutex;
        std::vector<std::string> m_oLines;
    };
}
