#include "ExternalRoutingItem.h"

#include "DC.h"
#include "GlobalResourcePool.h"

CExternalRoutingItem::CExternalRoutingItem() : CWnd(nullptr) {}

CExternalRoutingItem::~CExternalRoutingItem() = default;

void CExternalRoutingItem::OnPostCreate()
{
    const CRect& r = m_rcWindow;
    m_NameBox.CreateWindow(this, CRect(r.left + 5, r.top + 5, r.right, r.top + 22), "notherview", 0);
    AddToMap(&m_NameBox);
    m_NameBox.InitialiseFonts();
    m_NameBox.OnInitDynamicResources();
    m_NameBox.OnPostCreate();
    m_NameBox.OnInit();
}

void CExternalRoutingItem::OnInit()
{
    m_NameBox.SetWindowText("Mic Split 1");
    m_NameBox.SetBackGroundColour(0xFFFFFFFFul);
    m_NameBox.SetTransparent(false);
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        m_NameBox.SetFont(pool->GetDorvTextBoxFont());
}

void CExternalRoutingItem::SetWindowPos(const CRect& rect)
{
    const CPoint shift(rect.left - m_rcWindow.left, rect.top - m_rcWindow.top);
    CRect box = m_NameBox.GetWindowRect();
    box.OffsetRect(shift);
    m_NameBox.SetWindowPos(box);
    CWnd::SetWindowPos(rect);
}

bool CExternalRoutingItem::OnPaint(CDC* dc)
{
    const CRect& r = m_rcWindow;
    if (DFBImage* thumbnail = WndImage(m_nSourceKind == 0 ? kMicSplitterThumbnail : kLineIOThumbnail))
        dc->Blit(thumbnail, r.left + 5, r.top + 22);
    if (m_bSelected) {
        // A frame two pixels wide along the item's edges.
        CRect frame = r;
        dc->DrawRect(frame, 255, 255, 0, 255);
        frame.DeflateRect(1, 1, 1, 1);
        dc->DrawRect(frame, 255, 255, 0, 255);
    }
    return CWnd::OnPaint(dc);
}

bool CExternalRoutingItem::OnLButtonDown(const CPoint& point)
{
    if (!CWnd::OnLButtonDown(point))
        return false;  // the name box took it
    if (!m_rcWindow.PtInRect(point))
        return true;
    if (m_pParentWnd)
        m_pParentWnd->OnNotifyParent(this, kNotifyClicked, 0, 0, 0, 0);
    return false;
}
