// Console lines of the log that never wait for the console.
#include "ConsoleNotice.h"

#include <errno.h>
#include <poll.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

namespace Logging
{
bool WriteConsoleLine(int fd, const char* text, size_t length)
{
    if (!text || length == 0)
        return true;
    // A pipe that reports room takes a write of up to a page without waiting; a file or terminal is
    // always ready. A stream whose reader is gone is left alone (writing would raise SIGPIPE).
    pollfd ready = {fd, POLLOUT, 0};
    int rc;
    do
        rc = poll(&ready, 1, 0);
    while (rc < 0 && errno == EINTR);
    if (rc != 1 || (ready.revents & (POLLERR | POLLHUP | POLLNVAL)) || !(ready.revents & POLLOUT))
        return false;
    ssize_t written;
    do
        written = write(fd, text, length);
    while (written < 0 && errno == EINTR);
    return written == static_cast<ssize_t>(length);
}

bool WriteConsoleLine(int fd, const char* text)
{
    return WriteConsoleLine(fd, text, text ? strlen(text) : 0);
}

int64_t CNoticeLimiter::MonotonicNanoseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

CNoticeLimiter::CNoticeLimiter(int64_t periodNanoseconds, Clock clock)
    : m_nPeriod(periodNanoseconds),
      m_pfnClock(clock ? clock : &MonotonicNanoseconds),
      m_nNextAllowed(INT64_MIN),
      m_ulHeldBack(0)
{
}

bool CNoticeLimiter::Admit(unsigned long& heldBack)
{
    heldBack = 0;
    const int64_t now = m_pfnClock();
    int64_t next = m_nNextAllowed.load();
    // One caller of the many that may find the period over wins the notice; the others count.
    if (now >= next && m_nNextAllowed.compare_exchange_strong(next, now + m_nPeriod))
    {
        heldBack = m_ulHeldBack.exchange(0);
        return true;
    }
    ++m_ulHeldBack;
    return false;
}
}  // namespace Logging
