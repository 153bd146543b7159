#pragma once
// The masters detail layout: the control layout records of the detail areas of the selected
// master (overview, configuration, dynamics, EQ, matrix sends, and the fader in each surround
// mode), appended once at start-up in the fourth slot of the resource pool's layout tables
// (CGlobalResourcePool::InitialiseDynamicResourcesLNZMastersDetail). An area builds its controls
// from them with CWnd::AddWndDynamicResources(parent id).

#include "GlobalResourceDescriptor.h"
#include "LayoutTableBuilder.h"

// The parent ids of the table, named after the area that asks for each.
enum EMastersLayoutParent
{
    kMastersOverviewLayout = 344,
    kMastersConfigLayout = 345,
    kMastersDynamicsLayout = 346,
    kMastersEQLayout = 347,
    kMastersMatrixSendsFirstLayout = 348,  // asked for before 349; no record has it
    kMastersMatrixSendsLayout = 349,
    kMastersFaderLayout = 353,  // every surround mode, before the mode's own id
    kMastersStereoFaderLayout = 354,
    kMastersQuadFaderLayout = 355,
    kMastersLCRSFaderLayout = 356,
    kMasters51FaderLayout = 357,
};

// The table's own 249 records and the three matrix bank buttons of the overview.
constexpr int kMastersDetailLayoutRecords = 252;

// The delay spinner that the configuration area appends under its parent id, after the table's
// records, each time it sets itself up (OnInitDynamicResources; Layout::MakeLayoutRecord).
constexpr Layout::SLayoutRow kMastersConfigDelaySpinner =
    Layout::Row(105343, Layout::kSpinnerControl).At(109, 554).Flags(0x0).Bind(-1, -1);

// Appends the table's 252 records to `table`.
void BuildMastersDetailLayoutTable(Layout::CLayoutTableBuilder& table);
// The start-up slot: appends the table to `list`.
void AppendMastersDetailLayoutTable(CGlobalResourceList& list);
