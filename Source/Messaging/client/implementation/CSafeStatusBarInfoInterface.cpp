#include "CSafeStatusBarInfoInterface.h"

CSafeStatusBarInfoInterface::CSafeStatusBarInfoInterface() : m_oLock(CMutex::enNormalMutex), m_oStatus() {}

// An inert lock (creation failed) is simply not taken: Lock and Unlock do nothing then.
void CSafeStatusBarInfoInterface::SetStatusRequestText(CStdStr<char> const& roText)
{
    CMutexLocker oLock(m_oLock);
    m_oStatus.m_strStatusRequestText = roText;
}

void CSafeStatusBarInfoInterface::SetStatusRequestText2(CStdStr<char> const& roText)
{
    CMutexLocker oLock(m_oLock);
    m_oStatus.m_strStatusRequestText2 = roText;
}

void CSafeStatusBarInfoInterface::SetProgressText(CStdStr<char> const& roText)
{
    CMutexLocker oLock(m_oLock);
    m_oStatus.m_strProgressText = roText;
}

void CSafeStatusBarInfoInterface::SetProgressPercentDone(float fPercent)
{
    CMutexLocker oLock(m_oLock);
    m_oStatus.m_fProgressPercentDone = fPercent;
}

void CSafeStatusBarInfoInterface::SetGeneralCommsState(int iState)
{
    CMutexLocker oLock(m_oLock);
    m_oStatus.m_iGeneralCommsState = iState;
}

CStatusInfo CSafeStatusBarInfoInterface::GetStatusInfo()
{
    CMutexLocker oLock(m_oLock);
    return m_oStatus;
}
