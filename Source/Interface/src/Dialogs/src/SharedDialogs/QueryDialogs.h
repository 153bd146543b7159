#pragma once
// The shared yes/no question box and the information panel. The owner stores the dialog function
// (which question is asked) before raising the box; the answer comes back as notification 11 (OK)
// or 15 (Cancel or the close button) with the function in its first argument.

#include "Dialog.h"

// The message panel of the query and string entry boxes: background picture 1617 at the window's
// corner, the outer frame, and the label font and colour set for the texts. False without a context.
bool DrawMessagePanel(CWnd& box, CDC* dc);

class CQueryMessageBoxDialog : public CDialog
{
public:
    // Notification codes sent to the owner.
    static constexpr unsigned kAnsweredOk = 11;
    static constexpr unsigned kAnsweredCancel = 15;

    CQueryMessageBoxDialog();
    ~CQueryMessageBoxDialog() override = default;

    void SetDialogFunction(int function) { m_nDialogFunction = function; }
    int GetDialogFunction() const { return m_nDialogFunction; }
    void RemoveCancelButton(bool remove) { m_bShowCancel = !remove; }
    void ClearText();
    // Lines 0 to 3; any other line number writes line 0.
    void SetMessageBoxText(CStdStr<char> const& text, int line);
    void PrintDebug();
    // Shows or hides Cancel and moves OK to match the flag (the first step of every paint).
    void PlaceCancelButton();

    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override { return CWnd::OnUpdateControlWithGlobalData(); }
    void SetChannelNumber(int) override {}
    void OnClickedOk(int) {}
    void OnClickedOkUp(int);
    void OnClickedCancelUp(int);

    // The maker's name in the demonstration disclaimer.
    static CStdStr<char> s_strMakerName;

    CStdStr<char> m_strMessage[4];
    bool m_bShowDisclaimer = false;

private:
    void Answer(unsigned code);

    int m_nDialogFunction = 0;
    unsigned char m_abGuardBefore[10] = {};
    bool m_bShowCancel = true;
    unsigned char m_abGuardAfter[10] = {};
    CRect m_rcOK;
};

class CGenericInformationDialog : public CDialog
{
public:
    CGenericInformationDialog();
    ~CGenericInformationDialog() override = default;

    void SetGenericInformation(CStdStr<char> const& text);
    void SetVisible(bool visible) override { CWnd::SetVisible(visible); }
    void OnPostCreate() override;
    bool OnPaint(CDC* dc) override;
    bool OnMouseMove(CPoint const& point) override { return MouseMoveWithDrag(point, true); }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override { return CWnd::OnUpdateControlWithGlobalData(); }
    void OnClickedOk(CPoint const&) {}
    void OnClickedOkUp(int);
};
