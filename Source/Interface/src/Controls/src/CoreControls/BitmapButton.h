#pragma once
// The image button of pages, dialogs and lists: a CButton drawn from up to four images of the
// resource pool (up, down, highlight, spare), with caption, shadow, glow, bubble effects and a
// tool-tip, configured from the layout flags word.

#include "Button.h"
#include "ImageHelper.h"

class CGlobalResourceDescriptor;

struct CColourStruct
{
    unsigned char r = 0, g = 0, b = 0, a = 255;
};

class CBitmapButton : public CButton
{
public:
    CBitmapButton();
    explicit CBitmapButton(CWnd* parent);
    ~CBitmapButton() override = default;

    void AddButtonWithImages(CWnd* parent, int x, int y, long upID, long downID, long highlightID, long spareID,
                             long flags);
    void AddButtonWithImagesAbsolute(CWnd* parent, int x, int y, long upID, long downID, long highlightID,
                                     long spareID, long flags);
    void AddButtonWithUpDownIntegerControl(CWnd* parent, int x, int y, long upID, long downID, int lower, int upper,
                                           long flags);
    bool LoadButtonImages(int up, int down, int highlight, int spare);
    bool LoadButtonImages(const CImageHelper& images);
    // Images owned by the caller (entries without an id).
    bool LoadButtonImages(DFBImage* up, DFBImage* down, DFBImage* highlight, DFBImage* spare);
    CBitmapButton& operator=(const CImageHelper& images)
    {
        LoadButtonImages(images);
        return *this;
    }
    // Applies the layout flags word (bits 28-30 are the creators' own).
    void ApplyFlags(long flags, bool onlyLook);

    void SetButtonAlpha(bool on) { m_bButtonAlpha = on; }
    void SetAlphaIntensify(bool on) { m_bAlphaIntensify = on; }
    void SetDrawnOffState(bool on) { m_bDrawnOffState = on; }
    void SetDrawnOnState(bool on) { m_bDrawnOnState = on; }
    void SetDrawEnclosingArea(bool on) { m_bDrawEnclosingArea = on; }
    void SetDimWhenOff(bool on) { m_bDimWhenOff = on; }
    void SetHasAlphaColourBubble(bool on) { m_bHasAlphaColourBubble = on; }
    void SetButtonTextShadowState(bool on) { m_bButtonTextShadowState = on; }
    void SetButtonTextState(bool on) { m_bButtonTextState = on; }
    CBitmapButton& SetButtonTextColour(const unsigned long& c)
    {
        m_ulTextColour = static_cast<uint32_t>(c);
        return *this;
    }
    CBitmapButton& SetButtonTextShadowColour(const unsigned long& c)
    {
        m_ulTextShadowColour = static_cast<uint32_t>(c);
        return *this;
    }
    CBitmapButton& SetButtonBackGroundColour(const unsigned long& c)
    {
        m_ulBackGroundColour = static_cast<uint32_t>(c);
        return *this;
    }
    CBitmapButton& SetButtonHighLightColour(CColourStruct& colour)
    {
        m_HighLightColour = colour;
        m_bHasHighLightColour = true;
        return *this;
    }
    void SetUTF8StringID(int id) { m_nUTF8StringID = id; }
    void SetUTF8StringIDToolTip(int id) { m_nUTF8StringIDToolTip = id; }

    bool OnPaint(CDC* dc) override;
    bool OnPaintAlpha(CDC* dc) override;

    CImageHelper m_images;
    int m_nHighlightID = -1;
    int m_nHighlightIDTemp = -1;
    bool m_bHasAlphaColourBubble = false;
    bool m_bButtonAlpha = false;
    uint32_t m_ulBackGroundColour = 0xFFFFFFFFu;
    CColourStruct m_HighLightColour;
    bool m_bHasHighLightColour = false;
    bool m_bDrawnOnState = false;
    bool m_bDrawnOffState = false;
    bool m_bAlphaIntensify = false;
    bool m_bDrawEnclosingArea = false;
    bool m_bDimWhenOff = false;
    bool m_bFillBackGround = false;
    uint32_t m_ulTextColour = 0xFFFFFFFFu;
    uint32_t m_ulTextShadowColour = 0xFF000000u;
    bool m_bButtonTextState = false;
    bool m_bButtonTextShadowState = false;
    bool m_bEdgeGlow = false;
    int m_nUTF8StringID = -1;
    int m_nUTF8StringIDToolTip = -1;
    bool m_bAutoSize = false;
    bool m_bOffset = false;
    CPoint m_ptOffset;
    bool m_bSpecifyHighlight = false;
    bool m_bSteppedFormat = false;
    bool m_bShowText = false;

protected:
    void DrawStateImage(CDC* dc, int index);
    CStdStr<char> Caption() const;
    void DrawCaption(CDC* dc, int kShadow, int kText, bool shadowAllowed);
    CStdStr<char> PartnerValueText() const;
    void QueueToolTipIfInside(const CRect& hitArea);
};

// Control types 2, 8, 12 and 14.
struct UpDownBitmapButtonControlCreator
{
    static const int CLASSID = 2;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
struct IntegerButtonControlCreator
{
    static const int CLASSID = 8;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
struct UpDownBitmapButtonControlPathForcedCreator
{
    static const int CLASSID = 12;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
struct UpDownHighlightBitmapButtonControlCreator
{
    static const int CLASSID = 14;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};

// The steps that the path-forced creator and the super and navigation button creators share:
// binding with the record's path, hover off, rotary partner, offset and glow ids by flags 29 and
// 30, ownership, placement, tab map, caption colours and texts, string ids.
void BuildPathForcedBitmapButton(CBitmapButton* button, CWnd* parent, int parentID,
                                 CGlobalResourceDescriptor& record);
