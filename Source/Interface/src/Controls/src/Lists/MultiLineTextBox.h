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

#include "TextEntryShared.h"

#include <sys/time.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class CDC;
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

class CMultiLineTextBox : public CTextEntryBox
{
public:
    static constexpr int kKeyMaps = 8;

    CMultiLineTextBox();

    // The text is kept in m_strText too, always equal to the window text.
    void SetWindowText(CStdStr<char> const& text) override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override;

    void CreateEnglishMap();
    void CreateRussianMap();
    void CreateJapaneseMap();
    CStdStr<char> LookupMapping(int map, int key) const;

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
    // Lines of the text as painted (each as its start and length).
    std::vector<std::pair<int, int>> Lines() const;
    const CStdStr<char>& GetText() const { return m_strText; }

    std::map<int, CStdStr<char>> m_KeyMaps[kKeyMaps];
    CStdStr<char> m_strText;
    bool m_bCaretDrawn = false;
    CPoint m_ptLastPress{0, 0};
    int m_nPressLine = 0;
    int m_nCaretLine = 0;
    int m_nCaretX = 0;
    bool m_bSingleLine = false;
    timeval m_tvLastKey{};

    // The caret blink phase of every multi-line box (the frame loop inverts it).
    static bool m_bFlashCaret;

protected:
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
