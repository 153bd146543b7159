// The drawing context through which every window paints: a DirectFB-style
// interface (images, rectangles, lines, text, memory canvases, graphs) drawn
// with OpenGL immediate mode on the render loop's projection, where one unit is
// one console pixel, the origin is the top-left corner and y grows downward.
// Every operation restores the GL state it changes, except the current colour
// and the bound texture.
#pragma once

#include "DFBImage.h"
#include "DirectFBFont.h"
#include "RenderGeometry.h"

#include <agg_basics.h>
#include <agg_array.h>
#include <agg_color_rgba.h>
#include <agg_path_storage.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_p.h>
#include <agg_span_interpolator_adaptor.h>

#include <cstdint>
#include <string>
#include <vector>

class CTavikPassFilters;
class CTavikEQ;
class CTavik10BandEQ;
class CTavikOutputEQ;
class CTavikSidechainFilters;
class CDynamicEQFilter;
struct CDynEQParams;
class CCompressor;
struct SurroundBlob;

// A gradient function for AGGRenderGradient: the gradient position of a pixel
// in 1/16-pixel units, where d is the gradient length in the same units.
class gradient_special_kivra_base
{
public:
    virtual ~gradient_special_kivra_base() = default;
    virtual int calculate(int x, int y, int d) const = 0;
};

// The wave distortion of the memory effect (coordinates in 1/256 pixel).
class periodic_distortion
{
public:
    virtual ~periodic_distortion() = default;
    virtual void calculate(int* x, int* y) const = 0;
};

class distortion_wave : public periodic_distortion
{
public:
    void calculate(int* x, int* y) const override;

    double m_cx = 0.0;
    double m_cy = 0.0;
    double m_period = 0.5;
    double m_amplitude = 0.5;
    double m_phase = 0.0;
    double m_time = 0.0;
    double m_strength = 1.0;
    double m_radius = 1.0;
};

// Shared point arrays of the response graphs: ten curves of 1000 points.
extern float g_fPointsX[10000];
extern float g_fPointsY[10000];
extern int m_nPoints[13];
extern int m_nZeroFrequencyPoint[13];

// Puts the button glow's blink step and remembered pulse back to their start values.
void ResetGlowBlinkStateForTests();

// The largest block the distortion effect works on (its fixed private copy).
constexpr int kDistortionCopyBytes = 400000;

class CDC
{
public:
    typedef agg::pixfmt_rgba32 PixelFormat;
    typedef agg::renderer_base<PixelFormat> BaseRenderer;
    typedef agg::renderer_scanline_aa_solid<BaseRenderer> SolidRenderer;

    explicit CDC(DFBImage* surface);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // State.
    void SetSurface(DFBImage* surface) { m_pSurface = surface; }
    DFBImage* GetSurface() const { return m_pSurface; }
    DFBImage* GetSubSurface(const CRect&) { return nullptr; }
    void CreateDC() {}
    void LockSurface(int, void**, int*) {}
    void Unlock() {}
    void DrawCircle() {}
    void EnableAlphaDrawing() {}
    void DisableAlphaDrawing() {}
    int GetSurfacePixelSize() const { return 4; }

    // Font and colour. Colour words: red in bits 0-7, green 8-15, blue 16-23, alpha 24-31.
    void SetFont(IDirectFBFont* font) { m_pFont = font; }
    void SetFont(CFont* font) { m_pFont = font ? font->GetFont() : nullptr; }
    IDirectFBFont* GetFont() const { return m_pFont; }
    void SetFontColour(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    void SetTextColour(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    void SetFontColour(const unsigned long& colour) { m_nTextColour = uint32_t(colour); }
    unsigned long GetFontColour() const { return m_nTextColour; }

    // Image blits; positions are the image's top-left corner on screen.
    int Blit(DFBImage* image, int x, int y);
    int VBOBlit(DFBImage* image, int x, int y);
    int AlphaBlend(DFBImage* image, int x, int y);
    int Blit(DFBImage* image, const CRect& src, int x, int y);
    int AlphaBlend(DFBImage* image, const CRect& src, int x, int y);
    int BlitWithOpacity(DFBImage* image, const CRect& src, int x, int y, float opacity);
    int AlphaBlendWithOpacity(DFBImage* image, const CRect& src, int x, int y, float opacity);
    int VBOBlitWithRotation(DFBImage* image, int x, int y, float degrees);
    int VBOBlitFilmStrip(DFBImage* image, int frame, int frames, bool horizontal, int x, int y);
    int AlphaBlendTest(DFBImage* image, int x, int y);
    int Blit(CDC*, const CRect&, int, int) { return 1; }
    int AlphaBlend(CDC*, const CRect&, int, int) { return 1; }
    int AlphaSrcClrToDstSrcAlpha(DFBImage*, int, int) { return 1; }
    int AlphaThingy(DFBImage*, int, int) { return 1; }
    int AlphaIntensify(DFBImage*, int, int) { return 1; }
    int AlphaBlitWithOpacity(DFBImage*, int, int, float) { return 1; }
    int AlphaBleedButtonColour(DFBImage*, int, int) { return 1; }

    // Frames, rectangles and lines.
    int DrawGenericInternalBitmapRect(const CRect& rect, bool fill, unsigned char r, unsigned char g,
                                      unsigned char b, unsigned char a);
    int DrawGenericInternalBitmapRectDOWN(const CRect& rect, bool fill, unsigned char r, unsigned char g,
                                          unsigned char b, unsigned char a);
    int DrawGenericExternalBitmapRect(const CRect& rect);
    int DrawRect(const CRect& rect);
    int DrawRectAlpha(const CRect& rect);
    int DrawRect(const CRect& rect, unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    int DrawAlphaLitSolidRect(const CRect& rect, unsigned char r, unsigned char g, unsigned char b,
                              unsigned char a);
    int FillSolidRect(const CRect& rect, unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    int XORSolidRect(const CRect& rect, unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    int Drawline(const CPoint& p1, const CPoint& p2);
    int Drawline(const CPoint& p1, const CPoint& p2, unsigned char r, unsigned char g, unsigned char b,
                 unsigned char a);

    // Clipping (regions do not nest).
    void SetClippingRegion(const CRect& rect);
    void RestoreClippingRegion();

    // Memory transfer: RGBA, 4 bytes a pixel, the first row at the bottom of
    // the rectangle. The pixel-size argument is not used.
    void BlitMemoryToSurface(unsigned char* pixels, int pixelSize, const CRect& rect);
    void BlitSurfaceToMemory(unsigned char* pixels, int pixelSize, const CRect& rect);

    // Resource images by id (from the resource pool).
    int RenderPointer(CDC*, const CPoint& point, bool alternate, int baseId, int index);
    int RenderPointerWithRotation(CDC*, const CPoint& point, bool, float degrees, int imageId);
    int RenderPointerWithStrip(CDC*, const CPoint& point, int frame, int frames, bool horizontal, int imageId);
    int RenderVUBitmap(CDC*, const CPoint& point, int baseId, int index, bool blend);
    int RenderZevMeterBitmap(CDC*, const CPoint& point, int index, bool second);
    int AlphaBleedButtonColourCentre(unsigned char r, unsigned char g, unsigned char b, unsigned char a,
                                     const CPoint& centre, int imageId, int, unsigned long pattern);

    // Text.
    void GetStringBoundingBoxes(const std::string& text, _tFRECT& box, _tFRECT& advanceBox);
    int GetTextWidth(const std::string& text);
    int GetLogicalTextWidth(const std::string& text);
    float GetLineHeight();
    int GetCurrentFontHeight();
    void DrawStringAtPoint(const std::string& text, const CPoint& p);
    void DrawString(const std::string& text, const CPoint& p, int align);
    void DrawStringCentredAtPoint(const std::string& text, const CPoint& p, bool);
    void StringDirectRender(const std::string& text, const CPoint& p);
    void DrawTextInRectCentre(const CRect& rect, const std::string& text, bool alpha);
    void DrawTextInRectTopVCentre(const CRect& rect, const std::string& text);
    void DrawTextInRectLeft(const CRect& rect, const std::string& text, bool alpha);
    void DrawTextInRectRight(const CRect& rect, const std::string& text, bool alpha);
    void DrawTextInRectLeftDescender(const CRect& rect, const std::string& text, bool alpha);
    void DrawTextInRectCentreDescender(const CRect& rect, const std::string& text, bool alpha);
    void DrawTextInRectRightDescender(const CRect& rect, const std::string& text);
    void DrawTextInRectRightDescenderJusify(const CRect& rect, const std::string& text);
    void RenderOGLString(FTFont* font, const std::string& text, int x, int y, bool, bool);

    // Vector paths into the attached memory canvas.
    void AGGChangeRenderColour(double r, double g, double b, double a);
    void AGGClearBuffer(double r, double g, double b, double a);
    void AGGBeginPath();
    void AGGBeginPath(agg::path_storage& path);
    void AGGMoveTo(double x, double y);
    void AGGMoveTo(agg::path_storage& path, double x, double y);
    void AGGLineTo(double x, double y);
    void AGGLineTo(agg::path_storage& path, double x, double y);
    void AGGCurve2(double x, double y);
    void AGGCurve3(double cx, double cy, double x, double y);
    void AGGCurve4(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void AGGClosePolygon();
    void AGGEndPath();
    void AGGEndPath(agg::path_storage& path);
    void EndAGGMemoryRender();
    void EndAGGMemoryRender(agg::path_storage& path);
    void AGGRasteriserManualClipBox(int x1, int y1, int x2, int y2);
    void AGGRasteriserResetClipBox(bool visible);

    // Vector and effect rendering.
    void BeginAGGMemoryRender(unsigned char* pixels, int width, int height, int bytesPerPixel);
    void AGGRenderPath(bool fill, double width, bool smoothCurve, bool aliasedOutline, bool dashed, bool repeat);
    void AGGRenderGradient(gradient_special_kivra_base& function, agg::pod_auto_array<agg::rgba8, 256>& colours);
    int DoSomeCalc(int x, int y, int d, int curveValue, int baseValue, float scale, bool invert);
    // Returns false (and leaves the block untouched) for a block the effect cannot hold.
    bool RenderSpecialDistortion(double time, unsigned char* pixels, int width, int height, int bytesPerPixel);

    // Response graphs.
    void RenderEQGraphScaleOGL(const CRect& rect);
    void RenderDynamicEQGraphScaleOGL(const CRect& rect);
    void PSDrawEQGraph(CRect& rect, CTavikPassFilters& pass, CTavikEQ& eq, unsigned int&, unsigned int&,
                       unsigned int&, unsigned int&, bool, int selectedBand);
    void PSDraw10BandEQGraph(CRect& rect, CTavikPassFilters& pass, CTavik10BandEQ& eq, unsigned int&,
                             unsigned int&, unsigned int&, unsigned int&, bool, int, bool passFiltersInSum,
                             const std::vector<bool>& bandEnabled);
    void PSDrawOutputEQGraph(CRect& rect, CTavikOutputEQ& eq, unsigned int&, unsigned int&, unsigned int&,
                             unsigned int&, bool, int selected);
    void PSDrawFilterEQGraph(CRect& rect, CTavikPassFilters& pass, unsigned int&, unsigned int&, unsigned int&,
                             unsigned int&, bool);
    void PSDrawHRV6CrossoverGraph(CRect& rect, CTavikPassFilters& pass, unsigned int&, unsigned int&,
                                  unsigned int&, unsigned int&, bool);
    void PSDrawSCBellGraph(CRect& rect, CTavikSidechainFilters& filter, unsigned int&, unsigned int&,
                           unsigned int&, unsigned int&, bool);
    void PSDrawDynamicEQGraph(CRect& rect, CDynamicEQFilter& staticCurve, CDynamicEQFilter& liveCurve,
                              CDynEQParams (&params)[4], unsigned int&, unsigned int&, unsigned int&,
                              unsigned int&, bool);
    void PSDrawExpanderGraph(CRect& rect, unsigned char level, unsigned char, unsigned char linear, float threshold,
                             float range, bool highlighted);
    void PSDrawCompressorGraph(CRect& rect, CCompressor& compressor, unsigned char level,
                               unsigned char gainReduction, float thresholdPos, int knee, float ratioPos,
                               bool highlighted, unsigned int& vbo1, unsigned int& ibo1, unsigned int& vbo2,
                               unsigned int& ibo2);
    void PSDrawSurroundGraph(CRect&, SurroundBlob&, unsigned int&, unsigned int&, unsigned int&, unsigned int&,
                             bool) {}

    // Spectrum analyser display.
    void RenderSpectrumAnalyzerBackground(const CRect& rect);
    static int SetSpectrumAnalyzerFrequencyGridValues(float fmin, float fmax, float* out);
    static int SetSpectrumAnalyzerFrequencyLabelValues(float fmin, float fmax, float* out);
    static int SetSpectrumAnalyzerAmplitudeGridValues(float lmin, float lmax, float* out);
    void RenderSpectrumAnalyzerGrid(const CRect& rect, float lmin, float lmax, float fmin, float fmax,
                                    bool levelLabels, bool frequencyLabels, bool levelLines);
    void RenderSpectrogramGrid(const CRect& rect, float rowTime, int rows, float fmin, float fmax);
    void PSDrawResponseGraph(CRect& rect, bool showPoints, float* levels, float* frequencies, long count,
                             float lmin, float lmax, float fmin, float fmax, float* colour, bool filled);

    // Canvas state, readable by tests and graph drawers.
    uint32_t GetRenderColour() const { return m_nRenderColour; }
    const BaseRenderer& GetBaseRenderer() const { return m_rb; }
    agg::path_storage& GetPath() { return m_path; }
    double GetDistortionPhase() const { return m_dDistortionPhase; }

private:
    int DrawInternalFrame(const CRect& rect, bool fill, const int ids[9]);
    int SubRectBlit(DFBImage* image, const CRect& src, int x, int y, bool blend, float opacity);
    void DrawOutline(const CRect& rect);
    void TextColour(bool withAlpha) const;
    void DrawTextAt(const std::string& text, int x, int y, bool withAlpha);
    float InkWidth(const std::string& text, float* inkHeight);

    IDirectFBFont* m_pFont = nullptr;
    DFBImage* m_pSurface = nullptr;
    uint32_t m_nTextColour = 0xFFFFFFFFu;

    agg::rendering_buffer m_rbuf;
    PixelFormat m_pixf;
    BaseRenderer m_rb;
    SolidRenderer m_ren;
    uint32_t m_nRenderColour = 0xFF000000u;
    agg::rasterizer_scanline_aa<> m_ras;
    agg::scanline_p8 m_sl;
    agg::path_storage m_path;
    double m_dDistortionPhase = 0.0;
};
