#include "RateLimit.h"

CRateLimit::CRateLimit(unsigned long ulLines, Clock::duration oPeriod) : m_ulLines(ulLines), m_oPeriod(oPeriod) {}

bool CRateLimit::Allow(unsigned long& rulSuppressed, Clock::time_point oNow)
{
    std::lock_guard<std::mutex> oLock(m_oMutex);
    rulSuppressed = 0;
    if (!m_bStarted || oNow - m_oPeriodStart >= m_oPeriod || oNow < m_oPeriodStart)
    {
        m_bStarted = true;
        m_oPeriodStart = oNow;
        m_ulWritten = 0;
    }
    if (m_ulWritten >= m_ulLines)
    {
        ++m_ulSuppressed;
        return false;
    }
    ++m_ulWritten;
    rulSuppressed = m_ulSuppressed;
    m_ulSuppressed = 0;
    return true;
}
