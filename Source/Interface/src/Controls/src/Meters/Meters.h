#pragma once
// Level meters bound to a one-byte meter parameter: the bar meter with held and decaying peak and
// coloured peak line, the 90-frame VU strip, the 11-step meter, the generic (layout-chosen,
// vertical or horizontal) meter; and the progress and non-real-time status bars.

#include "DisplaySupport.h"
#include "GenericPPCInterface.h"
#include "Wnd.h"

#include <sys/time.h>

// The code pages send their children to empty the meters' held peaks.
constexpr unsigned kNotifyResetPeaks = 24237426u;

// What every byte meter shares: the binding, the peak state and the layout options. Each frame the
// bound byte is read and handed to the meter's own level step.
class CMeterBase : public CWnd, public CGenericPPCInterface<unsigned char>
{
public:
    CMeterBase();
    void forwardshimSetPath(int path) override { m_nPath = path; }
    void SetChannelNumber(int channel) override { ctlsupport::SetChannelPath(*this, channel); }
    bool OnUpdateControlWithGlobalData() override;

    void SetMeterSize(bool on) { m_bMeterSize = on; }
    void SetMeterStride(bool on) { m_bMeterStride = on; }
    void SetPeakDisplay(bool on) { m_bPeakDisplay = on; }
    void SetPeakDecay(bool on) { m_byPeakDecay = on ? 1 : 0; }
    void SetMeterPosition(const CPoint& point) { m_ptMeterPosition = point; }
    void RenderMeter(CDC*) {}

    int m_nPeakHold = 0;
    int m_nShownPeak = 0;
    int m_nLevel = 0;
    CPoint m_ptMeterPosition;
    timeval m_tvPeakTime{};
    bool m_bMeterSize = false;
    bool m_bMeterStride = false;
    bool m_bPeakDisplay = true;
    unsigned char m_byPeakDecay = 1;
    int m_nUpperRange = 255;

protected:
    virtual void TakeLevel(unsigned char value) = 0;
    // The peak steps shared by the byte forms. `holdAbove095` holds for ever from 0.95 of the hold
    // knob up (the generic meter); false holds for ever only at the top. Answers false when the
    // peak decay option is neither 0 nor 1 (no peak update at all).
    bool DecayPeak(bool holdAbove095);
    // The peak steps of the fraction forms: a fixed hold of 0.5 s.
    bool DecayPeakFixedHold();
    // A level above the shown peak raises the held peak to it.
    void ApplyPeakRule();
    // The peak line from P, green for low peaks turning red at the top, q = peak / extent.
    static void DrawPeakLine(CDC* dc, const CPoint& from, const CPoint& to, double q);
};

class CTavikMeter : public CMeterBase
{
public:
    CTavikMeter();
    explicit CTavikMeter(CWnd* parent);
    bool OnPaint(CDC* dc) override;
    bool OnNotifyChild(CWnd*, unsigned code, long, long, long, long) override;
    void SetAudioLevel(unsigned char value);
    void SetAudioLevel(float fraction);
    int GetMeterHeight() const;

protected:
    void TakeLevel(unsigned char value) override { SetAudioLevel(value); }
};

class CTavikVUMeter : public CMeterBase
{
public:
    CTavikVUMeter();
    explicit CTavikVUMeter(CWnd* parent);
    bool OnPaint(CDC* dc) override;
    void SetAudioLevel(unsigned char value);
    void SetAudioLevel(float fraction);

    double m_dSmoothedLevel = 0.0;
    int m_nSmoothingMode = 0;
    int m_nBaseImageID = 11172;
    bool m_bAlpha = false;
    timeval m_tvLastUpdate{};

protected:
    void TakeLevel(unsigned char value) override { SetAudioLevel(value); }
};

class CZevMeter : public CMeterBase
{
public:
    CZevMeter();
    explicit CZevMeter(CWnd* parent);
    bool OnPaint(CDC* dc) override;
    void SetAudioLevel(unsigned char value);
    void SetAudioLevel(float fraction);
    // The strip step drawn: it follows the shown peak.
    int DrawnFrame() const;

protected:
    void TakeLevel(unsigned char value) override { SetAudioLevel(value); }
};

class CGenericMeter : public CMeterBase
{
public:
    CGenericMeter();
    explicit CGenericMeter(CWnd* parent);
    bool OnPaint(CDC* dc) override;
    bool OnNotifyChild(CWnd*, unsigned code, long, long, long, long) override;
    void SetAudioLevel(unsigned char value);
    void SetAudioLevel(float fraction);

    bool m_bHorizontal = false;
    int m_nImageID = 1062;
    bool m_bForceImage = false;

protected:
    void TakeLevel(unsigned char value) override { SetAudioLevel(value); }
};

class CProgressBarControl : public CWnd
{
public:
    CProgressBarControl();
    bool OnPaint(CDC* dc) override;
    void SetPosition(CPoint const& point) { m_rcWindow.MoveToXY(point); }
    CPoint GetPosition() const { return m_rcWindow.TopLeft(); }
    // What the owner shows on the bar: the fill (held to 0..100 when drawn) and the two texts.
    void SetPercentage(float percentage) { m_fPercentage = percentage; }
    float GetPercentage() const { return m_fPercentage; }
    void SetLeftText(CStdStr<char> const& text) { m_strLeftLabel = text; }
    CStdStr<char> const& GetLeftText() const { return m_strLeftLabel; }
    void SetRightText(CStdStr<char> const& text) { m_strRightLabel = text; }
    CStdStr<char> const& GetRightText() const { return m_strRightLabel; }

    int m_nBackgroundImageID = -1;
    int m_nBarImageID = -1;
    CStdStr<char> m_strLeftLabel{"512Mb"};
    CStdStr<char> m_strRightLabel{"/1Gb"};
    float m_fPercentage = 100.f;
};

class CNRTStatusBarControl : public CWnd
{
public:
    CNRTStatusBarControl();
    bool OnPaint(CDC* dc) override;
    void SetPosition(CPoint const& point) { m_rcWindow.MoveToXY(point); }
    CPoint GetPosition() const { return m_rcWindow.TopLeft(); }

    int m_nBackgroundImageID = -1;
    int m_nFillImageID = -1;
    CStdStr<char> m_strStatus{"Waiting"};
    CStdStr<char> m_strProgressLabel{"NREQ"};
    CStdStr<char> m_strSecondText{"Idle"};
    float m_fPercentage = 100.f;
    bool m_bShowProgress = true;
};

// Pixels of the fill image left visible for a percentage (held to 0..100, not a number counts as
// 0): the width less the integer part of (1 - percentage / 100) x width.
int FilledWidth(float& percentage, int width);

// Control types 17, 18, 23 (bar meters), 25 (generic meter), 37 (progress bar), 41 (status bar).
PELTOSET_CONTROL_CREATOR(TavikMeterControlCreator, 17);
PELTOSET_CONTROL_CREATOR(TavikVUMeterControlCreator, 18);
PELTOSET_CONTROL_CREATOR(ZevMeterControlCreator, 23);
PELTOSET_CONTROL_CREATOR(GenericMeterControlCreator, 25);
PELTOSET_CONTROL_CREATOR(ProgressBarControlCreator, 37);
PELTOSET_CONTROL_CREATOR(NRTStatusBarControlCreator, 41);
