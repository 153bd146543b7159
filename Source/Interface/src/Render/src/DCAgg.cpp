#include "DC.h"

#include "RenderGlobals.h"

#include <agg_conv_curve.h>
#include <agg_conv_dash.h>
#include <agg_conv_smooth_poly1.h>
#include <agg_conv_stroke.h>
#include <agg_ellipse.h>
#include <agg_image_accessors.h>
#include <agg_span_allocator.h>
#include <agg_span_gradient.h>
#include <agg_span_image_filter_rgba.h>
#include <agg_span_interpolator_adaptor.h>
#include <agg_span_interpolator_linear.h>
#include <agg_trans_affine.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
uint32_t PackColour(double r, double g, double b, double a)
{
    auto channel = [](double v) { return uint32_t(unsigned(v * 255.0 + 0.5) & 0xFFu); };
    return channel(r) | (channel(g) << 8) | (channel(b) << 16) | (channel(a) << 24);
}

agg::rgba8 Unpack(uint32_t c)
{
    return agg::rgba8(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, (c >> 24) & 0xFF);
}

// The distortion effect's private copy of the block (fixed storage, not the heap).
unsigned char s_distortionCopy[kDistortionCopyBytes];
}  // namespace

// ---- path building --------------------------------------------------------------

void CDC::AGGChangeRenderColour(double r, double g, double b, double a) { m_nRenderColour = PackColour(r, g, b, a); }

void CDC::AGGClearBuffer(double r, double g, double b, double a)
{
    if (!m_rbuf.buf())
        return;
    m_rb.clear(Unpack(PackColour(r, g, b, a)));
}

void CDC::AGGBeginPath() { m_path.remove_all(); }
void CDC::AGGBeginPath(agg::path_storage& path) { path.remove_all(); }
void CDC::AGGMoveTo(double x, double y) { m_path.move_to(x, y); }
void CDC::AGGMoveTo(agg::path_storage& path, double x, double y) { path.move_to(x, y); }
void CDC::AGGLineTo(double x, double y) { m_path.line_to(x, y); }
void CDC::AGGLineTo(agg::path_storage& path, double x, double y) { path.line_to(x, y); }
void CDC::AGGCurve2(double x, double y) { m_path.curve3(x, y); }
void CDC::AGGCurve3(double cx, double cy, double x, double y) { m_path.curve3(cx, cy, x, y); }
void CDC::AGGCurve4(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
    m_path.curve4(c1x, c1y, c2x, c2y, x, y);
}
void CDC::AGGClosePolygon() { m_path.end_poly(agg::path_flags_close | agg::path_flags_cw); }

void CDC::AGGEndPath()
{
    m_path.remove_all();
    m_ras.reset();
}

void CDC::AGGEndPath(agg::path_storage& path) { path.remove_all(); }
void CDC::EndAGGMemoryRender() { m_path.remove_all(); }
void CDC::EndAGGMemoryRender(agg::path_storage& path) { path.remove_all(); }

void CDC::AGGRasteriserManualClipBox(int x1, int y1, int x2, int y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    m_rb.clip_box(x1, y1, x2, y2);
}

void CDC::AGGRasteriserResetClipBox(bool visible) { m_rb.reset_clipping(visible); }

// ---- rendering --------------------------------------------------------------------

void CDC::BeginAGGMemoryRender(unsigned char* pixels, int width, int height, int bytesPerPixel)
{
    if (!pixels || width <= 0 || height <= 0 || bytesPerPixel <= 0)
    {
        m_rbuf.attach(nullptr, 0, 0, 0);
        m_rb.clip_box(1, 1, 0, 0);
        return;
    }
    m_rbuf.attach(pixels, unsigned(width), unsigned(height), width * bytesPerPixel);
    m_pixf.attach(m_rbuf);
    m_rb.attach(m_pixf);
    m_rb.reset_clipping(true);
}

void CDC::AGGRenderPath(bool fill, double width, bool smoothCurve, bool aliasedOutline, bool dashed, bool repeat)
{
    if (!m_rbuf.buf())
        return;
    if (fill)
    {
        agg::conv_smooth_poly1<agg::path_storage> smooth(m_path);
        smooth.smooth_value(width);
        m_ras.add_path(smooth);
    }
    else if (!smoothCurve && !aliasedOutline)
    {
        agg::conv_stroke<agg::path_storage> stroke(m_path);
        stroke.width(width);
        m_ras.add_path(stroke);
    }
    else if (!smoothCurve)
    {
        // The aliased one-pixel outline has no colour of its own and no user: draw nothing.
        return;
    }
    else if (!dashed)
    {
        agg::conv_smooth_poly1<agg::path_storage> smooth(m_path);
        smooth.smooth_value(1.0);
        agg::conv_curve<agg::conv_smooth_poly1<agg::path_storage>> curve(smooth);
        agg::conv_stroke<agg::conv_curve<agg::conv_smooth_poly1<agg::path_storage>>> stroke(curve);
        stroke.width(width);
        m_ras.add_path(stroke);
    }
    else if (!repeat)
    {
        typedef agg::conv_smooth_poly1<agg::path_storage> Smooth;
        typedef agg::conv_curve<Smooth> Curve;
        typedef agg::conv_dash<Curve> Dash;
        Smooth smooth(m_path);
        smooth.smooth_value(1.0);
        Curve curve(smooth);
        Dash dash(curve);
        dash.add_dash(2, 5);
        dash.add_dash(5, 5);
        dash.add_dash(5, 5);
        dash.dash_start(50);
        agg::conv_stroke<Dash> stroke(dash);
        stroke.width(width);
        m_ras.add_path(stroke);
    }
    agg::render_scanlines_aa_solid(m_ras, m_sl, m_rb, Unpack(m_nRenderColour));
}

void CDC::AGGRenderGradient(gradient_special_kivra_base& function, agg::pod_auto_array<agg::rgba8, 256>& colours)
{
    if (!m_rbuf.buf())
        return;
    typedef agg::span_interpolator_linear<> Interpolator;
    typedef agg::pod_auto_array<agg::rgba8, 256> ColourTable;
    typedef agg::span_gradient<agg::rgba8, Interpolator, gradient_special_kivra_base, ColourTable> Gradient;
    agg::trans_affine identity;
    Interpolator interpolator(identity);
    Gradient gradient(interpolator, function, colours, 0, 100);
    agg::span_allocator<agg::rgba8> allocator;
    m_ras.add_path(m_path);
    agg::render_scanlines_aa(m_ras, m_sl, m_rb, allocator, gradient);
}

int CDC::DoSomeCalc(int, int y, int, int curveValue, int baseValue, float scale, bool invert)
{
    const int sum = invert ? (y - 16 * curveValue) : (baseValue - y + 16 * curveValue);
    return int(float(sum) * scale);
}

void distortion_wave::calculate(int* x, int* y) const
{
    const double xd = double(*x) / agg::image_subpixel_scale - m_cx;
    const double yd = double(*y) / agg::image_subpixel_scale - m_cy;
    const double dist = std::sqrt(xd * xd + yd * yd);
    if (dist > 21.0)
    {
        const double fade = (m_radius - dist) / m_radius;
        const double a = std::cos(dist / (16.0 * m_period) - m_phase) / (m_strength * m_amplitude * dist) * fade * fade + 1.0;
        *x = int((m_cx + xd * a) * agg::image_subpixel_scale);
        *y = int((m_cy + yd * a) * agg::image_subpixel_scale);
    }
}

bool CDC::RenderSpecialDistortion(double time, unsigned char* pixels, int width, int height, int bytesPerPixel)
{
    // The private copy has a fixed size: a block that does not fit is refused
    // and left untouched rather than copied past the end of the storage.
    if (!pixels || width <= 0 || height <= 0 || bytesPerPixel != 4)
        return false;
    const long long bytes = (long long)width * height * bytesPerPixel;
    if (bytes > kDistortionCopyBytes)
        return false;

    for (long long i = 3; i < bytes; i += 4)
        pixels[i] = 255;

    const int stride = width * bytesPerPixel;
    m_rbuf.attach(pixels, unsigned(width), unsigned(height), -stride);
    m_pixf.attach(m_rbuf);
    m_rb.attach(m_pixf);
    m_rb.reset_clipping(true);

    agg::rendering_buffer copyBuffer(s_distortionCopy, unsigned(width), unsigned(height), -stride);
    copyBuffer.copy_from(m_rbuf);
    PixelFormat copyFormat(copyBuffer);

    distortion_wave wave;
    wave.m_cx = width / 2;
    wave.m_cy = height / 2;
    wave.m_period = 0.18;
    wave.m_amplitude = 0.1;
    m_dDistortionPhase = RenderScreenState().dFractionOfSecond * 360.0 * 2.0 * agg::pi / 180.0;
    wave.m_phase = m_dDistortionPhase;
    wave.m_time = time;
    wave.m_strength = std::exp(6.0 * time / 1000000.0);
    wave.m_radius = std::max(width, height) / 2;

    typedef agg::span_interpolator_adaptor<agg::span_interpolator_linear<>, periodic_distortion> Interpolator;
    typedef agg::image_accessor_clip<PixelFormat> Source;
    typedef agg::span_image_filter_rgba_bilinear<Source, Interpolator> Filter;
    agg::trans_affine identity;
    Interpolator interpolator(identity, wave);
    Source source(copyFormat, agg::rgba8(255, 255, 255, 0));
    Filter filter(source, interpolator);
    agg::span_allocator<agg::rgba8> allocator;

    agg::ellipse ellipse(width / 2, height / 2, std::min(width, height) / 2, std::min(width, height) / 2, 200);
    m_ras.reset();
    m_ras.add_path(ellipse);
    agg::render_scanlines_aa(m_ras, m_sl, m_rb, allocator, filter);
    return true;
}
