#include <gtest/gtest.h>

#include "Geometry.h"

namespace
{
::testing::AssertionResult Is(const CRect& r, int l, int t, int rr, int b)
{
    if (r.left == l && r.top == t && r.right == rr && r.bottom == b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom
                                         << ") != (" << l << "," << t << "," << rr << "," << b << ")";
}
}  // namespace

TEST(Rect, PtInRectCountsAllEdges)
{
    const CRect r(10, 10, 20, 20);
    struct Case
    {
        int x, y;
        bool inside;
    } cases[] = {{20, 20, true}, {10, 10, true}, {21, 20, false}, {9, 15, false}, {15, 21, false}, {15, 15, true}};
    for (const Case& c : cases)
        EXPECT_EQ(r.PtInRect(CPoint(c.x, c.y)), c.inside) << c.x << "," << c.y;
}

TEST(Rect, EmptyNullAndCentre)
{
    EXPECT_TRUE(CRect(0, 0, 0, 5).IsRectEmpty());
    EXPECT_FALSE(CRect(0, 0, 0, 5).IsRectNull());
    EXPECT_TRUE(CRect(0, 0, 0, 0).IsRectNull());
    EXPECT_TRUE(CRect(5, 5, 1, 9).IsRectEmpty());  // negative width
    EXPECT_EQ(CRect(1, 1, 4, 4).CenterPoint(), CPoint(2, 2));
    EXPECT_EQ(CRect(-3, -3, 0, 0).CenterPoint(), CPoint(-1, -1));
    EXPECT_EQ(CRect(5, 5, 1, 9).Width(), -4);
}

TEST(Rect, MoveNormalizeInflateDeflate)
{
    CRect r(10, 10, 30, 40);
    r.MoveToXY(100, 50);
    EXPECT_TRUE(Is(r, 100, 50, 120, 80));
    CRect n(30, 40, 10, 10);
    n.NormalizeRect();
    EXPECT_TRUE(Is(n, 10, 10, 30, 40));
    r.InflateRect(1, 2);
    EXPECT_TRUE(Is(r, 99, 48, 121, 82));
    r.DeflateRect(1, 2, 3, 4);
    EXPECT_TRUE(Is(r, 100, 50, 118, 78));
    CRect d(1, 1, 1, 1);
    EXPECT_TRUE(Is(r + static_cast<const _tRECT*>(d), 99, 49, 119, 79));
    EXPECT_TRUE(Is(r - static_cast<const _tRECT*>(d), 101, 51, 117, 77));
    r -= CPoint(100, 50);
    EXPECT_TRUE(Is(r, 0, 0, 18, 28));
    EXPECT_TRUE(Is(r + CPoint(2, 3), 2, 3, 20, 31));
}

TEST(Rect, CornersReferToOwnStorage)
{
    CRect r(1, 2, 3, 4);
    r.TopLeft() = CPoint(7, 8);
    r.BottomRight().Offset(1, 1);
    EXPECT_TRUE(Is(r, 7, 8, 4, 5));
    _tRECT* raw = r;
    EXPECT_EQ(raw, static_cast<_tRECT*>(&r));
}

TEST(Rect, UnionAndIntersect)
{
    CRect a(0, 0, 10, 10), b(5, 5, 20, 20), out;
    EXPECT_NE(out.UnionRect(&a, &b), 0);
    EXPECT_TRUE(Is(out, 0, 0, 20, 20));
    EXPECT_NE(out.IntersectRect(&a, &b), 0);
    EXPECT_TRUE(Is(out, 5, 5, 10, 10));
    CRect far(50, 50, 60, 60);
    EXPECT_EQ(out.IntersectRect(&a, &far), 0);
    EXPECT_TRUE(out.IsRectNull());
    EXPECT_TRUE(Is(a | b, 0, 0, 20, 20));
    EXPECT_TRUE(Is(a & b, 5, 5, 10, 10));
}

TEST(Point, ArithmeticTable)
{
    EXPECT_EQ(CPoint(3, -3) * 0.5, CPoint(1, -1));
    EXPECT_EQ(CPoint(7, -7) * 0.3, CPoint(2, -2));
    EXPECT_EQ(-CPoint(1, -2), CPoint(-1, 2));
    EXPECT_EQ(CPoint(1, 2) + CPoint(3, 4), CPoint(4, 6));
    EXPECT_EQ(CPoint(1, 2) - CPoint(3, 4), CPoint(-2, -2));
    CPoint p(1, 1);
    p += CPoint(2, 2);
    p -= CPoint(1, 0);
    EXPECT_EQ(p, CPoint(2, 3));
    EXPECT_TRUE(p != CPoint(2, 4));
    CRect r(0, 0, 5, 5);
    CRect moved = CPoint(1, 2) + static_cast<const _tRECT*>(r);
    EXPECT_TRUE(Is(moved, 1, 2, 6, 7));
    moved = CPoint(1, 2) - static_cast<const _tRECT*>(r);
    EXPECT_TRUE(Is(moved, -1, -2, 4, 3));
}
