#include "TextBox.h"

#include "DC.h"
#include "GlobalResourceDescriptor.h"
#include "GlobalResourcePool.h"

#include <algorithm>

bool CTextBox::m_bFlashCaret = true;

namespace
{
void SetColour(CDC* dc, unsigned long c)
{
    dc->SetTextColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, (c >> 24) & 0xFF);
}

int Clamp(int position, const std::string& text) { return std::clamp(position, 0, static_cast<int>(text.size())); }
}  // namespace

CTextBox::CTextBox() : CTextEntryBox("CTextBox", 6, true) {}

int CTextBox::TextWidth(const std::string& text) const { return m_pFont ? m_pFont->GetStringWidth(text.c_str(), -1) : 0; }

// ---- editing ---------------------------------------------------------------------------------

int CTextBox::GetEditPositionFromPoint(CPoint const& point) const
{
    const CStdStr<char>& text = GetWindowText();
    if (!m_pFont || text.empty())
        return 0;
    const int d = point.x - m_rcWindow.left - 2;
    const int length = text.GetLength();
    int i = 0;
    while (i < length && TextWidth(text.substr(0, static_cast<size_t>(i))) <= d)
        ++i;
    if (i == length)
        return length;
    if (i == 0)
        return 0;
    const int before = std::abs(TextWidth(text.substr(0, static_cast<size_t>(i - 1))) - d);
    const int after = std::abs(TextWidth(text.substr(0, static_cast<size_t>(i))) - d);
    return before < after ? i - 1 : i;
}

// ---- keys and mouse --------------------------------------------------------------------------

bool CTextBox::OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers)
{
    if (!GotFocus())
        return true;
    const bool shift = (modifiers & DIMM_SHIFT) != 0;
    const bool control = (modifiers & DIMM_CONTROL) != 0;
    const CStdStr<char>& text = GetWindowText();
    const int caret = Clamp(m_nCaretPos, text);
    switch (static_cast<int>(key))
    {
    case DIKS_BACKSPACE:
        if (!DeleteHighlightedText() && !text.empty() && caret != 0)
        {
            CStdStr<char> edited = text;
            edited.erase(static_cast<size_t>(caret - 1), 1);
            SetWindowText(edited);
            m_nCaretPos = m_nAnchorPos = caret - 1;
        }
        Notify(enNotifyTextChanged);
        return false;
    case DIKS_TAB:
        SetFocus(false);
        Notify(16);
        return false;
    case DIKS_RETURN:
        Notify(enNotifyTextChanged);
        SetFocus(false);
        Notify(13);
        return false;
    case DIKS_DELETE:
        if (!DeleteHighlightedText() && caret < text.GetLength())
        {
            CStdStr<char> edited = text;
            edited.erase(static_cast<size_t>(caret), 1);
            SetWindowText(edited);
        }
        Notify(enNotifyTextChanged);
        return false;
    case DIKS_CURSOR_LEFT:
        if (caret > 0)
        {
            m_nCaretPos = (control && shift) ? 0 : caret - 1;
            if (!shift)
                m_nAnchorPos = m_nCaretPos;
        }
        return false;
    case DIKS_CURSOR_RIGHT:
        if (caret < text.GetLength())
        {
            if (control && shift)
            {
                m_nCaretPos = text.GetLength();
            }
            else
            {
                m_nCaretPos = caret + 1;
                if (!shift)
                    m_nAnchorPos = m_nCaretPos;
                if (m_pFont && TextWidth(text.substr(0, static_cast<size_t>(m_nCaretPos))) > m_rcWindow.Width() - 2)
                    m_nAnchorPos = m_nCaretPos = caret;
            }
        }
        return false;
    case DIKS_CURSOR_UP:
    case DIKS_CURSOR_DOWN:
        return true;
    default:
        break;
    }
    bool result = false;
    if (ClipboardKey(key, control, result))
        return result;
    if (key >= 32 && key <= 126)
        ReplaceSelection(CStdStr<char>(1, static_cast<char>(key)));
    else
        ReplaceSelection("?");
    return false;
}

bool CTextBox::OnLButtonDown(CPoint const& point)
{
    if (m_rcWindow.PtInRect(point) && m_bNotifyOnPress)
        Notify(enNotifyPress, point.x, point.y);
    bool result = false;
    if (!BeginPress(point, result))
        return result;
    m_nAnchorPos = m_nCaretPos = GetEditPositionFromPoint(point);
    EndPress(point);
    return false;
}

bool CTextBox::OnMouseMove(CPoint const& point)
{
    if (!m_bReadOnly && m_bMouseSelecting)
        m_nCaretPos = GetEditPositionFromPoint(point);
    return CWnd::OnMouseMove(point);
}

// ---- painting --------------------------------------------------------------------------------

CStdStr<char> CTextBox::GetDisplayText() const
{
    CStdStr<char> display = GetWindowText();
    const int cr = display.Find('\r');
    if (cr != -1)
        display = display.Left(cr) + "...";
    if (m_bObscured)
        display = CStdStr<char>(display.size(), '*');
    return display;
}

bool CTextBox::OnPaint(CDC* dc)
{
    const CStdStr<char> display = GetDisplayText();
    if (m_pFont)
        dc->SetFont(m_pFont);
    const bool opaque = !m_bTransparent;
    if (opaque && m_bDrawBackGround)
        dc->FillSolidRect(m_rcWindow, m_ulBackGroundColour & 0xFF, (m_ulBackGroundColour >> 8) & 0xFF,
                          (m_ulBackGroundColour >> 16) & 0xFF, (m_ulBackGroundColour >> 24) & 0xFF);
    const bool focused = GotFocus();
    const int caret = Clamp(m_nCaretPos, display);
    if (focused && !m_bReadOnly && m_bFlashCaret)
    {
        const int w = dc->GetLogicalTextWidth(display.substr(0, static_cast<size_t>(caret)));
        const int h = dc->GetCurrentFontHeight();
        const int x = m_rcWindow.left + w + 2;
        if (x < m_rcWindow.right)
        {
            const unsigned long c = ContrastColourWord(m_ulBackGroundColour);
            const int cy = m_rcWindow.CenterPoint().y;
            dc->Drawline(CPoint(x, cy - h / 2), CPoint(x, cy + h / 2), c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF,
                         (c >> 24) & 0xFF);
        }
    }
    const bool darkBackground = IsDarkColourWord(m_ulBackGroundColour);
    unsigned long textColour = m_bUseTextColour ? m_ulTextColour : ColourWord(0, 0, 0, 255);
    if (m_bAutoContrastText && opaque && darkBackground)
        textColour = ColourWord(255, 255, 255, 255);
    SetColour(dc, textColour);

    CRect textRect = m_rcWindow;
    textRect.OffsetRect(1, 0);
    if (m_bClipTextFull)
        dc->SetClippingRegion(CRect(textRect.left, textRect.top, textRect.right - 5, textRect.bottom));
    if (focused)
    {
        dc->DrawTextInRectLeftDescender(textRect, display, m_bTransparent);
    }
    else
    {
        CStdStr<char> shown = display;
        if (m_bFitWithEllipsis)
        {
            // Whole characters are dropped, so that no UTF-8 character is cut (ASCII: one byte each).
            bool dropped = false;
            while (!shown.empty() && dc->GetTextWidth(shown) > m_rcWindow.Width())
            {
                shown.resize(static_cast<size_t>(TextEntry::StepBack(shown, shown.GetLength())));
                dropped = true;
            }
            if (dropped)
            {
                if (shown.size() > 1)
                    for (int i = 0; i < 2 && !shown.empty(); ++i)
                        shown.resize(static_cast<size_t>(TextEntry::StepBack(shown, shown.GetLength())));
                shown += "...";
            }
        }
        if (m_bTextCentred)
            dc->DrawTextInRectCentreDescender(textRect, shown, m_bTransparent);
        else
            dc->DrawTextInRectLeftDescender(textRect, shown, m_bTransparent);
    }
    if (m_bClipTextFull)
        dc->RestoreClippingRegion();

    if (focused)
    {
        const TextEntry::Range sel = TextEntry::Selection(m_nAnchorPos, m_nCaretPos, display.size());
        if (!sel.Empty())
        {
            const int xa = m_rcWindow.left + 2 + dc->GetLogicalTextWidth(display.substr(0, size_t(sel.first)));
            const int xb = m_rcWindow.left + 2 + dc->GetLogicalTextWidth(display.substr(0, size_t(sel.last)));
            dc->SetClippingRegion(CRect(xa, m_rcWindow.top, std::min(xb, int(m_rcWindow.right)), m_rcWindow.bottom));
            const unsigned long selection = (m_bAutoContrastText && opaque) ? ContrastColourWord(m_ulBackGroundColour)
                                                                            : ColourWord(0, 0, 0, 255);
            dc->FillSolidRect(m_rcWindow, selection & 0xFF, (selection >> 8) & 0xFF, (selection >> 16) & 0xFF, 255);
            dc->SetTextColour(255 - (selection & 0xFF), 255 - ((selection >> 8) & 0xFF),
                              255 - ((selection >> 16) & 0xFF), 0);
            dc->DrawTextInRectLeftDescender(textRect, display, m_bTransparent);
            dc->RestoreClippingRegion();
        }
    }
    if (GetHighLight())
    {
        CRect frame = m_rcWindow;
        frame.InflateRect(2, 2, 2, 2);
        dc->DrawRect(frame, 0, 255, 0, 255);
    }
    if (m_bMarked)
    {
        CRect frame = m_rcWindow;
        frame.InflateRect(2, 2, 2, 2);
        dc->DrawRect(frame, 0, 255, 0, 255);
        frame.InflateRect(1, 1, 1, 1);
        dc->DrawRect(frame, 0, 255, 0, 255);
    }
    return CWnd::OnPaint(dc);
}

// ---- creators --------------------------------------------------------------------------------

namespace
{
CWnd* CreateTextBox(CWnd* parent, int parentID, CGlobalResourceDescriptor& record, bool pathForced)
{
    CTextBox* box = new CTextBox();
    box->SetParentID(parentID);
    const CPoint tl = record.GetTopLeft(), br = record.GetRightBottom();
    const long flags = record.GetFlags();
    CStdStr<char> name = pathForced ? CStdStr<char>("yu") : record.GetText();
    box->m_nPathType = record.GetPathType();
    box->m_nParameter = record.GetParameter();
    box->m_nMessageType = enPPCStringMessage;
    box->SetResourceID(record.GetResourceID());
    if (pathForced)
        box->m_nPath = record.GetPath();
    parent->AddDynamicResource(box);
    CRect rect(tl.x, tl.y, br.x, br.y);
    parent->AddObjectMapRelative(box, rect, name, 0);
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        box->m_pFont = pool->GetDorvTextBoxFont();
    box->m_bTransparent = (flags & 0x01) != 0;
    if (flags & 0x02)
        box->m_bReadOnly = true;
    if (flags & 0x08)
        box->m_bTextCentred = true;
    if (flags & 0x10)
        box->m_bObscured = true;
    if ((flags & 0x20) && !pathForced)
        box->m_ulBackGroundColour = ColourWord(255, 255, 255, 255);
    if (flags & 0x100)
        box->m_bDrawBackGround = false;
    if (flags & 0x200)
        box->m_nMaxChars = 12;
    parent->AddControlTabMap(box);
    return box;
}
}  // namespace

CWnd* EditBoxControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateTextBox(parent, parentID, record, false);
}

CWnd* EditBoxPathForcedControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateTextBox(parent, parentID, record, true);
}
