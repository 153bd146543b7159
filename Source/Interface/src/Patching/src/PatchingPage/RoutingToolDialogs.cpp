#include "RoutingToolDialogs.h"

#include "DC.h"
#include "ListBox.h"
#include "RoutingTextHelper.h"
#include "UTF8StringTable.h"

namespace {

timeval SystemNow()
{
    timeval now;
    gettimeofday(&now, nullptr);
    return now;
}

double Microseconds(timeval const& now, timeval const& then)
{
    return (static_cast<double>(now.tv_sec) - static_cast<double>(then.tv_sec)) * 1000000.0 +
           (static_cast<double>(now.tv_usec) - static_cast<double>(then.tv_usec));
}

}  // namespace

std::function<timeval()> CPatchingToolDialog::s_fnNow = &SystemNow;

timeval CPatchingToolDialog::Now() { return s_fnNow(); }

int CPatchingToolDialog::FadeAlpha(double elapsed, bool mouseInside)
{
    if (elapsed <= 5000000.0 || mouseInside)
        return 180;
    const int v = static_cast<int>((1000000.0 - (elapsed - 5000000.0)) / 1000000.0 * 130.0);
    return v < 0 ? 50 : v + 50;
}

CPatchingToolDialog::CPatchingToolDialog(const char* name, int layoutParent, int listId)
    : m_nLayoutParent(layoutParent), m_nListId(listId)
{
    m_tvActivity = Now();
    SetObjectName(CStdStr<char>(name));
}

void CPatchingToolDialog::SetVisible(bool visible)
{
    m_tvActivity = Now();
    CWnd::SetVisible(visible);
}

void CPatchingToolDialog::OnPostCreate() { AddWndDynamicResources(m_nLayoutParent); }

void CPatchingToolDialog::OnInit() { InitList(m_nListId); }

CListBox* CPatchingToolDialog::List() const { return dynamic_cast<CListBox*>(GetDynamicResource(m_nListId)); }

void CPatchingToolDialog::InitList(int id)
{
    CListBox* list = dynamic_cast<CListBox*>(GetDynamicResource(id));
    if (list == nullptr)
        return;
    if (const CUTF8StringTable* table = GetUTFTable())
        list->SetFont(table->LookupFont(table->m_nLanguage, 2));
    list->SetMultiSel(true);
    list->m_bAlphaText = true;
    list->Clear();
}

bool CPatchingToolDialog::OnPaint(CDC* dc)
{
    CListBox* list = List();
    int alpha = 180;
    if (m_bFades) {
        const bool inside = m_rcWindow.PtInRect(m_ptLastMouse);
        alpha = FadeAlpha(Microseconds(Now(), m_tvActivity), inside);
    }
    if (list != nullptr)
        list->m_nAlpha = alpha;
    if (dc != nullptr)
        dc->DrawAlphaLitSolidRect(m_rcWindow, 104, 64, 39, static_cast<unsigned char>(alpha));
    return CWnd::OnPaint(dc);
}

bool CPatchingToolDialog::OnMouseMove(CPoint const& point)
{
    m_ptLastMouse = point;
    if (m_bDragging) {
        m_tvActivity = Now();
        const int w = m_rcWindow.Width(), h = m_rcWindow.Height();
        const CPoint topLeft(point.x - m_ptDragOffset.x, point.y - m_ptDragOffset.y);
        SetWindowPos(CRect(topLeft.x, topLeft.y, topLeft.x + w, topLeft.y + h));
        return false;
    }
    CWnd::OnMouseMove(point);
    return !m_bModal;
}

bool CPatchingToolDialog::OnLButtonDown(CPoint const& point)
{
    if (!m_rcWindow.PtInRect(point))
        return !m_bModal;
    m_tvActivity = Now();
    if (!CWnd::OnLButtonDown(point))
        return false;
    m_bDragging = true;
    m_ptDragOffset = CPoint(point.x - m_rcWindow.left, point.y - m_rcWindow.top);
    return false;
}

bool CPatchingToolDialog::OnLButtonUp(CPoint const& point) { return CDialog::OnLButtonUp(point); }

bool CPatchingToolDialog::OnNotifyParent(CWnd* child, unsigned code, long, long, long, long)
{
    if (code == 4 && child != nullptr && child->GetResourceID() == 105) {
        SetVisible(false);
        SetFocus(false);
    }
    return true;
}

void CPatchingToolDialog::OnClickedOkUp(int)
{
    SetVisible(false);
    SetFocus(false);
}

bool CRoutingBufferToolsDlg::OnNotifyParent(CWnd* child, unsigned code, long x, long y, long c, long d)
{
    CPatchingToolDialog::OnNotifyParent(child, code, x, y, c, d);
    if (code == 4 && child != nullptr && child->GetResourceID() == 15012)
        OnClearBuffer(CPoint(0, 0), 0);
    return true;
}

void CRoutingBufferToolsDlg::OnClearBuffer(CPoint const&, int)
{
    if (CWnd* parent = GetUnsafeParentWnd())
        parent->OnNotifyParent(this, 2, 0, 0, 0, 0);
}

void CRoutingBufferToolsDlg::UpdateFromSourceBuffers(CRoutingWordArray& selection, CRoutingWordArray& buffer)
{
    CListBox* list = List();
    if (list == nullptr)
        return;
    list->Clear();
    CRoutingTextHelper helper;
    for (CRoutingWordArray* words : {&selection, &buffer})
        for (int i = 0; i < words->GetSize(); ++i)
            list->AddItem(helper.CreateText(true, (*words)[i], CRoutingTextHelper::enUserFirstName), 0, 0x96000000ul);
}

bool CRoutingHistoryToolsDlg::OnNotifyParent(CWnd* child, unsigned code, long x, long y, long c, long d)
{
    CPatchingToolDialog::OnNotifyParent(child, code, x, y, c, d);
    if (code == 4 && child != nullptr) {
        const long id = child->GetResourceID();
        if (id >= 15020 && id <= 15027)
            if (CWnd* parent = GetUnsafeParentWnd())
                parent->OnNotifyParent(this, 2, id - 15020, 0, 0, 0);
    }
    return true;
}

void CRoutingHistoryToolsDlg::UpdateFromUndoBuffer(CDestinationArray& undo)
{
    CListBox* list = List();
    if (list == nullptr)
        return;
    CArray<int, int> marked;
    for (int row = 0; row < list->GetMultiSelSize(); ++row)
        if (list->GetMultiSelAt(row))
            marked.Add(row);
    list->Clear();
    for (int i = 0; i < undo.GetSize(); ++i)
        list->AddItem(undo[i].m_strDescription, 0, 0x96000000ul);
    for (int row : marked)
        if (row < list->GetMultiSelSize())
            list->SetMultiSelAt(row, true);
}

void CRoutingHistoryToolsDlg::GetMultiSelected(CArray<int, int>& rows)
{
    CListBox* list = List();
    if (list == nullptr)
        return;
    for (int row = 0; row < list->GetMultiSelSize(); ++row)
        if (list->GetMultiSelAt(row))
            rows.Add(row);
}

CProfileToolsDlg::CProfileToolsDlg() : CPatchingToolDialog("CProfileToolsDlg", 265, 15043) { m_bFades = false; }

bool CProfileToolsDlg::OnPaint(CDC* dc)
{
    if (dc != nullptr)
        dc->DrawAlphaLitSolidRect(m_rcWindow, 104, 64, 39, 180);
    const bool result = CWnd::OnPaint(dc);
    if (CListBox* list = List())
        list->Clear();
    return result;
}

bool CProfileToolsDlg::OnUpdateControlWithGlobalData()
{
    m_dLastFrameTotal = m_dFrameTotal;
    m_dFrameTotal = 0.0;
    return CWnd::OnUpdateControlWithGlobalData();
}

void CProfileToolsDlg::FinishTimer(CStdStr<char> const& text)
{
    CListBox* list = List();
    if (list == nullptr)
        return;
    const double x = Microseconds(Now(), m_tvActivity);
    m_dFrameTotal += x;
    const double p = x / m_dLastFrameTotal * 100.0;
    m_strLine.Format("%f us -  (%f%%) ", x, p);
    m_strLine += text;
    list->AddItem(m_strLine, 0, 0x96000000ul);
    m_tvActivity = Now();
}
