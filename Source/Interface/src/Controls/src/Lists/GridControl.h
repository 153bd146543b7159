#pragma once
// The multi-column list of the console screens: a header of up to eight named, resizable columns
// above rows of cells; each row carries its own background colour, icons, a countdown bar, skip
// and read-only marks, a check box and owner data. Owners fill it row by row and save and restore
// its columns, marks and check boxes around a refill. Presses on a row or a header column are
// told to the parent (code 8), right presses too (code 14).
//
// Every row accessor checks its row: an index outside the rows is reported by the array and then
// changes nothing (setters) or gives the neutral value (getters: 0, false, -1 for icons).

#include "Array.h"
#include "ListsShared.h"
#include "TextBox.h"

#include <sys/time.h>

class CDC;
class CGlobalResourceDescriptor;

class CGridControl : public CRollUpList
{
public:
    static constexpr int kMaxColumns = 8;

    CGridControl();
    ~CGridControl() override;

    void SetFocus(bool focus) override;
    void OnPostCreate() override;
    void OnInit() override;
    bool OnPaint(CDC* dc) override;
    bool OnLButtonDown(CPoint const& point) override;
    bool OnMouseMove(CPoint const& point) override;
    bool OnLButtonUp(CPoint const& point) override;
    bool OnRButtonDown(CPoint const& point) override;
    bool OnMouseWheel(int delta) override;
    bool OnKeyDown(DFBInputDeviceKeySymbol key, int modifiers) override;
    bool OnNotifyParent(CWnd* sender, unsigned code, long a, long b, long c, long d) override;
    bool InitialiseFonts() override
    {
        m_nRowHeight = 17;
        return true;
    }

    // Rows.
    void AddItem(const CStdStr<char>& text, int data, unsigned long colour, unsigned long data2, int dataType,
                 int icon, int rowIcon, float percentDone, int dataNdx, bool drawBorder, bool lineTextColourOverride,
                 unsigned long overrideColour, int secondIcon);
    void RemoveItem(int r);
    void Clear();
    int GetCount() const override { return m_aColumnTexts[0].GetSize(); }
    void SetItemColour(int r, const unsigned long& c) { Set(m_aItemColours, r, c); }
    unsigned long GetItemColour(int r) const { return Get(m_aItemColours, r, 0ul); }
    void SetItemData(int r, int v) { Set(m_aItemData, r, v); }
    int GetItemData(int r) const { return Get(m_aItemData, r, 0); }
    void SetItemData2UL(int r, unsigned long v) { Set(m_aItemData2UL, r, v); }
    unsigned long GetItemData2UL(int r) const { return Get(m_aItemData2UL, r, 0ul); }
    void SetItemDataType(int r, int v) { Set(m_aDataTypes, r, v); }
    int GetItemDataType(int r) const { return Get(m_aDataTypes, r, 0); }
    void SetItemDataNdx(int r, int v) { Set(m_aDataNdx, r, v); }
    int GetItemDataNdx(int r) const { return Get(m_aDataNdx, r, 0); }
    void SetItemIcon(int r, int id) { Set(m_aIcons, r, id); }
    int GetItemIcon(int r) const { return Get(m_aIcons, r, -1); }
    void SetItemRowIcon(int r, int id) { Set(m_aRowIcons, r, id); }
    int GetItemRowIcon(int r) const { return Get(m_aRowIcons, r, -1); }
    void SetSecondItemIcon(int r, int id) { Set(m_aSecondIcons, r, id); }
    int GetSecondItemIcon(int r) const { return Get(m_aSecondIcons, r, -1); }
    void SetItemPercentDone(int r, float f) { Set(m_aPercentDone, r, f); }
    float GetItemPercentDone(int r) const { return Get(m_aPercentDone, r, 0.0f); }
    void SetItemOverrideRowTextColour(int r, const unsigned long& c) { Set(m_aOverrideRowTextColours, r, c); }
    unsigned long GetItemOverrideRowTextColour(int r) const { return Get(m_aOverrideRowTextColours, r, 0ul); }
    void SetItemLineTextColourOverride(int r, bool on) { Set(m_aLineTextColourOverride, r, on ? 1 : 0); }
    bool GetItemLineTextColourOverride(int r) const { return Get(m_aLineTextColourOverride, r, 0) != 0; }
    void SetItemDrawBorder(int r, bool on) { Set(m_aDrawBorder, r, on ? 1 : 0); }
    bool GetItemDrawBorder(int r) const { return Get(m_aDrawBorder, r, 0) != 0; }
    void SetSkipEnabled(int r, bool on) { Set(m_aSkip, r, on ? 1 : 0); }
    bool GetSkipEnabled(int r) const { return Get(m_aSkip, r, 0) != 0; }
    void SetReadOnlyEnabled(int r, bool on) { Set(m_aReadOnly, r, on ? 1 : 0); }
    bool GetReadOnlyEnabled(int r) const { return Get(m_aReadOnly, r, 0) != 0; }
    void SetEditEnabled(int r, int v) { Set(m_aEditEnabled, r, v); }
    int GetEditEnabled(int r) const { return Get(m_aEditEnabled, r, 0); }
    // Stores v only while the row's current value is non-zero: a row set to 0 keeps 0.
    void SetEditDisplayed(int r, int v);
    int GetEditDisplayed(int r) const { return Get(m_aEditDisplayed, r, 0); }
    void SetMultiSelAt(int r, bool on) { Set(m_aMultiSel, r, on ? 1 : 0); }
    bool GetMultiSelAt(int r) const { return Get(m_aMultiSel, r, 0) != 0; }
    int GetMultiSelSize() const { return m_aMultiSel.GetSize(); }
    CStdStr<char> GetListSelString(int r) const;
    CRect GetListSelRect(int r) const;
    // The text of a cell; "" when the column holds no text for the row.
    CStdStr<char> GetColumnString(int column, int r) const;

    // Columns and saved state.
    void SetColumnNameAndWidth(const CStdStr<char>& name, int width, int column);
    void SetColumnString(const CStdStr<char>& text, int column, int r);
    void CopyColumnWidthArray(CArray<int, int>* out) const;
    void CopySelFromListToArray();
    void CopySelFromArrayToList();
    void SaveGridControlState();
    void RestoreControlState(bool selectionOnly);
    void InitViewableItems();
    int GetColumnWidth(int column) const { return Get(m_aColumnWidths, column, 0); }
    int GetColumnCount() const { return m_aColumnWidths.GetSize(); }

    // Selection and scrolling.
    void SetSel(int r) { m_nCurrentSel = r; }
    void SetMultiSel(bool on) { m_bMultiSel = on; }
    void SetReduceHeightToMaxLength(bool on) { m_bReduceHeight = on; }
    void ScrollSelToView();
    void ScrollRowToView(int r);

    // Drop-down form.

    // Drawing and input helpers.
    void DrawList(CDC* dc, const CRect& area);
    void ReSizeScrollBar();
    void OnLoseFocus();
    void RoundPointToRow(CPoint& p) const;
    // The list rectangle of the drop-down form (below the box, or above it near the screen's bottom).
    CRect DropDownArea() const { return CRollUpList::DropDownArea(m_rcWindow.right); }
    CTextBox& GetEditBox() { return m_EditBox; }

    timeval m_tvLastPress{};
    CRect m_rcLastPress{0, 0, 0, 0};
    CPoint m_ptLastPointer{0, 0};
    CArray<CStdStr<char>, CStdStr<char>> m_aColumnNames;
    CArray<CStdStr<char>, CStdStr<char>> m_aColumnTexts[kMaxColumns];
    int m_aColumnAlign[kMaxColumns] = {1, 1, 1, 1, 1, 1, 1, 1};
    CArray<unsigned long, unsigned long> m_aItemColours;
    CTextBox m_EditBox;
    bool m_bEditing = false;
    int m_nEditColumn = -1;
    int m_nEditRow = -1;
    bool m_bReorderStyle = false;
    int m_nResizeStartWidth = 0;
    int m_nResizeStartX = 0;
    int m_nResizeGuideX = 0;
    CArray<int, int> m_aColumnWidths;
    CArray<int, int> m_aEqualWidthsBackup;
    bool m_bEqualWidths = false;
    int m_nColumns = 0;
    bool m_bResizingColumn = false;
    bool m_bDividerHover = false;
    int m_nDividerColumn = 0;
    bool m_bPressed = false;
    int m_nTextMargin = 15;
    bool m_bMultiSel = false;
    bool m_bHighlightSelection = false;
    bool m_bFixedColumns = false;
    bool m_bFitWidthToText = false;
    bool m_bFitHeightToRows = false;
    bool m_bReduceHeight = false;
    CArray<int, int> m_aMultiSel;
    CArray<int, int> m_aItemData;
    bool m_bShowSkipMarks = false;
    bool m_bShowReadOnlyMarks = false;
    bool m_bShowEditColumn = false;
    bool m_bHideScrollBar = false;
    CArray<int, int> m_aSavedSel;
    CArray<int, int> m_aSavedEditValues;
    CArray<int, int> m_aSavedColumnWidths;
    CArray<CStdStr<char>, CStdStr<char>> m_aSavedColumnNames;
    int m_nSavedColumns = 0;
    CArray<unsigned long, unsigned long> m_aItemData2UL;
    CArray<int, int> m_aDataTypes;
    CArray<int, int> m_aDataNdx;
    CArray<int, int> m_aDrawBorder;
    CArray<int, int> m_aIcons;
    CArray<int, int> m_aSecondIcons;
    CArray<int, int> m_aRowIcons;
    CArray<float, float> m_aPercentDone;
    CArray<int, int> m_aSkip;
    CArray<int, int> m_aReadOnly;
    CArray<int, int> m_aEditEnabled;
    CArray<int, int> m_aEditDisplayed;
    CArray<int, int> m_aLineTextColourOverride;
    CArray<unsigned long, unsigned long> m_aOverrideRowTextColours;
    bool m_bIgnorePresses = false;
    int m_nBarFontSize = 10;
    int m_nCellFontSize = 11;

protected:
    // Row accessors: an index outside the array is reported by it and then changes nothing.
    template <typename T, typename V>
    static void Set(CArray<T, T>& array, int r, V value)
    {
        if (r >= 0 && r < array.GetSize())
            array[r] = static_cast<T>(value);
        else if (r >= 0)
            (void)array[r];
    }
    template <typename T>
    static T Get(const CArray<T, T>& array, int r, T neutral)
    {
        if (r >= 0 && r < array.GetSize())
            return array[r];
        // The report of the array's own index operation; the scratch element it returns is not used.
        if (r >= 0)
            (void)const_cast<CArray<T, T>&>(array)[r];
        return neutral;
    }
    bool IsRow(int r) const { return r >= 0 && r < GetCount(); }
    // The rows-to-draw remainder base: the drop-down height, or the window height less the header.
    int ListHeight() const;
    void UpdateVisibleRows();
    CRect ActiveArea() const;
    // The steps that the left and right presses share once a press lies in the active area (the
    // press is taken in every case).
    void PressRow(const CPoint& point, bool right);
    bool DoublePressFiltered(const CPoint& point);
    void ToggleEqualWidths();
    void DrawHeader(CDC* dc, const CRect& area);
    void DrawRow(CDC* dc, const CRect& area, const CRect& body, int j, int y);
    void DrawCellText(CDC* dc, const CRect& cell, int column, const CStdStr<char>& text);
    void Notify(unsigned code, long a, long b);
};

// Control type 27.
struct GridControlCreator
{
    static const int CLASSID = 27;
    static CWnd* _create(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
};
