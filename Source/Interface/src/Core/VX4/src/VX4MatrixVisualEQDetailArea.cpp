#include "VX4BusEQAreas.h"

namespace
{
const SVX4EQFamily kMatrix{341, "CVX4MatrixVisualEQDetailArea", true, {0, 1, 2}, 3, 9, 15, true, false, true};
}

CVX4MatrixVisualEQDetailArea::CVX4MatrixVisualEQDetailArea() : CVX4BusEQArea(kMatrix) {}
