#pragma once
// The aux return's configuration area.

#include "VX4PlaceholderDetailArea.h"

PELTOSET_VX4_AREA(CVX4AuxReturnVisualConfigDetailArea, enAuxReturnConfigSection, enSurroundModeNormal, enVirtualAuxReturns, 6933);
