#include "VX4BusConfigAreas.h"

namespace
{
const CVX4BusConfigArea<CMatrixVisualConfigDetailArea>::SFamily kMatrix{
    CVX4MatrixVisualConfigDetailArea::kLayoutParent, "CVX4MatrixVisualConfigDetailArea", true, true};
}

CVX4MatrixVisualConfigDetailArea::CVX4MatrixVisualConfigDetailArea() : CVX4BusConfigArea(kMatrix) {}
