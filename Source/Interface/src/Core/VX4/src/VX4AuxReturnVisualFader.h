#pragma once
// The aux return's fader areas, one per surround mode.

#include "VX4PlaceholderDetailArea.h"

PELTOSET_VX4_AREA(CVX4AuxReturnVisualFaderDetailArea, enAuxReturnFaderSection, enSurroundModeNormal, enVirtualAuxReturns, 1188);
PELTOSET_VX4_AREA(CVX4AuxReturnVisual5_1FaderDetailArea, enAuxReturnFaderSection, enSurroundModeFivePointOne, enVirtualAuxReturns, 6917);
PELTOSET_VX4_AREA(CVX4AuxReturnVisualQuadFaderDetailArea, enAuxReturnFaderSection, enSurroundModeFourSpeaker, enVirtualAuxReturns, 6919);
PELTOSET_VX4_AREA(CVX4AuxReturnVisualLCRSFaderDetailArea, enAuxReturnFaderSection, enSurroundModeLCRS, enVirtualAuxReturns, 6918);
