#include "AutoCopyDialog.h"

#include <vector>

#include "AutomationManager.h"
#include "DC.h"
#include "GlobalResourcePool.h"
#include "ListBox.h"
#include "TextBox.h"

namespace
{
    constexpr unsigned g_uReturnClosed = 13;
}

CAutoCopyDialog::CAutoCopyDialog() : m_strPrompt("Enter name and select scene destination:"), m_pAutomationManager(nullptr), m_nDialogFunction(0)
{
    SetObjectName("CAutoCopyDialog");
}

CAutoCopyDialog::~CAutoCopyDialog() = default;

CListBox* CAutoCopyDialog::DestinationList() const
{
    return dynamic_cast<CListBox*>(GetDynamicResource(g_lDestinationList));
}

void CAutoCopyDialog::OnPostCreate()
{
    AddWndDynamicResources(g_nLayoutID);
}

void CAutoCopyDialog::OnInit()
{
    if (auto* poName = dynamic_cast<CTextBox*>(GetDynamicResource(g_lNameBox)))
    {
        poName->m_nMaxChars = 64;
        poName->SetBackGroundColour(0xFFFFFFFFul);
        CRect const& roRect = poName->GetWindowRect();
        poName->SetWindowPos(CRect(roRect.left, roRect.top + 1, roRect.right, roRect.bottom - 2));
    }
    if (CListBox* poList = DestinationList())
    {
        poList->SetSel(0);
        poList->SetSuppressCurrentSelection(false);
        poList->FillCurrentSelection(true);
    }
    if (CWnd* poMirror = GetDynamicResource(g_lMirrorBox))
        poMirror->SetVisible(false);
}

bool CAutoCopyDialog::OnPaint(CDC* poDC)
{
    DrawBackGround(poDC, g_nBackgroundImage);
    if (poDC != nullptr)
    {
        CRect oRect = GetWindowRect();
        poDC->DrawGenericExternalBitmapRect(oRect);
        oRect.OffsetRect(0, -30);
        if (CGlobalResourcePool* poPool = GetGlobalResourcePool())
            poDC->SetFont(poPool->GetDorvTextBoxFont());
        poDC->SetFontColour(103, 128, 167, 0);
        poDC->DrawTextInRectCentre(oRect, m_strPrompt, false);
    }
    return CWnd::OnPaint(poDC);
}

bool CAutoCopyDialog::OnUpdateControlWithGlobalData()
{
    CListBox* const poList = DestinationList();
    if (m_pAutomationManager != nullptr && poList != nullptr)
    {
        std::vector<CAutomationDataBase> const aoScenes = m_pAutomationManager->GetScenes();
        int const nIndex = poList->GetCurrentSel();
        CStdStr<char> const strSelected = poList->GetListSelString(nIndex);
        ClearScenes();
        for (CAutomationDataBase const& roScene : aoScenes)
            AddScene(roScene.m_strScenePosition);
        // The destination is kept by its text while the list still holds it: scenes inserted or
        // removed before it must not move the choice to another scene.
        int nSelect = nIndex;
        if (!strSelected.empty())
            for (int i = 0; i < poList->GetCount(); ++i)
                if (poList->GetListSelString(i) == strSelected)
                {
                    nSelect = i;
                    break;
                }
        poList->SetSel(nSelect);
        MirrorSelection();
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CAutoCopyDialog::OnNotifyParent(CWnd* poChild, unsigned uiCode, long, long, long, long)
{
    if (poChild == nullptr)
        return true;
    long const lID = poChild->GetResourceID();
    if (uiCode == enNotifyRelease && lID == g_lOKButton)
        OnClickedOkUp(0);
    else if (uiCode == enNotifyRelease && (lID == g_lCloseButton || lID == g_lCancelButton))
        OnClickedCancelUp(0);
    else if (uiCode == enNotifyItemChosen && lID == g_lDestinationList)
        MirrorSelection();
    else if (uiCode == g_uReturnClosed && lID == g_lNameBox)
        OnEnterClosedTextBox(0);
    return true;
}

void CAutoCopyDialog::Close(bool bConfirmed)
{
    m_bModal = false;
    SetVisible(false);
    SetFocus(false);
    if (bConfirmed)
        if (CWnd* poOwner = GetUnsafeParentWnd())
            poOwner->OnNotifyParent(this, 11, m_nDialogFunction, 0, 0, 0);
}

void CAutoCopyDialog::OnClickedOkUp(int) { Close(true); }
void CAutoCopyDialog::OnClickedCancelUp(int) { Close(false); }

void CAutoCopyDialog::MirrorSelection()
{
    CListBox* const poList = DestinationList();
    if (CWnd* poMirror = GetDynamicResource(g_lMirrorBox))
        poMirror->SetWindowText(poList == nullptr ? CStdStr<char>() : poList->GetListSelString(poList->GetCurrentSel()));
}

CStdStr<char> CAutoCopyDialog::GetCopySceneName() const
{
    CWnd* const poName = GetDynamicResource(g_lNameBox);
    return poName == nullptr ? CStdStr<char>() : poName->GetWindowText();
}

CStdStr<char> CAutoCopyDialog::GetCopySceneNumber() const
{
    CListBox* const poList = DestinationList();
    return poList == nullptr ? CStdStr<char>() : poList->GetListSelString(poList->GetCurrentSel());
}

void CAutoCopyDialog::SetDefaultName(CStdStr<char> const& roName)
{
    if (CWnd* poName = GetDynamicResource(g_lNameBox))
        poName->SetWindowText(roName);
}

void CAutoCopyDialog::ClearScenes()
{
    if (CListBox* poList = DestinationList())
        poList->Clear();
}

void CAutoCopyDialog::AddScene(CStdStr<char> const& roPosition)
{
    CListBox* const poList = DestinationList();
    if (poList == nullptr || roPosition == "0")
        return;
    poList->AddItem(roPosition, 0, g_ulItemColour);
    if (CWnd* poMirror = GetDynamicResource(g_lMirrorBox))
        poMirror->SetWindowText(poList->GetListSelString(0));
}
