#pragma once
// What the single-line and the multi-line text boxes share: the process-wide clipboard, the
// Cut/Copy/Paste context menu, the caret and selection on the window text, the focus rules with
// the bound string parameter (written as a 13-byte console string when the box loses the focus),
// and the steps of a left press that both take.

#include "GenericPPCInterface.h"
#include "Menu.h"

#include <string>

class IDirectFBFont;

// The one clipboard of the editor, shared by both text boxes; not the desktop's clipboard.
extern CStdStr<char> g_strClipBoard;

namespace TextEntry
{
// Context menu items (command ids).
enum : int { kCut = 0, kCopy = 1, kPaste = 2 };

// The selection between anchor and caret, each counted as the end when beyond it.
struct Range
{
    int first;
    int last;
    bool Empty() const { return first == last; }
    int Length() const { return last - first; }
};
Range Selection(int anchor, int caret, size_t length);

// At most the first 12 bytes of the text, stopping at its first zero byte and never ending inside
// a UTF-8 character (ASCII is copied byte for byte), zero-filled to 13 bytes.
ZevGConsoleString ConsoleStringFromText(const CStdStr<char>& text);

// The byte length of the character that starts at `at`: a whole valid UTF-8 sequence, or 1 for a
// byte that does not start one. 0 at or beyond the end.
int CharacterLength(const std::string& text, size_t at);
// The start of the character that ends at `at` (at > 0, at <= length), in the same division of the
// text into characters as CharacterLength gives when walking forward.
int PreviousCharacter(const std::string& text, int at);

// Moves a caret one character back or on; positions beyond the end count as the end.
int StepBack(const std::string& text, int position);
int StepOn(const std::string& text, int position);
}  // namespace TextEntry

// The common part of CTextBox and CMultiLineTextBox. The text is the window text; positions are
// byte offsets into it.
class CTextEntryBox : public CWnd, public CGenericPPCInterface<ZevGConsoleString>
{
public:
    void forwardshimSetPath(int path) override { m_nPath = path; }
    // Losing the focus hides the menu, writes the text to a bound parameter when the box had the
    // focus and reports code 9 (always); a read-only box never takes the focus.
    void SetFocus(bool focus) override;
    // Creates and fills the hidden context menu.
    void OnPostCreate() override;
    void OnInit() override;
    bool OnLButtonUp(CPoint const& point) override;
    // Inside the box: the context menu at the point, and the focus; outside both box and menu
    // while it shows: the focus and the menu go.
    bool OnRButtonDown(CPoint const& point) override;
    bool OnRButtonUp(CPoint const& point) override { return CWnd::OnRButtonUp(point); }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    // Shows the bound parameter while the box does not have the focus.
    bool OnUpdateControlWithGlobalData() override;
    bool ReInitialiseFonts() override;
    void SetChannelNumber(int channel) override;

    void SetFont(IDirectFBFont* font) { m_pFont = font; }
    void SetReadOnly(bool on) { m_bReadOnly = on; }
    void SetTextCentred(bool on) { m_bTextCentred = on; }
    void SetObscured(bool on) { m_bObscured = on; }
    void SetBackGroundColour(unsigned long const& colour) { m_ulBackGroundColour = colour; }
    void SetTransparent(bool on) { m_bTransparent = on; }
    bool IsBoundToParameter() const { return m_nParameter != -1 && m_nPathType != -1; }

    // The text with `text` at the anchor; a single-line box refuses it (silently) when the result
    // is wider than the box or longer than its maximum. The caret ends after it.
    void InsertText(CStdStr<char> text);
    bool DeleteHighlightedText();
    void CutSelToClipBoard();
    void CopySelToClipBoard();
    void OnSelectedMenuOption(int item);
    CMenu& GetContextMenu() { return m_ContextMenu; }

    IDirectFBFont* m_pFont = nullptr;
    int m_nAnchorPos = 0;
    int m_nCaretPos = 0;
    bool m_bObscured = false;
    bool m_bDrawBackGround = true;
    bool m_bTransparent = true;
    bool m_bMouseSelecting = false;
    bool m_bAutoContrastText = true;
    bool m_bTextCentred = false;
    bool m_bReadOnly = false;
    unsigned long m_ulBackGroundColour = 0xFF000000ul;
    unsigned long m_ulTextColour = 0xFF000000ul;
    bool m_bUseTextColour = false;
    int m_nMaxChars;
    CMenu m_ContextMenu;

protected:
    CTextEntryBox(const char* objectName, int maxChars, bool limitInsertion);
    ~CTextEntryBox() override;

    void Notify(unsigned code, long a = 0, long b = 0);
    // Deletes the selection, inserts the text, reports an edit (7).
    void ReplaceSelection(CStdStr<char> const& text);
    // Removes bytes first to last (within the text) and puts anchor and caret at first.
    void DeleteRange(int first, int last);
    // Control with C, V or X: copy (taken for C, passed on for c), paste, cut. False when the key
    // is not one of them; `result` is the handler's answer otherwise.
    bool ClipboardKey(int key, bool control, bool& result);
    // The steps of a left press before the caret is placed: false when the press ends there
    // (`result` the answer); true when it lands in the box, which then has the focus.
    bool BeginPress(CPoint const& point, bool& result);
    // The last step of a left press in the box: a shown menu that was not pressed is hidden.
    void EndPress(CPoint const& point);

private:
    bool m_bLimitInsertion;
};
