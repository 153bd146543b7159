#include "VX4BusDynamicsAreas.h"

CVX4SubMixVisualDynamicsDetailArea::CVX4SubMixVisualDynamicsDetailArea()
    : CVX4BusDynamicsArea(kLayoutParent, "CVX4SubMixVisualDynamicsDetailArea", {4140, 4138, 4142, 4136, 4143, 4361})
{
}
