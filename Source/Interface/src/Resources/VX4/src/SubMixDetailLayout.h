#pragma once
// The sub-mix detail layout: the control layout records of the detail areas of the selected
// sub-mix (overview, configuration, dynamics, EQ, matrix sends, and the fader in each surround
// mode) and of the pool graphic EQ that the masters, matrix and sub-mix EQ areas show while a
// graphic EQ is inserted on their bus. Appended once at start-up in the first slot of the resource
// pool's layout tables (CGlobalResourcePool::InitialiseDynamicResourcesLNZSubMixDetail). An area
// builds its controls from them with CWnd::AddWndDynamicResources(parent id).

#include "GlobalResourceDescriptor.h"
#include "LayoutTableBuilder.h"

// The parent ids of the table, named after the area that asks for each.
enum ESubMixLayoutParent
{
    kPoolGEQLayout = 199,  // asked for by the EQ areas of masters, matrix outputs and sub-mixes
    kSubMixOverviewLayout = 320,
    kSubMixConfigLayout = 321,
    kSubMixDynamicsLayout = 322,
    kSubMixEQLayout = 323,
    kSubMixMatrixSendsFirstLayout = 324,  // asked for before 325; no record has it
    kSubMixMatrixSendsLayout = 325,
    kSubMixFaderLayout = 329,  // every surround mode, before the mode's own id
    kSubMixStereoFaderLayout = 330,
    kSubMixQuadFaderLayout = 331,
    kSubMixLCRSFaderLayout = 332,
    kSubMix51FaderLayout = 333,
};

// The table's own 305 records and the three matrix bank buttons of the overview.
constexpr int kSubMixDetailLayoutRecords = 308;

// The delay spinner that the configuration area appends under its parent id, after the table's
// records, when it sets itself up (OnInitDynamicResources; Layout::MakeLayoutRecord).
constexpr Layout::SLayoutRow kSubMixConfigDelaySpinner =
    Layout::Row(105341, Layout::kSpinnerControl).At(109, 554).Flags(0x0).Bind(-1, -1);

// Appends the table's 308 records to `table`.
void BuildSubMixDetailLayoutTable(Layout::CLayoutTableBuilder& table);
// The start-up slot: appends the table to `list`.
void AppendSubMixDetailLayoutTable(CGlobalResourceList& list);
