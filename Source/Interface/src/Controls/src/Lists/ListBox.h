#pragma once
// The list control of the console screens: a column of text rows with alternating row colours, a
// highlight bar for the current row, optional multiple selection, disabled rows, per-row text
// colours and an integer of data per row, scrolled by a bitmap scroll bar. A plain list draws in
// its own rectangle; a drop-down list is a closed box whose roll-up button opens a list area of
// fixed height below it (above it when it would leave the screen). Pressing a row tells the
// parent (code 8 with the row).

#include "Array.h"
#include "ListsShared.h"

class CDC;
class IDirectFBFont;
class CGlobalResourceDescriptor;

class CListBox : public CRollUpList
{
public:
    CListBox();

    void SetFocus(bool focus) override;
    void OnPostCreate() override;
    void SetWindowPos(CRect const& rect) override;
    void SetWindowPos(int x, int y) override;
    using CWnd::SetWindowPos;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override { return CWnd::OnMouseMove(point); }
    bool OnLButtonUp(CPoint const& point) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool OnUpdateControlWithGlobalData() override { return CWnd::OnUpdateControlWithGlobalData(); }
    bool InitialiseFonts() override
    {
        m_nRowHeight = 19;
        return true;
    }

    // Rows.
    void AddItem(CStdStr<char> const& text, int data, unsigned long colour);
    void RemoveItem(int row);
    void Clear();
    int GetCount() const override { return m_aItems.GetSize(); }
    void SetItemString(int row, CStdStr<char> const& text);
    void SetItemData(int row, int data);
    int GetItemData(int row) const;
    bool GetItemColour(int row, unsigned long& colour) const;
    void SetDisabledAt(int row, bool disabled);
    bool GetDisabledAt(int row) const;
    void SetMultiSel(bool on) { m_bMultiSel = on; }
    void SetMultiSelAt(int row, bool marked);
    bool GetMultiSelAt(int row) const;
    int GetMultiSelSize() const { return m_aMultiSel.GetSize(); }
    void SetSel(int row);
    CStdStr<char> GetListSelString(int row) const;
    CRect GetListSelRect(int row) const;
    void ScrollSelToView();
    int GetVisibleWidth() const;

    // Look and form.
    void SetFont(IDirectFBFont* font) { m_pFont = font; }
    void SetReduceHeightToMaxLength(bool on) { m_bReduceHeight = on; }
    void FillCurrentSelection(bool on) { m_bFillSelectionBox = on; }
    void setRollUpButtonImages(int up, int down);
    void setRollUpButtonPosition(CPoint const& point);
    // The list area: the window less the scroll bar (plain), or the area below or above the box.
    CRect ListArea() const;

    CArray<CStdStr<char>, CStdStr<char>> m_aItems;
    CArray<unsigned long, unsigned long> m_aItemColours;
    unsigned long m_ulSelectionTextColour = 0x96000000ul;
    int m_nAlpha = 150;
    bool m_bPressed = false;
    bool m_bMultiSel = false;
    bool m_bReduceHeight = false;
    bool m_bFillSelectionBox = false;
    CArray<int, int> m_aDisabled;
    CArray<int, int> m_aMultiSel;
    CArray<int, int> m_aItemData;
    bool m_bAlphaText = false;
    bool m_bFocusFrame = true;
    bool m_bFillFromNameLists = false;
    bool m_bOutputNameLists = false;
    IDirectFBFont* m_pFont = nullptr;

protected:
    bool InRange(int row) const { return row >= 0 && row < m_aItems.GetSize(); }
    int ListHeight() const { return m_bDropDownList ? m_nDropDownHeight : m_rcWindow.Height(); }
    void UpdateScrollBar();
    CRect ScrollBarRect(bool flipUp) const;
    void DrawList(CDC* dc, CRect const& area);
    void FillFromNameLists();
    void SelectWithShift(int row);
};

// Control types 3, 6, 13, 21 and 44.
struct DropDownListControlCreator
{
    static const int CLASSID = 3;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
struct DropDownListControlEx1Creator
{
    static const int CLASSID = 6;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
struct RegularListControlCreator
{
    static const int CLASSID = 13;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
struct DropDownListControlInsertCreator
{
    static const int CLASSID = 21;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
struct DropDownListControlOutCreator
{
    static const int CLASSID = 44;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
