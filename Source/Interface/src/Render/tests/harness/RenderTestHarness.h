// Headless rendering for tests: an offscreen 1024x768 OpenGL compatibility
// context on Mesa through EGL's surfaceless platform (no X server), pixel
// probes in console coordinates, and a PNG of the frame when a test fails.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace RenderTest
{
struct Rgba
{
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Rgba& o) const { return !(*this == o); }
};
std::ostream& operator<<(std::ostream& os, const Rgba& c);

// True when every channel differs by at most `tolerance`.
bool Near(const Rgba& a, const Rgba& b, int tolerance);

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// Creates the process's single GL context on first use and makes it current.
// Returns false (with a reason) when no context can be made.
bool EnsureContext(std::string* why = nullptr);

// The render loop's start-up state: 2-D texturing, smooth shading, depth test
// with LEQUAL, and an orthographic projection with one unit per console pixel,
// origin top left, y down.
void SetupConsoleProjection();

// Clears the frame to the colour (alpha included).
void ClearFrame(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

// Pixel at console position (x, y), origin top left.
Rgba ReadPixel(int x, int y);

// The whole frame, top row first, RGBA.
std::vector<uint8_t> ReadFrame();

// Counts pixels of the rectangle [x0, x1) x [y0, y1) that satisfy `pred`.
template <class Pred>
int CountPixels(int x0, int y0, int x1, int y1, Pred pred)
{
    std::vector<uint8_t> frame = ReadFrame();
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            const uint8_t* p = &frame[(size_t(y) * kScreenWidth + size_t(x)) * 4];
            if (pred(Rgba{p[0], p[1], p[2], p[3]}))
                ++n;
        }
    return n;
}

// Writes the frame as a PNG (alpha forced to 255); true on success.
bool SaveFramePNG(const std::string& path);

// Where failure dumps go: beside the test programs.
std::string OutputDirectory();

// Writes a small RGBA PNG (top row first in `topDownPixels`) for tests.
bool WriteTestPNG(const std::string& path, int width, int height, const std::vector<uint8_t>& topDownPixels);

// A fixture that skips when no GL context can be made, resets the GL state
// before every test and dumps the frame as <Suite>.<Test>.png on failure.
class HeadlessRenderTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};
}  // namespace RenderTest
