#ifndef MESSAGING_CSAFESTATUSBARINFOINTERFACE_H
#define MESSAGING_CSAFESTATUSBARINFOINTERFACE_H

#include "OSLayer.h"
#include "StatusInfo.h"

// The mutex-guarded status record through which a service client publishes request status,
// progress and communications state; the main screen copies it once per frame.
class CSafeStatusBarInfoInterface
{
public:
    CSafeStatusBarInfoInterface();

    void SetStatusRequestText(CStdStr<char> const& roText);
    void SetStatusRequestText2(CStdStr<char> const& roText);
    void SetProgressText(CStdStr<char> const& roText);
    void SetProgressPercentDone(float fPercent);
    void SetGeneralCommsState(int iState);
    CStatusInfo GetStatusInfo();

private:
    CMutex m_oLock;
    CStatusInfo m_oStatus;
};

#endif
