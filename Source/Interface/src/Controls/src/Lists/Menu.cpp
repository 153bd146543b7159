#include "Menu.h"

#include "DC.h"
#include "HorizontalOverlay.h"
#include "UTF8StringTable.h"

#include <FTGL/ftgl.h>

namespace
{
const ColourStruct kDefaultItemColour{249, 249, 249, 150};
const ColourStruct kBadIndexColour{255, 0, 0, 128};
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kPrefixColumn = 45;
constexpr int kIconColumn = 32;
// Menus form short chains; a walk that goes deeper than this has met a loop of links.
constexpr int kMaxMenuDepth = 64;

int CurrentLanguage()
{
    CUTF8StringTable* table = GetUTFTable();
    return table ? table->m_nLanguage : 0;
}

// The descender of a font as a whole number of pixels; 10 for a font without a loaded face.
int DescenderOffset(IDirectFBFont* font) { return font->m_pFont ? int(font->m_pFont->Descender()) : 10; }

void SetTextColour(CDC* dc, unsigned long word)
{
    dc->SetTextColour(word & 0xFF, (word >> 8) & 0xFF, (word >> 16) & 0xFF, (word >> 24) & 0xFF);
}
}  // namespace

CMenu::CMenu() : CWnd(nullptr)
{
    SetObjectName("CMenu");
    m_bCompact = false;
    SetVisible(false);
}

CMenu::~CMenu() { RemoveAllItems(); }

int CMenu::AppendItem(CStdStr<char> const& text, int itemID, CMenu* subMenu, int iconID, bool separator,
                      CStdStr<char> const& prefix, CHorizontalOverlay* overlay, int stringID)
{
    m_aItems.Add(text);
    m_apSubMenus.Add(subMenu);
    m_aIconIDs.Add(iconID);
    m_aItemIDs.Add(itemID);
    m_aSeparators.Add(separator ? 1 : 0);
    m_aPrefixes.Add(prefix);
    m_aDisabled.Add(0);
    m_apOverlays.Add(overlay);
    m_aBackGroundColours.Add(kDefaultItemColour);
    m_aStringIDs.Add(stringID);
    return m_aItems.GetSize() - 1;
}

int CMenu::AddItem(CStdStr<char> const& text, int itemID, CMenu* subMenu, int iconID, bool separator,
                   CStdStr<char> const& prefix, int stringID)
{
    return AppendItem(text, itemID, subMenu, iconID, separator, prefix, nullptr, stringID);
}

void CMenu::RemoveItem(int index)
{
    if (!InRange(index))
        return;
    CHorizontalOverlay* overlay = m_apOverlays[index];
    m_aStringIDs.RemoveAt(index);
    m_aPrefixes.RemoveAt(index);
    m_aItems.RemoveAt(index);
    m_apSubMenus.RemoveAt(index);
    m_aIconIDs.RemoveAt(index);
    m_aItemIDs.RemoveAt(index);
    m_aSeparators.RemoveAt(index);
    m_aDisabled.RemoveAt(index);
    m_apOverlays.RemoveAt(index);
    m_aBackGroundColours.RemoveAt(index);
    delete overlay;
}

void CMenu::RemoveAllItems()
{
    CArray<CHorizontalOverlay*, CHorizontalOverlay*> overlays;
    overlays.swap(m_apOverlays);
    m_aStringIDs.clear();
    m_aPrefixes.clear();
    m_aItems.clear();
    m_apSubMenus.clear();
    m_aIconIDs.clear();
    m_aItemIDs.clear();
    m_aSeparators.clear();
    m_aDisabled.clear();
    m_aBackGroundColours.clear();
    for (CHorizontalOverlay* overlay : overlays)
        delete overlay;
}

void CMenu::ModifyMenuSubItem(int index, CMenu* subMenu)
{
    if (InRange(index))
        m_apSubMenus[index] = subMenu;
}

void CMenu::ChangeMenuName(int index, CStdStr<char> const& text)
{
    if (InRange(index))
        m_aItems[index] = text;
}

void CMenu::ChangePrefixMenuName(int index, CStdStr<char> const& prefix)
{
    if (index >= 0 && index < m_aPrefixes.GetSize())
        m_aPrefixes[index] = prefix;
}

void CMenu::AutoLocalise()
{
    for (int i = 0; i < m_aItems.GetSize(); ++i)
        AutoChangeMenuNameLocalised(i);
}

void CMenu::AutoChangeMenuNameLocalised(int index)
{
    if (index < 0 || index >= m_aStringIDs.GetSize() || m_aStringIDs[index] == -1)
        return;
    if (CUTF8StringTable* table = GetUTFTable())
        ChangeMenuName(index, table->LookupMapping(table->m_nLanguage, m_aStringIDs[index]));
}

void CMenu::SetMenuItemDisabled(int index, bool disabled)
{
    if (InRange(index))
        m_aDisabled[index] = disabled ? 1 : 0;
}

void CMenu::SetMenuItemBackGroundColour(int index, ColourStruct const& colour)
{
    if (InRange(index))
        m_aBackGroundColours[index] = colour;
}

ColourStruct CMenu::GetMenuItemBackGroundColour(int index) const
{
    return InRange(index) ? m_aBackGroundColours[index] : kBadIndexColour;
}

CDC* CMenu::AutoColourChange(CDC* dc, ColourStruct const& background)
{
    if (IsDarkColour(background.r, background.g, background.b))
        dc->SetTextColour(255, 255, 255, 255);
    else
        dc->SetTextColour(0, 0, 0, 255);
    return dc;
}

void CMenu::InitMenu(CPoint const& position, CPoint const& pointer)
{
    m_rcWindow = CRect(position.x, position.y, position.x + 10, position.y + 10);
    m_ptLastPointer = pointer;
    m_nCurrentSel = 0;
}

void CMenu::SetCurrentSelFromPoint(CPoint const&)
{
    if (!m_rcWindow.PtInRect(m_ptLastPointer))
    {
        m_nCurrentSel = -1;
        return;
    }
    // A row height of 0 (set by an owner) counts as 1: no division by zero.
    const int row = (m_ptLastPointer.y - m_rcWindow.top) / (m_nItemHeight > 0 ? m_nItemHeight : 1);
    m_nCurrentSel = InRange(row) ? row : -1;
}

CStdStr<char> CMenu::GetMenuSelString(int index) const
{
    return InRange(index) ? m_aItems[index] : CStdStr<char>();
}

int CMenu::GetItemID(int index)
{
    if (InRange(index))
        return m_aItemIDs[index];
    // The array reports the index; the caller gets a command id that no item has.
    if (index >= 0)
        (void)m_aItemIDs[index];
    return -1;
}

CRect CMenu::GetMenuSelRect(int index) const
{
    if (!InRange(index) || m_rcWindow.IsRectEmpty())
        return CRect(0, 0, 0, 0);
    return CRect(m_rcWindow.left, m_rcWindow.top + m_nItemHeight * index, m_rcWindow.right,
                 m_rcWindow.top + m_nItemHeight * (index + 1));
}

bool CMenu::IsAnyPtInAnyMenuRect(CPoint const& point) const { return IsAnyPtInAnyMenuRect(point, 0); }

bool CMenu::IsAnyPtInAnyMenuRect(CPoint const& point, int depth) const
{
    if (m_rcWindow.PtInRect(point))
        return true;
    if (depth >= kMaxMenuDepth)
        return false;
    for (CMenu* sub : m_apSubMenus)
        if (sub && sub->IsVisible() && sub->IsAnyPtInAnyMenuRect(point, depth + 1))
            return true;
    return false;
}

void CMenu::SetVisible(bool visible)
{
    if (!visible)
    {
        // A menu that is already hiding (a loop of sub-menu links leads back to it) stops here.
        if (m_bHiding)
            return;
        m_bHiding = true;
        for (CMenu* sub : m_apSubMenus)
            if (sub)
                sub->SetVisible(false);
        m_bHiding = false;
    }
    SetFocus(visible);
    CWnd::SetVisible(visible);
}

void CMenu::HideSubmenus()
{
    for (CMenu* sub : m_apSubMenus)
        if (sub)
            sub->SetVisible(false);
}

bool CMenu::IsSelectionVisible(int index) const
{
    CMenu* sub = SubMenuOf(index);
    return sub && sub->IsVisible();
}

void CMenu::SetSubMenuFocus(int index)
{
    if (CMenu* sub = SubMenuOf(index))
        sub->SetFocus(true);
}

CMenu* CMenu::TopLevelMenu()
{
    CMenu* top = this;
    for (int depth = 0; top->m_pParentMenu && top->m_pParentMenu != this && depth < kMaxMenuDepth; ++depth)
        top = top->m_pParentMenu;
    return top;
}

void CMenu::HideMenuStructure() { TopLevelMenu()->SetVisible(false); }

void CMenu::ShowSubMenu(int index)
{
    CMenu* sub = SubMenuOf(index);
    if (!sub || sub->IsVisible())
        return;
    const CRect row = GetMenuSelRect(index);
    const CPoint corner(row.right, row.top);
    sub->InitMenu(corner, corner);
    sub->SetVisible(true);
}

void CMenu::Notify(unsigned code, long a1)
{
    if (m_pParentWnd)
        m_pParentWnd->OnNotifyParent(this, code, a1, 0, 0, 0);
}

IDirectFBFont* CMenu::SelectMenuFont(CDC* dc)
{
    CUTF8StringTable* table = GetUTFTable();
    IDirectFBFont* font = table ? table->LookupFont(CurrentLanguage(), 3) : nullptr;
    if (font)
    {
        m_pFont = font;
        dc->SetFont(font);
        m_nTextOffset = DescenderOffset(font);
    }
    return font;
}

bool CMenu::InitialiseFonts()
{
    CUTF8StringTable* table = GetUTFTable();
    IDirectFBFont* font = table ? table->LookupFont(CurrentLanguage(), 3) : nullptr;
    m_pFont = font;
    if (font)
    {
        m_nItemHeight = 32;
        m_nTextOffset = DescenderOffset(font);
    }
    return true;
}

bool CMenu::ReInitialiseFonts() { return InitialiseFonts(); }

bool CMenu::DestroyFonts()
{
    m_pFont = nullptr;
    return CWnd::DestroyFonts();
}

void CMenu::PlaceOnScreen(int width, int height, bool besideParent)
{
    m_rcWindow = CRect(m_rcWindow.left, m_rcWindow.top, m_rcWindow.left + width, m_rcWindow.top + height);
    if (m_rcWindow.bottom > kScreenHeight)
    {
        m_rcWindow.bottom = kScreenHeight;
        m_rcWindow.top = kScreenHeight - height;
    }
    if (m_rcWindow.right > kScreenWidth)
    {
        if (besideParent && m_pParentMenu)
            m_rcWindow.right = kScreenWidth - m_pParentMenu->GetWindowRect().Width();
        else
            m_rcWindow.right = kScreenWidth;
        m_rcWindow.left = m_rcWindow.right - width;
    }
}

int CMenu::LayoutForPaint(CDC* dc, bool& prefixColumn)
{
    const int count = m_aItems.GetSize();
    SelectMenuFont(dc);
    const int height = count * m_nItemHeight;
    // The width follows the first item with the most bytes; the prefix column is on when an item
    // that set a new longest text on the way has a prefix.
    int textWidth = 0;
    size_t longest = 0;
    prefixColumn = false;
    for (int i = 0; i < count; ++i)
    {
        if (m_aItems[i].size() > longest)
        {
            longest = m_aItems[i].size();
            textWidth = dc->GetTextWidth(m_aItems[i]);
            if (!m_aPrefixes[i].empty())
                prefixColumn = true;
        }
    }
    int width = m_bCompact ? textWidth + 20 : textWidth + m_nArrowWidth + 52;
    if (prefixColumn)
        width += kPrefixColumn;
    PlaceOnScreen(width, height, true);
    return width;
}

bool CMenu::OnPaint(CDC* dc)
{
    const int count = m_aItems.GetSize();
    if (count == 0)
        return true;
    bool prefixColumn = false;
    const int width = LayoutForPaint(dc, prefixColumn);

    dc->FillSolidRect(m_rcWindow, 249, 249, 249, 150);
    for (int i = 0; i < count; ++i)
    {
        const CRect R(m_rcWindow.left, m_rcWindow.top + i * m_nItemHeight, m_rcWindow.left + width,
                      m_rcWindow.top + (i + 1) * m_nItemHeight);
        const bool disabled = m_aDisabled[i] != 0;
        const bool highlighted = i == m_nCurrentSel && !disabled;
        const ColourStruct& background = m_aBackGroundColours[i];
        const unsigned long contrast =
            IsDarkColour(background.r, background.g, background.b) ? ColourWord(255, 255, 255, 255) : ColourWord(0, 0, 0, 255);
        int x = R.left;
        if (highlighted)
            dc->FillSolidRect(R, 43, 83, 147, 255);
        if (m_aSeparators[i])
            dc->Drawline(CPoint(R.left, R.top), CPoint(R.right, R.top), 0, 40, 104, 255);
        if (m_aIconIDs[i] != -1)
            if (DFBImage* icon = WndImage(m_aIconIDs[i]))
                dc->Blit(icon, R.left, R.top);
        if (!m_bCompact)
            x += kIconColumn;
        if (prefixColumn)
        {
            x += 5;
            if (highlighted)
                dc->SetTextColour(255, 255, 255, 150);
            else if (disabled)
                dc->SetTextColour(127, 127, 127, 255);
            else
                dc->SetTextColour(0, 0, 0, 255);
            dc->DrawTextInRectLeft(CRect(x, R.top + m_nTextOffset, R.right, R.bottom + m_nTextOffset), m_aPrefixes[i],
                                   true);
            x += kPrefixColumn;
            dc->FillSolidRect(CRect(x, R.top, R.right, R.bottom), background.r, background.g, background.b,
                              background.a);
        }
        x += 5;
        if (highlighted)
            SetTextColour(dc, prefixColumn ? contrast : ColourWord(255, 255, 255, 255));
        else
            SetTextColour(dc, disabled ? ColourWord(127, 127, 127, 255) : contrast);
        dc->DrawTextInRectLeft(CRect(x, R.top + m_nTextOffset, R.right, R.bottom + m_nTextOffset), m_aItems[i], true);
        if (m_apSubMenus[i])
        {
            const CRect arrowBox(R.right - m_nArrowWidth, R.top + 1, R.right - 1, R.bottom - 1);
            if (highlighted && arrowBox.PtInRect(m_ptLastPointer))
                dc->DrawRect(arrowBox, 0, 0, 0, 150);
            if (DFBImage* arrow = WndImage(highlighted ? 6513 : 6492))
                dc->AlphaBlend(arrow, R.right - m_nArrowWidth, R.top + 1);
        }
    }
    dc->DrawGenericExternalBitmapRect(m_rcWindow);
    dc->DisableAlphaDrawing();
    return true;
}

bool CMenu::OnMouseMove(CPoint const& point)
{
    m_ptLastPointer = point;
    if (!m_rcWindow.PtInRect(point))
        return true;
    SetCurrentSelFromPoint(point);
    const int current = m_nCurrentSel;
    if (!InRange(current) || m_apSubMenus[current] == nullptr)
        return false;
    HideSubmenus();
    if (m_aDisabled[current])
        return false;
    const CRect R = GetMenuSelRect(current);
    const CRect hover(R.right - m_nArrowWidth, R.top + 1, R.right + 2, R.bottom - 1);
    if (hover.PtInRect(point))
    {
        SetFocus(false);
        SetVisible(true);
        Notify(3, m_aItemIDs[current]);
        if (!IsSelectionVisible(current))
        {
            HideSubmenus();
            ShowSubMenu(current);
        }
        SetSubMenuFocus(current);
    }
    else if (CMenu* sub = SubMenuOf(current))
    {
        sub->SetVisible(false);
    }
    return false;
}

bool CMenu::OnLButtonDown(CPoint const& point)
{
    if (!IsAnyPtInAnyMenuRect(point))
        SetVisible(false);
    CWnd::OnLButtonDown(point);
    if (!m_rcWindow.PtInRect(point))
    {
        CWnd::OnLButtonDown(point);
        return true;
    }
    SetCurrentSelFromPoint(point);
    const int current = m_nCurrentSel;
    if (!InRange(current))
    {
        SetVisible(false);
        return false;
    }
    const int itemID = m_aItemIDs[current];
    CMenu* sub = m_apSubMenus[current];
    if (sub == nullptr)
    {
        SetVisible(false);
        Notify(2, itemID);
        HideMenuStructure();
        return false;
    }
    if (m_aDisabled[current])
        return false;
    const CRect R = GetMenuSelRect(current);
    const CRect arrowBox(R.right - m_nArrowWidth, R.top + 1, R.right - 1, R.bottom - 1);
    if (arrowBox.PtInRect(point))
    {
        SetVisible(true);
        Notify(3, itemID);
        if (!IsSelectionVisible(current))
        {
            HideSubmenus();
            ShowSubMenu(current);
        }
        return false;
    }
    SetVisible(false);
    sub->SetVisible(false);
    Notify(2, itemID);
    HideMenuStructure();
    return false;
}

bool CMenu::OnLButtonUp(CPoint const& point)
{
    if (m_rcWindow.PtInRect(point))
    {
        SetCurrentSelFromPoint(point);
        return false;
    }
    CWnd::OnLButtonUp(point);
    return true;
}

bool CMenu::OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers)
{
    const bool focused = GotFocus();
    const int count = m_aItems.GetSize();
    switch (key)
    {
    case DIKS_BACKSPACE:
        if (!focused)
            break;
        SetFocus(false);
        SetVisible(false);
        return false;
    case DIKS_RETURN:
        if (focused)
        {
            // A current item outside the list (left there by RemoveItem) chooses nothing.
            if (InRange(m_nCurrentSel))
                Notify(2, m_aItemIDs[m_nCurrentSel]);
            SetFocus(false);
            SetVisible(false);
            HideMenuStructure();
        }
        return false;
    case DIKS_CURSOR_LEFT:
        if (!focused)
            break;
        if (m_pParentMenu)
        {
            SetVisible(false);
            m_pParentMenu->SetFocus(true);
        }
        return false;
    case DIKS_CURSOR_RIGHT:
        if (!focused)
            break;
        if (InRange(m_nCurrentSel) && m_apSubMenus[m_nCurrentSel] &&
            m_apSubMenus[m_nCurrentSel]->GetNumberOfMenuItems() > 0)
        {
            const int current = m_nCurrentSel;
            SetFocus(false);
            SetVisible(true);
            Notify(3, m_aItemIDs[current]);
            HideSubmenus();
            ShowSubMenu(current);
        }
        return false;
    case DIKS_CURSOR_UP:
        if (!focused)
            break;
        m_nCurrentSel = (m_nCurrentSel <= 0 ? count : m_nCurrentSel) - 1;
        return false;
    case DIKS_CURSOR_DOWN:
        if (focused)
            m_nCurrentSel = (m_nCurrentSel == -1 || m_nCurrentSel >= count - 1) ? 0 : m_nCurrentSel + 1;
        return false;
    case DIKS_HOME:
        if (count == 0)
            break;
        Notify(2, m_aItemIDs[0]);
        SetFocus(false);
        SetVisible(false);
        HideMenuStructure();
        return false;
    default:
        break;
    }
    return CWnd::OnKeyDown(key, modifiers);
}

CWnd* CMenuCreator::_create(CWnd*, int, CGlobalResourceDescriptor&) { return new CMenu(); }
