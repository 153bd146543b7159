// Point and rectangle operations that are not inline.
#include "Geometry.h"

#include <algorithm>

_tRECT CPoint::operator+(const _tRECT* r) const
{
    CRect moved(r);
    moved.OffsetRect(x, y);
    return moved;
}

_tRECT CPoint::operator-(const _tRECT* r) const
{
    CRect moved(r);
    moved.OffsetRect(-x, -y);
    return moved;
}

int CRect::UnionRect(const _tRECT* a, const _tRECT* b)
{
    CRect ra(a), rb(b);
    if (ra.IsRectEmpty())
    {
        *this = rb;
    }
    else if (rb.IsRectEmpty())
    {
        *this = ra;
    }
    else
    {
        SetRect(std::min(ra.left, rb.left), std::min(ra.top, rb.top), std::max(ra.right, rb.right),
                std::max(ra.bottom, rb.bottom));
    }
    return IsRectEmpty() ? 0 : 1;
}

int CRect::IntersectRect(const _tRECT* a, const _tRECT* b)
{
    CRect ra(a), rb(b);
    CRect result(std::max(ra.left, rb.left), std::max(ra.top, rb.top), std::min(ra.right, rb.right),
                 std::min(ra.bottom, rb.bottom));
    if (result.IsRectEmpty())
    {
        SetRectEmpty();
        return 0;
    }
    *this = result;
    return 1;
}
