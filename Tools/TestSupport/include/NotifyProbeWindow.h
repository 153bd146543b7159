// A window that keeps what is sent to its OnNotify, for tests of the components that notify the
// main screen or a registered view: each notification's type and, through the decoder the test
// sets, a text made from its data (decoded on the notifying thread, while the data lives).
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Wnd.h"

namespace testsupport {

class CNotifyProbeWindow : public CWnd {
public:
    // Turns one notification's data into a text; unset, the text is empty.
    std::function<std::string(unsigned type, long const* data)> m_fDecode;

    bool OnNotify(unsigned type, long const* data, long*) override
    {
        std::string text = m_fDecode ? m_fDecode(type, data) : std::string();
        std::lock_guard<std::mutex> lock(m_oMutex);
        m_oReceived.emplace_back(type, std::move(text));
        return true;
    }

    std::vector<std::pair<unsigned, std::string>> Received()
    {
        std::lock_guard<std::mutex> lock(m_oMutex);
        return m_oReceived;
    }
    size_t Count(unsigned type)
    {
        size_t n = 0;
        for (const auto& entry : Received())
            n += entry.first == type ? 1 : 0;
        return n;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_oMutex);
        m_oReceived.clear();
    }

private:
    std::mutex m_oMutex;
    std::vector<std::pair<unsigned, std::string>> m_oReceived;
};

}  // namespace testsupport
