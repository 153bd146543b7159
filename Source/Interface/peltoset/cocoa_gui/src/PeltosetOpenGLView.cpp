#include "PeltosetOpenGLView.h"

#include "AlertPanel.h"
#include "AppDelegate.h"
#include "RenderLoop.h"
#include "UserDefaults.h"

#include <cstring>

const char* const PeltosetOpenGLView::kWindowTitle = "LNZ Offline Editor G3.4.6";

namespace
{
constexpr int kConsoleWidth = 1024;
constexpr int kConsoleHeight = 768;

bool IsSpecialKey(unsigned short keyCode)
{
    switch (keyCode)
    {
    case 116:  // page up
    case 121:  // page down
    case 123:  // left arrow
    case 124:  // right arrow
    case 125:  // down arrow
    case 126:  // up arrow
        return true;
    default:
        return false;
    }
}
}  // namespace

PeltosetOpenGLView::PeltosetOpenGLView(IShellWindow& window, IPointerControl& pointer, IAlertPanel& alerts,
                                       CFrameTimer::ClockFn clock)
    : m_rWindow(window), m_rPointer(pointer), m_rAlerts(alerts), m_oRenderTimer(kFrameInterval, clock)
{
}

PeltosetOpenGLView::~PeltosetOpenGLView()
{
    m_oRenderTimer.Invalidate();
    delete pRenderLoop;
    pRenderLoop = nullptr;
}

void PeltosetOpenGLView::ReadLaunchFlags(int argc, const char* const* argv, bool& editor, bool& localMC)
{
    editor = false;
    localMC = false;
    for (int i = 0; i < argc; ++i)
    {
        if (!argv[i])
            continue;
        if (std::strcmp(argv[i], "--editor") == 0)
            editor = true;
        else if (std::strcmp(argv[i], "--localmc") == 0)
            localMC = true;
    }
}

bool PeltosetOpenGLView::awakeFromNib(const char* bundlePath, const CUserDefaults& defaults)
{
    if (defaults.BoolForKey("DualInstance"))
    {
        tAlert alert;
        alert.style = tAlert::enInformational;
        alert.title = "Another Editor is already running ";
        alert.message = "Only one Editor can be active at a time";
        alert.buttons = {"OK"};
        alert.cancelButton = 0;
        m_rAlerts.Run(alert);
        return false;
    }
    pRenderLoop = new RenderLoop(bundlePath);
    bCursorIsHidden = false;
    nStartDragPosX = 0;
    nStartDragPosY = 0;
    // The view is the console screen's size and shows it from its origin.
    nCurrentWidth = kConsoleWidth;
    nCurrentHeight = kConsoleHeight;
    nCurrentX = 0;
    nCurrentY = 0;
    return true;
}

void PeltosetOpenGLView::prepareOpenGL(int argc, const char* const* argv)
{
    bool editor = false;
    bool localMC = false;
    ReadLaunchFlags(argc, argv, editor, localMC);
    if (pRenderLoop)
        pRenderLoop->init(kConsoleWidth, kConsoleHeight, editor, localMC);
    m_oRenderTimer.Schedule();
    m_rWindow.MakeFirstResponder();
    m_rWindow.SetTitle(kWindowTitle);
}

void PeltosetOpenGLView::drawRect()
{
    m_bNeedsDisplay = false;
    if (pRenderLoop)
    {
        // The window shows the view from its origin; its drawing area is what the scroll view
        // would show inside its scroll bars.
        const int x = 0;
        const int y = 0;
        int width = 0;
        int height = 0;
        m_rWindow.InnerSize(width, height);
        if (height != nCurrentHeight || width != nCurrentWidth || x != nCurrentX || y != nCurrentY)
        {
            nCurrentWidth = kConsoleWidth;
            nCurrentHeight = kConsoleHeight;
            nCurrentX = x;
            nCurrentY = y;
            pRenderLoop->resizeScene(x, y, kConsoleWidth, kConsoleHeight);
        }
        pRenderLoop->drawScene();
        g_bIsShowFileSaved = pRenderLoop->getIsShowSaved();
        g_bIsPresetFileSaved = pRenderLoop->getIsPresetSaved();
    }
    m_rWindow.FlushBuffer();
}

void PeltosetOpenGLView::displayIfNeeded()
{
    if (m_bNeedsDisplay)
        drawRect();
}

void PeltosetOpenGLView::hideCursor()
{
    if (!bCursorIsHidden)
    {
        m_rPointer.HideCursor();
        bCursorIsHidden = true;
    }
}

void PeltosetOpenGLView::showCursor()
{
    if (bCursorIsHidden)
    {
        m_rPointer.ShowCursor();
        bCursorIsHidden = false;
    }
}

void PeltosetOpenGLView::mouseDown(int x, int y)
{
    if (!pRenderLoop)
        return;
    hideCursor();
    nStartDragPosX = x;
    nStartDragPosY = y;
    pRenderLoop->processMouseClick(0, 0, x, y - nScrollBarSize);
}

void PeltosetOpenGLView::mouseUp(int x, int y)
{
    if (!pRenderLoop)
        return;
    showCursor();
    pRenderLoop->processMouseClick(0, 1, x, y - nScrollBarSize);
}

void PeltosetOpenGLView::rightMouseDown(int x, int y)
{
    if (!pRenderLoop)
        return;
    hideCursor();
    pRenderLoop->processMouseClick(2, 0, x, y - nScrollBarSize);
}

void PeltosetOpenGLView::rightMouseUp(int x, int y)
{
    if (!pRenderLoop)
        return;
    showCursor();
    pRenderLoop->processMouseClick(2, 1, x, y - nScrollBarSize);
}

void PeltosetOpenGLView::mouseDragged(int deltaX, int deltaY)
{
    if (!pRenderLoop)
        return;
    hideCursor();
    m_rPointer.DecouplePointer();
    nStartDragPosX += deltaX;
    nStartDragPosY -= deltaY;
    pRenderLoop->processMouseMove(nStartDragPosX, nStartDragPosY - nScrollBarSize);
}

void PeltosetOpenGLView::mouseMoved(int x, int y)
{
    if (!pRenderLoop)
        return;
    showCursor();
    m_rPointer.CouplePointer();
    pRenderLoop->processMouseMove(x, y - nScrollBarSize);
}

void PeltosetOpenGLView::flagsChanged(unsigned int modifierFlags)
{
    if (pRenderLoop)
        pRenderLoop->processSpecialKeyDown(0xFFFF, modifierFlags);
}

void PeltosetOpenGLView::keyDown(unsigned short keyCode, const std::u32string& characters, unsigned int modifierFlags)
{
    if (!pRenderLoop)
        return;
    if (IsSpecialKey(keyCode))
    {
        pRenderLoop->processSpecialKeyDown(keyCode, modifierFlags);
        return;
    }
    if (characters.empty())
        return;
    // Only characters that fit in the byte the console takes: a wider one (a function key's
    // private-use code such as forward delete's, or a letter beyond Latin-1) would otherwise
    // arrive as an unrelated ASCII character.
    const char32_t c = characters[0];
    if (c > 0xFF)
        return;
    pRenderLoop->processKeyDown(static_cast<unsigned char>(c), modifierFlags);
}
