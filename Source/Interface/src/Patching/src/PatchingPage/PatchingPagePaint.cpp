// What the patching page paints each frame: category highlights, the port boxes of the stage and
// FOH tabs, its controls, the drag rectangle and drag selection, the state of every visible routing
// element, the route tool-tips and the page title.
#include "BMAContainer.h"
#include "DC.h"
#include "GlobalResourcePool.h"
#include "PatchingPageView.h"
#include "RoutingTextHelper.h"
#include "RoutingAndAnimationControls.h"
#include "TextHelpFn.h"
#include "UTF8StringTable.h"

namespace {

IDirectFBFont* Font(int size, bool bold, bool italic)
{
    const CUTF8StringTable* table = GetUTFTable();
    return table != nullptr ? table->LookupFont(table->m_nLanguage, size, bold, italic) : nullptr;
}

double MicrosecondsSince(timeval const& then)
{
    const timeval now = CPatchingPageView::s_fnNow();
    return (static_cast<double>(now.tv_sec) - static_cast<double>(then.tv_sec)) * 1000000.0 +
           (static_cast<double>(now.tv_usec) - static_cast<double>(then.tv_usec));
}

int ReadEntry(int entry, int parameter)
{
    int value = 0;
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enVirtualSystemDevicesPathType, entry, parameter, value);
    return value;
}

bool WhollyInside(CRect const& outer, CRect const& inner)
{
    return outer.PtInRect(CPoint(inner.left, inner.top)) && outer.PtInRect(CPoint(inner.right, inner.top)) &&
           outer.PtInRect(CPoint(inner.left, inner.bottom)) && outer.PtInRect(CPoint(inner.right, inner.bottom));
}

}  // namespace

CRect CPatchingPageView::PortBox(bool toSide, int box)
{
    const int x = (toSide ? 517 : 11) + (box % 2) * 249;
    const int y = 137 + (box / 2) * 121;
    return CRect(x, y, x + 248, y + 120);
}

int CPatchingPageView::PortBoxCount(int tab, int stagePage1)
{
    if (tab == 0)
        return stagePage1 != 0 ? 8 : 10;
    return tab == 1 ? 5 : 0;
}

int CPatchingPageView::PortOfBox(int tab, int stagePage1, int box, CStdStr<char>& label)
{
    if (tab == 1) {
        label.Format("FOH Port %d", box + 1);
        return 20 + box;
    }
    if (stagePage1 != 0) {
        label.Format("Ostrel Port %d", box + 1);
        return 10 + box;
    }
    if (box < 8)
        label.Format("Expansion Port %d", box + 1);
    else
        label.Format("IO Card Audio Port %d", box - 7);
    return box;
}

bool CPatchingPageView::GetRedundantDeviceText(int port, CStdStr<char>& text)
{
    for (int n = 0; n < 28; ++n) {
        const uint32_t word = static_cast<uint32_t>(ReadEntry(n, 0));
        if (ReadEntry(n, 1) != port)
            continue;
        const char* found = nullptr;
        switch (word & 0xFFu) {
        case 11: found = "SB81D Device"; break;
        case 15: found = ((word >> 16) & 0x1Fu) == 7 ? "SB71 Cable Red Device" : "SB91 Cable Red Device"; break;
        case 16: found = "SB92 Cable Red Device"; break;
        case 21: found = "SB73C Device"; break;
        case 25: found = "SB74C Device"; break;
        case 28: found = "SB72C Device"; break;
        case 31: found = "SB61 Cable Red Device"; break;
        case 33: found = "SB62 Cable Red Device"; break;
        case 35: found = "SB63 Cable Red Device"; break;
        case 37: found = "SB64 Cable Red Device"; break;
        case 39: found = "SB65 Cable Red Device"; break;
        default: return false;
        }
        text = found;
        return true;
    }
    return false;
}

void CPatchingPageView::PaintPortBoxes(CDC* dc, bool toSide, int tab, int stagePage1)
{
    for (int box = 0; box < PortBoxCount(tab, stagePage1); ++box) {
        CStdStr<char> label;
        const int port = PortOfBox(tab, stagePage1, box, label);
        // Screen pixels: the boxes frame the wrappers' cells of the ports.
        const CRect rect = PortBox(toSide, box);
        dc->SetTextColour(64, 64, 64, 255);
        dc->DrawRect(rect, 64, 64, 64, 255);
        CStdStr<char> redundant;
        if (GetRedundantDeviceText(port, redundant)) {
            dc->SetTextColour(0, 255, 0, 255);
            dc->DrawTextInRectCentre(rect, redundant, false);
        } else {
            dc->DrawTextInRectCentre(rect, label, false);
        }
    }
}

bool CPatchingPageView::OnPaint(CDC* dc)
{
    if (dc == nullptr)
        return CWnd::OnPaint(dc);
    dc->FillSolidRect(m_rcWindow, 0, 0, 0, 255);
    ClearTabHighlights(true);
    ClearTabHighlights(false);
    if (IsAnySource(true)) {
        for (int i = 0; i < m_arrSourceList.GetSize(); ++i)
            CategoriseRoute(m_arrSourceList[i]);
        for (int i = 0; i < m_arrDragSourceList.GetSize(); ++i)
            CategoriseRoute(m_arrDragSourceList[i]);
    }
    CategoriseFromRoute(m_arrSourceList);
    CategoriseFromRoute(m_arrDragSourceList);
    dc->SetTextColour(255, 255, 255, 255);
    dc->SetFont(Font(16, true, false));
    PaintPortBoxes(dc, false, m_nCurrentFromTab, m_nStagePageFrom);
    PaintPortBoxes(dc, true, m_nCurrentToTab, m_nStagePageTo);

    const bool result = CWnd::OnPaint(dc);

    CRect drag(0, 0, 0, 0);
    if (m_bMultiSelect && !m_bBufferMode)
        drag = CRect(std::min(m_ptDragStart.x, m_ptMouse.x), std::min(m_ptDragStart.y, m_ptMouse.y),
                     std::max(m_ptDragStart.x, m_ptMouse.x), std::max(m_ptDragStart.y, m_ptMouse.y));
    if (m_bDragging && !drag.IsRectEmpty() && drag.Width() >= 2 && drag.Height() >= 2) {
        dc->DrawAlphaLitSolidRect(drag, 0, 0, 255, 20);
        dc->XORSolidRect(drag, 255, 255, 255, 255);
    }

    CArray<CRoutingElementBase*, CRoutingElementBase*> elements;
    m_oWrapperCollection.GetVisibleIDs(GetCurrentToTabId(), elements);
    m_oWrapperCollection.GetVisibleIDs(GetCurrentFromTabID(), elements);
    const bool dragSelect = m_bDragging && (drag.Width() > 3 || drag.Height() > 3);
    if (dragSelect)
        m_arrDragSourceList.clear();

    bool hovered = false;
    const bool dialogOpen = m_SetupDialogs.pIOConfigBox != nullptr && m_SetupDialogs.pIOConfigBox->IsVisible();
    for (CRoutingElementBase* element : elements) {
        CWnd* window = element->GetElementPointer();
        if (window == nullptr)
            continue;
        CRoutingDisplayControl* display = dynamic_cast<CRoutingDisplayControl*>(window);
        const CRect rect = window->GetWindowPos();
        const bool isSource = !element->GetIsDestination() && element->GetSourceCount() > 0;
        if (dragSelect && isSource && WhollyInside(drag, rect))
            m_arrDragSourceList.Add(element->GetSource(0));
        if (isSource) {
            const uGeneralRoutingStruct s = element->GetSource(0);
            int state = 0;
            if (IsInSourceList(s, true))
                state = 1;
            else if (GetInternalRoutingTable()->IsInSourceMap(s))
                state = 2;
            if (display != nullptr)
                display->m_nState = state;
        } else if (element->GetIsDestination() && element->GetDestinationCount() > 0) {
            const DestinationDescType d = element->GetDestination(0);
            const uGeneralRoutingStruct word = uGeneralRoutingStruct::Destination(d.m_nPathType, d.m_nPath, d.m_nParameter);
            if (display != nullptr)
                display->m_nState = 0;
            if (word.m_nValue == 0)
                continue;
            if (GetInternalRoutingTable()->IsInDestMap(word)) {
                const int source = GetInternalRoutingTable()->SearchDestMap(word);
                if (display != nullptr)
                    display->m_nState = IsInSourceList(uGeneralRoutingStruct::FromValue(source), true) ? 1 : 2;
            }
        } else {
            continue;
        }
        if (dialogOpen || !rect.PtInRect(m_ptMouse))
            continue;
        hovered = true;
        ToolTipForElement(dc, element);
    }
    DrawPageString(dc, 1032);
    if (!hovered)
        m_bHovering = false;
    return result;
}

void CPatchingPageView::ToolTipForElement(CDC* dc, CRoutingElementBase* element)
{
    if (!m_bHovering) {
        m_tvHoverStart = s_fnNow();
        m_bHovering = true;
    }
    if (!element->GetIsDestination()) {
        const uGeneralRoutingStruct s = element->GetSource(0);
        CRoutingWordArray destinations;
        GetInternalRoutingTable()->SearchSourceMap(s, destinations);
        CMeterHelper().SetMeterParams(true, s, m_oRouteMeter);
        if (MicrosecondsSince(m_tvLastToolTip) < 2000000.0 || MicrosecondsSince(m_tvHoverStart) > 1000000.0) {
            m_tvLastToolTip = s_fnNow();
            CRoutingTextHelper helper;
            const CStdStr<char> name = helper.CreateText(true, s, CRoutingTextHelper::enShortName);
            DrawMultiToolTipInfo(dc, m_ptMouse, helper.m_strLocation, name, 0xFF000000ul, false, destinations);
        }
        return;
    }
    const DestinationDescType dd = element->GetDestination(0);
    const uGeneralRoutingStruct d = uGeneralRoutingStruct::Destination(dd.m_nPathType, dd.m_nPath, dd.m_nParameter);
    CRoutingWordArray sources;
    if (GetInternalRoutingTable()->IsInDestMap(d))
        sources.Add(uGeneralRoutingStruct::FromValue(GetInternalRoutingTable()->SearchDestMap(d)));
    CButton* list = dynamic_cast<CButton*>(GetDynamicResource(15031));
    if (m_bMultiSelect && m_bBufferMode && list != nullptr && list->GetButtonState() == CButton::enButtonDown) {
        CRoutingTextHelper helper;
        helper.CreateText(false, d, CRoutingTextHelper::enShortName);
        const CStdStr<char> heading = helper.CreateText(false, d, CRoutingTextHelper::enUserFirstName);
        CRoutingWordArray selected(m_arrSourceList);
        selected.Append(m_arrDragSourceList);
        DrawMultiItemListMagazine(dc, m_ptMouse, CStdStr<char>(), heading, 0xFF000000ul, true, selected);
        return;
    }
    if (MicrosecondsSince(m_tvLastToolTip) < 1000000.0 || MicrosecondsSince(m_tvHoverStart) > 500000.0) {
        m_tvLastToolTip = s_fnNow();
        CRoutingTextHelper helper;
        const CStdStr<char> name = helper.CreateText(false, d, CRoutingTextHelper::enShortName);
        DrawMultiToolTipInfo(dc, m_ptMouse, helper.m_strLocation, name, 0xFF000000ul, true, sources);
    }
}

CRect CPatchingPageView::ToolTipBox(CPoint point, int count)
{
    const int n = std::min(count, 12);
    CRect box(point.x + 10, point.y + 10, point.x + 345, point.y + 100 + 20 * n);
    if (box.right > 1024) {
        box.left -= box.right - 1024;
        box.right = 1024;
    }
    if (box.bottom > 768) {
        box.bottom = point.y - 10;
        box.top = point.y - 110 - 20 * n;
    }
    return box;
}

CRect CPatchingPageView::MagazineBox(CPoint point, int count)
{
    const int n = std::min(count, 5);
    CRect box(point.x - 280, point.y - 50 - 20 * n, point.x - 10, point.y - 10);
    if (box.right > 1024) {
        box.left -= box.right - 1024;
        box.right = 1024;
    }
    if (box.top <= 37) {
        box.top = 38;
        box.bottom = 78 + 20 * n;
    }
    return box;
}

void CPatchingPageView::DrawMultiToolTipInfo(CDC* dc, CPoint point, CStdStr<char> const& title,
                                             CStdStr<char> const& name, unsigned long const& colour,
                                             bool listedAreSources, CRoutingWordArray list)
{
    IDirectFBFont* titleFont = Font(16, true, false);
    IDirectFBFont* boldFont = Font(12, true, false);
    IDirectFBFont* plainFont = Font(11, false, false);
    dc->SetFont(titleFont);
    const int n = std::min(list.GetSize(), 12);
    const CRect box = ToolTipBox(point, list.GetSize());
    dc->FillSolidRect(box, 255, 255, 225, 255);
    dc->DrawRect(box, 0, 0, 0, 255);
    const int l = box.left + 5, t = box.top + 5, r = box.right;
    dc->SetFontColour(colour);
    dc->DrawTextInRectLeft(CRect(l, t, r, t + 10), title, false);
    dc->SetFont(plainFont);
    dc->DrawTextInRectLeft(CRect(l, t + 20, r, t + 40), name, false);
    dc->SetTextColour(0, 0, 0, 255);
    if (!listedAreSources) {
        m_oRouteMeter.SetResourceID(-1);
        m_oRouteMeter.SetMeterSize(false);
        m_oRouteMeter.SetMeterStride(false);
        m_oRouteMeter.SetPeakDisplay(true);
        m_oRouteMeter.SetPeakDecay(true);
        m_oRouteMeter.m_nUpperRange = 244;
        m_oRouteMeter.m_nImageID = 1059;
        m_oRouteMeter.m_bHorizontal = true;
        const CRect image = WndImageBounds(1059);
        m_oRouteMeter.SetWindowPos(CRect(l, t + 37, l + image.Width(), t + 30 + image.Height()));
        m_oRouteMeter.OnUpdateControlWithGlobalData();
        m_oRouteMeter.SetVisible(true);
        m_oRouteMeter.OnPaint(dc);
    }
    dc->Drawline(CPoint(l, t + 50), CPoint(r - 5, t + 50));
    dc->Drawline(CPoint(l, t + 51), CPoint(r - 5, t + 51));
    dc->SetFont(boldFont);
    dc->DrawTextInRectLeft(CRect(l, t + 55, r, t + 70),
                           CStdStr<char>(listedAreSources ? "Is Sourced From :" : "Is Routed To : "), false);
    const int w = r - (l + 20);
    for (int i = 0; i < n; ++i) {
        const CRect row(l + 20, t + 75 + 20 * i, r, t + 95 + 20 * i);
        CRoutingTextHelper helper;
        helper.CreateText(listedAreSources, list[i], CRoutingTextHelper::enFullName);
        dc->SetFont(boldFont);
        if (i == n - 1 && list.GetSize() > 12) {
            dc->DrawTextInRectLeft(row, CStdStr<char>("..."), false);
            continue;
        }
        dc->DrawTextInRectLeft(row, helper.m_strLocation, false);
        dc->SetFont(plainFont);
        dc->DrawTextInRectLeft(CRect(l + 20 + w / 2, row.top, r, row.bottom), helper.m_strPathName, false);
    }
}

void CPatchingPageView::DrawMultiItemListMagazine(CDC* dc, CPoint point, CStdStr<char> const&,
                                                  CStdStr<char> const& heading, unsigned long const& colour,
                                                  bool listedAreSources, CRoutingWordArray list)
{
    dc->SetFont(Font(15, true, true));
    const int n = std::min(list.GetSize(), 5);
    const bool more = list.GetSize() > 5;
    const CRect box = MagazineBox(point, list.GetSize());
    dc->DrawAlphaLitSolidRect(box, 255, 155, 125, 225);
    dc->DrawRect(box, 0, 0, 0, 255);
    const int l = box.left + 5, t = box.top + 5, r = box.right;
    dc->SetFontColour(colour);
    dc->DrawTextInRectLeft(CRect(l, t, r, t + 15), heading, false);
    dc->SetTextColour(0, 0, 0, 255);
    dc->Drawline(CPoint(l, t + 25), CPoint(r - 5, t + 25));
    dc->Drawline(CPoint(l, t + 26), CPoint(r - 5, t + 26));
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        dc->SetFont(pool->GetDorvTextBoxFont());
    for (int k = 0; k < n; ++k) {
        CRoutingTextHelper helper;
        CStdStr<char> text = helper.CreateText(listedAreSources, list[n - 1 - k], CRoutingTextHelper::enFullName);
        if (more && k == 0)
            text = CStdStr<char>("...") + text;
        dc->DrawTextInRectLeft(CRect(l, t + 25 + 20 * k, r, t + 45 + 20 * k), text, false);
    }
}
