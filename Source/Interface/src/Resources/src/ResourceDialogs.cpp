// The dialog layout table: the order in which the dialogs' layouts are appended. A window finds
// its records wherever they stand, but the order fixes the order in which each window creates,
// paints and tabs through its controls; the file load and save-as dialogs have their name box
// and file list late in the table, after their buttons.

#include "DialogLayoutTable.h"

#include "Dialogs/DialogLayoutRows.h"
#include "GlobalResourcePool.h"

using namespace DialogLayouts;

void BuildDialogLayoutTable(Layout::CLayoutTableBuilder& table)
{
    AppendInputRepatchLayout(table);           // 26
    AppendThreeListChannelLayout(table);       // 34
    AppendGEQUnitLayout(table);                // 72
    AppendInputBayPagingLayout(table);         // 88
    AppendPagingTestLayout(table);             // 490
    AppendOutputChannelControlLayout(table);   // 96
    AppendOutputPagingControlLayout(table);    // 95
    AppendAssignableControlLayout(table);      // 257
    AppendQueryBoxLayout(table);               // 98
    AppendTextEntryBoxLayout(table);           // 99, with the console line
    AppendSceneCopyLayout(table);              // 204
    AppendMuteSelectLayout(table);             // 94
    AppendVCAControlLayout(table);             // 91
    AppendAutomationOptionsLayout(table);      // 125
    AppendFiveOptionLayout(table);             // 126
    AppendWideOkCancelLayout(table);           // 127
    AppendMaskedTwoEntryLayout(table);         // 124
    AppendLockScreenLayout(table);             // 128
    AppendStoreSceneLayout(table);             // 266
    AppendNarrowOkCancelLayout(table);         // 129
    AppendSkipAndNotesLayout(table);           // 267
    AppendMidiEventListLayout(table);          // 130
    AppendFileSaveAsButtons(table);            // 132, rows 1-4
    AppendFileLoadButtons(table);              // 131, rows 1-3
    AppendAutomationGridLayout(table);         // 133
    AppendTapTempoLayout(table);               // 297
    AppendScreenSwitchLayout(table);           // 198
    AppendStereoLinkingLayout(table);          // 207
    AppendScopeKeyLayout(table);               // 293
    AppendIgnoreListLayout(table);             // 210
    AppendSystemSetupLayout(table);            // 260
    AppendIOConfigBoxLayout(table);            // 261
    AppendRoutingHistoryLayout(table);         // 258
    AppendRoutingBufferLayout(table);          // 259
    AppendProfileLayout(table);                // 265
    AppendInformationPanelLayout(table);       // 359
    AppendClosePanelLayout(table);             // 361
    AppendAutomationFieldEditLayout(table);    // 360
    AppendFileLoadNameAndList(table);          // 131, rows 4-5
    AppendFileSaveAsNameAndList(table);        // 132, rows 5-6
    AppendFileSystemReplicationLayout(table);  // 279
    AppendPresetLoadLayout(table);             // 286
    AppendPresetSaveLayout(table);             // 287
    AppendQrtEQPresetLayout(table);            // 289
    AppendTriggerEventEditLayout(table);       // 371
    AppendConsoleCommandLayout(table);         // 524
    AppendConsoleLoggingLayout(table);         // 525
    AppendRendererOptionsLayout(table);        // 527
}

void AppendDialogLayoutTable(CGlobalResourceList& list)
{
    Layout::CLayoutTableBuilder table(list);
    BuildDialogLayoutTable(table);
}

void CGlobalResourcePool::InitialiseDynamicResourcesDialogs()
{
    AppendDialogLayoutTable(*GetGlobalResourceList());
}
