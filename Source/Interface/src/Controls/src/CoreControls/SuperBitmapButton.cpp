#include "SuperBitmapButton.h"

#include "DC.h"
#include "GlobalResourceDescriptor.h"
#include "PostRenderParameters.h"
#include "RenderGlobals.h"
#include "UTF8StringTable.h"

#include <cmath>

namespace
{
void SetColour(CDC* dc, uint32_t c)
{
    dc->SetTextColour(uint8_t(c & 0xFF), uint8_t((c >> 8) & 0xFF), uint8_t((c >> 16) & 0xFF), uint8_t(c >> 24));
}

template <class T>
CWnd* CreateSuper(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    T* button = new T();
    BuildPathForcedBitmapButton(button, parent, parentID, record);
    // The record's auto-size flag: a framed button sized to its icon and caption.
    button->m_bAutoSize = record.m_bDrawGenericFrame;
    return button;
}
}  // namespace

CGenericSuperBitmapButton::CGenericSuperBitmapButton() : CGenericSuperBitmapButton(nullptr) {}

CGenericSuperBitmapButton::CGenericSuperBitmapButton(CWnd* parent) : CBitmapButton(parent)
{
    SetObjectName("CGenericSuperBitmapButton");
    m_bNoHoverState = false;
    m_bShowText = false;
}

CGenericSuperBitmapButton& CGenericSuperBitmapButton::operator=(const CImageHelper& images)
{
    LoadButtonImages(images);
    return *this;
}

void CGenericSuperBitmapButton::QueueToolTip()
{
    if (m_nUTF8StringIDToolTip == -1 || m_nUTF8StringIDToolTip == 1000)
        return;
    CStdStr<char> text;
    if (CUTF8StringTable* table = GetUTFTable())
        text = table->LookupMapping(table->m_nLanguage, m_nUTF8StringIDToolTip);
    g_prpRenderEffects.Add(CPostRenderParameters(m_rcWindow, 4, 0.0, CPostRenderParameters::enToolTip, text));
}

void CGenericSuperBitmapButton::AddTooltip()
{
    CRect hit = m_rcWindow;
    hit.DeflateRect(1, 1);
    if (hit.PtInRect(g_ptMousePosition))
        QueueToolTip();
}

bool CGenericSuperBitmapButton::OnPaint(CDC* dc)
{
    CUTF8StringTable* table = GetUTFTable();
    if (table)
        dc->SetFont(table->LookupFont(table->m_nLanguage, 8, true, false));
    const CStdStr<char> text = Caption();
    _tFRECT box{}, advance{};
    dc->GetStringBoundingBoxes(text, box, advance);
    const float H = box.top - box.bottom;
    const CRect icon = WndImageBounds(m_images.GetImageID(0));
    const int W = icon.Width(), Hi = icon.Height();
    const int L = m_rcWindow.left, T = m_rcWindow.top;
    if (m_bAutoSize)
    {
        m_rcWindow.right = static_cast<int>(float(L + W + 18) + (box.right - box.left));
        m_rcWindow.bottom = T + 8 + (float(Hi) >= H ? Hi : static_cast<int>(H));
    }
    const CPoint c = m_rcWindow.CenterPoint();
    auto drawText = [&](uint32_t colour, int dx, int k) {
        const int x = c.x + W / 2 + dx + (m_bOffset ? m_ptOffset.x : 0);
        const int y = static_cast<int>(float(c.y) + H / 2.0f - float(k)) + (m_bOffset ? m_ptOffset.y : 0);
        SetColour(dc, colour);
        dc->DrawString(text, CPoint(x, y), 2);
    };
    auto drawImage = [&](int index, int x, int y) {
        DFBImage* image = index < m_images.GetSize() ? m_images.GetImage(index) : WndImage(-1);
        if (image == nullptr)
            return;
        if (m_bButtonAlpha)
            dc->AlphaBlend(image, x, y);
        else
            dc->Blit(image, x, y);
    };
    const enButtonState state = GetButtonState();
    if (state == enButtonDown && !m_bDrawnOnState)
    {
        if (m_bAutoSize)
        {
            dc->DrawGenericInternalBitmapRectDOWN(m_rcWindow, true, 127, 127, 127, 255);
            if (m_bButtonTextShadowState && g_DebugFlags.bUseShadow)
                drawText(m_ulTextShadowColour, 1, 1);
            drawText(m_ulTextColour, 1, 2);
            drawImage(0, L + 5, T + 5);
        }
        else
        {
            drawImage(1, L, T);
            if (m_bShowText)
            {
                if (m_bButtonTextShadowState)
                    drawText(m_ulTextShadowColour, 1, 1);
                drawText(m_ulTextColour, 0, 3);
            }
        }
    }
    else if (state == enButtonUp && !m_bDrawnOffState)
    {
        if (m_bAutoSize)
        {
            dc->DrawGenericInternalBitmapRect(m_rcWindow, true, 127, 127, 127, 255);
            if (m_bButtonTextShadowState && g_DebugFlags.bUseShadow)
                drawText(m_ulTextShadowColour, 0, 2);
            drawText(m_ulTextColour, 0, 3);
            drawImage(0, L + 4, T + 4);
        }
        else
        {
            drawImage(0, L, T);
            if (m_bShowText)
            {
                if (m_bButtonTextShadowState)
                    drawText(m_ulTextShadowColour, 0, 2);
                drawText(m_ulTextColour, 0, 3);
            }
        }
    }
    AddTooltip();
    return true;
}

BackwardNavigationButton::BackwardNavigationButton() { SetObjectName("BackwardNavigationButton"); }

bool BackwardNavigationButton::_IsPointWithinRadius(CPoint const& point) const
{
    CRect inner = m_rcWindow;
    inner.DeflateRect(1, 1);
    if (!inner.PtInRect(point))
        return false;
    const int dx = point.x - (m_rcWindow.left + 15);
    const int dy = point.y - (m_rcWindow.top + 15);
    return std::sqrt(float(dx * dx + dy * dy)) < 15.0f;
}

bool BackwardNavigationButton::OnLButtonDown(CPoint const& point)
{
    return _IsPointWithinRadius(point) ? CButton::OnLButtonDown(point) : true;
}

void BackwardNavigationButton::AddTooltip()
{
    if (_IsPointWithinRadius(g_ptMousePosition))
        QueueToolTip();
}

ForwardNavigationButton::ForwardNavigationButton() { SetObjectName("ForwardNavigationButton"); }

bool ForwardNavigationButton::_IsPointWithinSquareRegion(CPoint const& point) const
{
    CRect inner = m_rcWindow;
    inner.DeflateRect(1, 1);
    CRect region = m_rcWindow;
    region.left += 8;
    return inner.PtInRect(point) && region.PtInRect(point);
}

bool ForwardNavigationButton::OnLButtonDown(CPoint const& point)
{
    return _IsPointWithinSquareRegion(point) ? CButton::OnLButtonDown(point) : true;
}

void ForwardNavigationButton::AddTooltip()
{
    if (_IsPointWithinSquareRegion(g_ptMousePosition))
        QueueToolTip();
}

CWnd* GenericSuperBitmapButtonCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateSuper<CGenericSuperBitmapButton>(parent, parentID, record);
}

CWnd* BackwardNavigationButtonCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateSuper<BackwardNavigationButton>(parent, parentID, record);
}

CWnd* ForwardNavigationButtonCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateSuper<ForwardNavigationButton>(parent, parentID, record);
}
