#include "ValueControls.h"

#include "ControlLaws.h"
#include "DC.h"
#include "DeferredLogger.h"
#include "GlobalData.h"
#include "GlobalResourceDescriptor.h"
#include "ImageListDisplays.h"

#include <cmath>
#include <mutex>

using ctlsupport::ElapsedSeconds;
using ctlsupport::Notify;

// ---- spinner ----

CSpinner::CSpinner() : m_tvLastClick(WndNow()) { SetObjectName("CSpinner"); }

void CSpinner::SetImageIDs(const int (&ids)[8])
{
    for (int i = 0; i < 8; ++i)
        m_anImageIDs[i] = ids[i];
}

void CSpinner::OnPostCreate()
{
    const int L = m_rcWindow.left, T = m_rcWindow.top;
    const CRect up = WndImageBounds(m_anImageIDs[0]);
    const CRect down = WndImageBounds(m_anImageIDs[4]);
    CStdStr<char> none;
    auto build = [this, &none](CBitmapButton& button, const CRect& rect) {
        button.CreateWindow(this, rect, none, 0);
        AddToMap(&button);
        button.InitialiseFonts();
        button.OnInitDynamicResources();
        button.OnPostCreate();
        button.OnInit();
    };
    build(m_UpButton, CRect(L, T, L + up.Width(), T + up.Height()));
    const int h = down.Height();
    build(m_DownButton, CRect(L, T + h, L + down.Width(), T + 2 * h));
}

void CSpinner::OnInit()
{
    m_UpButton.SetVisible(true);
    m_DownButton.SetVisible(true);
    m_UpButton.LoadButtonImages(m_anImageIDs[0], m_anImageIDs[1], m_anImageIDs[2], m_anImageIDs[3]);
    m_DownButton.LoadButtonImages(m_anImageIDs[4], m_anImageIDs[5], m_anImageIDs[6], m_anImageIDs[7]);
}

void CSpinner::SetWindowPos(CRect const& rect)
{
    OffsetWindowAndChildren(CPoint(rect.left - m_rcWindow.left, rect.top - m_rcWindow.top));
    CWnd::SetWindowPos(rect);
}

bool CSpinner::OnNotifyParent(CWnd* child, unsigned code, long, long, long, long)
{
    const bool up = child == &m_UpButton;
    if (!up && child != &m_DownButton)
        return true;
    bool& held = up ? m_bUpHeld : m_bDownHeld;
    if (code == enNotifyPress)
    {
        m_tvLastClick = WndNow();
        held = true;
        Notify(this, enNotifyValueChanged, up ? 1 : 0, 1);
    }
    else if (code == enNotifyRelease)
        held = false;
    return true;
}

bool CSpinner::OnLButtonUp(CPoint const& point)
{
    m_bUpHeld = m_bDownHeld = false;
    return CWnd::OnLButtonUp(point);
}

bool CSpinner::OnPaint(CDC* dc)
{
    const bool mouseDown = CGlobalDataSingleton::Instance().m_bMouseButtonDown;
    if (mouseDown && (m_bUpHeld || m_bDownHeld))
    {
        const timeval now = WndNow();
        const double us = double(now.tv_sec - m_tvLastClick.tv_sec) * 1000000.0 +
                          double(now.tv_usec - m_tvLastClick.tv_usec);
        if (us > 500000.0)
            Notify(this, enNotifyValueChanged, m_bDownHeld ? 0 : 1, 1);
    }
    return CWnd::OnPaint(dc);
}

namespace
{
CSpinner* CreateSpinner(CWnd* parent, int parentID, CGlobalResourceDescriptor& record, const int (&ids)[8])
{
    auto* spinner = new CSpinner();
    spinner->SetParentID(parentID);
    spinner->SetResourceID(record.GetResourceID());
    parent->AddDynamicResource(spinner);
    spinner->SetImageIDs(ids);
    const CPoint topLeft = record.GetTopLeft();
    CRect rect(topLeft.x, topLeft.y, topLeft.x, topLeft.y);
    CStdStr<char> none;
    parent->AddObjectMapRelative(spinner, rect, none, 0);
    parent->AddControlTabMap(spinner);
    return spinner;
}
}  // namespace

CWnd* SpinnerControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    static const int ids[8] = {5965, 5967, 5965, 5965, 5966, 5968, 134, 134};
    return CreateSpinner(parent, parentID, record, ids);
}

CWnd* SpinnerControlCreatorWithIMG::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    // Image words 4-8 follow the record's up, down and highlight images.
    const int ids[8] = {int(record.GetUpBitmapID()), int(record.GetDownBitmapID()),
                        int(record.GetHighLightBitmapID()), record.m_nUpButtonFourthBitmapID,
                        record.m_nDownButtonUpBitmapID, record.m_nDownButtonDownBitmapID,
                        record.m_nDownButtonHighLightBitmapID, record.m_nDownButtonFourthBitmapID};
    return CreateSpinner(parent, parentID, record, ids);
}

// ---- float button ----

CFloatButtonControl::CFloatButtonControl() : m_tvLastTap(WndNow()) { SetObjectName("CFloatButtonControl"); }

void CFloatButtonControl::Write(float value)
{
    if (std::isfinite(value))
        SetObjectValue(value);
}

bool CFloatButtonControl::OnUpdateControlWithGlobalData()
{
    float value = 0.f;
    if (!m_bTapTempo && GetObjectValue(value))
    {
        const int n = m_images.GetSize();
        const double scaled = double(n) * double(value);
        int frame = std::isfinite(scaled) ? (scaled >= 2147483647.0 ? 2147483647 : int(scaled)) : 0;
        if (frame < 0)
            frame = 0;
        if (frame >= n)
            frame = n - 1;
        m_nCurrentFrame = frame < 0 ? 0 : frame;
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CFloatButtonControl::OnLButtonDown(CPoint const& point)
{
    if (!m_rcWindow.PtInRect(point))
        return true;
    m_bPressed = true;
    const int n = m_images.GetSize();
    if (n > 0)
    {
        if (m_bTapTempo)
        {
            if (m_nCurrentFrame < n - 1)
                m_nCurrentFrame = 1;
            const timeval now = WndNow();
            const double dt = ElapsedSeconds(m_tvLastTap, now);
            if (CDeferredLogger* logger = GetLogger())
                logger->LogMessage(1, 0, "Tap Tempo %fms", dt * 1000.0);
            if (dt < 1.0)
                Write(float(dt));
            m_tvLastTap = now;
        }
        else
        {
            m_nCurrentFrame = m_nCurrentFrame + 1 >= n ? 0 : m_nCurrentFrame + 1;
            // A one-frame list has no steps: it stays at 0.
            Write(n > 1 ? float(m_nCurrentFrame) * (1.f / float(n - 1)) : 0.f);
        }
    }
    Notify(this, enNotifyPress, point.x, point.y);
    return false;
}

bool CFloatButtonControl::OnLButtonUp(CPoint const& point)
{
    if (!m_bPressed)
        return true;
    if (m_bTapTempo)
    {
        m_nCurrentFrame = 0;
        m_bPressed = false;
        Write(0.f);
        Notify(this, enNotifyRelease, point.x, point.y);
        return false;
    }
    const bool inside = m_rcWindow.PtInRect(point);
    m_bPressed = false;
    if (m_bMomentary)
    {
        m_nCurrentFrame = 0;
        Write(0.f);
    }
    if (!inside)
        return true;
    Notify(this, enNotifyRelease, point.x, point.y);
    return false;
}

bool CFloatButtonControl::OnPaint(CDC* dc)
{
    if (dc == nullptr || m_images.GetSize() < 2)
        return true;
    int frame = -1;
    if (m_bPressed && !m_bDrawnOnState)
        frame = 1;
    else if (!m_bPressed && !m_bDrawnOffState)
        frame = 0;
    if (frame >= 0)
        if (DFBImage* image = m_images.GetImage(frame))
            dc->AlphaBlend(image, m_rcWindow.left, m_rcWindow.top);
    return true;
}

CWnd* FloatButtonControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* button = new CFloatButtonControl();
    button->SetParentID(parentID);
    button->m_nPathType = record.GetPathType();
    button->m_nParameter = record.GetParameter();
    button->m_nMessageType = enPPCRotaryMessage;
    button->SetResourceID(record.GetResourceID());
    CImageHelper images;
    record.GetImageList(images);
    if (!AttachImageListControl(button, parent, record, images))
        return nullptr;
    const uint32_t flags = static_cast<uint32_t>(record.GetFlags());
    button->SetDrawnOffState((flags >> 15) & 1u);
    button->SetDrawnOnState((flags >> 17) & 1u);
    button->SetMomentary((flags >> 27) & 1u);
    button->m_bTapTempo = (flags >> 2) & 1u;
    parent->AddControlTabMap(button);
    return button;
}

// ---- level indicator ----

CFloatComparisonControl::CFloatComparisonControl() { SetObjectName("CFloatComparisonControl"); }

bool CFloatComparisonControl::OnUpdateControlWithGlobalData()
{
    float value = 0.f;
    if (GetObjectValue(value))
    {
        const float level = CControlLaws::FaderPosToLevel(value, false);
        if (m_bActive && level < -80.f)
            m_bActive = false;
        if (!m_bActive && level > -70.f)
            m_bActive = true;
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CFloatComparisonControl::OnPaint(CDC* dc)
{
    if (dc && m_nUpBitmapID != -1 && m_nDownBitmapID != -1 && m_bActive)
        if (DFBImage* image = WndImage(m_nDownBitmapID))
            dc->Blit(image, m_rcWindow.left, m_rcWindow.top);
    return true;
}

CWnd* FloatComparisonControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* light = new CFloatComparisonControl();
    light->SetParentID(parentID);
    light->SetResourceID(record.GetResourceID());
    light->m_nPath = record.GetPath();
    light->m_nPathType = record.GetPathType();
    light->m_nParameter = record.GetParameter();
    light->m_nMessageType = enPPCFaderMessage;
    parent->AddDynamicResource(light);
    light->SetUpBitmapID(int(record.GetUpBitmapID()));
    light->SetDownBitmapID(int(record.GetDownBitmapID()));
    CRect rect(record.GetTopLeft(), CPoint(34, 96));
    CStdStr<char> none;
    parent->AddObjectMapRelative(light, rect, none, 0);
    parent->AddControlTabMap(light);
    return light;
}

// ---- colour picker ----

namespace
{
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16) | 0xFF000000u; }
constexpr int kPaletteSize = 87;
constexpr int kCell = 20;
}  // namespace

const uint32_t CColourPicker::st_aclr[5][8] = {
    {Rgb(255, 0, 0), Rgb(255, 200, 0), Rgb(255, 255, 0), Rgb(0, 185, 0), Rgb(0, 51, 102), Rgb(0, 10, 128),
     Rgb(51, 51, 153), Rgb(51, 51, 51)},
    {Rgb(0, 0, 255), Rgb(0, 200, 255), Rgb(255, 0, 200), Rgb(150, 0, 150), Rgb(0, 128, 128), Rgb(0, 10, 255),
     Rgb(102, 102, 153), Rgb(128, 128, 128)},
    {Rgb(50, 120, 0), Rgb(0, 120, 120), Rgb(255, 200, 150), Rgb(255, 255, 200), Rgb(51, 204, 204), Rgb(51, 102, 255),
     Rgb(128, 0, 128), Rgb(153, 153, 153)},
    {Rgb(0, 0, 0), Rgb(100, 255, 200), Rgb(150, 150, 255), Rgb(255, 255, 255), Rgb(0, 255, 255), Rgb(0, 204, 255),
     Rgb(153, 51, 102), Rgb(192, 192, 192)},
    {Rgb(0, 0, 0), Rgb(100, 255, 200), Rgb(150, 150, 255), Rgb(255, 255, 255), Rgb(204, 255, 255),
     Rgb(153, 204, 255), Rgb(204, 153, 255), Rgb(255, 255, 255)}};

CColourPicker::CColourPicker() { SetObjectName("CColourPicker"); }

uint32_t CColourPicker::GetCurrentColour() const
{
    if (m_nSelectedRow >= 0 && m_nSelectedRow <= 4 && m_nSelectedColumn >= 0 && m_nSelectedColumn <= 7)
        return st_aclr[m_nSelectedRow][m_nSelectedColumn];
    return 0xff0000ffu;
}

void CColourPicker::SetFocus(bool focus)
{
    m_bClosed = !focus;
    CWnd::SetFocus(focus);
}

void CColourPicker::OnPostCreate() { m_RollUpButton.AddButtonWithImages(this, 0, 0, 928, 929, 928, 928, 0); }

void CColourPicker::SetWindowPos(CRect const& rect)
{
    OffsetWindowAndChildren(CPoint(rect.left - m_rcWindow.left, rect.top - m_rcWindow.top));
    CWnd::SetWindowPos(rect);
}

void CColourPicker::EnableHasShowColourSelection(bool show)
{
    m_bShowSelection = show;
    const CRect& w = m_rcWindow;
    if (show)
        m_RollUpButton.SetWindowPos(CRect(w.right - 20, w.top, w.right, w.top + m_nButtonHeight + 1));
    else
        m_RollUpButton.SetWindowPos(CRect(w.left, w.top, w.right, w.top + m_nButtonHeight + 1));
}

void CColourPicker::OnClickedRollUpButton(CPoint const&) { SetFocus(m_bClosed); }

bool CColourPicker::OnNotifyParent(CWnd* child, unsigned code, long, long, long, long)
{
    if (child == &m_RollUpButton && code == enNotifyPress)
        OnClickedRollUpButton(CPoint(0, 0));
    return true;
}

CRect CColourPicker::PaletteRect() const
{
    CRect p(m_rcWindow.left, m_rcWindow.bottom, m_rcWindow.left + kPaletteSize, m_rcWindow.bottom + kPaletteSize);
    if (p.right > 1024)
        p.OffsetRect(1024 - p.right, 0);
    if (p.bottom > 768)
        p.OffsetRect(0, 768 - p.bottom);
    return p;
}

bool CColourPicker::CellAt(const CPoint& point, int& row, int& column) const
{
    const CRect p = PaletteRect();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
        {
            const int x = p.left + 3 + kCell * j, y = p.top + 3 + kCell * i;
            if (CRect(x, y, x + kCell, y + kCell).PtInRect(point))
            {
                row = i;
                column = j;
                return true;
            }
        }
    return false;
}

bool CColourPicker::OnLButtonDown(CPoint const& point)
{
    if (m_bClosed)
        return CWnd::OnLButtonDown(point);
    int row = 0, column = 0;
    if (CellAt(point, row, column))
    {
        m_nSelectedRow = row;
        m_nSelectedColumn = column;
        SetFocus(false);
        SetObjectValue(static_cast<int>(st_aclr[row][column]));
        Notify(this, enNotifyItemChosen, row, column);
        return false;
    }
    if (PaletteRect().PtInRect(point))
        return false;
    SetFocus(false);
    return CWnd::OnLButtonDown(point);
}

bool CColourPicker::OnMouseMove(CPoint const& point)
{
    m_ptMouse = point;
    int row = 0, column = 0;
    if (!m_bClosed && CellAt(point, row, column))
    {
        m_nHoverRow = row;
        m_nHoverColumn = column;
        return false;
    }
    m_nHoverRow = m_nHoverColumn = -1;
    return CWnd::OnMouseMove(point);
}

bool CColourPicker::OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers)
{
    if (!GetHighLight() || !GotFocus())
        return CWnd::OnKeyDown(key, modifiers);
    if (key == 8 || key == 13)
        SetFocus(false);
    return false;
}

bool CColourPicker::OnPaint(CDC* dc)
{
    if (dc && m_bShowSelection)
    {
        CRect swatch(m_rcWindow.left, m_rcWindow.top, m_rcWindow.right - 20, m_rcWindow.bottom);
        if (swatch.right > 1024)
            swatch.OffsetRect(1024 - swatch.right, 0);
        if (swatch.bottom > 768)
            swatch.OffsetRect(0, 768 - swatch.bottom);
        dc->DrawRect(swatch, 255, 255, 255, 255);
        swatch.DeflateRect(1, 1);
        dc->FillSolidRect(swatch, 172, 168, 153, 255);
        swatch.DeflateRect(2, 2);
        const uint32_t c = GetCurrentColour();
        dc->FillSolidRect(swatch, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, (c >> 24) & 0xFF);
    }
    const bool result = CWnd::OnPaint(dc);
    if (dc == nullptr)
        return result;
    if (!m_bClosed)
    {
        const CRect p = PaletteRect();
        if (DFBImage* palette = WndImage(934))
            dc->Blit(palette, p.left, p.top);
        if (m_nHoverRow >= 0 && m_nHoverColumn >= 0)
        {
            const int x = p.left + 2 + 21 * m_nHoverColumn, y = p.top + 2 + 21 * m_nHoverRow;
            dc->DrawRect(CRect(x, y, x + 20, y + 20), 49, 106, 197, 255);
        }
    }
    if (m_bShowSelection)
        dc->DrawRect(m_rcWindow, 0, 0, 0, 255);
    if (GetHighLight())
    {
        CRect frame = m_rcWindow;
        frame.InflateRect(2, 2);
        dc->DrawRect(frame, 204, 153, 255, 255);
        frame.DeflateRect(1, 1);
        dc->DrawRect(frame, 204, 153, 255, 255);
    }
    return result;
}

CWnd* ColourPickCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* picker = new CColourPicker();
    picker->SetParentID(parentID);
    picker->m_nPathType = record.GetPathType();
    picker->m_nParameter = record.GetParameter();
    picker->m_nPath = record.GetPath();
    picker->m_nMessageType = enPPCIntegerMessage;
    picker->SetResourceID(record.GetResourceID());
    parent->AddDynamicResource(picker);
    const CPoint topLeft = record.GetTopLeft();
    CRect rect(topLeft.x, topLeft.y, topLeft.x + 20, topLeft.y + 20);
    CStdStr<char> text("yu");
    parent->AddObjectMapRelative(picker, rect, text, 0);
    parent->AddControlTabMap(picker);
    return picker;
}

// ---- scrolling chart ----

CChartControl::CChartControl() : m_tvLastScroll(WndNow()) { SetObjectName("CChartControl"); }

CChartControl::~CChartControl()
{
    std::lock_guard<CMutex> hold(m_Lock);
    delete[] m_pnSamples;
    m_pnSamples = nullptr;
}

void CChartControl::SetupAxes()
{
    m_ptOrigin = CPoint(m_rcWindow.left + 2, m_rcWindow.bottom - 2);
    m_ptAxisTop = CPoint(m_rcWindow.left + 2, m_rcWindow.top + 2);
    m_ptAxisEnd = CPoint(m_rcWindow.right - 2, m_rcWindow.bottom - 2);
}

void CChartControl::LocalInitialise()
{
    if (m_bAllocated)
        return;
    SetupAxes();
    const int count = (m_ptAxisEnd.x - m_ptAxisTop.x) / 2;
    m_uCount = count > 0 ? unsigned(count) : 0u;
    m_pnSamples = new int[m_uCount > 0 ? m_uCount : 1]();
    m_bAllocated = true;
}

void CChartControl::AddPoint(int value)
{
    if (m_pnSamples && m_uCount > 0)
        m_pnSamples[m_uCount - 1] = value;
}

void CChartControl::Scroll()
{
    if (m_pnSamples == nullptr || m_uCount < 2)
        return;
    for (unsigned i = 1; i < m_uCount; ++i)
        m_pnSamples[i - 1] = m_pnSamples[i];
    m_pnSamples[m_uCount - 1] = 0;
}

bool CChartControl::OnUpdateControlWithGlobalData()
{
    const timeval now = WndNow();
    long seconds = long(now.tv_sec - m_tvLastScroll.tv_sec);
    long micro = long(now.tv_usec - m_tvLastScroll.tv_usec);
    if (micro < 0)
    {
        micro += 1000000;
        --seconds;
    }
    const bool secondsDue = seconds > long(m_tvInterval.tv_sec) || m_tvInterval.tv_sec == 0;
    const bool microDue = micro > long(m_tvInterval.tv_usec) || m_tvInterval.tv_usec == 0;
    if (secondsDue && microDue)
    {
        Scroll();
        m_tvLastScroll = now;
    }
    return true;
}

bool CChartControl::OnPaint(CDC* dc)
{
    SetupAxes();
    LocalInitialise();
    DrawChartBackground(dc);
    DrawChartData(dc);
    return true;
}

void CChartControl::DrawChartBackground(CDC* dc)
{
    if (dc == nullptr)
        return;
    const uint32_t bg = m_ulBackgroundColour, ax = m_ulAxisColour;
    const unsigned char r = ax & 0xFF, g = (ax >> 8) & 0xFF, b = (ax >> 16) & 0xFF, a = (ax >> 24) & 0xFF;
    dc->DrawAlphaLitSolidRect(m_rcWindow, bg & 0xFF, (bg >> 8) & 0xFF, (bg >> 16) & 0xFF, (bg >> 24) & 0xFF);
    dc->Drawline(m_ptOrigin, m_ptAxisTop, r, g, b, a);
    const int H = m_ptAxisEnd.y - m_ptAxisTop.y;
    CPoint from = m_ptOrigin, to = m_ptAxisEnd;
    for (int counter = 0; H > 0 && counter < H; counter += H / 4 + 1)
    {
        dc->Drawline(from, to, r, g, b, 50);
        from.y -= H / 4;
        to.y -= H / 4;
    }
    dc->Drawline(m_ptOrigin, m_ptAxisEnd, r, g, b, a);
    dc->Drawline(m_ptAxisTop, CPoint(m_ptAxisEnd.x, m_ptAxisTop.y), r, g, b, 0);
}

void CChartControl::DrawChartData(CDC* dc)
{
    if (dc == nullptr || m_pnSamples == nullptr || m_uCount == 0)
        return;
    const int tallest = m_ptOrigin.y - m_ptAxisTop.y;
    for (unsigned i = 0; i < m_uCount; ++i)
    {
        const CPoint base(m_ptOrigin.x + 2 * int(i), m_ptOrigin.y - 1);
        const int height = m_pnSamples[i] < tallest ? m_pnSamples[i] : tallest;
        if (height <= 0)
            continue;
        DrawChartLine(dc, base, height);
        DrawChartLine(dc, CPoint(base.x + 1, base.y), height);
    }
}

void CChartControl::DrawChartLine(CDC* dc, CPoint const& point, int height)
{
    if (dc == nullptr)
        return;
    const int red = m_ulBarColour & 0xFF, green = (m_ulBarColour >> 8) & 0xFF, blue = (m_ulBarColour >> 16) & 0xFF;
    const int alpha = (m_ulBarColour >> 24) & 0xFF;
    CPoint p = point;
    for (int i = 1; i < height; ++i)
    {
        dc->Drawline(p, CPoint(p.x, p.y - 1), static_cast<unsigned char>(red),
                     static_cast<unsigned char>((green - i) % 255), static_cast<unsigned char>((blue + i) % 255),
                     static_cast<unsigned char>(alpha));
        p.y -= 1;
    }
}

CWnd* ChartControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* chart = new CChartControl();
    chart->SetParentID(parentID);
    chart->SetResourceID(record.GetResourceID());
    parent->AddDynamicResource(chart);
    CRect rect(record.GetTopLeft(), record.GetRightBottom());
    CStdStr<char> none;
    parent->AddObjectMapRelative(chart, rect, none, 0);
    parent->AddControlTabMap(chart);
    return chart;
}
