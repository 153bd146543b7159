#pragma once
// What the list box and the grid share: the list area of the drop-down form, the marks of a
// multiple selection, the alternating row colours and the roll-up button's pictures.

#include "Array.h"
#include "Rect.h"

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
