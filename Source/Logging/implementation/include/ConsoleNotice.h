#pragma once
// The lines the log writes on a standard stream about its own trouble, from the thread that logged.
// They go straight to the descriptor, never through the stream's buffer (whose lock a blocked writer
// would hold), and only when the stream can take them at once: a pipe nobody reads never holds up a
// thread that logs, and they are never written under a lock of the log. Lines about an exhausted
// message pool come at most once a period, and the next one says how many were held back.
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Logging
{
// Writes the text (which carries its own line end) to the descriptor when the descriptor can take it
// without waiting; false when it was not written, or not whole.
bool WriteConsoleLine(int fd, const char* text, size_t length);
bool WriteConsoleLine(int fd, const char* text);

class CNoticeLimiter
{
public:
    typedef int64_t (*Clock)();  // nanoseconds of a monotonic clock

    explicit CNoticeLimiter(int64_t periodNanoseconds = 1000000000, Clock clock = nullptr);

    // True when a notice may be written now: the first ever, or the first after a period has passed
    // since the last one admitted. `heldBack` receives the number of notices refused since then.
    bool Admit(unsigned long& heldBack);

    static int64_t MonotonicNanoseconds();

private:
    const int64_t m_nPeriod;
    const Clock m_pfnClock;
    std::atomic<int64_t> m_nNextAllowed;
    std::atomic<unsigned long> m_ulHeldBack;
};
}  // namespace Logging
