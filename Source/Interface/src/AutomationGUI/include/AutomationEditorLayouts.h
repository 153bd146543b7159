#pragma once
// The layout records that four automation windows add to the global resource list themselves, in
// their OnInitDynamicResources: the trigger event editor (time and fade spinners, parent 371), the
// scene MIDI event editor (time spinners, 360), the store scene dialog (its entry fields, option
// list and tick box, 266) and the control area groups page (its whole layout, 526). The dialog
// layout table holds the other records of 371, 360 and 266.
//
// Each window's rows go into a list once: a window made again (or a second window of the kind)
// finds its rows there and adds nothing, so AddWndDynamicResources never makes a control twice.

#include "GlobalResourceDescriptor.h"
#include "LayoutTableBuilder.h"

constexpr int kTriggerEventEditorLayout = 371;
constexpr int kSceneMidiEditorLayout = 360;
constexpr int kStoreSceneDialogLayout = 266;
constexpr int kControlGroupsPageLayout = 526;

// Each window's own rows, in their order, under its layout id.
void BuildTriggerEventEditorLayout(Layout::CLayoutTableBuilder& table);   // 6 rows
void BuildSceneMidiEditorLayout(Layout::CLayoutTableBuilder& table);      // 4 rows
void BuildStoreSceneDialogLayout(Layout::CLayoutTableBuilder& table);     // 6 rows
void BuildControlGroupsPageLayout(Layout::CLayoutTableBuilder& table);    // 35 rows
// The four in the order above (the dump program's "automationeditors" table).
void BuildAutomationEditorLayouts(Layout::CLayoutTableBuilder& table);

// Appends the rows of the window with that layout id to the list, unless the list holds them
// already. True when rows were added; false when they were there or the id is none of the four.
bool AppendAutomationEditorLayout(CGlobalResourceList& list, int layoutId);
