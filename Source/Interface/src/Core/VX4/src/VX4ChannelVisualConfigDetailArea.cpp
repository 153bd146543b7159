#include "VX4ChannelVisualConfig.h"

#include "BitmapButton.h"
#include "ControlBinding.h"
#include "DC.h"
#include "GlobalResourcePool.h"
#include "LayoutTableBuilder.h"

#include <set>

namespace
{
const Layout::SLayoutRow kSpinnerRow =
    Layout::Row(CChannelVisualInputHeadDetailArea::kDelaySpinner, Layout::kSpinnerControl).At(134, 567).Flags(0x0).Bind(-1, -1);

void PlaceBox(CWnd& area, CTextBox& box, const CRect& relative)
{
    CRect rect = relative;
    rect.OffsetRect(area.GetWindowRect().left, area.GetWindowRect().top);
    box.CreateWindow(&area, rect, CStdStr<char>("notherview"), 0);
    area.AddToMap(&box);
    box.InitialiseFonts();
    box.OnInitDynamicResources();
    box.CTextBox::OnPostCreate();
    box.CTextBox::OnInit();
}

void ShowDelayTexts(CChannelVisualInputHeadDetailArea& area, int channel)
{
    const float delay = channel >= 0 && channel < canMaxPaths[enVirtualMicInputs]
                            ? StripStore::Rotary(enVirtualMicInputs, channel, 3, 0.0f)  // enInputDelay
                            : 0.0f;
    if (!area.m_DelayBox.GotFocus())
        area.m_DelayBox.SetWindowText(CChannelVisualInputHeadDetailArea::DelayMillisecondsText(delay));
    if (!area.m_DistanceBox.GotFocus())
        area.m_DistanceBox.SetWindowText(CChannelVisualInputHeadDetailArea::DelayMetresText(delay));
}
}  // namespace

CVX4ChannelVisualConfigDetailArea::CVX4ChannelVisualConfigDetailArea()
{
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CVX4ChannelVisualConfigDetailArea");
}

void CVX4ChannelVisualConfigDetailArea::OnInitDynamicResources()
{
    static bool appended = false;  // main thread only
    if (appended)
        return;
    GetGlobalResourceList()->push_back(Layout::MakeLayoutRecord(kLayoutParent, kSpinnerRow));
    appended = true;
}

void CVX4ChannelVisualConfigDetailArea::OnPostCreate()
{
    AddWndDynamicResources(kLayoutParent);
    AddWndDynamicResources(22);
    PlaceBox(*this, m_DistanceBox, CRect(128, 625, 171, 642));
    PlaceBox(*this, m_DelayBox, CRect(128, 606, 171, 623));
    CGenericDetailArea::OnPostCreate();
}

void CVX4ChannelVisualConfigDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

void CVX4ChannelVisualConfigDetailArea::ForceControlAddresses()
{
    using namespace VX4Frame;
    ForceAddresses(*this, {Plain(kOverviewButton), Plain(2), Touch(4128), Touch(4129), Touch(4130), Touch(4363),
                           Touch(4387)});
}

bool CVX4ChannelVisualConfigDetailArea::OnPaint(CDC* dc)
{
    if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
        return true;
    DrawBackGround(dc, kPaintedBackground);
    m_nGraphSelected = 1;
    m_rcGraph = CRect(7, 571, 120, 642);
    OnDrawFiltersOnlyGraph(this, dc);
    const int bay = VX4Frame::Bay();
    const int channel = GetChannelNumber();
    const int gainSwap = StripStore::Integer(enVX4InputBayDetailArea, bay, kGainSwapState, 0);
    ShowControls({4363, 4387}, false);
    const int soundCheck = SoundCheckSource() ? 1 : 0;
    if (CBitmapButton* stepTouch = dynamic_cast<CBitmapButton*>(GetDynamicResource(4363)))
    {
        stepTouch->SetPath(bay);
        stepTouch->m_RotaryPartner.m_nPath = channel;
        if (gainSwap == 0)
        {
            stepTouch->m_RotaryPartner.m_nParameter = soundCheck;  // enMicSplitStepGain / enTapeReturnStepGain
            ShowControl(4363, true);
        }
        else if (gainSwap == 1 || gainSwap == 2)
        {
            stepTouch->m_RotaryPartner.m_nParameter = 2;  // enInputGain
            ShowControl(4387, true);
        }
    }
    if (dc)
    {
        if (CGlobalResourcePool* pool = GetGlobalResourcePool())
            dc->SetFont(pool->GetDorvTextBoxFont());
        dc->SetTextColour(255, 255, 255, 255);
    }
    ShowDelayTexts(*this, channel);
    SetBoundParameter(GetDynamicResource(7933), 103 + 3 * soundCheck);  // enMicSplitHPFIn / enTapeReturnHPFIn
    SetBoundParameter(GetDynamicResource(7934), 104 + 3 * soundCheck);  // ... RemoteLEDInterogate
    for (int id : {7926, 5548, 5547})
        SetBoundParameter(GetDynamicResource(id), soundCheck);
    ShowControls({7929, 7930, 7931, 7932, 7933, 7934, 7926, 5548, 7904, 7888, 5546, 7905, 7889}, false);
    const int source = 16 + soundCheck;  // enChannelSource / the sound-check source
    ShowHeadAmplifier(dc, GetSourceType(enVirtualMicInputs, channel, source), source);
    return CGenericDetailArea::OnPaint(dc);
}

CVX4ChannelVisualDirectDetailArea::CVX4ChannelVisualDirectDetailArea()
{
    SetBackGroundBitmapID(kBackground);
    SetObjectName("CVX4ChannelVisualDirectDetailArea");
}

void CVX4ChannelVisualDirectDetailArea::OnPostCreate()
{
    // Its delay boxes are never created: the layout holds no place for them.
    AddWndDynamicResources(kLayoutParent);
    AddWndDynamicResources(22);
    CGenericDetailArea::OnPostCreate();
}

void CVX4ChannelVisualDirectDetailArea::SetChannelNumber(int channel)
{
    CWnd::SetChannelNumber(channel);
    ForceControlAddresses();
}

void CVX4ChannelVisualDirectDetailArea::ForceControlAddresses()
{
    using namespace VX4Frame;
    ForceAddresses(*this, {Plain(kOverviewButton), Plain(2), Touch(4128)});
}

bool CVX4ChannelVisualDirectDetailArea::OnPaint(CDC* dc)
{
    if (CGlobalDataSingleton::Instance().m_bEffectShownFull)
        return true;
    DrawBackGround(dc, kPaintedBackground);
    m_nGraphSelected = 1;
    m_rcGraph = CRect(7, 571, 120, 642);
    const int channel = GetChannelNumber();
    ShowDelayTexts(*this, channel);
    const int source = 16 + (SoundCheckSource() ? 1 : 0);
    if (GetSourceType(enVirtualMicInputs, channel, source) == enHeadEndLineIO &&
        !GetIsSourceAESType(enVirtualMicInputs, channel, source))
        ShowControl(7926, true);
    return CGenericDetailArea::OnPaint(dc);
}
