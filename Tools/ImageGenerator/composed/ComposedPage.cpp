#include "ComposedPage.h"

#include "BitmapButton.h"
#include "Button.h"
#include "DC.h"
#include "Fader.h"
#include "GlobalResourcePool.h"
#include "RotaryPot.h"
#include "ScrollBar.h"
#include "SuperBitmapButton.h"
#include "View.h"

#include <string>
#include <utility>
#include <vector>

namespace Composed {

namespace {

// The menu's rows as the pop-up menu lays them out: 20 pixels a row, the sub-menu arrow in the
// last 32 pixels, the highlighted row dark blue.
struct MenuRow {
    const char* text;
    bool subMenu;
};
const MenuRow kMenuRows[] = {{"Home", false}, {"Channel", true}, {"Routing", true}, {"Effects", true},
                             {"Preferences", false}};
constexpr int kMenuRowHeight = 20;
constexpr int kHighlightedRow = 2;

class CComposedPage : public CView
{
public:
    CBitmapButton m_OK, m_Cancel;
    CGenericBitmapButton m_GenericUp, m_GenericDown, m_GenericHover;
    CGenericSuperBitmapButton m_SuperPressed, m_SuperUp;
    CBitmapScrollBar m_VerticalIdle, m_VerticalPressed, m_HorizontalIdle, m_HorizontalPressed;
    CFader m_Fader;
    CRotaryPot m_Knob, m_Pan, m_Bar, m_SubBar;
    Places m_places;

    void OnPostCreate() override
    {
        CStdStr<char> none;
        m_places.panel = CRect(30, 40, 430, 200);
        // The message panel's buttons, where a message box puts them: w/2 -/+ 100, h - 50.
        const int w = m_places.panel.Width(), h = m_places.panel.Height();
        m_OK.AddButtonWithImages(this, m_places.panel.left + w / 2 - 100, m_places.panel.top + h - 50, 6101, 6102,
                                 6101, 6101, 2);
        m_Cancel.AddButtonWithImages(this, m_places.panel.left + w / 2 + 40, m_places.panel.top + h - 50, 6105, 6106,
                                     6105, 6105, 2);
        m_Cancel.SetButtonState(CButton::enButtonDown);

        m_places.genericUp = CRect(30, 230, 150, 258);
        m_places.genericDown = CRect(170, 230, 290, 258);
        CRect hover(310, 230, 430, 258);
        AddGeneric(m_GenericUp, m_places.genericUp, "Apply", CButton::enButtonUp);
        AddGeneric(m_GenericDown, m_places.genericDown, "Pressed", CButton::enButtonDown);
        AddGeneric(m_GenericHover, hover, "Hover", CButton::enButtonHover);

        AddSuper(m_SuperPressed, 30, 280, 1427, "Store preset", CButton::enButtonDown);
        AddSuper(m_SuperUp, 230, 280, 1428, "Load preset", CButton::enButtonUp);

        m_places.menu = CRect(500, 60, 700, 60 + kMenuRowHeight * int(sizeof kMenuRows / sizeof kMenuRows[0]));
        m_places.menuHighlight = CRect(m_places.menu.left, m_places.menu.top + kHighlightedRow * kMenuRowHeight,
                                       m_places.menu.right,
                                       m_places.menu.top + (kHighlightedRow + 1) * kMenuRowHeight);

        // Two vertical and two horizontal bars; the second of each has its far arrow (and the
        // horizontal one its thumb) held down.
        AddBar(m_VerticalIdle, CRect(740, 40, 760, 240), false, 3);
        AddBar(m_VerticalPressed, CRect(780, 40, 800, 240), false, 7);
        m_VerticalPressed.m_DownButton.SetButtonState(CButton::enButtonDown);
        AddBar(m_HorizontalIdle, CRect(500, 200, 720, 220), true, 2);
        AddBar(m_HorizontalPressed, CRect(500, 240, 720, 260), true, 6);
        m_HorizontalPressed.m_UpButton.SetButtonState(CButton::enButtonDown);
        m_HorizontalPressed.m_WheelButton.SetButtonState(CButton::enButtonDown);
        m_places.scrollIdleDown = m_VerticalIdle.m_DownButton.GetWindowRect();
        m_places.scrollPressedDown = m_VerticalPressed.m_DownButton.GetWindowRect();

        // A channel fader on its panel: the track runs down the panel's slot.
        m_places.faderPanel = CRect(850, 40, 850 + WndImageBounds(6916).Width(), 40 + WndImageBounds(6916).Height());
        const int capWidth = WndImageBounds(5969).Width();
        m_Fader.AddBitmapFaderMap(this, m_places.faderPanel.left + m_places.faderPanel.Width() / 2 - capWidth / 2,
                                  m_places.faderPanel.top + 24, m_places.faderPanel.Height() - 36, 5969, 5969, 5969,
                                  5969);
        m_Fader.SetPositionFloat(0.3f, false);
        m_places.faderCap = m_Fader.GetCap().GetWindowRect();

        // A knob, and knobs drawn as a pan strip and as bars.
        m_Knob.AddObjectMapRotary(this, 40, 360, 0);
        m_Knob.SetAngle(190);
        m_Pan.m_bBarMode = true;
        m_Pan.m_nBarImageID = 153;
        m_Pan.AddObjectMapRotary(this, 120, 360, 0);
        m_Pan.SetAngle(200);
        m_Bar.AddObjectMapRotary(this, 120, 390, 0x80);
        m_Bar.SetAngle(200);
        m_SubBar.AddObjectMapRotary(this, 120, 420, 0x2000);
        m_SubBar.SetAngle(120);
        const CRect pan = WndImageBounds(153);
        m_places.pan = CRect(120, 360, 120 + pan.Width(), 360 + pan.Height());
        const double f = 1.0 - 200 / 269.0;
        m_places.panPointerX = 120 + (pan.Width() - 2) - int(f * (pan.Width() - 2));
        const CRect bar = WndImageBounds(7256);
        m_places.bar = CRect(120, 390, 120 + bar.Width(), 390 + bar.Height());
        m_places.barCut = bar.Width() - int(bar.Width() * f);

        m_places.blueLed = Place(11805, 40, 480);
        m_places.redLed = Place(11824, 64, 480);
    }

    bool OnPaint(CDC* dc) override
    {
        dc->FillSolidRect(m_rcWindow, 30, 33, 40, 255);
        PaintLabels(dc);
        // The message panel: the raised bevel with its inside filled, the text on its middle line.
        dc->DrawGenericInternalBitmapRect(m_places.panel, true, 249, 249, 249, 150);
        dc->SetFont(GetGlobalResourcePool()->GetMediumPointFont());
        dc->SetFontColour(0, 0, 0, 255);
        const CRect& p = m_places.panel;
        dc->DrawTextInRectCentre(CRect(p.left + 5, p.top + p.Height() / 2 - 20, p.right - 5, p.top + p.Height() / 2),
                                 "Save the changes to the show?", false);
        PaintMenu(dc);
        // The fader's panel under the fader, opaque, as a page lays its background.
        DrawBackGroundAt(dc, 6916, m_places.faderPanel.left, m_places.faderPanel.top);
        PaintLamps(dc);
        return CWnd::OnPaint(dc);
    }

private:
    void AddGeneric(CGenericBitmapButton& button, CRect rect, const char* text, CButton::enButtonState state)
    {
        CStdStr<char> caption(text);
        AddObjectMapRelative(&button, rect, caption, 0);
        button.SetButtonState(state);
    }

    void AddSuper(CGenericSuperBitmapButton& button, int x, int y, int icon, const char* text,
                  CButton::enButtonState state)
    {
        button.AddButtonWithImages(this, x, y, icon, icon, icon, icon, 0x03000000);
        button.SetButtonTextColour(0xFFFFFFFFul).SetButtonTextShadowColour(0xFF000000ul);
        button.SetWindowText(CStdStr<char>(text));
        button.m_bAutoSize = true;
        button.SetButtonState(state);
    }

    void AddBar(CBitmapScrollBar& bar, CRect rect, bool horizontal, int position)
    {
        CStdStr<char> none;
        bar.m_bHorizontal = horizontal;
        AddObjectMapRelative(&bar, rect, none, 0);
        bar.SetRange(0, 10);
        bar.SetPosition(position);
    }

    CRect Place(int imageID, int x, int y)
    {
        const CRect b = WndImageBounds(imageID);
        m_lamps.push_back({imageID, CPoint(x, y)});
        return CRect(x, y, x + b.Width(), y + b.Height());
    }

    void DrawBackGroundAt(CDC* dc, int imageID, int x, int y)
    {
        DFBImage* image = GetGlobalResourcePool()->GetImageFromID(imageID);
        dc->Blit(image, WndImageBounds(imageID), x, y);
    }

    void PaintLabels(CDC* dc)
    {
        dc->SetFont(GetGlobalResourcePool()->GetSmallPointFont());
        dc->SetFontColour(200, 206, 218, 255);
        const struct {
            const char* text;
            int x, y;
        } labels[] = {
            {"Message panel: raised bevel, OK and a held Cancel", 30, 30},
            {"Generic buttons: up, pressed, hover", 30, 222},
            {"Self-sizing buttons: pressed bevel, raised bevel", 30, 272},
            {"Menu in its frame, a highlighted row, sub-menu arrows", 500, 30},
            {"Scroll bars: idle, held", 500, 192},
            {"Fader on its panel", 850, 30},
            {"Knob, pan strip with pointer, bars", 30, 352},
            {"LEDs: blue, red, green, yellow, off", 30, 470},
            {"Meters: overview VU, zev, direct out", 300, 470},
            {"Check boxes, chips, colour picker", 540, 470},
        };
        for (const auto& l : labels) {
            dc->DrawStringAtPoint(l.text, CPoint(l.x, l.y));
        }
    }

    void PaintMenu(CDC* dc)
    {
        const CRect& m = m_places.menu;
        dc->DrawAlphaLitSolidRect(m, 249, 249, 249, 150);
        dc->SetFont(GetGlobalResourcePool()->GetMenuFont());
        int row = 0;
        for (const MenuRow& r : kMenuRows) {
            const CRect rect(m.left, m.top + row * kMenuRowHeight, m.right, m.top + (row + 1) * kMenuRowHeight);
            const bool highlighted = row == kHighlightedRow;
            if (highlighted) {
                dc->FillSolidRect(rect, 43, 83, 147, 255);
                dc->SetFontColour(255, 255, 255, 255);
            } else {
                dc->SetFontColour(0, 0, 0, 255);
            }
            dc->DrawTextInRectLeft(CRect(rect.left + 37, rect.top, rect.right, rect.bottom), r.text, false);
            if (r.subMenu) {
                const int arrow = highlighted ? 6513 : 6492;
                dc->AlphaBlend(GetGlobalResourcePool()->GetImageFromID(arrow), rect.right - 32, rect.top + 1);
            }
            ++row;
        }
        dc->DrawGenericExternalBitmapRect(m);
    }

    void PaintLamps(CDC* dc)
    {
        for (const auto& [id, at] : m_lamps) {
            dc->AlphaBlend(GetGlobalResourcePool()->GetImageFromID(id), at.x, at.y);
        }
        int x = 88;
        for (int id : {1727, 1733, 11788}) {
            dc->AlphaBlend(GetGlobalResourcePool()->GetImageFromID(id), x, 480);
            x += 24;
        }
        dc->RenderVUBitmap(dc, CPoint(300, 480), 11172, 70, true);
        dc->RenderZevMeterBitmap(dc, CPoint(330, 480), 8, false);
        dc->RenderZevMeterBitmap(dc, CPoint(360, 480), 5, true);
        dc->RenderVUBitmap(dc, CPoint(390, 480), 7351, 15, true);
        x = 540;
        for (int id : {1515, 1516, 1525, 1526, 1529, 1530, 1511, 1512}) {
            dc->AlphaBlend(GetGlobalResourcePool()->GetImageFromID(id), x, 480);
            x += 22;
        }
        x = 540;
        for (int id = 179; id <= 194; ++id) {
            dc->Blit(GetGlobalResourcePool()->GetImageFromID(id), WndImageBounds(id), x, 510);
            x += 26;
        }
        dc->Blit(GetGlobalResourcePool()->GetImageFromID(934), WndImageBounds(934), 540, 545);
        dc->AlphaBlend(GetGlobalResourcePool()->GetImageFromID(6622), 640, 545);
    }

    std::vector<std::pair<int, CPoint>> m_lamps;
};

}  // namespace

Places PaintComposedPage()
{
    CComposedPage page;
    page.CreateWindow(nullptr, CRect(0, 0, 1024, 768), CStdStr<char>("Composed drawings"), 0);
    page.InitialiseFonts();
    page.OnInitDynamicResources();
    page.OnPostCreate();
    page.OnInit();
    // The buttons' states were set by hand; the page does not read the (unbound) parameters back.
    CDC dc(nullptr);
    page.OnPaint(&dc);
    page.OnPaintAlpha(&dc);
    // The self-sizing button takes its size from its caption while it paints.
    page.m_places.superPressed = page.m_SuperPressed.GetWindowRect();
    return page.m_places;
}

}  // namespace Composed
