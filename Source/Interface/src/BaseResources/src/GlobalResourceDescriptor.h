#pragma once
// The control layout record: one value object that describes one control a window is to create
// (type, position, images, bound parameter, range, texts, colours and per-control options), and
// the one global list of such records that every layout builder appends to.

#include "Array.h"
#include "ImageHelper.h"
#include "Point.h"
#include "StdStr.h"

#include <cstdint>
#include <functional>

class CGlobalResourceDescriptor
{
public:
    CGlobalResourceDescriptor();
    CGlobalResourceDescriptor(const CGlobalResourceDescriptor& other);
    CGlobalResourceDescriptor& operator=(const CGlobalResourceDescriptor& other);
    ~CGlobalResourceDescriptor() = default;

    // Sets every field except the texts, the image list, the scale lists, the meter base image ID
    // and the number of strips to its start value.
    void Init();

    const CStdStr<char>& GetText() const { return m_strText; }
    void SetText(CStdStr<char> text);
    long GetResourceID() const { return m_nResourceID; }
    void SetResourceID(long id) { m_nResourceID = static_cast<int32_t>(id); }
    long GetResourceType() const { return m_nResourceType; }
    void SetResourceType(long type) { m_nResourceType = static_cast<int32_t>(type); }
    long GetParentID() const { return m_nParentID; }
    void SetParentID(long id) { m_nParentID = static_cast<int32_t>(id); }
    CPoint GetTopLeft() const { return m_ptTopLeft; }
    void SetTopLeft(const CPoint& point) { m_ptTopLeft = point; }
    CPoint GetRightBottom() const { return m_ptRightBottom; }
    void SetRightBottom(const CPoint& point) { m_ptRightBottom = point; }
    // The option bits, a 32-bit unsigned value (bit 31 included, read back as a positive number).
    long GetFlags() const { return static_cast<long>(m_nFlags); }
    void SetFlags(long flags) { m_nFlags = static_cast<uint32_t>(flags); }
    long GetUpBitmapID() const { return m_nUpBitmapID; }
    void SetUpBitmapID(long id) { m_nUpBitmapID = static_cast<int32_t>(id); }
    long GetDownBitmapID() const { return m_nDownBitmapID; }
    void SetDownBitmapID(long id) { m_nDownBitmapID = static_cast<int32_t>(id); }
    long GetHighLightBitmapID() const { return m_nHighLightBitmapID; }
    void SetHighLightBitmapID(long id) { m_nHighLightBitmapID = static_cast<int32_t>(id); }
    int GetPathType() const { return m_nPathType; }
    void SetPathType(int pathType) { m_nPathType = pathType; }
    int GetParameter() const { return m_nParameter; }
    void SetParameter(int parameter) { m_nParameter = parameter; }
    int GetPath() const { return m_nPath; }
    void SetPath(int path) { m_nPath = path; }
    const CStdStr<char>& GetParameterText() const { return m_strParameterText; }
    void SetParameterText(const CStdStr<char>& text);
    int GetRotaryPartnerPathType() const { return m_nRotaryPartnerPathType; }
    void SetRotaryPartnerPathType(int pathType) { m_nRotaryPartnerPathType = pathType; }
    int GetRotaryPartnerParameter() const { return m_nRotaryPartnerParameter; }
    void SetRotaryPartnerParameter(int parameter) { m_nRotaryPartnerParameter = parameter; }
    // Appends an image ID (again, if the list already holds it) without resolving it.
    void AddImageToList(long imageID);
    // Makes `out` equal to this record's image list.
    void GetImageList(CImageHelper& out);
    int GetUpperControlRange() { return m_nUpperControlRange; }
    int GetLowerControlRange() const { return m_nLowerControlRange; }
    void SetControlRange(int lower, int upper);
    CPoint GetSBTopLeft() const { return m_ptSBTopLeft; }
    void SetSBTopLeft(const CPoint& point) { m_ptSBTopLeft = point; }
    CPoint GetRUTopLeft() const { return m_ptRUTopLeft; }
    void SetRUTopLeft(const CPoint& point) { m_ptRUTopLeft = point; }
    int GetDropDownHeight() const { return m_nDropDownHeight; }
    void SetDropDownHeight(int height) { m_nDropDownHeight = height; }
    bool GetMeterSize() { return m_bMeterSize; }
    void SetMeterSize(bool value) { m_bMeterSize = value; }
    bool GetMeterStride() { return m_bMeterStride; }
    void SetMeterStride(bool value) { m_bMeterStride = value; }
    bool GetMeterPeakDisplay() { return m_bMeterPeakDisplay; }
    void SetMeterPeakDisplay(bool value) { m_bMeterPeakDisplay = value; }
    bool GetPeakDecay() { return m_bPeakDecay; }
    void SetPeakDecay(bool value) { m_bPeakDecay = value; }
    bool GetForceUseBitmapID() { return m_bForceUseBitmapID; }
    void SetForceUseBitmapID(bool value) { m_bForceUseBitmapID = value; }
    int GetMeterBaseImageID() { return m_nMeterBaseImageID; }
    void SetMeterBaseImageID(int id) { m_nMeterBaseImageID = id; }
    int GetSecondaryParameter() const { return m_nSecondaryParameter; }
    void SetSecondaryParameter(int parameter) { m_nSecondaryParameter = parameter; }
    float GetAnimationTime() const { return m_fAnimationTime; }
    void SetAnimationTime(float seconds) { m_fAnimationTime = seconds; }
    unsigned long GetColourParameter1() { return m_nColourParameter1; }
    void SetColourParameter1(const unsigned long& colour) { m_nColourParameter1 = static_cast<uint32_t>(colour); }
    unsigned long GetColourParameter2() { return m_nColourParameter2; }
    void SetColourParameter2(const unsigned long& colour) { m_nColourParameter2 = static_cast<uint32_t>(colour); }
    bool GetOffset() const { return m_bOffset; }
    void SetOffset(bool value) { m_bOffset = value; }
    const CPoint& GetOffsetPoint() const { return m_ptOffset; }
    void SetOffset(const CPoint& point) { m_ptOffset = point; }
    bool GetSpecifyHighlight() const { return m_bSpecifyHighlight; }
    void SetSpecifyHighlight(bool value) { m_bSpecifyHighlight = value; }
    int GetHighlightID() const { return m_nHighlightID; }
    void SetHighlightID(int id) { m_nHighlightID = id; }
    int GetHighlightIDTemp() const { return m_nHighlightIDTemp; }
    void SetHighlightIDTemp(int id) { m_nHighlightIDTemp = id; }
    int GetNumberOfStrips() { return m_nNumberOfStrips; }
    void SetNumberOfStrips(int strips) { m_nNumberOfStrips = strips; }
    bool GetHasFilmStrip() { return m_bHasFilmStrip; }
    void SetHasFilmStrip(bool value) { m_bHasFilmStrip = value; }

private:
    CStdStr<char> m_strText;
    int32_t m_nResourceID;
    int32_t m_nResourceType;
    int32_t m_nParentID;
    CPoint m_ptTopLeft;
    CPoint m_ptRightBottom;
    uint32_t m_nFlags;
    int32_t m_nUpBitmapID;
    int32_t m_nDownBitmapID;
    int32_t m_nHighLightBitmapID;

public:
    // Spinner with images: the images of its up and down buttons beyond the record's first three.
    int32_t m_nUpButtonFourthBitmapID;
    int32_t m_nDownButtonDownBitmapID;
    int32_t m_nDownButtonUpBitmapID;
    int32_t m_nDownButtonFourthBitmapID;
    int32_t m_nDownButtonHighLightBitmapID;

private:
    int32_t m_nPathType;
    int32_t m_nParameter;
    int32_t m_nPath;
    CStdStr<char> m_strParameterText;
    int32_t m_nRotaryPartnerPathType;
    int32_t m_nRotaryPartnerParameter;
    CImageHelper m_ihImageList;
    int32_t m_nUpperControlRange;
    int32_t m_nLowerControlRange;
    CPoint m_ptSBTopLeft;
    CPoint m_ptRUTopLeft;
    int32_t m_nDropDownHeight;
    bool m_bMeterSize;
    bool m_bMeterStride;
    bool m_bMeterPeakDisplay;
    bool m_bPeakDecay;
    bool m_bForceUseBitmapID;
    // Nothing sets these two by default; they start at 0.
    int32_t m_nMeterBaseImageID = 0;
    int32_t m_nSecondaryParameter;
    float m_fAnimationTime;
    uint32_t m_nColourParameter1;
    uint32_t m_nColourParameter2;

public:
    int32_t m_nUTF8StringID;
    bool m_bInternationalText;
    int32_t m_nInternationalTextSpare;
    int32_t m_nFontSize;

private:
    bool m_bOffset;
    CPoint m_ptOffset;
    bool m_bSpecifyHighlight;
    int32_t m_nHighlightID;
    int32_t m_nHighlightIDTemp;

public:
    int32_t m_nUTF8StringIDToolTip;
    bool m_bDrawGenericFrame;

private:
    int32_t m_nNumberOfStrips = 0;
    bool m_bHasFilmStrip;

public:
    CArray<double, double> m_adScaleX;
    CArray<double, double> m_adScaleY;
};

typedef CArray<CGlobalResourceDescriptor, CGlobalResourceDescriptor> CGlobalResourceList;

// The one global list of control layout records; the same address for the whole run.
extern CGlobalResourceList g_ardResourceDesc;
CGlobalResourceList* GetGlobalResourceList();

// True for the control types that the control factory creates: 1 to 46 and 48 to 59.
bool IsCreatableResourceType(long type);

// Hands every record of the list whose parent ID is `parentID` and whose type is creatable to
// `create`, in list order. Each record is copied before the call, because creating a control may
// append records to the list and move it; the size is read again after every record, so records
// appended meanwhile are visited too.
void ForEachLayoutRecordOfParent(CGlobalResourceList& list, long parentID,
                                 const std::function<void(long type, CGlobalResourceDescriptor& record)>& create);
