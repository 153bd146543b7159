#include "VX4BusFaderAreas.h"

using VX4Frame::kOverviewButton;
using VX4Frame::Plain;
using VX4Frame::Touch;

namespace
{
// The surround forms' image and pan touch buttons (4384, 4385) are per-bay switches: they take the
// bay with the shown master as partner.
const std::vector<VX4Frame::SBayControl> kMastersBayControls = {Plain(kOverviewButton), Touch(4384), Touch(4385)};
}

CVX4MastersVisualFaderDetailArea::CVX4MastersVisualFaderDetailArea()
    : CVX4MastersFaderBase(enVirtualMasters, enMastersFaderSection, enSurroundModeNormal, kBackground,
                           "CVX4MastersVisualFaderDetailArea", {353, 354}, kMastersBayControls)
{
}

CVX4MastersVisualQuadFaderDetailArea::CVX4MastersVisualQuadFaderDetailArea()
    : CVX4MastersFaderBase(enVirtualMasters, enMastersFaderSection, enSurroundModeFourSpeaker, kBackground,
                           "CVX4MastersVisualQuadFaderDetailArea", {353, 355}, kMastersBayControls)
{
}

CVX4MastersVisualLCRSFaderDetailArea::CVX4MastersVisualLCRSFaderDetailArea()
    : CVX4MastersFaderBase(enVirtualMasters, enMastersFaderSection, enSurroundModeLCRS, kBackground,
                           "CVX4MastersVisualLCRSFaderDetailArea", {353, 356}, kMastersBayControls)
{
}

CVX4MastersVisual5_1FaderDetailArea::CVX4MastersVisual5_1FaderDetailArea()
    : CVX4MastersFaderBase(enVirtualMasters, enMastersFaderSection, enSurroundModeFivePointOne, kBackground,
                           "CVX4MastersVisual5_1FaderDetailArea", {353, 357}, kMastersBayControls)
{
}
