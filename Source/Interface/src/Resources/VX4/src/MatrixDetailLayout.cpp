// The matrix detail layout table: the order in which the areas' rows are appended. Each area
// creates, paints and offers presses to its controls in this order: the corner keys of the EQ,
// dynamics, config and sends areas come after every other run, then the touch keys.

#include "MatrixDetailLayout.h"

#include "GlobalResourcePool.h"
#include "MatrixLayoutRows.h"

using namespace MatrixLayouts;

void BuildMatrixDetailLayoutTable(Layout::CLayoutTableBuilder& table)
{
    AppendOverviewRows(table);   // 338, 25 records
    AppendConfigRows(table);     // 339, 44
    AppendDynamicsRows(table);   // 340, 19
    AppendEQRows(table);         // 341, 37
    AppendSendsRows(table);      // 343, 3
    AppendFaderRows(table);      // 342, 26
    table.Parent(kMatrixEQLayout).Add(CornerKey(kEQSelect));
    table.Parent(kMatrixDynamicsLayout).Add(CornerKey(kDynamicsSelect));
    table.Parent(kMatrixConfigLayout).Add(CornerKey(kPreampSelect));
    table.Parent(kMatrixSendsLayout).Add(CornerKey(kBusSendsSelect));
    table.Parent(kMatrixOverviewLayout).Add(TrimTouchKey(kMatrixOutputs));
    // enDirectOutTouch, showing the direct-input level; no knob lies under it.
    table.Parent(kMatrixConfigLayout).Add(TouchKey(4128, 79, 143, 52, kMatrixOutputs, 1));
    AppendDynamicsTouchKeys(table);  // 340, 6
}

void AppendMatrixDetailLayoutTable(CGlobalResourceList& list)
{
    Layout::CLayoutTableBuilder table(list);
    BuildMatrixDetailLayoutTable(table);
}

void CGlobalResourcePool::InitialiseDynamicResourcesLNZMatrixDetail()
{
    AppendMatrixDetailLayoutTable(*GetGlobalResourceList());
}
