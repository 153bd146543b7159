#include "ListBox.h"

#include "DC.h"
#include "GlobalData.h"
#include "GlobalResourceDescriptor.h"
#include "ListsShared.h"
#include "UTF8StringTable.h"

namespace
{
const unsigned long kRowTextColour = 0x96000000ul;  // black at alpha 150
constexpr int kInputNameListFirst = 10;
constexpr int kOutputNameListFirst = 34;
constexpr int kNameLists = 24;

void SetTextColourWord(CDC* dc, unsigned long c)
{
    dc->SetTextColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, (c >> 24) & 0xFF);
}
}  // namespace

CListBox::CListBox() : CRollUpList("CListBox") {}

// ---- rows ------------------------------------------------------------------------------------

void CListBox::AddItem(CStdStr<char> const& text, int data, unsigned long colour)
{
    m_aItems.Add(text);
    m_aMultiSel.Add(0);
    m_aItemData.Add(data);
    m_aDisabled.Add(0);
    m_aItemColours.Add(colour);
    UpdateScrollBar();
}

void CListBox::RemoveItem(int row)
{
    if (!InRange(row))
        return;
    m_aItems.RemoveAt(row);
    m_aMultiSel.RemoveAt(row);
    m_aItemData.RemoveAt(row);
    m_aDisabled.RemoveAt(row);
    m_aItemColours.RemoveAt(row);
    UpdateScrollBar();
}

void CListBox::Clear()
{
    m_aItems.clear();
    m_aMultiSel.clear();
    m_aItemData.clear();
    m_aDisabled.clear();
    m_aItemColours.clear();
    m_ScrollBar.SetVisible(false);
}

void CListBox::UpdateScrollBar()
{
    m_nVisibleRows = ListHeight() / RowHeight();
    if (GetCount() > m_nVisibleRows)
    {
        m_ScrollBar.SetRange(0, GetCount() - m_nVisibleRows);
        m_ScrollBar.SetScrollPageIncrement(m_nVisibleRows);
        m_ScrollBar.SetVisible(true);
    }
    else
    {
        m_ScrollBar.SetVisible(false);
    }
}

void CListBox::SetItemString(int row, CStdStr<char> const& text)
{
    if (InRange(row))
        m_aItems[row] = CStdStr<char>(text.c_str());
}

void CListBox::SetItemData(int row, int data)
{
    if (InRange(row))
        m_aItemData[row] = data;
}

int CListBox::GetItemData(int row) const { return InRange(row) ? m_aItemData[row] : 0; }

bool CListBox::GetItemColour(int row, unsigned long& colour) const
{
    if (!InRange(row))
        return false;
    colour = m_aItemColours[row];
    return true;
}

void CListBox::SetDisabledAt(int row, bool disabled)
{
    if (InRange(row))
        m_aDisabled[row] = disabled ? 1 : 0;
}

bool CListBox::GetDisabledAt(int row) const { return InRange(row) && m_aDisabled[row] != 0; }

void CListBox::SetMultiSelAt(int row, bool marked)
{
    if (InRange(row))
        m_aMultiSel[row] = marked ? 1 : 0;
}

bool CListBox::GetMultiSelAt(int row) const { return InRange(row) && m_aMultiSel[row] != 0; }

void CListBox::SetSel(int row)
{
    if (row < GetCount())
        m_nCurrentSel = row;
}

CStdStr<char> CListBox::GetListSelString(int row) const { return InRange(row) ? m_aItems[row] : CStdStr<char>(); }

CRect CListBox::GetListSelRect(int row) const
{
    return CRect(m_rcWindow.left, m_rcWindow.top + row * m_nRowHeight, m_rcWindow.right,
                 m_rcWindow.top + (row + 1) * m_nRowHeight);
}

void CListBox::ScrollSelToView()
{
    const int c = m_nCurrentSel;
    if (c == -1)
        return;
    if (c > m_nTopIndex + m_nVisibleRows)
        m_nTopIndex = c + 1 - m_nVisibleRows;
    else if (c < m_nTopIndex)
        m_nTopIndex = c;
    m_ScrollBar.SetPosition(m_nTopIndex);
}

int CListBox::GetVisibleWidth() const { return m_rcWindow.Width() - (m_ScrollBar.IsVisible() ? 30 : 15); }

// ---- form ------------------------------------------------------------------------------------

void CListBox::setRollUpButtonImages(int up, int down) { m_RollUpButton.LoadButtonImages(up, down, up, down); }

void CListBox::setRollUpButtonPosition(CPoint const& point) { m_RollUpButton.SetWindowPos(point.x, point.y); }

void CListBox::SetFocus(bool focus)
{
    if (focus)
    {
        m_bRolledUp = false;
        if (m_bFillFromNameLists)
            FillFromNameLists();
    }
    else
    {
        m_bRolledUp = true;
    }
    CWnd::SetFocus(focus);
}

void CListBox::FillFromNameLists()
{
    Clear();
    const int first = m_bOutputNameLists ? kOutputNameListFirst : kInputNameListFirst;
    for (int i = 0; i < kNameLists; ++i)
    {
        ZevGConsoleString value{};
        if (m_pStore)
            m_pStore->GetPPC(enPPCStringMessage, enGlobals, 0, first + i, value);
        CStdStr<char> text;
        // A console string need not end in a terminator: at most its 13 bytes are read.
        text.Format("%s", ConsoleStringText(value).c_str());
        if (!text.empty())
            AddItem(text, 0, kRowTextColour);
    }
}

CRect CListBox::ScrollBarRect(bool flipUp) const
{
    if (m_bDropDownList)
        return DropDownScrollBarRect(flipUp);
    const int w = WndImageBounds(Lists::kScrollBarTopButton).Width();
    return CRect(m_rcWindow.right - w, m_rcWindow.top, m_rcWindow.right, m_rcWindow.bottom);
}

void CListBox::OnPostCreate() { CreateRollUpButtonAndScrollBar(ScrollBarRect(false)); }

void CListBox::SetWindowPos(CRect const& rect)
{
    CRect button = m_RollUpButton.GetWindowRect();
    button.OffsetRect(rect.left - m_rcWindow.left, rect.top - m_rcWindow.top);
    m_RollUpButton.SetWindowPos(button);
    CWnd::SetWindowPos(rect);
}

void CListBox::SetWindowPos(int x, int y)
{
    CRect button = m_RollUpButton.GetWindowRect();
    button.OffsetRect(x - m_rcWindow.left, y - m_rcWindow.top);
    m_RollUpButton.SetWindowPos(button);
    CWnd::SetWindowPos(x, y);
}

// ---- painting --------------------------------------------------------------------------------

CRect CListBox::ListArea() const
{
    if (m_bDropDownList)
        return DropDownArea(m_rcWindow.right);
    CRect area = m_rcWindow;
    if (m_ScrollBar.IsVisible())
        area.right -= WndImageBounds(Lists::kScrollBarTopButton).Width();
    return area;
}

bool CListBox::OnPaint(CDC* dc)
{
    if (m_pFont)
        dc->SetFont(m_pFont);
    if (m_bAlphaText)
        dc->EnableAlphaDrawing();
    m_ScrollBar.SetWindowPosResize(ScrollBarRect(true));
    if (!m_pFont)
        if (CUTF8StringTable* table = GetUTFTable())
            dc->SetFont(table->LookupFont(0, 3));
    m_nRowHeight = dc->GetCurrentFontHeight();

    bool result = true;
    if (!m_bDropDownList)
    {
        DrawList(dc, m_rcWindow);
        result = CWnd::OnPaint(dc);
        if (GotFocus() && m_bFocusFrame)
        {
            CRect frame = m_RollUpButton.GetWindowRect();
            frame.InflateRect(1, 1, 1, 1);
            dc->DrawRect(frame, 255, 0, 0, static_cast<unsigned char>(m_nAlpha));
        }
    }
    else
    {
        if (!m_bSuppressCurrentSelection)
        {
            if (m_bFillSelectionBox)
                dc->FillSolidRect(m_rcWindow, 249, 249, 249, 255);
            dc->SetClippingRegion(m_rcWindow);
            CRect text = m_rcWindow;
            text.OffsetRect(5, 0);
            text.top -= 5;
            SetTextColourWord(dc, m_ulSelectionTextColour);
            dc->DrawTextInRectLeft(text, GetListSelString(m_nCurrentSel), m_bAlphaText);
            dc->RestoreClippingRegion();
        }
        if (m_bRolledUp)
        {
            m_ScrollBar.SetVisible(false);
        }
        else
        {
            if (GetCount() > m_nVisibleRows)
                m_ScrollBar.SetVisible(true);
            DrawList(dc, DropDownArea(m_rcWindow.right + 1));
        }
        result = CWnd::OnPaint(dc);
        if (!m_bSuppressCurrentSelection)
            dc->DrawRect(m_rcWindow, 0, 0, 0, 255);
        if (GotFocus() && m_bFocusFrame)
        {
            CRect frame = m_RollUpButton.GetWindowRect();
            frame.InflateRect(1, 1, 1, 1);
            dc->DrawRect(frame, 255, 0, 0, 255);
        }
        if (GetHighLight())
        {
            CRect frame = m_rcWindow;
            frame.InflateRect(2, 2, 2, 2);
            dc->DrawRect(frame, 0, 255, 0, 255);
        }
    }
    if (m_bAlphaText)
        dc->DisableAlphaDrawing();
    return result;
}

void CListBox::DrawList(CDC* dc, CRect const& area)
{
    const int h = RowHeight();
    const int count = GetCount();
    const unsigned char alpha = static_cast<unsigned char>(m_nAlpha);
    m_nVisibleRows = ListHeight() / h;
    m_ScrollBar.SetRange(0, count - m_nVisibleRows);
    m_ScrollBar.SetScrollPageIncrement(m_nVisibleRows);
    const int toDraw = m_nVisibleRows + (ListHeight() % h != 0 ? 1 : 0);

    dc->SetClippingRegion(area);
    if (m_bReduceHeight && m_rcWindow.top + count * h < m_rcWindow.bottom)
        m_rcWindow.bottom = m_rcWindow.top + count * h;
    dc->FillSolidRect(area, 249, 249, 249, alpha);

    if (count <= m_nVisibleRows)
    {
        m_nTopIndex = 0;
        m_ScrollBar.SetPosition(0);
    }
    else if (m_nTopIndex + m_nVisibleRows > count)
    {
        m_nTopIndex = count - toDraw;
    }
    m_ScrollBar.SetPosition(m_nTopIndex);

    int y = area.top;
    int drawn = 0;
    for (int i = m_nTopIndex; InRange(i) && drawn < toDraw; ++i, ++drawn, y += h)
    {
        const CRect R(area.left, y, area.right, y + h);
        const bool marked = m_bMultiSel ? m_aMultiSel[i] != 0 : i == m_nCurrentSel;
        if (marked)
        {
            dc->FillSolidRect(R, 0, 20, 117, alpha);
            dc->SetTextColour(255, 255, 255, alpha);
        }
        else
        {
            unsigned char r, g, b;
            Lists::StripeColour(i, r, g, b);
            dc->FillSolidRect(R, r, g, b, alpha);
            if (m_aDisabled[i])
            {
                dc->SetTextColour(127, 127, 127, 127);
            }
            else
            {
                unsigned long c = m_aItemColours[i];
                if (m_bAlphaText)
                    c = (c & 0x00FFFFFFul) | static_cast<unsigned long>(alpha) << 24;
                SetTextColourWord(dc, c);
            }
        }
        CRect text = R;
        text.OffsetRect(5, 0);
        text.top -= 5;
        dc->DrawTextInRectLeft(text, m_aItems[i], m_bAlphaText);
    }
    for (int stripe = count; y + h < m_rcWindow.bottom; ++stripe, y += h)
    {
        unsigned char r, g, b;
        Lists::StripeColour(stripe, r, g, b);
        dc->FillSolidRect(CRect(area.left, y, area.right, y + h), r, g, b, alpha);
    }
    dc->DrawRect(CRect(area.left, area.top, area.right, area.bottom + 1), 0, 0, 0, m_bAlphaText ? alpha : 255);
    dc->RestoreClippingRegion();
    dc->DisableAlphaDrawing();
}

// ---- input -----------------------------------------------------------------------------------

bool CListBox::OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers)
{
    const bool highlighted = GetHighLight();
    const bool focused = GotFocus();
    switch (key)
    {
    case DIKS_BACKSPACE:
        if (!(highlighted && focused))
            break;
        SetFocus(false);
        return false;
    case DIKS_RETURN:
        if (!highlighted)
            break;
        OnClickedRollUpButton(CPoint(0, 0));
        return false;
    case DIKS_CURSOR_UP:
        if (!(highlighted && focused))
            break;
        if (GetCount() > 0 && m_nCurrentSel > 0)
        {
            // A current row left beyond the list moves up only when that lands on a row.
            if (InRange(m_nCurrentSel - 1))
                --m_nCurrentSel;
            SetWindowText(GetListSelString(m_nCurrentSel));
            ScrollSelToView();
        }
        return false;
    case DIKS_CURSOR_DOWN:
        if (!(highlighted && focused))
            break;
        if (GetCount() > 0 && m_nCurrentSel + 1 < GetCount())
        {
            ++m_nCurrentSel;
            SetWindowText(GetListSelString(m_nCurrentSel));
            ScrollSelToView();
        }
        return false;
    default:
        break;
    }
    return CWnd::OnKeyDown(key, modifiers);
}

bool CListBox::OnLButtonDown(CPoint const& point)
{
    if (m_bDropDownList && m_bRolledUp)
        return CWnd::OnLButtonDown(point);
    const CRect area = ListArea();
    if (area.PtInRect(point))
    {
        m_bPressed = true;
        const int row = m_nTopIndex + (point.y - area.top) / RowHeight();
        if (!InRange(row) || m_aDisabled[row])
            return false;
        m_nCurrentSel = row;
        if (m_bMultiSel)
            Lists::PressMark(m_aMultiSel, row, CGlobalDataSingleton::Instance().m_bShiftDown);
        SetWindowText(GetListSelString(m_nCurrentSel));
        if (m_pParentWnd)
            m_pParentWnd->OnNotifyParent(this, enNotifyItemChosen, m_nCurrentSel, 0, 0, 0);
        return false;
    }
    if (m_rcWindow.PtInRect(point) || (m_ScrollBar.IsVisible() && m_ScrollBar.GetWindowRect().PtInRect(point)))
    {
        CWnd::OnLButtonDown(point);
        return false;
    }
    m_bRolledUp = true;
    SetFocus(false);
    return CWnd::OnLButtonDown(point);
}

bool CListBox::OnLButtonUp(CPoint const& point)
{
    if (m_bPressed && InRange(m_nCurrentSel) && m_bDropDownList)
    {
        m_bRolledUp = true;
        SetFocus(false);
    }
    m_bPressed = false;
    return CWnd::OnLButtonUp(point);
}

bool CListBox::OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long, long)
{
    if (sender == &m_ScrollBar && code == enNotifyValueChanged)
        m_nTopIndex = static_cast<int>(a);
    else if (sender == &m_RollUpButton && code == enNotifyPress)
        OnClickedRollUpButton(CPoint(static_cast<int>(a), static_cast<int>(b)));
    return true;
}

// ---- creators --------------------------------------------------------------------------------

namespace
{
enum class Form { DropDown, DropDownEx1, Plain, DropDownInsert, DropDownOut };

const char* const kDemonstrationNames[] = {"Vox",   "Lead",  "Rhythm", "Keys", "Bass",    "Kick", "Snare", "Hihat",
                                           "Ride",  "Crash", "Tom",    "Cowbell", "O/H", "Trum", "Sax"};
// Five outboard effects processors of a typical rack.
const char* const kOutboardNames[] = {"Hall Reverb Unit", "Plate Reverb Unit", "Tape Delay Unit", "Harmoniser",
                                      "Multi-Effects Unit"};

CWnd* CreateList(CWnd* parent, int parentID, CGlobalResourceDescriptor& record, Form form)
{
    CListBox* list = new CListBox();
    list->SetParentID(parentID);
    const CPoint tl = record.GetTopLeft(), br = record.GetRightBottom();
    CRect rect(tl.x, tl.y, br.x, br.y);
    list->SetResourceID(record.GetResourceID());
    if (form != Form::Plain)
    {
        list->m_nPathType = record.GetPathType();
        list->m_nParameter = record.GetParameter();
        list->EnableDropDownList(true);
    }
    switch (form)
    {
    case Form::DropDown:
    case Form::DropDownInsert:
    case Form::DropDownOut:
        list->SetScrollBarOrigin(record.GetSBTopLeft());
        list->SetRollupOrigin(record.GetRUTopLeft());
        list->SetDropDownListHeight(record.GetDropDownHeight());
        list->SetSuppressCurrentSelection(true);
        list->m_bFillFromNameLists = form != Form::DropDownInsert;
        list->m_bOutputNameLists = form == Form::DropDownOut;
        list->EnableDropArrow(form == Form::DropDownInsert);
        break;
    case Form::DropDownEx1:
        list->SetReduceHeightToMaxLength(true);
        break;
    case Form::Plain:
        break;
    }
    parent->AddDynamicResource(list);
    CStdStr<char> name("yu");
    parent->AddObjectMapRelative(list, rect, name, 0);
    if (form == Form::DropDown || form == Form::DropDownOut)
        for (const char* text : kDemonstrationNames)
            list->AddItem(text, 0, kRowTextColour);
    else if (form == Form::DropDownEx1)
        for (const char* text : kOutboardNames)
            list->AddItem(text, 0, kRowTextColour);
    parent->AddControlTabMap(list);
    return list;
}
}  // namespace

CWnd* DropDownListControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateList(parent, parentID, record, Form::DropDown);
}
CWnd* DropDownListControlEx1Creator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateList(parent, parentID, record, Form::DropDownEx1);
}
CWnd* RegularListControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateList(parent, parentID, record, Form::Plain);
}
CWnd* DropDownListControlInsertCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateList(parent, parentID, record, Form::DropDownInsert);
}
CWnd* DropDownListControlOutCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateList(parent, parentID, record, Form::DropDownOut);
}
