#pragma once
// A small RGBA drawing surface for the build-time image tools: filled shapes with smooth edges,
// thick lines, gradients and text in a TrueType face. Pixels are 8-bit RGBA, top row first.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ImageGen {

struct Colour {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

Colour Rgb(int r, int g, int b, int a = 255);
Colour Mix(Colour a, Colour b, double t);

class FontFace;

class Canvas {
public:
    Canvas(int width, int height, Colour fill = Colour{0, 0, 0, 0});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<uint8_t>& Pixels() const { return m_pixels; }
    Colour Get(int x, int y) const;
    // Writes the pixel as it is, without blending.
    void Set(int x, int y, Colour c);

    // Blends `c` over the pixel with the given coverage 0..1.
    void Blend(int x, int y, Colour c, double coverage = 1.0);
    void FillRect(double x0, double y0, double x1, double y1, Colour c);
    void FillRoundRect(double x0, double y0, double x1, double y1, double radius, Colour c);
    void StrokeRect(double x0, double y0, double x1, double y1, double thickness, Colour c);
    void VerticalGradient(double x0, double y0, double x1, double y1, Colour top, Colour bottom);
    void HorizontalGradient(double x0, double y0, double x1, double y1, Colour left, Colour right);
    // A closed polygon of (x, y) corners, edges smoothed by sampling each pixel 4 x 4 times.
    void FillPolygon(const std::vector<std::pair<double, double>>& corners, Colour c);
    void FillCircle(double cx, double cy, double radius, Colour c);
    void StrokeCircle(double cx, double cy, double radius, double thickness, Colour c);
    void Line(double x0, double y0, double x1, double y1, double thickness, Colour c);
    // Copies `src` scaled into the rectangle (box filter when shrinking).
    void Draw(const Canvas& src, int x, int y, int w, int h);

    // Text whose left edge is at x and whose baseline is at y; returns the advance in pixels.
    int Text(FontFace& face, const std::string& text, int pixelSize, double x, double y, Colour c);
    // Centres the text in the rectangle, shrinking the size (not below 6 px) until it fits.
    void TextInBox(FontFace& face, const std::string& text, int maxPixelSize, double x0, double y0,
                   double x1, double y1, Colour c);

private:
    int m_width;
    int m_height;
    std::vector<uint8_t> m_pixels;
};

// One TrueType face loaded with FreeType.
class FontFace {
public:
    explicit FontFace(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool Valid() const;
    int Measure(const std::string& text, int pixelSize);

private:
    friend class Canvas;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// PNG files through libpng. Writing makes the folders of the path.
bool WritePng(const std::string& path, const Canvas& canvas);
bool ReadPng(const std::string& path, Canvas& out);

}  // namespace ImageGen
