#include "RenderGlobals.h"

#include <chrono>

namespace
{
// The program-start defaults (constant-initialised, so they hold before any
// other start-up code runs).
constexpr tRendererDebugFlags MakeDefaults()
{
    tRendererDebugFlags f{};
    f.bUseShadow = 1;
    f.bUseFBO = 1;
    f.bUseFontTextMap = 1;
    f.bBlits = 1;
    f.bAlphaBlit = 1;
    f.bFonts = 1;
    f.bComms = 1;
    f.bEnableGlow = 1;
    return f;
}
constexpr tRendererDebugFlags kDefaultFlags = MakeDefaults();
}  // namespace

tRendererDebugFlags g_DebugFlags = kDefaultFlags;
bool g_bVBOSupported = false;
bool g_bFBOSupported = false;

void ResetRendererDebugFlags() { g_DebugFlags = kDefaultFlags; }

namespace
{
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
