#include "VX4BusEQAreas.h"

namespace
{
// The masters' width touch buttons carry no partner, and their partners do not follow a change
// of master.
const SVX4EQFamily kMasters{347, "CVX4MastersVisualEQDetailArea", false, {0, 1, 2}, 10, 16, 22, false, false, false};
}

CVX4MastersVisualEQDetailArea::CVX4MastersVisualEQDetailArea() : CVX4BusEQArea(kMasters) {}
