#include "TextEntryShared.h"

#include <utf8.h>

#include <algorithm>
#include <cstring>

CStdStr<char> g_strClipBoard;

namespace TextEntry
{
void CreateContextMenu(CWnd* box, CMenu& menu)
{
    menu.CreateWindow(box, CRect(20, 200, 210, 210), CStdStr<char>("menu"), 0);
    box->AddToMap(&menu);
    menu.InitialiseFonts();
    menu.OnInitDynamicResources();
    menu.OnPostCreate();
    menu.OnInit();
}

void FillContextMenu(CMenu& menu)
{
    const CStdStr<char> none;
    menu.AddItem("Cut", kCut, nullptr, -1, false, none, -1);
    menu.AddItem("Copy", kCopy, nullptr, -1, false, none, -1);
    menu.AddItem("Paste", kPaste, nullptr, -1, false, none, -1);
    menu.SetVisible(false);
}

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
