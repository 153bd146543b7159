#pragma once
// The routing tree (external devices with their boxes and cards, internal devices), the routing
// point display, the timed animation and the spectrum amplitude scroller.

#include "DisplaySupport.h"
#include "GenericPPCInterface.h"
#include "ImageHelper.h"
#include "Wnd.h"

#include <sys/time.h>

#include <cmath>

class CRoutingControlElement : public CWnd
{
public:
    CRoutingControlElement();
    explicit CRoutingControlElement(CWnd* parent);
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;

    int m_nBackgroundImageID = -1;
    bool m_bAlphaBackground = false;
    bool m_bPressed = false;

protected:
    // Makes `child` a window of this element with the size of `imageID` at `topLeft` (not owned).
    void CreateChild(CWnd* child, const CPoint& topLeft, int imageID, bool runInit);
};

class CCard : public CRoutingControlElement
{
public:
    CCard();
    explicit CCard(CWnd* parent);
    void OnPostCreate() override {}
    void OnInit() override {}
};

class CExternalBox : public CRoutingControlElement
{
public:
    CExternalBox();
    explicit CExternalBox(CWnd* parent);
    void OnPostCreate() override;
    void OnInit() override;
    bool OnLButtonDown(CPoint const& point) override;

    CCard m_aCards[3];
};

class CExternalDevices : public CRoutingControlElement
{
public:
    CExternalDevices();
    explicit CExternalDevices(CWnd* parent);
    void OnPostCreate() override;
    void OnInit() override;
    bool OnLButtonDown(CPoint const& point) override;

    CExternalBox m_aBoxes[9];
};

class CInternalDevices : public CRoutingControlElement
{
public:
    CInternalDevices();
    explicit CInternalDevices(CWnd* parent);
    void OnInit() override {}
};

class CRoutingControlBase : public CRoutingControlElement
{
public:
    CRoutingControlBase();
    explicit CRoutingControlBase(CWnd* parent);
    void OnPostCreate() override;
    void OnInit() override;
    bool OnLButtonDown(CPoint const& point) override { return CWnd::OnLButtonDown(point); }

    CExternalDevices m_ExternalDevices;
    CInternalDevices m_InternalDevices;
};

class CRoutingDisplayControl : public CWnd
{
public:
    CRoutingDisplayControl();
    explicit CRoutingDisplayControl(CWnd* parent);
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    void SetImageList(const CImageHelper& images) { m_images = images; }
    // The image shown for the current state (-1 for none).
    int ShownImageID();

    bool m_bPressed = false;
    bool m_bUseImageList = true;
    CImageHelper m_images;
    int m_nState = 0;
};

// Notification of an animation run that reached its end.
constexpr unsigned kNotifyAnimationEnded = 12;

class CAnimationControl : public CWnd, public CGenericPPCInterface<int>
{
public:
    CAnimationControl();
    explicit CAnimationControl(CWnd* parent);
    void forwardshimSetPath(int path) override { m_nPath = path; }
    void SetChannelNumber(int channel) override { ctlsupport::SetChannelPath(*this, channel); }
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnUpdateControlWithGlobalData() override;

    void AddAnimationControlMap(CWnd* parent, int x, int y, DFBImage* image);
    void SetImageList(const CImageHelper& images) { m_images = images; }
    void SetRepeatAnimation(bool on) { m_bRepeatAnimation = on; }
    void SetTriggerIsSwitch(bool on) { m_bTriggerIsSwitch = on; }
    void SetTriggeredFromParameter(bool on) { m_bTriggeredFromParameter = on; }
    void SetNegativeEdge(bool on) { m_bNegativeEdge = on; }
    void SetReadOnly(bool on) { m_bReadOnly = on; }
    void SetNotDrawn(bool on) { m_bNotDrawn = on; }
    void SetStartNotDrawn(bool on) { m_bStartNotDrawn = on; }
    void SetEndNotDrawn(bool on) { m_bEndNotDrawn = on; }
    void SetAnimationTime(float seconds) { m_fAnimationTime = seconds; }
    bool GetTriggerIsSwitch() const { return m_bTriggerIsSwitch; }
    float GetAnimationTime() const { return m_fAnimationTime; }
    void TriggerAnimation();
    // Progress of the current run: elapsed time over the animation time. A time that is not
    // positive (or not a number) counts as a run already at its end.
    double Progress() const;

    timeval m_tvStart{};
    CImageHelper m_images;
    int m_nCurrentFrame = 0;
    float m_fAnimationTime = 0.f;
    bool m_bRepeatAnimation = false;
    bool m_bTriggerIsSwitch = false;
    bool m_bTriggeredFromParameter = false;
    int m_nLastValue = 0;
    bool m_bEndNotified = false;
    bool m_bPressed = false;
    bool m_bNegativeEdge = false;
    bool m_bReadOnly = false;
    bool m_bNotDrawn = false;
    bool m_bStartNotDrawn = false;
    bool m_bEndNotDrawn = false;
};

class CSpectrumAmplitudeScroller : public CWnd
{
public:
    CSpectrumAmplitudeScroller();
    void SetVisible(bool visible) override;
    bool OnPaint(CDC*) override { return true; }
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnMouseWheel(int) override { return true; }
    virtual void AddObjectMapAmplitudeScroller(CWnd* parent, int x, int y, int width, int height, long flags);

    float GetFloatValue() const { return float(m_nAngle) / 269.f; }
    void SetAngleFloat(float v) { m_nAngle = std::isfinite(v * 269.f) ? int(v * 269.f) : 0; }
    void SetAngle(int angle) { m_nAngle = angle; }
    int GetAngle() const { return m_nAngle; }
    void SetPointerImageBase(int id);

    int m_nPointerImageBase = -1;
    int m_nAngleAtPress = 0;
    int m_nAngle = 135;
    bool m_bDragging = false;
    CPoint m_ptPress;
};

// Control types 39 (routing display), 26 (animation), 59 (amplitude scroller).
PELTOSET_CONTROL_CREATOR(RoutingDisplayControlCreator, 39);
PELTOSET_CONTROL_CREATOR(AnimationControlCreator, 26);
PELTOSET_CONTROL_CREATOR(SpectrumAmplitudeScrollerCreator, 59);
