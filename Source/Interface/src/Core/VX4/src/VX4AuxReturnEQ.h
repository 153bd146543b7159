#pragma once
// The aux return's EQ area.

#include "VX4PlaceholderDetailArea.h"

PELTOSET_VX4_AREA(CVX4AuxReturnEQDetailArea, enAuxReturnEQSection, enSurroundModeNormal, enVirtualAuxReturns, 6923);
