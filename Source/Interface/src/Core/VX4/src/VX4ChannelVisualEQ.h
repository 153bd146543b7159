#pragma once
// The input channel's EQ area.

#include "VX4FourBandEQAreas.h"
