#pragma once
// The base window of every dialog: a child window kept hidden until its owner raises it over the
// 1024 x 768 console screen. It is placed centred below the status bar, shown modal (it then takes
// every left press, release and move, inside it or not) or modeless, dragged by its background
// when movement is allowed, painted on the standard panel, and may carry a built-in OK button
// whose release closes it. Raising never blocks: the owner hears the answer later through the
// dialog's notification.
//
// Handlers answer true when they did NOT consume the event and false when they did.

#include "Button.h"
#include "Wnd.h"

class CTextBox;
class CMultiLineTextBox;

class CDialog : public CWnd
{
public:
    CDialog();
    ~CDialog() override;

    void SetAllowDialogMovement(bool allow) { m_bAllowDialogMovement = allow; }
    // Creates the dialog as a child of `parent` (in its child map) and runs its start-up: fonts,
    // layout records, its controls (those of layout `layout`, or its own OnPostCreate when
    // `layout` is negative), then OnInit.
    void CreateAsChildOf(CWnd* parent, CRect const& rect, char const* text, long id, int layout);
    // Marks the dialog modal and shows it; the owner then gives it the focus.
    void DoModal();
    void DoModeless() {}
    // Centres the dialog on the console screen (each axis only where it fits), then places it
    // through SetWindowPos, so the top limit applies in every case.
    void CentreDialog();
    // Centres with a vertical offset; does nothing at all when the dialog does not fit.
    void CentreDialogWithOffset(int offset);

    void SetFocus(bool focus) override { CWnd::SetFocus(focus); }
    void OnPostCreate() override {}
    // Keeps the top edge at or below the status bar and moves the children with the dialog.
    void SetWindowPos(CRect const& rect) override;
    using CWnd::SetWindowPos;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }

    // Where a channel of a path type keeps its two name parts (string parameters) and its colour
    // (integer parameter); false with all three -1 for a path type without a channel name.
    static bool GetNameColourPrefixParameters(int pathType, int& nameParameter1, int& nameParameter2,
                                              int& colourParameter);
    // Fills text boxes 109 and 110 with the channel's two name parts, binds them to those parts and
    // gives both the channel colour as background. Nothing when either box is missing or path is -1.
    void AdjustNameFontAndColour(int pathType, int path, int nameParameter1, int nameParameter2, int colourParameter,
                                 bool mediumFont);

    // Text look of the child text box (CTextBox or CMultiLineTextBox) with that resource id; a
    // maximum length of -1 leaves the box's own.
    template <typename T>
    void SetControlTextAttributes(int resourceID, int fontSizeIndex, bool bold, bool italic,
                                  unsigned long const& textColour, bool drawBackground, int maxLength, bool);
    // The text of the child text box with that resource id; the string is left alone without one.
    template <typename T>
    void GetControlText(int resourceID, CStdStr<char>& text);

    bool IsModal() const { return m_bModal; }
    bool IsDragging() const { return m_bDragging; }
    int GetMinTop() const { return m_nMinTop; }

protected:
    // The move handling shared by the dialogs that can always be dragged (dragAlways) and by the
    // base (dragging only when movement is allowed).
    bool MouseMoveWithDrag(CPoint const& point, bool dragAlways);

    int m_nMinTop;
    bool m_bDragging = false;
    bool m_bAllowDialogMovement = false;
    CGenericBitmapButton m_btnOK;
    bool m_bModal = false;
    CPoint m_ptDragOffset{0, 0};
    CPoint m_ptLastMouse{0, 0};
    // Free for derived dialogs; the base never writes it after construction.
    CPoint m_ptMousePos{0, 0};
};

namespace DialogInput
{
// The left press of a dialog-like window: outside it, taken only when modal; inside, offered to
// the children topmost first, and a press no child took starts a drag.
bool Press(CWnd& wnd, CPoint const& point, bool modal, bool& dragging, CPoint& dragOffset, CPoint& lastMouse);
// The move: while dragging (and allowed to), the window follows the pointer through its virtual
// SetWindowPos and the move is taken; otherwise the children see it and the answer is !modal.
bool Move(CWnd& wnd, CPoint const& point, bool modal, bool dragging, bool allowMove, CPoint const& dragOffset,
          CPoint& lastMouse);
// The release: the drag ends, the children see it; true when the OK button went from pressed to up.
bool Release(CWnd& wnd, CPoint const& point, bool& dragging, CButton const& okButton);
}  // namespace DialogInput
