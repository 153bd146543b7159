#pragma once
// The bus sends of an input channel: its sends to the 72 sub-mixes (aux sends) and the 24 matrix
// outputs, eight at a time, as the sends detail area (section type 6) and as the sends section of
// every input strip, which draws a miniature of the eight sends of the current send page, or the
// strip's stored sends in the preset send display.

#include "Button.h"
#include "GenericDetailArea.h"
#include "GenericSection.h"

// The eight buses of a send page and the parameter bases of its rows: row r is bus first + r; the
// input channel's level, pre-fade and on parameters of row r are base + r, the pan base + r/2.
struct SSendPage
{
    bool hasBuses;
    int busPathType;
    int firstBus;
    int level, pan, preFade, on;
    int modeParameter;  // the sub-mix mode integer, -1 for matrices
    const char* title;
    int firstRowNumber;
    int altSoloBase;    // the section's control 4032, -1 for none
};
const SSendPage& SendPage(int page);

class CChannelVisualSendsDetailArea : public CGenericDetailArea
{
public:
    static constexpr int kBackground = 863;

    CChannelVisualSendsDetailArea();
    ~CChannelVisualSendsDetailArea() override = default;

    void OnPostCreate() override;
    void OnInit() override { ForceControlAddresses(); }
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override { return CWnd::OnLButtonDown(point); }
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;

    // Whether the bus pair of `path` is linked (the switch of its even bus); `left` says whether the
    // path is the even one.
    virtual bool CheckForStereoChannel(int pathType, int parameter, int path, bool* left);
    void ForceControlAddresses();

    // The send page of the last update.
    int m_nCurrentSendPage = 0;
};

class CChannelVisualSendsSection : public CGenericSection
{
public:
    static constexpr int kBackground = 373;

    CChannelVisualSendsSection();
    ~CChannelVisualSendsSection() override = default;

    void OnPostCreate() override { AddWndDynamicResources(140); }
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;
    bool InitialiseFonts() override { return true; }
    bool ReInitialiseFonts() override { return CWnd::ReInitialiseFonts(); }
    void SetChannelNumber(int channel) override;
    void SetMinimised(bool) override {}

    // The strip's upper and lower send controls read the strip row.
    void SetControlAddresses(int);

private:
    void PaintPageDisplay(CDC* dc, int page, int bucket);
    void PaintPresetDisplay(CDC* dc);
    void HideAllRows();
};
