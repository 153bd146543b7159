#include "DC.h"

#include "GLHeaders.h"
#include "GLStateGuard.h"
#include "RenderGlobals.h"
#include "Shaders.h"
#include "AnalyserDisplay.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
const float kFrequencyGridValues[30] = {20,   30,   40,   50,   60,   70,    80,    90,    100,   200,
                                        300,  400,  500,  600,  700,  800,   900,   1000,  2000,  3000,
                                        4000, 5000, 6000, 7000, 8000, 9000,  10000, 20000, 30000, 40000};
const float kFrequencyLabelValues[7] = {20, 100, 1000, 10000, 20000, 30000, 40000};

int CollectFrequencies(const float* values, int count, float fmin, float fmax, float* out)
{
    int appended = 0;
    for (int i = 0; i < count; ++i)
    {
        const float e = values[i];
        if (std::trunc(fmin) < std::trunc(e) && std::trunc(e) < std::trunc(fmax))
            out[1 + appended++] = e;
        else if (e >= fmax)
            break;
    }
    return appended + 2;
}

float FrequencyX(float f, float fmin, float fmax, float width)
{
    return std::log(f / fmin) * width / std::log(fmax / fmin);
}

float LevelY(float level, float lmin, float lmax, float height)
{
    return height * (lmax - level) / (lmax - lmin);
}

void SetFontFromProvider(CDC& dc, bool scaleFont)
{
    IRenderResourceProvider* provider = GetRenderResourceProvider();
    if (provider)
        dc.SetFont(scaleFont ? provider->GetEQScaleFont() : provider->GetMediumPointFont());
}

void DrawFrequencyLines(const CRect& rect, float fmin, float fmax)
{
    float values[32];
    const int n = CDC::SetSpectrumAnalyzerFrequencyGridValues(fmin, fmax, values);
    const float w = float(rect.Width());
    const float h = float(rect.Height());
    glBegin(GL_LINES);
    for (int i = 1; i < n - 1; ++i)
    {
        const float f = values[i];
        if (f == 100.f || f == 1000.f || f == 10000.f)
            glColor4f(0.6f, 0.6f, 0.6f, 0.4f);
        else
            glColor4f(0.5f, 0.5f, 0.5f, 0.2f);
        const float x = FrequencyX(f, fmin, fmax, w);
        glVertex2f(x, 0.f);
        glVertex2f(x, h);
    }
    glEnd();
}

void DrawFrequencyLabels(CDC& dc, const CRect& rect, float fmin, float fmax)
{
    const float w = float(rect.Width());
    for (const tSpectrumFrequencyLabel& label : SpectrumFrequencyLabels(fmin, fmax))
    {
        const int x = rect.left + int(FrequencyX(label.frequency, fmin, fmax, w)) + label.shift;
        dc.DrawStringCentredAtPoint(FormatSpectrumFrequencyLabel(label.frequency),
                                    CPoint(x, rect.top + rect.Height() + 20), false);
    }
}
}  // namespace

std::string FormatSpectrumLevelLabel(float value)
{
    char text[64];
    if (std::floor(value + 0.5f) > value)
        std::snprintf(text, sizeof text, "%.1f", double(value));
    else
        std::snprintf(text, sizeof text, "%d", int(value));
    return text;
}

std::string FormatSpectrumFrequencyLabel(float frequency)
{
    char text[64];
    if (frequency >= 1000.f)
        std::snprintf(text, sizeof text, "%.0fk", double(frequency / 1000.f));
    else
        std::snprintf(text, sizeof text, "%d", int(frequency));
    return text;
}

std::vector<tSpectrumFrequencyLabel> SpectrumFrequencyLabels(float fmin, float fmax)
{
    float values[16];
    const int n = CDC::SetSpectrumAnalyzerFrequencyLabelValues(fmin, fmax, values);
    const int inner = n - 2;
    std::vector<tSpectrumFrequencyLabel> labels;
    if (inner <= 1)
        labels.push_back({fmin, 7});
    for (int i = 1; i <= inner; ++i)
        labels.push_back({values[i], 0});
    if (inner <= 1)
        labels.push_back({fmax, -7});
    return labels;
}

int CDC::SetSpectrumAnalyzerFrequencyGridValues(float fmin, float fmax, float* out)
{
    return CollectFrequencies(kFrequencyGridValues, 30, fmin, fmax, out);
}

int CDC::SetSpectrumAnalyzerFrequencyLabelValues(float fmin, float fmax, float* out)
{
    return CollectFrequencies(kFrequencyLabelValues, 7, fmin, fmax, out);
}

int CDC::SetSpectrumAnalyzerAmplitudeGridValues(float lmin, float lmax, float* out)
{
    const float range = lmax - lmin;
    float step = 10.f;
    int count = 26;
    if (range <= 20.f)
    {
        step = 2.5f;
        count = 104;
    }
    else if (range <= 50.f)
    {
        step = 5.f;
        count = 52;
    }
    int appended = 0;
    for (int i = 0; i < count; ++i)
    {
        const float v = 50.f - step * float(i);
        if (v <= lmin)
            break;
        if (v < lmax)
            out[1 + appended++] = v;
    }
    return appended + 2;
}

void CDC::RenderSpectrumAnalyzerBackground(const CRect& rect)
{
    GLCapability depth(GL_DEPTH_TEST, false);
    GLCapability texture(GL_TEXTURE_2D, false);
    GLCapability blend(GL_BLEND, true);
    glColor4f(0.f, 0.f, 0.f, 1.f);
    glBegin(GL_QUADS);
    glVertex2i(rect.left, rect.top);
    glVertex2i(rect.left, rect.bottom);
    glVertex2i(rect.right, rect.bottom);
    glVertex2i(rect.right, rect.top);
    glEnd();
}

void CDC::RenderSpectrumAnalyzerGrid(const CRect& rect, float lmin, float lmax, float fmin, float fmax,
                                     bool levelLabels, bool frequencyLabels, bool levelLines)
{
    const float w = float(rect.Width());
    const float h = float(rect.Height());
    {
        GLAlphaBlendState state(false);
        glTranslatef(float(rect.left), float(rect.top), 0.f);
        glLineWidth(1.f);
        DrawFrequencyLines(rect, fmin, fmax);
        float levels[112];
        const int n = SetSpectrumAnalyzerAmplitudeGridValues(lmin, lmax, levels);
        levels[0] = lmax;
        levels[n - 1] = lmin;
        if (levelLines && n >= 2)
        {
            glColor4f(0.5f, 0.5f, 0.5f, 0.2f);
            glBegin(GL_LINES);
            for (int i = 1; i < n; ++i)
            {
                const float y = LevelY(levels[i], lmin, lmax, h);
                glVertex2f(0.f, y);
                glVertex2f(w, y);
            }
            glEnd();
        }
        glTranslatef(-float(rect.left), -float(rect.top), 0.f);
        if (levelLabels)
        {
            SetFontFromProvider(*this, true);
            for (int i = 1; i < n - 1; ++i)
                DrawStringCentredAtPoint(FormatSpectrumLevelLabel(levels[i]),
                                         CPoint(rect.left + rect.Width() + 21,
                                                rect.top + int(LevelY(levels[i], lmin, lmax, h))),
                                         false);
        }
        if (frequencyLabels)
        {
            SetFontFromProvider(*this, true);
            DrawFrequencyLabels(*this, rect, fmin, fmax);
        }
    }
    SetFontFromProvider(*this, false);
}

void CDC::RenderSpectrogramGrid(const CRect& rect, float rowTime, int rows, float fmin, float fmax)
{
    const float w = float(rect.Width());
    const float h = float(rect.Height());
    {
        GLAlphaBlendState state(false);
        glTranslatef(float(rect.left), float(rect.top), 0.f);
        glLineWidth(1.f);
        DrawFrequencyLines(rect, fmin, fmax);
        glColor4f(0.5f, 0.5f, 0.5f, 0.2f);
        glBegin(GL_LINES);
        for (int i = 1; i <= 7; ++i)
        {
            const float y = float(i) * h / 8.f;
            glVertex2f(0.f, y);
            glVertex2f(w, y);
        }
        glEnd();
        glTranslatef(-float(rect.left), -float(rect.top), 0.f);
        SetFontFromProvider(*this, true);
        for (int i = 1; i <= 7; ++i)
        {
            char text[64];
            std::snprintf(text, sizeof text, "%.1f", double(float(i) * float(rows) * rowTime * 0.125f / 1000.f));
            DrawStringCentredAtPoint(text, CPoint(rect.left + rect.Width() + 21, rect.top + int(float(i) * h / 8.f)),
                                     false);
        }
        DrawFrequencyLabels(*this, rect, fmin, fmax);
    }
    SetFontFromProvider(*this, false);
}

void CDC::PSDrawResponseGraph(CRect& rect, bool showPoints, float* levels, float* frequencies, long count,
                              float lmin, float lmax, float fmin, float fmax, float* colour, bool filled)
{
    GLCapability smooth(GL_LINE_SMOOTH, true);
    GLProgramGuard program;
    GLAlphaBlendState state(false);
    glTranslatef(float(rect.left), float(rect.top), 0.f);
    SetClippingRegion(rect);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glLineWidth(1.f);
    glPointSize(2.f);
    if (count > 0 && levels && frequencies && colour)
    {
        const float w = float(rect.Width());
        const float h = float(rect.Height());
        std::vector<float> xs(static_cast<size_t>(count));
        std::vector<float> ys(static_cast<size_t>(count));
        for (long i = 0; i < count; ++i)
        {
            xs[size_t(i)] = FrequencyX(frequencies[i], fmin, fmax, w);
            ys[size_t(i)] = LevelY(levels[i], lmin, lmax, h);
        }
        if (showPoints)
        {
            glColor3f(0.f, 1.f, 0.f);
            glBegin(GL_POINTS);
            for (long i = 0; i < count; ++i)
                glVertex2f(xs[size_t(i)], ys[size_t(i)]);
            glEnd();
        }
        auto joiningLines = [&]() {
            glColor4f(colour[0], colour[1], colour[2], 1.f);
            glBegin(GL_LINE_STRIP);
            for (long i = 0; i < count; ++i)
                glVertex2f(xs[size_t(i)], ys[size_t(i)]);
            glEnd();
        };
        joiningLines();
        if (filled)
        {
            glUseProgram(g_ProgramSpectrumAnalyzer);
            glUniform4f(loc_Spec_Audio_Glow, colour[0], colour[1], colour[2], 0.5f);
            glUniform1f(location_Spec_Audio_time_Glow, 0.f);
            glUniform1f(location_Spec_Audio_Level, 0.f);
            glBegin(GL_TRIANGLE_STRIP);
            for (long i = 0; i < count; ++i)
            {
                const float s = w > 0 ? xs[size_t(i)] / w : 0.f;
                glTexCoord2f(s, 1.f);
                glVertex2f(xs[size_t(i)], ys[size_t(i)]);
                glTexCoord2f(s, 0.f);
                glVertex2f(xs[size_t(i)], h);
            }
            glEnd();
            glUseProgram(0);
        }
        else
        {
            joiningLines();
        }
    }
    glLineWidth(1.f);
    glPointSize(1.f);
    RestoreClippingRegion();
}
