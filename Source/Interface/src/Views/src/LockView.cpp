#include "LockView.h"

#include "BMAContainer.h"
#include "DC.h"
#include "GlobalResourcePool.h"

CLockView::CLockView()
{
    SetObjectName("CLockView");
}

bool CLockView::OnPaint(CDC* dc)
{
    dc->FillSolidRect(m_rcWindow, 235, 235, 235, 150);
    dc->SetTextColour(0, 0, 0, 255);
    dc->DrawString("Enter Password to unlock", CPoint(150, 50), 1);
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        if (DFBImage* splash = pool->GetSplashScreen())
            dc->Blit(splash, 0, 0);
    return CWnd::OnPaint(dc);
}

bool CLockView::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (code == enNotifyRelease && sender != nullptr && sender->GetResourceID() == kUnlockButtonID)
        OnClickedUnlock(0);
    return true;
}

void CLockView::OnClickedUnlock(int)
{
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->SetPPC(enPPCIntegerMessage, kLockPathType, 0, kLockParameter, 0, false, false);
    SetVisible(false);
    SetFocus(false);
}

int CLockView::ReadLockParameter()
{
    int value = 0;
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, kLockPathType, 0, kLockParameter, value);
    return value;
}

void CLockView::FollowLockState(int lockValue)
{
    if (lockValue != 0)
    {
        SetVisible(true);
        DoModal();
        SetFocus(true);
    }
    else
    {
        SetVisible(false);
        SetFocus(false);
    }
}
