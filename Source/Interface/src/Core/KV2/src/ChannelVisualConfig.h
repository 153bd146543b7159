#pragma once
// The configuration of an input channel (head-amplifier source and gain, input delay, filters,
// direct-output routing) and its direct output, each as a strip section and a detail area. The two
// detail areas are one area with two names: they show the head-amplifier picture of the kind of
// input the channel's source is patched to, re-bind the head-amplifier controls to the sound-check
// source while virtual sound check is in use, show and take the input delay in milliseconds and in
// metres with a fine-adjust spinner, name the channel's source and direct-output destinations and
// draw the channel's high- and low-pass response. They differ in how they show the head amplifier.

#include "ChannelRouting.h"
#include "GenericDetailArea.h"
#include "GenericSection.h"
#include "GraphClassInterface.h"
#include "TextBox.h"

// The configuration and direct-output detail areas' common part.
class CChannelVisualInputHeadDetailArea : public CGenericDetailArea, public CGraphClassInterface
{
public:
    static constexpr int kBackground = 835;
    static constexpr long kDelaySpinner = 105342;
    static constexpr long kRepatchButton = 36;
    static constexpr long kSourceNameBox = 37;
    static constexpr long kDirectOutList = 2702;
    static constexpr long kDirectOutText = 2705;
    // Sound travels 343.9 m/s; the delay knob spans 0-50 ms.
    static constexpr double kSpeedOfSound = 343.9;
    static constexpr double kMaxDelayMs = 50.0;

    ~CChannelVisualInputHeadDetailArea() override;

    // Adds the spinner's layout record, once for every area of the program.
    void OnInitDynamicResources() override;
    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;

    void ForceControlAddresses();
    // One step of the delay spinner: up for a delta above 0, down otherwise; 0.01 ms a step.
    void OnNMDeltaPos(int delta, int);
    // The delay typed in milliseconds, or in metres.
    void OnEnterClosedTextBox(int);
    void OnEnterClosedTextBoxDistance(int);
    void OnClickedRepatch(CPoint const&, int);
    void PathTypeAndPathToDirectOutSelection(int, int) {}
    void OnSelChange(int) {}
    void DirectOutSelectionToPathAndPathType() {}

    // Sound check in use: the global virtual sound check switch and the channel's mask switch.
    bool SoundCheckSource() const;
    // The delay position's texts.
    static CStdStr<char> DelayMillisecondsText(float position);
    static CStdStr<char> DelayMetresText(float position);

    CTextBox m_DelayBox;
    CTextBox m_DistanceBox;

protected:
    CChannelVisualInputHeadDetailArea(int sectionType, const char* objectName);
    // The head-amplifier controls and picture for the kind of head amplifier behind the source.
    virtual void ShowHeadAmplifier(CDC* dc, enHeadEndSourceType kind, int sourceParameter) = 0;
    // The pass-filter graph, drawn through the graph template of the concrete area.
    virtual void DrawFiltersGraph(CDC* dc) = 0;
    void DrawHeadAmplifierImage(CDC* dc, int image);
    void SetTenStepFormat(bool tenStep);
    void WriteDelayMilliseconds(double milliseconds);
};

class CChannelVisualConfigDetailArea : public CChannelVisualInputHeadDetailArea
{
public:
    CChannelVisualConfigDetailArea();
    // True when the source is a mic-split channel served by the SB71 stage box (card type 7).
    bool _checkForSB71(enHeadEndSourceType kind, int parameter);

protected:
    void ShowHeadAmplifier(CDC* dc, enHeadEndSourceType kind, int sourceParameter) override;
    void DrawFiltersGraph(CDC* dc) override { OnDrawFiltersOnlyGraph(this, dc); }
};

class CChannelVisualDirectDetailArea : public CChannelVisualInputHeadDetailArea
{
public:
    CChannelVisualDirectDetailArea();

protected:
    void ShowHeadAmplifier(CDC* dc, enHeadEndSourceType kind, int sourceParameter) override;
    void DrawFiltersGraph(CDC* dc) override { OnDrawFiltersOnlyGraph(this, dc); }
};

class CChannelVisualConfigSection : public CGenericSection
{
public:
    static constexpr int kBackground = 364;

    CChannelVisualConfigSection();
    ~CChannelVisualConfigSection() override = default;

    void OnPostCreate() override;
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override { return CGenericSection::OnLButtonDown(point); }
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;

    void SetAllNotVisible();
    void ShowSteppedGain(enHeadEndSourceType kind);
    void ShowGainTrim();
    void ShowInputDelay();
};

class CChannelVisualDirectSection : public CGenericSection
{
public:
    static constexpr int kBackground = 367;

    CChannelVisualDirectSection();
    ~CChannelVisualDirectSection() override = default;

    void OnPostCreate() override { AddWndDynamicResources(135); }
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnUpdateControlWithGlobalData() override;
};
