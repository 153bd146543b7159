#include "BitmapButton.h"

#include "DC.h"
#include "DFBImage.h"
#include "GlobalParamFormatTable.h"
#include "GlobalResourceDescriptor.h"
#include "PostRenderParameters.h"
#include "RenderGlobals.h"
#include "UTF8StringTable.h"

namespace
{
void SetColour(CDC* dc, uint32_t c)
{
    dc->SetTextColour(uint8_t(c & 0xFF), uint8_t((c >> 8) & 0xFF), uint8_t((c >> 16) & 0xFF), uint8_t(c >> 24));
}
int Language()
{
    CUTF8StringTable* table = GetUTFTable();
    return table ? table->m_nLanguage : 0;
}
}  // namespace

CBitmapButton::CBitmapButton() : CBitmapButton(nullptr) {}

CBitmapButton::CBitmapButton(CWnd* parent) : CButton(parent)
{
    SetObjectName("CBitmapButton");
    m_bNoHoverState = true;
}

bool CBitmapButton::LoadButtonImages(int up, int down, int highlight, int spare)
{
    m_images.Clear();
    m_images.AddImage(up);
    m_images.AddImage(down);
    m_images.AddImage(highlight);
    m_images.AddImage(spare);
    const CRect bounds = WndImageBounds(up);
    m_rcWindow.right = m_rcWindow.left + bounds.Width();
    m_rcWindow.bottom = m_rcWindow.top + bounds.Height();
    return true;
}

bool CBitmapButton::LoadButtonImages(const CImageHelper& images)
{
    m_images = images;
    if (!m_images.ValidImages())
        return false;
    const CRect bounds = WndImageBounds(m_images.GetImageID(0));
    m_rcWindow.right = m_rcWindow.left + bounds.Width();
    m_rcWindow.bottom = m_rcWindow.top + bounds.Height();
    return true;
}

bool CBitmapButton::LoadButtonImages(DFBImage* up, DFBImage* down, DFBImage* highlight, DFBImage* spare)
{
    m_images.Clear();
    for (DFBImage* image : {up, down, highlight, spare})
        m_images.AddImage(image);
    if (!m_images.ValidImages() || up == nullptr)
        return false;
    m_rcWindow.right = m_rcWindow.left + up->GetWidth();
    m_rcWindow.bottom = m_rcWindow.top + up->GetHeight();
    return true;
}

void CBitmapButton::ApplyFlags(long flagsWord, bool onlyLook)
{
    const uint32_t flags = static_cast<uint32_t>(flagsWord);
    auto bit = [flags](int n) { return (flags >> n) & 1u; };
    if (bit(0))
        SetButtonProperties(enButtonToggle);
    m_bButtonAlpha = bit(1);
    if (bit(3))
    {
        CColourStruct colour;
        static const unsigned char table[6][3] = {{255, 50, 0},    {0, 100, 0},     {100, 100, 255},
                                                  {80, 80, 0},     {255, 255, 200}, {255, 102, 0}};
        colour.r = colour.g = colour.b = 255;
        for (int i = 0; i < 6; ++i)
            if (bit(4 + i))
            {
                colour.r = table[i][0];
                colour.g = table[i][1];
                colour.b = table[i][2];
                break;
            }
        colour.a = 255;
        SetButtonHighLightColour(colour);
    }
    if (onlyLook)
        return;
    if (bit(10))
    {
        SetIntegerDiscernsNegatives(bit(18));
        SetDataProperties(enDataInteger);
        if (bit(13))
            SetDataAdjusmentProperties(enDataDecrement);
    }
    m_bAlphaIntensify = bit(14);
    m_bDrawnOffState = bit(15);
    SetReadOnly(bit(16));
    m_bDrawnOnState = bit(17);
    m_bDrawEnclosingArea = bit(19);
    m_bDimWhenOff = bit(20);
    SetIgnoreDataValue(bit(21));
    m_bHasAlphaColourBubble = bit(22);
    m_bFillBackGround = bit(23);
    m_bButtonTextState = bit(24);
    m_bButtonTextShadowState = bit(25);
    m_bEdgeGlow = bit(26);
    SetForcePathZero(bit(31));
}

void CBitmapButton::AddButtonWithImages(CWnd* parent, int x, int y, long upID, long downID, long highlightID,
                                        long spareID, long flags)
{
    CStdStr<char> name;
    parent->AddObjectSizeToImage(this, CPoint(x, y), static_cast<int>(upID), name, 0);
    LoadButtonImages(int(upID), int(downID), int(highlightID), int(spareID));
    ApplyFlags(flags, false);
}

void CBitmapButton::AddButtonWithImagesAbsolute(CWnd* parent, int x, int y, long upID, long downID,
                                                long highlightID, long spareID, long flags)
{
    CStdStr<char> name;
    parent->AddObjectSizeToImage(this, CPoint(x, y), static_cast<int>(upID), name, 0);
    LoadButtonImages(int(upID), int(downID), int(highlightID), int(spareID));
    ApplyFlags(flags, true);
}

void CBitmapButton::AddButtonWithUpDownIntegerControl(CWnd* parent, int x, int y, long upID, long downID, int lower,
                                                      int upper, long flags)
{
    SetIntegerControlRange(lower, upper);
    AddButtonWithImages(parent, x, y, upID, downID, upID, upID, flags | 0x400);
}

void CBitmapButton::DrawStateImage(CDC* dc, int index)
{
    // A list without that entry shows the fail-safe picture, as an unknown id does.
    DFBImage* image = index < m_images.GetSize() ? m_images.GetImage(index) : WndImage(-1);
    if (image == nullptr)
        return;
    if (m_bAlphaIntensify)
        dc->AlphaIntensify(image, m_rcWindow.left, m_rcWindow.top);
    else if (m_bButtonAlpha)
        dc->AlphaBlend(image, m_rcWindow.left, m_rcWindow.top);
    else
        dc->Blit(image, m_rcWindow.left, m_rcWindow.top);
}

CStdStr<char> CBitmapButton::Caption() const
{
    if (m_nUTF8StringID != -1)
        if (CUTF8StringTable* table = GetUTFTable())
            return table->LookupMapping(table->m_nLanguage, m_nUTF8StringID);
    return m_strWindowText;
}

void CBitmapButton::DrawCaption(CDC* dc, int kShadow, int kText, bool shadowAllowed)
{
    if (!m_bButtonTextState)
        return;
    const CStdStr<char> text = Caption();
    if (CUTF8StringTable* table = GetUTFTable())
        dc->SetFont(table->LookupFont(table->m_nLanguage, 2));
    _tFRECT box{}, advance{};
    dc->GetStringBoundingBoxes(text, box, advance);
    const float h = box.top - box.bottom;
    const CPoint c = m_rcWindow.CenterPoint();
    const int ox = m_bOffset ? m_ptOffset.x : 0;
    const int oy = m_bOffset ? m_ptOffset.y : 0;
    auto y = [&](int k) { return static_cast<int>(float(c.y) + h / 2.0f - float(k)) + oy; };
    if (m_bButtonTextShadowState && shadowAllowed && g_DebugFlags.bUseShadow)
    {
        SetColour(dc, m_ulTextShadowColour);
        dc->DrawString(text, CPoint(c.x + ox, y(kShadow)), 2);
    }
    SetColour(dc, m_ulTextColour);
    dc->DrawString(text, CPoint(c.x + ox, y(kText)), 2);
}

CStdStr<char> CBitmapButton::PartnerValueText() const
{
    if (!g_bValuePopUp || m_RotaryPartner.m_nParameter == -1 || m_RotaryPartner.m_nPathType == -1)
        return CStdStr<char>();
    float value = 0.0f;
    if (!m_RotaryPartner.GetObjectValue(value))
        value = 0.0f;
    CGlobalParamFormatTable* table = GetParamFormatTable();
    if (table == nullptr)
        return CStdStr<char>();
    return table->GetFormatStringAndUnits(m_RotaryPartner.m_nPathType, m_RotaryPartner.m_nPath,
                                          m_RotaryPartner.m_nParameter, value, m_bSteppedFormat);
}

void CBitmapButton::QueueToolTipIfInside(const CRect& hitArea)
{
    if (m_nUTF8StringIDToolTip == -1 || m_nUTF8StringIDToolTip == 1000 || !hitArea.PtInRect(g_ptMousePosition))
        return;
    CStdStr<char> text;
    if (CUTF8StringTable* table = GetUTFTable())
        text = table->LookupMapping(Language(), m_nUTF8StringIDToolTip);
    g_prpRenderEffects.Add(CPostRenderParameters(m_rcWindow, 4, 0.0, CPostRenderParameters::enToolTip, text));
}

bool CBitmapButton::OnPaint(CDC* dc)
{
    if (m_bFillBackGround)
    {
        const uint32_t c = m_ulBackGroundColour;
        dc->FillSolidRect(m_rcWindow, uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), uint8_t(c >> 24));
    }
    if (GetHighLight())
    {
        CRect frame = m_rcWindow;
        frame.InflateRect(3, 3);
        dc->FillSolidRect(frame, 0, 255, 0, 255);
    }
    const enButtonState state = GetButtonState();
    if (state == enButtonHover)
    {
        if (!m_bNoHoverState)
            DrawStateImage(dc, 2);
    }
    else if (state == enButtonDown)
    {
        if (!m_bDrawnOnState)
            DrawStateImage(dc, 1);
        if (m_bDrawEnclosingArea)
        {
            CRect r = m_rcWindow;
            r.DeflateRect(1, 1);
            dc->DrawRect(r, 255, 255, 0, 255);
            r.DeflateRect(1, 1);
            dc->DrawRect(r, 255, 255, 0, 255);
        }
        DrawCaption(dc, 1, 2, true);
    }
    else if (state == enButtonUp)
    {
        if (!m_bDrawnOffState)
            DrawStateImage(dc, 0);
        if (m_bDimWhenOff)
            dc->DrawAlphaLitSolidRect(m_rcWindow, 0, 0, 0, 64);
        DrawCaption(dc, 2, 3, true);
    }

    if (m_bHasHighLightColour && state != enButtonHover)
    {
        const double elapsed = WndElapsedMicroseconds(m_tvLastSwitchOn, WndNow());
        CRect grown = m_rcWindow;
        grown.InflateRect(50, 50);
        if (state == enButtonDown && !m_bHasAlphaColourBubble)
        {
            if (m_bSpecifyHighlight)
            {
                if (m_nHighlightID == -1)
                    m_nHighlightID = 6037;
                if (m_nHighlightIDTemp == -1)
                    m_nHighlightIDTemp = 6040;
            }
            const int first = m_bSpecifyHighlight ? m_nHighlightID : 6037;
            const int second = m_bSpecifyHighlight ? m_nHighlightIDTemp : 6040;
            dc->AlphaBleedButtonColourCentre(m_HighLightColour.r, m_HighLightColour.g, m_HighLightColour.b, 255,
                                             m_rcWindow.CenterPoint(), first, second,
                                             static_cast<unsigned long>(reinterpret_cast<uintptr_t>(this)));
        }
        else if (state == enButtonDown)
        {
            const CStdStr<char> text = PartnerValueText();
            if (elapsed < 1000000.0)
                g_prpRenderEffects.Add(
                    CPostRenderParameters(grown, 4, elapsed, CPostRenderParameters::enDistortion, text));
            if (m_bEdgeGlow)
                g_prpRenderEffects.Add(CPostRenderParameters(m_rcWindow, 4, elapsed,
                                                             CPostRenderParameters::enEdgeBrackets, CStdStr<char>()));
            else
                g_prpRenderEffects.Add(
                    CPostRenderParameters(m_rcWindow, 4, elapsed, CPostRenderParameters::enReticle, text));
        }
        else if (state == enButtonUp && m_bHasAlphaColourBubble && elapsed < 2000000.0)
        {
            g_prpRenderEffects.Add(
                CPostRenderParameters(grown, 4, elapsed, CPostRenderParameters::enDistortion, PartnerValueText()));
        }
    }
    CRect hit = m_rcWindow;
    hit.DeflateRect(1, 1);
    QueueToolTipIfInside(hit);
    return true;
}

bool CBitmapButton::OnPaintAlpha(CDC* dc)
{
    if (!m_bHasHighLightColour || GetButtonState() != enButtonDown)
        return true;
    const unsigned long tag = static_cast<unsigned long>(reinterpret_cast<uintptr_t>(this));
    if (m_bHasAlphaColourBubble)
        dc->AlphaBleedButtonColourCentre(m_HighLightColour.r, m_HighLightColour.g, m_HighLightColour.b, 128,
                                         m_rcWindow.CenterPoint(), 12, 15, tag);
    else
        dc->AlphaBleedButtonColourCentre(m_HighLightColour.r, m_HighLightColour.g, m_HighLightColour.b, 255,
                                         m_rcWindow.CenterPoint(), 6037, 6040, tag);
    return true;
}

namespace
{
// Steps 1-11 of the bitmap-button creators, with what differs per type as arguments.
void BuildBitmapButton(CBitmapButton* button, CWnd* parent, int parentID, CGlobalResourceDescriptor& record,
                       int messageType, bool pathFromRecord, int hoverRule /*0 off, 1 keep, 2 flag 28*/,
                       bool highlightImages, bool recordOptions, long extraFlags)
{
    button->SetParentID(parentID);
    const CPoint topLeft = record.GetTopLeft();
    const long flags = record.GetFlags() | extraFlags;
    const long up = record.GetUpBitmapID();
    const long down = record.GetDownBitmapID();
    const long highlight = highlightImages ? record.GetHighLightBitmapID() : up;
    button->m_nMessageType = messageType;
    button->m_nPathType = record.GetPathType();
    button->m_nParameter = record.GetParameter();
    if (pathFromRecord)
        button->SetPath(record.GetPath());
    button->SetResourceID(record.GetResourceID());
    if (hoverRule == 0)
        button->SetNoHoverState(true);
    else if (hoverRule == 2)
        button->SetNoHoverState((static_cast<uint32_t>(flags) >> 28) & 1u);
    button->m_RotaryPartner.m_nMessageType = enPPCRotaryMessage;
    button->m_RotaryPartner.m_nPathType = record.GetRotaryPartnerPathType();
    button->m_RotaryPartner.m_nParameter = record.GetRotaryPartnerParameter();
    if (recordOptions)
    {
        if (static_cast<uint32_t>(flags) & 0x20000000u)
        {
            button->m_bOffset = record.GetOffset();
            button->m_ptOffset = record.GetOffsetPoint();
        }
        if (static_cast<uint32_t>(flags) & 0x40000000u)
        {
            button->m_bSpecifyHighlight = record.GetSpecifyHighlight();
            button->m_nHighlightID = record.GetHighlightID();
            button->m_nHighlightIDTemp = record.GetHighlightIDTemp();
        }
    }
    parent->AddDynamicResource(button);
    button->AddButtonWithImages(parent, topLeft.x, topLeft.y, up, down, highlight, highlight, flags);
    parent->AddControlTabMap(button);
    if (static_cast<uint32_t>(flags) & 0x01000000u)
    {
        button->SetButtonTextColour(record.GetColourParameter1());
        button->SetWindowText(record.GetText());
    }
    if (static_cast<uint32_t>(flags) & 0x02000000u)
    {
        button->SetButtonTextShadowColour(record.GetColourParameter2());
        button->SetWindowText(record.GetText());
    }
    if (record.m_nUTF8StringID != -1)
        button->SetUTF8StringID(record.m_nUTF8StringID);
    if (record.m_nUTF8StringIDToolTip != -1)
        button->SetUTF8StringIDToolTip(record.m_nUTF8StringIDToolTip);
}
}  // namespace

void BuildPathForcedBitmapButton(CBitmapButton* button, CWnd* parent, int parentID,
                                 CGlobalResourceDescriptor& record)
{
    BuildBitmapButton(button, parent, parentID, record, enPPCSwitchMessage, true, 0, false, true, 0);
}

CWnd* UpDownBitmapButtonControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* button = new CBitmapButton();
    BuildBitmapButton(button, parent, parentID, record, enPPCSwitchMessage, false, 0, false, false, 0);
    return button;
}

CWnd* IntegerButtonControlCreator::_create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    auto* button = new CBitmapButton();
    button->SetIntegerControlRange(record.GetLowerControlRange(), record.GetUpperControlRange());
    BuildBitmapButton(button, parent, parentID, record, enPPCIntegerMessage, true, 1, false, false, 0x400);
    return button;
}

CWnd* UpDownBitmapButtonControlPathForcedCreator::_create(CWnd* parent, int parentID,
                                                         CGlobalResourceDescriptor& record)
{
    auto* button = new CBitmapButton();
    BuildPathForcedBitmapButton(button, parent, parentID, record);
    return button;
}

CWnd* UpDownHighlightBitmapButtonControlCreator::_create(CWnd* parent, int parentID,
                                                        CGlobalResourceDescriptor& record)
{
    auto* button = new CBitmapButton();
    BuildBitmapButton(button, parent, parentID, record, enPPCSwitchMessage, false, 2, true, false, 0);
    return button;
}
