#include "BusVisualFader.h"

#include "BitmapButton.h"
#include "DC.h"
#include "Fader.h"
#include "GlobalResourcePool.h"

namespace
{
bool EffectPageCovers() { return CGlobalDataSingleton::Instance().m_bEffectShownFull; }

bool Addressable(int pathType, int channel)
{
    return pathType >= 0 && pathType < canNumPathTypes && channel >= 0 && channel < canMaxPaths[pathType];
}
}  // namespace

CBusFaderDetailArea::CBusFaderDetailArea(int layoutParent) : m_nLayoutParent(layoutParent) {}

int CBusFaderDetailArea::CapImageFor(int channel)
{
    static const int caps[4] = {6217, 6219, 6218, 6220};
    return caps[(channel / 2) % 4];
}

void CBusFaderDetailArea::SetFaderCap(int limit)
{
    CFader* fader = dynamic_cast<CFader*>(GetDynamicResource(kFader));
    const unsigned channel = static_cast<unsigned>(GetChannelNumber());
    if (fader && channel <= static_cast<unsigned>(limit))
    {
        const int cap = CapImageFor(static_cast<int>(channel));
        fader->SetFaderBitmapIDs(cap, cap, cap, cap);
    }
}

int CBusFaderDetailArea::FaderBay()
{
    return g_vptGlobalGUIPathType == enOutputBayDetailArea ? g_nGlobalGUIBayNumber : 0;
}

int CBusFaderDetailArea::GlobalSurroundMode() const { return StripStore::Integer(enGlobals, 0, 107, 0); }

int CBusFaderDetailArea::SurroundBackground(int surroundMode, int stereoBackground)
{
    switch (surroundMode)
    {
    case 1: return 6919;
    case 2: return 6918;
    case 3: return 6917;
    default: return stereoBackground;
    }
}

bool CBusFaderDetailArea::ShowSurroundControls(int surroundMode)
{
    ShowControls({15811, 15812, 15813, 15814, 15815, kPanner}, false);
    if (surroundMode < 1 || surroundMode > 3)
        return false;
    for (long id = 15811; id < 15811 + 2 + surroundMode; ++id)
        ShowControl(id, true);
    ShowControl(kPanner, true);
    return true;
}

void CBusFaderDetailArea::AddressTouchButtons(bool withPartner)
{
    const int bay = FaderBay();
    for (long id : {kTouchImage, kTouchPan})
        if (CWnd* button = GetDynamicResource(id))
            button->SetChannelNumber(bay);
    if (withPartner)
    {
        SetControlToBucketPartner<CBitmapButton>(kTouchImage, bay, GetChannelNumber());
        SetControlToBucketPartner<CBitmapButton>(kTouchPan, bay, GetChannelNumber());
    }
}

// Aux return.
CAuxReturnVisualFaderDetailArea::CAuxReturnVisualFaderDetailArea() : CBusFaderDetailArea(185)
{
    SetPathTypeType(enVirtualAuxReturns);
    SetSectionType(enAuxReturnFaderSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CAuxReturnVisualFaderDetailArea");
}

void CAuxReturnVisualFaderDetailArea::OnInit()
{
    AddressTouchButtons(true);
    const int channel = GetChannelNumber();
    if (CBitmapButton* image = dynamic_cast<CBitmapButton*>(GetDynamicResource(kTouchImage)))
    {
        image->m_RotaryPartner.m_nPathType = enVirtualAuxReturns;
        image->m_RotaryPartner.m_nPath = channel;
        image->m_RotaryPartner.m_nParameter = 1;  // enFaderImage
    }
    if (CBitmapButton* pan = dynamic_cast<CBitmapButton*>(GetDynamicResource(kTouchPan)))
    {
        pan->m_RotaryPartner.m_nPathType = enVirtualAuxReturns;
        pan->m_RotaryPartner.m_nPath = channel;
        pan->m_RotaryPartner.m_nParameter = 0;  // enFaderPan
    }
}

void CAuxReturnVisualFaderDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    AddressTouchButtons(true);
}

void CAuxReturnVisualFaderDetailArea::UpdateNameBoxes()
{
    CTextBox* name = dynamic_cast<CTextBox*>(GetDynamicResource(kPathNameBox));
    CTextBox* number = dynamic_cast<CTextBox*>(GetDynamicResource(kPathNumberBox));
    const int channel = GetChannelNumber();
    if (name == nullptr || number == nullptr || !Addressable(enVirtualAuxReturns, channel))
        return;
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        name->SetFont(pool->GetMediumPointFont());
    const unsigned long colour = static_cast<uint32_t>(StripStore::Integer(enVirtualAuxReturns, channel, 12, 0));
    name->SetBackGroundColour(colour);
    number->SetBackGroundColour(colour);
}

bool CAuxReturnVisualFaderDetailArea::OnUpdateControlWithGlobalData()
{
    UpdateNameBoxes();
    SetFaderCap(15);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CAuxReturnVisualFaderDetailArea::OnPaint(CDC* dc)
{
    if (EffectPageCovers())
        return true;
    const int mode = GlobalSurroundMode();
    ShowSurroundControls(mode);
    DrawBackGround(dc, SurroundBackground(mode, kBackground));
    if (mode == 0 && Addressable(enVirtualAuxReturns, GetChannelNumber()) &&
        StripStore::Switch(enVirtualAuxReturns, GetChannelNumber(), 5, 0) == 0 && dc)  // enFaderZOZIn
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            dc->Blit(pool->GetImageFromID(870), GetWindowRect().left + 3, GetWindowRect().top + 336);
    return CGenericDetailArea::OnPaint(dc);
}

void CAuxReturnVisualFaderDetailAreaColour::OnInit() { AddressTouchButtons(true); }

void CAuxReturnVisualFaderDetailAreaColour::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    AddressTouchButtons(true);
}

bool CAuxReturnVisualFaderDetailAreaColour::OnUpdateControlWithGlobalData()
{
    SetFaderCap(23);
    UpdateNameBoxes();
    return CWnd::OnUpdateControlWithGlobalData();
}

// Sub-mix.
CSubMixVisualFaderDetailArea::CSubMixVisualFaderDetailArea() : CBusFaderDetailArea(182)
{
    SetPathTypeType(enVirtualSubMixes);
    SetSectionType(enSubMixFaderSection);
    SetBackGroundBitmapID(kBackground);
}

void CSubMixVisualFaderDetailArea::OnInit() { AddressTouchButtons(false); }

void CSubMixVisualFaderDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    AddressTouchButtons(true);
}

bool CSubMixVisualFaderDetailArea::OnUpdateControlWithGlobalData()
{
    SetFaderCap(71);
    if (Addressable(enVirtualSubMixes, GetChannelNumber()))
        AdjustPathNameFontAndColour(enPPCIntegerMessage, enVirtualSubMixes, 11);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CSubMixVisualFaderDetailArea::OnPaint(CDC* dc)
{
    if (EffectPageCovers())
        return true;
    const int mode = GlobalSurroundMode();
    ShowSurroundControls(mode);
    DrawBackGround(dc, SurroundBackground(mode, kBackground));
    if (mode == 0 && Addressable(enVirtualSubMixes, GetChannelNumber()) &&
        StripStore::Switch(enVirtualSubMixes, GetChannelNumber(), 18, 0) == 0 && dc)  // enFaderZOZIn
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            dc->Blit(pool->GetImageFromID(870), GetWindowRect().left + 3, GetWindowRect().top + 336);
    return CGenericDetailArea::OnPaint(dc);
}

// Matrix output.
CMatrixVisualFaderDetailArea::CMatrixVisualFaderDetailArea() : CBusFaderDetailArea(189)
{
    SetPathTypeType(enVirtualMainOuts);
    SetSectionType(enMatrixFaderSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CMatrixVisualFaderDetailArea");
}

void CMatrixVisualFaderDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    AddressTouchButtons(true);
}

bool CMatrixVisualFaderDetailArea::OnUpdateControlWithGlobalData()
{
    SetFaderCap(23);
    if (Addressable(enVirtualMainOuts, GetChannelNumber()))
        AdjustPathNameFontAndColour(enPPCIntegerMessage, enVirtualMainOuts, 11);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CMatrixVisualFaderDetailArea::OnPaint(CDC* dc)
{
    if (EffectPageCovers())
        return true;
    DrawBackGround(dc, kBackground);
    return CGenericDetailArea::OnPaint(dc);
}

// Masters.
CMastersVisualFaderDetailArea::CMastersVisualFaderDetailArea() : CBusFaderDetailArea(197)
{
    SetPathTypeType(enVirtualMasters);
    SetSectionType(enMastersFaderSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CMastersVisualFaderDetailArea");
}

void CMastersVisualFaderDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    AddressTouchButtons(false);
}

bool CMastersVisualFaderDetailArea::OnUpdateControlWithGlobalData()
{
    // Masters 1 and 2 take the first cap, master 3 the third.
    CFader* fader = dynamic_cast<CFader*>(GetDynamicResource(kFader));
    const int channel = GetChannelNumber();
    if (fader && channel >= 0 && channel <= 2)
    {
        const int cap = channel == 2 ? 6218 : 6217;
        fader->SetFaderBitmapIDs(cap, cap, cap, cap);
    }
    if (Addressable(enVirtualMasters, channel))
        AdjustPathNameFontAndColour(enPPCIntegerMessage, enVirtualMasters, 11);
    return CWnd::OnUpdateControlWithGlobalData();
}

void CMastersVisualFaderDetailArea::ShowMastersSurroundControls(int mode)
{
    ShowControls({15811, 15812, 15813, 15814, 15815, kPanner, 15816, 15817, kTouchImage, kTouchPan, 15818}, false);
    if (mode < 1 || mode > 3)
        return;
    ShowControl(15818, true);
    for (long id = 15811; id < 15811 + 2 + mode; ++id)
        ShowControl(id, true);
    ShowControls({kPanner, 15816, 15817, kTouchImage, kTouchPan}, true);
}

bool CMastersVisualFaderDetailArea::OnPaint(CDC* dc)
{
    if (EffectPageCovers())
        return true;
    const int mode = GlobalSurroundMode();
    ShowMastersSurroundControls(mode);
    DrawBackGround(dc, SurroundBackground(mode, kBackground));
    return CGenericDetailArea::OnPaint(dc);
}
