#pragma once
// The diagnostic and surface-key panels of the main screen's menu: the five paging control panels,
// the render-debug inspector, the renderer options and the system monitor. All but the inspector
// can always be dragged by their background; none of them is modal.

#include "Dialog.h"
#include "ListBox.h"
#include "SystemMonitor.h"

// The family of the five paging control panels: buttons bound to surface-key parameters, drawn on
// a translucent panel, closed by their button 105.
class CPagingControlsDialogBase : public CDialog
{
public:
    void SetVisible(bool visible) override { CWnd::SetVisible(visible); }
    void OnPostCreate() override { AddWndDynamicResources(m_nLayoutID); }
    bool OnPaint(CDC* dc) override;
    bool OnMouseMove(CPoint const& point) override { return MouseMoveWithDrag(point, true); }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override { return CWnd::OnUpdateControlWithGlobalData(); }
    void OnClickedOk(CPoint const&) {}
    void OnClickedOkUp(int);
    int GetLayoutID() const { return m_nLayoutID; }

protected:
    CPagingControlsDialogBase(const char* name, int layoutID, unsigned char r, unsigned char g, unsigned char b);

private:
    int m_nLayoutID;
    unsigned char m_abColour[4];
};

class CVX4PagingTestDialog : public CPagingControlsDialogBase
{
public:
    CVX4PagingTestDialog() : CPagingControlsDialogBase("CVX4PagingTestDialog", 490, 104, 64, 39) {}
};

class CMuteSelectDialog : public CPagingControlsDialogBase
{
public:
    CMuteSelectDialog() : CPagingControlsDialogBase("CMuteSelectDialog", 94, 104, 64, 39) {}
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    // Step the renderer's SVG compositing operation within 0 to 25.
    void OnClickedSVGChangeUp(CPoint const&);
    void OnClickedSVGChangeDown(CPoint const&);
};

class COutputChannelControlDialog : public CPagingControlsDialogBase
{
public:
    COutputChannelControlDialog() : CPagingControlsDialogBase("CPagingControlsDialog", 96, 39, 64, 104) {}
};

class COutputPagingControlDialog : public CPagingControlsDialogBase
{
public:
    COutputPagingControlDialog() : CPagingControlsDialogBase("CPagingControlsDialog", 95, 39, 64, 104) {}
};

class CVCAControlDialog : public CPagingControlsDialogBase
{
public:
    CVCAControlDialog() : CPagingControlsDialogBase("CPagingControlsDialog", 91, 39, 64, 104) {}
};

// The render-debug inspector: while visible, every window paints in debug mode and records its
// paint time; the list shows the lines of the previous frame and the chosen line's window is
// outlined in magenta.
class CGUISettingsDialog : public CDialog
{
public:
    CGUISettingsDialog();
    ~CGUISettingsDialog() override = default;

    void SetVisible(bool visible) override;
    void OnPostCreate() override;
    bool OnUpdateControlWithGlobalData() override;
    int GetCurrentStringSelection() const { return m_DebugList.GetCurrentSel(); }
    bool OnPaint(CDC* dc) override;
    bool OnMouseMove(CPoint const& point) override { return MouseMoveWithDrag(point, true); }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    void OnClickedOk(CPoint const&) {}
    void OnClickedOkUp(int);
    CListBox& DebugList() { return m_DebugList; }
    CGenericBitmapButton& OkButton() { return m_btnOK; }

private:
    CListBox m_DebugList;
};

// The renderer switches of the drawing layer, one toggle button each.
class CGUIOptimisationDialog : public CDialog
{
public:
    static constexpr int kSwitches = 20;
    CGUIOptimisationDialog();
    ~CGUIOptimisationDialog() override = default;

    void SetVisible(bool visible) override { CWnd::SetVisible(visible); }
    void OnPostCreate() override;
    void OnInit() override;
    bool OnUpdateControlWithGlobalData() override;
    bool OnPaint(CDC* dc) override;
    bool OnMouseMove(CPoint const& point) override { return MouseMoveWithDrag(point, true); }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    void OnClickedOk(CPoint const&) {}
    void OnClickedOkUp(int);
    void OnClickedCancel(int);
    // The switch operation of a button id (102200 to 102219); false for another id.
    static bool RunSwitch(long id);
};

// Disk, virtual-memory and memory charts with three lines of sizes.
class CSystemMonitorDialog : public CDialog
{
public:
    CSystemMonitorDialog();
    ~CSystemMonitorDialog() override = default;

    void SetVisible(bool visible) override { CWnd::SetVisible(visible); }
    void OnInitDynamicResources() override;
    void OnPostCreate() override;
    void OnInit() override {}
    bool OnPaint(CDC* dc) override;
    void DrawTextLabels(CDC* dc);
    bool OnUpdateControlWithGlobalData() override;
    bool OnMouseMove(CPoint const& point) override { return MouseMoveWithDrag(point, true); }
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    void OnClickedOk(CPoint const&) {}
    void OnClickedOkUp(int);
    // The memory chart's value: full scale times the share in use; 0 when the total is unknown.
    static int MemoryChartValue(int fullScale, uint32_t total, uint32_t free);
    CSystemMonitor& Monitor() { return m_SystemMonitor; }

private:
    CSystemMonitor m_SystemMonitor;
};
