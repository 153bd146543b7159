#include "ChannelVisualDynamics.h"

#include "ChannelRouting.h"
#include "DC.h"
#include "GlobalResourcePool.h"
#include "MainWindowNotifications.h"

namespace
{
// Input channel parameters (path type 1).
constexpr int kChannelColour = 15;          // integer
constexpr int kCompDetectorMode = 6;        // integer
constexpr int kCompSideChainSource = 4;     // integer: routing word
constexpr int kGateMode = 10;               // integer
constexpr int kGateKeySource = 5;           // integer: routing word
constexpr int kGateSideChainMenu = 143;     // switch
// The input bay's detail state (path type 17): the console's compressor side-chain menu button.
constexpr int kSideChainMenu = 41;          // switch

constexpr int kWhitePointers = 7378;

void DrawLabel(CDC* dc, int image, int x, int y)
{
    if (dc == nullptr)
        return;
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        dc->Blit(pool->GetImageFromID(image), x, y);
}
}  // namespace

void AddressSectionTouchButtons(CGenericSection& section)
{
    CButton* buttons[2] = {dynamic_cast<CButton*>(section.GetDynamicResource(4121)),
                           dynamic_cast<CButton*>(section.GetDynamicResource(4122))};
    for (CButton* button : buttons)
    {
        if (button == nullptr)
            continue;
        button->SetPath(section.StripRow());
        button->m_RotaryPartner.m_nPath = section.GetChannelNumber();
    }
}

// ---- Compressor ---------------------------------------------------------------------------------

CChannelVisualCompressorDetailArea::CChannelVisualCompressorDetailArea()
{
    SetPathTypeType(enVirtualMicInputs);
    SetSectionType(enCompressorSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CChannelVisualCompressorDetailArea");
}

int CChannelVisualCompressorDetailArea::DetectorModeLabel(int mode)
{
    switch (mode)
    {
    case 0: return 1137;
    case 2: return 1138;
    case 3: return 1140;
    case 4: return 1139;
    default: return 1136;
    }
}

int CChannelVisualCompressorDetailArea::DetectorModePointers(int mode)
{
    switch (mode)
    {
    case 1: return 9546;
    case 2: return 9817;
    case 3: return 10359;
    case 4: return 10088;
    default: return kWhitePointers;
    }
}

void CChannelVisualCompressorDetailArea::OnPostCreate()
{
    AddWndDynamicResources(161);
    AddWndDynamicResources(22);
}

void CChannelVisualCompressorDetailArea::OnInit()
{
    AllocateRenderBuffer(kRenderDataBytes);
    m_nSideChainMenuState = 0;
}

void CChannelVisualCompressorDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

void CChannelVisualCompressorDetailArea::ForceControlAddresses()
{
    for (int id : {4140, 4138, 4142, 4136, 4143, 4361, 4389})
        SetControlToBucketPartner<CBitmapButton>(id, InputBayDetailPath(), GetChannelNumber());
}

bool CChannelVisualCompressorDetailArea::OnUpdateControlWithGlobalData()
{
    const int channel = GetChannelNumber();
    const int pointers = DetectorModePointers(StripStore::Integer(enVirtualMicInputs, channel, kCompDetectorMode));
    for (int id : {5414, 5405, 5403, 5408, 5406})
        SetControlToPointerBase<CRotaryPot>(id, pointers);
    SetControlToPointerBase<CRotaryPot>(5401, kWhitePointers);
    SetControlToPointerBase<CRotaryPot>(5417, pointers);
    AdjustPathNameFontAndColour(enPPCIntegerMessage, enVirtualMicInputs, kChannelColour);
    UpdateTextBoxWithSource(this, kSideChainSourceBox, enVirtualMicInputs, channel, kCompSideChainSource, true);
    if (channel != -1)
    {
        // The console's side-chain menu button opens the patching page on every change.
        const int menu = StripStore::Switch(enInputBayDetailArea, InputBayDetailPath(), kSideChainMenu);
        if (menu != m_nSideChainMenuState)
            OnClickedRepatchSideChainSource(CPoint(0, 0), 0);
        m_nSideChainMenuState = menu;
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CChannelVisualCompressorDetailArea::OnPaint(CDC* dc)
{
    DrawBackGround(dc, kBackground);
    const int mode = StripStore::Integer(enVirtualMicInputs, GetChannelNumber(), kCompDetectorMode);
    DrawLabel(dc, DetectorModeLabel(mode), m_rcWindow.left, m_rcWindow.top + 39);
    m_rcGraph = CRect(6, 507, 202, 703);
    m_nGraphSelected = 1;
    OnDrawCompressorGraph(this, dc);
    m_rcGraph = CRect(8, 359, 200, 407);
    m_nGraphSelected = 1;
    OnDrawSCBellGraph(this, dc, true);
    return CGenericDetailArea::OnPaint(dc);
}

bool CChannelVisualCompressorDetailArea::OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d)
{
    if (code == enNotifyRelease && child && child->GetResourceID() == kRepatchSideChainSource)
        NotifyMainWindowShowOption(kPatchingPageOption);
    else
        CGenericDetailArea::OnNotifyParent(child, code, a, b, c, d);
    return true;
}

void CChannelVisualCompressorDetailArea::OnClickedSideChainRepatch(CPoint const&, int)
{
    NotifyMainWindowShowOption(kPatchingPageOption);
}

CChannelVisualCompressorSection::CChannelVisualCompressorSection()
{
    SetSectionType(enCompressorSection);
    SetPathTypeType(enVirtualMicInputs);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CChannelVisualCompressorSection");
}

void CChannelVisualCompressorSection::OnPostCreate() { AddWndDynamicResources(136); }

bool CChannelVisualCompressorSection::OnUpdateControlWithGlobalData()
{
    AddressSectionTouchButtons(*this);
    UpdateStereoChannelStatus(enVirtualMicInputs, 1, false);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CChannelVisualCompressorSection::OnPaint(CDC* dc)
{
    const bool selected = StripSelected();
    DrawBackGround(dc, selected ? ByStereoState(421, 438, 449) : ByStereoState(363, 460, 471));
    // The graph's background is brighter for the selected strip.
    m_rcGraph = CRect(42, 5, 97, 60);
    m_nGraphSelected = selected ? 1 : 0;
    OnDrawCompressorGraph(this, dc);
    return CGenericSection::OnPaint(dc);
}

// ---- Gate ---------------------------------------------------------------------------------------

CChannelVisualGateDetailArea::CChannelVisualGateDetailArea()
{
    SetPathTypeType(enVirtualMicInputs);
    SetSectionType(enGateSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CChannelVisualGateDetailArea");
}

int CChannelVisualGateDetailArea::GateModeBackground(int mode) { return mode == 1 ? 842 : mode == 2 ? 841 : 840; }

void CChannelVisualGateDetailArea::OnPostCreate()
{
    AddWndDynamicResources(157);
    AddWndDynamicResources(22);
}

void CChannelVisualGateDetailArea::OnInit()
{
    AllocateRenderBuffer(kRenderDataBytes);
    m_nLastSideChainMenu = 0;
}

bool CChannelVisualGateDetailArea::OnPaint(CDC* dc)
{
    DrawBackGround(dc, kBackground);
    const int mode = StripStore::Integer(enVirtualMicInputs, GetChannelNumber(), kGateMode);
    DrawLabel(dc, GateModeBackground(mode), m_rcWindow.left, m_rcWindow.top);
    m_rcGraph = CRect(6, 81, 202, 277);
    m_nGraphSelected = 1;
    OnDrawExpanderGraph(this, dc);
    m_rcGraph = CRect(8, 632, 200, 680);
    m_nGraphSelected = 1;
    OnDrawSCBellGraph(this, dc, false);
    return CGenericDetailArea::OnPaint(dc);
}

bool CChannelVisualGateDetailArea::OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d)
{
    if (code == enNotifyRelease && child && child->GetResourceID() == kRepatchKeySource)
        NotifyMainWindowShowOption(kPatchingPageOption);
    else
        CGenericDetailArea::OnNotifyParent(child, code, a, b, c, d);
    return true;
}

void CChannelVisualGateDetailArea::OnClickedSideChainRepatch(CPoint const&, int)
{
    NotifyMainWindowShowOption(kPatchingPageOption);
}

void CChannelVisualGateDetailArea::ForceControlAddresses()
{
    for (int id : {4140, 4138, 4142, 4136, 4143, 4362, 4388})
        SetControlToBucketPartner<CBitmapButton>(id, InputBayDetailPath(), GetChannelNumber());
}

void CChannelVisualGateDetailArea::SetChannelNumber(int channel)
{
    // The new channel's switch is taken as seen, so a channel change never opens the patching page.
    if (channel != GetChannelNumber() && channel >= 0)
        m_nLastSideChainMenu = StripStore::Switch(enVirtualMicInputs, channel, kGateSideChainMenu);
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

bool CChannelVisualGateDetailArea::OnUpdateControlWithGlobalData()
{
    const int channel = GetChannelNumber();
    const bool transient = StripStore::Integer(enVirtualMicInputs, channel, kGateMode) == 1;
    ShowControl(kTransientKnob, transient);
    ShowControl(kTransientTouch, transient);
    AdjustPathNameFontAndColour(enPPCIntegerMessage, enVirtualMicInputs, kChannelColour);
    UpdateTextBoxWithSource(this, kKeySourceBox, enVirtualMicInputs, channel, kGateKeySource, true);
    if (channel != -1)
    {
        const int menu = StripStore::Switch(enVirtualMicInputs, channel, kGateSideChainMenu);
        if (menu != m_nLastSideChainMenu)
            OnClickedRepatchKeySource(CPoint(0, 0), 0);
        m_nLastSideChainMenu = menu;
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

CChannelVisualGateSection::CChannelVisualGateSection()
{
    SetPathTypeType(enVirtualMicInputs);
    SetSectionType(enGateSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CChannelVisualGateSection");
}

void CChannelVisualGateSection::OnPostCreate() { AddWndDynamicResources(137); }

bool CChannelVisualGateSection::OnUpdateControlWithGlobalData()
{
    AddressSectionTouchButtons(*this);
    UpdateStereoChannelStatus(enVirtualMicInputs, 1, false);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CChannelVisualGateSection::OnPaint(CDC* dc)
{
    const bool selected = StripSelected();
    DrawBackGround(dc, selected ? ByStereoState(428, 445, 456) : ByStereoState(370, 467, 478));
    m_rcGraph = CRect(42, 5, 97, 60);
    m_nGraphSelected = selected ? 1 : 0;
    OnDrawExpanderGraph(this, dc);
    return CGenericSection::OnPaint(dc);
}
