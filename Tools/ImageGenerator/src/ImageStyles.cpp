#include "ImageStyles.h"

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

namespace ImageGen {

namespace {

constexpr double kPi = 3.14159265358979323846;

const char* const kStyles[] = {"knob",       "meter",   "needle",   "led",     "button-up", "button-down",
                               "highlight",  "background", "chip",  "fader-cap", "fader-track", "tile",
                               "failsafe",   "cursor",  "splash",   "progress", "texture",   "menu-frame",
                               "sequence",   "icon"};

bool ParseInt(const std::string& s, int& out)
{
    if (s.empty() || s.size() > 9) {
        return false;
    }
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    out = std::stoi(s);
    return true;
}

bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

bool IsKnownStyle(const std::string& style)
{
    return std::find(std::begin(kStyles), std::end(kStyles), style) != std::end(kStyles);
}

bool StyleTable::LoadFile(const std::string& path, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot open style table " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!LoadText(text.str(), error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool StyleTable::LoadText(const std::string& text, std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const auto hash = line.find('#');
        if (hash != std::string::npos) {
            line.erase(hash);
        }
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string w; fields >> w;) {
            f.push_back(w);
        }
        if (f.empty()) {
            continue;
        }
        StyleRule rule;
        rule.line = number;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (f.size() != 5) {
            error = where + "expected five fields: kind, match, width, height, style";
            return false;
        }
        if (f[0] == "id") {
            rule.byId = true;
            const auto dash = f[1].find('-');
            const std::string a = f[1].substr(0, dash);
            const std::string b = dash == std::string::npos ? a : f[1].substr(dash + 1);
            if (!ParseInt(a, rule.firstID) || !ParseInt(b, rule.lastID) || rule.lastID < rule.firstID) {
                error = where + "bad ID range '" + f[1] + "'";
                return false;
            }
        } else if (f[0] == "path") {
            rule.glob = f[1];
        } else {
            error = where + "unknown kind '" + f[0] + "'";
            return false;
        }
        if (!ParseInt(f[2], rule.width) || !ParseInt(f[3], rule.height) || rule.width < 1 || rule.height < 1 ||
            rule.width > 4096 || rule.height > 4096) {
            error = where + "bad size " + f[2] + " x " + f[3];
            return false;
        }
        if (!IsKnownStyle(f[4])) {
            error = where + "unknown style '" + f[4] + "'";
            return false;
        }
        rule.style = f[4];
        m_rules.push_back(rule);
    }
    return true;
}

const StyleRule* StyleTable::Match(int id, const std::string& file) const
{
    for (const auto& rule : m_rules) {
        if (rule.byId ? (id >= rule.firstID && id <= rule.lastID) : fnmatch(rule.glob.c_str(), file.c_str(), 0) == 0) {
            return &rule;
        }
    }
    return nullptr;
}

std::string CaptionFromFile(const std::string& file)
{
    std::string name = file.substr(file.find_last_of('/') + 1);
    if (EndsWith(Lower(name), ".png")) {
        name.resize(name.size() - 4);
    }
    for (const char* suffix : {"_buttonup", "_buttondown", "_ButtonUp", "_ButtonDown", "ButtonUp", "ButtonDown",
                               "_button_up", "_button_down", "_up", "_down", "_Up", "_Down", "_on", "_off",
                               "_On", "_Off"}) {
        if (EndsWith(name, suffix) && name.size() > std::string(suffix).size()) {
            name.resize(name.size() - std::string(suffix).size());
            break;
        }
    }
    std::replace(name.begin(), name.end(), '_', ' ');
    std::replace(name.begin(), name.end(), '-', ' ');
    return name;
}

namespace {

double Level(const ImageJob& job)
{
    return job.frames > 1 ? static_cast<double>(job.frame) / (job.frames - 1) : 0.0;
}

// The colour a file name speaks of, for colour chips.
Colour NamedColour(const std::string& file)
{
    const std::string name = Lower(file.substr(file.find_last_of('/') + 1));
    const struct {
        const char* word;
        Colour colour;
    } table[] = {{"lpurple", Rgb(150, 150, 255)}, {"lyellow", Rgb(255, 255, 200)}, {"lgreen", Rgb(0, 185, 0)},
                 {"lblue", Rgb(0, 200, 255)},     {"dblue", Rgb(0, 0, 255)},       {"dgreen", Rgb(50, 120, 0)},
                 {"purple", Rgb(150, 0, 150)},    {"yellow", Rgb(255, 255, 0)},    {"orange", Rgb(255, 200, 0)},
                 {"flesh", Rgb(255, 200, 150)},   {"mint", Rgb(100, 255, 200)},    {"teal", Rgb(0, 120, 120)},
                 {"black", Rgb(0, 0, 0)},         {"white", Rgb(255, 255, 255)},   {"pink", Rgb(255, 0, 200)},
                 {"red", Rgb(255, 0, 0)},         {"green", Rgb(0, 200, 0)},       {"blue", Rgb(0, 80, 255)},
                 {"grey", Rgb(128, 128, 128)}};
    for (const auto& entry : table) {
        if (name.find(entry.word) != std::string::npos) {
            return entry.colour;
        }
    }
    return Rgb(128, 128, 128);
}

void DrawKnob(Canvas& c, const ImageJob& job, const std::string& file)
{
    const double w = c.Width(), h = c.Height();
    const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 1.0;
    const bool light = file.find("black") == std::string::npos;
    // Travel of 270 degrees, from lower left (frame 0) clockwise to lower right (last frame).
    const double angle = (-135.0 + 270.0 * Level(job)) * kPi / 180.0;
    c.FillCircle(cx, cy, r, Rgb(30, 32, 36));
    for (int k = 0; k <= 10; ++k) {
        const double a = (-135.0 + 27.0 * k) * kPi / 180.0;
        c.Line(cx + std::sin(a) * r * 0.80, cy - std::cos(a) * r * 0.80, cx + std::sin(a) * r * 0.95,
               cy - std::cos(a) * r * 0.95, std::max(1.0, r * 0.05), Rgb(110, 110, 120));
    }
    // The lit arc from the start of travel to the pointer shows the value at a glance.
    const int steps = 90;
    for (int k = 0; k <= steps; ++k) {
        const double a = -135.0 * kPi / 180.0 + (angle + 135.0 * kPi / 180.0) * k / steps;
        c.FillCircle(cx + std::sin(a) * r * 0.88, cy - std::cos(a) * r * 0.88, std::max(0.8, r * 0.06),
                     Rgb(255, 150, 30));
    }
    c.FillCircle(cx, cy, r * 0.70, light ? Rgb(120, 124, 132) : Rgb(55, 58, 64));
    c.StrokeCircle(cx, cy, r * 0.70, std::max(1.0, r * 0.04), Rgb(20, 20, 20));
    const Colour pointer = light ? Rgb(255, 255, 255) : Rgb(10, 10, 10);
    c.Line(cx + std::sin(angle) * r * 0.15, cy - std::cos(angle) * r * 0.15, cx + std::sin(angle) * r * 0.68,
           cy - std::cos(angle) * r * 0.68, std::max(1.5, r * 0.12), pointer);
}

void DrawMeter(Canvas& c, const ImageJob& job)
{
    const int w = c.Width(), h = c.Height();
    const bool vertical = h >= w;
    const double level = Level(job);
    c.FillRect(0, 0, w, h, Rgb(15, 15, 18));
    const int length = vertical ? h : w;
    const int segments = std::max(2, std::min(job.frames > 1 ? job.frames - 1 : 10, length / 3));
    const double seg = static_cast<double>(length - 2) / segments;
    const int lit = static_cast<int>(std::lround(level * segments));
    for (int k = 0; k < segments; ++k) {
        const double t = static_cast<double>(k) / segments;
        Colour on = t < 0.65 ? Rgb(40, 220, 60) : t < 0.85 ? Rgb(240, 210, 30) : Rgb(240, 40, 30);
        const Colour colour = k < lit ? on : Mix(on, Rgb(15, 15, 18), 0.8);
        const double a = 1 + k * seg, b = 1 + (k + 1) * seg - std::max(1.0, seg * 0.25);
        if (vertical) {
            c.FillRect(1, h - b, w - 1, h - a, colour);
        } else {
            c.FillRect(a, 1, b, h - 1, colour);
        }
    }
}

void DrawNeedle(Canvas& c, const ImageJob& job, FontFace& face)
{
    const double w = c.Width(), h = c.Height();
    c.VerticalGradient(0, 0, w, h, Rgb(250, 235, 190), Rgb(220, 200, 150));
    c.StrokeRect(0, 0, w, h, 2, Rgb(60, 50, 40));
    const double cx = w / 2.0, cy = h * 0.95, r = std::min(w * 0.45, h * 0.85);
    for (int k = 0; k <= 10; ++k) {
        const double a = (-50.0 + 10.0 * k) * kPi / 180.0;
        c.Line(cx + std::sin(a) * r * 0.85, cy - std::cos(a) * r * 0.85, cx + std::sin(a) * r, cy - std::cos(a) * r,
               1.5, k >= 8 ? Rgb(200, 20, 20) : Rgb(40, 30, 20));
    }
    c.TextInBox(face, "VU", 14, 0, h * 0.45, w, h * 0.7, Rgb(40, 30, 20));
    const double a = (-50.0 + 100.0 * Level(job)) * kPi / 180.0;
    c.Line(cx, cy, cx + std::sin(a) * r * 0.95, cy - std::cos(a) * r * 0.95, 2.0, Rgb(10, 10, 10));
}

void DrawLed(Canvas& c, double level)
{
    const double w = c.Width(), h = c.Height(), r = std::min(w, h) / 2.0 - 1.0;
    c.FillCircle(w / 2, h / 2, r, Rgb(20, 20, 20));
    const Colour on = Rgb(60, 255, 80);
    c.FillCircle(w / 2, h / 2, r * 0.8, Mix(Rgb(20, 50, 25), on, level));
    if (level > 0.5) {
        c.FillCircle(w / 2 - r * 0.25, h / 2 - r * 0.25, r * 0.25, Rgb(255, 255, 255, 160));
    }
}

void DrawButton(Canvas& c, const std::string& file, bool down, FontFace& bold)
{
    const double w = c.Width(), h = c.Height(), rad = std::min(w, h) * 0.2;
    if (down) {
        c.FillRoundRect(0, 0, w, h, rad, Rgb(40, 20, 0));
        c.FillRoundRect(1, 1, w - 1, h - 1, rad, Rgb(255, 160, 30));
        c.VerticalGradient(2, 2, w - 2, h / 2, Rgb(255, 215, 120, 200), Rgb(255, 170, 40, 0));
    } else {
        c.FillRoundRect(0, 0, w, h, rad, Rgb(15, 15, 18));
        c.FillRoundRect(1, 1, w - 1, h - 1, rad, Rgb(95, 98, 106));
        c.VerticalGradient(2, 2, w - 2, h - 2, Rgb(120, 124, 134), Rgb(70, 72, 80));
    }
    c.TextInBox(bold, CaptionFromFile(file), std::max(8, static_cast<int>(h * 0.45)), 2, 0, w - 2, h,
                down ? Rgb(20, 10, 0) : Rgb(240, 240, 240));
}

void DrawBackground(Canvas& c, const std::string& file, FontFace& regular, FontFace& bold)
{
    const int w = c.Width(), h = c.Height();
    c.VerticalGradient(0, 0, w, h, Rgb(44, 50, 62), Rgb(24, 27, 34));
    // A faint 64-pixel grid with coordinates, so positions on the screen can be read off.
    for (int x = 64; x < w; x += 64) {
        c.FillRect(x, 0, x + 1, h, Rgb(255, 255, 255, 28));
    }
    for (int y = 64; y < h; y += 64) {
        c.FillRect(0, y, w, y + 1, Rgb(255, 255, 255, 28));
    }
    if (w >= 128 && h >= 96) {
        for (int x = 64; x < w; x += 128) {
            c.Text(regular, std::to_string(x), 9, x + 2, h - 4, Rgb(170, 180, 200, 150));
        }
        for (int y = 128; y < h; y += 128) {
            c.Text(regular, std::to_string(y), 9, 2, y - 2, Rgb(170, 180, 200, 150));
        }
    }
    c.StrokeRect(0, 0, w, h, 2, Rgb(110, 120, 140));
    const int title = std::clamp(h / 12, 8, 18);
    c.FillRect(2, 2, w - 2, 4 + title * 1.4, Rgb(0, 0, 0, 90));
    c.Text(bold, CaptionFromFile(file), title, 6, 2 + title * 1.1, Rgb(220, 225, 235));
}

void DrawTile(Canvas& c, const std::string& file, FontFace& bold, Colour fill)
{
    const double w = c.Width(), h = c.Height();
    c.FillRoundRect(0, 0, w, h, std::min(w, h) * 0.15, Rgb(20, 20, 24));
    c.FillRoundRect(1, 1, w - 1, h - 1, std::min(w, h) * 0.15, fill);
    c.TextInBox(bold, CaptionFromFile(file), std::max(7, static_cast<int>(h * 0.4)), 2, 0, w - 2, h,
                Rgb(235, 235, 240));
}

void DrawFailSafe(Canvas& c, FontFace& bold)
{
    const int w = c.Width(), h = c.Height(), cell = std::max(2, std::min(w, h) / 8);
    for (int y = 0; y < h; y += cell) {
        for (int x = 0; x < w; x += cell) {
            c.FillRect(x, y, x + cell, y + cell, ((x / cell + y / cell) % 2) ? Rgb(255, 0, 255) : Rgb(20, 0, 20));
        }
    }
    c.StrokeRect(0, 0, w, h, 1, Rgb(255, 255, 255));
    c.TextInBox(bold, "?", h, 0, 0, w, h, Rgb(255, 255, 255));
}

void DrawCursor(Canvas& c)
{
    const double s = std::min(c.Width(), c.Height()) / 32.0;
    const double pts[][2] = {{1, 1}, {1, 23}, {7, 18}, {11, 27}, {15, 25}, {11, 16}, {19, 16}};
    // Fill the arrow by testing each pixel against the polygon, then outline it.
    const int n = sizeof pts / sizeof pts[0];
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const double px = (x + 0.5) / s, py = (y + 0.5) / s;
            bool inside = false;
            for (int i = 0, j = n - 1; i < n; j = i++) {
                if ((pts[i][1] > py) != (pts[j][1] > py) &&
                    px < (pts[j][0] - pts[i][0]) * (py - pts[i][1]) / (pts[j][1] - pts[i][1]) + pts[i][0]) {
                    inside = !inside;
                }
            }
            if (inside) {
                c.Blend(x, y, Rgb(255, 255, 255));
            }
        }
    }
    for (int i = 0, j = n - 1; i < n; j = i++) {
        c.Line(pts[j][0] * s, pts[j][1] * s, pts[i][0] * s, pts[i][1] * s, 1.2 * s, Rgb(0, 0, 0));
    }
}

}  // namespace

Canvas DrawImage(const ImageJob& job, const StyleRule& rule, FontFace& regular, FontFace& bold)
{
    Canvas c(rule.width, rule.height);
    const std::string& s = rule.style;
    const double w = c.Width(), h = c.Height();
    if (s == "knob") {
        DrawKnob(c, job, job.file);
    } else if (s == "meter") {
        DrawMeter(c, job);
    } else if (s == "needle") {
        DrawNeedle(c, job, bold);
    } else if (s == "led") {
        const std::string lower = Lower(job.file);
        const bool named = lower.find("off") == std::string::npos;
        DrawLed(c, job.frames > 1 ? Level(job) : (named ? 1.0 : 0.0));
    } else if (s == "button-up" || s == "button-down") {
        DrawButton(c, job.file, s == "button-down", bold);
    } else if (s == "highlight") {
        for (double r = std::min(w, h) / 2; r > 0; r -= 1.0) {
            c.FillCircle(w / 2, h / 2, r, Rgb(255, 220, 150, 12));
        }
    } else if (s == "background") {
        DrawBackground(c, job.file, regular, bold);
    } else if (s == "chip") {
        c.FillRect(0, 0, w, h, Rgb(0, 0, 0));
        c.FillRect(1, 1, w - 1, h - 1, NamedColour(job.file));
    } else if (s == "fader-cap") {
        c.FillRoundRect(0, 0, w, h, 2, Rgb(25, 25, 28));
        c.VerticalGradient(1, 1, w - 1, h - 1, Rgb(200, 202, 208), Rgb(120, 122, 130));
        c.FillRect(1, h / 2 - 1, w - 1, h / 2 + 1, Rgb(250, 250, 250));
    } else if (s == "fader-track") {
        c.FillRect(0, 0, w, h, Rgb(30, 32, 36));
        c.FillRect(w / 2 - 2, 2, w / 2 + 2, h - 2, Rgb(5, 5, 5));
        for (int k = 0; k <= 10; ++k) {
            const double y = 2 + (h - 4) * k / 10.0;
            c.FillRect(2, y, w / 2 - 5, y + 1, Rgb(150, 150, 160));
            c.FillRect(w / 2 + 5, y, w - 2, y + 1, Rgb(150, 150, 160));
        }
    } else if (s == "failsafe") {
        DrawFailSafe(c, bold);
    } else if (s == "cursor") {
        DrawCursor(c);
    } else if (s == "splash") {
        c.VerticalGradient(0, 0, w, h, Rgb(20, 30, 60), Rgb(5, 5, 15));
        c.TextInBox(bold, "Peltoset", static_cast<int>(h / 6), 0, h * 0.3, w, h * 0.55, Rgb(240, 240, 255));
        c.TextInBox(regular, CaptionFromFile(job.file), static_cast<int>(h / 16), 0, h * 0.6, w, h * 0.72,
                    Rgb(180, 190, 220));
    } else if (s == "progress") {
        c.FillRect(0, 0, w, h, Rgb(20, 20, 24));
        c.FillRect(1, 1, w * (job.file.find('4') != std::string::npos ? 1.0 : 0.5) - 1, h - 1, Rgb(60, 140, 255));
    } else if (s == "texture") {
        for (double r = std::min(w, h) / 2; r > 0; r -= 1.0) {
            c.FillCircle(w / 2, h / 2, r, Rgb(255, 255, 255, 14));
        }
    } else if (s == "menu-frame") {
        c.FillRect(0, 0, w, h, Rgb(70, 74, 84));
        c.StrokeRect(0, 0, w, h, 1, Rgb(150, 155, 170));
    } else if (s == "sequence") {
        c.FillRoundRect(0, 0, w, h, 3, Rgb(35, 38, 46));
        c.FillRect(2, h - 5, 2 + (w - 4) * Level(job), h - 2, Rgb(255, 150, 30));
        c.TextInBox(bold, std::to_string(job.frame), static_cast<int>(h * 0.5), 0, 0, w, h - 5,
                    Rgb(235, 235, 240));
    } else if (s == "icon") {
        c.FillCircle(w / 2, h / 2, std::min(w, h) / 2 - 1, Rgb(70, 110, 170));
        c.TextInBox(bold, CaptionFromFile(job.file), static_cast<int>(h * 0.4), 1, 0, w - 1, h,
                    Rgb(255, 255, 255));
    } else {
        DrawTile(c, job.file, bold, Rgb(60, 64, 74));
    }
    return c;
}

}  // namespace ImageGen
