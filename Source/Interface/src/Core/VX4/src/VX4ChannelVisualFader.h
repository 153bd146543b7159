#pragma once
// The input channel's fader areas, one per surround mode.

#include "VX4PlaceholderDetailArea.h"

PELTOSET_VX4_AREA(CVX4ChannelVisualFaderDetailArea, enFaderSection, enSurroundModeNormal, enVirtualMicInputs, 6916);
PELTOSET_VX4_AREA(CVX4ChannelVisualQuadFaderDetailArea, enFaderSection, enSurroundModeFourSpeaker, enVirtualMicInputs, 6919);
PELTOSET_VX4_AREA(CVX4ChannelVisualLCRSFaderDetailArea, enFaderSection, enSurroundModeLCRS, enVirtualMicInputs, 6918);
PELTOSET_VX4_AREA(CVX4ChannelVisual5_1FaderDetailArea, enFaderSection, enSurroundModeFivePointOne, enVirtualMicInputs, 6917);
