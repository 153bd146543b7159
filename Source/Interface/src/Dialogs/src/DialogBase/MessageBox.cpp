#include "MessageBox.h"

#include "DC.h"
#include "Dialog.h"

CMessageBox::CMessageBox() : CWnd(nullptr)
{
    m_bVisible = false;
    SetObjectName("CMessageBox");
}

CMessageBox::~CMessageBox() = default;

void CMessageBox::DoModal()
{
    m_bModal = true;
    SetVisible(true);
}

void CMessageBox::OnPostCreate()
{
    const int w = m_rcWindow.Width();
    const int h = m_rcWindow.Height();
    m_btnOK.AddButtonWithImages(this, w / 2 - 100, h - 50, 6101, 6102, 6101, 6101, 2);
    m_btnCancel.AddButtonWithImages(this, w / 2 + 100, h - 50, 6105, 6106, 6105, 6105, 2);
}

void CMessageBox::OnClickedOkUp(int)
{
    m_nResult = 0;
    SetVisible(false);
    SetFocus(false);
}

void CMessageBox::OnClickedCancelUp(int)
{
    m_nResult = 1;
    SetVisible(false);
    SetFocus(false);
}

bool CMessageBox::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (code != enNotifyRelease)
        return true;
    if (sender == &m_btnOK)
        OnClickedOkUp(0);
    else if (sender == &m_btnCancel)
        OnClickedCancelUp(0);
    return true;
}

void CMessageBox::SetWindowPos(CRect const& rect)
{
    OffsetWindowAndChildren(rect.TopLeft() - m_rcWindow.TopLeft());
    CWnd::SetWindowPos(rect);
}

bool CMessageBox::OnPaint(CDC* dc)
{
    if (dc != nullptr)
    {
        dc->EnableAlphaDrawing();
        if (!m_rcWindow.IsRectEmpty())
        {
            dc->DrawGenericInternalBitmapRect(m_rcWindow, true, 249, 249, 249, 150);
            dc->SetTextColour(0, 0, 0, 255);
            const int middle = m_rcWindow.top + m_rcWindow.Height() / 2;
            dc->DrawTextInRectCentre(CRect(m_rcWindow.left + 5, middle, m_rcWindow.right - 5, middle),
                                     m_strWindowText, false);
        }
        dc->DisableAlphaDrawing();
    }
    return CWnd::OnPaint(dc);
}

bool CMessageBox::OnLButtonDown(CPoint const& point)
{
    return DialogInput::Press(*this, point, m_bModal, m_bDragging, m_ptDragOffset, m_ptLastMouse);
}

bool CMessageBox::OnMouseMove(CPoint const& point)
{
    return DialogInput::Move(*this, point, m_bModal, m_bDragging, true, m_ptDragOffset, m_ptLastMouse);
}

bool CMessageBox::OnLButtonUp(CPoint const& point)
{
    if (DialogInput::Release(*this, point, m_bDragging, m_btnOK))
    {
        m_bModal = false;
        SetVisible(false);
    }
    return !m_bModal;
}
