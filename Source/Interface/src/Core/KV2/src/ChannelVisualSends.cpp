#include "ChannelVisualSends.h"

#include "ControlBinding.h"
#include "DC.h"
#include "GlobalResourcePool.h"
#include "RotaryPot.h"

namespace
{
// The input bay's detail state (path type 17, bay path).
constexpr int kDetailSendBusType = 2;       // integer: 2 is the preset send display
constexpr int kCurrentSendPage = 20;
constexpr int kCurrentBucketSendPair = 21;
// Strip rows (path type 16).
constexpr int kSendChannelUpper = 4, kSendChannelLower = 5;
constexpr int kPresetSendUpper = 6, kPresetSendLower = 7;
constexpr int kPresetSendUpperMode = 8, kPresetSendLowerMode = 9;
// Buses: the pairing switch, colour and sub-mix mode.
constexpr int kBusPairing = 0;
constexpr int kBusColour = 11;
constexpr int kSubMode = 13;

constexpr int kSurroundMode = 107;

const SSendPage kPages[6] = {
    {true, enVirtualSubMixes, 0, 40, 136, 148, 244, kSubMode, "Auxes 1-8", 1, 6},
    {true, enVirtualSubMixes, 8, 48, 140, 156, 252, kSubMode, "Auxes 9-16", 9, 14},
    {false, enVirtualSubMixes, 0, 40, 136, 148, 244, kSubMode, "", 1, -1},
    {false, enVirtualSubMixes, 0, 40, 136, 148, 244, kSubMode, "", 1, -1},
    {true, enVirtualMainOuts, 0, 112, 172, 220, 316, -1, "Matrix 1-8", 1, 78},
    {true, enVirtualMainOuts, 8, 120, 176, 228, 324, -1, "Matrix 9-16", 9, 86},
};

void Bind(CWnd* control, int pathType, int parameter) { SetBoundParameter(control, parameter, pathType); }

// Bar pictures: pre-fade bars, post-fade ramps and pair pans, four group colours and grey each.
constexpr int kBarImages = 143, kRampImages = 148, kPanImages = 153, kGrey = 4, kGroupFiller = 160;
const unsigned char kGroupText[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 0, 255}, {0, 255, 255, 255}};
}  // namespace

const SSendPage& SendPage(int page) { return page >= 0 && page < 6 ? kPages[page] : kPages[2]; }

// ---- Detail area --------------------------------------------------------------------------------

CChannelVisualSendsDetailArea::CChannelVisualSendsDetailArea()
{
    SetPathTypeType(enVirtualMicInputs);
    SetSectionType(enSendsSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CChannelVisualSendsDetailArea");
}

void CChannelVisualSendsDetailArea::OnPostCreate()
{
    AddWndDynamicResources(160);
    AddWndDynamicResources(22);
}

void CChannelVisualSendsDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

bool CChannelVisualSendsDetailArea::CheckForStereoChannel(int pathType, int parameter, int path, bool* left)
{
    const bool even = path % 2 == 0;
    if (left)
        *left = even;
    if (!even)
        --path;
    return StripStore::Switch(pathType, path, parameter) != 0;
}

void CChannelVisualSendsDetailArea::ForceControlAddresses()
{
    const int bay = InputBayDetailPath();
    for (int id = 5444; id <= 5456; ++id)
        if (CWnd* control = GetDynamicResource(id))
            control->SetChannelNumber(bay);
    const SSendPage& page = SendPage(m_nCurrentSendPage);
    for (int r = 0; r < 8; ++r)
    {
        int bus = r, busPathType = enVirtualSubMixes, partner = 40 + r;
        if (page.hasBuses)
        {
            bus = page.firstBus + r;
            busPathType = page.busPathType;
            bool left = false;
            const bool linked = CheckForStereoChannel(busPathType, kBusPairing, bus, &left) && left;
            partner = linked ? page.pan + r / 2 : page.level + r;
        }
        SetControlToBucketPartnerEx1<CBitmapButton>(4145 + r, bay, 0, partner);
        for (int k = 0; k < 2; ++k)
        {
            CTextBox* box = dynamic_cast<CTextBox*>(GetDynamicResource((k == 0 ? 6000 : 6008) + r));
            if (box == nullptr)
                continue;
            box->m_nPathType = busPathType;
            box->m_nParameter = k == 0 ? 1 : 0;  // enPathname, enPathnamePrefix
            box->SetChannelNumber(bus);
            SetControlBackGroundColour<CTextBox>((k == 0 ? 6000 : 6008) + r, enPPCIntegerMessage, busPathType, bus,
                                                 kBusColour);
        }
    }
}

bool CChannelVisualSendsDetailArea::OnUpdateControlWithGlobalData()
{
    const int bay = InputBayDetailPath();
    AdjustPathNameFontAndColour(enPPCIntegerMessage, enVirtualMicInputs, 15);
    m_nCurrentSendPage = StripStore::Integer(enInputBayDetailArea, bay, kCurrentSendPage, m_nCurrentSendPage);
    const int pageNumber = m_nCurrentSendPage;
    const SSendPage& page = SendPage(pageNumber);
    auto modeOf = [&](int r) {
        return page.hasBuses && page.modeParameter != -1
                   ? StripStore::Integer(page.busPathType, page.firstBus + r, page.modeParameter, -1)
                   : -1;
    };
    for (int r = 0; r < 8; ++r)
    {
        bool linked = false;
        if (page.hasBuses && r % 2 == 0)
            linked = StripStore::Switch(page.busPathType, page.firstBus + r, kBusPairing) != 0;
        const int mode = modeOf(r);
        ShowControl(4000 + r, true);
        ShowControl(5473 + r, true);
        Bind(GetDynamicResource(4000 + r), enVirtualMicInputs, linked ? page.pan + r / 2 : page.level + r);
        ShowControl(6300 + r, false);
        Bind(GetDynamicResource(5457 + r), enVirtualMicInputs, page.on + r);
        Bind(GetDynamicResource(5473 + r), enVirtualMicInputs, page.preFade + r);
        if (mode == 1 || mode == 2)
        {
            // A sub-mix in these modes takes its on switch alone.
            ShowControl(4000 + r, false);
            ShowControl(5473 + r, false);
            ShowControl(6300 + r, true);
        }
    }
    const int surround = StripStore::Integer(enGlobals, 0, kSurroundMode);
    const bool surroundCover = pageNumber == 4 && surround >= 1 && surround <= 3;
    for (int mode = 1; mode <= 3; ++mode)
        ShowControl(6307 + mode, surroundCover && surround == mode);
    // The first six rows: on page 4 in a surround mode they vanish behind the surround cover.
    for (int r = 0; r < 6; ++r)
    {
        for (int id : {4000 + r, 5457 + r, 5473 + r})
            ShowControl(id, !surroundCover);
        ShowControl(4145 + r, !surroundCover);
        if (pageNumber == 4 || !page.hasBuses || page.modeParameter == -1)
            continue;
        const int mode = modeOf(r);
        if (mode == 1 || mode == 2)
        {
            ShowControl(4000 + r, false);
            ShowControl(5473 + r, false);
            ShowControl(6300 + r, true);
        }
        else if (mode == 0)
        {
            ShowControl(4000 + r, true);
            ShowControl(5473 + r, true);
            ShowControl(6300 + r, false);
        }
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CChannelVisualSendsDetailArea::OnPaint(CDC* dc)
{
    const int bay = InputBayDetailPath();
    if (StripStore::Integer(enInputBayDetailArea, bay, kDetailSendBusType) == 2)
    {
        DrawBackGround(dc, 834);  // the preset send display: no control is painted
        return true;
    }
    switch (m_nCurrentSendPage)
    {
    case 0: DrawBackGround(dc, 863); break;
    case 1: DrawBackGround(dc, 864); break;
    case 4: DrawBackGround(dc, 867); break;
    case 5: DrawBackGround(dc, 868); break;
    default:
        if (dc)
            if (CGlobalResourcePool* pool = GetGlobalResourcePool())
                dc->Blit(pool->GetImageFromID(911), m_rcWindow.left + 122, m_rcWindow.top + 118);
        break;
    }
    return CGenericDetailArea::OnPaint(dc);
}

// ---- Section ------------------------------------------------------------------------------------

CChannelVisualSendsSection::CChannelVisualSendsSection()
{
    SetPathTypeType(enVirtualMicInputs);
    SetSectionType(enSendsSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CChannelVisualSendsSection");
}

void CChannelVisualSendsSection::SetControlAddresses(int)
{
    for (int id : {4123, 4124})
        if (CWnd* control = GetDynamicResource(id))
            control->SetChannelNumber(StripRow());
}

void CChannelVisualSendsSection::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    SetControlAddresses(channel);
}

bool CChannelVisualSendsSection::OnUpdateControlWithGlobalData()
{
    SetChannelNumber(GetChannelNumber());
    UpdateStereoChannelStatus(enVirtualMicInputs, 1, false);
    return CWnd::OnUpdateControlWithGlobalData();
}

void CChannelVisualSendsSection::HideAllRows()
{
    ShowControls({4032, 4123, 4124}, false);
    for (int k = 0; k < 8; ++k)
        for (int id : {4000 + k, 6050 + k, 6058 + k})
            ShowControl(id, false);
}

bool CChannelVisualSendsSection::OnPaint(CDC* dc)
{
    const int row = StripRow();
    const int bay = InputBayDetailPath();
    const int upper = StripStore::Integer(enInputBayStripArea, row, kSendChannelUpper);
    const int lower = StripStore::Integer(enInputBayStripArea, row, kSendChannelLower);
    const int page = StripStore::Integer(enInputBayDetailArea, bay, kCurrentSendPage);
    const int bucket = StripStore::Integer(enInputBayDetailArea, bay, kCurrentBucketSendPair);
    const int busType = StripStore::Integer(enInputBayDetailArea, bay, kDetailSendBusType);
    const bool selected = StripSelected();
    DrawBackGround(dc, selected ? ByStereoState(431, 448, 459) : ByStereoState(373, 470, 481));
    if (dc)
    {
        if (selected)
            dc->SetTextColour(188, 185, 184, 255);
        else
            dc->SetTextColour(127, 127, 127, 255);
    }
    if (busType == 2 && upper == -1 && lower == -1)
        HideAllRows();
    else if (busType == 2)
        PaintPresetDisplay(dc);
    else
        PaintPageDisplay(dc, page, bucket);
    return CGenericSection::OnPaint(dc);
}

void CChannelVisualSendsSection::PaintPageDisplay(CDC* dc, int pageNumber, int bucket)
{
    const SSendPage& page = SendPage(pageNumber);
    const bool busPage = pageNumber == 0 || pageNumber == 1 || pageNumber == 4 || pageNumber == 5;
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    ShowControls({4123, 4124}, true);
    for (int k = 0; k < 8; ++k)
        for (int id : {4000 + k, 6050 + k, 6058 + k})
            ShowControl(id, true);
    ShowControl(4032, false);
    const int channel = GetChannelNumber();
    // Mode and pair state carry over from row to row.
    int mode = -1, paired = -1;
    for (int k = 0; k < 8; ++k)
    {
        const int bus = page.firstBus + k;
        if (pageNumber == 0 || pageNumber == 1)
        {
            mode = StripStore::Integer(enVirtualSubMixes, bus, kSubMode, mode);
            paired = StripStore::Switch(enVirtualSubMixes, bus, kBusPairing, paired);
        }
        else if (pageNumber == 4 || pageNumber == 5)
        {
            mode = 0;
            paired = StripStore::Switch(enVirtualMainOuts, bus, kBusPairing, paired);
        }
        if (busPage)
            for (int id : {6050 + k, 6058 + k})
                Bind(GetDynamicResource(id), -1, page.on + k);
        CRotaryPot* bar = dynamic_cast<CRotaryPot*>(GetDynamicResource(4000 + k));
        if (bar)
            bar->m_nParameter = paired != 0 && k % 2 == 0 ? page.pan + k / 2 : page.level + k;
        if (k == bucket && paired != 0 && busPage && mode == 0)
            if (CWnd* altSolo = GetDynamicResource(4032))
            {
                altSolo->SetVisible(true);
                Bind(altSolo, -1, page.altSoloBase + k / 2);
            }
        if (bar == nullptr)
            continue;
        const bool bucketRow = k == bucket || k == bucket + 1;
        if (bucketRow)
        {
            CButton* control = dynamic_cast<CButton*>(GetDynamicResource(k % 2 == 0 ? 4123 : 4124));
            if (control)
                control->SetWindowPos(bar->GetWindowRect().TopLeft());
            bar->m_bShowValueText = control && control->GetButtonState() == CButton::enButtonDown;
        }
        const int preFade = StripStore::Switch(enVirtualMicInputs, channel, page.preFade + k);
        const int on = StripStore::Switch(enVirtualMicInputs, channel, page.on + k);
        bar->m_bDimmed = on == 0;
        if (dc)
            dc->SetTextColour(127, 127, 127, 255);
        ShowControl(6050 + k, false);
        ShowControl(6058 + k, false);
        if (mode == 1 || mode == 2)
        {
            bar->m_bDimmed = false;
            bar->m_nBarImageID = kGroupFiller;
            ShowControl(mode == 1 ? 6050 + k : 6058 + k, true);
        }
        else if (mode == 0)
        {
            const int base = paired != 0 && k % 2 == 0 ? kPanImages : preFade ? kBarImages : kRampImages;
            bar->m_nBarImageID = base + (bucketRow ? k / 2 : kGrey);
        }
        if (dc == nullptr)
            continue;
        if (bucketRow)
            dc->SetTextColour(kGroupText[k / 2][0], kGroupText[k / 2][1], kGroupText[k / 2][2], kGroupText[k / 2][3]);
        if (pool)
            dc->SetFont(pool->GetTinyPointFont());
        CStdStr<char> number;
        number.Format("%d", page.firstRowNumber + k);
        dc->DrawStringCentredAtPoint(number, CPoint(m_rcWindow.left + 11, bar->GetWindowRect().top + 11), false);
    }
    if (dc && *page.title)
    {
        if (pool)
            dc->SetFont(pool->GetButtonFont());
        dc->SetTextColour(127, 127, 127, 255);
        dc->DrawStringCentredAtPoint(page.title, CPoint(m_rcWindow.left + m_rcWindow.Width() / 2, m_rcWindow.top + 15),
                                     false);
    }
}

void CChannelVisualSendsSection::PaintPresetDisplay(CDC* dc)
{
    HideAllRows();
    const int row = StripRow();
    const int channel = GetChannelNumber();
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    struct SPresetRow
    {
        int sendParameter, modeParameter;
        long label, bar, firstOn, secondOn, control;
    };
    const SPresetRow rows[2] = {{kPresetSendUpper, kPresetSendUpperMode, 4000, 4001, 6051, 6059, 4123},
                                {kPresetSendLower, kPresetSendLowerMode, 4002, 4003, 6053, 6061, 4124}};
    for (const SPresetRow& r : rows)
    {
        const int ch = StripStore::Integer(enInputBayStripArea, row, r.sendParameter, -1);
        const int kind = StripStore::Integer(enInputBayStripArea, row, r.modeParameter, -1);
        if (ch == -1 || kind == -1)
            continue;
        int mode = -1;
        int paired = 0;
        if (kind == 0)
        {
            mode = StripStore::Integer(enVirtualSubMixes, ch, kSubMode, -1);
            paired = StripStore::Switch(enVirtualSubMixes, ch, kBusPairing);
        }
        else
            paired = StripStore::Switch(enVirtualMainOuts, ch, kBusPairing);
        CRotaryPot* label = dynamic_cast<CRotaryPot*>(GetDynamicResource(r.label));
        if (dc && label && label->m_bBarMode)
        {
            CStdStr<char> text;
            text.Format(kind == 0 ? "Aux Send %d" : "Matrix %d", ch + 1);
            if (pool)
                dc->SetFont(pool->GetButtonFont());
            dc->DrawStringCentredAtPoint(
                text, CPoint(m_rcWindow.left + m_rcWindow.Width() / 2, label->GetWindowRect().top + 12), false);
        }
        CRotaryPot* bar = dynamic_cast<CRotaryPot*>(GetDynamicResource(r.bar));
        if (bar == nullptr)
            continue;
        bar->SetVisible(true);
        if (mode == 1 || mode == 2)
        {
            bar->m_bDimmed = false;
            bar->m_nBarImageID = kGroupFiller;
            const long shown = mode == 2 ? r.secondOn : r.firstOn;
            const long hidden = mode == 2 ? r.firstOn : r.secondOn;
            if (CButton* on = dynamic_cast<CButton*>(GetDynamicResource(shown)))
            {
                on->m_nParameter = 244 + ch;  // enSubMixSendEnableIn1 + send
                on->SetVisible(true);
            }
            ShowControl(hidden, false);
            continue;
        }
        const SSendPage& bases = mode == 0 ? kPages[0] : kPages[4];
        bar->m_bDimmed = StripStore::Switch(enVirtualMicInputs, channel, bases.on + ch) == 0;
        if (CWnd* control = GetDynamicResource(r.control))
        {
            control->SetVisible(true);
            control->SetWindowPos(bar->GetWindowRect().TopLeft());
        }
        const int group = (ch % 8) / 2;
        if (paired != 0 && ch % 2 == 0)
        {
            bar->m_nParameter = bases.pan + ch / 2;
            bar->m_nBarImageID = kPanImages + group;
        }
        else
        {
            bar->m_nParameter = bases.level + ch;
            const int preFade = StripStore::Switch(enVirtualMicInputs, channel, bases.preFade + ch, -1);
            bar->m_nBarImageID = (preFade != 0 ? kBarImages : kRampImages) + group;
        }
    }
    if (dc)
    {
        if (pool)
            dc->SetFont(pool->GetButtonFont());
        dc->SetTextColour(255, 255, 255, 255);
        dc->DrawStringCentredAtPoint("Preset", CPoint(m_rcWindow.left + m_rcWindow.Width() / 2, m_rcWindow.top + 15),
                                     false);
    }
}
