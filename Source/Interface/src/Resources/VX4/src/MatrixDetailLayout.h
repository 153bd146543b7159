#pragma once
// The matrix detail layout: the control layout records of the detail areas of the selected matrix
// output (overview, configuration, dynamics, EQ, fader, sends), appended once at start-up in the
// third slot of the resource pool's layout tables
// (CGlobalResourcePool::InitialiseDynamicResourcesLNZMatrixDetail). An area builds its controls
// from them with CWnd::AddWndDynamicResources(parent id).

#include "GlobalResourceDescriptor.h"
#include "LayoutTableBuilder.h"

// The parent ids of the table, named after the area that asks for each.
enum EMatrixLayoutParent
{
    kMatrixOverviewLayout = 338,
    kMatrixConfigLayout = 339,
    kMatrixDynamicsLayout = 340,
    kMatrixEQLayout = 341,
    kMatrixFaderLayout = 342,
    kMatrixSendsLayout = 343,
};

constexpr int kMatrixDetailLayoutRecords = 166;

// The delay spinner that the configuration area appends under its parent id, after the table's
// records, when it sets itself up (OnInitDynamicResources; Layout::MakeLayoutRecord).
constexpr Layout::SLayoutRow kMatrixConfigDelaySpinner =
    Layout::Row(105343, Layout::kSpinnerControl).At(109, 554).Flags(0x0).Bind(-1, -1);

// Appends the table's 166 records to `table`.
void BuildMatrixDetailLayoutTable(Layout::CLayoutTableBuilder& table);
// The start-up slot: appends the table to `list`.
void AppendMatrixDetailLayoutTable(CGlobalResourceList& list);
