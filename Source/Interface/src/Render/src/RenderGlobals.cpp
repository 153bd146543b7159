#include "RenderGlobals.h"

#include <chrono>

tRendererDebugFlags g_DebugFlags;
bool g_bVBOSupported = false;
bool g_bFBOSupported = false;

void ResetRendererDebugFlags()
{
    tRendererDebugFlags f{};
    f.bUseShadow = 1;
    f.bUseVBO = 0;
    f.bUseFBO = 1;
    f.bUseFontPixMap = 0;
    f.bUseFontTextMap = 1;
    f.bUseFontBitMap = 0;
    f.bFBODoubleCache = 0;
    f.bCallLists = 0;
    f.bFBOCache = 0;
    f.bBlits = 1;
    f.bAlphaBlit = 1;
    f.bFonts = 1;
    f.bComms = 1;
    f.bCommsNRT = 0;
    f.bReplacePipeline = 0;
    f.bEnableGlow = 1;
    f.bHash = 0;
    f.bDisableGraph = 0;
    f.bDeanimateGraph = 0;
    f.bPSGraph = 0;
    g_DebugFlags = f;
}

namespace
{
struct DefaultsAtStart
{
    DefaultsAtStart() { ResetRendererDebugFlags(); }
} s_defaultsAtStart;

const std::chrono::steady_clock::time_point s_toolkitStart = std::chrono::steady_clock::now();
RenderClockFn s_clock = nullptr;
IRenderResourceProvider* s_provider = nullptr;
}  // namespace

tRenderScreenState& RenderScreenState()
{
    static tRenderScreenState state;
    return state;
}

double RenderElapsedMilliseconds()
{
    if (s_clock)
        return s_clock();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s_toolkitStart).count();
}

void SetRenderClock(RenderClockFn fn) { s_clock = fn; }

void SetRenderResourceProvider(IRenderResourceProvider* provider) { s_provider = provider; }

IRenderResourceProvider* GetRenderResourceProvider() { return s_provider; }
