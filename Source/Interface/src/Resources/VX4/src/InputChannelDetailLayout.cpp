// The order in which the input-channel detail layout appends its blocks. A window sees only the
// records of its own parent id, in the order they stand here; this order keeps every parent's rows
// in their order, with each area's up button and touch indicators near the end of the table.

#include "InputChannelDetailLayout.h"

#include "GlobalResourcePool.h"
#include "InputChannelLayoutRows.h"
#include "OverviewDetailOutputBanks.h"

using namespace InputChannelLayouts;

void BuildInputChannelDetailLayoutTable(Layout::CLayoutTableBuilder& table)
{
    AppendOverviewRowsToBanks(table);
    LNZOverviewDetailOutputBanks::AddAuxOutputBanks(table, kInputChannelOverviewLayout);
    LNZOverviewDetailOutputBanks::AddMatrixBanks(table, kInputChannelOverviewLayout);
    AppendOverviewRowsAfterBanks(table);

    AppendConfigRows(table);
    AppendDirectOutRows(table);
    AppendCompressorRows(table);
    AppendGateRows(table);
    AppendInsertRows(table);
    AppendEQRows(table);
    AppendSendsRows(table);
    AppendFaderRows(table);
    AppendSurroundFaderRows(table);

    AppendFaderModeUpButtons(table, kInputChannelStereoFaderLayout);
    AppendSendsUpButton(table);
    AppendEQUpButton(table);
    AppendInsertUpButton(table);
    AppendGateUpButton(table);
    AppendCompressorUpButton(table);
    AppendDirectOutUpButton(table);
    AppendConfigUpButton(table);
    AppendFaderModeUpButtons(table, kInputChannel5_1FaderLayout);
    AppendFaderModeUpButtons(table, kInputChannelLCRSFaderLayout);
    AppendFaderModeUpButtons(table, kInputChannelQuadFaderLayout);

    AppendOverviewTouchIndicators(table);
    AppendConfigTouchIndicators(table);
    AppendCompressorTouchIndicators(table);
    AppendGateTouchIndicators(table);
    AppendEQTouchIndicators(table);
    AppendFaderTouchIndicators(table);
}

void AppendInputChannelDetailLayoutTable(CGlobalResourceList& list)
{
    Layout::CLayoutTableBuilder table(list);
    BuildInputChannelDetailLayoutTable(table);
}

void CGlobalResourcePool::InitialiseDynamicResourcesLNZInputChannelDetail()
{
    AppendInputChannelDetailLayoutTable(*GetGlobalResourceList());
}
