#pragma once
// The knob: bound to one float parameter; horizontal drag turns it one degree per pixel between
// 0 and 269 degrees, written as angle / 269. Each frame it reads its value back and shows it
// from a pointer image set, a rotated pointer, a film strip or a bar.

#include "GenericPPCInterface.h"
#include "PostRenderParameters.h"
#include "Wnd.h"

class CGlobalResourceDescriptor;
class IDirectFBFont;

class CRotaryPot : public CWnd, public CGenericPPCInterface<float>
{
public:
    CRotaryPot();
    ~CRotaryPot() override = default;

    void forwardshimSetPath(int path) override { SetPath(path); }
    CStdStr<char> GetObjectData() override;
    void SetVisible(bool visible) override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnMouseWheel(int delta) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;

    virtual void AddObjectMapRotary(CWnd* parent, int x, int y, long flags);
    virtual void _Render(CDC* dc);
    virtual void _RenderWithRotation(CDC* dc);
    virtual void _RenderWithStrip(CDC* dc);

    void SetParametersFromFlags(long flags);
    void SetPointerImageBase(int id);
    void SetPath(int path) { m_nPath = m_bForcePathZero ? 0 : path; }
    void SetAngle(int angle) { m_nAngle = angle; }
    int GetAngle() const { return m_nAngle; }
    void SetAngleFloat(float value) { m_nAngle = static_cast<int>(value * 269.0); }
    void SetPosition(CPoint const& point) { m_rcWindow.MoveToXY(point); }
    CPoint GetPosition() const { return m_rcWindow.TopLeft(); }
    void SetReadOnly(bool on) { m_bReadOnly = on; }
    void SetForcePathZero(bool on) { m_bForcePathZero = on; }
    void SetMini(bool on) { m_bMini = on; }
    bool IsDragging() const { return m_bDragging; }

    void GetRotarySI(tagenPPCMessageType type, tagenVirtualPathType pathType, int path, int parameter, float& value);
    CStdStr<char> BusSendParameterToBusName(tagenVirtualPathType pathType, int parameter, bool& isPan);

    int m_nPointerImageBase = -1;
    int m_nAngleAtPress = 0;
    int m_nAngle = 0;
    bool m_bDragging = false;
    bool m_bMini = false;
    CPoint m_ptPress;
    bool m_bReadOnly = false;
    bool m_bBarMode = false;
    int m_nBarImageID = -1;
    bool m_bForcePathZero = false;
    bool m_bDimmed = false;
    bool m_bNoPaint = false;
    bool m_bShowValueText = false;
    bool m_bShowBusName = false;
    int m_nFrameCount = 270;
    bool m_bCustomFrameCount = false;
    int m_nOverlayImageID = -1;
    bool m_bShowOverlay = false;
    bool m_bRenderWithRotation = false;
    bool m_bFilmStrip = false;
    int m_nFilmStripOrientation = 0;
    int m_nNumberOfStrips = 270;
    IDirectFBFont* m_pFont = nullptr;

private:
    void ChangeAngle(int angle);
    void PaintBar(CDC* dc);
    float CurrentValue() const;
};

struct RotaryPotCreator
{
    static const int CLASSID = 1;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
