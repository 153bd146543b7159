#include "DC.h"

#include "ControlLaws.h"
#include "DynamicsElement.h"
#include "EQResponseModels.h"
#include "GLHeaders.h"
#include "GLStateGuard.h"
#include "RenderGlobals.h"
#include "ResponseGraphs.h"
#include "Shaders.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

float g_fPointsX[10000];
float g_fPointsY[10000];
int m_nPoints[13];
int m_nZeroFrequencyPoint[13];

float g_f10BandPointsX[13000];
float g_f10BandPointsY[13000];
int g_n10BandPoints[13];

namespace
{
const double kLn2400 = std::log(2400.0);

struct RGBA
{
    float r, g, b, a;
};

// The uniforms of one glow program.
struct GlowProgram
{
    unsigned int program;
    int colour;
    int time;
    int level;
};

GlowProgram RegularEQProgram()
{
    return {g_ProgramRegularEQ, loc_REQ_Audio_Glow, location_REQ_Audio_time_Glow, location_REQ_Audio_Level};
}

float TimeGlow() { return float(std::sin(RenderElapsedMilliseconds() / 1000.0) + 0.5); }

// Selects the program, sets the curve colour and uploads the glow uniforms;
// with the "Disable Graph" switch the curve is drawn as a plain outline.
void BeginFilledCurve(const GlowProgram& p, const RGBA& colour, const RGBA& glow, float level)
{
    glColor4f(colour.r, colour.g, colour.b, colour.a);
    if (g_DebugFlags.bDisableGraph)
    {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glUseProgram(0);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        return;
    }
    glUseProgram(p.program);
    glUniform4f(p.colour, glow.r, glow.g, glow.b, glow.a);
    glUniform1f(p.time, TimeGlow());
    glUniform1f(p.level, level);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// One vertex pair per point: the top vertex on the curve (raised by
// `topOffset`), the bottom one on the base line. The running maximum keeps
// the strip from folding back; at the inserted centre point both take the
// point's x and the maximum restarts there.
void DrawCurveStrip(const float* xs, const float* ys, int n, int centre, float topOffset, float baseY, float width)
{
    if (n <= 0)
        return;
    const float w = width > 0 ? width : 1.f;
    float running = 0.f;
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < n; ++i)
    {
        float topX = xs[i];
        float bottomX = xs[i];
        if (i == centre)
            running = xs[i];
        else
        {
            running = std::max(running, xs[i]);
            if (i + 1 < n && ys[i] - ys[i + 1] > xs[i] - xs[i + 1])
                topX = running;
            else
                bottomX = running;
        }
        glTexCoord2f(topX / w, 1.f);
        glVertex2f(topX, ys[i] - topOffset);
        glTexCoord2f(bottomX / w, 0.f);
        glVertex2f(bottomX, baseY);
    }
    glEnd();
}

// Samples one band into curve k of the given arrays: x = 1 .. width - 1 (or
// 5-pixel steps until within 10 pixels of the right edge), with the point at
// the band's centre frequency inserted before the first point beyond it.
int SampleBand(float* xsAll, float* ysAll, int* counts, int* centres, int k, int width,
               const std::function<float(float)>& responseDb, const std::function<float(float)>& toY, float fc,
               bool stepped, bool insertCentre)
{
    float* xs = xsAll + kGraphCurvePoints * k;
    float* ys = ysAll + kGraphCurvePoints * k;
    int n = 0;
    int centre = -1;
    const float xc = insertCentre && fc > 0 ? EQGraphXOfFrequency(fc, width) : 0.f;
    bool inserted = !insertCentre || !(fc > 0);
    for (int x = 1; x < width && n < kGraphCurvePoints; x += (stepped && width - x > 10) ? 5 : 1)
    {
        if (!inserted && float(x) > xc)
        {
            inserted = true;
            centre = n;
            xs[n] = xc;
            ys[n] = toY(responseDb(fc));
            ++n;
            if (n >= kGraphCurvePoints)
                break;
        }
        xs[n] = float(x);
        ys[n] = toY(responseDb(EQGraphFrequencyAtX(float(x), width)));
        ++n;
    }
    counts[k] = n;
    if (centres)
        centres[k] = centre;
    return n;
}

// Restores what every graph leaves behind: no program, filled polygons, no scissor.
struct GraphStateGuard
{
    GLCapability depth{GL_DEPTH_TEST, false};
    GLCapability texture{GL_TEXTURE_2D, true};
    GLCapability blend{GL_BLEND, false};
    GLCapability smooth{GL_LINE_SMOOTH, false};
    GLBlendFuncGuard func;
    GLProgramGuard program;
    GLModelViewGuard matrix;
    ~GraphStateGuard()
    {
        glLineWidth(1.f);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glDisable(GL_SCISSOR_TEST);
        glUseProgram(0);
    }
};

void DrawScale(const CRect& rect, const RGBA& colour, float zeroY, float pixelsPerDb, const float* levels,
               int levelCount)
{
    GLAlphaBlendState state(false);
    const int w = rect.Width();
    const int h = rect.Height();
    glTranslatef(float(rect.left), float(rect.top), 0.f);
    glColor4f(colour.r, colour.g, colour.b, colour.a);
    glBegin(GL_LINES);
    for (int i = 0; i < levelCount; ++i)
    {
        const float y = std::trunc(zeroY) + std::trunc(levels[i] * pixelsPerDb);
        glVertex2f(0.f, y);
        glVertex2f(float(w), y);
    }
    static const float frequencies[28] = {20,   30,   40,   50,   60,   70,   80,   90,    100,  200,
                                          300,  400,  500,  600,  700,  800,  900,  1000,  2000, 3000,
                                          4000, 5000, 6000, 7000, 8000, 9000, 10000, 20000};
    for (float f : frequencies)
    {
        const float x = std::trunc(float(std::log(f / 20.0) / (kLn2400 / w)));
        glVertex2f(x, 0.f);
        glVertex2f(x, float(h));
    }
    glEnd();
}

float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

void DrawDynamicsBackground(const CRect& rect, bool highlighted)
{
    const float w = float(rect.Width());
    const float h = float(rect.Height());
    glDisable(GL_TEXTURE_2D);
    if (highlighted)
        glColor3f(0.1f, 0.1f, 0.3f);
    else
        glColor3f(0.05f, 0.05f, 0.15f);
    glBegin(GL_QUADS);
    glVertex2f(0.f, 0.f);
    glVertex2f(0.f, h);
    glVertex2f(w, h);
    glVertex2f(w, 0.f);
    glEnd();
    glColor3f(0.1f, 0.1f, 0.4f);
    glBegin(GL_LINES);
    for (int dB = 10; dB <= 70; dB += 10)
    {
        const float y = h - dB * h / 75.f;
        const float x = dB * w / 75.f;
        glVertex2f(0.f, y);
        glVertex2f(w, y);
        glVertex2f(x, 0.f);
        glVertex2f(x, h);
    }
    glEnd();
}

// Interleaved strip vertices (s, t, x, y, z) of a ribbon around a transfer curve.
void BuildRibbon(std::vector<float>& vertices, int width, float height, float halfWidth,
                 const std::function<float(float)>& outputOf)
{
    vertices.clear();
    for (int x = 0; x < width; ++x)
    {
        const float in = 75.f * float(x) / float(width);
        const float y = height - outputOf(in) * height / 75.f;
        const float s = float(x) / float(width);
        vertices.insert(vertices.end(), {s, 1.f, float(x), y - halfWidth, 0.f});
        vertices.insert(vertices.end(), {s, 0.f, float(x), y + halfWidth, 0.f});
    }
}

void DrawRibbonImmediate(const std::vector<float>& v)
{
    glBegin(GL_TRIANGLE_STRIP);
    for (size_t i = 0; i + 5 <= v.size(); i += 5)
    {
        glTexCoord2f(v[i], v[i + 1]);
        glVertex3f(v[i + 2], v[i + 3], v[i + 4]);
    }
    glEnd();
}

void UploadRibbon(const std::vector<float>& v, unsigned int& vbo, unsigned int& ibo)
{
    if (!vbo)
        glGenBuffers(1, &vbo);
    if (!ibo)
        glGenBuffers(1, &ibo);
    std::vector<GLuint> indices(v.size() / 5);
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = GLuint(i);
    GLint oldArray = 0, oldElements = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &oldArray);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &oldElements);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(float)), v.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(oldArray));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, GLuint(oldElements));
}

void DrawRibbonBuffers(unsigned int vbo, unsigned int ibo, int width)
{
    if (!vbo || !ibo || width <= 0)
        return;
    GLint oldArray = 0, oldElements = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &oldArray);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &oldElements);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 20, reinterpret_cast<const void*>(0));
    glVertexPointer(3, GL_FLOAT, 20, reinterpret_cast<const void*>(8));
    glDrawElements(GL_TRIANGLE_STRIP, 2 * width - 1, GL_UNSIGNED_INT, reinterpret_cast<const void*>(0));
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(oldArray));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, GLuint(oldElements));
}
}  // namespace

float EQGraphFrequencyAtX(float x, int width)
{
    const double base = std::pow(2.0, kLn2400 / (double(width) * std::log(2.0)));
    return float(20.0 * std::pow(base, double(x)));
}

float EQGraphXOfFrequency(float frequency, int width)
{
    return float(std::log(frequency / 20.0) / (kLn2400 / double(width)));
}

float EQGraphYOfLevel(float dB, int height) { return float(height) / 2.f + dB * float(height) / -48.f; }

float CompressorGraphKneeWidth(int knee)
{
    // A setting outside 0-2 is clamped into it, as the memory renderer does, so both renderers
    // draw one knee.
    static const float widths[3] = {4.f, 12.f, 40.f};
    return widths[knee < 0 ? 0 : knee > 2 ? 2 : knee];
}

float CompressorGraphOutput(CCompressor& compressor, float in, float T, float R, float K)
{
    const float out = compressor.GetResponse(in, -50.f);
    if (in < T - K || in > T + K || K <= 0.f || R == 0.f)
        return out;
    const float bend = (1.f - 1.f / R) / (4.f * K);
    if (in > T)
        return out - bend * (T - in + K) * (T - in + K);
    return out - bend * (T - in - K) * (T - in - K);
}

float ExpanderGraphOutput(float in, float thresholdIn, float rangeDb)
{
    if (in < thresholdIn)
        return std::max(0.f, in + rangeDb);
    return in;
}

// ---- scales ------------------------------------------------------------------------

void CDC::RenderEQGraphScaleOGL(const CRect& rect)
{
    static const float levels[5] = {18, 9, 0, -9, -18};
    const float h = float(rect.Height());
    DrawScale(rect, RGBA{0.5f, 0.5f, 0.5f, 0.2f}, 0.5f * h, h / -48.f, levels, 5);
}

void CDC::RenderDynamicEQGraphScaleOGL(const CRect& rect)
{
    static const float levels[5] = {12, 0, -12, -24, -32};
    const float h = float(rect.Height());
    DrawScale(rect, RGBA{0.5f, 0.5f, 0.5f, 0.5f}, 0.36f * h, h / -50.f, levels, 5);
}

// ---- EQ graphs ---------------------------------------------------------------------

namespace
{
// Samples each band's cached response into the shared curve buffers (clamped to the graph) and draws
// it as a filled EQ curve; paint(band, stroke, glow) picks the band's colours.
template <class Model, class Paint>
void DrawBandCurves(Model& eq, int bands, int w, int h, float topOffset, Paint paint)
{
    auto toY = [h](float dB) { return Clamp(EQGraphYOfLevel(dB, h), 0.f, float(h)); };
    for (int band = 0; band < bands; ++band)
        m_nPoints[band] = 0;
    for (int band = 0; band < bands; ++band)
    {
        SampleBand(g_fPointsX, g_fPointsY, m_nPoints, m_nZeroFrequencyPoint, band, w,
                   [&](float f) { return eq.GetCachedFilterResponse(band, f); }, toY, eq.GetFilterFrequency(band),
                   false, true);
        RGBA stroke{};
        RGBA glow{};
        paint(band, stroke, glow);
        BeginFilledCurve(RegularEQProgram(), stroke, glow, 1.f);
        DrawCurveStrip(g_fPointsX + kGraphCurvePoints * band, g_fPointsY + kGraphCurvePoints * band, m_nPoints[band],
                       m_nZeroFrequencyPoint[band], topOffset, float(h) / 2.f, float(w));
    }
}
}  // namespace

void CDC::PSDrawEQGraph(CRect& rect, CTavikPassFilters&, CTavikEQ& eq, unsigned int&, unsigned int&, unsigned int&,
                        unsigned int&, bool, int selectedBand)
{
    RenderEQGraphScaleOGL(rect);
    GraphStateGuard state;
    SetClippingRegion(rect);
    const int w = rect.Width();
    const int h = rect.Height();
    glTranslatef(float(rect.left), float(rect.top), 0.f);
    static const RGBA colours[4] = {
        {1.f, 0.196078f, 0.078431f, 1.f}, {1.f, 1.f, 0.f, 1.f}, {0.f, 1.f, 0.f, 1.f}, {0.f, 0.f, 1.f, 1.f}};
    DrawBandCurves(eq, 4, w, h, 2.f, [&](int band, RGBA& stroke, RGBA& glow) {
        stroke = colours[band];
        stroke.a = band == selectedBand ? 1.f : 0.7f;
        glow = stroke;
    });
}

void CDC::PSDrawOutputEQGraph(CRect& rect, CTavikOutputEQ& eq, unsigned int&, unsigned int&, unsigned int&,
                              unsigned int&, bool, int selected)
{
    RenderEQGraphScaleOGL(rect);
    GraphStateGuard state;
    SetClippingRegion(rect);
    const int w = rect.Width();
    const int h = rect.Height();
    glTranslatef(float(rect.left), float(rect.top), 0.f);
    static const RGBA colours[6] = {{1.f, 0.196078f, 0.078431f, 1.f}, {1.f, 0.498039f, 0.f, 1.f},
                                    {1.f, 1.f, 0.f, 1.f},             {0.f, 1.f, 0.f, 1.f},
                                    {0.f, 0.f, 1.f, 1.f},             {0.749020f, 0.f, 1.f, 1.f}};
    DrawBandCurves(eq, 6, w, h, 0.f, [&](int band, RGBA& stroke, RGBA& glow) {
        stroke = glow = colours[band];
        stroke.a = band + 1 == selected ? 1.f : 0.7f;
        glow.a = 0.8f;
    });
}

void CDC::PSDraw10BandEQGraph(CRect& rect, CTavikPassFilters&, CTavik10BandEQ& eq, unsigned int&, unsigned int&,
                              unsigned int&, unsigned int&, bool, int, bool passFiltersInSum,
                              const std::vector<bool>& bandEnabled)
{
    RenderEQGraphScaleOGL(rect);
    GraphStateGuard state;
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    const int w = rect.Width();
    const int h = rect.Height();
    glTranslatef(float(rect.left), float(rect.top), 0.f);
    // Responses in dB first (the same x positions for every band), then pixels.
    std::vector<float> responses[12];
    std::vector<float> xs;
    for (int x = 1; x < w && int(xs.size()) < kGraphCurvePoints; x += (w - x > 10) ? 5 : 1)
        xs.push_back(float(x));
    for (int band = 0; band < 12; ++band)
    {
        responses[band].resize(xs.size());
        for (size_t i = 0; i < xs.size(); ++i)
            responses[band][i] = eq.GetCachedFilterResponse(band, EQGraphFrequencyAtX(xs[i], w));
    }
    const int n = int(xs.size());
    for (int k = 0; k < 13; ++k)
        g_n10BandPoints[k] = n;
    for (int band = 0; band < 12; ++band)
        for (int i = 0; i < n; ++i)
        {
            g_f10BandPointsX[kGraphCurvePoints * band + i] = xs[size_t(i)];
            g_f10BandPointsY[kGraphCurvePoints * band + i] = EQGraphYOfLevel(responses[band][size_t(i)], h);
        }
    for (int i = 0; i < n; ++i)
    {
        float sum = 0.f;
        for (int band = 0; band < 10; ++band)
            if (size_t(band) < bandEnabled.size() && bandEnabled[size_t(band)])
                sum += responses[band][size_t(i)];
        if (passFiltersInSum)
            sum += responses[10][size_t(i)] + responses[11][size_t(i)];
        g_f10BandPointsX[kGraphCurvePoints * 12 + i] = xs[size_t(i)];
        g_f10BandPointsY[kGraphCurvePoints * 12 + i] = EQGraphYOfLevel(sum, h);
    }
    if (!passFiltersInSum)
    {
        const RGBA grey{0.392157f, 0.392157f, 0.392157f, 1.f};
        for (int band = 10; band < 12; ++band)
        {
            BeginFilledCurve(RegularEQProgram(), grey, grey, 1.f);
            DrawCurveStrip(g_f10BandPointsX + kGraphCurvePoints * band, g_f10BandPointsY + kGraphCurvePoints * band,
                           n, -1, 2.f, float(h) / 2.f, float(w));
        }
    }
    const RGBA yellow{1.f, 1.f, 0.f, 1.f};
    glLineWidth(1.f);
    BeginFilledCurve(RegularEQProgram(), yellow, yellow, 1.f);
    DrawCurveStrip(g_f10BandPointsX + kGraphCurvePoints * 12, g_f10BandPointsY + kGraphCurvePoints * 12, n, -1, 2.f,
                   float(h) / 2.f, float(w));
}

void CDC::PSDrawFilterEQGraph(CRect& rect, CTavikPassFilters& pass, unsigned int&, unsigned int&, unsigned int&,
                              unsigned int&, bool)
{
    RenderEQGraphScaleOGL(rect);
    GraphStateGuard state;
    const int w = rect.Width();
    const int h = rect.Height();
    glTranslatef(float(rect.left), float(rect.top), 0.f);
    const RGBA blue{0.f, 0.f, 1.f, 1.f};
    BeginFilledCurve(RegularEQProgram(), blue, blue, 1.f);
    const float mid = float(h) / 2.f;
    glBegin(GL_TRIANGLE_STRIP);
    for (int x = 0; x < w; ++x)
    {
        const float f = EQGraphFrequencyAtX(float(x), w);
        const float dB = pass.GetCachedFilterResponse(0, f) + pass.GetCachedFilterResponse(1, f);
        const float y = mid + dB * mid / -20.f;
        glTexCoord2f(float(x) / float(w), 1.f);
        glVertex2f(float(x), y);
        glTexCoord2f(float(x) / float(w), 0.f);
        glVertex2f(float(x), mid);
    }
    glEnd();
}

void CDC::PSDrawHRV6CrossoverGraph(CRect& rect, CTavikPassFilters& pass, unsigned int&, unsigned int&, unsigned int&,
                                   unsigned int&, bool)
{
    GraphStateGuard state;
    const int w = rect.Width();
    const int h = rect.Height();
    glTranslatef(float(rect.left), float(rect.top), 0.f);
    const RGBA grey{0.686275f, 0.686275f, 0.725490f, 1.f};
    BeginFilledCurve(RegularEQProgram(), grey, grey, 1.f);
    glBegin(GL_TRIANGLE_STRIP);
    for (int x = 0; x < w; ++x)
    {
        const float f = float(14.0 * std::exp(7.618251097876695 * x / w));
        const float dB = pass.GetCachedFilterResponse(0, f) + pass.GetCachedFilterResponse(1, f);
        const float y = float(h) / 4.f + dB * (float(h) / 2.f) / -10.f;
        glTexCoord2f(float(x) / float(w), 1.f);
        glVertex2f(float(x), y);
        glTexCoord2f(float(x) / float(w), 0.f);
        glVertex2f(float(x), y + 10.f);
    }
    glEnd();
}

void CDC::PSDrawSCBellGraph(CRect& rect, CTavikSidechainFilters& filter, unsigned int&, unsigned int&, unsigned int&,
                            unsigned int&, bool)
{
    RenderEQGraphScaleOGL(rect);
    GraphStateGuard state;
    const int w = rect.Width();
    const int h = rect.Height();
    glTranslatef(float(rect.left), float(rect.top), 0.f);
    auto toY = [h](float dB) { return Clamp(EQGraphYOfLevel(dB, h), 0.f, float(h)); };
    m_nPoints[0] = 0;
    SampleBand(g_fPointsX, g_fPointsY, m_nPoints, m_nZeroFrequencyPoint, 0, w,
               [&](float f) { return filter.GetCachedFilterResponse(0, f); }, toY, filter.GetFilterFrequency(0), true,
               true);
    const RGBA colour{0.192157f, 0.388235f, 0.721569f, 0.9f};
    BeginFilledCurve(RegularEQProgram(), colour, colour, 1.f);
    DrawCurveStrip(g_fPointsX, g_fPointsY, m_nPoints[0], m_nZeroFrequencyPoint[0], 0.f, float(h) / 2.f, float(w));
}

void CDC::PSDrawDynamicEQGraph(CRect& rect, CDynamicEQFilter& staticCurve, CDynamicEQFilter& liveCurve,
                               CDynEQParams (&params)[4], unsigned int&, unsigned int&, unsigned int&, unsigned int&,
                               bool)
{
    RenderDynamicEQGraphScaleOGL(rect);
    GraphStateGuard state;
    SetClippingRegion(rect);
    const int w = rect.Width();
    const int h = rect.Height();
    glTranslatef(float(rect.left), float(rect.top), 0.f);
    static const RGBA colours[4] = {{0.388235f, 0.074510f, 0.074510f, 0.9f},
                                    {0.098039f, 0.321569f, 0.219608f, 0.9f},
                                    {0.588235f, 0.521569f, 0.109804f, 0.9f},
                                    {0.078431f, 0.4f, 0.494118f, 0.9f}};
    const float zeroY = 0.36f * float(h);
    auto toY = [h, zeroY](float dB) { return Clamp(zeroY + dB * float(h) / -50.f, 0.f, float(h)); };
    const GlowProgram program{g_ProgramGraphCompEQAudio, loc_DEQ_Audio_Glow, location_DEQ_Audio_time_Glow,
                              location_DEQ_Audio_Level};
    for (int pass = 0; pass < 2; ++pass)
    {
        CDynamicEQFilter& model = pass == 0 ? staticCurve : liveCurve;
        for (int band = 0; band < 4; ++band)
            m_nPoints[band] = 0;
        for (int band = 0; band < 4; ++band)
        {
            const bool active = params[band].m_nBandActive != 0;
            SampleBand(g_fPointsX, g_fPointsY, m_nPoints, m_nZeroFrequencyPoint, band, w,
                       [&](float f) { return active ? model.GetCachedFilterResponse(band, f) : 0.f; }, toY,
                       model.GetFilterFrequency(band), pass == 0, true);
            const float* xs = g_fPointsX + kGraphCurvePoints * band;
            const float* ys = g_fPointsY + kGraphCurvePoints * band;
            const RGBA& c = colours[band];
            if (pass == 0)
            {
                glUseProgram(0);
                glDisable(GL_TEXTURE_2D);
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                glEnable(GL_LINE_SMOOTH);
                glLineWidth(4.f);
                glColor4f(c.r, c.g, c.b, c.a);
                glBegin(GL_LINE_STRIP);
                for (int i = 0; i < m_nPoints[band]; ++i)
                    glVertex2f(xs[i], ys[i]);
                glEnd();
                glLineWidth(1.f);
                glEnable(GL_TEXTURE_2D);
            }
            else
            {
                BeginFilledCurve(program, c, c, 1.f);
                DrawCurveStrip(xs, ys, m_nPoints[band], m_nZeroFrequencyPoint[band], 0.f, zeroY, float(w));
            }
        }
    }
}

// ---- dynamics graphs ---------------------------------------------------------------------

void CDC::PSDrawExpanderGraph(CRect& rect, unsigned char level, unsigned char, unsigned char linear, float threshold,
                              float range, bool highlighted)
{
    GraphStateGuard state;
    const int w = rect.Width();
    const float h = float(rect.Height());
    glTranslatef(float(rect.left), float(rect.top), 0.f);
    DrawDynamicsBackground(rect, highlighted);
    if (w <= 0)
        return;
    const float thresholdIn = 75.f * threshold;  // x < width x threshold, in dB on the 0..75 axis
    const float rangeDb = CControlLaws::KnobPosToRange(range, false);
    auto curve = [&](float in) { return ExpanderGraphOutput(in, thresholdIn, rangeDb); };
    std::vector<float> ribbon;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_TEXTURE_2D);

    glColor4f(0.f, 1.f, 0.f, 1.f);
    glUseProgram(g_ProgramGraphCompBase);
    BuildRibbon(ribbon, w, h, 1.f, curve);
    DrawRibbonImmediate(ribbon);

    glUseProgram(g_ProgramGraphCompAudio);
    glUniform4f(loc_Audio_Glow, 0.f, 1.f, 0.f, 1.f);
    glUniform1f(location_Audio_time_Glow, TimeGlow());
    glUniform1f(location_Audio_Level, level / 255.f);
    auto ribbonCurve = [&](float in) { return linear ? in : curve(in); };
    BuildRibbon(ribbon, w, h, 1.25f + level / 255.f, ribbonCurve);
    DrawRibbonImmediate(ribbon);
}

void CDC::PSDrawCompressorGraph(CRect& rect, CCompressor& compressor, unsigned char level,
                                unsigned char gainReduction, float thresholdPos, int knee, float ratioPos,
                                bool highlighted, unsigned int& vbo1, unsigned int& ibo1, unsigned int& vbo2,
                                unsigned int& ibo2)
{
    GraphStateGuard state;
    const int w = rect.Width();
    const float h = float(rect.Height());
    glTranslatef(float(rect.left), float(rect.top), 0.f);
    DrawDynamicsBackground(rect, highlighted);
    if (w <= 0)
        return;
    const float K = CompressorGraphKneeWidth(knee);
    const float T = CControlLaws::KnobPosToCompThreshold(thresholdPos, false) + 50.f;
    const float R = CControlLaws::KnobPosToRatio(ratioPos, false);
    auto curve = [&](float in) { return CompressorGraphOutput(compressor, in, T, R, K); };

    const float G = gainReduction * 63.75f / 255.f;
    const float red = G < 15.f ? G / 15.f : 1.f;
    const float green = G < 15.f ? 1.f : (G <= 20.f ? 1.f - G / 20.f : 0.f);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_TEXTURE_2D);
    glColor4f(0.f, 1.f, 0.f, 1.f);

    const bool buffered = g_DebugFlags.bDeanimateGraph != 0;
    // Buffers are refilled when the compressor changed, and also when the
    // caller's buffers do not exist yet.
    const bool rebuild = !buffered || compressor.IsDirty() || !vbo1 || !ibo1 || !vbo2 || !ibo2;
    std::vector<float> base, audio;
    if (rebuild)
    {
        BuildRibbon(base, w, h, 1.f, curve);
        BuildRibbon(audio, w, h, 2.5f + 2.f * level / 255.f, curve);
        if (buffered)
        {
            UploadRibbon(base, vbo1, ibo1);
            UploadRibbon(audio, vbo2, ibo2);
        }
    }

    glUseProgram(g_ProgramGraphCompBase);
    if (buffered)
        DrawRibbonBuffers(vbo1, ibo1, w);
    else
        DrawRibbonImmediate(base);

    glUseProgram(g_ProgramGraphCompAudio);
    glUniform4f(loc_Audio_Glow, red, green, 0.f, 1.f);
    glUniform1f(location_Audio_time_Glow, TimeGlow());
    glUniform1f(location_Audio_Level, level / 255.f);
    if (buffered)
        DrawRibbonBuffers(vbo2, ibo2, w);
    else
        DrawRibbonImmediate(audio);

    if (buffered)
        compressor.ResetDirty();
}
