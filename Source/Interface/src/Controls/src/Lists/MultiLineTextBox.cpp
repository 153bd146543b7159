#include "MultiLineTextBox.h"

#include "DC.h"
#include "GlobalResourceDescriptor.h"
#include "GlobalResourcePool.h"
#include "UTF8StringTable.h"

#include <FTGL/ftgl.h>
#include <iconv.h>
#include <locale.h>
#include <utf8.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <unordered_map>

bool CMultiLineTextBox::m_bFlashCaret = true;

// ---- layout ----------------------------------------------------------------------------------

namespace MultiLineLayout
{
std::vector<size_t> CharacterEnds(const std::string& text, bool stopAtReturn)
{
    std::vector<size_t> ends;
    for (size_t at = 0; at < text.size();)
    {
        at += static_cast<size_t>(TextEntry::CharacterLength(text, at));
        ends.push_back(at);
        if (stopAtReturn && at < text.size() && text[at] == '\r')
            break;
    }
    return ends;
}

// Found by doubling, then halving, instead of testing every end (a prefix measure costs its length).
size_t FirstReached(const std::vector<size_t>& ends, const std::function<bool(size_t)>& reached)
{
    size_t below = 0, probe = 0;
    while (probe < ends.size() && !reached(ends[probe]))
    {
        below = probe + 1;
        probe = probe * 2 + 1;
    }
    if (probe >= ends.size())
    {
        if (below >= ends.size() || !reached(ends.back()))
            return ends.size();
        probe = ends.size() - 1;
    }
    while (below < probe)
    {
        const size_t mid = below + (probe - below) / 2;
        if (reached(ends[mid]))
            probe = mid;
        else
            below = mid + 1;
    }
    return probe;
}

int BreakLine(std::string& work, int limit, const WidthFn& width, bool carriageReturns)
{
    // Walking one character at a time, a line ends at the first character end that a carriage
    // return follows, or whose prefix reaches the limit (the return is tested first). A prefix
    // never gets narrower as it grows, so the first end that reaches the limit is searched for.
    const std::vector<size_t> ends = CharacterEnds(work, carriageReturns);
    if (ends.empty())
        return 0;
    const size_t first =
        FirstReached(ends, [&](size_t end) { return width(work.substr(0, end)) >= limit; });
    const size_t last = ends.size() - 1;
    if (carriageReturns && ends[last] < work.size() && work[ends[last]] == '\r' && first >= last)
    {
        work[ends[last]] = ' ';
        return static_cast<int>(ends[last]);
    }
    if (first == ends.size())
        return static_cast<int>(work.size());
    const size_t k = ends[first];
    for (int offset = static_cast<int>(k); offset > 0; offset = TextEntry::PreviousCharacter(work, offset))
        if (static_cast<size_t>(offset) < work.size() && work[static_cast<size_t>(offset)] == ' ')
            return offset;
    return static_cast<int>(k);
}

namespace
{
// The character-type locale of the conversions, made once: transliteration follows it.
locale_t ConversionLocale()
{
    static const locale_t locale = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        return l ? l : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
    }();
    return locale;
}

void AppendLatin1AsUtf8(std::string& out, unsigned char byte)
{
    if (byte < 0x80)
    {
        out += static_cast<char>(byte);
        return;
    }
    out += static_cast<char>(0xC0 | (byte >> 6));
    out += static_cast<char>(0x80 | (byte & 0x3F));
}
}  // namespace

namespace
{
// False when the converter cannot be opened or refuses the text.
bool TryConvertToLatin1(const std::string& utf8, std::string& result)
{
    const locale_t fixed = ConversionLocale();
    const locale_t previous = fixed ? uselocale(fixed) : static_cast<locale_t>(0);
    result.clear();
    bool failed = false;
    iconv_t cd = iconv_open("ISO-8859-1//TRANSLIT", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
    {
        failed = true;
    }
    else
    {
        std::string input = utf8;
        char* in = &input[0];
        size_t inLeft = input.size();
        char chunk[256];
        while (inLeft > 0)
        {
            char* out = chunk;
            size_t outLeft = sizeof chunk;
            const size_t r = iconv(cd, &in, &inLeft, &out, &outLeft);
            result.append(chunk, sizeof chunk - outLeft);
            if (r == static_cast<size_t>(-1))
            {
                if (errno == E2BIG)
                    continue;
                failed = true;
                break;
            }
        }
        iconv_close(cd);
    }
    if (fixed)
        uselocale(previous);
    return !failed;
}
}  // namespace

std::string ConvertToLatin1(const std::string& utf8)
{
    std::string result;
    return !utf8.empty() && TryConvertToLatin1(utf8, result) ? result : utf8;
}

std::string DisplayForm(const std::string& utf8)
{
    // Characters outside ISO-8859-1 are converted once each (main thread only).
    static std::unordered_map<std::string, std::string> transliterations;
    std::string out;
    out.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();)
    {
        const int length = TextEntry::CharacterLength(utf8, at);
        const unsigned char lead = static_cast<unsigned char>(utf8[at]);
        if (length == 1)
        {
            out += lead < 0x80 ? static_cast<char>(lead) : '?';
        }
        else if (length == 2 && lead <= 0xC3)
        {
            out.append(utf8, at, 2);  // U+0080 to U+00FF: drawn as it is
        }
        else
        {
            const std::string character = utf8.substr(at, static_cast<size_t>(length));
            auto it = transliterations.find(character);
            if (it == transliterations.end())
            {
                // Received texts may hold any characters: the cache stays small.
                if (transliterations.size() >= 4096)
                    transliterations.clear();
                std::string latin1, drawn;
                if (TryConvertToLatin1(character, latin1))
                    for (char c : latin1)
                        AppendLatin1AsUtf8(drawn, static_cast<unsigned char>(c));
                else
                    drawn = character;  // refused by the converter: drawn as it is (valid UTF-8)
                it = transliterations.emplace(character, drawn).first;
            }
            out += it->second;
        }
        at += static_cast<size_t>(length);
    }
    return out;
}
}  // namespace MultiLineLayout

// ---- construction, binding, focus ------------------------------------------------------------

CMultiLineTextBox::CMultiLineTextBox() : CTextEntryBox("CMultiLineTextBox", 1000, false)
{
    CreateEnglishMap();
    CreateRussianMap();
    CreateJapaneseMap();
    m_tvLastKey = WndNow();
}

void CMultiLineTextBox::SetWindowText(CStdStr<char> const& text)
{
    m_strText = text;
    CWnd::SetWindowText(text);
}

// ---- keys ------------------------------------------------------------------------------------

bool CMultiLineTextBox::OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers)
{
    if (!GotFocus())
        return true;
    m_tvLastKey = WndNow();
    const bool shift = (modifiers & DIMM_SHIFT) != 0;
    const bool control = (modifiers & DIMM_CONTROL) != 0;
    const int length = m_strText.GetLength();
    const int caret = std::clamp(m_nCaretPos, 0, length);
    auto moveCaret = [&](int position) {
        m_nCaretPos = position;
        if (!shift)
            m_nAnchorPos = position;
    };
    switch (static_cast<int>(key))
    {
    case DIKS_NULL:
        return true;
    case DIKS_BACKSPACE:
        if (!DeleteHighlightedText() && length > 0 && caret != 0)
            DeleteRange(TextEntry::StepBack(m_strText, caret), caret);
        Notify(enNotifyTextChanged);
        return false;
    case DIKS_RETURN:
        ReplaceSelection("\r");
        return false;
    case DIKS_DELETE:
        if (!DeleteHighlightedText() && length > 0 && caret < length)
            DeleteRange(caret, TextEntry::StepOn(m_strText, caret));
        Notify(enNotifyTextChanged);
        return false;
    case DIKS_CURSOR_LEFT:
        if (caret > 0)
            moveCaret(control && shift ? 0 : TextEntry::StepBack(m_strText, caret));
        return false;
    case DIKS_CURSOR_RIGHT:
        if (caret < length)
            moveCaret(control && shift ? length : TextEntry::StepOn(m_strText, caret));
        return false;
    case DIKS_CURSOR_UP:
    case DIKS_CURSOR_DOWN:
        if (m_pFont && length > 0)
        {
            const bool up = key == DIKS_CURSOR_UP;
            if (up && m_nCaretLine > 0)
                --m_nCaretLine;
            else if (!up)
                ++m_nCaretLine;
            if (!LocateCaret(CPoint(0, 0), false, shift ? 1 : 0))
                moveCaret(up ? 0 : length);
        }
        return false;
    case DIKS_HOME:
        moveCaret(0);
        return false;
    case DIKS_END:
        moveCaret(length);
        return false;
    case DIKS_PRINT:
        ReplaceSelection("Print");
        return false;
    case DIKS_SHIFT:
    case DIKS_CONTROL:
    case DIKS_ALT:
    case DIKS_ALTGR:
    case DIKS_CAPS_LOCK:
    case DIKS_NUM_LOCK:
    case DIKS_SCROLL_LOCK:
        return false;
    default:
        break;
    }
    bool result = false;
    if (ClipboardKey(key, control, result))
        return result;
    CUTF8StringTable* table = GetUTFTable();
    ReplaceSelection(LookupMapping(table ? table->m_nKeyboardLanguage : 0, key));
    return false;
}

// ---- mouse -----------------------------------------------------------------------------------

int CMultiLineTextBox::HitTestLineHeight() const
{
    if (m_bSingleLine)
        return m_rcWindow.Height() > 0 ? m_rcWindow.Height() : 1;
    // The painted line height (twice the height of "gh" in the box's font), so that a press
    // lands on the line drawn under it.
    if (!m_pFont || !m_pFont->m_pFont)
        return 20;
    const FTBBox box = m_pFont->m_pFont->BBox("gh");
    const int h = static_cast<int>(2.0f * (box.Upper().Yf() - box.Lower().Yf()));
    return h > 0 ? h : 1;
}

bool CMultiLineTextBox::LocateCaret(CPoint const& point, bool usePoint, int keepAnchor)
{
    CStdStr<char> work = m_strText;
    CRect rect = m_rcWindow;
    const int h = HitTestLineHeight();
    int lineStart = 0;
    for (int index = 0; !work.empty(); ++index)
        if (ResetCaretFromCurrentSetting(work, rect, h, index, lineStart, keepAnchor, point, usePoint))
            return true;
    return false;
}

bool CMultiLineTextBox::OnLButtonDown(CPoint const& point)
{
    m_ptLastPress = point;
    bool result = false;
    if (!BeginPress(point, result))
        return result;
    if (m_pFont)
    {
        m_nCaretLine = m_nPressLine = (point.y - m_rcWindow.top) / HitTestLineHeight();
        if (!m_strText.empty())
        {
            if (!LocateCaret(point, true, 1))
                m_nCaretPos = m_strText.GetLength();
            m_nAnchorPos = m_nCaretPos;
        }
    }
    EndPress(point);
    return false;
}

bool CMultiLineTextBox::OnMouseMove(CPoint const& point)
{
    if (!m_bReadOnly && m_bMouseSelecting)
    {
        const CPoint clamped(std::clamp(point.x, m_rcWindow.left, m_rcWindow.right),
                             std::clamp(point.y, m_rcWindow.top, m_rcWindow.bottom));
        if (m_pFont)
        {
            if (!m_bSingleLine)
                m_nCaretLine = m_nPressLine + (clamped.y - m_ptLastPress.y) / HitTestLineHeight();
            if (!m_strText.empty() && !LocateCaret(clamped, true, 1))
                m_nCaretPos = m_strText.GetLength();
        }
    }
    return CWnd::OnMouseMove(point);
}

// ---- layout and painting ---------------------------------------------------------------------

int CMultiLineTextBox::TextWidth(const std::string& utf8) const
{
    return m_pFont ? m_pFont->GetStringWidth(MultiLineLayout::DisplayForm(utf8).c_str(), -1) : 0;
}

std::vector<std::pair<int, int>> CMultiLineTextBox::Lines() const
{
    std::vector<std::pair<int, int>> lines;
    std::string work = m_bObscured ? std::string(m_strText.size(), '*') : std::string(m_strText);
    const auto width = [this](const std::string& s) { return TextWidth(s); };
    for (int start = 0; !work.empty();)
    {
        const int length = MultiLineLayout::BreakLine(work, WidthLimit(), width, true);
        lines.emplace_back(start, length);
        start += length;
        work.erase(0, static_cast<size_t>(length));
    }
    return lines;
}

bool CMultiLineTextBox::CaretShows() const
{
    return m_bFlashCaret || WndElapsedMicroseconds(m_tvLastKey, WndNow()) < 750000.0;
}

unsigned long CMultiLineTextBox::TextColour() const
{
    if (m_bAutoContrastText && !m_bTransparent && IsDarkColourWord(m_ulBackGroundColour))
        return ColourWord(255, 255, 255, 255);
    return m_bUseTextColour ? m_ulTextColour : ColourWord(0, 0, 0, 255);
}

unsigned long CMultiLineTextBox::SelectionColour() const
{
    if (m_bAutoContrastText && !m_bTransparent && IsDarkColourWord(m_ulBackGroundColour))
        return ColourWord(255, 255, 255, 255);
    return ColourWord(0, 0, 0, 255);
}

bool CMultiLineTextBox::OnPaint(CDC* dc)
{
    m_bCaretDrawn = false;
    const CStdStr<char> kept = m_strText;
    if (m_bObscured)
        m_strText = CStdStr<char>(kept.size(), '*');
    if (m_pFont)
        dc->SetFont(m_pFont);
    if (!m_bTransparent && m_bDrawBackGround)
        dc->FillSolidRect(m_rcWindow, m_ulBackGroundColour & 0xFF, (m_ulBackGroundColour >> 8) & 0xFF,
                          (m_ulBackGroundColour >> 16) & 0xFF, (m_ulBackGroundColour >> 24) & 0xFF);
    const int h = m_bSingleLine ? m_rcWindow.Height() : dc->GetCurrentFontHeight();
    CStdStr<char> work = m_strText;
    CRect rect = m_rcWindow;
    int lineStart = 0;
    m_nCaretLine = 0;
    if (work.empty())
    {
        RenderText(work, rect, h, m_nCaretPos, lineStart, 0, dc, true);
    }
    else
    {
        // The first line is always drawn, every further one only when it fits entirely (a line
        // height of 0 or less draws the first line only).
        for (int index = 0; !work.empty(); ++index)
        {
            if (index > 0 && !m_bSingleLine && (h <= 0 || rect.top + h > m_rcWindow.bottom))
                break;
            RenderText(work, rect, h, m_nCaretPos, lineStart, index, dc, false);
        }
    }
    if (GetHighLight())
    {
        CRect frame = m_rcWindow;
        frame.InflateRect(2, 2, 2, 2);
        dc->DrawRect(frame, 0, 255, 0, 255);
    }
    if (m_bObscured)
        m_strText = kept;
    return CWnd::OnPaint(dc);
}

void CMultiLineTextBox::RenderText(CStdStr<char>& work, CRect& rect, int h, int caret, int& lineStart, int lineIndex,
                                   CDC* dc, bool emptyText)
{
    const auto width = [this](const std::string& s) { return TextWidth(s); };
    const int L = MultiLineLayout::BreakLine(work, WidthLimit(), width, true);
    const std::string line = work.substr(0, static_cast<size_t>(L));
    const int d = lineIndex == 0 ? 5 : 2;
    const CRect LR(m_rcWindow.left + d, rect.top, m_rcWindow.right + d, rect.top + h);
    const CRect row(LR.left, m_rcWindow.top, LR.right, m_rcWindow.top + h);
    const bool onLine = lineStart < caret && caret <= lineStart + L;
    if (!m_bCaretDrawn && onLine)
        m_nCaretLine = lineIndex;

    if (GotFocus() && !m_bReadOnly && !m_bCaretDrawn && CaretShows() && (caret == 0 || emptyText || onLine))
    {
        const CRect caretRect = m_bSingleLine ? row : LR;
        const int within = std::clamp(caret - lineStart, 0, L);
        const int x = dc->GetLogicalTextWidth(MultiLineLayout::DisplayForm(line.substr(0, size_t(within))));
        const int cy = caretRect.CenterPoint().y;
        dc->Drawline(CPoint(caretRect.left + x, cy - h / 2), CPoint(caretRect.left + x, cy + h / 2), 0, 0, 0, 255);
        dc->Drawline(CPoint(caretRect.left + x + 1, cy - h / 2), CPoint(caretRect.left + x + 1, cy + h / 2), 0, 0, 0,
                     255);
        m_nCaretX = x;
        m_bCaretDrawn = true;
    }

    const unsigned long colour = TextColour();
    dc->SetTextColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, (colour >> 24) & 0xFF);
    const std::string drawn = MultiLineLayout::DisplayForm(line);
    // In single-line mode only the shown line is drawn, in the box's one row.
    const bool shown = !m_bSingleLine || (GotFocus() ? (caret == 0 ? lineIndex == 0 : onLine) : lineIndex == 0);
    if (!m_bSingleLine)
        dc->DrawTextInRectLeft(LR, drawn, false);
    else if (shown)
        dc->DrawTextInRectLeft(row, drawn, false);

    if (GotFocus() && m_nAnchorPos != m_nCaretPos)
    {
        const TextEntry::Range sel = TextEntry::Selection(m_nAnchorPos, m_nCaretPos, m_strText.size());
        int lo = sel.first, hi = sel.last;
        if (lo <= lineStart + L && hi >= lineStart)
        {
            hi = std::min(hi, lineStart + L);
            if (lo <= lineStart && hi > lineStart)
                lo = lineStart;
            lo = std::max(lo, lineStart);
            const int x1 = dc->GetLogicalTextWidth(MultiLineLayout::DisplayForm(line.substr(0, size_t(lo - lineStart))));
            const int x2 = dc->GetLogicalTextWidth(MultiLineLayout::DisplayForm(line.substr(0, size_t(hi - lineStart))));
            const CRect& place = m_bSingleLine ? row : LR;
            const CRect selection(place.left + x1, place.top, place.left + x2, place.top + h);
            if (x1 < x2 && shown)
            {
                dc->SetClippingRegion(selection);
                const unsigned long s = SelectionColour();
                dc->FillSolidRect(selection, s & 0xFF, (s >> 8) & 0xFF, (s >> 16) & 0xFF, 255);
                dc->SetTextColour(255 - (s & 0xFF), 255 - ((s >> 8) & 0xFF), 255 - ((s >> 16) & 0xFF), 0);
                dc->DrawTextInRectLeft(place, MultiLineLayout::DisplayForm(line.substr(0, size_t(hi - lineStart))),
                                       false);
                dc->RestoreClippingRegion();
            }
        }
    }
    lineStart += L;
    work.erase(0, static_cast<size_t>(L));
    rect.top = rect.bottom = LR.top + h;
}

bool CMultiLineTextBox::ResetCaretFromCurrentSetting(CStdStr<char>& work, CRect& rect, int h, int lineIndex,
                                                     int& lineStart, int keepAnchor, CPoint point, bool usePoint)
{
    if (usePoint && point.x <= rect.left)
    {
        m_nCaretPos = lineStart;
        return true;
    }
    const auto width = [this](const std::string& s) { return TextWidth(s); };
    const int L = MultiLineLayout::BreakLine(work, WidthLimit(), width, true);
    if (lineIndex != m_nCaretLine)
    {
        lineStart += L;
        work.erase(0, static_cast<size_t>(L));
        rect.top = rect.bottom = rect.top + h;
        return false;
    }
    const int d = lineIndex == 0 ? 5 : 2;
    const CStdStr<char> line = work.substr(0, static_cast<size_t>(L));
    const int p = usePoint ? GetSubStringEditPositionFromPoint(line, CPoint(point.x - d, point.y))
                           : GetSubStringEditPositionFromPoint(line, CPoint(m_rcWindow.left - d + m_nCaretX, 0));
    m_nCaretPos = lineStart + std::min(p, L);
    if ((keepAnchor & 1) == 0)
        m_nAnchorPos = m_nCaretPos;
    return true;
}

int CMultiLineTextBox::GetSubStringEditPositionFromPoint(CStdStr<char> const& line, CPoint const& point) const
{
    if (!m_pFont)
        return 0;
    const auto width = [this](const std::string& s) { return TextWidth(s); };
    std::string copy = line;
    const int B = MultiLineLayout::BreakLine(copy, WidthLimit(), width, false);
    const int x = point.x - m_rcWindow.left;
    const int length = line.GetLength();
    // The first character end whose prefix is wider than the point (the end of the line if none).
    const std::vector<size_t> ends = MultiLineLayout::CharacterEnds(line, false);
    const size_t first =
        MultiLineLayout::FirstReached(ends, [&](size_t end) { return TextWidth(line.substr(0, end)) > x; });
    const int n = first < ends.size() ? static_cast<int>(ends[first]) : length;
    if (n == 0)
        return 0;
    if (n == length)
        return n;
    const int s = TextEntry::StepBack(line, n);
    const int wb = TextWidth(line.substr(0, static_cast<size_t>(s)));
    const int wa = TextWidth(line.substr(0, static_cast<size_t>(n)));
    const int result = (std::abs(wa - (x - 2)) > std::abs(wb - (x - 2)) && s != 0) ? s : n;
    return std::min(result, B);
}

// ---- creator ---------------------------------------------------------------------------------

CWnd* MultiLineEditBoxControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    CMultiLineTextBox* box = new CMultiLineTextBox();
    box->SetParentID(parentID);
    const CPoint tl = record.GetTopLeft(), br = record.GetRightBottom();
    const long flags = record.GetFlags();
    CStdStr<char> name = record.GetText();
    box->m_nPathType = record.GetPathType();
    box->m_nParameter = record.GetParameter();
    box->m_nMessageType = enPPCStringMessage;
    box->SetResourceID(record.GetResourceID());
    parent->AddDynamicResource(box);
    CRect rect(tl.x, tl.y, br.x, br.y);
    parent->AddObjectMapRelative(box, rect, name, 0);
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        box->m_pFont = pool->GetDorvTextBoxFont();
    box->m_ulBackGroundColour = ColourWord(255, 255, 255, 255);
    if (flags & 0x02)
        box->m_bReadOnly = true;
    if (flags & 0x08)
        box->m_bTextCentred = true;
    if (flags & 0x10)
        box->m_bObscured = true;
    if (flags & 0x80)
        box->m_bSingleLine = true;
    box->m_bTransparent = false;
    parent->AddControlTabMap(box);
    return box;
}
