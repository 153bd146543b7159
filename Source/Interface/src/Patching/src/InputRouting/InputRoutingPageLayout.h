// The control layout of the input routing page: 98 records under parent 205. A grid of 24 input
// channel cells (3 rows of 8, pitch 91 x 106): per cell an XLR connector button and a route button
// bound to no parameter, and two touching text boxes showing the input channel's string parameters
// 1 (its name, editable) and 0 (read-only); then the sources and destinations list boxes.
#pragma once

#include "LayoutTableBuilder.h"

constexpr int kInputRoutingPageParentID = 205;
// Resource ids of the page's controls.
constexpr int kInputRoutingXLRButtonID = 0;      // + cell 0-23
constexpr int kInputRoutingRouteButtonID = 24;   // + cell 0-23
constexpr int kInputRoutingNameBoxID = 4013000;  // + cell 0-23
constexpr int kInputRoutingLabelBoxID = 4013200; // + cell 0-23
constexpr int kInputRoutingSourcesListID = 6400;
constexpr int kInputRoutingDestinationsListID = 6401;
constexpr int kInputRoutingCells = 24;

// Appends the page's records, in their order, under parent 205.
void BuildInputRoutingPageLayout(Layout::CLayoutTableBuilder& table);
