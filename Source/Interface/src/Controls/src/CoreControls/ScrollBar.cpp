#include "ScrollBar.h"

#include "DC.h"

CScrollBar::CScrollBar() : CWnd(nullptr), m_tvLastClick(WndNow()) { SetObjectName("CScrollBar"); }

CScrollBar::~CScrollBar()
{
    m_WheelButton.SetFocus(false);
    m_DownButton.SetFocus(false);
    m_UpButton.SetFocus(false);
}

void CScrollBar::CreateButton(CBitmapButton& button, CRect const& rect, const char* name)
{
    button.CreateWindow(this, rect, CStdStr<char>(name), 0);
    AddToMap(&button);
    button.InitialiseFonts();
    button.OnInitDynamicResources();
    button.OnPostCreate();
    button.OnInit();
}

void CScrollBar::OnPostCreate()
{
    const int L = m_rcWindow.left, T = m_rcWindow.top, R = m_rcWindow.right, B = m_rcWindow.bottom;
    if (m_bHorizontal)
    {
        CreateButton(m_UpButton, CRect(L, T, L + 20, B), "^");
        CreateButton(m_DownButton, CRect(R - 20, T, R, B), "V");
        const int x = m_UpButton.GetWindowRect().right;
        CreateButton(m_WheelButton, CRect(x, T, x + 20, B), "-");
    }
    else
    {
        CreateButton(m_UpButton, CRect(L, T, R, T + 20), "^");
        CreateButton(m_DownButton, CRect(L, B - 20, R, B), "V");
        const int y = m_UpButton.GetWindowRect().bottom;
        CreateButton(m_WheelButton, CRect(L, y, R, y + 20), "-");
    }
}

void CScrollBar::OnInit()
{
    m_UpButton.SetVisible(true);
    m_DownButton.SetVisible(true);
    AdjustPosition(0);
}

int CScrollBar::Travel() const
{
    return Length(m_rcWindow) - Length(m_DownButton.GetWindowRect()) - Length(m_UpButton.GetWindowRect()) -
           Length(m_WheelButton.GetWindowRect());
}

void CScrollBar::PlaceThumb()
{
    const int range = m_nMax - m_nMin;
    // A bar with no range keeps its thumb where it is (no division by zero).
    if (range == 0)
        return;
    const int travel = Travel();
    const int offset = static_cast<int>(double(m_nPosition) / double(range) * double(travel));
    const CRect& up = m_UpButton.GetWindowRect();
    const int t = Length(m_WheelButton.GetWindowRect());
    if (m_bHorizontal)
        m_WheelButton.SetWindowPos(CRect(up.right + offset, m_rcWindow.top, up.right + offset + t, m_rcWindow.bottom));
    else
        m_WheelButton.SetWindowPos(
            CRect(m_rcWindow.left + 1, up.bottom + offset, m_rcWindow.right, up.bottom + offset + t));
}

void CScrollBar::SetPosition(int position)
{
    m_nPosition = position;
    PlaceThumb();
}

void CScrollBar::AdjustPosition(int delta)
{
    if (delta > 0)
    {
        m_nPosition += delta;
        if (m_nPosition > m_nMax)
            m_nPosition = m_nMax;
    }
    else if (delta < 0)
    {
        m_nPosition += delta;
        if (m_nPosition < m_nMin)
            m_nPosition = m_nMin;
    }
    PlaceThumb();
}

void CScrollBar::UpdatePositionFromScreen()
{
    const int travel = Travel();
    // No free track: the thumb's place cannot stand for a position, which stays.
    if (travel <= 0)
        return;
    const int range = m_nMax - m_nMin;
    const CRect& thumb = m_WheelButton.GetWindowRect();
    const CRect& up = m_UpButton.GetWindowRect();
    const int along = m_bHorizontal ? thumb.left - up.right : thumb.top - up.bottom;
    m_nPosition = static_cast<int>(double(range) * double(along) / double(travel));
}

void CScrollBar::NotifyPosition()
{
    if (m_pParentWnd)
        m_pParentWnd->OnNotifyParent(this, enNotifyValueChanged, m_nPosition, 0, 0, 0);
}

void CScrollBar::OnClickedUpButton(CPoint const&)
{
    m_tvLastClick = WndNow();
    m_bUpHeld = true;
    AdjustPosition(-m_nScrollIncrement);
    NotifyPosition();
}

void CScrollBar::OnClickedDownButton(CPoint const&)
{
    m_tvLastClick = WndNow();
    m_bDownHeld = true;
    AdjustPosition(+m_nScrollIncrement);
    NotifyPosition();
}

void CScrollBar::OnClickedWheelButton(CPoint const& point)
{
    const CRect& thumb = m_WheelButton.GetWindowRect();
    m_ptGrabOffset = CPoint(point.x - thumb.left, point.y - thumb.top);
}

bool CScrollBar::OnPaint(CDC* dc)
{
    dc->FillSolidRect(m_rcWindow, 127, 127, 127, 255);
    AutoRepeat();
    return CWnd::OnPaint(dc);
}

void CScrollBar::AutoRepeat()
{
    if ((m_bUpHeld || m_bDownHeld) && WndElapsedMicroseconds(m_tvLastClick, WndNow()) > 500000.0)
    {
        AdjustPosition(m_bDownHeld ? m_nScrollIncrement : -m_nScrollIncrement);
        NotifyPosition();
    }
}

bool CScrollBar::OnMouseMove(CPoint const& point)
{
    if (m_WheelButton.GetButtonState() == CButton::enButtonDown)
    {
        CRect thumb = m_WheelButton.GetWindowRect();
        const CRect& up = m_UpButton.GetWindowRect();
        const CRect& down = m_DownButton.GetWindowRect();
        if (m_bHorizontal)
            DragAlongTrack(thumb, point, m_ptGrabOffset, true, thumb.Width(), up.right, down.left);
        else
            DragAlongTrack(thumb, point, m_ptGrabOffset, false, thumb.Height(), up.bottom, down.top);
        m_WheelButton.SetWindowPos(thumb);
        UpdatePositionFromScreen();
        NotifyPosition();
    }
    // The buttons are not offered the move: a held thumb stays held when the pointer leaves it.
    return true;
}

bool CScrollBar::OnLButtonDown(CPoint const& point)
{
    const CRect& up = m_UpButton.GetWindowRect();
    const CRect& down = m_DownButton.GetWindowRect();
    const CRect& thumb = m_WheelButton.GetWindowRect();
    CRect before, after;
    if (m_bHorizontal)
    {
        before = CRect(up.right, m_rcWindow.top, thumb.left, m_rcWindow.bottom);
        after = CRect(thumb.right, m_rcWindow.top, down.left, m_rcWindow.bottom);
    }
    else
    {
        before = CRect(m_rcWindow.left, up.bottom, m_rcWindow.right, thumb.top);
        after = CRect(m_rcWindow.left, thumb.bottom, m_rcWindow.right, down.top);
    }
    if (before.PtInRect(point))
    {
        AdjustPosition(-m_nPageIncrement);
        NotifyPosition();
    }
    else if (after.PtInRect(point))
    {
        AdjustPosition(+m_nPageIncrement);
        NotifyPosition();
    }
    const bool buttons = CWnd::OnLButtonDown(point);
    return m_rcWindow.PtInRect(point) ? false : buttons;
}

bool CScrollBar::OnLButtonUp(CPoint const& point)
{
    m_bUpHeld = false;
    m_bDownHeld = false;
    return CWnd::OnLButtonUp(point);
}

bool CScrollBar::OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long, long)
{
    if (sender == &m_UpButton)
    {
        if (code == enNotifyPress)
            OnClickedUpButton(CPoint(int(a), int(b)));
        else if (code == enNotifyRelease)
            m_bUpHeld = false;
    }
    else if (sender == &m_DownButton)
    {
        if (code == enNotifyPress)
            OnClickedDownButton(CPoint(int(a), int(b)));
        else if (code == enNotifyRelease)
            m_bDownHeld = false;
    }
    else if (sender == &m_WheelButton)
    {
        if (code == enNotifyPress)
            OnClickedWheelButton(CPoint(int(a), int(b)));
        else if (code == enNotifyRelease)
            UpdatePositionFromScreen();
    }
    return true;
}

void CScrollBar::SetWindowPos(CRect const& rect)
{
    const int dx = rect.left - m_rcWindow.left, dy = rect.top - m_rcWindow.top;
    for (CBitmapButton* b : {&m_UpButton, &m_DownButton, &m_WheelButton})
    {
        CRect r = b->GetWindowRect();
        r.OffsetRect(dx, dy);
        b->SetWindowPos(r);
    }
    m_rcWindow = rect;
}

void CScrollBar::SetWindowPosResize(CRect const& r)
{
    const int u = Length(m_UpButton.GetWindowRect()), d = Length(m_DownButton.GetWindowRect());
    if (m_bHorizontal)
    {
        m_UpButton.SetWindowPos(CRect(r.left, r.top, r.left + u, r.bottom));
        m_DownButton.SetWindowPos(CRect(r.right - d, r.top, r.right, r.bottom));
    }
    else
    {
        m_UpButton.SetWindowPos(CRect(r.left, r.top, r.right, r.top + u));
        m_DownButton.SetWindowPos(CRect(r.left, r.bottom - d, r.right, r.bottom));
    }
    CRect thumb = m_WheelButton.GetWindowRect();
    thumb.OffsetRect(r.left - m_rcWindow.left, r.top - m_rcWindow.top);
    m_WheelButton.SetWindowPos(thumb);
    m_rcWindow = r;
}

CBitmapScrollBar::CBitmapScrollBar() { SetObjectName("CBitmapScrollBar"); }

void CBitmapScrollBar::OnPostCreate()
{
    const int L = m_rcWindow.left, T = m_rcWindow.top, R = m_rcWindow.right, B = m_rcWindow.bottom;
    auto w = [](int id) { return WndImageBounds(id).Width(); };
    auto h = [](int id) { return WndImageBounds(id).Height(); };
    CRect up, down, thumb;
    if (m_bHorizontal)
    {
        up = CRect(L, T, L + w(141), T + h(141));
        down = CRect(R - w(137), T, R, T + h(137));
        thumb = CRect(up.right, T, up.right + w(139), T + h(139));
    }
    else
    {
        up = CRect(L + 1, T, L + 1 + w(131), T + h(131));
        down = CRect(L + 1, B - h(135), L + 1 + w(135), B);
        thumb = CRect(L + 1, up.bottom, L + 1 + w(133), up.bottom + h(133));
    }
    CreateButton(m_UpButton, up, "");
    CreateButton(m_DownButton, down, "");
    CreateButton(m_WheelButton, thumb, "");
}

void CBitmapScrollBar::OnInit()
{
    m_UpButton.SetVisible(true);
    m_DownButton.SetVisible(true);
    AdjustPosition(0);
    if (m_bHorizontal)
    {
        m_UpButton.LoadButtonImages(141, 142, 142, 142);
        m_DownButton.LoadButtonImages(137, 138, 138, 138);
        m_WheelButton.LoadButtonImages(139, 140, 140, 140);
    }
    else
    {
        m_UpButton.LoadButtonImages(131, 132, 131, 131);
        m_DownButton.LoadButtonImages(135, 136, 134, 134);
        m_WheelButton.LoadButtonImages(133, 134, 134, 134);
    }
}

bool CBitmapScrollBar::OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long, long)
{
    const CPoint point{int(a), int(b)};
    if (sender == &m_UpButton)
    {
        if (code == enNotifyPress)
            OnClickedUpButton(point);
        else if (code == enNotifyRelease)
            OnReleaseUpButton(0);
    }
    else if (sender == &m_DownButton)
    {
        if (code == enNotifyPress)
            OnClickedDownButton(point);
        else if (code == enNotifyRelease)
            OnReleaseDownButton(0);
    }
    else if (sender == &m_WheelButton)
    {
        if (code == enNotifyPress)
            OnClickedWheelButton(point);
        else if (code == enNotifyRelease)
            OnReleaseWheelButton(0);
    }
    return true;
}
