#pragma once
// The one-line text entry control: a byte string shown in one of the pool's fonts, with a caret
// and a selection set by mouse and cursor keys, typing of printable ASCII, deletion, and Cut, Copy
// and Paste through a right-button context menu or Control-key shortcuts on the process-wide
// clipboard. A box bound to a string parameter shows the parameter while the user is not editing
// and writes its text back when it loses the focus.
//
// Parents hear of: a press inside the box (1, when asked for), edits (7), focus loss (9, a = 3),
// Return (13) and Tab (16).

#include "TextEntryShared.h"

class CDC;
class CGlobalResourceDescriptor;

class CTextBox : public CTextEntryBox
{
public:
    CTextBox();

    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override;

    void SetClipTextFull(bool on) { m_bClipTextFull = on; }
    void ResetCaret() { m_nAnchorPos = m_nCaretPos; }
    int GetEditPositionFromPoint(CPoint const& point) const;
    void OnMenuClickedUp(int) {}
    // The text as painted: cut at its first carriage return (with "..."), obscured as asterisks.
    CStdStr<char> GetDisplayText() const;

    bool m_bMarked = false;
    bool m_bNotifyOnPress = false;
    bool m_bClipTextFull = false;
    bool m_bFitWithEllipsis = false;

    // The caret blink phase of every text box (the frame loop inverts it; a key press sets it).
    static bool m_bFlashCaret;

protected:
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
