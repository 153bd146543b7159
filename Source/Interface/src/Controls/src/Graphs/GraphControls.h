#pragma once
// Graph controls built on the graph class interface: the circular slider of the dynamics display,
// the crossfade graph, the draggable EQ graph point, the dynamic EQ graph, the surround panner and
// the smart dynamics two-dimensional pad.

#include "DisplaySupport.h"
#include "GenericPPCInterface.h"
#include "GraphClassInterface.h"
#include "Wnd.h"

#include <vector>

class CCircularSliderControlClassInterface : public CGraphClassInterface
{
public:
    template <class T>
    bool OnDrawControl(T* control, CDC*, bool)
    {
        CRect target = m_rcGraph;
        target.OffsetRect(control->GetWindowRect().TopLeft());
        return true;
    }
    int m_nPathTypeCopy = 7;
    int m_nPathCopy = 0;
};

// A knob moved along an arc by horizontal drags; four kinds (by the record's image) edit four
// effect parameters, each with its own arc.
class CCircularSliderControl : public CWnd, public CCircularSliderControlClassInterface,
                               public CGenericPPCInterface<float>
{
public:
    CCircularSliderControl();
    void forwardshimSetPath(int path) override { m_nPath = path; }
    void OnPostCreate() override {}
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override { ctlsupport::SetChannelPath(*this, channel); }

    void SetAngleFromValue();
    void UpdateMousePointerValue();
    // The effect parameter of the kind (-1 for an unknown kind).
    int KindParameter() const;
    // The knob centre for value v, from the arc geometry of the kind.
    CPoint KnobCentreFor(float v) const;

    bool m_bDragging = false;
    CPoint m_ptKnobCentre;
    CPoint m_ptOrigin;
    int m_nKind = 0;
    int m_nLastMouseX = 0;
    int m_nPosition = 0;
    int m_nPositionAtPress = 0;
    float m_fLastValue = 0.f;

private:
    bool HitArea(const CPoint& point) const;
    bool Active() const { return m_nKind >= 3323 && m_nKind <= 3326 && m_nPathTypeCopy == 7; }
};

class CCrossFadeGraphControlClassInterface : public CGraphClassInterface
{
public:
    template <class T>
    bool OnDrawCrossFadeGraph(T* control, CDC* dc, bool);
    // The off-screen renderer, into the canvas begun by the caller (w x h = graph rectangle).
    bool RenderCrossFadeGraph(CDC* dc);
    bool RenderCrossFadeGraphOGL(CRect& target, CDC* dc);
    // Out and in spans in pixels of the usable width W.
    void Spans(int W, int& outSpan, int& inSpan) const;

    double m_dOutKneeX = 1.0, m_dOutKneeY = 1.0, m_dInKneeX = 1.0, m_dInKneeY = 1.0;
    unsigned m_uOutTime = 0, m_uInTime = 0;
    double m_dPlayhead = 0.0;
    bool m_bRunning = false;
    CStdStr<char> m_strLabel;
};

// Notification of the crossfade graph while a knee is dragged: the four knee values in percent.
constexpr unsigned kNotifyCrossFadeKnees = 17;

class CCrossFadeGraphControl : public CWnd, public CCrossFadeGraphControlClassInterface
{
public:
    CCrossFadeGraphControl();
    void OnPostCreate() override {}
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnRButtonDown(CPoint const& point) override;
    bool OnRButtonUp(CPoint const& point) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    void SetChannelNumber(int) override {}

    bool m_bLeftDrag = false, m_bRightDrag = false;
    CPoint m_ptOrigin;
    double m_dOutKneeX = 1.0, m_dOutKneeY = 1.0, m_dInKneeX = 1.0, m_dInKneeY = 1.0;
    unsigned m_uOutTime = 0, m_uInTime = 0;
    double m_dPlayhead = 0.0;
    bool m_bRunning = false;
    CStdStr<char> m_strLabel;
};

class GraphControlPoint : public CWnd
{
public:
    GraphControlPoint();
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    virtual void AddObjectMapRotary(CWnd* parent, int x, int y);
    virtual void customPaint(CDC* dc);

    void setImage(int imageID);
    void setBounds(CRect const& graph);
    void setPosition(float x, float y);
    float getScaledPositionX() const;
    float getScaledPositionY() const;
    void setWidth(float width);
    float getWidthBarValue() const { return m_fWidth; }
    bool isEngaged() const { return m_bPointEngaged || m_bWidthEngaged; }
    void setBandIndex(int index) { m_nBandIndex = index; }
    void setNumberOfBands(int n) { m_nNumberOfBands = n; }
    void setWidthBarImage(int id) { m_nWidthBarImageID = id; }
    void setWidthBarEdgeImage(int id) { m_nWidthBarEdgeImageID = id; }
    void setHasWidthBar(bool on) { m_bHasWidthBar = on; }
    void setManualPaint(bool on) { m_bManualPaint = on; }
    void updateBarRect();

    CPoint m_ptPosition;
    CPoint m_ptLastMouse;
    CRect m_rcBounds;
    bool m_bPointEngaged = false;
    bool m_bWidthEngaged = false;
    int m_nImageID = -1;
    int m_nBandIndex = 0;
    int m_nWidthBarImageID = -1;
    bool m_bManualPaint = false;
    bool m_bHasWidthBar = false;
    CRect m_rcWidthBar;
    float m_fWidth = 0.f;
    int m_nNumberOfBands = 10;
    float m_fHalfImageWidth = 0.f;
    float m_fHalfImageHeight = 0.f;
    int m_nWidthBarEdgeImageID = -1;

private:
    void MoveTo(int x, int y);
};

// The per-band values of the dynamic EQ graph.
class CDynamicEQGraphControl : public CWnd, public CGraphClassInterface
{
public:
    static constexpr int kMaxOutlinePoints = 1000;

    CDynamicEQGraphControl();
    void forwardshimSetPath(int path) override { m_nPath = path; }
    void OnPostCreate() override {}
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override { return CWnd::OnLButtonDown(point); }
    bool OnMouseMove(CPoint const& point) override { return CWnd::OnMouseMove(point); }
    bool OnLButtonUp(CPoint const& point) override;
    bool OnRButtonDown(CPoint const& point) override;
    bool OnRButtonUp(CPoint const& point) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int) override {}

    template <class T>
    bool OnDrawCrossFadeGraph(T* control, CDC* dc, bool);
    bool RenderCrossFadeGraph(CDC* dc);
    // The screen-independent geometry: x of a frequency and y of a level on a W x H canvas.
    static double XOfFrequency(double f, int W);
    static double YOfLevel(double dB, int H);

    CDynamicEQFilter m_RangeModel{false};
    CDynamicEQFilter m_LiveModel{true};
    CDynEQParams m_aBandParams[4];
    int m_nPath = 0;
    std::vector<float> m_afOutlineX[4];
    std::vector<float> m_afOutlineY[4];

private:
    void RebuildOutline(int band, int W, int H);
};

class CSurroundGraphClassInterface : public CGraphClassInterface
{
public:
    // Fills the outline record; answers false (and leaves the gains at 0.5) for a surround mode the
    // pan law does not take, or a panned path type without pan controls.
    bool GetSurroundBlobCoefficents(SurroundBlob& blob);
    bool RenderPanner(CDC* dc);
    template <class T>
    bool OnDrawPanner(T* control, CDC* dc, bool);

    int m_nPannedPathType = 1;
    int m_nPannedPath = 0;
    SurroundBlob m_Blob;
};

class CSurroundPanner : public CWnd, public CSurroundGraphClassInterface, public CGenericPPCInterface<float>
{
public:
    CSurroundPanner();
    void forwardshimSetPath(int path) override { m_nPath = path; }
    void OnPostCreate() override {}
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override { ctlsupport::SetChannelPath(*this, channel); }

    // X and Y pan parameters of the panned path type; false outside 1..4.
    bool PuckParameters(int& x, int& y) const;

    bool m_bPuckDragging = false;
    CPoint m_ptPuck;
};

class CSmartDynamics2DControlClassInterface : public CGraphClassInterface
{
public:
    template <class T>
    bool OnDraw2DControl(T*, CDC*, bool)
    {
        return true;
    }
    int m_nPadPathType = 7;
    int m_nPadPath = 0;
};

class CSmartDynamics2DControl : public CWnd, public CSmartDynamics2DControlClassInterface,
                                public CGenericPPCInterface<float>
{
public:
    CSmartDynamics2DControl();
    void forwardshimSetPath(int path) override { m_nPath = path; }
    void OnPostCreate() override {}
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnNotifyParent(CWnd*, unsigned, long, long, long, long) override { return true; }
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override { ctlsupport::SetChannelPath(*this, channel); }

    bool m_bPuckDragging = false;
    CPoint m_ptPuck;
};

// Control types 56 (circular slider), 45 (crossfade graph), 58 (graph point), 46 (dynamic EQ
// graph), 42 (surround panner), 55 (smart dynamics pad).
PELTOSET_CONTROL_CREATOR(CircularSliderControlCreator, 56);
PELTOSET_CONTROL_CREATOR(CrossFadeGraphControlCreator, 45);
PELTOSET_CONTROL_CREATOR(GraphControlPointCreator, 58);
PELTOSET_CONTROL_CREATOR(DynamicEQGraphControlCreator, 46);
PELTOSET_CONTROL_CREATOR(SurroundPannerControlCreator, 42);
PELTOSET_CONTROL_CREATOR(SmartDynamics2DControlCreator, 55);
