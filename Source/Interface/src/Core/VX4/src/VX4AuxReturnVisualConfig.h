#pragma once
// The aux return's configuration area.

#include "BusVisualConfig.h"
#include "VX4PlaceholderDetailArea.h"

PELTOSET_VX4_AREA_ON(CVX4AuxReturnVisualConfigDetailArea, CAuxReturnVisualConfigDetailArea, enAuxReturnConfigSection, enSurroundModeNormal, enVirtualAuxReturns, 6933);
