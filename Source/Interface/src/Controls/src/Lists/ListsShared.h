#pragma once
// What the list box and the grid share: the scrolling state with its scroll bar, the drop-down
// form with its roll-up button and the list area that opens below (or above) the box, the marks of
// a multiple selection and the alternating row colours.

#include "Array.h"
#include "BitmapButton.h"
#include "GenericPPCInterface.h"
#include "Rect.h"
#include "ScrollBar.h"
#include "Wnd.h"

namespace Lists
{
// The roll-up button's pictures: the name-list button, or the drop arrow.
constexpr int kNameListButtonUp = 926;
constexpr int kNameListButtonDown = 927;
constexpr int kDropButtonUp = 6211;
constexpr int kDropButtonDown = 6212;
// The scroll bar's top button: its width is the scroll bar's width.
constexpr int kScrollBarTopButton = 131;

// An area that would reach the screen's bottom edge (row 769 or lower) opens upward.
inline bool ReachesBelowScreen(int bottom) { return bottom >= 769; }

// The list area of a drop-down box: below the box, or above it when it would leave the screen.
inline CRect DropDownArea(CRect const& box, int height, int right)
{
    if (ReachesBelowScreen(box.bottom + height))
        return CRect(box.left, box.top - height, right, box.top);
    return CRect(box.left, box.bottom, right, box.bottom + height);
}

// The alternating fills of rows and empty stripes: odd and even row numbers.
inline void StripeColour(int row, unsigned char& r, unsigned char& g, unsigned char& b)
{
    if (row % 2 != 0)
        r = 225, g = 234, b = 244;
    else
        r = 198, g = 215, b = 234;
}

// A press on a row of a multiple selection. With Shift, the anchor is the nearest marked row at or
// before the row (else the nearest after it) and exactly the rows from the anchor to the row are
// marked; without Shift, or with nothing marked, the row's own mark is inverted.
inline void PressMark(CArray<int, int>& marks, int row, bool shift)
{
    if (row < 0 || row >= marks.GetSize())
        return;
    int anchor = -1;
    if (shift)
    {
        for (int i = row; i >= 0 && anchor == -1; --i)
            if (marks[i])
                anchor = i;
        for (int i = row + 1; i < marks.GetSize() && anchor == -1; ++i)
            if (marks[i])
                anchor = i;
    }
    if (anchor == -1)
    {
        marks[row] = marks[row] ? 0 : 1;
        return;
    }
    const int lo = anchor < row ? anchor : row, hi = anchor < row ? row : anchor;
    for (int i = 0; i < marks.GetSize(); ++i)
        marks[i] = (i >= lo && i <= hi) ? 1 : 0;
}
}  // namespace Lists

// The common part of CListBox and CGridControl: rows scrolled by a bitmap scroll bar, and the
// drop-down form, in which a roll-up button opens and closes a list area of fixed height below the
// box (above it near the screen's bottom). The list is open exactly while it has the focus.
class CRollUpList : public CWnd, public CGenericPPCInterface<float>
{
public:
    void forwardshimSetPath(int path) override { m_nPath = path; }

    // Sets the form, closes the list and shows the roll-up button (for either value).
    void EnableDropDownList(bool on);
    void EnableDropArrow(bool on) { m_bDropArrow = on; }
    void SetSuppressCurrentSelection(bool on) { m_bSuppressCurrentSelection = on; }
    void SetRollupOrigin(CPoint const& point) { m_ptRollUpOrigin = point; }
    void SetScrollBarOrigin(CPoint const& point) { m_ptScrollBarOrigin = point; }
    void SetDropDownListHeight(int height) { m_nDropDownHeight = height; }
    void InitList(CPoint const&, CPoint const&) {}
    void OnVScrollabar(int position) { m_nTopIndex = position; }
    // One row down (while the top row is above the last) or up (while above the first); the scroll
    // bar follows at the next paint.
    void IncrementListView();
    void DecrementListView();
    virtual int GetCount() const = 0;
    // Opens a closed list (taking the focus) and closes an open one.
    void OnClickedRollUpButton(CPoint const& point);

    int GetCurrentSel() const { return m_nCurrentSel; }
    int GetTopIndex() const { return m_nTopIndex; }
    int GetVisibleRows() const { return m_nVisibleRows; }
    int GetRowHeight() const { return m_nRowHeight; }
    bool IsRolledUp() const { return m_bRolledUp; }
    bool IsDropDownList() const { return m_bDropDownList; }
    CBitmapScrollBar& GetScrollBar() { return m_ScrollBar; }
    CBitmapButton& GetRollUpButton() { return m_RollUpButton; }

    int m_nRowHeight = 19;
    int m_nCurrentSel = -1;
    int m_nTopIndex = 0;
    int m_nVisibleRows = 0;
    CBitmapScrollBar m_ScrollBar;
    CBitmapButton m_RollUpButton;
    bool m_bDropArrow = false;
    bool m_bDropDownList = false;
    bool m_bRolledUp = true;
    bool m_bSuppressCurrentSelection = false;
    CPoint m_ptRollUpOrigin{97, 0};
    CPoint m_ptScrollBarOrigin{92, 17};
    int m_nDropDownHeight = 200;

protected:
    explicit CRollUpList(const char* objectName);
    ~CRollUpList() override;

    int RowHeight() const { return m_nRowHeight > 0 ? m_nRowHeight : 1; }
    // The list area of the drop-down form, with the given right edge.
    CRect DropDownArea(int right) const { return Lists::DropDownArea(m_rcWindow, m_nDropDownHeight, right); }
    // The scroll bar of the drop-down form: beside the list area at the scroll-bar origin.
    CRect DropDownScrollBarRect(bool flipUp) const;
    // Creates the roll-up button (drop-arrow or name-list pictures) at its origin and the scroll
    // bar in the rectangle, as children.
    void CreateRollUpButtonAndScrollBar(CRect const& scrollBar);
};
