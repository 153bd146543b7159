#include "GlobalResourceDescriptor.h"

#include <cstring>

namespace {

// Text up to its first NUL character.
CStdStr<char> UpToNul(const std::string& text)
{
    return CStdStr<char>(text.c_str());
}

}  // namespace

CGlobalResourceDescriptor::CGlobalResourceDescriptor()
{
    Init();
}

void CGlobalResourceDescriptor::Init()
{
    m_nResourceID = 0;
    m_nResourceType = 0;
    m_nParentID = 0;
    m_ptTopLeft = CPoint(0, 0);
    m_ptRightBottom = CPoint(0, 0);
    m_nFlags = 0;
    m_nUpBitmapID = 0;
    m_nDownBitmapID = 0;
    m_nHighLightBitmapID = -1;
    m_nUpButtonFourthBitmapID = 0;
    m_nDownButtonDownBitmapID = 0;
    m_nDownButtonUpBitmapID = 0;
    m_nDownButtonFourthBitmapID = 0;
    m_nDownButtonHighLightBitmapID = 0;
    m_nPathType = -1;
    m_nParameter = -1;
    m_nPath = -1;
    SetParameterText(CStdStr<char>());
    m_nRotaryPartnerPathType = -1;
    m_nRotaryPartnerParameter = -1;
    m_nUpperControlRange = 0;
    m_nLowerControlRange = 0;
    m_ptSBTopLeft = CPoint(0, 0);
    m_ptRUTopLeft = CPoint(0, 0);
    m_nDropDownHeight = 0;
    m_bMeterSize = false;
    m_bMeterStride = false;
    m_bMeterPeakDisplay = true;
    m_bPeakDecay = true;
    m_bForceUseBitmapID = false;
    m_nSecondaryParameter = -1;
    m_fAnimationTime = 0.0f;
    m_nColourParameter1 = 0xFFFFFFFFu;
    m_nColourParameter2 = 0xFF000000u;
    m_nUTF8StringID = -1;
    m_bInternationalText = false;
    m_nInternationalTextSpare = -1;
    m_nFontSize = -1;
    m_bOffset = false;
    m_ptOffset = CPoint(0, 0);
    m_bSpecifyHighlight = false;
    m_nHighlightID = -1;
    m_nHighlightIDTemp = -1;
    m_nUTF8StringIDToolTip = -1;
    m_bDrawGenericFrame = false;
    m_bHasFilmStrip = false;
}

CGlobalResourceDescriptor::CGlobalResourceDescriptor(const CGlobalResourceDescriptor& other)
    : m_strText(other.m_strText), m_nResourceID(other.m_nResourceID), m_nResourceType(other.m_nResourceType),
      m_nParentID(other.m_nParentID), m_ptTopLeft(other.m_ptTopLeft), m_ptRightBottom(other.m_ptRightBottom),
      m_nFlags(other.m_nFlags), m_nUpBitmapID(other.m_nUpBitmapID), m_nDownBitmapID(other.m_nDownBitmapID),
      m_nHighLightBitmapID(other.m_nHighLightBitmapID),
      m_nUpButtonFourthBitmapID(other.m_nUpButtonFourthBitmapID),
      m_nDownButtonDownBitmapID(other.m_nDownButtonDownBitmapID),
      m_nDownButtonUpBitmapID(other.m_nDownButtonUpBitmapID),
      m_nDownButtonFourthBitmapID(other.m_nDownButtonFourthBitmapID),
      m_nDownButtonHighLightBitmapID(other.m_nDownButtonHighLightBitmapID), m_nPathType(other.m_nPathType),
      m_nParameter(other.m_nParameter), m_nPath(other.m_nPath), m_strParameterText(other.m_strParameterText),
      m_nRotaryPartnerPathType(other.m_nRotaryPartnerPathType),
      m_nRotaryPartnerParameter(other.m_nRotaryPartnerParameter), m_ihImageList(other.m_ihImageList),
      m_nUpperControlRange(other.m_nUpperControlRange), m_nLowerControlRange(other.m_nLowerControlRange),
      m_ptSBTopLeft(other.m_ptSBTopLeft), m_ptRUTopLeft(other.m_ptRUTopLeft),
      m_nDropDownHeight(other.m_nDropDownHeight), m_bMeterSize(other.m_bMeterSize),
      m_bMeterStride(other.m_bMeterStride), m_bMeterPeakDisplay(other.m_bMeterPeakDisplay),
      m_bPeakDecay(other.m_bPeakDecay), m_bForceUseBitmapID(other.m_bForceUseBitmapID),
      m_nMeterBaseImageID(other.m_nMeterBaseImageID), m_nSecondaryParameter(other.m_nSecondaryParameter),
      m_fAnimationTime(other.m_fAnimationTime), m_nColourParameter1(other.m_nColourParameter1),
      m_nColourParameter2(other.m_nColourParameter2), m_nUTF8StringID(other.m_nUTF8StringID),
      m_bInternationalText(other.m_bInternationalText),
      m_nInternationalTextSpare(other.m_nInternationalTextSpare), m_nFontSize(other.m_nFontSize),
      m_bOffset(other.m_bOffset), m_ptOffset(other.m_ptOffset), m_bSpecifyHighlight(other.m_bSpecifyHighlight),
      m_nHighlightID(other.m_nHighlightID), m_nHighlightIDTemp(other.m_nHighlightIDTemp),
      m_nUTF8StringIDToolTip(other.m_nUTF8StringIDToolTip), m_bDrawGenericFrame(other.m_bDrawGenericFrame),
      m_nNumberOfStrips(other.m_nNumberOfStrips), m_bHasFilmStrip(other.m_bHasFilmStrip),
      m_adScaleX(other.m_adScaleX), m_adScaleY(other.m_adScaleY)
{
}

CGlobalResourceDescriptor& CGlobalResourceDescriptor::operator=(const CGlobalResourceDescriptor& other)
{
    if (this == &other) {
        return *this;
    }
    // Copy the parts that allocate first, so that a failed allocation leaves this record unchanged.
    CStdStr<char> text(other.m_strText);
    CStdStr<char> parameterText(other.m_strParameterText);
    CImageHelper images(other.m_ihImageList);
    CArray<double, double> scaleX(other.m_adScaleX);
    CArray<double, double> scaleY(other.m_adScaleY);

    m_strText.swap(text);
    m_nResourceID = other.m_nResourceID;
    m_nResourceType = other.m_nResourceType;
    m_nParentID = other.m_nParentID;
    m_ptTopLeft = other.m_ptTopLeft;
    m_ptRightBottom = other.m_ptRightBottom;
    m_nFlags = other.m_nFlags;
    m_nUpBitmapID = other.m_nUpBitmapID;
    m_nDownBitmapID = other.m_nDownBitmapID;
    m_nHighLightBitmapID = other.m_nHighLightBitmapID;
    m_nUpButtonFourthBitmapID = other.m_nUpButtonFourthBitmapID;
    m_nDownButtonDownBitmapID = other.m_nDownButtonDownBitmapID;
    m_nDownButtonUpBitmapID = other.m_nDownButtonUpBitmapID;
    m_nDownButtonFourthBitmapID = other.m_nDownButtonFourthBitmapID;
    m_nDownButtonHighLightBitmapID = other.m_nDownButtonHighLightBitmapID;
    m_nPathType = other.m_nPathType;
    m_nParameter = other.m_nParameter;
    m_nPath = other.m_nPath;
    m_strParameterText.swap(parameterText);
    m_nRotaryPartnerPathType = other.m_nRotaryPartnerPathType;
    m_nRotaryPartnerParameter = other.m_nRotaryPartnerParameter;
    m_ihImageList.m_apImages.swap(images.m_apImages);
    m_ihImageList.m_anImageIDs.swap(images.m_anImageIDs);
    m_nUpperControlRange = other.m_nUpperControlRange;
    m_nLowerControlRange = other.m_nLowerControlRange;
    m_ptSBTopLeft = other.m_ptSBTopLeft;
    m_ptRUTopLeft = other.m_ptRUTopLeft;
    m_nDropDownHeight = other.m_nDropDownHeight;
    m_bMeterSize = other.m_bMeterSize;
    m_bMeterStride = other.m_bMeterStride;
    m_bMeterPeakDisplay = other.m_bMeterPeakDisplay;
    m_bPeakDecay = other.m_bPeakDecay;
    m_bForceUseBitmapID = other.m_bForceUseBitmapID;
    m_nMeterBaseImageID = other.m_nMeterBaseImageID;
    m_nSecondaryParameter = other.m_nSecondaryParameter;
    m_fAnimationTime = other.m_fAnimationTime;
    m_nColourParameter1 = other.m_nColourParameter1;
    m_nColourParameter2 = other.m_nColourParameter2;
    m_nUTF8StringID = other.m_nUTF8StringID;
    m_bInternationalText = other.m_bInternationalText;
    m_nInternationalTextSpare = other.m_nInternationalTextSpare;
    m_nFontSize = other.m_nFontSize;
    m_bOffset = other.m_bOffset;
    m_ptOffset = other.m_ptOffset;
    m_bSpecifyHighlight = other.m_bSpecifyHighlight;
    m_nHighlightID = other.m_nHighlightID;
    m_nHighlightIDTemp = other.m_nHighlightIDTemp;
    m_nUTF8StringIDToolTip = other.m_nUTF8StringIDToolTip;
    m_bDrawGenericFrame = other.m_bDrawGenericFrame;
    m_nNumberOfStrips = other.m_nNumberOfStrips;
    m_bHasFilmStrip = other.m_bHasFilmStrip;
    m_adScaleX.swap(scaleX);
    m_adScaleY.swap(scaleY);
    return *this;
}

void CGlobalResourceDescriptor::SetText(CStdStr<char> text)
{
    m_strText = UpToNul(text);
}

void CGlobalResourceDescriptor::SetParameterText(const CStdStr<char>& text)
{
    m_strParameterText = UpToNul(text);
}

void CGlobalResourceDescriptor::AddImageToList(long imageID)
{
    m_ihImageList.AddImage(static_cast<int>(imageID));
}

void CGlobalResourceDescriptor::GetImageList(CImageHelper& out)
{
    out = m_ihImageList;
}

void CGlobalResourceDescriptor::SetControlRange(int lower, int upper)
{
    m_nLowerControlRange = lower;
    m_nUpperControlRange = upper;
}

CGlobalResourceList g_ardResourceDesc;

CGlobalResourceList* GetGlobalResourceList()
{
    return &g_ardResourceDesc;
}

bool IsCreatableResourceType(long type)
{
    return (type >= 1 && type <= 46) || (type >= 48 && type <= 59);
}

void ForEachLayoutRecordOfParent(CGlobalResourceList& list, long parentID,
                                 const std::function<void(long, CGlobalResourceDescriptor&)>& create)
{
    for (int i = 0; i < list.GetSize(); ++i) {
        if (list[i].GetParentID() != parentID || !IsCreatableResourceType(list[i].GetResourceType())) {
            continue;
        }
        CGlobalResourceDescriptor record(list[i]);
        create(record.GetResourceType(), record);
    }
}
