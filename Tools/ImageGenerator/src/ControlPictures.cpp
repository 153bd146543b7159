// Pictures of the display, graph and effect-rack controls: the circular sliders' tracks and their
// handles, the pucks of the two-dimensional pads and the surround pad, the tape counter's digit
// strip and window, the bar gauges, the routing tree's hardware units and the effect-rack slots.

#include "Drawings.h"
#include "Look.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace ImageGen::Draw {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Where the circular slider puts its handle for a value 0..1 on a track picture w x h: the same
// circles and angles as the control, so that the drawn groove lies under the handle's path. The
// dial's handle is kDialHandle pixels wide.
constexpr int kDialHandle = 24;

std::pair<double, double> TrackPoint(const std::string& kind, double w, double h, double v)
{
    const int iw = static_cast<int>(w), ih = static_cast<int>(h);
    if (kind == "lower") {
        // The balance track: a circle 169 pixels above the picture's bottom, the handle below it.
        const double r = iw * 0.5 + 6, cx = iw / 2, cy = ih - 169, a = -2.18 * v - 0.48;
        return {cx - r * std::cos(a), cy - r * std::sin(a)};
    }
    if (kind == "upper") {
        // The output track: a circle 169 pixels below the picture's top, the handle above it.
        const double r = iw * 0.5 - 4, cx = iw / 2 - 1, cy = 169, a = -2.5307 * v - 0.3;
        return {cx - r * std::cos(a), cy + r * std::sin(a)};
    }
    // The dial: around the centre, from lower left clockwise over the top to lower right.
    const double r = iw * 0.5 - kDialHandle / 2 - 7, cx = iw / 2, cy = ih / 2, a = 4.2 * v + 2.6;
    return {cx + r * std::cos(a), cy + r * std::sin(a)};
}

void Stroke(Canvas& c, const std::function<std::pair<double, double>(double)>& at, double from, double to,
            double thickness, Colour colour)
{
    const int steps = 160;
    for (int k = 0; k < steps; ++k) {
        const auto [x0, y0] = at(from + (to - from) * k / steps);
        const auto [x1, y1] = at(from + (to - from) * (k + 1) / steps);
        c.Line(x0, y0, x1, y1, thickness, colour);
    }
}

}  // namespace

void SliderTrack(Canvas& c, const std::string& kind)
{
    const double w = c.Width(), h = c.Height();
    const auto at = [&](double v) { return TrackPoint(kind, w, h, v); };
    if (kind == "dial") {
        // A dial face under the track: a dark disc with a lighter rim.
        const double r = std::min(w, h) / 2.0 - 1;
        c.FillCircle(w / 2, h / 2, r, Look::kInk);
        c.FillCircle(w / 2, h / 2, r - 1.5, Rgb(30, 33, 40));
        c.StrokeCircle(w / 2, h / 2, r - 2, 1.0, Rgb(70, 76, 90));
        c.FillCircle(w / 2, h / 2, r * 0.42, Rgb(44, 48, 58));
        c.StrokeCircle(w / 2, h / 2, r * 0.42, 1.0, Rgb(80, 86, 100));
    }
    // The groove the handle runs in, a lit line along it from the start, and ticks every tenth.
    Stroke(c, at, 0.0, 1.0, 9.0, Look::kInk);
    Stroke(c, at, 0.0, 1.0, 6.0, Rgb(44, 48, 58));
    Stroke(c, at, 0.0, 1.0, 1.5, Mix(Look::kAmber, Rgb(44, 48, 58), 0.45));
    const double cx = kind == "dial" ? w / 2 : at(0.5).first;
    const double cy = kind == "dial" ? h / 2 : kind == "lower" ? h - 169 : 169;
    for (int k = 0; k <= 10; ++k) {
        const auto [x, y] = at(k / 10.0);
        const double dx = x - cx, dy = y - cy, d = std::hypot(dx, dy);
        if (d < 1) {
            continue;
        }
        // Ticks outside the groove, away from the circle's centre.
        const double in = 6.0, out = k % 5 == 0 ? 12.0 : 9.0;
        c.Line(x + dx / d * in, y + dy / d * in, x + dx / d * out, y + dy / d * out, k % 5 == 0 ? 1.6 : 1.0,
               Rgb(150, 156, 170));
    }
    // The ends: a dim dot at the start, a lit one at the end of the travel.
    const auto [x0, y0] = at(0.0);
    const auto [x1, y1] = at(1.0);
    c.FillCircle(x0, y0, 2.0, Rgb(110, 116, 130));
    c.FillCircle(x1, y1, 2.0, Look::kAmber);
}

void Puck(Canvas& c, const std::string& shape, Colour colour)
{
    // Drawn by adding the picture to the screen: only light shows, so the puck is a glow in its
    // colour with a bright ring, and everything else stays transparent.
    const double w = c.Width(), h = c.Height(), cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0;
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
            if (d < 1.0) {
                c.Blend(x, y, Rgb(colour.r, colour.g, colour.b, static_cast<int>(90 * (1 - d) * (1 - d))));
            }
        }
    }
    const Colour bright = Mix(colour, Rgb(255, 255, 255), 0.45);
    c.StrokeCircle(cx, cy, r * 0.62, std::max(1.5, r * 0.16), bright);
    if (shape == "dot") {
        // A handle: a lit cap inside the ring.
        c.FillCircle(cx, cy, r * 0.38, Rgb(colour.r, colour.g, colour.b, 200));
        c.FillCircle(cx - r * 0.12, cy - r * 0.12, r * 0.14, Rgb(255, 255, 255, 220));
    } else if (shape == "cross") {
        // A cross-hair through the ring, for a point that sets two values at once.
        const double t = std::max(1.0, r * 0.1);
        c.Line(cx, cy - r * 0.98, cx, cy - r * 0.35, t, bright);
        c.Line(cx, cy + r * 0.35, cx, cy + r * 0.98, t, bright);
        c.Line(cx - r * 0.98, cy, cx - r * 0.35, cy, t, bright);
        c.Line(cx + r * 0.35, cy, cx + r * 0.98, cy, t, bright);
        c.FillCircle(cx, cy, std::max(1.0, r * 0.12), Rgb(255, 255, 255));
    } else {
        c.FillCircle(cx, cy, std::max(1.0, r * 0.18), Rgb(255, 255, 255));
    }
}

void SurroundPad(Canvas& c, FontFace& bold)
{
    // The square the surround puck moves over: front at the top, rear at the bottom, a grid of
    // quarters, and the speakers where a surround mix places them.
    const double w = c.Width(), h = c.Height();
    c.FillRect(0, 0, w, h, Look::kInk);
    c.VerticalGradient(1, 1, w - 1, h - 1, Rgb(24, 27, 36), Rgb(14, 16, 22));
    for (int k = 1; k < 4; ++k) {
        const Colour line = k == 2 ? Rgb(70, 76, 96) : Rgb(40, 44, 58);
        c.FillRect(w * k / 4.0, 1, w * k / 4.0 + 1, h - 1, line);
        c.FillRect(1, h * k / 4.0, w - 1, h * k / 4.0 + 1, line);
    }
    c.StrokeCircle(w / 2, h / 2, w * 56.0 / 172.0, 1.0, Rgb(56, 62, 80));
    const struct {
        double x, y;
        const char* name;
    } speakers[] = {{0.12, 0.12, "L"}, {0.5, 0.08, "C"}, {0.88, 0.12, "R"}, {0.12, 0.88, "Ls"}, {0.88, 0.88, "Rs"}};
    for (const auto& s : speakers) {
        const double x = w * s.x, y = h * s.y, r = std::max(6.0, w * 0.055);
        c.FillRoundRect(x - r, y - r * 0.8, x + r, y + r * 0.8, 2, Rgb(58, 64, 82));
        c.TextInBox(bold, s.name, static_cast<int>(r * 1.2), x - r, y - r * 0.8, x + r, y + r * 0.8,
                    Rgb(200, 206, 222));
    }
    c.TextInBox(bold, "FRONT", 9, w * 0.3, h * 0.14, w * 0.7, h * 0.22, Rgb(110, 118, 140));
    c.TextInBox(bold, "REAR", 9, w * 0.3, h * 0.8, w * 0.7, h * 0.9, Rgb(110, 118, 140));
}

void DigitStrip(Canvas& c, FontFace& bold)
{
    // The ten digits 0 to 9 stacked from the top, each a tenth of the strip: white figures on the
    // dark drum of a mechanical counter, shaded darker towards the cell's top and bottom.
    const double w = c.Width(), cell = c.Height() / 10.0;
    for (int d = 0; d < 10; ++d) {
        const double top = d * cell;
        c.VerticalGradient(0, top, w, top + cell / 2, Rgb(10, 10, 12), Rgb(44, 44, 48));
        c.VerticalGradient(0, top + cell / 2, w, top + cell, Rgb(44, 44, 48), Rgb(10, 10, 12));
        c.TextInBox(bold, std::to_string(d), static_cast<int>(std::max(6.0, cell * 0.9)), 0, top, w, top + cell,
                    Rgb(240, 240, 236));
    }
}

void CounterWindow(Canvas& c)
{
    // Laid over the counter's digits: a metal frame with a window for each of the four cells, which
    // stand strip-width apart from the right edge; the windows stay clear but for a glint.
    const int w = c.Width(), h = c.Height(), cell = std::max(1, w / 4), left = w - 4 * cell;
    const double rim = h >= 12 ? 2.0 : 1.0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool edge = x < left + rim || x >= w - rim || y < rim || y >= h - rim;
            const bool divider = !edge && x > left && (x - left) % cell == 0;
            if (edge || divider) {
                c.Set(x, y, y < h / 2 ? Rgb(150, 154, 162) : Rgb(96, 100, 108));
            } else {
                // Glass: a faint light over the upper half, shade under the rims.
                const double t = static_cast<double>(y) / h;
                c.Set(x, y, t < 0.4 ? Rgb(255, 255, 255, static_cast<int>(40 * (1 - t / 0.4))) : Rgb(0, 0, 0, 0));
            }
        }
    }
    c.StrokeRect(0, 0, w, h, 1, Look::kInk);
}

void Gauge(Canvas& c, bool lit)
{
    // A bar gauge: the empty trough, or its lit fill, which the control cuts to the level. The two
    // match, so that the fill drawn over the trough lines up with it; both are opaque.
    const double w = c.Width(), h = c.Height();
    c.FillRect(0, 0, w, h, Look::kInk);
    if (lit) {
        c.VerticalGradient(1, 1, w - 1, h - 1, Rgb(64, 140, 228), Rgb(22, 70, 150));
        c.FillRect(1, 1, w - 1, std::max(2.0, h * 0.35), Rgb(255, 255, 255, 45));
    } else {
        c.VerticalGradient(1, 1, w - 1, h - 1, Rgb(16, 18, 24), Rgb(34, 38, 48));
        c.FillRect(1, 1, w - 1, 2, Rgb(0, 0, 0, 120));
    }
    // Tenths along the bar, so that a level can be read off.
    for (int k = 1; k < 10; ++k) {
        const double x = 1 + (w - 2) * k / 10.0;
        c.FillRect(x, h - std::max(3.0, h * 0.25), x + 1, h - 1, lit ? Rgb(255, 255, 255, 70) : Rgb(90, 96, 110));
    }
}

void HardwareUnit(Canvas& c, const std::string& name, Colour tint, FontFace& bold)
{
    // One unit of the routing tree, drawn as its front panel: the name, and a row of sockets.
    const double w = c.Width(), h = c.Height();
    c.FillRoundRect(0, 0, w, h, 3, Look::kInk);
    c.FillRoundRect(1, 1, w - 1, h - 1, 2.5, Mix(tint, Rgb(0, 0, 0), 0.55));
    c.VerticalGradient(2, 2, w - 2, h * 0.6, Mix(tint, Rgb(0, 0, 0), 0.25), Mix(tint, Rgb(0, 0, 0), 0.5));
    c.TextInBox(bold, name, static_cast<int>(std::clamp(h * 0.4, 8.0, 12.0)), 4, 1, w - 4, h * 0.62,
                Rgb(240, 242, 246));
    const int sockets = std::max(2, static_cast<int>((w - 8) / 10));
    for (int k = 0; k < sockets; ++k) {
        const double x = 4 + (w - 8) * (k + 0.5) / sockets, y = h * 0.8;
        c.FillCircle(x, y, std::max(1.5, h * 0.09), Rgb(10, 10, 12));
        c.StrokeCircle(x, y, std::max(1.5, h * 0.09), 1.0, Rgb(170, 176, 188));
    }
}

void RackSlot(Canvas& c, const std::string& name, const std::string& mark, int frame, FontFace& bold)
{
    // One slot of the effects rack: a dark plate between two rack ears, the effect's name at its
    // lower right (the mini view's meters and knobs stand elsewhere on it). The blank slot says so.
    const double w = c.Width(), h = c.Height();
    const bool blank = mark == "blank";
    c.FillRect(0, 0, w, h, Look::kInk);
    c.VerticalGradient(1, 1, w - 1, h - 1, blank ? Rgb(34, 36, 42) : Rgb(50, 54, 64),
                       blank ? Rgb(22, 24, 28) : Rgb(28, 31, 38));
    c.FillRect(1, 1, w - 1, 2, Rgb(255, 255, 255, 30));
    for (const double x : {5.0, w - 5.0}) {
        for (const double y : {7.0, h - 7.0}) {
            c.FillCircle(x, y, 2.2, Rgb(110, 114, 124));
            c.Line(x - 1.5, y, x + 1.5, y, 0.8, Rgb(40, 42, 48));
        }
    }
    if (mark == "tape") {
        // The tape machine of the saturation effect: two reels whose spokes turn with the frame.
        const double r = h * 0.3, cy = h * 0.45;
        const double turn = frame * 2 * kPi / 30.0;
        for (const double cx : {w * 0.36, w * 0.58}) {
            c.FillCircle(cx, cy, r, Rgb(150, 112, 60));
            c.FillCircle(cx, cy, r * 0.82, Rgb(36, 30, 24));
            for (int k = 0; k < 3; ++k) {
                const double a = turn + k * 2 * kPi / 3;
                c.Line(cx, cy, cx + std::cos(a) * r * 0.78, cy + std::sin(a) * r * 0.78, 2.0, Rgb(200, 200, 196));
            }
            c.FillCircle(cx, cy, r * 0.16, Rgb(220, 220, 216));
        }
        c.Line(w * 0.36, cy + r, w * 0.58, cy + r, 1.5, Rgb(120, 84, 40));
    }
    const Colour ink = blank ? Rgb(110, 114, 124) : Rgb(200, 206, 218);
    std::string caption = name;
    if (mark == "numbered") {
        caption += " " + std::to_string(frame + 1);
    }
    if (blank) {
        c.TextInBox(bold, caption, 12, 0, 0, w, h, ink);
        return;
    }
    const int size = 11;
    const int width = bold.Measure(caption, size);
    c.Text(bold, caption, size, w - 12 - width, h - 7, ink);
    c.FillRect(w - 12 - width, h - 5, w - 12, h - 4, Mix(Look::kAmber, Rgb(28, 31, 38), 0.4));
}

}  // namespace ImageGen::Draw
