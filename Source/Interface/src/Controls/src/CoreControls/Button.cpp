#include "Button.h"

#include "DC.h"

CButton::CButton() : CButton(nullptr) {}

CButton::CButton(CWnd* parent) : CWnd(parent), m_tvLastSwitchOn(WndNow())
{
    SetObjectName("CButton");
}

CStdStr<char> CButton::GetObjectData()
{
    if (m_pParentWnd == nullptr)
        return CStdStr<char>();
    CStdStr<char> text;
    if (m_nParameter != -1 && m_nPathType != -1)
        text = DescribeBinding(m_nPathType, m_nPath, m_nParameter,
                               m_eDataProperties == enDataInteger ? enPPCIntegerMessage : enPPCSwitchMessage, false);
    return text + m_pParentWnd->GetObjectName();
}

bool CButton::OnLButtonDown(CPoint const& point)
{
    if (m_bReadOnly || !m_rcWindow.PtInRect(point))
        return true;
    m_bPressed = true;
    g_apLastWndMouseDown.Add(this);
    if (m_eButtonProperties == enButtonToggle)
    {
        m_eButtonState = m_eButtonState != enButtonDown ? enButtonDown : enButtonUp;
        m_eToggledState = m_eButtonState;
    }
    else
    {
        m_eButtonState = enButtonDown;
    }
    if (m_pParentWnd)
        m_pParentWnd->OnNotifyParent(this, enNotifyPress, point.x, point.y, 0, 0);
    if (m_eDataProperties == enDataInteger)
    {
        int value = 0;
        int next = 0;
        if (GetObjectValue(value))
        {
            if (m_eDataAdjustmentProperties != enDataIncrement)
                next = value > m_nIntegerLow ? value - 1 : m_nIntegerHigh;
            else
                next = value < m_nIntegerHigh ? value + 1 : m_nIntegerLow;
        }
        SetObjectValue(next);
    }
    else
    {
        SetObjectValue(1);
    }
    return false;
}

bool CButton::OnMouseMove(CPoint const& point)
{
    const bool inside = m_rcWindow.PtInRect(point);
    if (m_eButtonProperties == enButtonToggle)
    {
        if (m_bPressed)
            m_eButtonState = inside ? m_eToggledState : enButtonUp;
    }
    else if (m_bPressed)
    {
        m_eButtonState = inside ? enButtonDown : enButtonUp;
    }
    else
    {
        m_eButtonState = inside && !m_bNoHoverState ? enButtonHover : enButtonUp;
    }
    return true;
}

bool CButton::OnLButtonUp(CPoint const& point)
{
    if (m_bReadOnly)
        return true;
    if (m_eButtonProperties == enButtonToggle && m_bPressed && !m_rcWindow.PtInRect(point))
    {
        m_eButtonState = enButtonUp;
        m_bPressed = false;
        if (m_eDataProperties == enDataSwitch)
            SetObjectValue(0);
        return true;
    }
    if (m_eButtonProperties != enButtonToggle)
        m_eButtonState = enButtonUp;
    if (!m_bPressed)
        return true;
    m_bPressed = false;
    if (m_eDataProperties == enDataSwitch)
        SetObjectValue(0);
    if (m_pParentWnd)
        m_pParentWnd->OnNotifyParent(this, enNotifyRelease, point.x, point.y, 0, 0);
    return false;
}

bool CButton::OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers)
{
    if (key == DIKS_RETURN && GetHighLight())
    {
        const CPoint corner = m_rcWindow.TopLeft();
        OnLButtonDown(corner);
        OnLButtonUp(corner);
        return false;
    }
    return CWnd::OnKeyDown(key, modifiers);
}

bool CButton::OnUpdateControlWithGlobalData()
{
    if (m_eDataProperties == enDataInteger)
    {
        int value = 0;
        if (m_bIntegerDiscernsNegatives && GetObjectValue(value))
            m_eButtonState = value == -1 ? enButtonDown : enButtonUp;
    }
    else if (!m_bIgnoreDataValue)
    {
        int value = 0;
        if (GetObjectValue(value))
        {
            const enButtonState old = m_eButtonState;
            m_eButtonState = value != 0 ? enButtonDown : enButtonUp;
            if (old == enButtonUp && m_eButtonState == enButtonDown)
            {
                const timeval now = WndNow();
                if (WndElapsedMicroseconds(m_tvLastSwitchOn, now) > 1000000.0)
                    m_tvLastSwitchOn = now;
            }
        }
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

void CButton::SetChannelNumber(int channel)
{
    if (m_nParameter != -1 && m_nPathType != -1)
        m_nPath = m_bForcePathZero ? 0 : channel;
}

void CButton::SetParterChannelNumber(int channel)
{
    if (m_RotaryPartner.m_nParameter != -1 && m_RotaryPartner.m_nPathType != -1)
        m_RotaryPartner.m_nPath = channel;
}

void CButton::DrawCentredText(CDC* dc, int dx, int dy)
{
    _tFRECT box{}, advance{};
    dc->GetStringBoundingBoxes(m_strWindowText, box, advance);
    const int height = static_cast<int>(box.top - box.bottom);
    const CPoint centre = m_rcWindow.CenterPoint();
    dc->DrawString(m_strWindowText, CPoint(centre.x + dx, centre.y - height / 2 + dy), 2);
}

bool CButton::OnPaint(CDC* dc)
{
    const int L = m_rcWindow.left, T = m_rcWindow.top, R = m_rcWindow.right, B = m_rcWindow.bottom;
    if (GetHighLight())
    {
        CRect outer = m_rcWindow;
        outer.InflateRect(2, 2);
        outer.InflateRect(3, 3);
        dc->FillSolidRect(outer, 0, 255, 0, 255);
    }
    dc->FillSolidRect(m_rcWindow, 212, 208, 200, 255);
    dc->SetTextColour(0, 0, 0, 255);
    switch (m_eButtonState)
    {
    case enButtonUp:
    case enButtonHover:
        dc->Drawline(CPoint(L, B), CPoint(R, B), 0, 0, 0, 255);
        dc->Drawline(CPoint(R, T), CPoint(R, B), 0, 0, 0, 255);
        dc->Drawline(CPoint(L + 1, B - 1), CPoint(R - 1, B - 1), 128, 128, 128, 255);
        dc->Drawline(CPoint(R - 1, T + 1), CPoint(R - 1, B - 1), 128, 128, 128, 255);
        dc->Drawline(CPoint(L, T), CPoint(R - 1, T), 255, 255, 255, 255);
        dc->Drawline(CPoint(L, T), CPoint(L, B - 1), 128, 128, 128, 255);
        if (m_eButtonState == enButtonUp)
        {
            DrawCentredText(dc, 0, 0);
        }
        else
        {
            dc->SetTextColour(255, 0, 0, 255);
            DrawCentredText(dc, 1, 1);
        }
        break;
    case enButtonDown:
        dc->Drawline(CPoint(L, T), CPoint(L, B), 0, 0, 0, 255);
        dc->Drawline(CPoint(L, T), CPoint(R, T), 0, 0, 0, 255);
        dc->Drawline(CPoint(L + 1, T + 1), CPoint(L + 1, B - 1), 128, 128, 128, 255);
        dc->Drawline(CPoint(L + 1, T + 1), CPoint(R - 1, T + 1), 128, 128, 128, 255);
        dc->Drawline(CPoint(L + 1, B), CPoint(R, B), 255, 255, 255, 255);
        dc->Drawline(CPoint(R, B), CPoint(R, T + 1), 128, 128, 128, 255);
        DrawCentredText(dc, 1, 1);
        break;
    default:
        break;
    }
    return true;
}

CGenericBitmapButton::CGenericBitmapButton() : CButton() { SetObjectName("CGenericBitmapButton"); }

bool CGenericBitmapButton::OnPaint(CDC* dc)
{
    dc->SetTextColour(0, 0, 0, 255);
    switch (m_eButtonState)
    {
    case enButtonHover:
        dc->DrawGenericInternalBitmapRect(m_rcWindow, true, 249, 249, 249, 255);
        dc->SetTextColour(255, 0, 0, 255);
        DrawCentredText(dc, 1, 1);
        break;
    case enButtonDown:
        dc->DrawGenericInternalBitmapRect(m_rcWindow, true, 127, 127, 127, 255);
        DrawCentredText(dc, 1, 1);
        break;
    case enButtonUp:
        dc->DrawGenericInternalBitmapRect(m_rcWindow, true, 127, 127, 127, 255);
        dc->SetTextColour(255, 255, 255, 255);
        DrawCentredText(dc, 0, 0);
        break;
    default:
        break;
    }
    return true;
}
