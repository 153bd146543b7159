#pragma once
// The append functions of the sub-mix detail layout's areas, which the table calls in its order
// (SubMixDetailLayout.cpp). Every binding of the channel is on path type 3, the sub-mixes.

#include "OutputDetailLayoutRows.h"
#include "SubMixDetailLayout.h"

namespace SubMixLayouts
{
using namespace OutputDetailLayouts;

void AppendOverviewRowsToBanks(Layout::CLayoutTableBuilder& table);     // 320 rows 1-52
void AppendOverviewRowsAfterBanks(Layout::CLayoutTableBuilder& table);  // 320 rows 53-58
void AppendConfigRows(Layout::CLayoutTableBuilder& table);              // 321 rows 1-42
void AppendDynamicsRows(Layout::CLayoutTableBuilder& table);            // 322 rows 1-19
void AppendDynamicsTouchKeys(Layout::CLayoutTableBuilder& table);       // 322 rows 21-26
void AppendEQRows(Layout::CLayoutTableBuilder& table);                  // 323 rows 1-29
void AppendEQTouchKeys(Layout::CLayoutTableBuilder& table);             // 323 rows 31-38
void AppendPoolGEQRows(Layout::CLayoutTableBuilder& table);             // 199, all 49 rows
void AppendMatrixSendsRows(Layout::CLayoutTableBuilder& table);         // 325 rows 1-35
void AppendFaderRows(Layout::CLayoutTableBuilder& table);               // 329 rows 1-30, 330 rows 1-2 among them
void AppendSurroundFaderRows(Layout::CLayoutTableBuilder& table);       // 331, 332, 333 without their corner keys
void AppendFaderTouchKeys(Layout::CLayoutTableBuilder& table);          // 329 rows 31-32

}  // namespace SubMixLayouts
