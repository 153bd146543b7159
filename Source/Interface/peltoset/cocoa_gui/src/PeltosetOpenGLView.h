#pragma once
// The one OpenGL view in which the whole 1024x768 console screen is drawn. It refuses to start
// when the user defaults say another editor is active, creates and initialises the render loop,
// runs a frame on every tick of its 0.03 s timer, and forwards every mouse and keyboard event to
// the render loop in window coordinates (origin bottom left) with the desktop's key codes and
// modifier flags.

#include "FrameTimer.h"

#include <string>

class IAlertPanel;
class CUserDefaults;
class RenderLoop;

// How the view hides the cursor and decouples the on-screen pointer from mouse movement during a
// drag (the pointer then stays where it was pressed while the moves keep arriving).
class IPointerControl
{
public:
    virtual ~IPointerControl() = default;
    virtual void HideCursor() = 0;
    virtual void ShowCursor() = 0;
    virtual void DecouplePointer() = 0;
    virtual void CouplePointer() = 0;
};

// The window around the view.
class IShellWindow
{
public:
    virtual ~IShellWindow() = default;
    virtual void SetTitle(const char* title) = 0;
    // Keyboard events go to this window; mouse moves are delivered without a pressed button too.
    virtual void MakeFirstResponder() = 0;
    // The size of the window's drawing area in points.
    virtual void InnerSize(int& width, int& height) = 0;
    // Shows what the frame drew.
    virtual void FlushBuffer() = 0;
};

class PeltosetOpenGLView
{
public:
    static const char* const kWindowTitle;
    static constexpr double kFrameInterval = 0.03;

    PeltosetOpenGLView(IShellWindow& window, IPointerControl& pointer, IAlertPanel& alerts,
                       CFrameTimer::ClockFn clock = &CFrameTimer::MonotonicSeconds);
    // Stops the timer and deletes the render loop (the GL context must still be current).
    ~PeltosetOpenGLView();
    PeltosetOpenGLView(const PeltosetOpenGLView&) = delete;
    PeltosetOpenGLView& operator=(const PeltosetOpenGLView&) = delete;

    // Start-up checks and the render loop. False when another editor is said to be active: the
    // alert has been shown and the process ends with exit status 0.
    bool awakeFromNib(const char* bundlePath, const CUserDefaults& defaults);
    // With the GL context current: the command line, the render loop's start-up, the timer and
    // the window.
    void prepareOpenGL(int argc, const char* const* argv);
    // One frame, then the buffer is shown.
    void drawRect();
    // The timer's action: the view needs a frame.
    void animationTimerFired() { m_bNeedsDisplay = true; }
    bool needsDisplay() const { return m_bNeedsDisplay; }
    // Runs the frame the view needs, if any.
    void displayIfNeeded();

    CFrameTimer& renderTimer() { return m_oRenderTimer; }
    RenderLoop* renderLoop() { return pRenderLoop; }

    // Window coordinates, origin bottom left; drags as the mouse movement since the last event
    // (x to the right, y downward).
    void mouseDown(int x, int y);
    void mouseUp(int x, int y);
    void rightMouseDown(int x, int y);
    void rightMouseUp(int x, int y);
    void mouseDragged(int deltaX, int deltaY);
    void mouseMoved(int x, int y);
    void flagsChanged(unsigned int modifierFlags);
    // keyCode: the desktop's virtual key code; characters: what the key typed (may be empty).
    void keyDown(unsigned short keyCode, const std::u32string& characters, unsigned int modifierFlags);

    // "--editor" and "--localmc" anywhere among the arguments (the program path included).
    static void ReadLaunchFlags(int argc, const char* const* argv, bool& editor, bool& localMC);

private:
    void hideCursor();
    void showCursor();

    IShellWindow& m_rWindow;
    IPointerControl& m_rPointer;
    IAlertPanel& m_rAlerts;
    RenderLoop* pRenderLoop = nullptr;
    CFrameTimer m_oRenderTimer;
    bool m_bNeedsDisplay = false;
    bool bCursorIsHidden = false;
    int nStartDragPosX = 0;
    int nStartDragPosY = 0;
    int nCurrentHeight = 0;
    int nCurrentWidth = 0;
    int nCurrentX = 0;
    int nCurrentY = 0;
    // The desktop window has no scroll bars.
    int nScrollBarSize = 0;
};
