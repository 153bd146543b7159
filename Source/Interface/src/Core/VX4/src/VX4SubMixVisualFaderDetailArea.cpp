#include "VX4BusFaderAreas.h"

#include "GlobalResourcePool.h"

using VX4Frame::kOverviewButton;
using VX4Frame::Plain;
using VX4Frame::Touch;

// The stereo form's image and pan touch buttons of the output bay (4384, 4385) take the bay too,
// never the bus number as the path of a per-bay parameter.
CVX4SubMixVisualFaderDetailArea::CVX4SubMixVisualFaderDetailArea()
    : CVX4SubMixFaderBase(enVirtualSubMixes, enSubMixFaderSection, -1, kBackground,
                          "CVX4SubMixVisualFaderDetailArea", {329, 330, 22},
                          {Touch(4126), Touch(4125), Plain(kOverviewButton), Touch(4384), Touch(4385)})
{
}

bool CVX4SubMixVisualFaderDetailArea::OnPaint(CDC* dc)
{
    if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
        return true;
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    if (dc && pool)
    {
        const CRect r = GetWindowRect();
        dc->Blit(pool->GetImageFromID(kBackground), r.left, r.top);
        const int channel = GetChannelNumber();
        const bool addressable = channel >= 0 && channel < canMaxPaths[enVirtualSubMixes];
        if (!addressable || StripStore::Switch(enVirtualSubMixes, channel, 18, 0) == 0)  // enFaderZOZIn
            dc->Blit(pool->GetImageFromID(kZOZOffImage), r.left + 3, r.top + 335);
    }
    return CGenericDetailArea::OnPaint(dc);
}

namespace
{
const std::vector<VX4Frame::SBayControl> kSurroundBayControls = {Plain(kOverviewButton), Touch(4384), Touch(4385),
                                                                 Touch(4126), Touch(4125)};
}

CVX4SubMixVisualQuadFaderDetailArea::CVX4SubMixVisualQuadFaderDetailArea()
    : CVX4SubMixFaderBase(enVirtualSubMixes, enSubMixFaderSection, enSurroundModeFourSpeaker, kBackground,
                          "CVX4SubMixVisualQuadFaderDetailArea", {329, 331, 22}, kSurroundBayControls)
{
}

CVX4SubMixVisualLCRSFaderDetailArea::CVX4SubMixVisualLCRSFaderDetailArea()
    : CVX4SubMixFaderBase(enVirtualSubMixes, enSubMixFaderSection, enSurroundModeLCRS, kBackground,
                          "CVX4SubMixVisualLCRSFaderDetailArea", {329, 332, 22}, kSurroundBayControls)
{
}

CVX4SubMixVisual5_1FaderDetailArea::CVX4SubMixVisual5_1FaderDetailArea()
    : CVX4SubMixFaderBase(enVirtualSubMixes, enSubMixFaderSection, enSurroundModeFivePointOne, kBackground,
                          "CVX4SubMixVisual5_1FaderDetailArea", {329, 333, 22}, kSurroundBayControls)
{
}
