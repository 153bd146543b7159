#pragma once
// The aux return detail layout: the control layout records of the detail areas of the selected aux
// return (overview, sends matrix, configuration, insert, EQ and the fader of each surround mode),
// appended once at start-up in the second slot of the resource pool's layout tables
// (CGlobalResourcePool::InitialiseDynamicResourcesLNZAuxReturnDetail). An area builds its controls
// from them with CWnd::AddWndDynamicResources(parent id).

#include "GlobalResourceDescriptor.h"
#include "LayoutTableBuilder.h"

// The parent ids of the table, named after the area that asks for each.
enum EAuxReturnLayoutParent
{
    kAuxReturnOverviewLayout = 334,
    kAuxReturnConfigLayout = 335,
    kAuxReturnSendsLayout = 336,
    kAuxReturnEQLayout = 3370,
    kAuxReturnFaderLayout = 3571,
    kAuxReturnQuadFaderLayout = 3573,
    kAuxReturnLCRSFaderLayout = 3574,
    kAuxReturn5_1FaderLayout = 3575,
    kAuxReturnInsertLayout = 3576,
};

// The table's own 439 records and the overview's twelve bank buttons.
constexpr int kAuxReturnDetailLayoutRecords = 451;

// Appends the table's 451 records to `table`.
void BuildAuxReturnDetailLayoutTable(Layout::CLayoutTableBuilder& table);
// The start-up slot: appends the table to `list`.
void AppendAuxReturnDetailLayoutTable(CGlobalResourceList& list);
