#include "BusVisualDynamics.h"

#include "BitmapButton.h"
#include "ChannelRouting.h"
#include "DC.h"
#include "GlobalResourcePool.h"
#include "MainWindowNotifications.h"
#include "RotaryPot.h"

namespace
{
const CBusDynamicsDetailArea::SNumbers kSubMix{179, 1131, true, 113};
const CBusDynamicsDetailArea::SNumbers kMatrix{187, 1353, false, 29};
const CBusDynamicsDetailArea::SNumbers kMasters{195, 1353, false, 37};

bool Addressable(int pathType, int channel)
{
    return pathType >= 0 && pathType < canNumPathTypes && channel >= 0 && channel < canMaxPaths[pathType];
}
}  // namespace

CBusDynamicsDetailArea::CBusDynamicsDetailArea(const SNumbers& numbers) : m_Numbers(numbers) {}

int CBusDynamicsDetailArea::StyleLabel(int style)
{
    static const int labels[5] = {1147, 1146, 1148, 1150, 1149};
    return style >= 0 && style <= 4 ? labels[style] : 1146;
}

int CBusDynamicsDetailArea::StylePointers(int style)
{
    static const int pointers[5] = {7378, 9546, 9817, 10359, 10088};
    return style >= 0 && style <= 4 ? pointers[style] : 7378;
}

int CBusDynamicsDetailArea::SideChainMenu(int channel) const
{
    return Addressable(GetPathType(), channel) ? StripStore::Switch(GetPathType(), channel, m_Numbers.sideChainMenu, 0)
                                               : 0;
}

void CBusDynamicsDetailArea::OnInit()
{
    AllocateRenderBuffer(kRenderDataBytes);
    m_nLastSideChainMenu = 0;
}

void CBusDynamicsDetailArea::SetChannelNumber(int channel)
{
    // A new channel's menu switch is not a change of the switch.
    if (channel != GetChannelNumber())
        m_nLastSideChainMenu = SideChainMenu(channel);
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

void CBusDynamicsDetailArea::ForceControlAddresses()
{
    const int address = m_bBayOfInputGUI ? GUIAddressingBay()
                        : g_vptGlobalGUIPathType == enOutputBayDetailArea ? g_nGlobalGUIBayNumber
                                                                          : 0;
    if (m_bBayOfInputGUI)
        if (CWnd* overview = GetDynamicResource(100012))
            overview->SetChannelNumber(address);
    for (long id : m_aTouchButtons)
        if (CWnd* control = GetDynamicResource(id))
            control->SetChannelNumber(address);
    for (long id : m_aTouchButtons)
        SetControlToBucketPartner<CBitmapButton>(id, address, GetChannelNumber());
}

bool CBusDynamicsDetailArea::OnPaint(CDC* dc)
{
    if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
        return true;
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    const CRect r = GetWindowRect();
    if (!m_Numbers.blitBackground)
        DrawBackGround(dc, m_Numbers.background);
    else if (dc && pool)
        dc->Blit(pool->GetImageFromID(m_Numbers.background), r.left, r.top);
    const int style = Addressable(GetPathType(), GetChannelNumber())
                          ? StripStore::Integer(GetPathType(), GetChannelNumber(), kCompStyle, 0)
                          : 0;
    if (dc && pool)
    {
        const int label = m_pStyleLabels == nullptr ? StyleLabel(style)
                          : style >= 0 && style <= 4 ? m_pStyleLabels[style]
                                                     : m_nOtherStyleLabel;
        dc->Blit(pool->GetImageFromID(label), r.left, r.top + 39);
    }
    m_nGraphSelected = 1;
    m_rcGraph = CRect(6, 507, 202, 703);
    OnDrawCompressorGraph(this, dc);
    m_nGraphSelected = 1;
    m_rcGraph = CRect(8, 360, 200, 408);
    OnDrawSCBellGraph(this, dc, true);
    return CGenericDetailArea::OnPaint(dc);
}

bool CBusDynamicsDetailArea::OnUpdateControlWithGlobalData()
{
    const int channel = GetChannelNumber();
    const bool addressable = Addressable(GetPathType(), channel);
    const int style = addressable ? StripStore::Integer(GetPathType(), channel, kCompStyle, 0) : 0;
    const int pointers = StylePointers(style);
    for (long id : {5414, 5405, 5415, 5403, 5408, 5416, 5408, 5406})
        SetControlToPointerBase<CRotaryPot>(id, pointers);
    SetControlToPointerBase<CRotaryPot>(5401, 7378);
    if (addressable)
    {
        AdjustPathNameFontAndColour(enPPCIntegerMessage, GetPathType(), 11);
        UpdateTextBoxWithSource(this, kSideChainSourceBox, GetPathType(), channel, kSideChainSource, true);
        const int menu = SideChainMenu(channel);
        if (menu != m_nLastSideChainMenu)
            OnClickedRepatchSideChainSource(CPoint(0, 0), 0);
        m_nLastSideChainMenu = menu;
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CBusDynamicsDetailArea::OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d)
{
    if (code == enNotifyRelease && child && child->GetResourceID() == kRepatchSideChainSource)
    {
        NotifyMainWindowShowOption(kPatchingPageOption);
        return true;
    }
    CGenericDetailArea::OnNotifyParent(child, code, a, b, c, d);
    return true;
}

CSubMixVisualDynamicsDetailArea::CSubMixVisualDynamicsDetailArea() : CBusDynamicsDetailArea(kSubMix)
{
    m_vptPathType = enVirtualSubMixes;
    SetSectionType(enSubMixDynamicsSection);
    SetBackGroundBitmapID(1131);
}

CMatrixVisualDynamicsDetailArea::CMatrixVisualDynamicsDetailArea() : CBusDynamicsDetailArea(kMatrix)
{
    m_vptPathType = enVirtualMainOuts;
    SetSectionType(enMatrixDynamicsSection);
    SetBackGroundBitmapID(1353);
    SetObjectName("CMatrixVisualDynamicsDetailArea");
}

CMastersVisualDynamicsDetailArea::CMastersVisualDynamicsDetailArea() : CBusDynamicsDetailArea(kMasters)
{
    m_vptPathType = enVirtualMasters;
    SetSectionType(enMastersDynamicsSection);
    SetBackGroundBitmapID(1353);
    SetObjectName("CMastersVisualDynamicsDetailArea");
}
