// Keeping the editor's module logger's lines for a test: while a capture exists, the logger writes
// into a log of its own in a temporary folder, every module is enabled, and each line is kept so
// that the test can read and count them.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "TemporaryFolder.h"

namespace Logging {
class CLog;
}

namespace testsupport {

class CDeferredLogCapture {
public:
    CDeferredLogCapture();
    ~CDeferredLogCapture();
    CDeferredLogCapture(const CDeferredLogCapture&) = delete;
    CDeferredLogCapture& operator=(const CDeferredLogCapture&) = delete;

    // The lines kept so far (with their module prefixes), oldest first; clear forgets them.
    std::vector<std::string> Lines(bool clear = false);
    // How many kept lines contain the text.
    size_t Count(const std::string& text);
    void Clear() { Lines(true); }

private:
    CTemporaryFolder m_oFolder{"peltoset-logcapture"};
    std::unique_ptr<Logging::CLog> m_spLog;
    bool m_abWasEnabled[14];
};

}  // namespace testsupport
