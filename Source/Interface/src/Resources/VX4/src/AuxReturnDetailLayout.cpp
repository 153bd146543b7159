// The aux return detail layout table: the order in which the areas' rows are appended. Each area
// creates, paints and offers presses to its controls in this order: the overview's bank buttons
// come after its send strip, and the corner and touch keys of every area come last.

#include "AuxReturnDetailLayout.h"

#include "AuxReturnLayoutRows.h"
#include "GlobalResourcePool.h"
#include "OverviewDetailOutputBanks.h"

using namespace AuxReturnLayouts;

void BuildAuxReturnDetailLayoutTable(Layout::CLayoutTableBuilder& table)
{
    AppendOverviewRows(table);  // 334, 51 records
    LNZOverviewDetailOutputBanks::AddAuxOutputBanks(table, kAuxReturnOverviewLayout);
    LNZOverviewDetailOutputBanks::AddMatrixBanks(table, kAuxReturnOverviewLayout);
    AppendOverviewInputModeRows(table);  // 334, 8
    AppendConfigRows(table);             // 335, 34
    AppendEQRows(table);                 // 3370, 19
    AppendInsertRows(table);             // 3576, 9
    AppendSendsRows(table);              // 336, 251
    AppendFaderRows(table);              // 3571, 30
    AppendSurroundFaderRows(table);      // 3573, 3574, 3575: 4, 5, 6
    AppendLateRows(table);               // 23
}

void AppendAuxReturnDetailLayoutTable(CGlobalResourceList& list)
{
    Layout::CLayoutTableBuilder table(list);
    BuildAuxReturnDetailLayoutTable(table);
}

void CGlobalResourcePool::InitialiseDynamicResourcesLNZAuxReturnDetail()
{
    AppendAuxReturnDetailLayoutTable(*GetGlobalResourceList());
}
