#pragma once
// Integer geometry of the console screen (pixels, origin top left, y downward).
#include <cstdint>

struct _tPOINT
{
    int32_t x;
    int32_t y;
};

struct _tRECT
{
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

static_assert(sizeof(_tPOINT) == 8, "a point is two 32-bit ints");
static_assert(sizeof(_tRECT) == 16, "a rectangle is four 32-bit ints");

class CPoint : public _tPOINT
{
public:
    // Coordinates start at 0.
    CPoint() { x = 0, y = 0; }
    CPoint(int px, int py) { x = px, y = py; }
    CPoint(_tPOINT p) { x = p.x, y = p.y; }

    void Offset(int dx, int dy) { x += dx, y += dy; }
    void Offset(_tPOINT d) { x += d.x, y += d.y; }
    void SetPoint(int px, int py) { x = px, y = py; }

    bool operator==(_tPOINT p) const { return x == p.x && y == p.y; }
    bool operator!=(_tPOINT p) const { return !(*this == p); }
    void operator+=(_tPOINT p) { x += p.x, y += p.y; }
    void operator-=(_tPOINT p) { x -= p.x, y -= p.y; }
    CPoint operator-() const { return CPoint(-x, -y); }
    CPoint operator+(_tPOINT p) const { return CPoint(x + p.x, y + p.y); }
    CPoint operator-(_tPOINT p) const { return CPoint(x - p.x, y - p.y); }
    // A copy of the rectangle moved by +point / -point.
    _tRECT operator+(const _tRECT* r) const;
    _tRECT operator-(const _tRECT* r) const;
    // Each product truncated toward zero.
    CPoint operator*(double f) const { return CPoint(static_cast<int>(x * f), static_cast<int>(y * f)); }
};

static_assert(sizeof(CPoint) == 8, "CPoint adds no field");
