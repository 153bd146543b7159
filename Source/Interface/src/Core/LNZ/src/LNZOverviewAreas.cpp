#include "LNZOverviewAreas.h"

#include "BitmapButton.h"
#include "ChannelRouting.h"
#include "DC.h"
#include "DeferredLogger.h"
#include "ControlBinding.h"
#include "GlobalResourcePool.h"
#include "LNZSendLabels.h"
#include "RotaryPot.h"

namespace
{
// The phantom-power button 7925 is hidden with the rest, so that a source without a head
// amplifier never shows it; every view that has one shows it again.
const SGainSection kInputGain{572, 16, 0, 2, 102, 105, {4120, 7924, 7927, 7935, 5546, 5558, 5547, 5548, 7926, 7925}};
const SGainSection kAuxReturnGain{545, 2, 151, 153, 534, 541, {4120, 7924, 7935, 5546, 5547, 5548, 7926, 7925}};

// Navigation buttons and the gain section bound to the GUI state, per overview.
const SOverviewKind kInputOverview{
    303,
    {4120, 100013, 100014, 100015, 100016, 100017, 100018, 100019, 100020, 100021, 100022, 100023, 100024, 100025,
     100026, 5451, 5452},
    false,
    0,
    {40, 148, 244, 136, 112, 220, 316, 172},
    15,
    &kInputGain};
const SOverviewKind kAuxReturnOverview{
    334,
    {4120, 100013, 100017, 100018, 100019, 100020, 100021, 100022, 100023, 100024, 100025, 5451, 5452},
    true,
    0,
    {7, 17, 113, 103, 79, 89, 185, 139},
    12,
    &kAuxReturnGain};
const SOverviewKind kSubMixOverview{320,
                                    {100013, 100015, 100017, 100018, 100019, 100022, 100023, 100024, 100025, 100027,
                                     5451, 5452},
                                    true,
                                    9,
                                    {-1, -1, -1, -1, 36, 65, 89, 60},
                                    11,
                                    nullptr};
const SOverviewKind kMastersOverview{344,
                                     {100013, 100015, 100017, 100018, 100019, 100022, 100023, 100024, 100025, 5451,
                                      5452},
                                     true,
                                     9,
                                     {-1, -1, -1, -1, 41, 83, 107, 65},
                                     11,
                                     nullptr};
const std::initializer_list<long> kMatrixGUIBayControls = {100013, 100015, 100017, 100018, 100019, 100024, 100025};

// The strips of an overview send slot by slot pair: bar (pre-fade), ramp (post-fade), pan.
struct SSlotStrips
{
    int bar, ramp, pan;
};
const SSlotStrips kSlotStrips[4] = {{7134, 7136, 7135}, {7128, 7130, 7129}, {7138, 7140, 7139}, {7125, 7127, 7126}};

bool EffectPageCovers() { return CGlobalDataSingleton::Instance().m_bEffectShownFull; }

// The thumbnails and graphs, in the area's rectangle.
const CRect kCompressorThumbnail(43, 59, 98, 114);
const CRect kExpanderThumbnail(43, 125, 98, 180);
const CRect kEQGraph(6, 252, 204, 343);
const CRect kOutputEQGraph(5, 252, 203, 343);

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

void CLNZGenericOverviewDetailArea::PaintOutputSendBlock(CDC* dc, const SOverviewSends& n)
{
    const CRect origin = GetWindowRect();
    const int bay = DetailState::Bay();
    const int bank = StripStore::Integer(enVX4InputBayDetailArea, bay, DetailState::kDetailSendBusType, 0);
    UpdateBankButtons(static_cast<unsigned>(bank));
    const int surround = StripStore::Integer(enGlobals, 0, DetailState::kGlobalSurroundMode, -1);
    const bool aux = bank <= 8;
    const int e = aux ? bank : bank - 9;
    const bool auxSends = n.auxLevel != -1;
    const bool auxReturn = GetPathType() == enVirtualAuxReturns;
    const int channel = GetChannelNumber();
    const bool addressable = DetailState::ChannelAddressable(GetPathType(), channel);
    CGlobalResourcePool* pool = GetGlobalResourcePool();

    if (dc && pool)
    {
        if (auxSends || !aux)
            dc->AlphaBlend(pool->GetImageFromID(aux ? 7265 : 7266), origin.left + 4, origin.top + 349);
        if (auxSends)
            dc->AlphaBlend(pool->GetImageFromID(7286), origin.left + 36, origin.top + 583);
        dc->AlphaBlend(pool->GetImageFromID(7287), origin.left + 161, origin.top + 583);
    }
    const int inputMode = auxReturn && addressable ? StripStore::Switch(enVirtualAuxReturns, channel, 9, -1) : -1;
    auto ownSwitch = [&](int parameter, int preset) {
        return addressable ? StripStore::Switch(GetPathType(), channel, parameter, preset) : preset;
    };
    for (int i = 0; i < 8; ++i)
    {
        CRotaryPot* pot = dynamic_cast<CRotaryPot*>(GetDynamicResource(100037 + i));
        CBitmapButton* on = dynamic_cast<CBitmapButton*>(GetDynamicResource(100069 + i));
        CBitmapButton* pre = dynamic_cast<CBitmapButton*>(GetDynamicResource(100085 + i));
        auto show = [&](bool potShown, bool onShown, bool preShown) {
            if (pot)
                pot->SetVisible(potShown);
            if (on)
                on->SetVisible(onShown);
            if (pre)
                pre->SetVisible(preShown);
        };
        const int bus = 8 * e + i;
        if (!auxSends)
        {
            if (aux)
            {
                show(false, false, false);
                continue;
            }
            show(true, true, true);
        }
        const int level = (aux ? n.auxLevel : n.matrixLevel) + bus;
        const int preParameter = (aux ? n.auxPre : n.matrixPre) + bus;
        const int onParameter = (aux ? n.auxOn : n.matrixOn) + bus;
        const int pan = (aux ? n.auxPan : n.matrixPan) + bus / 2;
        const int paired = StripStore::Switch(aux ? enVirtualSubMixes : enVirtualMainOuts, bus, 0, -1);
        const int mode = auxSends && aux ? StripStore::Integer(enVirtualSubMixes, bus, 13, -1) : 0;
        bool sendOn = false;
        const SSlotStrips& strips = kSlotStrips[i / 2];
        if (mode == 1 || mode == 2)
        {
            if (pot)
            {
                pot->m_nParameter = level;
                pot->m_bDimmed = false;
                pot->m_nBarImageID = 160;
            }
            if (on)
            {
                on->SetVisible(true);
                on->m_nParameter = onParameter;
                on->SetWindowText(CStdStr<char>(mode == 2 ? "-" : "On"));
            }
            if (pre)
                pre->SetVisible(false);
        }
        else
        {
            if (on)
            {
                on->SetVisible(true);
                on->m_nParameter = onParameter;
                on->SetWindowText(CStdStr<char>("On"));
            }
            if (pre)
            {
                pre->SetVisible(true);
                pre->m_nParameter = preParameter;
                pre->SetWindowText(CStdStr<char>("Pre"));
            }
            sendOn = ownSwitch(onParameter, 0) != 0;
            if (pot)
            {
                pot->m_bDimmed = !sendOn;
                if (paired != 0 && i % 2 == 0)
                {
                    pot->m_nParameter = pan;
                    pot->m_nBarImageID = strips.pan;
                }
                else
                {
                    pot->m_nParameter = level;
                    pot->m_nBarImageID = ownSwitch(preParameter, -1) != 0 ? strips.bar : strips.ramp;
                }
            }
        }
        static const unsigned char kColours[4][3] = {{255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {0, 0, 255}};
        const unsigned char* c = kColours[i / 2];
        auto dimmed = [sendOn](unsigned char v) { return static_cast<unsigned char>(sendOn ? v : v / 2); };
        if (pot && dc && pool)
        {
            dc->SetTextColour(dimmed(c[0]), dimmed(c[1]), dimmed(c[2]), 255);
            dc->SetFont(pool->GetTinyPointFont());
            CStdStr<char> number;
            number.Format("%d", bus + 1);
            const CRect r = pot->GetWindowRect();
            dc->DrawStringCentredAtPoint(number, CPoint(r.left - 50, r.top + 11), false);
        }
        if (pot)
            pot->m_bShowBusName = true;
        if (aux)
        {
            if (auxReturn)
            {
                if (inputMode == 0)
                    show(false, false, false);
                else
                    show(true, true, mode != 1 && mode != 2);
            }
            else if (pot)
                pot->SetVisible(true);
        }
        else
        {
            if (auxReturn)
                show(true, true, true);
            if (surround > 0 && bus <= 5 && pot)
            {
                show(false, false, false);
                const int picture = LNZMatrixImageForSurround::OverviewImageIdForType(surround);
                if (bus == 5 && picture > 0 && dc && pool)
                    dc->Blit(pool->GetImageFromID(picture), origin.left + 7, origin.top + 369);
            }
            else if (pot)
                pot->SetVisible(true);
        }
    }
    if (auxReturn && dc && CGlobalDataSingleton::Instance().GetSystemRuntimeMatrix() <= 8)
        dc->FillSolidRect(CRect(origin.left + 108, origin.top + 502, origin.left + 204, origin.top + 652), 0, 0, 0, 150);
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
    if (EffectPageCovers())
        return true;
    DrawBackGround(dc, -1);
    const int pt = GetPathType();
    if (pt == enVirtualMicInputs)
    {
        m_nGraphSelected = 0;
        m_rcGraph = kCompressorThumbnail;
        OnDrawCompressorGraph(this, dc);
        m_nGraphSelected = 0;
        m_rcGraph = kExpanderThumbnail;
        OnDrawExpanderGraph(this, dc);
    }
    if (pt == enVirtualMicInputs || pt == enVirtualAuxReturns)
    {
        m_nGraphSelected = 0;
        m_rcGraph = kEQGraph;
        OnDrawEQGraph(this, dc);
    }
    else
    {
        m_nGraphSelected = 0;
        m_rcGraph = kCompressorThumbnail;
        OnDrawCompressorGraph(this, dc);
        if (!DetailState::ChannelAddressable(pt, GetChannelNumber()) || !IsThisOutputGEQAssigned(pt, 10))
        {
            m_nGraphSelected = 1;
            m_rcGraph = kOutputEQGraph;
            OnDrawOutputEQGraph(this, dc);
        }
    }
    PaintOutputSendBlock(dc, m_Kind.sends);
    return CGenericDetailArea::OnPaint(dc);
}

bool CLNZOverviewAreaBase::OnNotifyParent(CWnd* child, unsigned code, long x, long y, long, long)
{
    if (child == nullptr)
        return true;
    if (code == enNotifyRelease && GetPathType() == enVirtualMicInputs)
    {
        if (child->GetResourceID() == 100015)
            OnClickedNavToCompressor(0);
        else if (child->GetResourceID() == 100016)
            OnClickedNavToGate(0);
        return true;
    }
    if (code != enNotifyPress)
        return true;
    const long bank = child->GetResourceID() - static_cast<long>(kFirstAuxBankButton);
    if (bank >= m_Kind.firstAcceptedBank && bank <= 11)
        OnClickedNavToOutputBank(CPoint(static_cast<int>(x), static_cast<int>(y)), static_cast<int>(bank));
    return true;
}

bool CLNZOverviewAreaBase::OnUpdateControlWithGlobalData()
{
    if (m_Kind.gain)
        UpdateGainSection();
    if (DetailState::ChannelAddressable(GetPathType(), GetChannelNumber()))
        AdjustPathNameFontAndColour(enPPCIntegerMessage, GetPathType(), m_Kind.colourParameter);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CLNZOverviewAreaBase::Tape() const
{
    if (!m_Kind.gain || !DetailState::ChannelAddressable(GetPathType(), GetChannelNumber()))
        return false;
    return StripStore::Switch(enGlobals, 0, 4, 0) != 0 &&
           StripStore::Switch(GetPathType(), GetChannelNumber(), m_Kind.gain->soundCheckMask, 0) != 0;
}

void CLNZOverviewAreaBase::SetAllNotVisible()
{
    if (m_Kind.gain)
        for (long id : m_Kind.gain->allControls)
            ShowControl(id, false);
}

void CLNZOverviewAreaBase::ShowGainTrim()
{
    SetAllNotVisible();
    ShowControls({4120, 7924, 5546}, true);
}

void CLNZOverviewAreaBase::ShowSteppedGain(int sourceType)
{
    SetAllNotVisible();
    if (!m_Kind.gain)
        return;
    const int tape = Tape() ? 1 : 0;
    for (long id : {7926L, 5548L, 5547L})
        SetBoundParameter(GetDynamicResource(id), m_Kind.gain->steppedGain + tape);
    SetBoundParameter(GetDynamicResource(7925), tape ? m_Kind.gain->tapePhantom : m_Kind.gain->phantom);
    CBitmapButton* touch = dynamic_cast<CBitmapButton*>(GetDynamicResource(4120));
    if (sourceType == enHeadEndMicSplit || sourceType == enHeadEndStageBoxMic)
    {
        if (touch)
            touch->m_bSteppedFormat = false;
        ShowControls({4120, 7925, 5547, 5548, 7935}, true);
    }
    else if (sourceType == enHeadEndLineIO &&
             !GetIsSourceAESType(GetPathType(), GetChannelNumber(), m_Kind.gain->source + tape))
    {
        if (touch)
            touch->m_bSteppedFormat = true;
        ShowControls({4120, 7925, 5547, 7926, 7935}, true);
    }
}

void CLNZOverviewAreaBase::UpdateGainSection()
{
    const int channel = GetChannelNumber();
    if (!DetailState::ChannelAddressable(GetPathType(), channel))
        return;
    const int state = StripStore::Integer(enVX4InputBayDetailArea, DetailState::Bay(), 23, 0);  // enGainSwapState
    const int tape = Tape() ? 1 : 0;
    const int source = m_Kind.gain->source + tape;
    if (state == 0)
        ShowSteppedGain(GetSourceType(GetPathType(), channel, source));
    else if (state == 1 || state == 2)
    {
        ShowGainTrim();
        if (!GetIsSourceAESType(GetPathType(), channel, source) &&
            GetSourceType(GetPathType(), channel, source) != enHeadEndNone)
            ShowControl(7925, true);
    }
    if (CButton* touch = dynamic_cast<CButton*>(GetDynamicResource(4120)))
    {
        touch->SetPath(DetailState::Bay());
        touch->m_RotaryPartner.m_nPath = channel;
        if (state == 0)
            touch->m_RotaryPartner.m_nParameter = m_Kind.gain->steppedGain + tape;
        else if (state == 1 || state == 2)
            touch->m_RotaryPartner.m_nParameter = m_Kind.gain->gainTrim;
    }
}

void CLNZOverviewAreaBase::OnClickedNavToCompressor(int)
{
    StripStore::Press(enVX4InputBayDetailArea, DetailState::Bay(), 2);  // enDynamicsSelect
    StripStore::Press(enVX4InputBayDetailArea, DetailState::Bay(), 5);  // enDynUp
}

void CLNZOverviewAreaBase::OnClickedNavToGate(int)
{
    StripStore::Press(enVX4InputBayDetailArea, DetailState::Bay(), 2);  // enDynamicsSelect
    StripStore::Press(enVX4InputBayDetailArea, DetailState::Bay(), 6);  // enDynDown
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
    if (EffectPageCovers())
        return true;
    DrawBackGround(dc, -1);
    m_nGraphSelected = 0;
    m_rcGraph = kCompressorThumbnail;
    OnDrawCompressorGraph(this, dc);
    if (!DetailState::ChannelAddressable(enVirtualMainOuts, GetChannelNumber()) ||
        !IsThisOutputGEQAssigned(enVirtualMainOuts, 10))
    {
        m_nGraphSelected = 1;
        m_rcGraph = kOutputEQGraph;
        OnDrawOutputEQGraph(this, dc);
    }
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
