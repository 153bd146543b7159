// The render loop's own globals, constructed at program start and destroyed at exit.
#include "RenderLoopGlobals.h"
#include <atomic>

CArray<CStdStr<char>, CStdStr<char>> g_astrUpgradeFileList;
CPoint ptMouseDown;
bool g_bLMouseDown = false;
bool g_bRMouseDown = false;
int g_nMouseXOffset = 0;
int g_nMouseYOffset = 0;
timeval timeStart{};
timeval timeFlashStart{};
timeval timeFrameRateStart{};
int nLocalFrameRate = 0;
int g_nFrameRate = 0;
double g_dBlitArea = 0.0;

namespace
{
PointerWarpFn g_pfnWarp = nullptr;
bool g_bOwnSingleLineCaret = false;
bool g_bOwnMultiLineCaret = false;
bool* g_pSingleLineCaret = &g_bOwnSingleLineCaret;
bool* g_pMultiLineCaret = &g_bOwnMultiLineCaret;
}  // namespace

void SetPointerWarpHook(PointerWarpFn hook) { g_pfnWarp = hook; }

void WarpPointerTo(int consoleX, int consoleY)
{
    if (g_pfnWarp)
        g_pfnWarp(consoleX, consoleY);
}

void SetTextCaretFlags(bool* singleLine, bool* multiLine)
{
    g_pSingleLineCaret = singleLine ? singleLine : &g_bOwnSingleLineCaret;
    g_pMultiLineCaret = multiLine ? multiLine : &g_bOwnMultiLineCaret;
}

bool* GetSingleLineCaretFlag() { return g_pSingleLineCaret; }
bool* GetMultiLineCaretFlag() { return g_pMultiLineCaret; }

namespace
{
std::atomic<int> g_nExitStatus{-1};
}

void RequestProgramExit(int status) { g_nExitStatus = status < 0 ? 1 : status; }

bool ProgramExitRequested(int* status)
{
    const int value = g_nExitStatus.load();
    if (value < 0)
        return false;
    if (status)
        *status = value;
    return true;
}
