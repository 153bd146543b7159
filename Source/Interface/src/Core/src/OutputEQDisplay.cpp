// The band selector of the six-band output EQ that the sub-mix, masters and main-output EQ areas
// draw: four band slots stacked on the left of the area, each with its band's picture, label,
// colour chit, knobs and mode button. The band context (1-6) names the selected band and fixes the
// window of four visible bands. Nothing here computes a response: the pictures are chosen by band,
// shape and selection.

#include "ControlBinding.h"
#include "DC.h"
#include "GenericDetailArea.h"
#include "GlobalResourcePool.h"

#include <algorithm>
#include <string>

namespace
{
// Control ids of slot s (1-4).
constexpr int kGainKnob = 5578;       // + s
constexpr int kFrequencyKnob = 5582;  // + s
constexpr int kWidthKnob = 5586;      // + s
constexpr int kModeButton = 5590;     // + s
constexpr int kAssignGEQButton = 5595;
constexpr int kGEQPicture = 5596;
constexpr int kContextUp = 5597;
constexpr int kContextDown = 5598;
constexpr int kFirstGEQControl = 3000;
constexpr int kLastGEQControl = 3048;

constexpr int kFlatPointers = 10630;
constexpr int kWhitePointers = 7378;

constexpr int kSlotTop[5] = {149, 149, 289, 429, 569};     // by slot 1-4 (0: as slot 1)
constexpr int kLabelTop[5] = {164, 164, 304, 445, 584};
constexpr int kChitTop[5] = {168, 168, 308, 448, 588};

// The window of a band context: the bands of slots 1-4 (top to bottom) and the selected slot.
struct SContextWindow
{
    int bands[4];
    int selectedSlot;
};
bool ContextWindow(int context, SContextWindow& window)
{
    static const SContextWindow windows[6] = {
        {{4, 3, 2, 1}, 4}, {{5, 4, 3, 2}, 4}, {{5, 4, 3, 2}, 3},
        {{5, 4, 3, 2}, 2}, {{5, 4, 3, 2}, 1}, {{6, 5, 4, 3}, 1},
    };
    if (context < 1 || context > 6)
        return false;
    window = windows[context - 1];
    return true;
}

enum enBandPicture
{
    kNoPicture = -1,
    kBell,
    kWarm,
    kHiPass6dB,
    kHiPass12dB,
    kHiPass24dB,
    kSoft,
    kLoPass6dB,
    kLoPass12dB,
};

// Off and on image ids of each picture, for sub-mixes (path type 3) and for masters and main
// outputs (path types 4 and 5).
const int kSubMixPictures[8][2] = {{1291, 1299}, {1298, 1307}, {1294, 1302}, {1292, 1300},
                                   {1293, 1301}, {1297, 1306}, {1296, 1305}, {1295, 1303}};
const int kOutputPictures[8][2] = {{1376, 1379}, {1378, 1387}, {1391, 1382}, {1389, 1380},
                                   {1390, 1381}, {1377, 1386}, {1394, 1385}, {1392, 1383}};

// The picture of a band and shape, and which knobs do not apply to it.
struct SBandShape
{
    enBandPicture picture;
    bool hideMode, hideGain, hideWidth;
};
SBandShape BandShape(int band, int shape)
{
    if (band != 1 && band != 2 && band != 6)
        return {kBell, true, false, false};
    if (shape == 0)
        return {kBell, false, false, false};
    if (band == 1)
    {
        switch (shape)
        {
        case 1: return {kWarm, false, false, true};
        case 2: return {kHiPass6dB, false, true, true};
        case 3: return {kHiPass12dB, false, true, true};
        default: break;
        }
    }
    else if (band == 2)
    {
        if (shape == 1)
            return {kHiPass24dB, false, true, true};
    }
    else
    {
        switch (shape)
        {
        case 1: return {kSoft, false, false, true};
        case 2: return {kLoPass6dB, false, true, true};
        case 3: return {kLoPass12dB, false, true, true};
        default: break;
        }
    }
    return {kNoPicture, false, false, false};
}

// Label colours: the other bands, the selected band.
void LabelColour(int pathType, bool selected, unsigned char (&rgba)[4])
{
    unsigned char other[4] = {218, 215, 201, 255}, chosen[4] = {218, 215, 201, 255};
    if (pathType == enVirtualSubMixes)
    {
        const unsigned char o[4] = {255, 255, 255, 255}, c[4] = {119, 173, 120, 255};
        std::copy(o, o + 4, other);
        std::copy(c, c + 4, chosen);
    }
    else if (pathType == enVirtualMasters || pathType == enVirtualMainOuts)
    {
        const unsigned char o[4] = {144, 144, 144, 255}, c[4] = {93, 93, 93, 255};
        std::copy(o, o + 4, other);
        std::copy(c, c + 4, chosen);
    }
    const unsigned char* from = selected ? chosen : other;
    std::copy(from, from + 4, rgba);
}

bool IsOutputEQPathType(int pathType)
{
    return pathType == enVirtualSubMixes || pathType == enVirtualMasters || pathType == enVirtualMainOuts;
}
}  // namespace

void CGenericDetailArea::DrawSlotBitmaps(CDC* dc, int offImage, int onImage, bool on, int x, int y)
{
    if (dc == nullptr)
        return;
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        dc->Blit(pool->GetImageFromID(on ? onImage : offImage), x, y);
}

void CGenericDetailArea::SetSlotToBand(CDC* dc, int slot, int band, int shape, bool selected)
{
    const int pathType = GetPathType();
    if (!IsOutputEQPathType(pathType))
        return;
    const int y = m_rcWindow.top + kSlotTop[(slot >= 1 && slot <= 4) ? slot : 0];
    if (selected)
    {
        SetControlToPointerBase<CRotaryPot>(kFrequencyKnob + slot, kWhitePointers);
        SetControlToPointerBase<CRotaryPot>(kGainKnob + slot, kWhitePointers);
        SetControlToPointerBase<CRotaryPot>(kWidthKnob + slot, kWhitePointers);
    }
    const SBandShape look = BandShape(band, shape);
    if (look.picture == kNoPicture)
        return;
    const int(*pictures)[2] = pathType == enVirtualSubMixes ? kSubMixPictures : kOutputPictures;
    DrawSlotBitmaps(dc, pictures[look.picture][0], pictures[look.picture][1], selected, m_rcWindow.left, y);
    if (look.hideMode)
        ShowControl(kModeButton + slot, false);
    if (look.hideWidth)
        ShowControl(kWidthKnob + slot, false);
    if (look.hideGain)
        ShowControl(kGainKnob + slot, false);
}

void CGenericDetailArea::DrawSixBandOutputEQ(CDC* dc, int context, int shapeBand1, int shapeBand2, int shapeBand6,
                                             int trackX, int trackY)
{
    ShowPEQControls(true);
    int freeGEQ = -1;
    ShowControl(kAssignGEQButton, CanEQBeAssigned(freeGEQ));
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    const int pathType = GetPathType();
    unsigned char colour[4];
    LabelColour(pathType, false, colour);
    if (dc)
    {
        if (pool)
            dc->SetFont(pool->GetButtonFont());
        dc->SetTextColour(colour[0], colour[1], colour[2], colour[3]);
    }
    SContextWindow window;
    if (!ContextWindow(context, window))
        return;
    auto shapeOf = [&](int band) {
        return band == 1 ? shapeBand1 : band == 2 ? shapeBand2 : band == 6 ? shapeBand6 : -1;
    };
    auto track = [&](int image) {
        if (dc && pool)
            dc->AlphaBlend(pool->GetImageFromID(image), trackX, trackY);
    };
    if (context == 1)
    {
        SetSlotToBand(dc, 1, 4, -1, false);
        SetSlotToBand(dc, 2, 3, -1, false);
        SetSlotToBand(dc, 3, 2, shapeBand2, false);
        track(1178);
        if (shapeBand2 == 1)
        {
            // Band 2 as a 24 dB high-pass takes band 1's place: slot 4 shows the empty band.
            ShowControl(kGainKnob + 4, false);
            ShowControl(kWidthKnob + 4, false);
            ShowControl(kFrequencyKnob + 4, false);
            ShowControl(kModeButton + 4, false);
            const int empty = pathType == enVirtualSubMixes ? 1308 : (pathType == enVirtualMasters || pathType == enVirtualMainOuts) ? 1388 : 1169;
            if (dc && pool)
                dc->Blit(pool->GetImageFromID(empty), m_rcWindow.left, m_rcWindow.top + kSlotTop[4]);
        }
        else
            SetSlotToBand(dc, 4, 1, shapeBand1, true);
    }
    else if (context == 6)
    {
        track(1176);
        SetSlotToBand(dc, 1, 6, shapeBand6, true);
        SetSlotToBand(dc, 2, 5, -1, false);
        SetSlotToBand(dc, 3, 4, -1, false);
        SetSlotToBand(dc, 4, 3, -1, false);
    }
    else
    {
        for (int slot = 1; slot <= 4; ++slot)
            SetSlotToBand(dc, slot, window.bands[slot - 1], shapeOf(window.bands[slot - 1]), slot == window.selectedSlot);
        track(1177);
    }
    if (dc == nullptr)
        return;
    // Labels and chits: the other bands top to bottom, then the selected band in its own colour.
    auto label = [&](int slot) {
        const int band = window.bands[slot - 1];
        dc->DrawStringAtPoint("band " + std::to_string(band),
                              CPoint(m_rcWindow.left + 123, m_rcWindow.top + kLabelTop[slot]));
        if (pool)
            dc->Blit(pool->GetImageFromID(1169 + band), m_rcWindow.left + 124, m_rcWindow.top + kChitTop[slot]);
    };
    for (int slot = 1; slot <= 4; ++slot)
        if (slot != window.selectedSlot)
            label(slot);
    LabelColour(pathType, true, colour);
    dc->SetTextColour(colour[0], colour[1], colour[2], colour[3]);
    label(window.selectedSlot);
}

void CGenericDetailArea::SetPEQControls(int context, int shapeBand1, int shapeBand2, int shapeBand6)
{
    SContextWindow window;
    if (!ContextWindow(context, window))
        return;
    for (int slot = 1; slot <= 4; ++slot)
    {
        const int band = window.bands[slot - 1];
        const int shape = band == 1 ? shapeBand1 : band == 2 ? shapeBand2 : band == 6 ? shapeBand6 : -1;
        SetSlotParamToBand(slot, band, shape, slot == window.selectedSlot);
    }
}

// The sub-mix form: the slot's knobs take the band's gain, frequency and width (rotaries 18-23,
// 24-29, 30-35) and bands 1, 2 and 6 their mode switch (56, 57, 58).
void CGenericDetailArea::SetSlotParamToBand(int slot, int band, int, bool)
{
    auto bind = [this](int id, int pathType, int parameter) { SetBoundParameter(GetDynamicResource(id), parameter, pathType); };
    bind(kGainKnob + slot, enVirtualSubMixes, band + 17);
    bind(kFrequencyKnob + slot, enVirtualSubMixes, band + 23);
    bind(kWidthKnob + slot, enVirtualSubMixes, band + 29);
    const int mode = band == 1 ? 56 : band == 2 ? 57 : band == 6 ? 58 : -1;
    if (mode == -1)
        return;
    SetBoundParameter(GetDynamicResource(kModeButton + slot), mode, enVirtualSubMixes);
}

void CGenericDetailArea::ShowPEQControls(bool show)
{
    for (int slot = 1; slot <= 4; ++slot)
    {
        ShowControl(kModeButton + slot, show);
        ShowControl(kFrequencyKnob + slot, show);
        ShowControl(kGainKnob + slot, show);
        ShowControl(kWidthKnob + slot, show);
    }
    for (int slot = 1; slot <= 4; ++slot)
    {
        SetControlToPointerBase<CRotaryPot>(kGainKnob + slot, kFlatPointers);
        SetControlToPointerBase<CRotaryPot>(kFrequencyKnob + slot, kFlatPointers);
        SetControlToPointerBase<CRotaryPot>(kWidthKnob + slot, kFlatPointers);
    }
    ShowControl(kGEQPicture, !show);
    ShowControl(kContextUp, show);
    ShowControl(kContextDown, show);
    for (int id = kFirstGEQControl; id <= kLastGEQControl; ++id)
        ShowControl(id, !show);
}

void CGenericDetailArea::HandleOutputEQBandSelectFromMouse(CPoint const& point)
{
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    const CRect bounds = pool ? pool->GetImageBounds(1291) : CRect(0, 0, 0, 0);
    const int bay = GUIAddressingBay();
    const int context = StripStore::Integer(enVX4InputBayDetailArea, bay, 7, 0);  // enPEQContext
    for (int row = 1; row <= 4; ++row)
    {
        CRect hit = bounds;
        hit.MoveToXY(m_rcWindow.left, m_rcWindow.top + kSlotTop[row]);
        if (!hit.PtInRect(point))
            continue;
        const int lowest = context == 1 ? 1 : (context >= 2 && context <= 5) ? 2 : context == 6 ? 3 : 0;
        StripStore::WriteInteger(enVX4InputBayDetailArea, bay, 7, (4 - row) + lowest);
        StripStore::Press(enVX4InputBayDetailArea, bay, 70);  // enEQSectionPseudoTouch
        return;
    }
}
