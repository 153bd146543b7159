#include "LNZSendsAreas.h"

#include "DC.h"
#include "LNZOverviewAreas.h"

namespace
{
bool EffectPageCovers() { return CGlobalDataSingleton::Instance().m_bEffectShownFull; }

// The section button and the touch indicators belong to the GUI state.
void AddressGUIControls(CWnd& area)
{
    const int bay = DetailState::Bay();
    if (CWnd* section = area.GetDynamicResource(CLNZSendsAreaBase::kSectionButton))
        section->SetChannelNumber(bay);
    for (long id = 4145; id <= 4152; ++id)
        if (CWnd* touch = area.GetDynamicResource(id))
            touch->SetChannelNumber(bay);
}
}  // namespace

CLNZSendsAreaBase::CLNZSendsAreaBase(std::vector<int> layoutParents, int colourParameter)
    : m_anLayoutParents(std::move(layoutParents)), m_nColourParameter(colourParameter)
{
}

void CLNZSendsAreaBase::OnPostCreate()
{
    for (int parent : m_anLayoutParents)
        AddWndDynamicResources(parent);
    AddWndDynamicResources(22);
}

bool CLNZSendsAreaBase::OnPaint(CDC* dc)
{
    if (EffectPageCovers())
        return true;
    DrawBackGround(dc, -1);
    return CGenericDetailArea::OnPaint(dc);
}

bool CLNZSendsAreaBase::OnUpdateControlWithGlobalData()
{
    if (DetailState::ChannelAddressable(GetPathType(), GetChannelNumber()))
        AdjustPathNameFontAndColour(enPPCIntegerMessage, GetPathType(), m_nColourParameter);
    return CWnd::OnUpdateControlWithGlobalData();
}

void CLNZSendsAreaBase::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

void CLNZSendsAreaBase::ForceControlAddresses() { AddressGUIControls(*this); }

CLNZSubMixVisualMatrixDetailArea::CLNZSubMixVisualMatrixDetailArea() : CLNZSendsAreaBase({324, 325}, 11)
{
    SetPathTypeType(enVirtualSubMixes);
    SetSectionType(enSubMixMatrixSendsSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CLNZSubMixVisualMatrixDetailArea");
}

CLNZAuxReturnVisualMatrixDetailArea::CLNZAuxReturnVisualMatrixDetailArea() : CLNZSendsAreaBase({336}, 12)
{
    SetPathTypeType(enVirtualAuxReturns);
    SetSectionType(enAuxReturnMatrixSendsSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CLNZAuxReturnVisualMatrixDetailArea");
}

CLNZMastersVisualMatrixDetailArea::CLNZMastersVisualMatrixDetailArea() : CLNZSendsAreaBase({348, 349}, 11)
{
    SetPathTypeType(enVirtualMasters);
    SetSectionType(enMastersMatrixSendsSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CLNZMastersVisualMatrixDetailArea");
}

CLNZMatrixVisualSendsDetailArea::CLNZMatrixVisualSendsDetailArea() : CLNZSendsAreaBase({343}, 11)
{
    SetPathTypeType(enVirtualMainOuts);
    SetSectionType(enMatrixSendsSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CLNZMatrixVisualSendsDetailArea");
}

CLNZChannelVisualSendsDetailArea::CLNZChannelVisualSendsDetailArea()
{
    SetPathTypeType(enVirtualMicInputs);
    SetSectionType(enSendsSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CLNZChannelVisualSendsDetailArea");
}

void CLNZChannelVisualSendsDetailArea::OnPostCreate()
{
    AddWndDynamicResources(kLayoutParent);
    AddWndDynamicResources(22);
}

bool CLNZChannelVisualSendsDetailArea::OnPaint(CDC* dc)
{
    if (EffectPageCovers())
        return true;
    DrawBackGround(dc, -1);
    return CGenericDetailArea::OnPaint(dc);
}

bool CLNZChannelVisualSendsDetailArea::OnUpdateControlWithGlobalData()
{
    if (DetailState::ChannelAddressable(enVirtualMicInputs, GetChannelNumber()))
        AdjustPathNameFontAndColour(enPPCIntegerMessage, enVirtualMicInputs, 15);
    return CWnd::OnUpdateControlWithGlobalData();
}

void CLNZChannelVisualSendsDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

void CLNZChannelVisualSendsDetailArea::ForceControlAddresses() { AddressGUIControls(*this); }
