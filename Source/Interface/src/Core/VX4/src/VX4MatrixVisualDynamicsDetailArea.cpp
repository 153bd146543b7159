#include "VX4BusDynamicsAreas.h"

CVX4MatrixVisualDynamicsDetailArea::CVX4MatrixVisualDynamicsDetailArea()
    : CVX4BusDynamicsArea(kLayoutParent, "CVX4MatrixVisualDynamicsDetailArea",
                          {4138, 4140, 4361, 4142, 4136, 4370, 4143})
{
}
