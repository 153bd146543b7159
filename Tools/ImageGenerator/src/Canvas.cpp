#include "Canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

namespace ImageGen {

Colour Rgb(int r, int g, int b, int a)
{
    auto clamp = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
    return Colour{clamp(r), clamp(g), clamp(b), clamp(a)};
}

Colour Mix(Colour a, Colour b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return Rgb(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a));
}

Canvas::Canvas(int width, int height, Colour fill)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4)
{
    for (std::size_t i = 0; i < m_pixels.size(); i += 4) {
        m_pixels[i] = fill.r;
        m_pixels[i + 1] = fill.g;
        m_pixels[i + 2] = fill.b;
        m_pixels[i + 3] = fill.a;
    }
}

Colour Canvas::Get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return Colour{0, 0, 0, 0};
    }
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4;
    return Colour{m_pixels[i], m_pixels[i + 1], m_pixels[i + 2], m_pixels[i + 3]};
}

void Canvas::Set(int x, int y, Colour c)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return;
    }
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4;
    m_pixels[i] = c.r;
    m_pixels[i + 1] = c.g;
    m_pixels[i + 2] = c.b;
    m_pixels[i + 3] = c.a;
}

void Canvas::Blend(int x, int y, Colour c, double coverage)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || coverage <= 0.0) {
        return;
    }
    if (c.a == 255 && coverage >= 1.0) {
        Set(x, y, c);
        return;
    }
    const double sa = (c.a / 255.0) * std::min(coverage, 1.0);
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4;
    const double da = m_pixels[i + 3] / 255.0;
    const double oa = sa + da * (1.0 - sa);
    if (oa <= 0.0) {
        return;
    }
    const uint8_t src[3] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; ++k) {
        const double v = (src[k] * sa + m_pixels[i + k] * da * (1.0 - sa)) / oa;
        m_pixels[i + k] = static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    }
    m_pixels[i + 3] = static_cast<uint8_t>(std::clamp(std::lround(oa * 255.0), 0L, 255L));
}

namespace {

// Coverage of a pixel by a shape given the signed distance of its centre (negative inside).
double Coverage(double distance)
{
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

}  // namespace

void Canvas::FillRect(double x0, double y0, double x1, double y1, Colour c)
{
    FillRoundRect(x0, y0, x1, y1, 0.0, c);
}

void Canvas::FillRoundRect(double x0, double y0, double x1, double y1, double radius, Colour c)
{
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    radius = std::clamp(radius, 0.0, std::min(x1 - x0, y1 - y0) / 2.0);
    const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
    const double hx = (x1 - x0) / 2.0 - radius, hy = (y1 - y0) / 2.0 - radius;
    for (int y = std::max(0, static_cast<int>(std::floor(y0))); y < std::min(m_height, static_cast<int>(std::ceil(y1))); ++y) {
        for (int x = std::max(0, static_cast<int>(std::floor(x0))); x < std::min(m_width, static_cast<int>(std::ceil(x1))); ++x) {
            const double px = std::abs(x + 0.5 - cx) - hx, py = std::abs(y + 0.5 - cy) - hy;
            const double outside = std::hypot(std::max(px, 0.0), std::max(py, 0.0));
            const double inside = std::min(std::max(px, py), 0.0);
            Blend(x, y, c, Coverage(outside + inside - radius));
        }
    }
}

void Canvas::StrokeRect(double x0, double y0, double x1, double y1, double t, Colour c)
{
    FillRect(x0, y0, x1, y0 + t, c);
    FillRect(x0, y1 - t, x1, y1, c);
    FillRect(x0, y0 + t, x0 + t, y1 - t, c);
    FillRect(x1 - t, y0 + t, x1, y1 - t, c);
}

void Canvas::VerticalGradient(double x0, double y0, double x1, double y1, Colour top, Colour bottom)
{
    const double h = std::max(y1 - y0, 1.0);
    for (int y = std::max(0, static_cast<int>(std::floor(y0))); y < std::min(m_height, static_cast<int>(std::ceil(y1))); ++y) {
        FillRect(x0, std::max<double>(y, y0), x1, std::min<double>(y + 1, y1), Mix(top, bottom, (y + 0.5 - y0) / h));
    }
}

void Canvas::HorizontalGradient(double x0, double y0, double x1, double y1, Colour left, Colour right)
{
    const double w = std::max(x1 - x0, 1.0);
    for (int x = std::max(0, static_cast<int>(std::floor(x0))); x < std::min(m_width, static_cast<int>(std::ceil(x1))); ++x) {
        FillRect(std::max<double>(x, x0), y0, std::min<double>(x + 1, x1), y1, Mix(left, right, (x + 0.5 - x0) / w));
    }
}

void Canvas::FillPolygon(const std::vector<std::pair<double, double>>& corners, Colour c)
{
    if (corners.size() < 3) {
        return;
    }
    double minX = corners[0].first, maxX = minX, minY = corners[0].second, maxY = minY;
    for (const auto& [x, y] : corners) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const auto inside = [&](double px, double py) {
        bool in = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const auto& [xi, yi] = corners[i];
            const auto& [xj, yj] = corners[j];
            if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) {
                in = !in;
            }
        }
        return in;
    };
    for (int y = std::max(0, static_cast<int>(std::floor(minY))); y < std::min(m_height, static_cast<int>(std::ceil(maxY))); ++y) {
        for (int x = std::max(0, static_cast<int>(std::floor(minX))); x < std::min(m_width, static_cast<int>(std::ceil(maxX))); ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    hits += inside(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0) ? 1 : 0;
                }
            }
            Blend(x, y, c, hits / 16.0);
        }
    }
}

void Canvas::FillCircle(double cx, double cy, double r, Colour c)
{
    for (int y = std::max(0, static_cast<int>(std::floor(cy - r - 1))); y < std::min(m_height, static_cast<int>(std::ceil(cy + r + 1))); ++y) {
        for (int x = std::max(0, static_cast<int>(std::floor(cx - r - 1))); x < std::min(m_width, static_cast<int>(std::ceil(cx + r + 1))); ++x) {
            Blend(x, y, c, Coverage(std::hypot(x + 0.5 - cx, y + 0.5 - cy) - r));
        }
    }
}

void Canvas::StrokeCircle(double cx, double cy, double r, double t, Colour c)
{
    for (int y = std::max(0, static_cast<int>(std::floor(cy - r - t))); y < std::min(m_height, static_cast<int>(std::ceil(cy + r + t))); ++y) {
        for (int x = std::max(0, static_cast<int>(std::floor(cx - r - t))); x < std::min(m_width, static_cast<int>(std::ceil(cx + r + t))); ++x) {
            Blend(x, y, c, Coverage(std::abs(std::hypot(x + 0.5 - cx, y + 0.5 - cy) - r) - t / 2.0));
        }
    }
}

void Canvas::Line(double x0, double y0, double x1, double y1, double t, Colour c)
{
    const double dx = x1 - x0, dy = y1 - y0;
    const double len2 = dx * dx + dy * dy;
    const double pad = t + 1.0;
    for (int y = std::max(0, static_cast<int>(std::floor(std::min(y0, y1) - pad))); y < std::min(m_height, static_cast<int>(std::ceil(std::max(y0, y1) + pad))); ++y) {
        for (int x = std::max(0, static_cast<int>(std::floor(std::min(x0, x1) - pad))); x < std::min(m_width, static_cast<int>(std::ceil(std::max(x0, x1) + pad))); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            double u = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0.0;
            u = std::clamp(u, 0.0, 1.0);
            const double d = std::hypot(px - (x0 + u * dx), py - (y0 + u * dy));
            Blend(x, y, c, Coverage(d - t / 2.0));
        }
    }
}

void Canvas::Draw(const Canvas& src, int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) {
        return;
    }
    const double sx = static_cast<double>(src.Width()) / w, sy = static_cast<double>(src.Height()) / h;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const int ax = static_cast<int>(i * sx), ay = static_cast<int>(j * sy);
            const int bx = std::max(ax + 1, static_cast<int>((i + 1) * sx));
            const int by = std::max(ay + 1, static_cast<int>((j + 1) * sy));
            double r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int yy = ay; yy < by && yy < src.Height(); ++yy) {
                for (int xx = ax; xx < bx && xx < src.Width(); ++xx) {
                    const Colour c = src.Get(xx, yy);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                    ++n;
                }
            }
            if (n == 0 || a <= 0) {
                continue;
            }
            const Colour avg = Rgb(static_cast<int>(r / a), static_cast<int>(g / a), static_cast<int>(b / a),
                                   static_cast<int>(a / n));
            Blend(x + i, y + j, avg);
        }
    }
}

struct FontFace::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // Rendered glyphs by pixel size and character: labels repeat the same few letters thousands
    // of times, and running the font's hinting for each is most of the cost of drawing them.
    struct Glyph {
        int left = 0, top = 0, width = 0, rows = 0;
        double advance = 0;
        std::vector<uint8_t> coverage;
    };
    std::map<std::pair<int, unsigned char>, Glyph> glyphs;

    const Glyph* Get(int pixelSize, unsigned char ch)
    {
        const auto key = std::make_pair(pixelSize, ch);
        const auto it = glyphs.find(key);
        if (it != glyphs.end()) {
            return &it->second;
        }
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        if (FT_Load_Char(face, ch, FT_LOAD_RENDER) != 0) {
            return nullptr;
        }
        const FT_GlyphSlot g = face->glyph;
        Glyph out;
        out.left = g->bitmap_left;
        out.top = g->bitmap_top;
        out.width = static_cast<int>(g->bitmap.width);
        out.rows = static_cast<int>(g->bitmap.rows);
        out.advance = g->advance.x / 64.0;
        out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.rows));
        for (int row = 0; row < out.rows; ++row) {
            for (int col = 0; col < out.width; ++col) {
                out.coverage[static_cast<std::size_t>(row * out.width + col)] =
                    g->bitmap.buffer[row * g->bitmap.pitch + col];
            }
        }
        return &glyphs.emplace(key, std::move(out)).first->second;
    }
};

FontFace::FontFace(const std::string& path) : m_impl(std::make_unique<Impl>())
{
    if (FT_Init_FreeType(&m_impl->library) != 0) {
        m_impl->library = nullptr;
        return;
    }
    if (FT_New_Face(m_impl->library, path.c_str(), 0, &m_impl->face) != 0) {
        m_impl->face = nullptr;
    }
}

FontFace::~FontFace()
{
    if (m_impl->face) {
        FT_Done_Face(m_impl->face);
    }
    if (m_impl->library) {
        FT_Done_FreeType(m_impl->library);
    }
}

bool FontFace::Valid() const
{
    return m_impl->face != nullptr;
}

int FontFace::Measure(const std::string& text, int pixelSize)
{
    if (!Valid()) {
        return static_cast<int>(text.size()) * pixelSize / 2;
    }
    double advance = 0;
    for (unsigned char ch : text) {
        if (const auto* glyph = m_impl->Get(pixelSize, ch)) {
            advance += glyph->advance;
        }
    }
    return static_cast<int>(advance);
}

int Canvas::Text(FontFace& face, const std::string& text, int pixelSize, double x, double y, Colour c)
{
    if (!face.Valid()) {
        return 0;
    }
    double pen = x;
    for (unsigned char ch : text) {
        const auto* g = face.m_impl->Get(pixelSize, ch);
        if (!g) {
            continue;
        }
        const int left = static_cast<int>(std::lround(pen)) + g->left;
        const int top = static_cast<int>(std::lround(y)) - g->top;
        for (int row = 0; row < g->rows; ++row) {
            for (int col = 0; col < g->width; ++col) {
                const uint8_t v = g->coverage[static_cast<std::size_t>(row * g->width + col)];
                Blend(left + col, top + row, c, v / 255.0);
            }
        }
        pen += g->advance;
    }
    return static_cast<int>(pen - x);
}

void Canvas::TextInBox(FontFace& face, const std::string& text, int maxPixelSize, double x0, double y0,
                       double x1, double y1, Colour c)
{
    const double w = x1 - x0, h = y1 - y0;
    int size = std::min(maxPixelSize, static_cast<int>(h * 0.8));
    std::string shown = text;
    while (size > 6 && face.Measure(shown, size) > w - 2) {
        --size;
    }
    if (size < 6) {
        return;
    }
    while (shown.size() > 1 && face.Measure(shown, size) > w - 2) {
        shown.pop_back();
    }
    const int tw = face.Measure(shown, size);
    Text(face, shown, size, x0 + (w - tw) / 2.0, y0 + (h + size * 0.7) / 2.0, c);
}

namespace {

// Writes the picture through libpng; a libpng error returns here through its jump buffer.
bool WritePngRows(png_structp png, png_infop info, FILE* file, const Canvas& canvas)
{
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_init_io(png, file);
    // Fast compression: the pictures are mostly flat colour, which compresses well at any level,
    // and the build draws eleven thousand of them.
    png_set_compression_level(png, 2);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.Width()), static_cast<png_uint_32>(canvas.Height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(canvas.Width()) * 4;
    for (int y = 0; y < canvas.Height(); ++y) {
        png_write_row(png, const_cast<png_bytep>(canvas.Pixels().data() + stride * static_cast<std::size_t>(y)));
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool WritePng(const std::string& path, const Canvas& canvas)
{
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ec);
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool ok = png && info && WritePngRows(png, info, file, canvas);
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    return std::fclose(file) == 0 && ok;
}

bool ReadPng(const std::string& path, Canvas& out)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> buffer(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    Canvas c(static_cast<int>(image.width), static_cast<int>(image.height));
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * image.width + static_cast<std::size_t>(x)) * 4;
            const Colour px{buffer[i], buffer[i + 1], buffer[i + 2], buffer[i + 3]};
            c.Blend(x, y, px);
        }
    }
    out = std::move(c);
    return true;
}

}  // namespace ImageGen
