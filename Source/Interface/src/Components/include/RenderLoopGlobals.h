#pragma once
// The editor's global objects that live with the render loop, and its accessors. Objects that
// have a home of their own are reached there: the store (m_cbaConsoleData, BMAContainer.h), the
// routing table (GetInternalRoutingTable), the format tables (GetParamFormatTable,
// ControlFormatMap), the colour translator (GetGlobalColourTranslator), the logger (GetLogger),
// the focus and pressed-control lists, the debug lists and the mouse position (Wnd.h), the
// post-render effects (PostRenderParameters.h) and the main window (AfxGetMainWindow).

#include "Array.h"
#include "GlobalData.h"
#include "Point.h"
#include "StdStr.h"

#include <sys/time.h>

// Upgrade files found on removable storage, guarded by g_mutCurrentUpdateSync (GlobalData.h).
extern CArray<CStdStr<char>, CStdStr<char>> g_astrUpgradeFileList;

// Console position of the last left press.
extern CPoint ptMouseDown;
// A left or right press is in progress.
extern bool g_bLMouseDown;
extern bool g_bRMouseDown;
// Added to (x) or subtracted from (y) the event coordinates.
extern int g_nMouseXOffset;
extern int g_nMouseYOffset;

// Frame-rate window start, caret flash start and the current frame's time (wall clock).
extern timeval timeStart;
extern timeval timeFlashStart;
extern timeval timeFrameRateStart;
// Frames counted in the current 1.5 s window, and frames per second of the last window.
extern int nLocalFrameRate;
extern int g_nFrameRate;
// Screens' worth of pixels drawn in the last frame, read and reset by every frame; nothing adds to it.
extern double g_dBlitArea;

// Moves the desktop pointer to a console position. The shell installs it; without one the pointer
// stays where it is.
typedef void (*PointerWarpFn)(int consoleX, int consoleY);
void SetPointerWarpHook(PointerWarpFn hook);
void WarpPointerTo(int consoleX, int consoleY);

// The caret flags of the single-line and multi-line text boxes: the frame inverts both every half
// second and a key press sets the single-line one. The text entry controls hand theirs over when
// they register; until then the loop flips flags of its own that no control reads.
void SetTextCaretFlags(bool* singleLine, bool* multiLine);
bool* GetSingleLineCaretFlag();
bool* GetMultiLineCaretFlag();

// The status line of the last frame (drawn only while the administrator switch is on).
const CStdStr<char>& GetLastStatusLine();

// The program ends at the end of the current frame with the given status (the main screen's
// forced-exit duty asks for status 2). The shell's frame loop checks it after every frame.
void RequestProgramExit(int status);
bool ProgramExitRequested(int* status);
