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

CTextBox::CTextBox() : CWnd(nullptr) { SetObjectName("CTextBox"); }

CTextBox::~CTextBox() { m_ContextMenu.SetFocus(false); }

void CTextBox::Notify(unsigned code, long a, long b)
{
    if (m_pParentWnd)
        m_pParentWnd->OnNotifyParent(this, code, a, b, 0, 0);
}

int CTextBox::TextWidth(const std::string& text) const { return m_pFont ? m_pFont->GetStringWidth(text.c_str(), -1) : 0; }

bool CTextBox::ReInitialiseFonts()
{
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        m_pFont = pool->GetDorvTextBoxFont();
    return true;
}

void CTextBox::SetChannelNumber(int channel)
{
    if (IsBoundToParameter())
        m_nPath = channel;
}

// ---- editing ---------------------------------------------------------------------------------

void CTextBox::InsertText(CStdStr<char> text)
{
    CStdStr<char> candidate = GetWindowText();
    const int at = Clamp(m_nAnchorPos, candidate);
    // Every byte of the text goes in (a zero byte too), so that the caret lands right after it.
    candidate.insert(static_cast<size_t>(at), text);
    if (m_pFont && TextWidth(candidate) > m_rcWindow.Width() - 2)
        return;
    if (candidate.GetLength() > m_nMaxChars)
        return;
    SetWindowText(candidate);
    m_nAnchorPos = m_nCaretPos = at + text.GetLength();
}

bool CTextBox::DeleteHighlightedText()
{
    if (m_nAnchorPos == m_nCaretPos)
        return false;
    CStdStr<char> text = GetWindowText();
    const TextEntry::Range sel = TextEntry::Selection(m_nAnchorPos, m_nCaretPos, text.size());
    text.erase(static_cast<size_t>(sel.first), static_cast<size_t>(sel.Length()));
    SetWindowText(text);
    m_nAnchorPos = m_nCaretPos = sel.first;
    return true;
}

void CTextBox::CopySelToClipBoard()
{
    if (m_nAnchorPos == m_nCaretPos)
        return;
    const CStdStr<char>& text = GetWindowText();
    const TextEntry::Range sel = TextEntry::Selection(m_nAnchorPos, m_nCaretPos, text.size());
    g_strClipBoard = text.Mid(sel.first, sel.Length());
}

void CTextBox::CutSelToClipBoard()
{
    if (m_nAnchorPos == m_nCaretPos)
        return;
    CopySelToClipBoard();
    DeleteHighlightedText();
}

void CTextBox::ReplaceSelection(CStdStr<char> const& text)
{
    DeleteHighlightedText();
    InsertText(text);
    Notify(enNotifyTextChanged);
}

void CTextBox::OnSelectedMenuOption(int item)
{
    switch (item)
    {
    case TextEntry::kCut:
        CutSelToClipBoard();
        Notify(enNotifyTextChanged);
        break;
    case TextEntry::kCopy:
        CopySelToClipBoard();
        break;
    case TextEntry::kPaste:
        ReplaceSelection(g_strClipBoard);
        break;
    default:
        break;
    }
}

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
    case 'C':
    case 'c':
        if (control)
        {
            CopySelToClipBoard();
            return key == 'c';
        }
        break;
    case 'V':
    case 'v':
        if (control)
        {
            ReplaceSelection(g_strClipBoard);
            return false;
        }
        break;
    case 'X':
    case 'x':
        if (control)
        {
            CutSelToClipBoard();
            Notify(enNotifyTextChanged);
            return false;
        }
        break;
    default:
        break;
    }
    if (key >= 32 && key <= 126)
        ReplaceSelection(CStdStr<char>(1, static_cast<char>(key)));
    else
        ReplaceSelection("?");
    return false;
}

bool CTextBox::OnLButtonDown(CPoint const& point)
{
    const bool inside = m_rcWindow.PtInRect(point);
    if (inside && m_bNotifyOnPress)
        Notify(enNotifyPress, point.x, point.y);
    if (m_bReadOnly)
        return true;
    const bool menuShown = m_ContextMenu.IsVisible();
    if (menuShown && m_ContextMenu.GetWindowRect().PtInRect(point))
    {
        CWnd::OnLButtonDown(point);
        return false;
    }
    if (!inside)
    {
        SetFocus(false);
        m_ContextMenu.SetVisible(false);
        return true;
    }
    m_bMouseSelecting = true;
    g_apLastWndMouseDown.Add(this);
    SetFocus(true);
    m_nAnchorPos = m_nCaretPos = GetEditPositionFromPoint(point);
    if (m_ContextMenu.IsVisible() && !m_ContextMenu.GetWindowRect().PtInRect(point))
        m_ContextMenu.SetVisible(false);
    return false;
}

bool CTextBox::OnMouseMove(CPoint const& point)
{
    if (!m_bReadOnly && m_bMouseSelecting)
        m_nCaretPos = GetEditPositionFromPoint(point);
    return CWnd::OnMouseMove(point);
}

bool CTextBox::OnLButtonUp(CPoint const& point)
{
    if (!m_bReadOnly)
        m_bMouseSelecting = false;
    return CWnd::OnLButtonUp(point);
}

bool CTextBox::OnRButtonDown(CPoint const& point)
{
    if (!m_bReadOnly)
    {
        if (m_rcWindow.PtInRect(point))
        {
            m_ContextMenu.SetVisible(true);
            m_ContextMenu.InitMenu(point, point);
            SetFocus(true);
        }
        else if (m_ContextMenu.IsVisible() && !m_ContextMenu.GetWindowRect().PtInRect(point))
        {
            SetFocus(false);
            m_ContextMenu.SetVisible(false);
        }
    }
    return CWnd::OnRButtonDown(point);
}

bool CTextBox::OnNotifyParent(CWnd* sender, unsigned code, long a, long, long, long)
{
    if (code == enNotifyChosen && sender == &m_ContextMenu)
        OnSelectedMenuOption(static_cast<int>(a));
    return true;
}

// ---- focus and the bound parameter -----------------------------------------------------------

void CTextBox::SetFocus(bool focus)
{
    if (focus && m_bReadOnly)
        return;
    if (!focus)
    {
        if (m_ContextMenu.IsVisible())
            m_ContextMenu.SetVisible(false);
        if (GotFocus() && IsBoundToParameter())
            SetObjectValue(TextEntry::ConsoleStringFromText(GetWindowText()));
        Notify(enNotifyFocusLost, 3);
    }
    CWnd::SetFocus(focus);
}

bool CTextBox::OnUpdateControlWithGlobalData()
{
    ZevGConsoleString value{};
    if (IsBoundToParameter() && GetObjectValue(value) && !GotFocus())
        SetWindowText(ConsoleStringText(value));
    return CWnd::OnUpdateControlWithGlobalData();
}

void CTextBox::OnPostCreate() { TextEntry::CreateContextMenu(this, m_ContextMenu); }

void CTextBox::OnInit() { TextEntry::FillContextMenu(m_ContextMenu); }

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
