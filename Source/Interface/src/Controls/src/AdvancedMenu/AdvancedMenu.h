#pragma once
// The pop-up menu of the routing and scope pages: a menu whose rows may each carry an overlay, a
// horizontal row of small selectable cells drawn inside the row in place of its text. A click on
// a cell tells the parent which cell was chosen (code 2 with the cell's id). Everything else
// (opening, closing, keys, mouse tracking, choosing ordinary rows) is the plain menu's; this menu
// paints its own rows 42 pixels high, opens sub-menus over the right half of their row and runs
// its overlays' per-frame update.

#include "HorizontalOverlay.h"
#include "Menu.h"

class CAdvancedMenu : public CMenu
{
public:
    CAdvancedMenu() = default;

    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnUpdateControlWithGlobalData() override;
    using CMenu::AddItem;
    void ShowSubMenu(int index) override;
    // Appends a row; the menu takes the overlay (null for an ordinary row) and becomes the parent
    // menu of the sub-menu.
    virtual int AddItem(CStdStr<char> const& name, int value, CMenu* subMenu, int imageID, bool flag,
                        CStdStr<char> const& secondText, CHorizontalOverlay* overlay);

    // Sizes the menu to its rows (42 pixels each; the last overlay row decides the width) and keeps
    // it on the screen, as every paint does; returns the content width and whether a row has a
    // second text. The menu must have items.
    int LayoutForPaint(CDC* dc, bool& secondTexts);

    static constexpr int kRowHeight = 42;
};
