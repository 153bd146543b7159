#include "Generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using ImageGen::Canvas;
using ImageGen::ImageJob;
using ImageGen::StyleRule;
using ImageGen::StyleTable;

TEST(ImageStyleTable, RejectsMalformedRulesWithTheirLine)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"id 5 10 10\n", "line 1: expected five fields"},
        {"# fine\nid 9-3 10 10 fallback\n", "line 2: bad ID range"},
        {"id x 10 10 fallback\n", "line 1: bad ID range"},
        {"path * 0 10 fallback\n", "line 1: bad size"},
        {"path * 10 99999 fallback\n", "line 1: bad size"},
        {"path * 10 10 sparkle\n", "line 1: unknown role 'sparkle'"},
        {"glob * 10 10 fallback\n", "line 1: unknown kind 'glob'"},
        {"id 1 10 10 bevel:middle\n", "line 1: role 'bevel' has no option 'middle'"},
        {"id 1 10 10 button:up:size=3\n", "line 1: bad setting 'size=3'"},
        {"id 1 10 10 button:up:text=\n", "line 1: bad setting 'text='"},
        {"id 1 10 10 button:up:glyph=star\n", "line 1: unknown glyph 'star'"},
        {"id 1 10 10 tabs:widths=4,x\n", "line 1: bad widths '4,x'"},
    };
    for (const auto& c : cases) {
        StyleTable table;
        std::string error;
        EXPECT_FALSE(table.LoadText(c.text, error)) << c.text;
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

TEST(ImageStyleTable, FirstMatchingRuleWinsAndCarriesItsOptions)
{
    StyleTable table;
    std::string error;
    ASSERT_TRUE(table.LoadText("id 100-199 10 11 knob:black   # a set\n"
                               "path Images/a/*_buttonup.png 20 21 button:up:text=Skip_all:fn=mute\n"
                               "path Images/large?meters/* 30 31 meter\n"
                               "path * 40 41 fallback\n",
                               error))
        << error;
    EXPECT_EQ(table.Size(), 4u);
    const StyleRule* knob = table.Match(150, "Images/a/OK_buttonup.png");
    EXPECT_EQ(knob->style, "knob");
    EXPECT_TRUE(knob->Has("black"));
    const StyleRule* button = table.Match(200, "Images/a/OK_buttonup.png");
    EXPECT_EQ(button->width, 20);
    EXPECT_TRUE(button->Has("up"));
    EXPECT_EQ(button->Value("text"), "Skip all");  // '_' stands for a blank
    EXPECT_EQ(button->Value("fn"), "mute");
    EXPECT_EQ(button->Value("colour", "none"), "none");
    EXPECT_FALSE(button->IsFallback());
    EXPECT_EQ(table.Match(200, "Images/a/b/OK_buttonup.png")->width, 20);  // '*' crosses folders
    EXPECT_EQ(table.Match(200, "Images/large meters/red001.png")->style, "meter");
    EXPECT_TRUE(table.Match(200, "images/a/OK_buttonup.png")->IsFallback());  // case matters
}

TEST(ImageStyleTable, ProjectTableCoversEveryJob)
{
    StyleTable table;
    std::string error;
    ASSERT_TRUE(table.LoadFile(PELTOSET_IMAGE_STYLES, error)) << error;
    const auto jobs = ImageGen::CollectJobs();
    std::set<std::string> files;
    for (const auto& job : jobs) {
        ASSERT_NE(table.Match(job.id, job.file), nullptr) << job.file;
        EXPECT_TRUE(files.insert(job.file).second) << "drawn twice: " << job.file;
    }
}

TEST(ImageJobs, SetFramesCarryTheirPosition)
{
    const auto jobs = ImageGen::CollectJobs();
    auto find = [&](const std::string& file) -> const ImageJob* {
        for (const auto& j : jobs) {
            if (j.file == file) return &j;
        }
        return nullptr;
    };
    // Key frames of the stepped pointer name files of the full set: drawn once, as set frames.
    const ImageJob* key = find("Images/blackpointer/pointer0027.png");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->frame, 27);
    EXPECT_EQ(key->frames, 270);
    const ImageJob* peak = find("Images/effects/units/SA22/LED/Blue/pk/Blue_LED_Peak_0017.png");
    ASSERT_NE(peak, nullptr);
    EXPECT_EQ(peak->frame, 17);
    EXPECT_EQ(peak->frames, 18);
    EXPECT_NE(find("VX4Images/LNZ/LNZSplash/LnZSplash_Right.png"), nullptr);
    EXPECT_NE(find("FailSafeImage/cursor.png"), nullptr);
}

class Drawing : public ::testing::Test {
protected:
    ImageGen::FontFace regular{PELTOSET_VERA_DIR "/Vera.ttf"};
    ImageGen::FontFace bold{PELTOSET_VERA_DIR "/VeraBd.ttf"};

    Canvas Draw(const char* style, int w, int h, int frame = 0, int frames = 0, const char* file = "Images/x.png")
    {
        StyleTable table;
        std::string error;
        EXPECT_TRUE(table.LoadText("path * " + std::to_string(w) + " " + std::to_string(h) + " " + style, error))
            << error;
        return ImageGen::DrawImage(ImageJob{file, 1, frame, frames}, *table.Match(1, file), regular, bold);
    }

    static int Brightness(ImageGen::Colour c) { return c.r + c.g + c.b; }
};

TEST_F(Drawing, KnobPointerFollowsTheFrameAngle)
{
    ASSERT_TRUE(bold.Valid());
    // Frame 0 points to the lower left (-135 degrees), the middle frame straight up, the last
    // frame to the lower right.
    const struct {
        int frame;
        double degrees;
    } cases[] = {{0, -135}, {134, 0.0}, {269, 135}};
    for (const auto& c : cases) {
        const Canvas knob = Draw("knob", 64, 64, c.frame, 270, "Images/whitepointer/pointer.png");
        EXPECT_EQ(knob.Width(), 64);
        const double a = (-135.0 + 270.0 * c.frame / 269.0) * 3.14159265 / 180.0;
        const double oa = a + 3.14159265;  // the opposite direction
        const auto at = [&](double angle) {
            return knob.Get(static_cast<int>(32 + std::sin(angle) * 14), static_cast<int>(32 - std::cos(angle) * 14));
        };
        EXPECT_GT(Brightness(at(a)), 600) << c.frame;
        EXPECT_LT(Brightness(at(oa)), 500) << c.frame;
    }
}

TEST_F(Drawing, MeterLightsUpToItsLevel)
{
    const Canvas empty = Draw("meter", 10, 100, 0, 11);
    const Canvas half = Draw("meter", 10, 100, 5, 11);
    const Canvas full = Draw("meter", 10, 100, 10, 11);
    const auto lit = [&](const Canvas& c, int y) { return Brightness(c.Get(5, y)) > 200; };
    EXPECT_FALSE(lit(empty, 95));
    EXPECT_TRUE(lit(half, 95));
    EXPECT_FALSE(lit(half, 10));
    EXPECT_TRUE(lit(full, 5) || lit(full, 8));
    // Horizontal when wider than high.
    const Canvas wide = Draw("meter", 100, 10, 10, 11);
    EXPECT_TRUE(Brightness(wide.Get(5, 5)) > 200);
}

TEST_F(Drawing, ButtonStatesDifferAndCarryTheirCaption)
{
    const Canvas up = Draw("button:up", 64, 24, 0, 0, "Images/general/buttons/OK_buttonup.png");
    const Canvas down = Draw("button:down", 64, 24, 0, 0, "Images/general/buttons/OK_buttondown.png");
    EXPECT_GT(down.Get(4, 12).r, 200);  // lit
    EXPECT_LT(up.Get(4, 12).r, 150);
    // The caption leaves light pixels in the middle of the off button.
    int light = 0;
    for (int x = 20; x < 44; ++x) {
        for (int y = 6; y < 18; ++y) {
            light += Brightness(up.Get(x, y)) > 600 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 10);
    EXPECT_EQ(ImageGen::CaptionFromFile("Images/general/buttons/Small_Cancel_buttondown.png"), "Small Cancel");
    EXPECT_EQ(ImageGen::CaptionFromFile("Images/general/ChannelLoadButtonUp.png"), "ChannelLoad");
    EXPECT_EQ(ImageGen::CaptionFromFile("Images/general/buttons/nav_1-8_buttonup.png"), "nav 1-8");
    EXPECT_EQ(ImageGen::CaptionFromFile("Images/inputchannels/detailarea3/SendTitle-Mtx.png"), "SendTitle Mtx");
    EXPECT_EQ(ImageGen::CaptionFromFile("Images/CommonToBothViews/resetZoomUpstate.png"), "resetZoom");
}

TEST_F(Drawing, FailSafeAndCursorAreRealPictures)
{
    const Canvas failsafe = Draw("failsafe", 32, 32);
    EXPECT_EQ(failsafe.Get(1, 1).a, 255);
    const Canvas cursor = Draw("cursor", 32, 32);
    EXPECT_EQ(cursor.Get(30, 2).a, 0);                  // transparent around the arrow
    EXPECT_GT(Brightness(cursor.Get(5, 12)), 600);      // white inside it
    EXPECT_EQ(cursor.Get(1, 1).a, 255);                 // its tip
}

}  // namespace
