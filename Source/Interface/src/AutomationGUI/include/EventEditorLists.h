#pragma once
// The drop-down lists of the two automation event editors: what each list holds (texts, item data,
// order) and how it is prepared. The trigger event editor (layout 371) and the scene MIDI event
// editor (layout 360) call these from their OnInit; the editors then select items by index and read
// the item data of the selection, so the order and the data below are what they rely on.
//
// A list whose id has no control in the window is skipped; the other lists are still filled.

#include "StdStr.h"

class CWnd;

namespace EventEditorLists
{
// The item data of the "any" entries of the line, channel and contact lists.
constexpr int kAnyItem = 0x5A5A5A;
// The colour of every item these lists hold.
constexpr unsigned long kItemColour = 0x96000000ul;
// Text colours of the trigger editor's fade boxes: the down (out) side and the up (in) side.
constexpr unsigned long kDownFadeColour = 0xFF28EBF7ul;
constexpr unsigned long kUpFadeColour = 0xFFB29F0Bul;
constexpr unsigned long kFadeBoxBackground = 0xFF010101ul;

// Selects item 0 (a list takes it only with items), the language's list font, the closed face
// showing and filled with the selection, no alpha-blended drawing.
void InitListBox(CWnd& editor, int id);
// Appends one item in the lists' colour.
void AddListBoxItem(CWnd& editor, int id, CStdStr<char> const& text, int data);

// The trigger event editor's OnInit share: the name box's length, every list prepared (still
// empty, so none has a selection), the trigger side filled, AddTriggeredItems, the fade boxes' look.
void InitTriggerEventEditorLists(CWnd& editor);
// The triggered side's lists, the fade boxes' texts and the crossfade graph's default crossfade.
void AddTriggeredItems(CWnd& editor);

// The scene MIDI event editor's OnInit share: the name box's length, every list filled and then
// prepared (so each starts with its first item selected).
void InitSceneMidiEditorLists(CWnd& editor);
}  // namespace EventEditorLists
