#pragma once
// The multi-line text entry control: UTF-8 text with carriage returns as line breaks, wrapped at
// spaces to the width of the box and drawn top-down (lines that do not fit are not drawn). The
// caret moves, and Backspace and Delete remove, whole UTF-8 characters; positions are byte
// offsets. Typed keys go through the keyboard language's character map. It shares the clipboard,
// the context menu, the focus and parameter-binding behaviour and the notification codes (7, 9)
// of the single-line text box.
//
// The layout is not stored: every paint and every hit-test walks the text again with one line
// breaking rule, so that the lines found by pointing are the lines drawn. Widths are measured on
// the text as it is drawn: a byte that does not start a valid UTF-8 character counts as "?", and
// characters outside ISO-8859-1 as their transliteration.

#include "GenericPPCInterface.h"
#include "Menu.h"
#include "TextEntryShared.h"
#include "Wnd.h"

#include <sys/time.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class CDC;
class IDirectFBFont;
class CGlobalResourceDescriptor;

namespace MultiLineLayout
{
using WidthFn = std::function<int(const std::string&)>;

// The length in bytes of the line at the front of `work` whose prefixes stay narrower than
// `limit`: a line ends before a carriage return (which becomes a space in `work`, when
// `carriageReturns`), else before the last space ahead of the character that reached the limit,
// else after that character. At least one character when `work` is not empty.
int BreakLine(std::string& work, int limit, const WidthFn& width, bool carriageReturns);

// The text converted to ISO-8859-1 with transliteration (chunks of at most 256 output bytes); the
// text unchanged when the converter cannot be opened or refuses the text. The conversion uses a
// fixed character-type locale of its own, so its transliterations do not depend on the process's
// locale, and it leaves the numeric locale alone.
std::string ConvertToLatin1(const std::string& utf8);

// The ends of the characters of the text, up to the first end that a carriage return follows
// (when asked) or the end of the text.
std::vector<size_t> CharacterEnds(const std::string& text, bool stopAtReturn);
// The index of the first end for which `reached` holds (ends.size() when none does); `reached`
// must never turn false again once it held (prefix widths never shrink as a prefix grows).
size_t FirstReached(const std::vector<size_t>& ends, const std::function<bool(size_t)>& reached);

// The text as the renderer is given it: every byte that does not start a valid UTF-8 character
// becomes "?", characters outside ISO-8859-1 become their transliteration, all in UTF-8.
std::string DisplayForm(const std::string& utf8);
}  // namespace MultiLineLayout

class CMultiLineTextBox : public CWnd, public CGenericPPCInterface<ZevGConsoleString>
{
public:
    static constexpr int kKeyMaps = 8;

    CMultiLineTextBox();
    ~CMultiLineTextBox() override;

    void forwardshimSetPath(int path) override { m_nPath = path; }
    void SetFocus(bool focus) override;
    void OnPostCreate() override;
    void OnInit() override;
    void SetWindowText(CStdStr<char> const& text) override;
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
    void SetBackGroundColour(unsigned long const& colour) { m_ulBackGroundColour = colour; }
    void SetReadOnly(bool on) { m_bReadOnly = on; }
    void SetTextCentred(bool on) { m_bTextCentred = on; }
    void SetObscured(bool on) { m_bObscured = on; }
    void SetTransparent(bool on) { m_bTransparent = on; }
    bool IsBoundToParameter() const { return m_nParameter != -1 && m_nPathType != -1; }

    void CreateEnglishMap();
    void CreateRussianMap();
    void CreateJapaneseMap();
    CStdStr<char> LookupMapping(int map, int key) const;

    void InsertText(CStdStr<char> text);
    bool DeleteHighlightedText();
    void CutSelToClipBoard();
    void CopySelToClipBoard();
    void OnSelectedMenuOption(int item);

    // Layout (one line per call; see the class comment).
    void RenderText(CStdStr<char>& work, CRect& rect, int h, int caret, int& lineStart, int lineIndex, CDC* dc,
                    bool emptyText);
    bool ResetCaretFromCurrentSetting(CStdStr<char>& work, CRect& rect, int h, int lineIndex, int& lineStart,
                                      int keepAnchor, CPoint point, bool usePoint);
    int GetSubStringEditPositionFromPoint(CStdStr<char> const& line, CPoint const& point) const;
    // Places the caret on line m_nCaretLine from the point (or the remembered caret x); false when
    // the text has no such line.
    bool LocateCaret(CPoint const& point, bool usePoint, int keepAnchor);
    // The line height of presses and line moves: the height the lines are painted with.
    int HitTestLineHeight() const;
    // The width of the text as drawn in the box's font (0 without a font).
    int TextWidth(const std::string& utf8) const;
    // Lines of the text as painted, for a box of the given width (each as its start and length).
    std::vector<std::pair<int, int>> Lines() const;
    const CStdStr<char>& GetText() const { return m_strText; }
    CMenu& GetContextMenu() { return m_ContextMenu; }

    IDirectFBFont* m_pFont = nullptr;
    std::map<int, CStdStr<char>> m_KeyMaps[kKeyMaps];
    CStdStr<char> m_strText;
    int m_nAnchorPos = 0;
    int m_nCaretPos = 0;
    bool m_bCaretDrawn = false;
    bool m_bObscured = false;
    bool m_bTransparent = true;
    bool m_bMouseSelecting = false;
    bool m_bAutoContrastText = true;
    bool m_bDrawBackGround = true;
    bool m_bTextCentred = false;
    bool m_bReadOnly = false;
    CPoint m_ptLastPress{0, 0};
    int m_nPressLine = 0;
    unsigned long m_ulBackGroundColour = 0xFF000000ul;
    unsigned long m_ulTextColour = 0xFF000000ul;
    bool m_bUseTextColour = false;
    int m_nMaxChars = 1000;
    int m_nCaretLine = 0;
    int m_nCaretX = 0;
    bool m_bSingleLine = false;
    timeval m_tvLastKey{};
    CMenu m_ContextMenu;

    // The caret blink phase of every multi-line box (the frame loop inverts it).
    static bool m_bFlashCaret;

protected:
    void Notify(unsigned code, long a = 0);
    void ReplaceSelection(CStdStr<char> const& text);
    void DeleteRange(int first, int last);
    int WidthLimit() const { return m_rcWindow.Width() - 6; }
    bool CaretShows() const;
    unsigned long TextColour() const;
    unsigned long SelectionColour() const;
};

// Control type 31.
struct MultiLineEditBoxControlCreator
{
    static const int CLASSID = 31;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
