#pragma once
// The insert areas of input channels and aux returns.

#include "VX4PlaceholderDetailArea.h"

PELTOSET_VX4_AREA(CVX4ChannelVisualInsertDetailArea, enInsertSection, enSurroundModeNormal, enVirtualMicInputs, 6922);
PELTOSET_VX4_AREA(CVX4AuxReturnVisualInsertDetailArea, enAuxReturnInsertSection, enSurroundModeNormal, enVirtualAuxReturns, 6922);
