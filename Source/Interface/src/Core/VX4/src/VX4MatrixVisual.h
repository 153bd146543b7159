#pragma once
// The matrix output's configuration, dynamics, EQ and fader areas.

#include "BusVisualConfig.h"
#include "BusVisualFader.h"
#include "BusVisualDynamics.h"
#include "BusVisualEQ.h"
#include "VX4BusConfigAreas.h"
#include "VX4BusDynamicsAreas.h"
#include "VX4BusFaderAreas.h"
#include "VX4PlaceholderDetailArea.h"

PELTOSET_VX4_AREA_ON(CVX4MatrixVisualEQDetailArea, CMatrixVisualEQDetailArea, enMatrixEQSection, enSurroundModeNormal, enVirtualMainOuts, 6931);
