#include "TextEntryShared.h"

#include "DirectFBFont.h"
#include "GlobalResourcePool.h"

#include <utf8.h>

#include <algorithm>
#include <cstring>

CStdStr<char> g_strClipBoard;

namespace TextEntry
{
Range Selection(int anchor, int caret, size_t length)
{
    const int end = static_cast<int>(std::min<size_t>(length, 0x7FFFFFFF));
    const int a = std::clamp(anchor, 0, end), c = std::clamp(caret, 0, end);
    return Range{std::min(a, c), std::max(a, c)};
}

int CharacterLength(const std::string& text, size_t at)
{
    if (at >= text.size())
        return 0;
    // The checking step of utfcpp, without an exception for every bad byte (painting and
    // hit-testing measure the text many times a frame).
    std::string::const_iterator it = text.begin() + static_cast<std::ptrdiff_t>(at);
    const std::string::const_iterator start = it;
    if (utf8::internal::validate_next(it, text.end()) != utf8::internal::UTF8_OK)
        return 1;
    return static_cast<int>(it - start);
}

int PreviousCharacter(const std::string& text, int at)
{
    at = std::clamp(at, 0, static_cast<int>(text.size()));
    if (at == 0)
        return 0;
    // Back over the trail bytes of at most one sequence to its lead byte.
    int candidate = at - 1;
    while (candidate > 0 && at - candidate < 4 && utf8::internal::is_trail(text[static_cast<size_t>(candidate)]))
        --candidate;
    // The sequence found backwards must be the character that the forward walk ends at `at`;
    // otherwise the byte before `at` is a character of its own.
    if (CharacterLength(text, static_cast<size_t>(candidate)) == at - candidate)
        return candidate;
    return at - 1;
}

int StepBack(const std::string& text, int position)
{
    position = std::clamp(position, 0, static_cast<int>(text.size()));
    return position == 0 ? 0 : PreviousCharacter(text, position);
}

int StepOn(const std::string& text, int position)
{
    position = std::clamp(position, 0, static_cast<int>(text.size()));
    return position + CharacterLength(text, static_cast<size_t>(position));
}

ZevGConsoleString ConsoleStringFromText(const CStdStr<char>& text)
{
    ZevGConsoleString value{};
    constexpr size_t kMaxBytes = sizeof value.m_szString - 1;
    size_t end = 0;
    while (end < text.size() && text[end] != '\0')
    {
        const size_t next = end + static_cast<size_t>(CharacterLength(text, end));
        if (next > kMaxBytes)
            break;
        end = next;
    }
    std::memcpy(value.m_szString, text.data(), end);
    return value;
}
}  // namespace TextEntry

// ---- the common part of the text boxes -------------------------------------------------------

CTextEntryBox::CTextEntryBox(const char* objectName, int maxChars, bool limitInsertion)
    : CWnd(nullptr), m_nMaxChars(maxChars), m_bLimitInsertion(limitInsertion)
{
    SetObjectName(objectName);
}

CTextEntryBox::~CTextEntryBox() { m_ContextMenu.SetFocus(false); }

void CTextEntryBox::Notify(unsigned code, long a, long b)
{
    if (m_pParentWnd)
        m_pParentWnd->OnNotifyParent(this, code, a, b, 0, 0);
}

bool CTextEntryBox::ReInitialiseFonts()
{
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        m_pFont = pool->GetDorvTextBoxFont();
    return true;
}

void CTextEntryBox::SetChannelNumber(int channel)
{
    if (IsBoundToParameter())
        m_nPath = channel;
}

void CTextEntryBox::OnPostCreate()
{
    m_ContextMenu.CreateWindow(this, CRect(20, 200, 210, 210), CStdStr<char>("menu"), 0);
    AddToMap(&m_ContextMenu);
    m_ContextMenu.InitialiseFonts();
    m_ContextMenu.OnInitDynamicResources();
    m_ContextMenu.OnPostCreate();
    m_ContextMenu.OnInit();
}

void CTextEntryBox::OnInit()
{
    const CStdStr<char> none;
    m_ContextMenu.AddItem("Cut", TextEntry::kCut, nullptr, -1, false, none, -1);
    m_ContextMenu.AddItem("Copy", TextEntry::kCopy, nullptr, -1, false, none, -1);
    m_ContextMenu.AddItem("Paste", TextEntry::kPaste, nullptr, -1, false, none, -1);
    m_ContextMenu.SetVisible(false);
}

void CTextEntryBox::SetFocus(bool focus)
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

bool CTextEntryBox::OnUpdateControlWithGlobalData()
{
    ZevGConsoleString value{};
    if (IsBoundToParameter() && GetObjectValue(value) && !GotFocus())
        SetWindowText(ConsoleStringText(value));
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CTextEntryBox::OnNotifyParent(CWnd* sender, unsigned code, long a, long, long, long)
{
    if (code == enNotifyChosen && sender == &m_ContextMenu)
        OnSelectedMenuOption(static_cast<int>(a));
    return true;
}

bool CTextEntryBox::OnLButtonUp(CPoint const& point)
{
    if (!m_bReadOnly)
        m_bMouseSelecting = false;
    return CWnd::OnLButtonUp(point);
}

bool CTextEntryBox::OnRButtonDown(CPoint const& point)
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

bool CTextEntryBox::BeginPress(CPoint const& point, bool& result)
{
    if (m_bReadOnly)
    {
        result = true;
        return false;
    }
    if (m_ContextMenu.IsVisible() && m_ContextMenu.GetWindowRect().PtInRect(point))
    {
        CWnd::OnLButtonDown(point);
        result = false;
        return false;
    }
    if (!m_rcWindow.PtInRect(point))
    {
        SetFocus(false);
        m_ContextMenu.SetVisible(false);
        result = true;
        return false;
    }
    m_bMouseSelecting = true;
    g_apLastWndMouseDown.Add(this);
    SetFocus(true);
    return true;
}

void CTextEntryBox::EndPress(CPoint const& point)
{
    if (m_ContextMenu.IsVisible() && !m_ContextMenu.GetWindowRect().PtInRect(point))
        m_ContextMenu.SetVisible(false);
}

void CTextEntryBox::InsertText(CStdStr<char> text)
{
    CStdStr<char> candidate = GetWindowText();
    const int at = std::clamp(m_nAnchorPos, 0, candidate.GetLength());
    // Every byte of the text goes in (a zero byte too), so that the caret lands right after it.
    candidate.insert(static_cast<size_t>(at), text);
    if (m_bLimitInsertion)
    {
        if (m_pFont && m_pFont->GetStringWidth(candidate.c_str(), -1) > m_rcWindow.Width() - 2)
            return;
        if (candidate.GetLength() > m_nMaxChars)
            return;
    }
    SetWindowText(candidate);
    m_nAnchorPos = m_nCaretPos = at + text.GetLength();
}

void CTextEntryBox::DeleteRange(int first, int last)
{
    CStdStr<char> text = GetWindowText();
    text.erase(static_cast<size_t>(first), static_cast<size_t>(last - first));
    SetWindowText(text);
    m_nAnchorPos = m_nCaretPos = first;
}

bool CTextEntryBox::DeleteHighlightedText()
{
    if (m_nAnchorPos == m_nCaretPos)
        return false;
    const TextEntry::Range sel = TextEntry::Selection(m_nAnchorPos, m_nCaretPos, GetWindowText().size());
    DeleteRange(sel.first, sel.last);
    return true;
}

void CTextEntryBox::CopySelToClipBoard()
{
    if (m_nAnchorPos == m_nCaretPos)
        return;
    const CStdStr<char>& text = GetWindowText();
    const TextEntry::Range sel = TextEntry::Selection(m_nAnchorPos, m_nCaretPos, text.size());
    g_strClipBoard = text.Mid(sel.first, sel.Length());
}

void CTextEntryBox::CutSelToClipBoard()
{
    if (m_nAnchorPos == m_nCaretPos)
        return;
    CopySelToClipBoard();
    DeleteHighlightedText();
}

void CTextEntryBox::ReplaceSelection(CStdStr<char> const& text)
{
    DeleteHighlightedText();
    InsertText(text);
    Notify(enNotifyTextChanged);
}

void CTextEntryBox::OnSelectedMenuOption(int item)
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

bool CTextEntryBox::ClipboardKey(int key, bool control, bool& result)
{
    if (!control)
        return false;
    switch (key)
    {
    case 'C':
    case 'c':
        CopySelToClipBoard();
        result = key == 'c';
        return true;
    case 'V':
    case 'v':
        ReplaceSelection(g_strClipBoard);
        result = false;
        return true;
    case 'X':
    case 'x':
        CutSelToClipBoard();
        Notify(enNotifyTextChanged);
        result = false;
        return true;
    default:
        return false;
    }
}
