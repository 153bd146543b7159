#include "VX4BusEQAreas.h"

namespace
{
const SVX4EQFamily kSubMix{323, nullptr, true, {7, 8, 9}, 18, 24, 30, true, true, true};
}

CVX4SubMixVisualEQDetailArea::CVX4SubMixVisualEQDetailArea() : CVX4BusEQArea(kSubMix) {}
