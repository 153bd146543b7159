#include "LNZOverviewAreas.h"

#include "DC.h"
#include "DeferredLogger.h"

namespace
{
// Navigation buttons and the gain section bound to the GUI state, per overview.
const SOverviewKind kInputOverview{
    303,
    {4120, 100013, 100014, 100015, 100016, 100017, 100018, 100019, 100020, 100021, 100022, 100023, 100024, 100025,
     100026, 5451, 5452},
    false,
    0};
const SOverviewKind kAuxReturnOverview{
    334,
    {4120, 100013, 100017, 100018, 100019, 100020, 100021, 100022, 100023, 100024, 100025, 5451, 5452},
    true,
    0};
const SOverviewKind kSubMixOverview{
    320, {100013, 100015, 100017, 100018, 100019, 100022, 100023, 100024, 100025, 100027, 5451, 5452}, true, 9};
const SOverviewKind kMastersOverview{
    344, {100013, 100015, 100017, 100018, 100019, 100022, 100023, 100024, 100025, 5451, 5452}, true, 9};
const std::initializer_list<long> kMatrixGUIBayControls = {100013, 100015, 100017, 100018, 100019, 100024, 100025};

// The pairing button of a bus follows the even channel of its pair.
void AddressPairingButton(CWnd& area)
{
    CButton* pairing = dynamic_cast<CButton*>(area.GetDynamicResource(CLNZGenericOverviewDetailArea::kPairingButton));
    if (pairing == nullptr)
        return;
    pairing->SetVisible(true);
    const int channel = area.GetChannelNumber();
    if (channel % 2 == 1)
        pairing->SetPath(channel - 1);
}

void AddressToBay(CWnd& area, std::initializer_list<long> ids)
{
    const int bay = DetailState::Bay();
    for (long id : ids)
        if (CWnd* control = area.GetDynamicResource(id))
            control->SetChannelNumber(bay);
}
}  // namespace

CLNZGenericOverviewDetailArea::CLNZGenericOverviewDetailArea(unsigned firstBankButtonID)
    : m_nFirstBankButtonID(firstBankButtonID)
{
}

void CLNZGenericOverviewDetailArea::UpdateBankButtons(unsigned bank)
{
    for (unsigned id = m_nFirstBankButtonID; id <= kLastBankButton; ++id)
    {
        if (CButton* button = dynamic_cast<CButton*>(GetDynamicResource(static_cast<long>(id))))
            button->SetButtonState(id == kFirstAuxBankButton + bank ? CButton::enButtonDown : CButton::enButtonUp);
        else
            GetLogger()->LogMessage(1, 0, "CLNZChannelVisualOverviewDetailArea could not get button for bank %d",
                                    static_cast<int>(id - kFirstAuxBankButton));
    }
}

void CLNZGenericOverviewDetailArea::OnClickedNavToOutputBank(CPoint const&, int bank)
{
    const int bay = DetailState::Bay();
    const int current = StripStore::Integer(enVX4InputBayDetailArea, bay, DetailState::kDetailSendBusType, 0);
    for (int i = current; i < bank; ++i)
        StripStore::Press(enVX4InputBayDetailArea, bay, DetailState::kMixScrollByEightDown);
    for (int i = bank; i < current; ++i)
        StripStore::Press(enVX4InputBayDetailArea, bay, DetailState::kMixScrollByEightUp);
}

CLNZOverviewAreaBase::CLNZOverviewAreaBase(const SOverviewKind& kind, unsigned firstBankButtonID)
    : CLNZGenericOverviewDetailArea(firstBankButtonID), m_Kind(kind)
{
}

void CLNZOverviewAreaBase::OnInit() { AllocateRenderBuffer(kRenderDataBytes); }

void CLNZOverviewAreaBase::OnPostCreate()
{
    AddWndDynamicResources(m_Kind.layoutParent);
    AddWndDynamicResources(22);
}

bool CLNZOverviewAreaBase::OnPaint(CDC* dc)
{
    if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
        return true;
    DrawBackGround(dc, -1);
    const int bank = StripStore::Integer(enVX4InputBayDetailArea, DetailState::Bay(), DetailState::kDetailSendBusType, 0);
    UpdateBankButtons(static_cast<unsigned>(bank));
    return CGenericDetailArea::OnPaint(dc);
}

bool CLNZOverviewAreaBase::OnNotifyParent(CWnd* child, unsigned code, long x, long y, long, long)
{
    if (code != enNotifyPress || child == nullptr)
        return true;
    const long bank = child->GetResourceID() - static_cast<long>(kFirstAuxBankButton);
    if (bank >= m_Kind.firstAcceptedBank && bank <= 11)
        OnClickedNavToOutputBank(CPoint(static_cast<int>(x), static_cast<int>(y)), static_cast<int>(bank));
    return true;
}

bool CLNZOverviewAreaBase::OnUpdateControlWithGlobalData()
{
    static const int colourOf[] = {0, 15, 12, 11, 11, 11};
    if (DetailState::ChannelAddressable(GetPathType(), GetChannelNumber()))
        AdjustPathNameFontAndColour(enPPCIntegerMessage, GetPathType(), colourOf[GetPathType()]);
    return CWnd::OnUpdateControlWithGlobalData();
}

void CLNZOverviewAreaBase::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

void CLNZOverviewAreaBase::ForceControlAddresses()
{
    const int bay = DetailState::Bay();
    for (long id : m_Kind.guiBayControls)
        if (CWnd* control = GetDynamicResource(id))
            control->SetChannelNumber(bay);
    if (m_Kind.pairingButton)
        AddressPairingButton(*this);
}

CLNZChannelVisualOverviewDetailArea::CLNZChannelVisualOverviewDetailArea()
    : CLNZOverviewAreaBase(kInputOverview, kFirstAuxBankButton)
{
    SetPathTypeType(enVirtualMicInputs);
    SetSectionType(enInputOverviewSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CLNZChannelVisualOverviewDetailArea");
}

CLNZAuxReturnVisualOverviewDetailArea::CLNZAuxReturnVisualOverviewDetailArea()
    : CLNZOverviewAreaBase(kAuxReturnOverview, kFirstAuxBankButton)
{
    SetPathTypeType(enVirtualAuxReturns);
    SetSectionType(enAuxReturnOverviewSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CLNZAuxReturnVisualOverviewDetailArea");
}

CLNZSubMixVisualOverviewDetailArea::CLNZSubMixVisualOverviewDetailArea()
    : CLNZOverviewAreaBase(kSubMixOverview, kFirstMatrixBankButton)
{
    SetPathTypeType(enVirtualSubMixes);
    SetSectionType(enSubMixOverviewSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CLNZSubMixVisualOverviewDetailArea");
}

CLNZMastersVisualOverviewDetailArea::CLNZMastersVisualOverviewDetailArea()
    : CLNZOverviewAreaBase(kMastersOverview, kFirstMatrixBankButton)
{
    SetPathTypeType(enVirtualMasters);
    SetSectionType(enMastersOverviewSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CLNZMastersVisualOverviewDetailArea");
}

CLNZMatrixVisualOverviewDetailArea::CLNZMatrixVisualOverviewDetailArea()
{
    SetPathTypeType(enVirtualMainOuts);
    SetSectionType(enMatrixOverviewSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CLNZMatrixVisualOverviewDetailArea");
}

void CLNZMatrixVisualOverviewDetailArea::OnInit() { AllocateRenderBuffer(kRenderDataBytes); }

void CLNZMatrixVisualOverviewDetailArea::OnPostCreate()
{
    AddWndDynamicResources(kLayoutParent);
    AddWndDynamicResources(22);
}

bool CLNZMatrixVisualOverviewDetailArea::OnPaint(CDC* dc)
{
    if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
        return true;
    DrawBackGround(dc, -1);
    return CGenericDetailArea::OnPaint(dc);
}

bool CLNZMatrixVisualOverviewDetailArea::OnUpdateControlWithGlobalData()
{
    if (DetailState::ChannelAddressable(enVirtualMainOuts, GetChannelNumber()))
        AdjustPathNameFontAndColour(enPPCIntegerMessage, enVirtualMainOuts, 11);
    return CWnd::OnUpdateControlWithGlobalData();
}

void CLNZMatrixVisualOverviewDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

void CLNZMatrixVisualOverviewDetailArea::ForceControlAddresses()
{
    AddressToBay(*this, kMatrixGUIBayControls);
    AddressPairingButton(*this);
}
