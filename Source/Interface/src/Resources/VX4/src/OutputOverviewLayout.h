#pragma once
// The output overview layout: the control layout records of the strip sections that the output
// and input overview pages build (configuration 491, pan 100003, fader 100005, mix 100008) and of
// the output bank strip (492), appended once at start-up in the sixth slot of the resource pool's
// layout tables (CGlobalResourcePool::InitialiseDynamicResourcesLNZOutputOverview). Each section
// creates its controls with CWnd::AddWndDynamicResources(parent id) and binds them to its channel.

#include "GlobalResourceDescriptor.h"
#include "LayoutTableBuilder.h"

enum EOutputOverviewLayoutParent
{
    kOverviewConfigSectionLayout = 491,
    kOverviewBankStripLayout = 492,
    kOverviewPanSectionLayout = 100003,
    kOverviewFaderSectionLayout = 100005,
    kOverviewMixSectionLayout = 100008,
};

constexpr int kOutputOverviewLayoutRecords = 40;

// Appends the table's 40 records to `table`.
void BuildOutputOverviewLayoutTable(Layout::CLayoutTableBuilder& table);
// The start-up slot: appends the table to `list`.
void AppendOutputOverviewLayoutTable(CGlobalResourceList& list);
