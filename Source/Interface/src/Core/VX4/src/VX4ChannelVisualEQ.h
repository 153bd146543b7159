#pragma once
// The input channel's EQ area.

#include "VX4PlaceholderDetailArea.h"

PELTOSET_VX4_AREA(CVX4ChannelVisualEQDetailArea, enEQSection, enSurroundModeNormal, enVirtualMicInputs, 6923);
