#include "AutoStoreSceneDialog.h"

#include "DeferredLogger.h"

namespace
{
    void Log(char const* pszFormat, char const* pszText)
    {
        if (CDeferredLogger* poLogger = GetLogger())
            poLogger->LogMessage(1, CDeferredLogger::enGeneral, pszFormat, pszText);
    }
}

CAutoStoreSceneDialog::CAutoStoreSceneDialog(CRect const& roRect, CWnd* poParent)
    : CWnd(roRect, poParent), m_nOptionCount(0), m_nLastAcceptedSelection(0), m_nCurrentSelection(-1), m_bVisibleSnapshot(false),
      m_bValidSelectionSnapshot(false)
{
    SetObjectName("CAutoStoreSceneDialog");
    CWnd::SetVisible(false);
}

CAutoStoreSceneDialog::~CAutoStoreSceneDialog() = default;

void CAutoStoreSceneDialog::PublishSnapshot()
{
    m_bVisibleSnapshot = CWnd::IsVisible();
    m_bValidSelectionSnapshot = IsValidOptionSelected();
}

bool CAutoStoreSceneDialog::IsVisible() const
{
    return m_bVisibleSnapshot;
}

void CAutoStoreSceneDialog::SetVisible(bool bVisible)
{
    CWnd::SetVisible(bVisible);
    PublishSnapshot();
}

bool CAutoStoreSceneDialog::IsValidStoreOptionSelected() const
{
    return m_bVisibleSnapshot && m_bValidSelectionSnapshot;
}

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
        m_aoItems.push_back(SItem{strLabel, true});
        if (m_nOptionCount < g_nKeptOptions)
            m_aoOptions[m_nOptionCount] = SOption{roSceneName, strLabel};
        ++m_nOptionCount;
    }
    else if (nFlags & EOPTION_DISABLED)
    {
        Log("CAutoStoreSceneDialog::AddStoreOption - adding disabled: %s\n", strLabel.c_str());
        m_aoItems.push_back(SItem{strLabel, false});
        if (m_nOptionCount < g_nKeptOptions)
            m_aoOptions[m_nOptionCount] = SOption{CStdStr<char>(), strLabel};
        ++m_nOptionCount;
    }
    if (nFlags & EOPTION_SELECT)
    {
        CStdStr<char> const strTarget = !m_strPreviousOptionLabel.empty() ? m_strPreviousOptionLabel : m_strDefaultOptionLabel;
        m_nLastAcceptedSelection = -1;
        m_nCurrentSelection = -1;
        if (!strTarget.empty())
            for (int nIndex = 0; nIndex < m_nOptionCount && nIndex < GetOptionCount(); ++nIndex)
                if (m_aoItems[static_cast<size_t>(nIndex)].strLabel == strTarget)
                {
                    if (m_aoItems[static_cast<size_t>(nIndex)].bEnabled)
                    {
                        m_nLastAcceptedSelection = nIndex;
                        m_nCurrentSelection = nIndex;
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
    m_aoItems.clear();
    m_nCurrentSelection = -1;
    m_nOptionCount = 0;
    m_strPreviousOptionLabel.clear();
    m_strDefaultOptionLabel.clear();
}

void CAutoStoreSceneDialog::SetOverwriteData(CStdStr<char> const&, CStdStr<char> const& roNotes)
{
    m_strNotes = roNotes;
}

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

CStdStr<char> CAutoStoreSceneDialog::GetSelectedOption() const
{
    return GetOptionLabel(m_nCurrentSelection);
}

CStdStr<char> CAutoStoreSceneDialog::GetOptionLabel(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetOptionCount())
        return CStdStr<char>();
    return m_aoItems[static_cast<size_t>(nIndex)].strLabel;
}

bool CAutoStoreSceneDialog::IsOptionEnabled(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetOptionCount() && m_aoItems[static_cast<size_t>(nIndex)].bEnabled;
}

bool CAutoStoreSceneDialog::IsValidOptionSelected() const
{
    return IsOptionEnabled(m_nCurrentSelection);
}

void CAutoStoreSceneDialog::SelectOption(int nIndex)
{
    m_nCurrentSelection = nIndex >= 0 && nIndex < GetOptionCount() ? nIndex : -1;
    OnSelChange(0);
    PublishSnapshot();
}

void CAutoStoreSceneDialog::Close(long lResult)
{
    CWnd::SetVisible(false);
    SetFocus(false);
    PublishSnapshot();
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
    int const nCount = m_nOptionCount;
    int const nItems = GetOptionCount();
    if (nItems == 0)
        return;
    int nIndex = m_nCurrentSelection;
    for (int nStep = 0; nStep < nCount - 1; ++nStep)
    {
        if (nDirection > 0)
            nIndex = nIndex + 1 >= nItems ? 0 : nIndex + 1;
        else
            nIndex = nIndex <= 0 ? nItems - 1 : nIndex - 1;
        if (nIndex < 0 || nIndex >= nItems)
            return;
        if (m_aoItems[static_cast<size_t>(nIndex)].bEnabled)
        {
            m_nCurrentSelection = nIndex;
            OnSelChange(0);
            PublishSnapshot();
            return;
        }
    }
}

void CAutoStoreSceneDialog::OnSelChange(int)
{
    Log("%s", "CAutoStoreSceneDialog::OnSelChange - called\n");
    if (m_nCurrentSelection < 0 || m_nCurrentSelection >= GetOptionCount())
    {
        m_strName.clear();
        return;
    }
    if (!m_aoItems[static_cast<size_t>(m_nCurrentSelection)].bEnabled)
        m_nCurrentSelection = m_nLastAcceptedSelection >= 0 && m_nLastAcceptedSelection < GetOptionCount() ? m_nLastAcceptedSelection : -1;
    else
        m_nLastAcceptedSelection = m_nCurrentSelection;
    CStdStr<char> const strLabel = GetSelectedOption();
    m_strName.clear();
    for (int nIndex = 0; nIndex < m_nOptionCount && nIndex < g_nKeptOptions; ++nIndex)
        if (m_aoOptions[nIndex].strLabel == strLabel)
        {
            m_strName = m_aoOptions[nIndex].strProposedName;
            break;
        }
}
