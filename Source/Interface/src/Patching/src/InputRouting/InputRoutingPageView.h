// The input routing page (view 113, the debug menu's "Input Routing"): a scrolling column of ten
// external sources at the left (four mic splits, six line I/O blocks, six visible at a time), a grid
// of 24 input channel cells from the page's layout, a sources and a destinations list, the
// destination menus opened at a pressed route button, and a rope that follows the mouse, drawn
// while the special effects switch is on.
//
// The page's own code reads and writes no console parameter; only the name boxes of its layout
// write channel names, through their own binding. Choosing a destination changes nothing.
#pragma once

#include "ExternalRoutingItem.h"
#include "MasterRoutingObject.h"
#include "RopeSimulation.h"
#include "ScrollBar.h"
#include "View.h"
#include "Wnd.h"

constexpr int kInputRoutingPageViewID = 113;

class CInputRoutingPageView : public CWnd, public OpNewCreator<CInputRoutingPageView> {
public:
    static constexpr int kSources = 10;
    static constexpr int kMicSplitSources = 4;
    // Source kinds the page gives its items.
    static constexpr int kMicSplitKind = 0;
    static constexpr int kLineIOKind = 1;
    static constexpr int kRopeSteps = 20;
    static constexpr float kRopeStep = 0.002f;

    CInputRoutingPageView();
    ~CInputRoutingPageView() override;

    void OnPostCreate() override;
    void OnInitDynamicResources() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(const CPoint& point) override;
    bool OnMouseMove(const CPoint& point) override;
    bool OnLButtonUp(const CPoint& point) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override;

    void OnVScrollabar(int position) { m_nFirstVisible = position; }
    // Selects source `index`; any index outside 0-9 leaves none selected.
    void OnHighLight(CWnd* unused, int index);
    // The lowest selected source, or -1.
    int GetSelectedItem() const;
    // An XLR button only changes its own look.
    void OnClickedXLR(const CPoint&, int) {}
    // Opens the destination menus at route button `index`.
    void OnClickedApplyChangesID(const CPoint& unused, int index);

    // The rope's space: page pixel (200, 200) is its origin, 100 pixels a unit, y up.
    static CVector3D PageToRope(const CPoint& point);
    static CPoint RopeToPage(const CVector3D& position);

    CRopeSimulation* m_pRope;
    CPoint m_ptPress;
    CPoint m_ptMouse;
    bool m_bButtonHeld = false;
    int m_nVisibleRows = 8;
    int m_nFirstVisible = 0;
    CMasterRoutingObject m_DestinationMenus;
    CBitmapScrollBar m_ScrollBar;
    CExternalRoutingItem m_Sources[kSources];

private:
    // True while the selected source is a line I/O block or nothing is selected.
    bool LineImages() const;
};

// Registers view 113 with the view factory (done by ControlFactoryCreator::Register once this
// page is linked in).
void RegisterInputRoutingPageView();
