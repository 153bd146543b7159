// The role and size of the pictures that the program draws by their IDs: every ID that a drawing
// operation, control, dialog or page names has a rule of its own, sized for where it is drawn, and
// its picture shows what it is (lit when pressed, in the colour of its name, without a caption where
// a control draws one).

#include "NamedImages.h"
#include "ProjectImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using ImageGen::Canvas;
using ImageGen::StyleRule;
using imagetest::ProjectImages;

TEST_F(ProjectImages, EveryIdTheProgramNamesIsRegisteredWithARoleOfItsOwn)
{
    std::vector<ImageGen::NamedImage> named;
    std::string error;
    ASSERT_TRUE(ImageGen::LoadNamedImages(PELTOSET_NAMED_IMAGES, named, error)) << error;
    ASSERT_GT(named.size(), 4000u);
    std::vector<std::string> failures;
    for (const auto& n : named) {
        const StyleRule* rule = RuleOf(n.id);
        if (!rule) {
            failures.push_back(n.user + " " + std::to_string(n.id) + ": not registered");
        } else if (rule->IsFallback()) {
            failures.push_back(n.user + " " + std::to_string(n.id) + ": " + FileOf(n.id) +
                               " falls to the fallback tile");
        }
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " named IDs without a role, first: " << failures.front();
}

// Image IDs written as numbers in the program's own calls that take an image ID: the resource
// pool's and the windows' image look-ups, the pointer sets of knobs, the images of buttons, the
// glow images, the bar images.
std::vector<std::pair<std::string, int>> IdsWrittenInTheCode()
{
    const struct {
        const char* marker;  // a cheap test before the pattern runs
        std::regex pattern;  // each group is an argument that holds image IDs
    } calls[] = {
        {"ImageFromID", std::regex(R"(ImageFromID\(\s*(\d+)\s*\))")},
        {"ImageBounds", std::regex(R"(ImageBounds\(\s*(\d+)\s*\))")},
        {"WndImage", std::regex(R"(WndImage\(\s*(\d+)\s*\))")},
        {"GetPointerWidth", std::regex(R"(GetPointerWidth\(\s*(\d+)\s*\))")},
        {"BackGround", std::regex(R"(BackGround\(\s*\w+\s*,\s*(\d+)\s*\))")},
        {"SetPointerImageBase", std::regex(R"(SetPointerImageBase\(([^)]*)\))")},
        {"LoadButtonImages", std::regex(R"(LoadButtonImages\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\))")},
        {"AddButtonWithImages",
         std::regex(R"(AddButtonWithImages\w*\([^,;]+,[^,;]+,[^,;]+,\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+))")},
        // The glow draws the first of its two images; the second argument is not read.
        {"AlphaBleedButtonColourCentre",
         std::regex(R"(AlphaBleedButtonColourCentre\([^;]*?,\s*(\d+)\s*,\s*\w+\s*,\s*\w+\s*\)\s*;)")},
        {"m_nBarImageID", std::regex(R"(m_nBarImageID\s*=\s*(\d+))")},
    };
    std::vector<std::pair<std::string, int>> found;
    const std::regex number(R"((^|[^\w-])(\d+))");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PELTOSET_SOURCE_DIR "/Source")) {
        const std::string path = entry.path().string();
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h") || path.find("/tests/") != std::string::npos) {
            continue;
        }
        std::ifstream in(path);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const auto& call : calls) {
            if (text.find(call.marker) == std::string::npos) {
                continue;
            }
            for (std::sregex_iterator m(text.begin(), text.end(), call.pattern), end; m != end; ++m) {
                for (std::size_t g = 1; g < m->size(); ++g) {
                    const std::string argument = (*m)[g].str();
                    for (std::sregex_iterator n(argument.begin(), argument.end(), number); n != end; ++n) {
                        found.emplace_back(path.substr(path.find("/Source/") + 1), std::stoi((*n)[2].str()));
                    }
                }
            }
        }
    }
    return found;
}

TEST(NamedImageList, HoldsEveryIdTheCodeWritesAsANumber)
{
    std::vector<ImageGen::NamedImage> named;
    std::string error;
    ASSERT_TRUE(ImageGen::LoadNamedImages(PELTOSET_NAMED_IMAGES, named, error)) << error;
    std::set<int> listed;
    for (const auto& n : named) {
        listed.insert(n.id);
    }
    const auto written = IdsWrittenInTheCode();
    // The scan finds the frame pieces, the scroll bar's images, the pointer sets and the glows.
    std::set<int> seen;
    for (const auto& [file, id] : written) {
        seen.insert(id);
        EXPECT_TRUE(listed.count(id)) << file << " draws image " << id << ", which NamedImages.txt does not list";
    }
    for (int id : {4, 11, 131, 142, 7649, 8191, 6037, 7256}) {
        EXPECT_TRUE(seen.count(id)) << id;
    }
}

TEST(NamedImageList, RejectsMalformedLinesWithTheirNumber)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"Menu\n", "line 1: Menu names no ID"},
        {"# a comment\nMenu 4-x\n", "line 2: bad ID range '4-x'"},
        {"Menu 11-4\n", "line 1: bad ID range '11-4'"},
        {"Menu four\n", "line 1: bad ID 'four'"},
    };
    for (const auto& c : cases) {
        std::vector<ImageGen::NamedImage> out;
        std::string error;
        EXPECT_FALSE(ImageGen::ParseNamedImages(c.text, out, error)) << c.text;
        EXPECT_EQ(error, c.message);
    }
    std::vector<ImageGen::NamedImage> out;
    std::string error;
    ASSERT_TRUE(ImageGen::ParseNamedImages("Menu 4-6 6492  # arrows\n", out, error)) << error;
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[3].user, "Menu");
    EXPECT_EQ(out[3].id, 6492);
}

TEST_F(ProjectImages, RolesAndSizesFitWhereTheyAreDrawn)
{
    // Sizes of 0 mean "at least the screen": tiled and cut pieces are larger than anything they are
    // cut for, since an edge is drawn only for a rectangle shorter than the piece.
    const struct {
        int id;
        const char* role;
        const char* option;
        int width, height;
    } table[] = {
        {5950, "bevel", "tl", 6, 6},          {5947, "bevel", "br", 6, 6},
        {5951, "bevel", "top", 0, 6},         {5952, "bevel", "left", 6, 0},
        {5963, "bevel", "fill", 0, 0},        {5958, "bevel", "down", 6, 6},
        {5964, "bevel", "down", 0, 0},        {4, "frame", "br", 6, 6},
        {7, "frame", "tl", 6, 6},             {8, "frame", "top", 0, 6},
        {9, "frame", "left", 6, 0},           {10, "frame", "bottom", 0, 6},
        {11, "frame", "right", 6, 0},         {131, "arrow", "up", 20, 20},
        {132, "arrow", "pressed", 20, 20},    {136, "arrow", "pressed", 20, 20},
        {138, "arrow", "pressed", 20, 20},    {142, "arrow", "pressed", 20, 20},
        {139, "thumb", "h", 36, 20},          {140, "thumb", "pressed", 36, 20},
        {133, "thumb", "v", 20, 36},          {5967, "spinner", "pressed", 18, 12},
        {159, "pan-pointer", "", 3, 8},       {153, "pan", "", 64, 10},
        {160, "filler", "", 64, 10},          {2185, "bar", "", 100, 12},
        {7256, "bar", "", 100, 11},           {7920, "knob", "mini", 18, 18},
        {8191, "knob", "ring", 44, 44},       {1062, "meter", "lit", 8, 80},
        {6101, "button", "up", 56, 24},       {6106, "button", "down", 56, 24},
        {33, "button", "nocaption", 48, 24},  {36, "button", "nocaption", 48, 24},
        {1515, "checkbox", "on", 16, 16},     {1530, "checkbox", "mini", 12, 12},
        {6492, "icon", "arrow", 30, 17},      {934, "palette", "", 87, 87},
        {6037, "glow", "", 72, 40},           {6038, "glow", "", 24, 24},
        {50, "reticle", "tl", 10, 10},        {11800, "led", "", 14, 14},
        {1617, "background", "dialog", 390, 140}, {6607, "tabs", "", 484, 30},
        {3321, "puck", "dot", 24, 24},        {3328, "puck", "cross", 22, 22},
        {6945, "puck", "cross", 18, 18},      {3323, "slider-track", "lower", 298, 108},
        {3325, "slider-track", "upper", 320, 140}, {3327, "slider-track", "dial", 198, 198},
        {6564, "surround-pad", "", 172, 172}, {4380, "digit-strip", "", 19, 160},
        {4381, "counter-window", "", 38, 8},  {1688, "gauge", "lit", 196, 18},
        {1450, "gauge", "", 338, 25},         {6522, "unit", "", 96, 30},
        {1694, "rack-slot", "blank", 360, 68}, {3280, "rack-slot", "tape", 360, 68},
        {5837, "rack-slot", "", 360, 68},     {928, "button", "up", 20, 17},
    };
    for (const auto& t : table) {
        const StyleRule* rule = RuleOf(t.id);
        ASSERT_NE(rule, nullptr) << t.id;
        EXPECT_EQ(rule->style, t.role) << t.id;
        if (*t.option) {
            EXPECT_TRUE(rule->Has(t.option)) << t.id << " lacks " << t.option;
        }
        if (t.width > 0) {
            EXPECT_EQ(rule->width, t.width) << t.id;
        } else {
            EXPECT_GE(rule->width, 1024) << t.id;
        }
        if (t.height > 0) {
            EXPECT_EQ(rule->height, t.height) << t.id;
        } else {
            EXPECT_GE(rule->height, 768) << t.id;
        }
    }
}

TEST_F(ProjectImages, SliderTracksLieWhereTheSlidersMoveTheirHandles)
{
    // The handle's place for a value v, as the circular slider computes it on a track picture of
    // w x h: the balance track (3323), the output track (3324) and the loudness dial (3327, whose
    // handle 3326 is 24 pixels wide). The groove is opaque there; the ground away from it is clear.
    const auto handle = [](int id, int w, int h, double v) {
        if (id == 3323) {
            const double r = w * 0.5 + 6, a = -2.18 * v - 0.48;
            return std::pair{w / 2 - r * std::cos(a), h - 169 - r * std::sin(a)};
        }
        if (id == 3324) {
            const double r = w * 0.5 - 4, a = -2.5307 * v - 0.3;
            return std::pair{w / 2 - 1 - r * std::cos(a), 169 + r * std::sin(a)};
        }
        const double r = w * 0.5 - 12 - 7, a = 4.2 * v + 2.6;
        return std::pair{w / 2 + r * std::cos(a), h / 2 + r * std::sin(a)};
    };
    ASSERT_EQ(RuleOf(3326)->width, 24);
    for (int id : {3323, 3324, 3327}) {
        const Canvas track = Picture(id);
        for (double v : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            const auto [x, y] = handle(id, track.Width(), track.Height(), v);
            ASSERT_TRUE(x >= 0 && y >= 0 && x < track.Width() && y < track.Height()) << id << " at " << v;
            EXPECT_EQ(track.Get(static_cast<int>(x), static_cast<int>(y)).a, 255) << id << " at " << v;
        }
    }
    EXPECT_EQ(Picture(3323).Get(149, 2).a, 0);
    EXPECT_EQ(Picture(3324).Get(160, 130).a, 0);
}

TEST_F(ProjectImages, CounterStripsStackTheTenDigitsUnderAClearWindow)
{
    // Each tenth of the strip is one digit, 0 at the top; neighbours differ, and "8" has more ink
    // than "1".
    for (int id : {4380, 4382}) {
        const Canvas strip = Picture(id);
        const int cell = strip.Height() / 10;
        const auto ink = [&](int digit) {
            std::vector<int> light;
            for (int y = digit * cell; y < (digit + 1) * cell; ++y) {
                for (int x = 0; x < strip.Width(); ++x) {
                    light.push_back(Brightness(strip.Get(x, y)) > 450 ? 1 : 0);
                }
            }
            return light;
        };
        for (int d = 0; d < 9; ++d) {
            EXPECT_NE(ink(d), ink(d + 1)) << id << " digits " << d << " and " << d + 1;
        }
        const auto count = [](const std::vector<int>& v) { return std::count(v.begin(), v.end(), 1); };
        EXPECT_GT(count(ink(8)), count(ink(1))) << id;
    }
    // The window over four cells as wide as the page's strip: clear glass in each cell's lower half,
    // an opaque divider between cells.
    const Canvas window = Picture(4379);
    const int cell = RuleOf(4380)->width;
    for (int k = 0; k < 4; ++k) {
        EXPECT_LT(window.Get(window.Width() - cell * k - cell / 2, window.Height() * 3 / 4).a, 60) << k;
    }
    EXPECT_EQ(window.Get(window.Width() - cell, window.Height() / 2).a, 255);
}

TEST_F(ProjectImages, PucksAndRackSlotsShowWhatTheyAre)
{
    // Handles and pucks are added to the screen as light: clear corners, a bright ring.
    for (int id : {3321, 3326, 3328, 6945}) {
        const Canvas puck = Picture(id);
        EXPECT_EQ(puck.Get(0, 0).a, 0) << id;
        int brightest = 0;
        for (int y = 0; y < puck.Height(); ++y) {
            for (int x = 0; x < puck.Width(); ++x) {
                brightest = std::max(brightest, puck.Get(x, y).a > 150 ? Brightness(puck.Get(x, y)) : 0);
            }
        }
        EXPECT_GT(brightest, 600) << id;
    }
    // The tape machine turns from frame to frame, each automixer slot names its own number, and the
    // empty slot is darker than a filled one.
    const auto differ = [&](int a, int b) { return Picture(a).Pixels() != Picture(b).Pixels(); };
    EXPECT_TRUE(differ(3266, 3267));
    EXPECT_TRUE(differ(5326, 5327));
    EXPECT_LT(Brightness(Picture(1694).Get(30, 34)), Brightness(Picture(1744).Get(30, 34)));
}

TEST_F(ProjectImages, PressedArrowsAndThumbsAreLitAndIdleOnesAreNot)
{
    ASSERT_TRUE(bold.Valid());
    const auto amber = [](ImageGen::Colour c) { return c.r > 200 && c.r > c.b + 80 && c.g > 100; };
    // Idle and pressed pairs: vertical up, down and thumb; horizontal right, thumb and left.
    for (const auto& [idle, pressed] : {std::pair{131, 132}, {135, 136}, {133, 134}, {137, 138}, {139, 140},
                                        {141, 142}, {5965, 5967}}) {
        const Canvas a = Picture(idle), b = Picture(pressed);
        EXPECT_FALSE(amber(a.Get(3, 3))) << idle;
        EXPECT_TRUE(amber(b.Get(3, 3))) << pressed;
    }
    // The arrow points where it scrolls: the glyph is wider at its base than at its tip.
    const Canvas up = Picture(131);
    int top = 0, bottom = 0;
    for (int x = 0; x < 20; ++x) {
        top += Brightness(up.Get(x, 7)) > 600 ? 1 : 0;
        bottom += Brightness(up.Get(x, 12)) > 600 ? 1 : 0;
    }
    EXPECT_LT(top, bottom);
}

TEST_F(ProjectImages, LedsTakeTheColourOfTheirNameOrFolder)
{
    const struct {
        int id;
        char channel;  // 'r', 'g', 'b' or 'y' for red and green together; '-' when dark
    } table[] = {
        {11805, 'b'}, {11824, 'r'}, {11843, 'b'}, {11862, 'r'}, {11881, 'b'}, {1727, 'g'}, {1731, 'r'},
        {1733, 'y'},  {7349, 'g'},  {7350, 'r'},  {2794, 'b'},  {1726, '-'}, {11788, '-'}, {2898, '-'},
    };
    for (const auto& t : table) {
        const Canvas led = Picture(t.id);
        const ImageGen::Colour c = led.Get(led.Width() / 2 + 1, led.Height() / 2 + 1);
        switch (t.channel) {
        case 'r': EXPECT_TRUE(c.r > 150 && c.r > c.g + 80 && c.r > c.b + 80) << t.id; break;
        case 'g': EXPECT_TRUE(c.g > 150 && c.g > c.r + 80 && c.g > c.b + 60) << t.id; break;
        case 'b': EXPECT_TRUE(c.b > 150 && c.b > c.r + 80) << t.id; break;
        case 'y': EXPECT_TRUE(c.r > 150 && c.g > 150 && c.b < 100) << t.id; break;
        default: EXPECT_LT(Brightness(c), 200) << t.id; break;
        }
    }
}

TEST_F(ProjectImages, ControlsThatDrawCaptionsGetPicturesWithout)
{
    // Light text pixels in the middle of the face: the channel buttons carry none (their layouts
    // caption them), the dialog buttons carry theirs.
    const auto lettering = [&](int id) {
        const Canvas c = Picture(id);
        int light = 0;
        for (int y = c.Height() / 4; y < c.Height() * 3 / 4; ++y) {
            for (int x = c.Width() / 4; x < c.Width() * 3 / 4; ++x) {
                light += Brightness(c.Get(x, y)) > 600 ? 1 : 0;
            }
        }
        return light;
    };
    for (int id = 33; id <= 40; ++id) {
        EXPECT_EQ(lettering(id), 0) << id;
    }
    EXPECT_GT(lettering(6101), 10);
    EXPECT_GT(lettering(6105), 10);
}

TEST_F(ProjectImages, BevelPiecesJoin)
{
    // The raised bevel: outline outside, a light top and left, a dark bottom and right, and the
    // panel colour inside, the same in the corner pieces, the edges and the fill.
    const Canvas tl = Picture(5950), top = Picture(5951), left = Picture(5952), fill = Picture(5963);
    const Canvas br = Picture(5947), bottom = Picture(5953);
    const ImageGen::Colour panel = fill.Get(500, 400);
    EXPECT_EQ(panel.a, 255);
    for (const auto& [c, x, y] : {std::tuple{&top, 40, 5}, {&left, 5, 300}, {&tl, 5, 5}, {&br, 0, 0}}) {
        const ImageGen::Colour p = c->Get(x, y);
        EXPECT_TRUE(p.r == panel.r && p.g == panel.g && p.b == panel.b) << x << "," << y;
    }
    EXPECT_GT(Brightness(top.Get(40, 1)), Brightness(panel) + 60);     // lit top
    EXPECT_LT(Brightness(bottom.Get(40, 4)), Brightness(panel) - 60);  // shaded bottom
    EXPECT_LT(Brightness(top.Get(40, 0)), 100);                        // outline
    EXPECT_EQ(tl.Get(0, 0).a, 0);                                      // rounded outside the corner
    // Along an edge the piece does not change, so any length cut from it looks the same.
    for (int x = 0; x < top.Width(); x += 97) {
        for (int y = 0; y < top.Height(); ++y) {
            EXPECT_EQ(Brightness(top.Get(x, y)), Brightness(top.Get(0, y))) << x;
        }
    }
}

}  // namespace
