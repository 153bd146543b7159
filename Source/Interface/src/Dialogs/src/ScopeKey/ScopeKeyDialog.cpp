#include "ScopeKeyDialog.h"

#include "DC.h"

void CScopeKeyDialog::OnPostCreate() { AddWndDynamicResources(kLayoutParent); }

bool CScopeKeyDialog::OnPaint(CDC* dc)
{
    DrawBackGround(dc, KeyImageID());
    dc->DrawGenericExternalBitmapRect(m_rcWindow);
    return CWnd::OnPaint(dc);
}

bool CScopeKeyDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (code == enNotifyRelease && sender != nullptr)
    {
        const long id = sender->GetResourceID();
        if (id == kCloseButtonID || id == 106 || id == 112)
        {
            SetVisible(false);
            SetFocus(false);
        }
    }
    return true;
}

void CScopeKeyDialog::CreateOnPage(CWnd& page, long resourceID)
{
    const CRect picture = WndImageBounds(KeyImageID());
    CreateWindow(&page, CRect(20, 30, 20 + picture.Width(), 30 + picture.Height()), "FloatyEQ", 0);
    SetResourceID(resourceID);
    page.AddToMap(this);
    InitialiseFonts();
    OnInitDynamicResources();
    AddWndDynamicResources(kLayoutParent);
    OnInit();
}
