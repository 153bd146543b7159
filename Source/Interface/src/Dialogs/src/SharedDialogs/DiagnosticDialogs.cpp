#include "DiagnosticDialogs.h"

#include "DC.h"
#include "GlobalData.h"
#include "GlobalResourcePool.h"
#include "RenderGlobals.h"
#include "Shaders.h"
#include "SuperBitmapButton.h"
#include "ValueControls.h"

#include <algorithm>

namespace
{
constexpr long kOk = 105;
constexpr long kClose = 106;
constexpr unsigned kClosed = 11;

void Hide(CWnd& dialog)
{
    dialog.SetVisible(false);
    dialog.SetFocus(false);
}

void HideAndTell(CWnd& dialog)
{
    Hide(dialog);
    if (CWnd* parent = dialog.GetUnsafeParentWnd())
        parent->OnNotifyParent(&dialog, kClosed, 0, 0, 0, 0);
}

// Renderer options: button id -> switch of the renderer switch record.
struct SSwitch
{
    long id;
    uint8_t tRendererDebugFlags::*field;
};
const SSwitch kSwitchTable[CGUIOptimisationDialog::kSwitches] = {
    {102213, &tRendererDebugFlags::bUseShadow},     {102200, &tRendererDebugFlags::bUseVBO},
    {102201, &tRendererDebugFlags::bUseFBO},        {102202, &tRendererDebugFlags::bUseFontPixMap},
    {102203, &tRendererDebugFlags::bUseFontTextMap}, {102204, &tRendererDebugFlags::bUseFontBitMap},
    {102205, &tRendererDebugFlags::bFBODoubleCache}, {102206, &tRendererDebugFlags::bCallLists},
    {102207, &tRendererDebugFlags::bFBOCache},      {102208, &tRendererDebugFlags::bBlits},
    {102209, &tRendererDebugFlags::bAlphaBlit},     {102210, &tRendererDebugFlags::bFonts},
    {102211, &tRendererDebugFlags::bComms},         {102212, &tRendererDebugFlags::bCommsNRT},
    {102214, &tRendererDebugFlags::bReplacePipeline}, {102215, &tRendererDebugFlags::bEnableGlow},
    {102216, &tRendererDebugFlags::bHash},          {102217, &tRendererDebugFlags::bDisableGraph},
    {102218, &tRendererDebugFlags::bDeanimateGraph}, {102219, &tRendererDebugFlags::bPSGraph},
};

void ChooseFontKind(uint8_t tRendererDebugFlags::*kind)
{
    g_DebugFlags.bUseFontPixMap = g_DebugFlags.bUseFontTextMap = g_DebugFlags.bUseFontBitMap = 0;
    g_DebugFlags.*kind = 1;
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        pool->RegenerateFonts(nullptr);
    ClearFBOCache();
}

// System monitor.
constexpr int kMonitorLayout = 202;
constexpr long kDiskChart = 6266;
constexpr long kPagingChart = 6269;
constexpr long kMemoryChart = 6270;
}  // namespace

CPagingControlsDialogBase::CPagingControlsDialogBase(const char* name, int layoutID, unsigned char r,
                                                     unsigned char g, unsigned char b)
    : m_nLayoutID(layoutID), m_abColour{r, g, b, 128}
{
    SetObjectName(name);
}

bool CPagingControlsDialogBase::OnPaint(CDC* dc)
{
    if (dc != nullptr)
        dc->DrawAlphaLitSolidRect(m_rcWindow, m_abColour[0], m_abColour[1], m_abColour[2], m_abColour[3]);
    return CWnd::OnPaint(dc);
}

void CPagingControlsDialogBase::OnClickedOkUp(int) { Hide(*this); }

bool CPagingControlsDialogBase::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (code == enNotifyRelease && sender != nullptr && sender->GetResourceID() == kOk)
        OnClickedOkUp(0);
    return true;
}

bool CMuteSelectDialog::OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d)
{
    if (code == enNotifyPress && sender != nullptr)
    {
        if (sender->GetResourceID() == 2)
            OnClickedSVGChangeUp(CPoint(int(a), int(b)));
        else if (sender->GetResourceID() == 3)
            OnClickedSVGChangeDown(CPoint(int(a), int(b)));
        return true;
    }
    return CPagingControlsDialogBase::OnNotifyParent(sender, code, a, b, c, d);
}

void CMuteSelectDialog::OnClickedSVGChangeUp(CPoint const&)
{
    int& op = CGlobalDataSingleton::Instance().m_nSVGCompOp;
    if (op <= 24)
        ++op;
}

void CMuteSelectDialog::OnClickedSVGChangeDown(CPoint const&)
{
    int& op = CGlobalDataSingleton::Instance().m_nSVGCompOp;
    if (op > 0)
        --op;
}

CGUISettingsDialog::CGUISettingsDialog() { SetObjectName("CGUISettingsDialog"); }

void CGUISettingsDialog::SetVisible(bool visible)
{
    g_RenderDebug = visible ? 1 : 0;
    CWnd::SetVisible(visible);
}

void CGUISettingsDialog::OnPostCreate()
{
    const CRect r = m_rcWindow;
    const int x = r.left + r.Width() / 2;
    auto build = [this](CWnd& child, CRect rect, const char* text) {
        child.CreateWindow(this, rect, CStdStr<char>(text), 0);
        AddToMap(&child);
        child.InitialiseFonts();
        child.OnInitDynamicResources();
        child.OnPostCreate();
        child.OnInit();
    };
    build(m_btnOK, CRect(x - 20, r.bottom - 40, x + 20, r.bottom - 5), "O.k");
    build(m_DebugList, CRect(r.left + 10, r.top + 10, r.left + 600, r.top + 400), "yu");
}

bool CGUISettingsDialog::OnUpdateControlWithGlobalData()
{
    m_DebugList.Clear();
    for (int i = 0; i < g_strDebugStrings.GetSize(); ++i)
        m_DebugList.AddItem(g_strDebugStrings[i], 0, 0x96000000ul);
    return true;
}

bool CGUISettingsDialog::OnPaint(CDC* dc)
{
    const int row = GetCurrentStringSelection();
    if (row != -1 && row < g_rcDebugAreas.GetSize() && dc != nullptr)
    {
        const CRect area = g_rcDebugAreas[row];
        if (!area.IsRectEmpty())
            dc->DrawRect(area, 255, 0, 255, 255);
    }
    CDialog::OnPaint(dc);
    return true;
}

void CGUISettingsDialog::OnClickedOkUp(int) { Hide(*this); }

bool CGUISettingsDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (code == enNotifyRelease && sender == &m_btnOK)
        OnClickedOkUp(0);
    return true;
}

CGUIOptimisationDialog::CGUIOptimisationDialog() { SetObjectName("CGUIOptimisationDialog"); }

void CGUIOptimisationDialog::OnPostCreate() { AddWndDynamicResources(527); }

void CGUIOptimisationDialog::OnInit()
{
    for (const SSwitch& s : kSwitchTable)
        if (auto* button = dynamic_cast<CBitmapButton*>(GetDynamicResource(s.id)))
            button->m_bShowText = true;
}

bool CGUIOptimisationDialog::OnUpdateControlWithGlobalData()
{
    for (const SSwitch& s : kSwitchTable)
        if (auto* button = dynamic_cast<CGenericSuperBitmapButton*>(GetDynamicResource(s.id)))
            button->SetButtonState(g_DebugFlags.*(s.field) ? CButton::enButtonDown : CButton::enButtonUp);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CGUIOptimisationDialog::RunSwitch(long id)
{
    const SSwitch* found = std::find_if(std::begin(kSwitchTable), std::end(kSwitchTable),
                                        [id](const SSwitch& s) { return s.id == id; });
    if (found == std::end(kSwitchTable))
        return false;
    uint8_t& field = g_DebugFlags.*(found->field);
    if (found->field == &tRendererDebugFlags::bUseFontPixMap || found->field == &tRendererDebugFlags::bUseFontTextMap ||
        found->field == &tRendererDebugFlags::bUseFontBitMap)
    {
        ChooseFontKind(found->field);
        return true;
    }
    if (found->field == &tRendererDebugFlags::bFBODoubleCache)
    {
        if (!g_bFBOSupported)
            return true;
        field = !field;
        ClearFBOCache();
        return true;
    }
    field = !field;
    if (found->field == &tRendererDebugFlags::bUseShadow)
        ClearFBOCache();
    else if (found->field == &tRendererDebugFlags::bCommsNRT)
        FlushFontCache();
    return true;
}

bool CGUIOptimisationDialog::OnPaint(CDC* dc)
{
    if (dc != nullptr)
    {
        dc->DrawAlphaLitSolidRect(m_rcWindow, 92, 92, 92, 155);
        dc->DrawGenericExternalBitmapRect(m_rcWindow);
    }
    return CWnd::OnPaint(dc);
}

void CGUIOptimisationDialog::OnClickedOkUp(int) { HideAndTell(*this); }
void CGUIOptimisationDialog::OnClickedCancel(int) { Hide(*this); }

bool CGUIOptimisationDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (code != enNotifyRelease || sender == nullptr)
        return true;
    const long id = sender->GetResourceID();
    if (id == kClose)
        Hide(*this);
    else if (id == kOk)
        OnClickedOkUp(0);
    else
        RunSwitch(id);
    return true;
}

CSystemMonitorDialog::CSystemMonitorDialog() { SetObjectName("CSystemMonitorDialog"); }

void CSystemMonitorDialog::OnInitDynamicResources()
{
    CGlobalResourceList& list = *GetGlobalResourceList();
    const struct
    {
        long id;
        CPoint topLeft, rightBottom;
    } charts[] = {{kDiskChart, {10, 10}, {85, 85}}, {kPagingChart, {105, 10}, {180, 85}},
                  {kMemoryChart, {195, 10}, {270, 85}}};
    for (const auto& c : charts)
    {
        CGlobalResourceDescriptor r;
        r.SetParentID(kMonitorLayout);
        r.SetResourceID(c.id);
        r.SetResourceType(34);
        r.SetTopLeft(c.topLeft);
        r.SetRightBottom(c.rightBottom);
        list.Add(r);
    }
    CGlobalResourceDescriptor close;
    close.SetParentID(kMonitorLayout);
    close.SetResourceID(kClose);
    close.SetResourceType(2);
    close.SetTopLeft(CPoint(340, 2));
    close.SetFlags(2);
    close.SetPathType(-1);
    close.SetParameter(-1);
    close.SetUpBitmapID(6335);
    close.SetDownBitmapID(6334);
    list.Add(close);
}

void CSystemMonitorDialog::OnPostCreate() { AddWndDynamicResources(kMonitorLayout); }

bool CSystemMonitorDialog::OnPaint(CDC* dc)
{
    if (dc != nullptr)
        dc->DrawAlphaLitSolidRect(m_rcWindow, 39, 64, 104, 130);
    DrawTextLabels(dc);
    return CWnd::OnPaint(dc);
}

void CSystemMonitorDialog::DrawTextLabels(CDC* dc)
{
    if (dc == nullptr)
        return;
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        dc->SetFont(pool->GetMultiLineSmallPointFont());
    dc->SetFontColour(100, 100, 200, 30);
    const CPoint origin = m_rcWindow.TopLeft();
    const CSystemMonitor& m = m_SystemMonitor;
    auto mb = [](double value, double unit) { return static_cast<double>(static_cast<float>(value / unit)); };
    CStdStr<char> disk, swap, memory;
    disk.Format("Disk: Size %.2f MB Free %.2f MB", mb(m.GetDiskTotal(), 1000000.0), mb(m.GetDiskFree(), 1000000.0));
    swap.Format("Swap: Size %.2f MB Free %.2f MB", mb(m.GetSwapTotal(), 1000.0), mb(m.GetSwapFree(), 1000.0));
    memory.Format("Memory: Size %.2f MB Free %.2f MB", mb(m.GetMemTotal(), 1000.0), mb(m.GetMemFree(), 1000.0));
    dc->DrawStringAtPoint("Disk Activity", origin + CPoint(15, 95));
    dc->DrawStringAtPoint("VMem Activity", origin + CPoint(104, 95));
    dc->DrawStringAtPoint("Memory Usage", origin + CPoint(193, 95));
    dc->DrawStringAtPoint(disk, origin + CPoint(20, 110));
    dc->DrawStringAtPoint(swap, origin + CPoint(20, 121));
    dc->DrawStringAtPoint(memory, origin + CPoint(20, 133));
}

int CSystemMonitorDialog::MemoryChartValue(int fullScale, uint32_t total, uint32_t free)
{
    // Without a total the share is unknown: the chart gets 0 (nothing drawn).
    if (total == 0)
        return 0;
    const uint32_t used = total - free;
    return static_cast<int>(double(fullScale) * double(used) / double(total));
}

bool CSystemMonitorDialog::OnUpdateControlWithGlobalData()
{
    if (m_SystemMonitor.Update())
    {
        if (auto* chart = dynamic_cast<CChartControl*>(GetDynamicResource(kDiskChart)))
            chart->AddPoint(m_SystemMonitor.GetDiskActivity("hdc"));
        if (auto* chart = dynamic_cast<CChartControl*>(GetDynamicResource(kPagingChart)))
            chart->AddPoint(static_cast<int>(std::max(m_SystemMonitor.GetPagesIn(), m_SystemMonitor.GetPagesOut())));
        if (auto* chart = dynamic_cast<CChartControl*>(GetDynamicResource(kMemoryChart)))
            chart->AddPoint(
                MemoryChartValue(chart->GetMaxValue(), m_SystemMonitor.GetMemTotal(), m_SystemMonitor.GetMemFree()));
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

void CSystemMonitorDialog::OnClickedOkUp(int) { HideAndTell(*this); }

bool CSystemMonitorDialog::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (code == enNotifyRelease && sender != nullptr && sender->GetResourceID() == kClose)
        OnClickedOkUp(0);
    return true;
}
