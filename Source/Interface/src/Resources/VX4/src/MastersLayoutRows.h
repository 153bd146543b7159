#pragma once
// The append functions of the masters detail layout's areas, which the table calls in its order
// (MastersDetailLayout.cpp). Every binding of the channel is on path type 4, the masters.

#include "MastersDetailLayout.h"
#include "OutputDetailLayoutRows.h"

namespace MastersLayouts
{
using namespace OutputDetailLayouts;

void AppendOverviewRows(Layout::CLayoutTableBuilder& table);        // 344 rows 1-50
void AppendOverviewTouchKey(Layout::CLayoutTableBuilder& table);    // 344 row 54
void AppendConfigRows(Layout::CLayoutTableBuilder& table);          // 345 rows 1-37
void AppendConfigTouchKey(Layout::CLayoutTableBuilder& table);      // 345 row 39
void AppendDynamicsRows(Layout::CLayoutTableBuilder& table);        // 346 rows 1-19
void AppendDynamicsTouchKeys(Layout::CLayoutTableBuilder& table);   // 346 rows 21-26
void AppendEQRows(Layout::CLayoutTableBuilder& table);              // 347 rows 1-37
void AppendMatrixSendsRows(Layout::CLayoutTableBuilder& table);     // 349 rows 1-35
void AppendFaderRows(Layout::CLayoutTableBuilder& table);           // 353
void AppendSurroundFaderRows(Layout::CLayoutTableBuilder& table);   // 355, 356, 357 without their corner keys

}  // namespace MastersLayouts
