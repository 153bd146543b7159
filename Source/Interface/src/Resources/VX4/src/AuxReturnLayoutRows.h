#pragma once
// The runs of rows of the aux return detail layout, one function per area (or block of an area),
// each appended under its own parent id at the builder's place.

#include "AuxReturnDetailLayout.h"
#include "OutputDetailLayoutRows.h"

namespace AuxReturnLayouts
{
using namespace OutputDetailLayouts;

constexpr int32_t kAuxReturns = 2;
// Strip state of the input bay (one path per bay): the overview's image and pan touch keys.
constexpr int32_t kInputBayStrip = 16;

// The area head of every area: the colour tab on integer 12 enChannelColour of the aux return, the
// name and prefix boxes.
inline void AppendAuxReturnHead(CLayoutTableBuilder& table)
{
    table.Add(ColourTab(kAuxReturns).Parameter(12)).Add(NameBox(kAuxReturns)).Add(PrefixBox(kAuxReturns));
}

void AppendOverviewRows(CLayoutTableBuilder& table);          // 334 up to the eighth "Pre" key
void AppendOverviewInputModeRows(CLayoutTableBuilder& table); // 334 from the ZOZ picture key
void AppendConfigRows(CLayoutTableBuilder& table);            // 335 without its late rows
void AppendEQRows(CLayoutTableBuilder& table);                // 3370 without its late rows
void AppendInsertRows(CLayoutTableBuilder& table);            // 3576 without its corner key
void AppendSendsRows(CLayoutTableBuilder& table);             // 336 without its corner key
void AppendFaderRows(CLayoutTableBuilder& table);             // 3571 up to the fader
void AppendSurroundFaderRows(CLayoutTableBuilder& table);     // 3573, 3574, 3575
void AppendLateRows(CLayoutTableBuilder& table);              // corner keys, then touch keys
}  // namespace AuxReturnLayouts
