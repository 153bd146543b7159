#include "VX4AuxReturnVisualFader.h"

#include "GlobalResourcePool.h"

using VX4Frame::kOverviewButton;
using VX4Frame::Plain;
using VX4Frame::Touch;

namespace
{
const std::vector<VX4Frame::SBayControl> kBayControls = {Plain(kOverviewButton), Touch(4126), Touch(4125)};
}

CVX4AuxReturnVisualFaderDetailArea::CVX4AuxReturnVisualFaderDetailArea()
    : CVX4AuxReturnFaderBase(enVirtualAuxReturns, enAuxReturnFaderSection, -1, kBackground,
                             "CVX4AuxReturnVisualFaderDetailArea", {3571}, kBayControls)
{
}

bool CVX4AuxReturnVisualFaderDetailArea::OnPaint(CDC* dc)
{
    if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
        return true;
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    if (dc && pool)
    {
        const CRect r = GetWindowRect();
        dc->Blit(pool->GetImageFromID(kPaintedBackground), r.left, r.top);
        const int channel = GetChannelNumber();
        const bool addressable = channel >= 0 && channel < canMaxPaths[enVirtualAuxReturns];
        if (!addressable || StripStore::Switch(enVirtualAuxReturns, channel, 5, 0) == 0)  // enFaderZOZIn
            dc->Blit(pool->GetImageFromID(kZOZOffImage), r.left + 3, r.top + 335);
    }
    return CGenericDetailArea::OnPaint(dc);
}

CVX4AuxReturnVisualQuadFaderDetailArea::CVX4AuxReturnVisualQuadFaderDetailArea()
    : CVX4AuxReturnFaderBase(enVirtualAuxReturns, enAuxReturnFaderSection, enSurroundModeFourSpeaker, kBackground,
                             "CVX4AuxReturnVisualQuadFaderDetailArea", {3571, 3573}, kBayControls)
{
}

CVX4AuxReturnVisualLCRSFaderDetailArea::CVX4AuxReturnVisualLCRSFaderDetailArea()
    : CVX4AuxReturnFaderBase(enVirtualAuxReturns, enAuxReturnFaderSection, enSurroundModeLCRS, kBackground,
                             "CVX4AuxReturnVisualLCRSFaderDetailArea", {3571, 3574}, kBayControls)
{
}

CVX4AuxReturnVisual5_1FaderDetailArea::CVX4AuxReturnVisual5_1FaderDetailArea()
    : CVX4AuxReturnFaderBase(enVirtualAuxReturns, enAuxReturnFaderSection, enSurroundModeFivePointOne, kBackground,
                             "CVX4AuxReturnVisual5_1FaderDetailArea", {3571, 3575}, kBayControls)
{
}
