#include "InputStripVisual.h"

#include "ChannelVisualConfig.h"
#include "ChannelVisualDynamics.h"
#include "ChannelVisualEQFader.h"
#include "ChannelVisualInsert.h"
#include "ChannelVisualSends.h"
#include "DC.h"

const unsigned char g_byStripAlphaOpacity = 64;

CInputStripVisual::CInputStripVisual()
{
    SetBackGroundBitmapID(kBackground);
    SetStripType(enVirtualMicInputs);
    SetObjectName("CInputStripVisual");
    AddSection(new CChannelVisualConfigSection);
    AddSection(new CChannelVisualDirectSection);
    AddSection(new CChannelVisualCompressorSection);
    AddSection(new CChannelVisualGateSection);
    AddSection(new CChannelVisualInsertSection);
    AddSection(new CChannelVisualLCDSection);
    AddSection(new CChannelVisualEQSection);
    AddSection(new CChannelVisualSendsSection);
    AddSection(new CChannelVisualFaderSection);
}

bool CInputStripVisual::OnUpdateControlWithGlobalData()
{
    AdjustWindowSizes();
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CInputStripVisual::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (code == kNotifyHighlightRequest && IsOwnSection(sender))
        OnHighLight(sender);
    return true;
}

namespace
{
// Dims a placeholder strip with black while its strip row's select switch is off.
void DimUnlessSelected(CDC* dc, const CRect& strip, int pathType, int row, unsigned char alpha)
{
    if (dc && StripStore::Switch(pathType, row, 0) == 0)
        dc->DrawAlphaLitSolidRect(strip, 0, 0, 0, alpha);
}
}  // namespace

CBlankStrip::CBlankStrip()
{
    SetBackGroundBitmapID(kBackground);
    SetStripType(-1);
    SetObjectName("CBlankStrip");
    AddSection(new CBlankSection);
}

bool CBlankStrip::OnPaint(CDC* dc)
{
    const bool result = CWnd::OnPaint(dc);
    DimUnlessSelected(dc, m_rcWindow, enInputBayStripArea, InputStripRow(GetSlotNumber()), g_byStripAlphaOpacity);
    return result;
}

bool CBlankStrip::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (code == kNotifyHighlightRequest && IsOwnSection(sender))
        OnHighLight(sender);
    return true;
}

CBlankStripHalf::CBlankStripHalf()
{
    SetBackGroundBitmapID(kBackground);
    SetStripType(-1);
    SetObjectName("CBlankStrip");
    AddSection(new CBlankSectionHalf);
}

bool CBlankStripHalf::OnPaint(CDC* dc)
{
    const bool result = CWnd::OnPaint(dc);
    const int row = GetSlotNumber() + (g_vptGlobalGUIPathType == enOutputBayDetailArea ? 16 * GUIAddressingBay() : 0);
    DimUnlessSelected(dc, m_rcWindow, enOutputBayStripArea, row, 64);
    return result;
}

bool CBlankStripHalf::OnNotifyParent(CWnd* sender, unsigned code, long, long, long, long)
{
    if (code == kNotifyHighlightRequest && IsOwnSection(sender))
        OnHighLight(sender);
    return true;
}
