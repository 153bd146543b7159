// Polling for a condition that another thread or process makes true.
#pragma once

#include <chrono>
#include <thread>

namespace testsupport {

// Polls the condition every few milliseconds until it holds or the time is up, and answers its last
// value. The default limit is generous: a passing test returns as soon as the condition holds, and
// only a failing one waits it out (sanitizer builds run several times slower).
template <typename F>
bool WaitFor(F&& condition, int timeoutMs = 10000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
}

}  // namespace testsupport
