#include "Fader.h"

#include "GlobalResourceDescriptor.h"
#include "GlobalResourcePool.h"

CFader::CFader() : CWnd(nullptr) { SetObjectName("CFader"); }

CFader::~CFader()
{
    // The cap is a member: make sure nothing keeps it after the fader has gone.
    m_Cap.SetFocus(false);
}

CStdStr<char> CFader::GetObjectData()
{
    if (m_pParentWnd == nullptr)
        return CStdStr<char>();
    CStdStr<char> desc;
    if (m_nPathType != -1 && m_nParameter != -1)
        desc = DescribeBinding(m_nPathType, m_nPath, m_nParameter,
                               m_nMessageType == enPPCFaderMessage ? enPPCFaderMessage : enPPCRotaryMessage, false);
    return desc + m_pParentWnd->GetObjectName();
}

void CFader::AddFaderMap(CWnd* parent, int x, int y, int length)
{
    CRect rect = m_bHorizontal ? CRect(x, y, x + length, y) : CRect(x, y, x, y + length);
    CStdStr<char> name("fader");
    parent->AddObjectMapRelative(this, rect, name, 0);
}

void CFader::AddBitmapFaderMap(CWnd* parent, int x, int y, int length, int a, int b, int c, int d)
{
    SetFaderBitmapIDs(a, b, c, d);
    AddFaderMap(parent, x, y, length);
}

void CFader::SetFaderBitmapIDs(int a, int b, int c, int d)
{
    if (a == -1 || b == -1 || c == -1 || d == -1)
        return;
    m_bHasBitmap = true;
    m_Cap.LoadButtonImages(a, b, c, d);
    m_Cap.SetButtonAlpha(true);
    m_anCapImageIDs[0] = a, m_anCapImageIDs[1] = b, m_anCapImageIDs[2] = c, m_anCapImageIDs[3] = d;
    m_rcCap = WndImageBounds(a);
}

void CFader::OnPostCreate()
{
    const int L = m_rcWindow.left, T = m_rcWindow.top;
    CRect capRect;
    CStdStr<char> name;
    if (m_bHasBitmap)
    {
        const CRect image = WndImageBounds(m_anCapImageIDs[0]);
        capRect = CRect(L, T, L + image.Width(), T + image.Height());
    }
    else
    {
        capRect = CRect(L + m_rcCap.left, T + m_rcCap.top, m_rcWindow.right + m_rcCap.right, T + m_rcCap.bottom);
        name = "-";
    }
    m_Cap.CreateWindow(this, capRect, name, 0);
    AddToMap(&m_Cap);
    m_Cap.InitialiseFonts();
    m_Cap.OnInitDynamicResources();
    m_Cap.OnPostCreate();
    m_Cap.OnInit();
}

void CFader::OnInit()
{
    if (m_nPosition < m_nLower)
        m_nPosition = m_nLower;
    AdjustWheelFromPosition();
    m_nPosition = PositionFromCap();
}

int CFader::Travel() const
{
    return m_bHorizontal ? m_rcWindow.Width() - m_rcCap.Width() : m_rcWindow.Height() - m_rcCap.Height();
}

// The position that the cap's place stands for; with no travel or no range the position stays.
int CFader::PositionFromCap() const
{
    const int range = m_nUpper - m_nLower;
    const int travel = Travel();
    if (travel <= 0 || range == 0)
        return m_nPosition;
    const CRect& cap = m_Cap.GetWindowRect();
    const int along = m_bHorizontal ? cap.left - m_rcWindow.left : cap.top - m_rcWindow.top;
    return static_cast<int>(double(range) * double(along) / double(travel));
}

bool CFader::UpdateVerticalPositionFromScreen()
{
    m_nPosition = PositionFromCap();
    return true;
}

bool CFader::UpdateHorizontalPositionFromScreen()
{
    m_nPosition = PositionFromCap();
    return true;
}

void CFader::AdjustWheelFromPosition()
{
    const int range = m_nUpper - m_nLower;
    const int travel = Travel();
    // No range: the cap cannot stand for a position, so it stays where it is.
    if (range == 0)
        return;
    const int offset = static_cast<int>(double(m_nPosition) / double(range) * double(travel));
    CRect cap = m_Cap.GetWindowRect();
    if (m_bHorizontal)
    {
        cap.left = m_rcWindow.left + travel - offset;
        cap.right = cap.left + m_rcCap.Width();
        cap.bottom = cap.top + m_rcCap.bottom;
    }
    else
    {
        cap.top = m_rcWindow.top + offset;
        cap.bottom = cap.top + m_rcCap.Height();
        cap.right = cap.left + m_rcCap.right;
    }
    m_Cap.SetWindowPos(cap);
}

void CFader::SetPositionFloat(float f, bool notify)
{
    m_nPosition = static_cast<int>(float(m_nLower) + f * float(m_nUpper - m_nLower));
    AdjustWheelFromPosition();
    if (notify && m_pParentWnd)
        m_pParentWnd->OnNotifyParent(this, enNotifyValueChanged, m_nPosition, 0, 0, 0);
}

void CFader::AdjustPosition(int delta)
{
    m_nPosition += delta;
    if (delta > 0 && m_nPosition > m_nUpper)
        m_nPosition = m_nUpper;
    if (delta <= 0 && m_nPosition < m_nLower)
        m_nPosition = m_nLower;
    AdjustWheelFromPosition();
}

void CFader::OnClickedWheelButton(CPoint const& point)
{
    const CRect& cap = m_Cap.GetWindowRect();
    m_ptGrabOffset = CPoint(point.x - cap.left, point.y - cap.top);
    if (cap.PtInRect(point))
    {
        SetFocus(true);
        g_apLastWndMouseDown.Add(this);
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            pool->SetCursorHidden(true);
    }
    else
    {
        SetFocus(false);
    }
}

void CFader::OnReleaseWheelButton(int)
{
    SetFocus(false);
    m_nPosition = PositionFromCap();
}

bool CFader::OnMouseMove(CPoint const& point)
{
    if (m_Cap.GetButtonState() != CButton::enButtonDown)
        return true;
    CRect cap = m_Cap.GetWindowRect();
    if (m_bHorizontal)
        DragAlongTrack(cap, point, m_ptGrabOffset, true, m_rcCap.Width(), m_rcWindow.left, m_rcWindow.right);
    else
        DragAlongTrack(cap, point, m_ptGrabOffset, false, m_rcCap.Height(), m_rcWindow.top, m_rcWindow.bottom);
    m_Cap.SetWindowPos(cap);
    const int range = m_nUpper - m_nLower;
    // A zero range or a track no longer than its cap cannot map the cap to a value.
    if (range == 0 || Travel() <= 0)
        return true;
    const int position = PositionFromCap();
    if (position != m_nPosition)
    {
        m_nPosition = position;
        if (m_pParentWnd)
            m_pParentWnd->OnNotifyParent(this, enNotifyValueChanged, m_nPosition, 0, 0, 0);
        float value = m_bHorizontal ? float(m_nPosition) / float(range) : m_fScale - float(m_nPosition) / float(range);
        if (value < 0.0f)
            value = 0.0f;
        if (value > m_fScale)
            value = m_fScale;
        SetObjectValue(value);
    }
    return true;
}

bool CFader::OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long, long)
{
    if (sender == &m_Cap)
    {
        if (code == enNotifyPress)
            OnClickedWheelButton(CPoint(int(a), int(b)));
        else if (code == enNotifyRelease)
            OnReleaseWheelButton(0);
    }
    return true;
}

bool CFader::OnUpdateControlWithGlobalData()
{
    float value = 0.0f;
    if (GetObjectValue(value))
    {
        float v = m_fScale - value;
        if (v < 0.0f)
            v = 0.0f;
        if (v > m_fScale)
            v = m_fScale;
        m_nPosition = static_cast<int>(double(m_nLower) + double(m_nUpper - m_nLower) * double(v));
    }
    AdjustWheelFromPosition();
    return CWnd::OnUpdateControlWithGlobalData();
}

void CFader::SetChannelNumber(int channel)
{
    if (m_nPathType != -1 && m_nParameter != -1)
        m_nPath = channel;
}

void CFader::SetWindowPos(CRect const& rect)
{
    CRect cap = m_Cap.GetWindowRect();
    cap.OffsetRect(rect.left - m_rcWindow.left, rect.top - m_rcWindow.top);
    m_Cap.SetWindowPos(cap);
    m_rcWindow = rect;
}

namespace
{
CFader* BuildFader(CWnd* parent, int parentID, CGlobalResourceDescriptor& record, int messageType, bool path,
                   bool range, bool images, int tabCalls)
{
    auto* fader = new CFader();
    fader->SetParentID(parentID);
    const CPoint topLeft = record.GetTopLeft();
    fader->m_nPathType = record.GetPathType();
    fader->m_nParameter = record.GetParameter();
    fader->m_nMessageType = messageType;
    if (path)
        fader->m_nPath = record.GetPath();
    fader->SetResourceID(record.GetResourceID());
    parent->AddDynamicResource(fader);
    if (record.GetFlags() & 1)
        fader->SetHorizontalMode(true);
    const int length = record.GetUpperControlRange() - record.GetLowerControlRange();
    if (range)
        fader->SetRange(record.GetLowerControlRange(), record.GetUpperControlRange());
    if (images)
    {
        const int up = static_cast<int>(record.GetUpBitmapID());
        fader->SetFaderBitmapIDs(up, up, up, up);
    }
    parent->AddControlTabMap(fader);
    fader->AddFaderMap(parent, topLeft.x, topLeft.y, length);
    if (tabCalls > 1)
        parent->AddControlTabMap(fader);
    return fader;
}
}  // namespace

CWnd* SmallFaderControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return BuildFader(parent, parentID, record, enPPCFaderMessage, false, false, false, 1);
}

CWnd* BitmapFaderControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return BuildFader(parent, parentID, record, enPPCFaderMessage, true, true, true, 1);
}

CWnd* BitmapFaderRotaryControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return BuildFader(parent, parentID, record, enPPCRotaryMessage, true, false, true, 2);
}
