#pragma once
// The overlay row of the advanced menu: a horizontal row of small selectable cells drawn inside a
// menu row in place of its text. A cell may carry extra information: its two pictures, a level
// meter and a hidden switch binding whose state picks the cell's picture. Both menus hold
// overlays (the plain menu only empty places); a menu deletes its items' overlays, an overlay its
// cells' extra information, and the extra information its meter and buttons.

#include "Array.h"
#include "ParameterAddressing.h"
#include "Rect.h"
#include "StdStr.h"

class CButton;
class CDC;
class CTavikMeter;

class CExtraItemInfo
{
public:
    CExtraItemInfo() = default;
    CExtraItemInfo(const CExtraItemInfo&) = delete;
    CExtraItemInfo& operator=(const CExtraItemInfo&) = delete;
    virtual ~CExtraItemInfo();
    virtual bool OnPaint(CDC* dc);
    virtual bool OnUpdateControlWithGlobalData();

    void SetPathType(tagenVirtualPathType type);
    void SetPath(int path);
    // -1 creates nothing; the first parameter creates the switch binding, later ones re-point it.
    void SetMuteParameter(int parameter);
    // -1 creates nothing; the first parameter creates the level meter, later ones re-point it.
    void SetMeterParameter(int parameter);
    void SetMeterPosition(CPoint const& point);
    // True while the switch binding exists and reads on.
    bool IsSwitchedOn() const;

    int m_nImageID = -1;
    int m_nImageIDOn = -1;
    tagenVirtualPathType m_nPathType = static_cast<tagenVirtualPathType>(-1);
    int m_nPath = -1;
    int m_nMuteParameter = -1;
    int m_nUnused1 = -1;
    int m_nUnused2 = -1;
    int m_nMeterParameter = -1;
    CTavikMeter* m_pMeter = nullptr;
    CButton* m_pButton1 = nullptr;
    CButton* m_pButton2 = nullptr;
    CButton* m_pMuteButton = nullptr;
};

class CHorizontalOverlay
{
public:
    // How the cells share the row.
    enum : int { kEqualWidths = 0, kOwnWidths = 1, kEqualWidthsInFixedRow = 2 };

    CHorizontalOverlay() = default;
    CHorizontalOverlay(const CHorizontalOverlay&) = delete;
    CHorizontalOverlay& operator=(const CHorizontalOverlay&) = delete;
    virtual ~CHorizontalOverlay();
    virtual bool OnPaint(CDC* dc, CRect row, CPoint& mouse);
    virtual bool OnLButtonDown(CPoint const&) { return true; }
    virtual bool OnMouseMove(CPoint const&) { return true; }
    virtual bool OnLButtonUp(CPoint const&) { return true; }
    virtual bool OnUpdateControlWithGlobalData();

    // Appends a cell; the overlay takes `info`.
    void AddHItem(CStdStr<char> const& name, int id, int second, CRect const& rect, CExtraItemInfo* info);
    void RemoveItem(int index);
    void RemoveAllItems();
    int GetNumberOfHMenuItems() const { return m_aNames.GetSize(); }
    int GetOverlayWidth() const { return m_nOverlayWidth; }
    void SetOverlayWidth(int width) { m_nOverlayWidth = width; }
    int GetOverlayHeight() const { return m_nOverlayHeight; }
    void SetOverlayHeight(int height) { m_nOverlayHeight = height; }
    int GetMaxHWidth() const;
    // The id of the first cell that the pointer was over at the last paint; -1 for none.
    int GetItemHighlightedID() const;
    void ChangeItemName(int index, CStdStr<char> const& name);
    void SuperSetPath(int path);
    // The cell rectangle of cell i in a row (as painting places it).
    CRect CellRect(CRect const& row, int index) const;
    CStdStr<char> GetItemName(int index) const;

    int m_nOverlayWidth = -1;
    int m_nOverlayHeight = -1;
    int m_nWidthMode = kEqualWidths;
    CArray<CStdStr<char>, CStdStr<char>> m_aNames;
    CArray<int, int> m_aIDs;
    CArray<int, int> m_aSeconds;
    CArray<CRect, CRect> m_aRects;
    CArray<CExtraItemInfo*, CExtraItemInfo*> m_apInfo;
    CArray<int, int> m_aHover;
};
