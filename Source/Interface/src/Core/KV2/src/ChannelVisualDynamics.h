#pragma once
// The dynamics blocks of an input channel on the input strip page: the compressor's strip section
// and detail area (section type 5) and the expander/gate's (section type 8). The sections show a
// small transfer graph whose background lights up while the strip is selected; the detail areas
// show the transfer graph with the live level, the side-chain filter's response, the key or
// side-chain source, and open the patching page when the console's side-chain menu switch changes.

#include "GenericDetailArea.h"
#include "GenericSection.h"
#include "GraphClassInterface.h"

class CChannelVisualCompressorDetailArea : public CGenericDetailArea, public CGraphClassInterface
{
public:
    static constexpr int kBackground = 839;
    static constexpr long kSideChainSourceBox = 40;

    CChannelVisualCompressorDetailArea();
    ~CChannelVisualCompressorDetailArea() override = default;

    void SetVisible(bool show) override { CWnd::SetVisible(show); }
    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;

    // The touch buttons read the bay's touch switches and show the channel's knobs.
    void ForceControlAddresses();
    void OnClickedSideChainRepatch(CPoint const&, int);

    // The detector mode's label picture and the pointer pictures of the knobs, by mode.
    static int DetectorModeLabel(int mode);
    static int DetectorModePointers(int mode);

    // The last value seen of the console's side-chain menu switch.
    int m_nSideChainMenuState = 0;
};

class CChannelVisualCompressorSection : public CGenericSection, public CGraphClassInterface
{
public:
    static constexpr int kBackground = 363;

    CChannelVisualCompressorSection();
    ~CChannelVisualCompressorSection() override = default;

    void OnPostCreate() override;
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;
};

class CChannelVisualGateDetailArea : public CGenericDetailArea, public CGraphClassInterface
{
public:
    static constexpr int kBackground = 840;
    static constexpr long kKeySourceBox = 41;
    static constexpr long kTransientKnob = 5426;
    static constexpr long kTransientTouch = 4388;

    CChannelVisualGateDetailArea();
    ~CChannelVisualGateDetailArea() override = default;

    void SetVisible(bool show) override { CWnd::SetVisible(show); }
    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;

    void ForceControlAddresses();
    void OnClickedSideChainRepatch(CPoint const&, int);

    // The background of a gate mode: normal, transient (1) or ducker (2).
    static int GateModeBackground(int mode);

    // The last value seen of the channel's side-chain menu switch (enExpGateSideChainMenu).
    int m_nLastSideChainMenu = 0;
};

class CChannelVisualGateSection : public CGenericSection, public CGraphClassInterface
{
public:
    static constexpr int kBackground = 370;

    CChannelVisualGateSection();
    ~CChannelVisualGateSection() override = default;

    void OnPostCreate() override;
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;
};

// The strip sections' touch buttons 4121 and 4122 (of layouts that have them): the strip row as
// their path and the channel as their partner's.
void AddressSectionTouchButtons(CGenericSection& section);
