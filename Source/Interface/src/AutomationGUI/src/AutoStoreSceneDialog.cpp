#include "AutoStoreSceneDialog.h"

#include "AutomationEditorLayouts.h"
#include "BMAContainer.h"
#include "DC.h"
#include "DeferredLogger.h"
#include "GlobalData.h"
#include "GlobalResourceDescriptor.h"
#include "ListBox.h"
#include "MultiLineTextBox.h"
#include "ParameterAddressing.h"
#include "TextBox.h"
#include "UTF8StringTable.h"

namespace
{
    void Log(char const* pszFormat, char const* pszText)
    {
        if (CDeferredLogger* poLogger = GetLogger())
            poLogger->LogMessage(1, CDeferredLogger::enGeneral, pszFormat, pszText);
    }

    // The console's store OK and Cancel switches (master bay detail area, path 0).
    constexpr int g_nOKSwitch = 4;
    constexpr int g_nCancelSwitch = 5;

    bool ConsoleSwitchOn(int nParameter)
    {
        if (m_cbaConsoleData == nullptr)
            return false;
        int nValue = 0;
        m_cbaConsoleData->GetPPC(enPPCSwitchMessage, enVX4MasterBayDetailArea, 0, nParameter, nValue);
        return nValue == 1;
    }

    constexpr unsigned g_uVisibleBit = 1u;
    constexpr unsigned g_uValidBit = 2u;
}

CAutoStoreSceneDialog::CAutoStoreSceneDialog()
    : m_nOptionCount(0), m_nLastAcceptedSelection(0), m_ulDisabledItemColour(g_ulDisabledColour), m_uSnapshot(0)
{
    SetObjectName("CAutoStoreSceneDialog");
    CWnd::SetVisible(false);
}

CAutoStoreSceneDialog::CAutoStoreSceneDialog(CRect const& roRect, CWnd* poParent) : CAutoStoreSceneDialog()
{
    CreateWindow(poParent, roRect, CStdStr<char>(), 0);
}

CAutoStoreSceneDialog::~CAutoStoreSceneDialog() = default;

// ---- window --------------------------------------------------------------------------------------

void CAutoStoreSceneDialog::OnInitDynamicResources()
{
    AppendAutomationEditorLayout(*GetGlobalResourceList(), g_nLayoutID);
}

void CAutoStoreSceneDialog::OnPostCreate()
{
    AddWndDynamicResources(g_nLayoutID);
}

void CAutoStoreSceneDialog::OnInit()
{
    if (CListBox* poList = OptionList())
    {
        poList->SetMultiSel(false);
        if (CUTF8StringTable* poTable = GetUTFTable())
            poList->SetFont(poTable->LookupFont(poTable->m_nLanguage, 4));
    }
    if (auto* poName = dynamic_cast<CTextBox*>(GetDynamicResource(g_lNameBox)))
    {
        poName->SetReadOnly(false);
        poName->m_nMaxChars = 255;
    }
    if (auto* poNumber = dynamic_cast<CTextBox*>(GetDynamicResource(g_lNumberBox)))
    {
        poNumber->SetReadOnly(true);
        poNumber->m_nMaxChars = 255;
        poNumber->SetTextCentred(true);
        poNumber->SetBackGroundColour(0);
    }
    OnUpdateControlWithGlobalData();
    PublishSnapshot();
}

bool CAutoStoreSceneDialog::OnUpdateControlWithGlobalData()
{
    if (auto* poNotes = dynamic_cast<CMultiLineTextBox*>(GetDynamicResource(g_lNotesBox)))
        if (CUTF8StringTable* poTable = GetUTFTable())
            poNotes->SetFont(poTable->LookupFont(poTable->m_nTextEntryLanguage, CGlobalDataSingleton::Instance().m_bEditorMode ? 4 : 0));
    UpdateButtonVisibility();
    PublishSnapshot();
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CAutoStoreSceneDialog::OnPaint(CDC* poDC)
{
    DrawBackGround(poDC, g_nBackgroundImage);
    if (poDC != nullptr)
        poDC->DrawGenericExternalBitmapRect(GetWindowRect());
    return CWnd::OnPaint(poDC);
}

bool CAutoStoreSceneDialog::OnNotifyParent(CWnd* poChild, unsigned uiCode, long, long, long, long)
{
    if (poChild == nullptr)
        return true;
    if (uiCode == enNotifyItemChosen && poChild == OptionList())
        OnSelChange(0);
    else if (uiCode == enNotifyRelease)
    {
        long const lID = poChild->GetResourceID();
        if (lID == g_lOKButton)
            OnClickedOkUp(0);
        else if (lID == g_lCancelButton || lID == g_lQueryCancelButton)
            OnClickedCancelUp(0);
    }
    return true;
}

void CAutoStoreSceneDialog::Open()
{
    CentreDialog();
    DoModal();
    SetFocus(true);
    SetFocusToSceneName();
}

// ---- the snapshot for other threads ----------------------------------------------------------------

void CAutoStoreSceneDialog::PublishSnapshot()
{
    m_uSnapshot.store((CWnd::IsVisible() ? g_uVisibleBit : 0u) | (IsValidOptionSelected() ? g_uValidBit : 0u));
}

bool CAutoStoreSceneDialog::IsVisible() const
{
    return (m_uSnapshot.load() & g_uVisibleBit) != 0;
}

void CAutoStoreSceneDialog::SetVisible(bool bVisible)
{
    CWnd::SetVisible(bVisible);
    PublishSnapshot();
}

bool CAutoStoreSceneDialog::IsValidStoreOptionSelected() const
{
    unsigned const uSnapshot = m_uSnapshot.load();
    return (uSnapshot & g_uVisibleBit) != 0 && (uSnapshot & g_uValidBit) != 0;
}

// ---- configuration -------------------------------------------------------------------------------

void CAutoStoreSceneDialog::UpdateStoreOptions(int nType, CStdStr<char> const& roSceneName, int nFlags)
{
    switch (nType)
    {
    case ESTORE_OPTION_EMPTY: AddStoreOption(roSceneName, "Store to empty scene", nFlags); break;
    case ESTORE_OPTION_OVERWRITE: AddStoreOption(roSceneName, "Overwrite scene", nFlags); break;
    case ESTORE_OPTION_NEXT: AddStoreOption(roSceneName, "Store to next scene", nFlags); break;
    case ESTORE_OPTION_INSERT_BEFORE: AddStoreOption(roSceneName, "Insert before scene", nFlags); break;
    default: break;
    }
}

void CAutoStoreSceneDialog::AddStoreOption(CStdStr<char> const& roSceneName, CStdStr<char> strLabel, int nFlags)
{
    CListBox* const poList = OptionList();
    if (poList == nullptr)
        return;
    if (nFlags & EOPTION_PREVIOUS)
    {
        m_strPreviousOptionLabel = strLabel;
        Log("CAutoStoreSceneDialog::AddStoreOption - previous %s\n", strLabel.c_str());
    }
    if (nFlags & EOPTION_DEFAULT)
    {
        m_strDefaultOptionLabel = strLabel;
        Log("CAutoStoreSceneDialog::AddStoreOption - default %s\n", strLabel.c_str());
    }
    if (nFlags & EOPTION_ENABLED)
    {
        Log("CAutoStoreSceneDialog::AddStoreOption - adding: %s\n", strLabel.c_str());
        poList->AddItem(strLabel, 0, g_ulEnabledColour);
        if (m_nOptionCount < g_nKeptOptions)
            m_aoOptions[m_nOptionCount] = SOption{roSceneName, strLabel};
        ++m_nOptionCount;
    }
    else if (nFlags & EOPTION_DISABLED)
    {
        Log("CAutoStoreSceneDialog::AddStoreOption - adding disabled: %s\n", strLabel.c_str());
        poList->AddItem(strLabel, 0, m_ulDisabledItemColour);
        if (m_nOptionCount < g_nKeptOptions)
            m_aoOptions[m_nOptionCount] = SOption{CStdStr<char>(), strLabel};
        ++m_nOptionCount;
    }
    if (nFlags & EOPTION_SELECT)
    {
        CStdStr<char> const strTarget = !m_strPreviousOptionLabel.empty() ? m_strPreviousOptionLabel : m_strDefaultOptionLabel;
        m_nLastAcceptedSelection = -1;
        poList->SetSel(-1);
        if (!strTarget.empty())
            for (int nIndex = 0; nIndex < m_nOptionCount && nIndex < poList->GetCount(); ++nIndex)
                if (poList->GetListSelString(nIndex) == strTarget)
                {
                    unsigned long ulColour = 0;
                    if (poList->GetItemColour(nIndex, ulColour) && ulColour != m_ulDisabledItemColour)
                    {
                        m_nLastAcceptedSelection = nIndex;
                        poList->SetSel(nIndex);
                        Log("CAutoStoreSceneDialog::AddStoreOption - set sel %s\n", strTarget.c_str());
                    }
                    break;
                }
        OnSelChange(0);
    }
    PublishSnapshot();
}

void CAutoStoreSceneDialog::ClearStoreOptions()
{
    ClearOptions();
    PublishSnapshot();
}

void CAutoStoreSceneDialog::ClearOptions()
{
    for (SOption& roOption : m_aoOptions)
        roOption = SOption();
    if (CListBox* poList = OptionList())
    {
        poList->Clear();
        poList->SetSel(-1);
    }
    m_nOptionCount = 0;
    m_strPreviousOptionLabel.clear();
    m_strDefaultOptionLabel.clear();
}

void CAutoStoreSceneDialog::SetOverwriteData(CStdStr<char> const&, CStdStr<char> const& roNotes)
{
    SetNotesText(roNotes);
}

// ---- the console's keys ----------------------------------------------------------------------------

void CAutoStoreSceneDialog::OKStoreDialog()
{
    if (CWnd::IsVisible())
        OnClickedOkUp(0);
}

void CAutoStoreSceneDialog::CancelStoreDialog()
{
    if (CWnd::IsVisible())
        OnClickedCancelUp(0);
}

void CAutoStoreSceneDialog::JogStoreDialog(int nClicks)
{
    if (CWnd::IsVisible())
        OnJogClicks(nClicks);
}

// ---- results -------------------------------------------------------------------------------------

CListBox* CAutoStoreSceneDialog::OptionList() const
{
    return dynamic_cast<CListBox*>(GetDynamicResource(g_lOptionList));
}

CStdStr<char> CAutoStoreSceneDialog::GetSelectedOption() const
{
    CListBox const* const poList = OptionList();
    if (poList == nullptr)
        return "unknown!";
    return poList->GetListSelString(poList->GetCurrentSel());
}

CStdStr<char> CAutoStoreSceneDialog::GetName() const
{
    CWnd const* const poName = GetDynamicResource(g_lNameBox);
    return poName != nullptr ? poName->GetWindowText() : CStdStr<char>();
}

CStdStr<char> CAutoStoreSceneDialog::GetNotes() const
{
    CWnd const* const poNotes = GetDynamicResource(g_lNotesBox);
    return poNotes != nullptr ? poNotes->GetWindowText() : CStdStr<char>();
}

void CAutoStoreSceneDialog::ClearNotes()
{
    SetNotesText(CStdStr<char>());
}

void CAutoStoreSceneDialog::SetDefaultNotes(CStdStr<char> const& roNotes)
{
    SetNotesText(roNotes);
}

void CAutoStoreSceneDialog::SetNotesText(CStdStr<char> const& roText)
{
    if (CWnd* poNotes = GetDynamicResource(g_lNotesBox))
        poNotes->SetWindowText(roText);
}

void CAutoStoreSceneDialog::SetNameText(CStdStr<char> const& roText)
{
    if (CWnd* poName = GetDynamicResource(g_lNameBox))
        poName->SetWindowText(roText);
}

void CAutoStoreSceneDialog::SetSceneNumber(CStdStr<char> const& roNumber)
{
    if (CWnd* poNumber = GetDynamicResource(g_lNumberBox))
        poNumber->SetWindowText(roNumber);
}

void CAutoStoreSceneDialog::SetFocusToSceneName()
{
    auto* poName = dynamic_cast<CTextBox*>(GetDynamicResource(g_lNameBox));
    if (poName == nullptr)
        return;
    poName->m_nCaretPos = static_cast<int>(poName->GetWindowText().size());
    poName->m_nAnchorPos = 0;
    poName->SetFocus(true);
}

void CAutoStoreSceneDialog::SetOKButtonVisible(bool bVisible)
{
    if (CWnd* poButton = GetDynamicResource(g_lOKButton))
        poButton->SetVisible(bVisible);
}

void CAutoStoreSceneDialog::SetCancelButtonVisible(bool bVisible)
{
    if (CWnd* poButton = GetDynamicResource(g_lCancelButton))
        poButton->SetVisible(bVisible);
}

bool CAutoStoreSceneDialog::GetOKSwitchOn() const
{
    return ConsoleSwitchOn(g_nOKSwitch);
}

bool CAutoStoreSceneDialog::GetCancelSwitchOn() const
{
    return ConsoleSwitchOn(g_nCancelSwitch);
}

void CAutoStoreSceneDialog::UpdateButtonVisibility()
{
    SetOKButtonVisible(GetOKSwitchOn());
    SetCancelButtonVisible(GetCancelSwitchOn());
}

// ---- the option list -----------------------------------------------------------------------------

int CAutoStoreSceneDialog::GetOptionCount() const
{
    CListBox const* const poList = OptionList();
    return poList != nullptr ? poList->GetCount() : 0;
}

CStdStr<char> CAutoStoreSceneDialog::GetOptionLabel(int nIndex) const
{
    CListBox const* const poList = OptionList();
    return poList != nullptr ? poList->GetListSelString(nIndex) : CStdStr<char>();
}

bool CAutoStoreSceneDialog::IsOptionEnabled(int nIndex) const
{
    CListBox const* const poList = OptionList();
    unsigned long ulColour = 0;
    return poList != nullptr && poList->GetItemColour(nIndex, ulColour) && ulColour != m_ulDisabledItemColour;
}

int CAutoStoreSceneDialog::GetCurrentSelection() const
{
    CListBox const* const poList = OptionList();
    if (poList == nullptr)
        return -1;
    int const nRow = poList->GetCurrentSel();
    return nRow >= 0 && nRow < poList->GetCount() ? nRow : -1;
}

void CAutoStoreSceneDialog::SelectOption(int nIndex)
{
    CListBox* const poList = OptionList();
    if (poList == nullptr)
        return;
    poList->SetSel(nIndex >= 0 && nIndex < poList->GetCount() ? nIndex : -1);
    OnSelChange(0);
}

// The current row's colour; false when no row of the list is selected (the list keeps its row
// when it is emptied, so a row at or past the end counts as none).
bool CAutoStoreSceneDialog::CurrentItemColour(unsigned long& rulColour) const
{
    CListBox const* const poList = OptionList();
    return poList != nullptr && poList->GetItemColour(poList->GetCurrentSel(), rulColour);
}

bool CAutoStoreSceneDialog::IsValidOptionSelected() const
{
    unsigned long ulColour = 0;
    return CurrentItemColour(ulColour) && ulColour != m_ulDisabledItemColour;
}

void CAutoStoreSceneDialog::Close(long lResult)
{
    m_bModal = false;
    SetVisible(false);
    SetFocus(false);
    if (CWnd* poParent = GetUnsafeParentWnd())
        poParent->OnNotifyParent(this, g_nParentNotifyClosed, lResult, 0, 0, 0);
}

void CAutoStoreSceneDialog::OnClickedOkUp(int)
{
    if (IsValidOptionSelected())
        Close(1);
}

void CAutoStoreSceneDialog::OnClickedCancelUp(int)
{
    Close(0);
}

void CAutoStoreSceneDialog::OnJogClicks(int nClicks)
{
    for (int n = 0; n < nClicks; ++n)
        IncrementOption();
    for (int n = 0; n > nClicks; --n)
        DecrementOption();
}

void CAutoStoreSceneDialog::IncrementOption()
{
    Step(1);
}

void CAutoStoreSceneDialog::DecrementOption()
{
    Step(-1);
}

// Moves to the next (or previous) enabled option, wrapping round; the current one is never taken
// again, so with no other enabled option nothing changes.
void CAutoStoreSceneDialog::Step(int nDirection)
{
    CListBox* const poList = OptionList();
    if (poList == nullptr)
        return;
    int const nItems = poList->GetCount();
    if (nItems == 0)
        return;
    int nIndex = GetCurrentSelection();
    for (int nStep = 0; nStep < m_nOptionCount - 1; ++nStep)
    {
        if (nDirection > 0)
            nIndex = nIndex + 1 >= nItems ? 0 : nIndex + 1;
        else
            nIndex = nIndex <= 0 ? nItems - 1 : nIndex - 1;
        unsigned long ulColour = 0;
        if (!poList->GetItemColour(nIndex, ulColour))
            return;
        if (ulColour != m_ulDisabledItemColour)
        {
            poList->SetSel(nIndex);
            OnSelChange(0);
            return;
        }
    }
}

void CAutoStoreSceneDialog::OnSelChange(int)
{
    Log("%s", "CAutoStoreSceneDialog::OnSelChange - called\n");
    CListBox* const poList = OptionList();
    if (poList == nullptr || GetDynamicResource(g_lNameBox) == nullptr)
        return;
    unsigned long ulColour = 0;
    if (!CurrentItemColour(ulColour))
    {
        SetNameText(CStdStr<char>());
        PublishSnapshot();
        return;
    }
    // A disabled option is refused: back to the last accepted one, or to none when the list no
    // longer holds that row (the list would otherwise stay on the disabled one).
    if (ulColour == m_ulDisabledItemColour)
        poList->SetSel(m_nLastAcceptedSelection < poList->GetCount() ? m_nLastAcceptedSelection : -1);
    else
        m_nLastAcceptedSelection = poList->GetCurrentSel();
    CStdStr<char> const strLabel = GetSelectedOption();
    CStdStr<char> strName;
    for (int nIndex = 0; nIndex < m_nOptionCount && nIndex < g_nKeptOptions; ++nIndex)
        if (m_aoOptions[nIndex].strLabel == strLabel)
        {
            strName = m_aoOptions[nIndex].strProposedName;
            break;
        }
    SetNameText(strName);
    PublishSnapshot();
}
