#pragma once
// Asks the user for one text (or two, in two-box mode): a show, file, control group or library
// name. OK, or Return in the first box, accepts when the check passes (with validation on, the
// first text needs a letter or digit), hides the dialog and tells the owner code 11 with the
// dialog function; Cancel and the close button hide it silently. The same dialog is the main
// screen's administrator entry: the first box obscured, its text checked against the access codes.

#include "AccessCodes.h"
#include "Dialog.h"

#include <string>

class CEditStringDialog : public CDialog
{
public:
    static constexpr unsigned kAccepted = 11;

    CEditStringDialog();
    ~CEditStringDialog() override = default;

    void SetDialogFunction(int function) { m_nDialogFunction = function; }
    int GetDialogFunction() const { return m_nDialogFunction; }
    void SetLabel(CStdStr<char> const& label) { m_strLabel = label; }
    void SetLabel2(CStdStr<char> const& label) { m_strLabel2 = label; }
    const CStdStr<char>& GetLabel() const { return m_strLabel; }
    const CStdStr<char>& GetLabel2() const { return m_strLabel2; }
    void SetMessageBoxText(CStdStr<char> const& text);
    void SetMessageBoxText2(CStdStr<char> const& text);
    // The first box's text; with strip, the bytes unsafe in a file name are removed first and the
    // cleaned text is written back into the box.
    CStdStr<char> GetMessageBoxText(bool strip);
    CStdStr<char> GetMessageText2(bool strip);
    void SetStringLength(int length);
    void SetHasOverwrite(bool has) { m_bHasOverwrite = has; }
    bool GetIsOverwriteEnabled();
    void SetAsPasswordDialog();

    // The administrator password and the access codes: on a match the box is emptied and the check
    // answers true; otherwise the text stays. The password check empties the box in either case.
    bool IsPasswordCorrect();
    bool IsFunctionCorrect() { return CheckCode(AccessCode::Function1); }
    bool IsFunction2Correct() { return CheckCode(AccessCode::Function2); }
    bool IsFunction3Correct() { return CheckCode(AccessCode::Function3); }
    bool IsFunction4Correct() { return CheckCode(AccessCode::Function4); }
    bool IsFunction5Correct() { return CheckCode(AccessCode::Function5); }
    bool IsFunction6Correct() { return CheckCode(AccessCode::Function6); }
    bool IsFunction7Correct() { return CheckCode(AccessCode::Function7); }
    // The codes the checks use (the editor's setting unless a caller gives others).
    void SetAccessCodes(const CAccessCodes* codes) { m_pAccessCodes = codes; }

    // Gives the first box the focus and proposes the smallest free "NewShow<n>" name of the shows
    // folder.
    void SetTextFocus();
    // The smallest n >= 1 such that no entry of the folder is named NewShow<n>.show, compared
    // without regard to case; 1 for a folder that cannot be read.
    static int FreeNewShowNumber(const std::string& folder);
    static std::string ShowsFolder();
    bool CanLeave();

    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override { return CWnd::OnKeyDown(key, modifiers); }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int) override {}

    void OnClickedOk(int) {}
    void OnClickedOkUp(int);
    void OnClickedCancelUp(int);
    void OnEnterClosedTextBox(int) { OnClickedOkUp(0); }
    void OnEnterClosedTextBox2(int) {}
    void OnTabClosedTextBox(int);
    void OnTabClosedTextBox2(int);
    void OnSelChange(int) {}
    void OnLoseFocus() {}

    bool m_bTwoBoxes = false;
    bool m_bValidate = false;

private:
    bool CheckCode(AccessCode code);
    void SetBoxText(long id, CStdStr<char> const& text);
    CStdStr<char> BoxText(long id, bool strip);
    void SelectAllAndFocus(long id);

    CStdStr<char> m_strLabel;
    CStdStr<char> m_strLabel2;
    int m_nDialogFunction = 0;
    bool m_bHasOverwrite = false;
    const CAccessCodes* m_pAccessCodes = nullptr;
};
