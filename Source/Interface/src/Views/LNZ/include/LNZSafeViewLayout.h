#pragma once
// The hardware-safe page's generated layout (parent 106): one column of latching safe buttons per
// channel, cut to the runtime channel counts of the moment, then the key (5572) and the reset
// (5574) button. 1,642 records with the system's counts.

#include "LayoutTableBuilder.h"

void BuildLNZSafeLayout(Layout::CLayoutTableBuilder& table);
