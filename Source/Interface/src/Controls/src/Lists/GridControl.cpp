#include "GridControl.h"

#include "DC.h"
#include "GlobalData.h"
#include "GlobalResourceDescriptor.h"
#include "GlobalResourcePool.h"
#include "ListsShared.h"
#include "UTF8StringTable.h"

#include <cmath>

namespace
{
// A row with this second owner data cannot be chosen with the left button.
constexpr unsigned long kUnselectableRow = 0x5A5A5Aul;
// Two presses within half a second, no more than 5 pixels apart, count as one.
constexpr double kDoublePressMicroseconds = 500000.0;

struct RowImage
{
    int icon;
    unsigned char r, g, b;
    int bottom;
};
const RowImage kRowImages[] = {{6553, 215, 0, 20, 6556}, {6554, 255, 255, 38, 6557}, {6555, 83, 211, 0, 6558}};

const RowImage* RowImageOf(int icon)
{
    for (const RowImage& image : kRowImages)
        if (image.icon == icon)
            return &image;
    return nullptr;
}

IDirectFBFont* GridFont(int size, bool bold)
{
    CUTF8StringTable* table = GetUTFTable();
    return table ? table->LookupFont(table->m_nLanguage, size, bold, false) : nullptr;
}

void SetColour(CDC* dc, unsigned long c)
{
    dc->SetTextColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, (c >> 24) & 0xFF);
}

void FillWord(CDC* dc, const CRect& r, unsigned long c)
{
    dc->FillSolidRect(r, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, 255);
}

// An image with its left edge at x, centred on the rectangle's middle row.
void BlitCentred(CDC* dc, int imageID, int x, const CRect& cell, int lift = 0)
{
    DFBImage* image = WndImage(imageID);
    if (!image)
        return;
    dc->AlphaBlend(image, x, cell.top + cell.Height() / 2 - WndImageBounds(imageID).Height() / 2 - lift);
}

int CheckBoxImage(bool ticked, bool reorder, int rowHeight)
{
    const bool full = rowHeight >= 19;
    if (reorder)
        return ticked ? (full ? 1525 : 1527) : (full ? 1526 : 1528);
    return ticked ? (full ? 1515 : 1529) : (full ? 1516 : 1530);
}
}  // namespace

CGridControl::CGridControl() : CRollUpList("CGridControl"), m_tvLastPress(WndNow()) {}

CGridControl::~CGridControl() { m_EditBox.SetFocus(false); }

// ---- the row model ---------------------------------------------------------------------------

void CGridControl::AddItem(const CStdStr<char>& text, int data, unsigned long colour, unsigned long data2,
                           int dataType, int icon, int rowIcon, float percentDone, int dataNdx, bool drawBorder,
                           bool lineTextColourOverride, unsigned long overrideColour, int secondIcon)
{
    m_aColumnTexts[0].Add(text);
    m_aMultiSel.Add(0);
    m_aDrawBorder.Add(drawBorder ? 1 : 0);
    m_aItemData.Add(data);
    m_aItemData2UL.Add(data2);
    m_aDataTypes.Add(dataType);
    m_aDataNdx.Add(dataNdx);
    m_aIcons.Add(icon);
    m_aRowIcons.Add(rowIcon);
    m_aPercentDone.Add(percentDone);
    m_aItemColours.Add(colour);
    m_aLineTextColourOverride.Add(lineTextColourOverride ? 1 : 0);
    m_aOverrideRowTextColours.Add(overrideColour);
    m_aSkip.Add(0);
    m_aReadOnly.Add(0);
    m_aEditEnabled.Add(0);
    m_aEditDisplayed.Add(1);
    m_aSecondIcons.Add(secondIcon);
    UpdateVisibleRows();
}

int CGridControl::ListHeight() const
{
    return m_bDropDownList ? m_nDropDownHeight : m_rcWindow.Height() - m_nRowHeight;
}

void CGridControl::UpdateVisibleRows()
{
    m_nVisibleRows = ListHeight() / RowHeight();
    const int excess = GetCount() - m_nVisibleRows;
    if (excess > 0)
    {
        m_ScrollBar.SetRange(0, excess);
        m_ScrollBar.SetScrollPageIncrement(m_nVisibleRows);
        if (!m_bHideScrollBar)
            m_ScrollBar.SetVisible(true);
    }
    else
    {
        m_ScrollBar.SetVisible(false);
    }
}

void CGridControl::RemoveItem(int r)
{
    if (!IsRow(r))
        return;
    for (auto& column : m_aColumnTexts)
        column.RemoveAt(r);  // only a column that holds a text for the row loses one
    for (CArray<int, int>* a : {&m_aMultiSel, &m_aDrawBorder, &m_aItemData, &m_aDataTypes, &m_aDataNdx, &m_aIcons,
                                &m_aRowIcons, &m_aLineTextColourOverride, &m_aSkip, &m_aReadOnly, &m_aEditEnabled,
                                &m_aEditDisplayed, &m_aSecondIcons})
        a->RemoveAt(r);
    for (CArray<unsigned long, unsigned long>* a : {&m_aItemData2UL, &m_aItemColours, &m_aOverrideRowTextColours})
        a->RemoveAt(r);
    m_aPercentDone.RemoveAt(r);
}

void CGridControl::Clear()
{
    m_nColumns = 0;
    m_aColumnNames.clear();
    m_aColumnWidths.clear();
    for (auto& column : m_aColumnTexts)
        column.clear();
    for (CArray<int, int>* a : {&m_aMultiSel, &m_aDrawBorder, &m_aItemData, &m_aDataTypes, &m_aDataNdx, &m_aIcons,
                                &m_aRowIcons, &m_aLineTextColourOverride, &m_aSkip, &m_aReadOnly, &m_aEditEnabled,
                                &m_aEditDisplayed, &m_aSecondIcons})
        a->clear();
    for (CArray<unsigned long, unsigned long>* a : {&m_aItemData2UL, &m_aItemColours, &m_aOverrideRowTextColours})
        a->clear();
    m_aPercentDone.clear();
}

void CGridControl::SetEditDisplayed(int r, int v)
{
    if (GetEditDisplayed(r) != 0)
        Set(m_aEditDisplayed, r, v);
}

CStdStr<char> CGridControl::GetListSelString(int r) const
{
    return IsRow(r) ? m_aColumnTexts[0][r] : CStdStr<char>();
}

CStdStr<char> CGridControl::GetColumnString(int column, int r) const
{
    if (column < 0 || column >= kMaxColumns || r < 0 || r >= m_aColumnTexts[column].GetSize())
        return CStdStr<char>();
    return m_aColumnTexts[column][r];
}

CRect CGridControl::GetListSelRect(int r) const
{
    return CRect(m_rcWindow.left, m_rcWindow.top + r * m_nRowHeight, m_rcWindow.right,
                 m_rcWindow.top + (r + 1) * m_nRowHeight);
}

// ---- columns and saved state -----------------------------------------------------------------

void CGridControl::SetColumnNameAndWidth(const CStdStr<char>& name, int width, int column)
{
    if (m_aColumnNames.GetSize() < column + 1)
        m_aColumnNames.Add(name);
    if (m_aColumnWidths.GetSize() < column + 1)
        m_aColumnWidths.Add(width);
}

void CGridControl::SetColumnString(const CStdStr<char>& text, int column, int r)
{
    if (column < 0 || column >= kMaxColumns || r < 0)
        return;
    CArray<CStdStr<char>, CStdStr<char>>& texts = m_aColumnTexts[column];
    if (texts.GetSize() < r + 1)
        texts.Add(text);
    else
        texts[r] = text;
}

void CGridControl::CopyColumnWidthArray(CArray<int, int>* out) const
{
    if (out)
        for (int width : m_aColumnWidths)
            out->Add(width);
}

void CGridControl::CopySelFromListToArray()
{
    m_aSavedSel.clear();
    for (int r = 0; r < m_aMultiSel.GetSize(); ++r)
        if (m_aMultiSel[r])
            m_aSavedSel.Add(r);
    m_aSavedEditValues = m_aEditEnabled;
}

void CGridControl::CopySelFromArrayToList()
{
    for (int r : m_aSavedSel)
        if (IsRow(r))
            m_aMultiSel[r] = 1;
    for (int r = 0; r < m_aSavedEditValues.GetSize() && r < GetCount(); ++r)
        m_aEditEnabled[r] = m_aSavedEditValues[r];
}

void CGridControl::SaveGridControlState()
{
    m_aSavedColumnWidths.clear();
    m_aSavedColumnNames.clear();
    CopyColumnWidthArray(&m_aSavedColumnWidths);
    CopySelFromListToArray();
    m_aSavedColumnNames = m_aColumnNames;
    m_nSavedColumns = m_nColumns;
}

void CGridControl::RestoreControlState(bool selectionOnly)
{
    if (selectionOnly)
    {
        CopySelFromArrayToList();
        return;
    }
    m_aColumnNames = m_aSavedColumnNames;
    m_aColumnWidths = m_aSavedColumnWidths;
    m_nColumns = m_nSavedColumns;
}

void CGridControl::InitViewableItems()
{
    m_nVisibleRows = (m_rcWindow.Height() - m_nRowHeight) / RowHeight();
    if (GetCount() > m_nVisibleRows)
    {
        m_ScrollBar.SetRange(0, GetCount() - m_nVisibleRows);
        if (!m_bHideScrollBar)
            m_ScrollBar.SetVisible(true);
    }
    else
    {
        m_ScrollBar.SetVisible(false);
    }
}

// ---- selection and scrolling -----------------------------------------------------------------

void CGridControl::ScrollSelToView()
{
    const int s = m_nCurrentSel, v = m_nVisibleRows;
    if (s > m_nTopIndex + v)
    {
        m_nTopIndex = s + 1 - v;
        m_ScrollBar.SetPosition(m_nTopIndex);
    }
    else if (s < m_nTopIndex && s != -1)
    {
        m_nTopIndex = s;
        m_ScrollBar.SetPosition(m_nTopIndex);
    }
    if (m_nTopIndex < 0)
        m_nTopIndex = 0;
}

void CGridControl::ScrollRowToView(int r)
{
    const int n = GetCount(), v = m_nVisibleRows;
    int t;
    if (r == n - 1)
    {
        t = n + 1 - v;
    }
    else
    {
        const int h = v / 2;
        t = r - h;
        if (r + h > n)
        {
            t = n + 1 - v;
        }
        else
        {
            if (t < 0)
                t = 0;
            if (t > n - v - 1)
                t = n - v - 1;
            if (t < 0)
                t = 0;
        }
    }
    m_nTopIndex = t;
}

bool CGridControl::OnMouseWheel(int delta)
{
    const int t = m_nTopIndex - delta;
    if (t >= 0 && t < GetCount() + 1 - m_nVisibleRows)
    {
        m_nTopIndex = t;
        m_ScrollBar.AdjustPosition(-delta);
    }
    return true;
}

// ---- children and the drop-down form ---------------------------------------------------------

void CGridControl::OnPostCreate()
{
    const int w = WndImageBounds(Lists::kScrollBarTopButton).Width();
    const CRect& W = m_rcWindow;
    CreateRollUpButtonAndScrollBar(m_bDropDownList ? DropDownScrollBarRect(false)
                                                   : CRect(W.right - w, W.top, W.right, W.bottom));
    m_EditBox.CreateWindow(this, CRect(W.left, W.top, W.right - 20, W.top + m_nRowHeight + 2), CStdStr<char>("name"), 0);
    AddToMap(&m_EditBox);
    m_EditBox.InitialiseFonts();
    m_EditBox.OnInitDynamicResources();
    m_EditBox.OnPostCreate();
    m_EditBox.OnInit();
}

void CGridControl::OnInit()
{
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        m_EditBox.SetFont(pool->GetSmallPointFont());
    m_EditBox.SetTransparent(false);
    m_EditBox.SetVisible(false);
    m_EditBox.SetBackGroundColour(ColourWord(255, 255, 255, 255));
    m_nResizeStartWidth = 0;
    m_nResizeStartX = 0;
    m_nResizeGuideX = 0;
    m_tvLastPress = WndNow();
    m_rcLastPress = CRect(0, 0, 0, 0);
}

void CGridControl::SetFocus(bool focus)
{
    m_bRolledUp = !focus;
    CWnd::SetFocus(focus);
}

void CGridControl::Notify(unsigned code, long a, long b)
{
    if (m_pParentWnd)
        m_pParentWnd->OnNotifyParent(this, code, a, b, 0, 0);
}

void CGridControl::OnLoseFocus()
{
    m_EditBox.SetVisible(false);
    m_bEditing = false;
    Notify(enNotifyFocusLost, 3, 0);
}

bool CGridControl::OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long, long)
{
    if (sender == &m_ScrollBar && code == enNotifyValueChanged)
        m_nTopIndex = static_cast<int>(a);
    else if (sender == &m_RollUpButton && code == enNotifyPress)
        OnClickedRollUpButton(CPoint(static_cast<int>(a), static_cast<int>(b)));
    else if (sender == &m_EditBox && code == enNotifyFocusLost)
        OnLoseFocus();
    return true;
}

void CGridControl::RoundPointToRow(CPoint& p) const
{
    const int h = RowHeight();
    const int d = p.y - (m_rcWindow.top + h);
    p.y = m_rcWindow.top + h + (d - d % h) - h / 2;
}

void CGridControl::ReSizeScrollBar()
{
    const int w = WndImageBounds(Lists::kScrollBarTopButton).Width();
    const CRect& W = m_rcWindow;
    if (!m_bDropDownList)
    {
        m_ScrollBar.SetWindowPosResize(CRect(W.right + 1 - w, W.top + m_nRowHeight + 1, W.right + 1, W.bottom));
        return;
    }
    m_ScrollBar.SetWindowPos(DropDownScrollBarRect(true));
}

// ---- painting --------------------------------------------------------------------------------

bool CGridControl::OnPaint(CDC* dc)
{
    dc->SetFont(GridFont(12, true));
    ReSizeScrollBar();
    bool result;
    CRect rollUpFrame = m_RollUpButton.GetWindowRect();
    rollUpFrame.InflateRect(1, 1, 1, 1);
    if (!m_bDropDownList)
    {
        DrawList(dc, m_rcWindow);
        result = CWnd::OnPaint(dc);
        if (!m_bSuppressCurrentSelection)
            dc->DrawRect(CRect(m_rcWindow.left, m_rcWindow.top, m_rcWindow.right + 1, m_rcWindow.bottom + 1), 0, 0, 0,
                         255);
        if (GotFocus())
            dc->DrawRect(rollUpFrame, 255, 0, 0, 255);
        return result;
    }
    if (!m_bSuppressCurrentSelection)
    {
        dc->SetClippingRegion(m_rcWindow);
        dc->SetTextColour(0, 0, 0, 150);
        CRect text = m_rcWindow;
        text.left += 5;
        dc->DrawTextInRectLeft(text, GetListSelString(m_nCurrentSel), false);
        dc->RestoreClippingRegion();
    }
    if (m_bRolledUp)
    {
        m_ScrollBar.SetVisible(false);
    }
    else
    {
        if (GetCount() > m_nVisibleRows && !m_bHideScrollBar)
            m_ScrollBar.SetVisible(true);
        DrawList(dc, DropDownArea());
    }
    result = CWnd::OnPaint(dc);
    if (!m_bSuppressCurrentSelection)
        dc->DrawRect(m_rcWindow, 0, 0, 0, 255);
    if (GotFocus())
        dc->DrawRect(rollUpFrame, 255, 0, 0, 255);
    if (GetHighLight())
    {
        CRect frame = m_rcWindow;
        frame.InflateRect(2, 2, 2, 2);
        dc->DrawRect(frame, 0, 255, 0, 255);
    }
    return result;
}

void CGridControl::DrawCellText(CDC* dc, const CRect& cell, int column, const CStdStr<char>& text)
{
    switch (m_aColumnAlign[column])
    {
    case 0:
        dc->DrawTextInRectLeftDescender(cell, text, false);
        break;
    case 1:
        dc->DrawTextInRectCentreDescender(cell, text, false);
        break;
    case 2:
        dc->DrawTextInRectRightDescenderJusify(cell, text);
        break;
    default:
        dc->DrawTextInRectCentre(cell, text, false);
        break;
    }
}

void CGridControl::DrawHeader(CDC* dc, const CRect& area)
{
    const int h = m_nRowHeight;
    const CRect H(area.left, area.top, area.right, area.top + h);
    IDirectFBFont* headerFont = GridFont(12, true);
    dc->FillSolidRect(H, 145, 177, 214, 255);
    int x = 0;
    for (int k = 0; k < m_nColumns && k < m_aColumnWidths.GetSize(); ++k)
    {
        const int d = H.left + x + m_aColumnWidths[k];
        if (m_bDividerHover && k == m_nDividerColumn)
        {
            dc->Drawline(CPoint(d - 1, H.top + 1), CPoint(d - 1, H.bottom - 1), 235, 0, 0, 255);
            dc->Drawline(CPoint(d, H.top + 1), CPoint(d, H.bottom - 1), 235, 197, 142, 255);
            dc->Drawline(CPoint(d + 1, H.top + 1), CPoint(d + 1, H.bottom - 1), 235, 0, 0, 255);
        }
        else
        {
            dc->Drawline(CPoint(d, H.top + 1), CPoint(d, H.bottom - 1), 85, 97, 142, 255);
        }
        if (k < m_aColumnNames.GetSize() && k < kMaxColumns)
        {
            dc->SetTextColour(0, 0, 0, 255);
            dc->SetFont(headerFont);
            CRect cell(H.left + x, H.top, d, H.bottom);
            if (cell.right > m_rcWindow.right)
                cell.right = m_rcWindow.right;
            dc->SetClippingRegion(cell);
            CRect text = cell;
            text.left += 5;
            DrawCellText(dc, text, k, m_aColumnNames[k]);
            dc->SetClippingRegion(area);
        }
        x += m_aColumnWidths[k];
    }
    dc->Drawline(CPoint(H.right - 1, H.top + 1), CPoint(H.right - 1, H.bottom - 1), 85, 97, 142, 255);
    dc->Drawline(CPoint(H.left, H.top), CPoint(H.right, H.top), 235, 235, 242, 255);
    dc->Drawline(CPoint(H.left, H.bottom), CPoint(H.right, H.bottom), 85, 97, 142, 255);
}

void CGridControl::DrawRow(CDC* dc, const CRect& area, const CRect& body, int j, int y)
{
    const int h = m_nRowHeight;
    const CRect R(body.left, y, body.right, y + h);
    const bool selected = m_bMultiSel ? m_aMultiSel[j] != 0 : j == m_nCurrentSel;
    const bool dataRow = m_aDataTypes[j] != 0;
    const int icon = m_aIcons[j];
    const RowImage* rowImage = RowImageOf(icon);
    const unsigned long own = m_aItemColours[j];
    const unsigned long fill = rowImage ? ColourWord(rowImage->r, rowImage->g, rowImage->b, 255) : own;

    auto drawIconAndBottom = [&] {
        if (DFBImage* image = WndImage(icon))
            dc->AlphaBlend(image, R.left, R.top);
        if (rowImage)
            if (DFBImage* bottom = WndImage(rowImage->bottom))
                dc->AlphaBlend(bottom, R.left, R.bottom - WndImageBounds(rowImage->bottom).Height());
    };
    if (icon == -1)
    {
        if (selected && m_bHighlightSelection)
            dc->FillSolidRect(R, 0, 20, 117, 255);
        else
            FillWord(dc, R, own);
    }
    else if (selected && dataRow)
    {
        FillWord(dc, R, own);
        BlitCentred(dc, icon, R.left, R);
    }
    else
    {
        FillWord(dc, R, fill);
        if (!dataRow)
            drawIconAndBottom();
    }
    const unsigned long border = m_aDrawBorder[j] ? ColourWord(160, 179, 197, 255) : ColourWord(224, 224, 224, 255);
    dc->Drawline(CPoint(R.left, R.top), CPoint(selected ? R.right - 2 : R.right, R.top), border & 0xFF,
                 (border >> 8) & 0xFF, (border >> 16) & 0xFF, 255);
    const bool whiteHighlight = selected && m_bHighlightSelection;
    if (whiteHighlight)
        dc->SetTextColour(255, 255, 255, 150);
    else
        dc->SetTextColour(0, 0, 0, 150);

    IDirectFBFont* boldCell = GridFont(m_nCellFontSize, true);
    IDirectFBFont* regularCell = GridFont(m_nCellFontSize, false);
    IDirectFBFont* barFont = GridFont(m_nBarFontSize, false);
    int x = 0;
    for (int k = 0; k < kMaxColumns && k < m_aColumnWidths.GetSize(); ++k)
    {
        const int width = m_aColumnWidths[k];
        CRect A(R.left + x, R.top, std::min(R.left + x + width, area.right), R.bottom);
        if (selected && R.left + x + width > area.right)
            A.right = area.right - 1;
        x += width;
        CRect clip = A;
        if (clip.bottom > m_rcWindow.bottom)
            clip.bottom = m_rcWindow.bottom;
        dc->SetClippingRegion(clip);

        if (k == 2 && m_bShowReadOnlyMarks && m_aReadOnly[j])
            BlitCentred(dc, 1512, A.left, A);
        if (k == 1 && m_bShowSkipMarks && m_aSkip[j])
            BlitCentred(dc, 1511, A.left, A);
        if (k == 7 && m_bShowEditColumn && m_aEditDisplayed[j])
        {
            const int value = m_aEditEnabled[j];
            const int image = CheckBoxImage(value != 0, m_bReorderStyle, h);
            BlitCentred(dc, image, A.left + A.Width() / 2 - 8, A, (image == 1515 || image == 1516) ? 1 : 0);
            if (m_bReorderStyle && value != 0)
            {
                if (whiteHighlight)
                    dc->SetTextColour(255, 255, 255, 150);
                CStdStr<char> number;
                number.Format("%d", value);
                CRect text = A;
                text.OffsetRect(20, 0);
                dc->DrawTextInRectCentreDescender(text, number, false);
            }
        }
        if (k == 4 && dataRow)
        {
            // The fraction is kept to a finite range in which every value draws as it would, so
            // that a non-finite or huge fraction cannot overflow the bar's width.
            float p = m_aPercentDone[j];
            p = std::isfinite(p) ? std::min(std::max(p, -1.0f), 2.0f) : 1.0f;
            const int w = static_cast<int>(static_cast<float>(A.Width() - 30) * p);
            CRect bar(A.left + 20, A.bottom - 5, A.right - 10 - w, A.bottom - 1);
            if (bar.Width() > 0)
            {
                dc->FillSolidRect(bar, 63, 89, 124, 255);
                bar.DeflateRect(1, 1, 1, 1);
                if (!bar.IsRectEmpty())
                    dc->FillSolidRect(bar, 0, 124, 255, 255);
                dc->SetTextColour(180, 130, 130, 255);
            }
            else
            {
                dc->SetTextColour(130, 130, 130, 255);
            }
            dc->SetFont(barFont);
        }
        if (k == 3 && dataRow)
        {
            if (m_aRowIcons[j] != -1)
                BlitCentred(dc, m_aRowIcons[j], A.left, A);
            if (m_aSecondIcons[j] != -1)
                BlitCentred(dc, m_aSecondIcons[j], A.left + 20, A);
        }
        if (selected && m_bEditing && k == m_nEditColumn && j == m_nEditRow)
        {
            m_EditBox.SetWindowPos(CRect(A.left + 1, A.top, A.right, A.bottom + 1));
            m_EditBox.SetVisible(true);
        }
        if (!dataRow)
        {
            dc->SetFont(boldCell);
            if (icon == 6553 || icon == 6555)
                dc->SetTextColour(255, 255, 255, 255);
            else if (icon == 6554 || selected)
                dc->SetTextColour(0, 0, 0, 255);
            else
                dc->SetTextColour(65, 91, 123, 255);
        }
        else if (!selected)
        {
            if (k != 4)
            {
                dc->SetFont(regularCell);
                dc->SetTextColour(127, 127, 127, 255);
            }
        }
        else
        {
            dc->SetTextColour(0, 0, 0, 255);
            if (k != 4)
                dc->SetFont(boldCell);
        }
        if (m_aLineTextColourOverride[j])
            SetColour(dc, m_aOverrideRowTextColours[j]);
        if (whiteHighlight)
            dc->SetTextColour(255, 255, 255, 150);
        if (j < m_aColumnTexts[k].GetSize())
        {
            CRect text = A;
            text.left += 5;
            text.top += 2;
            DrawCellText(dc, text, k, m_aColumnTexts[k][j]);
        }
        dc->SetClippingRegion(area);
    }
}

void CGridControl::DrawList(CDC* dc, const CRect& areaIn)
{
    const int n = GetCount();
    const int h = RowHeight();
    CRect area = areaIn;
    const int v = m_nVisibleRows + (ListHeight() % h != 0 ? 1 : 0);
    dc->SetClippingRegion(area);

    // The widest text of the visible rows (the first of the longest texts).
    size_t longest = 0;
    int widest = 0;
    const CStdStr<char>* longestText = nullptr;
    for (int seen = 0, j = m_nTopIndex; seen < v && IsRow(j); ++seen, ++j)
        if (longestText == nullptr || m_aColumnTexts[0][j].size() > longest)
        {
            longest = m_aColumnTexts[0][j].size();
            longestText = &m_aColumnTexts[0][j];
        }
    if (longestText)
        widest = dc->GetTextWidth(*longestText);

    if (m_bReduceHeight && m_rcWindow.top + n * h < m_rcWindow.bottom)
        m_rcWindow.bottom = m_rcWindow.top + n * h;
    if (m_bFitWidthToText || m_bFitHeightToRows)
        m_rcWindow = CRect(m_rcWindow.left, m_rcWindow.top,
                           m_bFitWidthToText ? m_rcWindow.left + widest + m_nTextMargin + 10 : m_rcWindow.left,
                           m_rcWindow.top + n * h);

    DrawHeader(dc, area);
    CRect body = area;
    body.top += m_nRowHeight;
    dc->FillSolidRect(body, 249, 249, 249, 150);

    if (n <= m_nVisibleRows)
    {
        m_nTopIndex = 0;
        m_ScrollBar.SetPosition(0);
    }
    if (m_nTopIndex + m_nVisibleRows > n && n - m_nVisibleRows > 0)
        m_nTopIndex = n - m_nVisibleRows;
    m_ScrollBar.SetPosition(m_nTopIndex);
    m_EditBox.SetVisible(false);

    int y = body.top;
    for (int j = m_nTopIndex; j >= 0 && j < n && j < m_nTopIndex + v; ++j, y += m_nRowHeight)
        DrawRow(dc, area, body, j, y);

    for (int stripe = n; y + m_nRowHeight < m_rcWindow.bottom; ++stripe, y += h)
    {
        unsigned char r, g, b;
        Lists::StripeColour(stripe, r, g, b);
        dc->FillSolidRect(CRect(body.left, y, body.right, y + m_nRowHeight), r, g, b, 255);
    }
    if (m_bResizingColumn && m_bPressed)
        dc->Drawline(CPoint(m_nResizeGuideX, body.top), CPoint(m_nResizeGuideX, area.bottom), 192, 192, 192, 127);
    dc->DrawRect(body, 0, 0, 0, 255);
    dc->RestoreClippingRegion();
    dc->DisableAlphaDrawing();
}

// ---- input -----------------------------------------------------------------------------------

CRect CGridControl::ActiveArea() const
{
    if (m_bDropDownList)
        return DropDownArea();
    CRect W = m_rcWindow;
    if (m_ScrollBar.IsVisible())
        W.right -= WndImageBounds(Lists::kScrollBarTopButton).Width();
    return W;
}

bool CGridControl::DoublePressFiltered(const CPoint& point)
{
    const timeval now = WndNow();
    if (m_rcLastPress.PtInRect(point) && WndElapsedMicroseconds(m_tvLastPress, now) <= kDoublePressMicroseconds)
        return true;
    m_tvLastPress = now;
    m_rcLastPress = CRect(point.x - 5, point.y - 5, point.x + 5, point.y + 5);
    m_bPressed = true;
    return false;
}

void CGridControl::ToggleEqualWidths()
{
    if (m_bEqualWidths)
    {
        m_bEqualWidths = false;
        for (int k = 0; k < m_aColumnWidths.GetSize() && k < m_aEqualWidthsBackup.GetSize(); ++k)
            m_aColumnWidths[k] = m_aEqualWidthsBackup[k];
        return;
    }
    m_bEqualWidths = true;
    m_aEqualWidthsBackup = m_aColumnWidths;
    int named = 0;
    for (int k = 0; k < m_aColumnWidths.GetSize() && k < m_aColumnNames.GetSize(); ++k)
        if (!m_aColumnNames[k].empty() && m_aColumnNames[k] != ".")
            ++named;
    const int width = m_rcWindow.Width() / (named + 1);
    for (int k = 0; k < m_aColumnWidths.GetSize(); ++k)
        m_aColumnWidths[k] = width;
}

void CGridControl::PressRow(const CPoint& point, bool right)
{
    const CRect W = ActiveArea();
    const int h = RowHeight();
    if (DoublePressFiltered(point))
        return;
    int hitColumn = -1;
    bool resizeBegan = false;
    if (m_nColumns > 0)
    {
        const CRect H(W.left, W.top, W.right, W.top + m_nRowHeight);
        int x = 0;
        for (int k = 0; k < m_nColumns && k < m_aColumnWidths.GetSize(); ++k)
        {
            const int d = W.left + x + m_aColumnWidths[k];
            if (W.left + x < point.x && point.x < d)
                hitColumn = k;
            const CRect grab(d - 4, H.top + 1, d + 4, H.bottom - 1);
            const bool inGrab = !m_bFixedColumns && grab.PtInRect(point);
            if (right)
            {
                if (inGrab)
                    ToggleEqualWidths();
            }
            else if (!m_bResizingColumn && inGrab)
            {
                m_bResizingColumn = true;
                m_nDividerColumn = k;
                m_nResizeStartX = d - 4;
                m_nResizeStartWidth = m_aColumnWidths[k];
                resizeBegan = true;
                break;
            }
            else
            {
                m_bResizingColumn = false;
                if (hitColumn != -1 && H.PtInRect(point))
                {
                    Notify(enNotifyItemChosen, -1, hitColumn);
                    return;
                }
            }
            x += m_aColumnWidths[k];
        }
    }
    // Grabbing a divider starts the column drag and nothing else: no row changes its selection
    // or marks, and the parent hears of no row press.
    if (resizeBegan)
        return;
    if (hitColumn == -1)
        hitColumn = m_nColumns;
    const int r = (m_ptLastPointer.y - W.top - h) / h + m_nTopIndex;
    if (!IsRow(r) || (!right && m_aItemData2UL[r] == kUnselectableRow))
        return;
    m_nCurrentSel = r;
    if (m_bMultiSel)
        Lists::PressMark(m_aMultiSel, r, CGlobalDataSingleton::Instance().m_bShiftDown);
    SetWindowText(GetListSelString(m_nCurrentSel));
    Notify(right ? 14u : unsigned(enNotifyItemChosen), m_nCurrentSel, hitColumn);
}

bool CGridControl::OnLButtonDown(const CPoint& point)
{
    if (!CWnd::OnLButtonDown(point))
        return false;
    if (m_bIgnorePresses)
        return true;
    if (m_bDropDownList && m_bRolledUp)
        return CWnd::OnLButtonDown(point);
    const CRect W = ActiveArea();
    if (!W.PtInRect(point))
    {
        if (m_rcWindow.PtInRect(point) || (m_ScrollBar.IsVisible() && m_ScrollBar.GetWindowRect().PtInRect(point)))
        {
            CWnd::OnLButtonDown(point);
            return false;
        }
        m_bRolledUp = true;
        SetFocus(false);
        return CWnd::OnLButtonDown(point);
    }
    PressRow(point, false);
    return false;
}

bool CGridControl::OnRButtonDown(const CPoint& point)
{
    if (!CWnd::OnRButtonDown(point))
        return false;
    if (m_bDropDownList && m_bRolledUp)
        return CWnd::OnLButtonDown(point);
    const CRect W = ActiveArea();
    if (!W.PtInRect(point))
    {
        if (m_rcWindow.PtInRect(point) || (m_ScrollBar.IsVisible() && m_ScrollBar.GetWindowRect().PtInRect(point)))
        {
            CWnd::OnRButtonDown(point);
            return false;
        }
        m_bRolledUp = true;
        SetFocus(false);
        return CWnd::OnRButtonDown(point);
    }
    PressRow(point, true);
    return false;
}

bool CGridControl::OnMouseMove(const CPoint& pt)
{
    const bool dragging = m_bResizingColumn && m_bPressed;
    if (!m_bFixedColumns && dragging && m_nDividerColumn >= 0 && m_nDividerColumn < m_aColumnWidths.GetSize())
    {
        if (pt.x > m_rcWindow.right)
        {
            m_aColumnWidths[m_nDividerColumn] = m_nResizeStartWidth;
            m_nResizeGuideX = m_nResizeStartX + 3;
        }
        else
        {
            const int nw = pt.x - 3 - m_nResizeStartX + m_nResizeStartWidth;
            if (nw >= 7)
            {
                m_aColumnWidths[m_nDividerColumn] = nw;
                m_nResizeGuideX = pt.x + 1;
            }
        }
    }
    m_ptLastPointer = pt;
    if (!m_bFixedColumns && m_nColumns > 0)
    {
        int x = 0;
        for (int k = 0; k < m_nColumns && k < m_aColumnWidths.GetSize(); ++k)
        {
            const int d = m_rcWindow.left + x + m_aColumnWidths[k];
            const CRect zone(d - 2, m_rcWindow.top + 1, d + 2, m_rcWindow.top + m_nRowHeight - 1);
            if (zone.PtInRect(pt))
            {
                m_bDividerHover = true;
                if (!dragging)
                    m_nDividerColumn = k;
                break;
            }
            if (!dragging)
                m_bDividerHover = false;
            x += m_aColumnWidths[k];
        }
    }
    return CWnd::OnMouseMove(pt);
}

bool CGridControl::OnLButtonUp(const CPoint& point)
{
    m_bResizingColumn = false;
    m_bDividerHover = false;
    if (m_bPressed)
    {
        if (m_bDropDownList && IsRow(m_nCurrentSel))
        {
            m_bRolledUp = true;
            SetFocus(false);
        }
        m_bPressed = false;
    }
    return CWnd::OnLButtonUp(point);
}

bool CGridControl::OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers)
{
    const bool active = GetHighLight() && GotFocus();
    switch (key)
    {
    case DIKS_CURSOR_UP:
        if (!active)
            break;
        if (GetCount() > 0 && m_nCurrentSel > 0)
        {
            --m_nCurrentSel;
            SetWindowText(GetListSelString(m_nCurrentSel));
            ScrollSelToView();
        }
        return false;
    case DIKS_CURSOR_DOWN:
        if (!active)
            break;
        if (GetCount() > 0 && m_nCurrentSel + 1 < GetCount())
        {
            ++m_nCurrentSel;
            SetWindowText(GetListSelString(m_nCurrentSel));
            ScrollSelToView();
        }
        return false;
    case DIKS_BACKSPACE:
        if (!active)
            break;
        SetFocus(false);
        return false;
    case DIKS_RETURN:
        if (!GetHighLight())
            break;
        OnClickedRollUpButton(CPoint(0, 0));
        return false;
    default:
        break;
    }
    return CWnd::OnKeyDown(key, modifiers);
}

CWnd* GridControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    CGridControl* grid = new CGridControl();
    grid->SetParentID(parentID);
    grid->SetResourceID(record.GetResourceID());
    parent->AddDynamicResource(grid);
    const CPoint tl = record.GetTopLeft(), br = record.GetRightBottom();
    CRect rect(tl.x, tl.y, br.x, br.y);
    CStdStr<char> name("yu");
    parent->AddObjectMapRelative(grid, rect, name, 0);
    parent->AddControlTabMap(grid);
    return grid;
}
