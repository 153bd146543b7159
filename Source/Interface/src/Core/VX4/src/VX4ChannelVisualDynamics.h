#pragma once
// The input channel's compressor and gate areas: their own layout rows over their own background,
// the mode picture, the transfer and filter graphs, the touch buttons at the clamped GUI bay with
// the channel as partner, the compressor's knob pointers by detector mode, the gate's transient
// knob in transient mode only, the routed side-chain or key source, and the patching page while
// the bay's side-chain menu switch is on.

#include "ChannelVisualDynamics.h"
#include "VX4BusAreaFrame.h"

class CVX4ChannelVisualCompressorDetailArea : public CChannelVisualCompressorDetailArea
{
public:
    static constexpr int kBackground = 6921;
    static constexpr int kLayoutParent = 306;
    CVX4ChannelVisualCompressorDetailArea();
    void OnPostCreate() override;
    void OnInit() override;
    void SetChannelNumber(int channel) override;
    void ForceControlAddresses();
    bool OnUpdateControlWithGlobalData() override;
    bool OnPaint(CDC* dc) override;
    // The mode picture of a detector mode 0-4 (Adaptive's for any other).
    static int ModePicture(int mode);
};

class CVX4ChannelVisualGateDetailArea : public CChannelVisualGateDetailArea
{
public:
    static constexpr int kBackground = 840;
    static constexpr int kLayoutParent = 307;
    CVX4ChannelVisualGateDetailArea();
    void OnPostCreate() override;
    void OnInit() override;
    void SetChannelNumber(int channel) override;
    void ForceControlAddresses();
    bool OnUpdateControlWithGlobalData() override;
    bool OnPaint(CDC* dc) override;
    static int ModePicture(int mode);
};
