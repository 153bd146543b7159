#include "LNZSendsAreas.h"

#include "DC.h"
#include "GlobalResourcePool.h"
#include "LNZOverviewAreas.h"
#include "LNZSendLabels.h"
#include "RotaryPot.h"

namespace
{
const SSendRowNumbers kInputNumbers{40, 136, 148, 244, 112, 172, 220, 316, 15, false, false};
const SSendRowNumbers kAuxReturnNumbers{7, 103, 17, 113, 79, 139, 89, 185, 12, true, false};
const SSendRowNumbers kSubMixNumbers{-1, -1, -1, -1, 36, 60, 65, 89, 11, false, true};
const SSendRowNumbers kMastersNumbers{-1, -1, -1, -1, 41, 65, 83, 107, 11, false, true};

// The strips of a row by its place in its bank: red, green, yellow, blue pairs.
struct SRowStrips
{
    int pan, preFade, postFade;
};
const SRowStrips kRowStrips[4] = {{7257, 7256, 7258}, {7251, 7250, 7252}, {7261, 7260, 7262}, {7248, 7247, 7249}};
constexpr int kFillerStrip = 160;

bool EffectPageCovers() { return CGlobalDataSingleton::Instance().m_bEffectShownFull; }

// A switch of the area's own channel; none is read at a channel that is no path of the path type.
int ChannelSwitch(const CGenericDetailArea& area, int parameter, int preset)
{
    if (!DetailState::ChannelAddressable(area.GetPathType(), area.GetChannelNumber()))
        return preset;
    return StripStore::Switch(area.GetPathType(), area.GetChannelNumber(), parameter, preset);
}

// Binds a send pot: the pan of a pair's even member, else the level with its pre/post strip; the
// on switch dims it.
void BindSendPot(const CGenericDetailArea& area, CRotaryPot& pot, int index, bool paired, int level, int pan,
                 int preFade, int on)
{
    pot.m_bDimmed = ChannelSwitch(area, on + index, 0) == 0;
    const SRowStrips& strips = kRowStrips[(index % 8) / 2];
    if (paired && index % 2 == 0)
    {
        pot.m_nParameter = pan + index / 2;
        pot.m_nBarImageID = strips.pan;
        return;
    }
    pot.m_nParameter = level + index;
    pot.m_nBarImageID = ChannelSwitch(area, preFade + index, 0) != 0 ? strips.preFade : strips.postFade;
}
}  // namespace

bool LNZSends::BankFramePosition(int bank, CPoint& position)
{
    if (bank < 0 || bank > 11)
        return false;
    if (bank <= 5)
        position = CPoint(6, 62 + 96 * bank);
    else if (bank <= 8)
        position = CPoint(108, 62 + 96 * (bank - 6));
    else
        position = CPoint(108, 422 + 96 * (bank - 9));
    return true;
}

bool LNZSends::PaintSendRows(CGenericDetailArea& area, CDC* dc, const SSendRowNumbers& n, int background)
{
    if (EffectPageCovers())
        return true;
    area.DrawBackGround(dc, background);
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    const CRect origin = area.GetWindowRect();
    const int bay = DetailState::Bay();
    const int bank = StripStore::Integer(enVX4InputBayDetailArea, bay, DetailState::kDetailSendBusType, 0);
    const int first = 8 * (bank > 8 ? bank - 9 : bank), end = first + 8;
    CGlobalData& global = CGlobalDataSingleton::Instance();

    if (n.auxLevel != -1)
    {
        const int inputMode = n.auxPotsFollowInputMode ? ChannelSwitch(area, 9, -1) : 1;
        for (int k = 0; k < global.GetSystemRuntimeAuxSends(); ++k)
        {
            // A count beyond the console's sub-mixes names no bus: nothing to read or bind.
            if (!DetailState::ChannelAddressable(enVirtualSubMixes, k))
                break;
            CRotaryPot* pot = dynamic_cast<CRotaryPot*>(area.GetDynamicResource(kFirstAuxPot + k));
            CButton* onButton = dynamic_cast<CButton*>(area.GetDynamicResource(kFirstOnButton + k));
            CButton* dashButton = dynamic_cast<CButton*>(area.GetDynamicResource(kFirstDashButton + k));
            const int mode = StripStore::Integer(enVirtualSubMixes, k, 13, -1);
            const bool paired = StripStore::Switch(enVirtualSubMixes, k, 0, 0) != 0;
            if (pot)
            {
                if (n.auxPotsFollowInputMode)
                    pot->SetVisible(inputMode != 0);
                const bool label = bank < 9 && k >= first && k < end;
                pot->m_bShowBusName = label;
                if (label && pool)
                    pot->m_pFont = pool->GetTinyPointFont();
            }
            if (mode == 1 || mode == 2)
            {
                CButton* shown = mode == 2 ? dashButton : onButton;
                CButton* hidden = mode == 2 ? onButton : dashButton;
                if (pot)
                {
                    if (pot->m_bShowBusName && shown && dc && pool)
                        LNZSendDetailLabelDrawer::DrawNonMixLabel(*pot, *shown, *dc, false, *pool);
                    pot->m_bShowBusName = false;
                    pot->m_bDimmed = false;
                    pot->m_nBarImageID = kFillerStrip;
                }
                if (shown)
                {
                    shown->m_nParameter = n.auxOn + k;
                    shown->SetVisible(true);
                }
                if (hidden)
                    hidden->SetVisible(false);
                continue;
            }
            if (onButton)
                onButton->SetVisible(false);
            if (dashButton)
                dashButton->SetVisible(false);
            if (pot)
                BindSendPot(area, *pot, k, paired, n.auxLevel, n.auxPan, n.auxPreFade, n.auxOn);
        }
    }

    const int surround = StripStore::Integer(enGlobals, 0, DetailState::kGlobalSurroundMode, -1);
    for (int m = 0; m < global.GetSystemRuntimeMatrix() && DetailState::ChannelAddressable(enVirtualMainOuts, m); ++m)
    {
        CRotaryPot* pot = dynamic_cast<CRotaryPot*>(area.GetDynamicResource(kFirstMatrixPot + m));
        if (pot == nullptr)
            continue;
        const bool label = bank > 8 && m >= first && m < end;
        pot->m_bShowBusName = label;
        if (label && n.matrixLabelsInTinyFont && pool)
            pot->m_pFont = pool->GetTinyPointFont();
        pot->SetVisible(!(surround > 0 && m <= 5));
        const bool paired = StripStore::Switch(enVirtualMainOuts, m, 0, 0) != 0;
        BindSendPot(area, *pot, m, paired, n.matrixLevel, n.matrixPan, n.matrixPreFade, n.matrixOn);
    }
    if (surround > 0 && dc && pool)
    {
        const int picture = LNZMatrixImageForSurround::SendsImageIdForType(surround);
        if (picture > 0)
            dc->Blit(pool->GetImageFromID(picture), origin.left + 108, origin.top + 422);
    }

    // The frame of the bank and its touch indicators, one send row each (10 pixels high, 12 apart);
    // a bank outside 0-11 has neither.
    CRect frame(0, 0, kFrameWidth, kFrameHeight);
    CPoint corner;
    const bool framed = BankFramePosition(bank, corner);
    if (framed)
        frame.OffsetRect(origin.left + corner.x, origin.top + corner.y);
    for (int k = 0; k < 8; ++k)
        if (CWnd* touch = area.GetDynamicResource(kFirstTouchIndicator + k))
        {
            const int top = frame.top + 7 + 12 * k;
            touch->SetWindowPos(CRect(frame.left, top, frame.left + 93, top + kTouchIndicatorHeight));
            touch->SetVisible(framed);
        }
    const bool result = area.CGenericDetailArea::OnPaint(dc);
    if (dc && framed)
    {
        dc->DrawRect(frame, 255, 255, 0, 255);
        CRect inner = frame;
        inner.DeflateRect(1, 1);
        dc->DrawRect(inner, 255, 255, 0, 255);
    }
    return result;
}

void LNZSends::ForceControlAddresses(CWnd& area)
{
    const int bay = DetailState::Bay();
    for (long id : {kSectionButton, 5444L, 5445L, 5448L, 5449L, 5450L})
        if (CWnd* control = area.GetDynamicResource(id))
            control->SetChannelNumber(bay);
    for (long id = kFirstTouchIndicator; id < kFirstTouchIndicator + 8; ++id)
        if (CWnd* touch = area.GetDynamicResource(id))
            touch->SetChannelNumber(bay);
}

template <class Base>
bool CLNZBusSendsArea<Base>::OnUpdateControlWithGlobalData()
{
    if (DetailState::ChannelAddressable(this->GetPathType(), this->GetChannelNumber()))
        this->AdjustPathNameFontAndColour(enPPCIntegerMessage, this->GetPathType(), m_Numbers.colourParameter);
    return CWnd::OnUpdateControlWithGlobalData();
}

CAuxReturnVisualMatrixDetailArea::CAuxReturnVisualMatrixDetailArea()
{
    SetPathTypeType(enVirtualAuxReturns);
    SetSectionType(enAuxReturnMatrixSendsSection);
    SetBackGroundBitmapID(1186);
    SetObjectName("CAuxReturnVisualMatrixDetailArea");
}

CSubMixVisualMatrixDetailArea::CSubMixVisualMatrixDetailArea()
{
    SetPathTypeType(enVirtualSubMixes);
    SetSectionType(enSubMixMatrixSendsSection);
    SetBackGroundBitmapID(1134);
}

CMastersVisualMatrixDetailArea::CMastersVisualMatrixDetailArea()
{
    SetPathTypeType(enVirtualMasters);
    SetSectionType(enMastersMatrixSendsSection);
    SetBackGroundBitmapID(1134);
}

template class CLNZBusSendsArea<CAuxReturnVisualMatrixDetailArea>;
template class CLNZBusSendsArea<CSubMixVisualMatrixDetailArea>;
template class CLNZBusSendsArea<CMastersVisualMatrixDetailArea>;

CLNZSubMixVisualMatrixDetailArea::CLNZSubMixVisualMatrixDetailArea()
    : CLNZBusSendsArea({324, 325}, kSubMixNumbers)
{
    SetPathTypeType(enVirtualSubMixes);
    SetSectionType(enSubMixMatrixSendsSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CLNZSubMixVisualMatrixDetailArea");
    SetSurroundMode(enSurroundModeNormal);
}

CLNZAuxReturnVisualMatrixDetailArea::CLNZAuxReturnVisualMatrixDetailArea()
    : CLNZBusSendsArea({336}, kAuxReturnNumbers)
{
    SetPathTypeType(enVirtualAuxReturns);
    SetSectionType(enAuxReturnMatrixSendsSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CLNZAuxReturnVisualMatrixDetailArea");
    SetSurroundMode(enSurroundModeNormal);
}

CLNZMastersVisualMatrixDetailArea::CLNZMastersVisualMatrixDetailArea()
    : CLNZBusSendsArea({348, 349}, kMastersNumbers)
{
    SetPathTypeType(enVirtualMasters);
    SetSectionType(enMastersMatrixSendsSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CLNZMastersVisualMatrixDetailArea");
    SetSurroundMode(enSurroundModeNormal);
}

CLNZMatrixVisualSendsDetailArea::CLNZMatrixVisualSendsDetailArea()
{
    SetPathTypeType(enVirtualMainOuts);
    SetSectionType(enMatrixSendsSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CLNZMatrixVisualSendsDetailArea");
}

bool CLNZMatrixVisualSendsDetailArea::OnPaint(CDC* dc)
{
    if (EffectPageCovers())
        return true;
    DrawBackGround(dc, kBackground);
    return CGenericDetailArea::OnPaint(dc);
}

bool CLNZMatrixVisualSendsDetailArea::OnUpdateControlWithGlobalData()
{
    if (DetailState::ChannelAddressable(enVirtualMainOuts, GetChannelNumber()))
        AdjustPathNameFontAndColour(enPPCIntegerMessage, enVirtualMainOuts, 11);
    return CWnd::OnUpdateControlWithGlobalData();
}

void CLNZMatrixVisualSendsDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

void CLNZMatrixVisualSendsDetailArea::ForceControlAddresses()
{
    if (CWnd* section = GetDynamicResource(LNZSends::kSectionButton))
        section->SetChannelNumber(DetailState::Bay());
}

CLNZChannelVisualSendsDetailArea::CLNZChannelVisualSendsDetailArea()
{
    SetPathTypeType(enVirtualMicInputs);
    SetSectionType(enSendsSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CLNZChannelVisualSendsDetailArea");
    SetSurroundMode(enSurroundModeNormal);
}

void CLNZChannelVisualSendsDetailArea::OnPostCreate()
{
    AddWndDynamicResources(kLayoutParent);
    AddWndDynamicResources(22);
}

bool CLNZChannelVisualSendsDetailArea::OnPaint(CDC* dc)
{
    return LNZSends::PaintSendRows(*this, dc, kInputNumbers, kBackground);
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

void CLNZChannelVisualSendsDetailArea::ForceControlAddresses() { LNZSends::ForceControlAddresses(*this); }
