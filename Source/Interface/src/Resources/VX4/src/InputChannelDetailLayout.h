#pragma once
// The input-channel detail layout of the LNZ console: the control layout records of the channel
// overview, configuration, direct output, compressor, gate, insert, EQ, sends and fader areas of
// the channel detail panel, appended once at start-up in the fifth slot of the resource pool's
// layout tables (CGlobalResourcePool::InitialiseDynamicResourcesLNZInputChannelDetail). Each area
// builds its controls from the records of its parent id with CWnd::AddWndDynamicResources.

#include "GlobalResourceDescriptor.h"
#include "LayoutTableBuilder.h"

// The parent ids of the table, named after the area that asks for each. Every fader area asks for
// the common fader records first and then for those of its surround mode.
enum EInputChannelLayoutParent
{
    kInputChannelOverviewLayout = 303,
    kInputChannelConfigLayout = 304,
    kInputChannelDirectOutLayout = 305,
    kInputChannelCompressorLayout = 306,
    kInputChannelGateLayout = 307,
    kInputChannelInsertLayout = 308,
    kInputChannelEQLayout = 309,
    kInputChannelSendsLayout = 311,
    kInputChannelFaderLayout = 315,
    kInputChannelStereoFaderLayout = 316,
    kInputChannelQuadFaderLayout = 317,
    kInputChannelLCRSFaderLayout = 318,
    kInputChannel5_1FaderLayout = 319,
};

// The number of records one run appends (the twelve output bank buttons included).
constexpr int kInputChannelDetailLayoutRecords = 544;

// Appends the table's records to `table`, in the table's order.
void BuildInputChannelDetailLayoutTable(Layout::CLayoutTableBuilder& table);
// The start-up slot: appends the table to `list`.
void AppendInputChannelDetailLayoutTable(CGlobalResourceList& list);
