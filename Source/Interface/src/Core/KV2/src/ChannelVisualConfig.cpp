#include "ChannelVisualConfig.h"

#include "BitmapButton.h"
#include "ControlBinding.h"
#include "ControlLaws.h"
#include "DC.h"
#include "GlobalResourcePool.h"
#include "LayoutTableBuilder.h"
#include "MainWindowNotifications.h"

#include <cmath>
#include <cstdlib>

namespace
{
// Input channel parameters (path type 1).
constexpr int kChannelColour = 15;             // integer
constexpr int kChannelSource = 16;             // integer routing word; 17 the sound-check source
constexpr int kInputDelay = 3;                 // rotary: 0..1 is 0..50 ms
constexpr int kSoundCheckEnableMask = 572;     // switch
constexpr int kDirectOut = 0;                  // routing parameter of the direct output
// Globals.
constexpr int kVirtualSoundCheckActive = 4;    // switch of path type 0
// The input bay's detail state (path type 17).
constexpr int kGainSwapState = 26;             // integer: 0 stepped gain, 1 gain trim, 2 delay

constexpr int kDelayStep = 0;  // notification argument of the spinner's down button
constexpr float kSpinnerStep = 0.0002f;

// The layout record of the delay spinner (control type 32) that the areas add for themselves.
const Layout::SLayoutRow kSpinnerRow =
    Layout::Row(CChannelVisualInputHeadDetailArea::kDelaySpinner, Layout::kSpinnerControl)
        .At(134, 567)
        .Flags(0x0)
        .Bind(-1, -1);
constexpr int kSpinnerParent = 162;
bool g_bSpinnerRecordAdded = false;

bool SoundCheckInUse(int channel)
{
    return StripStore::Switch(enGlobals, 0, kVirtualSoundCheckActive) != 0 &&
           StripStore::Switch(enVirtualMicInputs, channel, kSoundCheckEnableMask) != 0;
}

float DelaySeconds(float position) { return CControlLaws::KnobPosToInputDelay(position, false); }
}  // namespace

// ---- Detail areas -------------------------------------------------------------------------------

CChannelVisualInputHeadDetailArea::CChannelVisualInputHeadDetailArea(int sectionType, const char* objectName)
{
    SetPathTypeType(enVirtualMicInputs);
    SetSectionType(sectionType);
    SetBackGroundBitmapID(kBackground);
    SetObjectName(objectName);
}

CChannelVisualInputHeadDetailArea::~CChannelVisualInputHeadDetailArea() = default;

void CChannelVisualInputHeadDetailArea::OnInitDynamicResources()
{
    // Both areas build their spinner from this one record: a record more per area would give every
    // area one spinner per record.
    if (g_bSpinnerRecordAdded)
        return;
    GetGlobalResourceList()->push_back(Layout::MakeLayoutRecord(kSpinnerParent, kSpinnerRow));
    g_bSpinnerRecordAdded = true;
}

void CChannelVisualInputHeadDetailArea::OnPostCreate()
{
    AddWndDynamicResources(kSpinnerParent);
    AddWndDynamicResources(22);
    auto place = [this](CTextBox& box, const CRect& relative) {
        CRect rect = relative;
        rect.OffsetRect(m_rcWindow.left, m_rcWindow.top);
        box.CreateWindow(this, rect, CStdStr<char>("notherview"), 0);
        AddToMap(&box);
        box.InitialiseFonts();
        box.OnInitDynamicResources();
        box.CTextBox::OnPostCreate();
        box.CTextBox::OnInit();
    };
    place(m_DistanceBox, CRect(128, 625, 171, 642));
    place(m_DelayBox, CRect(128, 606, 171, 623));
    CGenericDetailArea::OnPostCreate();
}

void CChannelVisualInputHeadDetailArea::OnInit()
{
    AllocateRenderBuffer(kRenderDataBytes);
    for (CTextBox* box : {&m_DelayBox, &m_DistanceBox})
    {
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            box->SetFont(pool->GetDorvTextBoxFont());
        box->SetTextCentred(true);
        box->SetTransparent(false);
    }
}

void CChannelVisualInputHeadDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

void CChannelVisualInputHeadDetailArea::ForceControlAddresses()
{
    const int bay = InputBayDetailPath();
    if (CWnd* gainSwap = GetDynamicResource(2))
        gainSwap->SetChannelNumber(bay);
    for (int id : {4128, 4129, 4130, 4363, 4387})
        SetControlToBucketPartner<CBitmapButton>(id, bay, GetChannelNumber());
}

bool CChannelVisualInputHeadDetailArea::SoundCheckSource() const { return SoundCheckInUse(GetChannelNumber()); }

CStdStr<char> CChannelVisualInputHeadDetailArea::DelayMillisecondsText(float position)
{
    CStdStr<char> text;
    text.Format("%.2f", static_cast<double>(1000.0f * DelaySeconds(position)));
    return text;
}

CStdStr<char> CChannelVisualInputHeadDetailArea::DelayMetresText(float position)
{
    CStdStr<char> text;
    text.Format("%.2f", static_cast<double>(static_cast<float>(DelaySeconds(position) * kSpeedOfSound)));
    return text;
}

void CChannelVisualInputHeadDetailArea::WriteDelayMilliseconds(double milliseconds)
{
    // A typed "nan" or "inf" is no delay: the stored one stays.
    if (!std::isfinite(milliseconds))
        return;
    milliseconds = std::min(milliseconds, kMaxDelayMs);
    const float position = milliseconds < 0.0 ? 0.0f : static_cast<float>(milliseconds) / 50.0f;
    StripStore::WriteRotary(enVirtualMicInputs, GetChannelNumber(), kInputDelay, position);
}

void CChannelVisualInputHeadDetailArea::OnEnterClosedTextBox(int)
{
    WriteDelayMilliseconds(std::atof(m_DelayBox.GetWindowText().c_str()));
}

void CChannelVisualInputHeadDetailArea::OnEnterClosedTextBoxDistance(int)
{
    WriteDelayMilliseconds(std::atof(m_DistanceBox.GetWindowText().c_str()) / kSpeedOfSound * 1000.0);
}

void CChannelVisualInputHeadDetailArea::OnNMDeltaPos(int delta, int)
{
    float position = StripStore::Rotary(enVirtualMicInputs, GetChannelNumber(), kInputDelay);
    position += delta > kDelayStep ? kSpinnerStep : -kSpinnerStep;
    position = std::min(std::max(position, 0.0f), 1.0f);
    StripStore::WriteRotary(enVirtualMicInputs, GetChannelNumber(), kInputDelay, position);
}

void CChannelVisualInputHeadDetailArea::OnClickedRepatch(CPoint const&, int)
{
    NotifyMainWindowShowOption(kPatchingPageOption);
}

bool CChannelVisualInputHeadDetailArea::OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d)
{
    const long id = child ? child->GetResourceID() : -1;
    if (code == enNotifyValueChanged && id == kDelaySpinner)
        OnNMDeltaPos(static_cast<int>(a), 0);
    else if (code == enNotifyRelease && id == kRepatchButton)
        OnClickedRepatch(CPoint(static_cast<int>(a), static_cast<int>(b)), 0);
    else if (code == 13 || code == 16)  // entry ended with Return or Tab
    {
        if (child == &m_DelayBox)
            OnEnterClosedTextBox(0);
        else if (child == &m_DistanceBox)
            OnEnterClosedTextBoxDistance(0);
    }
    CGenericDetailArea::OnNotifyParent(child, code, a, b, c, d);
    return true;
}

bool CChannelVisualInputHeadDetailArea::OnUpdateControlWithGlobalData()
{
    const int channel = GetChannelNumber();
    AdjustPathNameFontAndColour(enPPCIntegerMessage, enVirtualMicInputs, kChannelColour);
    const int source = kChannelSource + (SoundCheckSource() ? 1 : 0);
    UpdateComboWithDestinations(this, kDirectOutList, kDirectOutText, enVirtualMicInputs, channel, kDirectOut, false);
    UpdateTextBoxWithSource(this, kSourceNameBox, enVirtualMicInputs, channel, source, false);
    return CWnd::OnUpdateControlWithGlobalData();
}

void CChannelVisualInputHeadDetailArea::DrawHeadAmplifierImage(CDC* dc, int image)
{
    if (dc)
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            dc->Blit(pool->GetImageFromID(image), m_rcWindow.left + 124, m_rcWindow.top + 434);
}

void CChannelVisualInputHeadDetailArea::SetTenStepFormat(bool tenStep)
{
    if (CBitmapButton* touch = dynamic_cast<CBitmapButton*>(GetDynamicResource(4363)))
        touch->m_bSteppedFormat = tenStep;
}

bool CChannelVisualInputHeadDetailArea::OnPaint(CDC* dc)
{
    DrawBackGround(dc, kBackground);
    m_nGraphSelected = 1;
    m_rcGraph = CRect(7, 571, 120, 642);
    DrawFiltersGraph(dc);
    const int channel = GetChannelNumber();
    const int gainSwap = StripStore::Integer(enInputBayDetailArea, InputBayDetailPath(), kGainSwapState);
    ShowControl(4363, gainSwap == 0);
    ShowControl(4387, gainSwap == 1 || gainSwap == 2);
    const float delay = StripStore::Rotary(enVirtualMicInputs, channel, kInputDelay);
    if (dc)
    {
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            dc->SetFont(pool->GetDorvTextBoxFont());
        dc->SetTextColour(255, 255, 255, 255);
    }
    // While the user types into a box it keeps the typed text.
    if (!m_DelayBox.GotFocus())
        m_DelayBox.SetWindowText(DelayMillisecondsText(delay));
    if (!m_DistanceBox.GotFocus())
        m_DistanceBox.SetWindowText(DelayMetresText(delay));
    const int soundCheck = SoundCheckSource() ? 1 : 0;
    SetBoundParameter(GetDynamicResource(7933), 103 + 3 * soundCheck);  // enMicSplitHPFIn / enTapeReturnHPFIn
    SetBoundParameter(GetDynamicResource(7934), 104 + 3 * soundCheck);  // ... RemoteLEDInterogate
    for (int id : {7926, 5548, 5547})
        SetBoundParameter(GetDynamicResource(id), soundCheck);  // enMicSplitStepGain / enTapeReturnStepGain
    ShowControls({7929, 7930, 7931, 7932, 7933, 7934, 7926, 5548, 7904, 7888, 5546, 7905, 7889}, false);
    const int source = kChannelSource + soundCheck;
    ShowHeadAmplifier(dc, GetSourceType(enVirtualMicInputs, channel, source), source);
    return CGenericDetailArea::OnPaint(dc);
}

CChannelVisualConfigDetailArea::CChannelVisualConfigDetailArea()
    : CChannelVisualInputHeadDetailArea(enConfigSection, "CChannelVisualConfigDetailArea")
{
}

bool CChannelVisualConfigDetailArea::_checkForSB71(enHeadEndSourceType kind, int parameter)
{
    return kind == enHeadEndMicSplit && GetCardOfSource(enVirtualMicInputs, GetChannelNumber(), parameter) == 7;
}

void CChannelVisualConfigDetailArea::ShowHeadAmplifier(CDC* dc, enHeadEndSourceType kind, int sourceParameter)
{
    const int channel = GetChannelNumber();
    switch (kind)
    {
    case enHeadEndStageBoxMic:
        ShowControls({5548}, true);
        ShowControls({7904}, false);
        SetTenStepFormat(false);
        ShowControls({7929, 7930, 7931, 7932, 7933, 7934}, false);
        DrawHeadAmplifierImage(dc, 917);
        break;
    case enHeadEndLineIO:
        if (GetIsSourceAESType(enVirtualMicInputs, channel, sourceParameter))
            DrawHeadAmplifierImage(dc, 916);
        else
        {
            ShowControls({7926}, true);
            DrawHeadAmplifierImage(dc, 918);
        }
        ShowControls({7888, 7929, 7930, 7934}, true);
        SetTenStepFormat(true);
        break;
    case enHeadEndMicSplit:
        ShowControls({5548, 7904}, true);
        SetTenStepFormat(false);
        ShowControls({7929, 7930, 7931, 7932, 7933, 7934}, !_checkForSB71(kind, sourceParameter));
        DrawHeadAmplifierImage(dc, 917);
        break;
    default:
        DrawHeadAmplifierImage(dc, 916);
        ShowControls({4363, 4387}, false);
        break;
    }
}

CChannelVisualDirectDetailArea::CChannelVisualDirectDetailArea()
    : CChannelVisualInputHeadDetailArea(enDirectOutSection, "CChannelVisualDirectDetailArea")
{
}

void CChannelVisualDirectDetailArea::ShowHeadAmplifier(CDC* dc, enHeadEndSourceType kind, int sourceParameter)
{
    switch (kind)
    {
    case enHeadEndStageBoxMic:
        ShowControls({5548}, true);
        ShowControls({7904, 7929, 7930, 7931, 7932, 7933, 7934}, false);
        DrawHeadAmplifierImage(dc, 917);
        break;
    case enHeadEndLineIO:
        if (GetIsSourceAESType(enVirtualMicInputs, GetChannelNumber(), sourceParameter))
            DrawHeadAmplifierImage(dc, 916);
        else
        {
            ShowControls({7926}, true);
            DrawHeadAmplifierImage(dc, 918);
        }
        ShowControls({7888, 7929, 7930, 7934}, true);
        break;
    case enHeadEndMicSplit:
        ShowControls({5548, 7904, 7929, 7930, 7931, 7932, 7933, 7934}, true);
        DrawHeadAmplifierImage(dc, 917);
        break;
    default: DrawHeadAmplifierImage(dc, 916); break;
    }
}

// ---- Sections -----------------------------------------------------------------------------------

CChannelVisualConfigSection::CChannelVisualConfigSection()
{
    SetSectionType(enConfigSection);
    SetPathTypeType(enVirtualMicInputs);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CChannelVisualConfigSection");
}

void CChannelVisualConfigSection::OnPostCreate()
{
    for (int parent : {134, 262, 263, 264})
        AddWndDynamicResources(parent);
}

void CChannelVisualConfigSection::SetAllNotVisible()
{
    ShowControls({4120, 7924, 7927, 7925, 5546, 7910, 7911, 7912, 7913, 5558, 7918, 7919, 5547, 5548, 7926, 7914,
                   7915, 7916, 7917, 7920, 7921, 7922, 7923, 7900, 7901, 7902, 7903, 7906, 7907, 7908, 7928}, false);
}

void CChannelVisualConfigSection::ShowSteppedGain(enHeadEndSourceType kind)
{
    SetAllNotVisible();
    const int soundCheck = SoundCheckInUse(GetChannelNumber()) ? 1 : 0;
    for (int id : {7926, 5548, 5547})
        SetBoundParameter(GetDynamicResource(id), soundCheck);
    SetBoundParameter(GetDynamicResource(7925), 102 + 3 * soundCheck);  // phantom power of the source in use
    CBitmapButton* touch = dynamic_cast<CBitmapButton*>(GetDynamicResource(4120));
    if (kind == enHeadEndMicSplit || kind == enHeadEndStageBoxMic)
    {
        ShowControls({4120}, true);
        if (touch)
            touch->m_bSteppedFormat = false;
        ShowControls({7925, 5547, 5548, 7914, 7915, 7916, 7917, 7900, 7901}, true);
    }
    else if (kind == enHeadEndLineIO)
    {
        if (!GetIsSourceAESType(enVirtualMicInputs, GetChannelNumber(), 16 + soundCheck))
        {
            ShowControls({4120}, true);
            if (touch)
                touch->m_bSteppedFormat = true;
            ShowControls({7925, 5547, 7926, 7920, 7921, 7922, 7923}, true);
        }
        ShowControls({7906, 7907}, true);
        ShowControls({7908}, false);
    }
}

void CChannelVisualConfigSection::ShowGainTrim()
{
    SetAllNotVisible();
    ShowControls({4120, 7924, 5546, 7910, 7911, 7912, 7913, 7902, 7903}, true);
}

void CChannelVisualConfigSection::ShowInputDelay()
{
    SetAllNotVisible();
    ShowControls({4120, 5558, 7928}, true);
    SetControlToPointerBase<CRotaryPot>(5558, 7649);
    ShowControls({7918, 7919, 7927}, true);
}

bool CChannelVisualConfigSection::OnUpdateControlWithGlobalData()
{
    const int channel = GetChannelNumber();
    const int gainSwap = StripStore::Integer(enInputBayDetailArea, InputBayDetailPath(), kGainSwapState);
    const int soundCheck = SoundCheckInUse(channel) ? 1 : 0;
    const int source = kChannelSource + soundCheck;
    switch (gainSwap)
    {
    case 0: ShowSteppedGain(GetSourceType(enVirtualMicInputs, channel, source)); break;
    case 1: ShowGainTrim(); break;
    case 2: ShowInputDelay(); break;
    default: break;
    }
    if ((gainSwap == 1 || gainSwap == 2) && !GetIsSourceAESType(enVirtualMicInputs, channel, source) &&
        GetSourceType(enVirtualMicInputs, channel, source) != enHeadEndNone)
        ShowControl(7925, true);
    if (CButton* touch = dynamic_cast<CButton*>(GetDynamicResource(4120)))
    {
        touch->SetPath(StripRow());
        touch->m_RotaryPartner.m_nPath = channel;
        // The touch shows the knob of the view: gain trim, stepped gain of the source in use, delay.
        if (gainSwap == 0)
            touch->m_RotaryPartner.m_nParameter = 2;
        else if (gainSwap == 1)
            touch->m_RotaryPartner.m_nParameter = soundCheck;
        else if (gainSwap == 2)
            touch->m_RotaryPartner.m_nParameter = kInputDelay;
    }
    CTextBox* name = dynamic_cast<CTextBox*>(GetDynamicResource(109));
    CTextBox* number = dynamic_cast<CTextBox*>(GetDynamicResource(110));
    if (name && number && channel != -1)
    {
        const unsigned long colour = static_cast<uint32_t>(StripStore::Integer(enVirtualMicInputs, channel, kChannelColour));
        name->SetBackGroundColour(colour);
        number->SetBackGroundColour(colour);
    }
    UpdateStereoChannelStatus(enVirtualMicInputs, 1, false);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CChannelVisualConfigSection::OnPaint(CDC* dc)
{
    DrawBackGround(dc, StripSelected() ? ByStereoState(424, 441, 452) : ByStereoState(366, 463, 474));
    return CGenericSection::OnPaint(dc);
}

CChannelVisualDirectSection::CChannelVisualDirectSection()
{
    SetSectionType(enDirectOutSection);
    SetBackGroundBitmapID(kBackground);
    SetPathTypeType(enVirtualMicInputs);
}

bool CChannelVisualDirectSection::OnUpdateControlWithGlobalData()
{
    UpdateStereoChannelStatus(enVirtualMicInputs, 1, false);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CChannelVisualDirectSection::OnPaint(CDC* dc)
{
    DrawBackGround(dc, StripSelected() ? ByStereoState(425, 442, 453) : ByStereoState(367, 464, 475));
    return CGenericSection::OnPaint(dc);
}
