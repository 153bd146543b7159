#pragma once
// The one-line text entry control: a byte string shown in one of the pool's fonts, with a caret
// and a selection set by mouse and cursor keys, typing of printable ASCII, deletion, and Cut, Copy
// and Paste through a right-button context menu or Control-key shortcuts on the process-wide
// clipboard. A box bound to a string parameter shows the parameter while the user is not editing
// and writes its text back when it loses the focus.
//
// Parents hear of: a press inside the box (1, when asked for), edits (7), focus loss (9, a = 3),
// Return (13) and Tab (16).

#include "GenericPPCInterface.h"
#include "Menu.h"
#include "TextEntryShared.h"
#include "Wnd.h"

class CDC;
class IDirectFBFont;
class CGlobalResourceDescriptor;

class CTextBox : public CWnd, public CGenericPPCInterface<ZevGConsoleString>
{
public:
    CTextBox();
    ~CTextBox() override;

    void forwardshimSetPath(int path) override { m_nPath = path; }
    void SetFocus(bool focus) override;
    void OnPostCreate() override;
    void OnInit() override;
    void SetWindowText(CStdStr<char> const& text) override { CWnd::SetWindowText(text); }
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnRButtonDown(CPoint const& point) override;
    bool OnRButtonUp(CPoint const& point) override { return CWnd::OnRButtonUp(point); }
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    bool ReInitialiseFonts() override;
    void SetChannelNumber(int channel) override;

    void SetFont(IDirectFBFont* font) { m_pFont = font; }
    void SetReadOnly(bool on) { m_bReadOnly = on; }
    void SetTextCentred(bool on) { m_bTextCentred = on; }
    void SetObscured(bool on) { m_bObscured = on; }
    void SetBackGroundColour(unsigned long const& colour) { m_ulBackGroundColour = colour; }
    void SetTransparent(bool on) { m_bTransparent = on; }
    void SetClipTextFull(bool on) { m_bClipTextFull = on; }
    bool IsBoundToParameter() const { return m_nParameter != -1 && m_nPathType != -1; }

    void ResetCaret() { m_nAnchorPos = m_nCaretPos; }
    void InsertText(CStdStr<char> text);
    bool DeleteHighlightedText();
    void CutSelToClipBoard();
    void CopySelToClipBoard();
    int GetEditPositionFromPoint(CPoint const& point) const;
    void OnSelectedMenuOption(int item);
    void OnMenuClickedUp(int) {}
    // The text as painted: cut at its first carriage return (with "..."), obscured as asterisks.
    CStdStr<char> GetDisplayText() const;
    CMenu& GetContextMenu() { return m_ContextMenu; }

    IDirectFBFont* m_pFont = nullptr;
    int m_nAnchorPos = 0;
    int m_nCaretPos = 0;
    bool m_bObscured = false;
    bool m_bMarked = false;
    bool m_bDrawBackGround = true;
    bool m_bTransparent = true;
    bool m_bMouseSelecting = false;
    bool m_bAutoContrastText = true;
    bool m_bTextCentred = false;
    bool m_bReadOnly = false;
    unsigned long m_ulBackGroundColour = 0xFF000000ul;
    unsigned long m_ulTextColour = 0xFF000000ul;
    bool m_bUseTextColour = false;
    int m_nMaxChars = 6;
    bool m_bNotifyOnPress = false;
    bool m_bClipTextFull = false;
    bool m_bFitWithEllipsis = false;
    CMenu m_ContextMenu;

    // The caret blink phase of every text box (the frame loop inverts it; a key press sets it).
    static bool m_bFlashCaret;

protected:
    void Notify(unsigned code, long a = 0, long b = 0);
    // Deletes the selection, inserts the text, reports an edit (7).
    void ReplaceSelection(CStdStr<char> const& text);
    int TextWidth(const std::string& text) const;
};

// Control types 5 and 15.
struct EditBoxControlCreator
{
    static const int CLASSID = 5;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
struct EditBoxPathForcedControlCreator
{
    static const int CLASSID = 15;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
