#pragma once
// The append functions of the matrix detail layout's areas, which the table calls in its order
// (MatrixDetailLayout.cpp). Every binding of the channel is on path type 5, the matrix outputs.

#include "MatrixDetailLayout.h"
#include "OutputDetailLayoutRows.h"

namespace MatrixLayouts
{
using namespace OutputDetailLayouts;

void AppendOverviewRows(Layout::CLayoutTableBuilder& table);       // 338 rows 1-25
void AppendConfigRows(Layout::CLayoutTableBuilder& table);         // 339 rows 1-44
void AppendDynamicsRows(Layout::CLayoutTableBuilder& table);       // 340 rows 1-19
void AppendDynamicsTouchKeys(Layout::CLayoutTableBuilder& table);  // 340 rows 21-26
void AppendEQRows(Layout::CLayoutTableBuilder& table);             // 341 rows 1-37
void AppendFaderRows(Layout::CLayoutTableBuilder& table);          // 342, all 26 rows
void AppendSendsRows(Layout::CLayoutTableBuilder& table);          // 343 rows 1-3

}  // namespace MatrixLayouts
