#include "LayoutTableBuilder.h"

#include <cstdio>

namespace Layout
{

const char* LayoutControlTypeName(int32_t type)
{
    static const char* const names[] = {
        nullptr,
        "RotaryPot",
        "UpDownBitmapButtonControl",
        "DropDownListControl",
        "SmallFaderControl",
        "EditBoxControl",
        "DropDownListControlEx1",
        "IntegerDisplayControl",
        "IntegerButtonControl",
        "BitmapFaderControl",
        "SwitchDisplayControl",
        "FloatDisplayControl",
        "UpDownBitmapButtonControlPathForced",
        "RegularListControl",
        "UpDownHighlightBitmapButtonControl",
        "EditBoxPathForcedControl",
        "ColourPick",
        "TavikMeterControl",
        "TavikVUMeterControl",
        "BitmapDisplayControl",
        "StaticColourTextBoxControl",
        "DropDownListControlInsert",
        "BitmapFaderRotaryControl",
        "ZevMeterControl",
        "StaticTextBoxControl",
        "GenericMeterControl",
        "AnimationControl",
        "GridControl",
        "GenericMiniEffectsContainerControl",
        "FloatButtonControl",
        "ByteDisplayControl",
        "MultiLineEditBoxControl",
        "SpinnerControl",
        "FloatComparisonControl",
        "ChartControl",
        "StaticInternationalTextBoxControl",
        "GenericTabControl",
        "ProgressBarControl",
        "ColourDisplayControl",
        "RoutingDisplayControl",
        "MiniColourDisplayControl",
        "NRTStatusBarControl",
        "SurroundPannerControl",
        "GenericSuperBitmapButton",
        "DropDownListControlOut",
        "CrossFadeGraphControl",
        "DynamicEQGraphControl",
        "Menu",
        "BackwardNavigationButton",
        "ForwardNavigationButton",
        "SpinnerControlWithIMG",
        "ByteDisplayNonUniformScaleControl",
        "CustomMeterControl",
        "CustomMeterNonUniformScaleControl",
        "ByteDisplayNonUniformXYScaleControl",
        "SmartDynamics2DControl",
        "CircularSliderControl",
        "NumberSprite",
        "GraphControlPoint",
        "SpectrumAmplitudeScroller",
    };
    const int32_t count = static_cast<int32_t>(sizeof names / sizeof names[0]);
    return type > 0 && type < count ? names[type] : nullptr;
}

CGlobalResourceDescriptor MakeLayoutRecord(int32_t parentID, const SLayoutRow& row)
{
    CGlobalResourceDescriptor r;
    r.SetParentID(parentID);
    if (row.Sets(kSetResourceID))
        r.SetResourceID(row.resourceID);
    if (row.Sets(kSetResourceType))
        r.SetResourceType(row.resourceType);

    if (row.Sets(kSetTopLeft))
        r.SetTopLeft(CPoint(row.topLeft.x, row.topLeft.y));
    if (row.Sets(kSetRightBottom))
        r.SetRightBottom(CPoint(row.rightBottom.x, row.rightBottom.y));
    if (row.Sets(kSetFlags))
        r.SetFlags(row.flags);
    if (row.Sets(kSetUpBitmapID))
        r.SetUpBitmapID(row.upBitmapID);
    if (row.Sets(kSetDownBitmapID))
        r.SetDownBitmapID(row.downBitmapID);
    if (row.Sets(kSetHighLightBitmapID))
        r.SetHighLightBitmapID(row.highLightBitmapID);
    if (row.Sets(kSetSpinnerImages))
    {
        r.m_nUpButtonFourthBitmapID = row.spinnerImages[0];
        r.m_nDownButtonDownBitmapID = row.spinnerImages[1];
        r.m_nDownButtonUpBitmapID = row.spinnerImages[2];
        r.m_nDownButtonFourthBitmapID = row.spinnerImages[3];
        r.m_nDownButtonHighLightBitmapID = row.spinnerImages[4];
    }
    if (row.Sets(kSetPathType))
        r.SetPathType(row.pathType);
    if (row.Sets(kSetPath))
        r.SetPath(row.path);
    if (row.Sets(kSetParameter))
        r.SetParameter(row.parameter);
    if (row.Sets(kSetParameterText))
        r.SetParameterText(CStdStr<char>(row.parameterText));
    if (row.Sets(kSetRotaryPartnerPathType))
        r.SetRotaryPartnerPathType(row.rotaryPartnerPathType);
    if (row.Sets(kSetRotaryPartnerParameter))
        r.SetRotaryPartnerParameter(row.rotaryPartnerParameter);
    if (row.Sets(kSetImageList))
    {
        for (int32_t i = 0; i < row.images.count; ++i)
            r.AddImageToList(row.images.ids ? row.images.ids[i] : row.images.first + i);
    }
    if (row.Sets(kSetText))
        r.SetText(CStdStr<char>(row.text));
    if (row.Sets(kSetControlRange))
        r.SetControlRange(row.lowerControlRange, row.upperControlRange);
    if (row.Sets(kSetDropDownHeight))
        r.SetDropDownHeight(row.dropDownHeight);
    if (row.Sets(kSetSBTopLeft))
        r.SetSBTopLeft(CPoint(row.sbTopLeft.x, row.sbTopLeft.y));
    if (row.Sets(kSetRUTopLeft))
        r.SetRUTopLeft(CPoint(row.ruTopLeft.x, row.ruTopLeft.y));
    if (row.Sets(kSetMeterSize))
        r.SetMeterSize(row.meterSize);
    if (row.Sets(kSetMeterStride))
        r.SetMeterStride(row.meterStride);
    if (row.Sets(kSetMeterPeakDisplay))
        r.SetMeterPeakDisplay(row.meterPeakDisplay);
    if (row.Sets(kSetPeakDecay))
        r.SetPeakDecay(row.peakDecay);
    if (row.Sets(kSetForceUseBitmapID))
        r.SetForceUseBitmapID(row.forceUseBitmapID);
    if (row.Sets(kSetMeterBaseImageID))
        r.SetMeterBaseImageID(row.meterBaseImageID);
    if (row.Sets(kSetSecondaryParameter))
        r.SetSecondaryParameter(row.secondaryParameter);
    if (row.Sets(kSetAnimationTime))
        r.SetAnimationTime(row.animationTime);
    if (row.Sets(kSetColourParameter1))
        r.SetColourParameter1(row.colourParameter1);
    if (row.Sets(kSetColourParameter2))
        r.SetColourParameter2(row.colourParameter2);
    if (row.Sets(kSetOffsetFlag))
        r.SetOffset(row.offsetFlag);
    if (row.Sets(kSetOffsetPoint))
        r.SetOffset(CPoint(row.offsetPoint.x, row.offsetPoint.y));
    if (row.Sets(kSetSpecifyHighlight))
        r.SetSpecifyHighlight(row.specifyHighlight);
    if (row.Sets(kSetHighlightID))
        r.SetHighlightID(row.highlightID);
    if (row.Sets(kSetHighlightIDTemp))
        r.SetHighlightIDTemp(row.highlightIDTemp);
    if (row.Sets(kSetFilmStrip))
    {
        r.SetNumberOfStrips(row.numberOfStrips);
        r.SetHasFilmStrip(row.hasFilmStrip);
    }
    if (row.Sets(kSetScale))
    {
        for (int32_t i = 0; i < row.scaleCount; ++i)
        {
            r.m_adScaleX.Add(row.scaleX[i]);
            r.m_adScaleY.Add(row.scaleY[i]);
        }
    }

    if (row.Sets(kSetUTF8StringID))
        r.m_nUTF8StringID = row.utf8StringID;
    if (row.Sets(kSetInternationalFont))
        r.m_bInternationalText = row.internationalFont;
    if (row.Sets(kSetSecondaryColourParameter))
        r.m_nInternationalTextSpare = row.secondaryColourParameter;
    if (row.Sets(kSetFontSize))
        r.m_nFontSize = row.fontSize;
    if (row.Sets(kSetUTF8StringIDToolTip))
        r.m_nUTF8StringIDToolTip = row.utf8StringIDToolTip;
    if (row.Sets(kSetSizeToText))
        r.m_bDrawGenericFrame = row.sizeToText;
    return r;
}

void WriteLayoutConsoleLine(const char* line, int)
{
    std::printf("%s\n", line);
}

CLayoutTableBuilder::CLayoutTableBuilder(CGlobalResourceList& list, LayoutConsole console)
    : m_rList(list), m_console(std::move(console))
{
}

CLayoutTableBuilder& CLayoutTableBuilder::Parent(int32_t parentID)
{
    m_nParentID = parentID;
    return *this;
}

CLayoutTableBuilder& CLayoutTableBuilder::Add(const SLayoutRow& row)
{
    if (m_observer)
        m_observer(m_nParentID, row);
    m_rList.Add(MakeLayoutRecord(m_nParentID, row));
    return *this;
}

CLayoutTableBuilder& CLayoutTableBuilder::Add(const SLayoutRow* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        Add(rows[i]);
    return *this;
}

CLayoutTableBuilder& CLayoutTableBuilder::ConsoleLine(const char* line)
{
    if (m_console)
        m_console(line, RecordCount());
    return *this;
}

int CLayoutTableBuilder::RecordCount() const
{
    return m_rList.GetSize();
}

}  // namespace Layout
