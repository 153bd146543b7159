#pragma once
// What the single-line and the multi-line text boxes share: the process-wide clipboard, the
// Cut/Copy/Paste context menu, the selection on a byte string, and the 13-byte console string that
// a bound box writes when it loses the focus.

#include "GenericPPCInterface.h"
#include "Menu.h"

// The one clipboard of the editor, shared by both text boxes; not the desktop's clipboard.
extern CStdStr<char> g_strClipBoard;

namespace TextEntry
{
// Context menu items (command ids).
enum : int { kCut = 0, kCopy = 1, kPaste = 2 };

// Creates the hidden context menu as a child of the box and runs its start-up slots.
void CreateContextMenu(CWnd* box, CMenu& menu);
// Adds "Cut", "Copy" and "Paste" and hides the menu.
void FillContextMenu(CMenu& menu);

// The selection between anchor and caret, each counted as the end when beyond it.
struct Range
{
    int first;
    int last;
    bool Empty() const { return first == last; }
    int Length() const { return last - first; }
};
Range Selection(int anchor, int caret, size_t length);

// At most the first 12 bytes of the text, stopping at its first zero byte and never ending inside
// a UTF-8 character (ASCII is copied byte for byte), zero-filled to 13 bytes.
ZevGConsoleString ConsoleStringFromText(const CStdStr<char>& text);

// The byte length of the character that starts at `at`: a whole valid UTF-8 sequence, or 1 for a
// byte that does not start one. 0 at or beyond the end.
int CharacterLength(const std::string& text, size_t at);
// The start of the character that ends at `at` (at > 0, at <= length), in the same division of the
// text into characters as CharacterLength gives when walking forward.
int PreviousCharacter(const std::string& text, int at);

// Moves a caret one character back or on; positions beyond the end count as the end.
int StepBack(const std::string& text, int position);
int StepOn(const std::string& text, int position);
}  // namespace TextEntry
