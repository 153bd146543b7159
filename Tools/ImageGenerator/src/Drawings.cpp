#include "Drawings.h"
#include "Look.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace ImageGen {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string FileName(const std::string& file)
{
    return Lower(file.substr(file.find_last_of('/') + 1));
}

bool Contains(const std::string& s, const char* part)
{
    return s.find(part) != std::string::npos;
}

double Level(const ImageJob& job)
{
    return job.frames > 1 ? static_cast<double>(job.frame) / (job.frames - 1) : 0.0;
}

// The colour a rule asks for, else the one its file names, else `otherwise`.
Colour RuleColour(const StyleRule& rule, const std::string& file, Colour otherwise)
{
    const std::string word = rule.Value("colour", Look::ColourWordOfFile(file));
    return word.empty() ? otherwise : Look::FunctionColour(word);
}

// A caption made short and readable: "LNZ_SendsOn" gives "Sends On", "SelectAllScope" gives
// "Select All Scope".
std::string ShortCaption(const std::string& file)
{
    std::string raw = CaptionFromFile(file);
    for (const char* prefix : {"LNZ ", "LNZ", "VX4 ", "RV17 ", "3BC", "DQ7 "}) {
        const std::string p(prefix);
        if (raw.size() > p.size() && raw.compare(0, p.size(), p) == 0) {
            raw.erase(0, p.size());
            break;
        }
    }
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(raw[i]);
        if (i > 0 && std::isupper(ch) && std::islower(static_cast<unsigned char>(raw[i - 1]))) {
            out.push_back(' ');
        }
        out.push_back(raw[i]);
    }
    while (!out.empty() && out.front() == ' ') {
        out.erase(out.begin());
    }
    return out;
}

// A caption without the words that say what kind of picture it is ("Background", "Icon").
std::string TitleCaption(const std::string& file)
{
    std::string caption = ShortCaption(file);
    for (const char* word : {"Background ", " Background", "Background", " Icon", " icon", "icon "}) {
        const auto at = caption.find(word);
        if (at != std::string::npos && caption.size() > std::string(word).size()) {
            caption.erase(at, std::string(word).size());
        }
    }
    while (!caption.empty() && caption.front() == ' ') {
        caption.erase(caption.begin());
    }
    return caption;
}

// The colour a chip file names, in the console's colour set.
Colour ChipColour(const std::string& file)
{
    const std::string name = FileName(file);
    const struct {
        const char* word;
        Colour colour;
    } table[] = {{"lightpurple", Rgb(150, 150, 255)}, {"lightyellow", Rgb(255, 255, 200)},
                 {"lightgreen", Rgb(0, 185, 0)},      {"lightblue", Rgb(0, 200, 255)},
                 {"darkblue", Rgb(0, 0, 255)},        {"darkgreen", Rgb(50, 120, 0)},
                 {"lpurple", Rgb(150, 150, 255)}, {"lyellow", Rgb(255, 255, 200)}, {"lgreen", Rgb(0, 185, 0)},
                 {"lblue", Rgb(0, 200, 255)},     {"dblue", Rgb(0, 0, 255)},       {"dgreen", Rgb(50, 120, 0)},
                 {"purple", Rgb(150, 0, 150)},    {"yellow", Rgb(255, 255, 0)},    {"orange", Rgb(255, 200, 0)},
                 {"flesh", Rgb(255, 200, 150)},   {"mint", Rgb(100, 255, 200)},    {"teal", Rgb(0, 120, 120)},
                 {"black", Rgb(0, 0, 0)},         {"white", Rgb(255, 255, 255)},   {"pink", Rgb(255, 0, 200)},
                 {"red", Rgb(255, 0, 0)},         {"green", Rgb(0, 200, 0)},       {"blue", Rgb(0, 80, 255)},
                 {"grey", Rgb(128, 128, 128)}};
    for (const auto& entry : table) {
        if (Contains(name, entry.word)) {
            return entry.colour;
        }
    }
    return Rgb(128, 128, 128);
}

void DrawKnob(Canvas& c, const ImageJob& job, const StyleRule& rule)
{
    const double w = c.Width(), h = c.Height();
    const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 1.0;
    const double level = Level(job);
    // Travel of 270 degrees, from lower left (frame 0) clockwise to lower right (last frame).
    const double angle = (-135.0 + 270.0 * level) * kPi / 180.0;
    const auto at = [&](double a, double radius) { return std::make_pair(cx + std::sin(a) * radius, cy - std::cos(a) * radius); };
    const std::string arcWord = rule.Value("colour");
    const Colour arc = arcWord.empty() ? Look::kAmber : Look::FunctionColour(arcWord);
    if (rule.Has("ring")) {
        // A ring of lamps lit from the start of travel to the value, around a small cap.
        const int lamps = 15;
        for (int k = 0; k < lamps; ++k) {
            const double a = (-135.0 + 270.0 * k / (lamps - 1)) * kPi / 180.0;
            const auto [x, y] = at(a, r * 0.82);
            const bool lit = k <= static_cast<int>(std::lround(level * (lamps - 1)));
            c.FillCircle(x, y, std::max(1.0, r * 0.1), lit ? arc : Rgb(60, 50, 40));
        }
        c.FillCircle(cx, cy, r * 0.52, Look::kInk);
        c.FillCircle(cx, cy, r * 0.48, Rgb(70, 74, 84));
        const auto [px, py] = at(angle, r * 0.44);
        c.Line(cx, cy, px, py, std::max(1.5, r * 0.1), Rgb(240, 240, 244));
        return;
    }
    c.FillCircle(cx, cy, r, Rgb(26, 28, 33));
    if (!rule.Has("mini")) {
        for (int k = 0; k <= 10; ++k) {
            const double a = (-135.0 + 27.0 * k) * kPi / 180.0;
            const auto [x0, y0] = at(a, r * 0.80);
            const auto [x1, y1] = at(a, r * 0.97);
            c.Line(x0, y0, x1, y1, std::max(1.0, r * 0.05), Rgb(110, 112, 122));
        }
    }
    // The lit arc from the start of travel to the pointer shows the value at a glance.
    const int steps = std::max(24, static_cast<int>(r * 4));
    for (int k = 0; k <= steps; ++k) {
        const double a = -135.0 * kPi / 180.0 + (angle + 135.0 * kPi / 180.0) * k / steps;
        const auto [x, y] = at(a, r * 0.88);
        c.FillCircle(x, y, std::max(0.8, r * 0.06), arc);
    }
    const bool lightCap = rule.Has("black");
    const double cap = rule.Has("mini") ? 0.62 : 0.70;
    c.FillCircle(cx, cy, r * cap, lightCap ? Rgb(168, 172, 182) : Rgb(62, 66, 76));
    c.FillCircle(cx, cy - r * 0.08, r * cap * 0.8, lightCap ? Rgb(188, 192, 202) : Rgb(74, 78, 90));
    c.StrokeCircle(cx, cy, r * cap, std::max(1.0, r * 0.04), Look::kInk);
    const auto [px0, py0] = at(angle, r * 0.12);
    const auto [px1, py1] = at(angle, r * (cap - 0.02));
    c.Line(px0, py0, px1, py1, std::max(1.5, r * 0.12), lightCap ? Rgb(10, 10, 12) : Rgb(250, 250, 252));
}

void DrawMeter(Canvas& c, const ImageJob& job, const StyleRule& rule)
{
    const int w = c.Width(), h = c.Height();
    const bool vertical = rule.Has("v") || (!rule.Has("h") && h >= w);
    const bool allLit = rule.Has("lit");
    const double level = allLit ? 1.0 : Level(job);
    c.FillRect(0, 0, w, h, Rgb(12, 12, 15));
    const int length = vertical ? h : w;
    const int segments = std::max(2, std::min(job.frames > 1 ? job.frames - 1 : 12, length / 3));
    const double seg = static_cast<double>(length - 2) / segments;
    const int lit = static_cast<int>(std::lround(level * segments));
    for (int k = 0; k < segments; ++k) {
        const double t = static_cast<double>(k) / segments;
        const Colour on = t < 0.65 ? Rgb(40, 220, 60) : t < 0.85 ? Rgb(240, 210, 30) : Rgb(240, 40, 30);
        const Colour colour = k < lit ? on : Mix(on, Rgb(12, 12, 15), 0.82);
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

void DrawLed(Canvas& c, const ImageJob& job, const StyleRule& rule)
{
    const std::string name = FileName(job.file);
    std::string colourWord = rule.Value("colour");
    for (const char* word : {"red", "green", "blue", "yellow", "amber", "orange", "white", "purple"}) {
        if (rule.Has(word)) {
            colourWord = word;
        }
    }
    if (colourWord.empty()) {
        colourWord = Look::ColourWordOfFile(job.file);
    }
    const Colour on = Look::FunctionColour(colourWord.empty() ? "green" : colourWord);
    double level;
    if (rule.Has("on")) {
        level = 1.0;
    } else if (rule.Has("off")) {
        level = 0.0;
    } else if (job.frames > 1) {
        level = Level(job);
    } else {
        level = Contains(name, "off") ? 0.0 : 1.0;
    }
    const double w = c.Width(), h = c.Height(), r = std::min(w, h) / 2.0 - 0.5;
    // A soft halo around a lit lamp, the lamp in its colour, dimmed to a dark glass when off.
    if (level > 0.5 && r > 3) {
        c.FillCircle(w / 2, h / 2, r, Rgb(on.r, on.g, on.b, static_cast<int>(70 * level)));
    }
    const double lamp = r > 3 ? r * 0.78 : r;
    c.FillCircle(w / 2, h / 2, lamp, Look::kInk);
    c.FillCircle(w / 2, h / 2, lamp - 1, Mix(Mix(on, Rgb(0, 0, 0), 0.78), on, level));
    if (level > 0.5) {
        c.FillCircle(w / 2 - lamp * 0.25, h / 2 - lamp * 0.25, lamp * 0.3, Rgb(255, 255, 255, 150));
    }
}

void DrawButton(Canvas& c, const ImageJob& job, const StyleRule& rule, FontFace& bold)
{
    const bool down = rule.Has("down");
    // The lit colour: the rule's, else a colour the name gives ("HWSafeRed"), else the colour of the
    // function the name gives ("InputMute" is red), else amber.
    const std::string fn = rule.Value("fn", Look::FunctionOfFile(job.file));
    const std::string colourWord = rule.Value("colour", Look::ColourWordOfFile(job.file));
    const Colour lit = !rule.Value("fn").empty() || colourWord.empty()
                           ? (fn.empty() ? Look::kAmber : Look::FunctionColour(fn))
                           : Look::FunctionColour(colourWord);
    const double w = c.Width(), h = c.Height();
    if (rule.Has("hollow")) {
        // The body of a channel block: an outline around a see-through face, so that the controls
        // drawn before it on the block stay visible; pressed, the outline and face take the colour.
        const Colour edge = down || !colourWord.empty() ? lit : Rgb(120, 126, 140);
        c.FillRect(0, 0, w, h, Rgb(edge.r, edge.g, edge.b, down ? 110 : 45));
        c.StrokeRect(0, 0, w, h, 1, edge);
        return;
    }
    Draw::ButtonFace(c, down, lit, rule.Has("round"));
    if (!down && (!fn.empty() || !colourWord.empty())) {
        // An unlit lamp strip along the top names the button's function before it is pressed.
        c.FillRect(w * 0.2, 2, w * 0.8, 4, Mix(lit, Look::kFaceBottom, 0.45));
    }
    const Colour ink = down ? Look::ContrastText(lit) : Look::kText;
    const std::string glyph = rule.Value("glyph");
    if (!glyph.empty()) {
        const double s = std::min(w, h) * 0.8;
        Draw::Glyph(c, glyph, ink, (w - s) / 2, (h - s) / 2, (w + s) / 2, (h + s) / 2);
        return;
    }
    if (rule.Has("nocaption")) {
        return;
    }
    // A caption too long for the face loses its leading words ("Matrix Mixer Mute" gives "Mute")
    // rather than shrinking below a legible size.
    // A numbered run of buttons shows each one's place in the run ("numbered": the first ID of the
    // rule is 1).
    std::string caption = rule.Has("numbered") && rule.byId ? std::to_string(job.id - rule.firstID + 1)
                                                             : rule.Value("text", ShortCaption(job.file));
    while (caption.find(' ') != std::string::npos && bold.Measure(caption, 9) > w - 6) {
        caption.erase(0, caption.find(' ') + 1);
    }
    c.TextInBox(bold, caption, std::clamp(static_cast<int>(h * 0.48), 8, 14), 3, 1, w - 3, h, ink);
}

void DrawBar(Canvas& c, const Colour colour)
{
    const double w = c.Width(), h = c.Height();
    c.FillRect(0, 0, w, h, Look::kInk);
    c.VerticalGradient(1, 1, w - 1, h - 1, Mix(colour, Rgb(255, 255, 255), 0.3), Mix(colour, Rgb(0, 0, 0), 0.35));
    // Quarter marks, so that a cut bar can be read against its neighbours.
    for (int k = 1; k < 4; ++k) {
        c.FillRect(w * k / 4.0, 1, w * k / 4.0 + 1, h - 1, Rgb(0, 0, 0, 70));
    }
}

void DrawPan(Canvas& c, const Colour colour)
{
    const double w = c.Width(), h = c.Height();
    c.FillRect(0, 0, w, h, Look::kInk);
    c.FillRect(1, 1, w - 1, h - 1, Rgb(36, 38, 44));
    // Left and right halves tinted in the strip's colour, brighter towards the ends.
    c.HorizontalGradient(1, 1, w / 2, h - 1, Mix(colour, Rgb(36, 38, 44), 0.35), Rgb(36, 38, 44));
    c.HorizontalGradient(w / 2, 1, w - 1, h - 1, Rgb(36, 38, 44), Mix(colour, Rgb(36, 38, 44), 0.35));
    for (int k = 0; k <= 8; ++k) {
        const double x = 1 + (w - 2) * k / 8.0;
        c.FillRect(x, h - 3, x + 1, h - 1, Rgb(150, 154, 164));
    }
    c.FillRect(w / 2 - 0.5, 1, w / 2 + 0.5, h - 1, Rgb(200, 204, 214));
}

void DrawFaderCap(Canvas& c, const StyleRule& rule, const std::string& file)
{
    const double w = c.Width(), h = c.Height();
    const Colour tint = RuleColour(rule, file, Rgb(190, 194, 202));
    c.FillRoundRect(0, 0, w, h, 2, Look::kInk);
    c.VerticalGradient(1, 1, w - 1, h / 2, Mix(tint, Rgb(255, 255, 255), 0.35), tint);
    c.VerticalGradient(1, h / 2, w - 1, h - 1, Mix(tint, Rgb(0, 0, 0), 0.25), Mix(tint, Rgb(0, 0, 0), 0.5));
    // Grip ridges and the white index line across the middle.
    for (int k = 1; k <= 2; ++k) {
        const double dy = h * 0.18 * k;
        c.FillRect(2, h / 2 - dy, w - 2, h / 2 - dy + 1, Rgb(0, 0, 0, 90));
        c.FillRect(2, h / 2 + dy, w - 2, h / 2 + dy + 1, Rgb(0, 0, 0, 90));
    }
    c.FillRect(1, h / 2 - 1, w - 1, h / 2 + 1, Rgb(255, 255, 255));
}

void DrawFaderPanel(Canvas& c, const std::string& file, FontFace& regular, FontFace& bold)
{
    const double w = c.Width(), h = c.Height();
    c.VerticalGradient(0, 0, w, h, Look::kPageTop, Look::kPageBottom);
    c.StrokeRect(0, 0, w, h, 1, Rgb(90, 98, 114));
    const double slotTop = 28, slotBottom = h - 12, cx = w / 2.0;
    // The slot the cap runs in, and a scale beside it from +10 at the top to -inf at the bottom.
    c.FillRoundRect(cx - 3, slotTop, cx + 3, slotBottom, 3, Rgb(4, 4, 6));
    c.FillRect(cx - 1, slotTop + 2, cx + 1, slotBottom - 2, Rgb(60, 64, 72));
    const char* marks[] = {"+10", "+5", "0", "-5", "-10", "-20", "-30", "-40", "-60"};
    const int n = sizeof marks / sizeof marks[0];
    for (int k = 0; k < n; ++k) {
        const double y = slotTop + 4 + (slotBottom - slotTop - 8) * k / (n - 1);
        const bool unity = k == 2;
        c.FillRect(cx - 14, y, cx - 6, y + 1, unity ? Look::kAmber : Rgb(170, 176, 188));
        c.FillRect(cx + 6, y, cx + 14, y + 1, unity ? Look::kAmber : Rgb(170, 176, 188));
        if (w >= 60) {
            c.Text(regular, marks[k], 9, cx + 17, y + 4, unity ? Look::kAmber : Rgb(170, 176, 188));
        }
    }
    c.TextInBox(bold, TitleCaption(file), 11, 2, 2, w - 2, 22, Rgb(210, 216, 228));
}

// A section of a channel strip: a panel with the section's name along its top, lighter when the
// strip is selected; the halves of a linked stereo pair carry a band along the side that joins them
// to their partner.
void DrawStripSection(Canvas& c, const std::string& file, const StyleRule& rule, FontFace& bold)
{
    const double w = c.Width(), h = c.Height();
    const bool selected = rule.Has("selected");
    const Colour top = selected ? Rgb(92, 104, 126) : Rgb(44, 48, 58);
    const Colour bottom = selected ? Rgb(62, 72, 92) : Rgb(26, 28, 34);
    c.VerticalGradient(0, 0, w, h, top, bottom);
    c.FillRect(0, 0, w, 1, selected ? Rgb(150, 170, 205) : Rgb(80, 86, 100));
    c.FillRect(0, h - 1, w, h, Look::kInk);
    const bool left = rule.Has("left"), right = rule.Has("right");
    c.FillRect(0, 0, 1, h, left || !right ? Rgb(90, 96, 110) : Look::kInk);
    c.FillRect(w - 1, 0, w, h, right || !left ? Rgb(90, 96, 110) : Look::kInk);
    if (left) {
        c.FillRect(w - 4, 3, w, h - 3, Rgb(70, 150, 255));
    }
    if (right) {
        c.FillRect(0, 3, 4, h - 3, Rgb(70, 150, 255));
    }
    const int size = static_cast<int>(std::clamp(h / 5.0, 8.0, 11.0));
    c.TextInBox(bold, rule.Value("text", TitleCaption(file)), size, 5, 1, w - 5, 1 + size * 1.5,
                selected ? Rgb(240, 244, 250) : Rgb(150, 158, 174));
}

void DrawBackground(Canvas& c, const std::string& file, const StyleRule& rule, FontFace& regular, FontFace& bold)
{
    const int w = c.Width(), h = c.Height();
    const bool dialog = rule.Has("dialog");
    if (rule.Has("strip")) {
        // A bar across the screen: no grid, no title, a light line along its lower edge.
        c.VerticalGradient(0, 0, w, h, Rgb(52, 57, 68), Rgb(28, 31, 38));
        c.FillRect(0, h - 1, w, h, Rgb(110, 118, 134));
        return;
    }
    if (dialog) {
        c.FillRect(0, 0, w, h, Look::kInk);
        c.VerticalGradient(1, 1, w - 1, h - 1, Mix(Look::kPanel, Rgb(255, 255, 255), 0.08),
                           Mix(Look::kPanel, Rgb(0, 0, 0), 0.12));
        c.FillRect(1, 1, w - 1, 2, Look::kPanelLight);
    } else {
        c.VerticalGradient(0, 0, w, h, Look::kPageTop, Look::kPageBottom);
        // A faint 64-pixel grid with coordinates, so that positions on the screen can be read off.
        for (int x = 64; x < w; x += 64) {
            c.FillRect(x, 0, x + 1, h, Rgb(255, 255, 255, 16));
        }
        for (int y = 64; y < h; y += 64) {
            c.FillRect(0, y, w, y + 1, Rgb(255, 255, 255, 16));
        }
        if (w >= 128 && h >= 96) {
            for (int x = 64; x < w; x += 128) {
                c.Text(regular, std::to_string(x), 9, x + 2, h - 4, Rgb(150, 160, 180, 120));
            }
            for (int y = 128; y < h; y += 128) {
                c.Text(regular, std::to_string(y), 9, 2, y - 2, Rgb(150, 160, 180, 120));
            }
        }
        c.StrokeRect(0, 0, w, h, 1, Rgb(90, 98, 114));
    }
    const int title = std::clamp(h / 12, 8, 16);
    const std::string caption = rule.Value("text", TitleCaption(file));
    c.FillRect(1, 1, w - 1, 3 + title * 1.4, dialog ? Rgb(0, 0, 0, 40) : Rgb(0, 0, 0, 90));
    c.Text(bold, caption, title, 6, 1 + title * 1.1, dialog ? Rgb(20, 22, 28) : Rgb(200, 208, 222));
}

// A strip of tabs as wide as the widths the page gives them, with the tab that the file's number
// names (1 for the first) selected.
void DrawTabs(Canvas& c, const ImageJob& job, const StyleRule& rule, FontFace& bold)
{
    std::vector<int> widths;
    std::istringstream list(rule.Value("widths"));
    for (std::string part; std::getline(list, part, ',');) {
        widths.push_back(std::max(1, std::atoi(part.c_str())));
    }
    const std::string name = FileName(job.file);
    const auto digit = name.find_first_of("0123456789");
    const int selected = digit == std::string::npos ? 0 : std::atoi(name.c_str() + digit) - 1;
    const double h = c.Height();
    c.FillRect(0, h - 2, c.Width(), h, Look::kAmberDeep);
    double x = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const bool on = static_cast<int>(i) == selected;
        const double w = widths[i];
        c.FillRoundRect(x + 1, on ? 0 : 3, x + w - 1, h + 4, 4, Look::kInk);
        c.VerticalGradient(x + 2, on ? 1 : 4, x + w - 2, on ? h : h - 2, on ? Rgb(120, 126, 140) : Look::kFaceTop,
                           on ? Rgb(80, 86, 98) : Look::kFaceBottom);
        if (on) {
            c.FillRect(x + 3, 1, x + w - 3, 3, Look::kAmber);
        }
        c.TextInBox(bold, std::to_string(i + 1), 12, x + 2, on ? 2 : 5, x + w - 2, h - 2, on ? Look::kText : Rgb(170, 176, 188));
        x += w;
    }
}

void DrawTabIndicator(Canvas& c)
{
    const double w = c.Width(), h = c.Height();
    c.FillPolygon({{w * 0.1, 0}, {w * 0.9, 0}, {w / 2, h}}, Look::kInk);
    c.FillPolygon({{w * 0.2, 1}, {w * 0.8, 1}, {w / 2, h - 1.5}}, Look::kAmber);
}

void DrawGlow(Canvas& c)
{
    // A soft white light, added on top of a lit button in its colour.
    const double w = c.Width(), h = c.Height();
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const double dx = (x + 0.5 - w / 2) / (w / 2), dy = (y + 0.5 - h / 2) / (h / 2);
            const double d = std::min(1.0, std::hypot(dx, dy));
            c.Set(x, y, Rgb(255, 255, 255, static_cast<int>(std::lround(200 * (1 - d) * (1 - d)))));
        }
    }
}

void DrawTexture(Canvas& c, const StyleRule& rule)
{
    const double w = c.Width(), h = c.Height(), r = std::min(w, h) / 2.0;
    if (rule.Has("circle")) {
        c.FillCircle(w / 2, h / 2, r - 1, Rgb(255, 255, 255, 200));
    } else if (rule.Has("bubble")) {
        for (double k = r; k > 0; k -= 1.0) {
            c.FillCircle(w / 2, h / 2, k, Rgb(255, 255, 255, k > r * 0.8 ? 40 : 6));
        }
    } else {
        for (const auto& [x, y, s] : {std::tuple{0.35, 0.5, 0.3}, {0.6, 0.4, 0.32}, {0.62, 0.62, 0.25}}) {
            for (double k = r * s; k > 0; k -= 1.0) {
                c.FillCircle(w * x, h * y, k, Rgb(255, 255, 255, 8));
            }
        }
    }
}

void DrawPalette(Canvas& c)
{
    // The sixteen console colours of the colour picker's roll-down, four by four on a 20-pixel grid
    // that starts 3 pixels in.
    const Colour cells[4][4] = {
        {Rgb(255, 0, 0), Rgb(255, 200, 0), Rgb(255, 255, 0), Rgb(0, 185, 0)},
        {Rgb(0, 0, 255), Rgb(0, 200, 255), Rgb(255, 0, 200), Rgb(150, 0, 150)},
        {Rgb(50, 120, 0), Rgb(0, 120, 120), Rgb(255, 200, 150), Rgb(255, 255, 200)},
        {Rgb(0, 0, 0), Rgb(100, 255, 200), Rgb(150, 150, 255), Rgb(255, 255, 255)},
    };
    c.FillRect(0, 0, c.Width(), c.Height(), Look::kInk);
    c.FillRect(1, 1, c.Width() - 1, c.Height() - 1, Rgb(58, 62, 72));
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const double x = 3 + 20 * j, y = 3 + 20 * i;
            c.FillRect(x, y, x + 19, y + 19, Rgb(20, 20, 24));
            c.FillRect(x + 1, y + 1, x + 18, y + 18, cells[i][j]);
        }
    }
}

void DrawDigit(Canvas& c, const std::string& file, bool point, FontFace& bold)
{
    const double w = c.Width(), h = c.Height();
    c.FillRect(0, 0, w, h, Rgb(16, 10, 4));
    std::string digit;
    const std::string name = FileName(file);
    const auto numeral = name.find("numeral_");
    if (numeral != std::string::npos && std::isdigit(static_cast<unsigned char>(name[numeral + 8]))) {
        digit = name.substr(numeral + 8, 1);
    }
    if (!digit.empty()) {
        c.TextInBox(bold, digit, static_cast<int>(h * 0.9), 0, 0, w - (point ? 3 : 0), h, Rgb(255, 150, 40));
    }
    if (point) {
        c.FillRect(w - 3, h - 4, w - 1, h - 2, Rgb(255, 150, 40));
    }
}

void DrawFallback(Canvas& c, const ImageJob& job, FontFace& bold)
{
    // Hatched, with the image's ID: a picture whose role is not known yet, and looks it.
    const int w = c.Width(), h = c.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            c.Set(x, y, ((x + y) / 4) % 2 ? Rgb(70, 40, 70) : Rgb(44, 30, 48));
        }
    }
    c.StrokeRect(0, 0, w, h, 1, Rgb(200, 120, 200));
    const std::string id = "ID " + std::to_string(job.id);
    if (h >= 24) {
        c.TextInBox(bold, id, 12, 1, 1, w - 1, h / 2.0, Rgb(255, 230, 255));
        c.TextInBox(bold, ShortCaption(job.file), 9, 1, h / 2.0, w - 1, h - 1, Rgb(230, 200, 230));
    } else {
        c.TextInBox(bold, id, 12, 1, 0, w - 1, h, Rgb(255, 230, 255));
    }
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
    std::vector<std::pair<double, double>> arrow;
    for (const auto& [x, y] : {std::pair{1.0, 1.0}, {1.0, 23.0}, {7.0, 18.0}, {11.0, 27.0}, {15.0, 25.0},
                               {11.0, 16.0}, {19.0, 16.0}}) {
        arrow.emplace_back(x * s, y * s);
    }
    c.FillPolygon(arrow, Rgb(255, 255, 255));
    for (std::size_t i = 0, j = arrow.size() - 1; i < arrow.size(); j = i++) {
        c.Line(arrow[j].first, arrow[j].second, arrow[i].first, arrow[i].second, 1.2 * s, Rgb(0, 0, 0));
    }
}

const char* PieceOf(const StyleRule& rule)
{
    for (const char* piece : {"tl", "tr", "bl", "br", "top", "left", "bottom", "right", "fill"}) {
        if (rule.Has(piece)) {
            return piece;
        }
    }
    return "fill";
}

std::string DirectionOf(const StyleRule& rule)
{
    for (const char* d : {"up", "down", "left", "right"}) {
        if (rule.Has(d)) {
            return d;
        }
    }
    return "up";
}

}  // namespace

Canvas DrawImage(const ImageJob& job, const StyleRule& rule, FontFace& regular, FontFace& bold)
{
    Canvas c(rule.width, rule.height);
    const std::string& s = rule.style;
    const double w = c.Width(), h = c.Height();
    if (s == "bevel") {
        Draw::BevelPiece(c, PieceOf(rule), rule.Has("down"));
    } else if (s == "frame") {
        Draw::FramePiece(c, PieceOf(rule));
    } else if (s == "arrow" || s == "spinner") {
        Draw::ArrowButton(c, DirectionOf(rule), rule.Has("pressed"));
    } else if (s == "thumb") {
        Draw::Thumb(c, rule.Has("h"), rule.Has("pressed"));
    } else if (s == "knob") {
        DrawKnob(c, job, rule);
    } else if (s == "meter") {
        DrawMeter(c, job, rule);
    } else if (s == "needle") {
        DrawNeedle(c, job, bold);
    } else if (s == "led") {
        DrawLed(c, job, rule);
    } else if (s == "button") {
        DrawButton(c, job, rule, bold);
    } else if (s == "checkbox") {
        Draw::CheckBox(c, rule.Has("on"), rule.Has("radio"), rule.Has("reorder"));
    } else if (s == "bar") {
        DrawBar(c, RuleColour(rule, job.file, Look::kAmber));
    } else if (s == "pan") {
        DrawPan(c, RuleColour(rule, job.file, Rgb(150, 156, 168)));
    } else if (s == "pan-pointer") {
        c.FillRect(0, 0, w, h, Look::kInk);
        c.FillRect(1, 0, w - 1, h, Rgb(255, 255, 255));
    } else if (s == "filler") {
        for (int y = 0; y < c.Height(); ++y) {
            for (int x = 0; x < c.Width(); ++x) {
                c.Set(x, y, ((x + y) / 3) % 2 ? Rgb(0, 0, 0, 150) : Rgb(60, 64, 74, 150));
            }
        }
    } else if (s == "fader-cap") {
        DrawFaderCap(c, rule, job.file);
    } else if (s == "fader-panel") {
        DrawFaderPanel(c, job.file, regular, bold);
    } else if (s == "glow") {
        DrawGlow(c);
    } else if (s == "reticle") {
        Draw::Reticle(c, PieceOf(rule));
    } else if (s == "texture") {
        DrawTexture(c, rule);
    } else if (s == "icon") {
        std::string name = "arrow";
        for (const char* g : {"arrow", "skip", "padlock", "close", "plus", "back", "forward", "none", "palette"}) {
            if (rule.Has(g)) {
                name = g;
            }
        }
        Draw::Glyph(c, name, RuleColour(rule, job.file, Rgb(30, 32, 38)), 0, 0, w, h);
    } else if (s == "badge") {
        // A small labelled symbol: a rounded tile with the short name of what it stands for.
        const Colour tint = RuleColour(rule, job.file, Rgb(70, 110, 170));
        c.FillRoundRect(0, 0, w, h, std::min(w, h) * 0.22, Look::kInk);
        c.FillRoundRect(1, 1, w - 1, h - 1, std::min(w, h) * 0.2, tint);
        // The initial of what it stands for, as a symbol: a self-sizing button writes its caption
        // beside its icon, so the icon carries no word of its own.
        const std::string name = TitleCaption(job.file);
        const std::string initial(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name.empty() ? '?' : name[0]))));
        c.TextInBox(bold, rule.Value("text", initial), static_cast<int>(h * 0.62), 2, 0, w - 2, h,
                    Look::ContrastText(tint));
    } else if (s == "ring") {
        const Colour tint = RuleColour(rule, job.file, Rgb(150, 156, 168));
        const double r = std::min(w, h) / 2.0;
        c.StrokeCircle(w / 2, h / 2, r - 3, 6, Rgb(tint.r, tint.g, tint.b, 60));
        c.StrokeCircle(w / 2, h / 2, r - 3, 3, tint);
    } else if (s == "scale") {
        // A level scale: ticks and dB marks from the top (+18) down, with its name at the foot.
        const char* marks[] = {"18", "12", "6", "0", "6", "12", "18", "24", "30"};
        const int n = sizeof marks / sizeof marks[0];
        for (int k = 0; k < n; ++k) {
            const double y = 4 + (h - 22) * k / (n - 1);
            c.FillRect(w - 5, y, w, y + 1, k == 3 ? Look::kAmber : Rgb(170, 176, 188));
            c.Text(regular, marks[k], 9, 1, y + 4, k == 3 ? Look::kAmber : Rgb(170, 176, 188));
        }
        c.TextInBox(bold, rule.Value("text"), 10, 0, h - 14, w, h, Rgb(200, 206, 218));
    } else if (s == "palette") {
        DrawPalette(c);
    } else if (s == "chip") {
        c.FillRect(0, 0, w, h, Rgb(0, 0, 0));
        c.FillRect(1, 1, w - 1, h - 1, ChipColour(rule.Value("colour", job.file)));
    } else if (s == "background") {
        DrawBackground(c, job.file, rule, regular, bold);
    } else if (s == "strip-section") {
        DrawStripSection(c, job.file, rule, bold);
    } else if (s == "tabs") {
        DrawTabs(c, job, rule, bold);
    } else if (s == "tab-indicator") {
        DrawTabIndicator(c);
    } else if (s == "digit") {
        DrawDigit(c, job.file, rule.Has("dp"), bold);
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
    } else if (s == "slider-track") {
        Draw::SliderTrack(c, rule.Has("lower") ? "lower" : rule.Has("dial") ? "dial" : "upper");
    } else if (s == "puck") {
        Draw::Puck(c, rule.Has("dot") ? "dot" : rule.Has("cross") ? "cross" : "", RuleColour(rule, "", Look::kAmber));
    } else if (s == "surround-pad") {
        Draw::SurroundPad(c, bold);
    } else if (s == "digit-strip") {
        Draw::DigitStrip(c, bold);
    } else if (s == "counter-window") {
        Draw::CounterWindow(c);
    } else if (s == "gauge") {
        Draw::Gauge(c, rule.Has("lit"));
    } else if (s == "unit") {
        Draw::HardwareUnit(c, rule.Value("text", ShortCaption(job.file)), RuleColour(rule, job.file, Rgb(90, 96, 110)),
                           bold);
    } else if (s == "rack-slot") {
        const char* mark = rule.Has("blank") ? "blank" : rule.Has("tape") ? "tape" : rule.Has("numbered") ? "numbered" : "";
        // A numbered run of single pictures counts from the rule's first ID, a numbered set by frame.
        const int frame = rule.Has("numbered") && rule.byId && job.frames <= 1 ? job.id - rule.firstID : job.frame;
        Draw::RackSlot(c, rule.Value("text", TitleCaption(job.file)), mark, frame, bold);
    } else if (s == "sequence") {
        // A frame of an animation: where it stands in its run, and its number.
        c.FillRoundRect(0, 0, w, h, 3, Rgb(35, 38, 46));
        c.FillRect(2, h - 5, 2 + (w - 4) * Level(job), h - 2, Look::kAmber);
        c.TextInBox(bold, std::to_string(job.frame), static_cast<int>(h * 0.5), 0, 0, w, h - 5, Rgb(235, 235, 240));
    } else {
        DrawFallback(c, job, bold);
    }
    return c;
}

}  // namespace ImageGen
