#pragma once
// The input channel's compressor and gate areas.

#include "VX4PlaceholderDetailArea.h"

PELTOSET_VX4_AREA(CVX4ChannelVisualCompressorDetailArea, enCompressorSection, enSurroundModeNormal, enVirtualMicInputs, 6921);
PELTOSET_VX4_AREA(CVX4ChannelVisualGateDetailArea, enGateSection, enSurroundModeNormal, enVirtualMicInputs, 840);
