#include "Meters.h"

#include "ControlLaws.h"
#include "DC.h"
#include "GlobalResourceDescriptor.h"
#include "UTF8StringTable.h"

#include <cmath>

using ctlsupport::ElapsedSeconds;

namespace
{
constexpr int kLargeBar = 1062;
constexpr int kSmallStrideBar = 1063;
constexpr int kSmallBar = 1064;
constexpr int kPeakHoldTimeParameter = 3;
constexpr int kPeakHoldEnableParameter = 1;

int HeightOf(int imageID) { return WndImageBounds(imageID).Height(); }

int ClampLevel(int level, int extent) { return level < 0 ? 0 : (level > extent ? extent : level); }

// int(value / range x extent) in single precision, 0 for an empty range or a value that is not a number.
int ScaledLevel(float value, int range, int extent)
{
    if (range == 0)
        return 0;
    const float scaled = value / float(range) * float(extent);
    return std::isfinite(scaled) ? ClampLevel(int(scaled), extent) : 0;
}

int FractionLevel(float fraction, int extent)
{
    const float scaled = fraction * float(extent);
    return std::isfinite(scaled) ? ClampLevel(int(scaled), extent) : 0;
}
}  // namespace

// ---- shared meter state ----

CMeterBase::CMeterBase() : m_tvPeakTime(WndNow()) {}

bool CMeterBase::OnUpdateControlWithGlobalData()
{
    unsigned char value = 0;
    if (GetObjectValue(value))
        TakeLevel(value);
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CMeterBase::DecayPeak(bool holdAbove095)
{
    m_nShownPeak = m_nPeakHold;
    const double elapsed = ElapsedSeconds(m_tvPeakTime, WndNow());
    if (m_byPeakDecay == 1)
    {
        float position = ctlsupport::ReadGlobalRotary(kPeakHoldTimeParameter, 0.5f);
        if (holdAbove095 && position > 0.95f)
            position = 1.f;
        const float hold = CControlLaws::KnobPosToPeakHoldTime(position, false);
        if (hold < 3.1f && elapsed > double(hold))
            m_nShownPeak = int(double(m_nPeakHold) / (elapsed - double(hold) + 1.0));
        return true;
    }
    if (m_byPeakDecay == 0)
    {
        if (elapsed > 1.5)
            m_nShownPeak = 0;
        return true;
    }
    return false;
}

bool CMeterBase::DecayPeakFixedHold()
{
    m_nShownPeak = m_nPeakHold;
    const double elapsed = ElapsedSeconds(m_tvPeakTime, WndNow());
    if (m_byPeakDecay == 1)
    {
        if (elapsed > 0.5)
            m_nShownPeak = int(double(m_nPeakHold) / (elapsed - 0.5 + 1.0));
        return true;
    }
    if (m_byPeakDecay == 0)
    {
        if (elapsed > 1.5)
            m_nShownPeak = 0;
        return true;
    }
    return false;
}

void CMeterBase::ApplyPeakRule()
{
    if (m_nLevel > m_nShownPeak)
    {
        m_nPeakHold = m_nShownPeak = m_nLevel;
        m_tvPeakTime = WndNow();
    }
}

void CMeterBase::DrawPeakLine(CDC* dc, const CPoint& from, const CPoint& to, double q)
{
    const double q2 = q * q;
    const int red = int(255.0 * q2);
    const int green = int(150.0 * (1.0 - q2));
    const int alpha = int(256.0 * q) & 0xFF;
    dc->EnableAlphaDrawing();
    dc->Drawline(from, to, static_cast<unsigned char>(red), static_cast<unsigned char>(green), 0,
                 static_cast<unsigned char>(alpha));
    dc->DisableAlphaDrawing();
}

// ---- bar meter ----

CTavikMeter::CTavikMeter() : CTavikMeter(nullptr) {}

CTavikMeter::CTavikMeter(CWnd* parent)
{
    m_pParentWnd = parent;
    SetObjectName("CTavikMeter");
}

int CTavikMeter::GetMeterHeight() const { return HeightOf(m_bMeterSize ? kSmallStrideBar : kLargeBar); }

void CTavikMeter::SetAudioLevel(unsigned char value)
{
    m_nLevel = ScaledLevel(float(value), m_nUpperRange, GetMeterHeight());
    if (DecayPeak(false))
        ApplyPeakRule();
}

void CTavikMeter::SetAudioLevel(float fraction)
{
    m_nLevel = FractionLevel(fraction, GetMeterHeight());
    if (DecayPeakFixedHold())
        ApplyPeakRule();
}

bool CTavikMeter::OnNotifyChild(CWnd*, unsigned code, long, long, long, long)
{
    if (code == kNotifyResetPeaks)
        m_nPeakHold = m_nShownPeak = 0;
    return true;
}

bool CTavikMeter::OnPaint(CDC* dc)
{
    if (dc == nullptr)
        return CWnd::OnPaint(dc);
    const int imageID = m_bMeterSize ? (m_bMeterStride ? kSmallStrideBar : kSmallBar) : kLargeBar;
    const CRect bounds = WndImageBounds(imageID);
    const int W = bounds.Width(), H = bounds.Height();
    const double q = H == 0 ? 0.0 : double(m_nShownPeak) / double(H);
    const int left = m_rcWindow.left, bottom = m_rcWindow.bottom;
    CPoint peak;
    if (DFBImage* image = WndImage(imageID))
    {
        if (!m_bMeterStride)
            dc->Blit(image, CRect(0, H - m_nLevel, W, H), left, bottom - m_nLevel);
        else
            dc->Blit(image, CRect(0, 0, W, m_nLevel), left, bottom - H);
    }
    peak = m_bMeterStride ? CPoint(left, bottom - H + m_nShownPeak) : CPoint(left, bottom - m_nShownPeak);
    if (m_bPeakDisplay && ctlsupport::ReadGlobalSwitch(kPeakHoldEnableParameter, 0) != 0)
        DrawPeakLine(dc, peak, CPoint(peak.x + 10, peak.y), q);
    return CWnd::OnPaint(dc);
}

// ---- VU strip ----

CTavikVUMeter::CTavikVUMeter() : CTavikVUMeter(nullptr) {}

CTavikVUMeter::CTavikVUMeter(CWnd* parent) : m_tvLastUpdate(WndNow())
{
    m_pParentWnd = parent;
    m_bPeakDisplay = true;
    SetObjectName("CTavikVUMeter");
}

void CTavikVUMeter::SetAudioLevel(unsigned char value)
{
    m_nLevel = value;
    if (m_byPeakDecay == 0)
    {
        DecayPeak(false);
        ApplyPeakRule();
    }
    else if (m_byPeakDecay == 1)
    {
        // A ballistic follower of the level: fast to rise, slower to fall unless the mode says so.
        const timeval now = WndNow();
        const double dt = ElapsedSeconds(m_tvLastUpdate, now);
        m_tvLastUpdate = now;
        const double gap = double(m_nLevel - m_nShownPeak);
        const double k = 1.0 - std::fabs(gap) / 244.0;
        const bool fast = m_nSmoothingMode != 0 || m_nLevel > m_nShownPeak;
        const double tau = fast ? 0.05 * k + 0.02 : 0.2 * k + 0.05;
        if (tau > 0.0 && dt >= 0.0)
            m_dSmoothedLevel += (1.0 - std::exp(-dt / tau)) * gap;
        m_nShownPeak = int(m_dSmoothedLevel);
    }
}

void CTavikVUMeter::SetAudioLevel(float fraction)
{
    m_nLevel = FractionLevel(fraction, 90);
    if (DecayPeakFixedHold())
        ApplyPeakRule();
}

bool CTavikVUMeter::OnPaint(CDC* dc)
{
    const int frame = m_nLevel < 0 ? 0 : (m_nLevel > 89 ? 89 : m_nLevel);
    if (dc)
        dc->RenderVUBitmap(dc, m_rcWindow.TopLeft(), m_nBaseImageID, frame, m_bAlpha);
    return CWnd::OnPaint(dc);
}

// ---- 11-step meter ----

CZevMeter::CZevMeter() : CZevMeter(nullptr) {}

CZevMeter::CZevMeter(CWnd* parent)
{
    m_pParentWnd = parent;
    SetObjectName("CZevMeter");
}

void CZevMeter::SetAudioLevel(unsigned char value)
{
    m_nLevel = value;
    m_nShownPeak = m_nPeakHold;
    if (m_byPeakDecay == 1)
    {
        const double elapsed = ElapsedSeconds(m_tvPeakTime, WndNow());
        if (elapsed > 0.0)
            m_nShownPeak = int(double(m_nPeakHold) - 500.0 * elapsed);
    }
    else if (m_byPeakDecay == 0)
    {
        if (ElapsedSeconds(m_tvPeakTime, WndNow()) > 1.5)
            m_nShownPeak = 0;
    }
    else
        return;
    ApplyPeakRule();
}

void CZevMeter::SetAudioLevel(float fraction)
{
    m_nLevel = FractionLevel(fraction, 90);
    if (DecayPeakFixedHold())
        ApplyPeakRule();
}

int CZevMeter::DrawnFrame() const
{
    if (m_nUpperRange == 0)
        return 0;
    const float scaled = float(m_nShownPeak) / float(m_nUpperRange) * 10.0f;
    const int frame = std::isfinite(scaled) ? int(scaled) : 0;
    return frame < 0 ? 0 : (frame > 10 ? 10 : frame);
}

bool CZevMeter::OnPaint(CDC* dc)
{
    if (dc)
        dc->RenderZevMeterBitmap(dc, m_rcWindow.TopLeft(), DrawnFrame(), m_bMeterSize);
    return CWnd::OnPaint(dc);
}

// ---- generic meter ----

CGenericMeter::CGenericMeter() : CGenericMeter(nullptr) {}

CGenericMeter::CGenericMeter(CWnd* parent)
{
    m_pParentWnd = parent;
    SetObjectName("CGenericMeter");
}

void CGenericMeter::SetAudioLevel(unsigned char value)
{
    const CRect bounds = WndImageBounds(m_nImageID);
    m_nLevel = ScaledLevel(float(value), m_nUpperRange, m_bHorizontal ? bounds.Width() : bounds.Height());
    if (DecayPeak(true))
        ApplyPeakRule();
}

void CGenericMeter::SetAudioLevel(float fraction)
{
    m_nLevel = FractionLevel(fraction, WndImageBounds(m_nImageID).Height());
    if (DecayPeakFixedHold())
        ApplyPeakRule();
}

bool CGenericMeter::OnNotifyChild(CWnd*, unsigned code, long, long, long, long)
{
    if (code == kNotifyResetPeaks)
    {
        m_nPeakHold = m_nShownPeak = 0;
        SetAudioLevel(0.0f);
    }
    return true;
}

bool CGenericMeter::OnPaint(CDC* dc)
{
    if (dc == nullptr)
        return CWnd::OnPaint(dc);
    int imageID = m_nImageID;
    if (!m_bHorizontal && m_bMeterSize && !m_bForceImage)
        imageID = m_bMeterStride ? kSmallStrideBar : kSmallBar;
    const CRect bounds = WndImageBounds(imageID);
    const int W = bounds.Width(), H = bounds.Height();
    const int extent = m_bHorizontal ? W : H;
    const double q = extent == 0 ? 0.0 : double(m_nShownPeak) / double(extent);
    DFBImage* image = WndImage(imageID);
    if (m_bHorizontal)
    {
        if (image)
            dc->AlphaBlend(image, CRect(0, 0, m_nLevel, H), m_rcWindow.right - W, m_rcWindow.top);
        return CWnd::OnPaint(dc);
    }
    const int left = m_rcWindow.left, bottom = m_rcWindow.bottom;
    CPoint peak;
    if (m_bMeterStride)
    {
        if (image)
            dc->Blit(image, CRect(0, 0, W, m_nLevel), left, bottom - H);
        peak = CPoint(left, bottom - H + m_nShownPeak);
    }
    else
    {
        if (image)
            dc->AlphaBlend(image, CRect(0, H - m_nLevel, W, H), left, bottom - m_nLevel);
        peak = CPoint(left, bottom - m_nShownPeak);
    }
    if (m_bPeakDisplay && ctlsupport::ReadGlobalSwitch(kPeakHoldEnableParameter, 0) != 0)
        DrawPeakLine(dc, CPoint(peak.x + 1, peak.y), CPoint(peak.x + W - 1, peak.y), q);
    return CWnd::OnPaint(dc);
}

namespace
{
template <class TMeter>
TMeter* CreateBarMeter(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* meter = new TMeter();
    meter->SetParentID(parentID);
    meter->m_nPath = record.GetPath();
    meter->m_nPathType = record.GetPathType();
    meter->m_nParameter = record.GetParameter();
    meter->m_nMessageType = enPPCMeterMessage;
    meter->SetResourceID(record.GetResourceID());
    parent->AddDynamicResource(meter);
    meter->SetMeterSize(record.GetMeterSize());
    meter->SetMeterStride(record.GetMeterStride());
    meter->SetPeakDisplay(record.GetMeterPeakDisplay());
    meter->SetPeakDecay(record.GetPeakDecay());
    meter->m_nUpperRange = record.GetUpperControlRange();
    return meter;
}

void PlaceBarMeter(CWnd* parent, CWnd* meter, CGlobalResourceDescriptor& record)
{
    const CPoint topLeft = record.GetTopLeft();
    CRect rect(topLeft.x, topLeft.y, topLeft.x + 34, topLeft.y + 96);
    CStdStr<char> none;
    parent->AddObjectMapRelative(meter, rect, none, 0);
}
}  // namespace

CWnd* TavikMeterControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    CTavikMeter* meter = CreateBarMeter<CTavikMeter>(parent, parentID, record);
    PlaceBarMeter(parent, meter, record);
    return meter;
}

CWnd* TavikVUMeterControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    CTavikVUMeter* meter = CreateBarMeter<CTavikVUMeter>(parent, parentID, record);
    const long flags = record.GetFlags();
    meter->m_nBaseImageID = record.GetMeterBaseImageID();
    meter->m_nSmoothingMode = (flags & 2) ? 0 : (flags & 1) ? 1 : (flags & 4) ? 2 : 3;
    meter->m_bAlpha = (flags & 16) != 0;
    PlaceBarMeter(parent, meter, record);
    return meter;
}

CWnd* ZevMeterControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    CZevMeter* meter = CreateBarMeter<CZevMeter>(parent, parentID, record);
    PlaceBarMeter(parent, meter, record);
    return meter;
}

CWnd* GenericMeterControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    CGenericMeter* meter = CreateBarMeter<CGenericMeter>(parent, parentID, record);
    meter->m_nImageID = int(record.GetUpBitmapID());
    meter->m_bHorizontal = (record.GetFlags() & 1) != 0;
    meter->m_bForceImage = record.GetForceUseBitmapID();
    CStdStr<char> none;
    parent->AddObjectSizeToImage(meter, record.GetTopLeft(), meter->m_nImageID, none, 0);
    return meter;
}

// ---- progress and status bars ----

int FilledWidth(float& percentage, int width)
{
    if (!(percentage >= 0.f))
        percentage = 0.f;
    if (percentage > 100.f)
        percentage = 100.f;
    const int cut = int((1.f - percentage / 100.f) * float(width));
    return cut > 0 ? width - cut : width;
}

namespace
{
void SelectLabelFont(CDC* dc)
{
    dc->SetTextColour(255, 255, 255, 255);
    if (CUTF8StringTable* table = GetUTFTable())
        dc->SetFont(table->LookupFont(table->m_nLanguage, 3));
}

// Blits the left `visible` pixels of an image's source rectangle.
void BlitFill(CDC* dc, int imageID, CRect source, int visible, int x, int y)
{
    source.right = source.left + visible;
    if (source.right > source.left)
        if (DFBImage* image = WndImage(imageID))
            dc->Blit(image, source, x, y);
}
}  // namespace

CProgressBarControl::CProgressBarControl() { SetObjectName("CProgressBarControl"); }

bool CProgressBarControl::OnPaint(CDC* dc)
{
    if (dc == nullptr)
        return true;
    const int L = m_rcWindow.left, T = m_rcWindow.top;
    if (m_nBackgroundImageID != -1)
        if (DFBImage* background = WndImage(m_nBackgroundImageID))
            dc->Blit(background, L, T);
    if (m_nBarImageID == -1)
        return true;
    const CRect source = WndImageBounds(m_nBarImageID);
    const CRect bar(L, T, L + source.Width(), T + source.Height());
    BlitFill(dc, m_nBarImageID, source, FilledWidth(m_fPercentage, bar.Width()), L, T);
    SelectLabelFont(dc);
    dc->DrawTextInRectLeftDescender(CRect(bar.left + 3, bar.top, bar.right, bar.bottom), m_strLeftLabel, false);
    dc->DrawTextInRectRightDescender(CRect(bar.right - 3, bar.top, bar.right + bar.Width() - 3, bar.bottom),
                                     m_strRightLabel);
    return true;
}

CNRTStatusBarControl::CNRTStatusBarControl() { SetObjectName("CNRTStatusBarControl"); }

bool CNRTStatusBarControl::OnPaint(CDC* dc)
{
    if (dc == nullptr)
        return true;
    const int L = m_rcWindow.left, T = m_rcWindow.top, R = m_rcWindow.right, B = m_rcWindow.bottom;
    const int w = R - L;
    if (m_bShowProgress)
    {
        SelectLabelFont(dc);
        const CRect bar(L + 2 * w / 3, T, R, B);
        const CRect source = WndImageBounds(m_nFillImageID);
        if (m_nBackgroundImageID != -1)
            if (DFBImage* background = WndImage(m_nBackgroundImageID))
                dc->Blit(background, bar.left, T);
        if (m_nFillImageID != -1)
            BlitFill(dc, m_nFillImageID, source, FilledWidth(m_fPercentage, source.Width()), bar.left, T);
        dc->DrawTextInRectLeftDescender(CRect(bar.left + 6, T, R, B), m_strProgressLabel, false);
    }
    SelectLabelFont(dc);
    dc->DrawTextInRectLeftDescender(CRect(L + 6, T, R, B), m_strStatus, false);
    const int x = L + w / 3 + 6;
    SelectLabelFont(dc);
    dc->DrawTextInRectLeftDescender(CRect(x, T, x + 2 * (R - x) / 3 + 6, B), m_strSecondText, false);
    return true;
}

namespace
{
template <class TBar>
TBar* CreateBar(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* bar = new TBar();
    bar->SetParentID(parentID);
    bar->SetResourceID(record.GetResourceID());
    parent->AddDynamicResource(bar);
    return bar;
}
}  // namespace

CWnd* ProgressBarControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* bar = new CProgressBarControl();
    bar->SetParentID(parentID);
    bar->m_nBackgroundImageID = int(record.GetUpBitmapID());
    bar->m_nBarImageID = int(record.GetDownBitmapID());
    bar->SetResourceID(record.GetResourceID());
    parent->AddDynamicResource(bar);
    CStdStr<char> none;
    parent->AddObjectSizeToImage(bar, record.GetTopLeft(), bar->m_nBackgroundImageID, none, 0);
    parent->AddControlTabMap(bar);
    return bar;
}

CWnd* NRTStatusBarControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    CNRTStatusBarControl* bar = CreateBar<CNRTStatusBarControl>(parent, parentID, record);
    bar->m_nBackgroundImageID = int(record.GetUpBitmapID());
    bar->m_nFillImageID = int(record.GetDownBitmapID());
    CRect rect(record.GetTopLeft(), record.GetRightBottom());
    CStdStr<char> none;
    parent->AddObjectMapRelative(bar, rect, none, 0);
    parent->AddControlTabMap(bar);
    return bar;
}
