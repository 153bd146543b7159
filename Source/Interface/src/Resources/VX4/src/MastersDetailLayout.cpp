// The masters detail layout table: the order in which the areas' rows are appended. Each area
// creates, paints and offers presses to its controls in this order, so the corner keys (appended
// together after every other block) and the touch keys (last) lie over the other controls of their
// areas; the overview's three matrix bank buttons come after its 50th record.

#include "MastersDetailLayout.h"

#include "GlobalResourcePool.h"
#include "MastersLayoutRows.h"
#include "OverviewDetailOutputBanks.h"

using namespace MastersLayouts;

void BuildMastersDetailLayoutTable(Layout::CLayoutTableBuilder& table)
{
    AppendOverviewRows(table);                                            // 344, 50 records
    LNZOverviewDetailOutputBanks::AddMatrixBanks(table, kMastersOverviewLayout);
    AppendConfigRows(table);                                              // 345, 37
    AppendDynamicsRows(table);                                            // 346, 19
    AppendEQRows(table);                                                  // 347, 37
    AppendMatrixSendsRows(table);                                         // 349, 35
    AppendFaderRows(table);                                               // 353, 25
    AppendSurroundFaderRows(table);                                       // 355, 356, 357: 9, 10, 11
    table.Parent(kMastersStereoFaderLayout).Add(CornerKey(kFaderSectionSelect));
    table.Parent(kMastersMatrixSendsLayout).Add(CornerKey(kBusSendsSelect));
    table.Parent(kMastersEQLayout).Add(CornerKey(kEQSelect));
    table.Parent(kMastersDynamicsLayout).Add(CornerKey(kDynamicsSelect));
    table.Parent(kMastersConfigLayout).Add(CornerKey(kPreampSelect));
    for (int32_t parent : {kMastersQuadFaderLayout, kMastersLCRSFaderLayout, kMasters51FaderLayout})
        table.Parent(parent).Add(CornerKey(kFaderSectionSelect));
    AppendOverviewTouchKey(table);                                        // 344
    AppendConfigTouchKey(table);                                          // 345
    AppendDynamicsTouchKeys(table);                                       // 346, 6
}

void AppendMastersDetailLayoutTable(CGlobalResourceList& list)
{
    Layout::CLayoutTableBuilder table(list);
    BuildMastersDetailLayoutTable(table);
}

void CGlobalResourcePool::InitialiseDynamicResourcesLNZMastersDetail()
{
    AppendMastersDetailLayoutTable(*GetGlobalResourceList());
}
