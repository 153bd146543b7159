#include "GenericMiniEffectsContainer.h"

#include "DC.h"
#include "GlobalData.h"
#include "GlobalResourceDescriptor.h"
#include "ImageListDisplays.h"
#include "TextAndPictureControls.h"

#include <cmath>
#include <vector>

using ctlsupport::Notify;

namespace
{
std::vector<CGenericMiniEffectsContainer::MiniDialogControlsAdder>& Adders()
{
    static std::vector<CGenericMiniEffectsContainer::MiniDialogControlsAdder> adders;
    return adders;
}

const char* const* g_apszHRV6Names = nullptr;
int g_nHRV6Names = 0;

constexpr int kBlankThumbnail = 1694;
constexpr int kTapeSaturationFirstFrame = 3266;
constexpr int kAnalyserBackground = 3433;
constexpr int kAutomixerFirstThumbnail = 5326;

// Effect type -> mini-view group and thumbnail (type 24, 25 and 30 pictures vary, see below).
struct EffectThumbnail
{
    long group;
    int image;
};
const EffectThumbnail kEffects[33] = {
    {503, 1738},     {504, 1904}, {505, 1744}, {506, 1779}, {507, 1798},     {508, 1807}, {509, 1851},
    {501, 1865},     {510, 1878}, {-1, 1694},  {511, 1734}, {512, 1709},     {3000002, 2052}, {532, 1883},
    {533, 1886},     {535, 1889}, {537, 1892}, {539, 1895}, {3000006, 1953}, {3000008, 2007}, {543, 2184},
    {541, 2896},     {545, 2234}, {-1, 1694},  {547, 3266}, {549, 3311},     {551, 3801}, {553, 4367},
    {557, 3433},     {555, 5119}, {559, 5326}, {561, 5776}, {563, 5837}};
}  // namespace

const long CGenericMiniEffectsContainer::kGroups[33] = {
    500, 501, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 532, 533, 535, 537, 539,
    3000002, 3000008, 3000006, 545, 543, 547, 541, 549, 551, 553, 555, 557, 559, 561, 563, -1};

void CGenericMiniEffectsContainer::RegisterMiniDialogControls(MiniDialogControlsAdder adder)
{
    Adders().push_back(adder);
}

void CGenericMiniEffectsContainer::SetHRV6PresetNames(const char* const* names, int count)
{
    g_apszHRV6Names = names;
    g_nHRV6Names = count;
}

CGenericMiniEffectsContainer::CGenericMiniEffectsContainer() : CGenericMiniEffectsContainer(nullptr) {}

CGenericMiniEffectsContainer::CGenericMiniEffectsContainer(CWnd* parent) : CWnd(parent), m_tvLastFrame(WndNow())
{
    SetObjectName("CGenericMiniEffectsContainer");
}

long CGenericMiniEffectsContainer::GroupOf(int effectType)
{
    return effectType >= 0 && effectType < 33 ? kEffects[effectType].group : -1;
}

float CGenericMiniEffectsContainer::SlotRotary(int parameter) const
{
    float value = 0.f;
    if (m_pStore && m_nPath >= 0 && m_nPath <= 23)
        m_pStore->GetPPC(enPPCRotaryMessage, enVirtualInternalFX, m_nPath, parameter, value);
    return value;
}

int CGenericMiniEffectsContainer::BackgroundImageOf(int effectType) const
{
    if (effectType < 0 || effectType >= 33)
        return kBlankThumbnail;
    if (effectType == 24)
        return kTapeSaturationFirstFrame + m_nAnimationFrame;
    if (effectType == 25)
    {
        int on = 0;
        if (m_pStore)
            m_pStore->GetPPC(enPPCIntegerMessage, enVirtualMonitors, 0, 13, on);
        return on != 0 ? 3312 : 3311;
    }
    if (effectType == 30)
        return kAutomixerFirstThumbnail + (m_nPath >= 0 && m_nPath <= 23 ? m_nPath : 0);
    return kEffects[effectType].image;
}

void CGenericMiniEffectsContainer::OnInitDynamicResources()
{
    m_nEffectType = -1;
    for (MiniDialogControlsAdder adder : Adders())
        adder();
}

void CGenericMiniEffectsContainer::OnPostCreate()
{
    for (long group : kGroups)
        if (group != -1)
            AddWndDynamicResources(int(group));
}

bool CGenericMiniEffectsContainer::OnUpdateControlWithGlobalData()
{
    ShowResource(false, -1, -1);
    SetResourcePath(-1, -1, -1);
    if (m_nPath >= 0 && m_nPath <= 23 && m_pStore)
    {
        m_pStore->GetPPC(enPPCIntegerMessage, enVirtualInternalFX, m_nPath, 0, m_nEffectType);
        SetResourcePath(m_nPath, -1, -1);
    }
    const long group = GroupOf(m_nEffectType);
    if (group != -1)
    {
        ShowResource(true, -1, group);
        switch (m_nEffectType)
        {
        case 21: _DoSA22Metering(); break;
        case 22: _DoVariablePhaseStereoLinkLED(); break;
        case 27: _DoMultibandDistortionXoverMiniDisplays(); break;
        case 32: _DoHRV6PresetDisplay(); break;
        default: break;
        }
    }
    if (g_nGlobalGUIBayNumber == 1 && !m_bBay1Position)
    {
        OffsetWindowAndChildren(CPoint(-208, 0));
        m_bBay1Position = true;
    }
    else if (g_nGlobalGUIBayNumber == 0 && m_bBay1Position)
    {
        OffsetWindowAndChildren(CPoint(208, 0));
        m_bBay1Position = false;
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CGenericMiniEffectsContainer::OnPaint(CDC* dc)
{
    if (m_nEffectType == 24)
        _DoTapeSaturationAnimation(dc);
    else if (m_nEffectType == 28)
        _DoSpectrumAnalyserGraph(dc);
    else
        DrawBackGround(dc, BackgroundImageOf(m_nEffectType));
    return CWnd::OnPaint(dc);
}

void CGenericMiniEffectsContainer::_DoTapeSaturationAnimation(CDC* dc)
{
    const timeval now = WndNow();
    const double us = double(now.tv_sec - m_tvLastFrame.tv_sec) * 1000000.0 + double(now.tv_usec - m_tvLastFrame.tv_usec);
    if (us > 50000.0)
    {
        m_nAnimationFrame = m_nAnimationFrame >= 29 ? 0 : m_nAnimationFrame + 1;
        m_tvLastFrame = now;
    }
    DrawBackGround(dc, kTapeSaturationFirstFrame + m_nAnimationFrame);
}

void CGenericMiniEffectsContainer::_DoSpectrumAnalyserGraph(CDC* dc)
{
    DrawBackGround(dc, kAnalyserBackground);
    if (dc == nullptr)
        return;
    // The grid over the displayed range of the slot's sample rate; the response curve itself is
    // drawn from the analyser's unpacked and interpolated response data.
    const bool highRate = SlotRotary(21) >= 0.5f;
    const float lowest = 20.f, highest = highRate ? 48000.f : 24000.f;
    CRect graph = m_rcWindow;
    graph.left += 27;
    dc->RenderSpectrumAnalyzerGrid(graph, -100.f, 10.f, lowest, highest, false, false, true);
}

void CGenericMiniEffectsContainer::_DoSA22Metering()
{
    const bool peakHold = SlotRotary(3) >= 0.5f;
    const float compare = SlotRotary(5);
    const float resolution = SlotRotary(4);
    const float reference = SlotRotary(6);
    bool reset = false;
    if (reference != m_fPreviousReferenceLevel)
    {
        m_fPreviousReferenceLevel = reference;
        reset = true;
    }
    if (compare != m_fPreviousCompareMode)
    {
        m_fPreviousCompareMode = compare;
        reset = true;
    }
    m_fPreviousResolution = resolution;
    for (int i = 0; i < 10; ++i)
        for (long id : {60554L + i, 60586L + i})
        {
            auto* meter = dynamic_cast<CCustomMeter<UniformRescaler>*>(GetDynamicResource(id));
            if (meter == nullptr)
                continue;
            if (!peakHold)
                meter->m_bPeakDisplay = false;
            else
            {
                if (!meter->m_bPeakDisplay)
                    meter->ResetHeldPeak();
                meter->m_bPeakDisplay = true;
            }
            if (reset)
                meter->ResetHeldPeak();
            if (resolution >= 0.5f)
            {
                meter->m_dInputLow = 0.0;
                meter->m_dInputHigh = 255.0;
            }
            else
            {
                meter->m_dInputLow = 60.0;
                meter->m_dInputHigh = 120.0;
            }
            meter->SetVisible(true);
        }
}

void CGenericMiniEffectsContainer::_DoVariablePhaseStereoLinkLED()
{
    const int kParamsPerUnit = 10;
    for (int k = 0; k < 4; ++k)
        if (CWnd* led = GetDynamicResource(61490 + k))
            led->SetVisible(SlotRotary(8 + kParamsPerUnit * k) > 0.f);
}

void CGenericMiniEffectsContainer::_DoMultibandDistortionXoverMiniDisplays()
{
    const struct
    {
        long id;
        int parameter;
    } sprites[2] = {{63540, 2}, {63541, 3}};
    for (const auto& s : sprites)
        if (auto* sprite = dynamic_cast<NumberSprite*>(GetDynamicResource(s.id)))
        {
            sprite->SetValueRange(30.f, 9000.f);
            sprite->SetNumberOfDigits(4);
            sprite->SetSpriteValue(SlotRotary(s.parameter), 1);
        }
}

int CGenericMiniEffectsContainer::HRV6PresetIndex(float x)
{
    const float scaled = x * 49.f;
    if (!(scaled >= 0.f))
        return 0;
    return scaled < 48.f ? int(scaled) : 48;
}

CStdStr<char> CGenericMiniEffectsContainer::HRV6PresetText(int index)
{
    if (g_apszHRV6Names == nullptr || index < 0 || index >= g_nHRV6Names || g_apszHRV6Names[index] == nullptr)
        return CStdStr<char>();
    CStdStr<char> text(g_apszHRV6Names[index]);
    if (text.size() < 19)
        text.append(19 - text.size(), ' ');
    return text;
}

void CGenericMiniEffectsContainer::_DoHRV6PresetDisplay()
{
    if (CWnd* box = GetDynamicResource(66182))
        box->SetWindowText(HRV6PresetText(HRV6PresetIndex(SlotRotary(53))));
}

bool CGenericMiniEffectsContainer::OnLButtonDown(CPoint const& point)
{
    if (!CWnd::OnLButtonDown(point))
        return false;
    if (!m_rcWindow.PtInRect(point))
        return true;
    m_bPressed = true;
    Notify(this, enNotifyPress, point.x, point.y);
    return false;
}

bool CGenericMiniEffectsContainer::OnLButtonUp(CPoint const& point)
{
    if (!CWnd::OnLButtonUp(point))
        return false;
    if (!m_bPressed)
        return true;
    m_bPressed = false;
    Notify(this, enNotifyRelease, point.x, point.y);
    return false;
}

CWnd* GenericMiniEffectsContainerControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* container = new CGenericMiniEffectsContainer();
    container->SetParentID(parentID);
    const CPoint topLeft = record.GetTopLeft();
    const int upID = int(record.GetUpBitmapID());
    container->SetResourceID(record.GetResourceID());
    parent->AddDynamicResource(container);
    container->m_nUpBitmapID = upID;
    container->m_nPath = record.GetPath();
    CStdStr<char> none;
    parent->AddObjectSizeToImage(container, topLeft, upID, none, 0);
    parent->AddControlTabMap(container);
    return container;
}
