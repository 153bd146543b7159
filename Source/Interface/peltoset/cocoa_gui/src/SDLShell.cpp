#include "SDLShell.h"

#include "AppDelegate.h"

namespace
{
// The view treats only the paging and cursor keys by their code; every other key is known by
// what it typed.
constexpr unsigned short kCharacterKeyCode = 0;

struct tKeyTranslation
{
    SDL_Keycode sdl;
    unsigned short keyCode;
    char32_t character;
};

// Keys that type no text of their own: the desktop's key code and the character it reports.
const tKeyTranslation kKeyTranslations[] = {
    {SDLK_PAGEUP, 116, 0xF72C},   {SDLK_PAGEDOWN, 121, 0xF72D}, {SDLK_LEFT, 123, 0xF702},
    {SDLK_RIGHT, 124, 0xF703},    {SDLK_DOWN, 125, 0xF701},     {SDLK_UP, 126, 0xF700},
    {SDLK_BACKSPACE, 51, 0x7F},   {SDLK_RETURN, 36, 0x0D},      {SDLK_KP_ENTER, 76, 0x03},
    {SDLK_TAB, 48, 0x09},         {SDLK_ESCAPE, 53, 0x1B},      {SDLK_DELETE, 117, 0xF728},
    {SDLK_HOME, 115, 0xF729},     {SDLK_END, 119, 0xF72B},      {SDLK_INSERT, 114, 0xF746},
    {SDLK_F1, 122, 0xF704},       {SDLK_F2, 120, 0xF705},       {SDLK_F3, 99, 0xF706},
    {SDLK_F4, 118, 0xF707},       {SDLK_F5, 96, 0xF708},        {SDLK_F6, 97, 0xF709},
    {SDLK_F7, 98, 0xF70A},        {SDLK_F8, 100, 0xF70B},       {SDLK_F9, 101, 0xF70C},
    {SDLK_F10, 109, 0xF70D},      {SDLK_F11, 103, 0xF70E},      {SDLK_F12, 111, 0xF70F},
};

bool IsModifierKey(SDL_Keycode key)
{
    switch (key)
    {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_CAPSLOCK:
        return true;
    default:
        return false;
    }
}
}  // namespace

unsigned int ModifierFlagsFromSDL(Uint16 keyModifiers)
{
    unsigned int flags = 0;
    if (keyModifiers & KMOD_CAPS)
        flags |= 1u << 16;
    if (keyModifiers & KMOD_SHIFT)
        flags |= 1u << 17;
    if (keyModifiers & KMOD_CTRL)
        flags |= 1u << 18;
    if (keyModifiers & KMOD_ALT)
        flags |= 1u << 19;
    if (keyModifiers & KMOD_GUI)
        flags |= 1u << 20;
    return flags;
}

std::u32string FirstCharacter(const char* utf8)
{
    if (!utf8 || !*utf8)
        return std::u32string();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    char32_t c = 0;
    int more = 0;
    if (p[0] < 0x80)
        return std::u32string(1, p[0]);
    if ((p[0] & 0xE0) == 0xC0)
        c = p[0] & 0x1F, more = 1;
    else if ((p[0] & 0xF0) == 0xE0)
        c = p[0] & 0x0F, more = 2;
    else if ((p[0] & 0xF8) == 0xF0)
        c = p[0] & 0x07, more = 3;
    else
        return std::u32string();
    for (int i = 1; i <= more; ++i)
    {
        if ((p[i] & 0xC0) != 0x80)
            return std::u32string();
        c = (c << 6) | (p[i] & 0x3F);
    }
    return std::u32string(1, c);
}

void CSDLShellWindow::SetTitle(const char* title) { SDL_SetWindowTitle(m_pWindow, title); }

void CSDLShellWindow::MakeFirstResponder()
{
    SDL_RaiseWindow(m_pWindow);
    SDL_StartTextInput();
}

void CSDLShellWindow::InnerSize(int& width, int& height) { SDL_GetWindowSize(m_pWindow, &width, &height); }

void CSDLShellWindow::FlushBuffer() { SDL_GL_SwapWindow(m_pWindow); }

void CSDLPointerControl::HideCursor() { SDL_ShowCursor(SDL_DISABLE); }

void CSDLPointerControl::ShowCursor()
{
    CouplePointer();
    SDL_ShowCursor(SDL_ENABLE);
}

void CSDLPointerControl::RememberPress(int x, int y)
{
    m_nPressX = x;
    m_nPressY = y;
}

void CSDLPointerControl::DecouplePointer()
{
    if (m_bDecoupled)
        return;
    // Without relative mode (a driver that has none) the pointer moves with the mouse, and the
    // drag still arrives as movement.
    SDL_SetRelativeMouseMode(SDL_TRUE);
    m_bDecoupled = true;
}

void CSDLPointerControl::CouplePointer()
{
    if (!m_bDecoupled)
        return;
    m_bDecoupled = false;
    SDL_SetRelativeMouseMode(SDL_FALSE);
    WarpTo(m_nPressX, m_nPressY);
}

void CSDLPointerControl::OnScreenPosition(int eventX, int eventY, int& x, int& y) const
{
    x = m_bDecoupled ? m_nPressX : eventX;
    y = m_bDecoupled ? m_nPressY : eventY;
}

void CSDLPointerControl::WarpTo(int x, int y)
{
    if (m_pWindow)
        SDL_WarpMouseInWindow(m_pWindow, x, y);
}

CShellEventDispatcher::CShellEventDispatcher(PeltosetOpenGLView& view, cocoa_guiAppDelegate& delegate,
                                             CSDLPointerControl* pointer, SDL_Window* window)
    : m_rView(view), m_rDelegate(delegate), m_pPointer(pointer), m_pWindow(window)
{
}

int CShellEventDispatcher::WindowHeight() const
{
    int width = 0;
    int height = 0;
    if (m_pWindow)
        SDL_GetWindowSize(m_pWindow, &width, &height);
    return height;
}

void CShellEventDispatcher::Button(const SDL_MouseButtonEvent& event, bool down)
{
    int x = event.x;
    int y = event.y;
    if (m_pPointer)
    {
        m_pPointer->OnScreenPosition(event.x, event.y, x, y);
        if (down)
            m_pPointer->RememberPress(x, y);
    }
    const int windowY = WindowHeight() - y;
    if (event.button == SDL_BUTTON_LEFT)
        down ? m_rView.mouseDown(x, windowY) : m_rView.mouseUp(x, windowY);
    else if (event.button == SDL_BUTTON_RIGHT)
        down ? m_rView.rightMouseDown(x, windowY) : m_rView.rightMouseUp(x, windowY);
}

void CShellEventDispatcher::Key(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode key = event.keysym.sym;
    const unsigned int flags = ModifierFlagsFromSDL(event.keysym.mod);
    if (IsModifierKey(key))
    {
        if (!event.repeat)
            m_rView.flagsChanged(flags);
        return;
    }
    if (event.type != SDL_KEYDOWN)
        return;
    const bool control = (event.keysym.mod & KMOD_CTRL) != 0;
    const bool option = (event.keysym.mod & KMOD_ALT) != 0;
    if (control && option && key == SDLK_m)
    {
        if (!event.repeat)
            m_rDelegate.PerformDockMenuKeyEquivalent("m");
        return;
    }
    for (const tKeyTranslation& t : kKeyTranslations)
        if (t.sdl == key)
        {
            char32_t character = t.character;
            if (key == SDLK_TAB && (event.keysym.mod & KMOD_SHIFT))
                character = 0x19;  // back tab
            m_rView.keyDown(t.keyCode, std::u32string(1, character), flags);
            return;
        }
    // With control held a letter types its control character (no text event comes for it).
    if (control && key >= SDLK_a && key <= SDLK_z)
        m_rView.keyDown(kCharacterKeyCode, std::u32string(1, char32_t(key - SDLK_a + 1)), flags);
}

void CShellEventDispatcher::Text(const SDL_TextInputEvent& event)
{
    m_rView.keyDown(kCharacterKeyCode, FirstCharacter(event.text), ModifierFlagsFromSDL(SDL_GetModState()));
}

bool CShellEventDispatcher::Dispatch(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
        return true;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
            m_rView.animationTimerFired();
        break;
    case SDL_MOUSEBUTTONDOWN:
        Button(event.button, true);
        break;
    case SDL_MOUSEBUTTONUP:
        Button(event.button, false);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            m_rView.mouseDragged(event.motion.xrel, event.motion.yrel);
        else if (!(event.motion.state & SDL_BUTTON_RMASK))
            m_rView.mouseMoved(event.motion.x, WindowHeight() - event.motion.y);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        Key(event.key);
        break;
    case SDL_TEXTINPUT:
        Text(event.text);
        break;
    default:
        break;
    }
    return false;
}
