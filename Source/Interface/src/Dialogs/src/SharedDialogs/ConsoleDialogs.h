#pragma once
// The stereo linking and tap tempo dialogs: small floating windows whose controls are bound to
// console parameters; they keep no copy of the settings.

#include "Dialog.h"

class CStereoLinkingDialog : public CDialog
{
public:
    static constexpr int kRows = 15;

    CStereoLinkingDialog();
    ~CStereoLinkingDialog() override = default;

    // Path type first; path types other than 1 to 5 give an empty dialog.
    void SetPathAndPathType(int pathType, int path);
    void OnClickedPanMode(CPoint const&, int id);
    // The link switch of a row for a path type (1 to 5), or -1.
    static int LinkParameter(int pathType, int row);
    static bool RowShown(int pathType, int row);
    // The pan mode parameter of a path type (1 to 4), or -1.
    static int PanModeParameter(int pathType);

    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override { return CWnd::OnKeyDown(key, modifiers); }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int) override {}
    void OnClickedOkUp(int);
    void SetDialogFunction(int function) { m_nDialogFunction = function; }
    int GetDialogFunction() const { return m_nDialogFunction; }
    int GetPath() const { return m_nPath; }
    int GetPathType() const { return m_nPathType; }

private:
    void SetVisibleWithParams(long id, int pathType, int path, int parameter, bool visible);
    void ShowIds(std::initializer_list<long> ids, bool visible);
    void UpdatePanModeWithGlobalData();

    int m_nDialogFunction = 0;
    int m_nPath = -1;
    int m_nPathType = -1;
};

class CTapTempoDialog : public CDialog
{
public:
    CTapTempoDialog();
    ~CTapTempoDialog() override = default;

    // The control position of a tempo in beats per minute (positions 0 to 1 are 1 to 240 BPM).
    static float PositionFromBPM(double bpm);
    static float PositionFromMilliseconds(double milliseconds);

    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override { return CWnd::OnKeyDown(key, modifiers); }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int) override {}
    void OnLoseFocus();
    void OnLoseFocusmS();
    void OnClickedBPM(int) { m_bBPMButtonUp = !m_bBPMButtonUp; }
    void OnClickedOkUp(int);
    void SetDialogFunction(int function) { m_nDialogFunction = function; }
    int GetDialogFunction() const { return m_nDialogFunction; }
    bool IsBPMButtonUp() const { return m_bBPMButtonUp; }

private:
    void SetTextBoxWindowText(long id, int value);
    // The number a tempo box holds (as atof reads it), with the two trace lines; false without the box.
    bool ReadTempoBox(long id, double& number);
    void WriteTempo(float position);

    int m_nDialogFunction = 0;
    bool m_bBPMButtonUp = true;
};
