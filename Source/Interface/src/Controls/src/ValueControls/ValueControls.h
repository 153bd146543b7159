#pragma once
// Controls that step, toggle, watch or pick a value: the spinner, the float button (with tap
// tempo), the fader-level indicator, the colour picker and the scrolling chart.

#include "BitmapButton.h"
#include "DisplaySupport.h"
#include "GenericPPCInterface.h"
#include "ImageHelper.h"
#include "Mutex.h"
#include "Wnd.h"

#include <sys/time.h>

#include <cstdint>

class CSpinner : public CWnd
{
public:
    CSpinner();
    ~CSpinner() override = default;
    void OnPostCreate() override;
    void OnInit() override;
    void SetWindowPos(CRect const& rect) override;
    using CWnd::SetWindowPos;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override { return CWnd::OnLButtonDown(point); }
    bool OnLButtonUp(CPoint const& point) override;
    bool OnNotifyParent(CWnd* child, unsigned code, long, long, long, long) override;

    // Up frames 0-3, down frames 4-7, as the buttons take them (up, down, highlight, disabled).
    void SetImageIDs(const int (&ids)[8]);

    CBitmapButton m_UpButton;
    CBitmapButton m_DownButton;
    timeval m_tvLastClick{};
    bool m_bUpHeld = false;
    bool m_bDownHeld = false;
    int m_anImageIDs[8] = {5965, 5967, 5965, 5965, 5966, 5968, 134, 134};
};

class CFloatButtonControl : public CWnd, public CGenericPPCInterface<float>
{
public:
    CFloatButtonControl();
    ~CFloatButtonControl() override = default;
    void forwardshimSetPath(int path) override { m_nPath = path; }
    void SetChannelNumber(int channel) override { ctlsupport::SetChannelPath(*this, channel); }
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnUpdateControlWithGlobalData() override;

    void SetImageList(const CImageHelper& images) { m_images = images; }
    void SetDrawnOnState(bool on) { m_bDrawnOnState = on; }
    void SetDrawnOffState(bool on) { m_bDrawnOffState = on; }
    void SetMomentary(bool on) { m_bMomentary = on; }

    CImageHelper m_images;
    int m_nCurrentFrame = 0;
    bool m_bPressed = false;
    bool m_bDrawnOnState = false;
    bool m_bDrawnOffState = false;
    bool m_bMomentary = false;
    bool m_bTapTempo = false;
    timeval m_tvLastTap{};

private:
    // Never writes a value that is not a number.
    void Write(float value);
};

class CFloatComparisonControl : public CWnd, public CGenericPPCInterface<float>
{
public:
    CFloatComparisonControl();
    ~CFloatComparisonControl() override = default;
    void forwardshimSetPath(int path) override { m_nPath = path; }
    void SetChannelNumber(int channel) override { ctlsupport::SetChannelPath(*this, channel); }
    bool OnPaint(CDC* dc) override;
    bool OnUpdateControlWithGlobalData() override;

    void SetDrawnOnState(bool on) { m_bDrawnOnState = on; }
    void SetDrawnOffState(bool on) { m_bDrawnOffState = on; }
    void SetUpBitmapID(int id) { m_nUpBitmapID = id; }
    void SetDownBitmapID(int id) { m_nDownBitmapID = id; }

    bool m_bDrawnOnState = false;
    bool m_bDrawnOffState = false;
    bool m_bActive = false;
    int m_nUpBitmapID = -1;
    int m_nDownBitmapID = -1;
};

class CColourPicker : public CWnd, public CGenericPPCInterface<int>
{
public:
    // Colour words: red in the low byte, then green, blue, alpha.
    static const uint32_t st_aclr[5][8];

    CColourPicker();
    ~CColourPicker() override = default;
    void forwardshimSetPath(int path) override { m_nPath = path; }
    void SetFocus(bool focus) override;
    void OnPostCreate() override;
    void SetWindowPos(CRect const& rect) override;
    using CWnd::SetWindowPos;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override;
    bool OnNotifyParent(CWnd* child, unsigned code, long, long, long, long) override;
    void SetChannelNumber(int) override {}

    uint32_t GetCurrentColour() const;
    void EnableHasShowColourSelection(bool show);
    void OnClickedRollUpButton(CPoint const& point);
    // The 87 x 87 palette under the window, moved onto the 1024 x 768 screen.
    CRect PaletteRect() const;

    CPoint m_ptMouse;
    bool m_bClosed = true;
    int m_nButtonHeight = 16;
    CBitmapButton m_RollUpButton;
    int m_nSelectedRow = 0;
    int m_nSelectedColumn = 0;
    int m_nHoverRow = -1;
    int m_nHoverColumn = -1;
    bool m_bShowSelection = false;

private:
    bool CellAt(const CPoint& point, int& row, int& column) const;
};

class CChartControl : public CWnd
{
public:
    CChartControl();
    ~CChartControl() override;
    void OnInitDynamicResources() override {}
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnUpdateControlWithGlobalData() override;

    void AddPoint(int value);
    int GetMaxValue() const { return m_ptAxisEnd.y - m_ptAxisTop.y; }
    void SetupAxes();
    void LocalInitialise();
    void Scroll();
    void DrawChartBackground(CDC* dc);
    void DrawChartData(CDC* dc);
    void DrawChartLine(CDC* dc, CPoint const& point, int height);
    void SetWidth(int) {}
    unsigned GetCount() const { return m_uCount; }
    const int* GetSamples() const { return m_pnSamples; }

    CPoint m_ptOrigin;
    CPoint m_ptAxisTop;
    CPoint m_ptAxisEnd;
    CMutex m_Lock;
    int* m_pnSamples = nullptr;
    timeval m_tvInterval{1, 0};
    timeval m_tvLastScroll{};
    uint32_t m_ulAxisColour = 78u | (0u << 8) | (138u << 16) | (0u << 24);
    uint32_t m_ulBackgroundColour = 0u | (3u << 8) | (123u << 16) | (130u << 24);
    uint32_t m_ulBarColour = 100u | (200u << 8) | (100u << 16) | (0u << 24);
    unsigned m_uCount = 0;
    bool m_bAllocated = false;
};

// Control types 32, 50 (spinners), 29 (float button), 33 (level indicator), 16 (colour picker),
// 34 (chart).
PELTOSET_CONTROL_CREATOR(SpinnerControlCreator, 32);
PELTOSET_CONTROL_CREATOR(SpinnerControlCreatorWithIMG, 50);
PELTOSET_CONTROL_CREATOR(FloatButtonControlCreator, 29);
PELTOSET_CONTROL_CREATOR(FloatComparisonControlCreator, 33);
PELTOSET_CONTROL_CREATOR(ColourPickCreator, 16);
PELTOSET_CONTROL_CREATOR(ChartControlCreator, 34);
