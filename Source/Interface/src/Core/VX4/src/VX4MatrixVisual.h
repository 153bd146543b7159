#pragma once
// The matrix output's configuration, dynamics, EQ and fader areas.

#include "BusVisualConfig.h"
#include "BusVisualFader.h"
#include "BusVisualDynamics.h"
#include "BusVisualEQ.h"
#include "VX4BusConfigAreas.h"
#include "VX4BusDynamicsAreas.h"
#include "VX4BusEQAreas.h"
#include "VX4BusFaderAreas.h"

