#pragma once
// The store scene dialog: how the console's current state is stored as a scene (into an empty
// scene, over the current one, into the next one, or inserted before it), with the name and notes
// of the stored scene. The automation client fills its option list when a store begins and the
// console's store keys drive it; the main screen opens it and, after OK, reads the chosen option,
// the name and the notes and sends the store. It sends nothing itself.
//
// Its controls come from the layout records of parent 266: OK (105), two Cancel buttons (106, the
// small one at the top edge first), the scene number (201) and name (153) boxes, the notes box
// (154), the option list (164) and a tick box over its label. An operation whose control is
// missing does nothing.
//
// Threads: every operation runs on the GUI thread. The automation client hands its calls from the
// messaging and worker threads over to the main screen's queue, which the GUI thread runs each
// frame (and before it opens this dialog). IsVisible and IsValidStoreOptionSelected are also asked
// on the client's worker thread: they answer from one snapshot of both values that the GUI thread
// publishes after every change.
#include <atomic>

#include "Dialog.h"
#include "StdStr.h"

class CListBox;

class CAutoStoreSceneDialog : public CDialog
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
    static constexpr int g_nLayoutID = 266;
    static constexpr long g_lOptionList = 164;
    static constexpr long g_lNameBox = 153;
    static constexpr long g_lNumberBox = 201;
    static constexpr long g_lNotesBox = 154;
    static constexpr long g_lOKButton = 105;
    static constexpr long g_lCancelButton = 106;
    static constexpr long g_lQueryCancelButton = 112;
    static constexpr unsigned long g_ulEnabledColour = 0x96000000ul;
    static constexpr unsigned long g_ulDisabledColour = 0x967F7F7Ful;
    // The background picture.
    static constexpr int g_nBackgroundImage = 1616;

    CAutoStoreSceneDialog();
    // Made on its parent with its rectangle; the owner then runs InitialiseFonts,
    // OnInitDynamicResources, OnPostCreate and OnInit as for every window.
    CAutoStoreSceneDialog(CRect const& roRect, CWnd* poParent);
    ~CAutoStoreSceneDialog() override;

    // The main screen's OpenStoreDialog, after running the hand-over queue: centred, modal, with
    // the focus and the whole scene name selected.
    void Open();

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
    // Any thread.
    bool IsVisible() const override;
    void SetVisible(bool bVisible) override;

    // Results for the main screen.
    CStdStr<char> GetSelectedOption() const;
    CStdStr<char> GetName() const;
    CStdStr<char> GetNotes() const;
    void ClearNotes();
    void SetFocusToSceneName();
    void SetSceneNumber(CStdStr<char> const& roNumber);
    void SetDefaultNotes(CStdStr<char> const& roNotes);
    void SetOKButtonVisible(bool bVisible);
    void SetCancelButtonVisible(bool bVisible);
    bool GetOKSwitchOn() const;
    bool GetCancelSwitchOn() const;
    int GetDialogFunction() const { return 0; }

    // The option list as the user sees it: labels in order, which are enabled, the selection
    // (-1 for none, also for a row the list no longer holds).
    int GetOptionCount() const;
    CStdStr<char> GetOptionLabel(int nIndex) const;
    bool IsOptionEnabled(int nIndex) const;
    int GetCurrentSelection() const;
    // Choosing an item as the user does in the list.
    void SelectOption(int nIndex);

    bool IsValidOptionSelected() const;
    void OnClickedOk(int) {}
    void OnClickedOkUp(int);
    void OnClickedCancelUp(int);
    void OnJogClicks(int nClicks);
    void IncrementOption();
    void DecrementOption();
    void OnSelChange(int);
    void UpdateButtonVisibility();

    // Window operations.
    void OnPostCreate() override;
    void OnInitDynamicResources() override;
    void OnInit() override;
    bool OnPaint(CDC* poDC) override;
    bool OnNotifyParent(CWnd* poChild, unsigned uiCode, long lFirst, long lSecond, long lThird, long lFourth) override;
    bool OnUpdateControlWithGlobalData() override;

private:
    struct SOption
    {
        CStdStr<char> strProposedName;
        CStdStr<char> strLabel;
    };

    CListBox* OptionList() const;
    bool CurrentItemColour(unsigned long& rulColour) const;
    void ClearOptions();
    void Close(long lResult);
    void Step(int nDirection);
    void SetNameText(CStdStr<char> const& roText);
    void SetNotesText(CStdStr<char> const& roText);
    void PublishSnapshot();

    int m_nOptionCount;
    CStdStr<char> m_strDefaultOptionLabel;
    CStdStr<char> m_strPreviousOptionLabel;
    SOption m_aoOptions[g_nKeptOptions];
    int m_nLastAcceptedSelection;
    unsigned long m_ulDisabledItemColour;
    // Bit 0 visible, bit 1 an enabled option selected: both read in one load.
    std::atomic<unsigned> m_uSnapshot;
};
