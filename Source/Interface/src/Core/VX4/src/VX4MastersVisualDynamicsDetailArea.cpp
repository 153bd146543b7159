#include "VX4BusDynamicsAreas.h"

CVX4MastersVisualDynamicsDetailArea::CVX4MastersVisualDynamicsDetailArea()
    : CVX4BusDynamicsArea(kLayoutParent, "CVX4MastersVisualDynamicsDetailArea", {4361, 4140, 4138, 4142, 4136, 4143})
{
}
