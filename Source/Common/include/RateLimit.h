// Bounding repeated lines caused by outside input (malformed datagrams, hostile peers): at most a
// few lines per period are written, the rest are counted, and the next line written says how many
// were left out. A peer that sends garbage all day fills no disk.
#pragma once

#include <chrono>
#include <mutex>

class CRateLimit
{
public:
    using Clock = std::chrono::steady_clock;

    // At most ulLines lines in each period (a period starts with the first line after the last one).
    CRateLimit(unsigned long ulLines, Clock::duration oPeriod);

    // True when a line may be written now; rulSuppressed is then the number of lines left out since
    // the last line written (0 for none). False when this line is to be left out (and is counted).
    bool Allow(unsigned long& rulSuppressed) { return Allow(rulSuppressed, Clock::now()); }
    bool Allow(unsigned long& rulSuppressed, Clock::time_point oNow);

private:
    unsigned long const m_ulLines;
    Clock::duration const m_oPeriod;
    std::mutex m_oMutex;
    Clock::time_point m_oPeriodStart;
    unsigned long m_ulWritten = 0;
    unsigned long m_ulSuppressed = 0;
    bool m_bStarted = false;
};
