#pragma once
// The scene store dialog, in the form the automation client needs of it: the store options the
// console offers (with their enabled state and proposed scene names), the selection rules, the
// console's OK, Cancel and jog keys, and the name and notes the main screen reads after OK. Its
// drawing, child controls and layout come with the dialog base and the automation editors.
//
// Every operation but two runs on the GUI thread: the automation client hands its work over to
// the main screen's queue. IsVisible and IsValidStoreOptionSelected are also asked on the client's
// worker thread; they answer from a snapshot that the GUI thread publishes after each change.
#include <atomic>
#include <vector>

#include "StdStr.h"
#include "Wnd.h"

class CAutoStoreSceneDialog : public CWnd
{
public:
    // Option types: bits, so that the console's previous and default option numbers compare.
    enum EStoreOption
    {
        ESTORE_OPTION_EMPTY = 1,
        ESTORE_OPTION_OVERWRITE = 2,
        ESTORE_OPTION_NEXT = 4,
        ESTORE_OPTION_INSERT_BEFORE = 8
    };
    // Option flags.
    enum EOptionFlag
    {
        EOPTION_DISABLED = 0x01,
        EOPTION_ENABLED = 0x02,
        EOPTION_PREVIOUS = 0x04,
        EOPTION_DEFAULT = 0x08,
        EOPTION_SELECT = 0x10
    };
    static constexpr int g_nKeptOptions = 10;
    static constexpr int g_nParentNotifyClosed = 11;

    CAutoStoreSceneDialog(CRect const& roRect, CWnd* poParent);
    ~CAutoStoreSceneDialog() override;

    // Configuration by the automation client.
    void UpdateStoreOptions(int nType, CStdStr<char> const& roSceneName, int nFlags);
    void AddStoreOption(CStdStr<char> const& roSceneName, CStdStr<char> strLabel, int nFlags);
    void ClearStoreOptions();
    void SetOverwriteData(CStdStr<char> const& roSceneName, CStdStr<char> const& roNotes);

    // The console's keys; each acts only while the dialog is visible.
    void OKStoreDialog();
    void CancelStoreDialog();
    void JogStoreDialog(int nClicks);
    // Any thread: visible with an enabled option selected.
    bool IsValidStoreOptionSelected() const;
    bool IsVisible() const override;
    void SetVisible(bool bVisible) override;

    // Results for the main screen.
    CStdStr<char> GetSelectedOption() const;
    CStdStr<char> GetName() const { return m_strName; }
    CStdStr<char> GetNotes() const { return m_strNotes; }
    void ClearNotes() { m_strNotes.clear(); }
    void SetName(CStdStr<char> const& roName) { m_strName = roName; }
    void SetDefaultNotes(CStdStr<char> const& roNotes) { m_strNotes = roNotes; }

    // The option list as the user sees it: labels in order, which are enabled, the selection.
    int GetOptionCount() const { return static_cast<int>(m_aoItems.size()); }
    CStdStr<char> GetOptionLabel(int nIndex) const;
    bool IsOptionEnabled(int nIndex) const;
    int GetCurrentSelection() const { return m_nCurrentSelection; }
    // Selecting an item as the user does in the list.
    void SelectOption(int nIndex);

    bool IsValidOptionSelected() const;
    void OnClickedOkUp(int);
    void OnClickedCancelUp(int);
    void OnJogClicks(int nClicks);
    void IncrementOption();
    void DecrementOption();
    void OnSelChange(int);

private:
    struct SItem
    {
        CStdStr<char> strLabel;
        bool bEnabled;
    };
    struct SOption
    {
        CStdStr<char> strProposedName;
        CStdStr<char> strLabel;
    };

    void ClearOptions();
    void Close(long lResult);
    void Step(int nDirection);
    void PublishSnapshot();

    int m_nOptionCount;
    CStdStr<char> m_strDefaultOptionLabel;
    CStdStr<char> m_strPreviousOptionLabel;
    SOption m_aoOptions[g_nKeptOptions];
    int m_nLastAcceptedSelection;
    std::vector<SItem> m_aoItems;
    int m_nCurrentSelection;
    CStdStr<char> m_strName;
    CStdStr<char> m_strNotes;
    std::atomic<bool> m_bVisibleSnapshot;
    std::atomic<bool> m_bValidSelectionSnapshot;
};
