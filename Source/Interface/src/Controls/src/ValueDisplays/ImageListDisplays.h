#pragma once
// Displays that show one parameter as one picture of an image list: the byte displays (through a
// rescaler), the film-strip meters, the integer and switch displays (with the small rotary mode),
// the colour chips and the float display.

#include "DisplaySupport.h"
#include "GenericPPCInterface.h"
#include "GlobalResourceDescriptor.h"
#include "ImageHelper.h"
#include "Rescaler.h"
#include "Wnd.h"


// Attaches a control built from a layout record whose image list is not empty: the parent owns it,
// it is placed at the record's top-left with the size of the first image and takes the list.
// With an empty list the control is deleted and null returned.
template <class TControl>
TControl* AttachImageListControl(TControl* control, CWnd* parent, CGlobalResourceDescriptor& record,
                                 CImageHelper& images)
{
    if (images.GetSize() == 0)
    {
        delete control;
        return nullptr;
    }
    parent->AddDynamicResource(control);
    // The size of the first image as the pool knows it (the image display placement).
    const CPoint topLeft = record.GetTopLeft();
    const CRect bounds = WndImageBounds(images.GetImageID(0));
    CRect rect(topLeft.x, topLeft.y, topLeft.x + bounds.Width(), topLeft.y + bounds.Height());
    CStdStr<char> name("fader");
    parent->AddObjectMapRelative(control, rect, name, 0);
    control->SetImageList(images);
    return control;
}

template <class R>
class CByteDisplayControl : public CWnd, public CGenericPPCInterface<unsigned char>, public R
{
public:
    CByteDisplayControl();
    ~CByteDisplayControl() override = default;
    void forwardshimSetPath(int path) override { m_nPath = path; }
    void SetChannelNumber(int channel) override;
    bool OnPaint(CDC* dc) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetImageList(const CImageHelper& images) { m_images = images; }

    CImageHelper m_images;
    int m_nImageIndex = 0;
};

// The film-strip meter: a list of 2N frames of which the first N show the level. Each template
// instance counts its updates; until the count passes 299 the meters of that instance show the
// value 1 (the console's meters settle after start-up).
template <class R>
class CCustomMeter : public CWnd, public CGenericPPCInterface<unsigned char>, public R
{
public:
    CCustomMeter();
    ~CCustomMeter() override = default;
    void forwardshimSetPath(int path) override { m_nPath = path; }
    void SetChannelNumber(int channel) override;
    bool OnPaint(CDC* dc) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetImageList(const CImageHelper& images) { m_images = images; }
    // Held-peak state that effect thumbnails drive.
    void ResetHeldPeak();

    CImageHelper m_images;
    int m_nLevelFrame = 0;
    unsigned char m_byValue = 0;
    bool m_bPeakDisplay = false;
    int m_nPeakValue = 0;
    int m_nPeakFrame = 0;
    static int ic_ResUpdateCount;
};

class CIntegerDisplayControl : public CWnd, public CGenericPPCInterface<int>
{
public:
    CIntegerDisplayControl();
    explicit CIntegerDisplayControl(CWnd* parent);
    ~CIntegerDisplayControl() override = default;
    void forwardshimSetPath(int path) override { m_nPath = path; }
    void SetChannelNumber(int channel) override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetImageList(const CImageHelper& images) { m_images = images; }

    CImageHelper m_images;
    int m_nValue = 0;
    bool m_bDragging = false;
    int m_nAngle = 0;
    int m_nAngleAtPress = 0;
    CPoint m_ptPress;
    bool m_bIgnoreMouse = false;
    bool m_bRotaryMode = false;
};

// Colour chips: the chip image of the bound colour word, through the global colour translator.
class CColourDisplayControl : public CIntegerDisplayControl
{
public:
    CColourDisplayControl();
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnUpdateControlWithGlobalData() override;
};

class CMiniColourDisplayControl : public CColourDisplayControl
{
public:
    CMiniColourDisplayControl();
};

class CFloatDisplayControl : public CWnd, public CGenericPPCInterface<float>
{
public:
    CFloatDisplayControl();
    explicit CFloatDisplayControl(CWnd* parent);
    ~CFloatDisplayControl() override = default;
    void forwardshimSetPath(int path) override { m_nPath = path; }
    void SetChannelNumber(int channel) override;
    bool OnPaint(CDC* dc) override;
    bool OnUpdateControlWithGlobalData() override;
    void SetImageList(const CImageHelper& images) { m_images = images; }

    CImageHelper m_images;
    int m_nImageIndex = 0;
    bool m_bScaleToLastImage = false;
};

// Control types 30, 51, 54 (byte displays), 52, 53 (film-strip meters), 7, 10 (integer and switch
// displays), 38, 40 (colour chips), 11 (float display).
PELTOSET_CONTROL_CREATOR(ByteDisplayControlCreator, 30);
PELTOSET_CONTROL_CREATOR(ByteDisplayNonUniformScaleControlCreator, 51);
PELTOSET_CONTROL_CREATOR(ByteDisplayNonUniformXYScaleControlCreator, 54);
PELTOSET_CONTROL_CREATOR(CustomMeterControlCreator, 52);
PELTOSET_CONTROL_CREATOR(CustomMeterNonUniformScaleControlCreator, 53);
PELTOSET_CONTROL_CREATOR(IntegerDisplayControlCreator, 7);
PELTOSET_CONTROL_CREATOR(SwitchDisplayControlCreator, 10);
PELTOSET_CONTROL_CREATOR(ColourDisplayControlCreator, 38);
PELTOSET_CONTROL_CREATOR(MiniColourDisplayControlCreator, 40);
PELTOSET_CONTROL_CREATOR(FloatDisplayControlCreator, 11);
