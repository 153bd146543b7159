#pragma once
// The pop-up menu of the console screens: a vertical list of rows, each with an optional icon, an
// optional prefix text in front of a colour block, the item text and, for an item that owns a
// sub-menu, an arrow at the right edge. The menu sizes itself to its widest text at every paint,
// keeps itself on the 1024 x 768 screen, opens sub-menus beside their rows and tells its parent
// window which item was chosen (code 2) or which sub-menu is being opened (code 3).
//
// The menu owns the overlay rows of its items (deleted with the item), never its sub-menus nor its
// parent window. The window base's compact flag means "no icon column".

#include "Array.h"
#include "Wnd.h"

class CDC;
class CHorizontalOverlay;
class IDirectFBFont;
class CGlobalResourceDescriptor;

// A colour of four bytes: red, green, blue, alpha.
struct ColourStruct
{
    unsigned char r = 0, g = 0, b = 0, a = 0;
    bool operator==(const ColourStruct& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const ColourStruct& o) const { return !(*this == o); }
};

// Colour words hold red in bits 0-7, green 8-15, blue 16-23 and alpha 24-31.
inline unsigned long ColourWord(unsigned r, unsigned g, unsigned b, unsigned a)
{
    return (r & 0xFFu) | (g & 0xFFu) << 8 | (b & 0xFFu) << 16 | static_cast<unsigned long>(a & 0xFFu) << 24;
}
// A background is dark when red + green + blue < 381: it takes white text, any other black.
inline bool IsDarkColour(unsigned r, unsigned g, unsigned b) { return r + g + b < 381; }
inline bool IsDarkColourWord(unsigned long c) { return IsDarkColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline unsigned long ContrastColourWord(unsigned long background)
{
    return IsDarkColourWord(background) ? ColourWord(255, 255, 255, 255) : ColourWord(0, 0, 0, 255);
}

class CMenu : public CWnd
{
public:
    CMenu();
    ~CMenu() override;

    void SetVisible(bool visible) override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override;
    bool InitialiseFonts() override;
    bool ReInitialiseFonts() override;
    bool DestroyFonts() override;

    // Appends an item; returns its index. The sub-menu's parent link is the owner's to set.
    virtual int AddItem(CStdStr<char> const& text, int itemID, CMenu* subMenu = nullptr, int iconID = -1,
                        bool separator = false, CStdStr<char> const& prefix = CStdStr<char>(), int stringID = -1);
    // Opens the item's sub-menu beside its row (nothing for a bad index or an item without one).
    virtual void ShowSubMenu(int index);

    void RemoveItem(int index);
    void RemoveAllItems();
    int GetNumberOfMenuItems() const { return m_aItems.GetSize(); }
    void ModifyMenuSubItem(int index, CMenu* subMenu);
    void SetParentMenu(CMenu* parent) { m_pParentMenu = parent; }
    CMenu* GetParentMenu() const { return m_pParentMenu; }

    void ChangeMenuName(int index, CStdStr<char> const& text);
    void ChangePrefixMenuName(int index, CStdStr<char> const& prefix);
    void AutoLocalise();
    void AutoChangeMenuNameLocalised(int index);
    void SetMenuItemDisabled(int index, bool disabled);
    bool GetMenuItemDisabled(int index) const { return InRange(index) && m_aDisabled[index] != 0; }
    void SetMenuItemBackGroundColour(int index, ColourStruct const& colour);
    ColourStruct GetMenuItemBackGroundColour(int index) const;
    CDC* AutoColourChange(CDC* dc, ColourStruct const& background);

    void InitMenu(CPoint const& position, CPoint const& pointer);
    void SetCurrentSel(int index) { m_nCurrentSel = index; }
    int GetCurrentSel() const { return m_nCurrentSel; }
    void SetCurrentSelFromPoint(CPoint const& unused);
    CStdStr<char> GetMenuSelString(int index) const;
    // The item's command id; -1 (after the array's report) for an index outside the items.
    int GetItemID(int index);
    CRect GetMenuSelRect(int index) const;
    bool IsAnyPtInAnyMenuRect(CPoint const& point) const;

    void HideSubmenus();
    bool IsSelectionVisible(int index) const;
    void SetSubMenuFocus(int index);
    void HideMenuStructure();
    void SaveBackground() {}
    void RestoreBackground() {}
    void InitItems() {}
    void RedrawParent() {}

    // Sizes the menu to its items and keeps it on the screen, as every paint does; returns its width
    // and whether the prefix column is on. The menu must have items.
    int LayoutForPaint(CDC* dc, bool& prefixColumn);
    IDirectFBFont* GetFont() const { return m_pFont; }
    CPoint const& GetLastPointer() const { return m_ptLastPointer; }

    CArray<int, int> m_aStringIDs;
    CPoint m_ptLastPointer{0, 0};
    CArray<CStdStr<char>, CStdStr<char>> m_aPrefixes;
    CArray<CStdStr<char>, CStdStr<char>> m_aItems;
    CArray<CMenu*, CMenu*> m_apSubMenus;
    CArray<int, int> m_aIconIDs;
    CArray<int, int> m_aItemIDs;
    CArray<int, int> m_aSeparators;
    CArray<int, int> m_aDisabled;
    CArray<CHorizontalOverlay*, CHorizontalOverlay*> m_apOverlays;
    CArray<ColourStruct, ColourStruct> m_aBackGroundColours;
    CMenu* m_pParentMenu = nullptr;
    int m_nItemHeight = 32;
    int m_nArrowWidth = 32;
    int m_nCurrentSel = 0;
    int m_nTextOffset = 5;

protected:
    bool InRange(int index) const { return index >= 0 && index < m_aItems.GetSize(); }
    // Appends one entry to every per-item array; returns the new index.
    int AppendItem(CStdStr<char> const& text, int itemID, CMenu* subMenu, int iconID, bool separator,
                   CStdStr<char> const& prefix, CHorizontalOverlay* overlay, int stringID);
    void Notify(unsigned code, long a1);
    // The menu font of the current language (size index 3); sets the text offset from it.
    IDirectFBFont* SelectMenuFont(CDC* dc);
    // The first menu of the chain of parent menus (a loop of parent links ends at its start).
    CMenu* TopLevelMenu();
    // Keeps a menu rectangle of the given size on the screen, as every paint does.
    void PlaceOnScreen(int width, int height, bool besideParent);
    CMenu* SubMenuOf(int index) const { return InRange(index) ? m_apSubMenus[index] : nullptr; }

    IDirectFBFont* m_pFont = nullptr;

private:
    bool IsAnyPtInAnyMenuRect(CPoint const& point, int depth) const;
    bool m_bHiding = false;
};

// Control type 47: a new default menu; the layout-driven creation never asks for it.
struct CMenuCreator
{
    static const int CLASSID = 47;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
