#include "StatusBarInterface.h"

#include "GlobalResourceDescriptor.h"
#include "Meters.h"
#include "Wnd.h"

void CStatusBarInterface::AddNRTResources(int parentID)
{
    CGlobalResourceDescriptor record;
    record.SetParentID(parentID);
    record.SetResourceID(kStatusBarID);
    record.SetResourceType(41);
    record.SetTopLeft(CPoint(5, 737));
    record.SetRightBottom(CPoint(1019, 762));
    record.SetUpBitmapID(1450);
    record.SetDownBitmapID(1449);
    GetGlobalResourceList()->Add(record);
}

void CStatusBarInterface::UpdateNRTStatusBar(CWnd* owner, bool show, CStatusInfo& info)
{
    if (!owner)
        return;
    auto* bar = dynamic_cast<CNRTStatusBarControl*>(owner->GetDynamicResource(kStatusBarID));
    if (!bar)
        return;
    bar->SetVisible(show);
    bar->m_bShowProgress = info.m_bFlag;
    bar->m_strProgressLabel = info.m_strProgressText;
    bar->m_fPercentage = info.m_fProgressPercentDone;
    bar->m_strStatus = info.m_strStatusRequestText;
    bar->m_strSecondText = info.m_strStatusRequestText2;
}
