#pragma once
// The send areas of the detail panel. The input channel's and the aux return's areas show all 72
// aux sends (to the sub-mixes) and 24 matrix sends at once, one 12-pixel row per send in two
// columns; the sub-mix's and the master's areas show the 24 matrix sends. A row is a pot drawn as
// a level bar (the colour of its place in its bank; a bar when pre-fade, a ramp when post-fade), a
// pan bar for the even member of a stereo-paired destination, or, when the destination sub-mix is
// not a mix bus, the filler strip with an on/off button and the bus name beside it. The selected
// bank of eight is framed in yellow and its buses are named; switched-off sends are dimmed; the
// sends to matrix outputs 1-6 give way to a picture while the console runs in a surround mode.
// Every paint derives the rows again from the store. The matrix output's own sends area shows
// only its header.

#include "ChannelStripTypes.h"
#include "ChannelVisualSends.h"
#include "GenericDetailArea.h"

#include <vector>

class CDC;

// The parameter numbers of one area's send rows (-1: the area has no aux rows).
struct SSendRowNumbers
{
    int auxLevel, auxPan, auxPreFade, auxOn;
    int matrixLevel, matrixPan, matrixPreFade, matrixOn;
    int colourParameter;
    bool auxPotsFollowInputMode;  // the aux return shows its aux pots only while enInputMode is not 0
    bool matrixLabelsInTinyFont;  // the sub-mix and master name their matrix buses in the tiny font
};

namespace LNZSends
{
constexpr long kSectionButton = 100012;
constexpr long kFirstTouchIndicator = 4145;
constexpr long kFirstAuxPot = 4020400;
constexpr long kFirstOnButton = 4020600;
constexpr long kFirstDashButton = 4020800;
constexpr long kFirstMatrixPot = 4021000;
constexpr int kFrameWidth = 94, kFrameHeight = 97;
// The height of a bank touch indicator: one send row (12 pixels apart) less a 2-pixel gap.
constexpr int kTouchIndicatorHeight = 10;
// The top-left corner of the frame of a bank (relative to the area), false outside 0-11.
bool BankFramePosition(int bank, CPoint& position);
// Steps 1-11 of the send areas' paint, for the area with the numbers and background given.
bool PaintSendRows(CGenericDetailArea& area, CDC* dc, const SSendRowNumbers& numbers, int background);
// The section button, the five GUI-state ids that the layouts may have and the touch indicators
// to the GUI bay.
void ForceControlAddresses(CWnd& area);
}  // namespace LNZSends

// The shared bus bases contribute only their construction.
class CAuxReturnVisualMatrixDetailArea : public CGenericDetailArea
{
public:
    CAuxReturnVisualMatrixDetailArea();
};
class CSubMixVisualMatrixDetailArea : public CGenericDetailArea
{
public:
    CSubMixVisualMatrixDetailArea();
};
class CMastersVisualMatrixDetailArea : public CGenericDetailArea
{
public:
    CMastersVisualMatrixDetailArea();
};

// The bus send areas of the model over their shared base.
template <class Base>
class CLNZBusSendsArea : public Base
{
public:
    CLNZBusSendsArea(std::vector<int> layoutParents, const SSendRowNumbers& numbers)
        : m_anLayoutParents(std::move(layoutParents)), m_Numbers(numbers)
    {
    }
    void OnPostCreate() override
    {
        for (int parent : m_anLayoutParents)
            this->AddWndDynamicResources(parent);
    }
    void OnInit() override { ForceControlAddresses(); }
    bool OnPaint(CDC* dc) override
    {
        return LNZSends::PaintSendRows(*this, dc, m_Numbers, this->GetActualBackGroundBitmapID());
    }
    bool OnLButtonDown(CPoint const& point) override { return CWnd::OnLButtonDown(point); }
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override
    {
        CWnd::SetChannelNumber(channel);
        ForceControlAddresses();
    }
    void ForceControlAddresses() { LNZSends::ForceControlAddresses(*this); }

private:
    std::vector<int> m_anLayoutParents;
    const SSendRowNumbers& m_Numbers;
};

class CLNZSubMixVisualMatrixDetailArea : public CLNZBusSendsArea<CSubMixVisualMatrixDetailArea>
{
public:
    static constexpr int kBackground = 7244;
    CLNZSubMixVisualMatrixDetailArea();
};

class CLNZAuxReturnVisualMatrixDetailArea : public CLNZBusSendsArea<CAuxReturnVisualMatrixDetailArea>
{
public:
    static constexpr int kBackground = 7245;
    CLNZAuxReturnVisualMatrixDetailArea();
};

class CLNZMastersVisualMatrixDetailArea : public CLNZBusSendsArea<CMastersVisualMatrixDetailArea>
{
public:
    static constexpr int kBackground = 7244;
    CLNZMastersVisualMatrixDetailArea();
};

// The matrix output's sends area: its header and the section button only.
class CLNZMatrixVisualSendsDetailArea : public CGenericDetailArea
{
public:
    static constexpr int kBackground = 7246;
    static constexpr int kLayoutParent = 343;

    CLNZMatrixVisualSendsDetailArea();
    ~CLNZMatrixVisualSendsDetailArea() override = default;

    void OnPostCreate() override { AddWndDynamicResources(kLayoutParent); }
    bool OnPaint(CDC* dc) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;
    void ForceControlAddresses();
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
    bool OnLButtonDown(CPoint const& point) override { return CWnd::OnLButtonDown(point); }
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;
    void ForceControlAddresses();
};
