#include "Drawings.h"
#include "Look.h"

#include <algorithm>
#include <cmath>

namespace ImageGen::Draw {

namespace {

// Signed distance of a point to the outline of a w x h rectangle with corners of radius r
// (negative inside).
double RoundRectDistance(double px, double py, double w, double h, double r)
{
    const double qx = std::abs(px - w / 2.0) - (w / 2.0 - r);
    const double qy = std::abs(py - h / 2.0) - (h / 2.0 - r);
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

// The frame the pieces are cut from: larger than any rectangle they are drawn around, so that an
// edge piece seen through its window shows nothing of the far corners.
constexpr double kFrameSpan = 8192.0;

// Where a pixel of a piece lies on the frame. Corners and edges sit in the frame's corners and along
// its sides; an edge runs from one corner piece's end, as the drawing context cuts it.
void PiecePlace(const std::string& piece, double x, double y, double& fx, double& fy)
{
    const double far = kFrameSpan - kPieceSize;
    fx = x;
    fy = y;
    if (piece == "tr" || piece == "br" || piece == "right") {
        fx = far + x;
    } else if (piece == "top" || piece == "bottom" || piece == "fill") {
        fx = kPieceSize + x;
    }
    if (piece == "bl" || piece == "br" || piece == "bottom") {
        fy = far + y;
    } else if (piece == "left" || piece == "right" || piece == "fill") {
        fy = kPieceSize + y;
    }
}

// True when the nearest side of the frame is its top or its left: the lit side of a raised frame.
bool LitSide(double fx, double fy)
{
    return std::min(fx, fy) < std::min(kFrameSpan - fx, kFrameSpan - fy);
}

Colour BevelColour(double depth, bool lit, bool down)
{
    using namespace Look;
    if (depth < 1.0) {
        return kInk;
    }
    if (!down) {
        if (depth < 2.0) return lit ? kPanelLight : kPanelShadow;
        if (depth < 3.0) return Mix(lit ? kPanelLight : kPanelShadow, kPanel, 0.55);
        return kPanel;
    }
    if (depth < 2.0) return kPressedRim;
    if (depth < 3.0) return lit ? Mix(kPressed, Rgb(0, 0, 0), 0.45) : Mix(kPressedRim, kPressed, 0.5);
    return kPressed;
}

Colour FrameColour(double depth)
{
    if (depth < 1.5) return Rgb(0, 0, 0, 110);   // a soft shadow around the outside
    if (depth < 2.5) return Look::kInk;
    if (depth < 4.5) return Rgb(96, 102, 116);
    if (depth < 5.5) return Rgb(206, 212, 224);
    return Rgb(34, 36, 42);
}

void FillFace(Canvas& c, double x0, double y0, double x1, double y1, double radius, Colour top, Colour bottom)
{
    // A vertical gradient inside a rounded outline: drawn row by row through the rounded shape.
    Canvas face(static_cast<int>(std::ceil(x1 - x0)), static_cast<int>(std::ceil(y1 - y0)));
    face.VerticalGradient(0, 0, face.Width(), face.Height(), top, bottom);
    for (int y = 0; y < face.Height(); ++y) {
        for (int x = 0; x < face.Width(); ++x) {
            const double d = RoundRectDistance(x + 0.5, y + 0.5, x1 - x0, y1 - y0, radius);
            c.Blend(static_cast<int>(x0) + x, static_cast<int>(y0) + y, face.Get(x, y), std::clamp(0.5 - d, 0.0, 1.0));
        }
    }
}

}  // namespace

void BevelPiece(Canvas& c, const std::string& piece, bool down)
{
    if (piece == "fill") {
        // The inside of the frame, copied opaque and cut from its middle: one flat colour.
        c.FillRect(0, 0, c.Width(), c.Height(), down ? Look::kPressed : Look::kPanel);
        return;
    }
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            double fx, fy;
            PiecePlace(piece, x + 0.5, y + 0.5, fx, fy);
            const double d = RoundRectDistance(fx, fy, kFrameSpan, kFrameSpan, 4.0);
            c.Blend(x, y, BevelColour(-d, LitSide(fx, fy), down), std::clamp(0.5 - d, 0.0, 1.0));
        }
    }
}

void FramePiece(Canvas& c, const std::string& piece)
{
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            double fx, fy;
            PiecePlace(piece, x + 0.5, y + 0.5, fx, fy);
            const double d = RoundRectDistance(fx, fy, kFrameSpan, kFrameSpan, kPieceSize);
            c.Blend(x, y, FrameColour(-d), std::clamp(0.5 - d, 0.0, 1.0));
        }
    }
}

void ButtonFace(Canvas& c, bool down, Colour lit, bool round)
{
    const double w = c.Width(), h = c.Height();
    const double radius = round ? std::min(w, h) / 2.0 : std::clamp(std::min(w, h) * 0.18, 2.0, 5.0);
    FillFace(c, 0, 0, w, h, radius, Look::kInk, Look::kInk);
    if (down) {
        FillFace(c, 1, 1, w - 1, h - 1, std::max(radius - 1, 0.0), Mix(lit, Rgb(255, 255, 255), 0.25),
                 Mix(lit, Rgb(0, 0, 0), 0.22));
        // A bright band across the top: the light of a lit key.
        FillFace(c, 2, 2, w - 2, std::max(3.0, h * 0.42), std::max(radius - 2, 0.0), Rgb(255, 255, 255, 70),
                 Rgb(255, 255, 255, 10));
    } else {
        FillFace(c, 1, 1, w - 1, h - 1, std::max(radius - 1, 0.0), Look::kFaceEdge, Look::kFaceBottom);
        FillFace(c, 1, 2, w - 1, h - 1, std::max(radius - 1, 0.0), Look::kFaceTop, Look::kFaceBottom);
    }
}

void ArrowButton(Canvas& c, const std::string& direction, bool pressed)
{
    ButtonFace(c, pressed, Look::kAmber, false);
    const double w = c.Width(), h = c.Height();
    const double s = std::min(w, h) * 0.26, cx = w / 2.0, cy = h / 2.0;
    std::vector<std::pair<double, double>> tri;
    if (direction == "up") {
        tri = {{cx - s * 1.2, cy + s * 0.7}, {cx + s * 1.2, cy + s * 0.7}, {cx, cy - s * 0.8}};
    } else if (direction == "down") {
        tri = {{cx - s * 1.2, cy - s * 0.7}, {cx + s * 1.2, cy - s * 0.7}, {cx, cy + s * 0.8}};
    } else if (direction == "left") {
        tri = {{cx + s * 0.7, cy - s * 1.2}, {cx + s * 0.7, cy + s * 1.2}, {cx - s * 0.8, cy}};
    } else {
        tri = {{cx - s * 0.7, cy - s * 1.2}, {cx - s * 0.7, cy + s * 1.2}, {cx + s * 0.8, cy}};
    }
    c.FillPolygon(tri, pressed ? Look::kDarkText : Rgb(230, 232, 238));
}

void Thumb(Canvas& c, bool horizontal, bool pressed)
{
    ButtonFace(c, pressed, Look::kAmber, false);
    const double w = c.Width(), h = c.Height();
    const Colour light = pressed ? Rgb(255, 230, 180) : Rgb(150, 156, 170);
    const Colour dark = pressed ? Rgb(120, 60, 0) : Rgb(22, 24, 28);
    for (int k = -1; k <= 1; ++k) {
        if (horizontal) {
            const double x = w / 2.0 + k * 4.0;
            c.FillRect(x - 1, h * 0.28, x, h * 0.72, dark);
            c.FillRect(x, h * 0.28, x + 1, h * 0.72, light);
        } else {
            const double y = h / 2.0 + k * 4.0;
            c.FillRect(w * 0.28, y - 1, w * 0.72, y, dark);
            c.FillRect(w * 0.28, y, w * 0.72, y + 1, light);
        }
    }
}

void CheckBox(Canvas& c, bool on, bool radio, bool reorder)
{
    const double w = c.Width(), h = c.Height();
    const double s = std::min(w, h);
    const double x0 = (w - s) / 2.0, y0 = (h - s) / 2.0;
    if (radio) {
        c.FillCircle(w / 2, h / 2, s / 2 - 0.5, Look::kInk);
        c.FillCircle(w / 2, h / 2, s / 2 - 1.5, Rgb(150, 156, 168));
        c.FillCircle(w / 2, h / 2, s / 2 - 2.5, Rgb(30, 32, 38));
        if (on) {
            c.FillCircle(w / 2, h / 2, s * 0.22, Look::kAmber);
        }
        return;
    }
    c.FillRoundRect(x0, y0, x0 + s, y0 + s, 2, Look::kInk);
    c.FillRoundRect(x0 + 1, y0 + 1, x0 + s - 1, y0 + s - 1, 1.5, Rgb(150, 156, 168));
    c.FillRoundRect(x0 + 2, y0 + 2, x0 + s - 2, y0 + s - 1, 1, Rgb(30, 32, 38));
    if (!on) {
        return;
    }
    if (reorder) {
        c.FillRect(x0 + 3, y0 + 3, x0 + s - 3, y0 + s - 3, Look::kAmber);
        return;
    }
    const double t = std::max(1.5, s * 0.14);
    c.Line(x0 + s * 0.24, y0 + s * 0.52, x0 + s * 0.43, y0 + s * 0.72, t, Look::kAmber);
    c.Line(x0 + s * 0.43, y0 + s * 0.72, x0 + s * 0.78, y0 + s * 0.28, t, Look::kAmber);
}

void Reticle(Canvas& c, const std::string& corner)
{
    const double w = c.Width(), h = c.Height(), t = 2.0;
    const bool right = corner == "tr" || corner == "br";
    const bool bottom = corner == "bl" || corner == "br";
    const double x = right ? w - t : 0.0, y = bottom ? h - t : 0.0;
    const Colour shade = Rgb(0, 0, 0, 150), lit = Rgb(255, 196, 90);
    c.FillRect(0, y - (bottom ? 1 : -1), w, y + t + (bottom ? 1 : -1), shade);
    c.FillRect(x - (right ? 1 : -1), 0, x + t + (right ? 1 : -1), h, shade);
    c.FillRect(0, y, w, y + t, lit);
    c.FillRect(x, 0, x + t, h, lit);
}

void Glyph(Canvas& c, const std::string& name, Colour colour, double x0, double y0, double x1, double y1)
{
    const double w = x1 - x0, h = y1 - y0, s = std::min(w, h), cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
    const double t = std::max(1.5, s * 0.13);
    if (name == "arrow" || name == "forward") {
        c.FillPolygon({{cx - s * 0.2, cy - s * 0.32}, {cx - s * 0.2, cy + s * 0.32}, {cx + s * 0.25, cy}}, colour);
    } else if (name == "back") {
        c.FillPolygon({{cx + s * 0.2, cy - s * 0.32}, {cx + s * 0.2, cy + s * 0.32}, {cx - s * 0.25, cy}}, colour);
    } else if (name == "skip") {
        for (double dx : {-0.22, 0.08}) {
            c.FillPolygon({{cx + s * dx, cy - s * 0.3}, {cx + s * dx, cy + s * 0.3}, {cx + s * (dx + 0.3), cy}},
                          colour);
        }
    } else if (name == "padlock") {
        c.StrokeCircle(cx, cy - s * 0.12, s * 0.2, t, colour);
        c.FillRoundRect(cx - s * 0.3, cy - s * 0.08, cx + s * 0.3, cy + s * 0.38, 1.5, colour);
    } else if (name == "close") {
        c.Line(cx - s * 0.25, cy - s * 0.25, cx + s * 0.25, cy + s * 0.25, t, colour);
        c.Line(cx - s * 0.25, cy + s * 0.25, cx + s * 0.25, cy - s * 0.25, t, colour);
    } else if (name == "palette") {
        // Four colour chips, two by two: the button that opens a colour choice.
        const Colour chips[4] = {Rgb(232, 48, 40), Rgb(250, 212, 40), Rgb(60, 210, 80), Rgb(56, 150, 255)};
        const double q = s * 0.3, g = std::max(1.0, s * 0.06);
        for (int k = 0; k < 4; ++k) {
            const double x = cx - q - g / 2 + (k % 2) * (q + g), y = cy - q - g / 2 + (k / 2) * (q + g);
            c.FillRect(x - 0.5, y - 0.5, x + q + 0.5, y + q + 0.5, Look::kInk);
            c.FillRect(x, y, x + q, y + q, chips[k]);
        }
    } else if (name == "plus") {
        c.Line(cx - s * 0.28, cy, cx + s * 0.28, cy, t, colour);
        c.Line(cx, cy - s * 0.28, cx, cy + s * 0.28, t, colour);
    }
}

}  // namespace ImageGen::Draw
