#include "GraphControls.h"

#include "ControlLaws.h"
#include "DC.h"
#include "GlobalResourceDescriptor.h"
#include "RenderGlobals.h"
#include "UTF8StringTable.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

using ctlsupport::Notify;

namespace
{
template <class T>
T Clamp(T v, T lo, T hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// The canvas of a w x h graph, when the interface's canvas holds it.
unsigned char* CanvasFor(CGraphClassInterface& graph, int w, int h, int pixelSize)
{
    if (w <= 0 || h <= 0 || size_t(w) * size_t(h) * size_t(pixelSize) > graph.CanvasBytes())
        return nullptr;
    return graph.Canvas();
}

void Colour(CDC* dc, double r, double g, double b, double a) { dc->AGGChangeRenderColour(r / 255.0, g / 255.0, b / 255.0, a); }

template <class TControl>
TControl* PlaceSizedToImage(TControl* control, CWnd* parent, CGlobalResourceDescriptor& record)
{
    parent->AddDynamicResource(control);
    CStdStr<char> none;
    parent->AddObjectSizeToImage(control, record.GetTopLeft(), int(record.GetUpBitmapID()), none, 0);
    parent->AddControlTabMap(control);
    return control;
}
}  // namespace

// ---- circular slider ----

CCircularSliderControl::CCircularSliderControl() { SetObjectName("CCircularSliderControl"); }

void CCircularSliderControl::OnInit()
{
    m_ptKnobCentre = m_rcWindow.TopLeft();
    AllocateRenderBuffer(1000000);
}

bool CCircularSliderControl::OnUpdateControlWithGlobalData()
{
    m_nPathTypeCopy = m_nPathType;
    m_nPathCopy = m_nPath;
    return CWnd::OnUpdateControlWithGlobalData();
}

int CCircularSliderControl::KindParameter() const
{
    switch (m_nKind)
    {
    case 3323: return 1;
    case 3324:
    case 3325: return 2;
    case 3326: return 5;
    default: return -1;
    }
}

void CCircularSliderControl::SetAngleFromValue() { m_nPosition = int(std::ceil(m_fLastValue * 249.f + 0.5f)); }

void CCircularSliderControl::UpdateMousePointerValue()
{
    m_nPathTypeCopy = m_nPathType;
    m_nPathCopy = m_nPath;
    if (!Active() || m_pStore == nullptr)
        return;
    float value = 0.f;
    m_pStore->GetPPC(enPPCRotaryMessage, enVirtualInternalFX, m_nPathCopy, KindParameter(), value);
    if (value != m_fLastValue || std::isnan(value))
    {
        m_fLastValue = value;
        const float position = std::ceil(value * 249.f + 0.5f);
        m_nPosition = std::isfinite(position) ? int(Clamp(position, -1.f, 250.f)) : 0;
    }
}

bool CCircularSliderControl::HitArea(const CPoint& point) const
{
    const int ox = m_ptOrigin.x, oy = m_ptOrigin.y;
    auto inImage = [&](int id) {
        const CRect b = WndImageBounds(id);
        return CRect(ox, oy, ox + b.Width(), oy + b.Height()).PtInRect(point);
    };
    switch (m_nKind)
    {
    case 3323: return inImage(3323);
    case 3324: return inImage(3324);
    case 3326: return inImage(3327);
    case 3325:
    {
        const CRect b = WndImageBounds(3324);
        const int w = b.Width(), h = b.Height();
        return CRect(ox, oy, ox + w, oy + h / 2 - 10).PtInRect(point) ||
               CRect(ox, oy, ox + w / 5 - 10, oy + h).PtInRect(point) ||
               CRect(ox + 4 * w / 5 + 10, oy, ox + w, oy + h).PtInRect(point);
    }
    default: return false;
    }
}

bool CCircularSliderControl::OnLButtonDown(CPoint const& point)
{
    m_nLastMouseX = point.x;
    if (HitArea(point))
    {
        m_bDragging = true;
        m_nPositionAtPress = m_nPosition;
        g_apLastWndMouseDown.Add(this);
        ctlsupport::HideCursorForDrag();
    }
    UpdateMousePointerValue();
    return CWnd::OnLButtonDown(point);
}

bool CCircularSliderControl::OnMouseMove(CPoint const& point)
{
    if (m_bDragging && Active())
    {
        int next = m_nPosition + (point.x - m_nLastMouseX);
        if (next < 0)
        {
            next = 0;
            m_nLastMouseX = point.x;
            m_nPositionAtPress = 0;
        }
        else if (next >= 250)
        {
            next = 249;
            m_nLastMouseX = point.x;
            m_nPositionAtPress = 249;
        }
        const int old = m_nPosition;
        m_nPosition = next;
        if (next != old)
        {
            m_nLastMouseX = point.x;
            if (m_pStore)
                m_pStore->SetPPC(enPPCRotaryMessage, enVirtualInternalFX, m_nPath, KindParameter(),
                                 float(double(next) / 249.0), false, false);
        }
    }
    return CWnd::OnMouseMove(point);
}

bool CCircularSliderControl::OnLButtonUp(CPoint const& point)
{
    m_bDragging = false;
    return CWnd::OnLButtonUp(point);
}

CPoint CCircularSliderControl::KnobCentreFor(float v) const
{
    const int arcID = m_nKind == 3326 ? 3327 : (m_nKind == 3323 ? 3323 : 3324);
    const int knobID = m_nKind == 3326 ? 3326 : 3321;
    const CRect A = WndImageBounds(arcID), K = WndImageBounds(knobID);
    const int wA = A.Width(), hA = A.Height(), wK = K.Width();
    const int ox = m_ptOrigin.x, oy = m_ptOrigin.y;
    double r = 0, cx = 0, cy = 0, a = 0, px = 0, py = 0;
    switch (m_nKind)
    {
    case 3323:
        r = wA * 0.5 + 6, cx = ox + wA / 2, cy = oy + hA - 169, a = double(float(v * -2.18)) - 0.48;
        px = cx - r * std::cos(a), py = cy - r * std::sin(a);
        break;
    case 3324:
    case 3325:
        r = wA * 0.5 - 4, cx = ox + wA / 2 - 1, cy = oy + (m_nKind == 3324 ? 169 : 170);
        a = double(float(v * -2.5307)) - 0.3;
        px = cx - r * std::cos(a), py = cy + r * std::sin(a);
        break;
    case 3326:
        r = wA * 0.5 - wK / 2 - 7, cx = ox + wA / 2, cy = oy + hA / 2, a = v * 4.2 + 2.6;
        px = cx + r * std::cos(a), py = cy + r * std::sin(a);
        break;
    default: return CPoint(0, 0);
    }
    const float fx = float(px), fy = float(py);
    return std::isfinite(fx) && std::isfinite(fy) ? CPoint(int(fx), int(fy)) : CPoint(0, 0);
}

bool CCircularSliderControl::OnPaint(CDC* dc)
{
    float v = 0.f;
    if (m_nPathTypeCopy == 7 && KindParameter() != -1 && m_pStore)
    {
        m_pStore->GetPPC(enPPCRotaryMessage, enVirtualInternalFX, m_nPathCopy, KindParameter(), v);
        m_ptKnobCentre = KnobCentreFor(v);
    }
    else
        m_ptKnobCentre = CPoint(0, 0);
    const int knobID = m_nKind == 3326 ? 3326 : 3321;
    const CRect K = WndImageBounds(knobID);
    m_rcGraph = CRect(0, 0, K.Width(), K.Height());
    m_nGraphSelected = 1;
    OnDrawControl(this, dc, true);
    if (dc && KindParameter() != -1)
        dc->AlphaBleedButtonColourCentre(255, 255, 255, 128, m_ptKnobCentre, knobID, knobID, 0);
    return CWnd::OnPaint(dc);
}

CWnd* CircularSliderControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* slider = new CCircularSliderControl();
    slider->SetParentID(parentID);
    slider->m_nPathType = record.GetPathType();
    slider->m_nPath = record.GetPath();
    slider->m_nParameter = record.GetParameter();
    slider->m_nMessageType = enPPCRotaryMessage;
    slider->SetResourceID(record.GetResourceID());
    slider->m_ptOrigin = record.GetTopLeft();
    slider->m_nKind = int(record.GetUpBitmapID());
    return PlaceSizedToImage(slider, parent, record);
}

// ---- crossfade graph ----

void CCrossFadeGraphControlClassInterface::Spans(int W, int& outSpan, int& inSpan) const
{
    const double c = m_uOutTime ? double(m_uOutTime) : 1.0;
    const double d = m_uInTime ? double(m_uInTime) : 1.0;
    const double g = std::max(c, d);
    outSpan = int(c / g * W);
    inSpan = int(d / g * W);
}

template <class T>
bool CCrossFadeGraphControlClassInterface::OnDrawCrossFadeGraph(T* control, CDC* dc, bool)
{
    if (dc == nullptr)
        return true;
    CRect target = m_rcGraph;
    target.OffsetRect(control->GetWindowRect().TopLeft());
    if (g_DebugFlags.bPSGraph)
        return RenderCrossFadeGraphOGL(target, dc);
    const int pixelSize = dc->GetSurfacePixelSize();
    unsigned char* buffer = CanvasFor(*this, target.Width(), target.Height(), pixelSize);
    if (buffer == nullptr)
        return true;
    if (m_bRedraw)
    {
        dc->BeginAGGMemoryRender(buffer, target.Width(), target.Height(), pixelSize);
        dc->BlitSurfaceToMemory(buffer, pixelSize, target);
        RenderCrossFadeGraph(dc);
    }
    dc->BlitMemoryToSurface(buffer, pixelSize, target);
    return true;
}

bool CCrossFadeGraphControlClassInterface::RenderCrossFadeGraph(CDC* dc)
{
    const int w = m_rcGraph.Width(), h = m_rcGraph.Height();
    const int W = w - 4, H = h - 4;
    int m = 0, n = 0;
    Spans(W, m, n);
    const int t = n + 2;
    const double outX = m * m_dOutKneeX + 2, outY = H * (1 - m_dOutKneeY) + 2;
    const double inX = n * m_dInKneeX + 2, inY = H * m_dInKneeY + 2;

    dc->AGGClearBuffer(40 / 255.0, 45 / 255.0, 73 / 255.0, 1.0);
    dc->AGGBeginPath();
    Colour(dc, 106, 131, 169, 1.0);
    dc->AGGMoveTo(0, 0);
    dc->AGGLineTo(0, h);
    dc->AGGLineTo(w, h);
    dc->AGGLineTo(w, 0);
    dc->AGGLineTo(0, 0);
    dc->AGGRenderPath(false, 2.0, true, false, false, false);

    auto regions = [&]() {
        dc->AGGBeginPath();
        Colour(dc, 201, 203, 40, 0.5);
        dc->AGGMoveTo(2, h - 2);
        dc->AGGLineTo(outX, outY);
        dc->AGGLineTo(m + 2, 2);
        dc->AGGLineTo(2, 2);
        dc->AGGLineTo(2, h - 2);
        dc->AGGRenderPath(true, 0.0, true, false, false, false);
        dc->AGGBeginPath();
        Colour(dc, 11, 159, 178, 0.5);
        dc->AGGMoveTo(2, 2);
        dc->AGGLineTo(inX, inY);
        dc->AGGLineTo(t, h - 2);
        dc->AGGLineTo(w - 2, h - 2);
        dc->AGGLineTo(w - 2, 2);
        dc->AGGLineTo(t, 2);
        dc->AGGLineTo(2, 2);
        dc->AGGRenderPath(true, 0.0, true, false, false, false);
    };
    if (!m_bRunning)
        regions();
    else
    {
        static const double alphas[6] = {1, 0.8, 0.4, 0.3, 0.2, 0.1};
        const double x = m_dPlayhead * W + 2;
        for (int k = 0; k < 6; ++k)
        {
            dc->AGGBeginPath();
            Colour(dc, 0, 131, 169, alphas[k]);
            dc->AGGMoveTo(x - k, 2);
            dc->AGGLineTo(x - k, h - 2);
            dc->AGGRenderPath(false, 1.0, true, false, false, false);
        }
        // The regions only left of the playhead.
        dc->AGGRasteriserManualClipBox(0, 0, int(x), h);
        regions();
        dc->AGGRasteriserResetClipBox(true);
    }
    dc->AGGBeginPath();
    Colour(dc, 247, 235, 40, 0.5);
    dc->AGGMoveTo(2, h - 2);
    dc->AGGLineTo(outX, outY);
    dc->AGGLineTo(m + 2, 2);
    dc->AGGRenderPath(false, 2.0, true, false, false, false);
    dc->AGGBeginPath();
    Colour(dc, 11, 159, 178, 1.0);
    dc->AGGMoveTo(2, 2);
    dc->AGGLineTo(inX, inY);
    dc->AGGLineTo(t, h - 2);
    dc->AGGLineTo(w - 2, h - 2);
    dc->AGGRenderPath(false, 2.0, true, false, false, false);
    dc->EndAGGMemoryRender();
    return true;
}

bool CCrossFadeGraphControlClassInterface::RenderCrossFadeGraphOGL(CRect& target, CDC* dc)
{
    const int w = target.Width(), h = target.Height();
    int m = 0, n = 0;
    Spans(w, m, n);
    dc->FillSolidRect(target, 40, 45, 73, 255);
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_COLOR_BUFFER_BIT | GL_POLYGON_BIT);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glLineWidth(4.f);
    const float x0 = float(target.left), y0 = float(target.top);
    glColor4f(247 / 255.f, 235 / 255.f, 40 / 255.f, 0.5f);
    glBegin(GL_LINE_STRIP);
    glVertex2f(x0, y0);
    glVertex2f(x0 + float(m * m_dOutKneeX), y0 + float(m_dOutKneeY * h));
    glVertex2f(x0 + float(m), y0 + float(h));
    glEnd();
    glColor4f(11 / 255.f, 159 / 255.f, 178 / 255.f, 1.f);
    glBegin(GL_LINE_STRIP);
    glVertex2f(x0, y0 + float(h));
    glVertex2f(x0 + float(n * m_dInKneeX), y0 + float(h - m_dInKneeY * h));
    glVertex2f(x0 + float(n), y0);
    glVertex2f(x0 + float(w), y0);
    glEnd();
    if (m_bRunning)
    {
        static const float alphas[6] = {1, 0.8f, 0.4f, 0.3f, 0.2f, 0.1f};
        glLineWidth(1.f);
        for (int k = 0; k < 6; ++k)
        {
            const float x = x0 + float(m_dPlayhead * w) - float(k);
            glColor4f(0.f, 131 / 255.f, 169 / 255.f, alphas[k]);
            glBegin(GL_LINES);
            glVertex2f(x, y0);
            glVertex2f(x, y0 + float(h));
            glEnd();
        }
    }
    glLineWidth(1.f);
    glPopAttrib();
    return true;
}

CCrossFadeGraphControl::CCrossFadeGraphControl() { SetObjectName("CCrossFadeGraphControl"); }

void CCrossFadeGraphControl::OnInit()
{
    m_ptOrigin = m_rcWindow.TopLeft();
    AllocateRenderBuffer(1000000);
}

bool CCrossFadeGraphControl::OnLButtonDown(CPoint const& point)
{
    const CRect graph(m_rcWindow.left, m_rcWindow.top, m_rcWindow.left + m_rcGraph.Width(),
                      m_rcWindow.top + m_rcGraph.Height());
    if (!graph.PtInRect(point))
        return CWnd::OnLButtonDown(point);
    m_bLeftDrag = true;
    g_apLastWndMouseDown.Add(this);
    ctlsupport::HideCursorForDrag();
    return false;
}

bool CCrossFadeGraphControl::OnRButtonDown(CPoint const& point)
{
    if (!m_rcWindow.PtInRect(point))
        return CWnd::OnRButtonDown(point);
    m_bRightDrag = true;
    ctlsupport::HideCursorForDrag();
    return false;
}

bool CCrossFadeGraphControl::OnMouseMove(CPoint const& point)
{
    if (!m_bRunning && (m_bLeftDrag || m_bRightDrag))
    {
        const float gw = float(m_rcGraph.Width()), gh = float(m_rcGraph.Height());
        const float fx = float(point.x - m_rcWindow.left) / gw;
        const float fy = float(point.y - m_rcWindow.top) / gh;
        if (m_bLeftDrag)
        {
            m_dOutKneeX = Clamp(double(fx), 0.0, 1.0);
            m_dOutKneeY = Clamp(double(fy), 0.0, 1.0);
        }
        if (m_bRightDrag)
        {
            m_dInKneeX = Clamp(double(fx), 0.0, 1.0);
            m_dInKneeY = Clamp(double(1.f - fy), 0.0, 1.0);
        }
        Notify(this, kNotifyCrossFadeKnees, long(m_dOutKneeX * 100), long(m_dOutKneeY * 100), long(m_dInKneeX * 100),
               long(m_dInKneeY * 100));
    }
    return CWnd::OnMouseMove(point);
}

bool CCrossFadeGraphControl::OnLButtonUp(CPoint const& point)
{
    if (m_bLeftDrag)
        Notify(this, enNotifyRelease, point.x, point.y);
    m_bLeftDrag = false;
    return CWnd::OnLButtonUp(point);
}

bool CCrossFadeGraphControl::OnRButtonUp(CPoint const& point)
{
    m_bRightDrag = false;
    Notify(this, enNotifyRelease, point.x, point.y);
    return CWnd::OnRButtonUp(point);
}

bool CCrossFadeGraphControl::OnPaint(CDC* dc)
{
    m_rcGraph = CRect(0, 0, 97, 97);
    m_nGraphSelected = 1;
    CCrossFadeGraphControlClassInterface& graph = *this;
    graph.m_dOutKneeX = m_dOutKneeX;
    graph.m_dOutKneeY = m_dOutKneeY;
    graph.m_dInKneeX = m_dInKneeX;
    graph.m_dInKneeY = m_dInKneeY;
    graph.m_uOutTime = m_uOutTime;
    graph.m_uInTime = m_uInTime;
    graph.m_dPlayhead = m_dPlayhead;
    graph.m_bRunning = m_bRunning;
    if (graph.m_strLabel != m_strLabel)
        graph.m_strLabel = m_strLabel;
    OnDrawCrossFadeGraph(this, dc, true);
    if (dc)
    {
        const int width = dc->GetTextWidth(m_strLabel);
        dc->SetTextColour(188, 5, 19, 255);
        if (CUTF8StringTable* table = GetUTFTable())
            dc->SetFont(table->LookupFont(table->m_nLanguage, 12, true, false));
        dc->DrawStringAtPoint(m_strLabel, CPoint(m_rcWindow.left - width - 5, m_rcWindow.top + 15));
    }
    return CWnd::OnPaint(dc);
}

CWnd* CrossFadeGraphControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* graph = new CCrossFadeGraphControl();
    graph->SetParentID(parentID);
    graph->SetResourceID(record.GetResourceID());
    return PlaceSizedToImage(graph, parent, record);
}

// ---- graph point ----

GraphControlPoint::GraphControlPoint() { SetObjectName("GraphControlPoint"); }

void GraphControlPoint::setImage(int imageID)
{
    m_nImageID = imageID;
    const CRect b = WndImageBounds(imageID);
    m_fHalfImageWidth = float(b.Width() / 2);
    m_fHalfImageHeight = float(b.Height() / 2);
}

void GraphControlPoint::AddObjectMapRotary(CWnd* parent, int x, int y)
{
    const CRect b = WndImageBounds(m_nImageID);
    CRect rect(x, y, x + b.Width(), y + b.Height());
    CStdStr<char> text("yu");
    parent->AddObjectMapRelative(this, rect, text, 0);
    m_ptPosition = m_rcWindow.TopLeft();
}

void GraphControlPoint::setBounds(CRect const& r)
{
    const CRect b = WndImageBounds(m_nImageID);
    const float w = float(b.Width()), h = float(b.Height());
    m_rcBounds.left = int(float(r.left) - 0.35f * w);
    m_rcBounds.top = int(float(r.top) + 0.5f * h);
    m_rcBounds.right = int(float(r.right) - 0.35f * w);
    m_rcBounds.bottom = int(float(int(float(r.bottom) + 0.75f * h)) + 0.5f * h);
}

void GraphControlPoint::MoveTo(int x, int y)
{
    m_ptPosition = CPoint(x, y);
    CWnd::SetWindowPos(x, y);
    updateBarRect();
}

void GraphControlPoint::setPosition(float x, float y)
{
    const float left = float(m_rcBounds.left) + x;
    const float top = float(m_rcBounds.top) + (1.f - y) * float(m_rcBounds.bottom - m_rcBounds.top);
    MoveTo(std::isfinite(left) ? int(left) : m_rcBounds.left, std::isfinite(top) ? int(top) : m_rcBounds.top);
}

float GraphControlPoint::getScaledPositionX() const
{
    return float(m_ptPosition.x - m_rcBounds.left) / std::max(float(m_rcBounds.right - m_rcBounds.left), 1.f);
}

float GraphControlPoint::getScaledPositionY() const
{
    return 1.f - float(m_ptPosition.y - m_rcBounds.top) / std::max(float(m_rcBounds.bottom - m_rcBounds.top), 1.f);
}

void GraphControlPoint::setWidth(float width)
{
    if (width == m_fWidth)
        return;
    m_fWidth = width;
    updateBarRect();
}

void GraphControlPoint::updateBarRect()
{
    const CRect bar = WndImageBounds(m_nWidthBarImageID);
    const int half = bar.Width() / 2;
    const float extra = float(half) * m_fWidth;
    const int barWidth = half + (std::isfinite(extra) ? int(extra) : 0);
    const int barHeight = bar.Height();
    const int left = int(float(m_rcWindow.left) + m_fHalfImageWidth - float(barWidth / 2));
    const int top = int(float(m_rcWindow.top) + m_fHalfImageHeight - float(barHeight / 2));
    m_rcWidthBar = CRect(left, top, left + barWidth, top + barHeight);
}

bool GraphControlPoint::OnLButtonDown(CPoint const& point)
{
    if (m_rcWindow.PtInRect(point))
        m_bPointEngaged = true;
    else if (m_rcWidthBar.PtInRect(point))
        m_bWidthEngaged = true;
    else
    {
        SetFocus(false);
        return true;
    }
    m_ptLastMouse = point;
    SetFocus(true);
    ctlsupport::HideCursorForDrag();
    Notify(this, enNotifyPress, point.x, point.y);
    return false;
}

bool GraphControlPoint::OnMouseMove(CPoint const& m)
{
    if (m_bPointEngaged)
    {
        const int dx = m.x - m_ptLastMouse.x, dy = m.y - m_ptLastMouse.y;
        int cx = int(float(m_ptPosition.x) + m_fHalfImageWidth) + dx;
        int cy = int(float(m_ptPosition.y) + m_fHalfImageHeight) + dy;
        const float hw = m_fHalfImageWidth, hh = m_fHalfImageHeight;
        if (float(cx) >= float(m_rcBounds.right) + hw)
            cx = int(float(m_rcBounds.right) + hw);
        if (float(cy) >= float(m_rcBounds.bottom) + hh)
            cy = int(float(m_rcBounds.bottom) + hh);
        if (float(m_rcBounds.left) + hw >= float(cx))
            cx = int(float(m_rcBounds.left) + hw);
        if (float(m_rcBounds.top) + hh >= float(cy))
            cy = int(float(m_rcBounds.top) + hh);
        MoveTo(int(float(cx) - hw), int(float(cy) - hh));
        m_ptLastMouse = m;
        Notify(this, enNotifyValueChanged, 0, m_nBandIndex);
    }
    else if (m_bWidthEngaged)
    {
        const int dx = m.x - m_ptLastMouse.x;
        if (dx != 0)
        {
            m_fWidth += 0.01f * float(dx);
            m_ptLastMouse = m;
            if (m_fWidth >= 1.f)
                m_fWidth = 1.f;
            if (m_fWidth <= 0.f)
                m_fWidth = 0.f;
            updateBarRect();
            Notify(this, enNotifyValueChanged, 0, m_nBandIndex + m_nNumberOfBands);
        }
    }
    return true;
}

bool GraphControlPoint::OnLButtonUp(CPoint const&)
{
    SetFocus(false);
    m_bPointEngaged = m_bWidthEngaged = false;
    return true;
}

bool GraphControlPoint::OnPaint(CDC* dc)
{
    if (m_bManualPaint || m_nImageID == -1 || dc == nullptr)
        return true;
    if (DFBImage* image = WndImage(m_nImageID))
        dc->AlphaBlend(image, WndImageBounds(m_nImageID), m_rcWindow.left, m_rcWindow.top);
    return true;
}

void GraphControlPoint::customPaint(CDC* dc)
{
    if (m_nImageID == -1 || dc == nullptr)
        return;
    const int barW = m_rcWidthBar.Width(), barH = m_rcWidthBar.Height();
    // Bar pictures not set (-1) are left out.
    DFBImage* bar = m_nWidthBarImageID != -1 ? WndImage(m_nWidthBarImageID) : nullptr;
    if (bar)
        dc->AlphaBlend(bar, CRect(0, 0, barW, barH), m_rcWidthBar.left, m_rcWidthBar.top);
    if (DFBImage* edge = m_nWidthBarEdgeImageID != -1 ? WndImage(m_nWidthBarEdgeImageID) : nullptr)
    {
        const CRect e = WndImageBounds(m_nWidthBarEdgeImageID);
        const int y = m_rcWidthBar.top + barH / 2 - e.Height() / 2;
        dc->AlphaBlend(edge, e, m_rcWidthBar.left - 1, y);
        dc->AlphaBlend(edge, e, m_rcWidthBar.right - e.Width() + 2, y);
    }
    if (DFBImage* image = WndImage(m_nImageID))
        dc->AlphaBlend(image, WndImageBounds(m_nImageID), m_rcWindow.left, m_rcWindow.top);
}

CWnd* GraphControlPointCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* point = new GraphControlPoint();
    point->SetParentID(parentID);
    point->SetResourceID(record.GetResourceID());
    point->setImage(int(record.GetUpBitmapID()));
    parent->AddDynamicResource(point);
    const CPoint topLeft = record.GetTopLeft();
    point->AddObjectMapRotary(parent, topLeft.x, topLeft.y);
    parent->AddControlTabMap(point);
    return point;
}

// ---- dynamic EQ graph ----

CDynamicEQGraphControl::CDynamicEQGraphControl() { SetObjectName("CDynamicEQGraphControl"); }

double CDynamicEQGraphControl::XOfFrequency(double f, int W) { return std::log(f / 20.0) / (std::log(2400.0) / W); }

double CDynamicEQGraphControl::YOfLevel(double dB, int H) { return 0.0 + H * 0.5 + dB * H / 64.0; }

void CDynamicEQGraphControl::OnInit()
{
    AllocateRenderBuffer(2160000);
    for (CDynamicEQFilter* model : {&m_RangeModel, &m_LiveModel})
    {
        model->Initialise();
        for (int band = 0; band < 4; ++band)
        {
            model->SetAboveBelow(false, band);
            model->SetRatioPos(0.5f, band);
            model->SetFreqPos(0.5f, band);
            model->SetBWPos(0.0f, band);
        }
    }
}

bool CDynamicEQGraphControl::OnUpdateControlWithGlobalData()
{
    m_bRedraw = false;
    CBMAContainer* store = m_cbaConsoleData;
    for (int b = 0; store && b < 4; ++b)
    {
        const int n = 10 * b;
        auto rotary = [&](int parameter) {
            float v = 0.f;
            store->GetPPC(enPPCRotaryMessage, enVirtualInternalFX, m_nPath, n + parameter, v);
            return v;
        };
        CDynEQParams& p = m_aBandParams[b];
        p.m_nBandActive = rotary(0) >= 0.5f ? 1 : 0;
        p.m_fBandwidth = rotary(1);
        p.m_fFrequency = rotary(3);
        p.m_fRatio = rotary(4);
        const float shape = std::min(3.0f, 4.f * rotary(5));
        p.m_nShape = std::isfinite(shape) && shape > 0.f ? int(shape) : 0;
        p.m_nAbove = rotary(7) >= 0.5f ? 1 : 0;
        for (CDynamicEQFilter* model : {&m_RangeModel, &m_LiveModel})
        {
            model->SetAboveBelow(p.m_nAbove != 0, b);
            model->SetRatioPos(p.m_fRatio, b);
            model->SetFreqPos(p.m_fFrequency, b);
            model->SetBWPos(p.m_fBandwidth, b);
            static const int modes[4] = {0, 1, 1, 4};
            model->SetEQMode(b, modes[p.m_nShape]);
            if (p.m_nShape == 1 || p.m_nShape == 2)
                model->SetHighShelfMode(p.m_nShape == 2, b);
        }
        unsigned char meter = 0;
        store->GetPPC(enPPCMeterMessage, enVirtualInternalFX, m_nPath, 20 + b, meter);
        m_LiveModel.SetGRMeterIndB((float(meter) - 160.f) * 0.25f, b);
    }
    for (CDynamicEQFilter* model : {&m_LiveModel, &m_RangeModel})
        if (model->m_bResponsesChanged || model->m_bRecalculate)
        {
            m_bRedraw = true;
            model->GeneralRecalculate();
            model->GetFreqResponses();
        }
    return CWnd::OnUpdateControlWithGlobalData();
}

void CDynamicEQGraphControl::RebuildOutline(int band, int W, int H)
{
    std::vector<float>& xs = m_afOutlineX[band];
    std::vector<float>& ys = m_afOutlineY[band];
    xs.clear();
    ys.clear();
    const double y0 = H * 0.5;
    const bool on = m_aBandParams[band].m_nBandActive != 0;
    const double perPixel = std::pow(2.0, std::log2(2400.0) / W);
    auto response = [&](int x) {
        return double(m_RangeModel.GetCachedFilterResponse(band, float(std::pow(perPixel, x) * 20.0)));
    };
    auto add = [&](double x, double y) {
        if (int(xs.size()) < kMaxOutlinePoints)
        {
            xs.push_back(float(x));
            ys.push_back(float(y));
        }
    };
    add(0, y0);
    const double fc = m_RangeModel.GetFilterFrequency(band);
    const double xc = std::log(fc / 20.0) / (std::log(2400.0) / W);
    const double yc = y0 + double(m_RangeModel.GetCachedFilterResponse(band, float(fc))) * H / 64.0;
    bool centreAdded = false;
    int step = 5;
    int x = 1;
    for (; x <= W + 1; x += step)
    {
        const double y = on ? Clamp(y0 + response(x) * H / 64.0, 0.0, double(H)) : y0;
        if (!centreAdded && x > xc)
        {
            add(xc, yc);
            centreAdded = true;
        }
        add(x, y);
        if (x >= W - 2 * step)
            step = 1;
    }
    add(x, y0 + (on ? response(W) : 0.0) * H / 64.0);
    add(x, y0);
}

bool CDynamicEQGraphControl::RenderCrossFadeGraph(CDC* dc)
{
    static const double colours[4][3] = {{99, 19, 19}, {25, 82, 56}, {156, 133, 28}, {20, 102, 126}};
    const int W = m_rcGraph.Width(), H = m_rcGraph.Height();
    const double y0 = H * 0.5;
    for (int band = 0; band < 4; ++band)
    {
        if (m_bRedraw || m_afOutlineX[band].empty())
            RebuildOutline(band, W, H);
        const std::vector<float>& xs = m_afOutlineX[band];
        const std::vector<float>& ys = m_afOutlineY[band];
        const bool on = m_aBandParams[band].m_nBandActive != 0;
        dc->AGGBeginPath();
        dc->AGGChangeRenderColour(0.6, 220 / 255.0, 212 / 255.0, 0.6);
        for (size_t i = 0; i < xs.size(); ++i)
        {
            const double y = on ? double(ys[i]) : y0;
            if (i == 0)
                dc->AGGMoveTo(xs[i], y);
            else
                dc->AGGLineTo(xs[i], y);
        }
        dc->AGGRenderPath(false, 1.0, true, false, false, false);

        dc->AGGBeginPath();
        Colour(dc, colours[band][0], colours[band][1], colours[band][2], 0.7);
        dc->AGGMoveTo(0, y0);
        if (on)
        {
            const double perPixel = std::pow(2.0, std::log2(2400.0) / W);
            for (int x = 1; x <= W - 1; ++x)
                dc->AGGLineTo(x, y0 + double(m_LiveModel.GetCachedFilterResponse(
                                          band, float(std::pow(perPixel, x) * 20.0))) *
                                          H / 64.0);
            dc->AGGLineTo(W, y0);
        }
        else
            for (size_t i = 1; i < xs.size(); ++i)
                dc->AGGLineTo(xs[i], y0);
        dc->AGGRenderPath(true, 0.0, true, false, false, false);
    }
    dc->EndAGGMemoryRender();
    return true;
}

template <class T>
bool CDynamicEQGraphControl::OnDrawCrossFadeGraph(T* control, CDC* dc, bool)
{
    if (dc == nullptr)
        return true;
    CRect region = m_rcGraph;
    region.OffsetRect(control->GetWindowRect().TopLeft());
    if (g_DebugFlags.bPSGraph)
    {
        dc->PSDrawDynamicEQGraph(region, m_RangeModel, m_LiveModel, m_aBandParams, m_auBufferIDs[0], m_auBufferIDs[1],
                                 m_auBufferIDs[2], m_auBufferIDs[3], m_bRedraw);
        return true;
    }
    const int pixelSize = dc->GetSurfacePixelSize();
    unsigned char* buffer = CanvasFor(*this, region.Width(), region.Height(), pixelSize);
    if (buffer == nullptr)
        return true;
    dc->BeginAGGMemoryRender(buffer, region.Width(), region.Height(), pixelSize);
    dc->AGGClearBuffer(0, 0, 0, 0);
    RenderEQGraphScaleinMemory(region, pixelSize);
    RenderCrossFadeGraph(dc);
    m_bRedraw = false;
    dc->BlitMemoryToSurface(buffer, pixelSize, region);
    return true;
}

bool CDynamicEQGraphControl::OnPaint(CDC* dc)
{
    m_rcGraph = CRect(0, 0, 739, 148);
    OnDrawCrossFadeGraph(this, dc, true);
    return CWnd::OnPaint(dc);
}

bool CDynamicEQGraphControl::OnLButtonUp(CPoint const& point)
{
    SetFocus(false);
    return CWnd::OnLButtonUp(point);
}

bool CDynamicEQGraphControl::OnRButtonDown(CPoint const& point)
{
    if (m_rcWindow.PtInRect(point))
        return false;
    return CWnd::OnRButtonDown(point);
}

bool CDynamicEQGraphControl::OnRButtonUp(CPoint const& point)
{
    Notify(this, enNotifyRelease, point.x, point.y);
    return CWnd::OnRButtonUp(point);
}

CWnd* DynamicEQGraphControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* graph = new CDynamicEQGraphControl();
    graph->SetParentID(parentID);
    graph->SetResourceID(record.GetResourceID());
    return PlaceSizedToImage(graph, parent, record);
}

// ---- surround panner ----

namespace
{
constexpr int kPad = 172;
// Pan control parameters (elements 0-6) and the law choice, by panned path type 1..4.
const int kPanControls[4][8] = {{5, 6, 10, 7, 8, 9, 11, 20},
                                {0, 1, 5, 2, 3, 4, 6, 14},
                                {3, 4, 8, 5, 6, 7, 9, 14},
                                {3, 4, 8, 5, 6, 7, 9, 13}};
constexpr int kSurroundModeParameter = 107;
}  // namespace

bool CSurroundGraphClassInterface::GetSurroundBlobCoefficents(SurroundBlob& blob)
{
    blob.m_fRearLeft = blob.m_fFrontLeft = blob.m_fCentre = blob.m_fFrontRight = blob.m_fRearRight = 0.5f;
    blob.m_nMode = 0;
    CBMAContainer* store = m_cbaConsoleData;
    if (store == nullptr)
        return false;
    const bool known = m_nPannedPathType >= 1 && m_nPannedPathType <= 4;
    stSurroundControls controls{};
    if (known)
    {
        const int* p = kPanControls[m_nPannedPathType - 1];
        const auto pt = static_cast<tagenVirtualPathType>(m_nPannedPathType);
        float* fields[7] = {&controls.m_fPan,           &controls.m_fImage,           &controls.m_fCentreLevel,
                            &controls.m_fFrontDivergence, &controls.m_fRearDivergence, &controls.m_fFrontRearDivergence,
                            &controls.m_fSubLevel};
        for (int i = 0; i < 7; ++i)
            store->GetPPC(enPPCRotaryMessage, pt, m_nPannedPath, p[i], *fields[i]);
        store->GetPPC(enPPCIntegerMessage, pt, m_nPannedPath, p[7], controls.m_nPanLaw);
    }
    int mode = 0;
    store->GetPPC(enPPCIntegerMessage, enGlobals, 0, kSurroundModeParameter, mode);
    blob.m_nMode = mode;
    // The pan law takes quad, LCRS and 5.1 only: any other mode (stereo, or a value outside the
    // modes) draws no outline.
    if (!known || mode < enSurroundModeFourSpeaker || mode > enSurroundModeFivePointOne)
        return false;
    stSurroundGains gains{};
    CControlLaws::SurroundPanLaw(controls, static_cast<enSurroundModes>(mode), gains, false);
    blob.m_fRearLeft = gains.m_fRearLeft;
    blob.m_fFrontLeft = gains.m_fFrontLeft;
    blob.m_fCentre = gains.m_fCentre;
    blob.m_fFrontRight = gains.m_fFrontRight;
    blob.m_fRearRight = gains.m_fRearRight;
    return true;
}

bool CSurroundGraphClassInterface::RenderPanner(CDC* dc)
{
    const SurroundBlob& b = m_Blob;
    const double cx = m_rcGraph.Width() / 2, cy = m_rcGraph.Height() / 2, u = 56.0;
    const bool lcrs = b.m_nMode == enSurroundModeLCRS;
    dc->AGGBeginPath();
    if (lcrs)
        dc->AGGMoveTo(cx, cy - u * b.m_fRearLeft);
    else
        dc->AGGMoveTo(cx - u * b.m_fRearLeft, cy - u * b.m_fRearLeft);
    dc->AGGLineTo(cx - u * b.m_fFrontLeft, cy + u * b.m_fFrontLeft);
    dc->AGGLineTo(cx, cy + u * b.m_fCentre);
    dc->AGGLineTo(cx + u * b.m_fFrontRight, cy + u * b.m_fFrontRight);
    if (!lcrs)
        dc->AGGLineTo(cx + u * b.m_fRearRight, cy - u * b.m_fRearRight);
    dc->AGGClosePolygon();
    Colour(dc, 87, 95, 121, 1.0);
    dc->AGGRenderPath(false, 2.0, true, false, false, false);
    dc->AGGEndPath();
    return true;
}

template <class T>
bool CSurroundGraphClassInterface::OnDrawPanner(T* control, CDC* dc, bool)
{
    if (dc == nullptr)
        return true;
    CRect region = m_rcGraph;
    region.OffsetRect(control->GetWindowRect().TopLeft());
    m_Blob = SurroundBlob();
    const bool outline = GetSurroundBlobCoefficents(m_Blob);
    if (g_DebugFlags.bPSGraph)
    {
        m_Blob.m_fRadius = 56.f;
        m_Blob.m_fCentreX = float(m_rcGraph.Width() / 2);
        m_Blob.m_fCentreY = float(m_rcGraph.Height() / 2);
        m_Blob.m_fRadius2 = 56.f;
        if (outline)
            dc->PSDrawSurroundGraph(region, m_Blob, m_auBufferIDs[0], m_auBufferIDs[1], m_auBufferIDs[2],
                                    m_auBufferIDs[3], m_bRedraw);
        return true;
    }
    const int pixelSize = dc->GetSurfacePixelSize();
    unsigned char* buffer = CanvasFor(*this, region.Width(), region.Height(), pixelSize);
    if (buffer == nullptr || !m_bRedraw)
        return true;
    dc->BeginAGGMemoryRender(buffer, region.Width(), region.Height(), pixelSize);
    dc->BlitSurfaceToMemory(buffer, pixelSize, region);
    if (outline)
        RenderPanner(dc);
    dc->BlitMemoryToSurface(buffer, pixelSize, region);
    return true;
}

CSurroundPanner::CSurroundPanner() { SetObjectName("CSurroundPanner"); }

void CSurroundPanner::OnInit()
{
    m_ptPuck = m_rcWindow.TopLeft();
    AllocateRenderBuffer(1000000);
}

bool CSurroundPanner::OnUpdateControlWithGlobalData()
{
    m_nPannedPathType = m_nPathType;
    m_nPannedPath = m_nPath;
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CSurroundPanner::PuckParameters(int& x, int& y) const
{
    static const int params[4][2] = {{5, 6}, {0, 1}, {3, 4}, {3, 4}};
    if (m_nPannedPathType < 1 || m_nPannedPathType > 4)
        return false;
    x = params[m_nPannedPathType - 1][0];
    y = params[m_nPannedPathType - 1][1];
    return true;
}

bool CSurroundPanner::OnLButtonDown(CPoint const& point)
{
    const int L = m_rcWindow.left, T = m_rcWindow.top;
    if (!CRect(L - 10, T - 10, L + 182, T + 182).PtInRect(point))
        return CWnd::OnLButtonDown(point);
    m_bPuckDragging = true;
    g_apLastWndMouseDown.Add(this);
    ctlsupport::HideCursorForDrag();
    return false;
}

bool CSurroundPanner::OnMouseMove(CPoint const& point)
{
    int px = 0, py = 0;
    if (m_bPuckDragging && PuckParameters(px, py) && m_pStore)
    {
        const float x = Clamp(float(point.x - m_rcWindow.left) / float(kPad), 0.f, 1.f);
        const float y = Clamp(float(point.y - m_rcWindow.top) / float(kPad), 0.f, 1.f);
        const auto pt = static_cast<tagenVirtualPathType>(m_nPannedPathType);
        m_pStore->SetPPC(enPPCRotaryMessage, pt, m_nPannedPath, px, x, false, false);
        m_pStore->SetPPC(enPPCRotaryMessage, pt, m_nPannedPath, py, y, false, false);
    }
    return CWnd::OnMouseMove(point);
}

bool CSurroundPanner::OnLButtonUp(CPoint const& point)
{
    m_bPuckDragging = false;
    return CWnd::OnLButtonUp(point);
}

bool CSurroundPanner::OnPaint(CDC* dc)
{
    float x = 0.f, y = 0.f;
    int px = 0, py = 0;
    if (PuckParameters(px, py) && m_pStore)
    {
        const auto pt = static_cast<tagenVirtualPathType>(m_nPannedPathType);
        m_pStore->GetPPC(enPPCRotaryMessage, pt, m_nPannedPath, px, x);
        m_pStore->GetPPC(enPPCRotaryMessage, pt, m_nPannedPath, py, y);
    }
    m_rcGraph = CRect(0, 0, kPad, kPad);
    OnDrawPanner(this, dc, true);
    const float sx = x * kPad, sy = y * kPad;
    m_ptPuck = CPoint((std::isfinite(sx) ? int(sx) : 0) + m_rcWindow.left,
                      (std::isfinite(sy) ? int(sy) : 0) + m_rcWindow.top);
    if (dc)
        dc->AlphaBleedButtonColourCentre(255, 255, 255, 128, m_ptPuck, 6945, 6946, 0);
    return CWnd::OnPaint(dc);
}

namespace
{
template <class TPad>
CWnd* CreatePad(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* pad = new TPad();
    pad->SetParentID(parentID);
    pad->m_nPathType = record.GetPathType();
    pad->m_nPath = record.GetPath();
    pad->m_nParameter = record.GetParameter();
    pad->m_nMessageType = enPPCRotaryMessage;
    pad->SetResourceID(record.GetResourceID());
    return PlaceSizedToImage(pad, parent, record);
}
}  // namespace

CWnd* SurroundPannerControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreatePad<CSurroundPanner>(parent, parentID, record);
}

// ---- smart dynamics pad ----

namespace
{
constexpr int kSmartPad = 185;
}

CSmartDynamics2DControl::CSmartDynamics2DControl() { SetObjectName("CSmartDynamics2DControl"); }

void CSmartDynamics2DControl::OnInit()
{
    m_ptPuck = m_rcWindow.TopLeft();
    AllocateRenderBuffer(1000000);
}

bool CSmartDynamics2DControl::OnUpdateControlWithGlobalData()
{
    m_nPadPathType = m_nPathType;
    m_nPadPath = m_nPath;
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CSmartDynamics2DControl::OnLButtonDown(CPoint const& point)
{
    const int L = m_rcWindow.left, T = m_rcWindow.top;
    if (!CRect(L - 10, T - 10, L + 195, T + 195).PtInRect(point))
        return CWnd::OnLButtonDown(point);
    m_bPuckDragging = true;
    g_apLastWndMouseDown.Add(this);
    ctlsupport::HideCursorForDrag();
    return false;
}

bool CSmartDynamics2DControl::OnMouseMove(CPoint const& point)
{
    if (m_bPuckDragging && m_nPadPathType == 7 && m_pStore)
    {
        const float x = Clamp(float(point.x - m_rcWindow.left) / float(kSmartPad), 0.f, 1.f);
        const float y = 1.f - Clamp(float(point.y - m_rcWindow.top) / float(kSmartPad), 0.f, 1.f);
        m_pStore->SetPPC(enPPCRotaryMessage, enVirtualInternalFX, m_nPadPath, 3, x, false, false);
        m_pStore->SetPPC(enPPCRotaryMessage, enVirtualInternalFX, m_nPadPath, 4, y, false, false);
    }
    return CWnd::OnMouseMove(point);
}

bool CSmartDynamics2DControl::OnLButtonUp(CPoint const& point)
{
    m_bPuckDragging = false;
    return CWnd::OnLButtonUp(point);
}

bool CSmartDynamics2DControl::OnPaint(CDC* dc)
{
    float x = 0.f, y = 0.f;
    if (m_nPadPathType == 7 && m_pStore)
    {
        float vertical = 1.f;
        m_pStore->GetPPC(enPPCRotaryMessage, enVirtualInternalFX, m_nPadPath, 3, x);
        m_pStore->GetPPC(enPPCRotaryMessage, enVirtualInternalFX, m_nPadPath, 4, vertical);
        y = 1.f - vertical;
    }
    m_rcGraph = CRect(0, 0, kSmartPad, kSmartPad);
    OnDraw2DControl(this, dc, true);
    const float sx = x * kSmartPad, sy = y * kSmartPad;
    m_ptPuck = CPoint((std::isfinite(sx) ? int(sx) : 0) + m_rcWindow.left,
                      (std::isfinite(sy) ? int(sy) : 0) + m_rcWindow.top);
    if (dc)
        dc->AlphaBleedButtonColourCentre(255, 255, 255, 128, m_ptPuck, 3328, 3329, 0);
    return CWnd::OnPaint(dc);
}

CWnd* SmartDynamics2DControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreatePad<CSmartDynamics2DControl>(parent, parentID, record);
}
