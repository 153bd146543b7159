#include "AutomationOptionsDialog.h"

#include "AutomationManager.h"
#include "BitmapButton.h"
#include "DC.h"

CAutomationOptionsDialog::CAutomationOptionsDialog() : m_pAutomationManager(nullptr), m_nDialogFunction(0)
{
    SetObjectName("CAutomationOptionsDialog");
    m_abFilters.fill(true);
}

CAutomationOptionsDialog::~CAutomationOptionsDialog() = default;

void CAutomationOptionsDialog::OnPostCreate()
{
    AddWndDynamicResources(g_nLayoutID);
}

void CAutomationOptionsDialog::SetVisible(bool bVisible)
{
    if (bVisible)
        SetStates();
    CDialog::SetVisible(bVisible);
}

bool CAutomationOptionsDialog::OnPaint(CDC* poDC)
{
    DrawBackGround(poDC, g_nBackgroundImage);
    if (poDC != nullptr)
        poDC->DrawGenericExternalBitmapRect(GetWindowRect());
    return CWnd::OnPaint(poDC);
}

void CAutomationOptionsDialog::SetButtonState(long lID, int nFlag)
{
    if (auto* poButton = dynamic_cast<CBitmapButton*>(GetDynamicResource(lID)))
        poButton->SetButtonState(nFlag != 0 ? CButton::enButtonDown : CButton::enButtonUp);
}

void CAutomationOptionsDialog::SetStates()
{
    if (m_pAutomationManager != nullptr)
        SetButtonState(g_lCompressButton, m_pAutomationManager->GetHideEmptyScenes() ? 0 : 1);
    SetButtonState(g_lScenesButton, m_abFilters[EFILTER_SCENES]);
    SetButtonState(g_lSceneMidiButton, m_abFilters[EFILTER_SCENE_MIDI]);
    SetButtonState(g_lSceneGpioButton, m_abFilters[EFILTER_SCENE_GPIO]);
    SetButtonState(g_lSceneInternalButton, m_abFilters[EFILTER_SCENE_INTERNAL]);
    SetButtonState(g_lGlobalsButton, m_abFilters[EFILTER_GLOBALS]);
}

void CAutomationOptionsDialog::NotifyOwner()
{
    if (CWnd* poOwner = GetUnsafeParentWnd())
        poOwner->OnNotifyParent(this, 11, m_nDialogFunction, 0, 0, 0);
}

void CAutomationOptionsDialog::UpdateButtonStates()
{
    SetStates();
    NotifyOwner();
}

bool CAutomationOptionsDialog::OnNotifyParent(CWnd* poChild, unsigned uiCode, long, long, long, long)
{
    if (poChild == nullptr || uiCode != enNotifyRelease)
        return true;
    switch (poChild->GetResourceID())
    {
    case g_lOKButton: OnClickedOkUp(0); break;
    case g_lCancelButton:
    case g_lQueryCancelButton: OnClickedCancelUp(0); break;
    case g_lSceneMidiButton: OnAutoFilterSceneMidi(0); break;
    case g_lSceneGpioButton: OnAutoFilterSceneGpio(0); break;
    case g_lSceneInternalButton: OnAutoFilterSceneInternal(0); break;
    case g_lGlobalsButton: OnAutoFilterGlobals(0); break;
    case g_lScenesButton: OnAutoFilterScenes(0); break;
    case g_lComplexViewButton: OnClickedComplexView(0); break;
    case g_lSimpleViewButton: OnClickedSimpleView(0); break;
    case g_lCompressButton: OnClickedCompress(0); break;
    default: break;
    }
    return true;
}

void CAutomationOptionsDialog::Hide()
{
    m_bModal = false;
    SetVisible(false);
    SetFocus(false);
}

// The close button at the top edge carries OK's id: it confirms.
void CAutomationOptionsDialog::OnClickedOkUp(int)
{
    Hide();
    NotifyOwner();
}

void CAutomationOptionsDialog::OnClickedCancelUp(int) { Hide(); }

void CAutomationOptionsDialog::Toggle(EFilter eFilter)
{
    m_abFilters[eFilter] = !m_abFilters[eFilter];
    NotifyOwner();
}

void CAutomationOptionsDialog::OnAutoFilterScenes(int) { Toggle(EFILTER_SCENES); }
void CAutomationOptionsDialog::OnAutoFilterSceneMidi(int) { Toggle(EFILTER_SCENE_MIDI); }
void CAutomationOptionsDialog::OnAutoFilterSceneGpio(int) { Toggle(EFILTER_SCENE_GPIO); }
void CAutomationOptionsDialog::OnAutoFilterSceneInternal(int) { Toggle(EFILTER_SCENE_INTERNAL); }
void CAutomationOptionsDialog::OnAutoFilterGlobals(int) { Toggle(EFILTER_GLOBALS); }

void CAutomationOptionsDialog::SetView(bool bComplex)
{
    // Either view first shows the console's full scene list.
    if (m_pAutomationManager != nullptr && m_pAutomationManager->GetHideEmptyScenes())
        m_pAutomationManager->AddCompressListMsg(false);
    m_abFilters.fill(bComplex);
    m_abFilters[EFILTER_SCENES] = true;
    UpdateButtonStates();
    NotifyOwner();
}

void CAutomationOptionsDialog::OnClickedComplexView(int) { SetView(true); }
void CAutomationOptionsDialog::OnClickedSimpleView(int) { SetView(false); }

void CAutomationOptionsDialog::OnClickedCompress(int)
{
    if (m_pAutomationManager != nullptr)
        m_pAutomationManager->AddCompressListMsg(!m_pAutomationManager->GetListCompressed());
}
