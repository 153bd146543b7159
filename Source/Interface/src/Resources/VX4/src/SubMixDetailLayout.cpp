// The sub-mix detail layout table: the order in which the areas' rows are appended. Each area
// creates, paints and offers presses to its controls in this order: the overview's matrix bank
// buttons come after its 52nd record, the corner keys after every other run, then the touch keys;
// the stereo fader form's two touch keys stand among the fader layer's knobs.

#include "SubMixDetailLayout.h"

#include "GlobalResourcePool.h"
#include "OverviewDetailOutputBanks.h"
#include "SubMixLayoutRows.h"

using namespace SubMixLayouts;

void BuildSubMixDetailLayoutTable(Layout::CLayoutTableBuilder& table)
{
    AppendOverviewRowsToBanks(table);     // 320, 52 records
    LNZOverviewDetailOutputBanks::AddMatrixBanks(table, kSubMixOverviewLayout);
    AppendOverviewRowsAfterBanks(table);  // 320, 6
    AppendConfigRows(table);              // 321, 42
    AppendDynamicsRows(table);            // 322, 19
    AppendEQRows(table);                  // 323, 29
    AppendPoolGEQRows(table);             // 199, 49
    AppendMatrixSendsRows(table);         // 325, 35
    AppendFaderRows(table);               // 329, 30, and 330, 2
    AppendSurroundFaderRows(table);       // 331, 332, 333: 4, 5, 6
    table.Parent(kSubMixStereoFaderLayout).Add(CornerKey(kFaderSectionSelect));
    table.Parent(kSubMixMatrixSendsLayout).Add(CornerKey(kBusSendsSelect));
    table.Parent(kSubMixEQLayout).Add(CornerKey(kEQSelect));
    table.Parent(kSubMixDynamicsLayout).Add(CornerKey(kDynamicsSelect));
    table.Parent(kSubMixConfigLayout).Add(CornerKey(kPreampSelect));
    for (int32_t parent : {kSubMix51FaderLayout, kSubMixLCRSFaderLayout, kSubMixQuadFaderLayout})
        table.Parent(parent).Add(CornerKey(kFaderSectionSelect));
    table.Parent(kSubMixOverviewLayout).Add(TrimTouchKey(kSubMixes));
    // enDirectOutTouch, showing the direct-input level; no knob lies under it.
    table.Parent(kSubMixConfigLayout).Add(TouchKey(4128, 79, 143, 52, kSubMixes, 1));
    AppendDynamicsTouchKeys(table);  // 322, 6
    AppendEQTouchKeys(table);        // 323, 8
    AppendFaderTouchKeys(table);     // 329, 2
}

void AppendSubMixDetailLayoutTable(CGlobalResourceList& list)
{
    Layout::CLayoutTableBuilder table(list);
    BuildSubMixDetailLayoutTable(table);
}

void CGlobalResourcePool::InitialiseDynamicResourcesLNZSubMixDetail()
{
    AppendSubMixDetailLayoutTable(*GetGlobalResourceList());
}
