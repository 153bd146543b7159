#pragma once
// The send areas of the detail panel: all 72 aux sends and 24 matrix sends of an input channel,
// the matrix sends of an aux return, a sub-mix and a master, and the matrix output's sends area.

#include "ChannelStripTypes.h"
#include "ChannelVisualSends.h"
#include "GenericDetailArea.h"

#include <vector>

// The areas share their frame: the controls of their layout parents (and parent 22), the GUI-bay
// address of the section button and the background.
class CLNZSendsAreaBase : public CGenericDetailArea
{
public:
    static constexpr long kSectionButton = 100012;

    CLNZSendsAreaBase(std::vector<int> layoutParents, int colourParameter);
    ~CLNZSendsAreaBase() override = default;

    void OnPostCreate() override;
    void OnInit() override { ForceControlAddresses(); }
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;
    void ForceControlAddresses();

private:
    std::vector<int> m_anLayoutParents;
    int m_nColourParameter;
};

class CLNZSubMixVisualMatrixDetailArea : public CLNZSendsAreaBase
{
public:
    static constexpr int kBackground = 7244;
    CLNZSubMixVisualMatrixDetailArea();
};

class CLNZAuxReturnVisualMatrixDetailArea : public CLNZSendsAreaBase
{
public:
    static constexpr int kBackground = 7245;
    CLNZAuxReturnVisualMatrixDetailArea();
};

class CLNZMastersVisualMatrixDetailArea : public CLNZSendsAreaBase
{
public:
    static constexpr int kBackground = 7244;
    CLNZMastersVisualMatrixDetailArea();
};

class CLNZMatrixVisualSendsDetailArea : public CLNZSendsAreaBase
{
public:
    static constexpr int kBackground = 7246;
    CLNZMatrixVisualSendsDetailArea();
};

// The input channel's sends area, on the input channel sends base.
class CLNZChannelVisualSendsDetailArea : public CChannelVisualSendsDetailArea
{
public:
    static constexpr int kBackground = 7245;
    static constexpr int kLayoutParent = 311;

    CLNZChannelVisualSendsDetailArea();
    ~CLNZChannelVisualSendsDetailArea() override = default;

    void OnPostCreate() override;
    void OnInit() override { ForceControlAddresses(); }
    bool OnPaint(CDC* dc) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;
    void ForceControlAddresses();
};
