#pragma once
// The plain message window with an OK and a Cancel button. It derives from the window base, not
// from CDialog, and has the dialogs' modal and drag handling with its own fields; it can always be
// dragged. How it was last closed is kept in m_nResult (0 OK, 1 Cancel); it tells its parent
// nothing.

#include "BitmapButton.h"
#include "Wnd.h"

class CMessageBox : public CWnd
{
public:
    CMessageBox();
    ~CMessageBox() override;

    void DoModal();
    void OnPostCreate() override;
    void OnClickedOk(CPoint const&) {}
    void OnClickedOkUp(int);
    void OnClickedCancelUp(int);
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    void SetWindowPos(CRect const& rect) override;
    using CWnd::SetWindowPos;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;

    int GetResult() const { return m_nResult; }
    bool IsModal() const { return m_bModal; }
    CBitmapButton& OkButton() { return m_btnOK; }
    CBitmapButton& CancelButton() { return m_btnCancel; }

private:
    int m_nResult = 0;
    CBitmapButton m_btnCancel;
    CBitmapButton m_btnOK;
    bool m_bModal = false;
    bool m_bDragging = false;
    CPoint m_ptDragOffset{0, 0};
    CPoint m_ptLastMouse{0, 0};
};
