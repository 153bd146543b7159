#include "VX4BusConfigAreas.h"

namespace
{
const CVX4BusConfigArea<CMastersVisualConfigDetailArea>::SFamily kMasters{
    CVX4MastersVisualConfigDetailArea::kLayoutParent, "CVX4MastersVisualConfigDetailArea", false, true};
}

CVX4MastersVisualConfigDetailArea::CVX4MastersVisualConfigDetailArea() : CVX4BusConfigArea(kMasters) {}

bool CVX4MastersVisualConfigDetailArea::OnUpdateControlWithGlobalData()
{
    UpdateRoutingAndColour();
    return CWnd::OnUpdateControlWithGlobalData();
}
