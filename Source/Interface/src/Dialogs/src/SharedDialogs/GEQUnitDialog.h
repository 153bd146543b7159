#pragma once
// One 31-band graphic EQ in full: a unit of the console's GEQ pool (the unit form, path type 8,
// with its insert assignment, copy, paste and preset requests) or monitor EQ A or B (the monitor
// form, path type 6). Every control is bound to a console parameter; the dialog chooses the
// bindings, translates the assignment list to and from the unit's insert parameters and runs flat,
// copy, paste and the preset requests. On GUI bay 1 it also mirrors the assignable controls.

#include "Dialog.h"
#include "PPCArray.h"

class CGEQUnitDialog : public CDialog
{
public:
    static constexpr int kBands = 31;
    static constexpr int kAuxSends = 72;

    CGEQUnitDialog();
    ~CGEQUnitDialog() override = default;

    void InitialiseWithPathTypeAndPath(int insertPathType, int insertPath, int pathType, int path, bool geqB);
    void GEQPathAndPathTypeToSelection();
    void PathTypeAndPathToGEQSelection(int pathType, int path);
    void UpdateGEQControls();
    void UpdateAssignableControlsToContext(int context);
    void SetAssignableControlGlobalMode(bool on);
    void SetTouchControlToFader(long touchID, long faderID);
    void OnClickedCopyGEQSettings(int);
    void OnPasteGEQSettings(int);
    void OnFlatGEQSettings(int);
    void FlatRotaryControls();
    void OnClickedPresetRaiseSave(int) { RaisePreset(0); }
    void OnClickedPresetRaiseLoad(int) { RaisePreset(1); }
    void OnClickedOkUp(int);
    void OnSelChange(int) { GEQPathAndPathTypeToSelection(); }

    void SetVisible(bool visible) override;
    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetChannelNumber(int) override;

    // The insert kind code of the unit (0 aux send, 1 master, 2 matrix) as a path type.
    static int KindToPathType(int kind);

    int GetPath() const { return m_nPath; }
    int GetPathType() const { return m_nPathType; }
    int GetContext() const { return m_nContext; }
    int GetInsertPathType() const { return m_nInsertPathType; }
    int GetInsertPath() const { return m_nInsertPath; }
    bool IsGEQB() const { return m_bGEQB; }

private:
    bool IsUnitForm() const { return m_nPathType == enVirtualGEQPool; }
    bool IsMonitorForm() const { return m_nPathType == enVirtualMonitors; }
    void BindControls(bool opening);
    void RaisePreset(long kind);
    void ReadInsert();
    void SetControlParams(long id, int path, int pathType, int parameter);

    CPPCArray m_PPCCopyArray;
    int m_nContext = 0;
    int m_nInsertPath = -1;
    int m_nInsertPathType = -1;
    int m_nPath = -1;
    int m_nPathType = -1;
    bool m_bGEQB = false;
};
