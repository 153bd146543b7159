#pragma once
// The desktop's side of the shell over SDL: the window, the pointer, and the translation of SDL's
// events into the view's events with the values the view expects (window coordinates with the
// origin at the bottom left, the desktop's virtual key codes for the keys the console treats
// apart, the typed character otherwise, and the modifier flags with shift in bit 17, control in
// bit 18, option in bit 19).

#include "PeltosetOpenGLView.h"

#include <SDL.h>

#include <string>

class cocoa_guiAppDelegate;

// The modifier flags word of a key state: caps lock bit 16, shift 17, control 18, option 19,
// command 20.
unsigned int ModifierFlagsFromSDL(Uint16 keyModifiers);

class CSDLShellWindow : public IShellWindow
{
public:
    explicit CSDLShellWindow(SDL_Window* window) : m_pWindow(window) {}
    void SetTitle(const char* title) override;
    void MakeFirstResponder() override;
    void InnerSize(int& width, int& height) override;
    void FlushBuffer() override;

private:
    SDL_Window* m_pWindow;
};

// Hides the cursor with SDL; a drag puts the mouse into relative mode, so the pointer stays where
// it was pressed, and leaving it puts the pointer back there.
class CSDLPointerControl : public IPointerControl
{
public:
    explicit CSDLPointerControl(SDL_Window* window) : m_pWindow(window) {}
    void HideCursor() override;
    void ShowCursor() override;
    void DecouplePointer() override;
    void CouplePointer() override;
    // A button was pressed here (window pixels, origin top left): a drag that follows keeps the
    // on-screen pointer at this place.
    void RememberPress(int x, int y);
    // Where the pointer is on the screen (window pixels, origin top left): while decoupled, where
    // it was pressed; otherwise the event's own position.
    void OnScreenPosition(int eventX, int eventY, int& x, int& y) const;
    bool IsDecoupled() const { return m_bDecoupled; }
    // Moves the pointer to a window pixel.
    void WarpTo(int x, int y);

private:
    SDL_Window* m_pWindow;
    bool m_bDecoupled = false;
    int m_nPressX = 0;
    int m_nPressY = 0;
};

// Hands SDL's events to the view and the delegate. The dock menu's item is the key equivalent
// "m" with control and option held (Ctrl+Alt+M).
class CShellEventDispatcher
{
public:
    CShellEventDispatcher(PeltosetOpenGLView& view, cocoa_guiAppDelegate& delegate, CSDLPointerControl* pointer,
                          SDL_Window* window);
    // True when the event asks the program to quit (the delegate still decides).
    bool Dispatch(const SDL_Event& event);

private:
    int WindowHeight() const;
    void Button(const SDL_MouseButtonEvent& event, bool down);
    void Key(const SDL_KeyboardEvent& event);
    void Text(const SDL_TextInputEvent& event);

    PeltosetOpenGLView& m_rView;
    cocoa_guiAppDelegate& m_rDelegate;
    CSDLPointerControl* m_pPointer;
    SDL_Window* m_pWindow;
};

// The first character of a UTF-8 text (empty for an empty or malformed text).
std::u32string FirstCharacter(const char* utf8);
