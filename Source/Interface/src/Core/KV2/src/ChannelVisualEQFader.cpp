#include "ChannelVisualEQFader.h"

#include "DC.h"
#include "GlobalResourcePool.h"

namespace
{
// Input channel parameters (path type 1).
constexpr int kChannelColour = 15;     // integer
constexpr int kBassShape = 2;          // integer enPEQBassShape
constexpr int kTrebleShape = 3;        // integer enPEQTrebleShape
constexpr int kZIMIn = 112;            // switch enFaderZIMIn
constexpr int kPairing = 1;            // switch enConfigPairingState
// The input bay's detail state (path type 17).
constexpr int kPEQContext = 5;         // integer: the selected EQ band 0-3
// Globals (path type 0, path 0).
constexpr int kSurroundMode = 107;     // integer
constexpr int kFaderFlipActive = 86;   // switch
// The output bay's detail state (path type 19, path 0): the bus its detail area shows.
constexpr int kDetailPath = 0;
constexpr int kDetailPathType = 1;

constexpr int kFlatPointers = 10630;
constexpr int kWhitePointers = 7378;

DFBImage* Image(int id)
{
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    return pool ? pool->GetImageFromID(id) : nullptr;
}

void Blit(CDC* dc, int id, int x, int y)
{
    if (dc)
        if (DFBImage* image = Image(id))
            dc->Blit(image, x, y);
}

void AlphaBlend(CDC* dc, int id, int x, int y)
{
    if (dc)
        if (DFBImage* image = Image(id))
            dc->AlphaBlend(image, x, y);
}
}  // namespace

// ---- EQ -----------------------------------------------------------------------------------------

constexpr int CChannelVisualEQDetailArea::kBandRowTop[4];

CChannelVisualEQDetailArea::CChannelVisualEQDetailArea()
{
    SetPathTypeType(enVirtualMicInputs);
    SetSectionType(enEQSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CChannelVisualEQDetailArea");
}

void CChannelVisualEQDetailArea::OnPostCreate()
{
    AddWndDynamicResources(155);
    AddWndDynamicResources(22);
}

void CChannelVisualEQDetailArea::OnInit()
{
    AllocateRenderBuffer(kRenderDataBytes);
    // The flatten button only reports clicks.
    if (CButton* flatten = dynamic_cast<CButton*>(GetDynamicResource(kFlattenButton)))
        flatten->m_nPathType = -1;
}

void CChannelVisualEQDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

void CChannelVisualEQDetailArea::ForceControlAddresses()
{
    for (int id = 4170; id <= 4181; ++id)
        SetControlToBucketPartner<CBitmapButton>(id, InputBayDetailPath(), GetChannelNumber());
}

bool CChannelVisualEQDetailArea::OnUpdateControlWithGlobalData()
{
    m_nSelectedBand = StripStore::Integer(enInputBayDetailArea, InputBayDetailPath(), kPEQContext);
    AdjustPathNameFontAndColour(enPPCIntegerMessage, enVirtualMicInputs, kChannelColour);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CChannelVisualEQDetailArea::OnLButtonDown(CPoint const& point)
{
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    const CRect bounds = pool ? pool->GetImageBounds(856) : CRect(0, 0, 0, 0);
    for (int row = 0; row < 4; ++row)
    {
        CRect band = bounds;
        band.MoveToXY(m_rcWindow.left, m_rcWindow.top + kBandRowTop[row]);
        if (band.PtInRect(point))
        {
            // Rows from the top: treble (3), high-mid (2), low-mid (1), bass (0).
            StripStore::WriteInteger(enInputBayDetailArea, InputBayDetailPath(), kPEQContext, 3 - row);
            break;
        }
    }
    return CWnd::OnLButtonDown(point);
}

bool CChannelVisualEQDetailArea::OnNotifyParent(CWnd* child, unsigned code, long, long, long, long)
{
    if (code == enNotifyRelease && child && child->GetResourceID() == kFlattenButton)
        OnClickedFlattenEQ(0);
    return true;
}

void CChannelVisualEQDetailArea::OnClickedFlattenEQ(int)
{
    for (int gain : {17, 15, 16, 14})  // treble, low-mid, high-mid, bass
        StripStore::WriteRotary(enVirtualMicInputs, GetChannelNumber(), gain, 0.5f);
}

bool CChannelVisualEQDetailArea::OnPaint(CDC* dc)
{
    const int channel = GetChannelNumber();
    const int bassShape = StripStore::Integer(enVirtualMicInputs, channel, kBassShape);
    const int trebleShape = StripStore::Integer(enVirtualMicInputs, channel, kTrebleShape);
    for (int id = 5432; id <= 5443; ++id)
        SetControlToPointerBase<CRotaryPot>(id, kFlatPointers);
    ShowControl(5434, false);
    ShowControl(5443, false);
    for (int id = 4170; id <= 4181; ++id)
        ShowControl(id, false);
    DrawBackGround(dc, kBackground);
    const int left = m_rcWindow.left, top = m_rcWindow.top;
    // The outer bands' pictures by shape (0-3), selected and not; shape 0 alone has a width knob.
    static const int trebleSelected[4] = {860, 856, 858, 862}, trebleIdle[4] = {859, 855, 857, 861};
    static const int bassSelected[4] = {849, 848, 846, 851}, bassIdle[4] = {850, 847, 845, 852};
    auto pointers = [this](int first) {
        for (int id = first; id < first + 3; ++id)
            SetControlToPointerBase<CRotaryPot>(id, kWhitePointers);
    };
    auto outerBand = [&](int shape, const int (&images)[4], int y, long widthKnob) {
        if (shape < 0 || shape > 3)
            return;
        Blit(dc, images[shape], left, top + y);
        if (shape == 0)
            ShowControl(widthKnob, true);
    };
    switch (m_nSelectedBand)
    {
    case 1:
        Blit(dc, 854, left, top + 429);
        pointers(5438);
        ShowControls({4176, 4177, 4178}, true);
        break;
    case 2:
        ShowControls({4173, 4174, 4175}, true);
        Blit(dc, 853, left, top + 289);
        pointers(5435);
        break;
    case 3:
        ShowControl(4170, true);
        ShowControl(4172, true);
        outerBand(trebleShape, trebleSelected, 149, 5434);
        if (trebleShape == 0)
            ShowControl(4171, true);
        pointers(5432);
        break;
    default:
        ShowControl(4179, true);
        ShowControl(4181, true);
        outerBand(bassShape, bassSelected, 569, 5443);
        if (bassShape == 0)
            ShowControl(4180, true);
        pointers(5441);
        break;
    }
    if (m_nSelectedBand != 0)
        outerBand(bassShape, bassIdle, 569, 5443);
    if (m_nSelectedBand != 3)
        outerBand(trebleShape, trebleIdle, 149, 5434);
    m_rcGraph = CRect(5, 53, 203, 144);
    OnDrawEQGraph(this, dc);
    return CGenericDetailArea::OnPaint(dc);
}

CChannelVisualEQSection::CChannelVisualEQSection()
{
    SetSectionType(enEQSection);
    SetBackGroundBitmapID(kBackground);
    SetPathTypeType(enVirtualMicInputs);
    SetObjectName("CChannelVisualEQSection");
    SetObjectName("CEQSettingsDialog");
}

bool CChannelVisualEQSection::OnUpdateControlWithGlobalData()
{
    UpdateStereoChannelStatus(enVirtualMicInputs, kPairing, false);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CChannelVisualEQSection::OnPaint(CDC* dc)
{
    DrawBackGround(dc, StripSelected() ? ByStereoState(426, 443, 454) : ByStereoState(368, 465, 476));
    return CGenericSection::OnPaint(dc);
}

// ---- Fader --------------------------------------------------------------------------------------

CChannelVisualFaderDetailArea::CChannelVisualFaderDetailArea()
{
    SetPathTypeType(enVirtualMicInputs);
    SetSectionType(enFaderSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CChannelVisualFaderDetailArea");
}

void CChannelVisualFaderDetailArea::OnPostCreate()
{
    AddWndDynamicResources(156);
    AddWndDynamicResources(22);
}

bool CChannelVisualFaderDetailArea::OnUpdateControlWithGlobalData()
{
    AdjustPathNameFontAndColour(enPPCIntegerMessage, enVirtualMicInputs, kChannelColour);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CChannelVisualFaderDetailArea::OnPaint(CDC* dc)
{
    const int mode = StripStore::Integer(enGlobals, 0, kSurroundMode);
    ShowControls({15811, 15812, 15813, 15814, 15815, 15810}, false);
    switch (mode)
    {
    case enSurroundModeNormal:
        DrawBackGround(dc, kBackground);
        if (StripStore::Switch(enVirtualMicInputs, GetChannelNumber(), kZIMIn) == 0)
            Blit(dc, 870, m_rcWindow.left + 3, m_rcWindow.top + 336);  // the mono level mark
        break;
    case enSurroundModeFourSpeaker:
        DrawBackGround(dc, 6919);
        ShowControls({15811, 15812, 15815, 15810}, true);
        break;
    case enSurroundModeLCRS:
        DrawBackGround(dc, 6918);
        ShowControls({15811, 15812, 15813, 15815, 15810}, true);
        break;
    case enSurroundModeFivePointOne:
        DrawBackGround(dc, 6917);
        ShowControls({15811, 15812, 15813, 15814, 15815, 15810}, true);
        break;
    default: DrawBackGround(dc, kBackground); break;
    }
    return CGenericDetailArea::OnPaint(dc);
}

CChannelVisualFaderSection::CChannelVisualFaderSection()
{
    SetPathTypeType(enVirtualMicInputs);
    SetSectionType(enFaderSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CChannelVisualFaderSection");
    m_bStereoLinked = false;
    m_nSelected = 0;
}

int CChannelVisualFaderSection::BusGroup(int bus)
{
    const int remainder = bus % 8;  // truncating: a negative bus gives 0 or less
    return remainder <= 1 ? 0 : remainder <= 3 ? 1 : remainder <= 5 ? 2 : 3;
}

int CChannelVisualFaderSection::BusGroupFaderCap(int bus)
{
    static const int caps[4] = {6213, 6215, 6214, 6216};  // red, green, yellow, blue
    return caps[BusGroup(bus)];
}

bool CChannelVisualFaderSection::OnUpdateControlWithGlobalData()
{
    CButton* panTouch = dynamic_cast<CButton*>(GetDynamicResource(4126));
    CButton* imageTouch = dynamic_cast<CButton*>(GetDynamicResource(4125));
    if (panTouch && imageTouch)
        for (CButton* touch : {panTouch, imageTouch})
        {
            touch->SetPath(StripRow());
            touch->m_RotaryPartner.m_nPath = GetChannelNumber();
        }
    UpdateStereoChannelStatus(enVirtualMicInputs, kPairing, false);
    CFader* fader = dynamic_cast<CFader*>(GetDynamicResource(kFader));
    CButton* pair = dynamic_cast<CButton*>(GetDynamicResource(kPairButton));
    if (fader && pair)
    {
        const bool flip = StripStore::Switch(enGlobals, 0, kFaderFlipActive) != 0;
        const int busType = StripStore::Integer(enOutputBayDetailArea, 0, kDetailPathType, -1);
        const int bus = StripStore::Integer(enOutputBayDetailArea, 0, kDetailPath, -1);
        const int even = bus - bus % 2;
        if (!flip || busType == -1 || busType == enVirtualAuxReturns || busType == enVirtualMasters)
        {
            fader->m_nMessageType = enPPCFaderMessage;
            fader->m_nParameter = 0;  // enFaderLevel
            pair->m_nParameter = 5;
            fader->m_fScale = 1.0f;
            const int cap = m_bStereoLinked ? 6215 : 5969;
            fader->SetFaderBitmapIDs(cap, cap, cap, cap);
        }
        else
        {
            // In flip mode the fader is the channel's send to the shown bus; a paired bus shares
            // one send parameter, that of its even bus.
            if (busType == enVirtualMainOuts)
            {
                fader->m_nMessageType = enPPCRotaryMessage;
                fader->m_nParameter = pair->IsVisible() ? 113 + even : 112 + bus;  // enMainSendLevel1 ...
                pair->m_nParameter = 172 + bus / 2;
            }
            else if (busType == enVirtualSubMixes)
            {
                fader->m_nMessageType = enPPCRotaryMessage;
                fader->m_nParameter = pair->IsVisible() ? 41 + even : 40 + bus;  // enSubSendLevel1 ...
                pair->m_nParameter = 136 + bus / 2;
            }
            else
            {
                fader->m_nMessageType = enPPCStringMessage;
                fader->m_nParameter = -1;
            }
            const int cap = BusGroupFaderCap(bus);
            fader->SetFaderBitmapIDs(cap, cap, cap, cap);
        }
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CChannelVisualFaderSection::OnPaint(CDC* dc)
{
    const bool selected = StripSelected();
    m_nSelected = selected ? 1 : 0;
    const bool flip = StripStore::Switch(enGlobals, 0, kFaderFlipActive) != 0;
    const int busType = StripStore::Integer(enOutputBayDetailArea, 0, kDetailPathType, -1);
    const int bus = StripStore::Integer(enOutputBayDetailArea, 0, kDetailPath, -1);
    const bool flipState =
        flip && busType != -1 && busType != enVirtualAuxReturns && busType != enVirtualMasters && bus != -1;
    if (flipState)
        DrawBackGround(dc, selected ? ByStereoState(437, 435, 434) : ByStereoState(436, 433, 432));
    else
        DrawBackGround(dc, selected ? ByStereoState(427, 444, 455) : ByStereoState(369, 466, 477));
    const int left = m_rcWindow.left, top = m_rcWindow.top;
    AlphaBlend(dc, StripStore::Switch(enVirtualMicInputs, GetChannelNumber(), kZIMIn) != 0 ? 727 : 726, left,
               top + 25);
    CWnd* fader = GetDynamicResource(kFader);
    CWnd* pair = GetDynamicResource(kPairButton);
    if (flipState)
    {
        if (fader && pair)
        {
            bool patch = false;
            if (busType == enVirtualMainOuts)
            {
                pair->SetVisible(StripStore::Switch(enVirtualMainOuts, bus, 0) != 0);
                patch = true;
            }
            else if (busType == enVirtualSubMixes)
            {
                if (StripStore::Integer(enVirtualSubMixes, bus, 13, -1) != 0)
                    pair->SetVisible(false);
                else
                    pair->SetVisible(StripStore::Switch(enVirtualSubMixes, bus, 0) != 0);
                patch = true;
            }
            if (patch)
            {
                // The patch of the bus group (selected, not selected) while the pair button shows.
                static const int groupPatch[4][2] = {{825, 826}, {824, 823}, {822, 830}, {827, 831}};
                int image;
                if (pair->IsVisible())
                    image = groupPatch[BusGroup(bus)][selected ? 0 : 1];
                else if (busType == enVirtualMainOuts && m_bStereoLinked)
                    image = selected ? (m_bStereoFirst ? 832 : 833) : 828;
                else
                    image = selected ? 829 : 828;
                Blit(dc, image, left + 3, top + 69);
            }
        }
        AlphaBlend(dc, 5946, left + 62, top + 65);  // the flip indicator
    }
    else if (pair)
        pair->SetVisible(true);
    return CGenericSection::OnPaint(dc);
}

// ---- Name display -------------------------------------------------------------------------------

CChannelVisualLCDDetailArea::CChannelVisualLCDDetailArea()
{
    SetPathTypeType(enVirtualMicInputs);
    SetSectionType(enLCDSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CChannelVisualLCDDetailArea");
}

void CChannelVisualLCDDetailArea::OnPostCreate()
{
    AddWndDynamicResources(159);
    AddWndDynamicResources(22);
}

bool CChannelVisualLCDDetailArea::OnPaint(CDC* dc)
{
    DrawBackGround(dc, kBackground);
    return CGenericDetailArea::OnPaint(dc);
}

bool CChannelVisualLCDDetailArea::OnUpdateControlWithGlobalData()
{
    AdjustPathNameFontAndColour(enPPCIntegerMessage, enVirtualMicInputs, kChannelColour);
    return CWnd::OnUpdateControlWithGlobalData();
}

CChannelVisualLCDSection::CChannelVisualLCDSection()
{
    SetPathTypeType(enVirtualMicInputs);
    SetSectionType(enLCDSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CChannelVisualLCDSection");
    m_bStereoLinked = false;
}

bool CChannelVisualLCDSection::OnUpdateControlWithGlobalData()
{
    const int channel = GetChannelNumber();
    CButton* panTouch = dynamic_cast<CButton*>(GetDynamicResource(4125));
    CButton* imageTouch = dynamic_cast<CButton*>(GetDynamicResource(4126));
    if (panTouch && imageTouch)
        for (CButton* touch : {panTouch, imageTouch})
        {
            touch->SetPath(StripRow());
            touch->m_RotaryPartner.m_nPath = channel;
        }
    if (CFader* fader = dynamic_cast<CFader*>(GetDynamicResource(3000)))
    {
        // The cap follows the plain pairing test, whatever the bay shows.
        const bool paired = (channel >= 0 && StripStore::Switch(enVirtualMicInputs, channel, kPairing) != 0) ||
                            (channel >= 1 && StripStore::Switch(enVirtualMicInputs, channel - 1, kPairing) != 0);
        m_bStereoLinked = paired;
        const int cap = paired ? 6215 : 5969;
        fader->SetFaderBitmapIDs(cap, cap, cap, cap);
    }
    UpdateStereoChannelStatus(enVirtualMicInputs, kPairing, false);
    if (CTextBox* name = dynamic_cast<CTextBox*>(GetDynamicResource(109)))
        if (channel != -1)
        {
            if (CGlobalResourcePool* pool = GetGlobalResourcePool())
                name->SetFont(pool->GetChannelNameFont());
            name->SetBackGroundColour(
                static_cast<uint32_t>(StripStore::Integer(enVirtualMicInputs, channel, kChannelColour)));
        }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CChannelVisualLCDSection::OnPaint(CDC* dc)
{
    DrawBackGround(dc, StripSelected() ? ByStereoState(430, 447, 458) : ByStereoState(372, 469, 480));
    return CGenericSection::OnPaint(dc);
}
