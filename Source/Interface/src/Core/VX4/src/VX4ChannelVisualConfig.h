#pragma once
// The input channel's configuration and direct-output areas on their own layout rows: the head
// amplifier of the channel's source, the gain-swap view, the input delay in milliseconds and
// metres with a spinner, the filter graph, and the bay-state and touch buttons at the clamped GUI
// bay with the channel as partner.

#include "ChannelVisualConfig.h"
#include "VX4BusAreaFrame.h"

class CVX4ChannelVisualConfigDetailArea : public CChannelVisualConfigDetailArea
{
public:
    static constexpr int kBackground = 835;  // sizes the window; the area paints 6914
    static constexpr int kPaintedBackground = 6914;
    static constexpr int kLayoutParent = 304;
    static constexpr int kGainSwapState = 23;  // integer of the bay state

    CVX4ChannelVisualConfigDetailArea();
    // The spinner's record under the area's own parent, once per process.
    void OnInitDynamicResources() override;
    void OnPostCreate() override;
    void SetChannelNumber(int channel) override;
    void ForceControlAddresses();
    bool OnPaint(CDC* dc) override;
};

class CVX4ChannelVisualDirectDetailArea : public CChannelVisualDirectDetailArea
{
public:
    static constexpr int kBackground = 835;
    static constexpr int kPaintedBackground = 6915;
    static constexpr int kLayoutParent = 305;

    CVX4ChannelVisualDirectDetailArea();
    void OnPostCreate() override;
    void SetChannelNumber(int channel) override;
    void ForceControlAddresses();
    bool OnPaint(CDC* dc) override;
};
