// Console geometry used by the drawing layer.
#pragma once

#include "Geometry.h"
