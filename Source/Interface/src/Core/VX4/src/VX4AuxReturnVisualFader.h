#pragma once
// The aux return's fader areas, one per surround mode.

#include "BusVisualFader.h"
#include "VX4PlaceholderDetailArea.h"

PELTOSET_VX4_AREA_ON(CVX4AuxReturnVisualFaderDetailArea, CAuxReturnVisualFaderDetailAreaColour, enAuxReturnFaderSection, enSurroundModeNormal, enVirtualAuxReturns, 1188);
PELTOSET_VX4_AREA_ON(CVX4AuxReturnVisual5_1FaderDetailArea, CAuxReturnVisualFaderDetailAreaColour, enAuxReturnFaderSection, enSurroundModeFivePointOne, enVirtualAuxReturns, 6917);
PELTOSET_VX4_AREA_ON(CVX4AuxReturnVisualQuadFaderDetailArea, CAuxReturnVisualFaderDetailAreaColour, enAuxReturnFaderSection, enSurroundModeFourSpeaker, enVirtualAuxReturns, 6919);
PELTOSET_VX4_AREA_ON(CVX4AuxReturnVisualLCRSFaderDetailArea, CAuxReturnVisualFaderDetailAreaColour, enAuxReturnFaderSection, enSurroundModeLCRS, enVirtualAuxReturns, 6918);
