#pragma once
// The input channel's configuration and direct-output areas.

#include "VX4PlaceholderDetailArea.h"

PELTOSET_VX4_AREA(CVX4ChannelVisualConfigDetailArea, enConfigSection, enSurroundModeNormal, enVirtualMicInputs, 835);
PELTOSET_VX4_AREA(CVX4ChannelVisualDirectDetailArea, enDirectOutSection, enSurroundModeNormal, enVirtualMicInputs, 835);
