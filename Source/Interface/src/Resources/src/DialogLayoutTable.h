#pragma once
// The dialog layout table: the control layout records of the shared query and text entry boxes,
// of the dialogs and dialog-like panels of the editor, appended once at start-up as the last of
// the resource pool's layout tables (CGlobalResourcePool::InitialiseDynamicResourcesDialogs).
// A window builds its controls from them with CWnd::AddWndDynamicResources(parent id).

#include "GlobalResourceDescriptor.h"
#include "LayoutTableBuilder.h"

// The parent ids of the table, named after the window that asks for each (or, for the layouts
// that no window asks for, after what they hold).
enum EDialogLayoutParent
{
    kInputRepatchLayout = 26,
    kThreeListChannelLayout = 34,
    kGEQUnitLayout = 72,
    kInputBayPagingLayout = 88,
    kVCAControlLayout = 91,
    kMuteSelectLayout = 94,
    kOutputPagingControlLayout = 95,
    kOutputChannelControlLayout = 96,
    kQueryBoxLayout = 98,
    kTextEntryBoxLayout = 99,
    kMaskedTwoEntryLayout = 124,
    kAutomationOptionsLayout = 125,
    kFiveOptionLayout = 126,
    kWideOkCancelLayout = 127,
    kLockScreenLayout = 128,
    kNarrowOkCancelLayout = 129,
    kMidiEventListLayout = 130,
    kFileLoadLayout = 131,
    kFileSaveAsLayout = 132,
    kAutomationGridLayout = 133,
    kScreenSwitchLayout = 198,
    kSceneCopyLayout = 204,
    kStereoLinkingLayout = 207,
    kIgnoreListLayout = 210,
    kAssignableControlLayout = 257,
    kRoutingHistoryLayout = 258,
    kRoutingBufferLayout = 259,
    kSystemSetupLayout = 260,
    kIOConfigBoxLayout = 261,
    kProfileLayout = 265,
    kStoreSceneLayout = 266,
    kSkipAndNotesLayout = 267,
    kFileSystemReplicationLayout = 279,
    kPresetLoadLayout = 286,
    kPresetSaveLayout = 287,
    kQrtEQPresetLayout = 289,
    kScopeKeyLayout = 293,
    kTapTempoLayout = 297,
    kInformationPanelLayout = 359,
    kAutomationFieldEditLayout = 360,
    kClosePanelLayout = 361,
    kTriggerEventEditLayout = 371,
    kPagingTestLayout = 490,
    kConsoleCommandLayout = 524,
    kConsoleLoggingLayout = 525,
    kRendererOptionsLayout = 527,
};

// Appends the table's 1,314 records to `table`, writing "init DIALOGs" on the way.
void BuildDialogLayoutTable(Layout::CLayoutTableBuilder& table);
// The start-up slot: appends the table to `list`, the console line going to standard output.
void AppendDialogLayoutTable(CGlobalResourceList& list);
