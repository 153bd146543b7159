// A folder of a test's own under /tmp, removed with everything in it when the object goes.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <string>

namespace testsupport {

class CTemporaryFolder {
public:
    // stem: the start of the folder's name, e.g. "filing-e2e"; parent: the folder it is made in
    // (/dev/shm for one that sees many small files come and go).
    explicit CTemporaryFolder(const std::string& stem, const std::string& parent = "/tmp")
    {
        std::string pattern = parent + "/" + stem + "-XXXXXX";
        if (::mkdtemp(&pattern[0]) != nullptr)
            m_strPath = pattern;
    }
    ~CTemporaryFolder()
    {
        if (!m_strPath.empty()) {
            const std::string command = "rm -rf '" + m_strPath + "'";
            (void)!std::system(command.c_str());
        }
    }
    CTemporaryFolder(const CTemporaryFolder&) = delete;
    CTemporaryFolder& operator=(const CTemporaryFolder&) = delete;

    // Empty when the folder could not be made.
    const std::string& Path() const { return m_strPath; }

private:
    std::string m_strPath;
};

}  // namespace testsupport
