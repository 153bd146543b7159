#include "ImageListDisplays.h"

#include "DC.h"
#include "GlobalResourcePool.h"
#include "NumberFormatHelper.h"

#include <cmath>

using ctlsupport::ClampIndex;
using ctlsupport::Notify;
using ctlsupport::RoundIndex;

namespace
{
template <class TControl>
void BindFromRecord(TControl* control, CWnd* parent, int parentID, CGlobalResourceDescriptor& record, int messageType,
                    bool withPath)
{
    (void)parent;
    control->SetParentID(parentID);
    control->m_nPathType = record.GetPathType();
    control->m_nParameter = record.GetParameter();
    if (withPath)
        control->m_nPath = record.GetPath();
    control->m_nMessageType = messageType;
    control->SetResourceID(record.GetResourceID());
}

void DrawListImage(CDC* dc, CImageHelper& images, int index, const CRect& window)
{
    if (dc == nullptr || images.GetSize() == 0 || index < 0 || index >= images.GetSize())
        return;
    if (DFBImage* image = images.GetImage(index))
        dc->AlphaBlend(image, window.left, window.top);
}

std::vector<double> ToVector(const CArray<double, double>& values)
{
    return std::vector<double>(values.begin(), values.end());
}
}  // namespace

// ---- byte displays ----

template <class R>
CByteDisplayControl<R>::CByteDisplayControl()
{
    SetObjectName("CByteDisplayControl");
}

template <class R>
void CByteDisplayControl<R>::SetChannelNumber(int channel)
{
    ctlsupport::SetChannelPath(*this, channel);
}

template <class R>
bool CByteDisplayControl<R>::OnUpdateControlWithGlobalData()
{
    unsigned char v = 0;
    if (GetObjectValue(v))
        m_nImageIndex = ClampIndex(RoundIndex(this->Scale(double(v))), m_images.GetSize());
    return CWnd::OnUpdateControlWithGlobalData();
}

template <class R>
bool CByteDisplayControl<R>::OnPaint(CDC* dc)
{
    DrawListImage(dc, m_images, m_nImageIndex, m_rcWindow);
    return true;
}

template class CByteDisplayControl<UniformRescaler>;
template class CByteDisplayControl<NonUniformRescaler>;
template class CByteDisplayControl<NonUniformXYRescaler>;

namespace
{
// Byte displays and film-strip meters: a meter byte through the rescaler onto the image list, whose
// output end is the number of images over `imagesPerStep` (film strips keep a second half).
template <class TControl>
TControl* CreateScaledImageControl(CWnd* parent, int parentID, CGlobalResourceDescriptor& record, int imagesPerStep)
{
    auto* control = new TControl();
    BindFromRecord(control, parent, parentID, record, enPPCMeterMessage, false);
    control->m_dInputHigh = double(record.GetUpperControlRange());
    CImageHelper images;
    record.GetImageList(images);
    if (!AttachImageListControl(control, parent, record, images))
        return nullptr;
    control->m_dOutputHigh = double(images.GetSize() / imagesPerStep);
    parent->AddControlTabMap(control);
    return control;
}

template <class R>
CByteDisplayControl<R>* CreateByteDisplay(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateScaledImageControl<CByteDisplayControl<R>>(parent, parentID, record, 1);
}
}  // namespace

CWnd* ByteDisplayControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateByteDisplay<UniformRescaler>(parent, parentID, record);
}

CWnd* ByteDisplayNonUniformScaleControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* display = CreateByteDisplay<NonUniformRescaler>(parent, parentID, record);
    if (display)
        display->m_vecBreakpoints = ToVector(record.m_adScaleX);
    return display;
}

CWnd* ByteDisplayNonUniformXYScaleControlCreator::_create(CWnd* parent, int parentID,
                                                          CGlobalResourceDescriptor& record)
{
    auto* display = CreateByteDisplay<NonUniformXYRescaler>(parent, parentID, record);
    if (display)
    {
        display->m_vecInputPoints = ToVector(record.m_adScaleX);
        display->m_vecOutputPoints = ToVector(record.m_adScaleY);
    }
    return display;
}

// ---- film-strip meters ----

template <class R>
int CCustomMeter<R>::ic_ResUpdateCount = 0;

template <class R>
CCustomMeter<R>::CCustomMeter()
{
    this->m_dInputHigh = 0.0;
    this->m_dOutputHigh = 0.0;
    SetObjectName("CCustomMeter");
}

template <class R>
void CCustomMeter<R>::SetChannelNumber(int channel)
{
    ctlsupport::SetChannelPath(*this, channel);
}

template <class R>
void CCustomMeter<R>::ResetHeldPeak()
{
    m_nPeakValue = 0;
    m_nPeakFrame = m_images.GetSize() / 2;
}

template <class R>
bool CCustomMeter<R>::OnUpdateControlWithGlobalData()
{
    GetObjectValue(m_byValue);
    unsigned char value = m_byValue;
    if (ic_ResUpdateCount <= 299)
        value = 1;
    const int frames = m_images.GetSize() / 2;
    m_nLevelFrame = ClampIndex(RoundIndex(this->Scale(double(value))), frames);
    if (ic_ResUpdateCount < 2147483647)
        ++ic_ResUpdateCount;
    return CWnd::OnUpdateControlWithGlobalData();
}

template <class R>
bool CCustomMeter<R>::OnPaint(CDC* dc)
{
    DrawListImage(dc, m_images, m_nLevelFrame, m_rcWindow);
    return true;
}

template class CCustomMeter<UniformRescaler>;
template class CCustomMeter<NonUniformRescaler>;

namespace
{
template <class R>
CCustomMeter<R>* CreateCustomMeter(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateScaledImageControl<CCustomMeter<R>>(parent, parentID, record, 2);
}
}  // namespace

CWnd* CustomMeterControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateCustomMeter<UniformRescaler>(parent, parentID, record);
}

CWnd* CustomMeterNonUniformScaleControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* meter = CreateCustomMeter<NonUniformRescaler>(parent, parentID, record);
    if (meter)
        meter->m_vecBreakpoints = ToVector(record.m_adScaleX);
    return meter;
}

// ---- integer and switch displays ----

CIntegerDisplayControl::CIntegerDisplayControl() : CIntegerDisplayControl(nullptr) {}

CIntegerDisplayControl::CIntegerDisplayControl(CWnd* parent) : CWnd(parent)
{
    SetObjectName("CIntegerDisplayControl");
}

void CIntegerDisplayControl::SetChannelNumber(int channel) { ctlsupport::SetChannelPath(*this, channel); }

bool CIntegerDisplayControl::OnUpdateControlWithGlobalData()
{
    if (GetObjectValue(m_nValue))
    {
        const int n = m_images.GetSize();
        if (m_nValue < 0 || m_nValue >= n)
            m_nValue = 0;
        if (m_bRotaryMode && n > 0)
        {
            m_nAngle = (270 / n) * m_nValue;
            if (m_nAngle > 270)
                m_nAngle = 270;
        }
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CIntegerDisplayControl::OnPaint(CDC* dc)
{
    DrawListImage(dc, m_images, m_nValue, m_rcWindow);
    return true;
}

bool CIntegerDisplayControl::OnLButtonDown(CPoint const& point)
{
    if (m_bIgnoreMouse)
        return true;
    if (m_bRotaryMode)
    {
        const float dx = float(point.x - m_rcWindow.left - 26);
        const float dy = float(point.y - m_rcWindow.top - 25);
        if (std::fabs(std::sqrt(dx * dx + dy * dy)) < 18.f)
        {
            m_bDragging = true;
            g_apLastWndMouseDown.Add(this);
            m_ptPress = point;
            m_nAngleAtPress = m_nAngle;
            SetFocus(true);
            ctlsupport::HideCursorForDrag();
            return false;
        }
        SetFocus(false);
        return true;
    }
    if (!m_rcWindow.PtInRect(point))
        return true;
    m_bDragging = true;
    g_apLastWndMouseDown.Add(this);
    Notify(this, enNotifyPress, point.x, point.y);
    return false;
}

bool CIntegerDisplayControl::OnMouseMove(CPoint const& point)
{
    if (!m_bDragging || !m_bRotaryMode)
        return true;
    const int old = m_nAngle;
    m_nAngle = point.x - m_ptPress.x + m_nAngleAtPress;
    if (m_nAngle < 0)
    {
        m_nAngle = 0;
        m_ptPress.x = point.x;
        m_nAngleAtPress = 0;
    }
    else if (m_nAngle >= 270)
    {
        m_nAngle = 269;
        m_ptPress.x = point.x;
        m_nAngleAtPress = 269;
    }
    if (m_nAngle == old)
        return false;
    Notify(this, enNotifyValueChanged, 0, m_nAngle);
    SetObjectValue(int(float(m_images.GetSize()) * (float(m_nAngle) / 270.f)));
    return false;
}

bool CIntegerDisplayControl::OnLButtonUp(CPoint const& point)
{
    if (!m_bDragging)
        return true;
    m_bDragging = false;
    SetFocus(false);
    Notify(this, enNotifyRelease, point.x, point.y);
    return false;
}

namespace
{
CWnd* CreateIntegerDisplay(CIntegerDisplayControl* display, CWnd* parent, int parentID,
                           CGlobalResourceDescriptor& record, int messageType, bool fromFlags)
{
    BindFromRecord(display, parent, parentID, record, messageType, messageType != enPPCSwitchMessage);
    const long flags = fromFlags ? record.GetFlags() : 0;
    CImageHelper images;
    record.GetImageList(images);
    if (images.GetSize() > 0)
    {
        display->m_bRotaryMode = (flags & 0x01) != 0;
        display->m_bIgnoreMouse = (flags & 0x02) != 0;
    }
    if (!AttachImageListControl(display, parent, record, images))
        return nullptr;
    parent->AddControlTabMap(display);
    return display;
}
}  // namespace

CWnd* IntegerDisplayControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateIntegerDisplay(new CIntegerDisplayControl(), parent, parentID, record, enPPCIntegerMessage, true);
}

CWnd* SwitchDisplayControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateIntegerDisplay(new CIntegerDisplayControl(), parent, parentID, record, enPPCSwitchMessage, false);
}

// ---- colour chips ----

CColourDisplayControl::CColourDisplayControl() { SetObjectName("CColourDisplayControl"); }

CMiniColourDisplayControl::CMiniColourDisplayControl() { SetObjectName("CMiniColourDisplayControl"); }

bool CColourDisplayControl::OnUpdateControlWithGlobalData()
{
    int colour = 0;
    if (GetObjectValue(colour))
    {
        CGlobalColourTranslator* translator = GetGlobalColourTranslator();
        m_nValue = translator ? translator->GetSuggestedBitmapRemap(static_cast<uint32_t>(colour)) : 0;
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CColourDisplayControl::OnPaint(CDC* dc)
{
    DrawListImage(dc, m_images, m_nValue, m_rcWindow);
    return true;
}

bool CColourDisplayControl::OnLButtonDown(CPoint const& point) { return !m_rcWindow.PtInRect(point); }

namespace
{
CWnd* CreateColourDisplay(CColourDisplayControl* chip, CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    BindFromRecord(chip, parent, parentID, record, enPPCIntegerMessage, true);
    CImageHelper images;
    record.GetImageList(images);
    if (!AttachImageListControl(chip, parent, record, images))
        return nullptr;
    parent->AddControlTabMap(chip);
    return chip;
}
}  // namespace

CWnd* ColourDisplayControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateColourDisplay(new CColourDisplayControl(), parent, parentID, record);
}

CWnd* MiniColourDisplayControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateColourDisplay(new CMiniColourDisplayControl(), parent, parentID, record);
}

// ---- float display ----

CFloatDisplayControl::CFloatDisplayControl() : CFloatDisplayControl(nullptr) {}

CFloatDisplayControl::CFloatDisplayControl(CWnd* parent) : CWnd(parent) { SetObjectName("CFloatDisplayControl"); }

void CFloatDisplayControl::SetChannelNumber(int channel) { ctlsupport::SetChannelPath(*this, channel); }

bool CFloatDisplayControl::OnUpdateControlWithGlobalData()
{
    float v = 0.f;
    if (GetObjectValue(v))
    {
        const int n = m_images.GetSize();
        const double value = std::isfinite(v) ? double(v) : 0.0;
        double index = m_bScaleToLastImage ? value * double(n - 1) : value * double(n);
        index = std::trunc(index);
        if (!m_bScaleToLastImage && index >= double(n - 1))
            index = double(n - 1);
        m_nImageIndex = index < 0.0 ? 0 : (index >= double(n) ? (n > 0 ? n - 1 : 0) : int(index));
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CFloatDisplayControl::OnPaint(CDC* dc)
{
    DrawListImage(dc, m_images, m_nImageIndex, m_rcWindow);
    return true;
}

CWnd* FloatDisplayControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* display = new CFloatDisplayControl();
    BindFromRecord(display, parent, parentID, record, enPPCRotaryMessage, false);
    if (record.GetFlags() & 0x1000)
        display->m_bScaleToLastImage = true;
    CImageHelper images;
    record.GetImageList(images);
    if (!AttachImageListControl(display, parent, record, images))
        return nullptr;
    parent->AddControlTabMap(display);
    return display;
}
