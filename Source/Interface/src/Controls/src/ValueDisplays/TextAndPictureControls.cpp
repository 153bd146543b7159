#include "TextAndPictureControls.h"

#include "DC.h"
#include "GlobalResourceDescriptor.h"
#include "GlobalResourcePool.h"
#include "UTF8StringTable.h"

#include <cmath>
#include <cstdio>
#include <string>

using ctlsupport::Notify;

// ---- static text ----

CStaticText::CStaticText() : CStaticText(nullptr) {}

CStaticText::CStaticText(CWnd* parent) : CWnd(parent) { SetObjectName("CStaticText"); }

bool CStaticText::UsesWhiteText(uint32_t background)
{
    const unsigned sum = (background & 0xFFu) + ((background >> 8) & 0xFFu) + ((background >> 16) & 0xFFu);
    return sum < 381u;
}

bool CStaticText::ReInitialiseFonts()
{
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        m_pFont = pool->GetDorvTextBoxFont();
    return CWnd::ReInitialiseFonts();
}

bool CStaticText::OnUpdateControlWithGlobalData()
{
    if (m_bInternational)
    {
        if (m_nStringID != -1)
            if (CUTF8StringTable* table = GetUTFTable())
                SetWindowText(table->LookupMapping(table->m_nLanguage, m_nStringID));
    }
    else
    {
        ZevGConsoleString text{};
        if (m_nParameter != -1 && m_nPathType != -1 && GetObjectValue(text) && !GotFocus())
            SetWindowText(ConsoleStringText(text));
        if (m_nSecondaryMessageType != -1 && m_nPathType != -1 && m_nPath != -1 && m_nSecondaryParameter != -1 &&
            m_pStore)
        {
            int colour = 0;
            m_pStore->GetPPC(static_cast<tagenPPCMessageType>(m_nSecondaryMessageType),
                             static_cast<tagenVirtualPathType>(m_nPathType), m_nPath, m_nSecondaryParameter, colour);
            m_ulBackGroundColour = static_cast<uint32_t>(colour);
        }
    }
    return CWnd::OnUpdateControlWithGlobalData();
}

bool CStaticText::OnPaint(CDC* dc)
{
    if (dc == nullptr)
        return true;
    if (m_bInternational)
        return PaintInternational(dc);
    if (m_pFont)
        dc->SetFont(m_pFont);
    const uint32_t bg = m_ulBackGroundColour;
    if (m_bFillBackground)
        dc->FillSolidRect(m_rcWindow, bg & 0xFF, (bg >> 8) & 0xFF, (bg >> 16) & 0xFF, (bg >> 24) & 0xFF);
    if (UsesWhiteText(bg))
        dc->SetTextColour(255, 255, 255, 255);
    else
        dc->SetTextColour(0, 0, 0, 255);
    CRect rect = m_rcWindow;
    rect.OffsetRect(1, 3);
    dc->DrawTextInRectCentre(rect, m_strWindowText, false);
    return true;
}

bool CStaticText::PaintInternational(CDC* dc)
{
    IDirectFBFont* font = nullptr;
    if (CUTF8StringTable* table = GetUTFTable())
        font = table->LookupFont(table->m_nLanguage, m_nFontSize, m_bBold, m_bItalic);
    if (font)
        m_pFont = font;
    if (m_pFont)
        dc->SetFont(m_pFont);
    CRect rect = m_rcWindow;
    if (m_bFitToText)
    {
        _tFRECT box{}, advance{};
        dc->GetStringBoundingBoxes(m_strWindowText, box, advance);
        rect.right = rect.left + int(box.right - box.left);
        rect.bottom = rect.top + int(box.bottom - box.top);
    }
    if (!m_bDrawAtPoint)
        rect.OffsetRect(1, -2);
    const uint32_t c = m_ulTextColour;
    dc->SetTextColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, (c >> 24) & 0xFF);
    dc->EnableAlphaDrawing();
    if (m_bLeftAligned && m_bDrawAtPoint)
        dc->DrawStringAtPoint(m_strWindowText, rect.TopLeft());
    else if (m_bLeftAligned)
        dc->DrawTextInRectLeft(rect, m_strWindowText, false);
    else if (m_bDrawAtPoint)
        dc->DrawStringCentredAtPoint(m_strWindowText, rect.TopLeft(), false);
    else
        dc->DrawTextInRectCentre(rect, m_strWindowText, false);
    dc->DisableAlphaDrawing();
    return true;
}

namespace
{
CStaticText* PlaceStaticText(CStaticText* text, CWnd* parent, CGlobalResourceDescriptor& record)
{
    parent->AddDynamicResource(text);
    CRect rect(record.GetTopLeft(), record.GetRightBottom());
    CStdStr<char> caption(record.GetText());
    parent->AddObjectMapRelative(text, rect, caption, 0);
    return text;
}

CStaticText* CreateBoundText(CWnd* parent, int parentID, CGlobalResourceDescriptor& record, bool colour)
{
    auto* text = new CStaticText();
    text->SetParentID(parentID);
    const long flags = record.GetFlags();
    text->m_nPathType = record.GetPathType();
    text->m_nParameter = record.GetParameter();
    text->m_nMessageType = enPPCStringMessage;
    text->SetResourceID(record.GetResourceID());
    if (colour)
    {
        text->m_nSecondaryMessageType = enPPCIntegerMessage;
        text->m_nSecondaryParameter = record.GetSecondaryParameter();
    }
    text->m_nPath = record.GetPath();
    if (flags & 0x100)
        text->m_bFillBackground = false;
    PlaceStaticText(text, parent, record);
    if (CGlobalResourcePool* pool = GetGlobalResourcePool())
        text->m_pFont = pool->GetDorvTextBoxFont();
    parent->AddControlTabMap(text);
    return text;
}
}  // namespace

CWnd* StaticTextBoxControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateBoundText(parent, parentID, record, false);
}

CWnd* StaticColourTextBoxControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return CreateBoundText(parent, parentID, record, true);
}

CWnd* StaticInternationalTextBoxControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* text = new CStaticText();
    text->SetParentID(parentID);
    const long flags = record.GetFlags();
    text->SetResourceID(record.GetResourceID());
    text->m_ulTextColour = static_cast<uint32_t>(record.GetColourParameter1());
    text->m_nStringID = record.m_nUTF8StringID;
    text->m_bInternational = record.m_bInternationalText;
    text->m_nFontSize = record.m_nFontSize;
    text->m_bDrawAtPoint = (flags & 0x01) == 0;
    text->m_bLeftAligned = (flags & 0x02) != 0;
    text->m_bFitToText = (flags & 0x08) != 0;
    text->m_bBold = (flags & 0x20) != 0;
    text->m_bItalic = (flags & 0x80) != 0;
    PlaceStaticText(text, parent, record);
    parent->AddControlTabMap(text);
    return text;
}

// ---- tab strip ----

CTabControl::CTabControl() { SetObjectName("CTabControl"); }

void CTabControl::SetNumberOfTabs(int n)
{
    m_arcTabs.clear();
    m_anIndicators.clear();
    for (int i = 0; i < n; ++i)
    {
        if (m_nSelectedTab == -1)
            m_nSelectedTab = 0;
        m_arcTabs.Add(CRect(0, 0, 10, 10));
        m_anIndicators.Add(0);
    }
}

void CTabControl::ResizeTabControl()
{
    const int n = m_arcTabs.GetSize();
    if (n <= 0)
        return;
    const int w = m_rcWindow.Width() / n;
    for (int i = 0; i < n; ++i)
        m_arcTabs[i] = CRect(m_rcWindow.left + i * w, m_rcWindow.top, m_rcWindow.left + i * w + w,
                             m_rcWindow.top + m_rcWindow.Height());
}

void CTabControl::SetElementTabWidth(int index, int x, int width)
{
    if (index < 0 || index >= m_arcTabs.GetSize())
        return;
    CRect& tab = m_arcTabs[index];
    tab.left = m_rcWindow.left + x;
    tab.right = tab.left + width;
}

bool CTabControl::OnLButtonDown(CPoint const& point)
{
    for (int i = 0; i < m_arcTabs.GetSize(); ++i)
    {
        if (!m_arcTabs[i].PtInRect(point))
            continue;
        m_nSelectedTab = i;
        Notify(this, enNotifyTextChanged, i, 0);
        return false;
    }
    return true;
}

bool CTabControl::OnPaint(CDC* dc)
{
    if (m_nSelectedTab == -1 || dc == nullptr)
        return true;
    if (m_nSelectedTab < m_images.GetSize())
        if (DFBImage* image = m_images.GetImage(m_nSelectedTab))
            dc->Blit(image, m_rcWindow.left, m_rcWindow.top);
    for (int i = 0; i < m_anIndicators.GetSize() && i < m_arcTabs.GetSize(); ++i)
        if (m_anIndicators[i] != 0)
            if (DFBImage* indicator = WndImage(6622))
                dc->AlphaBlend(indicator, m_arcTabs[i].CenterPoint().x - 10, m_rcWindow.top + 25);
    return true;
}

CWnd* GenericTabControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* tabs = new CTabControl();
    tabs->SetParentID(parentID);
    const CPoint topLeft = record.GetTopLeft();
    tabs->SetResourceID(record.GetResourceID());
    record.GetImageList(tabs->m_images);
    if (tabs->m_images.GetSize() == 0)
    {
        delete tabs;
        return nullptr;
    }
    tabs->SetNumberOfTabs(tabs->m_images.GetSize());
    parent->AddDynamicResource(tabs);
    parent->AddControlTabMap(tabs);
    CStdStr<char> none;
    parent->AddObjectSizeToImage(tabs, topLeft, tabs->m_images.GetImageID(0), none, 0);
    tabs->ResizeTabControl();
    return tabs;
}

// ---- fixed picture ----

CBitmapDisplayControl::CBitmapDisplayControl() : CBitmapDisplayControl(nullptr) {}

CBitmapDisplayControl::CBitmapDisplayControl(CWnd* parent) : CWnd(parent) { SetObjectName("CBitmapDisplayControl"); }

bool CBitmapDisplayControl::OnPaint(CDC* dc)
{
    if (m_nImageID == -1)
        return true;
    if (m_bAlpha)
        DrawAlphaBackGround(dc, m_nImageID);
    else
        DrawBackGround(dc, m_nImageID);
    return true;
}

bool CBitmapDisplayControl::OnLButtonDown(CPoint const& point)
{
    if (m_bClicksOff || !m_rcWindow.PtInRect(point))
        return true;
    m_bPressed = true;
    Notify(this, enNotifyPress, point.x, point.y);
    return false;
}

bool CBitmapDisplayControl::OnLButtonUp(CPoint const& point)
{
    if (!m_bPressed)
        return true;
    m_bPressed = false;
    Notify(this, enNotifyRelease, point.x, point.y);
    return false;
}

CWnd* BitmapDisplayControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* picture = new CBitmapDisplayControl();
    picture->SetParentID(parentID);
    const CPoint topLeft = record.GetTopLeft();
    const int imageID = int(record.GetUpBitmapID());
    const long flags = record.GetFlags();
    picture->SetResourceID(record.GetResourceID());
    picture->m_bAlpha = (flags & 0x02) != 0;
    picture->m_bClicksOff = (flags & 0x10000) != 0;
    parent->AddDynamicResource(picture);
    picture->m_nImageID = imageID;
    CStdStr<char> none;
    parent->AddObjectSizeToImage(picture, topLeft, imageID, none, 0);
    parent->AddControlTabMap(picture);
    return picture;
}

// ---- number sprite ----

NumberSprite::NumberSprite() { SetObjectName("NumberSprite"); }

void NumberSprite::SetNumberOfDigits(int n) { m_nNumberOfDigits = n < 1 ? 1 : (n > 4 ? 4 : n); }

void NumberSprite::SetValueRange(float min, float max)
{
    m_fRangeMin = min;
    m_fRangeMax = max;
}

void NumberSprite::SetSpriteValue(float position, int)
{
    if (std::fabs(double(position) - double(m_fSpriteValue)) < 0.001)
        return;
    m_fSpriteValue = position;
    UpdateSpriteFromValue();
}

void NumberSprite::UpdateSpriteFromValue()
{
    const CRect strip = WndImageBounds(m_nSpriteImageID);
    const int h = strip.Height();
    for (CRect& source : m_arcDigitSource)
        source = CRect(0, 0, strip.Width(), h);

    // A position outside 0..1 (or not a number) is held to the range's ends, and a range whose
    // logarithm is undefined shows its lower end: the cells only ever hold the digits of a number.
    float position = m_fSpriteValue;
    if (!(position >= 0.f))
        position = 0.f;
    if (position > 1.f)
        position = 1.f;
    float value = m_fRangeMin;
    if (m_fRangeMin > 0.f && m_fRangeMax > 0.f)
    {
        const float logRatio = std::log(m_fRangeMax / m_fRangeMin);
        value = float(double(m_fRangeMin) * std::exp(double(position * logRatio)));
    }
    if (!std::isfinite(value))
        value = m_fRangeMin;
    float rounded = std::trunc(value + 0.5f);
    if (!std::isfinite(rounded) || rounded < 0.f)
        rounded = 0.f;
    if (rounded > 2147483647.f)
        rounded = 2147483647.f;
    m_lNumber = long(rounded);
    const std::string text = std::to_string(m_lNumber);

    const float dh = float(h) / 10.f;
    const int length = int(text.size());
    // Only the rightmost four characters have cells.
    for (int k = 0; k < 4; ++k)
    {
        int digit = 0;
        if (k < length)
        {
            const char c = text[size_t(length - 1 - k)];
            digit = c >= '0' && c <= '9' ? c - '0' : 0;
        }
        m_anDigits[k] = digit;
    }
    for (int j = 0; j < m_nNumberOfDigits && j < 4; ++j)
    {
        CRect& source = m_arcDigitSource[j];
        source.top = int(float(source.top) + float(m_anDigits[j]) * dh);
        source.bottom = int(float(source.top) + dh);
    }
}

bool NumberSprite::OnPaint(CDC* dc)
{
    if (dc == nullptr)
        return true;
    if (m_nSpriteImageID != -1)
        if (DFBImage* strip = WndImage(m_nSpriteImageID))
            for (int i = 1; i <= m_nNumberOfDigits && i <= 4; ++i)
        {
            const CRect& source = m_arcDigitSource[i - 1];
            dc->AlphaBlend(strip, source, m_rcWindow.right - i * source.Width(), m_rcWindow.top);
        }
    if (m_nBackgroundImageID != -1)
        if (DFBImage* background = WndImage(m_nBackgroundImageID))
            dc->AlphaBlend(background, WndImageBounds(m_nBackgroundImageID), m_rcWindow.left, m_rcWindow.top);
    return true;
}

CWnd* NumberSpriteCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* sprite = new NumberSprite();
    sprite->SetParentID(parentID);
    const CPoint topLeft = record.GetTopLeft();
    const CPoint rightBottom = record.GetRightBottom();
    sprite->m_nNumberOfDigits = 4;
    sprite->SetResourceID(record.GetResourceID());
    sprite->m_nBackgroundImageID = int(record.GetUpBitmapID());
    sprite->m_nSpriteImageID = int(record.GetDownBitmapID());
    parent->AddDynamicResource(sprite);
    CRect rect(topLeft, rightBottom);
    CStdStr<char> none;
    parent->AddObjectMapRelative(sprite, rect, none, 0);
    return sprite;
}
