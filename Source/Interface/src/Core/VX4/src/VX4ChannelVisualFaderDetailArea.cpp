#include "VX4ChannelVisualFader.h"

#include "GlobalResourcePool.h"

using VX4Frame::kOverviewButton;
using VX4Frame::Plain;
using VX4Frame::Touch;

namespace
{
const std::vector<VX4Frame::SBayControl> kBayControls = {Plain(kOverviewButton), Touch(4126), Touch(4125)};
}

CVX4ChannelVisualFaderDetailArea::CVX4ChannelVisualFaderDetailArea()
    : CVX4InputFaderArea(enVirtualMicInputs, enFaderSection, enSurroundModeNormal, kBackground,
                         "CVX4ChannelVisualFaderDetailArea", {315, 316, 22}, kBayControls)
{
}

bool CVX4ChannelVisualFaderDetailArea::OnPaint(CDC* dc)
{
    if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
        return true;
    DrawBackGround(dc, kBackground);
    const int channel = GetChannelNumber();
    const bool addressable = channel >= 0 && channel < canMaxPaths[enVirtualMicInputs];
    if (dc && (!addressable || StripStore::Switch(enVirtualMicInputs, channel, 112, 0) == 0))  // enFaderZOZIn
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            dc->Blit(pool->GetImageFromID(kZOZOffImage), m_rcWindow.left + 3, m_rcWindow.top + 335);
    return CGenericDetailArea::OnPaint(dc);
}

CVX4ChannelVisualQuadFaderDetailArea::CVX4ChannelVisualQuadFaderDetailArea()
    : CVX4InputFaderArea(enVirtualMicInputs, enFaderSection, enSurroundModeFourSpeaker, kBackground,
                         "CVX4ChannelVisualQuadFaderDetailArea", {315, 317, 22}, kBayControls)
{
}

CVX4ChannelVisualLCRSFaderDetailArea::CVX4ChannelVisualLCRSFaderDetailArea()
    : CVX4InputFaderArea(enVirtualMicInputs, enFaderSection, enSurroundModeLCRS, kBackground,
                         "CVX4ChannelVisualLCRSFaderDetailArea", {315, 318, 22}, kBayControls)
{
}

CVX4ChannelVisual5_1FaderDetailArea::CVX4ChannelVisual5_1FaderDetailArea()
    : CVX4InputFaderArea(enVirtualMicInputs, enFaderSection, enSurroundModeFivePointOne, kBackground,
                         "CVX4ChannelVisual5_1FaderDetailArea", {315, 319, 22}, kBayControls)
{
}
