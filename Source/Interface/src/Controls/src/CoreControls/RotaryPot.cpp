#include "RotaryPot.h"

#include "ControlLaws.h"
#include "DC.h"
#include "GlobalParamFormatTable.h"
#include "GlobalResourceDescriptor.h"
#include "GlobalResourcePool.h"
#include "ImageHelper.h"
#include "PPCPacket.h"
#include "UTF8StringTable.h"

#include <cmath>

namespace
{
int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }
bool IsPanImage(int id)
{
    return (id >= 153 && id <= 157) || id == 7126 || id == 7129 || id == 7132 || id == 7135 || id == 7139 ||
           id == 7248 || id == 7251 || id == 7254 || id == 7257 || id == 7261;
}
}  // namespace

CRotaryPot::CRotaryPot() : CWnd(nullptr)
{
    SetPointerImageBase(-1);
    SetObjectName("CRotaryPot");
    if (CUTF8StringTable* table = GetUTFTable())
        m_pFont = table->LookupFont(table->m_nLanguage, 1);
}

void CRotaryPot::SetPointerImageBase(int id)
{
    m_nPointerImageBase = id;
    const CRect bounds = WndImageBounds(id);
    m_rcWindow.right = m_rcWindow.left + bounds.Width();
    m_rcWindow.bottom = m_rcWindow.top + bounds.Height();
}

void CRotaryPot::SetParametersFromFlags(long flagsWord)
{
    const uint32_t f = static_cast<uint32_t>(flagsWord);
    auto bit = [f](int n) { return ((f >> n) & 1u) != 0; };
    const bool alt = bit(2);
    auto custom = [this](int n) {
        m_bCustomFrameCount = true;
        m_nFrameCount = n;
    };
    m_nFrameCount = 270;
    if (bit(0))
        SetPointerImageBase(alt ? 7920 : 7649);
    else if (bit(3))
        SetPointerImageBase(8191);
    else if (bit(5))
        SetPointerImageBase(alt ? 9004 : 8462);
    else if (bit(6))
        SetPointerImageBase(alt ? 9275 : 8733);
    else if (bit(9))
        SetPointerImageBase(10901);
    else if (bit(10))
        SetPointerImageBase(11902), custom(8);
    else if (bit(12))
        SetPointerImageBase(alt ? 2506 : 2235);
    else if (bit(15))
        SetPointerImageBase(2900), custom(240);
    else if (bit(16))
        SetPointerImageBase(3875), custom(240);
    else if (bit(17))
        SetPointerImageBase(4116), custom(240);
    else if (bit(18))
        SetPointerImageBase(5069), custom(12);
    else if (bit(19))
        SetPointerImageBase(5095), custom(4);
    else if (bit(24))
        SetPointerImageBase(5364), custom(240);
    else if (bit(7))
        m_bBarMode = true, m_nBarImageID = 7256;
    else if (bit(8))
        m_bNoPaint = true;
    else if (bit(13))
        m_bBarMode = true, m_nBarImageID = 2185;
    else
        SetPointerImageBase(alt ? 7920 : 7378);
    if (bit(14))
        m_bCustomFrameCount = true;
    if (bit(22))
        m_bFilmStrip = true, m_nFilmStripOrientation = 0;
    if (bit(23))
        m_bFilmStrip = true, m_nFilmStripOrientation = 1;
    if (bit(25))
        SetPointerImageBase(5778), custom(11);
    m_bShowOverlay = bit(20);
    m_bRenderWithRotation = bit(21);
    m_bReadOnly = bit(4);
    m_bForcePathZero = bit(11);
    m_bMini = alt;
}

void CRotaryPot::AddObjectMapRotary(CWnd* parent, int x, int y, long flags)
{
    SetParametersFromFlags(flags);
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    const int full = pool ? pool->GetPointerWidth(m_nPointerImageBase) : 0;
    int w = full;
    if (m_bFilmStrip && m_nNumberOfStrips > 0)
        w = static_cast<int>(float(full) / float(m_nNumberOfStrips));
    CRect rect(x, y, x + w, y + full);
    CStdStr<char> name("yu");
    parent->AddObjectMapRelative(this, rect, name, 0);
}

void CRotaryPot::SetVisible(bool visible)
{
    if (!visible)
        SetFocus(false);
    CWnd::SetVisible(visible);
}

void CRotaryPot::SetChannelNumber(int channel)
{
    if (m_nPathType != -1 && m_nParameter != -1)
        m_nPath = m_bForcePathZero ? 0 : channel;
}

bool CRotaryPot::OnLButtonDown(CPoint const& point)
{
    if (m_bReadOnly)
        return true;
    bool hit;
    if (m_bBarMode && m_nBarImageID != -1)
    {
        const CRect bounds = WndImageBounds(m_nBarImageID);
        hit = CRect(m_rcWindow.left, m_rcWindow.top, m_rcWindow.left + bounds.Width(),
                    m_rcWindow.top + bounds.Height())
                  .PtInRect(point);
    }
    else
    {
        int cx, cy, radius;
        if (m_bMini)
            cx = m_rcWindow.left + 9, cy = m_rcWindow.top + 8, radius = 6;
        else
            cx = m_rcWindow.left + m_rcWindow.Width() / 2, cy = m_rcWindow.top + m_rcWindow.Height() / 2,
            radius = m_rcWindow.Width() / 2;
        const int dx = point.x - cx, dy = point.y - cy;
        hit = float(radius) > std::sqrt(float(dx * dx + dy * dy));
    }
    if (!hit)
    {
        SetFocus(false);
        return true;
    }
    m_bDragging = true;
    g_apLastWndMouseDown.Add(this);
    m_ptPress = point;
    m_nAngleAtPress = m_nAngle;
    SetFocus(true);
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        pool->SetCursorHidden(true);
    return false;
}

void CRotaryPot::ChangeAngle(int angle)
{
    if (angle == m_nAngle)
        return;
    m_nAngle = angle;
    if (m_pParentWnd)
        m_pParentWnd->OnNotifyParent(this, enNotifyValueChanged, 0, m_nAngle, 0, 0);
    SetObjectValue(float(m_nAngle) / 269.0f);
}

bool CRotaryPot::OnMouseMove(CPoint const& point)
{
    if (m_bReadOnly || !m_bDragging)
        return true;
    int angle = point.x - m_ptPress.x + m_nAngleAtPress;
    if (angle < 0)
    {
        angle = 0;
        m_ptPress = CPoint(point.x, 0);
        m_nAngleAtPress = 0;
    }
    else if (angle >= 270)
    {
        angle = 269;
        m_ptPress = CPoint(point.x, 0);
        m_nAngleAtPress = 269;
    }
    ChangeAngle(angle);
    return true;
}

bool CRotaryPot::OnLButtonUp(CPoint const&)
{
    if (!m_bReadOnly)
    {
        SetFocus(false);
        m_bDragging = false;
    }
    return true;
}

bool CRotaryPot::OnMouseWheel(int delta)
{
    if (m_bReadOnly || !GotFocus())
        return true;
    ChangeAngle(Clamp(m_nAngle + delta, 0, 269));
    return true;
}

bool CRotaryPot::OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers)
{
    if (m_bReadOnly)
        return true;
    if (GetHighLight() && (key == DIKS_CURSOR_RIGHT || key == DIKS_CURSOR_LEFT))
    {
        ChangeAngle(Clamp(m_nAngle + (key == DIKS_CURSOR_RIGHT ? 3 : -3), 0, 269));
        return false;
    }
    return CWnd::OnKeyDown(key, modifiers);
}

bool CRotaryPot::OnUpdateControlWithGlobalData()
{
    float value = 0.0f;
    if (!m_bDragging && GetObjectValue(value))
        m_nAngle = static_cast<int>(value * 269.0);
    return CWnd::OnUpdateControlWithGlobalData();
}

float CRotaryPot::CurrentValue() const
{
    float value = 0.0f;
    if (!GetObjectValue(value))
        value = 0.0f;
    return value;
}

bool CRotaryPot::OnPaint(CDC* dc)
{
    if (!m_bBarMode && m_bDragging && g_bValuePopUp && m_nPathType != -1 && m_nParameter != -1 && m_nPath != -1)
    {
        CRect area = m_rcWindow;
        area.InflateRect(10, 10);
        const float value = CurrentValue();
        CStdStr<char> text;
        if (CGlobalParamFormatTable* table = GetParamFormatTable())
            text = table->GetFormatStringAndUnits(m_nPathType, m_nPath, m_nParameter, value, false);
        g_prpRenderEffects.Add(CPostRenderParameters(area, 4, 100000.0, CPostRenderParameters::enReticle, text));
    }
    if (m_bNoPaint)
        return true;
    m_nAngle = Clamp(m_nAngle, 0, 269);
    if (m_bBarMode)
        PaintBar(dc);
    else if (m_bRenderWithRotation)
        _RenderWithRotation(dc);
    else if (m_bFilmStrip)
        _RenderWithStrip(dc);
    else
        _Render(dc);
    if (m_bShowOverlay && m_nOverlayImageID != -1)
        if (DFBImage* overlay = WndImage(m_nOverlayImageID))
            dc->AlphaBlend(overlay, m_rcWindow.left, m_rcWindow.top);
    return true;
}

void CRotaryPot::PaintBar(CDC* dc)
{
    if (m_nBarImageID == -1)
        return;
    const CRect bounds = WndImageBounds(m_nBarImageID);
    const int W = bounds.Width(), H = bounds.Height();
    CRect r(m_rcWindow.left, m_rcWindow.top, m_rcWindow.left + W, m_rcWindow.top + H);
    const double f = 1.0 - double(m_nAngle) / 269.0;
    CRect source(0, 0, W, H);
    const bool pan = IsPanImage(m_nBarImageID);
    if (!pan && m_nBarImageID != 160)
    {
        const int cut = static_cast<int>(W * f);
        if (cut > 0)
            source.right -= cut;
    }
    if (source.right > source.left)
    {
        if (DFBImage* image = WndImage(m_nBarImageID))
        {
            if (m_nBarImageID == 160)
                dc->AlphaBlend(image, source, m_rcWindow.left, m_rcWindow.top);
            else
                dc->Blit(image, source, m_rcWindow.left, m_rcWindow.top);
        }
    }
    if (pan)
    {
        const int x = m_rcWindow.left + (W - 2) - static_cast<int>(f * (W - 2));
        int pointer = 159, dy = 1;
        if (m_nBarImageID >= 7126 && m_nBarImageID <= 7139)
            dy = 2;
        if (m_nBarImageID >= 7248)
            pointer = 7259;
        if (DFBImage* image = WndImage(pointer))
            dc->AlphaBlend(image, x, m_rcWindow.top + dy);
    }
    if (m_bDimmed)
    {
        CRect dim = r;
        const bool sendsPan = m_nBarImageID >= 7248 && pan;
        dim.DeflateRect(1, sendsPan ? 0 : 1, 1, 1);
        dc->DrawAlphaLitSolidRect(dim, 0, 0, 0, 140);
    }
    CUTF8StringTable* table = GetUTFTable();
    if (m_bShowValueText && g_bValuePopUp)
    {
        dc->SetTextColour(255, 255, 255, 255);
        if (table)
            dc->SetFont(table->LookupFont(table->m_nLanguage, 2));
        float value = 0.0f;
        GetRotarySI(enPPCRotaryMessage, static_cast<tagenVirtualPathType>(m_nPathType), m_nPath, m_nParameter, value);
        CStdStr<char> text;
        text.Format("%.1f", value);
        dc->DrawTextInRectCentre(r, text, false);
    }
    else if (m_bShowBusName)
    {
        dc->SetTextColour(255, 255, 255, 128);
        if (m_pFont)
            dc->SetFont(m_pFont);
        float value = 0.0f;
        GetRotarySI(enPPCRotaryMessage, static_cast<tagenVirtualPathType>(m_nPathType), m_nPath, m_nParameter, value);
        bool isPan = false;
        const CStdStr<char> name =
            BusSendParameterToBusName(static_cast<tagenVirtualPathType>(m_nPathType), m_nParameter, isPan);
        CStdStr<char> valueText;
        valueText.Format(isPan ? "%.1f   " : "%.1f dB ", value);
        CRect textRect = r;
        textRect.DeflateRect(0, 2);
        if (m_nBarImageID >= 7125 && m_nBarImageID <= 7140 && m_nBarImageID != 7137)
        {
            if (CGlobalResourcePool* pool = GetGlobalResourcePool())
                dc->SetFont(pool->GetDorvTextBoxFont());
            dc->DrawTextInRectLeft(textRect, name, true);
            dc->DrawTextInRectRight(textRect, valueText, true);
        }
        else
        {
            dc->DrawTextInRectCentreDescender(textRect, name, true);
        }
    }
}

void CRotaryPot::_Render(CDC* dc)
{
    int frame = m_nAngle;
    if (m_bCustomFrameCount)
        frame = std::max(0, static_cast<int>(float(m_nFrameCount - 1) * CurrentValue()));
    dc->RenderPointer(dc, m_rcWindow.TopLeft(), false, frame, m_nPointerImageBase);
    if (GetHighLight())
        dc->DrawRect(m_rcWindow, 255, 0, 0, 255);
}

void CRotaryPot::_RenderWithRotation(CDC* dc)
{
    const float degrees = m_bCustomFrameCount ? 270.0f * CurrentValue() - 135.0f : float(m_nAngle) - 135.0f;
    dc->RenderPointerWithRotation(dc, m_rcWindow.TopLeft(), false, degrees, m_nPointerImageBase);
    if (GetHighLight())
        dc->DrawRect(m_rcWindow, 255, 0, 0, 255);
}

void CRotaryPot::_RenderWithStrip(CDC* dc)
{
    DFBImage* image = WndImage(m_nPointerImageBase);
    if (image == nullptr || m_nNumberOfStrips <= 0)
        return;
    const CRect bounds = WndImageBounds(m_nPointerImageBase);
    const int frame = static_cast<int>(std::floor(float(m_nNumberOfStrips - 1) * CurrentValue() + 0.5f));
    CRect source = bounds;
    if (m_nFilmStripOrientation == 0)
    {
        const float fw = float(bounds.Width()) / float(m_nNumberOfStrips);
        source.left = static_cast<int>(float(frame) * fw);
        source.right = static_cast<int>(float(source.left) + fw);
    }
    else
    {
        const float fh = float(bounds.Height()) / float(m_nNumberOfStrips);
        source.top = static_cast<int>(float(frame) * fh);
        source.bottom = static_cast<int>(float(source.top) + fh);
    }
    dc->AlphaBlend(image, source, m_rcWindow.left, m_rcWindow.top);
}

void CRotaryPot::GetRotarySI(tagenPPCMessageType type, tagenVirtualPathType pathType, int path, int parameter,
                             float& value)
{
    if (m_pStore == nullptr)
        return;
    m_pStore->GetPPC(type, pathType, path, parameter, value);
    tPPCPacket packet(type, pathType, path, parameter);
    packet.SetFloat(value);
    CControlLaws::ConvertToStandardUnits(packet);
    value = packet.GetFloat();
}

CStdStr<char> CRotaryPot::BusSendParameterToBusName(tagenVirtualPathType pathType, int p, bool& isPan)
{
    isPan = false;
    tagenVirtualPathType target = enVirtualSubMixes;
    int index = 0;
    switch (pathType)
    {
    case enVirtualMicInputs:
        if (p >= 40 && p <= 111)
            index = p - 40;
        else if (p >= 112 && p <= 135)
            target = enVirtualMainOuts, index = p - 112;
        else if (p >= 136 && p <= 171)
            index = 2 * (p - 136), isPan = true;
        else if (p >= 172 && p <= 183)
            target = enVirtualMainOuts, index = 2 * (p - 172), isPan = true;
        break;
    case enVirtualAuxReturns:
        if (p >= 7 && p <= 78)
            index = p - 7;
        else if (p >= 79 && p <= 102)
            target = enVirtualMainOuts, index = p - 79;
        else if (p >= 103 && p <= 138)
            index = 2 * (p - 103), isPan = true;
        else if (p >= 139 && p <= 150)
            target = enVirtualMainOuts, index = 2 * (p - 139), isPan = true;
        break;
    case enVirtualSubMixes:
        target = enVirtualMainOuts;
        if (p >= 36 && p <= 59)
            index = p - 36;
        else if (p >= 60 && p <= 71)
            index = 2 * (p - 60), isPan = true;
        break;
    case enVirtualMasters:
        target = enVirtualMainOuts;
        if (p >= 41 && p <= 64)
            index = p - 41;
        else if (p >= 65 && p <= 76)
            index = 2 * (p - 65), isPan = true;
        break;
    default:
        return CStdStr<char>("Unknown");
    }
    ZevGConsoleString name{};
    if (m_pStore)
        m_pStore->GetPPC(enPPCStringMessage, target, index, 1, name);
    // The console's 13 bytes need not hold a terminator.
    return ConsoleStringText(name);
}

CStdStr<char> CRotaryPot::GetObjectData()
{
    if (m_pParentWnd == nullptr)
        return CStdStr<char>();
    CStdStr<char> desc;
    if (m_nPathType != -1 && m_nParameter != -1)
    {
        CStdStr<char> extra;
        if (m_nPathType == enVirtualMicInputs)
            extra.Format("MC- %f, BMP- %d ", double(CurrentValue()), m_nAngle);
        desc = DescribeBinding(m_nPathType, m_nPath, m_nParameter, enPPCRotaryMessage, true, extra);
    }
    return desc + m_pParentWnd->GetObjectName();
}

CWnd* RotaryPotCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* knob = new CRotaryPot();
    knob->SetParentID(parentID);
    const CPoint topLeft = record.GetTopLeft();
    const long flags = record.GetFlags();
    if (record.GetHasFilmStrip())
    {
        knob->m_bFilmStrip = true;
        knob->m_nFilmStripOrientation = 0;
        knob->m_nNumberOfStrips = record.GetNumberOfStrips();
    }
    knob->m_nPathType = record.GetPathType();
    knob->m_nParameter = record.GetParameter();
    knob->m_nMessageType = enPPCRotaryMessage;
    knob->m_nPath = record.GetPath();
    knob->SetResourceID(record.GetResourceID());
    parent->AddDynamicResource(knob);
    knob->AddObjectMapRotary(parent, topLeft.x, topLeft.y, flags);
    if (static_cast<uint32_t>(flags) & 0x100u)
    {
        CImageHelper images;
        record.GetImageList(images);
        if (images.GetSize() > 0)
            knob->SetPointerImageBase(images.GetImageID(0));
    }
    parent->AddControlTabMap(knob);
    return knob;
}
