#pragma once
#include "Point.h"

class CRect : public _tRECT
{
public:
    // Edges start at 0.
    CRect() { left = top = right = bottom = 0; }
    CRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
    CRect(const _tRECT& r) { SetRect(r.left, r.top, r.right, r.bottom); }
    // A null rectangle pointer gives (0, 0, 0, 0).
    CRect(const _tRECT* r)
    {
        left = top = right = bottom = 0;
        CopyRect(r);
    }
    CRect(_tPOINT topLeft, _tPOINT bottomRight) { SetRect(topLeft, bottomRight); }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // The corners as points in the rectangle's own storage.
    CPoint& TopLeft() { return *reinterpret_cast<CPoint*>(&left); }
    const CPoint& TopLeft() const { return *reinterpret_cast<const CPoint*>(&left); }
    CPoint& BottomRight() { return *reinterpret_cast<CPoint*>(&right); }
    const CPoint& BottomRight() const { return *reinterpret_cast<const CPoint*>(&right); }
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

    void SwapLeftRight() { SwapLeftRight(this); }
    static void SwapLeftRight(_tRECT* r)
    {
        int32_t t = r->left;
        r->left = r->right;
        r->right = t;
    }

    operator _tRECT*() { return this; }
    operator const _tRECT*() const { return this; }

    bool IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // All four edges count as inside.
    bool PtInRect(_tPOINT p) const { return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom; }

    void SetRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
    void SetRect(_tPOINT topLeft, _tPOINT bottomRight) { SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void CopyRect(const _tRECT* r)
    {
        if (r)
            SetRect(r->left, r->top, r->right, r->bottom);
    }
    CRect& operator=(const _tRECT& r)
    {
        CopyRect(&r);
        return *this;
    }
    bool EqualRect(const _tRECT* r) const
    {
        return r && left == r->left && top == r->top && right == r->right && bottom == r->bottom;
    }
    bool operator==(const _tRECT& r) const { return EqualRect(&r); }
    bool operator!=(const _tRECT& r) const { return !EqualRect(&r); }

    void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
    void InflateRect(int l, int t, int r, int b) { left -= l, top -= t, right += r, bottom += b; }
    void InflateRect(const _tRECT* d) { InflateRect(d->left, d->top, d->right, d->bottom); }
    void operator+=(const _tRECT* d) { InflateRect(d); }
    void DeflateRect(int dx, int dy) { DeflateRect(dx, dy, dx, dy); }
    void DeflateRect(int l, int t, int r, int b) { left += l, top += t, right -= r, bottom -= b; }
    void DeflateRect(const _tRECT* d) { DeflateRect(d->left, d->top, d->right, d->bottom); }
    void operator-=(const _tRECT* d) { DeflateRect(d); }

    void OffsetRect(int dx, int dy) { left += dx, top += dy, right += dx, bottom += dy; }
    void OffsetRect(_tPOINT p) { OffsetRect(p.x, p.y); }
    void operator+=(_tPOINT p) { OffsetRect(p.x, p.y); }
    void operator-=(_tPOINT p) { OffsetRect(-p.x, -p.y); }
    CRect operator+(_tPOINT p) const
    {
        CRect r(*this);
        r.OffsetRect(p);
        return r;
    }
    CRect operator-(_tPOINT p) const
    {
        CRect r(*this);
        r.OffsetRect(-p.x, -p.y);
        return r;
    }
    CRect operator+(const _tRECT* d) const
    {
        CRect r(*this);
        r.InflateRect(d);
        return r;
    }
    CRect operator-(const _tRECT* d) const
    {
        CRect r(*this);
        r.DeflateRect(d);
        return r;
    }

    void MoveToX(int x) { right += x - left, left = x; }
    void MoveToY(int y) { bottom += y - top, top = y; }
    void MoveToXY(int x, int y) { MoveToX(x), MoveToY(y); }
    void MoveToXY(_tPOINT p) { MoveToXY(p.x, p.y); }
    void NormalizeRect()
    {
        if (right < left)
            SwapLeftRight();
        if (bottom < top)
        {
            int32_t t = top;
            top = bottom;
            bottom = t;
        }
    }

    // The smallest rectangle enclosing both (an empty one is ignored); non-zero when the result is
    // not empty.
    int UnionRect(const _tRECT* a, const _tRECT* b);
    // The overlapping part; non-zero when it is not empty, else the rectangle is set empty.
    int IntersectRect(const _tRECT* a, const _tRECT* b);
    CRect operator&(const _tRECT& r) const
    {
        CRect result;
        result.IntersectRect(this, &r);
        return result;
    }
    void operator&=(const _tRECT& r) { IntersectRect(this, &r); }
    CRect operator|(const _tRECT& r) const
    {
        CRect result;
        result.UnionRect(this, &r);
        return result;
    }
    void operator|=(const _tRECT& r) { UnionRect(this, &r); }
};

static_assert(sizeof(CRect) == 16, "CRect adds no field");
