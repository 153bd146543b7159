#pragma once
// Static texts (plain, on a colour chip, or international from the string table), the tab strip,
// the fixed picture and the number sprite.

#include "DisplaySupport.h"
#include "GenericPPCInterface.h"
#include "ImageHelper.h"
#include "Wnd.h"

#include <cstdint>

class IDirectFBFont;

class CStaticText : public CWnd, public CGenericPPCInterface<ZevGConsoleString>
{
public:
    CStaticText();
    explicit CStaticText(CWnd* parent);
    ~CStaticText() override = default;
    void forwardshimSetPath(int path) override { m_nPath = path; }
    bool OnPaint(CDC* dc) override;
    bool OnUpdateControlWithGlobalData() override;
    bool ReInitialiseFonts() override;

    void SetFont(IDirectFBFont* font) { m_pFont = font; }
    void SetButtonTextColour(const unsigned long& colour) { m_ulTextColour = uint32_t(colour); }
    void SetBackGroundColour(const unsigned long& colour) { m_ulBackGroundColour = uint32_t(colour); }
    void SetSecondaryMessageType(int type) { m_nSecondaryMessageType = type; }
    void SetSecondaryColourParameter(int parameter) { m_nSecondaryParameter = parameter; }
    void SetTransparent(bool transparent) { m_bTransparent = transparent; }

    // Plain style: white text on a dark background, black on a light one (sum of red, green and
    // blue below 381 is dark).
    static bool UsesWhiteText(uint32_t background);

    IDirectFBFont* m_pFont = nullptr;
    int m_nSecondaryMessageType = -1;
    int m_nSecondaryParameter = -1;
    bool m_bFillBackground = true;
    bool m_bTransparent = true;
    bool m_bInternational = false;
    int m_nStringID = -1;
    uint32_t m_ulBackGroundColour = 0xFF000000u;
    uint32_t m_ulTextColour = 0xFFFFFFFFu;
    int m_nFontSize = 12;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bLeftAligned = false;
    bool m_bFitToText = true;
    bool m_bDrawAtPoint = false;

private:
    bool PaintInternational(CDC* dc);
};

class CTabControl : public CWnd
{
public:
    CTabControl();
    ~CTabControl() override = default;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const&) override { return true; }
    bool OnLButtonUp(CPoint const&) override { return true; }
    bool OnKeyDown(DFBInputDeviceKeySymbol, int) override { return true; }
    bool OnUpdateControlWithGlobalData() override { return true; }

    void SetImageList(const CImageHelper& images) { m_images = images; }
    void SetNumberOfTabs(int n);
    // Equal tabs across the window; nothing without tabs.
    void ResizeTabControl();
    void SetElementTabWidth(int index, int x, int width);
    int GetSelectedTab() const { return m_nSelectedTab; }
    const CArray<CRect, CRect>& GetTabRects() const { return m_arcTabs; }

    int m_nSelectedTab = -1;
    CImageHelper m_images;
    CArray<CRect, CRect> m_arcTabs;
    CArray<int, int> m_anIndicators;
};

class CBitmapDisplayControl : public CWnd
{
public:
    CBitmapDisplayControl();
    explicit CBitmapDisplayControl(CWnd* parent);
    ~CBitmapDisplayControl() override = default;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;

    int m_nImageID = -1;
    bool m_bAlpha = false;
    bool m_bPressed = false;
    bool m_bClicksOff = false;
};

// A number drawn as digit glyphs cut from a strip of the ten digits, right-aligned with leading
// zeros, under a background picture; the position 0..1 maps logarithmically onto the range.
class NumberSprite : public CWnd
{
public:
    NumberSprite();
    ~NumberSprite() override = default;
    bool OnPaint(CDC* dc) override;

    // Cells beyond four do not exist: the count is held to 1..4.
    void SetNumberOfDigits(int n);
    void SetSpriteImage(int imageID) { m_nSpriteImageID = imageID; }
    void SetBackgroundImage(int imageID) { m_nBackgroundImageID = imageID; }
    void SetValueRange(float min, float max);
    void SetSpriteValue(float position, int);
    void UpdateSpriteFromValue();
    // The number shown for the current position.
    long ShownNumber() const { return m_lNumber; }

    float m_fSpriteValue = -1.f;
    int m_nSpriteImageID = -1;
    int m_nBackgroundImageID = -1;
    float m_fRangeMin = 0.f;
    float m_fRangeMax = 1000.f;
    int m_anDigits[4] = {0, 0, 0, 0};
    CRect m_arcDigitSource[4] = {CRect(0, 0, 100, 100), CRect(0, 0, 100, 100), CRect(0, 0, 100, 100),
                                 CRect(0, 0, 100, 100)};
    int m_nNumberOfDigits = 4;

private:
    long m_lNumber = 0;
};

// Control types 24, 20, 35 (static texts), 36 (tabs), 19 (picture), 57 (number sprite).
PELTOSET_CONTROL_CREATOR(StaticTextBoxControlCreator, 24);
PELTOSET_CONTROL_CREATOR(StaticColourTextBoxControlCreator, 20);
PELTOSET_CONTROL_CREATOR(StaticInternationalTextBoxControlCreator, 35);
PELTOSET_CONTROL_CREATOR(GenericTabControlCreator, 36);
PELTOSET_CONTROL_CREATOR(BitmapDisplayControlCreator, 19);
PELTOSET_CONTROL_CREATOR(NumberSpriteCreator, 57);
