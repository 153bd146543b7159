// Feeds arbitrary bytes to the multi-line text box as a text (a name typed or received) and as a
// series of keys and presses: the line layout must cover the text exactly, every caret and
// selection must stay inside it, and the text handed to the renderer must be valid UTF-8.
//
// Input: byte 0 the box width, byte 1 switches (obscured, single line, keyboard language), byte 2
// the number of events (modulo 64) at the end of the input (two bytes each); the rest is the text.

#include "DirectFBFont.h"
#include "MultiLineTextBox.h"
#include "RenderGlobals.h"
#include "UTF8StringTable.h"

#include <utf8.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
// The project's Vera face measured without a GL context (pixmap glyphs); none when missing.
IDirectFBFont* MeasuringFont()
{
    static CFont* font = [] {
        auto* f = new CFont();
        const uint8_t pixmap = g_DebugFlags.bUseFontPixMap;
        g_DebugFlags.bUseFontPixMap = 1;
        char path[] = "/usr/share/fonts/truetype/ttf-bitstream-vera/Vera.ttf";
        f->GetFont()->Create(path, 12);
        g_DebugFlags.bUseFontPixMap = pixmap;
        return f;
    }();
    return font->GetFont()->m_pFont ? font->GetFont() : nullptr;
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckBox(const CMultiLineTextBox& box, bool layout)
{
    const int length = box.GetText().GetLength();
    Check(box.m_nCaretPos >= 0 && box.m_nCaretPos <= length);
    Check(box.m_nAnchorPos >= 0 && box.m_nAnchorPos <= length);
    if (!layout)
        return;
    int covered = 0;
    for (const auto& line : box.Lines())
    {
        Check(line.first == covered && line.second > 0);
        covered += line.second;
    }
    Check(covered == length);
}

const int kKeys[] = {DIKS_BACKSPACE, DIKS_DELETE, DIKS_RETURN, DIKS_CURSOR_LEFT, DIKS_CURSOR_RIGHT, DIKS_CURSOR_UP,
                     DIKS_CURSOR_DOWN, DIKS_HOME, DIKS_END, DIKS_TAB, DIKS_ESCAPE, 'v', 'x', 'c', 0xF101, 0};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const int width = 8 + data[0] * 4;
    const uint8_t switches = data[1];
    const size_t events = data[2] % 64;
    size_t textEnd = size - std::min(size - 3, events * 2);
    // Keep one run short enough for a fuzzer: the layout is walked again at many steps (a name or
    // a note is far shorter than this anyway).
    if (textEnd - 3 > 1024)
        textEnd = 3 + 1024;
    const std::string text(reinterpret_cast<const char*>(data + 3), textEnd - 3);

    const std::string drawn = MultiLineLayout::DisplayForm(text);
    Check(utf8::is_valid(drawn.begin(), drawn.end()));

    CMultiLineTextBox box;
    box.CreateWindow(nullptr, CRect(100, 100, 100 + width, 100 + 24 * (1 + (switches >> 4))), CStdStr<char>(""), 0);
    box.SetFont(MeasuringFont());
    box.m_bObscured = (switches & 1) != 0;
    box.m_bSingleLine = (switches & 2) != 0;
    GetUTFTable()->m_nKeyboardLanguage = (switches >> 2) & 3;
    box.SetWindowText(CStdStr<char>(text.data(), text.size()));
    CheckBox(box, true);
    box.SetFocus(true);
    g_strClipBoard = CStdStr<char>(text.data(), std::min<size_t>(text.size(), 64));
    // Every press and line move walks the layout from the first line: a few per run suffice.
    int walks = 0;
    for (size_t at = textEnd, step = 0; at + 1 < size; at += 2, ++step)
    {
        const uint8_t kind = data[at], value = data[at + 1];
        if ((kind & 0x80) && walks++ < 8)
        {
            // A press or a drag at a point of the box (and a little around it).
            const CPoint p(90 + value % (width + 20), 90 + (kind & 0x7F) * 3);
            if (kind & 0x40)
                box.OnMouseMove(p);
            else
            {
                box.OnLButtonDown(p);
                box.OnLButtonUp(p);
                box.SetFocus(true);
            }
        }
        else if (!(kind & 0x80))
        {
            const int key = (kind & 0x20) ? value : kKeys[value % (sizeof kKeys / sizeof kKeys[0])];
            box.m_nCaretX = value;
            box.OnKeyDown(static_cast<DFBInputDeviceKeySymbol>(key), kind & 3);
        }
        CheckBox(box, step % 16 == 15);
    }
    CheckBox(box, true);
    box.SetFocus(false);
    g_apFocusedObjectMap.clear();
    g_apLastWndMouseDown.clear();
    return 0;
}
