#pragma once
// What the rows of the dialog layout table share: the append function of every dialog's layout,
// in the table's order, and the groups of fields that many rows repeat.

#include "DialogLayoutTable.h"
#include "LayoutRow.h"
#include "LayoutTableBuilder.h"

namespace DialogLayouts
{
using namespace Layout;

// Plain buttons that no parameter drives, by their images (up / down).
constexpr SLayoutRow kPlainButton = Control(kUpDownBitmapButtonControl).Unbound();
constexpr SLayoutRow kOkButton = kPlainButton.Flags(0x2).Images(6101, 6102);         // OK_button
constexpr SLayoutRow kCancelButton = kPlainButton.Flags(0x2).Images(6105, 6106);     // Cancel_button
constexpr SLayoutRow kRoundCloseButton = kPlainButton.Flags(0x2).Images(1448, 1447); // SmallRoundClose_button
constexpr SLayoutRow kCloseButton = kPlainButton.Flags(0x2).Images(6335, 6334);      // close_button
constexpr SLayoutRow kGreenCloseButton = kPlainButton.Flags(0x2).Images(6103, 6104); // GreenClose_buttonup twice

// Super bitmap buttons: unbound, white caption with a black shadow.
constexpr SLayoutRow kSuperButton =
    Control(kGenericSuperBitmapButton).Bind(-1, -1, -1).Colours(0xFFFFFFFFu, 0xFF000000u);

// Drop-down lists 200 pixels high when open, the roll-up button at the closed list's right end and
// the scroll bar below it.
constexpr SLayoutRow DropDownList(int32_t width)
{
    return Control(kDropDownListControlInsert).DropDownHeight(200).RollUpAt(width, 0).ScrollBarAt(width, 17);
}

// Labels drawn from the string table in the language font of 11 points, left-aligned.
constexpr SLayoutRow kDialogLabel = Control(kStaticInternationalTextBoxControl)
                                        .Flags(0x2)
                                        .Colour1(0xff804237u)
                                        .InternationalFont(true)
                                        .SecondaryColour(-1)
                                        .FontSize(11);

// The layouts, in table order.
void AppendInputRepatchLayout(CLayoutTableBuilder& table);
void AppendThreeListChannelLayout(CLayoutTableBuilder& table);
void AppendGEQUnitLayout(CLayoutTableBuilder& table);
void AppendInputBayPagingLayout(CLayoutTableBuilder& table);
void AppendPagingTestLayout(CLayoutTableBuilder& table);
void AppendOutputChannelControlLayout(CLayoutTableBuilder& table);
void AppendOutputPagingControlLayout(CLayoutTableBuilder& table);
void AppendAssignableControlLayout(CLayoutTableBuilder& table);
void AppendQueryBoxLayout(CLayoutTableBuilder& table);
void AppendTextEntryBoxLayout(CLayoutTableBuilder& table);
void AppendSceneCopyLayout(CLayoutTableBuilder& table);
void AppendMuteSelectLayout(CLayoutTableBuilder& table);
void AppendVCAControlLayout(CLayoutTableBuilder& table);
void AppendAutomationOptionsLayout(CLayoutTableBuilder& table);
void AppendFiveOptionLayout(CLayoutTableBuilder& table);
void AppendWideOkCancelLayout(CLayoutTableBuilder& table);
void AppendMaskedTwoEntryLayout(CLayoutTableBuilder& table);
void AppendLockScreenLayout(CLayoutTableBuilder& table);
void AppendStoreSceneLayout(CLayoutTableBuilder& table);
void AppendNarrowOkCancelLayout(CLayoutTableBuilder& table);
void AppendSkipAndNotesLayout(CLayoutTableBuilder& table);
void AppendMidiEventListLayout(CLayoutTableBuilder& table);
void AppendFileSaveAsButtons(CLayoutTableBuilder& table);
void AppendFileLoadButtons(CLayoutTableBuilder& table);
void AppendAutomationGridLayout(CLayoutTableBuilder& table);
void AppendTapTempoLayout(CLayoutTableBuilder& table);
void AppendScreenSwitchLayout(CLayoutTableBuilder& table);
void AppendStereoLinkingLayout(CLayoutTableBuilder& table);
void AppendScopeKeyLayout(CLayoutTableBuilder& table);
void AppendIgnoreListLayout(CLayoutTableBuilder& table);
void AppendSystemSetupLayout(CLayoutTableBuilder& table);
void AppendIOConfigBoxLayout(CLayoutTableBuilder& table);
void AppendRoutingHistoryLayout(CLayoutTableBuilder& table);
void AppendRoutingBufferLayout(CLayoutTableBuilder& table);
void AppendProfileLayout(CLayoutTableBuilder& table);
void AppendInformationPanelLayout(CLayoutTableBuilder& table);
void AppendClosePanelLayout(CLayoutTableBuilder& table);
void AppendAutomationFieldEditLayout(CLayoutTableBuilder& table);
void AppendFileLoadNameAndList(CLayoutTableBuilder& table);
void AppendFileSaveAsNameAndList(CLayoutTableBuilder& table);
void AppendFileSystemReplicationLayout(CLayoutTableBuilder& table);
void AppendPresetLoadLayout(CLayoutTableBuilder& table);
void AppendPresetSaveLayout(CLayoutTableBuilder& table);
void AppendQrtEQPresetLayout(CLayoutTableBuilder& table);
void AppendTriggerEventEditLayout(CLayoutTableBuilder& table);
void AppendConsoleCommandLayout(CLayoutTableBuilder& table);
void AppendConsoleLoggingLayout(CLayoutTableBuilder& table);
void AppendRendererOptionsLayout(CLayoutTableBuilder& table);

}  // namespace DialogLayouts
