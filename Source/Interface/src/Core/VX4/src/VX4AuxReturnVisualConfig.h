#pragma once
// The aux return's configuration area: its own layout rows, the routed source (live, or the tape
// source during virtual sound check), the head amplifier of that source with its stepped gain, the
// gain-swap view, the input delay in milliseconds and metres with a spinner, and the bay-state,
// touch and pairing buttons addressed at the clamped GUI bay, the return and its pair.

#include "BusVisualConfig.h"
#include "ChannelRouting.h"
#include "TextBox.h"
#include "VX4BusAreaFrame.h"

class CVX4AuxReturnVisualConfigDetailArea : public CAuxReturnVisualConfigDetailArea
{
public:
    static constexpr int kBackground = 6933;
    static constexpr int kLayoutParent = 335;
    static constexpr long kDelaySpinner = 105342;
    static constexpr int kInputDelay = 154;       // rotary: 0..1 is 0..50 ms
    static constexpr int kGainSwapState = 23;     // integer of the bay state
    static constexpr double kMaxDelayMs = 50.0;
    static constexpr double kSpeedOfSound = 343.9;

    CVX4AuxReturnVisualConfigDetailArea();
    // The spinner's record under parent 335, once per process.
    void OnInitDynamicResources() override;
    void OnPostCreate() override;
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;
    void ForceControlAddresses();

    void OnNMDeltaPos(int delta, int);
    void OnEnterClosedTextBox(int);
    void OnEnterClosedTextBoxDistance(int);
    bool _checkForSB71(enHeadEndSourceType kind, int sourceParameter) const;
    // The tape set during virtual sound check for this return, else the live set.
    bool TapeSet() const;

    CTextBox m_DelayTextBox;
    CTextBox m_DistanceTextBox;

private:
    void WriteDelayMilliseconds(double milliseconds);
    void ShowHeadAmplifier(CDC* dc, int sourceParameter);
};
