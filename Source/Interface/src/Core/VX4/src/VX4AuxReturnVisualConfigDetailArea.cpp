#include "VX4AuxReturnVisualConfig.h"

#include "BitmapButton.h"
#include "ControlBinding.h"
#include "ControlLaws.h"
#include "DC.h"
#include "GlobalResourcePool.h"
#include "LayoutTableBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
const Layout::SLayoutRow kSpinnerRow = Layout::Row(CVX4AuxReturnVisualConfigDetailArea::kDelaySpinner, Layout::kSpinnerControl)
                                           .At(134, 567)
                                           .Flags(0x0)
                                           .Bind(-1, -1);
constexpr float kSpinStep = 0.0002f;  // 0.01 ms

bool Addressable(int channel) { return channel >= 0 && channel < canMaxPaths[enVirtualAuxReturns]; }
}  // namespace

CVX4AuxReturnVisualConfigDetailArea::CVX4AuxReturnVisualConfigDetailArea()
{
    SetPathTypeType(enVirtualAuxReturns);
    SetSectionType(enAuxReturnConfigSection);
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CVX4AuxReturnVisualConfigDetailArea");
    for (CTextBox* box : {&m_DelayTextBox, &m_DistanceTextBox})
    {
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            box->SetFont(pool->GetDorvTextBoxFont());
        box->SetTextCentred(true);
        box->SetTransparent(false);
    }
}

void CVX4AuxReturnVisualConfigDetailArea::OnInitDynamicResources()
{
    static bool appended = false;  // main thread only
    if (appended)
        return;
    GetGlobalResourceList()->push_back(Layout::MakeLayoutRecord(kLayoutParent, kSpinnerRow));
    appended = true;
}

void CVX4AuxReturnVisualConfigDetailArea::OnPostCreate()
{
    AddWndDynamicResources(kLayoutParent);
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
    place(m_DistanceTextBox, CRect(128, 625, 171, 642));
    place(m_DelayTextBox, CRect(128, 606, 171, 623));
    CGenericDetailArea::OnPostCreate();
}

bool CVX4AuxReturnVisualConfigDetailArea::TapeSet() const
{
    return StripStore::Switch(enGlobals, 0, 4, 0) != 0 &&  // enVirtualSoundCheckActive
           Addressable(GetChannelNumber()) &&
           StripStore::Switch(enVirtualAuxReturns, GetChannelNumber(), 545, 0) != 0;  // enVirtualSoundCheckEnableMask
}

void CVX4AuxReturnVisualConfigDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

void CVX4AuxReturnVisualConfigDetailArea::ForceControlAddresses()
{
    using namespace VX4Frame;
    ForceAddresses(*this, {Plain(kOverviewButton), Plain(2), Touch(4363), Touch(4120)});
    if (CButton* pairing = dynamic_cast<CButton*>(GetDynamicResource(4204)))
    {
        pairing->SetVisible(true);
        if (GetChannelNumber() % 2 == 1)
            pairing->SetPath(GetChannelNumber() - 1);
    }
}

bool CVX4AuxReturnVisualConfigDetailArea::OnUpdateControlWithGlobalData()
{
    const int channel = GetChannelNumber();
    UpdateTextBoxWithSource(this, kSourceBox, enVirtualAuxReturns, channel, TapeSet() ? 3 : 2, false);
    CTextBox* name = dynamic_cast<CTextBox*>(GetDynamicResource(kPathNameBox));
    CTextBox* number = dynamic_cast<CTextBox*>(GetDynamicResource(kPathNumberBox));
    if (name && number && Addressable(channel))
    {
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            name->SetFont(pool->GetMediumPointFont());
        const unsigned long colour = static_cast<uint32_t>(StripStore::Integer(enVirtualAuxReturns, channel, 12, 0));
        name->SetBackGroundColour(colour);
        number->SetBackGroundColour(colour);
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CVX4AuxReturnVisualConfigDetailArea::_checkForSB71(enHeadEndSourceType kind, int sourceParameter) const
{
    return kind == enHeadEndMicSplit && GetCardOfSource(enVirtualAuxReturns, GetChannelNumber(), sourceParameter) == 7;
}

void CVX4AuxReturnVisualConfigDetailArea::ShowHeadAmplifier(CDC* dc, int sourceParameter)
{
    const int channel = GetChannelNumber();
    CBitmapButton* stepTouch = dynamic_cast<CBitmapButton*>(GetDynamicResource(4363));
    auto coarse = [&](bool on) {
        if (stepTouch)
            stepTouch->m_bSteppedFormat = on;
    };
    int panel = 916;
    const enHeadEndSourceType kind = GetSourceType(enVirtualAuxReturns, channel, sourceParameter);
    switch (kind)
    {
    case enHeadEndStageBoxMic:
        ShowControls({5548, 4363}, true);
        coarse(false);
        panel = 917;
        break;
    case enHeadEndLineIO:
        if (!GetIsSourceAESType(enVirtualAuxReturns, channel, sourceParameter))
        {
            ShowControl(7926, true);
            panel = 918;
        }
        ShowControls({7888, 7929, 7930, 7934, 4363}, true);
        coarse(true);
        break;
    case enHeadEndMicSplit:
        ShowControls({5548, 7904, 4363}, true);
        ShowControls({7929, 7930, 7931, 7932, 7933, 7934}, !_checkForSB71(kind, sourceParameter));
        coarse(false);
        panel = 917;
        break;
    default: ShowControls({4363, 4387}, false); break;
    }
    if (dc)
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            dc->Blit(pool->GetImageFromID(panel), m_rcWindow.left + 124, m_rcWindow.top + 434);
}

bool CVX4AuxReturnVisualConfigDetailArea::OnPaint(CDC* dc)
{
    if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
        return true;
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    if (dc && pool)
        dc->Blit(pool->GetImageFromID(kBackground), m_rcWindow.left, m_rcWindow.top);
    const int channel = GetChannelNumber();
    const float position = Addressable(channel) ? StripStore::Rotary(enVirtualAuxReturns, channel, kInputDelay, 0.0f) : 0.0f;
    const float seconds = CControlLaws::KnobPosToInputDelay(position, false);
    if (!m_DelayTextBox.GotFocus())
    {
        CStdStr<char> text;
        text.Format("%.2f", static_cast<double>(1000.0f * seconds));
        m_DelayTextBox.SetWindowText(text);
    }
    if (!m_DistanceTextBox.GotFocus())
    {
        CStdStr<char> text;
        text.Format("%.2f", static_cast<double>(static_cast<float>(seconds * kSpeedOfSound)));
        m_DistanceTextBox.SetWindowText(text);
    }
    const int bay = VX4Frame::Bay();
    const int gainSwap = StripStore::Integer(enVX4InputBayDetailArea, bay, kGainSwapState, -1);
    const bool tape = TapeSet();
    SetBoundParameter(GetDynamicResource(7933), tape ? 542 : 535);  // 30 Hz filter
    SetBoundParameter(GetDynamicResource(7934), tape ? 543 : 536);  // meter check
    for (long id : {7926, 5548, 5547})
        SetBoundParameter(GetDynamicResource(id), tape ? 152 : 151);  // step gain
    CBitmapButton* stepTouch = dynamic_cast<CBitmapButton*>(GetDynamicResource(4363));
    if (stepTouch)
    {
        stepTouch->m_RotaryPartner.m_nPathType = enVirtualAuxReturns;
        stepTouch->m_RotaryPartner.m_nPath = channel;
        stepTouch->m_RotaryPartner.m_nParameter = tape ? 152 : 151;
    }
    ShowControls({7929, 7930, 7931, 7932, 7933, 7934, 7926, 5548, 7904, 7888, 5546, 7905, 7889}, false);
    ShowHeadAmplifier(dc, tape ? 3 : 2);
    if (stepTouch)
    {
        stepTouch->SetPath(bay);
        stepTouch->m_RotaryPartner.m_nPath = channel;
        if (gainSwap == 0)
        {
            stepTouch->m_RotaryPartner.m_nParameter = tape ? 152 : 151;
            ShowControl(4363, true);
            ShowControl(4120, false);
        }
        else if (gainSwap == 1 || gainSwap == 2)
        {
            stepTouch->m_RotaryPartner.m_nParameter = 153;  // enInputGain
            ShowControl(4363, false);
            ShowControl(4120, true);
        }
    }
    return CGenericDetailArea::OnPaint(dc);
}

void CVX4AuxReturnVisualConfigDetailArea::WriteDelayMilliseconds(double milliseconds)
{
    // "nan" and "inf" read as numbers but are no delay: the stored one stays.
    if (!std::isfinite(milliseconds) || !Addressable(GetChannelNumber()))
        return;
    milliseconds = std::min(milliseconds, kMaxDelayMs);
    const float position = milliseconds < 0.0 ? 0.0f : static_cast<float>(milliseconds / kMaxDelayMs);
    StripStore::WriteRotary(enVirtualAuxReturns, GetChannelNumber(), kInputDelay, position);
}

void CVX4AuxReturnVisualConfigDetailArea::OnEnterClosedTextBox(int)
{
    WriteDelayMilliseconds(std::atof(m_DelayTextBox.GetWindowText().c_str()));
}

void CVX4AuxReturnVisualConfigDetailArea::OnEnterClosedTextBoxDistance(int)
{
    WriteDelayMilliseconds(std::atof(m_DistanceTextBox.GetWindowText().c_str()) / kSpeedOfSound * 1000.0);
}

void CVX4AuxReturnVisualConfigDetailArea::OnNMDeltaPos(int delta, int)
{
    if (!Addressable(GetChannelNumber()))
        return;
    const float position = StripStore::Rotary(enVirtualAuxReturns, GetChannelNumber(), kInputDelay, 0.0f);
    // A delta of 0 steps down, like a negative one.
    float stepped = static_cast<float>(delta > 0 ? double(position) + double(kSpinStep) : double(position) - double(kSpinStep));
    stepped = std::min(std::max(stepped, 0.0f), 1.0f);
    StripStore::WriteRotary(enVirtualAuxReturns, GetChannelNumber(), kInputDelay, stepped);
}

bool CVX4AuxReturnVisualConfigDetailArea::OnNotifyParent(CWnd* child, unsigned code, long a, long b, long c, long d)
{
    const long id = child ? child->GetResourceID() : -1;
    if (code == enNotifyItemChosen && id == 2706)
        OnSelChange(0);
    else if (code == enNotifyValueChanged && id == kDelaySpinner)
        OnNMDeltaPos(static_cast<int>(a), 0);
    else if (code == enNotifyPress && id >= kFirstVCAButton && id <= kFirstVCAButton + 9)
        OnClickedVCA(static_cast<int>(id - kFirstVCAButton + 1));
    else if (code == enNotifyPress && id >= kFirstCAButton && id <= kFirstCAButton + 7)
        OnClickedCA(static_cast<int>(id - kFirstCAButton + 1));
    else if ((code == 13 || code == 16) && child == &m_DelayTextBox)
        OnEnterClosedTextBox(0);
    else if ((code == 13 || code == 16) && child == &m_DistanceTextBox)
        OnEnterClosedTextBoxDistance(0);
    CGenericDetailArea::OnNotifyParent(child, code, a, b, c, d);
    return true;
}
