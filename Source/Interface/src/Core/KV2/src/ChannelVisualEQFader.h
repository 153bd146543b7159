#pragma once
// The EQ, fader and name-display (LCD) blocks of an input channel on the input strip page.
//
// EQ (section type 2): the detail area shows the EQ response graph, the rotaries of the four bands
// (bass, low-mid, high-mid, treble) with the selected band's highlighted, band pictures of the outer
// bands' shapes, a band selection by mouse and a flatten button; the section shows its background.
// Fader (section type 7): the detail area follows the console's surround mode; the section follows
// selection, stereo link and fader flip, and in fader-flip mode re-binds the strip's fader to the
// channel's send to the bus that the output detail area shows. LCD (section type 9): the name
// display section and its detail area.

#include "Fader.h"
#include "GenericDetailArea.h"
#include "GenericSection.h"
#include "GraphClassInterface.h"

class CChannelVisualEQDetailArea : public CGenericDetailArea, public CGraphClassInterface
{
public:
    static constexpr int kBackground = 844;
    static constexpr long kFlattenButton = 6113;
    // The top edges of the band rows: treble, high-mid, low-mid, bass.
    static constexpr int kBandRowTop[4] = {149, 289, 429, 569};

    CChannelVisualEQDetailArea();
    ~CChannelVisualEQDetailArea() override = default;

    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;

    void ForceControlAddresses();
    // Writes the mid position (0 dB) to the four band gains.
    void OnClickedFlattenEQ(int);

    // The band whose controls are active: 0 bass, 1 low-mid, 2 high-mid, 3 treble.
    int m_nSelectedBand = 0;
};

class CChannelVisualEQSection : public CGenericSection
{
public:
    static constexpr int kBackground = 368;

    CChannelVisualEQSection();
    ~CChannelVisualEQSection() override = default;

    void OnPostCreate() override { AddWndDynamicResources(138); }
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;
};

class CChannelVisualFaderDetailArea : public CGenericDetailArea
{
public:
    static constexpr int kBackground = 869;

    CChannelVisualFaderDetailArea();
    ~CChannelVisualFaderDetailArea() override = default;

    void OnPostCreate() override;
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;
};

class CChannelVisualFaderSection : public CGenericSection
{
public:
    static constexpr int kBackground = 369;
    static constexpr long kFader = 3000;
    static constexpr long kPairButton = 4119;

    CChannelVisualFaderSection();
    ~CChannelVisualFaderSection() override = default;

    void OnPostCreate() override { AddWndDynamicResources(141); }
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;

    // The bus group of the output detail area's bus (0 red, 1 green, 2 yellow, 3 blue) and its fader
    // cap.
    static int BusGroup(int bus);
    static int BusGroupFaderCap(int bus);

    // The selection worked out by the last paint.
    int m_nSelected = 0;
};

class CChannelVisualLCDDetailArea : public CGenericDetailArea
{
public:
    static constexpr int kBackground = 909;

    CChannelVisualLCDDetailArea();
    ~CChannelVisualLCDDetailArea() override = default;

    void OnPostCreate() override;
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;
};

class CChannelVisualLCDSection : public CGenericSection
{
public:
    static constexpr int kBackground = 372;

    CChannelVisualLCDSection();
    ~CChannelVisualLCDSection() override = default;

    void OnPostCreate() override { AddWndDynamicResources(142); }
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;
};
