#include "VX4ChannelVisualDynamics.h"

#include "ChannelRouting.h"
#include "GlobalResourcePool.h"
#include "RotaryPot.h"

namespace
{
constexpr int kSideChainMenu = 74;  // switch enSideChainMenu of the bay state

bool Addressable(int channel) { return channel >= 0 && channel < canMaxPaths[enVirtualMicInputs]; }

void BlitAt(CDC* dc, int image, int x, int y)
{
    if (dc)
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            dc->Blit(pool->GetImageFromID(image), x, y);
}

bool SideChainMenuOn() { return StripStore::Switch(enVX4InputBayDetailArea, VX4Frame::Bay(), kSideChainMenu, 0) != 0; }
}  // namespace

// ---- Compressor ---------------------------------------------------------------------------------

CVX4ChannelVisualCompressorDetailArea::CVX4ChannelVisualCompressorDetailArea()
{
    SetSectionType(enCompressorSection);
    SetChannelNumber(0);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CVX4ChannelVisualCompressorDetailArea");
}

int CVX4ChannelVisualCompressorDetailArea::ModePicture(int mode)
{
    static const int pictures[5] = {1137, 1136, 1138, 1140, 1139};
    return mode >= 0 && mode <= 4 ? pictures[mode] : 1136;
}

void CVX4ChannelVisualCompressorDetailArea::OnPostCreate()
{
    AddWndDynamicResources(kLayoutParent);
    AddWndDynamicResources(22);
}

void CVX4ChannelVisualCompressorDetailArea::OnInit() { AllocateRenderBuffer(kRenderDataBytes); }

void CVX4ChannelVisualCompressorDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

void CVX4ChannelVisualCompressorDetailArea::ForceControlAddresses()
{
    VX4Frame::ForceAddresses(*this, {VX4Frame::Plain(VX4Frame::kOverviewButton), VX4Frame::Touch(4140),
                                     VX4Frame::Touch(4138), VX4Frame::Touch(4142), VX4Frame::Touch(4136),
                                     VX4Frame::Touch(4143), VX4Frame::Touch(4361), VX4Frame::Touch(4389)});
}

bool CVX4ChannelVisualCompressorDetailArea::OnUpdateControlWithGlobalData()
{
    const int channel = GetChannelNumber();
    const bool addressable = Addressable(channel);
    const int pointers = DetectorModePointers(addressable ? StripStore::Integer(enVirtualMicInputs, channel, 6, 0) : 0);
    for (long id : {5414, 5405, 5403, 5408, 5406})
        SetControlToPointerBase<CRotaryPot>(id, pointers);
    SetControlToPointerBase<CRotaryPot>(5401, 7378);
    SetControlToPointerBase<CRotaryPot>(5417, pointers);
    if (addressable)
    {
        AdjustPathNameFontAndColour(enPPCIntegerMessage, enVirtualMicInputs, 15);
        UpdateTextBoxWithSource(this, kSideChainSourceBox, enVirtualMicInputs, channel, 4, true);
    }
    // Every frame while the bay's side-chain menu switch is on.
    if (SideChainMenuOn())
        OnClickedRepatchSideChainSource(CPoint(0, 0), 0);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CVX4ChannelVisualCompressorDetailArea::OnPaint(CDC* dc)
{
    if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
        return true;
    DrawBackGround(dc, kBackground);
    const int channel = GetChannelNumber();
    const int mode = Addressable(channel) ? StripStore::Integer(enVirtualMicInputs, channel, 6, 0) : 0;
    BlitAt(dc, ModePicture(mode), m_rcWindow.left, m_rcWindow.top + 39);
    m_nGraphSelected = 1;
    m_rcGraph = CRect(6, 507, 202, 703);
    OnDrawCompressorGraph(this, dc);
    m_nGraphSelected = 1;
    m_rcGraph = CRect(8, 359, 200, 407);
    OnDrawSCBellGraph(this, dc, true);
    return CGenericDetailArea::OnPaint(dc);
}

// ---- Gate ---------------------------------------------------------------------------------------

CVX4ChannelVisualGateDetailArea::CVX4ChannelVisualGateDetailArea()
{
    SetSectionType(enGateSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CChannelVisualGateDetailArea");
}

int CVX4ChannelVisualGateDetailArea::ModePicture(int mode) { return mode == 1 ? 842 : mode == 2 ? 841 : 840; }

void CVX4ChannelVisualGateDetailArea::OnPostCreate()
{
    AddWndDynamicResources(kLayoutParent);
    AddWndDynamicResources(22);
}

void CVX4ChannelVisualGateDetailArea::OnInit() { AllocateRenderBuffer(kRenderDataBytes); }

void CVX4ChannelVisualGateDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

void CVX4ChannelVisualGateDetailArea::ForceControlAddresses()
{
    VX4Frame::ForceAddresses(*this, {VX4Frame::Plain(VX4Frame::kOverviewButton), VX4Frame::Touch(4140),
                                     VX4Frame::Touch(4138), VX4Frame::Touch(4142), VX4Frame::Touch(4136),
                                     VX4Frame::Touch(4143), VX4Frame::Touch(4362), VX4Frame::Touch(4388)});
}

bool CVX4ChannelVisualGateDetailArea::OnUpdateControlWithGlobalData()
{
    const int channel = GetChannelNumber();
    const bool addressable = Addressable(channel);
    const bool transient = addressable && StripStore::Integer(enVirtualMicInputs, channel, 10, 0) == 1;  // enGateMode
    ShowControls({kTransientKnob, kTransientTouch}, transient);
    if (addressable)
    {
        AdjustPathNameFontAndColour(enPPCIntegerMessage, enVirtualMicInputs, 15);
        UpdateTextBoxWithSource(this, kKeySourceBox, enVirtualMicInputs, channel, 5, true);
    }
    if (SideChainMenuOn())
        OnClickedRepatchKeySource(CPoint(0, 0), 0);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CVX4ChannelVisualGateDetailArea::OnPaint(CDC* dc)
{
    if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
        return true;
    DrawBackGround(dc, kBackground);
    const int channel = GetChannelNumber();
    const int mode = Addressable(channel) ? StripStore::Integer(enVirtualMicInputs, channel, 10, 0) : 0;
    BlitAt(dc, ModePicture(mode), m_rcWindow.left, m_rcWindow.top);
    m_nGraphSelected = 1;
    m_rcGraph = CRect(6, 81, 202, 277);
    OnDrawExpanderGraph(this, dc);
    m_nGraphSelected = 1;
    m_rcGraph = CRect(8, 632, 200, 680);
    OnDrawSCBellGraph(this, dc, false);
    return CGenericDetailArea::OnPaint(dc);
}
