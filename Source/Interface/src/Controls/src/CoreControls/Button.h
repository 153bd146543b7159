#pragma once
// The push button: a window bound to one switch or integer parameter. A press writes 1 (switch)
// or steps the integer within its range; the release writes 0 (switch); each frame the state is
// read back from the parameter. Parents hear of presses (1) and releases (4).

#include "GenericPPCInterface.h"
#include "Wnd.h"

class CButton : public CWnd, public CGenericPPCInterface<int>
{
public:
    enum enButtonState : int { enButtonUp = 0, enButtonDown = 1, enButtonHover = 2 };
    enum enButtonProperties : int { enButtonMomentary = 0, enButtonToggle = 1 };
    enum enDataProperties : int { enDataSwitch = 0, enDataInteger = 1 };
    enum enDataAdjustmentProperties : int { enDataIncrement = 0, enDataDecrement = 1 };

    CButton();
    explicit CButton(CWnd* parent);
    ~CButton() override = default;

    enButtonState GetButtonState() const { return m_eButtonState; }
    void SetButtonState(enButtonState state) { m_eButtonState = state; }
    void SetButtonStateFromParameter(bool on) { m_eButtonState = on ? enButtonDown : enButtonUp; }
    void SetParameterFromButtonState(bool& on) const { on = m_eButtonState == enButtonDown; }
    void ToggleButtonState() { m_eButtonState = m_eButtonState != enButtonDown ? enButtonDown : enButtonUp; }
    void SetButtonProperties(int kind) { m_eButtonProperties = static_cast<enButtonProperties>(kind); }
    enButtonProperties GetButtonProperties() const { return m_eButtonProperties; }
    void SetDataProperties(int kind) { m_eDataProperties = static_cast<enDataProperties>(kind); }
    enDataProperties GetDataProperties() const { return m_eDataProperties; }
    void SetDataAdjusmentProperties(int kind)
    {
        m_eDataAdjustmentProperties = static_cast<enDataAdjustmentProperties>(kind);
    }
    enDataAdjustmentProperties GetDataAdjusmentProperties() const { return m_eDataAdjustmentProperties; }
    void SetIntegerControlRange(int low, int high)
    {
        m_nIntegerLow = low;
        m_nIntegerHigh = high;
    }
    void SetReadOnly(bool on) { m_bReadOnly = on; }
    void SetForcePathZero(bool on) { m_bForcePathZero = on; }
    void SetIntegerDiscernsNegatives(bool on) { m_bIntegerDiscernsNegatives = on; }
    void SetIgnoreDataValue(bool on) { m_bIgnoreDataValue = on; }
    void SetNoHoverState(bool on) { m_bNoHoverState = on; }
    bool IsPressed() const { return m_bPressed; }
    void SetPath(int path) { m_nPath = m_bForcePathZero ? 0 : path; }

    void forwardshimSetPath(int path) override { SetPath(path); }
    CStdStr<char> GetObjectData() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int channel) override;
    void SetParterChannelNumber(int channel) override;

    bool m_bPressed = false;
    CGenericPPCInterface<float> m_RotaryPartner;
    int m_nIntegerLow = 0;
    int m_nIntegerHigh = 0;
    bool m_bReadOnly = false;
    bool m_bForcePathZero = false;
    bool m_bNoHoverState = true;
    bool m_bIntegerDiscernsNegatives = false;
    bool m_bIgnoreDataValue = false;
    timeval m_tvLastSwitchOn;
    enButtonState m_eButtonState = enButtonUp;
    enButtonState m_eToggledState = enButtonUp;
    enButtonProperties m_eButtonProperties = enButtonMomentary;
    enDataProperties m_eDataProperties = enDataSwitch;
    enDataAdjustmentProperties m_eDataAdjustmentProperties = enDataIncrement;

protected:
    void DrawCentredText(CDC* dc, int dx, int dy);
};

// The button drawn with the drawing context's generic frame (dialogs).
class CGenericBitmapButton : public CButton
{
public:
    CGenericBitmapButton();
    explicit CGenericBitmapButton(CWnd* parent) : CButton(parent) {}
    bool OnPaint(CDC* dc) override;
};
