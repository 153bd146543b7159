// Process-wide switches and screen state read by the drawing layer.
#pragma once

#include <cstdint>

class DFBImage;
class IDirectFBFont;
class CRect;

// The renderer switches: one byte each (non-zero = on). The renderer options
// dialog toggles them; the defaults below are set at program start.
struct tRendererDebugFlags
{
    uint8_t bUseShadow;        // 0
    uint8_t bUseVBO;           // 1
    uint8_t bUseFBO;           // 2
    uint8_t bUseFontPixMap;    // 3
    uint8_t bUseFontTextMap;   // 4
    uint8_t bUseFontBitMap;    // 5
    uint8_t bFBODoubleCache;   // 6
    uint8_t bCallLists;        // 7
    uint8_t bFBOCache;         // 8
    uint8_t bBlits;            // 9
    uint8_t bAlphaBlit;        // 10
    uint8_t bFonts;            // 11
    uint8_t bComms;            // 12
    uint8_t bCommsNRT;         // 13
    uint8_t reserved[6];       // 14-19 hold no switch
    uint8_t bReplacePipeline;  // 20
    uint8_t bEnableGlow;       // 21
    uint8_t bHash;             // 22
    uint8_t bDisableGraph;     // 23
    uint8_t bDeanimateGraph;   // 24
    uint8_t bPSGraph;          // 25
};
static_assert(sizeof(tRendererDebugFlags) == 26, "one byte per renderer switch");

extern tRendererDebugFlags g_DebugFlags;

// Puts every switch back to its program-start default.
void ResetRendererDebugFlags();

// Results of the render loop's extension tests. The drawing layer only reads
// them; the render loop sets them once its GL context exists.
extern bool g_bVBOSupported;
extern bool g_bFBOSupported;

// The screen geometry and frame values that the drawing layer reads from the
// global GUI data. The render loop keeps this record in step with it each
// frame (visible size, scroll offsets, fraction of the current second).
struct tRenderScreenState
{
    int nVisibleWidth = 1024;
    int nVisibleHeight = 768;
    int nHorizontalScroll = 0;
    int nVerticalScroll = 0;
    double dFractionOfSecond = 0.0;
};
tRenderScreenState& RenderScreenState();

// Milliseconds since the toolkit started (drives the glow and graph pulses).
// Tests replace the clock with their own function; null restores the real one.
using RenderClockFn = double (*)();
double RenderElapsedMilliseconds();
void SetRenderClock(RenderClockFn fn);

// Images and fonts by id come from the resource pool. The drawing layer sits
// below the pool, so the pool (or a test) installs itself here at start-up.
class IRenderResourceProvider
{
public:
    virtual ~IRenderResourceProvider() = default;
    virtual DFBImage* GetImageFromID(int id) = 0;
    virtual CRect GetImageBounds(int id) = 0;
    virtual IDirectFBFont* GetEQScaleFont() = 0;
    virtual IDirectFBFont* GetMediumPointFont() = 0;
};
void SetRenderResourceProvider(IRenderResourceProvider* provider);
IRenderResourceProvider* GetRenderResourceProvider();
