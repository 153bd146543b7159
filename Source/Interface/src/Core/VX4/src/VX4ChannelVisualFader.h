#pragma once
// The input channel's fader areas, one per surround mode: the common fader rows and those of the
// mode, the overview button and the image and pan touch buttons at the clamped GUI bay (the touch
// buttons with the channel as partner), the name colours and the VCA/CA group lamps in every form.

#include "ChannelVisualEQFader.h"
#include "VX4BusAreaFrame.h"

constexpr int kVCAChildInput1 = 195;

template <class Base>
class CVX4InputFaderArea : public CVX4BusArea<Base>
{
public:
    using CVX4BusArea<Base>::CVX4BusArea;
    void OnInit() override {}
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override
    {
        this->AdjustPathNameFontAndColour(enPPCIntegerMessage, enVirtualMicInputs, 15);  // enChannelColour
        VX4Frame::RefreshGroupLamps(*this, kVCAChildInput1);
        return CWnd::OnUpdateControlWithGlobalData();
    }
};

class CVX4ChannelVisualFaderDetailArea : public CVX4InputFaderArea<CGenericDetailArea>
{
public:
    static constexpr int kBackground = 6916;
    static constexpr int kZOZOffImage = 7116;
    CVX4ChannelVisualFaderDetailArea();
    // The background, the ZOZ-off mark while the channel's ZOZ is off, the children.
    bool OnPaint(CDC* dc) override;
};

class CVX4ChannelVisualQuadFaderDetailArea : public CVX4InputFaderArea<CChannelVisualFaderDetailArea>
{
public:
    static constexpr int kBackground = 6919;
    CVX4ChannelVisualQuadFaderDetailArea();
};

class CVX4ChannelVisualLCRSFaderDetailArea : public CVX4InputFaderArea<CChannelVisualFaderDetailArea>
{
public:
    static constexpr int kBackground = 6918;
    CVX4ChannelVisualLCRSFaderDetailArea();
};

class CVX4ChannelVisual5_1FaderDetailArea : public CVX4InputFaderArea<CChannelVisualFaderDetailArea>
{
public:
    static constexpr int kBackground = 6917;
    CVX4ChannelVisual5_1FaderDetailArea();
};
